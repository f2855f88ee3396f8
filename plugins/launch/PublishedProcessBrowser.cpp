/*
 * Turns the server's answers into a tree whose node keys carry the data, and reads the analyst's
 * choice back out of those keys. FillProcess makes the top level with a placeholder under each
 * versions branch; FillVersions, or VersionNodes followed by AttachVersions, later swaps the
 * placeholder for real nodes. For a mark, DeshabilitarRadioButons comes first, then
 * HabilitarRadioButons, then SetMark, and SetInfo turns the marks into a choice. A node owns its
 * children, so refilling or removing a branch ends every pointer into it.
 */
#include "PublishedProcessBrowser.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <map>

#include "cBPOrganizations.h"
#include "cProcess.h"
#include "cProcesses.h"
#include "cUser.h"
#include "cVersion.h"
#include "cVersions.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "kit/General.h"

namespace VireoLaunch {

namespace {

// The first part of a node's key. "VERSIONS" is the whole key of a branch and differs from the
// kind "VERSION", so kinds are compared as whole parts, not as prefixes.
constexpr const char* kProcess = "PROCESS";
constexpr const char* kVersion = "VERSION";
constexpr const char* kOrganization = "ORGANIZATION";
constexpr const char* kProfile = "PROFILE";
constexpr const char* kVersions = "VERSIONS";
constexpr int32_t kActiveColour = 255;

// Empty parts are kept: "VERSION|3|" gives three parts, the last one "", so a version without a
// description still has the count its reader asks for. An empty key gives one empty part.
std::vector<std::string> KeyParts(const std::string& pKey) {
  std::vector<std::string> parts;
  size_t start = 0;
  for (size_t bar = pKey.find('|'); bar != std::string::npos; bar = pKey.find('|', start)) {
    parts.push_back(pKey.substr(start, bar - start));
    start = bar + 1;
  }
  parts.push_back(pKey.substr(start));
  return parts;
}

// The parts from `pFirst` to before `pEnd` joined by "|" again, so that a description holding
// the separator reads back whole.
std::string JoinParts(const std::vector<std::string>& pParts, size_t pFirst, size_t pEnd) {
  std::string text;
  // The end is cut to the parts there are, so npos means "to the last". For "PROCESS|12|Buy|Sell",
  // parts 2 to 4 give "Buy|Sell".
  for (size_t at = pFirst; at < pEnd && at < pParts.size(); ++at)
    text += (at > pFirst ? "|" : "") + pParts[at];
  return text;
}

// The parts of the key, at least `pCount` of them; 13 when the key has fewer.
std::vector<std::string> NeedParts(const ProcessNode& pNode, size_t pCount) {
  // Only the count is checked, not the kind, so the caller has to pick the reader that fits the
  // node.
  std::vector<std::string> parts = KeyParts(pNode.key);
  if (parts.size() < pCount) com::Raise(com::kTypeMismatch, "The node has no key of its kind.");
  return parts;
}

// The number a text starts with, blanks ignored; 0 when it starts with none.
double LeadingNumber(const std::string& pText) {
  std::string digits;
  std::remove_copy(pText.begin(), pText.end(), std::back_inserter(digits), ' ');
  double value = 0;
  // from_chars takes no leading plus sign, so one is stepped over. When nothing can be read it
  // leaves `value` at 0, and the fixed format stops at an exponent: "12e3" gives 12.
  const char* begin = digits.data() + (!digits.empty() && digits.front() == '+' ? 1 : 0);
  std::from_chars(begin, digits.data() + digits.size(), value, std::chars_format::fixed);
  return value;
}

// The last update of a version as the date and, when the day has begun, the time of day.
std::string UpdateText(const cVersion& pVersion) {
  const double moment = kit::General::MergeDateTime(pVersion.GetLastUpdate(), pVersion.GetLastUpdateTime());
  // Whole days lie before the point and the time of day behind it: 45000.5 splits into day 45000
  // and the fraction 0.5, while exactly 45000 shows the date alone.
  const double day = std::floor(moment);
  std::string text = com::DateText(static_cast<int64_t>(day));
  if (moment > day) text += " " + com::TimeText(com::TimeOfDayOfFraction(moment - day));
  return text;
}

// The versions of a process of an answer; none when it has no version list to read.
model::Collection<cVersion> VersionsOf(const cProcess& pProcess) {
  // A missing list and a ComError both end as an empty collection, so one process that cannot be
  // read does not stop the filling of the others. Other exceptions pass through.
  try {
    const std::shared_ptr<cVersions> versions = pProcess.GetVersions();
    return versions ? versions->GetVersionsAsCollection() : model::Collection<cVersion>();
  } catch (const com::ComError&) {
    return {};
  }
}

// The default description of the process's last version; "" when it has none to read.
std::string ProcessDescription(const cProcess& pProcess) {
  const model::Collection<cVersion> versions = VersionsOf(pProcess);
  if (versions.empty()) return {};
  try {
    return versions.back()->GetDefaultDescription();
  } catch (const com::ComError&) {
    return {};
  }
}

// Only nodes made here are checkable; those from a plain Add just show text, and SetInfo passes
// over them. Process nodes start enabled, the lower kinds wait for HabilitarRadioButons.
ProcessNode& AddRadio(ProcessNode& pParent, std::string pText, std::string pPicture, std::string pKey,
                      bool pEnabled) {
  ProcessNode& node = pParent.Add(std::move(pText), std::move(pPicture), std::move(pKey));
  node.checkable = true;
  node.checkEnabled = pEnabled;
  return node;
}

// Lists what lies below `pNode` but not `pNode` itself, so the root never appears in InOrder.
void VisitInOrder(ProcessNode& pNode, std::vector<ProcessNode*>& pOut) {
  for (const auto& child : pNode.children) {
    pOut.push_back(child.get());
    VisitInOrder(*child, pOut);
  }
}

// The climb starts at the parent, so a node is not inside itself.
bool IsInside(const ProcessNode* pNode, const ProcessNode* pAncestor) {
  for (const ProcessNode* at = pNode ? pNode->parent : nullptr; at; at = at->parent)
    if (at == pAncestor) return true;
  return false;
}

}  // namespace

int ProcessNode::Level() const {
  // Starting at -1 makes the root -1 and its children 0. A version has its branch, its process and
  // the root above it and so gives 2.
  int level = -1;
  for (const ProcessNode* at = parent; at; at = at->parent) ++level;
  return level;
}

std::string ProcessNode::Kind() const { return key.empty() ? std::string() : KeyParts(key).front(); }

int ProcessNode::Row() const {
  if (!parent) return 0;
  const auto& siblings = parent->children;
  const auto found =
      std::find_if(siblings.begin(), siblings.end(), [this](const auto& n) { return n.get() == this; });
  return static_cast<int>(found - siblings.begin());
}

// Children are held by pointer, so the returned reference stays valid while further siblings are
// added; AddVersion relies on this when it keeps adding to `node`.
ProcessNode& ProcessNode::Add(std::string pText, std::string pPicture, std::string pKey) {
  auto node = std::make_unique<ProcessNode>();
  node->text = std::move(pText);
  node->picture = std::move(pPicture);
  node->key = std::move(pKey);
  node->parent = this;
  children.push_back(std::move(node));
  return *children.back();
}

PublishedProcessBrowser::PublishedProcessBrowser() : root_(std::make_unique<ProcessNode>()) {}

// The old nodes go first, even for a null answer, so pointers taken from the tree before this call
// must not be used after it.
void PublishedProcessBrowser::FillProcess(const cProcesses* pAnswer) {
  root_->children.clear();
  if (!pAnswer) return;
  for (const std::shared_ptr<cProcess>& process : pAnswer->GetProcessesAsCollection()) {
    const std::string pngId = com::ToText(process->GetPngId());
    const std::string description = ProcessDescription(*process);
    // The id goes into both text and key: "12 - Loans" is what GetPngIdFromNode reads,
    // "PROCESS|12|Loans" what GetPngFromNode reads.
    ProcessNode& node = AddRadio(*root_, pngId + " - " + description, "Process",
                                 std::string(kProcess) + "|" + pngId + "|" + description, true);
    // The inner Add returns the branch, so the placeholder becomes its child. The branch's number
    // stays 0, which is what NeedsVersions looks for.
    node.Add("Versions", "Close", kVersions).Add("Loading Versions ...", "Loading");
  }
}

// The branch must have a parent. After false, that parent and `pBranch` itself are destroyed and
// the caller may touch neither.
bool PublishedProcessBrowser::FillVersions(ProcessNode& pBranch, const cProcesses& pAnswer) {
  std::optional<std::vector<std::unique_ptr<ProcessNode>>> nodes = VersionNodes(pAnswer);
  AttachVersions(pBranch, nodes ? std::move(*nodes) : std::vector<std::unique_ptr<ProcessNode>>());
  if (!nodes) RemoveNode(*pBranch.parent);
  return nodes.has_value();
}

std::optional<std::vector<std::unique_ptr<ProcessNode>>> PublishedProcessBrowser::VersionNodes(
    const cProcesses& pAnswer) {
  const model::Collection<cProcess> processes = pAnswer.GetProcessesAsCollection();
  // No process in the answer gives nullopt, while a process without versions gives an empty
  // vector; only the first makes FillVersions remove the process node.
  if (processes.empty()) return std::nullopt;
  ProcessNode holder;
  for (const std::shared_ptr<cProcess>& process : processes)
    for (const std::shared_ptr<cVersion>& version : VersionsOf(*process)) AddVersion(holder, *version);
  // The nodes still point to `holder` as their parent, which ends here. AttachVersions has to set
  // the parent before Level, Row or IsInside climbs from them.
  return std::move(holder.children);
}

void PublishedProcessBrowser::AttachVersions(ProcessNode& pBranch,
                                             std::vector<std::unique_ptr<ProcessNode>> pNodes) {
  // Set even when there are no nodes, so an empty branch counts as loaded and is not asked for
  // again.
  pBranch.number = 1;
  pBranch.picture = "Open";
  // Destroys the previous children, the "Loading Versions ..." placeholder among them.
  pBranch.children = std::move(pNodes);
  for (const auto& node : pBranch.children) node->parent = &pBranch;
}

// The root has no parent and is left alone. Otherwise the node is destroyed with all its
// descendants and the reference passed in is dead afterwards.
void PublishedProcessBrowser::RemoveNode(ProcessNode& pNode) {
  if (!pNode.parent) return;
  auto& siblings = pNode.parent->children;
  siblings.erase(siblings.begin() + pNode.Row());
}

void PublishedProcessBrowser::AddVersion(ProcessNode& pBranch, const cVersion& pVersion) {
  const std::string id = com::ToText(pVersion.GetVersionId());
  const std::string description = pVersion.GetDefaultDescription();
  const bool active = pVersion.GetActiveValue() == 1;
  // An active version 3 shows "(ACTIVE) Version: 3 - Loans" with the key "VERSION|3|Loans"; the
  // marker stays out of the key, so the description reads back without it.
  ProcessNode& node =
      AddRadio(pBranch, (active ? "(ACTIVE) " : "") + std::string("Version: ") + id + " - " + description,
               active ? "Active" : "Version", std::string(kVersion) + "|" + id + "|" + description, false);
  node.number = active ? 1 : 0;
  node.bold = active;
  node.colour = active ? kActiveColour : -1;
  // Descriptions, update and user carry no key, so they have no kind and the enabling rules pass
  // them by.
  ProcessNode& descriptions = node.Add("Descriptions", "Languages");
  for (const std::string& entry : pVersion.GetDescriptionsWithLanguages())
    descriptions.Add(entry, "Description");
  node.Add("Last Update: " + UpdateText(pVersion), "Date");
  const std::shared_ptr<cUser> user = pVersion.GetUserProperties();
  node.Add("User: " + (user ? user->GetCompleteUserName() : std::string()), "User");
  AddOrganizations(node, pVersion);
}

void PublishedProcessBrowser::AddOrganizations(ProcessNode& pVersionNode, const cVersion& pVersion) {
  // Added before the check below, so a version without organisations still shows the branch, only
  // empty.
  ProcessNode& branch = pVersionNode.Add("Organizations", "Organizations", "ORGANIZATIONS");
  if (!pVersion.GetBPOrganizations()) return;
  cBPOrganizations organizations;
  // Works on a deep copy, so the version's own XML node is not the one handed over.
  organizations.SetOrganizationsXML(pVersion.GetBPOrganizations().cloneNode(true));
  for (const std::shared_ptr<cBPOrganization>& organization : organizations.GetOrganizationAsCollection()) {
    const std::string orgId = organization->GetOrgId();
    const std::string description = organization->GetDescription();
    const std::string uoId = organization->GetUoId();
    // The unit id stands last and the description in the middle, the order
    // GetOrganizationUoIdFromNode counts on.
    ProcessNode& node =
        AddRadio(branch, description + " - OrgId: " + orgId + " - UOId: " + uoId, "Organization",
                 std::string(kOrganization) + "|" + orgId + "|" + description + "|" + uoId, false);
    for (const std::shared_ptr<cProfile>& profile : organization->GetProfilesAsCollection()) {
      const std::string profileId = profile->GetProfileId();
      AddRadio(node, profileId, "Profile", std::string(kProfile) + "|" + profileId, false);
    }
  }
}

// Compares addresses without reading through `pNode`; the root and null give false.
bool PublishedProcessBrowser::Contains(const ProcessNode* pNode) const {
  const std::vector<ProcessNode*> nodes = InOrder();
  return std::find(nodes.begin(), nodes.end(), pNode) != nodes.end();
}

int32_t PublishedProcessBrowser::GetPngIdFromNode(const ProcessNode& pNode) {
  const ProcessNode* top = &pNode;
  while (top->parent && top->parent->parent) top = top->parent;
  return com::RoundToLong(LeadingNumber(top->text.substr(0, top->text.find('-'))));
}

void PublishedProcessBrowser::GetPngFromNode(const ProcessNode& pNode, int32_t& pPngId, std::string& pDesc) {
  const std::vector<std::string> parts = NeedParts(pNode, 3);
  pPngId = com::ToLong(parts[1]);
  pDesc = JoinParts(parts, 2, parts.size());
}

void PublishedProcessBrowser::GetVersionFromNode(const ProcessNode& pNode, int32_t& pVersionId,
                                                 std::string& pDesc) {
  const std::vector<std::string> parts = NeedParts(pNode, 3);
  pVersionId = com::ToLong(parts[1]);
  pDesc = JoinParts(parts, 2, parts.size());
}

// Takes the first and last parts as ids and all between as description:
// "ORGANIZATION|7|North|South|U1" gives "7", "North|South" and "U1". This holds as long as neither
// id contains a bar.
void PublishedProcessBrowser::GetOrganizationUoIdFromNode(const ProcessNode& pNode, std::string& pOrgId,
                                                          std::string& pDesc, std::string& pUoId) {
  const std::vector<std::string> parts = NeedParts(pNode, 4);
  pOrgId = parts[1];
  pDesc = JoinParts(parts, 2, parts.size() - 1);
  pUoId = parts.back();
}

void PublishedProcessBrowser::GetProfileFromNode(const ProcessNode& pNode, std::string& pProfileId) {
  pProfileId = JoinParts(NeedParts(pNode, 2), 1, std::string::npos);
}

ProcessNode* PublishedProcessBrowser::VersionsBranch(ProcessNode& pProcess) {
  if (pProcess.Kind() != kProcess || pProcess.children.empty()) return nullptr;
  // Relies on FillProcess adding the versions branch as the first child.
  return pProcess.children.front().get();
}

bool PublishedProcessBrowser::NeedsVersions(const ProcessNode& pNode) {
  // The number alone would not do, since an inactive version also has 0.
  return pNode.key == kVersions && pNode.number == 0;
}

void PublishedProcessBrowser::DeshabilitarRadioButons(const std::string& pKind) {
  static const std::map<std::string, std::vector<std::string>> below = {
      {kProcess, {kVersion, kOrganization, kProfile}},
      {kVersion, {kOrganization, kProfile}},
      {kOrganization, {kProfile}}};
  const auto lower = below.find(pKind);
  // A profile has nothing below it, so marking one changes nothing here.
  if (lower == below.end()) return;
  for (ProcessNode* node : InOrder()) {
    if (node->key.empty()) continue;
    const std::string kind = node->Kind();
    if (std::find(lower->second.begin(), lower->second.end(), kind) == lower->second.end()) continue;
    // Cleared in the whole tree, so choosing another process leaves no version marked under the
    // earlier one.
    node->checked = false;
    node->checkEnabled = false;
  }
}

void PublishedProcessBrowser::HabilitarRadioButons(const std::string& pKind, const ProcessNode& pNode) {
  static const std::map<std::string, std::string> next = {
      {kProcess, kVersion}, {kVersion, kOrganization}, {kOrganization, kProfile}};
  const auto enabled = next.find(pKind);
  if (enabled == next.end()) return;
  const std::vector<ProcessNode*> nodes = InOrder();
  auto at = std::find(nodes.begin(), nodes.end(), &pNode);
  if (at == nodes.end()) return;
  for (++at; at != nodes.end(); ++at) {
    // For a version or organisation any process node ends the walk; for a process, one with a
    // different key. With versions 1, 2 and 3, marking 2 therefore enables the organisations of 2
    // and 3 but not of 1, and SetInfo checks the nesting later.
    if ((*at)->Kind() == kProcess && (pKind != kProcess || (*at)->key != pNode.key)) break;
    if ((*at)->Kind() == enabled->second) (*at)->checkEnabled = true;
  }
}

// Clears only siblings, so marks of one kind under different parents can stand side by side.
void PublishedProcessBrowser::SetMark(ProcessNode& pNode) {
  if (pNode.parent)
    for (const auto& sibling : pNode.parent->children) sibling->checked = false;
  pNode.checked = true;
}

std::optional<ProcessChoice> PublishedProcessBrowser::SetInfo() const {
  std::map<std::string, std::vector<const ProcessNode*>> marked;
  for (const ProcessNode* node : InOrder())
    if (node->checkable && node->checked) marked[node->Kind()].push_back(node);
  for (const char* kind : {kProcess, kVersion, kOrganization, kProfile})
    if (marked[kind].size() != 1) return std::nullopt;
  const ProcessNode* process = marked[kProcess].front();
  const ProcessNode* version = marked[kVersion].front();
  const ProcessNode* organization = marked[kOrganization].front();
  const ProcessNode* profile = marked[kProfile].front();
  // One mark of each kind is not enough: an organisation marked under version 3 while version 2 is
  // marked gives no choice.
  if (!IsInside(version, process) || !IsInside(organization, version) || !IsInside(profile, organization))
    return std::nullopt;
  ProcessChoice choice;
  GetPngFromNode(*process, choice.PngId, choice.PngDesc);
  GetVersionFromNode(*version, choice.VersionId, choice.VersionDesc);
  GetOrganizationUoIdFromNode(*organization, choice.OrgId, choice.OrgDesc, choice.UoId);
  GetProfileFromNode(*profile, choice.ProfileId);
  return choice;
}

// Collected anew at each call; the pointers hold only until the tree is next changed. They allow
// changes although the method is const, as the nodes are reached through `root_`.
std::vector<ProcessNode*> PublishedProcessBrowser::InOrder() const {
  std::vector<ProcessNode*> nodes;
  VisitInOrder(*root_, nodes);
  return nodes;
}

}  // namespace VireoLaunch
