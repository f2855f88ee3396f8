// What the document makes of the mouse on its diagram: the edit a left-button release completed
// becomes part of the document, and what is selected afterwards is reported.
#include "General.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "diagram/flow_link.h"
#include "diagram/flow_node.h"
#include "document_window.h"

namespace {

// The button code of the diagram's mouse events for the left button.
constexpr int16_t kLeftButton = 1;

}  // namespace

void cDocument::AddFlow_MouseUp(int16_t pButton, int16_t, float, float) {
  VireoStudio::General::ReportingErrors(" cDocument.AddFlow_MouseUp() ", [&] {
    if (pButton != kLeftButton) return;
    diagram::FlowDiagram& flow = Window().Diagram();
    TakeDiagramEdit(flow.lastAction());
    if (const diagram::FlowNode* node = flow.SelectedNode())
      NotifyClickEntity(*node);
    else if (const diagram::FlowLink* link = flow.SelectedLink())
      NotifyClickLink(*link);
    else
      NotifyClickInDiagram();
  });
}

// Shapes moved or resized and bend points dragged are written into the current net and make
// one undo step. A click or a band selection only changes what is selected, which is no change
// of the document. A link drawn with the mouse stays the control's own until the link rules take
// it into the net.
void cDocument::TakeDiagramEdit(int32_t pAction) {
  switch (pAction) {
    case diagram::kActionMove:
    case diagram::kActionResize:
    case diagram::kActionLinkReshape:
      changed_ = true;
      SaveNet();
      break;
    default:
      break;
  }
}
