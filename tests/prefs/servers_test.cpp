/*
 * Covers the lists, the plug-in id and the catalogues that cCustomize reads from the settings. The
 * naming rule for a server's function file is checked alone first, then as AddServer stores it and
 * GetServerFunctionFile finds it again. Servers and recent files share one set of list tests
 * through callables in the case record. The catalogue tests follow a path from the settings to a
 * file on disk, and check both the returned copy and the log; the last test does this with the
 * shipped catalogues.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "catalogue_offers.h"
#include "config_folder.h"
#include "settings_home.h"
#include "testkit.h"

using prefs_test::ChildNames;
using prefs_test::Location;
using prefs_test::SettingsHome;

namespace {

using Strings = std::vector<std::string>;

struct FileNameCase {
  const char* name;
  std::string address;
  std::string file;
};

void PrintTo(const FileNameCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Uses no settings fixture, since the name is worked out from the address alone.
class FunctionFileName : public testing::TestWithParam<FileNameCase> {};

TEST_P(FunctionFileName, FollowsTheNamingRule) {
  EXPECT_EQ(prefs::General::MakeFunctionFileName(GetParam().address), GetParam().file);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, FunctionFileName,
    testing::Values(FileNameCase{"HostAndPath", "http://repo.example/bp/", "repoexample_bp_.fnc"},
                    FileNameCase{"Https", "https://repo.example/bp", "https:__repoexample_bp.fnc"},
                    FileNameCase{"Port", "http://repo:8080/bp", "repo:8080_bp.fnc"},
                    FileNameCase{"CapitalPrefixKept", "HTTP://repo.example", "HTTP:__repoexample.fnc"},
                    FileNameCase{"EveryOccurrence", "http://a.b/http://c.d", "ab_cd.fnc"},
                    FileNameCase{"Empty", "", ".fnc"}),
    [](const testing::TestParamInfo<FileNameCase>& info) { return std::string(info.param.name); });

// AddServer: the address trimmed and lower-cased, its cache file name made from that text.
struct AddServerCase {
  const char* name;
  std::string given;
  // The address as stored, which is also the text that a later lookup has to use.
  std::string url;
  std::string file;
};

void PrintTo(const AddServerCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class AddServer : public prefs_test::CompleteSettingsOf<testing::TestWithParam<AddServerCase>> {};

TEST_P(AddServer, AppendsOneEntryOfUrlAndFunctionFile) {
  const AddServerCase& c = GetParam();
  cCustomize().AddServer(c.given);

  xml::Node servers = home.load().selectSingleNode("/Settings/Servers");
  // The fixture already holds one server, so the new entry is the second and last child.
  ASSERT_EQ(servers.childNodes().size(), 2u);
  xml::Node added = servers.lastChild();
  EXPECT_EQ(ChildNames(added), (Strings{"Url", "FunctionFile"}));
  // The text sits in a single CDATA section, where characters such as & need no escaping.
  EXPECT_EQ(ChildNames(added.selectSingleNode("Url")), Strings{"#cdata-section"});
  EXPECT_EQ(ChildNames(added.selectSingleNode("FunctionFile")), Strings{"#cdata-section"});
  EXPECT_EQ(added.selectSingleNode("Url").text(), c.url);
  EXPECT_EQ(added.selectSingleNode("FunctionFile").text(), c.file);

  EXPECT_EQ(cCustomize().GetServers(), (Strings{"http://repo.example/bp/", c.url}));
  // The lookup has to work for the address with an apostrophe as well, a character that would end
  // a single-quoted XPath literal.
  EXPECT_EQ(cCustomize().GetServerFunctionFile(c.url), c.file);
}

INSTANTIATE_TEST_SUITE_P(
    Addresses, AddServer,
    testing::Values(AddServerCase{"TrimmedAndLowerCased", "  HTTP://Repo.Example.COM/Bp/  ",
                                  "http://repo.example.com/bp/", "repoexamplecom_bp_.fnc"},
                    AddServerCase{"Https", "https://Secure.Example/svc", "https://secure.example/svc",
                                  "https:__secureexample_svc.fnc"},
                    AddServerCase{"Port", "http://host:8080/svc", "http://host:8080/svc",
                                  "host:8080_svc.fnc"},
                    AddServerCase{"Apostrophe", "http://o'brien/x", "http://o'brien/x", "o'brien_x.fnc"},
                    AddServerCase{"Empty", "   ", "", ".fnc"}),
    [](const testing::TestParamInfo<AddServerCase>& info) { return std::string(info.param.name); });

using ServerList = prefs_test::CompleteSettings;

TEST_F(ServerList, AnAddressAddedTwiceIsListedTwice) {
  cCustomize().AddServer("http://b");
  cCustomize().AddServer("http://b");
  EXPECT_EQ(cCustomize().GetServers(), (Strings{"http://repo.example/bp/", "http://b", "http://b"}));
}

// The lookup does not trim or lower-case its argument as AddServer does, so callers must pass the
// address as GetServers lists it. An address that is not found gives "" and no error.
TEST_F(ServerList, FunctionFileIsFoundByTheExactAddressOnly) {
  EXPECT_EQ(cCustomize().GetServerFunctionFile("http://repo.example/bp/"), "repoexample_bp_.fnc");
  EXPECT_EQ(cCustomize().GetServerFunctionFile("http://Repo.example/bp/"), "");
  EXPECT_EQ(cCustomize().GetServerFunctionFile(" http://repo.example/bp/"), "");
  EXPECT_EQ(cCustomize().GetServerFunctionFile("http://other/"), "");
}

// "" stands for an unknown server only; a known one without the element raises an error.
TEST_F(ServerList, AMatchingServerWithoutFunctionFileFails) {
  home.removeElement("Servers/Server/FunctionFile");
  EXPECT_COM_ERROR(cCustomize().GetServerFunctionFile("http://repo.example/bp/"), com::kObjectNotSet,
                   Location("GetServerFunctionFile"));
}

// The same damaged entry is treated in two ways: GetServers fails as a whole, while the lookup
// just finds no match.
TEST_F(ServerList, AnEntryWithoutUrlFailsTheList) {
  home.removeElement("Servers/Server/Url");
  EXPECT_COM_ERROR(cCustomize().GetServers(), com::kObjectNotSet, Location("GetServers"));
  EXPECT_EQ(cCustomize().GetServerFunctionFile("http://repo.example/bp/"), "");
}

// The lookup accepts a missing file and a missing Servers element alike, whereas GetServers needs
// the element.
TEST(ServerListWithoutSettings, FunctionFileIsEmptyWithoutFileOrContainer) {
  SettingsHome home;
  EXPECT_EQ(cCustomize().GetServerFunctionFile("http://repo.example/bp/"), "");
  home.writeSettings("<Settings/>");
  EXPECT_EQ(cCustomize().GetServerFunctionFile("http://repo.example/bp/"), "");
  EXPECT_COM_ERROR(cCustomize().GetServers(), com::kObjectNotSet, Location("GetServers"));
}

TEST_F(ServerList, RecentFilesKeepTheirCaseAndOrder) {
  // Clears the fixture's own entries, so the list below holds only what this test adds.
  cCustomize().DeleteAllRecentUsed();
  for (const char* file : {"  /home/u/B Doc.wfz ", "/home/u/a.WFZ", "/home/u/a.WFZ"})
    cCustomize().AddRecentUsedFile(file);

  // Outer spaces are trimmed, but the inner space and the capitals stay, in contrast to server
  // addresses. Adding the same file again gives a second entry.
  EXPECT_EQ(cCustomize().GetRecentUsed(), (Strings{"/home/u/B Doc.wfz", "/home/u/a.WFZ", "/home/u/a.WFZ"}));
  xml::Node first = home.load().selectSingleNode("/Settings/RecentUsed/File");
  EXPECT_EQ(ChildNames(first), Strings{"#cdata-section"});
}

// Emptying a list removes every kind of child node, and adding needs the container.
struct ListCase {
  const char* name;
  // Name of the list's element directly below /Settings.
  const char* container;
  std::function<void(const cCustomize&)> deleteAll;
  std::function<void(const cCustomize&)> add;
  std::function<Strings(const cCustomize&)> list;
  // These three names are the members expected in the error locations, so they must match what the
  // callables above invoke.
  const char* deleteName;
  const char* addName;
  const char* listName;
};

void PrintTo(const ListCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Lists : public prefs_test::CompleteSettingsOf<testing::TestWithParam<ListCase>> {};

TEST_P(Lists, DeleteAllRemovesEveryChildNode) {
  const ListCase& c = GetParam();
  // Adds a comment and a text node beside the entries; a deletion that went through the elements
  // alone would leave them behind.
  home.editSettings([&](xml::Document& dom) {
    xml::Node container = dom.selectSingleNode(std::string("/Settings/") + c.container);
    container.appendChild(dom.createComment("kept by hand"));
    container.appendChild(dom.createTextNode("stray"));
  });

  c.deleteAll(cCustomize());

  EXPECT_FALSE(home.load().selectSingleNode(std::string("/Settings/") + c.container).hasChildNodes());
  EXPECT_EQ(c.list(cCustomize()), Strings{});
  // Emptying a list that is already empty must succeed too.
  c.deleteAll(cCustomize());
  EXPECT_EQ(c.list(cCustomize()), Strings{});
}

// None of the three members creates the container, so the settings stay without it after the
// failed add.
TEST_P(Lists, AMissingContainerFailsEveryMemberAndWritesNothing) {
  const ListCase& c = GetParam();
  home.removeElement(c.container);
  const std::string before = home.settingsText();
  EXPECT_COM_ERROR(c.deleteAll(cCustomize()), com::kObjectNotSet, Location(c.deleteName));
  EXPECT_COM_ERROR(c.add(cCustomize()), com::kObjectNotSet, Location(c.addName));
  EXPECT_COM_ERROR(c.list(cCustomize()), com::kObjectNotSet, Location(c.listName));
  EXPECT_EQ(home.settingsText(), before);
}

INSTANTIATE_TEST_SUITE_P(
    Containers, Lists,
    testing::Values(ListCase{"Servers", "Servers", [](const cCustomize& c) { c.DeleteAllServers(); },
                             [](const cCustomize& c) { c.AddServer("http://x"); },
                             [](const cCustomize& c) { return c.GetServers(); }, "DeleteAllServers",
                             "AddServer", "GetServers"},
                    ListCase{"RecentUsed", "RecentUsed", [](const cCustomize& c) { c.DeleteAllRecentUsed(); },
                             [](const cCustomize& c) { c.AddRecentUsedFile("/x.wfz"); },
                             [](const cCustomize& c) { return c.GetRecentUsed(); }, "DeleteAllRecentUsed",
                             "AddRecentUsedFile", "GetRecentUsed"}),
    [](const testing::TestParamInfo<ListCase>& info) { return std::string(info.param.name); });

// The application id of the function-library plug-in reaches the caller without a location.
struct AppIdCase {
  const char* name;
  std::optional<std::string> text;  // nullopt: no element
  // Compared only when `error` is 0.
  int32_t value;
  // The expected error number; 0 means that the conversion succeeds.
  int32_t error;
};

void PrintTo(const AppIdCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class FunctionsAppId : public prefs_test::CompleteSettingsOf<testing::TestWithParam<AppIdCase>> {};

TEST_P(FunctionsAppId, ConvertsTheTextWithTheSourceUnchanged) {
  const AppIdCase& c = GetParam();
  if (c.text)
    home.setElementText("Functions/AppId", *c.text);
  else
    home.removeElement("Functions/AppId");
  if (c.error == 0) {
    EXPECT_EQ(cCustomize().GetFunctionsAppId(), c.value);
    return;
  }
  com::ComError e = testkit::Catch([] { cCustomize().GetFunctionsAppId(); });
  EXPECT_EQ(e.number(), c.error);
  // The source is empty, where the other getters put their own location, so callers cannot tell
  // from it which member failed.
  EXPECT_EQ(e.source(), "");
}

// Halves go to the even neighbour: "2.5" gives 2 and "3.5" gives 4. "2147483648" is one more than
// the largest int32_t and overflows. An empty text is a type mismatch and not 0, and a missing
// element is a different error again.
INSTANTIATE_TEST_SUITE_P(Texts, FunctionsAppId,
                         testing::Values(AppIdCase{"Number", "12", 12, 0}, AppIdCase{"HalfDown", "2.5", 2, 0},
                                         AppIdCase{"HalfUp", "3.5", 4, 0}, AppIdCase{"Negative", "-7", -7, 0},
                                         AppIdCase{"Empty", "", 0, com::kTypeMismatch},
                                         AppIdCase{"Word", "twelve", 0, com::kTypeMismatch},
                                         AppIdCase{"TooBig", "2147483648", 0, com::kOverflow},
                                         AppIdCase{"Missing", std::nullopt, 0, com::kObjectNotSet}),
                         [](const testing::TestParamInfo<AppIdCase>& info) {
                           return std::string(info.param.name);
                         });

// The two catalogues: a deep copy of the file's root, or none when the file cannot be loaded.
struct CatalogueMember {
  const char* name;
  const char* pathElement;
  // Gives a null node when there is no catalogue to hand out.
  std::function<xml::Node(const cCustomize&)> load;
};

void PrintTo(const CatalogueMember& pCase, std::ostream* pOut) { *pOut << pCase.name; }

struct CatalogueFile {
  const char* name;
  std::optional<std::string> content;  // nullopt: no file at the path
  bool loads;
  // Kept apart from `loads` because a missing file also gives no catalogue but is not logged.
  bool logged;
};

void PrintTo(const CatalogueFile& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class Catalogues : public prefs_test::CompleteSettingsOf<
                       testing::TestWithParam<std::tuple<CatalogueMember, CatalogueFile>>> {};

TEST_P(Catalogues, LoadACopyOrNoneAndLogACorruptFile) {
  const auto& [member, file] = GetParam();
  // The file lies inside the test's own settings home, and the path element is pointed at it
  // before the member is called.
  const std::string path = home.path() + "/catalogue.xml";
  if (file.content) testkit::WriteAll(path, *file.content);
  home.setElementText(std::string(member.pathElement), path);

  xml::Node root = member.load(cCustomize());

  EXPECT_EQ(bool(root), file.loads);
  if (file.loads) {
    // The returned root stands alone, without even a document node as parent, so a caller can
    // attach it elsewhere.
    EXPECT_TRUE(root.parentNode().isNull());
    xml::Document original;
    ASSERT_TRUE(original.load(path));
    EXPECT_EQ(root.xml(), original.documentElement().xml());
    // A change to the copy has to stay in memory; the file is read again to compare its content
    // with what was written.
    root.appendChild(root.ownerDocument().createElement("Changed"));
    EXPECT_EQ(testkit::ReadAll(path), *file.content);
  }
  const std::string log = home.logText();
  EXPECT_EQ(!log.empty(), file.logged) << log;
  if (file.logged) {
    // The log entry has to name the member, carry the parser's message and give the path, so that
    // the damaged file can be found.
    EXPECT_NE(log.find("SOURCE : " + Location(member.name)), std::string::npos) << log;
    EXPECT_NE(log.find("DESCRIPTION: & DOM : "), std::string::npos) << log;
    EXPECT_NE(log.find(path), std::string::npos) << log;
  }
}

// Shared by the two catalogue suites, so a new catalogue member needs just one row here to get
// both sets of tests.
const CatalogueMember kCatalogueMembers[] = {
    {"GetLauncherDispatchers", "Dispatchers/Path",
     [](const cCustomize& c) { return c.GetLauncherDispatchers(); }},
    {"GetExtendedProperties", "ExtendedProperties/Path",
     [](const cCustomize& c) { return c.GetExtendedProperties(); }},
};

// Two members with four files give eight tests. A file of zero bytes counts as corrupt and is
// logged, unlike a path where no file exists.
INSTANTIATE_TEST_SUITE_P(
    Files, Catalogues,
    testing::Combine(testing::ValuesIn(kCatalogueMembers),
                     testing::Values(CatalogueFile{"WellFormed",
                                                   "<Any><Dispatcher><Type>A</Type></Dispatcher></Any>", true,
                                                   false},
                                     CatalogueFile{"Missing", std::nullopt, false, false},
                                     CatalogueFile{"Malformed", "<Any><Dispatcher></Any>", false, true},
                                     CatalogueFile{"Empty", "", false, true})),
    [](const testing::TestParamInfo<std::tuple<CatalogueMember, CatalogueFile>>& info) {
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

class CataloguePaths : public prefs_test::CompleteSettingsOf<testing::TestWithParam<CatalogueMember>> {};

// An empty path means that no catalogue is configured and is passed over without a log entry; a
// missing path element is an error.
TEST_P(CataloguePaths, AnEmptyPathGivesNoneAndAMissingPathElementFails) {
  home.setElementText(GetParam().pathElement, "");
  EXPECT_FALSE(GetParam().load(cCustomize()));
  EXPECT_EQ(home.logText(), "");

  home.removeElement(GetParam().pathElement);
  EXPECT_COM_ERROR(GetParam().load(cCustomize()), com::kObjectNotSet, Location(GetParam().name));
}

INSTANTIATE_TEST_SUITE_P(Members, CataloguePaths, testing::ValuesIn(kCatalogueMembers),
                         [](const testing::TestParamInfo<CatalogueMember>& info) {
                           return std::string(info.param.name);
                         });

TEST(ShippedCatalogues, AreThereAndOfferTheShippedDispatchersInTheirDataFolders) {
  SettingsHome home;
  // Has to come after the settings home is set up and before the first read, as the settings and
  // catalogues read below come from this step.
  prefs::PrepareConfigFolder();
  xml::Node dispatchers = cCustomize().GetLauncherDispatchers();
  xml::Node properties = cCustomize().GetExtendedProperties();
  ASSERT_TRUE(dispatchers);
  ASSERT_TRUE(properties);
  // Listed in catalogue order, since the loop compares by position. VireoReturn appears twice on
  // purpose: the file has two entries with that name.
  const struct {
    const char* exeName;
    const char* functions;
  } shipped[] = {{"VireoLaunch", "1"},      {"VireoWebCall", "0"}, {"VireoRoster", "1"},
                 {"VireoDeadline", "0"},    {"VireoReturn", "0"},  {"VireoAutomaton", "0"},
                 {"VireoAutoFormula", "1"}, {"VireoMailer", "0"},  {"VireoReturn", "0"}};
  const std::vector<xml::Node> entries = dispatchers.selectNodes("*");
  // An assertion that stops the test, because the loop uses the catalogue's index on `shipped` and
  // would run past its end if there were more entries.
  ASSERT_EQ(entries.size(), std::size(shipped));
  for (size_t i = 0; i < entries.size(); ++i) {
    EXPECT_EQ(entries[i].selectSingleNode("ExeName").text(), shipped[i].exeName);
    EXPECT_EQ(entries[i].selectSingleNode("Functions").text(), shipped[i].functions);
    EXPECT_EQ(entries[i].selectSingleNode("Path").text(),
              prefs::DataFolder() + "/plugins/" + shipped[i].exeName);
  }
  // A final activity is offered the process-return plug-in only; the other activities every
  // plug-in once.
  const auto offered = [&](const char* kind) {
    std::vector<std::string> names;
    for (const xml::Node& entry : prefs::DispatchersOffered(dispatchers, kind, {}))
      names.push_back(entry.selectSingleNode("ExeName").text());
    return names;
  };
  EXPECT_EQ(offered("FinalActivity"), std::vector<std::string>{"VireoReturn"});
  // Eight names from nine entries: VireoReturn is offered once, and the order follows the
  // catalogue.
  EXPECT_EQ(offered("Activity"),
            (std::vector<std::string>{"VireoLaunch", "VireoWebCall", "VireoRoster", "VireoDeadline",
                                      "VireoReturn", "VireoAutomaton", "VireoAutoFormula", "VireoMailer"}));
  // The shipped properties catalogue loads but has an empty root, which differs from the null node
  // given for no catalogue.
  EXPECT_FALSE(properties.hasChildNodes());
  EXPECT_EQ(home.logText(), "");
}

}  // namespace
