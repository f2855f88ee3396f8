#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "diagram/user_edits.h"
#include "diagram_mouse.h"
#include "model_drawing.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

constexpr int16_t kDeleteKey = 46;

// A small process made through the diagram input as a user makes it: shapes drawn with the
// palette, a link drawn between them, a shape deleted, the deletion undone and redone, then
// saved and opened again.
class EditingRoad : public studio_test::ModelDrawing {
 protected:
  std::string DrawWith(const char* tool, diagram::Point at) {
    return DocumentHome::DrawWith(*document, tool, at);
  }
  void LinkByMouse(const std::string& from, const std::string& to) {
    studio_test::LinkByMouse(Flow(), from, to);
  }
  // The model as text. A document read back from text (an undo step, a file) holds the line
  // breaks of its texts as XML reading gives them, line feeds alone.
  std::string Model() const {
    std::string text = Process().xml();
    for (size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at))
      text.erase(at, 1);
    return text;
  }
};

TEST_F(EditingRoad, DrawLinkDeleteUndoRedoSaveAndReopen) {
  const std::string state = DrawWith("ID_State", {150, 150});
  const std::string first = DrawWith("ID_Activity", {400, 150});
  const std::string second = DrawWith("ID_Activity", {400, 350});
  LinkByMouse(state, first);
  LinkByMouse(state, second);
  ASSERT_TRUE(ui.messages.empty()) << ui.messages.front().text;
  EXPECT_EQ(Entity(state).selectNodes("OutLinks/Link").size(), 2u);
  EXPECT_EQ(ModelItem("States/State/Conditions").selectNodes("Condition").size(), 2u);

  const std::string drawn = Model();
  Flow().deselectAll();
  Flow().setSelectedNode(&Flow().nodes().Item(second));
  Flow().KeyDownEvent.Raise(kDeleteKey, 0);
  ASSERT_FALSE(Flow().nodes().find(second));
  const std::string deleted = Model();
  EXPECT_EQ(Entity(state).selectNodes("OutLinks/Link").size(), 1u);
  EXPECT_EQ(ModelItem("States/State/Conditions").selectNodes("Condition").size(), 1u);

  document->Undo();
  EXPECT_EQ(Model(), drawn);
  EXPECT_TRUE(Flow().nodes().find(second));
  document->Redo();
  EXPECT_EQ(Model(), deleted);
  EXPECT_FALSE(Flow().nodes().find(second));

  ASSERT_TRUE(document->DocSave());
  const std::string path = document->Caption();
  const std::string saved = document->GetDocumentAsXML();
  EXPECT_EQ(testkit::ReadAll(path), saved);
  document.reset();
  document = Open(path);
  EXPECT_EQ(document->GetDocumentAsXML(), saved);
  EXPECT_EQ(Entity(state).selectNodes("OutLinks/Link").size(), 1u);
  EXPECT_EQ(Process().selectNodes("Activities/Activity").size(), 1u);
  EXPECT_EQ(ModelItem("States/State/Conditions").selectNodes("Condition").size(), 1u);
}

}  // namespace
