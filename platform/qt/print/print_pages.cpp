// The print control's drawing of a page and its print of every page.
#include <QPageLayout>
#include <QPaintDevice>
#include <QPainter>
#include <QPrinter>
#include <optional>

#include "flow_print_control.h"
#include "page_border.h"
#include "page_text.h"
#include "print_control_state.h"
#include "printer_source.h"
#include "qt/diagram/diagram_render.h"

namespace print {
namespace {

QRectF ToQRect(const diagram::Rect& r) { return {r.left, r.top, r.width, r.height}; }

// A font of `font`'s point size for a painter whose units are points: Qt sizes point fonts by
// the device's resolution and then by the painter's scale, which already maps points to pixels.
QFont PointFont(const QFont& font, const QPaintDevice* device) {
  // Undoes Qt's own point-to-pixel step, which the painter's scale would otherwise repeat. A 12
  // point font on a 96 dpi device is set to 9 points, which Qt lays out 12 units high. Fonts sized
  // in pixels report no positive point size and pass unchanged.
  QFont out = font;
  const int dpi = device ? device->logicalDpiY() : 72;
  if (dpi > 0 && font.pointSizeF() > 0) out.setPointSizeF(font.pointSizeF() * 72.0 / dpi);
  return out;
}

void DrawDiagramPart(QPainter& painter, const diagram::FlowDiagram& diagram, const PageLayout& layout,
                     int32_t page, diagram_view::PaintIndex* index) {
  diagram_view::RenderRequest request;
  request.region = PageRegion(layout, page);
  request.target = ToQRect(layout.body);
  request.options = {false, false, false};
  request.index = index;
  // The clip must end with the diagram, or it would cut off the header and footer drawn next.
  // Intersecting keeps any clip the caller has already set.
  painter.save();
  painter.setClipRect(request.target, Qt::IntersectClip);
  diagram_view::RenderDiagram(painter, diagram, request);
  painter.restore();
}

}  // namespace

void FlowPrintControl::drawBand(QPainter& pPainter, const diagram::Rect& pBand, const std::string& pLayout,
                                int32_t pPage, Qt::Alignment pVertical) {
  const QFont font = PointFont(Font, pPainter.device());
  pPainter.setFont(font);
  pPainter.setPen(ForeColor);
  QRectF band = ToQRect(pBand);
  const double lineHeight = pPainter.fontMetrics().height();
  // A band too low for one line grows away from its outer edge: with a line of 14 in a band of 10,
  // a footer's top moves up by 4 and a header's bottom moves down by 4.
  if (band.height() < lineHeight) {
    if (pVertical & Qt::AlignBottom)
      band.setTop(band.bottom() - lineHeight);
    else
      band.setHeight(lineHeight);
  }
  const std::array<std::string, 3> parts = SplitLayout(pLayout);
  const Qt::Alignment across[3] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
  for (size_t i = 0; i < parts.size(); ++i) {
    if (parts[i].empty()) continue;
    const QString text = QString::fromStdString(ExpandPageNumber(parts[i], pPage));
    pPainter.drawText(band, int(across[i] | pVertical | Qt::TextSingleLine), text);
  }
}

void FlowPrintControl::PaintPage(QPainter& pPainter, int32_t pPage) {
  const PageLayout layout = currentLayout();
  // Page numbers outside the range show the nearest page: 9 of 4 pages paints page 4. The clamp
  // relies on a page count of at least 1.
  const int32_t page = std::clamp(pPage, 1, layout.pageCount());
  pPainter.save();
  if (state_->diagram && layout.hasBody())
    DrawDiagramPart(pPainter, *state_->diagram, layout, page, state_->printIndex);
  // Each signal comes just before its part is drawn, so a directly connected handler can still
  // change that part's text or colour for this page. The layout was taken above, so the bands stay
  // where they are.
  emit BeforeHeader();
  drawBand(pPainter, layout.header, HeaderLayout, page, Qt::AlignTop);
  emit BeforeFooter();
  drawBand(pPainter, layout.footer, FooterLayout, page, Qt::AlignBottom);
  emit BeforeBorder();
  DrawPageBorder(pPainter, ToQRect(layout.body), PageBorderStyle, ForeColor);
  pPainter.restore();
}

bool FlowPrintControl::printAll() {
  std::unique_ptr<QPrinter> printer = OutputFile.empty() ? MakePrinter() : MakePdfPrinter(OutputFile);
  if (!printer) return false;
  // Puts the painter's origin at the paper's corner rather than at the printable area, to match
  // the full paper width used for the scale.
  printer->setFullPage(true);
  printer->setDocName(QString::fromStdString(DocumentTitle));
  const QSizeF paper = printer->pageLayout().fullRect(QPageLayout::Point).size();
  // Stored before the page count and the scale are worked out below; an empty size leaves the
  // earlier value in place.
  if (!paper.isEmpty()) state_->paper = paper;
  const int32_t pages = TotalPages();
  QPainter painter;
  if (!painter.begin(printer.get())) return false;
  const double scale = printer->paperRect(QPrinter::DevicePixel).width() / PaperSize().width();
  painter.setRenderHint(QPainter::Antialiasing);
  // The index follows the diagram's events for the time of the print; it changes nothing in it.
  std::optional<diagram_view::PaintIndex> index;
  if (state_->diagram) index.emplace(const_cast<diagram::FlowDiagram&>(*state_->diagram), nullptr);
  // Clears the print-time state on every way out, including a failed newPage(). Being declared
  // after `index`, it is destroyed first, so `printIndex` never points at a destroyed index.
  struct Forget {
    State& state;
    ~Forget() {
      state.printIndex = nullptr;
      state.printBounds.reset();
    }
  } forget{*state_};
  state_->printIndex = index ? &*index : nullptr;
  if (state_->diagram) state_->printBounds = diagram_view::DiagramBounds(*state_->diagram);
  for (int32_t page = 1; page <= pages; ++page) {
    // The painter starts on the first page, so only later pages ask for a new one.
    if (page > 1 && !printer->newPage()) return false;
    // Without the save and restore the scales would multiply: at 10 pixels per point, page 2 would
    // be drawn at 100.
    painter.save();
    painter.scale(scale, scale);
    PaintPage(painter, page);
    painter.restore();
  }
  return painter.end();
}

bool FlowPrintControl::Render() {
  if (!PreviewOnScreen) return printAll();
  // A preview without a view has nothing to repaint and still counts as success.
  if (state_->view) state_->view->Refresh();
  return true;
}

}  // namespace print
