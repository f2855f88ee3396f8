#pragma once

#include <ctime>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "xml/xml.h"

class cBusinessProcess;
class cServer;

namespace VireoStudio {

// One node of the publication-records tree: its text, the key of its picture, its tag ("SERVER"
// on a record) and whether it opens expanded. Children come in the order they are shown.
struct ServerTreeNode {
  std::string text;
  std::string image;
  std::string tag;
  bool expanded = false;
  std::vector<ServerTreeNode> children;
};

// The fixed labels of a record's lines: the word padded with blanks to 19 characters, a colon
// and a blank, so that the values line up in a fixed-pitch font.
std::string ServerLineLabel(std::string_view pWord);

// Turns the day serial of a publication moment into the text the tree shows.
using MomentText = std::function<std::string(double pDaySerial)>;

// The tree of one publication record: the process id, the user, the version and the date in
// this order, then the organisations (under `pOrganizationsLabel`), each with its profiles;
// organisations and profiles are sorted by their text.
ServerTreeNode ServerTree(cServer& pServer, const std::string& pOrganizationsLabel,
                          const MomentText& pMoment);

// The dates of a document's file as the file system keeps them. The creation date is the one the
// saves kept on the file, else the file's birth time; a file system that keeps neither gives the
// last modification in its place, and `createdIsModified` says so.
struct FileDates {
  std::optional<std::time_t> created;
  std::optional<std::time_t> modified;
  std::optional<std::time_t> lastAccess;
  bool createdIsModified = false;
};
// The dates of the regular file `pPath`; none when there is no such file (a document never
// saved, or one moved away).
std::optional<FileDates> ReadFileDates(const std::string& pPath);

// The texts of the general page as OK hands them over.
struct ProcessTexts {
  std::string author;
  std::string comments;
  // The edited process description (an element holding `Languages`); none when the user left
  // the texts as they were, which leaves the stored description in its place.
  xml::Node description;
};

// What the process properties editor does to the process, apart from its controls. The
// extended-property groups are edited on a working copy of the process; record deletions are
// only noted. OK writes everything on a second copy of the live process and puts the changed
// parts of that copy in place only when every write succeeded, so a failing OK leaves the live
// process as it was.
class ProcessPropertiesEditing {
 public:
  explicit ProcessPropertiesEditing(std::shared_ptr<cBusinessProcess> pProcess);
  ~ProcessPropertiesEditing();

  // Makes the working copy over a deep copy of the process element and empties the deletions.
  void Load();
  // The working copy; 91 before Load.
  cBusinessProcess& Working() const;

  // The records of the live process, in document order.
  std::vector<ServerTreeNode> Servers(const std::string& pOrganizationsLabel,
                                      const MomentText& pMoment) const;

  // Notes the deletion of the record whose id is `pServerId`, applied on OK.
  void DeleteServer(const std::string& pServerId);
  const std::vector<std::string>& DeletedServers() const { return deletedServers_; }

  // The write of OK, in this order: the author and the comments trimmed of blanks, the
  // description, the working copy's extended-property groups, then the noted deletions in the
  // order they were made (an id without a record changes nothing). An error leaves the live
  // process untouched and is raised again.
  void WriteBack(const ProcessTexts& pTexts);

 private:
  std::shared_ptr<cBusinessProcess> process_;
  std::unique_ptr<cBusinessProcess> working_;
  std::vector<std::string> deletedServers_;
};

}  // namespace VireoStudio
