/*
 * Runs the cCustomize members that read and write folders, languages and Office tools against a
 * settings file reached through `home`. Most suites are tables of cases fed to one test body. A
 * write test makes the same change by hand in an expected document, calls the setter and compares
 * whole files, so a setter that also touched another element would fail. A failure test removes an
 * element, expects com::kObjectNotSet with the member's own location, and requires the settings
 * text to be the same afterwards. Mostly a fresh cCustomize is built per call, so a value written
 * by one call reaches the next without sharing an object.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cCustomize.h"
#include "case_name.h"
#include "settings_home.h"
#include "testkit.h"
#include "xml/keyed.h"

using prefs_test::CompleteFixture;
using prefs_test::Location;
using prefs_test::Reloaded;
using prefs_test::SettingsHome;

namespace {

using Getter = std::function<std::string(const cCustomize&)>;
using Setter = std::function<void(const cCustomize&, const std::string&)>;

// A getter of one simple value, its element and what it gives on the complete fixture.
struct SimpleGetter {
  // Serves as the test name suffix and as the member in the expected error location, so it has to
  // be the exact member name.
  const char* name;
  Getter get;
  // Path below /Settings, without a leading slash; the tests add the prefix where they need the
  // full path.
  const char* element;
  std::string stored;
};

// GoogleTest finds this overload by the type's namespace and uses it to describe the parameter in
// messages; without it the record would be dumped as raw bytes.
void PrintTo(const SimpleGetter& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// A setter of one simple value, its element and the getter that reads the value back as
// written (none where the getter changes it or there is none).
struct SimpleSetter {
  const char* name;
  // Takes a const cCustomize, which lets the tests pass a temporary and ties the table to setters
  // that are const members.
  Setter set;
  const char* element;
  // May be an empty function, so it has to be tested before it is called.
  Getter get;
};

void PrintTo(const SimpleSetter& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Expands to two initializers, the member's name as text and a lambda calling it, so a row of
// three items fills the four fields of SimpleGetter. Taking both from one token keeps the expected
// error location in step with the member called.
#define GETTER(member) #member, [](const cCustomize& c) { return c.member(); }
#define SETTER(member) #member, [](const cCustomize& c, const std::string& v) { c.member(v); }
// Gives only the lambda: errors of a setter row are located by the setter's name, so the getter's
// name is not needed.
#define READ_BACK(member) [](const cCustomize& c) { return c.member(); }

// The stored texts have to agree with the complete fixture. Images and Functions/Path keep their
// outer spaces, which shows that these getters do not trim, and Paths/LastSaved shows that an
// element present but empty reads "" instead of failing.
const SimpleGetter kSimpleGetters[] = {
    {GETTER(GetPathApplication), "Paths/Application", "/opt/fq/app"},
    {GETTER(GetPathDataExchange), "DataExchange/Path", "/opt/fq/exchange"},
    {GETTER(GetPathLanguages), "Paths/Languages", "/opt/fq/languages"},
    {GETTER(GetPathSkins), "Paths/Skins", "/opt/fq/skins"},
    {GETTER(GetPathImages), "Paths/Images", " /opt/fq/images "},
    {GETTER(GetPathImagesVerticals), "Paths/ImagesVerticals", "/opt/fq/verticals"},
    {GETTER(GetPathLastOpened), "Paths/LastOpened", "/home/u/opened"},
    {GETTER(GetPathLastSaved), "Paths/LastSaved", ""},
    {GETTER(GetPathTemplates), "Paths/Templates", "/opt/fq/templates"},
    {GETTER(GetPatternsPath), "Paths/PatternsUser", "/home/u/my patterns"},
    {GETTER(GetCurrentLanguage), "Default/Language", "English"},
    {GETTER(GetDefinitionTemplateName), "Default/DefinitionTemplateName", "BPDefinition"},
    {GETTER(GetFunctionsExeName), "Functions/ExeName", "VireoFormulas"},
    {GETTER(GetPathFunctions), "Functions/Path", " /opt/fq/functions "},
    {GETTER(GetWordDocumentationPath), "WordDocumentation/Path", "/home/u/doc"},
    {GETTER(GetWordDocumentationPathImages), "WordDocumentation/PathImages", "/home/u/doc/Images"},
};

// A nullptr in the last column becomes an empty Getter, and such a row is checked through the
// stored file alone. SetPatternPath writes Paths/PatternsUser, the user's choice, and not the
// default in Paths/Patterns.
const SimpleSetter kSimpleSetters[] = {
    {SETTER(SetLanguagesPath), "Paths/Languages", READ_BACK(GetPathLanguages)},
    {SETTER(SetSkinsPath), "Paths/Skins", READ_BACK(GetPathSkins)},
    {SETTER(SetImagesPath), "Paths/Images", READ_BACK(GetPathImages)},
    {SETTER(SetImagesVerticalsPath), "Paths/ImagesVerticals", READ_BACK(GetPathImagesVerticals)},
    {SETTER(SetLastOpened), "Paths/LastOpened", READ_BACK(GetPathLastOpened)},
    {SETTER(SetLastSaved), "Paths/LastSaved", READ_BACK(GetPathLastSaved)},
    {SETTER(SetTemplatesPath), "Paths/Templates", READ_BACK(GetPathTemplates)},
    {SETTER(SetPatternPath), "Paths/PatternsUser", READ_BACK(GetPatternsPath)},
    {SETTER(SetCurrentLanguage), "Default/Language", READ_BACK(GetCurrentLanguage)},
    {SETTER(SetCurrentSkin), "Default/Skin", nullptr},
    {SETTER(SetDocDefaultLanguage), "Documentation/DefaultLanguage", nullptr},
};

#undef GETTER
#undef SETTER
#undef READ_BACK

// The parameterized base is handed to the settings fixture as a template argument, which gives one
// class both `home` and GetParam().
class SimpleGetters : public prefs_test::CompleteSettingsOf<testing::TestWithParam<SimpleGetter>> {};

TEST_P(SimpleGetters, ReadTheirOwnElement) { EXPECT_EQ(GetParam().get(cCustomize()), GetParam().stored); }

TEST_P(SimpleGetters, FailWith91WhenTheirElementIsMissing) {
  home.removeElement(GetParam().element);
  // Taken after the element is removed, so the comparison below covers the getter alone: a failing
  // read must not put the element back.
  const std::string before = home.settingsText();
  EXPECT_COM_ERROR(GetParam().get(cCustomize()), com::kObjectNotSet, Location(GetParam().name));
  EXPECT_EQ(home.settingsText(), before);
}

// The last argument names the tests. GoogleTest accepts only letters, digits and underscores
// there, and the names must differ within the suite; member names meet both.
INSTANTIATE_TEST_SUITE_P(Members, SimpleGetters, testing::ValuesIn(kSimpleGetters),
                         [](const testing::TestParamInfo<SimpleGetter>& info) {
                           return std::string(info.param.name);
                         });

class SimpleSetters : public prefs_test::CompleteSettingsOf<testing::TestWithParam<SimpleSetter>> {};

TEST_P(SimpleSetters, WriteOnlyTheirOwnElement) {
  // The inner space and the backslash have to come back as given, so a setter that converted
  // separators would fail here.
  const std::string value = "/srv/new value\\x";
  xml::Document expected = CompleteFixture();
  xml::WriteValue(expected.selectSingleNode(std::string("/Settings/") + GetParam().element), value);

  GetParam().set(cCustomize(), value);

  // The left side was loaded from disk, so the expected document goes through Reloaded before the
  // two markups are compared.
  EXPECT_EQ(home.load().xml(), Reloaded(expected));
  // Calling an empty std::function would throw, so rows without a getter stop at the file
  // comparison.
  if (GetParam().get) {
    EXPECT_EQ(GetParam().get(cCustomize()), value);
  }
}

TEST_P(SimpleSetters, FailWith91WhenTheirElementIsMissing) {
  home.removeElement(GetParam().element);
  const std::string before = home.settingsText();
  EXPECT_COM_ERROR(GetParam().set(cCustomize(), "/x"), com::kObjectNotSet, Location(GetParam().name));
  EXPECT_EQ(home.settingsText(), before);
}

INSTANTIATE_TEST_SUITE_P(Members, SimpleSetters, testing::ValuesIn(kSimpleSetters),
                         [](const testing::TestParamInfo<SimpleSetter>& info) {
                           return std::string(info.param.name);
                         });

// The folders of the last picture and the last printed file: a settings file from before them
// (the complete fixture) reads "", the first store adds the element to `Paths`, and each reads
// back only its own.
class OutputFolders : public prefs_test::CompleteSettingsOf<testing::Test> {};

// Unlike the getters in the table above, these two take a missing element as "" and do not raise
// an error.
TEST_F(OutputFolders, ReadEmptyFromAnOlderFileAndAreAddedWhenFirstStored) {
  const cCustomize settings;
  const std::string before = home.settingsText();
  EXPECT_EQ(settings.GetPathLastExported(), "");
  EXPECT_EQ(settings.GetPathLastPrinted(), "");
  // Reading must not add the missing elements; only a store does.
  EXPECT_EQ(home.settingsText(), before);
  settings.SetLastExported("/home/u/pictures");
  EXPECT_EQ(settings.GetPathLastExported(), "/home/u/pictures");
  EXPECT_EQ(settings.GetPathLastPrinted(), "");
  settings.SetLastPrinted("/home/u/prints");
  // The second store of this folder comes after the other one, to show that it replaces the text,
  // adds no second element and leaves LastPrinted alone.
  settings.SetLastExported("/home/u/other pictures");
  EXPECT_EQ(settings.GetPathLastExported(), "/home/u/other pictures");
  EXPECT_EQ(settings.GetPathLastPrinted(), "/home/u/prints");
  const xml::Document stored = home.load();
  EXPECT_EQ(stored.selectNodes("/Settings/Paths/LastExported").size(), 1u);
  EXPECT_EQ(stored.selectSingleNode("/Settings/Paths/LastPrinted").text(), "/home/u/prints");
}

// The patterns folder: the user's last choice, else the default folder, which then becomes the
// user's choice.
struct PatternsCase {
  const char* name;
  std::optional<std::string> user;      // the text of Paths/PatternsUser; nullopt: no element
  std::optional<std::string> patterns;  // the text of Paths/Patterns; nullopt: no element
  std::string result;                   // "" with `fails`
  // The text of Paths/PatternsUser after the call; not looked at when `fails` is set.
  std::string userAfter;
  bool fails;
};

void PrintTo(const PatternsCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class PatternsPath : public prefs_test::CompleteSettingsOf<testing::TestWithParam<PatternsCase>> {};

// Checks the result, what is written back and, with a second call, that the choice lasts.
TEST_P(PatternsPath, FallsBackToTheDefaultFolderAndStoresIt) {
  const PatternsCase& c = GetParam();
  // Brings both elements to the state the case asks for: a text is set, nullopt removes the
  // element. The two pairs must deduce to the same type, since they share one initializer list.
  for (const auto& [element, text] :
       {std::pair{"Paths/PatternsUser", c.user}, std::pair{"Paths/Patterns", c.patterns}}) {
    if (text)
      home.setElementText(element, *text);
    else
      home.removeElement(element);
  }
  const std::string before = home.settingsText();

  if (c.fails) {
    EXPECT_COM_ERROR(cCustomize().GetPatternsPath(), com::kObjectNotSet, Location("GetPatternsPath"));
    EXPECT_EQ(home.settingsText(), before);
    // Leaving here also protects the `*c.user` below: the one case without a user element is a
    // failing case.
    return;
  }
  EXPECT_EQ(cCustomize().GetPatternsPath(), c.result);
  EXPECT_EQ(home.load().selectSingleNode("/Settings/Paths/PatternsUser").text(), c.userAfter);
  // A usable choice must not cause a rewrite. For "UserSet" both texts are "/home/u/p", so the
  // file has to be identical; for "UserEmpty" the text goes from "" to "/opt/p" and the comparison
  // is skipped.
  if (c.userAfter == *c.user) {
    EXPECT_EQ(home.settingsText(), before);
  }

  // A later call takes the stored choice, whatever the default folder says by then.
  if (c.patterns) home.setElementText("Paths/Patterns", "/elsewhere");
  // For "UserEmpty" the first call stored "/opt/p", so this one still gives "/opt/p" although the
  // default is now "/elsewhere".
  EXPECT_EQ(cCustomize().GetPatternsPath(), c.result);
}

// Spaces count only when nothing else is there: "   " falls back to the default, while "
// /home/u/p  " is returned with its spaces. The fallback needs a PatternsUser element to write to,
// so "UserMissing" fails even though a default folder exists.
INSTANTIATE_TEST_SUITE_P(
    Cases, PatternsPath,
    testing::Values(
        PatternsCase{"UserSet", "/home/u/p", "/opt/p", "/home/u/p", "/home/u/p", false},
        PatternsCase{"UserSetWithSpaces", "  /home/u/p  ", "/opt/p", "  /home/u/p  ", "  /home/u/p  ", false},
        PatternsCase{"UserEmpty", "", "/opt/p", "/opt/p", "/opt/p", false},
        PatternsCase{"UserOnlySpaces", "   ", "/opt/p", "/opt/p", "/opt/p", false},
        PatternsCase{"UserSetDefaultMissing", "/home/u/p", std::nullopt, "/home/u/p", "/home/u/p", false},
        PatternsCase{"UserEmptyDefaultMissing", "", std::nullopt, "", "", true},
        PatternsCase{"UserMissing", std::nullopt, "/opt/p", "", "", true}),
    [](const testing::TestParamInfo<PatternsCase>& info) { return std::string(info.param.name); });

// The Word documentation folder and its pictures folder, written together.
struct WordCase {
  const char* name;
  std::string path;
  // The given path with "/Images" appended, whatever the path ends in.
  std::string storedImages;
  std::string readPath;  // the getters trim
  std::string readImages;
};

void PrintTo(const WordCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class WordDocumentation : public prefs_test::CompleteSettingsOf<testing::TestWithParam<WordCase>> {};

// Comparing the whole file shows that one call changed both elements and nothing else.
TEST_P(WordDocumentation, WritesTheFolderAndItsImagesFolderInOneRewrite) {
  const WordCase& c = GetParam();
  xml::Document expected = CompleteFixture();
  xml::WriteValue(expected.selectSingleNode("/Settings/WordDocumentation/Path"), c.path);
  xml::WriteValue(expected.selectSingleNode("/Settings/WordDocumentation/PathImages"), c.storedImages);

  cCustomize().SetWordDocumentationPath(c.path);

  EXPECT_EQ(home.load().xml(), Reloaded(expected));
  EXPECT_EQ(cCustomize().GetWordDocumentationPath(), c.readPath);
  EXPECT_EQ(cCustomize().GetWordDocumentationPathImages(), c.readImages);
}

// The images path is built from the untrimmed folder, and trimming happens on reading. So "
// /home/u/out " stores " /home/u/out /Images", which reads "/home/u/out /Images": the leading
// space goes, the one before the separator is now inside the text and stays. An ending separator
// is doubled, and an empty folder gives "/Images".
INSTANTIATE_TEST_SUITE_P(Folders, WordDocumentation,
                         testing::Values(WordCase{"Plain", "/home/u/out", "/home/u/out/Images", "/home/u/out",
                                                  "/home/u/out/Images"},
                                         WordCase{"EndingInSeparator", "/home/u/out/", "/home/u/out//Images",
                                                  "/home/u/out/", "/home/u/out//Images"},
                                         WordCase{"Spaces", " /home/u/out ", " /home/u/out /Images",
                                                  "/home/u/out", "/home/u/out /Images"},
                                         WordCase{"Empty", "", "/Images", "", "/Images"}),
                         [](const testing::TestParamInfo<WordCase>& info) {
                           return std::string(info.param.name);
                         });

class WordDocumentationMissing : public prefs_test::CompleteSettingsOf<testing::TestWithParam<const char*>> {
};

// The parameter is the one element removed; the other is still there and could be written. The
// unchanged text shows that the setter saves nothing unless both can be set.
TEST_P(WordDocumentationMissing, WritesNeitherElement) {
  home.removeElement(GetParam());
  const std::string before = home.settingsText();
  EXPECT_COM_ERROR(cCustomize().SetWordDocumentationPath("/home/u/out"), com::kObjectNotSet,
                   Location("SetWordDocumentationPath"));
  EXPECT_EQ(home.settingsText(), before);
}

// Element paths contain a slash, which is not allowed in a test name, so they go through TextName.
INSTANTIATE_TEST_SUITE_P(Elements, WordDocumentationMissing,
                         testing::Values("WordDocumentation/Path", "WordDocumentation/PathImages"),
                         [](const auto& info) { return testkit::TextName(info.param); });

// The Office tools: 0 to 5 name their elements; other values read "" and cannot be written.
struct OfficeCase {
  // A plain integer, so that values outside the enumeration can be listed too; the test casts it.
  int32_t tool;
  std::string element;  // "" outside the enumeration
  std::string stored;
};

void PrintTo(const OfficeCase& pCase, std::ostream* pOut) { *pOut << "tool " << pCase.tool; }

class OfficeTools : public prefs_test::CompleteSettingsOf<testing::TestWithParam<OfficeCase>> {};

TEST_P(OfficeTools, ReadAndWriteTheirElement) {
  const OfficeCase& c = GetParam();
  const auto tool = static_cast<VireoSOfficeTools>(c.tool);
  EXPECT_EQ(cCustomize().GetPathOfficeApplication(tool), c.stored);

  // An empty element marks a tool without one. Reading it gave "" above, yet writing has to raise
  // an error and leave the file as it was.
  if (c.element.empty()) {
    const std::string before = home.settingsText();
    EXPECT_COM_ERROR(cCustomize().SetPathOfficeApplication(tool, "/usr/bin/x"), com::kObjectNotSet,
                     Location("SetPathOfficeApplication"));
    EXPECT_EQ(home.settingsText(), before);
    return;
  }
  xml::Document expected = CompleteFixture();
  xml::WriteValue(expected.selectSingleNode("/Settings/" + c.element), "/usr/local/bin/x");
  cCustomize().SetPathOfficeApplication(tool, "/usr/local/bin/x");
  EXPECT_EQ(home.load().xml(), Reloaded(expected));
  EXPECT_EQ(cCustomize().GetPathOfficeApplication(tool), "/usr/local/bin/x");
}

INSTANTIATE_TEST_SUITE_P(
    Tools, OfficeTools,
    testing::Values(OfficeCase{MSWord, "Office/Word/Path", "/usr/bin/word"},
                    OfficeCase{MSExcel, "Office/Excel/Path", "/usr/bin/excel"},
                    OfficeCase{MSOutlook, "Office/Outlook/Path", "/usr/bin/outlook"},
                    OfficeCase{MSAccess, "Office/Access/Path", "/usr/bin/access"},
                    OfficeCase{MSPowerPoint, "Office/PowerPoint/Path", "/usr/bin/powerpoint"},
                    OfficeCase{MSFrontPage, "Office/FrontPage/Path", "/usr/bin/frontpage"},
                    OfficeCase{6, "", ""}, OfficeCase{-1, "", ""}),
    [](const testing::TestParamInfo<OfficeCase>& info) {
      // The cases without an element are told apart by their number, 6 and -1, as an empty text
      // could not give them distinct names.
      return info.param.element.empty() ? "NoTool" + testkit::NumberName(info.param.tool)
                                        : testkit::TextName(info.param.element);
    });

// An unknown tool is answered with "" even with no settings file, while a known one needs the file
// and fails. The empty folder at the end shows that neither call created anything.
TEST(OfficeToolsWithoutSettings, AnUnknownToolReadsEmptyAndAKnownOneFails) {
  SettingsHome home;
  EXPECT_EQ(cCustomize().GetPathOfficeApplication(static_cast<VireoSOfficeTools>(6)), "");
  EXPECT_COM_ERROR(cCustomize().GetPathOfficeApplication(MSWord), com::kObjectNotSet,
                   Location("GetPathOfficeApplication"));
  EXPECT_TRUE(home.entries().empty());
}

using PathsOnTwoObjects = prefs_test::CompleteSettings;

// Both objects exist before the store, so a reader that kept values from its construction would
// give the old folder.
TEST_F(PathsOnTwoObjects, ALastSavedFolderIsSeenThroughAnotherObject) {
  const cCustomize writer;
  const cCustomize reader;
  writer.SetLastSaved("/home/u/saved");
  EXPECT_EQ(reader.GetPathLastSaved(), "/home/u/saved");
}

}  // namespace
