// The client and the generated web-service dispatcher against services built on spyne, an outside
// SOAP implementation that checks every request against its schema: SOAP 1.1, SOAP 1.2 and bare
// style. The wizard's reader reads each WSDL as a user's wizard would, the code makers write the
// script from what it read, and the script's calls are run through the project's client as the
// run-time engine runs them: the set-up from SOAPObjectGetOne's arguments and its mssoapinit
// line, each argument from its parameter's getter, the call with or without Set.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>
#include <vector>

#include "WebService.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "generation_support.h"
#include "script/script_engine.h"
#include "script_code_maker.h"
#include "soap/soap_client.h"
#include "soap/soap_error.h"
#include "spyne_server.h"
#include "testkit.h"

namespace {

using namespace std::string_literals;

// The value of a VBScript literal of the kinds the code makers write.
soap::Value LiteralValue(const std::string& literal) {
  if (literal == "Empty") return ""s;
  if (literal == "True") return true;
  if (literal == "False") return false;
  if (!literal.empty() && literal.front() == '"') {
    std::string text = literal.substr(1, literal.size() - 2);
    for (size_t at = text.find("\"\""); at != std::string::npos; at = text.find("\"\"", at + 1))
      text.erase(at, 1);
    return text;
  }
  if (literal.find('.') != std::string::npos) return std::stod(literal);
  return int64_t(std::stoll(literal));
}

// The VBScript string literals of an argument list, in order.
std::vector<std::string> StringLiterals(const std::string& list) {
  std::vector<std::string> texts;
  for (size_t at = list.find('"'); at != std::string::npos; at = list.find('"', at)) {
    std::string text;
    size_t end = at + 1;
    for (; end < list.size(); ++end) {
      if (list[end] != '"') {
        text += list[end];
      } else if (end + 1 < list.size() && list[end + 1] == '"') {
        text += '"';
        ++end;
      } else {
        break;
      }
    }
    texts.push_back(text);
    at = end + 1;
  }
  return texts;
}

// The calls a generated script makes, read from its text.
struct ScriptCalls {
  std::vector<std::string> setUp;  // SOAPObjectGetOne's arguments
  std::string wsdlAddress;         // what its mssoapinit line is given
  std::string method;
  bool setResult = false;
  bool hasResult = false;
  std::vector<soap::Value> arguments;
};

ScriptCalls ReadCalls(const std::string& script) {
  ScriptCalls calls;
  std::smatch match;
  EXPECT_TRUE(std::regex_search(script, match, std::regex(R"(Set objSOAP = SOAPObjectGetOne\((.*)\))")));
  calls.setUp = StringLiterals(match[1]);
  EXPECT_EQ(calls.setUp.size(), 10u) << script;
  // SOAPObjectGetOne asks for the description unless the address already does.
  const std::string url = calls.setUp.at(0);
  const bool guarded = script.find("If LCase(Right(strWsdlUrl, 5)) = \"?wsdl\" Then") != std::string::npos;
  const bool asks = url.size() >= 5 && com::LCase(url.substr(url.size() - 5)) == "?wsdl";
  calls.wsdlAddress = guarded && asks ? url : url + "?WSDL";
  EXPECT_TRUE(std::regex_search(
      script, match, std::regex(R"(\n(Set )?(varResult = |Call )objSOAP\.(\w+)\(([^\r\n]*)\)\r?\n)")))
      << script;
  calls.setResult = match[1].matched;
  calls.hasResult = match[2] == "varResult = ";
  calls.method = match[3];
  const std::string getters = match[4];
  const std::regex getterCall(R"((\w+)Get\(\))");
  for (std::sregex_iterator getter(getters.begin(), getters.end(), getterCall), end; getter != end;
       ++getter) {
    const std::string name = (*getter)[1];
    std::smatch body;
    EXPECT_TRUE(std::regex_search(script, body, std::regex("\n  " + name + "Get = ([^\r\n]*)"))) << name;
    calls.arguments.push_back(LiteralValue(body[1]));
  }
  return calls;
}

// The answer of the calls, run through the project's client.
std::string RunCalls(const ScriptCalls& calls) {
  std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
  client->mssoapinit(calls.wsdlAddress, calls.setUp.at(1), calls.setUp.at(2));
  client->ConnectorProperty("Timeout", int64_t(10000));
  return client->Call(calls.method, calls.arguments);
}

struct Call {
  std::string name;
  std::string path;   // the service's path
  std::string typed;  // what follows the path in the address the analyst types
  std::string method;
  std::vector<std::string> defaults;  // per parameter, in order
  std::string answer;                 // the result, or a text the Fault's description holds
  bool fault = false;
};

void PrintTo(const Call& pCase, std::ostream* pOut) { *pOut << pCase.name; }

std::string CallName(const ::testing::TestParamInfo<Call>& info) { return info.param.name; }

class SpyneCalls : public ::testing::TestWithParam<Call> {
 protected:
  static void SetUpTestSuite() {
    if (testkit::SpyneServer::Available())
      server_ = std::make_unique<testkit::SpyneServer>(FLOWQUILL_SPYNE_SERVICES);
  }
  static void TearDownTestSuite() { server_.reset(); }

  void SetUp() override {
    ASSERT_TRUE(server_) << "/usr/bin/python3 cannot import spyne (python3-spyne is not installed)";
    ASSERT_TRUE(server_->WaitUntilAnswering("/Soap11?wsdl")) << "the spyne services did not start";
    root_.loadXML(webcalltest::kSkeleton);
  }

  // The script the code makers write for the call, from what the wizard's reader found.
  std::string Generate(const Call& c) {
    VireoWebCall::WebService ws;
    ws.strUrl = server_->base() + c.path + c.typed;
    EXPECT_FALSE(ws.BuscarClasesWs().empty()) << ws.lastFailure;
    ws.SelectedMethod = c.method;
    ws.BuscarParametrosRetorno();
    VireoWebCall::ParameterGrid grid;
    VireoWebCall::TextBox returnBox;
    ws.pubdtMethodsParameters = &grid;
    ws.pubtxtMethodReturnType = &returnBox;
    ws.WebServiceMethodParametersInputLoad();
    EXPECT_EQ(grid.rows.size(), c.defaults.size());
    const VireoWebCall::ScriptCodeMaker maker(testkit::DataPath("plugins/VireoWebCall"),
                                              root_.documentElement());
    const auto set = [&](const char* path, const std::string& value) {
      kit::XmlFncs::xmlAddCDATA(root_.documentElement().selectSingleNode("Definition/"s + path), value);
    };
    set("WebService/Path", ws.strUrl);
    set("WebService/ServiceName", ws.SelectedWebService);
    set("WebService/ClassName", ws.SelectedClass);
    set("Method/Name", c.method);
    set("Method/Return/Type", ws.ReturnType);
    const xml::Node parameters = root_.documentElement().selectSingleNode("Definition/Method/Parameters");
    for (size_t i = 0; i < grid.rows.size() && i < c.defaults.size(); ++i)
      webcalltest::AddParameter(parameters, maker, grid.rows[i].parameter, grid.rows[i].type, "",
                                c.defaults[i]);
    const std::string script = maker.MainEvalCodeMake();
    script::VBScriptEngine engine;
    const script::ScriptError error = script::CheckScript(engine, script);
    EXPECT_EQ(error.Number, 0) << script::ScriptErrorMessage(error) << "\n" << script;
    return script;
  }

  static std::unique_ptr<testkit::SpyneServer> server_;
  xml::Document root_;
};

std::unique_ptr<testkit::SpyneServer> SpyneCalls::server_;

TEST_P(SpyneCalls, TheGeneratedScriptsCallsReachTheServiceAndReadItsAnswer) {
  const Call& c = GetParam();
  const std::string script = Generate(c);
  const ScriptCalls calls = ReadCalls(script);
  // The class the script hands mssoapinit is the port the WSDL has, and "?wsdl" is never doubled.
  EXPECT_EQ(calls.setUp.at(2), "OrderService");
  EXPECT_EQ(calls.wsdlAddress,
            server_->base() + c.path + "?" + (c.typed.empty() ? "WSDL" : c.typed.substr(1)));
  if (!c.fault) {
    EXPECT_EQ(RunCalls(calls), c.answer) << script;
    return;
  }
  com::ComError e = testkit::Catch([&] { RunCalls(calls); });
  EXPECT_EQ(e.number(), soap::kSoapClientError) << e.description();
  EXPECT_NE(e.description().find(c.answer), std::string::npos) << e.description();
}

std::vector<Call> Calls() {
  std::vector<Call> calls;
  for (const std::string version : {"Soap11", "Soap12"}) {
    const std::string path = "/" + version;
    calls.push_back({version + "EchoKeepsTheText",
                     path,
                     "",
                     "Echo",
                     {"\xC3\xB1"
                      "and\xC3\xBA & <x> \"q\""},
                     "\xC3\xB1"
                     "and\xC3\xBA & <x> \"q\""});
    calls.push_back({version + "AddWithAddressTypedWithWsdl", path, "?wsdl", "Add", {"2", "40"}, "42"});
    // Every type with an empty default: the service refuses "" for a number, a switch or a date.
    calls.push_back({version + "EmptyDefaultsOfEveryType",
                     path,
                     "?WSDL",
                     "Describe",
                     {"", "", "", "", ""},
                     "|0|False|-|0.0"});
    calls.push_back({version + "RequiredNumberWithoutDefault", path, "", "Strict", {""}, "1"});
    calls.push_back(
        {version + "FaultWithTheServersReason", path, "", "Refuse", {"no stock"}, "no stock", true});
    // Names that differ only in case are one name to the script: each keeps a getter of its own
    // and its value reaches its own element.
    calls.push_back(
        {version + "NamesDifferingOnlyInCase", path, "", "Pair", {"first", "second"}, "first|second"});
  }
  calls.push_back({"Soap11BareText", "/Bare", "", "Shout", {"abc"}, "ABC"});
  calls.push_back({"Soap11BareNumber", "/Bare", "", "Twice", {"21"}, "42"});
  return calls;
}

INSTANTIATE_TEST_SUITE_P(Scripts, SpyneCalls, ::testing::ValuesIn(Calls()), CallName);

// A complex result is an object: the script takes it with Set, hands no text of it to an
// attribute, and the client hands back its markup.
TEST_F(SpyneCalls, AnObjectResultIsTakenWithSetAndItsMarkupComesBack) {
  for (const char* path : {"/Soap11", "/Soap12"}) {
    SCOPED_TRACE(path);
    root_.loadXML(webcalltest::kSkeleton);
    kit::XmlFncs::xmlAddCDATA(root_.documentElement().selectSingleNode("Definition/WebService/ACE"), "1");
    const std::string script = Generate({"", path, "", "GetItem", {"A1"}, ""});
    EXPECT_NE(script.find("Set varResult = objSOAP.GetItem(codeGet())"), std::string::npos) << script;
    EXPECT_EQ(script.find("CStr(varResult)"), std::string::npos) << script;
    const ScriptCalls calls = ReadCalls(script);
    EXPECT_TRUE(calls.setResult);
    xml::Document item;
    const std::string markup = RunCalls(calls);
    ASSERT_TRUE(item.loadXML(markup)) << markup;
    EXPECT_EQ(item.documentElement().selectSingleNode("*[local-name()='code']").text(), "A1");
    EXPECT_EQ(item.documentElement().selectSingleNode("*[local-name()='quantity']").text(), "3");
  }
}

// The values beside a wrapper's elements, through the client and through a generated script's
// calls: a repeated result comes back as the object of its values in order, a wrapper's
// attribute reaches spyne's validating service as an attribute, and an rpc/literal date goes
// with its default (without one it is sent empty and refused, which is why the wizard asks).
struct ValueCase {
  const char* name;
  const char* path;
  const char* method;
  std::vector<std::string> defaults;
  std::string returnType;           // as the wizard's reader shows it
  std::vector<std::string> values;  // the values of an object result, in order
  std::string answer;               // a simple result, or a text the Fault's description holds
  bool fault = false;
};

TEST_F(SpyneCalls, RepeatedResultsWrapperAttributesAndRpcDatesReachTheService) {
  const ValueCase cases[] = {
      {"RepeatedResult", "/Extras", "Names", {}, "string[]", {"uno", "dos", "tres"}, ""},
      {"WrapperAttribute", "/Extras", "echo", {"elemento", "atributo"}, "string", {}, "elemento|atributo"},
      {"RpcDateWithADefault", "/Rpc", "NextDay", {"2026-12-31"}, "date", {}, "2027-01-01"},
      {"RpcDateLeftEmpty", "/Rpc", "NextDay", {""}, "date", {}, "day is no date", true}};
  for (const ValueCase& c : cases) {
    SCOPED_TRACE(c.name);
    root_.loadXML(webcalltest::kSkeleton);
    const std::string script = Generate({c.name, c.path, "", c.method, c.defaults, ""});
    const std::string returnType =
        root_.documentElement().selectSingleNode("Definition/Method/Return/Type").text();
    EXPECT_EQ(returnType, c.returnType);
    const ScriptCalls calls = ReadCalls(script);
    EXPECT_EQ(calls.setResult, !c.values.empty()) << script;
    if (c.fault) {
      com::ComError e = testkit::Catch([&] { RunCalls(calls); });
      EXPECT_NE(e.description().find(c.answer), std::string::npos) << e.description();
      continue;
    }
    const std::string answer = RunCalls(calls);
    if (c.values.empty()) {
      EXPECT_EQ(answer, c.answer);
      continue;
    }
    xml::Document values;
    ASSERT_TRUE(values.loadXML(answer)) << answer;
    std::vector<std::string> texts;
    for (const xml::Node& value : values.documentElement().selectNodes("*")) texts.push_back(value.text());
    EXPECT_EQ(texts, c.values) << answer;
  }
}

// The client itself: SOAP 1.2 is spoken with the port that has only a 1.2 binding, and its Faults
// are read with their reason.
TEST_F(SpyneCalls, TheClientSpeaksEachPortsVersionAndReadsItsFaults) {
  for (const char* path : {"/Soap11", "/Soap12"}) {
    SCOPED_TRACE(path);
    std::unique_ptr<soap::SoapClient> client = soap::CreateSoapClient();
    client->mssoapinit(server_->base() + path + "?wsdl", "OrderService", "OrderService");
    EXPECT_EQ(client->Call("Echo", {"a & b"s}), "a & b");
    EXPECT_EQ(client->Call("Add", {int64_t(2), int64_t(3)}), "5");
    com::ComError e = testkit::Catch([&] { client->Call("Refuse", {"closed today"s}); });
    EXPECT_EQ(e.number(), soap::kSoapClientError);
    EXPECT_NE(e.description().find("closed today"), std::string::npos) << e.description();
    EXPECT_NE(e.description().find("Refused"), std::string::npos) << e.description();
  }
}

}  // namespace
