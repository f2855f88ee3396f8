/*
 * Checks cConnectionSettings, a wrapper over the connection element of the settings file, against
 * a fixture file installed for each test. cCustomize hands out the element, the wrapper's getters
 * and setters work on it in memory, and a change reaches the file only when the element goes back
 * through cCustomize's SetConnection. A table of members drives the parameterized tests, which
 * cover the round trip and the missing child. The remaining tests cover error sources, number
 * parsing, the kind of text node written, password sealing and a malformed file.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "Encode.h"
#include "cConnectionSettings.h"
#include "cCustomize.h"
#include "repo_settings.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using ConnectionSettings = repo_test::ConnectionFixture;
using prefs_test::ChildNames;

std::string Location(const std::string& member) { return " cConnectionSettings." + member + "() "; }

// The settings' connection, wrapped.
cConnectionSettings Wrapped() {
  // Each call fetches the connection through a new cCustomize, so calling this again after
  // SetConnection shows what was stored, not the element an earlier wrapper still holds.
  cConnectionSettings settings;
  settings.SetConnectionXML(cCustomize().GetConnection());
  return settings;
}

// One value of the connection: its getter and setter as texts, the child that holds it, what
// the fixture holds, and a new value to store.
struct Member {
  // Also serves as the test name suffix, so it must be unique in the table and hold only
  // characters that GoogleTest accepts there.
  const char* name;
  const char* child;
  std::function<std::string(const cConnectionSettings&)> get;
  // Takes the settings as const because a setter changes the XML element the object refers to, not
  // the object itself.
  std::function<void(const cConnectionSettings&, const std::string&)> set;
  const char* fixture;
  const char* changed;
};

// Builds both accessor names from one stem: ProxyPort gives GetProxyPort and SetProxyPort, and the
// stem itself becomes the member's name.
#define TEXT_MEMBER(name, child, fixture, changed)                                                          \
  Member {                                                                                                  \
#name, child,                                                                                           \
        [](const cConnectionSettings&                                                                       \
               c) { return c.Get##name(); }, [](const cConnectionSettings& c,                               \
                                                const std::string& v) { c.Set##name(v); }, fixture, changed \
  }
// Takes getter and setter in full, since their names do not follow the child's: GetSSLValue reads
// UseSSL. Numbers cross as text, so "90" goes through std::stoi to the setter and 90 comes back as
// "90"; the changed text must therefore be a plain decimal number.
#define NUMBER_MEMBER(getter, setter, child, fixture, changed)                                            \
  Member {                                                                                                \
#getter, child,                                                                                       \
        [](const cConnectionSettings&                                                                     \
               c) { return std::to_string(c.getter()); }, [](const cConnectionSettings& c,                \
                                                             const std::string&                           \
                                                                 v) { c.setter(std::stoi(v)); }, fixture, \
                                                                                              changed     \
  }

// Each changed value differs from the fixture's, or the round trip would prove nothing. Some carry
// characters that XML must escape or split, such as "]]>", which would end a CDATA section, and
// "<" and "&". The password is given in sealed form because a plain one is sealed on storing and
// would not come back equal.
const Member kMembers[] = {
    TEXT_MEMBER(ProxyServer, "ProxyServer", "proxy.example.org", "proxy-2.example.org ]]> ñ"),
    TEXT_MEMBER(ProxyPort, "ProxyPort", "8080", "3128"),
    TEXT_MEMBER(ProxyUser, "ProxyUser", "ana", "<josé & co>"),
    TEXT_MEMBER(ProxyPassword, "ProxyPassword", "",
                "sealed1:ibZvtSQHNJFT+DcVXZLHGBTCu2cy/7V83I8D6cPChx/hFVQ283E4WujS45NSzLto"),
    NUMBER_MEMBER(GetProxyValue, SetProxyValue, "UseProxy", "1", "0"),
    NUMBER_MEMBER(GetSSLValue, SetSSLValue, "UseSSL", "0", "1"),
    NUMBER_MEMBER(GetTimeOut, SetTimeOut, "TimeOut", "45", "90"),
};

#undef TEXT_MEMBER
#undef NUMBER_MEMBER

// GoogleTest finds this by argument-dependent lookup, so it has to stay in Member's namespace;
// without it a failure would print the struct's raw bytes.
void PrintTo(const Member& m, std::ostream* out) { *out << m.name; }

class Members : public repo_test::ConnectionFixture, public testing::WithParamInterface<Member> {};

TEST_P(Members, RoundTripThroughTheSettingsFile) {
  const Member& m = GetParam();
  const cConnectionSettings settings = Wrapped();
  EXPECT_EQ(m.get(settings), m.fixture);

  m.set(settings, m.changed);
  // The setter has changed only the element in memory; this call writes it to the file that the
  // checks below read.
  cCustomize().SetConnection(settings.GetConnectionXML());

  EXPECT_EQ(m.get(Wrapped()), m.changed);
  // Reads the file without going through cConnectionSettings, so a getter and setter that agreed
  // on a wrong child would still be caught.
  const xml::Node stored = home.load().selectSingleNode(std::string("/Settings/Connection/") + m.child);
  EXPECT_EQ(stored.text(), m.changed);
  EXPECT_EQ(ChildNames(home.load().selectSingleNode("/Settings/Connection")),
            (std::vector<std::string>{"TimeOut", "UseSSL", "UseProxy", "ProxyServer", "ProxyPort",
                                      "ProxyUser", "ProxyPassword"}))
      << "no child added or removed";
}

TEST_P(Members, Raise91WhenTheirChildIsMissing) {
  const Member& m = GetParam();
  xml::Node connection = cCustomize().GetConnection();
  connection.removeChild(connection.selectSingleNode(m.child));
  cConnectionSettings settings;
  settings.SetConnectionXML(connection);
  // Taken after the removal, so the comparison at the end shows that neither failing call put the
  // child back.
  const std::string before = connection.xml();
  EXPECT_COM_ERROR(m.get(settings), com::kObjectNotSet, "() ");
  // The value must be numeric: the number members run std::stoi first, and other text would throw
  // std::invalid_argument before the setter was reached.
  EXPECT_COM_ERROR(m.set(settings, "1"), com::kObjectNotSet, "() ");
  EXPECT_EQ(connection.xml(), before) << "nothing is created";
}

INSTANTIATE_TEST_SUITE_P(Connection, Members, testing::ValuesIn(kMembers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConnectionSettings, EveryMemberNamesItselfInTheErrorSource) {
  const cConnectionSettings unset;
  const std::pair<const char*, std::function<void()>> members[] = {
      {"GetProxyServer", [&] { unset.GetProxyServer(); }},
      {"GetProxyPort", [&] { unset.GetProxyPort(); }},
      {"GetProxyUser", [&] { unset.GetProxyUser(); }},
      {"GetProxyPassword", [&] { unset.GetProxyPassword(); }},
      {"GetProxyValue", [&] { unset.GetProxyValue(); }},
      {"GetSSLValue", [&] { unset.GetSSLValue(); }},
      {"GetTimeOut", [&] { unset.GetTimeOut(); }},
      {"SetProxyValue", [&] { unset.SetProxyValue(1); }},
      {"SetProxyServer", [&] { unset.SetProxyServer("x"); }},
      {"SetProxyUser", [&] { unset.SetProxyUser("x"); }},
      {"SetProxyPort", [&] { unset.SetProxyPort("x"); }},
      {"SetProxyPassword", [&] { unset.SetProxyPassword("x"); }},
      {"SetSSLValue", [&] { unset.SetSSLValue(1); }},
      {"SetTimeOut", [&] { unset.SetTimeOut(1); }},
  };
  // The whole source text is expected here, for example " cConnectionSettings.GetTimeOut() ".
  for (const auto& [name, call] : members) EXPECT_COM_ERROR(call(), com::kObjectNotSet, Location(name));
  // Reading the element itself does not raise when none was set; it gives a null node.
  EXPECT_TRUE(unset.GetConnectionXML().isNull());
}

TEST_F(ConnectionSettings, NumbersReadAsZeroUnlessTheyAreNumbersOfZeroOrMore) {
  // Halves round to the even neighbour, so "2.5" gives 2 and "3.5" gives 4. Blank text, words and
  // negative numbers give 0, and the last entry is the largest int32_t.
  const std::pair<const char*, int32_t> cases[] = {
      {"30", 30},
      {"1", 1},
      {"", 0},
      {"abc", 0},
      {"yes", 0},
      {"-5", 0},
      {"-1", 0},
      {"-0.4", 0},
      {" 2 ", 2},
      {"2.5", 2},
      {"3.5", 4},
      {"120", 120},
      {"2147483647", 2147483647},
  };
  // The wrapper shares this element, so each setText below is seen by the next getter without
  // setting the connection again.
  xml::Node connection = cCustomize().GetConnection();
  cConnectionSettings settings;
  settings.SetConnectionXML(connection);
  for (const auto& [text, value] : cases) {
    connection.selectSingleNode("TimeOut").setText(text);
    EXPECT_EQ(settings.GetTimeOut(), value) << "[" << text << "]";
    connection.selectSingleNode("UseProxy").setText(text);
    EXPECT_EQ(settings.GetProxyValue(), value) << "[" << text << "]";
  }
  // One above the int32_t maximum raises an overflow instead of falling back to 0 as unreadable
  // text does.
  connection.selectSingleNode("TimeOut").setText("2147483648");
  EXPECT_COM_ERROR(settings.GetTimeOut(), com::kOverflow, Location("GetTimeOut"));
  connection.removeChild(connection.selectSingleNode("TimeOut"));
  // A missing time-out does not read as 0.
  EXPECT_COM_ERROR(settings.GetTimeOut(), com::kObjectNotSet, Location("GetTimeOut"));
}

TEST_F(ConnectionSettings, TextSettersFillAnEmptyChildWithCDataAndRewriteAFilledOne) {
  const cConnectionSettings settings = Wrapped();
  const xml::Node connection = settings.GetConnectionXML();
  settings.SetProxyPassword("sealed1:x");
  // The fixture's password is empty, so the setter has no node to rewrite and adds a CDATA
  // section.
  EXPECT_EQ(ChildNames(connection.selectSingleNode("ProxyPassword")),
            std::vector<std::string>{"#cdata-section"});
  settings.SetProxyUser("maria");  // holds a text node
  EXPECT_EQ(ChildNames(connection.selectSingleNode("ProxyUser")), std::vector<std::string>{"#text"});
  settings.SetProxyServer("other");  // holds a CDATA section
  EXPECT_EQ(ChildNames(connection.selectSingleNode("ProxyServer")),
            std::vector<std::string>{"#cdata-section"});
  EXPECT_EQ(settings.GetProxyUser(), "maria");
  EXPECT_EQ(settings.GetProxyServer(), "other");

  const xml::Node server = connection.selectSingleNode("ProxyServer");
  // Removing the section leaves the element without children, the same state the password started
  // in.
  server.removeChild(server.firstChild());
  settings.SetProxyServer("empty-before");
  EXPECT_EQ(ChildNames(server), std::vector<std::string>{"#cdata-section"}) << "one section added";
  // Leaves a plain text node where the section was, so the next setter call must keep that kind
  // instead of going back to CDATA.
  server.setText("plain");
  settings.SetProxyServer("replaced");
  EXPECT_EQ(ChildNames(server), std::vector<std::string>{"#text"})
      << "the text node rewritten, nothing added";
  EXPECT_EQ(settings.GetProxyServer(), "replaced");
  EXPECT_TRUE(settings.GetConnectionXML() == connection) << "the very element, not a copy";
}

// The class passes the password through as given; the settings library keeps it sealed. A
// caller that stores a plain password finds it sealed in the file, and unseals what it reads.
TEST_F(ConnectionSettings, ThePasswordPassesUnchangedAndTheSettingsKeepItSealed) {
  const std::string sealed = Encode().Encrypt("hunter2");
  cConnectionSettings settings = Wrapped();
  settings.SetProxyPassword(sealed);
  EXPECT_EQ(settings.GetProxyPassword(), sealed);
  cCustomize().SetConnection(settings.GetConnectionXML());
  EXPECT_EQ(Wrapped().GetProxyPassword(), sealed);

  // Now a plain password: the element keeps it as given, and sealing happens when SetConnection
  // stores it. Reading it back therefore needs Decrypt, unlike the sealed value above.
  settings.SetProxyPassword("hunter2");
  EXPECT_EQ(settings.GetProxyPassword(), "hunter2") << "unchanged in the element";
  cCustomize().SetConnection(settings.GetConnectionXML());
  EXPECT_EQ(home.settingsText().find("hunter2"), std::string::npos);
  EXPECT_EQ(Encode().Decrypt(Wrapped().GetProxyPassword()), "hunter2");
}

TEST_F(ConnectionSettings, AMalformedFileGivesNoConnectionAsTheSettingsLibraryDoes) {
  const std::string broken = "<?xml version=\"1.0\"?>\n<Settings>\n  <Connection>\n</Settings>\n";
  // Connection is never closed before the closing Settings tag, so the file cannot be parsed.
  home.writeSettings(broken);
  EXPECT_COM_ERROR(cCustomize().GetConnection(), com::kObjectNotSet, " cCustomize.GetConnection() ");
  // The repeat is deliberate: the second call must fail in the same way without adding another log
  // entry.
  EXPECT_COM_ERROR(cCustomize().GetConnection(), com::kObjectNotSet, " cCustomize.GetConnection() ");
  EXPECT_EQ(home.settingsText(), broken);
  const std::string log = home.logText();
  EXPECT_NE(log.find("DOM : "), std::string::npos);
  // Equal first and last positions mean a single occurrence; the check before it rules out both
  // being npos.
  EXPECT_EQ(log.find("DOM : "), log.rfind("DOM : ")) << "logged once";
}

}  // namespace
