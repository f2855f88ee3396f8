#pragma once

#include <QCursor>

#include "diagram/flow_diagram.h"

namespace diagram_view {

// The cursor of the control's mouse pointer code (MousePointerCode): the default arrow, the
// four sizing arrows, or the control's mouse icon (the arrow while it holds no readable
// picture). An unknown code shows the arrow.
QCursor PointerCursor(const diagram::FlowDiagram& diagram);

}  // namespace diagram_view
