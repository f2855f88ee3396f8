#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Encode.h"
#include "ProxyCOM.h"
#include "ProxySOAP.h"
#include "com/convert.h"
#include "modFnc.h"
#include "proxy_test_support.h"
#include "soap_config.h"

namespace {

using proxytest::Answer;
using testkit::Catch;

struct EngineCase {
  const char* progId;
  const char* operation;
  const char* service;
  const char* path;
  const char* component;
};

const EngineCase kEngines[] = {
    {"VireoRepoLink.Engine", "Connect", "Korvan2001BP", "QuillSync/Korvan2001BP.WSDL",
     "VireoRepoSoapLink.Engine"},
    {"VireoLaunchLink.Engine", "Connect", "Korvan2001EP", "DSPEXTSync/Korvan2001EP.WSDL",
     "VireoLaunchSoapLink.Engine"},
    {"VireoRosterLink.Engine", "Connect", "Korvan45DspOrgChart", "DSPOrgChartSync/Korvan45DspOrgChart.WSDL",
     "VireoRosterSoapLink.Engine"},
    {"VireoVendorLink.Engine", "BPDefLatestVersionGet", "KorvanSales", "KorvanSales/KorvanSales.WSDL", ""},
};

std::vector<com::Value> LoginArguments(const EngineCase& engine) {
  if (std::string(engine.progId) == "VireoVendorLink.Engine") return {};
  return {"u", "p"};
}

class Engines : public proxytest::ProxyTest {
 protected:
  void SetUp() override {
    ProxyTest::SetUp();
    for (const char* operation : {"Connect", "BPDefLatestVersionGet", "BusinessProcessGetAll",
                                  "BusinessProcessUpdate", "BusinessProcessAdd", "BusinessProcessGetOne",
                                  "ProfilesGetAllEx", "ProdLatestVersionGet", "DisConnect"})
      soapFactory.record.answers[operation] = Answer("ok");
  }
};

TEST_F(Engines, ServerAddressesAreCompletedIntoEachServicesWsdl) {
  for (const EngineCase& engine : kEngines) {
    const std::string completed = std::string("http://h/r/") + engine.path;
    const std::pair<std::string, std::string> urls[] = {
        {"http://h/r", completed},
        {"http://h/r/", completed},
        {"http://h/x.wsdl", "http://h/x.wsdl"},
        {"http://h/x.WsDl", "http://h/x.WsDl"},
        {"abcde", "abcde"},
    };
    for (const auto& [url, expected] : urls) {
      soapFactory.record.steps.clear();
      MakeEngine(engine.progId, "SOAP", url)->Invoke(engine.operation, LoginArguments(engine));
      EXPECT_EQ(Binding(), expected + "|" + engine.service + "|EngineSoapPort")
          << engine.progId << " " << url;
    }
  }
  // A service and class of the caller's are used, but the appended path stays the default one.
  auto engine = MakeEngine("VireoRepoLink.Engine", "soap", "http://h/r");
  engine->PropertyPut("pubPxySOAPServiceName", "Other");
  engine->PropertyPut("pubPxySOAPClass", "Mine");
  soapFactory.record.steps.clear();
  engine->Invoke("Connect", {"u", "p"});
  EXPECT_EQ(Binding(), "http://h/r/QuillSync/Korvan2001BP.WSDL|Other|MineSoapPort");
}

TEST_F(Engines, TheTransportTypeChoosesSoapOrTheLocalComponent) {
  for (const EngineCase& engine : kEngines) {
    if (*engine.component) RegisterComponent(engine.component);
    for (const char* type : {"soap", "SOAP", "Soap", "", "COM", "xyz"}) {
      const int clients = soapFactory.record.clientsMade;
      const int components = component.created;
      MakeEngine(engine.progId, type, "http://h/r")->Invoke(engine.operation, LoginArguments(engine));
      const bool soap = com::UCase(type) == "SOAP" || !*engine.component;
      EXPECT_EQ(soapFactory.record.clientsMade - clients, soap ? 1 : 0)
          << engine.progId << " '" << type << "'";
      EXPECT_EQ(component.created - components, soap ? 0 : 1) << engine.progId << " '" << type << "'";
    }
  }
}

TEST_F(Engines, TheComComponentSwitchTurnsOnlyTheRepositoryToTheComponent) {
  RegisterComponent("VireoRepoSoapLink.Engine");
  SetConfig("ComComponent", "1");
  MakeEngine("VireoRepoLink.Engine", "SOAP", "http://h/r")->Invoke("Connect", {"u", "p"});
  EXPECT_EQ(component.calls, std::vector<std::string>{"Connect(u,p)"});
  EXPECT_EQ(soapFactory.record.clientsMade, 0);
  MakeEngine("VireoLaunchLink.Engine", "SOAP", "http://h/r")->Invoke("Connect", {"u", "p"});
  EXPECT_EQ(soapFactory.record.clientsMade, 1);

  SetConfig("ComComponent", "maybe");
  const com::ComError e = Catch([&] {
    MakeEngine("VireoRepoLink.Engine", "SOAP", "http://h/r")->Invoke("Connect", {"u", "p"});
  });
  EXPECT_EQ(e.number(), com::kTypeMismatch);
  EXPECT_NE(e.source().find(" ObjFact.ValidateComComponent()  ObjFact.GetProxyType()  Engine.Connect() "),
            std::string::npos)
      << e.source();
}

TEST_F(Engines, EachOperationSendsItsArgumentsInTheServersOrder) {
  const std::string repo = "http://h/r/QuillSync/Korvan2001BP.WSDL";
  struct Case {
    const char* progId;
    const char* operation;
    std::vector<com::Value> arguments;
    std::string sent;
  };
  const Case cases[] = {
      {"VireoRepoLink.Engine",
       "BusinessProcessUpdate",
       {"u", "p", int64_t(5), "desc", "<def/>", int64_t(2), int64_t(1)},
       "BusinessProcessUpdate(u,p,5,desc,<def/>,2,http://h/r,1)"},
      {"VireoRepoLink.Engine",
       "BusinessProcessUpdate",
       {"u", "p", "5", "desc", "<def/>"},
       "BusinessProcessUpdate(u,p,5,desc,<def/>,0,http://h/r,0)"},
      {"VireoRepoLink.Engine",
       "BusinessProcessAdd",
       {"u", "p", int64_t(5), int64_t(2), "desc", "<def/>"},
       "BusinessProcessAdd(u,p,5,2,desc,<def/>,http://h/r,0)"},
      {"VireoRepoLink.Engine",
       "BusinessProcessGetAll",
       {"u", "p"},
       "BusinessProcessGetAll(u,p," + repo + ")"},
      {"VireoRepoLink.Engine",
       "BusinessProcessGetOne",
       {"u", "p", 3.0, int64_t(4)},
       "BusinessProcessGetOne(u,p,3,4," + repo + ")"},
      {"VireoRepoLink.Engine", "Connect", {"u", "p"}, "Connect(u,p)"},
      {"VireoRepoLink.Engine", "DisConnect", {"u"}, "DisConnect(u,)"},
      {"VireoLaunchLink.Engine",
       "BusinessProcessGetOne",
       {"u", "p", int64_t(1), int64_t(2)},
       "BusinessProcessGetOne(u,p,1,2,http://h/r/DSPEXTSync/Korvan2001EP.WSDL)"},
      {"VireoRosterLink.Engine",
       "ProfilesGetAllEx",
       {"u", "p"},
       "ProfilesGetAllEx(u,p,http://h/r/DSPOrgChartSync/Korvan45DspOrgChart.WSDL)"},
      {"VireoVendorLink.Engine", "ProdLatestVersionGet", {"X1"}, "ProdLatestVersionGet(X1)"},
      {"VireoVendorLink.Engine", "BPDefLatestVersionGet", {}, "BPDefLatestVersionGet()"},
  };
  for (const Case& c : cases) {
    soapFactory.record.steps.clear();
    MakeEngine(c.progId, "SOAP", "http://h/r")->Invoke(c.operation, c.arguments);
    EXPECT_EQ(Calls(), std::vector<std::string>{c.sent}) << c.progId << " " << c.operation;
  }
}

TEST_F(Engines, TheLocalComponentGetsEmptyAddressesAndIsMadeForEveryCall) {
  RegisterComponent("VireoRepoSoapLink.Engine");
  auto engine = MakeEngine("VireoRepoLink.Engine", "COM", "http://h/r");
  engine->PropertyPut("pubPxyCOMServerId", "server-7");
  engine->Invoke("BusinessProcessGetAll", {"u", "p"});
  engine->Invoke("BusinessProcessGetOne", {"u", "p", int64_t(1), int64_t(2)});
  engine->Invoke("BusinessProcessAdd", {"u", "p", int64_t(1), int64_t(2), "d", "x", int64_t(1)});
  EXPECT_EQ(component.calls,
            (std::vector<std::string>{"BusinessProcessGetAll(u,p,)", "BusinessProcessGetOne(u,p,1,2,)",
                                      "BusinessProcessAdd(u,p,1,2,d,x,http://h/r,1)"}));
  EXPECT_EQ(component.created, 3);

  component.calls.clear();
  RegisterComponent("VireoRosterSoapLink.Engine");
  MakeEngine("VireoRosterLink.Engine", "", "http://h/r")->Invoke("ProfilesGetAllEx", {"u", "p"});
  EXPECT_EQ(component.calls, std::vector<std::string>{"ProfilesGetAllEx(u,p,)"});
}

TEST_F(Engines, AnswersAreReadIntoTheOperationsResults) {
  auto engine = MakeEngine("VireoRepoLink.Engine", "SOAP", "http://h/r");
  std::map<std::string, std::string>& answers = soapFactory.record.answers;
  answers["BusinessProcessAdd"] = Answer("kept on the server");
  EXPECT_EQ(engine->Invoke("BusinessProcessAdd", {"u", "p", int64_t(1), int64_t(1), "d", "x"}),
            com::Value(""));
  answers["BusinessProcessGetNewPngId"] = Answer("17");
  EXPECT_EQ(engine->Invoke("BusinessProcessGetNewPngId", {"u", "p"}), com::Value(int64_t(17)));
  answers["BusinessProcessGetAll"] = "not xml";
  EXPECT_EQ(engine->Invoke("BusinessProcessGetAll", {"u", "p"}), com::Value(""));

  answers["BusinessProcessGetNewPngId"] = Answer("");
  com::ComError e = Catch([&] { engine->Invoke("BusinessProcessGetNewPngId", {"u", "p"}); });
  EXPECT_EQ(e.number(), com::kTypeMismatch);
  EXPECT_EQ(e.source(), " Engine.BusinessProcessGetNewPngId() ");

  const std::string failing =
      "<FncReturn><ReturnValue>v</ReturnValue><Errors><Error><Number>77</Number><Description>D</Description>"
      "<Source>S</Source><HelpFile/><HelpContext>0</HelpContext><LastDllError>0</LastDllError></Error></"
      "Errors>"
      "</FncReturn>";
  const std::pair<const char*, std::vector<com::Value>> calls[] = {
      {"BusinessProcessAdd", {"u", "p", int64_t(1), int64_t(1), "d", "x"}},
      {"BusinessProcessGetAll", {"u", "p"}}};
  for (const auto& [operation, arguments] : calls) {
    answers[operation] = failing;
    e = Catch([&] { engine->Invoke(operation, arguments); });
    EXPECT_EQ(e.number(), 77) << operation;
    EXPECT_EQ(e.source(), std::string("S ---  xmlFncReturn.fncReturnGetReturnValue()  "
                                      "xmlFncReturn.fncReturnGetReturnValueFromString()  Engine.") +
                              operation + "() ");
  }

  // The update service's answers are plain text, never read for errors.
  answers["BPDefLatestVersionGet"] = failing;
  EXPECT_EQ(MakeEngine("VireoVendorLink.Engine", "", "http://h/r")->Invoke("BPDefLatestVersionGet", {}),
            com::Value(failing));
}

TEST_F(Engines, LateBoundCallsCheckNamesAndArguments) {
  auto engine = MakeEngine("VireoRepoLink.Engine", "SOAP", "http://h/r");
  const struct {
    const char* operation;
    std::vector<com::Value> arguments;
    int32_t number;
  } cases[] = {
      {"ProfilesGetAllEx", {"u", "p"}, com::kMethodNotSupported},
      {"Connect", {"u"}, com::kArgumentNotOptional},
      {"Connect", {"u", "p", "x"}, com::kWrongArgumentCount},
      {"BusinessProcessGetOne", {"u", "p", "one", int64_t(1)}, com::kTypeMismatch},
      {"ConnectionTest", {"x"}, com::kWrongArgumentCount},
  };
  for (const auto& c : cases)
    EXPECT_EQ(Catch([&] { engine->Invoke(c.operation, c.arguments); }).number(), c.number) << c.operation;
  EXPECT_EQ(soapFactory.record.clientsMade, 0);

  EXPECT_EQ(Catch([&] { engine->PropertyGet("pubPxyNothing"); }).number(), com::kMethodNotSupported);
  EXPECT_EQ(Catch([] {
              com::CreateComponent("VireoVendorLink.Engine")->PropertyPut("pubPxyCOMServerId", "s");
            }).number(),
            com::kMethodNotSupported);
  EXPECT_EQ(
      Catch([] { com::CreateComponent("VireoLaunchLink.Engine")->Invoke("ConnectionTest", {}); }).number(),
      com::kMethodNotSupported);

  engine->PropertyPut("pubPxySOAPTimeOut", "250");
  engine->PropertyPut("pubPxySOAPUseSSL", "True");
  EXPECT_EQ(engine->PropertyGet("pubPxySOAPTimeOut"), com::Value(250.0));
  EXPECT_EQ(engine->PropertyGet("pubPxySOAPUseSSL"), com::Value(true));
  EXPECT_EQ(engine->PropertyGet("pubPxySOAPWsdlUrl"), com::Value("http://h/r"));
}

TEST_F(Engines, ConnectionTestReachesTheTransportOrRaises) {
  auto soap = MakeEngine("VireoRepoLink.Engine", "SOAP", "http://h/r");
  EXPECT_EQ(soap->Invoke("ConnectionTest", {}), com::Value(true));
  EXPECT_TRUE(Calls().empty());
  soapFactory.record.failures.emplace("mssoapinit", com::ComError(-2147024809, "no WSDL"));
  com::ComError e = Catch([&] { soap->Invoke("ConnectionTest", {}); });
  EXPECT_EQ(e.source(),
            " modFnc.SOAPObjectGetOne()  ProxySOAP.Proxy_ConnectionTest()  Engine.ConnectionTest() ");

  auto local = MakeEngine("VireoRepoLink.Engine", "COM", "http://h/r");
  e = Catch([&] { local->Invoke("ConnectionTest", {}); });
  EXPECT_EQ(e.number(), com::kCannotCreateComponent);
  EXPECT_NE(e.description().find(" Class : VireoRepoSoapLink.Engine"), std::string::npos) << e.description();
  EXPECT_NE(e.source().find(" ProxyCOM.Proxy_ConnectionTest()  Engine.ConnectionTest() "), std::string::npos);
  RegisterComponent("VireoRepoSoapLink.Engine");
  EXPECT_EQ(local->Invoke("ConnectionTest", {}), com::Value(true));
  EXPECT_EQ(component.created, 1);
  EXPECT_TRUE(component.calls.empty());
}

TEST_F(Engines, TransportsKeepOnlyTheSettingsTheyUse) {
  proxies::ProxySOAP soap;
  proxies::ProxyCOM local("VireoRepoSoapLink.Engine");
  for (const char* name :
       {"pubPxySOAPWsdlUrl", "pubPxySOAPServiceName", "pubPxySOAPClass", "pubPxyCOMServerId",
        "pubPxySOAPProxyServer", "pubPxySOAPProxyPort", "pubPxySOAPProxyUser", "pubPxySOAPProxyPassword"}) {
    soap.PropertyPut(name, "v");
    local.PropertyPut(name, "v");
    EXPECT_EQ(local.PropertyGet(name), com::Value("")) << name;
    EXPECT_EQ(soap.PropertyGet(name), com::Value(std::string(name) == "pubPxyCOMServerId" ? "" : "v"))
        << name;
  }
}

class IntegratedLogin : public Engines {
 protected:
  static constexpr const char* kPassword = "0F8FAD5B-D9CB-469F-A165-70867728950E";
};

TEST_F(IntegratedLogin, EveryLoginEngineSendsTheAccountAndTheStoredPassword) {
  proxies::StoreIntegratedLoginPassword(kPassword);
  SetConfig("IntegratedLogin", "True");
  const std::string sent = "Connect(" + modFnc::GetWindowsUserName() + "," + kPassword + ")";
  for (const EngineCase& engine : kEngines) {
    soapFactory.record.steps.clear();
    MakeEngine(engine.progId, "SOAP", "http://h/r")->Invoke(engine.operation, LoginArguments(engine));
    if (std::string(engine.operation) == "Connect")
      EXPECT_EQ(Calls(), std::vector<std::string>{sent}) << engine.progId;
    else
      EXPECT_EQ(Calls(), std::vector<std::string>{"BPDefLatestVersionGet()"});
  }
  // Off by the value "0" or when unset, the caller's own values go out.
  SetConfig("IntegratedLogin", "0");
  soapFactory.record.steps.clear();
  MakeEngine("VireoRepoLink.Engine", "SOAP", "http://h/r")->Invoke("Connect", {"u", "p"});
  EXPECT_EQ(Calls(), std::vector<std::string>{"Connect(u,p)"});
}

TEST_F(IntegratedLogin, WithoutAProperPasswordTheCallFailsBeforeAnyRequest) {
  SetConfig("IntegratedLogin", "1");
  const std::string unreadable = "sealed1:" + std::string(60, 'A');
  for (const std::string& stored :
       {std::string(), Encode().Encrypt("0f8fad5b-d9cb-469f-a165-70867728950e"), unreadable}) {
    SetConfig("IntegratedLoginPassword", stored);
    const com::ComError e = Catch([&] {
      MakeEngine("VireoLaunchLink.Engine", "SOAP", "http://h/r")->Invoke("Connect", {"u", "typed-secret"});
    });
    EXPECT_EQ(e.number(), com::kInvalidProcedureCall);
    EXPECT_NE(e.description().find("\"IntegratedLoginPassword\""), std::string::npos) << e.description();
    EXPECT_EQ(e.description().find("typed-secret"), std::string::npos);
    EXPECT_EQ(e.source(), " Engine.ValidateIntegratedLogin()  Engine.Connect() ");
  }
  EXPECT_EQ(soapFactory.record.clientsMade, 0);
  EXPECT_EQ(
      Catch([] { proxies::StoreIntegratedLoginPassword("{0F8FAD5B-D9CB-469F-A165-70867728950E}"); }).number(),
      com::kInvalidProcedureCall);

  SetConfig("IntegratedLogin", "perhaps");
  EXPECT_EQ(Catch([&] {
              MakeEngine("VireoRepoLink.Engine", "SOAP", "h")->Invoke("Connect", {"u", "p"});
            }).number(),
            com::kTypeMismatch);
}

}  // namespace
