/*
 * Lets the control paint its current page into a white sheet inside the scroll area. Sizing and
 * painting share one scale, so the page fills the sheet, but the sheet takes a new size only
 * through Refresh(). After Detach() the control pointer is null, and sizing and painting do
 * without it.
 */
#include "page_view.h"

#include <QPaintEvent>
#include <QPainter>
#include <cmath>

#include "flow_print_control.h"

namespace print {

class PageView::Sheet : public QWidget {
 public:
  explicit Sheet(FlowPrintControl* pControl) : control_(pControl) { setAutoFillBackground(false); }
  void Detach() { control_ = nullptr; }

  // Screen pixels per printer point at the zoom in force.
  double Scale() const {
    // At 96 dpi and zoom 150 this gives 1.5 * 96 / 72 = 2 pixels per point.
    if (!control_) return 1.0;
    return control_->ZoomFactor() / 100.0 * logicalDpiX() / 72.0;
  }

  void Fit() {
    if (!control_) return;
    const QSizeF paper = control_->PaperSize();
    const double scale = Scale();
    // Rounding a tiny page could give 0, so each side stays at least one pixel.
    resize(std::max(1, int(std::lround(paper.width() * scale))),
           std::max(1, int(std::lround(paper.height() * scale))));
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::white);
    if (!control_) return;
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    const double scale = Scale();
    painter.scale(scale, scale);
    control_->PaintPage(painter, control_->ShownPage());
  }

 private:
  FlowPrintControl* control_;
};

PageView::PageView(FlowPrintControl* pControl) : sheet_(new Sheet(pControl)) {
  setObjectName("PrintPageView");
  setAlignment(Qt::AlignCenter);
  setWidget(sheet_);
  setWidgetResizable(false);
  setBackgroundRole(QPalette::Dark);
  sheet_->Fit();
}

void PageView::Detach() { sheet_->Detach(); }

void PageView::Refresh() {
  sheet_->Fit();
  sheet_->update();
}

}  // namespace print
