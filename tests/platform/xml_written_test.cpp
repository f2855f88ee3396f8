/*
 * Checks selection by element names as they are spelled in the markup, prefix included, where
 * ordinary XPath would go by namespace. All the tests load one document that spells a single
 * namespace in three ways, so a match by namespace would return too many elements and fail. A
 * table of paths is compared with the name attributes found, and separate tests cover the first
 * match, the spelled name and refused paths.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "com/com_error.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// One document writes the same namespace three ways: with the prefix wsdl, with the prefix w and
// as the default namespace; its schema uses the prefix s.
constexpr const char* kMixed = R"(<wsdl:definitions xmlns:wsdl="urn:w" xmlns:w="urn:w" xmlns:s="urn:s">
  <wsdl:types><s:schema><s:element name="a"/><s:element name="b"><s:element name="inner"/></s:element></s:schema></wsdl:types>
  <wsdl:service name="first"/>
  <w:service name="second"/>
  <service xmlns="urn:w" name="third"><wsdl:service name="nested"/></service>
</wsdl:definitions>)";

// Each element adds a comma even when it has no name attribute, so the nameless types element
// shows as a bare leading comma in ",first,second,third,".
std::string NamesOf(const std::vector<xml::Node>& nodes) {
  std::string out;
  for (const xml::Node& n : nodes) out += n.getAttribute("name") + ",";
  return out;
}

struct WrittenCase {
  const char* path;
  const char* names;
};

void PrintTo(const WrittenCase& pCase, std::ostream* pOut) { *pOut << pCase.path; }

class XmlWritten : public ::testing::TestWithParam<WrittenCase> {};

TEST_P(XmlWritten, NamesMatchAsWrittenInDocumentOrder) {
  xml::Document d;
  ASSERT_TRUE(d.loadXML(kMixed));
  EXPECT_EQ(NamesOf(xml::SelectWritten(d.asNode(), GetParam().path)), GetParam().names);
}

// The path "//wsdl:service" finds first and nested but not second, which has the prefix w. The
// last path finds nothing because it starts at the document, whose only child element is
// wsdl:definitions.
INSTANTIATE_TEST_SUITE_P(
    Paths, XmlWritten,
    ::testing::Values(WrittenCase{"//wsdl:service", "first,nested,"}, WrittenCase{"//w:service", "second,"},
                      WrittenCase{"//service", "third,"}, WrittenCase{"//xsd:service", ""},
                      WrittenCase{"//wsdl:types/s:schema/s:element", "a,b,"},
                      WrittenCase{"//s:element", "a,b,inner,"}, WrittenCase{"//types/schema/element", ""},
                      WrittenCase{"wsdl:definitions/*", ",first,second,third,"},
                      WrittenCase{"wsdl:definitions/service/wsdl:service", "nested,"},
                      WrittenCase{"wsdl:service", ""}),
    [](const auto& info) { return testkit::TextName(info.param.path); });

TEST(XmlWrittenSelect, FirstMatchRelativeToANodeAndTheNameAsWritten) {
  xml::Document d;
  ASSERT_TRUE(d.loadXML(kMixed));
  const xml::Node root = d.documentElement();
  const xml::Node first = xml::SelectFirstWritten(root, "wsdl:service");
  EXPECT_EQ(first.getAttribute("name"), "first");
  EXPECT_EQ(xml::WrittenName(first), "wsdl:service");
  EXPECT_EQ(xml::WrittenName(xml::SelectFirstWritten(root, "service")), "service");
  EXPECT_TRUE(xml::SelectFirstWritten(root, "missing").isNull());
  // A node that isn't an element has no spelled name and gives an empty string.
  EXPECT_EQ(xml::WrittenName(d.createTextNode("t")), "");
}

TEST(XmlWrittenSelect, MalformedPathsAreRefusedAndNothingIsEvaluated) {
  xml::Document d;
  ASSERT_TRUE(d.loadXML(kMixed));
  // The double slash is accepted only in front, each step is a name with at most one prefix, and
  // predicates and operators are refused.
  for (const char* path : {"", "//", "a//b", "a/", "s:", ":a", "a:b:c", "a[@name='x']", "a or b", "1a"}) {
    SCOPED_TRACE(path);
    EXPECT_COM_ERROR(xml::SelectWritten(d.asNode(), path), com::kInvalidProcedureCall, "");
  }
}

}  // namespace
