/*
 * Puts each text of a table into a tree as element text, attribute, text node, CDATA section and
 * comment, then saves the document, loads it again and expects the same held form in every place.
 * In the table, control characters and non-characters are dropped, while bytes that are not
 * well-formed UTF-8 turn into one U+FFFD each. The functions that convert and judge a text are
 * checked directly against the same table, before the tree is built.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "testkit.h"
#include "xml/changes.h"
#include "xml/document_text.h"
#include "xml/xml.h"

namespace {

// A text put into a document and what the document holds of it.
struct TextCase {
  const char* name;
  std::string text;
  std::string held;
};
// Lets a failing case be shown by its name instead of by its raw bytes.
void PrintTo(const TextCase& c, std::ostream* out) { *out << c.name; }

// U+FFFD, the replacement character, in UTF-8.
const std::string kReplacement = "\xEF\xBF\xBD";

// Octal escapes end after three digits, so a letter behind one is not read as part of it, as b
// would be in a hex escape. The text with a zero byte gives its length, 9, or it would end there.
const TextCase kTexts[] = {
    {"every character a document holds", "Revisión 日本 😀 tab\t line\n \x7f \xEF\xBF\xBD",
     "Revisión 日本 😀 tab\t line\n \x7f \xEF\xBF\xBD"},
    {"control characters", std::string("a\001b\013\014\037c\000d", 9), "abcd"},
    {"non-characters", "a\357\277\276b\357\277\277c", "abc"},
    {"a byte of another code page", "Revisi\xf3n", "Revisi" + kReplacement + "n"},
    {"a sequence cut at the end", "ab\xe6\x97", "ab" + kReplacement + kReplacement},
    {"an overlong form", "\xc0\xaf", kReplacement + kReplacement},
    {"a surrogate", "\xed\xa0\x80", kReplacement + kReplacement + kReplacement},
    {"beyond U+10FFFF", "\xf4\x90\x80\x80", kReplacement + kReplacement + kReplacement + kReplacement},
};

class XmlDocumentTexts : public testing::TestWithParam<TextCase> {};

TEST_P(XmlDocumentTexts, AreHeldAsADocumentCanHoldThemAndReadBackSaved) {
  const TextCase& c = GetParam();
  std::string kept;
  EXPECT_EQ(xml::DocumentText(c.text, kept), c.held);
  // True for the first case alone, the one whose text is held unchanged.
  EXPECT_EQ(xml::IsDocumentText(c.text), c.text == c.held);

  // Each way a text goes into a tree: an element's text, an attribute, a text node, a CDATA
  // section, a comment and an attribute set again.
  xml::Document document;
  xml::Node root = document.createElement("r");
  document.setDocumentElement(root);
  root.appendChild(document.createElement("text")).setText(c.text);
  root.setAttribute("value", c.text);
  root.appendChild(document.createTextNode(c.text));
  root.appendChild(document.createCDATASection(c.text));
  root.appendChild(document.createComment(c.text));
  // Given another value first, so that the text also goes in by replacing an attribute that
  // exists.
  root.setAttribute("again", "x");
  root.setAttribute("again", c.text);
  // Set again, each value changes nothing.
  {
    // The tree holds the converted text, so the raw one must be compared in its held form: the
    // control character case has to match abcd.
    xml::ChangeRecorder changes(document);
    root.selectSingleNode("text").setText(c.text);
    root.setAttribute("value", c.text);
    root.selectSingleNode("text()").setText(c.text);
    EXPECT_EQ(changes.mark(), 0u);
  }
  testkit::TempDir dir;
  const std::string path = dir.file("document.xml");
  document.save(path);

  xml::Document reopened;
  ASSERT_TRUE(reopened.load(path)) << reopened.parseError().reason;
  const xml::Node again = reopened.documentElement();
  EXPECT_EQ(again.selectSingleNode("text").text(), c.held);
  EXPECT_EQ(again.getAttribute("value"), c.held);
  EXPECT_EQ(again.getAttribute("again"), c.held);
  EXPECT_EQ(again.selectSingleNode("text()").text(), c.held);
  EXPECT_EQ(again.selectSingleNode("comment()").text(), c.held);
  // Child 2 follows the element and the text node, so the CDATA section must not have merged with
  // the text before it.
  EXPECT_EQ(again.childNodes().at(2).nodeType(), xml::NodeType::CData);
  EXPECT_EQ(again.childNodes().at(2).text(), c.held);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlDocumentTexts, testing::ValuesIn(kTexts),
                         [](const auto& info) { return testkit::CaseName(info.param.name); });

}  // namespace
