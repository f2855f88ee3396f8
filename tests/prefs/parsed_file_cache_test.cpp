#include "parsed_file_cache.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "General.h"
#include "cCustomize.h"
#include "cPatternEngine.h"
#include "settings_home.h"
#include "testkit.h"

namespace {

// Settings of the same length for two template folders, so that a rewrite keeps the size.
std::string SettingsWith(const std::string& folder) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Settings><Paths><Templates>" + folder +
         "</Templates></Paths></Settings>\n";
}

struct stat StatOf(const std::string& path) {
  struct stat st {};
  EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
  return st;
}

// Gives the file the modification time `when`.
void SetModified(const std::string& path, const timespec& when) {
  const timespec times[2] = {when, when};
  ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), times, 0), 0) << path;
}

// Ways a file can change, each leaving as little as possible of its identity different.
struct Rewrite {
  const char* name;
  std::function<void(const std::string& path, const std::string& text)> apply;
};

// In place (same inode), same size, modification time in the same second as before.
const Rewrite kSameSecond{"same inode, size and second",
                          [](const std::string& path, const std::string& text) {
                            const struct stat old = StatOf(path);
                            testkit::WriteAll(path, text);
                            timespec when = old.st_mtim;
                            when.tv_nsec = when.tv_nsec == 999999999 ? when.tv_nsec - 1 : when.tv_nsec + 1;
                            SetModified(path, when);
                            ASSERT_EQ(StatOf(path).st_ino, old.st_ino);
                            ASSERT_EQ(StatOf(path).st_mtim.tv_sec, old.st_mtim.tv_sec);
                          }};
// In place, same size, and the very time of the version before: what a file system whose
// timestamps tick coarser than the time between two writes leaves of a rewrite.
const Rewrite kSameTick{"same inode, size and time", [](const std::string& path, const std::string& text) {
                          const struct stat old = StatOf(path);
                          testkit::WriteAll(path, text);
                          SetModified(path, old.st_mtim);
                          ASSERT_EQ(StatOf(path).st_ino, old.st_ino);
                        }};
// A new file renamed over the old one (new inode), same size and the very same time.
const Rewrite kNewInode{"new inode, same size and time",
                        [](const std::string& path, const std::string& text) {
                          const struct stat old = StatOf(path);
                          testkit::WriteAll(path + ".new", text);
                          SetModified(path + ".new", old.st_mtim);
                          ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
                          ASSERT_NE(StatOf(path).st_ino, old.st_ino);
                        }};
// In place with another size and the very same time.
const Rewrite kOtherSize{"same inode and time, other size",
                         [](const std::string& path, const std::string& text) {
                           const struct stat old = StatOf(path);
                           testkit::WriteAll(path, text + "\n<!-- longer -->\n");
                           SetModified(path, old.st_mtim);
                           ASSERT_EQ(StatOf(path).st_ino, old.st_ino);
                         }};

void PrintTo(const Rewrite& rewrite, std::ostream* out) { *out << rewrite.name; }

// The test name of a rewrite: its name without blanks and commas.
std::string RewriteName(const testing::TestParamInfo<Rewrite>& info) {
  std::string name;
  for (const char* c = info.param.name; *c; ++c)
    if (std::isalnum(static_cast<unsigned char>(*c))) name += *c;
  return name;
}

class ChangedSettings : public testing::TestWithParam<Rewrite> {
 protected:
  prefs_test::SettingsHome home;
};

TEST_P(ChangedSettings, NextReadSeesTheChange) {
  home.writeSettings(SettingsWith("/first/folder"));
  EXPECT_EQ(cCustomize().GetPathTemplates(), "/first/folder");
  EXPECT_EQ(prefs::General::GetDomSettings().selectSingleNode("/Settings/Paths/Templates").text(),
            "/first/folder");

  GetParam().apply(home.settingsFile(), SettingsWith("/other/folder"));

  EXPECT_EQ(cCustomize().GetPathTemplates(), "/other/folder");
  EXPECT_EQ(prefs::General::GetDomSettings().selectSingleNode("/Settings/Paths/Templates").text(),
            "/other/folder");
}

INSTANTIATE_TEST_SUITE_P(Rewrites, ChangedSettings,
                         testing::Values(kSameTick, kSameSecond, kNewInode, kOtherSize), RewriteName);

class ChangedTemplate : public testing::TestWithParam<Rewrite> {
 protected:
  void SetUp() override {
    home.writeSettings(SettingsWith(templates.path()));
    testkit::WriteAll(file(), "<Item><Value>one</Value></Item>\n");
  }
  std::string file() const { return templates.file("Item.xml"); }

  prefs_test::SettingsHome home;
  testkit::TempDir templates;
};

TEST_P(ChangedTemplate, NextPatternSeesTheChange) {
  EXPECT_EQ(cPatternEngine().GetPattern("Item").xml(), "<Item><Value>one</Value></Item>");
  GetParam().apply(file(), "<Item><Value>two</Value></Item>\n");
  EXPECT_EQ(cPatternEngine().GetPattern("Item").xml(), "<Item><Value>two</Value></Item>");
  EXPECT_EQ(cPatternEngine().GetPatternXML("Item", "", true),
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Item><Value>two</Value></Item>\n");
}

INSTANTIATE_TEST_SUITE_P(Rewrites, ChangedTemplate, testing::Values(kSameTick, kSameSecond, kNewInode),
                         RewriteName);

// A rewrite that keeps the file's whole state can only be seen when the parse was not kept: how
// long before the read the file had last changed decides. A file that had long settled is
// answered from its kept parse (a real rewrite would have given it a later time); one changed
// within the last tick, or stamped by a clock ahead of ours, is read again.
struct AgeCase {
  const char* name;
  time_t secondsAgo;
  bool rewriteSeen;
};

void PrintTo(const AgeCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class FileAge : public testing::TestWithParam<AgeCase> {};

TEST_P(FileAge, DecidesWhetherItsParseIsKept) {
  testkit::TempDir dir;
  const std::string path = dir.file("aged.xml");
  testkit::WriteAll(path, "<Root>one</Root>\n");
  timespec when{};
  ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &when), 0);
  when.tv_sec -= GetParam().secondsAgo;
  SetModified(path, when);
  xml::Document dom;
  ASSERT_TRUE(prefs::LoadParsedFile(path, dom));
  ASSERT_EQ(dom.documentElement().text(), "one");

  kSameTick.apply(path, "<Root>two</Root>\n");

  ASSERT_TRUE(prefs::LoadParsedFile(path, dom));
  EXPECT_EQ(dom.documentElement().text(), GetParam().rewriteSeen ? "two" : "one");
}

INSTANTIATE_TEST_SUITE_P(Ages, FileAge,
                         testing::Values(AgeCase{"AnHourAgo", 3600, false}, AgeCase{"JustNow", 0, true},
                                         AgeCase{"ASecondAgo", 1, true}, AgeCase{"InTheFuture", -3600, true}),
                         [](const testing::TestParamInfo<AgeCase>& info) {
                           return std::string(info.param.name);
                         });

// Gives the file a modification time an hour back: a file that had long settled.
void AgeByAnHour(const std::string& path) {
  timespec when{};
  ASSERT_EQ(::clock_gettime(CLOCK_REALTIME, &when), 0);
  when.tv_sec -= 3600;
  SetModified(path, when);
}

// Loads in a row do not look at a settled file each time; another program's rewrite is seen
// within a second, the program's own write of the settings at once.
TEST(ParsedFileCache, ASettledFileRewrittenIsSeenWithinASecondAndOwnSettingsAtOnce) {
  testkit::TempDir dir;
  const std::string path = dir.file("settled.xml");
  testkit::WriteAll(path, "<Root>one</Root>\n");
  AgeByAnHour(path);
  xml::Document dom;
  ASSERT_TRUE(prefs::LoadParsedFile(path, dom));
  testkit::WriteAll(path, "<Root>two, longer</Root>\n");
  ::usleep(1000 * 1000);
  ASSERT_TRUE(prefs::LoadParsedFile(path, dom));
  EXPECT_EQ(dom.documentElement().text(), "two, longer");

  prefs_test::SettingsHome home;
  home.installFixture();
  AgeByAnHour(home.settingsFile());
  for (const char* folder : {"/one", "/two"}) {
    cCustomize().SetTemplatesPath(folder);
    AgeByAnHour(home.settingsFile());
    EXPECT_EQ(cCustomize().GetPathTemplates(), folder);
  }
}

TEST(ParsedFileCache, HandsOutDocumentsOfTheirOwnWithEverythingTheFileHolds) {
  testkit::TempDir dir;
  const std::string path = dir.file("kept.xml");
  const std::string text =
      "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!-- before -->\n<?note keep?>\n"
      "<Root a=\"1\"><Data xmlns:dt=\"urn:schemas-microsoft-com:datatypes\" dt:dt=\"bin.base64\">AAE=</Data>"
      "<Text><![CDATA[x]]></Text></Root>\n<!-- after -->\n";
  testkit::WriteAll(path, text);
  xml::Document plain;
  ASSERT_TRUE(plain.load(path));

  for (int round = 0; round < 3; ++round) {
    SCOPED_TRACE(round);
    xml::Document dom;
    ASSERT_TRUE(prefs::LoadParsedFile(path, dom));
    EXPECT_EQ(dom.xml(), plain.xml());
    EXPECT_EQ(dom.documentElement().selectSingleNode("Data").nodeTypedValue(), (std::vector<uint8_t>{0, 1}));
    dom.documentElement().setAttribute("a", "changed");  // no later load sees it
    dom.documentElement().appendChild(dom.createElement("Extra"));
  }

  std::string read;
  EXPECT_TRUE(
      prefs::ReadParsedFile(path, [&](const xml::Document& dom) { read = dom.documentElement().xml(); }));
  EXPECT_EQ(read, plain.documentElement().xml());
}

TEST(ParsedFileCache, AFileThatCannotBeParsedIsReportedOnEveryLoad) {
  testkit::TempDir dir;
  const std::string path = dir.file("file.xml");
  bool ran = false;
  const auto reader = [&](const xml::Document&) { ran = true; };
  xml::Document dom;

  EXPECT_FALSE(prefs::LoadParsedFile(path, dom));  // missing
  EXPECT_NE(dom.parseError().errorCode, 0);
  EXPECT_FALSE(prefs::ReadParsedFile(path, reader));

  testkit::WriteAll(path, "<Good/>");
  ASSERT_TRUE(prefs::LoadParsedFile(path, dom));
  EXPECT_EQ(dom.documentElement().nodeName(), "Good");

  kSameSecond.apply(path, "<Bad>");  // broken, same size and second
  for (int round = 0; round < 2; ++round) {
    EXPECT_FALSE(prefs::LoadParsedFile(path, dom));
    EXPECT_NE(dom.parseError().errorCode, 0);
    EXPECT_FALSE(dom.documentElement());
    EXPECT_FALSE(prefs::ReadParsedFile(path, reader));
  }
  std::filesystem::remove(path);
  EXPECT_FALSE(prefs::LoadParsedFile(path, dom));
  EXPECT_FALSE(ran);
}

TEST(ParsedFileCache, BrokenSettingsFailEveryRead) {
  prefs_test::SettingsHome home;
  home.writeSettings(SettingsWith("/first/folder"));
  EXPECT_EQ(cCustomize().GetPathTemplates(), "/first/folder");
  kOtherSize.apply(home.settingsFile(), "<Settings><Paths>");

  for (int round = 0; round < 2; ++round)
    EXPECT_COM_ERROR(cCustomize().GetPathTemplates(), com::kObjectNotSet,
                     prefs_test::Location("GetPathTemplates"));
}

TEST(ParsedFileCache, WritesThroughTheSettingsObjectAreReadBackAtOnce) {
  prefs_test::SettingsHome home;
  home.installFixture();
  for (const char* folder : {"/one", "/two", "/three"}) {
    cCustomize().SetTemplatesPath(folder);
    EXPECT_EQ(cCustomize().GetPathTemplates(), folder);
  }
}

}  // namespace
