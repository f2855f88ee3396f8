#include <gtest/gtest.h>

#include <QLocale>
#include <filesystem>

#include "com/com_error.h"
#include "docs/Engine.h"
#include "docs/Process.h"
#include "docs/XmlFnc.h"
#include "docs/XmlFncs.h"
#include "docs/field_name.h"
#include "docs/function_code.h"
#include "docs/xml_handles.h"
#include "fs/files.h"
#include "testkit.h"
#include "word/document.h"
#include "word/pack_folder.h"

namespace {

namespace fsys = std::filesystem;

// A process with three nets whose filter orders them 1, 3, 2 (net 2 last), an activity and a
// state in the filter.
const char* kProcess = R"(<BPDefinition>
<KorvanBPGraph><Nets>
 <Net><NetId>1</NetId><Entities><Entity><EntityId>1</EntityId></Entity><Entity><EntityId>2</EntityId></Entity></Entities></Net>
 <Net><NetId>2</NetId><Entities/></Net>
 <Net><NetId>3</NetId><Entities><Entity><EntityId>9</EntityId></Entity></Entities></Net>
</Nets></KorvanBPGraph>
<KorvanBPEngine><BusinessProcess><Properties><Name>Order intake</Name></Properties>
 <Activities><Activity><ActId>7</ActId></Activity><Activity><ActId>9</ActId></Activity></Activities>
 <States><State><SttId>5</SttId></State></States><SubProcesses/>
</BusinessProcess></KorvanBPEngine>
<ReportsFilter><ReportFilter><ReportId>4</ReportId><Nets>
 <Net><NetId>1</NetId><Order>1</Order><Entities>
  <Entity><EntityId>1</EntityId><BPEntityId>7</BPEntityId><Type>Activity</Type><Order>2</Order></Entity>
  <Entity><EntityId>2</EntityId><BPEntityId>9</BPEntityId><Type>FinalActivity</Type><Order>1</Order></Entity>
 </Entities></Net>
 <Net><NetId>2</NetId><Order>3</Order><Entities/></Net>
 <Net><NetId>3</NetId><Order>2</Order><Entities><Entity><EntityId>9</EntityId><BPEntityId>5</BPEntityId><Type>State</Type><Order>1</Order></Entity></Entities></Net>
</Nets></ReportFilter></ReportsFilter>
</BPDefinition>)";

std::vector<std::string> Texts(const xml::Document& doc, const char* path) {
  std::vector<std::string> out;
  for (const xml::Node& n : doc.selectNodes(path)) out.push_back(n.text());
  return out;
}

TEST(DocsFieldName, ReadsKindModuleFunctionAndArguments) {
  struct Case {
    const char* code;
    bool handled;
    bool subdocument;
    const char* module;
    const char* function;
    std::optional<std::string> args;
  };
  const Case cases[] = {
      {" DOCVARIABLE \"Value.Mod.Fn(a)\" ", true, false, "Mod", "Fn", "a"},
      {R"(docvariable "SUBDOCUMENT.Mod.Fn")", true, true, "Mod", "Fn", std::nullopt},
      {" DOCVARIABLE \"subDocument.M.F()\" ", true, true, "M", "F", ""},
      {R"( MERGEFIELD "Value.Mod.Fn" )", false, false, "", "", std::nullopt},
      {" DOCVARIABLE Value.Mod.Fn(a b) \\* MERGEFORMAT ", true, false, "Mod", "Fn", "a b"},
      {" DOCVARIABLE ", false, false, "", "", std::nullopt},
      {" DOCVARIABLES Value.Mod.Fn ", false, false, "", "", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.code);
    std::optional<docs::FieldName> name = docs::ParseFieldName(c.code);
    ASSERT_EQ(name.has_value(), c.handled);
    if (!name) continue;
    EXPECT_EQ(name->subdocument, c.subdocument);
    EXPECT_EQ(name->module, c.module);
    EXPECT_EQ(name->function, c.function);
    EXPECT_EQ(name->arguments, c.args);
  }
  for (const char* bad :
       {" DOCVARIABLE \"Value.Mod\" ", " DOCVARIABLE \"Value.Mod.Fn ", " DOCVARIABLE \"V.M.Fn)\" "}) {
    EXPECT_THROW(docs::ParseFieldName(bad), com::ComError) << bad;
  }
}

TEST(DocsFieldName, JoinsInheritedAndOwnArguments) {
  EXPECT_EQ(docs::JoinArguments("x", std::string("a")), "x|a");
  EXPECT_EQ(docs::JoinArguments("x", std::string("")), "x|");
  EXPECT_EQ(docs::JoinArguments("x", std::nullopt), "x");
  EXPECT_EQ(docs::JoinArguments("", std::string("a")), "a");
  EXPECT_EQ(docs::JoinArguments(" ", std::nullopt), "");
}

class DocsDefinitions : public ::testing::Test {
 protected:
  void SetUp() override { ASSERT_TRUE(defs_.load(testkit::Fixture("docs/WordFunctionDefinitions.xml"))); }
  xml::Node Root() { return defs_.documentElement(); }
  xml::Document defs_;
};

TEST_F(DocsDefinitions, PlaceholdersBecomeNamesAndFileNames) {
  EXPECT_EQ(docs::ResolvePlaceholders(R"x(f("||StepsTpl||","||BusinessProcessTemplate||"))x", "F", Root(),
                                      "en", "plain"),
            R"x(f("steps.docx","main.docx"))x");
  EXPECT_EQ(docs::ResolvePlaceholders(R"x(g("||Unknown||"))x", "F", Root(), "en", "plain"), R"x(g(""))x");
  EXPECT_EQ(docs::ResolvePlaceholders(R"x(function "||FunctionName||"() {})x", "Echo", Root(), "en", "plain"),
            "function Echo() {}");
  try {
    docs::ResolvePlaceholders(R"x(h("||StepsTpl))x", "Broken", Root(), "en", "plain");
    FAIL() << "an unclosed placeholder was taken";
  } catch (const com::ComError& e) {
    EXPECT_NE(e.description().find("Broken"), std::string::npos);
  }
}

TEST(DocsOrder, SortsFilterAscendingAndMovesGraphAndModel) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML(kProcess));
  std::string before = doc.xml();
  xml::Document sorted = docs::Engine::OrderEntities(doc, 4);
  EXPECT_EQ(Texts(sorted, "/BPDefinition/ReportsFilter/ReportFilter/Nets/Net/NetId"),
            (std::vector<std::string>{"1", "3", "2"}));
  EXPECT_EQ(Texts(sorted, "/BPDefinition/KorvanBPGraph/Nets/Net/NetId"),
            (std::vector<std::string>{"1", "3", "2"}));
  EXPECT_EQ(Texts(sorted, "/BPDefinition/KorvanBPGraph/Nets/Net[1]/Entities/Entity/EntityId"),
            (std::vector<std::string>{"2", "1"}));
  // The FinalActivity is looked up among the activities; the shared counter puts the state at 2.
  EXPECT_EQ(Texts(sorted, "//Activities/Activity/ActId"), (std::vector<std::string>{"9", "7"}));
  xml::Document again;
  ASSERT_TRUE(again.loadXML(kProcess));
  EXPECT_EQ(again.xml(), before);  // the caller's text is unchanged
  EXPECT_THROW(docs::Engine::OrderEntities(again, 99), com::ComError);
}

TEST(DocsOrder, SortNodesIsStableAndPutsNumbersBeforeText) {
  xml::Document doc;
  ASSERT_TRUE(
      doc.loadXML("<L><I><K>b</K><N>1</N></I><I><K>10</K><N>2</N></I><I><K>2</K><N>3</N></I>"
                  "<I><K>2</K><N>4</N></I><I><K>a</K><N>5</N></I><I><N>6</N></I></L>"));
  xml::Node sorted =
      docs::XmlFncs::xmlSortNodes(doc.documentElement(), "K", true, docs::XmlFncs::kSortNumeric);
  std::vector<std::string> order;
  for (const xml::Node& n : sorted.selectNodes("I/N")) order.push_back(n.text());
  EXPECT_EQ(order, (std::vector<std::string>{"3", "4", "2", "6", "5", "1"}));
  EXPECT_EQ(doc.documentElement().selectSingleNode("I/N").text(), "1");  // the original stays
}

TEST(DocsXmlFnc, ReadsValuesWithoutDecrypting) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML("<R><A>x<B>y</B></A><SmtpPassword>secret</SmtpPassword></R>"));
  xml::Node root = doc.documentElement();
  EXPECT_EQ(docs::XmlFnc::xmlNodeValueGet(xml::Node(), "A"), "");
  EXPECT_EQ(docs::XmlFnc::xmlNodeValueGet(root, "Missing"), "");
  EXPECT_EQ(docs::XmlFnc::xmlNodeValueGet(root.selectSingleNode("A")), "xy");
  EXPECT_EQ(docs::XmlFnc::xmlNodeValueGet(root, "A/B"), "y");
  EXPECT_EQ(docs::XmlFnc::xmlNodeValueGet(root, "SmtpPassword"), "");
  EXPECT_FALSE(docs::XmlFnc::xmlNodeGet(xml::Node(), "A"));
}

// What the modules see: nodes as handles, lists with length and item(i), nothing for nothing.
TEST(DocsXmlFnc, ScriptsGetHandlesAndLists) {
  xml::Document doc;
  ASSERT_TRUE(doc.loadXML("<R><A>1</A><A>2</A></R>"));
  docs::XmlFnc fnc;
  script::HostValue root = fnc.Call("xmlNodeGet", {docs::ToHostValue(doc.asNode()), std::string("R")});
  auto list = std::get<script::HostObjectPtr>(fnc.Call("xmlListGet", {root, std::string("A")}));
  EXPECT_EQ(std::get<double>(list->Get("length")), 2.0);
  script::HostValue second = list->Call("item", {1.0});
  EXPECT_EQ(std::get<std::string>(fnc.Call("xmlNodeValueGet", {second})), "2");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(list->Call("item", {2.0})));
  EXPECT_TRUE(
      std::holds_alternative<std::monostate>(fnc.Call("xmlListGet", {std::monostate{}, std::string("A")})));
  EXPECT_THROW(fnc.Call("xmlNodeGet", {std::string("not a node"), std::string("R")}), com::ComError);
}

TEST(DocsXmlFnc, MergesDateAndTimeInTheUsersLocale) {
  QLocale kept;
  QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedKingdom));
  EXPECT_EQ(docs::XmlFnc::MergeDate("38000", "25"), "14/01/2004 06:00:00");
  EXPECT_EQ(docs::XmlFnc::MergeDate("", ""), "00:00:00");
  EXPECT_EQ(docs::XmlFnc::MergeDate("38000", ""), "14/01/2004");
  EXPECT_THROW(docs::XmlFnc::MergeDate("x", ""), com::ComError);
  QLocale::setDefault(kept);
}

TEST(DocsProcess, FilterEntityMatchesKindAndId) {
  docs::Process process;
  ASSERT_TRUE(process.objXmlDefinitions.loadXML(kProcess));
  process.ReportId = 4;
  EXPECT_TRUE(process.FilterEntity("activity", "7"));
  EXPECT_FALSE(process.FilterEntity("activity", "5"));  // held only as a State
  EXPECT_TRUE(process.FilterEntity("STATE", "5"));
  EXPECT_TRUE(process.FilterEntity("net", "3"));
  EXPECT_FALSE(process.FilterEntity("net", "8"));
}

// A documentation folder made from the fixtures: the definitions, the templates of "en/plain"
// packed from their parts, and the net pictures with a foreign file beside them.
class DocsGeneration : public ::testing::Test {
 protected:
  void SetUp() override {
    folder_ = dir_.path() + "/documentation";
    std::string templates = folder_ + "/Templates/en/plain";
    fsys::create_directories(templates);
    fsys::create_directories(folder_ + "/Images");
    fsys::copy_file(testkit::Fixture("docs/WordFunctionDefinitions.xml"),
                    folder_ + "/WordFunctionDefinitions.xml");
    word::PackFolder(testkit::Fixture("docs/main"), templates + "/main.docx");
    word::PackFolder(testkit::Fixture("docs/steps"), templates + "/steps.docx");
    for (const char* net : {"1.png", "2.png", "3.png"}) {
      fsys::copy_file(testkit::Fixture("docs/steps/word/media/image1.png"), folder_ + "/Images/" + net);
    }
    fs::WriteFileAtomic(folder_ + "/Images/foreign.txt", "keep");
    out_ = dir_.path() + "/out.docx";
  }
  void Generate(const std::string& templates = "en/plain") {
    engine_.GenerateDocumentations(kProcess, out_, folder_, "en", templates, 4);
  }
  std::vector<std::string> Listing(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& e : fsys::directory_iterator(folder)) names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  testkit::TempDir dir_;
  std::string folder_;
  std::string out_;
  docs::Engine engine_;
};

TEST_F(DocsGeneration, FillsEveryFieldAndKeepsTheTemplatesFolderClean) {
  Generate();
  word::Document out = word::Document::Open(out_);
  std::vector<std::string> codes;
  for (const word::Field& f : out.Fields()) codes.push_back(f.code());
  EXPECT_EQ(codes, (std::vector<std::string>{" MERGEFIELD Kept "}));
  std::optional<std::string> bytes = fs::ReadFile(out_);
  ASSERT_TRUE(bytes);
  EXPECT_EQ(Listing(folder_ + "/Templates/en/plain"), (std::vector<std::string>{"main.docx", "steps.docx"}));
  EXPECT_EQ(Listing(folder_ + "/Images"), (std::vector<std::string>{"foreign.txt"}));
  ASSERT_EQ(engine_.Notices().size(), 1u);
  EXPECT_NE(engine_.Notices()[0].find("\"Old\""), std::string::npos);
}

TEST_F(DocsGeneration, RefusesBadPathsAndAMissingMainTemplate) {
  for (const char* bad : {"en/../x", "en", "../en/plain"}) {
    EXPECT_THROW(Generate(bad), com::ComError) << bad;
  }
  EXPECT_THROW(engine_.GenerateDocumentations(kProcess, out_, "relative/doc", "en", "en/plain", 4),
               com::ComError);
  fsys::remove(folder_ + "/Templates/en/plain/main.docx");
  try {
    Generate("en\\plain");
    FAIL() << "no error without the main template";
  } catch (const com::ComError& e) {
    EXPECT_EQ(e.number(), 9300);
    EXPECT_EQ(e.description(), "Main Template Not Exist");
    EXPECT_EQ(e.source().rfind("Business Process Word Documentation", 0), 0u);
  }
  EXPECT_FALSE(fs::FileExists(out_));
  EXPECT_EQ(Listing(folder_ + "/Images"), (std::vector<std::string>{"foreign.txt"}));
}

TEST_F(DocsGeneration, AnOutsideReaderSeesTheFilledTextsBoldRunAndPictures) {
  Generate();
  auto [status, output] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + out_);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(output,
            "P:Order intake\nP:[a]\nP:plain bold\nP:\nP:Steps\nP:Open\nP:Close\nP:\nP:[x|b]\nP:\n"
            "P:<! Function Value.Test.Missing cannot be executed !>\n"
            "P:<! Function Value.Old.Fn cannot be executed !>\nP:kept\nB:bold\nI:2\n");
}

TEST_F(DocsGeneration, TheRtfValueBecomesABoldRedRunAndTheSubTemplateKeepsItsStyleAndList) {
  Generate();
  word::Document out = word::Document::Open(out_);
  auto [status, xmlText] = testkit::RunCommand("unzip -p " + out_ + " word/document.xml");
  ASSERT_EQ(status, 0) << xmlText;
  EXPECT_NE(xmlText.find("<w:b/>"), std::string::npos);
  EXPECT_NE(xmlText.find("FF0000"), std::string::npos);
  EXPECT_NE(xmlText.find("<w:pStyle w:val=\"SubHeading\"/>"), std::string::npos);
  EXPECT_NE(xmlText.find("<w:numId"), std::string::npos);
  auto [stylesStatus, styles] = testkit::RunCommand("unzip -p " + out_ + " word/styles.xml");
  EXPECT_NE(styles.find("SubHeading"), std::string::npos);
  auto [numStatus, numbering] = testkit::RunCommand("unzip -p " + out_ + " word/numbering.xml");
  EXPECT_EQ(numStatus, 0) << numbering;
}

TEST_F(DocsGeneration, LibreOfficeConvertsTheDocumentWithTheTextsInOrder) {
  if (!testkit::HasLibreOffice())
    GTEST_SKIP()
        << "LibreOffice (soffice) is not installed: scripts/setup.sh installs libreoffice-writer-nogui";
  Generate();
  auto [status, output] = testkit::ConvertToPdf({out_}, dir_.path());
  ASSERT_EQ(status, 0) << output;
  auto [textStatus, text] = testkit::RunCommand("pdftotext -layout " + dir_.path() + "/out.pdf -");
  ASSERT_EQ(textStatus, 0) << text;
  size_t at = 0;
  for (const char* expected :
       {"Order intake", "[a]", "plain bold", "Steps", "Open", "Close", "[x|b]", "kept"}) {
    size_t found = text.find(expected, at);
    ASSERT_NE(found, std::string::npos) << expected << " missing after position " << at << " in:\n" << text;
    at = found + 1;
  }
}

TEST_F(DocsGeneration, MissingTemplatesWriteTheirTextOnceAndFailingFunctionsMarkTheirFields) {
  word::PackFolder(testkit::Fixture("docs/three"), folder_ + "/Templates/en/plain/main.docx");
  Generate();
  auto [status, output] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + out_);
  ASSERT_EQ(status, 0) << output;
  EXPECT_EQ(
      output,
      "P:NO FILE\nP:gone2\nP:gone3\nP:<! Function Value.Test.Throws cannot be executed !>\nP:[n]if\nI:0\n");
}

// A template that includes itself is cut off: its innermost field is marked, the rest written.
TEST_F(DocsGeneration, ATemplateIncludingItselfStopsAtTheNestingLimit) {
  word::PackFolder(testkit::Fixture("docs/loop"), folder_ + "/Templates/en/plain/main.docx");
  Generate();
  auto [status, output] = testkit::RunCommand("/usr/bin/python3 " WORD_READER_SCRIPT " " + out_);
  ASSERT_EQ(status, 0) << output;
  size_t levels = 0;
  for (size_t at = output.find("P:level"); at != std::string::npos; at = output.find("P:level", at + 1))
    ++levels;
  EXPECT_EQ(levels, 33u);
  EXPECT_NE(output.find("<! Function SubDocument.Test.Loop cannot be executed !>"), std::string::npos);
}

TEST_F(DocsGeneration, AFailedGenerationKeepsTheEarlierOutput) {
  fs::WriteFileAtomic(out_, "earlier");
  EXPECT_THROW(engine_.GenerateDocumentations("<BPDefinition><Broken>", out_, folder_, "en", "en/plain", 4),
               com::ComError);
  EXPECT_EQ(fs::ReadFile(out_).value_or(""), "earlier");
}

}  // namespace
