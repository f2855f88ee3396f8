/*
 * Checks the helpers of kit::General: the error box, the path and server address rules, the
 * merging of date and time, the skin colours, new XML nodes, templates and language files. For the
 * error box, a recording log and a recording user interface stand in for the real ones, and the
 * tests read back what each was handed. Helpers that only turn one value into another run from
 * tables of inputs and expected results. Failures are caught as ComError and judged by number,
 * description and the location at the end of the source.
 */
#include "kit/General.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "cSkin.h"
#include "log/ErrorLogger.h"
#include "testkit.h"
#include "ui/recording_ui_services.h"

namespace {

using kit::General::ErrorBoxServices;

// What the error box handed to the log, call by call.
class LogRecorder : public ErrorLogger {
 public:
  // Holds copies, because the error and the texts handed to the log live on the stack of show()
  // and are gone when a test reads the record.
  struct Record {
    int32_t mode;
    int32_t number;
    std::string description, title, source, logPath;
    double maxSize;
  };
  // Keeps the arguments that the tests compare and drops the unnamed ones; of the error only the
  // number is kept.
  void LogError(int32_t, const std::string& pDescription, const std::string& pAppTitle,
                const std::string& pSource, com::ComError& pError, int32_t pMode,
                const std::string& pLogBasePath, double pMaxSize, int64_t, const std::string&,
                int32_t) override {
    records.push_back({pMode, pError.number(), pDescription, pAppTitle, pSource, pLogBasePath, pMaxSize});
  }
  std::vector<Record> records;
};

class ErrorBox : public testing::Test {
 protected:
  // ShowErrorBox may replace the title it is given, so it works on this function's own copy. The
  // copy is then saved in shownTitle, which is how a test sees what a caller would get back.
  void show(std::string title, bool visible) {
    std::string extra;
    const com::ComError error(5, "d", "s");
    kit::General::ShowErrorBox(services, "d", "s", error, extra, title, visible);
    shownTitle = title;
  }
  LogRecorder logger;
  ui::RecordingUiServices ui;
  // Points at logger and ui, which are declared above it and therefore outlive it. A test that
  // needs the other variant changes the fields before it calls show().
  ErrorBoxServices services{&logger, &ui, "Script editor", "/cfg/VireoLaunch", false, {}};
  std::string shownTitle;
};

TEST_F(ErrorBox, LogsTwiceThenShowsTheThreeLinesJoinedByCarriageReturnsOnly) {
  show("Launch", true);
  ASSERT_EQ(logger.records.size(), 2u);
  // The index doubles as the expected mode, so the loop also fixes the order of the two calls.
  for (size_t i = 0; i < 2; ++i) {
    const LogRecorder::Record& record = logger.records[i];
    EXPECT_EQ(record.mode, int32_t(i)) << "mode 0 (file) first, then 1 (console)";
    EXPECT_EQ(record.number, 5);
    EXPECT_EQ(record.description, "d");
    EXPECT_EQ(record.title, "Launch");
    EXPECT_EQ(record.source, "s");
    EXPECT_EQ(record.logPath, "/cfg/VireoLaunch");
    EXPECT_EQ(record.maxSize, 1000000.0);
  }
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Error: 5\rDescription: d\rSource: s");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::Ok);
  EXPECT_EQ(ui.messages[0].caption, "Launch");
}

TEST_F(ErrorBox, AnEmptyTitleBecomesTheEditorsCaptionForTheCaller) {
  // The empty title is filled in from the services, and the log, the box and the caller all end up
  // with the same text.
  show("", true);
  EXPECT_EQ(shownTitle, "Script editor");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].caption, "Script editor");
  EXPECT_EQ(logger.records.at(0).title, "Script editor");
}

// The variant that always logs the editor's caption: the box keeps the caller's title, or takes
// the application's title when the caller gives none.
TEST_F(ErrorBox, TheAlwaysLoggedCaptionLeavesTheBoxTheCallersOrTheApplicationsTitle) {
  services.logsEditorCaption = true;
  services.applicationTitle = "VireoAutoFormula";
  const struct {
    const char* title;
    const char* shown;
  } cases[] = {{"Functions", "Functions"}, {"", "VireoAutoFormula"}};
  for (const auto& c : cases) {
    // Both recorders go on adding across calls. Without emptying them the second case would find 4
    // records and 2 messages where 2 and 1 are expected.
    logger.records.clear();
    ui.messages.clear();
    show(c.title, true);
    ASSERT_EQ(logger.records.size(), 2u) << c.title;
    for (const LogRecorder::Record& record : logger.records) EXPECT_EQ(record.title, "Script editor");
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].caption, c.shown);
    EXPECT_EQ(shownTitle, c.shown);
  }
}

TEST_F(ErrorBox, WithoutTheShowFlagOnlyLogs) {
  show("Launch", false);
  EXPECT_EQ(logger.records.size(), 2u);
  EXPECT_TRUE(ui.messages.empty());
}

struct PathCase {
  // Becomes the last part of the test's name, so it has to be unique within its list and made of
  // letters and digits only.
  const char* name;
  std::string in;
  std::string out;
};

// GoogleTest finds this function through the type's namespace, so the two must stay together.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const PathCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ValidPath : public testing::TestWithParam<PathCase> {};

// The settings' rule, not a second one: a colon counts only after a drive letter.
TEST_P(ValidPath, FollowsTheSettingsRule) {
  EXPECT_EQ(kit::General::GetValidPath(GetParam().in), GetParam().out);
}

// A path that begins with a drive letter and colon, or with two backslashes, gets backslashes
// throughout; the others get forward slashes. In the last case the colon follows a letter too, but
// deep inside a path that begins with a slash, so "/home/u\a:b" becomes "/home/u/a:b".
INSTANTIATE_TEST_SUITE_P(Paths, ValidPath,
                         testing::Values(PathCase{"Drive", "C:/T/x.xml", "C:\\T\\x.xml"},
                                         PathCase{"Relative", "t\\x.xml", "t/x.xml"},
                                         PathCase{"NetworkShare", "\\\\srv/share/x", "\\\\srv\\share\\x"},
                                         PathCase{"PosixPathWithColon", "/home/u\\a:b", "/home/u/a:b"}),
                         [](const testing::TestParamInfo<PathCase>& info) {
                           return std::string(info.param.name);
                         });

struct MergeCase {
  const char* name;
  std::string date, time;
  double value;
};

void PrintTo(const MergeCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class MergeDateTime : public testing::TestWithParam<MergeCase> {};

TEST_P(MergeDateTime, AddsTheDigitsAsTheFractionOfTheirLength) {
  EXPECT_DOUBLE_EQ(kit::General::MergeDateTime(GetParam().date, GetParam().time), GetParam().value);
}

// The time is read as a number and divided by ten to the power of its text's length. "25" gives
// 25/100 = 0.25, while "2.5" has three characters and gives 2.5/1000 = 0.0025. A comma counts as a
// decimal point, and two empty texts give 0 instead of an error.
INSTANTIATE_TEST_SUITE_P(Pairs, MergeDateTime,
                         testing::Values(MergeCase{"OneDigit", "38000", "5", 38000.5},
                                         MergeCase{"TwoDigits", "38000", "25", 38000.25},
                                         MergeCase{"BothEmpty", "", "", 0},
                                         MergeCase{"PointInDigits", "38000", "2.5", 38000.0025},
                                         MergeCase{"CommaInDigits", "38000", "2,5", 38000.0025}),
                         [](const testing::TestParamInfo<MergeCase>& info) {
                           return std::string(info.param.name);
                         });

TEST(MergeDateTimeFailure, ATextThatIsNoNumberRaisesWithTheLocation) {
  // Only the date is wrong here; the time "5" is one that the table above accepts.
  const com::ComError error = testkit::Catch([] { kit::General::MergeDateTime("x", "5"); });
  EXPECT_EQ(error.number(), com::kTypeMismatch);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " General.MergeDateTime() ")) << error.source();
}

TEST(SkinColors, BothNamesReadTheSkinAndNoSkinRaises91) {
  xml::Document dom;
  // The colours are hexadecimal text: "10" is read as 0x10, which is 16 and not 10.
  dom.loadXML(
      "<Skin><ButtonBackColor>10</ButtonBackColor><FormForeColor>20</FormForeColor>"
      "<FormBackColor>30</FormBackColor><TabBackColor>40</TabBackColor>"
      "<ToolbarBackColor>50</ToolbarBackColor><ToolbarForeColor>60</ToolbarForeColor></Skin>");
  cSkin skin;
  skin.SetSkinXML(dom.documentElement());
  using Getter = int32_t (*)(const cSkin*);
  // The pairs stand in the order of the values in the XML above, because expected grows by 0x10
  // with each pair. A pair put in the wrong place fails itself and shifts the ones after it.
  const std::vector<std::pair<Getter, Getter>> pairs = {
      {kit::General::SkinButtonBackColor, kit::General::GetButtonBackColor},
      {kit::General::SkinColorFont, kit::General::GetColorFont},
      {kit::General::SkinFormBackColor, kit::General::GetFormBackColor},
      {kit::General::SkinTabBackColor, kit::General::GetTabBackColor},
      {kit::General::SkinToolbarBackColor, kit::General::GetToolbarBackColor},
      {kit::General::SkinToolbarColorFont, kit::General::GetToolbarColorFont}};
  int32_t expected = 0x10;
  for (const auto& [skinName, getName] : pairs) {
    EXPECT_EQ(skinName(&skin), expected);
    EXPECT_EQ(getName(&skin), expected);
    EXPECT_EQ(testkit::Catch([&] { getName(nullptr); }).number(), com::kObjectNotSet);
    expected += 0x10;
  }
}

TEST(NewNode, TrimsTheNameForTheCallerAndAttachesTheNodeNowhere) {
  std::string name = " Languages ";
  // The name is passed by reference and trimmed in place, which is why it is a variable and not a
  // literal.
  const xml::Node node = kit::General::GetNewNode(1, name);
  EXPECT_EQ(name, "Languages");
  EXPECT_EQ(node.nodeName(), "Languages");
  EXPECT_FALSE(node.parentNode());
  std::string none;
  // Type 4 asks for a CDATA section, which carries no name of its own, so an empty name is
  // accepted.
  EXPECT_EQ(kit::General::GetNewNode(4, none).nodeType(), xml::NodeType::CData);
}

TEST(Templates, LoadTheRootOrRaiseTheParsersReason) {
  testkit::TempDir dir;
  testkit::WriteAll(dir.file("Good.xml"), "<Pattern><A/></Pattern>");
  // Bad has an unclosed root and Missing is never written, yet both have to fail with the same
  // prefix and location. The names are passed without their .xml ending.
  testkit::WriteAll(dir.file("Bad.xml"), "<Pattern>");
  EXPECT_EQ(kit::General::GetPattern("Good", dir.path()).xml(), "<Pattern><A/></Pattern>");
  for (const char* name : {"Bad", "Missing"}) {
    const com::ComError error = testkit::Catch([&] { kit::General::GetPattern(name, dir.path()); });
    EXPECT_NE(error.number(), 0) << name;
    EXPECT_EQ(error.description().rfind("DOM : ", 0), 0u) << error.description();
    EXPECT_TRUE(testkit::EndsWith(error.source(), " General.GetPattern() ")) << error.source();
  }
}

TEST(LanguageFiles, AreFoundByIdInTheFolder) {
  testkit::TempDir dir;
  // An empty file is enough, since only its presence is asked for and not its content.
  testkit::WriteAll(dir.file("English.LNG"), "");
  EXPECT_TRUE(kit::General::CheckLangInDisk("English", dir.path()));
  EXPECT_FALSE(kit::General::CheckLangInDisk("Spanish", dir.path()));
}

}  // namespace

TEST(NormalizeServerUrl, CompleteWebAddressesAreNormalisedAndTheRestRefused) {
  const struct {
    const char* typed;
    std::optional<std::string> normalised;
  } cases[] = {
      {"  HTTP://Srv\\Repo//  ", "http://srv/repo"},
      {"http://srv/repo", "http://srv/repo"},
      {"HTTPS://Srv/Repo/", "https://srv/repo"},
      {"http://x", "http://x"},
      {"http://x\\\\//", "http://x"},
      {"https://s", "https://s"},
      {"ftp://x", std::nullopt},
      {"http://", std::nullopt},
      {"http:////", std::nullopt},
      {"https://", std::nullopt},
      {"https:/x", std::nullopt},
      {"http:x", std::nullopt},
      {"srv/repo/x", std::nullopt},
      {"", std::nullopt},
      {"   ", std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    EXPECT_EQ(kit::General::NormalizeServerUrl(c.typed), c.normalised);
  }
}
