/*
 * Drives cSinchronize against a recording engine that writes down property puts and calls as text
 * and answers from a table the tests fill. Connection settings go into the store; Connect reads
 * them from there, hands them to the engine and logs on, and later operations send the user and
 * password held by the object. Errors do not reach the caller as exceptions: they are kept in the
 * object and read through its error getters. Operations need a successful Connect first, so their
 * tests go through connected(), which also empties the list of calls they compare.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Encode.h"
#include "cSinchronize.h"
#include "com/com_error.h"
#include "recording_engine.h"
#include "repo_settings.h"

namespace {

using Calls = std::vector<std::string>;

// An answer that raises the error a server sends back through the engine.
std::function<com::Value()> Raises(int32_t pNumber, const std::string& pDescription,
                                   const std::string& pSource) {
  // The captures are copies because the returned function is called long after the parameters are
  // gone.
  return [=]() -> com::Value { throw com::ComError(pNumber, pDescription, pSource); };
}

// A connection with the proxy switched on, user "maria" with password "s3cret".
class Sinchronize : public repo_test::ConnectionFixture {
 protected:
  // The address, user and password are set on the object itself, while time-out, SSL and proxy
  // come from the stored settings, which Connect reads.
  void SetUp() override {
    ConnectionFixture::SetUp();
    storeConnection([](const cConnectionSettings& c) {
      c.SetTimeOut(30);
      c.SetSSLValue(1);
      c.SetProxyValue(1);
      c.SetProxyServer("proxy.example.org");
      c.SetProxyPort("8080");
      c.SetProxyUser("ana");
      // Stored encrypted because Connect decrypts it: the engine is expected to receive the plain
      // "proxy-secret".
      c.SetProxyPassword(Encode().Encrypt("proxy-secret"));
    });
    sync.SetUrl("http://srv/repo");
    sync.SetUsrId("maria");
    sync.SetPassword("s3cret");
    record().answers["Connect"] = [] { return com::Value(std::string("<User><UsrId>maria</UsrId></User>")); };
    // Each listing answers a list without entries.
    for (const char* listing :
         {"BusinessProcessGetAll", "BusinessProcessGetAll45", "BusinessProcessGetOneAllVersions",
          "BusinessProcessGetOne", "OrganizationsGetAll", "ConnectorsFunctionsGetAll",
          "ConnectorsCategoriesGetAllNode", "ConnectorsTypesGetAllNode"})
      record().answers[listing] = [] { return com::Value(std::string("<List/>")); };
  }

  // Const, yet it gives a mutable record, so tests can change answers and clear calls through it.
  testkit::EngineRecord& record() const { return engine.record(); }
  Calls& calls() const { return record().calls; }

  // Connects and forgets what the connection sent.
  void connected() {
    // A fatal assertion returns from the function it stands in, so the helper must return void,
    // and a failure here ends the helper but not the test that called it.
    ASSERT_TRUE(sync.Connect()) << sync.GetErrorDescription();
    calls().clear();
  }

  // The error number is kept as text, so it is compared as a string; the description and source
  // are printed only when the numbers differ.
  void expectError(const std::string& pNumber) const {
    EXPECT_TRUE(sync.ExistsErrors());
    EXPECT_EQ(sync.GetErrorNumber(), pNumber) << sync.GetErrorDescription() << " / " << sync.GetErrorSource();
  }

  // Declared before sync, so it is destroyed after it: an engine that sync still holds is released
  // while the recording is still there.
  testkit::ScopedRecordingEngine engine{"VireoRepoLink.Engine"};
  cSinchronize sync;
};

// The whole list is compared, so a missing, extra or reordered put fails. The time-out is kept in
// seconds but sent in milliseconds: 30 becomes 30000, while TimeOut() still answers 30.
TEST_F(Sinchronize, ConnectHandsTheEngineTheSettingsInOrderAndLogsOn) {
  // These two values differ from the stored ones on purpose, so that the checks at the end can
  // tell that Connect overwrote them.
  sync.SetTimeOut(99);
  sync.SetProxyServer("written before");
  EXPECT_TRUE(sync.Connect());
  EXPECT_TRUE(sync.IsConnected());
  EXPECT_FALSE(sync.ExistsErrors());
  EXPECT_EQ(calls(), (Calls{
                         "put pubPxyType=\"SOAP\"",
                         "put pubPxySOAPWsdlUrl=\"http://srv/repo\"",
                         "put pubPxySOAPTimeOut=30000",
                         "put pubPxySOAPUseSSL=true",
                         "put pubPxySOAPUseProxy=true",
                         "put pubPxySOAPProxyServer=\"proxy.example.org\"",
                         "put pubPxySOAPProxyPort=\"8080\"",
                         "put pubPxySOAPProxyUser=\"ana\"",
                         "put pubPxySOAPProxyPassword=\"proxy-secret\"",
                         "Connect(\"maria\", \"s3cret\")",
                     }));
  EXPECT_EQ(sync.TimeOut(), 30) << "the settings replace what was written";
  EXPECT_EQ(sync.ProxyServer(), "proxy.example.org");
  EXPECT_EQ(sync.UseSSL(), 1);
  EXPECT_EQ(sync.ProxyPassword(), "proxy-secret");
  EXPECT_NE(sync.GetUserExtendedData(), nullptr);
}

// With the switch at 0 the four puts for proxy server, port, user and password are left out, which
// makes six calls instead of ten. The object still takes those values from the settings, as the
// last two checks show.
TEST_F(Sinchronize, WithoutAProxyOnlyItsSwitchIsSentButItsPasswordIsStillDecrypted) {
  // Only the two switches are written; the proxy server and password stored in SetUp stay in
  // place.
  storeConnection([](const cConnectionSettings& c) {
    c.SetProxyValue(0);
    c.SetSSLValue(0);
  });
  EXPECT_TRUE(sync.Connect());
  EXPECT_EQ(calls(), (Calls{
                         "put pubPxyType=\"SOAP\"",
                         "put pubPxySOAPWsdlUrl=\"http://srv/repo\"",
                         "put pubPxySOAPTimeOut=30000",
                         "put pubPxySOAPUseSSL=false",
                         "put pubPxySOAPUseProxy=false",
                         "Connect(\"maria\", \"s3cret\")",
                     }));
  EXPECT_EQ(sync.ProxyPassword(), "proxy-secret");
  EXPECT_EQ(sync.ProxyServer(), "proxy.example.org");
}

// A sealed proxy password that was changed in the file fails the connection even without a
// proxy; the error names the setting and shows neither that text nor the repository password.
TEST_F(Sinchronize, AProxyPasswordThatDoesNotDecryptFailsTheConnectionNamingTheSetting) {
  std::string tampered = Encode().Encrypt("proxy-secret");
  // One character, the fourth from the end, is replaced by another: an 'A' becomes 'B' and
  // anything else becomes 'A', so the text is sure to differ from the encrypted one.
  char& changed = tampered[tampered.size() - 4];
  changed = changed == 'A' ? 'B' : 'A';
  // Connects while the stored password is still good, so that there is a live engine for the
  // failing Connect to drop.
  connected();
  ASSERT_EQ(record().alive, 1);
  storeConnection([&](const cConnectionSettings& c) {
    c.SetProxyValue(0);
    c.SetProxyPassword(tampered);
  });

  EXPECT_FALSE(sync.Connect());
  EXPECT_FALSE(sync.IsConnected());
  EXPECT_EQ(record().alive, 0) << "the earlier connection is dropped";
  // The password is decrypted before the first property is put, so the failure leaves nothing
  // sent; connected() had emptied the list.
  EXPECT_TRUE(calls().empty());
  EXPECT_TRUE(sync.ExistsErrors());
  EXPECT_NE(sync.GetErrorDescription().find("ProxyPassword"), std::string::npos)
      << sync.GetErrorDescription();
  // All three error texts are searched. The encrypted text is looked for without its first eight
  // characters, so it is also found where its beginning was cut off.
  for (const std::string& text : {sync.GetErrorNumber(), sync.GetErrorDescription(), sync.GetErrorSource()}) {
    EXPECT_EQ(text.find(tampered.substr(8)), std::string::npos) << text;
    EXPECT_EQ(text.find("s3cret"), std::string::npos) << text;
  }
}

// The type is compared with its case, so "soap" is refused just like "COM" or an empty type. The
// refusal shows only in the false result, as no error is stored; the next operation then fails
// with 91 because no engine is held.
TEST_F(Sinchronize, AnotherTypeThanSoapDropsTheConnectionWithoutAnError) {
  for (const char* type : {"COM", "soap", ""}) {
    // Connects again in every round, because the round before left the object without an engine.
    connected();
    EXPECT_FALSE(sync.Connect(type)) << type;
    EXPECT_FALSE(sync.IsConnected()) << type;
    EXPECT_FALSE(sync.ExistsErrors()) << type;
    EXPECT_EQ(record().alive, 0) << type;
    EXPECT_TRUE(calls().empty()) << type << ": nothing sent";
    EXPECT_EQ(sync.GetBusinessProcessAll(), nullptr) << type;
    expectError("91");
  }
}

// A listing answered with text that is no well-formed XML, or with no value at all, hands back
// no view and stores an error naming the call, the server and what was wrong, with the number
// the reading had without the check; a list without entries is a view with none.
TEST_F(Sinchronize, AListingAnswerThatCannotBeReadStoresAnErrorNamingCallServerAndReason) {
  connected();
  // The operation name serves both as the key of the prepared answer and as the name expected in
  // the error text. The callback reduces the result to whether there was one, so getters can share
  // one table.
  struct Listing {
    const char* operation;
    std::function<bool(cSinchronize&)> listed;
  };
  const Listing listings[] = {
      {"BusinessProcessGetAll45", [](cSinchronize& s) { return s.GetBusinessProcessAll45() != nullptr; }},
      {"BusinessProcessGetOneAllVersions",
       [](cSinchronize& s) { return s.GetBusinessProcessAllVersions(3) != nullptr; }},
      {"BusinessProcessGetOne", [](cSinchronize& s) { return s.GetBusinessProcessOne(3, 2) != nullptr; }},
      {"OrganizationsGetAll", [](cSinchronize& s) { return s.GetAllOrganizations() != nullptr; }},
  };
  struct Answer {
    const char* text;
    const char* number;  // "" for the parser's own
    const char* reason;
  };
  // The first text breaks off inside an element and fails in the parser, with the parser's own
  // number. The empty text and the one of blanks and line ends both count as no value and give 91.
  const Answer answers[] = {
      {"<Processes><Process>", "", "it is cut short or is no well-formed XML (line 1, column"},
      {"", "91", "it holds no value."},
      {" \r\n ", "91", "it holds no value."}};
  for (const Listing& listing : listings)
    for (const Answer& answer : answers) {
      SCOPED_TRACE(std::string(listing.operation) + " answering \"" + answer.text + "\"");
      record().answers[listing.operation] = [&] { return com::Value(std::string(answer.text)); };
      EXPECT_FALSE(listing.listed(sync));
      ASSERT_TRUE(sync.ExistsErrors());
      if (*answer.number) {
        EXPECT_EQ(sync.GetErrorNumber(), answer.number);
      } else {
        EXPECT_NE(sync.GetErrorNumber(), "91");
      }
      const std::string named = std::string("The answer of the server http://srv/repo to ") +
                                listing.operation + " cannot be read: " + answer.reason;
      // rfind with position 0 tests whether the description starts with the expected text. The
      // rest stays open because the parser's column and message follow there.
      EXPECT_EQ(sync.GetErrorDescription().rfind(named, 0), 0u) << sync.GetErrorDescription();
      // A readable answer on the same connection shows that the bad one did not drop it, and that
      // success removes the stored error.
      record().answers[listing.operation] = [] { return com::Value(std::string("<List/>")); };
      EXPECT_TRUE(listing.listed(sync));
      EXPECT_FALSE(sync.ExistsErrors());
    }
}

// No Connect has run here. A view comes back as null, a number as 0, and an operation without a
// result just returns; in each case 91 is stored and nothing reaches the engine.
TEST_F(Sinchronize, EveryOperationWithoutAnEngineStoresObjectNotSet) {
  EXPECT_EQ(sync.GetBusinessProcessAll(), nullptr);
  expectError("91");
  EXPECT_FALSE(sync.IsConnected());
  EXPECT_EQ(sync.GetBusinessProcessNewPngId(), 0);
  expectError("91");
  sync.BusinessProcessDelete(1, 1);
  expectError("91");
  EXPECT_TRUE(calls().empty());
}

// One forwarding member, what it should send, and whether it hands back a view.
struct Forwarded {
  const char* name;
  std::function<void(cSinchronize&)> call;
  const char* sent;
};

// The engine's argument order is not always the member's: BusinessProcessUpdate(3, 2, "Orders",
// "<d/>", 1) is sent as 3, "Orders", "<d/>", 2, 1. The cases that omit the last argument pin the
// defaults, 0 for adding and for a new version, 1 for the active status.
TEST_F(Sinchronize, EveryOperationSendsUserPasswordAndItsArgumentsInTheEnginesOrder) {
  // Turns a getter without arguments into a callback that also checks that a view came back; it is
  // generic, so the getters need not share a return type.
  const auto view = [](auto get) { return [get](cSinchronize& s) { EXPECT_NE((s.*get)(), nullptr); }; };
  const Forwarded cases[] = {
      {"add", [](cSinchronize& s) { s.BusinessProcessAdd(3, 2, "Orders", "<BPDefinition/>"); },
       "BusinessProcessAdd(\"maria\", \"s3cret\", 3, 2, \"Orders\", \"<BPDefinition/>\", 0)"},
      {"add active", [](cSinchronize& s) { s.BusinessProcessAdd(3, 2, "Orders", "<d/>", 1); },
       "BusinessProcessAdd(\"maria\", \"s3cret\", 3, 2, \"Orders\", \"<d/>\", 1)"},
      {"delete", [](cSinchronize& s) { s.BusinessProcessDelete(3, 2); },
       "BusinessProcessDel(\"maria\", \"s3cret\", 3, 2)"},
      {"new version", [](cSinchronize& s) { s.BusinessProcessUpdateNewVersion(3, 2, "Orders", "<d/>"); },
       "BusinessProcessUpdateNewVersion(\"maria\", \"s3cret\", 3, \"Orders\", \"<d/>\", 2, 0)"},
      {"update", [](cSinchronize& s) { s.BusinessProcessUpdate(3, 2, "Orders", "<d/>", 1); },
       "BusinessProcessUpdate(\"maria\", \"s3cret\", 3, \"Orders\", \"<d/>\", 2, 1)"},
      {"active", [](cSinchronize& s) { s.SetBusinessProcessActiveStatus(3, 2); },
       "BusinessProcessSetActive(\"maria\", \"s3cret\", 3, 2, 1)"},
      {"inactive", [](cSinchronize& s) { s.SetBusinessProcessActiveStatus(3, 2, 0); },
       "BusinessProcessSetActive(\"maria\", \"s3cret\", 3, 2, 0)"},
      {"organisations", view(&cSinchronize::GetAllOrganizations),
       "OrganizationsGetAll(\"maria\", \"s3cret\")"},
      {"functions", view(&cSinchronize::GetAllFunctions), "ConnectorsFunctionsGetAll(\"maria\", \"s3cret\")"},
      {"categories", view(&cSinchronize::GetAllCategories),
       "ConnectorsCategoriesGetAllNode(\"maria\", \"s3cret\")"},
      {"types", view(&cSinchronize::GetAllFunctionsTypes),
       "ConnectorsTypesGetAllNode(\"maria\", \"s3cret\")"},
      {"all", view(&cSinchronize::GetBusinessProcessAll), "BusinessProcessGetAll(\"maria\", \"s3cret\")"},
      {"all 45", view(&cSinchronize::GetBusinessProcessAll45),
       "BusinessProcessGetAll45(\"maria\", \"s3cret\")"},
      {"versions", [](cSinchronize& s) { EXPECT_NE(s.GetBusinessProcessAllVersions(3), nullptr); },
       "BusinessProcessGetOneAllVersions(\"maria\", \"s3cret\", 3)"},
      {"one", [](cSinchronize& s) { EXPECT_NE(s.GetBusinessProcessOne(3, 2), nullptr); },
       "BusinessProcessGetOne(\"maria\", \"s3cret\", 3, 2)"},
      {"new id", [](cSinchronize& s) { s.GetBusinessProcessNewPngId(); },
       "BusinessProcessGetNewPngId(\"maria\", \"s3cret\")"},
      {"new version id", [](cSinchronize& s) { s.GetBusinessProcessNewVersion(3); },
       "BusinessProcessGetNewVersionId(\"maria\", \"s3cret\", 3)"},
  };
  // The listings already have XML answers from SetUp; these two operations need a number instead.
  // The values are not checked here, only the calls.
  record().answers["BusinessProcessGetNewPngId"] = [] { return com::Value(int64_t{7}); };
  record().answers["BusinessProcessGetNewVersionId"] = [] { return com::Value(int64_t{4}); };
  connected();
  for (const Forwarded& c : cases) {
    SCOPED_TRACE(c.name);
    // Emptied for each case, so the comparison also proves that one member makes exactly one call.
    calls().clear();
    c.call(sync);
    EXPECT_EQ(calls(), Calls{c.sent});
    EXPECT_FALSE(sync.ExistsErrors()) << sync.GetErrorDescription();
  }
}

// The text "42" is converted to 42. The answer 5000000000 is above 2147483647, the largest 32-bit
// value, so it gives 0 and error 6 rather than a truncated number. Since 0 is what a failure
// returns, callers must ask ExistsErrors().
TEST_F(Sinchronize, NumberAnswersBecome32BitNumbersAndAFailureGivesZero) {
  connected();
  record().answers["BusinessProcessGetNewPngId"] = [] { return com::Value(std::string("42")); };
  EXPECT_EQ(sync.GetBusinessProcessNewPngId(), 42);
  record().answers["BusinessProcessGetNewVersionId"] = [] { return com::Value(int64_t{5000000000}); };
  EXPECT_EQ(sync.GetBusinessProcessNewVersion(3), 0);
  expectError("6");
  record().answers["BusinessProcessGetNewPngId"] =
      Raises(1002, "No more ids", " Engine.BusinessProcessGetNewPngId() ");
  EXPECT_EQ(sync.GetBusinessProcessNewPngId(), 0);
  expectError("1002");
  // Neither an overflow nor an error from the server costs the connection, unlike a failed log-on.
  EXPECT_TRUE(sync.IsConnected());
}

// The limit applies after multiplying by 1000: 2147483 seconds give 2147483000, which is below
// 2147483647, while 2147484 seconds give 2147484000, which is above it and stores error 6.
TEST_F(Sinchronize, TheTimeOutInMillisecondsMustFit32Bits) {
  const std::pair<int32_t, const char*> fitting[] = {{2147483, "put pubPxySOAPTimeOut=2147483000"},
                                                     {0, "put pubPxySOAPTimeOut=0"}};
  for (const auto& [seconds, sent] : fitting) {
    storeConnection([&](const cConnectionSettings& c) { c.SetTimeOut(seconds); });
    calls().clear();
    EXPECT_TRUE(sync.Connect()) << seconds;
    // Guards the index below: the time-out is the third call, after the type and the address.
    ASSERT_GE(calls().size(), 3u);
    EXPECT_EQ(calls()[2], sent);
  }
  storeConnection([](const cConnectionSettings& c) { c.SetTimeOut(2147484); });
  calls().clear();
  EXPECT_FALSE(sync.Connect());
  expectError("6");
  EXPECT_FALSE(sync.IsConnected());
  EXPECT_EQ(record().alive, 0);
  // The setting was already taken over when the conversion failed, so the object shows the refused
  // value.
  EXPECT_EQ(sync.TimeOut(), 2147484);
  EXPECT_EQ(calls(), (Calls{"put pubPxyType=\"SOAP\"", "put pubPxySOAPWsdlUrl=\"http://srv/repo\""}))
      << "no log-on";
}

// Number, description and source are kept unchanged, including the blank that ends the source; the
// number becomes decimal text with its sign.
TEST_F(Sinchronize, AServerErrorIsStoredAsItArrivedAndTheNextSuccessClearsIt) {
  connected();
  record().answers["BusinessProcessGetAll"] =
      Raises(-2147220991, "The user has no processes",
             "Server.BusinessProcessGetAll Engine.BusinessProcessGetAll() ");
  EXPECT_EQ(sync.GetBusinessProcessAll(), nullptr);
  EXPECT_TRUE(sync.IsConnected());
  expectError("-2147220991");
  EXPECT_EQ(sync.GetErrorDescription(), "The user has no processes");
  EXPECT_EQ(sync.GetErrorSource(), "Server.BusinessProcessGetAll Engine.BusinessProcessGetAll() ");

  record().answers["BusinessProcessGetAll"] = [] { return com::Value(std::string("<Processes/>")); };
  EXPECT_NE(sync.GetBusinessProcessAll(), nullptr);
  EXPECT_FALSE(sync.ExistsErrors());
  EXPECT_EQ(sync.GetErrorNumber(), "");
  EXPECT_EQ(sync.GetErrorDescription(), "");
  EXPECT_EQ(sync.GetErrorSource(), "");
}

// The engine connected before is gone too, so a failed Connect does not fall back to it. The user
// data is the exception: it is replaced only by a log-on that succeeds.
TEST_F(Sinchronize, AFailedLogOnDropsTheConnectionAndKeepsTheEarlierUser) {
  connected();
  const auto user = sync.GetUserExtendedData();
  record().answers["Connect"] = Raises(1001, "Wrong user or password", " Engine.Connect() ");
  EXPECT_FALSE(sync.Connect());
  EXPECT_FALSE(sync.IsConnected());
  EXPECT_EQ(record().alive, 0);
  expectError("1001");
  EXPECT_EQ(sync.GetErrorDescription(), "Wrong user or password");
  EXPECT_EQ(sync.GetErrorSource(), " Engine.Connect() ");
  EXPECT_EQ(sync.GetUserExtendedData(), user);
}

TEST_F(Sinchronize, TheEngineIsMadeByTheNameGivenUnlessItIsBlank) {
  // A second engine name with its own record, so that the two counts of living engines tell which
  // one was made.
  const testkit::ScopedRecordingEngine other("Test.OtherEngine");
  // A name of blanks alone counts as none, and the engine of the fixture is made.
  sync.SetProxyObjectName("   ");
  EXPECT_TRUE(sync.Connect());
  EXPECT_EQ(record().alive, 1);

  sync.SetProxyObjectName("Test.OtherEngine");
  EXPECT_TRUE(sync.Connect()) << sync.GetErrorDescription();
  EXPECT_EQ(record().alive, 0) << "the engine held before is released";
  EXPECT_EQ(other.record().alive, 1);

  sync.SetProxyObjectName("Test.NoSuchEngine");
  EXPECT_FALSE(sync.Connect());
  expectError("429");
  // The engine held before is released even though no new one could be made.
  EXPECT_EQ(other.record().alive, 0);
}

TEST_F(Sinchronize, DisconnectEmptiesTheConnectionDataAndKeepsTheUser) {
  connected();
  const auto user = sync.GetUserExtendedData();
  // Leaves an error stored before Disconnect, so that the check for no errors proves that it was
  // cleared.
  record().answers["BusinessProcessGetAll"] = Raises(1003, "Refused", " Engine.BusinessProcessGetAll() ");
  sync.GetBusinessProcessAll();
  // Set after the connection is made, so no engine of this name is created; it only gives
  // Disconnect something to empty.
  sync.SetProxyObjectName("Test.OtherEngine");
  calls().clear();
  sync.Disconnect();
  EXPECT_FALSE(sync.IsConnected());
  EXPECT_FALSE(sync.ExistsErrors());
  EXPECT_EQ(record().alive, 0);
  for (const std::string& text :
       {sync.Url(), sync.UsrId(), sync.Password(), sync.ProxyObjectName(), sync.ProxyServer(),
        sync.ProxyPort(), sync.ProxyUser(), sync.ProxyPassword()})
    EXPECT_EQ(text, "");
  EXPECT_EQ(sync.TimeOut(), 0);
  EXPECT_EQ(sync.UseSSL(), 0);
  EXPECT_EQ(sync.UseProxy(), 0);
  EXPECT_EQ(sync.GetUserExtendedData(), user);
  EXPECT_TRUE(calls().empty()) << "the server is not told";
}

// Unlike Disconnect, this empties the data but keeps the engine. Operations still go through, now
// with an empty user and password, because those are read from the object at each call.
TEST_F(Sinchronize, ClearingTheConnectionDataAloneKeepsTheEngine) {
  connected();
  sync.ClearDataConnection();
  EXPECT_TRUE(sync.IsConnected());
  EXPECT_NE(sync.GetBusinessProcessAll(), nullptr);
  EXPECT_EQ(calls(), Calls{"BusinessProcessGetAll(\"\", \"\")"});
}

}  // namespace
