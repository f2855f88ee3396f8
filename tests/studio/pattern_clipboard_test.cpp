#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "cActivities.h"
#include "cBusinessProcess.h"
#include "diagram/flow_diagram.h"
#include "document_home.h"
#include "pattern_drawing.h"
#include "xml/xml.h"

namespace {

using studio_test::DocumentHome;

// A pattern saved from the example (the state 1, the refined activity 3 and the activity 4 with
// the links 20 and 23, under a title), copied onto the documents' clipboard and pasted into
// another document. The example's root net counts its ids up to 40.
class PatternClipboard : public DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    std::unique_ptr<cDocument> source = Open(Example());
    diagram::FlowDiagram& flow = window->diagram;
    for (const char* key : {"K|1", "K|3", "K|4"}) {
      flow.nodes().Item(key).setSelected(true);
      texts.push_back(flow.nodes().Item(key).Text());
    }
    for (const char* key : {"K|20", "K|23"}) flow.findLink(key)->setSelected(true);
    ui.texts = {std::string("Claim intake")};
    ui.files = {folder.file("intake.wft")};
    source->DocSaveAsPattern();
    ASSERT_TRUE(pattern.load(folder.file("intake.wft")));
    source.reset();
    target = Open(Example("Other.wfz"));
  }

  xml::Node Net() const { return pattern.selectSingleNode("/Net"); }

  xml::Document pattern;
  std::vector<std::string> texts;
  std::unique_ptr<cDocument> target;
};

TEST_F(PatternClipboard, APastedCopyAddsThePatternsShapesAndLinksWithoutItsTitle) {
  diagram::FlowDiagram& into = window->diagram;
  const int32_t shapesBefore = into.nodes().Count();
  ASSERT_TRUE(VireoStudio::CopyPattern(Net(), clipboard));
  ASSERT_TRUE(target->Paste());

  const std::vector<diagram::FlowNode*> added = into.SelNodes();
  ASSERT_EQ(added.size(), 3u);
  EXPECT_EQ(into.nodes().Count(), shapesBefore + 3);
  for (size_t i = 0; i < added.size(); ++i) {
    EXPECT_EQ(added[i]->Key(), "K|" + std::to_string(41 + i));
    EXPECT_EQ(added[i]->Text(), texts[i]);
  }
  const std::vector<diagram::FlowLink*> links = into.SelLinks();
  ASSERT_EQ(links.size(), 2u);
  EXPECT_EQ(&links[0]->Org(), added[0]);
  EXPECT_EQ(&links[0]->Dst(), added[1]);
  EXPECT_EQ(&links[1]->Dst(), added[2]);
  // The pasted activity is an activity of the process, as one inserted from the file is.
  const std::vector<xml::Node> activities =
      target->CurrentNet().selectNodes("Entities/Entity[Type='Activity' and EntityId>40]");
  ASSERT_EQ(activities.size(), 1u);
  EXPECT_TRUE(target->GetBusinessProcess()->GetActivities()->ExistActivity(
      activities[0].selectSingleNode("ActId").text()));
  EXPECT_TRUE(target->DocumentChanged());
}

TEST_F(PatternClipboard, APatternWithNothingToInsertEmptiesTheClipboardSoNothingIsPasted) {
  // An earlier copy of the document's own shape must not come back in the pattern's place.
  window->diagram.nodes().Item("K|4").setSelected(true);
  ASSERT_TRUE(window->diagram.copy());
  const std::string before = target->GetDocumentAsXML();
  for (const xml::Node& entity : Net().selectNodes("Entities/Entity[Type!='TitleEntity']"))
    entity.parentNode().removeChild(entity);

  EXPECT_FALSE(VireoStudio::CopyPattern(Net(), clipboard));
  EXPECT_FALSE(clipboard->content().has_value());
  EXPECT_FALSE(target->Paste());
  EXPECT_EQ(target->GetDocumentAsXML(), before);
}

}  // namespace
