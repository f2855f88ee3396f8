// Drawing on a net large enough that the document's lookups run from indexes (entities of the
// net, activities and states of the model, the links of every net): an undo restores another
// document, and what is drawn afterwards must come out as if the undone step had never been.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "model_drawing.h"

namespace {

using studio_test::ModelDrawing;

class DocumentLookups : public ModelDrawing {
 protected:
  // `count` shapes in a row at `y`, states and activities in turn, each linked from the one
  // before; their keys.
  std::vector<std::string> DrawRow(int count, float y) {
    std::vector<std::string> keys;
    for (int i = 0; i < count; ++i) {
      keys.push_back(
          Draw(i % 2 == 0 ? "State" : "Activity", 80.0f + 120.0f * float(i % 10), y + 90.0f * float(i / 10)));
      if (i > 0) Link(keys[size_t(i) - 1], keys.back());
    }
    return keys;
  }

  // What the lookups must have found, checked by XPath queries of their own: every shape stands
  // for a model object of its own, and every link stamped with a condition shows its texts.
  void ExpectShapesAndLinksTiedToTheModel() const {
    std::vector<std::string> ids;
    for (const xml::Node& e : Net().selectNodes("Entities/Entity[Type='State' or Type='Activity']")) {
      const bool state = Text(e, "Type") == "State";
      const std::string id = Text(e, state ? "SttId" : "ActId");
      EXPECT_TRUE(
          ModelItem(state ? "States/State[SttId='" + id + "']" : "Activities/Activity[ActId='" + id + "']"))
          << id;
      ids.push_back(id);
    }
    std::ranges::sort(ids);
    EXPECT_EQ(std::ranges::adjacent_find(ids), ids.end());
    int stamped = 0;
    for (const xml::Node& link : Net().selectNodes("Entities/Entity/OutLinks/Link[ConditionId!='0']")) {
      const xml::Node condition =
          ModelItem("States/State[SttId='" + Text(link, "SttId") + "']/Conditions/Condition[ConditionId='" +
                    Text(link, "ConditionId") + "']");
      ASSERT_TRUE(condition);
      const std::string shown = "Description/Languages/Language[LanguageId='English']/Description";
      EXPECT_EQ(Text(link, "Properties/" + shown), Text(condition, shown)) << Text(link, "LinkId");
      ++stamped;
    }
    EXPECT_GT(stamped, 20);
  }

  // Shapes after the undo, linked to and from the shapes drawn before it.
  void DrawAfter(const std::vector<std::string>& before) {
    const std::vector<std::string> after = DrawRow(6, 900);
    Link(after[4], before[1]);  // a state's second branch, to an old activity
    Link(before[3], after[0]);  // an old activity to a new state
    Link(before[2], after[5]);  // an old state to a new activity
  }
};

TEST_F(DocumentLookups, DrawingAfterAnUndoGivesTheDocumentOfDrawingWithoutTheUndoneStep) {
  // Both documents are read back from a snapshot (which turns the line ends of scripts into line
  // feeds); the first had more drawn and linked before, which the undo took away.
  auto draw = [this](bool undone) {
    Reopen();
    const std::vector<std::string> before = DrawRow(48, 100);
    document->AddFileToDiskUndoRedo();
    if (undone) {
      DrawRow(12, 600);
      Link(before[46], before[1]);
    }
    document->AddFileToDiskUndoRedo();
    document->Undo();
    DrawAfter(before);
    ExpectShapesAndLinksTiedToTheModel();
    return document->GetDocumentAsXML();
  };
  const std::string withUndoneStep = draw(true);
  EXPECT_EQ(withUndoneStep, draw(false));
}

}  // namespace
