#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "cDataParser.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The root element of a parsed text; the handle keeps its document alive.
xml::Node Element(const std::string& text) {
  xml::Document document;
  EXPECT_TRUE(document.loadXML(text)) << document.parseError().reason;
  return document.documentElement();
}

// A parser holding a fresh copy of the shipped template.
cDataParser FromTemplate() {
  cDataParser parser;
  parser.Create(testkit::DataPath("templates"));
  return parser;
}

using TextSetter = void (cDataParser::*)(const std::string&);
using TextGetter = std::string (cDataParser::*)() const;
using NumberSetter = void (cDataParser::*)(int32_t);
using NumberGetter = int32_t (cDataParser::*)() const;

struct TextField {
  const char* name;
  TextSetter set;
  TextGetter get;
};

struct NumberField {
  const char* name;
  NumberSetter set;
  NumberGetter get;
  int32_t value;
};

const std::vector<TextField> kTextFields = {
    {"Description", &cDataParser::SetDescription, &cDataParser::GetDescription},
    {"Language", &cDataParser::SetLanguage, &cDataParser::GetLanguage},
    {"LogErrorPath", &cDataParser::SetLogErrorPath, &cDataParser::GetLogErrorPath},
    {"PatternPath", &cDataParser::SetPatternPath, &cDataParser::GetPatternPath},
    {"FunctionsExeName", &cDataParser::SetFunctionsExeName, &cDataParser::GetFunctionsExeName},
    {"FunctionsPath", &cDataParser::SetFunctionsPath, &cDataParser::GetFunctionsPath},
    {"Url", &cDataParser::SetUrl, &cDataParser::GetUrl},
    {"UsrId", &cDataParser::SetUsrId, &cDataParser::GetUsrId},
    {"Pwd", &cDataParser::SetPwd, &cDataParser::GetPwd},
};

const std::vector<NumberField> kNumberFields = {
    {"Operation", &cDataParser::SetOperation, &cDataParser::GetOperation, 1},
    {"Result", &cDataParser::SetResult, &cDataParser::GetResult, 1},
    {"FunctionsAppId", &cDataParser::SetFunctionsAppId, &cDataParser::GetFunctionsAppId, -2147483647 - 1},
};

// A value holding every character that markup or a CDATA section must take care of.
std::string Awkward(const std::string& name) { return name + " <a> & b ]]> c &amp; ]]]]>"; }

const char* kExtraProperties =
    "<ExtraProperties><ExecutionEngine><![CDATA[A & <B> ]]]]><![CDATA[>]]></ExecutionEngine>"
    "<Timeout>5</Timeout></ExtraProperties>";
const char* kFreeDefinition =
    "<FreeDefinition><RobotScript Lang=\"x&amp;y\"><![CDATA[if a < b then ]]]]><![CDATA[> "
    "end]]></RobotScript>"
    "</FreeDefinition>";

// Every field of the document set to a value of its own.
void FillEveryField(cDataParser& parser) {
  for (const TextField& f : kTextFields) (parser.*f.set)(Awkward(f.name));
  for (const NumberField& f : kNumberFields) (parser.*f.set)(f.value);
  parser.AddAttribute("Atr<1>]]>");
  parser.AddAttribute("Atr&2");
  parser.AddProfile("Prf ]]> <&>");
  parser.SetExtraProperties(Element(kExtraProperties));
  parser.SetFreeDefinition(Element(kFreeDefinition));
}

void ExpectEveryField(const cDataParser& parser) {
  for (const TextField& f : kTextFields) EXPECT_EQ((parser.*f.get)(), Awkward(f.name)) << f.name;
  for (const NumberField& f : kNumberFields) EXPECT_EQ((parser.*f.get)(), f.value) << f.name;
  EXPECT_EQ(parser.GetAttributesAsCollection(), (std::vector<std::string>{"Atr<1>]]>", "Atr&2"}));
  EXPECT_EQ(parser.GetProfilesAsCollection(), (std::vector<std::string>{"Prf ]]> <&>"}));
  EXPECT_EQ(parser.GetExtraProperties().xml(), Element(kExtraProperties).xml());
  EXPECT_EQ(parser.GetFreeDefinition().xml(), Element(kFreeDefinition).xml());
}

// Every child of every list item is a CDATA section (a value with "]]>" takes two).
void ExpectCDataItems(const xml::Node& list) {
  ASSERT_TRUE(list);
  for (const xml::Node& item : list.childNodes())
    for (const xml::Node& part : item.childNodes())
      EXPECT_EQ(part.nodeType(), xml::NodeType::CData) << item.xml();
}

TEST(DataParser, TheShippedTemplateHoldsEveryFieldEmptyAndNothingAccepted) {
  cDataParser parser = FromTemplate();
  for (const TextField& f : kTextFields) EXPECT_EQ((parser.*f.get)(), "") << f.name;
  for (const NumberField& f : kNumberFields) EXPECT_EQ((parser.*f.get)(), 0) << f.name;
  EXPECT_TRUE(parser.GetAttributesAsCollection().empty());
  EXPECT_TRUE(parser.GetProfilesAsCollection().empty());
  EXPECT_FALSE(parser.GetExtraProperties().hasChildNodes());
  EXPECT_TRUE(parser.GetFreeDefinition());
  EXPECT_EQ(parser.GetDataExchangeXML().nodeName(), "DataExchange");
}

// What the host writes, the plug-in reads from the text, and what the plug-in writes back, the
// host reads: each side's own parser over the same text.
TEST(DataParser, EveryFieldCrossesAsTextToASecondParserUnchanged) {
  cDataParser host = FromTemplate();
  FillEveryField(host);
  ExpectEveryField(host);
  for (const xml::Node& item : host.GetAttributes().childNodes()) {
    ASSERT_EQ(item.childNodes().size(), 1u);
    EXPECT_EQ(item.firstChild().nodeType(), xml::NodeType::CData);
  }
  const std::string text = host.GetDataExchangeXML().xml();

  cDataParser plugin;
  plugin.SetDataExchangeXMLByString(text);
  ExpectEveryField(plugin);
  ExpectCDataItems(plugin.GetAttributes());
  ExpectCDataItems(plugin.GetProfiles());
  EXPECT_EQ(plugin.GetDataExchangeXML().xml(), text);

  // Values rewritten over sections that came back split still read whole.
  FillEveryField(plugin);
  cDataParser back;
  back.SetDataExchangeXMLByString(plugin.GetDataExchangeXML().xml());
  for (const TextField& f : kTextFields) EXPECT_EQ((back.*f.get)(), Awkward(f.name)) << f.name;
  EXPECT_EQ(back.GetAttributesAsCollection().size(), 4u);
}

TEST(DataParser, TextAndNumberSettersFollowTheElementsContent) {
  cDataParser parser;
  parser.SetDataExchangeXML(Element(
      "<DataExchange><Definition><Description>old<!--c--><![CDATA[ tail]]></Description><Result>0</Result>"
      "<Language/></Definition></DataExchange>"));
  parser.SetDescription("new");
  EXPECT_EQ(parser.GetDescription(), "new");
  const xml::Node description = parser.GetDataExchangeXML().selectSingleNode("Definition/Description");
  EXPECT_EQ(description.xml(), "<Description>new<!--c--></Description>");
  parser.SetLanguage("English");
  EXPECT_EQ(parser.GetDataExchangeXML().selectSingleNode("Definition/Language").xml(),
            "<Language><![CDATA[English]]></Language>");
  parser.SetResult(1);
  EXPECT_EQ(parser.GetDataExchangeXML().selectSingleNode("Definition/Result").xml(), "<Result>1</Result>");
  EXPECT_EQ(parser.GetResult(), 1);
}

TEST(DataParser, ListsKeepDuplicatesInOrderAndClearLeavesTheElement) {
  cDataParser parser = FromTemplate();
  parser.AddAttribute("7");
  parser.AddAttribute("7");
  parser.GetAttributes().appendChild(Element("<AtrId>  9 </AtrId>"));
  EXPECT_EQ(parser.GetAttributesAsCollection(), (std::vector<std::string>{"7", "7", "9"}));
  parser.ClearAttributes();
  ASSERT_TRUE(parser.GetAttributes());
  EXPECT_FALSE(parser.GetAttributes().hasChildNodes());
  EXPECT_TRUE(parser.GetAttributesAsCollection().empty());

  parser.SetExtraProperties(Element(kExtraProperties));
  parser.ClearExtraProperties();
  EXPECT_EQ(parser.GetExtraProperties().xml(), "<ExtraProperties/>");
}

TEST(DataParser, ReplacingSettersAppendACopyLastWhateverItsName) {
  cDataParser parser = FromTemplate();
  xml::Node mine = Element("<Other><AtrId>1</AtrId></Other>");
  parser.SetAttributes(mine);
  EXPECT_FALSE(parser.GetAttributes());
  const xml::Node definition = parser.GetDataExchangeXML().selectSingleNode("Definition");
  EXPECT_EQ(definition.lastChild().xml(), "<Other><AtrId>1</AtrId></Other>");
  mine.appendChild(Element("<AtrId>2</AtrId>"));
  EXPECT_EQ(definition.lastChild().childNodes().size(), 1u);

  parser.SetProfiles(parser.GetProfiles());
  EXPECT_EQ(definition.lastChild().nodeName(), "Profiles");
  EXPECT_EQ(definition.selectNodes("Profiles").size(), 1u);
}

// The getters and SetDataExchangeXML share nodes with the caller; the text and copies do not.
TEST(DataParser, LiveNodesAndCopies) {
  xml::Node callers = Element(testkit::ReadAll(testkit::DataPath("templates/DataExchange.xml")));
  cDataParser parser;
  parser.SetDataExchangeXML(callers);
  parser.SetUsrId("ana");
  EXPECT_EQ(callers.selectSingleNode("Definition/DataConnection/UsrId").text(), "ana");
  callers.selectSingleNode("Definition/Operation").setText("1");
  EXPECT_EQ(parser.GetOperation(), 1);
  parser.GetExtraProperties().appendChild(Element("<ExecutionEngine>A</ExecutionEngine>"));
  EXPECT_NE(callers.xml().find("<ExecutionEngine>A</ExecutionEngine>"), std::string::npos);

  parser.SetDataExchangeXMLByString(callers.xml());
  parser.SetUsrId("eva");
  EXPECT_EQ(callers.selectSingleNode("Definition/DataConnection/UsrId").text(), "ana");
  EXPECT_FALSE(parser.GetDataExchangeXML() == callers);
}

// Every member but the three that give a document, with its location.
struct Member {
  const char* location;
  std::function<void(cDataParser&)> call;
};

const std::vector<Member> kMembers = {
    {" cDataParser.AddAttribute() ", [](cDataParser& p) { p.AddAttribute("1"); }},
    {" cDataParser.AddProfile() ", [](cDataParser& p) { p.AddProfile("1"); }},
    {" cDataParser.ClearAttributes() ", [](cDataParser& p) { p.ClearAttributes(); }},
    {" cDataParser.ClearProfiles() ", [](cDataParser& p) { p.ClearProfiles(); }},
    {" cDataParser.ClearExtraProperties() ", [](cDataParser& p) { p.ClearExtraProperties(); }},
    {" cDataParser.GetAttributes() ", [](cDataParser& p) { p.GetAttributes(); }},
    {" cDataParser.GetProfiles() ", [](cDataParser& p) { p.GetProfiles(); }},
    {" cDataParser.GetExtraProperties() ", [](cDataParser& p) { p.GetExtraProperties(); }},
    {" cDataParser.GetFreeDefinition() ", [](cDataParser& p) { p.GetFreeDefinition(); }},
    {" cDataParser.GetAttributesAsCollection() ", [](cDataParser& p) { p.GetAttributesAsCollection(); }},
    {" cDataParser.GetProfilesAsCollection() ", [](cDataParser& p) { p.GetProfilesAsCollection(); }},
    {" cDataParser.SetAttributes() ", [](cDataParser& p) { p.SetAttributes(Element("<Attributes/>")); }},
    {" cDataParser.SetProfiles() ", [](cDataParser& p) { p.SetProfiles(Element("<Profiles/>")); }},
    {" cDataParser.SetExtraProperties() ",
     [](cDataParser& p) { p.SetExtraProperties(Element("<ExtraProperties/>")); }},
    {" cDataParser.SetFreeDefinition() ",
     [](cDataParser& p) { p.SetFreeDefinition(Element("<FreeDefinition/>")); }},
    {" cDataParser.GetDescription() ", [](cDataParser& p) { p.GetDescription(); }},
    {" cDataParser.GetFunctionsExeName() ", [](cDataParser& p) { p.GetFunctionsExeName(); }},
    {" cDataParser.GetFunctionsPath() ", [](cDataParser& p) { p.GetFunctionsPath(); }},
    {" cDataParser.GetLanguage() ", [](cDataParser& p) { p.GetLanguage(); }},
    {" cDataParser.GetLogErrorPath() ", [](cDataParser& p) { p.GetLogErrorPath(); }},
    {" cDataParser.GetPatternPath() ", [](cDataParser& p) { p.GetPatternPath(); }},
    {" cDataParser.GetPwd() ", [](cDataParser& p) { p.GetPwd(); }},
    {" cDataParser.GetUrl() ", [](cDataParser& p) { p.GetUrl(); }},
    {" cDataParser.GetUsrId() ", [](cDataParser& p) { p.GetUsrId(); }},
    {" cDataParser.GetOperation() ", [](cDataParser& p) { p.GetOperation(); }},
    {" cDataParser.GetResult() ", [](cDataParser& p) { p.GetResult(); }},
    {" cDataParser.GetFunctionsAppId() ", [](cDataParser& p) { p.GetFunctionsAppId(); }},
    {" cDataParser.SetDescription() ", [](cDataParser& p) { p.SetDescription("x"); }},
    {" cDataParser.SetFunctionsExeName() ", [](cDataParser& p) { p.SetFunctionsExeName("x"); }},
    {" cDataParser.SetFunctionsPath() ", [](cDataParser& p) { p.SetFunctionsPath("x"); }},
    {" cDataParser.SetLanguage() ", [](cDataParser& p) { p.SetLanguage("x"); }},
    {" cDataParser.SetLogErrorPath() ", [](cDataParser& p) { p.SetLogErrorPath("x"); }},
    {" cDataParser.SetPatternPath() ", [](cDataParser& p) { p.SetPatternPath("x"); }},
    {" cDataParser.SetPwd() ", [](cDataParser& p) { p.SetPwd("x"); }},
    {" cDataParser.SetUrl() ", [](cDataParser& p) { p.SetUrl("x"); }},
    {" cDataParser.SetUsrId() ", [](cDataParser& p) { p.SetUsrId("x"); }},
    {" cDataParser.SetOperation() ", [](cDataParser& p) { p.SetOperation(1); }},
    {" cDataParser.SetResult() ", [](cDataParser& p) { p.SetResult(1); }},
    {" cDataParser.SetFunctionsAppId() ", [](cDataParser& p) { p.SetFunctionsAppId(1); }},
};

// The members that answer none or an empty list for a missing element instead of raising.
bool AnswersNone(const Member& m) {
  const std::string location = m.location;
  return location.find(".Get") != std::string::npos &&
         (location.find("AsCollection") != std::string::npos ||
          location.find("Attributes()") != std::string::npos ||
          location.find("Profiles()") != std::string::npos ||
          location.find("Properties()") != std::string::npos ||
          location.find("FreeDefinition()") != std::string::npos);
}

TEST(DataParser, WithoutADocumentEveryMemberRaises91WithItsLocation) {
  cDataParser parser;
  EXPECT_FALSE(parser.GetDataExchangeXML());
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.location);
    com::ComError e = testkit::Catch([&] { m.call(parser); });
    EXPECT_EQ(e.number(), 91);
    EXPECT_EQ(e.source(), m.location);
  }
  parser.Create(testkit::DataPath("templates"));
  parser.SetDataExchangeXML(xml::Node());
  EXPECT_FALSE(parser.GetDataExchangeXML());
}

// A document without `Definition`: the value, list and replacing members raise 91 and change
// nothing; the element getters answer none and the lists are empty.
TEST(DataParser, AMissingElementRaises91AndChangesNothing) {
  cDataParser parser;
  parser.SetDataExchangeXML(Element("<DataExchange><Other/></DataExchange>"));
  const std::string before = parser.GetDataExchangeXML().xml();
  for (const Member& m : kMembers) {
    SCOPED_TRACE(m.location);
    if (AnswersNone(m)) {
      EXPECT_NO_THROW(m.call(parser));
      continue;
    }
    if (std::string(m.location) == " cDataParser.SetFreeDefinition() ") continue;  // the root is there
    EXPECT_COM_ERROR(m.call(parser), 91, m.location);
    EXPECT_EQ(parser.GetDataExchangeXML().xml(), before);
  }
  EXPECT_FALSE(parser.GetAttributes());
  EXPECT_TRUE(parser.GetProfilesAsCollection().empty());
}

TEST(DataParser, AReplacingSetterGivenNoElementRaises91AndKeepsTheOldOne) {
  cDataParser parser = FromTemplate();
  FillEveryField(parser);
  const std::string before = parser.GetDataExchangeXML().xml();
  const std::vector<Member> setters = {
      {" cDataParser.SetAttributes() ", [](cDataParser& p) { p.SetAttributes(xml::Node()); }},
      {" cDataParser.SetProfiles() ", [](cDataParser& p) { p.SetProfiles(xml::Node()); }},
      {" cDataParser.SetExtraProperties() ", [](cDataParser& p) { p.SetExtraProperties(xml::Node()); }},
      {" cDataParser.SetFreeDefinition() ", [](cDataParser& p) { p.SetFreeDefinition(xml::Node()); }},
  };
  for (const Member& m : setters) {
    SCOPED_TRACE(m.location);
    com::ComError e = testkit::Catch([&] { m.call(parser); });
    EXPECT_EQ(e.number(), 91);
    EXPECT_EQ(e.source(), m.location);
    EXPECT_EQ(parser.GetDataExchangeXML().xml(), before);
  }
  ExpectEveryField(parser);
}

TEST(DataParser, ANumberFieldThatHoldsNoNumberRaises13) {
  cDataParser parser = FromTemplate();
  for (const char* text : {"", "one", "1x"}) {
    SCOPED_TRACE(text);
    parser.GetDataExchangeXML().selectSingleNode("Definition/Result").setText(text);
    com::ComError e = testkit::Catch([&] { parser.GetResult(); });
    EXPECT_EQ(e.number(), 13);
    EXPECT_EQ(e.source(), " cDataParser.GetResult() ");
  }
}

// A template that is missing or broken: the parser's code, "DOM : " and its reason, the chain of
// the template reader and Create; the document held before stays.
TEST(DataParser, ATemplateThatDoesNotLoadKeepsTheDocumentHeld) {
  testkit::TempDir broken;
  testkit::WriteAll(broken.file("DataExchange.xml"), "<DataExchange><Definition></DataExchange>");
  testkit::TempDir empty;
  cDataParser parser = FromTemplate();
  parser.SetDescription("kept");
  const xml::Node held = parser.GetDataExchangeXML();
  for (const std::string& folder : {empty.path(), broken.path()}) {
    SCOPED_TRACE(folder);
    xml::Document direct;
    EXPECT_FALSE(direct.load(folder + "/DataExchange.xml"));
    com::ComError e = testkit::Catch([&] { parser.Create(folder); });
    EXPECT_EQ(e.number(), direct.parseError().errorCode);
    EXPECT_EQ(e.description(), "DOM : " + direct.parseError().reason);
    EXPECT_EQ(e.source(), "GetPattern() GetPattern()  cDataParser.Create() ");
    EXPECT_TRUE(parser.GetDataExchangeXML() == held);
    EXPECT_EQ(parser.GetDescription(), "kept");
  }
}

TEST(DataParser, CreateReadsTheSettingsTemplatesFolderWhenGivenNoneAndMendsSeparators) {
  testkit::TempDir home;
  testkit::ScopedEnv env("FLOWQUILL_HOME", home.path());
  testkit::TempDir templates;
  testkit::CopyTree(testkit::DataPath("templates/DataExchange.xml"), templates.file("DataExchange.xml"));
  testkit::WriteAll(home.file("BPSettings.xml"),
                    "<Settings><Paths><Templates>" + templates.path() + "</Templates></Paths></Settings>");
  for (const std::string& folder : {std::string(), std::string("  "), templates.path() + "\\"}) {
    SCOPED_TRACE(folder);
    cDataParser parser;
    parser.Create(folder);
    EXPECT_EQ(parser.GetResult(), 0);
  }
}

// Broken answers of a plug-in: the parser's code and reason, the document held before kept, and
// no word of the answer's values in the error, though the parser quotes names it met.
TEST(DataParser, TextThatDoesNotParseRaisesTheParsersReasonWithoutTheTextsValues) {
  const std::vector<std::string> answers = {
      "",
      "<DataExchange><Definition><Result>1</Result></DataExchange>",
      "<DataExchange><Definition><DataConnection><Pwd>open<sesame</Pwd></DataConnection></Definition>"
      "</DataExchange>",
      "<DataExchange><Definition><DataConnection><Pwd>open&sesame;</Pwd><UsrId>ana</UsrId>"
      "</DataConnection></Definition></DataExchange>",
      "<DataExchange><sesame>",
  };
  cDataParser parser = FromTemplate();
  FillEveryField(parser);
  const xml::Node held = parser.GetDataExchangeXML();
  const std::string before = held.xml();
  for (const std::string& answer : answers) {
    SCOPED_TRACE(answer);
    xml::Document direct;
    ASSERT_FALSE(direct.loadXML(answer));
    com::ComError e = testkit::Catch([&] { parser.SetDataExchangeXMLByString(answer); });
    EXPECT_EQ(e.number(), direct.parseError().errorCode);
    EXPECT_NE(e.number(), 0);
    EXPECT_EQ(e.description().rfind("DOM : ", 0), 0u) << e.description();
    EXPECT_NE(e.description().find("(line " + std::to_string(direct.parseError().line)), std::string::npos);
    EXPECT_EQ(e.source(), " cDataParser.SetDataExchangeXMLByString() ");
    for (const char* secret : {"open", "sesame", "ana"})
      EXPECT_EQ((e.description() + e.source() + e.helpFile()).find(secret), std::string::npos)
          << e.description();
    EXPECT_TRUE(parser.GetDataExchangeXML() == held);
    EXPECT_EQ(held.xml(), before);
  }
  // A reason that quotes only the document's own names reaches the caller whole.
  const std::string unclosed = "<DataExchange><Definition></DataExchange>";
  xml::Document direct;
  direct.loadXML(unclosed);
  com::ComError e = testkit::Catch([&] { parser.SetDataExchangeXMLByString(unclosed); });
  EXPECT_EQ(e.description().rfind("DOM : " + direct.parseError().reason, 0), 0u) << e.description();
}

// The connection fields never reach an error text, whichever member fails.
TEST(DataParser, CredentialsNeverReachAnErrorText) {
  cDataParser parser = FromTemplate();
  parser.SetUrl("https://repo.example/secret-url");
  parser.SetUsrId("secret-user");
  parser.SetPwd("secret-pwd");
  parser.GetDataExchangeXML().selectSingleNode("Definition/Operation").setText("secret-pwd");
  const std::string text = parser.GetDataExchangeXML().xml();
  const std::vector<std::function<void()>> failures = {
      [&] { parser.GetOperation(); },
      [&] { parser.SetFreeDefinition(xml::Node()); },
      [&] { parser.SetDataExchangeXMLByString(text.substr(0, text.size() - 5)); },
      [&] { parser.SetDataExchangeXMLByString(text + text); },
  };
  for (const auto& failure : failures) {
    com::ComError e = testkit::Catch(failure);
    EXPECT_EQ((e.description() + e.source()).find("secret"), std::string::npos) << e.description();
  }
}

}  // namespace
