// The real main window's tools, status bar and context menus following the active document,
// offscreen, with the mouse on the real diagram windows.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTest>
#include <QToolBar>
#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "../../diagram_mouse.h"
#include "General.h"
#include "cApplication.h"
#include "cCustomize.h"
#include "cDocument.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "lang/LanguageCatalog.h"
#include "main_toolbar.h"
#include "program_window.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_program_shell.h"
#include "testkit.h"
#include "tool_layout.h"
#include "xml/xml.h"

namespace {

namespace General = VireoStudio::General;

// Starts the whole program in English for each test and opens copies of the example in the home
// folder. The helpers reach the real widgets, so a test changes a document or clicks on its
// diagram and then reads what the tools show.
class ToolsMirror : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
    ASSERT_TRUE(Start());
    // Room for the root net's shapes beside the panels.
    window().resize(1600, 1000);
  }
  // Rendered to a QImage because images compare by their pixels, which pixmaps do not offer.
  QImage Picture(const char* id) { return action(id)->icon().pixmap(16).toImage(); }
  // A copy of the example with every net's grid size `gridSize`, opened and active.
  cDocument& Open(const std::string& name, const char* gridSize = "10") {
    // The grid size is written into the XML before the copy is saved, so the program reads it as
    // any saved document's and the shipped example stays untouched.
    xml::Document example;
    EXPECT_TRUE(example.load(testkit::DataPath("examples/Claims.wfz")));
    for (xml::Node size : example.selectNodes("//Net/Properties/GridSize")) size.setText(gridSize);
    example.save(home.file(name));
    app().AppDocOpen(home.file(name));
    // Handling one event can post another, so several passes let the new window settle before its
    // geometry is used.
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    return *app().ActiveDocument();
  }
  diagram_view::FlowDiagramView& View(cDocument& document) {
    // The window comes as an interface pointer, so the cast crosses over to its widget side. The
    // view is then found by its object name.
    return *dynamic_cast<QWidget*>(document.ofrmDocument())
                ->findChild<diagram_view::FlowDiagramView*>("AddFlow");
  }
  // Where the middle of a shape is on its view's viewport.
  QPoint ShapeOnView(cDocument& document, const char* key) {
    diagram::FlowDiagram& flow = document.ofrmDocument()->Diagram();
    // The shape's inner point is in diagram units and the mouse needs viewport pixels. The check
    // below catches a shape that is scrolled or sized out of sight, where a click would miss it.
    const QPoint at = View(document).toWindow(studio_test::InsideOf(flow, flow.nodes().Item(key))).toPoint();
    EXPECT_TRUE(View(document).viewport()->rect().contains(at)) << at.x() << "," << at.y();
    return at;
  }
  // Every tool of the model as the user sees it.
  std::string Tools() {
    // One line for each tool, so comparing two of these strings finds a change in any tool's
    // state, enabling, text, tag or picture. A pressed, enabled tool has "11" after its id.
    std::string shown;
    for (const VireoStudio::Tool* tool : window().ToolMain().All())
      shown += tool->id + " " + std::to_string(tool->state) + std::to_string(tool->enabled) + " [" +
               tool->text + "] [" + tool->tag + "] " + tool->picture + "\n";
    return shown;
  }
};

TEST_F(ToolsMirror, AClickedShapesAlignmentShowsItsPictureAndTagOnTheAlignmentDropDown) {
  cDocument& document = Open("Claims.wfz");
  // Set on the diagram and not through a tool, so only the click that follows can bring the value
  // to the drop-down.
  document.ofrmDocument()->Diagram().nodes().Item("K|2").setAlignment(2);
  // The pictures must differ, or the comparison after the click could pass on an icon that never
  // changed.
  ASSERT_NE(Picture("ID_Bottom-Left"), Picture("ID_Top-Left"));
  QTest::mouseClick(View(document).viewport(), Qt::LeftButton, {}, ShapeOnView(document, "K|2"));
  EXPECT_EQ(window().ToolMain().Get("ID_ShapeAligment").tag, "2");
  EXPECT_EQ(Picture("ID_ShapeAligment"), Picture("ID_Bottom-Left"));

  // The zoom is changed from the document's side here; the field has to follow without being typed
  // in.
  document.ChangeZoomLevel(150);
  EXPECT_EQ(window().findChild<QLineEdit*>("ID_ZoomLevel")->text(), "150");
}

TEST_F(ToolsMirror, AGridSizeThatIsNotInTheListIsAppendedAndSelected) {
  auto* grid = window().findChild<QComboBox*>("ID_GridSize");
  // The list starts with indexes 0 to 111, so an appended size lands on index 112 and the count
  // becomes 113.
  ASSERT_EQ(grid->count(), 112);
  Open("Claims.wfz", "47");
  ASSERT_EQ(grid->count(), 113);
  EXPECT_EQ(grid->itemText(112), "47");
  EXPECT_EQ(grid->currentIndex(), 112);
  EXPECT_EQ(grid->currentText(), "47");
  // A size in the list is selected where it stands.
  Open("Other.wfz", "50");
  // The 47 added for the first document stays in the list, and 50 is found at index 1, so nothing
  // more is appended.
  EXPECT_EQ(grid->count(), 113);
  EXPECT_EQ(grid->currentIndex(), 1);
}

TEST_F(ToolsMirror, AClickWhileTheToolsAreBeingSetDoesNothingAndAFailedHandlerLeavesThemClickable) {
  cDocument& document = Open("Claims.wfz");
  const diagram::FlowDiagram& diagram = document.ofrmDocument()->Diagram();
  bool clicked = false;
  // Clicks Zoom In from inside the change notice of the zoom field, that is, while the tools are
  // still being set. The flag lets this happen once, so a further notice cannot start another
  // click.
  window().ToolMain().ToolChangedEvent.Subscribe([&](const VireoStudio::Tool& tool) {
    if (clicked || tool.id != "ID_ZoomLevel") return;
    clicked = true;
    action("ID_ZoomIn")->trigger();
  });
  document.ChangeZoomLevel(150);
  ASSERT_TRUE(clicked);
  // Zoom In adds 10, as the end of the test shows, so a click that got through would have given
  // 160 here.
  EXPECT_EQ(diagram.xZoom(), 150);
  EXPECT_EQ(window().findChild<QLineEdit*>("ID_ZoomLevel")->text(), "150");

  // No shape has this key, so the handler fails halfway. The click after it must still work, going
  // from 150 to 160: a failure may not leave the tools marked as being set.
  EXPECT_COM_ERROR(app().oNotifier().DocActivate("K|404"), 9, " cApplication.oNotifier_DocActivate() ");
  action("ID_ZoomIn")->trigger();
  EXPECT_EQ(diagram.xZoom(), 160);
}

TEST_F(ToolsMirror, SelectingInTheInactiveDocumentChangesNoToolAndActivatingItShowsItsState) {
  // The two documents differ in all that is checked later: the first has grid 47, zoom 150 and an
  // undo step, the second grid 10, zoom 100 and no history.
  cDocument& first = Open("First.wfz", "47");
  first.ChangeZoomLevel(150);
  first.AddFileToDiskUndoRedo();
  cDocument& second = Open("Second.wfz");
  ASSERT_EQ(app().ActiveDocument(), &second);
  ASSERT_FALSE(action("ID_Undo")->isEnabled());
  // Taken while the second document is active; the first document's selection must leave this text
  // as it is.
  const std::string shown = Tools();

  // The inactive document's diagram reports a release on a shape of another alignment.
  diagram::FlowDiagram& flow = first.ofrmDocument()->Diagram();
  flow.nodes().Item("K|2").setAlignment(5);
  const studio_test::WindowPoint at =
      studio_test::ToWindow(flow, studio_test::InsideOf(flow, flow.nodes().Item("K|2")));
  // Raised on the diagram itself, since a real click would activate the window and the document
  // would no longer be the inactive one.
  flow.MouseUpEvent.Raise(1, 0, at.x, at.y);
  // Proves that the release did select the shape, so the unchanged tools are not due to an ignored
  // event.
  ASSERT_EQ(flow.SelNodes().size(), 1u);
  EXPECT_EQ(Tools(), shown);

  first.ofrmDocument()->ShowWindow();
  QApplication::processEvents();
  ASSERT_EQ(app().ActiveDocument(), &first);
  EXPECT_EQ(window().findChild<QLineEdit*>("ID_ZoomLevel")->text(), "150");
  EXPECT_EQ(window().findChild<QComboBox*>("ID_GridSize")->currentText(), "47");
  EXPECT_TRUE(action("ID_Undo")->isEnabled());
  second.ofrmDocument()->ShowWindow();
  QApplication::processEvents();
  EXPECT_EQ(window().findChild<QLineEdit*>("ID_ZoomLevel")->text(), "100");
  EXPECT_EQ(window().findChild<QComboBox*>("ID_GridSize")->currentText(), "10");
  EXPECT_FALSE(action("ID_Undo")->isEnabled());
}

// Every tool but the window list and the recent files takes the language file's caption; a tool
// the file has no text for keeps the one it showed.
TEST_F(ToolsMirror, ASwitchedLanguageGivesEveryToolTheCaptionOfTheLanguageFile) {
  Open("Claims.wfz");
  // The English texts as shown, kept by tool id for the tools whose text must survive the switch.
  std::map<std::string, QString> before;
  for (const VireoStudio::Tool* tool : window().ToolMain().All())
    if (QAction* shown = action(tool->id.c_str())) before[tool->id] = shown->text();
  UseLanguage("Spanish", testkit::DataPath("languages"));
  app().oNotifier().ChangeLanguageNow();
  // A second catalog, loaded apart from the program's own, supplies the expected texts.
  LanguageCatalog spanish;
  ASSERT_TRUE(spanish.LoadLanguage("Spanish", testkit::DataPath("languages")));
  int fromTheFile = 0;
  for (const VireoStudio::Tool* tool : window().ToolMain().All()) {
    QAction* shown = action(tool->id.c_str());
    if (!shown || tool->type == VireoStudio::ToolType::Separator) continue;
    const std::string text = spanish.GetText("frmMain", tool->id);
    // The rfind from position 0 is a test for the prefix, so it covers each recent file entry
    // whatever follows "ID_MRU".
    const bool listed = tool->group == VireoStudio::kWindowListGroup || tool->id.rfind("ID_MRU", 0) == 0;
    // The connect tool shows the connect text while the client is offline.
    if (tool->id == "ID_ConnectDisconnect") continue;
    if (text.empty() || listed) {
      EXPECT_EQ(shown->text(), before[tool->id]) << tool->id;
    } else {
      EXPECT_EQ(shown->text().toStdString(), text) << tool->id;
      ++fromTheFile;
    }
  }
  // Without this floor a catalog that returned empty texts would send each tool down the first
  // branch and the test would pass having compared no caption.
  EXPECT_GT(fromTheFile, 200);
}

// A skin whose colours are all empty (-1: left alone) keeps every colour the windows show.
TEST_F(ToolsMirror, ASkinsColoursOfMinusOneChangeNothing) {
  Open("Claims.wfz");
  // Collects the colours in a fixed order, so the two lists can be compared place by place.
  const auto colours = [this] {
    std::vector<QColor> shown = {window().findChild<QMdiArea*>("MDIClient")->background().color(),
                                 window().SplitterColor(),
                                 window().menuBar()->palette().color(QPalette::Window)};
    for (QToolBar* toolbar : window().ssToolMain().Toolbars()) {
      shown.push_back(toolbar->palette().color(QPalette::Window));
      shown.push_back(toolbar->palette().color(QPalette::ButtonText));
    }
    return shown;
  };
  const std::vector<QColor> before = colours();
  // Covers both forms of an empty colour: elements without content and one that holds only a
  // blank.
  testkit::WriteAll(
      home.file("Plain.sk"),
      "<Skin><ToolbarBackColor/><ToolbarForeColor> </ToolbarForeColor><ApplicationBackColor/>"
      "<SplitterBackColor/><FormBackColor/><ButtonBackColor/><FormForeColor/><TitleNetForeColor/>"
      "<TabBackColor/></Skin>");
  const cCustomize settings;
  settings.SetSkinsPath(home.path());
  settings.SetCurrentSkin("Plain");
  // The folder and the name are only settings until this notice, which makes the open windows take
  // the skin.
  app().oNotifier().ChangeSkinNow();
  EXPECT_EQ(colours(), before);
}

TEST_F(ToolsMirror, TheXYPanelShowsWhereThePointerIsOverTheDiagram) {
  cDocument& document = Open("Claims.wfz");
  auto* panel = window().findChild<QLabel*>("XY");
  ASSERT_NE(panel, nullptr);
  EXPECT_TRUE(panel->text().isEmpty());
  QTest::mouseMove(View(document).viewport(), ShapeOnView(document, "K|2"));
  // Built from the position the document recorded, with the trailing blank that belongs to the
  // panel's text.
  const std::string expected = "Coord X: " + std::to_string(document.PointerX()) +
                               " - Coord Y: " + std::to_string(document.PointerY()) + " ";
  EXPECT_EQ(panel->text().toStdString(), expected);
  // Both texts come from the same document, so their being equal does not show that a position
  // ever arrived; a value other than zero does.
  EXPECT_NE(document.PointerX(), 0);
}

// A right click on a selected shape opens the shapes' menu where the button was released.
TEST_F(ToolsMirror, ARightClickOnAShapeOpensTheShapesMenuAtThePointer) {
  cDocument& document = Open("Claims.wfz");
  QMenu* shapes = window().ssToolMain().Menu("ID_Shapes");
  ASSERT_FALSE(shapes->isVisible());
  const QPoint at = ShapeOnView(document, "K|2");
  QTest::mouseClick(View(document).viewport(), Qt::RightButton, {}, at);
  EXPECT_TRUE(shapes->isVisible());
  // At the pointer, moved left only as far as the screen's edge asks.
  const QPoint pointer = View(document).viewport()->mapToGlobal(at);
  EXPECT_EQ(shapes->y(), pointer.y());
  // QRect's right() is the last pixel inside, hence the 1. On a screen with pixels 0 to 1919 a
  // menu 200 wide can start at 1720 at most, so a click at 1800 opens it there.
  EXPECT_EQ(shapes->x(),
            std::min(pointer.x(), shapes->screen()->availableGeometry().right() + 1 - shapes->width()));
  shapes->close();
  EXPECT_FALSE(window().ssToolMain().Menu("ID_Lines")->isVisible());
}

}  // namespace
