#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>
#include <string>

#include "General.h"
#include "cCustomize.h"
#include "com/convert.h"
#include "config_folder.h"
#include "fs/files.h"
#include "services_home.h"
#include "settings_access.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// A settings file the XML layer refuses, as a crash of another program or a hand edit may
// leave it in a fresh config folder.
struct RefusedCase {
  const char* name;
  std::function<void(const std::string&)> make;
};

void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

class SettingsAtStart : public studio_test::ServicesHome {
 protected:
  void TearDown() override {
    prefs::UseSettingsFile();
    ServicesHome::TearDown();
  }
};

class RefusedSettings : public SettingsAtStart, public testing::WithParamInterface<RefusedCase> {};

// The bytes of a regular file, or what else the path names, so that a pipe is never read.
std::string Content(const std::string& path) {
  switch (fs::KindOfFile(path)) {
    case fs::FileKind::Regular:
      return testkit::ReadAll(path);
    case fs::FileKind::Special:
      return "a special file";
    default:
      return "no regular file";
  }
}

// The program starts on the settings it was installed with, says which file it could not read
// and why, and never writes over that file, whatever the session changes.
TEST_P(RefusedSettings, AreToldAndTheProgramRunsOnTheShippedOnesLeavingTheFile) {
  const std::string path = prefs::SettingsPath();
  ::unlink(path.c_str());
  GetParam().make(path);
  const std::string left = Content(path);
  xml::Document refused;
  const std::string reason = refused.load(path) ? "no es un archivo de configuración de Flowquill"
                                                : com::Trim(refused.parseError().reason);

  VireoStudio::General::PrepareSettings();
  ASSERT_EQ(ui.messages.size(), 1u);
  const std::string& told = ui.messages[0].text;
  // In the language of the shipped settings, Spanish.
  EXPECT_EQ(told.rfind("'" + path + "' no se puede leer.", 0), 0u) << told;
  EXPECT_NE(told.find(reason), std::string::npos) << told;
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Warning);

  // The shipped settings, their folders those of this installation.
  const cCustomize settings;
  EXPECT_EQ(settings.GetCantidadUndo(), 21);
  EXPECT_EQ(settings.GetPathLanguages(), prefs::DataFolder() + "/languages");
  EXPECT_EQ(settings.GetWordDocumentationPath(), prefs::ConfigFolder() + "/documentation");
  settings.SetLastOpened("/somewhere/else");
  EXPECT_EQ(settings.GetPathLastOpened(), "/somewhere/else");
  EXPECT_EQ(Content(path), left) << "the user's file is never written over";
}

INSTANTIATE_TEST_SUITE_P(
    Files, RefusedSettings,
    testing::Values(
        RefusedCase{"Damaged",
                    [](const std::string& p) { testkit::WriteAll(p, "<Settings><Paths><Templates>"); }},
        RefusedCase{"TooDeep",
                    [](const std::string& p) {
                      std::string deep = "<Settings>";
                      for (int i = 0; i < xml::kMaxNestingDepth + 5; ++i) deep += "<a>";
                      testkit::WriteAll(p, deep);
                    }},
        RefusedCase{
            "AnotherRoot",
            [](const std::string& p) { testkit::WriteAll(p, "<?xml version=\"1.0\"?><Foo><Bar/></Foo>"); }},
        RefusedCase{"NoPaths",
                    [](const std::string& p) { testkit::WriteAll(p, "<Settings><Default/></Settings>"); }},
        RefusedCase{"APipe", [](const std::string& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }}),
    [](const testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

// A file that loads is left to the program as it is: nothing is said.
TEST_F(SettingsAtStart, AFileThatLoadsIsTakenAsItIs) {
  cCustomize().SetLastOpened("/kept");
  VireoStudio::General::PrepareSettings();
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(prefs::SettingsInMemory());
  EXPECT_EQ(cCustomize().GetPathLastOpened(), "/kept");
}

}  // namespace
