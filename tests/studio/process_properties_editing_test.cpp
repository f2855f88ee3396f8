/*
 * Drives ProcessPropertiesEditing over a process loaded from a fixture: edits go to a working copy
 * and to a list of noted deletions, and WriteBack carries them into the process together with the
 * texts. The cases look at the result from three sides, namely the server tree it shows, the
 * process's live records object and the XML document beneath both. They also check that nothing
 * changes before the write back or after one that fails. Two cases outside the fixture check the
 * padded line labels and the dates read from a file.
 */
#include "process_properties_editing.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "cServer.h"
#include "cServers.h"
#include "com/convert.h"
#include "testkit.h"

namespace {

using VireoStudio::ProcessPropertiesEditing;
using VireoStudio::ServerTreeNode;

// Each node as "<text> [<image>]", a record's tag and an expanded node marked, children indented.
void Flatten(const std::vector<ServerTreeNode>& nodes, const std::string& indent,
             std::vector<std::string>& out) {
  // Parents come before their children and each level adds two blanks of indent, so the flat list
  // shows both the order and the nesting of the tree.
  for (const ServerTreeNode& node : nodes) {
    std::string line = indent + node.text + " [" + node.image + "]";
    if (!node.tag.empty()) line += " " + node.tag;
    if (node.expanded) line += " +";
    out.push_back(line);
    Flatten(node.children, indent + "  ", out);
  }
}

// The publication moment as its day serial, so that the tree's own text is seen without a locale.
std::string Serial(double pDaySerial) { return com::DoubleToText(pDaySerial); }

// A process with three publication records and one extended-property group.
class ProcessPropertiesEditingTest : public testing::Test {
 protected:
  // Some cases call this again in a loop to start afresh: the document is reloaded, the process is
  // given the new root, and only then does editing load from the process. They rely on Load
  // forgetting earlier deletions, since DeletedServers must then hold just the ids of the current
  // case.
  void SetUp() override {
    ASSERT_TRUE(document.load(testkit::Fixture("studio/process_properties/servers.xml")));
    process->SetBPXml(document.documentElement());
    editing.Load();
  }
  std::vector<std::string> Tree() const {
    std::vector<std::string> out;
    Flatten(editing.Servers("Organizations", Serial), "", out);
    return out;
  }
  // Reads the records object rather than the XML, so that a case can tell when the two no longer
  // agree.
  std::vector<std::string> LiveServerIds() const {
    std::vector<std::string> ids;
    for (const auto& server : process->GetServers()->GetServersAsCollection())
      ids.push_back(server->GetServerId());
    return ids;
  }
  std::string Xml() const { return document.documentElement().xml(); }
  // The description handed over is the process's own, so a case that is about something else does
  // not alter it.
  VireoStudio::ProcessTexts Texts(const std::string& author = "Ana Ortiz") const {
    return {author, "Orders", process->GetDescription()};
  }

  xml::Document document;
  std::shared_ptr<cBusinessProcess> process = std::make_shared<cBusinessProcess>();
  // Must stay below process: members are initialised in the order they are declared, and this one
  // takes the pointer.
  ProcessPropertiesEditing editing{process};
};

TEST(ServerLineLabel, PadsTheWordToNineteenCharactersBeforeTheColon) {
  for (const char* word : {"Business Process Id", "User", "Version", "Date"}) {
    const std::string label = VireoStudio::ServerLineLabel(word);
    // 19 characters for the word and 2 for the colon and blank: "User" gets 15 blanks, while
    // "Business Process Id" fills all 19 and gets none.
    EXPECT_EQ(label.size(), 21u) << word;
    EXPECT_EQ(label.substr(19), ": ") << word;
    EXPECT_EQ(com::Trim(label.substr(0, 19)), word);
  }
}

TEST_F(ProcessPropertiesEditingTest, TheTreeShowsEachRecordWithSortedOrganisationsAndProfiles) {
  // The two ids that differ only in letter case stay separate records. Organisations sort without
  // regard to case, so "east" stands before "West", which plain byte order would reverse. A record
  // without a user shows an empty text, hence the two blanks before "[User]".
  const std::vector<std::string> expected = {
      "http://Repo.example/BP [Server] SERVER +",
      "  Business Process Id: 12 [Process]",
      "  User               : Doe,John [User]",
      "  Version            : 3 [Version]",
      "  Date               : 45000.5 [Date]",
      "  Organizations [Organizations] +",
      "    east - OrgId: 1 - UOId: E [Organization] +",
      "    West - OrgId: 3 - UOId: W [Organization] +",
      "      Clerk [Profile]",
      "      Manager [Profile]",
      "http://repo.example/bp [Server] SERVER +",
      "  Business Process Id: 4 [Process]",
      "  User               :  [User]",
      "  Version            : 1 [Version]",
      "  Date               : 0 [Date]",
      "  Organizations [Organizations] +",
      "http://o'neil.example/repo [Server] SERVER +",
      "  Business Process Id: 7 [Process]",
      "  User               :  [User]",
      "  Version            : 2 [Version]",
      "  Date               : 0 [Date]",
      "  Organizations [Organizations] +",
  };
  EXPECT_EQ(Tree(), expected);
}

TEST_F(ProcessPropertiesEditingTest, NothingReachesTheProcessBeforeTheWriteBack) {
  const std::string before = Xml();
  editing.DeleteServer("http://Repo.example/BP");
  editing.Working().SetAuthor("changed");
  // The groups are changed in place through the node the working copy returns, which shows that
  // this node is not the process's own.
  const xml::Node groups = editing.Working().GetExtendedPropertiesAsXML(false);
  groups.removeChild(groups.firstChild());
  EXPECT_EQ(Xml(), before);
  EXPECT_EQ(Tree().front(), "http://Repo.example/BP [Server] SERVER +") << "the tree shows the live records";
}

TEST_F(ProcessPropertiesEditingTest, TheWriteBackTrimsTheTextsAndTakesTheDescriptionAndTheWorkingGroups) {
  // Emptying the groups of the working copy is the edit that has to arrive in the process, where
  // none may be left at the end.
  const xml::Node groups = editing.Working().GetExtendedPropertiesAsXML(false);
  groups.removeChild(groups.firstChild());
  xml::Document other;
  ASSERT_TRUE(other.loadXML(
      "<Description><Languages><Language><LanguageId>English</LanguageId><Description>New</Description>"
      "<Default>1</Default></Language></Languages></Description>"));
  editing.WriteBack({"  Doe, John  ", " \tcalls  ", other.documentElement()});
  EXPECT_EQ(process->GetAuthor(), "Doe, John");
  EXPECT_EQ(process->GetComments(), "\tcalls") << "only blanks are trimmed";
  EXPECT_EQ(process->GetDescriptionInLanguage("English"), "New");
  EXPECT_EQ(process->GetExtendedPropertiesAsCollection().size(), 0u);
  // No deletion was noted, so all three records must come through the write back.
  EXPECT_EQ(LiveServerIds().size(), 3u);
}

TEST_F(ProcessPropertiesEditingTest, NotedDeletionsRemoveExactlyTheRecordsNamed) {
  struct Case {
    const char* name;
    std::vector<std::string> deleted;
    std::vector<std::string> kept;
  };
  // Ids are matched exactly, capitals included: deleting the spelling with "Repo" and "BP" must
  // leave the one in small letters. The id with an apostrophe is there because it would end an
  // XPath string written in single quotes too early.
  const std::vector<Case> cases = {
      {"one with capitals",
       {"http://Repo.example/BP"},
       {"http://repo.example/bp", "http://o'neil.example/repo"}},
      {"two in turn", {"http://o'neil.example/repo", "http://repo.example/bp"}, {"http://Repo.example/BP"}},
      {"unknown id",
       {"http://nowhere.example"},
       {"http://Repo.example/BP", "http://repo.example/bp", "http://o'neil.example/repo"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    for (const std::string& id : c.deleted) editing.DeleteServer(id);
    // Ids are noted as given and in the order given, even one that matches no record.
    EXPECT_EQ(editing.DeletedServers(), c.deleted);
    editing.WriteBack(Texts());
    EXPECT_EQ(LiveServerIds(), c.kept) << "the live records object follows the records in place";
    std::vector<std::string> stored;
    for (const xml::Node& id :
         document.documentElement().selectNodes("Properties/Synchronize/Servers/Server/ServerId"))
      stored.push_back(id.text());
    // The XML is compared as well as the object, since a deletion made in only one of them would
    // be lost or come back later.
    EXPECT_EQ(stored, c.kept);
  }
}

// A process never published has no records, or, saved by an older version, no records element
// at all; OK still writes its texts.
TEST_F(ProcessPropertiesEditingTest, AProcessNeverPublishedShowsNoRecordsAndTakesItsTexts) {
  // The first path takes out the records and leaves their parent element; the second takes out the
  // whole branch, so that the parent is missing too.
  for (const char* removed : {"Properties/Synchronize/Servers/Server", "Properties/Synchronize"}) {
    SCOPED_TRACE(removed);
    SetUp();
    for (const xml::Node& node : document.documentElement().selectNodes(removed))
      node.parentNode().removeChild(node);
    // SetUp has already handed over the tree with its records, so the process and the editing both
    // have to take it again after the removal.
    process->SetBPXml(document.documentElement());
    editing.Load();
    EXPECT_TRUE(Tree().empty());
    // With no record to match, noting a deletion must not make the write back fail.
    editing.DeleteServer("http://Repo.example/BP");
    editing.WriteBack(Texts("Doe"));
    EXPECT_EQ(process->GetAuthor(), "Doe");
    EXPECT_TRUE(document.documentElement().selectNodes("Properties/Synchronize/Servers/Server").empty());
  }
}

// Texts the user left as they were come back as none: the stored description stays where it is.
TEST_F(ProcessPropertiesEditingTest, NoDescriptionLeavesTheStoredOneInItsPlace) {
  const xml::Node properties = document.documentElement().selectSingleNode("Properties");
  const std::string description = properties.selectSingleNode("Description").xml();
  VireoStudio::ProcessTexts texts = Texts(process->GetAuthor());
  // An empty node stands for a description the user did not touch.
  texts.description = xml::Node();
  editing.WriteBack(texts);
  const xml::Node after = document.documentElement().selectSingleNode("Properties");
  EXPECT_EQ(after.selectSingleNode("Description").xml(), description);
  // A description taken out and appended again would have the same text but stand last, which the
  // comparison above cannot see.
  EXPECT_NE(after.lastChild().nodeName(), "Description");
}

TEST_F(ProcessPropertiesEditingTest, AFailingWriteLeavesTheProcessAsItWas) {
  struct Case {
    const char* name;
    bool dropWorkingGroups;
    bool withDescription;
  };
  for (const Case& c : {Case{"working copy without groups", true, true}}) {
    SCOPED_TRACE(c.name);
    SetUp();
    const std::string before = Xml();
    // The noted deletion and the new author give the write back something to do, so a failure
    // halfway would show as a changed document or a missing record.
    editing.DeleteServer("http://Repo.example/BP");
    if (c.dropWorkingGroups) {
      // Without its groups element the working copy has nothing the write back could take over,
      // which is what makes it throw.
      const xml::Node working = editing.Working().GetBPXml();
      working.removeChild(working.selectSingleNode("ExtendedPropertiesGroups"));
    }
    VireoStudio::ProcessTexts texts = Texts("Someone else");
    if (!c.withDescription) texts.description = xml::Node();
    EXPECT_ANY_THROW(editing.WriteBack(texts));
    EXPECT_EQ(Xml(), before);
    EXPECT_EQ(LiveServerIds().size(), 3u);
  }
}

// A file written, then given a modification date a day later: its creation date is its birth
// time and stays before the modification. A file whose file system keeps no birth time (a
// process file of /proc) gives its modification date as the creation date and says so.
TEST(ReadFileDates, TheCreationDateIsTheBirthTimeOrTheModificationWhereThereIsNone) {
  testkit::TempDir dir;
  const std::string file = dir.file("process.wfz");
  testkit::WriteAll(file, "<BPDefinition/>");
  struct stat status {};
  // Taken before the dates are moved; every expected value below is worked out from it.
  ASSERT_EQ(::stat(file.c_str(), &status), 0);
  const timespec later[2] = {{status.st_atime + 86400, 0}, {status.st_mtime + 86400, 0}};
  // This call sets the access and modification times but cannot set a birth time, so the two dates
  // must now lie a day apart.
  ASSERT_EQ(::utimensat(AT_FDCWD, file.c_str(), later, 0), 0);
  const std::optional<VireoStudio::FileDates> dates = VireoStudio::ReadFileDates(file);
  ASSERT_TRUE(dates.has_value());
  EXPECT_EQ(dates->modified, status.st_mtime + 86400);
  EXPECT_EQ(dates->lastAccess, status.st_atime + 86400);
  ASSERT_TRUE(dates->created.has_value());
  EXPECT_FALSE(dates->createdIsModified);
  EXPECT_LE(*dates->created, status.st_mtime);
  // Allows a minute between the birth of the file and its last write; a creation date copied from
  // the new modification date would already fail the check before.
  EXPECT_GT(*dates->created, status.st_mtime - 60);

  const std::optional<VireoStudio::FileDates> unborn = VireoStudio::ReadFileDates("/proc/self/status");
  ASSERT_TRUE(unborn.has_value());
  EXPECT_TRUE(unborn->createdIsModified);
  EXPECT_EQ(unborn->created, unborn->modified);

  // An empty path, a missing file and a folder all give no dates at all.
  for (const std::string& none : {std::string(), dir.file("missing.wfz"), dir.path()})
    EXPECT_FALSE(VireoStudio::ReadFileDates(none).has_value()) << none;
}

}  // namespace
