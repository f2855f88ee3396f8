// The main window's tools following the active document through the notifier and the
// document's own events, over the program's fake windows.
#include <gtest/gtest.h>

#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "General.h"
#include "cApplication.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "diagram_mouse.h"
#include "fake_shell.h"
#include "program_home.h"
#include "testkit.h"

namespace {

using VireoStudio::Tool;
using VireoStudio::VireoHerald;

constexpr int16_t kLeftButton = 1;

class ToolMirror : public studio_test::ProgramHome {
 protected:
  VireoHerald& notifier() { return app().oNotifier(); }
  // Every tool as the user sees it: state, enabling, texts, tag, picture and list.
  std::string Tools() {
    std::ostringstream shown;
    for (const Tool* tool : tools().All()) {
      shown << tool->id << " " << tool->state << tool->enabled << " [" << tool->text << "] [" << tool->tag
            << "] " << tool->picture << " " << tool->caption;
      for (const std::string& item : tool->items) shown << "|" << item;
      shown << "\n";
    }
    return shown.str();
  }
  // How many times the arrange command ran: the probe click of these tests.
  int Arranged() {
    int count = 0;
    for (const std::string& entry : shell.journal.entries) count += entry == "arrange 0" ? 1 : 0;
    return count;
  }
  cDocument& OpenExample(const std::string& name = "Claims.wfz",
                         const std::function<void(xml::Document&)>& change = {}) {
    OpenByDialog(Example(name, change));
    return *app().ActiveDocument();
  }
  // A left-button release in the middle of the shape, as the diagram raises it.
  void ReleaseOn(cDocument& document, const std::string& key) {
    diagram::FlowDiagram& flow = windowOf(document).diagram;
    const studio_test::WindowPoint at =
        studio_test::ToWindow(flow, studio_test::InsideOf(flow, flow.nodes().Item(key)));
    flow.MouseUpEvent.Raise(kLeftButton, 0, at.x, at.y);
  }
};

// A picture drop-down borrows the picture of the entry standing for the value; a value without an
// entry keeps the picture and is still kept in the tag.
TEST_F(ToolMirror, APictureDropDownShowsItsValuesEntryAndKeepsTheValue) {
  for (const Tool* tool : tools().All()) tools().SetPicture(tool->id, "picture of " + tool->id);
  struct Case {
    std::function<void(VireoHerald&)> raise;
    const char* button;
    const char* entry;  // none: the picture stays
    const char* tag;
  };
  const std::vector<Case> cases = {
      {[](VireoHerald& n) { n.EntityShapeStatusAligment(2); }, "ID_ShapeAligment", "ID_Bottom-Left", "2"},
      {[](VireoHerald& n) { n.EntityShapeStatusAligment(3); }, "ID_ShapeAligment", "ID_Top-Right", "3"},
      {[](VireoHerald& n) { n.EntityShapeStatusAligment(9); }, "ID_ShapeAligment", nullptr, "9"},
      {[](VireoHerald& n) { n.EntityShapeStatus(6); }, "ID_Shape", "ID_ShapeEastTriangle", "6"},
      {[](VireoHerald& n) { n.EntityShapeStatus(79); }, "ID_Shape", "ID_ShapeProcessIso9000", "79"},
      {[](VireoHerald& n) { n.EntityShapeStatus(20); }, "ID_Shape", nullptr, "20"},
      {[](VireoHerald& n) { n.EntityShapeStatus(80); }, "ID_Shape", nullptr, "80"},
      {[](VireoHerald& n) { n.EntityShapeStatus(-1); }, "ID_Shape", nullptr, "-1"},
      {[](VireoHerald& n) { n.DrawWidthStatus(5); }, "ID_DrawWidth", "ID_BorderW5", "5"},
      {[](VireoHerald& n) { n.DrawWidthStatus(0); }, "ID_DrawWidth", nullptr, "0"},
      {[](VireoHerald& n) { n.DrawWidthStatus(6); }, "ID_DrawWidth", nullptr, "6"},
      {[](VireoHerald& n) { n.DiagramGridStyle(2); }, "ID_GridStyle", "ID_GridDotLines", "2"},
      {[](VireoHerald& n) { n.DiagramGridStyle(3); }, "ID_GridStyle", nullptr, "3"},
      {[](VireoHerald& n) { n.EntityShapeStatusAutoSize(3); }, "ID_ShapeAutoSize", "ID_AutoSizeNodeToText",
       "3"},
      {[](VireoHerald& n) { n.EntityShapeStatusBorderStyle(5); }, "ID_ShapeBorderStyle",
       "ID_BorderTransparent", "5"},
      {[](VireoHerald& n) { n.EntityShapeStatusPicturePosition(4); }, "ID_PicturePosition",
       "ID_PictureRigthMiddle", "4"},
      {[](VireoHerald& n) { n.EntityShapeStatusPicturePosition(9); }, "ID_PicturePosition",
       "ID_PictureRelativeToText", "9"},
      {[](VireoHerald& n) { n.EntityShapeStatusRotate(1); }, "ID_ShapeRotate", "ID_Rotate90", "1"},
      {[](VireoHerald& n) { n.EntityShapeStatusRotate(4); }, "ID_ShapeRotate", nullptr, "4"},
  };
  for (const Case& c : cases) {
    tools().SetPicture(c.button, "before");
    c.raise(notifier());
    const Tool& button = tools().Get(c.button);
    EXPECT_EQ(button.picture, c.entry ? "picture of " + std::string(c.entry) : "before")
        << c.button << " " << c.tag;
    EXPECT_EQ(button.tag, c.tag) << c.button;
  }
  // An entry without a picture of its own leaves the button's.
  tools().SetPicture("ID_ShapeEllipse", "");
  notifier().EntityShapeStatus(0);
  EXPECT_EQ(tools().Get("ID_Shape").picture, "before");
  EXPECT_EQ(tools().Get("ID_Shape").tag, "0");
}

TEST_F(ToolMirror, TheSelectionsStatesAndFontReachTheirTools) {
  struct Case {
    std::function<void(VireoHerald&, bool)> raise;
    const char* tool;
  };
  const std::vector<Case> states = {
      {[](VireoHerald& n, bool on) { n.DiagramShowGridStatus(on); }, "ID_Grid"},
      {[](VireoHerald& n, bool on) { n.DiagramSnapToGridStatus(on); }, "ID_SnapToGrid"},
      {[](VireoHerald& n, bool on) { n.EntityShapeShowText(on); }, "ID_ShapeShowText"},
      {[](VireoHerald& n, bool on) { n.EntityShapeStatusSizeable(on); }, "ID_SizeEntities"},
      {[](VireoHerald& n, bool on) { n.FontSelectedStatusBold(on); }, "ID_Bold"},
      {[](VireoHerald& n, bool on) { n.FontSelectedStatusItalic(on); }, "ID_Italic"},
      {[](VireoHerald& n, bool on) { n.FontSelectedStatusUnderline(on); }, "ID_Underline"},
      {[](VireoHerald& n, bool on) { n.ChangeStatusPanelTemplates(on); }, "ID_Templates"},
  };
  for (const Case& c : states) {
    for (bool on : {true, false, true}) {
      c.raise(notifier(), on);
      EXPECT_EQ(tools().Get(c.tool).state, on ? 1 : 0) << c.tool << " " << on;
    }
  }
  notifier().FontSelectedStatus("Liberation Serif");
  notifier().FontSelectedStatusSize("14");
  notifier().DiagramGridSize("47");
  EXPECT_EQ(tools().Get("ID_Font").text, "Liberation Serif");
  EXPECT_EQ(tools().Get("ID_FontSize").text, "14");
  // The notifier's grid size sets the text only; the list stays.
  EXPECT_EQ(tools().Get("ID_GridSize").text, "47");
  EXPECT_EQ(tools().Get("ID_GridSize").items.size(), 112u);
}

// Whatever a view does while a tool is being set, its click runs no command; afterwards clicks
// run again.
TEST_F(ToolMirror, AClickWhileAToolIsBeingSetRunsNothing) {
  cDocument& document = OpenExample();
  const std::vector<std::function<void()>> mirrors = {
      [&] { notifier().EntityShapeStatusAligment(2); },
      [&] { notifier().EntityShapeStatusRotate(1); },
      [&] { notifier().FontSelectedStatusBold(true); },
      [&] { notifier().FontSelectedStatus("Arial"); },
      [&] { notifier().DiagramGridSize("55"); },
      [&] { notifier().ZoomChange(150); },
      [&] { notifier().ChangeStatusPanelTasks(false); },
      [&] { notifier().ChangeStatusToolsNavigationNet(true); },
      [&] { document.ActualizarShowGridEvent.Raise(false); },
      [&] { document.ActualizarSnapToGridEvent.Raise(true); },
      [&] { document.ActualizarGridSizeEvent.Raise("65"); },
  };
  for (size_t i = 0; i < mirrors.size(); ++i) {
    bool clicked = false;
    const int arranged = Arranged();
    auto subscription = tools().ToolChangedEvent.Subscribe([&](const Tool&) {
      if (clicked) return;
      clicked = true;
      tools().Click("ID_Cascade");
    });
    mirrors[i]();
    tools().ToolChangedEvent.Unsubscribe(subscription);
    EXPECT_TRUE(clicked) << i;
    EXPECT_EQ(Arranged(), arranged) << i;
    tools().Click("ID_Cascade");
    EXPECT_EQ(Arranged(), arranged + 1) << i;
  }
}

TEST_F(ToolMirror, AFailingHandlerRaisesToTheCallerAndLeavesTheToolsClickable) {
  struct Case {
    const char* missingTool;
    std::function<void(VireoHerald&)> raise;
    const char* location;
  };
  const std::vector<Case> cases = {
      {"ID_Bold", [](VireoHerald& n) { n.FontSelectedStatusBold(true); },
       " cApplication.oNotifier_FontSelectedStatusBold() "},
      {"ID_ShapeRotate", [](VireoHerald& n) { n.EntityShapeStatusRotate(2); },
       " cApplication.oNotifier_EntityShapeStatusRotate() "},
      {"ID_FontSize", [](VireoHerald& n) { n.FontSelectedStatusSize("12"); },
       " cApplication.oNotifier_FontSelectedStatusSize() "},
      {"ID_ZoomLevel", [](VireoHerald& n) { n.ZoomChange(120); }, " cApplication.oNotifier_ZoomChange() "},
      {nullptr, [](VireoHerald& n) { n.DocActivate("K|404"); }, " cApplication.oNotifier_DocActivate() "},
  };
  for (const Case& c : cases) {
    if (c.missingTool) tools().Remove(c.missingTool);
    const int arranged = Arranged();
    EXPECT_COM_ERROR(c.raise(notifier()), 9, c.location);
    tools().Click("ID_Cascade");
    EXPECT_EQ(Arranged(), arranged + 1) << c.location;
  }
}

TEST_F(ToolMirror, TheStatusBarPanelOfTheKeyShowsTheTextAndOneBlank) {
  notifier().ChangeStatusBar("XY", "Coord X: 12 - Coord Y: 30");
  EXPECT_EQ(shell.window->panels["XY"], "Coord X: 12 - Coord Y: 30 ");
  EXPECT_COM_ERROR(notifier().ChangeStatusBar("Nowhere", "text"), 9,
                   " cApplication.oNotifier_ChangeStatusBar() ");
  EXPECT_EQ(shell.window->panels.size(), 2u);
  EXPECT_EQ(shell.window->panels["XY"], "Coord X: 12 - Coord Y: 30 ");
}

TEST_F(ToolMirror, TheContextMenuOfTheSelectionsKindOpensWhereTheButtonWasReleased) {
  std::vector<std::string> opened;
  tools().PopupMenuEvent.Subscribe([&](const Tool& menu, float x, float y) {
    opened.push_back(menu.id + " " + std::to_string(int(x)) + "," + std::to_string(int(y)));
  });
  struct Case {
    int32_t kind;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {
      {0, {"ID_Diagram 100,200"}},
      {1, {"ID_Shapes 100,200"}},
      // At the pointer like the others, not half as far again below it.
      {2, {"ID_Lines 100,200"}},
      {3, {"ID_ShapesLinks 100,200"}},
      {4, {}},
      {-1, {}},
  };
  for (const Case& c : cases) {
    opened.clear();
    notifier().RightButtonInEntity(100, 200, c.kind);
    EXPECT_EQ(opened, c.opened) << c.kind;
  }
}

TEST_F(ToolMirror, TheGridSizeOfTheActiveDocumentIsSelectedInTheListAndAddedWhenMissing) {
  cDocument& document = OpenExample();
  struct Case {
    std::vector<std::string> list;
    const char* size;
    std::vector<std::string> after;
  };
  const std::vector<Case> cases = {
      {{"45", "50", "55"}, "50", {"45", "50", "55"}},
      {{"45", "50"}, "47", {"45", "50", "47"}},
      {{"Big"}, "big", {"Big", "big"}},
      {{}, "10", {"10"}},
  };
  for (const Case& c : cases) {
    tools().ClearItems("ID_GridSize");
    for (const std::string& item : c.list) tools().AddItem("ID_GridSize", item);
    document.ActualizarGridSizeEvent.Raise(c.size);
    EXPECT_EQ(tools().Get("ID_GridSize").items, c.after) << c.size;
    EXPECT_EQ(tools().Get("ID_GridSize").text, c.size);
  }
  for (bool on : {true, false}) {
    document.ActualizarShowGridEvent.Raise(on);
    document.ActualizarSnapToGridEvent.Raise(!on);
    EXPECT_EQ(tools().Get("ID_Grid").state, on ? 1 : 0);
    EXPECT_EQ(tools().Get("ID_SnapToGrid").state, on ? 0 : 1);
  }
  // A tool the toolbar does not have ends the handler quietly.
  tools().Remove("ID_Grid");
  EXPECT_NO_THROW(document.ActualizarShowGridEvent.Raise(true));
}

// The window's notice that the profiles changed reaches the application as the document's own,
// naming the document.
TEST_F(ToolMirror, TheDocumentPassesOnItsWindowsProfileNotice) {
  cDocument& document = OpenExample();
  std::vector<cDocument*> raised;
  document.RecargarPerfilesComboMenuEvent.Subscribe([&](cDocument& from) { raised.push_back(&from); });
  windowOf(document).RecargarPerfilesComboMenuEvent.Raise();
  EXPECT_EQ(raised, (std::vector<cDocument*>{&document}));
}

// A net whose grid size is not in the list brings its size into the list when it is drawn.
TEST_F(ToolMirror, OpeningANetOfAnotherGridSizeAddsItToTheList) {
  OpenExample("Claims.wfz", [](xml::Document& document) {
    for (xml::Node size : document.selectNodes("//Net/Properties/GridSize")) size.setText("47");
  });
  const Tool& grid = tools().Get("ID_GridSize");
  EXPECT_EQ(grid.items.size(), 113u);
  EXPECT_EQ(grid.items.back(), "47");
  EXPECT_EQ(grid.text, "47");
}

TEST_F(ToolMirror, AnInactiveDocumentChangesNoTool) {
  cDocument& first = OpenExample("First.wfz");
  cDocument& second = OpenExample("Second.wfz");
  ASSERT_EQ(app().ActiveDocument(), &second);
  const std::string shown = Tools();
  ReleaseOn(first, "K|2");
  ASSERT_EQ(windowOf(first).diagram.SelNodes().size(), 1u);
  first.ChangeZoomLevel(150);
  first.GoToRootNet();
  first.ActualizarShowGridEvent.Raise(false);
  first.ActualizarGridSizeEvent.Raise("47");
  first.ActualizarUndoEvent.Raise(true);
  EXPECT_EQ(Tools(), shown);

  // Selecting in the active one shows the shape's values.
  windowOf(second).diagram.nodes().Item("K|2").setAlignment(8);
  ReleaseOn(second, "K|2");
  EXPECT_EQ(tools().Get("ID_ShapeAligment").tag, "8");
  // Activated, the first shows its own zoom, grid and undo state.
  first.AddFileToDiskUndoRedo();
  windowOf(first).ActivateFormEvent.Raise();
  EXPECT_EQ(tools().Get("ID_ZoomLevel").text, "150");
  EXPECT_EQ(tools().Get("ID_GridSize").text, "10");
  EXPECT_TRUE(tools().Get("ID_Undo").enabled);
  windowOf(second).ActivateFormEvent.Raise();
  EXPECT_EQ(tools().Get("ID_ZoomLevel").text, "100");
  EXPECT_FALSE(tools().Get("ID_Undo").enabled);
}

// The templates navigator's insertion pastes its pattern into the active document as one undo
// step and empties the clipboard; without a document the clipboard keeps its content.
TEST_F(ToolMirror, AnInsertionFromTheTemplatesIsOnePasteIntoTheActiveDocument) {
  shell.window->clipboard->setContent("kept");
  notifier().InsertFromThumbnail();
  EXPECT_EQ(shell.window->clipboard->content(), "kept");

  cDocument& document = OpenExample();
  diagram::FlowDiagram& flow = windowOf(document).diagram;
  flow.setSelectedNode(&flow.nodes().Item("K|2"));
  document.Copy();
  const int32_t shapes = flow.nodes().Count();
  ASSERT_FALSE(document.CanUndo());
  notifier().InsertFromThumbnail();
  EXPECT_EQ(flow.nodes().Count(), shapes + 1);
  EXPECT_FALSE(shell.window->clipboard->content().has_value());
  ASSERT_TRUE(document.CanUndo());
  document.Undo();
  EXPECT_EQ(windowOf(document).diagram.nodes().Count(), shapes);

  // After the last document closed nothing is pasted anywhere.
  tools().Click("ID_Close");
  ASSERT_TRUE(app().Documents().empty());
  shell.window->clipboard->setContent("kept");
  notifier().InsertFromThumbnail();
  EXPECT_EQ(shell.window->clipboard->content(), "kept");
}

}  // namespace
