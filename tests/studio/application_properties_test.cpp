#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cApplication.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "program_home.h"
#include "xml/xml.h"

namespace {

using studio_test::FakeDocumentWindow;

// The shown text of a description block.
std::string DefaultText(const xml::Node& pDescription) {
  return pDescription.selectSingleNode("Languages/Language[Default='1']/Description").text();
}

// The example open in the program on the fake main window, whose editors cancel unless a test
// says else.
class AppProperties : public studio_test::ProgramHome {
 protected:
  void SetUp() override {
    ProgramHome::SetUp();
    OpenByDialog(Example("Claims.wfz"));
    ASSERT_NE(app().ActiveDocument(), nullptr);
    document = app().ActiveDocument();
    boxes.messages.clear();
  }

  FakeDocumentWindow& window() { return windowOf(*document); }
  diagram::FlowNode& Node(const std::string& key) { return window().diagram.nodes().Item(key); }
  void Select(const std::vector<std::string>& pKeys) {
    window().diagram.deselectAll();
    for (const std::string& key : pKeys) Node(key).setSelected(true);
  }
  std::string NoteText() const {
    return DefaultText(document->Nets().selectSingleNode(
        "Net[NetId='1']/Entities/Entity[EntityId='8']/Properties/Description"));
  }
  studio_test::ScriptedPropertyEditors& editors() { return shell.window->editors; }

  cDocument* document = nullptr;
};

// A note has no property editor of its own: its double click opens the text editor.
TEST_F(AppProperties, ADoubleClickedNoteOpensTheTextEditor) {
  const std::string before = document->GetDocumentAsXML();
  Select({"K|8"});
  window().diagram.DblClickEvent.Raise();
  EXPECT_EQ(editors().opened, std::vector<std::string>{"Text"});
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_FALSE(document->DocumentChanged());

  editors().text = [](const xml::Node& copy) {
    copy.selectSingleNode("Languages/Language[Default='1']/Description").setText("Ask the customer");
  };
  Select({"K|8"});
  window().diagram.DblClickEvent.Raise();
  EXPECT_EQ(NoteText(), "Ask the customer");
  EXPECT_EQ(Node("K|8").Text(), "Ask the customer");
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_TRUE(boxes.messages.empty());
  // The confirmed text is one undo step.
  ASSERT_TRUE(document->CanUndo());
  document->Undo();
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_FALSE(document->CanUndo());
}

struct TextCommandCase {
  const char* name;
  std::vector<std::string> selected;
  bool opens;
};

void PrintTo(const TextCommandCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

const TextCommandCase kTextCommandCases[] = {
    {"Note", {"K|8"}, true},   {"Activity", {"K|2"}, true},          {"Nothing", {}, false},
    {"Title", {"K|6"}, false}, {"TwoShapes", {"K|2", "K|4"}, false},
};

class ShapeTextCommand : public AppProperties, public testing::WithParamInterface<TextCommandCase> {};

// The shape-text command edits the texts of one shape that may change them; otherwise it says so.
TEST_P(ShapeTextCommand, EditsOneShapesTextsOrSaysSo) {
  const TextCommandCase& c = GetParam();
  Select(c.selected);
  tools().Click("ID_ShapeEditText");
  if (c.opens) {
    EXPECT_EQ(editors().opened, std::vector<std::string>{"Text"});
    EXPECT_TRUE(boxes.messages.empty());
  } else {
    EXPECT_TRUE(editors().opened.empty());
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, app().VarMsgChangeShapeText);
    EXPECT_EQ(boxes.messages[0].text, "Select one shape that shows a text.");
    EXPECT_EQ(boxes.messages[0].icon, ui::Icon::Information);
  }
}

INSTANTIATE_TEST_SUITE_P(Selections, ShapeTextCommand, testing::ValuesIn(kTextCommandCases),
                         [](const testing::TestParamInfo<TextCommandCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(AppProperties, AChangedShapeTextIsOneUndoStep) {
  document->InicializarVector();
  const std::string text = Node("K|2").Text();
  Select({"K|2"});
  tools().Click("ID_ShapeEditText");
  EXPECT_FALSE(document->CanUndo());  // cancelled: nothing to undo
  editors().text = [](const xml::Node& copy) {
    copy.selectSingleNode("Languages/Language[Default='1']/Description").setText("Check");
  };
  tools().Click("ID_ShapeEditText");
  EXPECT_EQ(Node("K|2").Text(), "Check");
  ASSERT_TRUE(document->CanUndo());
  document->Undo();
  EXPECT_EQ(Node("K|2").Text(), text);
}

// The command opens the editor of the selection; cancelled or closed with OK without an edit, it
// takes no step and the history stays, closed with OK after an edit it is one step.
TEST_F(AppProperties, ThePropertyCommandEditsTheSelectionAsOneUndoStep) {
  EXPECT_EQ(tools().Get("ID_BusinessProcessProperties").enabled, true);
  document->ChangeZoomLevel(150);
  document->SaveNet();
  ASSERT_TRUE(document->CanUndo());
  Select({});
  tools().Click("ID_BusinessProcessProperties");
  Select({"K|3"});
  tools().Click("ID_BusinessProcessProperties");
  EXPECT_EQ(editors().opened, (std::vector<std::string>{"Process", "RefinedActivity"}));
  EXPECT_TRUE(document->CanUndo());
  EXPECT_FALSE(document->CanRedo());
  EXPECT_EQ(document->CurrentNetId(), 1);

  editors().profiles = [](VireoStudio::ProfilesEditing& pEditing) { pEditing.Cancelado = false; };
  tools().Click("ID_BusinessProcessProperties");
  editors().profiles = [](VireoStudio::ProfilesEditing& pEditing) {
    pEditing.Cancelado = false;
    pEditing.oEntityDescription.selectSingleNode("Languages/Language[Default='1']/Description")
        .setText("Handled");
  };
  tools().Click("ID_BusinessProcessProperties");
  document->Undo();
  ASSERT_TRUE(document->CanUndo()) << "the zoom is the step before the edit";
  document->Undo();
  EXPECT_FALSE(document->CanUndo());
}

}  // namespace
