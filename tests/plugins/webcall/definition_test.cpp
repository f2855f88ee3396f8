/*
 * Tests how a web-call definition is built, stored and read back. DspScriptXml builds the `Script`
 * tree with its `Definition` and offers its parts as node members, while cRobot reads and writes
 * the same definition inside a plug-in's free definition. The two meet through XML text: what one
 * hands out, NodeRootValidate or SetAdditionalDefinition takes in. Most checks flatten a tree to
 * "path=text" lines and compare them with an expected list, so order counts as much as content.
 * Proxy passwords need a deployment key, which reaches the builder as a function giving the key
 * file's path.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <string>
#include <vector>

#include "DspScriptXml.h"
#include "Encode.h"
#include "cRobot.h"
#include "com/com_error.h"
#include "com/convert.h"
#include "fresh_deployment_key.h"
#include "generation_support.h"
#include "kit/XmlFncs.h"
#include "script/script_engine.h"
#include "testkit.h"

namespace {

using VireoWebCall::cRobot;
using VireoWebCall::DspScriptXml;

// Every element below `node` as "path=text" in document order, containers with their children;
// the shape of a definition and all its values in one comparable list.
void Outline(const xml::Node& node, const std::string& path, std::vector<std::string>& lines) {
  // `<Method><Name>Get</Name><Parameters/></Method>` gives "Method/Name=Get" and
  // "Method/Parameters=". An element with element children adds no line of its own, so text beside
  // such children and attributes do not show in the outline.
  std::vector<xml::Node> elements;
  for (const xml::Node& child : node.childNodes())
    if (child.nodeType() == xml::NodeType::Element) elements.push_back(child);
  if (elements.empty()) lines.push_back(path + "=" + node.text());
  for (const xml::Node& child : elements) Outline(child, path + "/" + child.nodeName(), lines);
}

// Paths start with the node's own name, so the same subtree gives the same lines wherever it
// hangs.
std::vector<std::string> Outline(const xml::Node& node) {
  std::vector<std::string> lines;
  Outline(node, node.nodeName(), lines);
  return lines;
}

// The empty skeleton with `proxy` in place of the default proxy values.
std::vector<std::string> Skeleton(const std::vector<std::string>& proxy = {
                                      "UseProxy=0", "UseSSL=0",
                                      "Server=", "Port=", "User=", "Password=", "Timeout=0"}) {
  // The lines stand in document order because the vectors are compared item by item; a skeleton
  // with the same elements in another order would fail.
  std::vector<std::string> lines = {"Definition/WebService/Path=",
                                    "Definition/WebService/Wsdl=",
                                    "Definition/WebService/LoadFromPath=0",
                                    "Definition/WebService/ClassName=",
                                    "Definition/WebService/ServiceName=",
                                    "Definition/WebService/ACE=0",
                                    "Definition/Method/Name=",
                                    "Definition/Method/Parameters=",
                                    "Definition/Method/Return/Type=",
                                    "Definition/Method/Return/AtrId=",
                                    "Definition/Method/Return/DefValue="};
  for (const std::string& value : proxy) lines.push_back("Definition/Proxy/" + value);
  return lines;
}

// The names of the parameters in their order.
std::vector<std::string> ParameterNames(const DspScriptXml& builder) {
  std::vector<std::string> names;
  for (const xml::Node& parameter : builder.pubNodeDefMetParams.selectNodes("Parameter"))
    names.push_back(kit::XmlFncs::xmlNodeValueGet(parameter, "Name"));
  return names;
}

// Each test gets a new fixture, and so its own folder, key file and builder that has no tree yet.
// `folder` must stay declared before `builder`, because Key() takes the path from it while the
// members are constructed.
class DefinitionTest : public testing::Test {
 public:
  DefinitionTest() {
    // The key is written after `builder` is constructed, which is enough because the builder was
    // given a function and not the key. The mode matters: a key file open to other users is
    // refused.
    testkit::WriteAll(keyFile(), "0123456789abcdef0123456789abcdef");
    ::chmod(keyFile().c_str(), 0600);
  }

  std::string keyFile() const { return folder.file("deployment.key"); }
  // The key source of a wizard whose settings name the test's key file.
  kit::DeploymentKeySource Key() const {
    // The path is captured by value, so the function does not depend on the fixture object that
    // made it.
    return [file = keyFile()] { return file; };
  }

  testkit::TempDir folder;
  DspScriptXml builder{Key()};
};

TEST_F(DefinitionTest, ProxySettingsOnAFreshBuilderMakeTheWholeSkeletonWithASealedPassword) {
  // No NodeRootValidate comes first: on a builder without a tree the proxy call makes the skeleton
  // itself.
  builder.WebServiceProxySettingsSet(true, false, "px", "8080", "u", "pw", 30);

  const std::string password = kit::XmlFncs::xmlNodeValueGet(builder.pubNodeDefProxy, "Password");
  EXPECT_NE(password, "pw");
  // The brackets look for the value as a CDATA section would hold it, `<![CDATA[pw]]>`; the bare
  // letters "pw" could turn up in the sealed text by chance.
  EXPECT_EQ(builder.pubNodeRoot.xml().find("[pw]"), std::string::npos) << "no password in clear";
  EXPECT_EQ(Encode(keyFile()).Decrypt(password), "pw");

  // The sealed password is taken from the tree into the expected list; the decryption above has
  // already shown that it is the right one.
  EXPECT_EQ(Outline(builder.pubNodeDefinition), Skeleton({"UseProxy=1", "UseSSL=0", "Server=px", "Port=8080",
                                                          "User=u", "Password=" + password, "Timeout=30"}));
  EXPECT_EQ(builder.pubNodeRoot.nodeName(), "Script");
  EXPECT_EQ(Outline(builder.pubNodeRoot).front(), "Script/Language=");
  // The node members point into the builder's tree and are not copies, so a value written through
  // one shows in the whole.
  EXPECT_EQ(builder.pubNodeDefMetReturn, builder.pubNodeDefinition.selectSingleNode("Method/Return"));
  EXPECT_TRUE(com::ToBoolean(kit::XmlFncs::xmlNodeValueGet(builder.pubNodeDefProxy, "UseProxy")));
}

// Settings that name no deployment key: the wizard's key source makes it with the first proxy
// password sealed and tells it once; a later password uses it without a word, and proxy settings
// without a password ask for no key.
TEST_F(DefinitionTest, APasswordWithoutADeploymentKeyGetsTheKeyMadeOnceAndToldOnce) {
  plugintest::FreshKeyHome fresh;
  DspScriptXml unkeyed(fresh.Source());
  // The password is left out here, so nothing has to be sealed: the field stays empty and neither
  // a key nor a message appears.
  unkeyed.WebServiceProxySettingsSet(true, true, "px");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(unkeyed.pubNodeDefProxy, "Password"), "");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(unkeyed.pubNodeDefProxy, "UseSSL"), "1");
  EXPECT_EQ(fresh.KeyFile(), "");
  EXPECT_TRUE(fresh.ui.messages.empty());

  // The first round makes the key and gives one notice. The second finds that key, so the message
  // count must still be 1 and "pw2" must open with the key now in the settings.
  for (const std::string password : {"pw", "pw2"}) {
    unkeyed.WebServiceProxySettingsSet(true, true, "px", "", "", password);
    const std::string keyFile = plugintest::MadeDeploymentKey();
    EXPECT_EQ(fresh.ui.messages.size(), 1u) << password;
    EXPECT_EQ(fresh.Notices(keyFile), 1) << password;
    EXPECT_EQ(Encode(keyFile).Decrypt(kit::XmlFncs::xmlNodeValueGet(unkeyed.pubNodeDefProxy, "Password")),
              password);
  }
}

// A key file left in the config folder open to other users is refused: the proxy settings are
// not stored, the settings name no key and nothing is told.
TEST_F(DefinitionTest, APasswordWithAKeyFileOpenToOtherUsersIsRefusedAndNothingIsStored) {
  plugintest::FreshKeyHome fresh;
  fresh.LeaveAKeyOpenToOthers();
  DspScriptXml refused(fresh.Source());
  const com::ComError error =
      testkit::Catch([&] { refused.WebServiceProxySettingsSet(true, true, "px", "", "", "pw"); });
  EXPECT_EQ(error.number(), com::kPermissionDenied);
  // Only the end of the source is compared, which leaves open what deeper routines put in front of
  // it.
  EXPECT_TRUE(error.source().ends_with(" DspScriptXml.WebServiceProxySettingsSet() ")) << error.source();
  // The root is still unset after the refusal, so not even an empty skeleton is left behind.
  EXPECT_FALSE(refused.pubNodeRoot);
  EXPECT_EQ(fresh.KeyFile(), "");
  EXPECT_TRUE(fresh.ui.messages.empty());
}

// The skeleton exists twice, in the shipped template and in the builder's code. Comparing both
// with one list makes a change to only one of them fail.
TEST_F(DefinitionTest, TheDefaultTemplateHoldsTheEmptySkeleton) {
  xml::Document pattern;
  ASSERT_TRUE(pattern.load(testkit::DataPath("plugins/VireoWebCall/DefaultScript.xml")));
  cRobot robot;
  robot.SetFreeDefinition(pattern.documentElement());
  EXPECT_EQ(robot.GetLanguage(), "VBScript");
  EXPECT_EQ(robot.GetEvalCode(), "");

  // The template's definition travels as text from cRobot into the builder, the way a stored
  // definition is loaded.
  builder.NodeRootValidate(robot.GetAdditionalDefinition());
  EXPECT_EQ(Outline(builder.pubNodeDefinition), Skeleton());
  DspScriptXml fresh(Key());
  // Called without a text, NodeRootValidate makes the empty skeleton itself.
  fresh.NodeRootValidate();
  EXPECT_EQ(Outline(fresh.pubNodeDefinition), Skeleton());
}

// The order goes from a, it's to it's, a after the third call, and back to a, it's after the
// fourth. The apostrophe is there because it would end a single-quoted XPath string if a name were
// put into one.
TEST_F(DefinitionTest, AddingAParameterAgainReplacesItAndMovesItLast) {
  builder.ParamAdd("a", "string");
  builder.ParamAdd("it's", "int");
  builder.ParamAdd("a", "int", "17", "5");
  builder.ParamAdd("it's", "int");
  EXPECT_EQ(ParameterNames(builder), (std::vector<std::string>{"a", "it's"}));

  // The first Parameter is now the newer a, with the type, id and default of the later call and
  // nothing left of the "string" one. EvalCode is empty, as this builder was given no data folder
  // with code pieces.
  const xml::Node a = builder.pubNodeDefMetParams.selectSingleNode("Parameter");
  EXPECT_EQ(Outline(a),
            (std::vector<std::string>{"Parameter/Name=a", "Parameter/Type=int", "Parameter/AtrId=17",
                                      "Parameter/DefValue=5", "Parameter/EvalCode="}));

  builder.ParamAdd("", "string");
  EXPECT_EQ(ParameterNames(builder), (std::vector<std::string>{"a", "it's"})) << "an empty name adds nothing";
}

// Two parameters of one script name keep getters of their own while one of them is added again
// and moves last: the other then takes the plain name and its piece is made anew, so the whole
// script has each getter once, calls each by its name and passes the script check.
TEST_F(DefinitionTest, ParametersOfOneScriptNameKeepTheirOwnGettersWhenOneIsAddedAgain) {
  // VBScript names ignore case, so "x();bad", whose three unusable characters become underscores,
  // clashes with "X___BAD". The later of the two takes a 2 before "Get".
  DspScriptXml making(Key(), testkit::DataPath("plugins/VireoWebCall"));
  making.NodeRootValidate();
  making.MethodDataSet("GetOrder", "", "", "");
  making.ParamAdd("x();bad", "string");
  making.ParamAdd("X___BAD", "int", "", "3");
  making.ParamAdd("b", "string");
  EXPECT_NE(making.WebServiceCallEvalCodeMake().find("(x___badGet(), X___BAD2Get(), bGet())"),
            std::string::npos);
  // Adding it again moves it behind X___BAD, so the roles swap: X___BAD becomes the plain name and
  // x___bad takes the 2. The getter already stored for X___BAD carries the old name and has to be
  // rebuilt.
  making.ParamAdd("x();bad", "string", "", "again");
  EXPECT_EQ(ParameterNames(making), (std::vector<std::string>{"X___BAD", "b", "x();bad"}));
  const std::string script = making.MainEvalCodeMake();
  EXPECT_NE(script.find("Call objSOAP.GetOrder(X___BADGet(), bGet(), x___bad2Get())"), std::string::npos)
      << script;
  const auto count = [&](const std::string& text) { return webcalltest::Occurrences(script, text); };
  // A count of exactly one catches both a getter that was lost and a stale one left beside its
  // rebuilt form.
  for (const char* getter : {"Function X___BADGet()", "Function bGet()", "Function x___bad2Get()"})
    EXPECT_EQ(count(getter), 1u) << getter << "\n" << script;
  // The default 3 belongs to an int and stands without quotes; it was given only when X___BAD was
  // added, so rebuilding has to take it from the stored parameter.
  EXPECT_EQ(count("X___BADGet = 3"), 1u) << "the piece made anew keeps its default";
  script::VBScriptEngine engine;
  // The text searches cannot show that the script as a whole is valid; the engine's check does,
  // and number 0 means it found no error.
  const script::ScriptError error = script::CheckScript(engine, script);
  EXPECT_EQ(error.Number, 0) << script::ScriptErrorMessage(error) << "\n" << script;
}

// With the plug-in's data folder the builder makes the script pieces from the shipped code
// pieces: each parameter's own as it is added (a name the script cannot take as it is gets a
// script name of its own), a method name the script cannot take refused with nothing stored,
// and the whole script stored with its language.
TEST_F(DefinitionTest, TheBuilderMakesItsScriptFromTheShippedPieces) {
  DspScriptXml making(Key(), testkit::DataPath("plugins/VireoWebCall"));
  making.ParamAdd("a", "string", "[None]", "x");
  // The default of a string parameter must appear in the piece as a quoted VBScript literal.
  EXPECT_NE(kit::XmlFncs::xmlNodeValueGet(making.pubNodeDefMetParams, "Parameter/EvalCode").find("\"x\""),
            std::string::npos);
  making.ParamAdd("x();bad", "string");
  // A new parameter goes last, so back() is the one just added. Its stored name stays as typed;
  // only the function's name is adapted.
  EXPECT_NE(making.pubNodeDefMetParams.selectNodes("Parameter")
                .back()
                .selectSingleNode("EvalCode")
                .text()
                .find("Function x___badGet()"),
            std::string::npos);
  EXPECT_EQ(making.pubNodeDefMetParams.selectNodes("Parameter").size(), 2u);
  // MethodDataSet takes the name without complaint, and the refusal comes only when the script is
  // made. A VBScript name cannot begin with an underscore, and unlike a parameter's name the
  // method's is not adapted.
  making.MethodDataSet("_GetOrder", "", "", "");
  EXPECT_NE(testkit::Catch([&] { making.MainEvalCodeMake(); }).description().find("_GetOrder"),
            std::string::npos);
  // The failed attempt must leave the stored script empty, so that no half-made script can be run.
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(making.pubNodeRoot, "EvalCode"), "");
  making.MethodDataSet("GetOrder", "", "", "");
  const std::string script = making.MainEvalCodeMake();
  // The returned text and the stored one must be equal, since the stored one is what stays with
  // the definition.
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(making.pubNodeRoot, "EvalCode"), script);
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(making.pubNodeRoot, "Language"), "VBSCript");
}

// The brackets are required and letter case is ignored, but blanks are not trimmed: "none" and "
// [none]" are kept as they are. Parameters and the method's return must follow the same rule.
TEST_F(DefinitionTest, AnAttributeIdThatMeansNoneIsStoredEmpty) {
  const struct {
    std::string id;
    std::string stored;
  } cases[] = {{"[NONE]", ""}, {"[none]", ""},   {"[None]", ""},        {"\xC3\xBF\xC3\xBF\xC3\xBF", ""},
               {"17", "17"},   {"none", "none"}, {" [none]", " [none]"}};
  for (const auto& c : cases) {
    // A new builder for each case keeps the path "Parameter/AtrId" on the one parameter just
    // added.
    DspScriptXml fresh(Key());
    fresh.ParamAdd("p", "string", c.id);
    fresh.WebServiceMethodReturnSet("int", c.id);
    EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(fresh.pubNodeDefMetParams, "Parameter/AtrId"), c.stored) << c.id;
    EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(fresh.pubNodeDefMetReturn, "AtrId"), c.stored) << c.id;
    EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(fresh.pubNodeDefMetReturn, "Type"), "int");
  }
}

// Each value breaks a different shortcut: two parse as elements, "]]>" ends a CDATA section early,
// and the padded one would suffer from trimming.
TEST_F(DefinitionTest, TypedValuesThatLookLikeMarkupReadBackUnchanged) {
  const std::vector<std::string> values = {"<b/>", "<a>x</a>", "a]]>b", "  padded  "};
  for (const std::string& value : values) {
    DspScriptXml fresh(Key());
    // ParamAdd comes first because it makes the tree; MethodDataSet on a builder without one
    // raises an error.
    fresh.ParamAdd("p", "string", "", value);
    fresh.MethodDataSet("Get", "string", "", value);
    fresh.WebServiceProxySettingsSet(false, false, value);

    // Reading back through serialized text is the point here, as escaping faults do not show in
    // the tree that was written.
    DspScriptXml reloaded(Key());
    reloaded.NodeRootValidate(fresh.pubNodeDefinition.xml());
    EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(reloaded.pubNodeDefMetParams, "Parameter/DefValue"), value);
    EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(reloaded.pubNodeDefMetReturn, "DefValue"), value);
    EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(reloaded.pubNodeDefProxy, "Server"), value);
    // Equal text alone would not be enough: "<b/>" must be text below DefValue and not have become
    // a child element.
    EXPECT_FALSE(reloaded.pubNodeDefMetParams.selectSingleNode("Parameter/DefValue/*")) << value;
  }
}

TEST_F(DefinitionTest, TheWsdlIsEmbeddedOnceAndTextThatDoesNotParseIsKeptAsText) {
  // The two switches are LoadFromPath and then ACE: false, true is stored as 0 and 1 in the checks
  // below.
  builder.WebServicePropertiesSet("http://h/s?wsdl", "<definitions><old/></definitions>", false, true, "Svc",
                                  "Cls", "Get");
  builder.WebServicePropertiesSet("http://h/s?wsdl", "<definitions><service/></definitions>", false, true,
                                  "Svc", "Cls", "Get");
  // This node is used again after the third call, which shows that the Wsdl element itself stays
  // and only its content is exchanged.
  const xml::Node wsdl = builder.pubNodeDefWebSrv.selectSingleNode("Wsdl");
  ASSERT_EQ(wsdl.childNodes().size(), 1u);
  EXPECT_EQ(wsdl.firstChild().xml(), "<definitions><service/></definitions>");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(builder.pubNodeDefWebSrv, "ACE"), "1");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(builder.pubNodeDefWebSrv, "LoadFromPath"), "0");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(builder.pubNodeDefMethod, "Name"), "Get");

  // The unclosed tag does not parse, so the text is kept in a CDATA section in place of the
  // earlier element, still as the single child.
  builder.WebServicePropertiesSet("p", "<definitions>", true, false, "Svc", "Cls", "Get");
  EXPECT_EQ(wsdl.childNodes().size(), 1u);
  EXPECT_EQ(wsdl.firstChild().nodeType(), xml::NodeType::CData);
  EXPECT_EQ(wsdl.text(), "<definitions>");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(builder.pubNodeDefWebSrv, "LoadFromPath"), "1");
}

TEST_F(DefinitionTest, ABoundBuilderKeepsItsDefinitionAndABrokenOneLeavesItUnbound) {
  builder.NodeRootValidate("<Definition><Method><Name>Get</Name></Method></Definition>");
  // The builder is bound already, so this second text is ignored and the name stays "Get".
  builder.NodeRootValidate("<Definition><Method><Name>Other</Name></Method></Definition>");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(builder.pubNodeDefMethod, "Name"), "Get");
  // A loaded definition is not filled up with the missing parts of the skeleton. Without a Proxy
  // element the node member is null, and setting the proxy raises an error where a builder without
  // a tree would make one.
  EXPECT_FALSE(builder.pubNodeDefProxy);
  const com::ComError unset = testkit::Catch([&] { builder.WebServiceProxySettingsSet(); });
  EXPECT_EQ(unset.number(), com::kObjectNotSet);
  EXPECT_EQ(unset.source(), " DspScriptXml.WebServiceProxySettingsSet() ");

  // The first text is malformed, the second is well-formed but has no Method. Both must leave the
  // root unset, so a failed load never leaves a half-bound builder.
  for (const char* text : {"<Definition>", "<Definition><Proxy/></Definition>"}) {
    DspScriptXml broken(Key());
    const com::ComError error = testkit::Catch([&] { broken.NodeRootValidate(text); });
    EXPECT_EQ(error.source(), " DspScriptXml.NodeRootValidate() ") << text;
    EXPECT_FALSE(broken.pubNodeRoot) << text;
  }
  // Unlike ParamAdd and the proxy settings, MethodDataSet does not make the skeleton and fails on
  // a builder without a tree.
  DspScriptXml unbound(Key());
  EXPECT_EQ(testkit::Catch([&] { unbound.MethodDataSet("Get", "", "", ""); }).number(), com::kObjectNotSet);
}

// A free definition whose `Script` holds two `Definition` elements, one of them with a prefix.
constexpr const char* kTwoDefinitions =
    "<FreeDefinition><RobotScript><Script><EvalCode/><Language>VBScript</Language>"
    "<Definition><Method/></Definition><Keep/><d:Definition xmlns:d='urn:d'/></Script></RobotScript>"
    "</FreeDefinition>";

// Both old definitions go, the prefixed one too, and the new one is added at the end, so Keep
// moves up in front of it.
TEST_F(DefinitionTest, StoringADefinitionLeavesExactlyOneAsTheLastChild) {
  xml::Document free;
  ASSERT_TRUE(free.loadXML(kTwoDefinitions));
  cRobot robot;
  robot.SetFreeDefinition(free.documentElement());
  // The markup-like default travels along, so the round trip below also covers its escaping across
  // two documents.
  builder.ParamAdd("a", "string", "", "<b/>");
  robot.SetAdditionalDefinition(builder.pubNodeDefinition.xml());

  std::vector<std::string> children;
  for (const xml::Node& child : free.selectSingleNode("FreeDefinition/RobotScript/Script").childNodes())
    children.push_back(child.nodeName());
  EXPECT_EQ(children, (std::vector<std::string>{"EvalCode", "Language", "Keep", "Definition"}));

  DspScriptXml reloaded(Key());
  reloaded.NodeRootValidate(robot.GetAdditionalDefinition());
  EXPECT_EQ(Outline(reloaded.pubNodeDefinition), Outline(builder.pubNodeDefinition));
  // cRobot works on the caller's element itself, which is why the changes can be read from `free`.
  EXPECT_EQ(robot.GetFreeDefinition(), free.documentElement());

  // A text that does not parse must fail before the old definition is removed; comparing the whole
  // document shows that nothing was lost.
  const std::string before = free.xml();
  EXPECT_NE(testkit::Catch([&] { robot.SetAdditionalDefinition("<Definition>"); })
                .source()
                .find(" cRobot.SetAdditionalDefinition() "),
            std::string::npos);
  EXPECT_EQ(free.xml(), before);
}

TEST_F(DefinitionTest, TheScriptAndItsLanguageAreWrittenOnlyWhereTheirElementsStand) {
  xml::Document free;
  ASSERT_TRUE(
      free.loadXML("<FreeDefinition><RobotScript><Script><EvalCode>old</EvalCode></Script>"
                   "</RobotScript></FreeDefinition>"));
  cRobot robot;
  robot.SetFreeDefinition(free.documentElement());
  // The script holds double quotes, an apostrophe, a tag and "]]>", so it reads back whole only if
  // it is stored with proper escaping.
  robot.SetEvalCode("x = \"<a>\" ' ]]>");
  // Writing to a missing Language element passes silently, while reading it below raises an error.
  robot.SetLanguage("JScript");
  EXPECT_EQ(robot.GetEvalCode(), "x = \"<a>\" ' ]]>");
  EXPECT_EQ(free.selectSingleNode("//Language"), xml::Node()) << "no element is created";
  const com::ComError missing = testkit::Catch([&] { robot.GetLanguage(); });
  EXPECT_EQ(missing.number(), com::kObjectNotSet);
  EXPECT_EQ(missing.source(), " cRobot.GetLanguage() ");

  xml::Document bare;
  ASSERT_TRUE(bare.loadXML("<FreeDefinition><RobotScript><Other/></RobotScript></FreeDefinition>"));
  const std::string before = bare.xml();
  // The same cRobot is pointed at another document; from here on its calls act on `bare`.
  robot.SetFreeDefinition(bare.documentElement());
  // Without a Script element the definition reads as empty text and raises no error, unlike the
  // language above.
  EXPECT_EQ(robot.GetAdditionalDefinition(), "");
  robot.SetAdditionalDefinition("<Definition/>");
  robot.SetEvalCode("x");
  EXPECT_EQ(bare.xml(), before) << "without Script nothing changes";
}

}  // namespace
