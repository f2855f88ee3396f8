#include "org_chart_tree.h"

#include <limits>

#include "com/com_error.h"
#include "com/location.h"
#include "xml/keyed.h"

namespace roster {

namespace {

// The text of the `PrfId` of a profile; a profile without one cannot be shown.
std::string ProfileId(const xml::Node& profile) {
  const xml::Node id = profile.selectSingleNode("PrfId");
  if (!id) com::Raise(com::kObjectNotSet);
  return id.text();
}

// An element holding exactly one CDATA section with `value`.
xml::Node ValueElement(xml::Document& document, std::string_view name, std::string_view value) {
  xml::Node element = document.createElement(name);
  element.appendChild(document.createCDATASection(value));
  return element;
}

}  // namespace

void OrgChartTree::FillProfiles(const xml::Node& oNodoProfiles) {
  if (!oNodoProfiles) com::Raise(com::kObjectNotSet);
  storedDocument_ = xml::Document();
  storedDocument_.setDocumentElement(storedDocument_.importNode(oNodoProfiles, true));
  const xml::Node stored = storedDocument_.documentElement();
  nodes_.clear();
  profiles_ = xml::ChildElements(stored, "Profile");
  added_.assign(profiles_.size(), false);
  childrenByParent_.clear();
  std::vector<size_t> topLevel;
  for (size_t i = 0; i < profiles_.size(); ++i) {
    const xml::Node parent = profiles_[i].selectSingleNode("Parent");
    if (!parent) continue;
    const std::string parentId = parent.text();
    if (parentId.empty()) topLevel.push_back(i);
    childrenByParent_[parentId].push_back(i);
  }
  for (size_t profile : topLevel) AddNode(profile, ChartNode::kNoParent, 0);
  const size_t topCount = nodes_.size();
  for (size_t i = 0; i < topCount; ++i) FillChildrenOf(i);
}

void OrgChartTree::AddNode(size_t profile, size_t parent, int32_t level) {
  if (level > std::numeric_limits<int16_t>::max()) com::Raise(com::kOverflow);
  ChartNode node;
  node.text = ProfileId(profiles_[profile]);
  node.tag = static_cast<int16_t>(level);
  node.parent = parent;
  added_[profile] = true;
  nodes_.push_back(std::move(node));
}

// Adds the node's children, then, child by child in the order added, their descendants. The
// walk keeps its own stack of sibling groups, so a deep organisation cannot exhaust the call stack.
void OrgChartTree::FillChildrenOf(size_t index) {
  com::WithLocation(" PrfOrgChartCtl.FillChildrenOf() ", [&] {
    struct Group {
      size_t next;
      size_t end;
    };
    size_t begin = nodes_.size();
    AddChildren(index);
    std::vector<Group> pending{{begin, nodes_.size()}};
    while (!pending.empty()) {
      if (pending.back().next == pending.back().end) {
        pending.pop_back();
        continue;
      }
      const size_t child = pending.back().next++;
      begin = nodes_.size();
      AddChildren(child);
      pending.push_back({begin, nodes_.size()});
    }
  });
}

void OrgChartTree::AddChildren(size_t index) {
  if (nodes_[index].text.empty()) return;
  const int32_t level = nodes_[index].tag + 1;
  for (size_t profile : GetChildrenOf(nodes_[index].text)) {
    if (!added_[profile]) AddNode(profile, index, level);
  }
}

const std::vector<size_t>& OrgChartTree::GetChildrenOf(const std::string& id) const {
  static const std::vector<size_t> kNone;
  auto found = childrenByParent_.find(id);
  return found == childrenByParent_.end() ? kNone : found->second;
}

void OrgChartTree::CheckItems(const xml::Node& oNodoProfiles) {
  if (!oNodoProfiles) com::Raise(com::kObjectNotSet);
  for (const xml::Node& profile : xml::ChildElements(oNodoProfiles, "Profile")) {
    const std::string id = ProfileId(profile);
    for (ChartNode& node : nodes_) {
      if (node.text == id) {
        node.checked = true;
        break;
      }
    }
  }
}

void OrgChartTree::UnCheckItems() {
  for (ChartNode& node : nodes_) {
    node.checked = false;
    node.expanded = true;
  }
}

int32_t OrgChartTree::CalculateDeep() const {
  return com::WithLocation(" PrfOrgChartCtl.CalculateDeep() ", [&] {
    int32_t deepest = -1;
    for (const ChartNode& node : nodes_) {
      if (node.tag > deepest) deepest = node.tag;
    }
    return deepest;
  });
}

std::vector<size_t> OrgChartTree::GetTreeNodesCheckedOf(int32_t level) const {
  return com::WithLocation(" PrfOrgChartCtl.GetTreeNodesCheckedOf() ", [&] {
    std::vector<size_t> checked;
    for (size_t i = 0; i < nodes_.size(); ++i) {
      if (nodes_[i].checked && (level == -1 || nodes_[i].tag == level)) checked.push_back(i);
    }
    return checked;
  });
}

std::vector<size_t> OrgChartTree::Chain() const {
  std::vector<size_t> chain;
  for (int32_t level = CalculateDeep(); level >= 0; --level) {
    const std::vector<size_t> checked = GetTreeNodesCheckedOf(level);
    if (!checked.empty()) chain.push_back(checked.front());
  }
  return chain;
}

std::string OrgChartTree::ParentText(size_t index) const {
  const size_t parent = nodes_[index].parent;
  return parent == ChartNode::kNoParent ? std::string() : nodes_[parent].text;
}

ResultType OrgChartTree::Validate() const {
  ResultType result;
  if (GetTreeNodesCheckedOf(-1).empty()) return result;
  const int32_t deepest = CalculateDeep();
  for (int32_t level = 0; level <= deepest; ++level) {
    if (GetTreeNodesCheckedOf(level).size() > 1) {
      result.ResultCode = DuplicatedInLevel;
      result.TreeLevel = level + 1;
      return result;
    }
  }
  const std::vector<size_t> chain = Chain();
  for (size_t i = 0; i + 1 < chain.size(); ++i) {
    if (ParentText(chain[i]) != nodes_[chain[i + 1]].text) {
      result.ResultCode = WrongParent;
      return result;
    }
  }
  result.ResultCode = Ok;
  return result;
}

xml::Node OrgChartTree::GetProfilesChecked() const {
  const std::vector<size_t> chain = Chain();
  if (chain.empty()) com::Raise(com::kObjectNotSet);
  xml::Document document;
  const xml::Node profiles = document.setDocumentElement(document.createElement("Profiles"));
  for (size_t i = 0; i < chain.size(); ++i) {
    const bool last = i + 1 == chain.size();
    xml::Node profile = document.createElement("Profile");
    profile.appendChild(ValueElement(document, "PrfId", nodes_[chain[i]].text));
    profile.appendChild(ValueElement(document, "Parent", last ? std::string() : ParentText(chain[i])));
    profiles.appendChild(profile);
  }
  return profiles;
}

}  // namespace roster
