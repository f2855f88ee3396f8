/*
 * Connects a diagram model to a scrollable Qt window in both directions. Model events arrive
 * through the subscriptions set up in followDiagram and end in a scroll bar update, a repaint or a
 * cursor change; inside a change batch the first two are noted in the due flags and carried out by
 * settle. Mouse, key and scroll input runs inside guarded, which lets the current tool edit the
 * model, reports errors and then destroys a retired tool. A tool leaves use by moving from tool_
 * to retired_, so it stays alive while its own call is still running.
 */
#include "flow_diagram_view.h"

#include <QApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QScrollBar>
#include <algorithm>
#include <cmath>

#include "com/com_error.h"
#include "diagram_render.h"
#include "input_codes.h"
#include "pointer_cursor.h"

namespace diagram_view {

namespace {

// Window pixels one arrow of a scroll bar moves.
constexpr int kScrollStep = 20;

// The scroll position along one axis that brings [start, start + length] into a window that
// shows `span` units from `scroll` on, moving as little as it can; the start wins when the item
// is longer than the window.
double ScrollToShow(double scroll, double span, double start, double length) {
  // With a scroll of 100 and a span of 200, an item at 280 of length 50 ends at 330, past 300, so
  // the result is 130. At length 250 it can't fit, and min picks its start, 280.
  if (start < scroll) return start;
  if (start + length > scroll + span) return std::min(start, start + length - span);
  return scroll;
}

// The bars count window pixels, so diagram units are multiplied by the scale. The ends round
// outwards to keep the whole range reachable, and the range is set before the value because
// QScrollBar clamps a value to its current range.
void SetBar(QScrollBar& bar, double first, double last, double value, double scale, int page) {
  bar.setRange(static_cast<int>(std::floor(first * scale)), static_cast<int>(std::ceil(last * scale)));
  bar.setPageStep(page);
  bar.setSingleStep(kScrollStep);
  bar.setValue(static_cast<int>(std::lround(value * scale)));
}

bool Extends(Qt::KeyboardModifiers modifiers) {
  return modifiers & (Qt::ShiftModifier | Qt::ControlModifier);
}

}  // namespace

FlowDiagramView::FlowDiagramView(diagram::FlowDiagram& diagram, QWidget* parent)
    : QAbstractScrollArea(parent), diagram_(diagram) {
  setFocusPolicy(Qt::StrongFocus);
  // Without tracking, Qt sends move events just while a button is held, and MouseMove would not be
  // raised for a free pointer.
  viewport()->setMouseTracking(true);
  // Qt then doesn't erase the background first, so paintEvent has to cover every pixel it is asked
  // for; RenderDiagram's back colour fill does that.
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  followDiagram();
  updateScrollBars();
  updateCursor();
}

FlowDiagramView::~FlowDiagramView() = default;

void FlowDiagramView::followDiagram() {
  using diagram::FlowLink;
  using diagram::FlowNode;
  using diagram::ItemChange;
  subscriptions_.listen(diagram_.NodeAddedEvent, [this](FlowNode&) { contentChanged(true); });
  // A running tool may hold a reference to the removed node, so it is dropped whichever node went.
  subscriptions_.listen(diagram_.NodeRemovedEvent, [this](FlowNode&) {
    cancelTool();
    contentChanged(true);
  });
  subscriptions_.listen(diagram_.NodeChangedEvent,
                        [this](FlowNode&, ItemChange c) { contentChanged(c == ItemChange::Geometry); });
  subscriptions_.listen(diagram_.LinkAddedEvent, [this](FlowLink&) { contentChanged(true); });
  subscriptions_.listen(diagram_.LinkRemovedEvent, [this](FlowLink&) {
    cancelTool();
    contentChanged(true);
  });
  subscriptions_.listen(diagram_.LinkChangedEvent,
                        [this](FlowLink&, ItemChange c) { contentChanged(c == ItemChange::Points); });
  // Selection marks don't affect the content's bounds, so a repaint is enough; Qt merges repeated
  // update calls into one paint.
  subscriptions_.listen(diagram_.SelectionChangedEvent, [this] { viewport()->update(); });
  subscriptions_.listen(diagram_.ViewChangedEvent, [this] { viewChanged(); });
  subscriptions_.listen(diagram_.ResetEvent, [this] {
    cancelTool();
    pictures_.clear();
    viewChanged();
  });
  subscriptions_.listen(diagram_.EnsureVisibleEvent, [this](FlowNode& node) { ensureVisible(node); });
  subscriptions_.listen(diagram_.RefreshEvent, [this] { viewport()->update(); });
  subscriptions_.listen(diagram_.BatchEndEvent, [this] { settle(); });
}

void FlowDiagramView::contentChanged(bool geometry) {
  if (geometry) scrollBarsChanged();
  repaintChanged();
}

void FlowDiagramView::viewChanged() {
  scrollBarsChanged();
  updateCursor();
  repaintChanged();
}

void FlowDiagramView::scrollBarsChanged() {
  if (diagram_.inChangeBatch()) {
    scrollBarsDue_ = true;
  } else {
    updateScrollBars();
  }
}

void FlowDiagramView::repaintChanged() {
  if (diagram_.inChangeBatch()) {
    repaintDue_ = true;
  } else {
    viewport()->update();
  }
}

// The scroll bars go first, since a bar that appears or hides changes the viewport that is then
// painted.
void FlowDiagramView::settle() {
  if (scrollBarsDue_) updateScrollBars();
  if (!repaintDue_) return;
  repaintDue_ = false;
  viewport()->update();
}

void FlowDiagramView::updateScrollBars() {
  scrollBarsDue_ = false;
  ViewTransform t = transform();
  diagram::Rect shown = t.visibleRegion(viewport()->size());
  diagram::Rect content = bounds_.bounds();
  double x = diagram_.xScroll(), y = diagram_.yScroll();
  // Setting a bar's value makes Qt call scrollContentsBy, which would write the pixel-rounded
  // position back into the diagram; the flag stops that echo.
  syncingScrollBars_ = true;
  // The range also takes in the current scroll position, even beyond the content, so the bar never
  // clamps it. Content from 0 to 1000 with 300 units shown normally ends at 700; at a scroll of
  // 800 the range reaches 800.
  SetBar(*horizontalScrollBar(), std::min(content.left, x), std::max(content.right() - shown.width, x), x,
         t.xScale(), viewport()->width());
  SetBar(*verticalScrollBar(), std::min(content.top, y), std::max(content.bottom() - shown.height, y), y,
         t.yScale(), viewport()->height());
  syncingScrollBars_ = false;
}

void FlowDiagramView::scrollContentsBy(int dx, int dy) {
  if (syncingScrollBars_) return;
  ViewTransform t = transform();
  guarded([&] {
    // Just the axis that moved is written, so the other one keeps its exact position instead of
    // one rounded to pixels.
    if (dx != 0) diagram_.setXScroll(horizontalScrollBar()->value() / t.xScale());
    if (dy != 0) diagram_.setYScroll(verticalScrollBar()->value() / t.yScale());
  });
}

void FlowDiagramView::updateCursor() {
  const std::optional<Qt::CursorShape> toolCursor = tool_ ? tool_->cursor() : std::nullopt;
  int32_t code = diagram_.mousePointer();
  // This runs on each drag step, so the cursor is set again only when the tool's shape, the
  // pointer code or the icon differs from what is shown.
  if (toolCursor == shownToolCursor_ && code == shownPointer_ && diagram_.mouseIcon().sameAs(shownIcon_))
    return;
  shownToolCursor_ = toolCursor;
  shownPointer_ = code;
  shownIcon_ = diagram_.mouseIcon();
  viewport()->setCursor(toolCursor ? QCursor(*toolCursor) : PointerCursor(diagram_));
}

void FlowDiagramView::ensureVisible(const diagram::FlowNode& node) {
  // The window's size depends on which scroll bars show.
  if (scrollBarsDue_) updateScrollBars();
  diagram::Rect shown = transform().visibleRegion(viewport()->size());
  const diagram::Rect& r = node.bounds();
  diagram_.setXScroll(ScrollToShow(shown.left, shown.width, r.left, r.width));
  diagram_.setYScroll(ScrollToShow(shown.top, shown.height, r.top, r.height));
}

void FlowDiagramView::resizeEvent(QResizeEvent* event) {
  QAbstractScrollArea::resizeEvent(event);
  // Both the page steps and the far ends of the ranges depend on the window's size.
  updateScrollBars();
}

void FlowDiagramView::paintEvent(QPaintEvent* event) {
  // A paint can arrive before the batch has ended; the bars must be settled before the viewport is
  // measured below.
  if (scrollBarsDue_) updateScrollBars();
  QPainter painter(viewport());
  // The clip is what lets the index skip items outside the exposed area.
  painter.setClipRegion(event->region());
  ViewTransform t = transform();
  RenderRequest request{
      t.visibleRegion(viewport()->size()), QRectF(viewport()->rect()), {}, palette(), &pictures_, &index_};
  RenderDiagram(painter, diagram_, request);
  // Drawn last so that it lies over the diagram, in window units.
  if (tool_) tool_->paintOverlay(painter, t);
}

void FlowDiagramView::cancelTool() {
  if (!tool_) return;
  // Moved rather than destroyed, because a model event raised from the tool's own drag can lead
  // here. Its release is not called, so an unfinished band or link comes to nothing.
  retired_ = std::move(tool_);
  updateCursor();
  viewport()->update();
}

void FlowDiagramView::raiseMouse(com::Event<int16_t, int16_t, float, float>& event, int16_t button,
                                 const QMouseEvent& e) {
  QPointF at = e.position();
  event.Raise(button, ShiftState(e.modifiers()), static_cast<float>(at.x()), static_cast<float>(at.y()));
}

void FlowDiagramView::mousePressEvent(QMouseEvent* event) {
  setFocus(Qt::MouseFocusReason);
  guarded([&] {
    diagram_.beginAction();
    if (event->button() == Qt::LeftButton && diagram_.canDraw() && !tool_) {
      pressAt_ = event->position();
      dragging_ = false;
      // The tool starts before MouseDown is raised, so handlers see the selection the press has
      // made.
      tool_ = StartTool(diagram_, toDiagram(pressAt_), Extends(event->modifiers()));
    }
    raiseMouse(diagram_.MouseDownEvent, ButtonCode(event->button()), *event);
  });
}

void FlowDiagramView::mouseMoveEvent(QMouseEvent* event) {
  guarded([&] {
    // The left button is no longer held although no release reached the tool, so the tool is
    // dropped instead of following a free pointer.
    if (tool_ && !(event->buttons() & Qt::LeftButton)) cancelTool();
    if (tool_) {
      QPointF moved = event->position() - pressAt_;
      // Once set, dragging_ stays set until the next tool starts, so coming back near the press
      // still drags. With a start distance of 10, a move of 6 across and 5 down counts as 11 and
      // begins the drag.
      if (!dragging_ && moved.manhattanLength() >= QApplication::startDragDistance()) dragging_ = true;
      if (dragging_) {
        tool_->drag(toDiagram(event->position()));
        // The drag may have emptied tool_ through cancelTool; updateCursor checks for that.
        updateCursor();
        viewport()->update();
      }
    }
    raiseMouse(diagram_.MouseMoveEvent, ButtonCode(event->buttons()), *event);
  });
}

void FlowDiagramView::mouseReleaseEvent(QMouseEvent* event) {
  guarded([&] {
    if (tool_ && event->button() == Qt::LeftButton) {
      // tool_ is emptied before the release edits the model, so events raised by those edits find
      // no tool to cancel, and the tool lives until guarded ends.
      retired_ = std::move(tool_);
      retired_->release(toDiagram(event->position()), dragging_);
      updateCursor();
      viewport()->update();
    }
    raiseMouse(diagram_.MouseUpEvent, ButtonCode(event->button()), *event);
  });
}

void FlowDiagramView::mouseDoubleClickEvent(QMouseEvent*) {
  guarded([&] {
    diagram_.beginAction();
    diagram_.DblClickEvent.Raise();
  });
}

void FlowDiagramView::keyPressEvent(QKeyEvent* event) {
  guarded([&] {
    // Escape drops the tool before KeyDown is raised, and the key is still reported to handlers.
    if (event->key() == Qt::Key_Escape && tool_ && tool_->cancelsOnEscape()) cancelTool();
    if (auto code = KeyCodeOf(event->key(), event->modifiers()))
      diagram_.KeyDownEvent.Raise(*code, ShiftState(event->modifiers()));
  });
  QAbstractScrollArea::keyPressEvent(event);
}

// Qt doesn't support exceptions leaving an event handler, so the known kinds are caught here and
// reported. The clean-up after the catches runs in either case.
void FlowDiagramView::guarded(const std::function<void()>& body) {
  try {
    body();
  } catch (const com::ComError& e) {
    reportError({e.number(), e.description(), 0, e.source(), e.helpFile(), e.helpContext(), false});
  } catch (const std::exception& e) {
    reportError({com::kInvalidProcedureCall, e.what(), 0, {}, {}, 0, false});
  }
  retired_.reset();
  // If an error ended a batch without BatchEndEvent, the due work is done here; while a batch is
  // still open it waits for that event.
  if (!diagram_.inChangeBatch()) settle();
}

void FlowDiagramView::reportError(const diagram::DiagramErrorArgs& error) {
  // Handlers get a copy they can change: CancelDisplay suppresses the message, and a changed
  // Description is the one shown.
  diagram::DiagramErrorArgs args = error;
  try {
    diagram_.ErrorEvent.Raise(args);
  } catch (...) {
    // A failing Error handler must not take the window down; the message below still tells.
  }
  if (!args.CancelDisplay && ui_) ui_->Inform("", args.Description, ui::Icon::Critical);
}

}  // namespace diagram_view
