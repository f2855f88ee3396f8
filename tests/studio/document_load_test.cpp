/*
 * Loads process documents through cDocument.DocLoad and checks the three ways a load can end:
 * opened with a filled window, refused after a message, or failed with a com::ComError. The tests
 * work on files derived from the shipped example, changed through the DOM before the load, or on
 * files written from raw text. The fixture stands in for the surroundings: it queues answers to
 * questions, records messages and window calls, and offers a languages dialog whose result the
 * test decides. Later tests go on to save, reopen and edit a loaded document.
 */
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "cMenuItem.h"
#include "cProfile.h"
#include "cProfiles.h"
#include "document_home.h"

namespace {

using studio_test::DocumentHome;
using studio_test::Templates;

// Reads from a fresh parse of the serialized document, so it sees what a save would write rather
// than the live DOM. A missing node gives \"<missing>\", which keeps it apart from a node with
// empty text. The check is an EXPECT because GoogleTest's ASSERT macros cannot be used in a
// function that returns a value.
std::string TextAt(const cDocument& document, const std::string& path) {
  xml::Document dom;
  EXPECT_TRUE(dom.loadXML(document.GetDocumentAsXML()));
  const xml::Node node = dom.selectSingleNode(path);
  return node ? node.text() : "<missing>";
}

class DocumentLoad : public DocumentHome {};

TEST_F(DocumentLoad, OpensTheExampleAndShowsItsRootNetDrawn) {
  const std::string path = Example();
  std::unique_ptr<cDocument> document = Open(path);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(document->HasFile());
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_EQ(document->Caption(), path);
  EXPECT_EQ(window->caption, path);
  EXPECT_EQ(TextAt(*document, "/BPDefinition/Properties/FileName"), path);
  EXPECT_EQ(document->CurrentNetId(), 1);
  EXPECT_EQ(document->RootNetId(), 1);
  EXPECT_EQ(document->NetId, 1);
  EXPECT_EQ(document->GetActualNetName(), "Claims");
  EXPECT_EQ(window->netTitle, "Claims  ");
  const xml::Node root = document->CurrentNet();
  // The drawing has to match the net's XML one to one: a shape for each entity and a line for each
  // outgoing link.
  EXPECT_EQ(window->diagram.nodes().Count(),
            static_cast<int32_t>(root.selectNodes("Entities/Entity").size()));
  EXPECT_EQ(window->diagram.linkCount(),
            static_cast<int32_t>(root.selectNodes("Entities/Entity/OutLinks/Link").size()));
  EXPECT_NE(window->diagram.nodes().find("K|3"), nullptr);
  EXPECT_TRUE(window->diagram.ShowGrid());
  EXPECT_EQ(window->diagram.xGrid(), 10);
  EXPECT_TRUE(logged("Navigation off"));
  // the panels as the document keeps them: documentation and trees shown, tasks hidden
  EXPECT_TRUE(window->ShowDocumentation);
  EXPECT_FALSE(window->ShowTasks);
  EXPECT_TRUE(window->ShowTrees);
  for (const char* call : {"ShowWindow", "SetNets", "SetBusinessProcess", "RefreshNets 1", "InitAttributes",
                           "FillProfiles", "FillTasks", "ChangeLanguage"})
    EXPECT_TRUE(window->WasAsked(call)) << call;
  EXPECT_TRUE(document->GetExistNets());
  EXPECT_NE(document->GetBusinessProcess(), nullptr);
  EXPECT_EQ(document->GetDefaultLanguageId(), "English");
}

TEST_F(DocumentLoad, FromTextKeepsTheTemplateNameAndHasNoFile) {
  std::unique_ptr<cDocument> document = NewDocument();
  // With the text handed over, the path is not used: the caption is the name from inside the
  // template, and the document stays without a file.
  ASSERT_TRUE(document->DocLoad(7, "ignored.wfz", testkit::ReadAll(Example())));
  EXPECT_FALSE(document->HasFile());
  EXPECT_EQ(document->Caption(), "Claims.wfz");
}

// What a load of a changed example ends in.
enum class Outcome { Opened, Refused, Error };

struct LoadCase {
  const char* name;
  // Applied to the example's DOM before the file is loaded; left empty for the example as shipped.
  std::function<void(xml::Document&)> change;
  // Answers queued for the questions of the load. The test fails if one is left over, so a case
  // lists just those that are asked for.
  std::vector<ui::Answer> answers;
  Outcome outcome;
  std::vector<std::string> shown;  // parts of the one message shown, or of the error
};
void PrintTo(const LoadCase& c, std::ostream* out) { *out << c.name; }

void SetText(xml::Document& d, const std::string& path, const std::string& text) {
  xml::WriteValue(d.selectSingleNode(path), text);
}
void Remove(xml::Document& d, const std::string& path) {
  const xml::Node node = d.selectSingleNode(path);
  node.parentNode().removeChild(node);
}
// A change that gives the net pattern folder another path.
std::function<void(xml::Document&)> NetPatternPathIs(std::function<std::string()> path) {
  // The path comes as a function and is worked out when the change runs. The table of cases is
  // built during static initialization, before main, which is too early to ask the test
  // environment for its folders.
  return [path](xml::Document& d) { SetText(d, "/BPDefinition/Properties/NetPatternPath", path()); };
}

// The path cases show that a folder is judged by where it leads, not by how it begins:
// \"/Net/../..\" starts below the templates and still counts as outside, as does the relative
// \"../skins\". Such a path leads to a question, where Yes repairs and No refuses. An older
// version also asks, a newer one is refused without asking, and the blanks around \" 2002.001 \"
// do not appear in the message. Missing main sections end in an error that names the path not
// found.
const LoadCase kLoadCases[] = {
    {"AsShipped", {}, {}, Outcome::Opened, {}},
    {"AbsolutePathInsideTheTemplates",
     NetPatternPathIs([] { return Templates() + "/Net"; }),
     {},
     Outcome::Opened,
     {}},
    {"MissingPatternFolderDeclined",
     NetPatternPathIs([] { return "Missing"; }),
     {ui::Answer::No},
     Outcome::Refused,
     {"template folders"}},
    {"MissingPatternFolderRepaired",
     NetPatternPathIs([] { return "Missing"; }),
     {ui::Answer::Yes},
     Outcome::Opened,
     {"template folders"}},
    {"FolderOutsideTheTemplates",
     NetPatternPathIs([] { return testkit::DataPath("skins"); }),
     {ui::Answer::Yes},
     Outcome::Opened,
     {"outside the templates folder"}},
    {"FolderClimbingOutOfTheTemplates",
     NetPatternPathIs([] { return Templates() + "/Net/../.."; }),
     {ui::Answer::No},
     Outcome::Refused,
     {"template folders"}},
    {"RelativePathClimbingOut",
     NetPatternPathIs([] { return "../skins"; }),
     {ui::Answer::No},
     Outcome::Refused,
     {"template folders"}},
    {"NoVersion",
     [](xml::Document& d) { Remove(d, "/BPDefinition/Properties/Version"); },
     {},
     Outcome::Opened,
     {}},
    {"OlderLayoutDeclined",
     [](xml::Document& d) { SetText(d, "/BPDefinition/Properties/Version", "2000.9"); },
     {ui::Answer::No},
     Outcome::Refused,
     {"made with an older version of Flowquill. Do you want to update it?"}},
    {"NewerRelease",
     [](xml::Document& d) { SetText(d, "/BPDefinition/Properties/Version", " 2002.001 "); },
     {},
     Outcome::Refused,
     {"newer version of Flowquill and cannot be opened. Version: 2002.001"}},
    {"NoNets",
     [](xml::Document& d) { Remove(d, "/BPDefinition/KorvanBPGraph/Nets"); },
     {},
     Outcome::Error,
     {"Claims.wfz' cannot be opened", "/BPDefinition/KorvanBPGraph/Nets"}},
    {"NoBusinessProcess",
     [](xml::Document& d) { Remove(d, "/BPDefinition/KorvanBPEngine/BusinessProcess"); },
     {},
     Outcome::Error,
     {"Claims.wfz' cannot be opened", "/BPDefinition/KorvanBPEngine/BusinessProcess"}},
    // the window cannot be filled without the documentation languages
    {"NoLanguages",
     [](xml::Document& d) { Remove(d, "/BPDefinition/Languages"); },
     {},
     Outcome::Error,
     {"Claims.wfz' cannot be opened", "/BPDefinition/Languages"}},
};

class DocumentLoadCases : public DocumentHome, public testing::WithParamInterface<LoadCase> {};

TEST_P(DocumentLoadCases, OpensRefusesOrReports) {
  const LoadCase& c = GetParam();
  const std::string path = Example("Claims.wfz", c.change);
  // A second, independent reading of the file, kept to compare the paths after the load with those
  // before it.
  xml::Document file;
  ASSERT_TRUE(file.load(path));
  ui.answers.assign(c.answers.begin(), c.answers.end());
  std::unique_ptr<cDocument> document = NewDocument();
  bool loaded = false;
  // Number 0 stands for no error, so the checks below can treat a load that threw and one that
  // returned alike.
  com::ComError error(0, "");
  try {
    loaded = document->DocLoad(1, path);
  } catch (const com::ComError& e) {
    error = e;
  }
  EXPECT_EQ(error.number() != 0, c.outcome == Outcome::Error) << error.description();
  EXPECT_EQ(loaded, c.outcome == Outcome::Opened);
  EXPECT_EQ(window != nullptr, c.outcome == Outcome::Opened);
  // An answer still in the queue means that the load went past a question it should have asked.
  EXPECT_TRUE(ui.answers.empty()) << "a question was not asked";
  if (c.outcome == Outcome::Error) {
    EXPECT_TRUE(testkit::EndsWith(error.source(), " cDocument.DocLoad() ")) << error.source();
    EXPECT_TRUE(ui.messages.empty());
  } else {
    EXPECT_EQ(ui.messages.size(), c.shown.empty() ? 0u : 1u);
  }
  // The error's description or the one message shown, whichever this outcome produces; empty for a
  // load that opens silently.
  const std::string text = c.outcome == Outcome::Error ? error.description()
                           : ui.messages.empty()       ? std::string()
                                                       : ui.messages.front().text;
  for (const std::string& part : c.shown) EXPECT_NE(text.find(part), std::string::npos) << text;
  if (c.outcome != Outcome::Opened) {
    // A load that was refused or failed must not leave a half-loaded process behind in the
    // document.
    EXPECT_EQ(document->GetDocumentAsXML().find("BPDefinition"), std::string::npos);
    EXPECT_FALSE(document->HasFile());
    return;
  }
  // Holds for every opened case, including NoVersion, whose file has no version element at all.
  EXPECT_EQ(TextAt(*document, "/BPDefinition/Properties/Version"), "2001.104");
  // a repair resets all three paths below the templates; paths inside the templates stay as
  // they were
  const bool repaired = !c.answers.empty();
  for (const auto& [element, folder] :
       {std::pair{"EntitiesPatternPath", "/Entities/Petri"}, std::pair{"NetPatternPath", "/Net"},
        std::pair{"BehaviorPatternPath", "/Behavior"}}) {
    const std::string at = std::string("/BPDefinition/Properties/") + element;
    // After a repair all three paths are expected below the templates, although the case changed
    // just NetPatternPath. Without one, each must equal the file's own text, so an absolute path
    // inside the templates is not rewritten as a relative one.
    EXPECT_EQ(TextAt(*document, at), repaired ? Templates() + folder : file.selectSingleNode(at).text())
        << element;
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DocumentLoadCases, testing::ValuesIn(kLoadCases),
                         [](const testing::TestParamInfo<LoadCase>& info) {
                           return std::string(info.param.name);
                         });

// Files that are no process document at all: the report names the file, the parser's reason
// and its line. Documents nested too deeply or with a document type declaration are refused
// the same way, before anything of their content is built or expanded.
struct UnreadableFile {
  const char* name;
  std::optional<std::string> content;  // nullopt: no file at all
  std::string reason;                  // "" when any reason does
  std::string line;                    // "" when the file has none
};

TEST_F(DocumentLoad, UnreadableFilesAreReportedByNameReasonAndLine) {
  const std::string tooDeep = "nested deeper than " + std::to_string(xml::kMaxNestingDepth) + " levels";
  // The parser has to stop just past the limit, near the start of the 100,000 levels, and not
  // after reading them all.
  const std::string deepLine = "line " + std::to_string(xml::kMaxNestingDepth + 2) + ")";
  const UnreadableFile files[] = {
      {"Broken.wfz", "<?xml version=\"1.0\"?>\n<BPDefinition>\n  <Properties>\n</BPDefinition>\n", "",
       "line 4)"},
      {"Missing.wfz", std::nullopt, "", ""},
      {"Deep.wfz", testkit::NestedDocument("BPDefinition", 100000), tooDeep, deepLine},
      {"Entities.wfz",
       "<?xml version=\"1.0\"?>\n<!DOCTYPE BPDefinition [\n<!ENTITY a \"aaaaaaaaaa\">\n"
       "<!ENTITY b \"&a;&a;&a;&a;&a;&a;&a;&a;&a;&a;\">\n<!ENTITY c \"&b;&b;&b;&b;&b;&b;&b;&b;&b;&b;\">\n]>\n"
       "<BPDefinition>&c;</BPDefinition>\n",
       "document type declaration", "line 2)"},
  };
  for (const UnreadableFile& file : files) {
    const std::string path = folder.file(file.name);
    // Without content nothing is written, so the load meets a path that does not exist.
    if (file.content) testkit::WriteAll(path, *file.content);
    std::unique_ptr<cDocument> document = NewDocument();
    // Reset for each file, since a window left from before would make the later null check
    // meaningless.
    window = nullptr;
    const com::ComError error = testkit::Catch([&] { document->DocLoad(1, path); });
    const std::string& text = error.description();
    EXPECT_NE(error.number(), 0) << file.name;
    // Searching backwards from position 0 can match only at the very start, so this tests for a
    // prefix.
    EXPECT_EQ(text.rfind("'" + path + "' cannot be opened: ", 0), 0u) << text;
    // Asks for more than ten characters after the prefix, so that a report without a reason fails
    // even where the table names none.
    EXPECT_GT(text.size(), ("'" + path + "' cannot be opened: ").size() + 10) << text;
    EXPECT_NE(text.find(file.reason), std::string::npos) << text;
    EXPECT_NE(text.find(file.line), std::string::npos) << text;
    EXPECT_TRUE(testkit::EndsWith(error.source(), " cDocument.DocLoad() ")) << error.source();
    EXPECT_EQ(window, nullptr);
    EXPECT_FALSE(document->HasFile());
  }
}

// The deepest menu tree the model's own walks are tested with (3,000 menu items, each inside
// the one before, some 6,000 levels of elements) is a document the program can write: it opens,
// saves and opens again.
TEST_F(DocumentLoad, TheDeepestMenuTreeOpensSavesAndReopens) {
  constexpr int kMenuDepth = 3000;
  const std::string path = Example("DeepMenus.wfz", [](xml::Document& d) {
    xml::Node menus =
        d.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/Profiles/Profile/MenuItems");
    const xml::Node model = menus.selectSingleNode("MenuItem").cloneNode(true);
    for (int i = 0; i < kMenuDepth; ++i) {
      const xml::Node item = model.cloneNode(true);
      xml::WriteValue(item.selectSingleNode("Key"), "deep-" + std::to_string(i));
      // an id of its own beside the example's items of the top level
      xml::WriteValue(item.selectSingleNode("MenuItemId"), std::to_string(100 + i));
      // The clone's own sub-items are dropped, so each level holds just the next item and the last
      // holds none, which the size check at the end relies on.
      const xml::Node inner = item.selectSingleNode("MenuItems");
      while (inner.firstChild()) inner.removeChild(inner.firstChild());
      menus.appendChild(item);
      // Steps inside the item just added, so item 1 lands within item 0, item 2 within item 1, and
      // so on down to \"deep-2999\".
      menus = inner;
    }
  });
  const std::string deepest = "deep-" + std::to_string(kMenuDepth - 1);
  std::unique_ptr<cDocument> first = Open(path);
  ASSERT_NE(window, nullptr);
  EXPECT_TRUE(ui.messages.empty());
  // Saved over the file it came from, so the second load reads what the program wrote and not what
  // the test built.
  ASSERT_TRUE(first->DocSave());
  std::unique_ptr<cDocument> second = Open(path);
  ASSERT_NE(window, nullptr);
  const std::shared_ptr<cProfile> clerk = second->GetBusinessProcess()->GetProfiles()->GetProfile("Clerk");
  EXPECT_EQ(clerk->GetMenuItemFromTree(deepest)->GetMenuItemsAsCollection().size(), 0u);
  xml::Document saved;
  ASSERT_TRUE(saved.load(path)) << saved.parseError().reason;
  // The key prefix leaves out the example's own menu items, so the count is exactly the 3,000
  // added here.
  EXPECT_EQ(saved.selectNodes("//MenuItem[starts-with(Key, 'deep-')]").size(), size_t(kMenuDepth));
}

TEST_F(DocumentLoad, LanguagesDialogReplacesTheListOnlyWhenConfirmed) {
  std::unique_ptr<cDocument> document = Open(Example());
  const std::string before = document->GetDocumentAsXML();
  // The dialog has not been told to confirm yet, so this call stands for a cancel: the XML must
  // stay the same to the letter and the window must not be refreshed.
  document->LanguagesOptions();
  EXPECT_EQ(document->GetDocumentAsXML(), before);
  EXPECT_FALSE(window->WasAsked("RefreshLanguages"));

  languagesDialog.confirm = true;
  // Plays the user's part by editing the list handed to the dialog; taking out Spanish leaves one
  // language.
  languagesDialog.edit = [](const xml::Node& languages) {
    xml::Node spanish = xml::FindKeyed(languages, "Language", "LanguageId", "Spanish");
    languages.removeChild(spanish);
  };
  document->LanguagesOptions();
  xml::Document dom;
  ASSERT_TRUE(dom.loadXML(document->GetDocumentAsXML()));
  // The confirmed list goes in as the last child of the root. The count of Languages elements
  // below shows that the old list was taken out and not merely joined by a second one.
  EXPECT_EQ(dom.documentElement().lastChild().nodeName(), "Languages");
  EXPECT_EQ(dom.selectNodes("/BPDefinition/Languages/Language").size(), 1u);
  EXPECT_EQ(dom.selectNodes("/BPDefinition/Languages").size(), 1u);
  EXPECT_TRUE(window->WasAsked("RefreshLanguages"));
  EXPECT_EQ(window->languages.selectNodes("Language").size(), 1u);
  EXPECT_TRUE(document->DocumentChanged());
  // the copy handed out is the caller's to change
  const xml::Node copy = document->GetLanguagesAvailablesforDoc();
  // Removing a node from the returned list must not reach the document, whose default language has
  // to be found as before.
  copy.removeChild(copy.firstChild());
  EXPECT_EQ(document->GetDefaultLanguageId(), "English");
}

}  // namespace
