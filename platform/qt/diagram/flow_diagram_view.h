#pragma once

#include <QAbstractScrollArea>
#include <QPointF>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "diagram/content_bounds.h"
#include "diagram/flow_diagram.h"
#include "diagram_tools.h"
#include "paint_index.h"
#include "picture_cache.h"
#include "ui/ui_services.h"
#include "view_transform.h"

// The window of the flow-diagram control: it shows a FlowDiagram through the one render function
// with the zoom and the scroll position the diagram holds, keeps its scroll bars in step with
// them, repaints when the diagram tells it something changed, and shows the diagram's mouse
// pointer. The changes of one batch of the diagram (a drag step, a paste, a load) bring the
// scroll bars up to date and ask for a repaint once, when the batch ends; the content's bounds
// are kept incrementally (diagram::BoundsTracker). Mouse and keys become the control's events
// (MouseDown, MouseMove, MouseUp, DblClick, KeyDown) with positions in window units; while the
// diagram allows drawing, the left button also edits it through the tools of diagram_tools.h,
// and Escape drops a link being drawn; while a tool works, the pointer is the tool's when it has
// one. The diagram must outlive the view.
namespace diagram_view {

class FlowDiagramView : public QAbstractScrollArea {
  Q_OBJECT

 public:
  explicit FlowDiagramView(diagram::FlowDiagram& diagram, QWidget* parent = nullptr);
  ~FlowDiagramView() override;

  diagram::FlowDiagram& diagram() const { return diagram_; }
  // Where the control's own error messages go when no Error handler cancels them; without one
  // they are not shown.
  void setUiServices(ui::UiServices* services) { ui_ = services; }

  ViewTransform transform() const { return ViewTransform::Of(diagram_); }
  diagram::Point toDiagram(QPointF window) const { return transform().toDiagram(window); }
  QPointF toWindow(diagram::Point p) const { return transform().toWindow(p); }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void scrollContentsBy(int dx, int dy) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void followDiagram();
  void contentChanged(bool geometry);
  void viewChanged();
  // The scroll bars and the repaint a change asks for: now, or when the diagram's change batch
  // ends.
  void scrollBarsChanged();
  void repaintChanged();
  // Does what a change batch left due (at its end, or after an error ended it without telling).
  void settle();
  void updateScrollBars();
  void updateCursor();
  void ensureVisible(const diagram::FlowNode& node);
  // Takes the tool out of use; it is destroyed once the input call that runs it is over.
  void cancelTool();
  // Runs the handling of one input event; an error becomes the control's Error event.
  void guarded(const std::function<void()>& body);
  void reportError(const diagram::DiagramErrorArgs& error);
  void raiseMouse(com::Event<int16_t, int16_t, float, float>& event, int16_t button, const QMouseEvent& e);

  diagram::FlowDiagram& diagram_;
  ui::UiServices* ui_ = nullptr;
  PictureCache pictures_;
  PaintIndex index_{diagram_, &pictures_};
  diagram::BoundsTracker bounds_{diagram_};
  com::Subscriptions subscriptions_;
  std::unique_ptr<DiagramTool> tool_;
  std::unique_ptr<DiagramTool> retired_;
  QPointF pressAt_;
  bool dragging_ = false;
  bool syncingScrollBars_ = false;
  bool scrollBarsDue_ = false;
  bool repaintDue_ = false;
  std::optional<Qt::CursorShape> shownToolCursor_;
  int32_t shownPointer_ = -1;
  diagram::Picture shownIcon_;
};

}  // namespace diagram_view
