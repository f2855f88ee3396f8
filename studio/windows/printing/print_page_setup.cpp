/*
 * Carries page settings to the print control partly by way of hidden widgets: the header and
 * footer looks and the border colour are parked in the holders' fonts and palettes, while margins,
 * border style and layouts go straight to the control. The handlers connected here read the
 * holders each time the control signals a header, a footer or a border, so settings applied again
 * to the same holders reach the next signal without a new connection. The three handlers share the
 * control's one fore colour, which each sets anew for its own part.
 */
#include "print_page_setup.h"

#include <QFrame>
#include <QLineEdit>
#include <string>

#include "cPageSettings.h"
#include "flow_print_control.h"
#include "qt/diagram/colour_map.h"

namespace VireoStudio {
namespace {

// The getters of one line's look, the header's or the footer's.
struct LineLook {
  // Pointers to const members: a look holds no settings itself and is bound to an object only at
  // the call, as in `(pSettings.*pLook.name)()`.
  std::string (cPageSettings::*name)() const;
  int32_t (cPageSettings::*size)() const;
  int32_t (cPageSettings::*bold)() const;
  int32_t (cPageSettings::*italic)() const;
  int32_t (cPageSettings::*underline)() const;
  int32_t (cPageSettings::*colour)() const;
};

// The initialisers go by position and must keep the order of the fields; the last five share one
// type, so a swapped pair would still compile.
constexpr LineLook kHeaderLook{&cPageSettings::GetHeaderFontName,      &cPageSettings::GetHeaderFontSize,
                               &cPageSettings::GetHeaderFontBold,      &cPageSettings::GetHeaderFontItalic,
                               &cPageSettings::GetHeaderFontUnderLine, &cPageSettings::GetHeaderFontColor};
constexpr LineLook kFooterLook{&cPageSettings::GetFooterFontName,      &cPageSettings::GetFooterFontSize,
                               &cPageSettings::GetFooterFontBold,      &cPageSettings::GetFooterFontItalic,
                               &cPageSettings::GetFooterFontUnderLine, &cPageSettings::GetFooterFontColor};

void FillLineHolder(QLineEdit& pHolder, const cPageSettings& pSettings, const LineLook& pLook) {
  QFont font = pHolder.font();
  font.setFamily(QString::fromStdString((pSettings.*pLook.name)()));
  const int32_t size = (pSettings.*pLook.size)();
  // Qt refuses a point size of zero or less, so the holder then keeps the size it had: after 12, a
  // setting of 0 leaves 12.
  if (size > 0) font.setPointSize(size);
  // Any nonzero flag turns the style on, so 1 and -1 act alike.
  font.setBold((pSettings.*pLook.bold)() != 0);
  font.setItalic((pSettings.*pLook.italic)() != 0);
  font.setUnderline((pSettings.*pLook.underline)() != 0);
  pHolder.setFont(font);
  QPalette palette = pHolder.palette();
  // Without a colour group, the colour is set for all of them, so `TakeLineLook` reads it back
  // whichever group is current.
  palette.setColor(QPalette::Text, diagram_view::ToQColor((pSettings.*pLook.colour)(), palette));
  pHolder.setPalette(palette);
}

// The control takes the holder's text colour, then its font's name, underline, bold, size and
// italic.
void TakeLineLook(print::FlowPrintControl& pControl, const QLineEdit& pHolder) {
  pControl.ForeColor = pHolder.palette().color(QPalette::Text);
  const QFont& from = pHolder.font();
  pControl.Font.setFamily(from.family());
  pControl.Font.setUnderline(from.underline());
  pControl.Font.setBold(from.bold());
  // The fractional size is copied so that a holder still on a default such as 8.25 points is not
  // rounded.
  pControl.Font.setPointSizeF(from.pointSizeF());
  pControl.Font.setItalic(from.italic());
}

}  // namespace

// The parent owns the three widgets; the returned struct only points at them and must not be used
// once the parent is destroyed.
PrintHolders CreatePrintHolders(QWidget& pParent) {
  PrintHolders holders{new QLineEdit(&pParent), new QLineEdit(&pParent), new QFrame(&pParent)};
  holders.header->setObjectName("txtHeader");
  holders.footer->setObjectName("txtFooter");
  holders.border->setObjectName("ShapeBorder");
  holders.border->setAutoFillBackground(true);
  // The casts give the braced list a single element type, which the range-for needs. Hiding
  // explicitly keeps the holders from appearing when the parent is shown.
  for (QWidget* holder : {static_cast<QWidget*>(holders.header), static_cast<QWidget*>(holders.footer),
                          static_cast<QWidget*>(holders.border)})
    holder->hide();
  return holders;
}

void ConnectPrintHolders(print::FlowPrintControl& pControl, const PrintHolders& pHolders) {
  // The lambda copies the holder's pointer, so the struct passed in need not outlive the call. The
  // holder is also the connection's context, so the connection ends with either widget.
  QObject::connect(&pControl, &print::FlowPrintControl::BeforeHeader, pHolders.header,
                   [&pControl, header = pHolders.header] { TakeLineLook(pControl, *header); });
  QObject::connect(&pControl, &print::FlowPrintControl::BeforeFooter, pHolders.footer,
                   [&pControl, footer = pHolders.footer] { TakeLineLook(pControl, *footer); });
  QObject::connect(&pControl, &print::FlowPrintControl::BeforeBorder, pHolders.border,
                   [&pControl, border = pHolders.border] {
                     pControl.ForeColor = border->palette().color(QPalette::Window);
                   });
}

void ApplyPageSettings(const cPageSettings& pSettings, const PrintHolders& pHolders,
                       print::FlowPrintControl& pControl, PrintFieldValues pValues) {
  FillLineHolder(*pHolders.header, pSettings, kHeaderLook);
  FillLineHolder(*pHolders.footer, pSettings, kFooterLook);
  QPalette palette = pHolders.border->palette();
  // Kept under the Window role, the one the border handler reads; the two must change together.
  palette.setColor(QPalette::Window, diagram_view::ToQColor(pSettings.GetBorderColor(), palette));
  pHolders.border->setPalette(palette);
  pControl.TopMargin = pSettings.GetMarginTop();
  pControl.LeftMargin = pSettings.GetMarginLeft();
  pControl.BottomMargin = pSettings.GetMarginBottom();
  pControl.RightMargin = pSettings.GetMarginRight();
  pControl.HeaderMargin = pSettings.GetMarginHeader();
  pControl.FooterMargin = pSettings.GetMarginFooter();
  pControl.PageBorderStyle = pSettings.GetPageBorder();
  // Overwrites any count the caller supplied, in this function's own copy of the values; header
  // and footer both expand with it.
  pValues.pageCount = pControl.TotalPages();
  pControl.HeaderLayout = ExpandPrintFields(pSettings.GetHeaderLeft(), pSettings.GetHeaderMiddle(),
                                            pSettings.GetHeaderRight(), pValues);
  pControl.FooterLayout = ExpandPrintFields(pSettings.GetFooterLeft(), pSettings.GetFooterMiddle(),
                                            pSettings.GetFooterRight(), pValues);
}

}  // namespace VireoStudio
