/*
 * Loads the stored page settings into controls and writes them back as a whole when CheckAndWrite
 * runs. Header and footer share their code: a Line holds three boxes and a colour, and a table of
 * setters tells WriteLine where its values go. A line's font is kept in the boxes themselves,
 * while the colours are kept as numbers beside the palettes that show them. Macro labels are
 * dragged into the boxes through the dialog's event filter. A failed load is remembered in
 * loadError_ and stops any later writing.
 */
#include "frmPageSettings.h"

#include <QComboBox>
#include <QDrag>
#include <QDropEvent>
#include <QFont>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QSpinBox>
#include <algorithm>
#include <optional>

#include "cCustomize.h"
#include "com/convert.h"
#include "dialog_settings.h"
#include "qt/diagram/colour_map.h"
#include "qt/dialogs/dialog_controls.h"
#include "qt/dialogs/dialog_ui.h"
#include "ui/ui_services.h"

namespace VireoStudio {

namespace {

using dialogs::ColourItem;
using dialogs::MakeControl;
using dialogs::SkinColour;
using dialogs::TextItem;
using dialogs::TextKind;

// What a macro label's drag carries: the label's name, so a drop finds it in its own dialog only.
constexpr const char* kMacroFormat = "application/x-flowquill-macro-label";

// The macro labels, in their two rows: name, caption (the macro text) and width.
struct MacroLabel {
  // Becomes the object name and is also what a drag carries, so it must be unique in the dialog.
  // Null marks an unused place.
  const char* name;
  // A drop inserts this text as it stands. The labels are not listed in TextItems, so the language
  // does not change it.
  const char* caption;
  int width;
};
// The second row has three labels; its null entry fills the fourth place of the array and is
// skipped by BuildMacros.
constexpr MacroLabel kMacroRows[2][4] = {{{"lblMacroPage", "{PAGE}", 52},
                                          {"lblMacroPageCount", "{PAGE COUNT}", 100},
                                          {"lblMacroDate", "{DATE}", 52},
                                          {"lblMacroTime", "{TIME}", 52}},
                                         {{"lblMacroBusinessProcessName", "{BUSINESS PROCESS NAME}", 186},
                                          {"lblMacroNetName", "{NET NAME}", 84},
                                          {"lblMacroFileName", "{FILENAME}", 84},
                                          {nullptr, nullptr, 0}}};

// The frames, labels and buttons that take the skin's font and tab colours.
constexpr const char* kSkinned[] = {"fraPageBorder",   "fraMargins",      "fraHeader",      "fraFooter",
                                    "lblLeftMargin",   "lblTopMargin",    "lblRightMargin", "lblBottomMargin",
                                    "lblHeaderMargin", "lblFooterMargin", "lblMacros",      "lblBorderStyle",
                                    "cmdBorderColor",  "cmdColorFooter",  "cmdColorHeader", "cmdFontFooter",
                                    "cmdFontHeader"};

// The picture a dragged macro shows: a small page, with a plus where it can be dropped.
QPixmap MacroPicture(bool pDrop) {
  QPixmap picture(24, 24);
  // A new pixmap holds undefined pixels until it is filled; the area around the page must be
  // transparent.
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(3, 1, 14, 18);
  painter.drawLine(6, 6, 14, 6);
  painter.drawLine(6, 10, 14, 10);
  if (pDrop) {
    painter.setPen(QPen(Qt::darkGreen, 2));
    // The two strokes cross at (18, 18), over the lower right corner of the page.
    painter.drawLine(18, 14, 18, 22);
    painter.drawLine(14, 18, 22, 18);
  }
  return picture;
}

QSpinBox* MakeMargin(const char* pName, QWidget& pParent, QPoint pAt, int pMinimum, int pMaximum,
                     int pValue) {
  auto* field = MakeControl<QSpinBox>(pName, pParent, QRect(pAt, QSize(70, 21)));
  // The range has to come before the value, because a spin box clamps to its range: with Qt's
  // default of 0 to 99, a value of 720 would end up as 99.
  field->setRange(pMinimum, pMaximum);
  field->setSingleStep(1);
  field->setValue(pValue);
  return field;
}

QLabel* MakeCaption(const char* pName, QWidget& pParent, QPoint pAt, const char* pText) {
  auto* label = MakeControl<QLabel>(pName, pParent, QRect(pAt, QSize(60, 19)));
  label->setText(pText);
  return label;
}

QPushButton* MakeButton(const char* pName, QWidget& pParent, const QRect& pGeometry, const char* pText) {
  auto* button = MakeControl<QPushButton>(pName, pParent, pGeometry);
  button->setText(pText);
  return button;
}

// May give null, so callers check the result and do nothing without services.
ui::UiServices* Ui() { return dialogs::CurrentUiServices(); }

using PS = cPageSettings;
// Filled by position, so the order must be that of the fields in LineSetters. Underline stands
// before italic here, while SetLineFont takes italic before underline. The three text setters
// match boxes 0, 1 and 2.
const frmPageSettings::LineSetters kHeaderSetters = {
    {&PS::SetHeaderLeft, &PS::SetHeaderMiddle, &PS::SetHeaderRight},
    &PS::SetHeaderFontName,
    &PS::SetHeaderFontSize,
    &PS::SetHeaderFontBold,
    &PS::SetHeaderFontUnderLine,
    &PS::SetHeaderFontItalic,
    &PS::SetHeaderFontColor};
// The same order as the header's table, with the footer's setters.
const frmPageSettings::LineSetters kFooterSetters = {
    {&PS::SetFooterLeft, &PS::SetFooterMiddle, &PS::SetFooterRight},
    &PS::SetFooterFontName,
    &PS::SetFooterFontSize,
    &PS::SetFooterFontBold,
    &PS::SetFooterFontUnderLine,
    &PS::SetFooterFontItalic,
    &PS::SetFooterFontColor};

}  // namespace

frmPageSettings::frmPageSettings(QWidget* pParent)
    : FrameDialog("frmPageSettings", "Page Settings", QSize(465, 398),
                  dialogs::FrameDialog::Options{.languageReportsErrors = true}, pParent),
      dragPicture_(MacroPicture(false)),
      dropPicture_(MacroPicture(true)) {
  PanelSettings_ = MakeControl<QFrame>("PanelSettings", *this, QRect(2, 22, 461, 340));
  BuildBorder(*PanelSettings_);
  BuildMargins(*PanelSettings_);
  BuildLine(*PanelSettings_, "fraHeader", 142, {"txtHeader1", "txtHeader2", "txtHeader3"}, "cmdFontHeader",
            "cmdColorHeader", header_)
      ->setTitle("Header");
  BuildLine(*PanelSettings_, "fraFooter", 210, {"txtFooter1", "txtFooter2", "txtFooter3"}, "cmdFontFooter",
            "cmdColorFooter", footer_)
      ->setTitle("Footer");
  // BuildLine returns the frame and not the buttons, so they are found by object name. These names
  // must equal the ones passed above, or the pointers are null when Connect uses them.
  cmdFontHeader_ = findChild<QPushButton*>("cmdFontHeader");
  cmdColorHeader_ = findChild<QPushButton*>("cmdColorHeader");
  cmdFontFooter_ = findChild<QPushButton*>("cmdFontFooter");
  cmdColorFooter_ = findChild<QPushButton*>("cmdColorFooter");
  // Comes after the two lines, since the heading takes the header's first box as its buddy.
  BuildMacros(*PanelSettings_);
  cmdOk_ = MakeButton("cmdOk", *this, QRect(292, 368, 85, 25), "&Ok");
  cmdCancel_ = MakeButton("cmdCancel", *this, QRect(377, 368, 85, 25), "&Cancel");
  Connect();
  // Last, because loading writes into the controls built above.
  Form_Load();
}

frmPageSettings::~frmPageSettings() = default;

void frmPageSettings::BuildBorder(QWidget& pPanel) {
  auto* frame = MakeControl<QGroupBox>("fraPageBorder", pPanel, QRect(4, 2, 453, 70));
  frame->setTitle("Border");
  MakeCaption("lblBorderStyle", *frame, QPoint(8, 20), "Style");
  cmbPageBorder_ = MakeControl<QComboBox>("cmbPageBorder", *frame, QRect(70, 18, 220, 21));
  cmdBorderColor_ = MakeButton("cmdBorderColor", *frame, QRect(8, 42, 75, 23), "Color");
  ShapeBorder_ = MakeControl<QFrame>("ShapeBorder", *frame, QRect(92, 44, 60, 19));
  ShapeBorder_->setFrameShape(QFrame::Box);
  // Lets the frame paint its Window colour, which is the palette entry SetBorderColour changes.
  ShapeBorder_->setAutoFillBackground(true);
}

// Three columns of caption and field: Left above Top, Right above Bottom, Header above Footer.
void frmPageSettings::BuildMargins(QWidget& pPanel) {
  auto* frame = MakeControl<QGroupBox>("fraMargins", pPanel, QRect(4, 74, 453, 66));
  frame->setTitle("Margins");
  MakeCaption("lblLeftMargin", *frame, QPoint(8, 18), "Left");
  MakeCaption("lblTopMargin", *frame, QPoint(8, 42), "Top");
  MakeCaption("lblRightMargin", *frame, QPoint(158, 18), "Right");
  MakeCaption("lblBottomMargin", *frame, QPoint(158, 42), "Bottom");
  // The third column's captions are the longest in Spanish.
  MakeCaption("lblHeaderMargin", *frame, QPoint(300, 18), "Header")->resize(78, 19);
  MakeCaption("lblFooterMargin", *frame, QPoint(300, 42), "Footer")->resize(78, 19);
  // A stored value outside the range is clamped when it is loaded, and OK then writes the clamped
  // one: a left margin of 2000 shows as 1440. The last argument is the design value, which stays
  // if the load fails before this field.
  pvMarginLeft_ = MakeMargin("pvMarginLeft", *frame, QPoint(70, 17), 180, 1440, 720);
  pvMarginTop_ = MakeMargin("pvMarginTop", *frame, QPoint(70, 41), 180, 1440, 360);
  pvMarginRight_ = MakeMargin("pvMarginRight", *frame, QPoint(220, 17), 180, 1440, 360);
  pvMarginBottom_ = MakeMargin("pvMarginBottom", *frame, QPoint(220, 41), 180, 1440, 360);
  pvMarginHeader_ = MakeMargin("pvMarginHeader", *frame, QPoint(380, 17), 0, 180, 0);
  pvMarginFooter_ = MakeMargin("pvMarginFooter", *frame, QPoint(380, 41), 0, 180, 0);
}

// Builds the frame of one line and puts its boxes into pLine. The two buttons can be reached
// afterwards by the object names given here.
QGroupBox* frmPageSettings::BuildLine(QWidget& pPanel, const char* pFrame, int pTop,
                                      const std::array<const char*, 3>& pBoxes, const char* pFont,
                                      const char* pColour, Line& pLine) {
  auto* frame = MakeControl<QGroupBox>(pFrame, pPanel, QRect(4, pTop, 453, 66));
  for (int i = 0; i < 3; ++i) {
    // A step of 147 for a width of 143 leaves gaps of 4: the boxes start at 8, 155 and 302, and
    // the last ends at 445 within the frame's 453.
    pLine.boxes[i] = MakeControl<QLineEdit>(pBoxes[i], *frame, QRect(8 + i * 147, 16, 143, 21));
    // The dialog sees the box's drag events before the box does, which lets BoxDragEvent decide
    // about them.
    pLine.boxes[i]->installEventFilter(this);
  }
  MakeButton(pFont, *frame, QRect(8, 40, 75, 23), "Font");
  MakeButton(pColour, *frame, QRect(86, 40, 75, 23), "Color");
  return frame;
}

void frmPageSettings::BuildMacros(QWidget& pPanel) {
  auto* heading = MakeControl<QLabel>("lblMacros", pPanel, QRect(8, 280, 300, 16));
  heading->setText("Macro Names (Drag && Drop)");
  // A label with a buddy reads "&&" as one "&", as the heading's texts are written.
  heading->setBuddy(header_.boxes[0]);
  QFont font("Arial");
  font.setPointSizeF(8.25);
  font.setBold(true);
  for (int row = 0; row < 2; ++row) {
    int left = 8;
    for (const MacroLabel& macro : kMacroRows[row]) {
      if (!macro.name) continue;
      // Labels stand 6 apart: in the first row at 8, 66, 172 and 230. The rows are 20 apart, at
      // 298 and 318.
      auto* label = MakeControl<QLabel>(macro.name, pPanel, QRect(left, 298 + row * 20, macro.width, 17));
      label->setText(macro.caption);
      label->setFont(font);
      label->setCursor(Qt::OpenHandCursor);
      // Lets the dialog start the drag, as a plain label does not do so itself.
      label->installEventFilter(this);
      // Membership in this list is what makes a label a macro for both dragging and dropping.
      macroLabels_.push_back(label);
      left += macro.width + 6;
    }
  }
}

void frmPageSettings::Connect() {
  // The colour and font buttons change nothing when their chooser is cancelled or fails.
  connect(cmdColorHeader_, &QPushButton::clicked, this, [this] { ChooseLineColour(header_); });
  connect(cmdColorFooter_, &QPushButton::clicked, this, [this] { ChooseLineColour(footer_); });
  connect(cmdFontHeader_, &QPushButton::clicked, this, [this] { ChooseLineFont(header_); });
  connect(cmdFontFooter_, &QPushButton::clicked, this, [this] { ChooseLineFont(footer_); });
  connect(cmdBorderColor_, &QPushButton::clicked, this, &frmPageSettings::ChooseBorderColour);
  connect(cmdOk_, &QPushButton::clicked, this, &FrameDialog::Ok);
  connect(cmdCancel_, &QPushButton::clicked, this, &FrameDialog::Cancel);
}

void frmPageSettings::LoadData() {
  // The entries must be there before GetPageSettings looks up the stored style among them.
  FillBorderStyles();
  // A settings file that cannot be read leaves the controls it did not reach as designed; the
  // error is kept, so that OK never stores those design values over the stored settings.
  Reporting("Form_Activate", true, [&] {
    try {
      Raising("GetPageSettings", [&] { GetPageSettings(); });
      // Reached only after a complete load, so a later good load lifts the block on writing.
      loadError_.reset();
    } catch (const com::ComError& e) {
      loadError_ = e;
      // Passed on after the copy is kept, so that Reporting still gets the error.
      throw;
    }
  });
}

void frmPageSettings::FillBorderStyles() {
  cmbPageBorder_->clear();
  // The texts are found by the dialog's object name. Without them the list stays empty, no style
  // can be selected and CheckAndWrite leaves the stored one alone.
  const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts(objectName().toStdString());
  if (!texts) return;
  // Nine styles, 0 to 8. The number is kept as the entry's data, so "Border3" names the entry
  // whose data is 3.
  for (int32_t style = 0; style <= 8; ++style)
    cmbPageBorder_->addItem(QString::fromStdString(texts->Text("Border" + std::to_string(style))), style);
}

void frmPageSettings::GetPageSettings() {
  // A new object for each load; CheckAndWrite later changes this same object and stores its XML.
  oPageSettings_ = std::make_unique<cPageSettings>();
  oPageSettings_->SetPageSettingsXML(cCustomize().GetPageSettings());
  const cPageSettings& settings = *oPageSettings_;
  // A style missing from the list gives -1, which leaves the combo box without a selection.
  cmbPageBorder_->setCurrentIndex(GetIndexFromItemData(settings.GetPageBorder()));
  SetBorderColour(settings.GetBorderColor());
  pvMarginTop_->setValue(settings.GetMarginTop());
  pvMarginLeft_->setValue(settings.GetMarginLeft());
  pvMarginBottom_->setValue(settings.GetMarginBottom());
  pvMarginRight_->setValue(settings.GetMarginRight());
  pvMarginHeader_->setValue(settings.GetMarginHeader());
  pvMarginFooter_->setValue(settings.GetMarginFooter());
  header_.boxes[0]->setText(QString::fromStdString(settings.GetHeaderLeft()));
  header_.boxes[1]->setText(QString::fromStdString(settings.GetHeaderMiddle()));
  header_.boxes[2]->setText(QString::fromStdString(settings.GetHeaderRight()));
  // Any number other than 0 counts as on, while WriteLine stores 1: a stored -1 comes back as 1
  // after OK.
  SetLineFont(header_, settings.GetHeaderFontName(), settings.GetHeaderFontSize(),
              settings.GetHeaderFontBold() != 0, settings.GetHeaderFontItalic() != 0,
              settings.GetHeaderFontUnderLine() != 0);
  SetLineColour(header_, settings.GetHeaderFontColor());
  footer_.boxes[0]->setText(QString::fromStdString(settings.GetFooterLeft()));
  footer_.boxes[1]->setText(QString::fromStdString(settings.GetFooterMiddle()));
  footer_.boxes[2]->setText(QString::fromStdString(settings.GetFooterRight()));
  SetLineFont(footer_, settings.GetFooterFontName(), settings.GetFooterFontSize(),
              settings.GetFooterFontBold() != 0, settings.GetFooterFontItalic() != 0,
              settings.GetFooterFontUnderLine() != 0);
  SetLineColour(footer_, settings.GetFooterFontColor());
}

int frmPageSettings::GetIndexFromItemData(int32_t pValue) const { return cmbPageBorder_->findData(pValue); }

// Gives the three boxes the same font. WriteLine and ChooseLineFont rely on that, as they read it
// from the first box alone.
void frmPageSettings::SetLineFont(Line& pLine, const std::string& pName, double pSize, bool pBold,
                                  bool pItalic, bool pUnderline) {
  for (QLineEdit* box : pLine.boxes) {
    QFont font = box->font();
    font.setFamily(QString::fromStdString(pName));
    // Qt needs a point size above zero; with 0 or less the box keeps the size it has.
    if (pSize > 0) font.setPointSizeF(pSize);
    font.setBold(pBold);
    font.setItalic(pItalic);
    font.setUnderline(pUnderline);
    box->setFont(font);
  }
}

void frmPageSettings::SetLineColour(Line& pLine, int32_t pColour) {
  // The number as given is kept, because this is what is written back and handed to the chooser;
  // the palette only shows it.
  pLine.colour = pColour;
  for (QLineEdit* box : pLine.boxes) {
    // palette() gives a read-only reference, so a copy is changed and set back. The other colours
    // of the box stay as they are.
    QPalette palette = box->palette();
    palette.setColor(QPalette::Text, diagram_view::ToQColor(pColour, palette));
    box->setPalette(palette);
  }
}

// Keeps the number for writing and for the chooser, and shows it as the background of the sample
// frame.
void frmPageSettings::SetBorderColour(int32_t pColour) {
  borderColour_ = pColour;
  QPalette palette = ShapeBorder_->palette();
  palette.setColor(QPalette::Window, diagram_view::ToQColor(pColour, palette));
  ShapeBorder_->setPalette(palette);
}

std::vector<TextItem> frmPageSettings::TextItems() {
  std::vector<TextItem> items;
  for (const char* name :
       {"cmdOk", "cmdCancel", "fraPageBorder", "fraMargins", "fraHeader", "fraFooter", "lblLeftMargin",
        "lblTopMargin", "lblBottomMargin", "lblRightMargin", "lblHeaderMargin", "lblFooterMargin",
        "lblMacros", "lblBorderStyle", "cmdBorderColor", "cmdColorFooter", "cmdColorHeader", "cmdFontFooter",
        "cmdFontHeader"})
    items.push_back({TextKind::Text, name});
  return items;
}

std::vector<ColourItem> frmPageSettings::ColourItems() {
  std::vector<ColourItem> items = {{SkinColour::Font, "cmdOk"},
                                   {SkinColour::Font, "cmdCancel"},
                                   {SkinColour::Tab, "PanelSettings"},
                                   {SkinColour::Button, "cmdOk"},
                                   {SkinColour::Button, "cmdCancel"}};
  // Each of the 17 names gives two entries; with the five above, the list has 39.
  for (const char* name : kSkinned) {
    items.push_back({SkinColour::Font, name});
    items.push_back({SkinColour::Tab, name});
  }
  return items;
}

bool frmPageSettings::CheckAndWrite() {
  // Thrown before anything is changed, so neither the settings object nor the store is touched
  // after a failed load.
  if (loadError_) throw *loadError_;
  const cPageSettings& settings = *oPageSettings_;
  // Without a style selected (a stored style the list lacks, or no language) the stored one stays.
  if (cmbPageBorder_->currentIndex() >= 0) settings.SetPageBorder(cmbPageBorder_->currentData().toInt());
  settings.SetBorderColor(borderColour_);
  settings.SetMarginLeft(pvMarginLeft_->value());
  settings.SetMarginTop(pvMarginTop_->value());
  settings.SetMarginBottom(pvMarginBottom_->value());
  settings.SetMarginRight(pvMarginRight_->value());
  settings.SetMarginHeader(pvMarginHeader_->value());
  settings.SetMarginFooter(pvMarginFooter_->value());
  // Both lines go into the object before anything is stored; an exception up to here leaves the
  // store as it was.
  WriteLine(header_, kHeaderSetters);
  WriteLine(footer_, kFooterSetters);
  // A deep copy is handed over, so the stored tree is not the one that oPageSettings_ goes on
  // using.
  cCustomize().SetPageSettings(settings.GetPageSettingsXML().cloneNode(true));
  return true;
}

// The three trimmed texts of a line, then its font as the first box shows it (the size rounded
// half to even, each style 1 or 0) and its colour.
void frmPageSettings::WriteLine(const Line& pLine, const LineSetters& pSet) const {
  // The setters are const members, which is why a const reference is enough to write through.
  const cPageSettings& s = *oPageSettings_;
  for (int i = 0; i < 3; ++i) (s.*pSet.texts[i])(com::Trim(pLine.boxes[i]->text().toStdString()));
  // One box stands for the line because SetLineFont treats the three alike. A size of 8.5 is
  // written as 8 and 9.5 as 10.
  const QFont font = pLine.boxes[0]->font();
  (s.*pSet.fontName)(font.family().toStdString());
  (s.*pSet.fontSize)(com::RoundToLong(font.pointSizeF()));
  (s.*pSet.bold)(font.bold() ? 1 : 0);
  (s.*pSet.underline)(font.underline() ? 1 : 0);
  (s.*pSet.italic)(font.italic() ? 1 : 0);
  (s.*pSet.colour)(pLine.colour);
}

// The new colour goes to the boxes and the line's number; the stored settings change only with
// CheckAndWrite.
void frmPageSettings::ChooseLineColour(Line& pLine) {
  dialogs::Skipping([&] {
    if (ui::UiServices* services = Ui())
      if (const std::optional<int32_t> colour = services->ChooseColor(pLine.colour))
        SetLineColour(pLine, *colour);
  });
}

void frmPageSettings::ChooseBorderColour() {
  dialogs::Skipping([&] {
    if (ui::UiServices* services = Ui())
      if (const std::optional<int32_t> colour = services->ChooseColor(borderColour_))
        SetBorderColour(*colour);
  });
}

// The chooser opens on the first box's font; its choice goes to the three boxes of the line.
void frmPageSettings::ChooseLineFont(Line& pLine) {
  dialogs::Skipping([&] {
    ui::UiServices* services = Ui();
    if (!services) return;
    const QFont shown = pLine.boxes[0]->font();
    // The values are matched by position: name, size, bold, italic, underline.
    const std::optional<ui::FontChoice> font = services->ChooseFont(
        {shown.family().toStdString(), shown.pointSizeF(), shown.bold(), shown.italic(), shown.underline()});
    if (font) SetLineFont(pLine, font->name, font->size, font->bold, font->italic, font->underline);
  });
}

// Adds the macro at the end of the text and not where the mouse let go. "Page" with {PAGE} dropped
// on it becomes "Page {PAGE}"; an empty box gets the macro without a leading blank.
void frmPageSettings::AddMacroByDrop(QLineEdit& pBox, QWidget& pSource) {
  Reporting("AddMacroByDrop", true, [&] {
    const auto* label = qobject_cast<QLabel*>(&pSource);
    if (!label) return;
    const QString text = pBox.text();
    pBox.setText(text.isEmpty() ? label->text() : text + " " + label->text());
    pBox.setCursorPosition(int(pBox.text().size()));
  });
}

void frmPageSettings::DragLabel(QLabel& pLabel) {
  Reporting("DragLabel", true, [&] {
    // Made with new and not deleted here, because Qt disposes of the drag object itself once the
    // drag is over.
    auto* drag = new QDrag(&pLabel);
    auto* data = new QMimeData;
    data->setData(kMacroFormat, pLabel.objectName().toUtf8());
    // Hands the data over to the drag, which owns it from here on.
    drag->setMimeData(data);
    drag->setPixmap(dragPicture_);
    // This picture replaces the pointer where a drop would copy; dragPicture_ travels with it
    // throughout.
    drag->setDragCursor(dropPicture_, Qt::CopyAction);
    // Returns only when the drag has ended. The enter, move and drop events reach eventFilter
    // during this call.
    drag->exec(Qt::CopyAction);
  });
}

// Compares addresses, so a true result also proves that the object is a QLabel; eventFilter casts
// on the strength of it.
bool frmPageSettings::IsMacroLabel(const QObject* pObject) const {
  return std::find(macroLabels_.begin(), macroLabels_.end(), pObject) != macroLabels_.end();
}

// True for the six boxes of the two lines, which likewise justifies the cast to QLineEdit in
// eventFilter.
bool frmPageSettings::IsMacroBox(const QObject* pObject) const {
  for (const Line* line : {&header_, &footer_})
    if (std::find(line->boxes.begin(), line->boxes.end(), pObject) != line->boxes.end()) return true;
  return false;
}

// The boxes take only the drags of this dialog's macro labels; their own text drops are off.
bool frmPageSettings::BoxDragEvent(QLineEdit& pBox, QEvent& pEvent) {
  // Qt derives the enter and move events from QDropEvent, so the cast holds for the three types
  // that eventFilter sends here.
  auto& drop = static_cast<QDropEvent&>(pEvent);
  const QMimeData* data = drop.mimeData();
  QLabel* label = data && data->hasFormat(kMacroFormat)
                      ? findChild<QLabel*>(QString::fromUtf8(data->data(kMacroFormat)))
                      : nullptr;
  // Being a label of this dialog is not enough: "lblMacros" would be found by name but is not in
  // macroLabels_.
  if (!label || !IsMacroLabel(label)) {
    drop.ignore();
    // True although the drag is refused, because otherwise the line edit would handle the event
    // and take dropped text itself.
    return true;
  }
  drop.setDropAction(Qt::CopyAction);
  // Needed on enter and move as well, since Qt delivers no drop to a widget that has not accepted
  // the drag.
  drop.accept();
  // Enter and move end with the acceptance; the text is added once, on the drop.
  if (pEvent.type() == QEvent::Drop) AddMacroByDrop(pBox, *label);
  return true;
}

bool frmPageSettings::eventFilter(QObject* pWatched, QEvent* pEvent) {
  const QEvent::Type type = pEvent->type();
  if (type == QEvent::MouseMove && IsMacroLabel(pWatched)) {
    // Only the left button alone drags a macro.
    if (static_cast<QMouseEvent*>(pEvent)->buttons() == Qt::LeftButton)
      DragLabel(*static_cast<QLabel*>(pWatched));
    // Moves with other buttons are swallowed too, so nothing else acts on them.
    return true;
  }
  if ((type == QEvent::DragEnter || type == QEvent::DragMove || type == QEvent::Drop) && IsMacroBox(pWatched))
    return BoxDragEvent(*static_cast<QLineEdit*>(pWatched), *pEvent);
  // What is not about macros goes on to the base class, so its own filtering keeps working.
  return FrameDialog::eventFilter(pWatched, pEvent);
}

}  // namespace VireoStudio
