#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <vector>

#include "xml.h"

// What was done to the nodes of one document, kept so that it can be taken back and done again.
//
// A ChangeRecorder on a document notes every change that this layer makes to a node of that
// document, in its tree or not: a node put in a place or taken out of one, a text, an attribute's
// value, an attribute added or removed, a namespace declared. Each note keeps what the change
// replaced, never a copy of the document: a removed node stays alive in the note, a text keeps
// its earlier value. Notes come out as a ChangeSet, which puts every node back as it stood before
// its changes (undo) and as they left it (redo), alternately, undo first. Taking changes back
// must start from the document as the changes left it: the changes made since must be taken
// back first, as a set or by rolling the recorder back.
//
// Loading a document afresh (load, loadXML, loadFrom) replaces its tree whole: the recorder then
// holds nothing that could bring the old one back and says so (intact()).
namespace xml {

namespace detail {
struct Change;
class Recorder;
}  // namespace detail

class ChangeSet {
 public:
  ChangeSet();
  ChangeSet(ChangeSet&&) noexcept;
  ChangeSet& operator=(ChangeSet&&) noexcept;
  ~ChangeSet();

  bool empty() const;
  size_t size() const;
  // Every node the set changed as it stands before its changes (undo) or after them (redo).
  void undo();
  void redo();
  // Calls `visit` with every node a change concerns: the node placed or taken out, its parent
  // before and after, a text changed, an attribute and its element. A node may come more than
  // once.
  void forEachNode(const std::function<void(const Node&)>& visit) const;
  // About how many bytes the set keeps: its notes and the texts they hold (not the nodes a
  // removal keeps alive), as they were when the set was taken.
  size_t bytes() const { return bytes_; }
  // Appends the changes of `later`, made after this set's, so that both go as one.
  void append(ChangeSet&& later);

 private:
  friend class ChangeRecorder;
  void count();

  std::vector<detail::Change> changes_;
  size_t bytes_ = 0;
  bool undone_ = false;
};

class ChangeRecorder {
 public:
  // Notes every change to the nodes of `document` from now on. A document has one recorder at a
  // time: a second one takes the place of the first, which then notes nothing more.
  explicit ChangeRecorder(const Document& document);
  ChangeRecorder(const ChangeRecorder&) = delete;
  ChangeRecorder& operator=(const ChangeRecorder&) = delete;
  ~ChangeRecorder();

  // How many changes were noted since the last take.
  size_t mark() const;
  // The changes noted since the last take, in order; the recorder goes on with none.
  ChangeSet take();
  // Takes back the changes noted after `mark` (a value of mark()) and forgets them.
  void rollBack(size_t mark);
  // Whether every change since the last take can be taken back: false after a load replaced the
  // document's tree.
  bool intact() const;
  // Whether the recorder follows `document`.
  bool follows(const Document& document) const;
  // Calls `visit` with each change noted since the last take, in order: the node put in or taken
  // out of a place with the parent it had before (null when it had none) and `placed` true; for
  // the other changes the text, attribute or element changed, a null parent and `placed` false.
  void forEachNoted(
      const std::function<void(const Node& node, const Node& before, bool placed)>& visit) const;
  // Whether a change noted since the last take, from the `from`th on, reached the document's
  // tree: a node of the tree changed, or one put into it or taken out of it. Work on copies
  // attached to no tree does not count.
  bool changedTree(size_t from = 0) const;

 private:
  std::unique_ptr<detail::Recorder> recorder_;
};

}  // namespace xml
