/*
 * Checks the General routines that read and write the update address, the last-check time and the
 * connection block of the settings file, and the comparison of version numbers. The fixture's home
 * object prepares and rereads the file, so each write is judged by what reached the disk. Failures
 * take two forms: a missing element or an unreadable file is recorded and found through
 * RecordedError, while a bad value or argument is raised as a COM error. The recorded error is
 * shared state that a later successful routine clears, which is why many calls are followed by
 * ExpectNothingRecorded.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cstring>
#include <functional>
#include <ostream>
#include <string>

#include "General.h"
#include "config_folder.h"
#include "settings_fixture.h"
#include "testkit.h"
#include "xml/xml.h"

namespace General = VireoStudio::General;
using studio_test::ScopedLocale;

namespace {

using WebServiceSettings = studio_test::SettingsFixture;

// The streamed message is evaluated only when the expectation fails, so RecordedError is
// dereferenced only if it holds an error.
void ExpectNothingRecorded() {
  EXPECT_FALSE(General::RecordedError()) << General::RecordedError()->description();
}

TEST_F(WebServiceSettings, GettersAndSettersRoundTripThroughTheFile) {
  EXPECT_EQ(General::GetURLWebService(), "http://updates.example.org/Update.asmx?wsdl");
  ExpectNothingRecorded();
  EXPECT_DOUBLE_EQ(General::GetLastCheck(), 46000.75) << "a file written with a decimal comma";
  ExpectNothingRecorded();

  General::SetLastCheck(46123.5);
  ExpectNothingRecorded();
  EXPECT_EQ(home.load().selectSingleNode("/Settings/LastCheck").text(), "46123.5");
  EXPECT_EQ(General::GetLastCheck(), 46123.5);

  xml::Node block = General::GetWebServiceConnection();
  ExpectNothingRecorded();
  ASSERT_TRUE(block);
  EXPECT_TRUE(block.parentNode().isNull()) << "a detached copy";
  EXPECT_EQ(block.selectSingleNode("Url").text(), "http://updates.example.org");
  // Changes the copy alone; the file must still say "0" until SetWebServiceConnection is given the
  // block.
  block.selectSingleNode("UseProxy").setText("1");
  EXPECT_EQ(home.load().selectSingleNode("/Settings/WebServiceConnection/UseProxy").text(), "0");

  General::SetWebServiceConnection(block);
  ExpectNothingRecorded();
  const xml::Document stored = home.load();
  // Storing replaces the old block instead of adding a second one, and the new block ends up as
  // the last child of the root.
  EXPECT_EQ(stored.selectNodes("/Settings/WebServiceConnection").size(), 1u);
  EXPECT_EQ(stored.documentElement().lastChild().nodeName(), "WebServiceConnection");
  EXPECT_EQ(General::GetWebServiceConnection().xml(), block.xml());
  EXPECT_EQ(stored.selectSingleNode("/Settings/Connection/ProxyUser").text(), "ana") << "the rest is kept";
}

TEST(ShippedWebServiceSettings, HoldEveryElementEmpty) {
  prefs_test::SettingsHome home;
  prefs::PrepareConfigFolder();
  EXPECT_EQ(General::GetURLWebService(), "");
  EXPECT_EQ(General::GetLastCheck(), 0.0);
  ASSERT_TRUE(General::GetWebServiceConnection());
  ExpectNothingRecorded();
  // This works on the shipped file because its LastCheck element exists, though empty; the setter
  // fills an element and does not create one, as the SetLastCheck entry in kMissingCases shows.
  General::SetLastCheck(46000.5);
  ExpectNothingRecorded();
  EXPECT_EQ(General::GetLastCheck(), 46000.5);
}

TEST_F(WebServiceSettings, SetWebServiceConnectionAddsTheBlockWhenThereIsNone) {
  // The block has to be fetched before its element is removed, since the getter would then give a
  // null node and record an error.
  const xml::Node block = General::GetWebServiceConnection();
  home.removeElement("WebServiceConnection");
  General::SetWebServiceConnection(block);
  ExpectNothingRecorded();
  EXPECT_EQ(home.load().documentElement().lastChild().xml(), block.xml());
}

TEST_F(WebServiceSettings, ABlankLastCheckIsZeroAndNoFailure) {
  for (const char* blank : {"", "   "}) {
    home.setElementText("LastCheck", blank);
    EXPECT_EQ(General::GetLastCheck(), 0.0);
    ExpectNothingRecorded();
  }
  home.setElementText("LastCheck", "soon");
  // Text that is neither blank nor a number is raised to the caller, unlike a missing element,
  // which is only recorded.
  EXPECT_COM_ERROR(General::GetLastCheck(), com::kTypeMismatch, " General.GetLastCheck() ");
}

TEST_F(WebServiceSettings, NoElementGivesNoConnectionBlockAndChangesNothing) {
  const std::string before = home.settingsText();
  EXPECT_COM_ERROR(General::SetWebServiceConnection(xml::Node()), com::kObjectNotSet,
                   " General.SetWebServiceConnection() ");
  // The null node has to be refused before the existing block is touched, or a failed call would
  // lose the stored connection.
  EXPECT_EQ(home.settingsText(), before);
}

// The missing-element failures are recorded, never raised; the setters then write nothing.
struct MissingCase {
  const char* name;
  const char* element;
  const char* source;
  const char* description;
  std::function<bool()> run;  // true when the routine answered its empty result
};

// SetLastCheck returns nothing to test, so its entry uses the comma operator to answer true; the
// recorded error and the unchanged file are its real checks. SetWebServiceConnection has no entry
// because it adds a missing block.
const MissingCase kMissingCases[] = {
    {"GetURLWebService", "WebService", "General.GetURLWebService", "WebService URL Not Exist!",
     [] { return General::GetURLWebService().empty(); }},
    {"GetLastCheck", "LastCheck", "General.GetLastCheck", "Last Check Date Data Not Exist!",
     [] { return General::GetLastCheck() == 0.0; }},
    {"SetLastCheck", "LastCheck", "General.SetLastCheck", "Last Check Date Data Not Exist!",
     [] { return General::SetLastCheck(46200.25), true; }},
    {"GetWebServiceConnection", "WebServiceConnection", "General.GetWebServiceConnection",
     "WebService Connection Settings Not Exist!", [] { return General::GetWebServiceConnection().isNull(); }},
};

// GoogleTest finds this by argument-dependent lookup and prints the case's name; without it, a
// failure would show the raw bytes of the struct.
void PrintTo(const MissingCase& c, std::ostream* out) { *out << c.name; }

class MissingElements : public studio_test::SettingsFixture,
                        public testing::WithParamInterface<MissingCase> {};

TEST_P(MissingElements, RecordError9001AndWriteNothing) {
  home.removeElement(GetParam().element);
  // Read after the element is removed, so the comparison below sees only what the routine itself
  // writes.
  const std::string before = home.settingsText();
  EXPECT_TRUE(GetParam().run());
  ASSERT_TRUE(General::RecordedError());
  EXPECT_EQ(General::RecordedError()->number(), 9001);
  EXPECT_EQ(General::RecordedError()->source(), GetParam().source);
  EXPECT_EQ(General::RecordedError()->description(), GetParam().description);
  EXPECT_EQ(home.settingsText(), before);
  // The next routine that succeeds clears it.
  if (std::strcmp(GetParam().element, "WebService") == 0)
    General::GetLastCheck();
  else
    General::GetURLWebService();
  // The clearing call must not need the removed element: GetLastCheck runs when WebService is
  // gone, and GetURLWebService in the other cases.
  ExpectNothingRecorded();
}

// Names each test after its routine, giving endings such as /GetLastCheck. GoogleTest requires
// these names to be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(Routines, MissingElements, testing::ValuesIn(kMissingCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A settings file that does not load: every routine records the parser's failure (not the text
// of the faulty line, which may hold a password), writes nothing, and the settings library logs
// the failure once, as it does for its own members.
TEST_F(WebServiceSettings, AMalformedFileIsRecordedByEveryRoutineAndNeverWritten) {
  const std::string broken =
      "<?xml version=\"1.0\"?>\n<Settings>\n  <Connection><ProxyPassword>hunter2</Proxy>\n"
      "  <LastCheck>46000.5</LastCheck>\n</Settings>\n";
  home.writeSettings(broken);
  const std::function<void()> routines[] = {
      [] { EXPECT_EQ(General::GetURLWebService(), ""); },
      [] { EXPECT_EQ(General::GetLastCheck(), 0.0); },
      [] { General::SetLastCheck(46200.25); },
      [] { EXPECT_TRUE(General::GetWebServiceConnection().isNull()); },
      [] {
        // A valid element from another document, so that the failure comes from loading the
        // settings file and not from a null argument.
        xml::Document other;
        ASSERT_TRUE(other.loadXML("<WebServiceConnection/>"));
        General::SetWebServiceConnection(other.documentElement());
      },
  };
  for (const auto& routine : routines) {
    routine();
    ASSERT_TRUE(General::RecordedError());
    const com::ComError& recorded = *General::RecordedError();
    EXPECT_NE(recorded.number(), 0);
    // 9001 would mean the file was read and an element was missing; here the parser's own number
    // is expected.
    EXPECT_NE(recorded.number(), 9001);
    EXPECT_FALSE(recorded.description().empty());
    EXPECT_NE(recorded.source().find(home.settingsFile() + ", line 3"), std::string::npos)
        << recorded.source();
    EXPECT_EQ(recorded.source().find("hunter2"), std::string::npos);
    EXPECT_EQ(recorded.description().find("hunter2"), std::string::npos);
  }
  EXPECT_EQ(home.settingsText(), broken);
  const std::string log = home.logText();
  EXPECT_NE(log.find("DOM : "), std::string::npos) << log;
  // The first and last match being the same position means there is exactly one entry, although
  // five routines met the broken file.
  EXPECT_EQ(log.find("DOM : "), log.rfind("DOM : ")) << "logged once while the file stays broken";
  EXPECT_EQ(log.find("hunter2"), std::string::npos);
}

// The last-check time is written with "." whatever the locale, and read with either separator.
TEST_F(WebServiceSettings, TheLastCheckWrittenUnderACommaLocaleReadsBackTheSameUnderC) {
  // The set covers many decimals, a whole number, zero, and a value under 0.0001, where general
  // number formatting changes to an exponent. Equality is exact, so the stored text must carry
  // enough digits to rebuild the same double.
  const double values[] = {46000.75, 46001.123456789012, 0.000011574074074074, 45000, 0.0};
  for (const double value : values) {
    {
      ScopedLocale comma(studio_test::kCommaLocale);
      // GTEST_SKIP returns from the whole test, so without the comma locale the literal texts
      // further down are not tried either.
      if (!comma.active()) GTEST_SKIP() << studio_test::kCommaLocale << " is not installed";
      ASSERT_STREQ(std::localeconv()->decimal_point, ",");
      General::SetLastCheck(value);
      ExpectNothingRecorded();
      EXPECT_EQ(General::GetLastCheck(), value);
    }
    const std::string stored = home.load().selectSingleNode("/Settings/LastCheck").text();
    EXPECT_EQ(stored.find(','), std::string::npos) << stored;
    // The inner block has ended the comma locale by now, so the same file is read under a
    // different decimal separator from the one in force when it was written.
    ScopedLocale c("C");
    EXPECT_EQ(General::GetLastCheck(), value) << stored;
  }
  for (const char* text : {"46000.75", "46000,75", " 46000,75 "}) {
    home.setElementText("LastCheck", text);
    for (const char* locale : {"C", studio_test::kCommaLocale}) {
      ScopedLocale under(locale);
      EXPECT_EQ(General::GetLastCheck(), 46000.75) << text << " under " << locale;
    }
  }
}

struct VersionCase {
  const char* version;
  bool newer;
};

TEST(ExistNewVersion, ComparesTheDottedPartsAsNumbers) {
  // The answers place the running version at 2001.104. Parts compare as numbers, so 2001.1000 is
  // newer (1000 is above 104) and 2001.0104 is equal. A missing part counts as zero: 2001.104.0 is
  // not newer, while 2001.104.1 is. Text without a usable number, such as "abc", is never newer.
  const VersionCase cases[] = {
      {"2002.1", true},       {"2001.105", true},    {"2001.104.1", true},  {"2001.1000", true},
      {"2002", true},         {"10000", true},       {" 2001 . 105", true}, {"2001.104", false},
      {"2001.104.0", false},  {"2001.0104", false},  {"2001.1", false},     {"2001.103.99", false},
      {"2001", false},        {"4.5.00.001", false}, {"", false},           {"abc", false},
      {"2001.104abc", false}, {"2000.999", false},
  };
  for (const VersionCase& c : cases) EXPECT_EQ(General::ExistNewVersion(c.version), c.newer) << c.version;
  // 99999999999 does not fit in 32 bits; the overflow is raised instead of being answered as newer
  // or not.
  EXPECT_COM_ERROR(General::ExistNewVersion("2001.99999999999"), com::kOverflow,
                   " General.ExistNewVersion() ");
}

}  // namespace
