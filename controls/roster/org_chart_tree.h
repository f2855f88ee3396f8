#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "ResultType.h"
#include "xml/xml.h"

namespace roster {

// One shown profile: its identifier, its level (0 at the top) and its parent's place in the
// node collection (none for a top-level node).
struct ChartNode {
  static constexpr size_t kNoParent = static_cast<size_t>(-1);

  std::string text;
  int16_t tag = 0;
  size_t parent = kNoParent;
  bool checked = false;
  bool expanded = true;
};

// The profiles of an organisation as a tree of tickable nodes, kept in the order they were added:
// every top-level profile first, then each parent's whole group of children before any of those
// children's own children. It judges whether the ticks form one chain (one profile per level,
// each the parent of the one below) and answers the chain as a `Profiles` list. Failures raise
// errors whose source names the private steps they passed.
class OrgChartTree {
 public:
  const std::vector<ChartNode>& nodes() const { return nodes_; }
  void setChecked(size_t index, bool checked) { nodes_.at(index).checked = checked; }

  // Keeps a copy of the `Profile` list and rebuilds the nodes from it. Each profile is added at
  // most once and no profile is looked for under an empty identifier, so a list with repeated or
  // empty identifiers or with a cycle of parents still ends. A failure keeps the nodes added so far.
  void FillProfiles(const xml::Node& oNodoProfiles);
  // Ticks, for each `Profile` of a chosen list, the first node showing its `PrfId`; ticks already
  // set stay.
  void CheckItems(const xml::Node& oNodoProfiles);
  // Clears every tick and expands every node.
  void UnCheckItems();
  ResultType Validate() const;
  // The chain from the deepest ticked node upwards as `Profiles/Profile{PrfId, Parent}`, each
  // value one CDATA section, the last `Parent` empty. Raises when nothing is ticked.
  xml::Node GetProfilesChecked() const;

  // The greatest node level, -1 for an empty tree.
  int32_t CalculateDeep() const;
  // The ticked nodes of `level` in collection order, or every ticked node for level -1.
  std::vector<size_t> GetTreeNodesCheckedOf(int32_t level) const;

 private:
  // For each level from the deepest to the top, the first ticked node of that level.
  std::vector<size_t> Chain() const;
  std::string ParentText(size_t index) const;
  void FillChildrenOf(size_t index);
  void AddChildren(size_t index);
  void AddNode(size_t profile, size_t parent, int32_t level);
  // The places in the stored list of the profiles whose `Parent` is `id`, in document order.
  const std::vector<size_t>& GetChildrenOf(const std::string& id) const;

  xml::Document storedDocument_;
  std::vector<xml::Node> profiles_;
  std::map<std::string, std::vector<size_t>, std::less<>> childrenByParent_;
  std::vector<bool> added_;
  std::vector<ChartNode> nodes_;
};

}  // namespace roster
