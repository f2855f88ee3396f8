/*
 * Runs AddNet against an XML document that the caller passes in, apart from the one the document
 * object has loaded. The fixture reads one example file twice, into `document` and into `working`.
 * The tests call the method on the first, let it change the second, and read the result back by
 * XPath. The new id comes back through the last argument.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "document_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

constexpr const char* kProcessDescription =
    "/BPDefinition/KorvanBPEngine/BusinessProcess/Properties/Description/Languages";

// New nets are added to a working copy of the example, the way a new document is built before
// it is loaded, by a document object that holds the example too.
class NewNets : public studio_test::DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    path = Example();
    document = NewDocument();
    ASSERT_TRUE(document->DocLoad(1, path));
    ASSERT_TRUE(working.load(path));
  }
  xml::Node Net(int32_t id) const {
    return working.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets/Net[NetId='" + std::to_string(id) +
                                    "']");
  }
  // Flattens the list to entries such as "English=Returns" in document order, so that one
  // comparison catches a missing, extra or reordered language.
  std::vector<std::string> ProcessDescription() const {
    std::vector<std::string> out;
    for (const xml::Node& language : working.selectNodes(std::string(kProcessDescription) + "/Language"))
      out.push_back(language.selectSingleNode("LanguageId").text() + "=" +
                    language.selectSingleNode("Description").text());
    return out;
  }

  std::string path;
  std::unique_ptr<cDocument> document;
  xml::Document working;
};

// The example's process description has two languages. Comparing with a one-entry list therefore
// shows that both were replaced, not that one was added.
TEST_F(NewNets, ATopNetTakesTheCounterAndBecomesTheProcessDescription) {
  int32_t id = 0;
  document->AddNet(working, 0, "Returns", id);
  EXPECT_EQ(id, 7);
  EXPECT_EQ(working.selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId").text(), "7");
  const xml::Node net = Net(7);
  ASSERT_TRUE(net);
  EXPECT_EQ(net.selectSingleNode("NetParentId").text(), "0");
  EXPECT_EQ(ProcessDescription(), (std::vector<std::string>{"English=Returns"}));

  const xml::Node title = net.selectSingleNode("Entities/Entity[Type='TitleEntity']");
  ASSERT_TRUE(title);
  const std::vector<xml::Node> languages = title.selectNodes("Properties/Description/Languages/Language");
  ASSERT_EQ(languages.size(), 1u);
  EXPECT_EQ(languages[0].selectSingleNode("LanguageId").text(), "English");
  EXPECT_EQ(languages[0].selectSingleNode("Description").text(), "Returns");
  EXPECT_EQ(languages[0].selectSingleNode("Default").text(), "1");
}

TEST_F(NewNets, ASubNetKeepsTheProcessDescriptionAndIdsFollowOneAnother) {
  const std::vector<std::string> before = ProcessDescription();
  int32_t first = 0, second = 0;
  document->AddNet(working, 1, "Check", first);
  // The parent, net 7, exists in `working` alone, so AddNet has to find it there and not in the
  // loaded document.
  document->AddNet(working, first, "Deeper", second);
  EXPECT_EQ(first, 7);
  EXPECT_EQ(second, 8);
  EXPECT_EQ(Net(8).selectSingleNode("NetParentId").text(), "7");
  EXPECT_EQ(ProcessDescription(), before);
}

TEST_F(NewNets, AFullNetCounterAddsNothing) {
  // This is the largest int32_t, so the next id would not fit.
  working.selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId").setText("2147483647");
  const size_t nets = working.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net").size();
  int32_t id = 0;
  EXPECT_COM_ERROR(document->AddNet(working, 0, "Returns", id), com::kOverflow, " cDocument.AddNet() ");
  EXPECT_EQ(working.selectNodes("/BPDefinition/KorvanBPGraph/Nets/Net").size(), nets);
  // Two languages mean the description is untouched; a top net that got through would leave one.
  EXPECT_EQ(ProcessDescription().size(), 2u);
}

}  // namespace
