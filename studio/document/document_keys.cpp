// The keys of the diagram: Delete deletes the selection through the net object's deletion rules
// and the model's delete cascade, and the numeric keypad's "+", "-" and "*" zoom.
#include <algorithm>
#include <cstdint>

#include "General.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "net/cNet.h"

namespace {

// The key codes of the diagram's key event.
constexpr int16_t kKeyDelete = 46;
constexpr int16_t kKeyMultiply = 106;
constexpr int16_t kKeyAdd = 107;
constexpr int16_t kKeySubtract = 109;

// The zoom the keys step by, its bounds and the level of "*", in percent.
constexpr int32_t kZoomStep = 10;
constexpr int32_t kSmallestZoom = 10;
constexpr int32_t kLargestZoom = 999;
constexpr int32_t kNormalZoom = 100;

int32_t ItemCount(const diagram::FlowDiagram& pFlow) { return pFlow.nodes().Count() + pFlow.linkCount(); }

}  // namespace

void cDocument::Addflow_KeyDown(int16_t pKeyCode, int16_t) {
  VireoStudio::General::ReportingErrors(" cDocument.Addflow_KeyDown() ", [&] {
    switch (pKeyCode) {
      case kKeyDelete:
        DeleteSelection();
        break;
      case kKeyAdd:
        ZoomByKey(Window().Diagram().xZoom() + kZoomStep);
        break;
      case kKeySubtract:
        ZoomByKey(Window().Diagram().xZoom() - kZoomStep);
        break;
      case kKeyMultiply:
        ZoomByKey(kNormalZoom);
        break;
      default:
        break;
    }
  });
}

void cDocument::DeleteSelectedEntities() { Addflow_KeyDown(kKeyDelete, 0); }

void cDocument::ZoomByKey(int32_t pLevel) {
  ChangeZoomLevel(std::clamp(pLevel, kSmallestZoom, kLargestZoom));
  SaveNet();
}

void cDocument::DeleteSelection() {
  diagram::FlowDiagram& flow = Window().Diagram();
  cNet net(&Ui());
  net.SetMsgRemoveEntitiesByRelated(MsgRemoveEntitiesByRelated);
  net.SetMsgRemoveEntityByRelatedButAsk(MsgRemoveEntityByRelatedButAsk);
  net.SetMsgRemoveEntityByRelatedToRefined(MsgRemoveEntityByRelatedToRefined);
  net.SetMsgRemoveLink(MsgRemoveLink);
  net.SetMsgRemoveSubNetMissing(MsgRemoveSubNetMissing);
  net.SetMsgRemoveSubNetForeign(MsgRemoveSubNetForeign);
  const int32_t before = ItemCount(flow);
  if (flow.SelectedNode()) net.RemoveEntity(net_, nets_, flow);
  if (!flow.SelNodes().empty()) net.RemoveEntities(net_, nets_, flow);
  if (flow.SelectedLink()) net.RemoveLink(nets_, net_, flow);
  // Nothing selected, or every deletion refused or declined: the document is as it was.
  if (ItemCount(flow) == before) return;

  RefreshBPByDelete2();
  // Nothing is selected now: the documentation panel leaves the element it showed, which may be
  // gone, for the diagram's, unless the profiles tree refreshed below shows its profile's.
  NotifyClickInDiagram();
  VireoStudio::DocumentWindow& window = Window();
  window.RefreshNets(nets_, currentNetId_);
  window.SetNets(nets_);
  window.RefreshMenuItemsByDelete();
  changed_ = true;
  // A refined activity went with its sub-net: the undo history starts afresh from here.
  if (net.BorroActividadRefinada())
    InicializarVector();
  else
    SaveNet();
}
