/*
 * Backs the process properties editor: it shows publication records and file dates, and collects
 * edits that reach the live process only in WriteBack. Load has to run first, since WriteBack
 * takes the extended-property groups from the working copy it makes. DeleteServer only queues ids,
 * while Servers keeps reading the live process. WriteBack gathers texts, groups and deletions on a
 * staged clone and then moves the results into the live element.
 */
#include "process_properties_editing.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <utility>

#include "General.h"
#include "cBPOrganization.h"
#include "cBPUser.h"
#include "cBusinessProcess.h"
#include "cProfile.h"
#include "cServer.h"
#include "cServers.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "com/location.h"
#include "fs/files.h"
#include "node_wrapper.h"
#include "unchanged_copy.h"

namespace VireoStudio {

namespace {

// The longest label, "Business Process Id", has exactly 19 characters and so gets no padding;
// "User" gets 15 blanks.
constexpr std::size_t kLabelWidth = 19;

// Children sorted by their text, letter case aside, as the tree sorts them; equal texts keep
// their stored order.
void SortByText(std::vector<ServerTreeNode>& pNodes) {
  // The lower-cased forms serve the comparison only; the texts shown keep their case.
  std::stable_sort(pNodes.begin(), pNodes.end(), [](const ServerTreeNode& a, const ServerTreeNode& b) {
    return com::LCase(a.text) < com::LCase(b.text);
  });
}

// A leaf has no tag and no children and is not marked as expanded.
ServerTreeNode Leaf(std::string pText, const char* pImage) {
  return {std::move(pText), pImage, {}, false, {}};
}

ServerTreeNode OrganizationNode(cBPOrganization& pOrganization) {
  ServerTreeNode node{pOrganization.GetDescription() + " - OrgId: " + pOrganization.GetOrgId() +
                          " - UOId: " + pOrganization.GetUoId(),
                      "Organization",
                      {},
                      true,
                      {}};
  for (const std::shared_ptr<cProfile>& profile : pOrganization.GetProfilesAsCollection())
    node.children.push_back(Leaf(model::Need(profile).GetProfileId(), "Profile"));
  SortByText(node.children);
  return node;
}

constexpr const char* kServersPath = "Properties/Synchronize/Servers";

// 91 for a missing element.
xml::Node Required(const xml::Node& pNode) {
  if (!pNode) com::Raise(com::kObjectNotSet);
  return pNode;
}

}  // namespace

std::string ServerLineLabel(std::string_view pWord) {
  std::string label(pWord);
  // Resizing only a shorter label matters, because resize would cut a longer one down to 19
  // characters.
  if (label.size() < kLabelWidth) label.resize(kLabelWidth, ' ');
  return label + ": ";
}

ServerTreeNode ServerTree(cServer& pServer, const std::string& pOrganizationsLabel,
                          const MomentText& pMoment) {
  ServerTreeNode record{pServer.GetServerId(), "Server", "SERVER", true, {}};
  record.children.push_back(
      Leaf(ServerLineLabel("Business Process Id") + com::ToText(pServer.GetPngId()), "Process"));
  record.children.push_back(
      Leaf(ServerLineLabel("User") + model::Need(pServer.GetUser()).GetCompleteUserName(), "User"));
  record.children.push_back(
      Leaf(ServerLineLabel("Version") + com::ToText(pServer.GetVersionId()), "Version"));
  // The record stores day and time apart; they are merged into one serial so that pMoment formats
  // a single value.
  const double moment = General::MergeDateTime(pServer.GetDate(), pServer.GetTime());
  record.children.push_back(Leaf(ServerLineLabel("Date") + pMoment(moment), "Date"));
  // This branch is added even when the record has no organisations. Only its children are sorted;
  // the four lines above keep their fixed order.
  ServerTreeNode organizations{pOrganizationsLabel, "Organizations", {}, true, {}};
  for (const std::shared_ptr<cBPOrganization>& organization : pServer.GetOrganizationsAsCollection())
    organizations.children.push_back(OrganizationNode(model::Need(organization)));
  SortByText(organizations.children);
  record.children.push_back(std::move(organizations));
  return record;
}

std::optional<FileDates> ReadFileDates(const std::string& pPath) {
  struct statx status {};
  // With no flags, statx follows symbolic links, so a link to a regular file is accepted. An empty
  // path, a failed call or a directory gives no dates.
  if (pPath.empty() || ::statx(AT_FDCWD, pPath.c_str(), 0, STATX_BASIC_STATS | STATX_BTIME, &status) != 0 ||
      !S_ISREG(status.stx_mode))
    return std::nullopt;
  FileDates dates;
  dates.modified = status.stx_mtime.tv_sec;
  dates.lastAccess = status.stx_atime.tv_sec;
  // The creation date a save kept on the file comes before its birth time, which is the last
  // save's, since every save writes a new file.
  const std::optional<std::time_t> kept = fs::KeptCreationTime(pPath);
  // True only when both sources are lacking. With no kept time and no STATX_BTIME in the mask,
  // created takes the modification time and the flag is set; a kept time leaves the flag false
  // whatever the mask says.
  dates.createdIsModified = !kept && (status.stx_mask & STATX_BTIME) == 0;
  dates.created = kept ? *kept : dates.createdIsModified ? status.stx_mtime.tv_sec : status.stx_btime.tv_sec;
  return dates;
}

ProcessPropertiesEditing::ProcessPropertiesEditing(std::shared_ptr<cBusinessProcess> pProcess)
    : process_(std::move(pProcess)) {}

ProcessPropertiesEditing::~ProcessPropertiesEditing() = default;

void ProcessPropertiesEditing::Load() {
  deletedServers_.clear();
  auto working = std::make_unique<cBusinessProcess>();
  // The deep clone separates the group edits from the live element. working_ is assigned only
  // afterwards, so a load that raises does not leave a half-made copy there.
  working->SetBPXml(Required(model::Need(process_).GetBPXml()).cloneNode(true));
  working_ = std::move(working);
}

cBusinessProcess& ProcessPropertiesEditing::Working() const {
  if (!working_) com::Raise(com::kObjectNotSet);
  return *working_;
}

// Records queued by DeleteServer still appear here, because the list comes from the live process
// and the queue is applied only in WriteBack.
std::vector<ServerTreeNode> ProcessPropertiesEditing::Servers(const std::string& pOrganizationsLabel,
                                                              const MomentText& pMoment) const {
  std::vector<ServerTreeNode> records;
  // A process that an older version saved before its first publication has no records element.
  if (!model::Need(process_).GetBPXml().selectSingleNode(kServersPath)) return records;
  for (const std::shared_ptr<cServer>& server :
       model::Need(model::Need(process_).GetServers()).GetServersAsCollection())
    records.push_back(ServerTree(model::Need(server), pOrganizationsLabel, pMoment));
  return records;
}

void ProcessPropertiesEditing::DeleteServer(const std::string& pServerId) {
  // The id is not looked up or checked for duplicates; an id queued twice is simply passed on
  // twice in WriteBack.
  deletedServers_.push_back(pServerId);
}

void ProcessPropertiesEditing::WriteBack(const ProcessTexts& pTexts) {
  cBusinessProcess& live = model::Need(process_);
  cBusinessProcess staged;
  // From here until the live element is changed, each setter works on this clone, so an error
  // among them leaves the live process alone.
  staged.SetBPXml(Required(live.GetBPXml()).cloneNode(true));
  // A text that reads as stored once trimmed stays as stored.
  if (com::Trim(pTexts.author) != com::Trim(staged.GetAuthor())) staged.SetAuthor(com::Trim(pTexts.author));
  // A stored " note " and an edited "note" compare equal, so the stored blanks survive; only a
  // real change writes the trimmed text.
  if (com::Trim(pTexts.comments) != com::Trim(staged.GetComments()))
    staged.SetComments(com::Trim(pTexts.comments));
  if (pTexts.description) staged.SetDescription(pTexts.description);
  // Raises when Load has not run, at a point where nothing live has been touched.
  staged.SetExtendedPropertiesXML(Working().GetExtendedPropertiesAsXML(false));
  // Without a records element there is nothing to delete from, so the queued ids are passed over.
  if (staged.GetBPXml().selectSingleNode(kServersPath))
    for (const std::string& id : deletedServers_) model::Need(staged.GetServers()).DeleteServer(id);

  // Every write has succeeded: the copy's groups and properties take the place of the live ones,
  // where these stand, and the live records object is bound to the records now in place.
  const xml::Node element = live.GetBPXml();
  // The groups need a write of their own, because the exchange below carries over only the
  // Properties element.
  WriteInPlace(element, "ExtendedPropertiesGroups",
               [&] { live.SetExtendedPropertiesXML(staged.GetExtendedPropertiesAsXML(false)); });
  // Inserting this node below moves it out of the staged tree, so whatever is still needed from
  // the staged Properties must be read before that.
  const xml::Node properties = Required(staged.GetBPXml().selectSingleNode("Properties"));
  // Replacing keeps the element's place among its siblings; appending serves a process that had no
  // Properties yet.
  if (const xml::Node old = element.selectSingleNode("Properties"))
    element.replaceChild(properties, old);
  else
    element.appendChild(properties);
  // The lookup must follow the exchange: done earlier, it would find the records under the old
  // Properties element, which is no longer part of the process.
  model::Need(live.GetServers()).SetServersXML(element.selectSingleNode(kServersPath));
}

}  // namespace VireoStudio
