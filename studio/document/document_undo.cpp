// The undo history of a document: the document as the history sees it, binding the document to
// a restored state, and the document's undo members.
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "cBusinessProcess.h"
#include "cDocument.h"
#include "com/location.h"
#include "diagram/diagram_file.h"
#include "diagram/flow_diagram.h"
#include "document_window.h"
#include "net/cNet.h"
#include "net/diagram_changes.h"
#include "undo_history.h"
#include "undo_host.h"

namespace {

// Runs the member of the history; before the document is loaded there is none and nothing happens.
void Forward(VireoStudio::UndoHistory* pHistory, void (VireoStudio::UndoHistory::*pMember)()) {
  if (pHistory) (pHistory->*pMember)();
}

}  // namespace

// The document's side of its undo history. The net on display is the document's current net;
// the repainting lock and the wait pointer are the window's.
class cDocument::UndoAdapter : public VireoStudio::UndoHost {
 public:
  explicit UndoAdapter(cDocument& pDocument) : document_(pDocument) {}

  int32_t UndoDepth() const override { return document_.CantidadUndoPermitida; }
  xml::Document XmlDocument() const override { return document_.dom_; }
  void SetXmlDocument(const xml::Document& pDocument) override { document_.TakeRestoredDocument(pDocument); }
  cBusinessProcess& BusinessProcess() override { return *document_.process_; }
  int32_t NetId() const override { return document_.currentNetId_; }
  xml::Node CurrentNet() const override { return document_.net_; }
  void SetCurrentNet(const xml::Node& pNet) override { document_.net_ = pNet; }
  void SetNetsNode(const xml::Node& pNets) override { document_.nets_ = pNets; }
  bool TakeChangeNet() override { return std::exchange(document_.lChangeNet, false); }
  std::string EntitiesPatternPath() const override { return document_.EntitiesPatternPath(); }
  diagram::FlowDiagram& Diagram() override { return document_.Window().Diagram(); }
  void RedrawCurrentNet() override { document_.RedrawCurrentNet(); }
  void WriteDiagramChanges(const xml::Node& pNet, const std::string& pEntitiesPatternPath) override {
    cNet().SaveChangesOf(pNet, document_.Window().Diagram(), pEntitiesPatternPath,
                         *document_.diagramChanges_);
  }
  void ShowChanges(const std::vector<const xml::ChangeSet*>& pChanges) override {
    document_.ShowChanges(pChanges);
  }
  VireoCanvas::DiagramChanges::Writing NetWriting() const override {
    return document_.diagramChanges_->writing();
  }
  void SetNetWriting(const VireoCanvas::DiagramChanges::Writing& pWriting) override {
    document_.diagramChanges_->setWriting(pWriting);
  }
  bool ModelInStep() const override { return document_.modelInStep_; }
  void SetModelInStep(bool pInStep) override { document_.modelInStep_ = pInStep; }
  void LockWindow(bool pLocked) override {
    if (document_.window_) document_.window_->LockWindow(pLocked);
  }
  void SetWaitCursor(bool pWait) override {
    if (document_.window_) document_.window_->SetWaitCursor(pWait);
  }
  void NotifyClickInDiagram() override { document_.NotifyClickInDiagram(); }

 private:
  cDocument& document_;
};

void cDocument::StartUndoHistory() {
  diagramChanges_ = std::make_unique<VireoCanvas::DiagramChanges>(Window().Diagram());
  undoHost_ = std::make_unique<UndoAdapter>(*this);
  undo_ = std::make_unique<VireoStudio::UndoHistory>(*undoHost_, nullptr,
                                                     wholeUndoStates_
                                                         ? VireoStudio::UndoHistory::Keeping::WholeStates
                                                         : VireoStudio::UndoHistory::Keeping::Changes);
  undo_->ActualizarUndo.Subscribe([this](bool pOn) { ActualizarUndoEvent.Raise(pOn); });
  undo_->ActualizarRedo.Subscribe([this](bool pOn) { ActualizarRedoEvent.Raise(pOn); });
  undo_->UnsavedState.Subscribe([this](bool pUnsaved) { changed_ = pUnsaved; });
}

void cDocument::DropUndoHistory() {
  if (undo_) undo_->EliminarArchivosTemporales();
  undo_.reset();
  undoHost_.reset();
  diagramChanges_.reset();
}

void cDocument::KeepWholeUndoStates(bool pWhole) { wholeUndoStates_ = pWhole; }

// The history has already bound the process wrapper, the nets and the current net to the
// restored document; the window's panels are given its nodes too, so that their edits reach the
// document in use.
void cDocument::TakeRestoredDocument(const xml::Document& pDocument) {
  dom_ = pDocument;
  RefreshPanels();
}

// The history took changes back (or did them again) in the document itself and bound the
// process wrapper, the nets and the current net again: the diagram is drawn again where the
// changes touched the current net.
void cDocument::ShowChanges(const std::vector<const xml::ChangeSet*>& pChanges) {
  RefreshPanels();
  diagram::FlowDiagram& flow = Window().Diagram();
  const cNet net;
  if (!net.ReDrawChanges(flow, net_, Window().AuxiliaryDiagram(), *diagramChanges_,
                         VireoCanvas::ChangesInNet(net_, pChanges))) {
    RedrawCurrentNet();
    return;
  }
  ApplyNetView();
  diagramChanges_->forget();
  diagramChanges_->ordered();
  if (VireoCanvas::ChangeWiseChecks()) CheckAgainstWholeDrawing(flow);
}

// The diagram as a whole drawing of the current net would show it, or the program stops.
void cDocument::CheckAgainstWholeDrawing(const diagram::FlowDiagram& pFlow) {
  diagram::FlowDiagram whole, store;
  cNet().ReDraw(whole, net_, store);
  const auto content = [](const diagram::FlowDiagram& flow) {
    std::vector<diagram::FlowNode*> nodes;
    for (diagram::FlowNode& node : flow.nodes()) nodes.push_back(&node);
    return diagram::WriteDiagramPart(flow, nodes);
  };
  const std::string drawn = content(pFlow), expected = content(whole);
  if (drawn == expected) return;
  std::fprintf(stderr, "The net drawn again where it changed differs from a whole drawing:\n%s\n%s\n",
               drawn.c_str(), expected.c_str());
  std::abort();
}

void cDocument::RefreshPanels() {
  VireoStudio::DocumentWindow& window = Window();
  window.SetNets(nets_);
  window.SetBusinessProcess(process_);
  window.RefreshNets(nets_, currentNetId_);
  window.InitAttributes(GetLanguagesAvailablesforDoc(), process_->GetAttributes());
  window.FillProfiles(process_->GetProfiles());
  window.FillTasks(process_->GetTasks());
}

void cDocument::RedrawCurrentNet() {
  diagram::FlowDiagram& flow = Window().Diagram();
  flow.nodes().Clear();
  cNet().ReDraw(flow, net_, Window().AuxiliaryDiagram());
  ApplyNetView();
  if (diagramChanges_) diagramChanges_->drawn(true);
}

void cDocument::TakingBackOnFailure(const std::function<void()>& pBody) {
  if (undo_)
    undo_->TakingBackOnFailure(pBody);
  else
    pBody();
}

void cDocument::TakeIntoUndoState(const std::function<void()>& pBody) const {
  if (undo_)
    undo_->TakeIntoCurrentState(pBody);
  else
    pBody();
}

void cDocument::Undo() { StepInHistory(&VireoStudio::UndoHistory::Undo); }
void cDocument::Redo() { StepInHistory(&VireoStudio::UndoHistory::Redo); }

// The state brought back is the process as it stood, not the file it stood in: the document
// keeps the name of its file and the publication records it has now (a Save As dropped those of
// the file it came from), so that the next save goes to the same file with the same records.
void cDocument::StepInHistory(void (VireoStudio::UndoHistory::*pStep)()) {
  if (!undo_) return;
  const FileIdentity identity = KeptFileIdentity();
  (undo_.get()->*pStep)();
  TakeIntoUndoState([&] { PutBackFileIdentity(identity); });
}

bool cDocument::CanUndo() const { return undo_ && undo_->CanUndo(); }
bool cDocument::CanRedo() const { return undo_ && undo_->CanRedo(); }
void cDocument::AddFileToDiskUndoRedo() {
  Forward(undo_.get(), &VireoStudio::UndoHistory::AddFileToDiskUndoRedo);
}
void cDocument::InicializarVector() {
  Forward(undo_.get(), &VireoStudio::UndoHistory::InicializarVector);
  MarkSavedUnlessChanged();
}

void cDocument::MarkSavedUnlessChanged() {
  if (undo_ && !changed_) undo_->MarkSaved();
}

void cDocument::KeepingModelStep(const std::function<void()>& pRestart) {
  const bool modelInStep = modelInStep_;
  pRestart();
  if (modelInStep && undo_) undo_->NoteModelInStep();
}

void cDocument::RestartUndoWithRedrawOff() {
  ActualizarRedrawEvent.Raise(false);
  InicializarVector();
  ActualizarRedrawEvent.Raise(true);
}

void cDocument::ofrmDocument_InformarCambio(bool pChanged) {
  com::WithLocation(" cDocument.ofrmDocument_InformarCambio() ", [&] {
    if (!pChanged) return;
    // A history of whole snapshots cannot tell whether the panel changed anything.
    if (!undo_ || undo_->keeping() == VireoStudio::UndoHistory::Keeping::WholeStates ||
        undo_->ChangedSinceStep())
      changed_ = true;
    RestartUndoWithRedrawOff();
  });
}

void cDocument::TakePanelEdits() {
  if (!undo_ || !undo_->ChangedSinceStep()) return;
  changed_ = true;
  RestartUndoWithRedrawOff();
}

void cDocument::InicializarVectorSinAgregar() {
  Forward(undo_.get(), &VireoStudio::UndoHistory::InicializarVectorSinAgregar);
}
void cDocument::SaveNet() { Forward(undo_.get(), &VireoStudio::UndoHistory::SaveNet); }
void cDocument::EliminarArchivosTemporales() {
  Forward(undo_.get(), &VireoStudio::UndoHistory::EliminarArchivosTemporales);
}
