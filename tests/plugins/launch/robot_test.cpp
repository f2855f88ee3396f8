/*
 * Checks how cRobot reads and writes the EvalCode and Language texts of a free definition, and
 * that the shipped VireoLaunch data works with it. The robot works on an element of the fixture's
 * own document, so the tests write through the robot and then look at the DOM. A definition has to
 * be given before a text is read or written; some failure cases leave it out to get the error. The
 * tests on shipped data prepare a config folder in a temporary home first, except the language
 * test, which reads the plugin's folder directly.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "cRobot.h"
#include "catalogue_offers.h"
#include "com/com_error.h"
#include "config_folder.h"
#include "kit/General.h"
#include "lang/LanguageCatalog.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The kinds of the children of `element`, in order ("#cdata-section", "#text", "b").
std::vector<std::string> ChildKinds(const xml::Node& element) {
  std::vector<std::string> kinds;
  for (const xml::Node& child : element.childNodes()) kinds.push_back(child.nodeName());
  return kinds;
}

// A free definition parsed from `script` (the content of `Script`) and handed to a cRobot.
class Robot : public testing::Test {
 protected:
  // The script is spliced in as markup, so a text containing < or & has to arrive escaped or
  // inside a CDATA section.
  void Give(const std::string& script) {
    ASSERT_TRUE(dom.loadXML("<FreeDefinition><RobotScript><Script>" + script +
                            "</Script></RobotScript></FreeDefinition>"));
    robot.SetFreeDefinition(dom.documentElement());
  }
  xml::Node At(const std::string& name) const {
    return dom.documentElement().selectSingleNode("RobotScript/Script/" + name);
  }

  // Declared before the robot and so destroyed after it: the document outlives the element the
  // robot was given.
  xml::Document dom;
  cRobot robot;
};

TEST_F(Robot, ReadsBothTextsUnchanged) {
  Give("<EvalCode><![CDATA[If a < b Then x = \"&amp;\"]]></EvalCode><Language>JScript</Language>");
  // Inside CDATA "&amp;" is five plain characters, so the getter must not turn it into a single
  // "&".
  EXPECT_EQ(robot.GetEvalCode(), "If a < b Then x = \"&amp;\"");
  EXPECT_EQ(robot.GetLanguage(), "JScript");
}

// One of the two texts of the free definition, by its setter, getter and element.
struct Field {
  // Serves as the last step of the element's path and as the test's name, so it must be a valid,
  // unique test name too.
  const char* element;
  // Pointers to members let one test body run for both texts, called as (robot.*field.set)(value).
  void (cRobot::*set)(const std::string&);
  std::string (cRobot::*get)() const;
  const char* other;  // the element the writes must leave alone
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the raw bytes
// of the struct.
void PrintTo(const Field& pCase, std::ostream* pOut) { *pOut << pCase.element; }

// Robot already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class RobotField : public Robot, public testing::WithParamInterface<Field> {};

TEST_P(RobotField, AnEmptyElementGainsOneCdataAndASecondSetReplacesIt) {
  const Field& field = GetParam();
  Give("<EvalCode/><Language/>");
  (robot.*field.set)("x = \"<b>\" & y");
  EXPECT_EQ(ChildKinds(At(field.element)), (std::vector<std::string>{"#cdata-section"}));
  (robot.*field.set)("MsgBox ]]> done");
  // Still one child: a setter that appended would leave two sections here and run both texts
  // together.
  EXPECT_EQ(ChildKinds(At(field.element)), (std::vector<std::string>{"#cdata-section"}));
  EXPECT_EQ((robot.*field.get)(), "MsgBox ]]> done");
  EXPECT_FALSE(At(field.other).hasChildNodes());

  // "]]>" ends a CDATA section, so a raw write would break the saved document. Parsing the output
  // again shows that the value survives; only the text is compared, which leaves open how many
  // sections carry it.
  xml::Document reloaded;
  ASSERT_TRUE(reloaded.loadXML(dom.xml()));
  EXPECT_EQ(
      reloaded.documentElement().selectSingleNode(std::string("RobotScript/Script/") + field.element).text(),
      "MsgBox ]]> done");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, RobotField,
    testing::Values(Field{"EvalCode", &cRobot::SetEvalCode, &cRobot::GetEvalCode, "Language"},
                    Field{"Language", &cRobot::SetLanguage, &cRobot::GetLanguage, "EvalCode"}),
    [](const testing::TestParamInfo<Field>& info) { return std::string(info.param.element); });

// A set changes the first child's content and keeps its kind, while the getter joins all children:
// "old" becomes "<new>", the section " tail" stays, and the result is "<new> tail".
TEST_F(Robot, OnlyTheFirstChildIsReplacedAndATextChildStaysText) {
  Give("<EvalCode>old<![CDATA[ tail]]></EvalCode><Language>VBScript</Language>");
  robot.SetEvalCode("<new>");
  EXPECT_EQ(ChildKinds(At("EvalCode")), (std::vector<std::string>{"#text", "#cdata-section"}));
  EXPECT_EQ(robot.GetEvalCode(), "<new> tail");
  robot.SetLanguage("JScript");
  EXPECT_EQ(ChildKinds(At("Language")), (std::vector<std::string>{"#text"}));
  EXPECT_EQ(robot.GetLanguage(), "JScript");
}

TEST_F(Robot, KeepsTheGivenElementItselfAndWritesIntoIt) {
  Give("<EvalCode/><Language/>");
  robot.SetEvalCode("Run");
  EXPECT_TRUE(robot.GetFreeDefinition() == dom.documentElement());
  EXPECT_EQ(dom.documentElement().selectSingleNode("RobotScript/Script/EvalCode").text(), "Run");
  // A robot that was given nothing returns an empty node, which tests false.
  EXPECT_FALSE(cRobot().GetFreeDefinition());
}

struct FailureCase {
  const char* name;
  const char* script;  // null: no free definition is set
  // A plain function pointer is enough because the lambdas in the table capture nothing.
  void (*call)(cRobot&);
  // The blanks at both ends are part of the expected location.
  const char* location;
};

void PrintTo(const FailureCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Each "Missing" row supplies the other element, so Script itself exists and the error comes from
// the absent text alone.
const FailureCase kFailures[] = {
    {"ReadScriptUnset", nullptr, [](cRobot& r) { r.GetEvalCode(); }, " cRobot.GetEvalCode() "},
    {"WriteScriptUnset", nullptr, [](cRobot& r) { r.SetEvalCode("x"); }, " cRobot.SetEvalCode() "},
    {"ReadScriptMissing", "<Language/>", [](cRobot& r) { r.GetEvalCode(); }, " cRobot.GetEvalCode() "},
    {"WriteScriptMissing", "<Language/>", [](cRobot& r) { r.SetEvalCode("x"); }, " cRobot.SetEvalCode() "},
    {"ReadLanguageMissing", "<EvalCode/>", [](cRobot& r) { r.GetLanguage(); }, " cRobot.GetLanguage() "},
    {"WriteLanguageMissing", "<EvalCode/>", [](cRobot& r) { r.SetLanguage("x"); }, " cRobot.SetLanguage() "},
};

class RobotFailure : public Robot, public testing::WithParamInterface<FailureCase> {};

TEST_P(RobotFailure, RaisesObjectNotSetWithItsLocationAndChangesNothing) {
  // A null script must not reach Give, which takes a std::string; the robot then stays without a
  // definition and the document stays empty.
  if (GetParam().script) Give(GetParam().script);
  // Taken after Give and before the call, so the comparison below catches a setter that creates
  // the missing element before it raises.
  const std::string before = dom.xml();
  EXPECT_COM_ERROR(GetParam().call(robot), com::kObjectNotSet, GetParam().location);
  EXPECT_EQ(dom.xml(), before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RobotFailure, testing::ValuesIn(kFailures),
                         [](const testing::TestParamInfo<FailureCase>& info) {
                           return std::string(info.param.name);
                         });

// A config folder of its own, prepared from the shipped settings as on a first start.
class ShippedLaunchData : public testing::Test {
 protected:
  // The members are constructed before SetUp runs, so FLOWQUILL_HOME already points to the
  // temporary folder when the settings are prepared.
  void SetUp() override { prefs::PrepareConfigFolder(); }

  // Must stay above env, whose initializer reads this path.
  testkit::TempDir home;
  testkit::ScopedEnv env{"FLOWQUILL_HOME", home.path()};
};

TEST_F(ShippedLaunchData, TheDefaultTemplateIsAnEmptyVBScriptFreeDefinition) {
  const xml::Node pattern = kit::General::GetPattern("VireoLaunch", testkit::DataPath("plugins/VireoLaunch"));
  ASSERT_TRUE(pattern);
  EXPECT_EQ(pattern.nodeName(), "FreeDefinition");
  cRobot robot;
  robot.SetFreeDefinition(pattern);
  EXPECT_EQ(robot.GetEvalCode(), "");
  EXPECT_EQ(robot.GetLanguage(), "VBScript");
  // A setter keeps an existing text child as text, so getting a CDATA section here also shows that
  // the template's EvalCode holds no text node.
  robot.SetEvalCode("Run");
  EXPECT_EQ(ChildKinds(pattern.selectSingleNode("RobotScript/Script/EvalCode")),
            (std::vector<std::string>{"#cdata-section"}));
}

TEST_F(ShippedLaunchData, TheCatalogueOffersTheLauncherWithItsDataFolder) {
  const xml::Node catalogue = cCustomize().GetLauncherDispatchers();
  ASSERT_TRUE(catalogue);
  // An error reported for any entry fails the test, even when the launcher itself is still
  // offered.
  const std::vector<xml::Node> offered = prefs::DispatchersOffered(
      catalogue, "Activity",
      [](const xml::Node&, const com::ComError& error) { ADD_FAILURE() << error.description(); });
  const auto launcher = std::find_if(offered.begin(), offered.end(), [](const xml::Node& offer) {
    return offer.selectSingleNode("ExeName").text() == "VireoLaunch";
  });
  // Has to stop the test here, since the iterator is dereferenced next.
  ASSERT_NE(launcher, offered.end());
  const xml::Node entry = *launcher;
  // Looking the entry up by its two type values must lead back to this same entry, so no other
  // entry answers for that pair.
  EXPECT_TRUE(prefs::FindDispatcher(catalogue, entry.selectSingleNode("Type").text(),
                                    entry.selectSingleNode("InterfaceType").text()) == entry);
  EXPECT_EQ(entry.selectSingleNode("ExeName").text(), "VireoLaunch");
  EXPECT_EQ(entry.selectSingleNode("Functions").text(), "1");
  EXPECT_EQ(entry.selectSingleNode("Path").text(), prefs::DataFolder() + "/plugins/VireoLaunch");
  // The offered path has to be usable as it stands for loading the template.
  EXPECT_TRUE(kit::General::GetPattern("VireoLaunch", entry.selectSingleNode("Path").text()));
}

TEST(LaunchLanguages, BothLanguagesCaptionEveryControlOfTheScriptEditor) {
  const char* const keys[] = {
      "Caption",    "cmdOk",   "cmdCancel", "lblDescription",  "lblScript",      "lblExecutionEngine",
      "cmdCut",     "cmdCopy", "cmdPaste",  "cmdColorizeCode", "cmdCheckSyntax", "cmbScriptLanguage",
      "MsgScriptOk"};
  for (const char* language : {"English", "Spanish"}) {
    // A new catalogue for each language, so an English text cannot stand in for a missing Spanish
    // one.
    LanguageCatalog catalog;
    ASSERT_TRUE(catalog.LoadLanguage(language, testkit::DataPath("plugins/VireoLaunch/languages")));
    for (const char* key : keys) EXPECT_NE(catalog.GetText("frmMain", key), "") << language << " " << key;
    EXPECT_NE(catalog.GetText("frmPreviewProcess", "Caption"), "") << language;
  }
}

}  // namespace
