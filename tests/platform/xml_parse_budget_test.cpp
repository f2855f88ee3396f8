// Parses under a budget of memory: what the tree takes is counted as the parser builds it, as
// the allocator really hands it out, and a document that would pass the budget is refused before
// it holds more, whatever its text's size; the documents of one budget share it.
#include <gtest/gtest.h>
#include <malloc.h>

#include <ostream>
#include <string>

#include "xml/parse_budget.h"
#include "xml/parse_reason.h"
#include "xml/xml.h"
#include "xml/xml_tree.h"

namespace {

// The address sanitizer keeps its own heap, which the allocator's figures do not show.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kMeasuresMemory = false;
#else
constexpr bool kMeasuresMemory = true;
#endif

constexpr uint64_t kMegabyte = uint64_t{1} << 20;

// The bytes the allocator has handed out and not had back.
uint64_t HeapInUse() {
  const struct mallinfo2 info = mallinfo2();
  return info.uordblks + info.hblkhd;
}

struct Shape {
  const char* name;
  const char* unit;  // repeated inside the root to 4 MiB
};
void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.name; }

std::string Repeated(const Shape& shape) {
  std::string text = "<root xmlns:xs='http://www.w3.org/2001/XMLSchema' xmlns:w='urn:w'>";
  while (text.size() < 4 * kMegabyte) text += shape.unit;
  return text + "</root>";
}

// Parses `text` as a document of the layer (true) or as a bare tree (false) under `budget` and
// gives what the tree holds in the heap; the tree is freed before the call returns.
struct Parsed {
  bool loaded = false;
  xml::ParseError error;
  uint64_t heap = 0;
};
Parsed ParseUnder(const std::string& text, xml::ParseBudget& budget, bool document) {
  Parsed parsed;
  const uint64_t before = HeapInUse();
  if (document) {
    xml::Document dom;
    parsed.loaded = dom.loadXML(text, &budget);
    parsed.heap = HeapInUse() - before;
    parsed.error = dom.parseError();
  } else {
    xmlDocPtr tree = xml::tree::Parse(text, "part.xml", parsed.error, &budget);
    parsed.loaded = tree != nullptr;
    parsed.heap = HeapInUse() - before;
    xmlFreeDoc(tree);
  }
  return parsed;
}

class XmlParseBudget : public testing::TestWithParam<Shape> {};

// Accepted, a tree is counted as what it takes in the heap; refused under a budget a quarter of
// that, it is refused with its kind, holds nothing afterwards and leaves the budget as it was.
TEST_P(XmlParseBudget, CountsWhatTheTreeTakesAndRefusesBeforeItTakesMore) {
  const std::string text = Repeated(GetParam());
  for (const bool document : {true, false}) {
    SCOPED_TRACE(document ? "document" : "bare tree");
    xml::ParseBudget roomy(uint64_t{1} << 40);
    const Parsed whole = ParseUnder(text, roomy, document);
    ASSERT_TRUE(whole.loaded) << whole.error.reason;
    if (kMeasuresMemory) {
      EXPECT_GE(double(roomy.spent()), 0.95 * double(whole.heap));
      EXPECT_LE(double(roomy.spent()), 1.25 * double(whole.heap));
    }

    xml::ParseBudget tight(roomy.spent() / 4);
    ASSERT_TRUE(tight.Spend(kMegabyte));
    const Parsed refused = ParseUnder(text, tight, document);
    EXPECT_FALSE(refused.loaded);
    EXPECT_EQ(refused.error.errorCode, xml::kRefusedCost);
    EXPECT_EQ(xml::ReasonKind(refused.error), "TooCostly");
    EXPECT_GT(refused.error.line, 0);
    EXPECT_TRUE(tight.refused());
    EXPECT_EQ(tight.spent(), kMegabyte) << "what the refused parse took is given back";
    // Nothing of the tree is left; the error keeps the text of the line where the parse stopped.
    if (kMeasuresMemory) {
      EXPECT_LT(refused.heap, refused.error.srcText.size() + kMegabyte / 16);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(
    Shapes, XmlParseBudget,
    testing::Values(Shape{"EmptyElements", "<a/>"}, Shape{"ElementsWithAText", "<e>value</e>"},
                    Shape{"SchemaDeclarations", "<xs:element name='element1' type='xs:string'/>"},
                    Shape{"IndentedElements", "\n    <a/>"},
                    Shape{"WordRuns",
                          "<w:r><w:rPr><w:b/></w:rPr><w:t xml:space='preserve'>text "
                          "</w:t></w:r>"},
                    Shape{"CommentsAndSections", "<!-- c --><![CDATA[d]]><?pi x?>"},
                    Shape{"NamespaceDeclarations", "<n xmlns:p='urn:a-rather-long-name'/>"}),
    [](const testing::TestParamInfo<Shape>& info) { return std::string(info.param.name); });

// One long text takes what its bytes take: the budget is no limit on bytes.
TEST(XmlParseBudgetShared, ALongTextCostsItsBytesAndTheDocumentsOfABudgetShareIt) {
  const std::string text = "<doc>" + std::string(3 * kMegabyte, 'x') + "</doc>";
  xml::ParseBudget budget(8 * kMegabyte);
  xml::Document first, second, third;
  ASSERT_TRUE(first.loadXML(text, &budget)) << first.parseError().reason;
  EXPECT_GE(budget.spent(), 3 * kMegabyte);
  EXPECT_LT(budget.spent(), 3 * kMegabyte + 4096);
  ASSERT_TRUE(second.loadXML(text, &budget)) << second.parseError().reason;
  const uint64_t two = budget.spent();
  EXPECT_FALSE(third.loadXML(text, &budget));
  EXPECT_EQ(third.parseError().errorCode, xml::kRefusedCost);
  EXPECT_TRUE(third.documentElement().isNull());
  EXPECT_EQ(budget.spent(), two);
  // The documents taken stay whole, and a load without a budget is bounded by nothing.
  EXPECT_EQ(second.documentElement().text().size(), 3 * kMegabyte);
  EXPECT_TRUE(third.loadXML(text));
  budget.GiveBack(two);
  EXPECT_EQ(budget.spent(), 0u);
  EXPECT_TRUE(third.loadXML(text, &budget));
}

}  // namespace
