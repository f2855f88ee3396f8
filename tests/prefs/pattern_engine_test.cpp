/*
 * Checks how cPatternEngine finds a template and hands it out, as a node from GetPattern or as
 * text from GetPatternXML. Both are wrapped to give a root element, so one test body serves the
 * two. The fixture stores kTemplates as the templates folder in the settings, and a folder
 * argument takes precedence over it. Expected markup and parser errors come from loading the same
 * file directly with xml::Document, which keeps the tests independent of most template content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>

#include "cCustomize.h"
#include "cPatternEngine.h"
#include "settings_home.h"
#include "testkit.h"

namespace {

const std::string kTemplates = testkit::Fixture("prefs/templates");
const std::string kOtherTemplates = testkit::Fixture("prefs/templates_other");

// The two members, each seen as "the root element it hands out".
struct Member {
  const char* name;
  // Takes the template name, without its extension, and the folder; an empty folder means the one
  // in the settings.
  std::function<xml::Node(const std::string&, const std::string&)> root;
};

void PrintTo(const Member& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// The node is returned after `dom` has gone out of scope, so this relies on a node keeping its
// document alive. EXPECT is used because ASSERT cannot leave a function that returns a value.
xml::Node RootOfText(const std::string& text) {
  xml::Document dom;
  EXPECT_TRUE(dom.loadXML(text)) << dom.parseError().reason;
  return dom.documentElement();
}

const Member kGetPattern{"GetPattern", [](const std::string& name, const std::string& folder) {
                           return cPatternEngine().GetPattern(name, folder);
                         }};
const Member kGetPatternXML{"GetPatternXML", [](const std::string& name, const std::string& folder) {
                              return RootOfText(cPatternEngine().GetPatternXML(name, folder));
                            }};

// For kGetPattern this gives "cPatternEngine.GetPattern()", the text that the engine puts in an
// error's source.
std::string Source(const Member& member) { return std::string("cPatternEngine.") + member.name + "()"; }

// The root element of a template file as a plain load sees it.
std::string FileRootXml(const std::string& path) {
  xml::Document dom;
  EXPECT_TRUE(dom.load(path)) << dom.parseError().reason;
  return dom.documentElement().xml();
}

class PatternEngine : public prefs_test::InstalledSettings {
 protected:
  void SetUp() override {
    // The base has to run first: SetTemplatesPath needs a settings file with a Paths/Templates
    // element to write to.
    InstalledSettings::SetUp();
    cCustomize().SetTemplatesPath(kTemplates);
  }
};

TEST_F(PatternEngine, EveryCallHandsOutAFreshCopy) {
  xml::Node first = cPatternEngine().GetPattern("Activity");
  EXPECT_EQ(first.xml(), FileRootXml(kTemplates + "/Activity.xml"));
  // One change to a text and one to the structure: if the engine kept and shared a parsed
  // template, either would show up in the second call.
  first.selectSingleNode("Name").setText("changed");
  first.appendChild(first.ownerDocument().createElement("Extra"));

  xml::Node second = cPatternEngine().GetPattern("Activity");
  EXPECT_EQ(second.xml(), FileRootXml(kTemplates + "/Activity.xml"));
  EXPECT_FALSE(first.ownerDocument().sameAs(second.ownerDocument()));
}

TEST_F(PatternEngine, WholeDocumentTextHoldsTheRootMarkup) {
  const std::string whole = cPatternEngine().GetPatternXML("Activity", "", true);
  const std::string root = cPatternEngine().GetPatternXML("Activity");
  // rfind with position 0 can match only at the start, so this is a "starts with" test.
  EXPECT_EQ(whole.rfind("<?xml", 0), 0u) << whole;
  EXPECT_NE(whole.find("<!-- An activity as the tests expect it. -->"), std::string::npos) << whole;
  EXPECT_EQ(root.rfind("<Activity>", 0), 0u) << root;
  // Ties the two forms together: parsing the whole text and taking its root gives the markup that
  // the shorter call returns.
  EXPECT_EQ(RootOfText(whole).xml(), root);
  EXPECT_EQ(root, FileRootXml(kTemplates + "/Activity.xml"));
}

struct FolderCase {
  const char* name;
  std::string folder;    // the folder argument
  std::string expected;  // the file whose root comes back
};

void PrintTo(const FolderCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// PatternEngine is already a test class, so only the parameter interface is added; TestWithParam
// would bring in a second testing::Test base.
class PatternFolder : public PatternEngine,
                      public testing::WithParamInterface<std::tuple<Member, FolderCase>> {};

TEST_P(PatternFolder, ChoosesTheFolder) {
  const auto& [member, c] = GetParam();
  EXPECT_EQ(member.root("Activity", c.folder).xml(), FileRootXml(c.expected));
}

// Two members with five folders give ten tests. A blank folder falls back to the settings, and an
// ending slash or backslash still leads to the same file.
INSTANTIATE_TEST_SUITE_P(
    Folders, PatternFolder,
    testing::Combine(testing::Values(kGetPattern, kGetPatternXML),
                     testing::Values(FolderCase{"NoneGiven", "", kTemplates + "/Activity.xml"},
                                     FolderCase{"OnlySpaces", "   ", kTemplates + "/Activity.xml"},
                                     FolderCase{"Given", kOtherTemplates, kOtherTemplates + "/Activity.xml"},
                                     FolderCase{"GivenWithSeparator", kOtherTemplates + "/",
                                                kOtherTemplates + "/Activity.xml"},
                                     FolderCase{"GivenWithBackslashes", kOtherTemplates + "\\",
                                                kOtherTemplates + "/Activity.xml"})),
    [](const testing::TestParamInfo<std::tuple<Member, FolderCase>>& info) {
      // Joins both parts, as in "GetPattern_OnlySpaces", because neither is unique within the
      // combination.
      return std::string(std::get<0>(info.param).name) + "_" + std::get<1>(info.param).name;
    });

class PatternErrors : public PatternEngine, public testing::WithParamInterface<Member> {};

TEST_P(PatternErrors, BlankTemplatesFolderRaises9001) {
  for (const std::string blank : {"", "   "}) {
    cCustomize().SetTemplatesPath(blank);
    com::ComError e = testkit::Catch([&] { GetParam().root("Activity", ""); });
    EXPECT_EQ(e.number(), prefs::kTemplatePathNotSet);
    EXPECT_EQ(e.description(), "Template Path not exist in registry");
    // The member appears twice in the source, each time followed by a space; the two are compared
    // as one exact text.
    EXPECT_EQ(e.source(), Source(GetParam()) + " " + Source(GetParam()) + " ");
  }
}

TEST_P(PatternErrors, ABadTemplateRaisesTheParsersError) {
  for (const std::string name : {"Missing", "Broken"}) {
    xml::Document direct;
    // The direct load supplies the expected code and reason, and the assertion makes sure that the
    // template really cannot be loaded before they are used.
    ASSERT_FALSE(direct.load(kTemplates + "/" + name + ".xml"));
    com::ComError e = testkit::Catch([&] { GetParam().root(name, ""); });
    EXPECT_EQ(e.number(), direct.parseError().errorCode) << name;
    EXPECT_EQ(e.description(), "DOM : " + direct.parseError().reason) << name;
    EXPECT_EQ(e.source(), Source(GetParam()) + " " + Source(GetParam()) + " ") << name;
  }
}

TEST_P(PatternErrors, MissingSettingsRaise91FromTheSettings) {
  // First an empty settings file, then a well-formed one whose Paths has no Templates element;
  // both end in the same error.
  for (const std::string settings : {"", "<Settings><Paths/></Settings>"}) {
    home.writeSettings(settings);
    // The settings getter's location comes first and the engine's member follows, so the source
    // shows where the error began and what it passed through.
    EXPECT_COM_ERROR(GetParam().root("Activity", ""), com::kObjectNotSet,
                     " cCustomize.GetPathTemplates()  " + Source(GetParam()) + " ");
    // A folder of the caller's own needs no settings at all.
    EXPECT_EQ(GetParam().root("Activity", kOtherTemplates).xml(),
              FileRootXml(kOtherTemplates + "/Activity.xml"));
  }
}

INSTANTIATE_TEST_SUITE_P(Members, PatternErrors, testing::Values(kGetPattern, kGetPatternXML),
                         [](const testing::TestParamInfo<Member>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
