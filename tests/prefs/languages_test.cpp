/*
 * Checks the language side of cCustomize against real folders and a settings file: which languages
 * it lists, whether it finds one on disk, and how it stores the current language and the default
 * documentation language. Calls go through temporary cCustomize objects, so what one step sets
 * reaches the next only through state outside the object. The tests use home to inspect or damage
 * the settings file directly, without going through the members under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "cCustomize.h"
#include "lang/LanguageCatalog.h"
#include "settings_home.h"
#include "testkit.h"

using prefs_test::Location;

namespace {

using Languages = prefs_test::CompleteSettings;

TEST_F(Languages, InstalledAreTheLanguageFilesOfTheLanguagesFolder) {
  cCustomize().SetLanguagesPath(testkit::Fixture("lang"));
  EXPECT_EQ(cCustomize().GetLanguagesInstalled(), "Testing|Upper");
  EXPECT_EQ(cCustomize().GetLanguagesInstalled(", "), "Testing, Upper");

  cCustomize().SetLanguagesPath(testkit::Fixture("lang/none"));
  EXPECT_EQ(cCustomize().GetLanguagesInstalled(), "");

  // The listing reads its folder through GetPathLanguages, so the error names both members, the
  // inner one first.
  home.removeElement("Paths/Languages");
  EXPECT_COM_ERROR(cCustomize().GetLanguagesInstalled(), com::kObjectNotSet,
                   Location("GetPathLanguages") + Location("GetLanguagesInstalled"));
}

// Every language the list offers is one that the presence test finds and the catalogue loads,
// whatever the letter case of its file's extension; the name's own case counts.
TEST_F(Languages, EveryInstalledLanguageIsFoundAndLoads) {
  testkit::TempDir folder;
  for (const auto& [file, title] : {std::pair{"French.LNG", "fr"},
                                    {"English.lng", "en"},
                                    {"Twin.Lng", "upper"},
                                    {"Twin.lng", "lower"},
                                    {".lng", "none"},
                                    {"notes.txt", "none"}})
    testkit::WriteAll(folder.file(file), std::string("[Main]\nTitle=") + title + "\n");
  cCustomize().SetLanguagesPath(folder.path());

  // Six files give three names: the two Twin files share one entry, .lng has no name before its
  // extension, and notes.txt has another extension. French.LNG was written first, so the list does
  // not follow the order of writing.
  EXPECT_EQ(cCustomize().GetLanguagesInstalled(), "English|French|Twin");
  // Twin must load from Twin.lng: with both spellings present, the lower-case extension wins over
  // Twin.Lng.
  for (const auto& [name, title] : {std::pair{"English", "en"}, {"French", "fr"}, {"Twin", "lower"}}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(cCustomize().ExistLanguageInDisk(name, folder.path()));
    LanguageCatalog catalog;
    ASSERT_TRUE(catalog.LoadLanguage(name, folder.path()));
    EXPECT_EQ(catalog.GetText("Main", "Title"), title);
  }
  EXPECT_FALSE(cCustomize().ExistLanguageInDisk("french", folder.path()));
  EXPECT_FALSE(LanguageCatalog().LoadLanguage("french", folder.path()));
}

TEST_F(Languages, TheCurrentLanguageIsStoredWithoutItsFile) {
  cCustomize().SetLanguagesPath(testkit::Fixture("lang"));
  cCustomize().SetCurrentLanguage("Klingon");
  EXPECT_EQ(cCustomize().GetCurrentLanguage(), "Klingon");
  EXPECT_FALSE(
      cCustomize().ExistLanguageInDisk(cCustomize().GetCurrentLanguage(), cCustomize().GetPathLanguages()));
  cCustomize().SetCurrentLanguage("Testing");
  EXPECT_TRUE(
      cCustomize().ExistLanguageInDisk(cCustomize().GetCurrentLanguage(), cCustomize().GetPathLanguages()));
}

// The setter gets stored, the file must then hold inFile, and the getter must return read. In the
// Padded case the blanks stay in the file and only the getter drops them, giving Spanish.
struct DocLanguageCase {
  const char* name;
  std::string stored;
  std::string inFile;
  std::string read;
};

// GoogleTest finds this through the type's namespace and prints the case's name instead of its raw
// bytes.
void PrintTo(const DocLanguageCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class DocDefaultLanguage : public prefs_test::CompleteSettingsOf<testing::TestWithParam<DocLanguageCase>> {};

TEST_P(DocDefaultLanguage, IsTrimmedOrSaysNoneIsDefined) {
  cCustomize().SetDocDefaultLanguage(GetParam().stored);
  EXPECT_EQ(home.load().selectSingleNode("/Settings/Documentation/DefaultLanguage").text(),
            GetParam().inFile);
  EXPECT_EQ(cCustomize().GetDocDefaultLanguage(), GetParam().read);
}

INSTANTIATE_TEST_SUITE_P(Texts, DocDefaultLanguage,
                         testing::Values(DocLanguageCase{"Plain", "English", "English", "English"},
                                         DocLanguageCase{"Padded", "  Spanish  ", "  Spanish  ", "Spanish"},
                                         DocLanguageCase{"OnlyBlanks", "   ", "   ", "No language defined"},
                                         DocLanguageCase{"Empty", "", "", "No language defined"}),
                         [](const testing::TestParamInfo<DocLanguageCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(Languages, DocDefaultLanguageNeedsItsElement) {
  // A missing element is an error, while an empty one reads as "No language defined".
  home.removeElement("Documentation/DefaultLanguage");
  EXPECT_COM_ERROR(cCustomize().GetDocDefaultLanguage(), com::kObjectNotSet,
                   Location("GetDocDefaultLanguage"));
}

}  // namespace
