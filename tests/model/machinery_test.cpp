/*
 * Checks how the node wrapper reads, writes and replaces child elements, and how the description
 * block treats its language entries. Each test starts from a freshly loaded fixture with the probe
 * bound to the live item in it, so whatever the probe changes shows up when the item is queried
 * directly. Failures are expected as COM errors with a given number, while a few lookups answer
 * with an empty value instead.
 */
#include <gtest/gtest.h>

#include "description_block.h"
#include "node_wrapper.h"
#include "testkit.h"

namespace {

// Opens the wrapper's protected rules to the test.
class Probe : public model::NodeWrapper {
 public:
  using NodeWrapper::bind;
  using NodeWrapper::container;
  using NodeWrapper::getLong;
  using NodeWrapper::getText;
  using NodeWrapper::replaceSubtree;
  using NodeWrapper::setLong;
  using NodeWrapper::setText;
};

class MachineryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // When this assertion fails, gtest skips the test body, so no test runs on an unbound probe.
    ASSERT_TRUE(doc.load(testkit::Fixture("model/described.xml")));
    item = doc.selectSingleNode("/Root/Item");
    probe.bind(item);
  }

  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const xml::Node& c : item.childNodes()) out.push_back(c.nodeName());
    return out;
  }

  xml::Document doc;
  // A handle into doc rather than a copy: the tests read through it what the probe has written.
  xml::Node item;
  Probe probe;
};

// Name holds a CDATA section after every write, even an empty one, while Plain gets bare text. A
// missing element is not created; the write raises.
TEST_F(MachineryTest, TextRuleOnEmptyCdataAndPlainFields) {
  probe.setText("Name", "first");
  EXPECT_EQ(item.selectSingleNode("Name").xml(), "<Name><![CDATA[first]]></Name>");
  probe.setText("Name", "second");
  EXPECT_EQ(item.selectSingleNode("Name").xml(), "<Name><![CDATA[second]]></Name>");
  probe.setText("Plain", "new");
  EXPECT_EQ(item.selectSingleNode("Plain").xml(), "<Plain>new</Plain>");
  probe.setText("Name", "");
  EXPECT_EQ(item.selectSingleNode("Name").xml(), "<Name><![CDATA[]]></Name>");
  EXPECT_COM_ERROR(probe.setText("Missing", "x"), com::kObjectNotSet, "");
}

TEST_F(MachineryTest, PlainNumbers) {
  probe.setLong("Plain", -42);
  EXPECT_EQ(item.selectSingleNode("Plain").xml(), "<Plain>-42</Plain>");
  EXPECT_EQ(probe.getLong("Plain"), -42);
  EXPECT_COM_ERROR(probe.getLong("Tail"), com::kTypeMismatch, "");
  // This probe was never bound, so there is no element to search and even an existing name raises.
  EXPECT_COM_ERROR(Probe().getText("Name"), com::kObjectNotSet, "");
}

TEST_F(MachineryTest, ContainerLiveOrCopied) {
  probe.container("Events", false).appendChild(doc.createElement("Added"));
  EXPECT_TRUE(item.selectSingleNode("Events/Added"));
  // With true the new child lands in a copy, so the live Events never gains it.
  probe.container("Events", true).appendChild(doc.createElement("Lost"));
  EXPECT_FALSE(item.selectSingleNode("Events/Lost"));
  // A missing container: nothing live to hand out, nothing to copy.
  EXPECT_TRUE(probe.container("Missing", false).isNull());
  EXPECT_COM_ERROR(probe.container("Missing", true), com::kObjectNotSet, "");
}

TEST_F(MachineryTest, WholeSubtreeSetterMovesTheCopyLast) {
  xml::Document other;
  ASSERT_TRUE(other.loadXML("<Events><Event>new</Event></Events>"));
  xml::Node given = other.documentElement();
  probe.replaceSubtree("", "Events", given);
  // The old Events goes and the copy is appended, so the new one ends up last and stays the only
  // one.
  EXPECT_EQ(names().back(), "Events");
  EXPECT_EQ(item.selectSingleNode("Events").text(), "new");
  EXPECT_EQ(item.selectNodes("Events").size(), 1u);
  // Had the given node itself been moved, its parent would now be the Item element.
  EXPECT_FALSE(given.parentNode().nodeType() == xml::NodeType::Element);  // the caller keeps its own
  EXPECT_COM_ERROR(probe.replaceSubtree("", "Events", xml::Node()), com::kObjectNotSet, "");
  EXPECT_EQ(item.selectNodes("Events").size(), 1u);  // nothing removed before the check
}

TEST_F(MachineryTest, DescriptionBlockReadsAndWritesExistingEntries) {
  model::DescriptionBlock block(item, "Description");
  EXPECT_EQ(block.GetDescriptionInLanguage("English"), "Hello");
  // This id holds both kinds of quote, and an XPath 1.0 literal has no escape for its own
  // delimiter, so the lookup cannot simply wrap the id in quotes.
  EXPECT_EQ(block.GetDescriptionInLanguage("O'Neil \"x\""), "quoted");
  EXPECT_EQ(block.GetDescriptionInLanguage("German"), "");
  block.SetDescriptionInLanguage("English", "Hi");
  EXPECT_EQ(block.GetDescriptionInLanguage("English"), "Hi");
  // Reading an absent language gives an empty string, but writing one raises, and the count below
  // shows that no entry was added.
  EXPECT_COM_ERROR(block.SetDescriptionInLanguage("German", "x"), com::kObjectNotSet, "");
  EXPECT_EQ(item.selectNodes("Description/Languages/Language").size(), 3u);
}

TEST_F(MachineryTest, DescriptionBlockDefaults) {
  model::DescriptionBlock block(item, "Description");
  EXPECT_EQ(block.GetDefaultDescription(), "Hola");  // no default: the first entry
  // Setting a default does not clear an earlier one: English and Spanish both end up flagged, and
  // the absent German is ignored without an error. Of the two flagged entries, the Spanish one is
  // then returned.
  block.SetLanguageAsDefault("English");
  block.SetLanguageAsDefault("Spanish");
  block.SetLanguageAsDefault("German");
  EXPECT_EQ(item.selectNodes("Description/Languages/Language[Default='1']").size(), 2u);
  EXPECT_EQ(block.GetDefaultDescription(), "Hola");
  // The flags must be cleared first for English to become the only default.
  block.ClearDefaultLanguage();
  block.SetLanguageAsDefault("English");
  EXPECT_EQ(block.GetDefaultDescription(), "Hello");

  xml::Document bare;
  ASSERT_TRUE(bare.loadXML("<I><Description><Languages/></Description></I>"));
  model::DescriptionBlock empty(bare.documentElement(), "Description");
  // With no entries there is no first one to fall back on, so reading raises, while clearing has
  // nothing to visit and passes.
  EXPECT_COM_ERROR(empty.GetDefaultDescription(), com::kObjectNotSet, "");
  empty.ClearDefaultLanguage();
  ASSERT_TRUE(bare.loadXML("<I><Description><Languages><Language><LanguageId>a</LanguageId></Language>"
                           "</Languages></Description></I>"));
  // Here an entry exists but has no Default child, which makes clearing raise. The block is built
  // anew because loadXML has replaced the tree.
  EXPECT_COM_ERROR(model::DescriptionBlock(bare.documentElement(), "Description").ClearDefaultLanguage(),
                   com::kObjectNotSet, "");
}

TEST_F(MachineryTest, AddFirstDescriptionFillsOneEntryPerDocumentLanguage) {
  testkit::TempDir home;
  // Declared after the folder so that it is destroyed first: the variable's guard ends before the
  // folder object does.
  testkit::ScopedEnv env("FLOWQUILL_HOME", home.path());
  testkit::WriteAll(home.file("BPSettings.xml"), "<Settings><Paths><Templates>" +
                                                     testkit::DataPath("templates") +
                                                     "</Templates></Paths></Settings>");
  xml::Document d;
  ASSERT_TRUE(d.loadXML("<I><Description><Languages/></Description></I>"));
  model::DescriptionBlock block(d.documentElement(), "Description");
  // The callback supplies the text for the default entry only; the others start empty.
  block.AddFirstDescription(doc.selectSingleNode("/Root/DocLanguages"), [] { return std::string("Cond. 4"); });
  std::vector<xml::Node> entries = d.selectNodes("/I/Description/Languages/Language");
  ASSERT_EQ(entries.size(), 3u);
  const char* ids[] = {"Spanish", "English", "French"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(entries[i].selectSingleNode("LanguageId").text(), ids[i]);
    EXPECT_EQ(entries[i].selectSingleNode("Default").text(), i == 1 ? "1" : "0");
    EXPECT_EQ(entries[i].selectSingleNode("Description").text(), i == 1 ? "Cond. 4" : "");
    // Even an empty description must hold a CDATA node.
    EXPECT_EQ(entries[i].selectSingleNode("Description").firstChild().nodeType(), xml::NodeType::CData);
  }
  EXPECT_EQ(block.GetDefaultDescription(), "Cond. 4");
}

}  // namespace
