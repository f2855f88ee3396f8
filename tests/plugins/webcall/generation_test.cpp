#include <gtest/gtest.h>
#include <sys/stat.h>

#include <random>
#include <string>
#include <vector>

#include "DspConfig.h"
#include "Encode.h"
#include "com/com_error.h"
#include "generation_support.h"
#include "kit/XmlFncs.h"
#include "script/script_engine.h"
#include "script_code_maker.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using kit::XmlFncs::xmlAddCDATA;
using VireoWebCall::ScriptCodeMaker;
using webcalltest::AddParameter;
using webcalltest::kSkeleton;

// Pieces that show each placeholder's value between marks.
constexpr const char* kFixtureConfig = R"(<DspWebServiceConfig><Sections>
<Section><SecId>ParamSimpleGet</SecId><EvalCode><![CDATA[S|<ParName>|<ParType>|<ParDefValue>|<ParAtrId>|<parname>]]></EvalCode></Section>
<Section><SecId>ParamExtendedGet</SecId><EvalCode><![CDATA[E|<ParName>|<ParAtrId>]]></EvalCode></Section>
<Section><SecId>SOAPCallSub</SecId><EvalCode><![CDATA[Sub(<MethodName>:<Params>)]]></EvalCode></Section>
<Section><SecId>SOAPCallFnc</SecId><EvalCode><![CDATA[Fnc(<MethodName>:<Params>)]]></EvalCode></Section>
<Section><SecId>SOAPAce</SecId><EvalCode><![CDATA[Ace(<AtrId>)]]></EvalCode></Section>
<Section><SecId>Main</SecId><EvalCode><![CDATA[Main[<WSDLUrl>|<SOAPCall>|<ACE>|<PROXYTimeout>]]]></EvalCode></Section>
<Section><SecId>SOAPObjectGetOne</SecId><EvalCode><![CDATA[GetOne]]></EvalCode></Section>
</Sections></DspWebServiceConfig>)";

class GenerationTest : public testing::Test {
 public:
  GenerationTest() {
    root = xml::Document();
    EXPECT_TRUE(root.loadXML(kSkeleton));
    testkit::WriteAll(folder.file("DspWebServiceConfig.xml"), kFixtureConfig);
  }

  xml::Node script() const { return root.documentElement(); }
  xml::Node at(const std::string& path) const { return script().selectSingleNode("Definition/" + path); }
  void set(const std::string& path, const std::string& value) const { xmlAddCDATA(at(path), value); }

  ScriptCodeMaker maker(const std::string& data) const { return ScriptCodeMaker(data, script()); }
  ScriptCodeMaker maker() const { return maker(folder.path()); }

  // Records a parameter with its piece, as the builder does.
  void addParameter(const ScriptCodeMaker& with, const std::string& name, const std::string& type = "string",
                    const std::string& atrId = "", const std::string& defValue = "") const {
    AddParameter(at("Method/Parameters"), with, name, type, atrId, defValue);
  }

  testkit::TempDir folder;
  xml::Document root;
};

struct DefaultCase {
  std::string type, value, literal;
};

TEST_F(GenerationTest, WritesEachDefaultAsALiteralOfItsType) {
  const std::vector<DefaultCase> cases = {
      {"string", "abc", "\"abc\""},
      {"int", "", "0"},
      {"int", "12abc", "12"},
      {"double", "", "0"},
      {"String", "", "\"\""},
      {"double", "2.5", "2.5"},
      {"int", "abc", "0"},
      // A typed parameter without a default takes its type's empty value, or Empty, which the
      // client leaves out where the schema allows; never "" for a number, a switch or a date.
      {"long", "", "0"},
      {"boolean", "", "False"},
      {"boolean", "true", "True"},
      {"boolean", "0", "False"},
      {"date", "", "Empty"},
      {"dateTime", "", "Empty"},
      {"positiveInteger", "", "Empty"},
      {"Item", "", "Empty"},
      {"token", "", "\"\""},
      // A default that is no number is kept as text, not dropped.
      {"date", "2024-05-01", "\"2024-05-01\""},
      {"token", "abc", "\"abc\""}};
  for (const DefaultCase& c : cases)
    EXPECT_EQ(maker().ParamEvalCodeMake("p", c.type, "", c.value),
              "S|p|" + c.type + "|" + c.literal + "||<parname>")
        << c.type << " " << c.value;
}

TEST_F(GenerationTest, APieceWithoutAnAttributeIsTheSimpleOne) {
  for (const std::string none : {"", "   ", "[NONE]", "[none]", "\xC3\xBF\xC3\xBF\xC3\xBF"})
    EXPECT_EQ(maker().ParamEvalCodeMake("p", "int", none, "").substr(0, 2), "S|") << none;
  EXPECT_EQ(maker().ParamEvalCodeMake("p", "int", "A1", ""), "E|p|A1");
}

TEST_F(GenerationTest, TheScriptIsMainThenTheParameterPiecesThenTheClient) {
  set("Method/Name", "Get");
  set("WebService/Path", "http://host/svc");
  set("Proxy/Timeout", "30");
  addParameter(maker(), "a", "string", "", "x");
  addParameter(maker(), "b", "int", "Atr7");
  EXPECT_EQ(maker().WebServiceCallEvalCodeMake(), "Sub(Get:aGet(), bGet())");

  const std::string expected =
      "Main[http://host/svc|Sub(Get:aGet(), bGet())||30]S|a|string|\"x\"||<parname>\r\nE|b|Atr7\r\nGetOne";
  EXPECT_EQ(maker().MainEvalCodeMake(), expected);
  EXPECT_EQ(script().selectSingleNode("EvalCode").text(), expected);
  EXPECT_EQ(script().selectSingleNode("Language").text(), "VBSCript");

  set("Method/Return/Type", "string");
  set("Method/Return/AtrId", "Res");
  set("WebService/ACE", "1");
  EXPECT_EQ(maker().MainEvalCodeMake().substr(0, 50), "Main[http://host/svc|Fnc(Get:aGet(), bGet())|Ace(R");
}

// Parameters whose names come to one script name (as the script compares names, without
// regard to case) get getters of their own: a later one takes the smallest number from 2 that
// no parameter holds, within the length of a script name, and the call asks for each getter by
// the name its piece gives it.
struct UniqueCase {
  const char* name;
  std::vector<std::string> parameters;
  std::vector<std::string> scriptNames;
};

void PrintTo(const UniqueCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

std::string UniqueCaseName(const testing::TestParamInfo<UniqueCase>& info) { return info.param.name; }

class UniqueScriptNames : public GenerationTest, public testing::WithParamInterface<UniqueCase> {};

TEST_P(UniqueScriptNames, GiveEachParameterAGetterOfItsOwn) {
  const UniqueCase& c = GetParam();
  set("Method/Name", "Get");
  for (const std::string& parameter : c.parameters) addParameter(maker(), parameter);
  std::string call;
  for (const std::string& name : c.scriptNames) call += (call.empty() ? "" : ", ") + name + "Get()";
  EXPECT_EQ(maker().WebServiceCallEvalCodeMake(), "Sub(Get:" + call + ")");
  // The fixture's simple piece starts "S|<ParName>|".
  std::vector<std::string> pieces;
  for (const xml::Node& parameter : at("Method/Parameters").selectNodes("Parameter")) {
    const std::string piece = parameter.selectSingleNode("EvalCode").text();
    pieces.push_back(piece.substr(2, piece.find('|', 2) - 2));
  }
  EXPECT_EQ(pieces, c.scriptNames);
}

const std::string kLong(300, 'a');

INSTANTIATE_TEST_SUITE_P(
    Generation, UniqueScriptNames,
    testing::Values(
        UniqueCase{"DistinctNamesStayAsTheyAre", {"a", "b", "x();bad"}, {"a", "b", "x___bad"}},
        UniqueCase{"AMadeNameAndTheSameNameWritten", {"x();bad", "x___bad"}, {"x___bad", "x___bad2"}},
        UniqueCase{"ThreeMadeNames", {"x();bad", "x.,;bad", "x;;;bad"}, {"x___bad", "x___bad2", "x___bad3"}},
        UniqueCase{"NamesDifferingOnlyInCase", {"Code", "code", "CODE"}, {"Code", "code2", "CODE3"}},
        UniqueCase{"ANumberThatALaterParameterHolds", {"a b", "a-b", "a_b2"}, {"a_b", "a_b3", "a_b2"}},
        UniqueCase{"AFirstCharacterThatIsNoLetter", {"1x", "p1x"}, {"p1x", "p1x2"}},
        UniqueCase{"NamesCutToTheLongestScriptName",
                   {kLong, kLong + "!"},
                   {std::string(252, 'a'), std::string(251, 'a') + "2"}}),
    UniqueCaseName);

TEST_F(GenerationTest, FailuresCarryTheirLocationAndStoreNothing) {
  set("Method/Name", "Get");
  set("Proxy/Timeout", "soon");
  try {
    maker().MainEvalCodeMake();
    ADD_FAILURE() << "a time-out that is no number must fail";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kTypeMismatch);
    EXPECT_NE(e.source().find(" DspScriptXml.MainEvalCodeMake() "), std::string::npos) << e.source();
  }
  EXPECT_EQ(script().selectSingleNode("EvalCode").text(), "");

  set("Proxy/Timeout", "0");
  try {
    maker(folder.file("missing")).MainEvalCodeMake();
    ADD_FAILURE() << "a missing pieces file must fail";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), com::kObjectNotSet);
    EXPECT_NE(e.source().find(" DspConfig.ScriptGetOne() "), std::string::npos) << e.source();
  }
  EXPECT_EQ(script().selectSingleNode("Language").text(), "");
}

// The shipped pieces, with a key to seal the proxy password.
class ShippedPiecesTest : public GenerationTest {
 public:
  ShippedPiecesTest() {
    std::random_device random;
    std::string key;
    for (int i = 0; i < 32; ++i) key += char(random());
    testkit::WriteAll(folder.file("seal.key"), key);
    ::chmod(folder.file("seal.key").c_str(), 0600);
    set("Method/Name", "GetAll");
    set("Method/Return/Type", "string");
    set("Method/Return/AtrId", "Result");
    set("WebService/Path", "http://host/svc.asmx");
    set("WebService/ServiceName", "Service");
    set("WebService/ClassName", "ServiceSoap");
  }

  static std::string data() { return testkit::DataPath("plugins/VireoWebCall"); }
  ScriptCodeMaker shipped() const { return maker(data()); }

  static long Check(const std::string& code) {
    script::VBScriptEngine engine;
    const script::ScriptError error = script::CheckScript(engine, code);
    EXPECT_EQ(error.Number, 0) << script::ScriptErrorMessage(error) << "\n" << code;
    return error.Number;
  }

  template <class Call>
  static void ExpectRefused(Call call, const std::string& named) {
    try {
      call();
      ADD_FAILURE() << named << " must be refused";
    } catch (const com::ComError& e) {
      EXPECT_NE(e.description().find(named), std::string::npos) << e.description();
    }
  }
};

TEST_F(ShippedPiecesTest, TextsStayLiteralsAndTheScriptCompiles) {
  addParameter(shipped(), "quoted", "string", "", "a\"b");
  addParameter(shipped(), "marked", "string", "Atr1", "<ACE>");
  set("WebService/ACE", "1");
  set("Proxy/Server", "px \"one\" <SOAPCall>");
  const std::string code = shipped().MainEvalCodeMake();
  EXPECT_NE(code.find("quotedGet = \"a\"\"b\""), std::string::npos);
  EXPECT_NE(code.find("varValue = \"<ACE>\""), std::string::npos);
  EXPECT_NE(code.find("\"px \"\"one\"\" <SOAPCall>\""), std::string::npos);
  EXPECT_NE(code.find("AttributeSetValue(\"Result\""), std::string::npos);
  Check(code);
}

TEST_F(ShippedPiecesTest, NamesThatCannotBeScriptNamesAreRefusedOrMadeScriptNames) {
  // A parameter's getter takes a script name of its own: the service knows the parameter by its
  // place, and nothing of the name can reach the script's code.
  EXPECT_NE(shipped().ParamEvalCodeMake("x();bad", "string", "", "").find("Function x___badGet()"),
            std::string::npos);
  EXPECT_NE(shipped().ParamEvalCodeMake("_this", "string", "", "").find("Function p_thisGet()"),
            std::string::npos);
  for (const char* method : {"Get All", "_Get", "9Get"}) {
    set("Method/Name", method);
    ExpectRefused([&] { shipped().MainEvalCodeMake(); }, method);
  }
  set("Method/Name", "GetAll");
  set("Proxy/User", "u\r\nMsgBox 1");
  ExpectRefused([&] { shipped().MainEvalCodeMake(); }, "proxy user");
  ExpectRefused([&] { shipped().ParamEvalCodeMake("p", "string", "", "two\nlines"); }, "default value");
  EXPECT_EQ(script().selectSingleNode("EvalCode").text(), "");
}

TEST_F(ShippedPiecesTest, TheProxyPasswordStaysSealed) {
  const std::string sealed = Encode(folder.file("seal.key")).Encrypt("pw");
  set("Proxy/UseProxy", "1");
  set("Proxy/Password", sealed);
  const std::string code = shipped().MainEvalCodeMake();
  EXPECT_NE(code.find("\"" + sealed + "\""), std::string::npos);
  EXPECT_EQ(code.find("\"pw\""), std::string::npos);
  Check(code);

  set("Proxy/Password", "pw");
  ExpectRefused([&] { shipped().MainEvalCodeMake(); }, "not sealed");
}

}  // namespace
