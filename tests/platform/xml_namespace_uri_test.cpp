#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "testkit.h"
#include "xml/namespaces.h"
#include "xml/xml.h"

namespace {

// A namespace URI and how a document writes it in an attribute value.
struct UriCase {
  const char* name;
  const char* uri;
  const char* written;
};
void PrintTo(const UriCase& c, std::ostream* out) { *out << c.name; }

const UriCase kUris[] = {
    {"ampersand", "urn:x?a=1&b=2", "urn:x?a=1&amp;b=2"},
    {"less than", "urn:x<y", "urn:x&lt;y"},
    {"double quote", "urn:\"quoted\"", "urn:&quot;quoted&quot;"},
    {"apostrophe", "urn:it's", "urn:it&apos;s"},
    {"greater than", "urn:a>b", "urn:a&gt;b"},
    {"non ASCII", "urn:año/ñandú/日本", "urn:año/ñandú/日本"},
    {"all of them", "urn:&<\"'>ü", "urn:&amp;&lt;&quot;&apos;&gt;ü"},
    {"a line break and a tab", "urn:a\nb\tc", "urn:a&#10;b&#9;c"},
};

class XmlNamespaceUris : public testing::TestWithParam<UriCase> {};

// The document declares the URI with a prefix on its root and as the default namespace of a
// child; the edit adds an element made in the namespace, which declares it itself.
TEST_P(XmlNamespaceUris, SurviveOpenEditSaveAndReopen) {
  const UriCase& c = GetParam();
  testkit::TempDir dir;
  const std::string path = dir.file("document.xml");
  testkit::WriteAll(path, std::string("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r xmlns:q=\"") +
                              c.written + "\"><q:a/><d xmlns=\"" + c.written + "\"><e/></d></r>\n");
  xml::Document opened;
  ASSERT_TRUE(opened.load(path)) << opened.parseError().reason;
  xml::Node root = opened.documentElement();
  root.appendChild(opened.createNode(xml::NodeType::Element, "q:made", c.uri));
  root.setAttribute("edited", "1");
  opened.save(path);

  xml::Document reopened;
  ASSERT_TRUE(reopened.load(path)) << reopened.parseError().reason << "\n" << testkit::ReadAll(path);
  const xml::Node again = reopened.documentElement();
  EXPECT_EQ(xml::LookupNamespace(again, "q"), c.uri);
  EXPECT_EQ(xml::NamespaceOf(again.selectSingleNode("*[local-name()='a']")), c.uri);
  EXPECT_EQ(xml::NamespaceOf(again.selectSingleNode("*[local-name()='d']/*")), c.uri);
  EXPECT_EQ(xml::NamespaceOf(again.selectSingleNode("*[local-name()='made']")), c.uri);
  EXPECT_EQ(again.getAttribute("edited"), "1");
  // Saved again unchanged, the file is the same: the escaped form is stable.
  const std::string first = testkit::ReadAll(path);
  reopened.save(path);
  EXPECT_EQ(testkit::ReadAll(path), first);
  // Non-ASCII characters are written as they are, not as character references.
  EXPECT_EQ(first.find("&#x"), std::string::npos) << first;

  // A subtree's own markup reads on its own, and the URIs in the tree are left as they were.
  xml::Document part;
  ASSERT_TRUE(part.loadXML(again.selectSingleNode("*[local-name()='d']").xml())) << part.parseError().reason;
  EXPECT_EQ(xml::NamespaceOf(part.documentElement()), c.uri);
  EXPECT_EQ(xml::LookupNamespace(again, "q"), c.uri);
  // So does one whose namespace the root declares.
  ASSERT_TRUE(part.loadXML(again.selectSingleNode("*[local-name()='a']").xml())) << part.parseError().reason;
  EXPECT_EQ(xml::NamespaceOf(part.documentElement()), c.uri);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlNamespaceUris, testing::ValuesIn(kUris),
                         [](const auto& info) { return testkit::CaseName(info.param.name); });

// A document written in pieces goes through the same writing as one written whole.
TEST(XmlNamespaceUriWriting, PiecesCarryTheEscapedUriToo) {
  xml::Document document;
  document.setDocumentElement(document.createNode(xml::NodeType::Element, "q:r", "urn:a&b<c"));
  std::string pieces;
  document.write([&pieces](std::string_view piece) { pieces.append(piece); });
  EXPECT_EQ(pieces, document.xml());
  xml::Document read;
  ASSERT_TRUE(read.loadXML(pieces)) << read.parseError().reason << "\n" << pieces;
  EXPECT_EQ(xml::NamespaceOf(read.documentElement()), "urn:a&b<c");
}

// The markup of an element whose names take their namespaces from its ancestors, as an
// answer that declares them once on its root hands it over: it declares them itself.
struct PartCase {
  const char* name;
  const char* document;
  const char* part;     // the path of the element written alone
  const char* written;  // its markup
};
void PrintTo(const PartCase& c, std::ostream* out) { *out << c.name; }

const PartCase kParts[] = {
    {"a prefixed attribute", "<r xmlns:ns0=\"urn:dt\"><P><G ns0:dt=\"bin.base64\">QQ==</G></P></r>", "/r/P",
     "<P xmlns:ns0=\"urn:dt\"><G ns0:dt=\"bin.base64\">QQ==</G></P>"},
    {"a prefixed element", "<p:r xmlns:p=\"urn:p\"><p:a><b/></p:a></p:r>", "/*/*",
     "<p:a xmlns:p=\"urn:p\"><b/></p:a>"},
    {"the default namespace", "<r xmlns=\"urn:d\"><a><b/></a></r>", "/*/*", "<a xmlns=\"urn:d\"><b/></a>"},
    {"one redeclared below", "<r xmlns:p=\"urn:1\"><a><p:b xmlns:p=\"urn:2\"/><p:c/></a></r>", "/r/a",
     "<a xmlns:p=\"urn:1\"><p:b xmlns:p=\"urn:2\"/><p:c/></a>"},
    {"only the ones used", "<r xmlns:p=\"urn:p\" xmlns:q=\"urn:q\"><a><q:b/></a></r>", "/r/a",
     "<a xmlns:q=\"urn:q\"><q:b/></a>"},
    {"one the element declares", "<r xmlns:p=\"urn:p\"><p:a xmlns:p=\"urn:p\"/></r>", "/r/*",
     "<p:a xmlns:p=\"urn:p\"/>"},
    {"the xml namespace", "<r xmlns:p=\"urn:p\"><a xml:space=\"preserve\">x</a></r>", "/r/a",
     "<a xml:space=\"preserve\">x</a>"},
    {"an escaped URI", "<r xmlns:q=\"urn:x?a=1&amp;b=2\"><q:a/></r>", "/r/*",
     "<q:a xmlns:q=\"urn:x?a=1&amp;b=2\"/>"},
};

class XmlPartNamespaces : public testing::TestWithParam<PartCase> {};

TEST_P(XmlPartNamespaces, AnElementWrittenAloneDeclaresWhatItTakesFromAbove) {
  const PartCase& c = GetParam();
  xml::Document document;
  ASSERT_TRUE(document.loadXML(c.document)) << document.parseError().reason;
  const std::string whole = document.xml();
  const xml::Node part = document.selectSingleNode(c.part);
  ASSERT_TRUE(part);
  EXPECT_EQ(part.xml(), c.written);
  xml::Document alone;
  EXPECT_TRUE(alone.loadXML(part.xml())) << alone.parseError().reason;
  // The declarations are the writing's only: the tree is as it was.
  EXPECT_EQ(document.xml(), whole);
  EXPECT_EQ(part.xml(), c.written);
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlPartNamespaces, testing::ValuesIn(kParts),
                         [](const auto& info) { return testkit::CaseName(info.param.name); });

}  // namespace
