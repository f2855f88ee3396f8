// The connection settings as the connector reads them, the connector over a recording engine,
// and one real round trip to the organisation-chart service of the test repository server.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "../../repo/repo_settings.h"
#include "Encode.h"
#include "cConnectionSettings.h"
#include "cConnector.h"
#include "com/com_error.h"
#include "engines.h"
#include "recording_engine.h"
#include "repository_test_server.h"
#include "testkit.h"

namespace {

using Calls = std::vector<std::string>;
using VireoRoster::cConnector;

constexpr const char* kProxySecret = "proxy-secret";
constexpr const char* kUserSecret = "s3cret";

// --- connection settings -------------------------------------------------------------------

class ConnectionSettingsNumbers : public repo_test::ConnectionFixture {
 protected:
  void SetUp() override {
    ConnectionFixture::SetUp();
    connection = cCustomize().GetConnection();
    // `settings` works on this same node, so text written through `connection` is what the getters
    // read, and the other way round.
    settings.SetConnectionXML(connection);
  }
  xml::Node connection;
  cConnectionSettings settings;
};

TEST_F(ConnectionSettingsNumbers, ReadZeroUnlessANumberOfZeroOrMoreAndOverflowBeyond32Bits) {
  const std::pair<const char*, int32_t> cases[] = {
      {"1", 1}, {"", 0}, {"abc", 0}, {"-1", 0}, {" 7 ", 7}, {"2147483647", 2147483647},
  };
  // The three getters follow one rule for numbers, so each is tried with all six texts. Blanks
  // around a number are accepted, " 7 " gives 7, while "-1" is treated like text that is no number
  // and gives 0.
  const std::pair<const char*, std::function<int32_t()>> getters[] = {
      {"TimeOut", [&] { return settings.GetTimeOut(); }},
      {"UseSSL", [&] { return settings.GetSSLValue(); }},
      {"UseProxy", [&] { return settings.GetProxyValue(); }},
  };
  for (const auto& [child, get] : getters) {
    for (const auto& [text, value] : cases) {
      connection.selectSingleNode(child).setText(text);
      EXPECT_EQ(get(), value) << child << " [" << text << "]";
    }
  }
  // 2147483647 is the largest signed 32-bit value and still passes above; one more raises the
  // overflow error instead of giving 0.
  connection.selectSingleNode("TimeOut").setText("2147483648");
  EXPECT_COM_ERROR(settings.GetTimeOut(), com::kOverflow, " cConnectionSettings.GetTimeOut() ");
}

TEST_F(ConnectionSettingsNumbers, SetTimeOutLeavesThePlainDecimalTextWhateverWasThere) {
  const xml::Node timeOut = connection.selectSingleNode("TimeOut");
  // Builds mixed content, a CDATA section "45" followed by the plain text " more", to show that
  // SetTimeOut replaces the whole content and not just one child.
  timeOut.setText("");
  timeOut.appendChild(connection.ownerDocument().createCDATASection("45"));
  timeOut.appendChild(connection.ownerDocument().createTextNode(" more"));
  settings.SetTimeOut(30);
  // text() reads the same for plain text and CDATA, so the list of children has to be checked too.
  ASSERT_EQ(prefs_test::ChildNames(timeOut), std::vector<std::string>{"#text"});
  EXPECT_EQ(timeOut.text(), "30");
  EXPECT_EQ(settings.GetTimeOut(), 30);
}

// --- connector over a recording engine -----------------------------------------------------

// The settings switch the proxy on with a sealed password; the caller's user is "maria".
class Connector : public repo_test::ConnectionFixture {
 protected:
  void SetUp() override {
    ConnectionFixture::SetUp();
    storeConnection([](const cConnectionSettings& c) {
      c.SetTimeOut(30);
      c.SetSSLValue(1);
      c.SetProxyValue(1);
      c.SetProxyUser("ana");
      c.SetProxyPassword(Encode().Encrypt(kProxySecret));
    });
    SetCaller(connector);
  }

  // Sets the four values that Connect takes from the caller; it reads the time-out, SSL and proxy
  // values from the stored settings.
  static void SetCaller(cConnector& c) {
    c.SetProxyObjectName("VireoRosterLink.Engine");
    c.SetUrl("http://srv/chart");
    c.SetUsrId("maria");
    c.SetPassword(kUserSecret);
  }

  void SetTimeOutSetting(int32_t seconds) const {
    storeConnection([&](const cConnectionSettings& c) { c.SetTimeOut(seconds); });
  }

  // Returns a reference to the live record, so a test can clear `calls` and plant `answers`
  // between two requests.
  testkit::EngineRecord& record() const { return roster.record(); }
  Calls& calls() const { return record().calls; }

  // The connector keeps a failure instead of throwing it, with its number as text. Description and
  // source are printed when the number differs, to show which failure came instead.
  void ExpectStored(const std::string& number) const {
    EXPECT_TRUE(connector.ExistsErrors());
    EXPECT_EQ(connector.GetErrorNumber(), number)
        << connector.GetErrorDescription() << " / " << connector.GetErrorSource();
  }

  // No stored text shows either password.
  void ExpectNoSecretShown() const {
    for (const std::string& text :
         {connector.GetErrorNumber(), connector.GetErrorDescription(), connector.GetErrorSource()}) {
      EXPECT_EQ(text.find(kProxySecret), std::string::npos) << text;
      EXPECT_EQ(text.find(kUserSecret), std::string::npos) << text;
    }
  }

  testkit::ScopedRecordingEngine roster{"VireoRosterLink.Engine"};
  testkit::ScopedRecordingEngine repository{"VireoRepoLink.Engine"};
  // Declared after both recorders, so it is destroyed before them and lets go of its engine while
  // they still exist.
  cConnector connector;
};

TEST_F(Connector, ConnectReplacesTheCallersValuesWithTheSettingsAndLogsOnInOrder) {
  // The values set here differ from the stored ones, so one that Connect did not replace would
  // show up below: the time-out 99 must become 30, and the proxy switch 0 must become 1.
  connector.SetTimeOut(99);
  connector.SetUseProxy(0);
  connector.SetProxyServer("typed before");
  connector.SetProxyPassword("typed before");

  ASSERT_TRUE(connector.Connect("SOAP")) << connector.GetErrorDescription();
  EXPECT_TRUE(connector.IsConnected());
  EXPECT_FALSE(connector.ExistsErrors());
  EXPECT_EQ(connector.GetErrorNumber(), "");
  // The order is part of the check: type and address first, then the options, and the log-on last,
  // when all of them are in place. The stored 30 seconds go out as 30 * 1000 = 30000, and the
  // switches stored as 1 go out as true.
  EXPECT_EQ(calls(), (Calls{
                         "put pubPxyType=\"SOAP\"",
                         "put pubPxySOAPWsdlUrl=\"http://srv/chart\"",
                         "put pubPxySOAPTimeOut=30000",
                         "put pubPxySOAPUseSSL=true",
                         "put pubPxySOAPUseProxy=true",
                         "put pubPxySOAPProxyServer=\"proxy.example.org\"",
                         "put pubPxySOAPProxyPort=\"8080\"",
                         "put pubPxySOAPProxyUser=\"ana\"",
                         "put pubPxySOAPProxyPassword=\"proxy-secret\"",
                         "Connect(\"maria\", \"s3cret\")",
                     }));
  EXPECT_EQ(connector.TimeOut(), 30);
  EXPECT_EQ(connector.UseProxy(), 1);
  EXPECT_EQ(connector.ProxyServer(), "proxy.example.org");
  EXPECT_EQ(connector.ProxyPassword(), kProxySecret) << "opened in memory";
  EXPECT_EQ(record().alive, 1);
  EXPECT_EQ(repository.record().alive, 0);
}

TEST_F(Connector, WithoutAProxyOnlyItsSwitchReachesTheEngine) {
  storeConnection([](const cConnectionSettings& c) {
    c.SetProxyValue(0);
    c.SetSSLValue(0);
  });
  ASSERT_TRUE(connector.Connect("SOAP"));
  // The four calls for proxy server, port, user and password are gone, although SetUp stored a
  // user and password; the SSL and proxy switches are sent even when off.
  EXPECT_EQ(calls(), (Calls{
                         "put pubPxyType=\"SOAP\"",
                         "put pubPxySOAPWsdlUrl=\"http://srv/chart\"",
                         "put pubPxySOAPTimeOut=30000",
                         "put pubPxySOAPUseSSL=false",
                         "put pubPxySOAPUseProxy=false",
                         "Connect(\"maria\", \"s3cret\")",
                     }));
}

TEST_F(Connector, OnlyTheExactTypeSoapConnectsAndAnotherStoresNothing) {
  for (const char* type : {"soap", "Soap", "COM", ""}) {
    SCOPED_TRACE(type);
    // Connects properly first, so that the refused type is seen to drop a live connection;
    // clearing the calls then leaves just what the second Connect sends.
    ASSERT_TRUE(connector.Connect("SOAP"));
    calls().clear();
    EXPECT_FALSE(connector.Connect(type));
    EXPECT_FALSE(connector.IsConnected());
    // A refused type makes Connect answer false without storing an error, so a caller cannot take
    // the absence of an error for success.
    EXPECT_FALSE(connector.ExistsErrors());
    EXPECT_EQ(record().alive, 0) << "no engine is held";
    EXPECT_TRUE(calls().empty()) << "nothing is sent";
  }
}

TEST_F(Connector, TheEngineNameDecidesWhichEngineIsMadeABlankOneTheRepositorys) {
  const std::pair<const char*, const char*> cases[] = {
      {"", "VireoRepoLink.Engine"},
      {"   ", "VireoRepoLink.Engine"},
      {"VireoRosterLink.Engine", "VireoRosterLink.Engine"},
  };
  for (const auto& [name, made] : cases) {
    SCOPED_TRACE(std::string("[") + name + "]");
    connector.SetProxyObjectName(name);
    ASSERT_TRUE(connector.Connect("SOAP"));
    const bool roster = std::string(made) == "VireoRosterLink.Engine";
    // One connector goes through all rows, so a count of 1 also shows that the engine of the row
    // before was released: the second blank name would otherwise give 2.
    EXPECT_EQ(record().alive, roster ? 1 : 0);
    EXPECT_EQ(repository.record().alive, roster ? 0 : 1);
  }
}

TEST_F(Connector, TheTimeOutInMillisecondsMustFit32BitsElseTheOverflowIsStored) {
  // The seconds are multiplied by 1000. 2147483 gives 2147483000, below the limit of 2147483647,
  // while 2147484 gives 2147484000 and overflows, although the seconds alone would fit.
  const std::pair<int32_t, const char*> fitting[] = {{30, "put pubPxySOAPTimeOut=30000"},
                                                     {2147483, "put pubPxySOAPTimeOut=2147483000"}};
  for (const auto& [seconds, sent] : fitting) {
    SetTimeOutSetting(seconds);
    calls().clear();
    ASSERT_TRUE(connector.Connect("SOAP")) << seconds;
    ASSERT_GE(calls().size(), 3u);
    EXPECT_EQ(calls()[2], sent);
  }
  SetTimeOutSetting(2147484);
  calls().clear();
  EXPECT_FALSE(connector.Connect("SOAP"));
  ExpectStored("6");
  EXPECT_FALSE(connector.IsConnected());
  EXPECT_EQ(record().alive, 0) << "the earlier connection is released";
  // The overflow comes up when the third value is due, so two puts have already reached the new
  // engine.
  EXPECT_EQ(calls(), (Calls{"put pubPxyType=\"SOAP\"", "put pubPxySOAPWsdlUrl=\"http://srv/chart\""}))
      << "no log-on";
}

// What fails while connecting is stored as the failing layer raised it, and never raised.
TEST_F(Connector, FailuresOfConnectAreStoredWithoutAnyPassword) {
  std::string tampered = Encode().Encrypt(kProxySecret);
  // Changes one character near the end and picks a letter that differs from the one there, so the
  // sealed text is altered whatever Encrypt gave.
  tampered[tampered.size() - 4] = tampered[tampered.size() - 4] == 'A' ? 'B' : 'A';
  // `number` is null where a case leaves the error number open; an empty `inDescription` is found
  // in any text, so it demands nothing.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    const char* number;
    const char* inDescription;
  };
  const Case cases[] = {
      {"unknown engine", [this] { connector.SetProxyObjectName("Nope.Engine"); }, nullptr,
       "\r\n Class : Nope.Engine"},
      {"proxy password that does not open",
       [&] { storeConnection([&](const cConnectionSettings& c) { c.SetProxyPassword(tampered); }); }, nullptr,
       "ProxyPassword"},
      {"settings without a time-out", [this] { home.removeElement("Connection/TimeOut"); }, "91", ""},
      {"server refusal",
       [this] {
         record().answers["Connect"] = []() -> com::Value {
           throw com::ComError(-2147220991, "Invalid user or password.", "Server.Connect Engine.Connect() ");
         };
       },
       "-2147220991", "Invalid user or password."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts back the settings and caller values that the case before may have changed; the
    // connector object itself stays the same.
    SetUp();
    // A live connection first, so that the alive count of 0 below shows the failed attempt
    // released it.
    ASSERT_TRUE(connector.Connect("SOAP"));
    c.arrange();
    // Starts as true: if Connect threw, the assignment would not happen and the next check would
    // fail as well.
    bool connected = true;
    EXPECT_NO_THROW(connected = connector.Connect("SOAP"));
    EXPECT_FALSE(connected);
    EXPECT_FALSE(connector.IsConnected());
    EXPECT_EQ(record().alive, 0);
    EXPECT_TRUE(connector.ExistsErrors());
    if (c.number) {
      EXPECT_EQ(connector.GetErrorNumber(), c.number);
    }
    EXPECT_NE(connector.GetErrorDescription().find(c.inDescription), std::string::npos)
        << connector.GetErrorDescription();
    EXPECT_EQ(connector.UsrId(), "maria") << "the caller's values stay";
    EXPECT_EQ(connector.Url(), "http://srv/chart");
    ExpectNoSecretShown();
  }
}

TEST_F(Connector, ProfilesGetAllExForwardsTheUserAndStoresEveryFailure) {
  // Without a connection the read does not throw either: it answers an empty text and stores error
  // 91.
  EXPECT_EQ(connector.ProfilesGetAllEx(), "");
  ExpectStored("91");

  const std::string answer = "<Profiles><Profile><PrfId>Boss</PrfId><Parent/></Profile></Profiles>";
  record().answers["ProfilesGetAllEx"] = [&] { return com::Value(answer); };
  ASSERT_TRUE(connector.Connect("SOAP"));
  calls().clear();
  EXPECT_EQ(connector.ProfilesGetAllEx(), answer);
  // User and password are sent again with this request, not just at the log-on.
  EXPECT_EQ(calls(), Calls{"ProfilesGetAllEx(\"maria\", \"s3cret\")"});
  EXPECT_FALSE(connector.ExistsErrors());

  record().answers["ProfilesGetAllEx"] = []() -> com::Value {
    throw com::ComError(1002, "Chart unavailable", "Server.ProfilesGetAllEx Engine.ProfilesGetAllEx() ");
  };
  std::string profiles = "not asked";
  EXPECT_NO_THROW(profiles = connector.ProfilesGetAllEx());
  EXPECT_EQ(profiles, "");
  ExpectStored("1002");
  EXPECT_EQ(connector.GetErrorDescription(), "Chart unavailable");
  EXPECT_EQ(connector.GetErrorSource(), "Server.ProfilesGetAllEx Engine.ProfilesGetAllEx() ");
  EXPECT_TRUE(connector.IsConnected()) << "a failed read keeps the connection";

  record().answers["ProfilesGetAllEx"] = [&] { return com::Value(answer); };
  EXPECT_EQ(connector.ProfilesGetAllEx(), answer);
  EXPECT_FALSE(connector.ExistsErrors()) << "a success clears the earlier error";
  EXPECT_EQ(connector.GetErrorNumber(), "");
}

TEST_F(Connector, DisconnectEmptiesEverythingSoTheNextConnectUsesTheRepositoryEngine) {
  ASSERT_TRUE(connector.Connect("SOAP"));
  record().answers["ProfilesGetAllEx"] = []() -> com::Value { throw com::ComError(1002, "down", "x"); };
  connector.ProfilesGetAllEx();
  ASSERT_TRUE(connector.ExistsErrors());
  connector.Disconnect();
  EXPECT_FALSE(connector.IsConnected());
  EXPECT_FALSE(connector.ExistsErrors());
  EXPECT_EQ(record().alive, 0);
  EXPECT_EQ(record().calls.back(), "ProfilesGetAllEx(\"maria\", \"s3cret\")") << "no log-off is sent";
  for (const std::string& value :
       {connector.UsrId(), connector.Password(), connector.Url(), connector.ProxyServer(),
        connector.ProxyPort(), connector.ProxyUser(), connector.ProxyPassword(), connector.ProxyObjectName()})
    EXPECT_EQ(value, "");
  EXPECT_EQ(connector.TimeOut() + connector.UseSSL() + connector.UseProxy(), 0);

  // Disconnect emptied the engine name too, and a blank name stands for the repository's engine.
  // User and password go out empty.
  ASSERT_TRUE(connector.Connect("SOAP"));
  EXPECT_EQ(repository.record().alive, 1);
  EXPECT_EQ(repository.record().calls.back(), "Connect(\"\", \"\")");
}

TEST_F(Connector, ClearDataConnectionKeepsTheEngineAndTheStoredError) {
  ASSERT_TRUE(connector.Connect("SOAP"));
  record().answers["ProfilesGetAllEx"] = []() -> com::Value { throw com::ComError(1002, "down", "x"); };
  connector.ProfilesGetAllEx();
  // Empties the caller's values as Disconnect does, but neither drops the engine nor clears the
  // error, so IsConnected can be true while the user and the engine name are blank.
  connector.ClearDataConnection();
  EXPECT_TRUE(connector.IsConnected());
  EXPECT_EQ(record().alive, 1);
  ExpectStored("1002");
  EXPECT_EQ(connector.UsrId(), "");
  EXPECT_EQ(connector.ProxyObjectName(), "");
}

// --- one real round trip -------------------------------------------------------------------

class ConnectorOnServer : public repo_test::ConnectionFixture {
 protected:
  void SetUp() override {
    ConnectionFixture::SetUp();
    // The proxy is switched off so that the engine talks to the test server directly.
    storeConnection([](const cConnectionSettings& c) { c.SetProxyValue(0); });
    // Makes the engines available by name, since this fixture has no recorders to take their
    // place.
    proxies::RegisterEngines();
    server.Edit([&](repotest::RepositoryStore& store) { store.orgChartProfiles = kChart; });
  }
  // Sets all four caller values again at each call, so a second log-on with the same connector
  // does not depend on what the first one left.
  bool LogOn(const std::string& engine, const std::string& password) {
    connector.SetProxyObjectName(engine);
    connector.SetUrl(server.Url());
    connector.SetUsrId("ana");
    connector.SetPassword(password);
    return connector.Connect("SOAP");
  }

  static constexpr const char* kChart =
      "<Profiles><Profile><PrfId>Director</PrfId><Parent/></Profile>"
      "<Profile><PrfId>Manager</PrfId><Parent>Director</Parent></Profile></Profiles>";
  repotest::RepositoryTestServer server;
  cConnector connector;
};

TEST_F(ConnectorOnServer, TheOrganisationChartServiceAnswersTheProfilesAsGiven) {
  // A refused log-on first, then a good one on the same connector: the later check for no errors
  // shows that the refusal is not carried over.
  EXPECT_FALSE(LogOn("VireoRosterLink.Engine", "wrong"));
  EXPECT_EQ(connector.GetErrorNumber(), std::to_string(repotest::kLoginRefused));
  EXPECT_EQ(connector.GetErrorDescription().find("wrong"), std::string::npos);

  ASSERT_TRUE(LogOn("VireoRosterLink.Engine", "s3cret")) << connector.GetErrorDescription();
  EXPECT_EQ(connector.ProfilesGetAllEx(), kChart);
  EXPECT_FALSE(connector.ExistsErrors()) << connector.GetErrorDescription();
  const std::vector<repotest::ReceivedCall> calls = server.Calls();
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().operation, "ProfilesGetAllEx");
}

TEST_F(ConnectorOnServer, TheRepositoryEngineHasNoProfileListAndTheErrorIsStored) {
  // A blank name selects the repository's engine. The log-on works there, and it is the profile
  // request that fails.
  ASSERT_TRUE(LogOn(" ", "s3cret")) << connector.GetErrorDescription();
  EXPECT_EQ(connector.ProfilesGetAllEx(), "");
  EXPECT_TRUE(connector.ExistsErrors());
  EXPECT_NE(connector.GetErrorNumber(), "");
  EXPECT_NE(connector.GetErrorNumber(), "0");
}

}  // namespace
