// The edit commands and the diagram's keys on the real windows: copies travel between document
// windows on the system clipboard, under the program's own type only, and the keys reach the
// document through the diagram view.
#include <gtest/gtest.h>

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "activity_editor_state.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "diagram/diagram_clipboard.h"
#include "diagram/flow_diagram.h"
#include "document_diagram.h"
#include "document_window.h"
#include "frmMain.h"
#include "main_toolbar.h"
#include "net/cNet.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;

class EditCommands : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    studio_test::App();
    StudioHome::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
    for (const char* name : {"First.wfz", "Second.wfz"}) {
      std::filesystem::copy_file(testkit::DataPath("examples/Claims.wfz"), home.file(name));
      files.push_back(home.file(name));
    }
    QGuiApplication::clipboard()->clear();
    ASSERT_TRUE(General::Main(shell));
  }
  void TearDown() override {
    General::oApplication.reset();
    QGuiApplication::clipboard()->clear();
    StudioHome::TearDown();
  }

  cApplication& app() { return *General::oApplication; }
  frmMain& window() { return *dynamic_cast<frmMain*>(app().ofrmMain()); }
  void Trigger(const char* id) { window().ssToolMain().Action(id)->trigger(); }
  cDocument& Open(const std::string& path) {
    app().AppDocOpen(path);
    return *app().ActiveDocument();
  }
  static diagram::FlowDiagram& Diagram(cDocument& document) { return document.ofrmDocument()->Diagram(); }
  static diagram_view::FlowDiagramView& View(cDocument& document) {
    return *dynamic_cast<QWidget*>(document.ofrmDocument())->findChild<diagram_view::FlowDiagramView*>();
  }
  // Selects, alone, the first activity of the net shown that has no link.
  static void SelectLoneActivity(cDocument& document) {
    diagram::FlowDiagram& diagram = Diagram(document);
    diagram.deselectAll();
    for (diagram::FlowNode& node : diagram.nodes())
      if (node.Tag() == "Activity" && node.InLinks().Count() == 0 && node.OutLinks().Count() == 0) {
        diagram.setSelectedNode(&node);
        return;
      }
  }
  // What the user reads in the zoom field of the main toolbar.
  std::string ZoomField() { return window().findChild<QLineEdit*>("ID_ZoomLevel")->text().toStdString(); }

  std::vector<std::string> files;
  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio"}};
};

TEST_F(EditCommands, ACopyPastesIntoAnotherWindowThroughTheSystemClipboard) {
  cDocument& first = Open(files[0]);
  SelectLoneActivity(first);
  ASSERT_EQ(Diagram(first).SelNodes().size(), 1u);
  Trigger("ID_Copy");
  // Other programs are offered nothing but the program's own type.
  const QMimeData* offered = QGuiApplication::clipboard()->mimeData();
  ASSERT_NE(offered, nullptr);
  EXPECT_EQ(offered->formats(), QStringList{QString::fromUtf8(diagram::kClipboardFormat.data())});
  EXPECT_TRUE(QGuiApplication::clipboard()->text().isEmpty());

  const int32_t firstShapes = Diagram(first).nodes().Count();
  cDocument& second = Open(files[1]);
  ASSERT_NE(&second, &first);
  const int32_t shapes = Diagram(second).nodes().Count();
  Trigger("ID_Paste");
  EXPECT_EQ(Diagram(second).nodes().Count(), shapes + 1);
  ASSERT_EQ(Diagram(second).SelNodes().size(), 1u);
  EXPECT_EQ(Diagram(second).SelectedNode()->Tag(), "Activity");
  EXPECT_TRUE(second.CanUndo());
  EXPECT_TRUE(second.DocumentChanged());
  // Ctrl+V on the diagram pastes once more.
  QApplication::setActiveWindow(&window());
  View(second).setFocus();
  QTest::keyClick(&View(second), Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(Diagram(second).nodes().Count(), shapes + 2);
  EXPECT_EQ(Diagram(first).nodes().Count(), firstShapes);
  EXPECT_TRUE(logger.calls.empty());
}

// "Check" runs with dispatchers, a priority and a due time, and its shape shows the dispatcher
// picture; "Archive" runs by itself without dispatchers, though its shape was given that picture
// too. Copied into the other document, each lands where the user clicked last on that
// document's diagram as a new activity of that process with everything the copied one has, and
// its shape shows only what the activity has: Check's the dispatcher picture, Archive's none. The
// title and the source stay.
TEST_F(EditCommands, APasteLandsAtTheLastClickAsANewActivityShowingOnlyWhatItHas) {
  cDocument& first = Open(files[0]);
  for (const char* key : {"K|2", "K|4"})
    Diagram(first).nodes().Item(key).setPicture(first.ofrmDocument()->ProcessImage());
  const std::string source = first.GetDocumentAsXML();
  struct Case {
    const char* key;
    const char* actId;
    bool dispatchers;
  };
  for (const Case& c : {Case{"K|2", "2", true}, Case{"K|4", "4", false}}) {
    SCOPED_TRACE(c.key);
    Open(files[0]);
    const diagram::FlowNode& copied = Diagram(first).nodes().Item(c.key);
    const QPoint onShape = View(first).toWindow({copied.Left() + 5, copied.Top() + 5}).toPoint();
    QTest::mouseClick(View(first).viewport(), Qt::LeftButton, {}, onShape);
    ASSERT_EQ(Diagram(first).SelNodes().size(), 1u);
    ASSERT_EQ(Diagram(first).SelectedNode(), &copied);
    Trigger("ID_Copy");

    cDocument& second = Open(files[1]);
    const diagram::FlowNode& title = Diagram(second).nodes().Item("K|6");
    const std::pair<double, double> titleAt{title.Left(), title.Top()};
    // Below the title, so that the paste goes right there.
    const QPoint at = studio_test::EmptyPoint(View(second), 300);
    QTest::mouseClick(View(second).viewport(), Qt::LeftButton, {}, at);
    const diagram::Point clicked = View(second).toDiagram(QPointF(at));
    Trigger("ID_Paste");
    ASSERT_EQ(Diagram(second).SelNodes().size(), 1u);
    const diagram::FlowNode& pasted = *Diagram(second).SelectedNode();
    EXPECT_NEAR(pasted.Left(), clicked.X, 0.01);
    EXPECT_NEAR(pasted.Top(), clicked.Y, 0.01);
    EXPECT_EQ(std::pair(title.Left(), title.Top()), titleAt);
    EXPECT_EQ(!pasted.Picture().isEmpty(), c.dispatchers) << "the dispatcher picture only with dispatchers";

    const int32_t entityId = General::GetNumberFromKey(pasted.Key());
    const int32_t actId = cNet().GetEntityActId(second.CurrentNet(), entityId, "Activity");
    EXPECT_NE(std::to_string(actId), c.actId);
    const std::shared_ptr<cActivity> activity =
        second.GetBusinessProcess()->GetActivities()->GetActivity(std::to_string(actId));
    const std::shared_ptr<cActivity> original =
        first.GetBusinessProcess()->GetActivities()->GetActivity(c.actId);
    ASSERT_NE(activity, nullptr);
    EXPECT_EQ(activity->GetPriority(), original->GetPriority());
    EXPECT_EQ(activity->GetDefaultDueTime(), original->GetDefaultDueTime());
    EXPECT_EQ(activity->GetExecutionType(), original->GetExecutionType());
    EXPECT_EQ(VireoStudio::ExistDispatchers(*activity), c.dispatchers);
  }
  EXPECT_EQ(first.GetDocumentAsXML(), source);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(EditCommands, ContentOfOtherProgramsIsNotPasted) {
  cDocument& document = Open(files[0]);
  const int32_t shapes = Diagram(document).nodes().Count();
  const std::string xml = document.GetDocumentAsXML();
  QGuiApplication::clipboard()->setText("Activity");
  Trigger("ID_Paste");
  EXPECT_EQ(Diagram(document).nodes().Count(), shapes);
  EXPECT_EQ(document.GetDocumentAsXML(), xml);
  EXPECT_FALSE(document.CanUndo());
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "Activity");
}

TEST_F(EditCommands, TheDiagramKeysDeleteAndZoom) {
  cDocument& document = Open(files[0]);
  diagram_view::FlowDiagramView& view = View(document);
  view.setFocus();
  SelectLoneActivity(document);
  const std::string key = Diagram(document).SelectedNode()->Key();
  QTest::keyClick(&view, Qt::Key_Delete);
  EXPECT_FALSE(Diagram(document).nodes().find(key));
  EXPECT_TRUE(document.CanUndo());

  struct Case {
    Qt::Key key;
    const char* zoom;
  };
  for (const Case& c : {Case{Qt::Key_Asterisk, "100"}, Case{Qt::Key_Plus, "110"}, Case{Qt::Key_Minus, "100"},
                        Case{Qt::Key_Minus, "90"}}) {
    QTest::keyClick(&view, c.key, Qt::KeypadModifier);
    EXPECT_EQ(ZoomField(), c.zoom);
    EXPECT_EQ(std::to_string(Diagram(document).xZoom()), c.zoom);
  }
  // The keys of the main keyboard's plus and minus leave the zoom alone.
  QTest::keyClick(&view, Qt::Key_Plus);
  EXPECT_EQ(Diagram(document).xZoom(), 90);
  EXPECT_TRUE(logger.calls.empty());
}

}  // namespace
