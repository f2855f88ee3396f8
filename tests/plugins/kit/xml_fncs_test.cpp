/*
 * Exercises the kit::XmlFncs helpers on small documents held by a fixture: adding data as markup
 * or CDATA, making elements and paths, reading nodes and values, and loading files. Results are
 * mostly compared as serialised XML, so the position and kind of each child count as well as its
 * text. Absent input is expected to give an empty node or empty text, while a password that can't
 * be opened raises a ComError.
 */
#include <gtest/gtest.h>

#include <string>

#include "Encode.h"
#include "kit/XmlFncs.h"
#include "testkit.h"

namespace {

using kit::XmlFncs::Data;

// A document with one root element `<r>` holding `content`.
class XmlFncs : public testing::Test {
 protected:
  xml::Node root(const std::string& content = "") {
    // Each call parses a new document into the fixture's dom, so a test calls this once and then
    // works on the node returned.
    dom.loadXML("<r>" + content + "</r>");
    return dom.documentElement();
  }
  xml::Document dom;
};

struct DataCase {
  const char* name;
  std::string data;
  std::string result;
};

// GoogleTest finds this by its name and argument types; without it a failing case would be printed
// as raw bytes.
void PrintTo(const DataCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class AddDataToNode : public XmlFncs, public testing::WithParamInterface<DataCase> {};

TEST_P(AddDataToNode, EmbedsMarkupFallsBackToCdataAndSkipsBlanks) {
  // The existing child k shows that data is appended behind what is there and replaces nothing.
  xml::Node node = root("<k/>");
  EXPECT_EQ(kit::XmlFncs::xmlAddDataToNode(node, GetParam().data), node);
  EXPECT_EQ(node.xml(), GetParam().result);
}

// "a < b" is not well-formed, so it ends up in a CDATA section, while three blanks add nothing,
// not even an empty section.
INSTANTIATE_TEST_SUITE_P(Data, AddDataToNode,
                         testing::Values(DataCase{"Element", "<a><b/></a>", "<r><k/><a><b/></a></r>"},
                                         DataCase{"Comparison", "a < b", "<r><k/><![CDATA[a < b]]></r>"},
                                         DataCase{"Blanks", "   ", "<r><k/></r>"}),
                         [](const testing::TestParamInfo<DataCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(XmlFncs, AddCdataLeavesOneSectionUntrimmedOrNothing) {
  xml::Node node = root("text<a><b/></a>");
  // Unlike xmlAddDataToNode, this call replaces the content: both the text and the element a are
  // gone afterwards. The blanks around the new text are kept.
  kit::XmlFncs::xmlAddCDATA(node, " <a>x</a> ");
  EXPECT_EQ(node.xml(), "<r><![CDATA[ <a>x</a> ]]></r>");
  // Blank text still clears the old section, which leaves the element empty.
  kit::XmlFncs::xmlAddCDATA(node, "  ");
  EXPECT_EQ(node.xml(), "<r/>");
  EXPECT_FALSE(kit::XmlFncs::xmlAddCDATA(xml::Node(), "x"));
}

TEST_F(XmlFncs, TheCallerSaysWhetherTextIsMarkup) {
  xml::Node parent = root();
  // Both calls get the same string, and only the last argument decides: Text wraps it in CDATA,
  // Markup makes b a real child element.
  const xml::Node typed =
      kit::XmlFncs::xmlMakeAndAddElement(parent, "Description", "<b>bold</b>", Data::Text);
  const xml::Node stored = kit::XmlFncs::xmlMakeAndAddElement(parent, "Data", "<b>bold</b>", Data::Markup);
  EXPECT_EQ(parent.xml(),
            "<r><Description><![CDATA[<b>bold</b>]]></Description><Data><b>bold</b></Data></r>");
  EXPECT_EQ(typed.parentNode(), parent);
  EXPECT_EQ(stored, parent.lastChild());

  // Markup is a request, not a promise: "x < 1" does not parse and falls back to CDATA. The
  // element made here hangs under no parent until the caller adds it.
  const xml::Node free = kit::XmlFncs::xmlMakeElement("EvalCode", "x < 1", Data::Markup);
  EXPECT_EQ(free.xml(), "<EvalCode><![CDATA[x < 1]]></EvalCode>");
  EXPECT_FALSE(free.parentNode());
}

TEST_F(XmlFncs, SubNodesCreateMakesEachLevelOnce) {
  xml::Node node = root("<Other/>");
  // The second run finds Trace and State in place and must leave the tree as it was.
  for (int run = 0; run < 2; ++run) {
    EXPECT_EQ(kit::XmlFncs::xmlNodeXPathSubNodesCreate(node, "Trace/State"), node);
    EXPECT_EQ(node.xml(), "<r><Other/><Trace><State/></Trace></r>") << "run " << run;
  }
  // Only the missing tail of a path is made: Trace is reused, and Step is added beside State.
  kit::XmlFncs::xmlNodeXPathSubNodesCreate(node, "Trace/Step/Kind");
  EXPECT_EQ(node.xml(), "<r><Other/><Trace><State/><Step><Kind/></Step></Trace></r>");
}

TEST_F(XmlFncs, ReadingNodesAndValues) {
  xml::Node node = root("<a>one</a><b><c>two</c></b>");
  // An empty path means the node itself, whose value joins the text of its descendants: "one" and
  // "two" give "onetwo".
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(node, ""), "onetwo");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(node, "b/c"), "two");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(node, "missing"), "");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(xml::Node(), "a"), "");
  EXPECT_EQ(kit::XmlFncs::xmlNodeGet(node, "b/c").text(), "two");
  EXPECT_FALSE(kit::XmlFncs::xmlNodeGet(node, "missing"));
  EXPECT_FALSE(kit::XmlFncs::xmlNodeGet(xml::Node(), "a"));
  EXPECT_EQ(kit::XmlFncs::xmlMakeNode("<x><y/></x>").xml(), "<x><y/></x>");
  // Text that doesn't parse gives an empty node instead of an error.
  EXPECT_FALSE(kit::XmlFncs::xmlMakeNode("<x>"));
}

TEST_F(XmlFncs, SmtpPasswordIsAnsweredDecrypted) {
  // The folder is declared before the variable that points to it, so the variable is restored
  // before the folder goes away.
  testkit::TempDir home;
  testkit::ScopedEnv env("FLOWQUILL_HOME", home.path());
  const std::string sealed = Encode().Encrypt("s3cret <&>");
  // The same sealed text sits in two elements, so a difference in the answers can only come from
  // the element's name.
  xml::Node node =
      root("<Mail><SmtpPassword>" + sealed + "</SmtpPassword><Smtp>" + sealed + "</Smtp></Mail>");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(node, "Mail/SmtpPassword"), "s3cret <&>");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(node, "Mail/Smtp"), sealed) << "only that element is a password";

  // Text that was never sealed can't be opened. The error has to say where it arose without
  // quoting the stored value.
  node.selectSingleNode("Mail/SmtpPassword").setText("not sealed");
  const com::ComError error =
      testkit::Catch([&] { kit::XmlFncs::xmlNodeValueGet(node, "Mail/SmtpPassword"); });
  EXPECT_NE(error.number(), 0);
  EXPECT_TRUE(testkit::EndsWith(error.source(), " XmlFncs.xmlNodeValueGet() ")) << error.source();
  EXPECT_EQ(error.description().find("not sealed"), std::string::npos);
}

// A plug-in that keeps no sealed passwords reads that element as any other, even when its text
// would open.
TEST_F(XmlFncs, SmtpPasswordAsStoredIsNotDecrypted) {
  testkit::TempDir home;
  testkit::ScopedEnv env("FLOWQUILL_HOME", home.path());
  const std::string sealed = Encode().Encrypt("s3cret");
  xml::Node node = root("<Mail><SmtpPassword>" + sealed + "</SmtpPassword></Mail>");
  using kit::XmlFncs::Password;
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(node, "Mail/SmtpPassword", Password::AsStored), sealed);
  node.selectSingleNode("Mail/SmtpPassword").setText("not sealed");
  EXPECT_EQ(kit::XmlFncs::xmlNodeValueGet(node, "Mail/SmtpPassword", Password::AsStored), "not sealed");
}

TEST_F(XmlFncs, DomLoadAnswersTheRootOrNone) {
  testkit::TempDir dir;
  testkit::WriteAll(dir.file("VireoLaunch.xml"), "<Settings/>");
  testkit::WriteAll(dir.file("Bad.xml"), "<Settings>");
  // The file may be given in either argument with the other left empty. A malformed or missing
  // file gives an empty node, not an exception.
  EXPECT_EQ(kit::XmlFncs::xmlDomLoad("", dir.file("VireoLaunch.xml")).nodeName(), "Settings");
  EXPECT_EQ(kit::XmlFncs::xmlDomLoad(dir.file("VireoLaunch.xml"), "").nodeName(), "Settings");
  EXPECT_FALSE(kit::XmlFncs::xmlDomLoad(dir.file("Bad.xml"), ""));
  EXPECT_FALSE(kit::XmlFncs::xmlDomLoad(dir.file("Missing.xml"), ""));
}

}  // namespace
