#include "undo_history.h"

#include <algorithm>
#include <exception>
#include <limits>
#include <string>
#include <utility>

#include "General.h"
#include "cBusinessProcess.h"
#include "com/convert.h"
#include "com/location.h"
#include "diagram/flow_diagram.h"
#include "net/cNet.h"
#include "net/net_lookup.h"

namespace VireoStudio {

namespace {

// Snapshots taken since the last clean-up beyond which Undo deletes those no longer listed.
constexpr int32_t kSnapshotsBeforeCleanUp = 15;

constexpr const char* kBusinessProcessPath = "/BPDefinition/KorvanBPEngine/BusinessProcess";
constexpr const char* kNetsPath = "/BPDefinition/KorvanBPGraph/Nets";

xml::Node Required(const xml::Node& pNode) {
  if (!pNode) com::Raise(com::kObjectNotSet);
  return pNode;
}

}  // namespace

void UndoHost::WriteDiagramChanges(const xml::Node& pNet, const std::string& pEntitiesPatternPath) {
  cNet().SaveChanges(pNet, Diagram(), pEntitiesPatternPath);
}

void UndoHost::ShowChanges(const std::vector<const xml::ChangeSet*>&) { RedrawCurrentNet(); }

UndoHistory::UndoHistory(UndoHost& pHost, std::unique_ptr<VireoSnapshot> pEngine, Keeping pKeeping)
    : host_(pHost),
      engine_(pEngine ? std::move(pEngine) : std::make_unique<VireoSnapshot>()),
      keeping_(pKeeping) {}

bool UndoHistory::CanRedo() const { return int32_t(entries_.size()) > position_ && position_ < Depth(); }

void UndoHistory::InicializarVector() {
  InicializarVectorSinAgregar();
  AddFileToDiskUndoRedo();
}

void UndoHistory::InicializarVectorSinAgregar() {
  Guarded(" cDocument.InicializarVectorSinAgregar() ", [&] { Restart(); });
}

void UndoHistory::AddFileToDiskUndoRedo() {
  Guarded(" cDocument.AddFileToDiskUndoRedo() ", [&] { TakeSnapshot(false); });
}

void UndoHistory::SaveNet() {
  Guarded(" cDocument.SaveNet() ", [&] {
    const std::string path = host_.EntitiesPatternPath();
    xml::Node net = Required(host_.CurrentNet());
    if (keeping_ == Keeping::WholeStates)
      engine_->SaveNet(net, cNet(), host_.Diagram(), path);
    else
      host_.WriteDiagramChanges(net, path);
    host_.SetCurrentNet(net);
    TakeSnapshot(true);
  });
}

void UndoHistory::Undo() {
  Guarded(" cDocument.Undo() ", [&] {
    if (CanUndo()) Frozen([&] { StepBack(); });
  });
  Guarded(" cDocument.Undo() ", [&] { host_.NotifyClickInDiagram(); });
}

void UndoHistory::Redo() {
  Guarded(" cDocument.Redo() ", [&] {
    if (CanRedo()) Frozen([&] { StepForward(); });
  });
  // As after an undo: the element the documentation panel showed may be gone.
  Guarded(" cDocument.Redo() ", [&] { host_.NotifyClickInDiagram(); });
}

void UndoHistory::EliminarArchivosTemporales() {
  Guarded(" cDocument.EliminarArchivosTemporales() ", [&] { Restart(); });
}

void UndoHistory::TakeIntoCurrentState(const std::function<void()>& pBody) {
  const bool join = keeping_ == Keeping::Changes && Following() && recorder_->mark() == 0 && position_ > 0 &&
                    int32_t(entries_.size()) == position_;
  const bool settled = Following() && recorder_->mark() == settled_;
  pBody();
  if (!join) {
    if (settled && Following()) settled_ = recorder_->mark();
    return;
  }
  Entry& entry = entries_[size_t(position_ - 1)];
  xml::ChangeSet since = TakeNoted();
  // The first state is never left by an undo.
  if (position_ > 1) entry.changes.append(std::move(since));
  entry.writing = host_.NetWriting();
}

bool UndoHistory::ForEachChangeSinceStep(
    const std::function<void(const xml::Node& node, const xml::Node& before, bool placed)>& visit) const {
  if (!Following()) return false;
  recorder_->forEachNoted(visit);
  return true;
}

void UndoHistory::TakingBackOnFailure(const std::function<void()>& pBody) {
  if (Following()) {
    const size_t mark = recorder_->mark();
    const bool outer = !takingBack_;
    takingBack_ = true;
    try {
      pBody();
    } catch (...) {
      if (outer) takingBack_ = false;
      recorder_->rollBack(mark);
      settled_ = std::min(settled_, mark);
      BindDocumentAgain(host_);
      throw;
    }
    if (outer) takingBack_ = false;
    return;
  }
  const std::string before = host_.XmlDocument().xml();
  try {
    pBody();
  } catch (...) {
    xml::Document restored;
    if (restored.loadXML(before)) PutDocumentInPlace(host_, restored);
    throw;
  }
}

int32_t UndoHistory::Depth() const { return std::max<int32_t>(1, host_.UndoDepth()); }

// An empty history lists no snapshot, so none of the stored ones can be reached again.
void UndoHistory::Restart() {
  entries_.clear();
  position_ = 0;
  counter_ = 0;
  created_ = 0;
  saved_ = 0;
  recorder_.reset();
  engine_->DeleteFilesTempUndoRedo();
  if (keeping_ == Keeping::Changes) FollowDocument();
  host_.SetModelInStep(false);
  ActualizarUndo.Raise(false);
  ActualizarRedo.Raise(false);
}

void UndoHistory::MarkSaved() {
  saved_ = position_ > 0 && !TreeChangedSinceStep() ? entries_[size_t(position_ - 1)].number : 0;
}

bool UndoHistory::AtSavedState() const {
  return saved_ != 0 && position_ > 0 && entries_[size_t(position_ - 1)].number == saved_;
}

void UndoHistory::NoteModelInStep() {
  host_.SetModelInStep(true);
  if (position_ > 0) entries_[size_t(position_ - 1)].modelInStep = true;
}

void UndoHistory::FollowDocument() {
  recorder_ = std::make_unique<xml::ChangeRecorder>(host_.XmlDocument());
  settled_ = 0;
}

xml::ChangeSet UndoHistory::TakeNoted() {
  settled_ = 0;
  return recorder_->take();
}

bool UndoHistory::ChangedSinceStep() const { return !takingBack_ && TreeChangedSinceStep(); }

bool UndoHistory::TreeChangedSinceStep() const {
  return Following() && recorder_->mark() > settled_ && recorder_->changedTree(settled_);
}

bool UndoHistory::Following() const {
  return recorder_ && recorder_->follows(host_.XmlDocument()) && recorder_->intact();
}

void UndoHistory::TakeSnapshot(bool pGesture) {
  if (counter_ == std::numeric_limits<int32_t>::max()) com::Raise(com::kOverflow);
  const xml::Document document = host_.XmlDocument();
  const bool changes = keeping_ == Keeping::Changes;
  if (changes && !Following()) {
    // What changed since the last step cannot be told (the document was replaced or loaded
    // afresh): the history goes on from this state alone.
    entries_.clear();
    position_ = 0;
    FollowDocument();
  }
  // The first state of a history is where it starts, no step from another. A step that changed
  // nothing in the tree (when that can be told) leaves the document as saved as it was.
  const bool follows = position_ > 0;
  const bool same = changes && follows && !TreeChangedSinceStep();
  const bool saved = same && AtSavedState();
  if (host_.TakeChangeNet()) PutCurrentNetInPlace(document);
  if (!pGesture) host_.SetModelInStep(false);
  Entry entry{counter_ + 1, CurrentView(), changes ? TakeNoted() : xml::ChangeSet(), host_.NetWriting(),
              host_.ModelInStep()};
  const int32_t depth = Depth();
  // The states above the current one can no longer be redone.
  entries_.resize(size_t(position_));
  if (position_ < depth) {
    if (!changes) engine_->AddFileToDiskUndoRedo(document, entry.number);
  } else {
    // The list is full: the oldest states go, so that the new one is the last of `depth`.
    if (!changes) engine_->AddFileToDiskUndoRedo(document, entry.number, true, entries_.front().number);
    entries_.erase(entries_.begin(), entries_.begin() + (position_ - depth + 1));
  }
  entries_.push_back(std::move(entry));
  // The first state is never left by an undo: what led to it is not needed.
  entries_.front().changes = xml::ChangeSet();
  position_ = int32_t(entries_.size());
  counter_ = entries_.back().number;
  ++created_;
  ReportMemory();
  ActualizarUndo.Raise(CanUndo());
  ActualizarRedo.Raise(false);
  if (saved) saved_ = counter_;
  if (follows && !same) UnsavedState.Raise(true);
}

size_t UndoHistory::KeptBytes() const {
  size_t bytes = engine_->StoredBytes();
  for (const Entry& entry : entries_) bytes += entry.changes.bytes();
  return bytes;
}

void UndoHistory::ReportMemory() const {
  General::LogDebug("UndoHistory", "levels " + std::to_string(entries_.size()) + ", bytes stored " +
                                       std::to_string(KeptBytes()));
}

// A current net's node that is not the document's own (a copy handed back for it) takes the
// place of the document's net of that id, where that net stands: the order of the nets is the
// file's and stays so.
void UndoHistory::PutCurrentNetInPlace(const xml::Document& pDocument) {
  const xml::Node net = host_.CurrentNet();
  const int32_t netId = host_.NetId();
  if (!net || cNet().GetId(net) != netId) return;
  const xml::Node nets = pDocument.selectSingleNode(kNetsPath);
  if (!nets) return;
  const xml::Node stored = VireoCanvas::NetById(nets, netId);
  if (!stored || stored == net) return;
  nets.replaceChild(net, stored);
  host_.SetNetsNode(nets);
}

void UndoHistory::StepBack() {
  if (created_ > kSnapshotsBeforeCleanUp) {
    engine_->DeleteFilesFromVector(ListedNumbers());
    created_ = 0;
  }
  --position_;
  RestoreState(position_, false);
  // The view the undone change was made in.
  ShowView(entries_[size_t(position_)].view);
  ActualizarRedo.Raise(true);
  ActualizarUndo.Raise(CanUndo());
  UnsavedState.Raise(!AtSavedState());
}

void UndoHistory::StepForward() {
  ++position_;
  RestoreState(position_, true);
  ShowView(entries_[size_t(position_ - 1)].view);
  ActualizarRedo.Raise(CanRedo());
  ActualizarUndo.Raise(true);
  UnsavedState.Raise(!AtSavedState());
}

void UndoHistory::RestoreState(int32_t pPosition, bool pRedo) {
  if (keeping_ == Keeping::WholeStates)
    RestoreSnapshot(pPosition, pRedo);
  else
    RestoreChanges(pPosition, pRedo);
}

// The restored document must hold the process and the current net before it replaces the
// document's own, so that a failure leaves the document as it was.
void UndoHistory::RestoreSnapshot(int32_t pPosition, bool pRedo) {
  xml::Document document = host_.XmlDocument();
  const int32_t number = entries_[size_t(pPosition - 1)].number;
  if (pRedo)
    engine_->Redo(document, number);
  else
    engine_->Undo(document, number);
  PutDocumentInPlace(host_, document);
  const xml::Node net = host_.CurrentNet();
  diagram::FlowDiagram& flow = host_.Diagram();
  flow.setShowGrid(cNet().GetNetGridVisible(net));
  host_.RedrawCurrentNet();
  flow.deselectAll();
}

// The changes since the last step go back first, then those of the step. The document must
// still hold the process and the current net afterwards; when it does not, both are done again,
// so that a failure leaves the document as it was.
void UndoHistory::RestoreChanges(int32_t pPosition, bool pRedo) {
  if (!Following()) com::Raise(com::kObjectNotSet);
  xml::ChangeSet since = TakeNoted();
  since.undo();
  xml::ChangeSet& step = entries_[size_t(pRedo ? pPosition - 1 : pPosition)].changes;
  pRedo ? step.redo() : step.undo();
  try {
    BindDocumentAgain(host_);
  } catch (...) {
    pRedo ? step.undo() : step.redo();
    since.redo();
    throw;
  }
  diagram::FlowDiagram& flow = host_.Diagram();
  flow.setShowGrid(cNet().GetNetGridVisible(host_.CurrentNet()));
  host_.ShowChanges({&since, &step});
  host_.SetNetWriting(entries_[size_t(position_ - 1)].writing);
  host_.SetModelInStep(entries_[size_t(position_ - 1)].modelInStep);
  flow.deselectAll();
}

namespace {

// Binds the wrapper, the nets and the current net of the host to `pDocument`; raises 91,
// binding nothing, when the document lacks one of them.
void BindTo(UndoHost& pHost, const xml::Document& pDocument) {
  const xml::Node process = Required(pDocument.selectSingleNode(kBusinessProcessPath));
  const xml::Node nets = Required(pDocument.selectSingleNode(kNetsPath));
  const xml::Node net = Required(VireoCanvas::NetById(nets, pHost.NetId()));
  pHost.BusinessProcess().SetBPXml(process);
  pHost.SetNetsNode(nets);
  pHost.SetCurrentNet(net);
}

}  // namespace

void BindDocumentAgain(UndoHost& pHost) { BindTo(pHost, pHost.XmlDocument()); }

void PutDocumentInPlace(UndoHost& pHost, const xml::Document& pDocument) {
  BindTo(pHost, pDocument);
  // Last, so that the host rebinds what else holds nodes of the document (the window's panels)
  // to the process as now bound.
  pHost.SetXmlDocument(pDocument);
}

UndoHistory::View UndoHistory::CurrentView() {
  const diagram::FlowDiagram& flow = host_.Diagram();
  return {com::RoundToLong(float(flow.xScroll())), com::RoundToLong(float(flow.yScroll()))};
}

void UndoHistory::ShowView(const View& pView) {
  diagram::FlowDiagram& flow = host_.Diagram();
  flow.setXScroll(pView.x);
  flow.setYScroll(pView.y);
  flow.Refresh();
}

std::vector<int32_t> UndoHistory::ListedNumbers() const {
  std::vector<int32_t> numbers;
  numbers.reserve(entries_.size());
  for (const Entry& entry : entries_) numbers.push_back(entry.number);
  return numbers;
}

template <class Body>
void UndoHistory::Frozen(Body&& pBody) {
  host_.SetWaitCursor(true);
  host_.LockWindow(true);
  auto thaw = [&] {
    host_.LockWindow(false);
    host_.SetWaitCursor(false);
  };
  try {
    pBody();
  } catch (...) {
    thaw();
    throw;
  }
  thaw();
}

template <class Body>
void UndoHistory::Guarded(const char* pLocation, Body&& pBody) noexcept {
  bool done = false;
  General::LoggingErrors(pLocation, [&] {
    pBody();
    done = true;
  });
  if (!done) General::LoggingErrors(pLocation, [&] { Restart(); });
}

}  // namespace VireoStudio
