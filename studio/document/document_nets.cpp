// The nets of a document: which one is shown, drawing it, moving between nets, and the window's
// events that switch the net or report the window's state.
#include <string>

#include "General.h"
#include "VireoHerald.h"
#include "cDocument.h"
#include "com/com_error.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "net/cNet.h"
#include "net/diagram_changes.h"
#include "net/net_lookup.h"
#include "undo_history.h"

namespace {

// A net object that talks to the user through the program's services.
cNet NetObject() { return cNet(VireoStudio::General::CurrentServices().ui); }

}  // namespace

std::string cDocument::EntitiesPatternPath() const { return PatternPath("EntitiesPatternPath"); }

std::string cDocument::GetActualNetName() const {
  return com::WithLocation(" cDocument.GetActualNetName() ", [&] { return cNet().GetDescription(net_); });
}

void cDocument::LoadNet(int32_t pNetId) {
  com::WithLocation(" cDocument.LoadNet() ", [&] {
    const xml::Node net = VireoCanvas::NetById(nets_, pNetId);
    if (!net) throw com::ComError(com::kObjectNotSet, "The document has no net " + std::to_string(pNetId));
    net_ = net;
    currentNetId_ = pNetId;
    // A point pressed on another net places nothing on this one.
    lastPress_.reset();
  });
}

void cDocument::DrawNet() {
  com::WithLocation(" cDocument.DrawNet() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    flow.nodes().Clear();
    flow.Refresh();
    if (IsActive()) notifier_.ChangeStatusToolsNavigationNet(currentNetId_ != rootNetId_);
    const cNet net = NetObject();
    Window().SetNetTitle(net.GetDescription(net_) + "  ");
    ApplyNetView();
    net.Draw(flow, net_, Window().AuxiliaryDiagram());
    if (diagramChanges_) {
      diagramChanges_->drawn(VireoCanvas::DrawnInDocumentOrder(net_));
      // The net takes at once what a whole save of the diagram writes (its picture store aside),
      // so that from the first gesture on the gestures write only what they change. The state
      // shown takes it as its own: it is no undo step and no change since one.
      const auto write = [&] { net.SaveDrawnNet(net_, flow, EntitiesPatternPath(), *diagramChanges_); };
      if (undo_)
        undo_->TakeIntoCurrentState(write);
      else
        write();
    }
    // What the gestures look things up by is built now too: the entities by their id and the
    // shapes under the pointer.
    VireoCanvas::IndexEntities(net_);
    flow.hitIndex().prepare();
    TellUndrawableNet();
    NotifyClickInDiagram();
    flow.Refresh();
    LoadNetDocumentationToForm(net.GetDescription(net_), false);
  });
}

// The view settings the net was saved with; the grid's settings, as the diagram holds them then,
// go to the application. Showing a net is no change of the document, so the changed flag stays.
void cDocument::ApplyNetView() {
  diagram::FlowDiagram& flow = Window().Diagram();
  const cNet net;
  flow.setShowGrid(net.GetNetGridVisible(net_));
  ActualizarShowGridEvent.Raise(flow.ShowGrid());
  flow.setSnapToGrid(net.GetNetSnapToGrid(net_));
  ActualizarSnapToGridEvent.Raise(flow.SnapToGrid());
  const int32_t gridSize = net.GetNetGridSize(net_);
  flow.setXGrid(gridSize);
  flow.setYGrid(gridSize);
  ActualizarGridSizeEvent.Raise(std::to_string(gridSize));
  flow.setGridColor(net.GetNetGridColor(net_));
  flow.setGridStyle(net.GetNetGridStyle(net_));
  flow.setBackColor(net.GetNetBackColor(net_));
  const int32_t zoom = net.GetNetZoomValue(net_);
  flow.setXZoom(zoom);
  flow.setYZoom(zoom);
  if (IsActive()) notifier_.ZoomChange(zoom);
}

void cDocument::NotifyClickInDiagram() {
  com::WithLocation(" cDocument.NotifyClickInDiagram() ", [&] {
    if (!IsActive()) return;
    const diagram::FlowDiagram& flow = Window().Diagram();
    notifier_.DiagramShowGridStatus(flow.ShowGrid());
    notifier_.DiagramSnapToGridStatus(flow.SnapToGrid());
    notifier_.DiagramGridSize(std::to_string(flow.xGrid()));
    notifier_.DiagramGridStyle(flow.GridStyle());
    LoadNetDocumentationToForm(msgDiagramName + ": " + cNet().GetDescription(net_), true);
  });
}

void cDocument::ChangeZoomLevel(int32_t pLevel) {
  com::WithLocation(" cDocument.ChangeZoomLevel() ", [&] {
    diagram::FlowDiagram& flow = Window().Diagram();
    flow.setXZoom(pLevel);
    flow.setYZoom(pLevel);
    if (IsActive()) notifier_.ZoomChange(pLevel);
    changed_ = true;
  });
}

void cDocument::SelectAll() {
  com::WithLocation(" cDocument.SelectAll() ", [&] { Window().Diagram().selectAll(); });
}

void cDocument::ShowGrid(bool pShow) {
  com::WithLocation(" cDocument.ShowGrid() ", [&] {
    Window().Diagram().setShowGrid(pShow);
    Window().Diagram().Refresh();
    changed_ = true;
  });
}

void cDocument::SaveDiagramIntoNet() {
  NetObject().SaveChanges(net_, Window().Diagram(), EntitiesPatternPath());
  if (diagramChanges_) diagramChanges_->forget();
}

void cDocument::ShowNet(int32_t pNetId) {
  LoadNet(pNetId);
  DrawNet();
}

void cDocument::SwitchToNet(int32_t pNetId) {
  SaveDiagramIntoNet();
  Window().SelectNet(pNetId);
  ShowNet(pNetId);
}

diagram::FlowNode* cDocument::RevealShape(int32_t pEntityId) {
  diagram::FlowDiagram& flow = Window().Diagram();
  diagram::FlowNode* node = flow.nodes().find(VireoStudio::General::MakeKey(pEntityId));
  if (!node) return nullptr;
  flow.setSelectedNode(node);
  node->ensureVisible();
  return node;
}

void cDocument::GoToParentNet() {
  com::WithLocation(" cDocument.GoToParentNet() ", [&] {
    const int32_t parent = cNet().GetParentNetId(net_);
    if (!VireoCanvas::NetById(nets_, parent)) return;
    SaveDiagramIntoNet();
    ShowNet(parent);
    Window().SelectNet(parent);
  });
}

void cDocument::GoToRootNet() {
  com::WithLocation(" cDocument.GoToRootNet() ", [&] {
    SaveDiagramIntoNet();
    ShowNet(rootNetId_);
    Window().SelectNet(rootNetId_);
  });
}

// After the user switched the net the undo history starts afresh in the net now shown. Showing
// a net takes no entity away and changes no model object.
void cDocument::StartUndoInNewNet() {
  ActualizarRedrawEvent.Raise(false);
  lChangeNet = true;
  KeepingModelStep([this] {
    EliminarArchivosTemporales();
    InicializarVectorSinAgregar();
    SaveNet();
  });
  MarkSavedUnlessChanged();
  ActualizarUndoEvent.Raise(false);
  ActualizarRedoEvent.Raise(false);
  ActualizarRedrawEvent.Raise(true);
}

// ---- Handlers of the window's events

void cDocument::ofrmDocument_ChangeNet(int32_t pNetId) {
  com::WithLocation(" cDocument.ofrmDocument_ChangeNet() ", [&] {
    SaveDiagramIntoNet();
    ShowNet(pNetId);
    StartUndoInNewNet();
  });
}

void cDocument::ofrmDocument_GoToActivity(int32_t pNetId, int32_t pEntityId) {
  com::WithLocation(" cDocument.ofrmDocument_GoToActivity() ", [&] {
    SwitchToNet(pNetId);
    if (RevealShape(pEntityId)) Window().FlashEntity(true, VireoStudio::General::MakeKey(pEntityId));
  });
}

void cDocument::ofrmDocument_CloseForm() {
  VireoStudio::General::ReportingErrors(" cDocument.ofrmDocument_CloseForm() ", [&] { CloseDocument(true); });
}

void cDocument::ofrmDocument_DocumentChange() { changed_ = true; }

void cDocument::ofrmDocument_ActivateForm() {
  com::WithLocation(" cDocument.ofrmDocument_ActivateForm() ", [&] {
    fileName_ = Window().Caption();
    notifier_.DocActivate(DocKey);
    notifier_.ZoomChange(Window().Diagram().xZoom());
    notifier_.ChangeStatusPanelDocumentation(panelDocumentation_);
    notifier_.ChangeStatusPanelTasks(panelTasks_);
    notifier_.ChangeStatusPanelTrees(panelTrees_);
    notifier_.ChangeStatusToolsNavigationNet(currentNetId_ != rootNetId_);
    NotifyClickInDiagram();
  });
}

void cDocument::ofrmDocument_HideForm(const std::string& pPanel) { SetPanelShown(pPanel, false); }

void cDocument::ofrmDocument_ShowForm(const std::string& pPanel) { SetPanelShown(pPanel, true); }

void cDocument::SetPanelShown(const std::string& pPanel, bool pShown) {
  if (pPanel == "frmDocumentation") {
    panelDocumentation_ = pShown;
    notifier_.ChangeStatusPanelDocumentation(pShown);
  } else if (pPanel == "frmTrees") {
    panelTrees_ = pShown;
    notifier_.ChangeStatusPanelTrees(pShown);
  } else if (pPanel == "frmTasks") {
    panelTasks_ = pShown;
    notifier_.ChangeStatusPanelTasks(pShown);
  }
}
