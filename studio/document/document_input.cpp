// What the document makes of the mouse on its diagram: a double click moves between nets, a
// move shows where the pointer is, and a release takes what the user drew or moved into the
// net, ends an activity pick, asks for the context menu and reports what is selected.
#include <optional>
#include <string>

#include "General.h"
#include "VireoHerald.h"
#include "cDocument.h"
#include "cGraphicRestriction.h"
#include "com/convert.h"
#include "diagram/flow_diagram.h"
#include "diagram/flow_link.h"
#include "diagram/flow_node.h"
#include "diagram/hit_test.h"
#include "document_window.h"
#include "graph_lookup.h"
#include "net/cNet.h"
#include "net/net_lookup.h"
#include "xml/keyed.h"

namespace {

namespace General = VireoStudio::General;

// The button codes of the diagram's mouse events (added up for the buttons held) and the shift
// codes that extend a selection.
constexpr int16_t kLeftButton = 1;
constexpr int16_t kRightButton = 2;
constexpr int16_t kShiftOrCtrl = 1 | 2;

// The context menus the application offers over the diagram.
enum ContextMenu : int32_t {
  kMenuDiagram = 0,
  kMenuShapes = 1,
  kMenuLinks = 2,
  kMenuShapesAndLinks = 3,
};

// The kinds of activity the trees panel can be given.
bool IsAssignableActivity(const std::string& pKind) {
  return pKind == "Activity" || pKind == "Initial_Activity" || pKind == "External_Process";
}

// Whether the hit lies on a shape: its sizing spots, its rim or its inside.
bool OnShape(const diagram::Hit& pHit) {
  switch (pHit.code) {
    case diagram::kHitSizeDiagonalDown:
    case diagram::kHitSizeVertical:
    case diagram::kHitSizeDiagonalUp:
    case diagram::kHitSizeHorizontal:
    case diagram::kHitLinkSpot:
    case diagram::kHitShape:
      return true;
    default:
      return false;
  }
}

// The sizing pointer each sizing spot shows.
int32_t SizingPointer(int32_t pHitCode) {
  switch (pHitCode) {
    case diagram::kHitSizeDiagonalDown:
      return diagram::kPointerSizeDiagonalDown;
    case diagram::kHitSizeVertical:
      return diagram::kPointerSizeVertical;
    case diagram::kHitSizeDiagonalUp:
      return diagram::kPointerSizeDiagonalUp;
    case diagram::kHitSizeHorizontal:
      return diagram::kPointerSizeHorizontal;
    default:
      return diagram::kPointerDefault;
  }
}

// With fewer than two shapes (links) selected, the shape (link) under the pointer becomes the
// current one of its kind; a larger selection stays as it is.
void SelectNodeUnderPointer(diagram::FlowDiagram& pFlow, diagram::FlowNode* pNode) {
  if (pFlow.SelNodes().size() < 2) pFlow.setSelectedNode(pNode);
}
void SelectLinkUnderPointer(diagram::FlowDiagram& pFlow, diagram::FlowLink* pLink) {
  if (pFlow.SelLinks().size() < 2) pFlow.setSelectedLink(pLink);
}

// Removes one link of the control, and nothing else it holds.
void DeleteLink(diagram::FlowDiagram& pFlow, diagram::FlowLink& pLink) {
  pLink.setMarked(true);
  pFlow.DeleteMarked();
}

}  // namespace

void cDocument::BindDiagramInput() {
  diagram::FlowDiagram& flow = Window().Diagram();
  flow.DblClickEvent.Subscribe([this] { AddFlow_DblClick(); });
  flow.MouseMoveEvent.Subscribe([this](int16_t pButton, int16_t pShift, float pX, float pY) {
    Addflow_MouseMove(pButton, pShift, pX, pY);
  });
  flow.MouseUpEvent.Subscribe([this](int16_t pButton, int16_t pShift, float pX, float pY) {
    AddFlow_MouseUp(pButton, pShift, pX, pY);
  });
  flow.ErrorEvent.Subscribe([this](diagram::DiagramErrorArgs& pArgs) { AddFlow_Error(pArgs); });
  // A shape the rules cannot judge refuses the link: the drag shows it, and no box interrupts it.
  flow.LinkTargetEvent.Subscribe([this](diagram::FlowNode& pOrg, diagram::FlowNode& pDst, bool& pAccepted) {
    try {
      pAccepted = LinkAllowed(pOrg.Key(), pOrg.Tag(), pDst.Key(), pDst.Tag());
    } catch (...) {
      pAccepted = false;
    }
  });
}

// ---- Double click

// A double click on a refined activity goes down into its sub-net, one on an input or output
// shape back up to the parent net; either way the undo history starts afresh in the net shown.
void cDocument::AddFlow_DblClick() {
  General::ReportingErrors(" cDocument.AddFlow_DblClick() ", [&] {
    if (AssigningActivity) return;
    const diagram::FlowNode* node = Window().Diagram().SelectedNode();
    const std::string kind = node ? node->Tag() : std::string();
    if (kind == "Refined_Activity") {
      const int32_t subNet = cNet().EntityGetSubNetId(net_, node->Key(), kind);
      if (!VireoCanvas::NetById(nets_, subNet)) return;
      SaveDiagramIntoNet();
      Window().SelectNet(subNet);
      ShowNet(subNet);
      StartUndoInNewNet();
    } else if (kind == "InputEntity" || kind == "OutputEntity") {
      const int32_t shown = currentNetId_;
      GoToParentNet();
      if (currentNetId_ != shown) StartUndoInNewNet();
    } else {
      EditPropertiesOnDoubleClick();
    }
  });
}

// An editor closed with OK is one undo step that takes the whole edit back; one cancelled leaves
// the history as it was.
void cDocument::EditPropertiesOnDoubleClick() {
  if (EditBPProperties()) SaveNet();
}

// ---- Pointer moves

void cDocument::Addflow_MouseMove(int16_t pButton, int16_t, float pX, float pY) {
  General::ReportingErrors(" cDocument.Addflow_MouseMove() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    const diagram::Point at = DiagramPoint(pX, pY);
    pointerX_ = com::RoundToLong(at.X);
    pointerY_ = com::RoundToLong(at.Y);
    notifier_.ChangeStatusBar(
        "XY", msgCoordX + std::to_string(pointerX_) + " - " + msgCoordY + std::to_string(pointerY_));
    // While an activity is picked, the pointer the pick set stays.
    if (CurrentTool() == "ID_Mouse" && !(pButton & kLeftButton) && !AssigningActivity)
      ShowPointerFor(flow, diagram::HitCodeAt(flow, at));
  });
}

void cDocument::ShowPointerFor(diagram::FlowDiagram& pFlow, int32_t pHitCode) {
  if (pHitCode == diagram::kHitLinkSpot)
    Window().SetDiagramPointer(VireoStudio::DiagramPointer::Link);
  else
    pFlow.setMousePointer(SizingPointer(pHitCode));
}

// ---- Button releases

void cDocument::AddFlow_MouseUp(int16_t pButton, int16_t pShift, float pX, float pY) {
  General::ReportingErrors(" cDocument.AddFlow_MouseUp() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    const diagram::Point at = DiagramPoint(pX, pY);
    if (pButton == kRightButton) {
      RightButtonUp(flow, diagram::HitTest(flow, at), pX, pY);
    } else if (pButton == kLeftButton && AssigningActivity) {
      PickActivity(flow, diagram::HitTest(flow, at));
    } else if (pButton == kLeftButton) {
      const int32_t action = flow.lastAction();
      TakeDiagramEdit(flow, action);
      // With Shift or Ctrl held, or after a band, the user has chosen the selection already.
      const bool keep = (pShift & kShiftOrCtrl) != 0 || action == diagram::kActionAreaSelect;
      SelectionFeedback(flow, diagram::HitTest(flow, at), keep);
    }
  });
}

// The window reports the control's errors; the control shows no message of its own.
void cDocument::AddFlow_Error(diagram::DiagramErrorArgs& pArgs) { pArgs.CancelDisplay = true; }

void cDocument::RightButtonUp(diagram::FlowDiagram& pFlow, const diagram::Hit& pHit, float pX, float pY) {
  if (AssigningActivity) {
    Window().CancelAssign();
    AssigningActivity = false;
    return;
  }
  if (pHit.code == diagram::kHitShape || pHit.code == diagram::kHitDiagram || pHit.code == diagram::kHitLink)
    SelectionFeedback(pFlow, pHit, false);
  if (CurrentTool() != "ID_Mouse") return;
  const diagram::Point at = DiagramPoint(pX, pY);
  if (const std::optional<int32_t> kind = ContextMenuKind(pFlow, diagram::HitCodeAt(pFlow, at)))
    notifier_.RightButtonInEntity(pX + float(Window().DiagramLeft()), pY + float(Window().DiagramTop()),
                                  *kind);
}

std::optional<int32_t> cDocument::ContextMenuKind(const diagram::FlowDiagram& pFlow, int32_t pHitCode) const {
  const bool shapes = !pFlow.SelNodes().empty();
  const bool links = !pFlow.SelLinks().empty();
  switch (pHitCode) {
    case diagram::kHitDiagram:
      return kMenuDiagram;
    case diagram::kHitShape:
      if (!shapes) return std::nullopt;
      return links ? kMenuShapesAndLinks : kMenuShapes;
    case diagram::kHitLink:
      if (!links) return std::nullopt;
      return shapes ? kMenuShapesAndLinks : kMenuLinks;
    default:
      return std::nullopt;
  }
}

void cDocument::PickActivity(diagram::FlowDiagram& pFlow, const diagram::Hit& pHit) {
  if (OnShape(pHit)) {
    SelectNodeUnderPointer(pFlow, pHit.node);
    AssigningActivity = false;
    const diagram::FlowNode* node = pFlow.SelectedNode();
    const std::string kind = node ? node->Tag() : std::string();
    if (!IsAssignableActivity(kind)) {
      Window().CancelAssign();
    } else {
      const int32_t entityId = General::GetNumberFromKey(node->Key());
      Window().SelectedActivityForAssign(cNet().GetEntityActId(net_, entityId, kind), kind);
    }
  } else if (pHit.code == diagram::kHitDiagram || pHit.code == diagram::kHitLink) {
    AssigningActivity = false;
    Window().CancelAssign();
  }
  pFlow.setMousePointer(diagram::kPointerDefault);
}

// Shapes moved or resized, bend points dragged and links the rules allow are written into the
// current net and make one undo step. A click or a band selection only changes what is
// selected, which is no change of the document.
void cDocument::TakeDiagramEdit(diagram::FlowDiagram& pFlow, int32_t pAction) {
  switch (pAction) {
    case diagram::kActionLinkDrawn:
      TakeDrawnLink(pFlow);
      break;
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

// The control's own drawing of the link goes first, so that nothing of it is left when the
// rules refuse the link or cannot judge it; the net then draws the link it adds.
void cDocument::TakeDrawnLink(diagram::FlowDiagram& pFlow) {
  diagram::FlowLink* drawn = pFlow.SelectedLink();
  if (!drawn) return;
  const std::string orgKey = drawn->Org().Key();
  const std::string dstKey = drawn->Dst().Key();
  const std::string orgKind = drawn->Org().Tag();
  const std::string dstKind = drawn->Dst().Tag();
  DeleteLink(pFlow, *drawn);
  if (!LinkAllowed(orgKey, orgKind, dstKey, dstKind)) return;
  const std::string patterns = EntitiesPatternPath();
  const cNet net;
  const int32_t counter = net.GetLastEntityId(net_);
  changed_ = true;
  net.AddLink(net_, orgKey, dstKey, pFlow, patterns);
  // Each of the two acts for its own pairs and checks what it needs before changing anything,
  // so when one fails only the net's link has to go again.
  try {
    AddEntitiesToSubnet(orgKey, dstKey);
    AddLinkToBusinessProcess(orgKey, dstKey, patterns);
  } catch (...) {
    DropAddedLink(pFlow, orgKey, counter);
    throw;
  }
  SaveNet();
}

bool cDocument::LinkAllowed(const std::string& pOrgKey, const std::string& pOrgKind,
                            const std::string& pDstKey, const std::string& pDstKind) const {
  const cGraphicRestriction rules;
  return rules.ValidateLink(pOrgKind, pDstKind) &&
         rules.ValidateLinkInOut(net_, pOrgKey, pDstKey, pOrgKind, pDstKind);
}

// Takes back the link the net added after its id counter stood at `pCounter`: its out-link of
// the origin, its drawing and the counter.
void cDocument::DropAddedLink(diagram::FlowDiagram& pFlow, const std::string& pOrgKey, int32_t pCounter) {
  const cNet net;
  const std::string linkId = std::to_string(net.GetLastEntityId(net_));
  const xml::Node outLinks =
      VireoStudio::Graph::NeedEntity(net_, General::GetNumberFromKey(pOrgKey)).selectSingleNode("OutLinks");
  if (const xml::Node added = outLinks ? xml::FindKeyed(outLinks, "Link", "LinkId", linkId) : xml::Node())
    outLinks.removeChild(added);
  net.SetLastEntityId(net_, pCounter);
  if (diagram::FlowLink* drawn = pFlow.findLink(General::MakeKey(std::stoi(linkId))))
    DeleteLink(pFlow, *drawn);
}

void cDocument::SelectionFeedback(diagram::FlowDiagram& pFlow, const diagram::Hit& pHit,
                                  bool pKeepSelection) {
  if (OnShape(pHit)) {
    if (!pKeepSelection) SelectNodeUnderPointer(pFlow, pHit.node);
    if (const diagram::FlowNode* node = pFlow.SelectedNode()) NotifyClickEntity(*node);
  } else if (pHit.code == diagram::kHitDiagram) {
    NotifyClickInDiagram();
  } else if (pHit.code == diagram::kHitLink) {
    if (!pKeepSelection) SelectLinkUnderPointer(pFlow, pHit.link);
    if (const diagram::FlowLink* link = pFlow.SelectedLink()) NotifyClickLink(*link);
  }
}
