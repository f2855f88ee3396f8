/*
 * Puts two elements side by side under one root and checks whether xml::SameMarkup counts them as
 * alike. Each table row gives the pair and the expected answer; the parameterized test parses both
 * in one document, asks in both orders and, for pairs that count as alike, compares their
 * serialized text too.
 */
#include <gtest/gtest.h>

#include <string>

#include "case_name.h"
#include "xml/xml.h"

namespace {

// Two elements of one document, the first and the second of its root, and whether they count
// as written alike.
struct MarkupCase {
  const char* name;
  const char* first;
  const char* second;
  bool same;
};

void PrintTo(const MarkupCase& c, std::ostream* out) { *out << c.name; }

// A false here need not mean different text: the namespace and comment rows hold identical strings
// and still expect false. Nesting counts as well, since <L><M/></L> and <L/><M/> have the same
// names in the same order.
const MarkupCase kMarkupCases[] = {
    {"empty", "<D/>", "<D></D>", true},
    {"texts and sections", "<D><L a=\"1\" b=\"x&amp;y\">t<![CDATA[<c>]]></L><E/></D>",
     "<D><L a=\"1\" b=\"x&amp;y\">t<![CDATA[<c>]]></L><E/></D>", true},
    {"another name", "<D/>", "<E/>", false},
    {"another text", "<D>a</D>", "<D>b</D>", false},
    {"a section for a text", "<D>a</D>", "<D><![CDATA[a]]></D>", false},
    {"another attribute value", "<D a=\"1\"/>", "<D a=\"2\"/>", false},
    {"attributes in another order", "<D a=\"1\" b=\"2\"/>", "<D b=\"2\" a=\"1\"/>", false},
    {"one attribute more", "<D a=\"1\"/>", "<D a=\"1\" b=\"2\"/>", false},
    {"a child more", "<D><L/></D>", "<D><L/><L/></D>", false},
    {"a child without its own", "<D><L><M/></L></D>", "<D><L/><M/></D>", false},
    {"a nested child", "<D><L/><M/></D>", "<D><L><M/></L></D>", false},
    {"an empty text", "<D/>", "<D>x</D>", false},
    {"a namespace", "<D xmlns=\"urn:a\"/>", "<D xmlns=\"urn:a\"/>", false},
    {"a comment", "<D><!--c--></D>", "<D><!--c--></D>", false},
};

class XmlSameMarkup : public testing::TestWithParam<MarkupCase> {};

// Nodes counted alike are written alike; the comparison runs both ways.
TEST_P(XmlSameMarkup, ComparesWhatIsWritten) {
  const MarkupCase& c = GetParam();
  xml::Document d;
  // Nothing stands between the two strings, so firstChild and nextSibling give the elements
  // themselves and not a whitespace text.
  ASSERT_TRUE(d.loadXML(std::string("<r>") + c.first + c.second + "</r>"));
  const xml::Node first = d.documentElement().firstChild();
  const xml::Node second = first.nextSibling();
  EXPECT_EQ(xml::SameMarkup(first, second), c.same);
  EXPECT_EQ(xml::SameMarkup(second, first), c.same);
  if (c.same) {
    EXPECT_EQ(first.xml(), second.xml());
  }
  EXPECT_FALSE(xml::SameMarkup(first, xml::Node()));
}

INSTANTIATE_TEST_SUITE_P(Cases, XmlSameMarkup, testing::ValuesIn(kMarkupCases),
                         [](const auto& info) { return testkit::CaseName(info.param.name); });

}  // namespace
