#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <string>
#include <vector>

#include "../../diagram_mouse.h"
#include "../../studio_home.h"
#include "../document_diagram.h"
#include "General.h"
#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "frmTrees.h"
#include "main_toolbar.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"

namespace {

namespace General = VireoStudio::General;

// A copy of the example opened in the program, the mouse on its real diagram window as a user
// moves it (QTest's synthetic input on the view's viewport).
class DiagramInput : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    studio_test::App();
    StudioHome::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
    testkit::WriteAll(example, testkit::ReadAll(testkit::DataPath("examples/Claims.wfz")));
    ASSERT_TRUE(General::Main(shell));
    document = General::oApplication->ActiveDocument();
    ASSERT_NE(document, nullptr);
    window = dynamic_cast<frmDocument*>(document->ofrmDocument());
    ASSERT_NE(window, nullptr);
    view = window->findChild<diagram_view::FlowDiagramView*>("AddFlow");
    ASSERT_NE(view, nullptr);
    // Room for the root net's upper shapes beside the panels.
    dynamic_cast<frmMain*>(General::oApplication->ofrmMain())->resize(1600, 1000);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
    General::oApplication->oNotifier().ChangeStatusBarEvent.Subscribe(
        [this](const std::string& panel, const std::string& text) {
          statusTexts.push_back(panel + "=" + text);
        });
    General::oApplication->oNotifier().RightButtonInEntityEvent.Subscribe(
        [this](float x, float y, int32_t kind) {
          menus.push_back({x, y, kind});
        });
  }
  void TearDown() override {
    General::oApplication.reset();
    StudioHome::TearDown();
  }

  diagram::FlowDiagram& Flow() { return view->diagram(); }
  diagram::FlowNode& Node(const char* key) { return Flow().nodes().Item(key); }
  QWidget* Viewport() { return view->viewport(); }
  // Where a point of the diagram is on the viewport; it must be in sight.
  QPoint Shown(diagram::Point p) {
    const QPoint at = view->toWindow(p).toPoint();
    EXPECT_TRUE(Viewport()->rect().contains(at)) << at.x() << "," << at.y();
    return at;
  }
  // Presses at `from`, moves there in steps with the button held and releases at `to`.
  void Drag(QPoint from, QPoint to, bool escapeOnTheWay = false) {
    QTest::mousePress(Viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 4; ++step) QTest::mouseMove(Viewport(), from + (to - from) * step / 4);
    if (escapeOnTheWay) QTest::keyClick(view, Qt::Key_Escape);
    QTest::mouseRelease(Viewport(), Qt::LeftButton, {}, to);
  }
  int32_t LinksBetween(const char* from, const char* to) {
    int32_t count = 0;
    for (const diagram::FlowLink& link : Flow().links())
      if (link.Org().Key() == from && link.Dst().Key() == to) ++count;
    return count;
  }
  size_t OutLinksInNet(const char* from, const char* to) {
    return document->CurrentNet()
        .selectNodes(std::string("Entities/Entity[EntityId=") + (from + 2) +
                     "]/OutLinks/Link[EntityDstId=" + (to + 2) + "]")
        .size();
  }
  QAction* Tool(const char* id) {
    return dynamic_cast<frmMain*>(General::oApplication->ofrmMain())->ssToolMain().Action(id);
  }
  QAction* Undo() { return Tool("Id_Undo"); }
  // The texts of the diagram's shapes, each once per shape that shows it, in drawing order.
  std::vector<std::string> ShapeTexts(const std::vector<std::string>& texts) {
    std::vector<std::string> found;
    for (const diagram::FlowNode& node : Flow().nodes())
      for (const std::string& text : texts)
        if (node.Text() == text) found.push_back(text);
    return found;
  }
  int32_t NetsShown(const QString& name) {
    int32_t count = 0;
    for (QTreeWidgetItemIterator it(window->trees()->netsTree()); *it; ++it)
      if ((*it)->text(0) == name) ++count;
    return count;
  }

  struct Menu {
    float x, y;
    int32_t kind;
  };

  const std::string example = home.file("Claims.wfz");
  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio", QString::fromStdString(example)}};
  cDocument* document = nullptr;
  frmDocument* window = nullptr;
  diagram_view::FlowDiagramView* view = nullptr;
  std::vector<std::string> statusTexts;
  std::vector<Menu> menus;
};

// From the rim of the state "Received" to the activity "Check": the link is allowed, drawn once,
// written once under the state's out-links with the state's new condition, and one undo step.
TEST_F(DiagramInput, ALinkDrawnWithTheMouseEntersTheNetAndTheModel) {
  ASSERT_EQ(LinksBetween("K|1", "K|2"), 0);
  const int32_t links = Flow().linkCount();
  ASSERT_FALSE(Undo()->isEnabled());

  Drag(Shown(studio_test::RimOf(Flow(), Node("K|1"))), Shown(studio_test::InsideOf(Flow(), Node("K|2"))));

  EXPECT_EQ(LinksBetween("K|1", "K|2"), 1);
  EXPECT_EQ(Flow().linkCount(), links + 1);
  ASSERT_EQ(OutLinksInNet("K|1", "K|2"), 1u);
  const xml::Node written =
      document->CurrentNet().selectSingleNode("Entities/Entity[EntityId=1]/OutLinks/Link[EntityDstId=2]");
  EXPECT_EQ(written.selectSingleNode("SttId").text(), "1");
  const std::string condition = written.selectSingleNode("ConditionId").text();
  EXPECT_NE(condition, "0");
  const xml::Node pre = document->GetBusinessProcess()->GetBPXml().selectSingleNode(
      "Activities/Activity[ActId=2]/PreStates/State[SttId=1]");
  ASSERT_TRUE(pre);
  EXPECT_EQ(pre.selectSingleNode("ConditionId").text(), condition);
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_TRUE(ui.messages.empty());

  ASSERT_TRUE(Undo()->isEnabled());
  Undo()->trigger();
  EXPECT_EQ(LinksBetween("K|1", "K|2"), 0);
  EXPECT_EQ(OutLinksInNet("K|1", "K|2"), 0u);
  EXPECT_FALSE(Undo()->isEnabled());
}

// From the refined activity "Handle" to the activity "Check", which the rules refuse, and a link
// given up with Escape: both leave the document as it was.
TEST_F(DiagramInput, ARefusedLinkAndOneGivenUpLeaveNothing) {
  const std::string before = document->GetDocumentAsXML();
  const int32_t links = Flow().linkCount();
  int32_t drawn = 0;
  const int listening = Flow().LinkAddedEvent.Subscribe([&drawn](diagram::FlowLink&) { ++drawn; });

  Drag(Shown(studio_test::RimOf(Flow(), Node("K|3"))), Shown(studio_test::InsideOf(Flow(), Node("K|2"))));
  EXPECT_EQ(drawn, 0) << "the rules refused the link while it was dragged";
  Flow().deselectAll();
  Drag(Shown(studio_test::RimOf(Flow(), Node("K|1"))), Shown(studio_test::InsideOf(Flow(), Node("K|2"))),
       true);
  EXPECT_EQ(drawn, 0);
  Flow().LinkAddedEvent.Unsubscribe(listening);

  EXPECT_EQ(Flow().linkCount(), links);
  EXPECT_EQ(LinksBetween("K|3", "K|2"), 0);
  EXPECT_EQ(LinksBetween("K|1", "K|2"), 0);
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_FALSE(Undo()->isEnabled());
  EXPECT_TRUE(ui.messages.empty());
}

// The pointer's place in diagram units reaches the status bar; a right click on a shape selects it
// and asks for the shapes' menu where the pointer is in the document window.
TEST_F(DiagramInput, MovesShowTheCoordinatesAndARightClickAsksForTheMenu) {
  const diagram::Point middle = studio_test::InsideOf(Flow(), Node("K|2"));
  const QPoint at = Shown(middle);
  QTest::mouseMove(Viewport(), at);
  ASSERT_FALSE(statusTexts.empty());
  EXPECT_EQ(statusTexts.back(), "XY=Coord X: " + std::to_string(document->PointerX()) +
                                    " - Coord Y: " + std::to_string(document->PointerY()));
  EXPECT_NEAR(document->PointerX(), middle.X, 1);
  EXPECT_NEAR(document->PointerY(), middle.Y, 1);

  QTest::mouseClick(Viewport(), Qt::RightButton, {}, at);
  ASSERT_EQ(menus.size(), 1u);
  EXPECT_EQ(menus[0].kind, 1);
  EXPECT_EQ(QPointF(menus[0].x, menus[0].y), QPointF(Viewport()->mapTo(window, at)));
  ASSERT_NE(Flow().SelectedNode(), nullptr);
  EXPECT_EQ(Flow().SelectedNode()->Key(), "K|2");
}

// A box dragged around the refined activity "Later" and the three shapes beside it, all cut: the
// refined activity stays with the notice, the other three go, and a paste on the empty diagram
// brings those three back once and no second "Later" nor a net for one.
TEST_F(DiagramInput, ACutThatKeepsTheRefinedActivityPastesOnlyWhatWent) {
  const std::vector<std::string> row{"Later", "Bill", "Bill later", "Received again"};
  ASSERT_EQ(ShapeTexts(row), row);
  const diagram::FlowNode& later = Node("K|7");
  ASSERT_EQ(later.Tag(), "Refined_Activity");
  const int32_t shapes = Flow().nodes().Count();
  const size_t nets = document->Nets().selectNodes("Net").size();
  const int32_t laterNets = NetsShown("Later");

  // From above the left of "Later" to below the right of "Bill later", clear of the shapes below.
  const diagram::FlowNode& last = Node("K|12");
  Drag(Shown({later.Left() - 10, later.Top() - 10}), Shown({last.Left() + last.Width() + 10, 470}));
  ASSERT_EQ(Flow().SelNodes().size(), 4u);
  Tool("ID_Cut")->trigger();
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Some selected items are tied to a refined activity and were not deleted.");
  EXPECT_EQ(ShapeTexts(row), std::vector<std::string>{"Later"});
  EXPECT_EQ(Flow().nodes().Count(), shapes - 3);

  QTest::mouseClick(Viewport(), Qt::LeftButton, {}, studio_test::EmptyPoint(*view, 300));
  Tool("ID_Paste")->trigger();
  std::vector<std::string> pasted;
  for (const diagram::FlowNode* node : Flow().SelNodes()) pasted.push_back(node->Text());
  EXPECT_EQ(pasted, (std::vector<std::string>{"Bill", "Bill later", "Received again"}));
  EXPECT_EQ(Flow().nodes().Count(), shapes);
  EXPECT_EQ(ShapeTexts({"Later"}).size(), 1u);
  EXPECT_EQ(document->Nets().selectNodes("Net").size(), nets);
  EXPECT_EQ(NetsShown("Later"), laterNets);
  EXPECT_EQ(ui.messages.size(), 1u);
}

}  // namespace
