#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "xml/xml.h"

class cNet;
namespace diagram {
class FlowDiagram;
}

// The undo snapshot engine: it keeps the whole-document states of one document's undo history,
// each under the number the history gives it, and hands them back as new XML documents. Every
// open document owns its own engine, so the snapshots of two documents never meet and deleting
// "every" snapshot deletes only that document's. The states are kept in memory as the XML text of
// the document, which is all the history needs, compressed as it is written (the whole text is
// never held at once); a restored state is parsed from the stored bytes as they are unpacked
// into a document of its own, never sharing a node with the document it was taken from.
//
// The members are virtual so that a test can put a failing engine in place. Errors leave with the
// member's location appended (" VireoSnapshot.Undo() ").
class VireoSnapshot {
 public:
  VireoSnapshot() = default;
  VireoSnapshot(const VireoSnapshot&) = delete;
  VireoSnapshot& operator=(const VireoSnapshot&) = delete;
  virtual ~VireoSnapshot() = default;

  // Stores the state of `pDocument` as snapshot `pNumber`, replacing a snapshot of that number.
  // The document itself is not touched: it stays the one its owner works on.
  virtual void AddFileToDiskUndoRedo(const xml::Document& pDocument, int32_t pNumber);
  // The same when the history is full: with `pDropOldest`, snapshot `pOldest` is no longer
  // needed and goes.
  virtual void AddFileToDiskUndoRedo(const xml::Document& pDocument, int32_t pNumber, bool pDropOldest,
                                     int32_t pOldest);
  // `pDocument` becomes a new document holding the state of snapshot `pNumber`; the document it
  // stood for before is not changed. Raises 53 when no snapshot has that number.
  virtual void Undo(xml::Document& pDocument, int32_t pNumber) const;
  virtual void Redo(xml::Document& pDocument, int32_t pNumber) const;
  // Brings the net node up to date with the diagram (the net object's SaveChanges); the node
  // handed back is the same node.
  virtual void SaveNet(xml::Node& pNet, const cNet& pNetObject, const diagram::FlowDiagram& pAddflow,
                       const std::string& pEntitiesPatternPath);
  // Deletes every snapshot whose number is not in `pNumbers`; those listed stay restorable.
  virtual void DeleteFilesFromVector(const std::vector<int32_t>& pNumbers);
  // Deletes every snapshot of this engine.
  virtual void DeleteFilesTempUndoRedo();

  // How many snapshots are kept, and whether one has the number.
  std::size_t Count() const { return states_.size(); }
  bool Holds(int32_t pNumber) const { return states_.count(pNumber) != 0; }
  // The bytes the kept snapshots take, all together.
  std::size_t StoredBytes() const;

 private:
  void Store(const xml::Document& pDocument, int32_t pNumber);
  void Restore(xml::Document& pDocument, int32_t pNumber) const;

  std::map<int32_t, std::string> states_;
};
