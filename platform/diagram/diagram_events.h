#pragma once

#include <cstdint>
#include <string>

#include "com/event.h"

namespace diagram {

class FlowNode;
class FlowLink;

// What changed on a node or a link, so that a view redoes only what it must.
enum class ItemChange {
  Geometry,    // position or size of a node
  Appearance,  // text, colours, font, shape, picture, styles
  Key,         // Key or Tag
  Selection,   // Selected
  ZOrder,      // the item's place in the stacking order
  Points,      // the points of a link
};

// The arguments of the control's Error event; a handler sets CancelDisplay to keep the view
// from showing its own message.
struct DiagramErrorArgs {
  int32_t Number = 0;
  std::string Description;
  int32_t SCode = 0;
  std::string Source;
  std::string HelpFile;
  int32_t HelpContext = 0;
  bool CancelDisplay = false;
};

// The events of the flow-diagram control. The content events tell a view what to redraw; they
// are raised inside the call that made the change. The input events are raised by the view,
// which turns mouse and keys into them; pointer positions are in view pixels.
struct DiagramEvents {
  com::Event<FlowNode&> NodeAddedEvent;
  com::Event<FlowNode&> NodeRemovedEvent;  // just before the node goes; it is still whole
  com::Event<FlowNode&, ItemChange> NodeChangedEvent;
  com::Event<FlowLink&> LinkAddedEvent;
  com::Event<FlowLink&> LinkRemovedEvent;  // just before the link goes
  com::Event<FlowLink&, ItemChange> LinkChangedEvent;
  com::Event<> SelectionChangedEvent;  // once per call that changed the selection
  com::Event<> ViewChangedEvent;       // colours, grid, zoom, scroll, pointer, drawing flag
  com::Event<> ResetEvent;             // the whole content was replaced: rebuild from it
  // The outermost FlowDiagram::ChangeBatch ended: what depends on the whole content is due.
  com::Event<> BatchEndEvent;
  com::Event<FlowNode&> EnsureVisibleEvent;
  com::Event<> RefreshEvent;

  com::Event<> ClickEvent;  // raised by FlowDiagram::DoClick
  com::Event<> DblClickEvent;
  com::Event<int16_t, int16_t, float, float> MouseDownEvent;  // button, shift, x, y
  com::Event<int16_t, int16_t, float, float> MouseMoveEvent;
  com::Event<int16_t, int16_t, float, float> MouseUpEvent;
  com::Event<int16_t, int16_t> KeyDownEvent;  // key code, shift
  com::Event<DiagramErrorArgs&> ErrorEvent;
  // Raised by the view while a link being drawn is over a node other than its origin: the
  // origin, that node and whether a link may end there, true unless a handler refuses it.
  com::Event<FlowNode&, FlowNode&, bool&> LinkTargetEvent;
};

}  // namespace diagram
