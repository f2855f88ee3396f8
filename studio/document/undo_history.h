#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "VireoSnapshot.h"
#include "com/com_error.h"
#include "com/event.h"
#include "undo_host.h"

namespace VireoStudio {

// Puts `pDocument` in the place of the host's document: the business-process wrapper, the nets
// and the current net (the net of the host's net id) are bound to it first, then the host takes
// it. A document without them raises 91 before anything changes.
void PutDocumentInPlace(UndoHost& pHost, const xml::Document& pDocument);

// The undo history of one document: a linear list of whole-document snapshots up to the current
// state, the states Redo can bring back above it, and the diagram's scroll values at each
// snapshot. A snapshot is taken after every change; Undo and Redo put a stored state in place of
// the document's XML document and draw the current net again with the view of the change.
//
// The history holds at most the document's undo depth of states; the oldest is dropped only
// when the list was already full. It owns the snapshot engine of its document, so nothing done
// to one document's history reaches another's. A failure of any step is logged through the
// program's error log (no box), the history restarts empty with every snapshot deleted, and the
// document keeps its current content; nothing is raised to the caller.
class UndoHistory {
 public:
  // Without an engine the history makes its own.
  explicit UndoHistory(UndoHost& pHost, std::unique_ptr<VireoSnapshot> pEngine = nullptr);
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

  // Whether Undo or Redo has a state to move to.
  bool CanUndo() const { return position_ > 1; }
  bool CanRedo() const;
  const VireoSnapshot& Snapshots() const { return *engine_; }

  // Whether the undo and the redo tools should be available.
  com::Event<bool> ActualizarUndo;
  com::Event<bool> ActualizarRedo;

 private:
  // The diagram's horizontal and vertical scroll values, rounded.
  struct View {
    int32_t x = 0;
    int32_t y = 0;
  };
  // One position of the history: the snapshot's number and the view it was taken with.
  struct Entry {
    int32_t number = 0;
    View view;
  };

  int32_t Depth() const;
  void Restart();
  void TakeSnapshot();
  // Tells the log's debug level how many states the history lists and the bytes its engine keeps.
  void ReportMemory() const;
  void PutCurrentNetInPlace(const xml::Document& pDocument);
  void StepBack();
  void StepForward();
  // Puts the state of the snapshot at `pPosition` in place of the document and draws it.
  void RestoreState(int32_t pPosition, bool pRedo);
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
  // Positions 1 to U of the history, at index 0 to U - 1; position_ is the current state's.
  std::vector<Entry> entries_;
  int32_t position_ = 0;
  // The number of the last snapshot taken, and how many were taken since the last clean-up.
  int32_t counter_ = 0;
  int32_t created_ = 0;
};

}  // namespace VireoStudio
