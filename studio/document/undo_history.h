#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "VireoSnapshot.h"
#include "com/com_error.h"
#include "com/event.h"
#include "undo_host.h"
#include "xml/changes.h"

namespace VireoStudio {

// Puts `pDocument` in the place of the host's document: the business-process wrapper, the nets
// and the current net (the net of the host's net id) are bound to it first, then the host takes
// it. A document without them raises 91 before anything changes.
void PutDocumentInPlace(UndoHost& pHost, const xml::Document& pDocument);
// Binds the business-process wrapper, the nets and the current net of the host again to the
// nodes its own document holds now, after changes were taken back or done again in it; raises
// 91, binding nothing, when one of them is missing.
void BindDocumentAgain(UndoHost& pHost);

// The undo history of one document: a linear list of the states up to the current one, the
// states Redo can bring back above it, and the diagram's scroll values at each. A step is taken
// after every change; Undo and Redo bring back a state and draw the current net again with the
// view of the change.
//
// Each step keeps what changed in the document's nodes since the step before (xml/changes.h):
// the nodes that went, the texts and values as they were. Undo takes those changes back in the
// document itself and Redo does them again, and the current net is drawn again where they
// touched it, so a step costs what its change costs, whatever the size of the document. The
// changes made since the last step go back first. The history can also keep a whole snapshot of
// the document at every step instead, through its snapshot engine (WholeStates), as the program
// did before; a restored state is then a document of its own, parsed from the snapshot, and the
// net is drawn whole.
//
// The history holds at most the document's undo depth of states; the oldest is dropped only
// when the list was already full. It owns the snapshot engine of its document, so nothing done
// to one document's history reaches another's. A failure of any step is logged through the
// program's error log (no box), the history restarts empty with every snapshot deleted, and the
// document keeps its current content; nothing is raised to the caller.
class UndoHistory {
 public:
  // What each step keeps.
  enum class Keeping { Changes, WholeStates };

  // Without an engine the history makes its own.
  explicit UndoHistory(UndoHost& pHost, std::unique_ptr<VireoSnapshot> pEngine = nullptr,
                       Keeping pKeeping = Keeping::Changes);
  UndoHistory(const UndoHistory&) = delete;
  UndoHistory& operator=(const UndoHistory&) = delete;

  // Restarts the history with the current state as its only snapshot.
  void InicializarVector();
  // Restarts the history empty.
  void InicializarVectorSinAgregar();
  // Takes a snapshot of the current state. After a move to another net, a current net's node
  // that is not the document's own first takes the place of the document's net of its id; the
  // nets keep their order.
  void AddFileToDiskUndoRedo();
  // Writes the diagram into the current net's node, then takes a snapshot.
  void SaveNet();
  // One position back or forward, restoring that state and the view of the change undone or
  // redone. Undo reports the diagram's grid settings again in every case.
  void Undo();
  void Redo();
  // Deletes every snapshot of this document; the history restarts empty, so that no position
  // points at a deleted snapshot.
  void EliminarArchivosTemporales();
  // Runs `pBody`, which only brings the current state's own record of the diagram up to date
  // (the picture store laid out again). When nothing else changed since the last step and no
  // state waits to be redone, its changes join that step, so that Undo and Redo bring the state
  // back as it now stands; otherwise they count as a change since the step.
  void TakeIntoCurrentState(const std::function<void()>& pBody);
  // Runs `pBody`, a command that changes the document and must leave it as it was when it
  // fails: what it changed is taken back (only that is kept meanwhile) and what it raised goes
  // on. Without changes to follow (a history of whole snapshots), the document's text stands
  // in for them and the document read back from it takes the document's place.
  void TakingBackOnFailure(const std::function<void()>& pBody);
  // Calls `visit` with every change made to the document since the last step, in order
  // (xml::ChangeRecorder::forEachNoted); false, calling nothing, when the history does not
  // follow the changes.
  bool ForEachChangeSinceStep(
      const std::function<void(const xml::Node& node, const xml::Node& before, bool placed)>& visit) const;

  // Whether the document's tree changed since the last step, other than by what a
  // TakeIntoCurrentState took in; false when the history does not follow the changes (a history
  // of whole snapshots) and so cannot tell, and while a command runs under TakingBackOnFailure.
  // Work on copies attached to no tree (an editor's own copy) is no change.
  bool ChangedSinceStep() const;

  // The model was found in step with the nets in the current state (a whole comparison found
  // nothing a delete cascade would remove): the host is told, and the current step keeps it.
  void NoteModelInStep();

  // The current state is the one the document's file now holds, unless the document changed since
  // the last step (then no state listed is). An empty history marks none.
  void MarkSaved();
  // Whether the current state is the one marked saved. A restart, and a step taken after undos
  // that drops the saved state from the states to redo, leave no state marked.
  bool AtSavedState() const;

  // Whether Undo or Redo has a state to move to.
  bool CanUndo() const { return position_ > 1; }
  bool CanRedo() const;
  const VireoSnapshot& Snapshots() const { return *engine_; }
  Keeping keeping() const { return keeping_; }
  // The bytes the history keeps for its states: the snapshots and the changes of every step
  // (not the nodes a change keeps alive).
  size_t KeptBytes() const;

  // Whether the undo and the redo tools should be available.
  com::Event<bool> ActualizarUndo;
  com::Event<bool> ActualizarRedo;
  // Raised after every undo and redo that moved, and every step from another state that changed
  // the document (or may have), with whether the document now stands in another state than the
  // one marked saved. A step that changed nothing carries the saved mark on.
  com::Event<bool> UnsavedState;

 private:
  // The diagram's horizontal and vertical scroll values, rounded.
  struct View {
    int32_t x = 0;
    int32_t y = 0;
  };
  // One position of the history: the snapshot's number, the view it was taken with and, when
  // the history keeps changes, what changed in the document from the state before.
  struct Entry {
    int32_t number = 0;
    View view;
    xml::ChangeSet changes;
    // What the current net held of the diagram (UndoHost::NetWriting).
    VireoCanvas::DiagramChanges::Writing writing;
    // Whether the model was in step with the nets (UndoHost::ModelInStep).
    bool modelInStep = false;
  };

  int32_t Depth() const;
  void Restart();
  // Takes the step; `pGesture` for the steps of SaveNet, which the gestures of the diagram take.
  void TakeSnapshot(bool pGesture);
  // Tells the log's debug level how many states the history lists and the bytes its engine keeps.
  void ReportMemory() const;
  void PutCurrentNetInPlace(const xml::Document& pDocument);
  void StepBack();
  void StepForward();
  // Brings back the state at `pPosition` and draws it.
  void RestoreState(int32_t pPosition, bool pRedo);
  // The same from the snapshot of that position.
  void RestoreSnapshot(int32_t pPosition, bool pRedo);
  // The same by taking back (or doing again) the changes of one step in the document itself.
  void RestoreChanges(int32_t pPosition, bool pRedo);
  // Starts noting the changes of the host's document afresh.
  void FollowDocument();
  // The changes noted since the last step, taken out of the recorder.
  xml::ChangeSet TakeNoted();
  // ChangedSinceStep, also while a command runs under TakingBackOnFailure.
  bool TreeChangedSinceStep() const;
  // Whether the changes since the last step can be told: the document is the one followed and
  // was not loaded afresh since.
  bool Following() const;
  View CurrentView();
  void ShowView(const View& pView);
  std::vector<int32_t> ListedNumbers() const;
  // Runs `pBody` with the hourglass pointer and the document window locked.
  template <class Body>
  void Frozen(Body&& pBody);
  // Runs `pBody`; a failure is logged with `pLocation` and the history restarts empty.
  template <class Body>
  void Guarded(const char* pLocation, Body&& pBody) noexcept;

  UndoHost& host_;
  std::unique_ptr<VireoSnapshot> engine_;
  Keeping keeping_;
  // What changed in the document since the last step, when the history keeps changes.
  std::unique_ptr<xml::ChangeRecorder> recorder_;
  // Positions 1 to U of the history, at index 0 to U - 1; position_ is the current state's.
  std::vector<Entry> entries_;
  int32_t position_ = 0;
  // The number of the last snapshot taken, and how many were taken since the last clean-up.
  int32_t counter_ = 0;
  int32_t created_ = 0;
  // While a command runs under TakingBackOnFailure: the changes noted are its own, not yet a
  // change since the step that anything else may take.
  bool takingBack_ = false;
  // How many of the changes noted since the last step a TakeIntoCurrentState took in while it
  // could not join them to the current state (a redo was pending): they change nothing the
  // user made.
  size_t settled_ = 0;
  // The number of the state marked saved; 0 when none is.
  int32_t saved_ = 0;
};

}  // namespace VireoStudio
