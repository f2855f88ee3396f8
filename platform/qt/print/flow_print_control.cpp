#include "flow_print_control.h"

#include <QPageLayout>
#include <QPrinter>
#include <algorithm>

#include "page_view.h"
#include "print_control_state.h"
#include "printer_source.h"
#include "qt/diagram/diagram_render.h"

namespace print {
namespace {

// The A4 sheet, in points, for when no printer tells its paper.
const QSizeF kFallbackPaper = QPageSize(QPageSize::A4).size(QPageSize::Point);

QSizeF PrinterPaper(const QPrinter& printer) {
  return printer.pageLayout().fullRect(QPageLayout::Point).size();
}

}  // namespace

FlowPrintControl::FlowPrintControl(QObject* pParent) : QObject(pParent), state_(std::make_unique<State>()) {
  Font.setFamily("Arial");
}

FlowPrintControl::~FlowPrintControl() {
  if (!state_->view) return;
  state_->view->Detach();
  if (!state_->view->parent()) delete state_->view.data();
}

void FlowPrintControl::SetDiagramWindow(const diagram::FlowDiagram* pDiagram) { state_->diagram = pDiagram; }

const diagram::FlowDiagram* FlowPrintControl::DiagramWindow() const { return state_->diagram; }

QSizeF FlowPrintControl::PaperSize() const {
  if (!state_->paper) {
    std::unique_ptr<QPrinter> printer = InstalledPrinterCount() > 0 ? MakePrinter() : nullptr;
    state_->paper = printer ? PrinterPaper(*printer) : kFallbackPaper;
    if (state_->paper->isEmpty()) state_->paper = kFallbackPaper;
  }
  return *state_->paper;
}

PageLayout FlowPrintControl::currentLayout() const {
  const diagram::Rect bounds = state_->printBounds ? *state_->printBounds
                               : state_->diagram   ? diagram_view::DiagramBounds(*state_->diagram)
                                                   : diagram::Rect{};
  const QSizeF paper = PaperSize();
  const PageMargins margins{TopMargin, BottomMargin, LeftMargin, RightMargin, HeaderMargin, FooterMargin};
  return LayOutPages(bounds, paper.width(), paper.height(), margins);
}

int32_t FlowPrintControl::TotalPages() const { return currentLayout().pageCount(); }

int32_t FlowPrintControl::ShownPage() const { return std::clamp(state_->shownPage, 1, TotalPages()); }

// The page on screen shows a new page or zoom at once, as a new page setting's Render does.
void FlowPrintControl::SetShownPage(int32_t pPage) {
  state_->shownPage = std::clamp(pPage, 1, TotalPages());
  if (state_->view) state_->view->Refresh();
}

int32_t FlowPrintControl::ZoomFactor() const { return state_->zoom; }

void FlowPrintControl::SetZoomFactor(int32_t pPercent) {
  state_->zoom = std::max(1, pPercent);
  if (state_->view) state_->view->Refresh();
}

void FlowPrintControl::SetBackColor(const QColor& pColor) {
  state_->backColor = pColor;
  if (!state_->view) return;
  QPalette palette = state_->view->palette();
  palette.setColor(QPalette::Dark, pColor);
  state_->view->setPalette(palette);
}

QWidget* FlowPrintControl::View() {
  if (!state_->view) {
    state_->view = new PageView(this);
    SetBackColor(state_->backColor);
  }
  return state_->view;
}

}  // namespace print
