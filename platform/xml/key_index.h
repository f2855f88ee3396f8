#pragma once

// Indexes behind keyed selection (keyed.h): the items reached from an element along a path of
// child names, by the text of their key element; and the highest number held by the elements
// at some paths. Only the layer's own sources include this.
//
// An index is kept on the element it starts from, in that element's `psvi` slot (the slot
// libxml2 keeps for schema validation, which this layer never runs), so it travels with the
// element when the element moves, also into another document, and it goes when the element is
// freed. It stays exact because every change the layer makes to a tree tells the indexes above
// the changed node: a node about to leave its parent, a node just put under one, a text that
// changed. An index then forgets at once what leaves it and looks again, at its next query, at
// what came in or changed, so a run of changes costs one look per item touched.

#include <libxml/tree.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace xml::detail {

struct DocCore;

// The steps of a path of element names ("Net/Entities/Entity"); views into the path given.
using Steps = std::vector<std::string_view>;
Steps SplitSteps(std::string_view path);
// Steps as routines take them, wherever they are kept.
using StepView = std::span<const std::string_view>;

// True for an element without a namespace whose name is `name`.
bool NameIs(xmlNodePtr node, std::string_view name);

// The text an element's key compares with: the content of its only text or CDATA child, empty
// for an element without children, else the text of all its descendants. Held in `scratch` when
// it must be assembled.
std::string_view KeyText(xmlNodePtr element, std::string& scratch);

// Calls `found` with every element reached from `from` by `steps[first...]`, in document order;
// stops when `found` returns true. `visited` counts the elements looked at.
template <class Found>
bool WalkSteps(xmlNodePtr from, StepView steps, size_t first, size_t& visited, Found&& found);

class KeyIndex;

// The index of `root` for the items at `items` keyed by `keyPath`, or null.
KeyIndex* FindIndex(xmlNodePtr root, StepView items, std::string_view keyPath);
// Builds that index on `root`, which must be an element, and returns it.
KeyIndex& AddIndex(xmlNodePtr root, StepView items, std::string_view keyPath);
// Builds on `root`, which must be an element, those of the indexes for the items at `items` keyed
// by each of `keyPaths` that it lacks, in one walk of the items.
void AddIndexes(xmlNodePtr root, StepView items, std::span<const std::string_view> keyPaths);

class KeyIndex {
 public:
  // Indexes every item below `root` at once.
  KeyIndex(xmlNodePtr root, StepView items, std::string_view keyPath);
  // Indexes of the same items by each of `keyPaths`, each as the constructor makes it, made in
  // one walk of the items.
  static std::vector<std::unique_ptr<KeyIndex>> Several(xmlNodePtr root, StepView items,
                                                        std::span<const std::string_view> keyPaths);
  KeyIndex(const KeyIndex&) = delete;
  KeyIndex& operator=(const KeyIndex&) = delete;
  ~KeyIndex();

  bool serves(StepView items, std::string_view keyPath) const;

  // The items that may have `value` as key text: those whose only key element holds it and every
  // item with several key elements, in no particular order. False, with `out` unchanged, when
  // they are more than `limit`.
  bool candidates(std::string_view value, size_t limit, std::vector<xmlNodePtr>& out);

  // What the change hooks tell the index; `chain` runs from the changed node (first) up to the
  // child of the root (last).
  enum class Change { Linked, Unlinking, Text };
  void notice(const std::vector<xmlNodePtr>& chain, Change change);

 private:
  struct Store;

  // An index holding no item yet.
  KeyIndex(StepView items, std::string_view keyPath);

  void refresh();
  void rekey(xmlNodePtr item);
  void place(xmlNodePtr item, const std::string_view* text);
  void unpost(xmlNodePtr item);
  void forgetBelow(xmlNodePtr node, size_t level);
  template <class Each>
  void forEachBelow(xmlNodePtr node, size_t level, Each&& each);

  const std::vector<std::string> itemNames_;
  const std::string keyPath_;
  Steps items_;  // views into itemNames_
  Steps keys_;   // views into keyPath_
  std::unique_ptr<Store> store_;
};

// The highest number held by the elements reached from a root along some paths of child names,
// each name taking every child of that name or only the first one ("Entities[1]/Entity/Id[1]").
class NumberIndex {
 public:
  using Reader = std::optional<int64_t> (*)(std::string_view text);

  // Reads every element at `paths` below `root` at once.
  NumberIndex(xmlNodePtr root, std::span<const std::string_view> paths, Reader read);
  NumberIndex(const NumberIndex&) = delete;
  NumberIndex& operator=(const NumberIndex&) = delete;
  ~NumberIndex();

  bool serves(std::span<const std::string_view> paths, Reader read) const;

  // The highest number `read` makes of the text of an element at one of the paths; none when
  // none of them holds one.
  std::optional<int64_t> highest();

  // As KeyIndex::notice.
  void notice(const std::vector<xmlNodePtr>& chain, KeyIndex::Change change);

 private:
  struct Path;

  void refresh(Path& path);
  void reread(Path& path, xmlNodePtr element);
  void forget(Path& path, xmlNodePtr element);
  void forgetBelow(Path& path, xmlNodePtr node, size_t level);
  template <class Each>
  void forEachBelow(const Path& path, xmlNodePtr node, size_t level, Each&& each);
  // Reads the elements of the paths in `active` (a bit per path, each `level` steps down at
  // `node`) below `node`, in one walk of the tree for all of them.
  void readBelow(xmlNodePtr node, size_t level, uint64_t active);
  void notice(Path& path, const std::vector<xmlNodePtr>& chain, KeyIndex::Change change);

  const Reader read_;
  std::vector<std::unique_ptr<Path>> paths_;
};

// The number index of `root` for `paths` read by `read`, or null.
NumberIndex* FindNumberIndex(xmlNodePtr root, std::span<const std::string_view> paths,
                             NumberIndex::Reader read);
// Builds that index on `root`, which must be an element, and returns it.
NumberIndex& AddNumberIndex(xmlNodePtr root, std::span<const std::string_view> paths,
                            NumberIndex::Reader read);

// ---- Change hooks, called by every routine of the layer that changes a tree ----------------

// Before `node` leaves its parent.
void NoticeUnlinking(xmlNodePtr node) noexcept;
// After `node` was put under a parent.
void NoticeLinked(xmlNodePtr node) noexcept;
// After the value of `node` (a text, CDATA section, comment or instruction) changed.
void NoticeTextChanged(xmlNodePtr node) noexcept;
// Before the subtree of `root` is freed: drops the indexes kept on its elements. None of these
// hooks raises, so the routines that change, free or move nodes stay whole.
void DropIndexesIn(xmlNodePtr root) noexcept;
// Before every tree of a document is freed: drops all the indexes its elements keep.
void DropAllIndexes(DocCore& core) noexcept;
// Before the subtree of `root` moves from the document of `from` to that of `to`: its indexed
// elements are listed with `to` from then on.
void MoveIndexes(xmlNodePtr root, DocCore& from, DocCore& to) noexcept;

// ---- Template bodies ---------------------------------------------------------------------------

template <class Found>
bool WalkSteps(xmlNodePtr from, StepView steps, size_t first, size_t& visited, Found&& found) {
  for (xmlNodePtr c = from->children; c; c = c->next) {
    ++visited;
    if (!NameIs(c, steps[first])) continue;
    if (first + 1 == steps.size()) {
      if (found(c)) return true;
    } else if (WalkSteps(c, steps, first + 1, visited, found)) {
      return true;
    }
  }
  return false;
}

}  // namespace xml::detail
