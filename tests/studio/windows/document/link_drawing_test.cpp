// Drawing a process on the real main window with the mouse only: shapes from the palette, then
// links with the link tool, dragged from the middle of a shape's edge where the sizing handles of
// the shape selected last sit.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QImage>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QTest>
#include <QToolBar>
#include <cstdlib>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "General.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "diagram/flow_diagram.h"
#include "diagram/hit_test.h"
#include "frmDocument.h"
#include "frmNewProcess.h"
#include "list_view.h"
#include "net/cNet.h"
#include "program_window.h"
#include "qt/diagram/flow_diagram_view.h"

namespace {

// The program on a new process, its diagram as large as the window allows.
class LinkDrawing : public studio_test::ProgramWindow {
 protected:
  void SetUp() override {
    ProgramWindow::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
    ASSERT_TRUE(Start());
    window().resize(1400, 900);
    studio_test::AnswerNext<frmNewProcess>([](frmNewProcess& shown) {
      shown.findChild<QLineEdit*>("txtBusinessProcessName")->setText("Claims intake");
      shown.findChild<VireoStudio::ListView*>("lstViewTypeProcess")->Select(0);
      shown.findChild<QAction*>("Aceptar")->trigger();
    });
    action("ID_New")->trigger();
    ASSERT_NE(app().ActiveDocument(), nullptr);
    auto* frame = qobject_cast<QMdiSubWindow*>(DocumentWindow().parentWidget());
    if (frame) frame->showMaximized();
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
  }

  cDocument& Document() { return *app().ActiveDocument(); }
  frmDocument& DocumentWindow() { return *dynamic_cast<frmDocument*>(Document().ofrmDocument()); }
  diagram_view::FlowDiagramView& View() { return *DocumentWindow().AddFlow(); }
  QWidget& Viewport() { return *View().viewport(); }
  diagram::FlowDiagram& Flow() { return View().diagram(); }
  QPoint Shown(diagram::Point p) {
    const QPoint at = View().toWindow(p).toPoint();
    EXPECT_TRUE(Viewport().rect().contains(at)) << at.x() << "," << at.y();
    return at;
  }

  // A click on the tool's button in the main window's toolbars.
  void ClickTool(const char* id) {
    for (QToolBar* bar : window().ssToolMain().Toolbars())
      if (QWidget* button = bar->widgetForAction(action(id)); button && button->isVisible()) {
        QTest::mouseClick(button, Qt::LeftButton);
        return;
      }
    ADD_FAILURE() << "no button shows " << id;
  }
  // The shape the palette tool `id` draws where the user clicks, its key.
  std::string DrawShape(const char* id, QPoint at) {
    ClickTool(id);
    const int32_t before = Flow().nodes().Count();
    QTest::mouseClick(&Viewport(), Qt::LeftButton, {}, at);
    EXPECT_EQ(Flow().nodes().Count(), before + 1) << id;
    return Flow().SelectedNode() ? Flow().SelectedNode()->Key() : std::string();
  }
  diagram::FlowNode& Node(const std::string& key) { return Flow().nodes().Item(key); }
  // The middle of the right edge, just inside the shape: where its sizing handle sits once it is
  // selected.
  diagram::Point RightEdgeMiddle(const std::string& key) {
    const diagram::Rect r = Node(key).bounds();
    return {r.right() - 1, r.top + r.height / 2};
  }

  // Presses at `from` and moves to `to` in steps, the button held; `during` looks at the window
  // before the button comes up there.
  void Drag(QPoint from, QPoint to, const std::function<void()>& during = {}) {
    QTest::mousePress(&Viewport(), Qt::LeftButton, {}, from);
    for (int step = 1; step <= 6; ++step) QTest::mouseMove(&Viewport(), from + (to - from) * step / 6);
    if (during) during();
    QTest::mouseRelease(&Viewport(), Qt::LeftButton, {}, to);
  }

  // The pixels of the highlight colour in the band just outside the shape, as the view shows it.
  int RingPixels(const std::string& key) {
    const QImage shown = Viewport().grab().toImage();
    const diagram::Rect r = Node(key).bounds();
    const QRect inner =
        QRectF(View().toWindow({r.left, r.top}), View().toWindow({r.right(), r.bottom()})).toAlignedRect();
    const QRect outer = inner.adjusted(-7, -7, 7, 7);
    const QColor ring = QGuiApplication::palette().color(QPalette::Highlight);
    int count = 0;
    for (int y = outer.top(); y <= outer.bottom(); ++y)
      for (int x = outer.left(); x <= outer.right(); ++x) {
        if (inner.adjusted(-1, -1, 1, 1).contains(x, y) || !shown.rect().contains(x, y)) continue;
        const QColor c = shown.pixelColor(x, y);
        if (std::abs(c.red() - ring.red()) + std::abs(c.green() - ring.green()) +
                std::abs(c.blue() - ring.blue()) <
            60)
          ++count;
      }
    return count;
  }

  int32_t OutLinksInNet() {
    return int32_t(Document().CurrentNet().selectNodes("Entities/Entity/OutLinks/Link").size());
  }
  bool Linked(const std::string& from, const std::string& to) {
    for (const diagram::FlowLink& link : Flow().links())
      if (link.Org().Key() == from && link.Dst().Key() == to) return true;
    return false;
  }
  bool AnyBoxShown() {
    for (QWidget* top : QApplication::topLevelWidgets())
      if (top->isVisible() && top->isModal()) return true;
    return QApplication::activeModalWidget() != nullptr;
  }
};

// Activity, State, Activity, State, Activity in a row, each linked to the next from the middle
// of its right edge; from the second link on that is the sizing handle of the shape selected by
// the link before. Four links, and no shape changed its size or place.
TEST_F(LinkDrawing, ALinkToolChainLinksFromTheHandlesOfTheSelectedShapeAndResizesNothing) {
  std::vector<std::string> shapes;
  const char* kinds[] = {"ID_Activity", "ID_State", "ID_Activity", "ID_State", "ID_Activity"};
  for (int i = 0; i < 5; ++i) shapes.push_back(DrawShape(kinds[i], QPoint(100 + 150 * i, 260)));
  std::vector<diagram::Rect> placed;
  for (const std::string& key : shapes) placed.push_back(Node(key).bounds());
  const int32_t netLinks = OutLinksInNet();

  ClickTool("ID_Link");
  EXPECT_TRUE(action("ID_Link")->isChecked());
  EXPECT_TRUE(Flow().linkDrawing());
  for (size_t i = 0; i + 1 < shapes.size(); ++i) {
    SCOPED_TRACE(i);
    const diagram::Point from = RightEdgeMiddle(shapes[i]);
    if (i > 0) {
      ASSERT_EQ(Flow().SelectedNode(), &Node(shapes[i])) << "the target of the link before is selected";
      ASSERT_EQ(diagram::HitCodeAt(Flow(), from), diagram::kHitSizeHorizontal) << "a sizing handle";
    }
    int ring = 0;
    Drag(Shown(from), Shown(Node(shapes[i + 1]).bounds().center()), [&] {
      ring = RingPixels(shapes[i + 1]);
      EXPECT_NE(Viewport().cursor().shape(), Qt::ForbiddenCursor);
      if (i == 2) studio_test::ShotIfAsked("i62a-link-drag-outlines-the-target");
    });
    EXPECT_GT(ring, 20) << "the shape that takes the link is outlined";
    EXPECT_TRUE(Linked(shapes[i], shapes[i + 1]));
    EXPECT_EQ(Flow().SelectedNode(), &Node(shapes[i + 1]));
  }
  EXPECT_EQ(Flow().linkCount(), 4);
  EXPECT_EQ(OutLinksInNet(), netLinks + 4);
  for (size_t i = 0; i < shapes.size(); ++i) EXPECT_EQ(Node(shapes[i]).bounds(), placed[i]) << shapes[i];
  EXPECT_TRUE(Flow().linkDrawing()) << "the tool stays until another is chosen";
  EXPECT_TRUE(ui.messages.empty());
  studio_test::ShotIfAsked("i62a-link-chain");

  // With the pointer tool the handle of the selected shape sizes it.
  ClickTool("ID_Mouse");
  EXPECT_FALSE(Flow().linkDrawing());
  const std::string& last = shapes.back();
  QTest::mouseClick(&Viewport(), Qt::LeftButton, {}, Shown(Node(last).bounds().center()));
  const diagram::Rect before = Node(last).bounds();
  Drag(Shown(RightEdgeMiddle(last)), Shown(RightEdgeMiddle(last)) + QPoint(40, 0));
  EXPECT_GT(Node(last).bounds().width, before.width + 30);
  EXPECT_EQ(Flow().linkCount(), 4);
}

// Activity to activity breaks the rules: over the second activity the pointer says no and the
// shape is not outlined; the release there makes nothing and shows no box.
TEST_F(LinkDrawing, ARefusedTargetShowsTheForbiddenPointerAndTheReleaseMakesNothing) {
  const std::string first = DrawShape("ID_Activity", QPoint(150, 260));
  const std::string second = DrawShape("ID_Activity", QPoint(450, 260));
  const std::string before = Document().GetDocumentAsXML();
  const bool changed = Document().DocumentChanged();
  const bool undo = Document().CanUndo();

  ClickTool("ID_Link");
  Qt::CursorShape during = Qt::ArrowCursor;
  int ring = -1;
  Drag(Shown(RightEdgeMiddle(first)), Shown(Node(second).bounds().center()), [&] {
    during = Viewport().cursor().shape();
    ring = RingPixels(second);
    EXPECT_FALSE(AnyBoxShown());
  });
  EXPECT_EQ(during, Qt::ForbiddenCursor);
  EXPECT_EQ(ring, 0);
  EXPECT_NE(Viewport().cursor().shape(), Qt::ForbiddenCursor) << "the pointer is the tool's again";
  EXPECT_EQ(Flow().linkCount(), 0);
  EXPECT_EQ(Document().GetDocumentAsXML(), before);
  EXPECT_EQ(Document().DocumentChanged(), changed);
  EXPECT_EQ(Document().CanUndo(), undo);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(AnyBoxShown());
}

// A second link in the same direction between the same two shapes would give the model a second
// pre-state or post-state for the same state and activity. Over the shape the pointer says no, the
// release makes nothing, and the net, the model and the undo history stay as the first link left
// them. A link from the same shape to another shape of the kind is still taken.
TEST_F(LinkDrawing, ASecondLinkBetweenTheSameShapesInTheSameDirectionIsRefused) {
  struct Case {
    const char* name;
    const char* from;
    const char* to;
    bool toAnother;  // the second link goes to another shape of the kind
  };
  const Case cases[] = {
      {"state to activity", "ID_State", "ID_Activity", false},
      {"activity to state", "ID_Activity", "ID_State", false},
      {"state to final activity", "ID_State", "ID_FinalActivity", false},
      {"state to a second activity", "ID_State", "ID_Activity", true},
  };
  int row = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const int x = 100 + (row % 2) * 380;
    const int y = 150 + (row / 2) * 220;
    ++row;
    const std::string from = DrawShape(c.from, QPoint(x, y));
    const std::string to = DrawShape(c.to, QPoint(x + 220, y));
    const std::string second = c.toAnother ? DrawShape(c.to, QPoint(x + 220, y + 120)) : to;
    ClickTool("ID_Link");
    Drag(Shown(RightEdgeMiddle(from)), Shown(Node(to).bounds().center()));
    ASSERT_TRUE(Linked(from, to));
    const std::string before = Document().GetDocumentAsXML();
    const int32_t links = Flow().linkCount();
    const int32_t netLinks = OutLinksInNet();

    Flow().deselectAll();
    Qt::CursorShape during = Qt::ArrowCursor;
    Drag(Shown(RightEdgeMiddle(from)), Shown(Node(second).bounds().center()),
         [&] { during = Viewport().cursor().shape(); });
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_FALSE(AnyBoxShown());
    if (c.toAnother) {
      EXPECT_NE(during, Qt::ForbiddenCursor);
      EXPECT_TRUE(Linked(from, second));
      EXPECT_EQ(Flow().linkCount(), links + 1);
      EXPECT_EQ(OutLinksInNet(), netLinks + 1);
      EXPECT_NE(Document().GetDocumentAsXML(), before);
    } else {
      EXPECT_EQ(during, Qt::ForbiddenCursor);
      EXPECT_EQ(Flow().linkCount(), links);
      EXPECT_EQ(OutLinksInNet(), netLinks);
      EXPECT_EQ(Document().GetDocumentAsXML(), before);
    }
    // The last undo step is that of the last link taken: the first one when the second was
    // refused.
    action("Id_Undo")->trigger();
    EXPECT_EQ(Linked(from, to), c.toAnother);
    EXPECT_FALSE(c.toAnother && Linked(from, second));
    action("Id_Redo")->trigger();
    ASSERT_TRUE(Linked(from, second));
  }
  // What the model holds for the links taken: one pre-state per state and activity, guarded by a
  // condition of the state that the link to the activity carries; one post-state per activity.
  const xml::Node process = Document().GetBusinessProcess()->GetBPXml();
  for (const xml::Node& activity : process.selectNodes("Activities/Activity")) {
    const std::string actId = activity.selectSingleNode("ActId").text();
    std::set<std::string> preStates, posStates;
    for (const xml::Node& pre : activity.selectNodes("PreStates/State")) {
      const std::string sttId = pre.selectSingleNode("SttId").text();
      EXPECT_TRUE(preStates.insert(sttId).second) << "activity " << actId << " pre-state " << sttId;
      const std::string condition = pre.selectSingleNode("ConditionId").text();
      EXPECT_TRUE(process.selectSingleNode("States/State[SttId=" + sttId +
                                           "]/Conditions/Condition[ConditionId=" + condition + "]"))
          << "activity " << actId << " condition " << condition;
    }
    for (const xml::Node& pos : activity.selectNodes("PosStates/State"))
      EXPECT_TRUE(posStates.insert(pos.selectSingleNode("SttId").text()).second) << "activity " << actId;
  }
  EXPECT_EQ(process.selectNodes("States/State/Conditions/Condition").size(), 4u);
  EXPECT_EQ(Document().CurrentNet().selectNodes("Entities/Entity/OutLinks/Link[ConditionId=0]").size(), 1u)
      << "only the activity's link to its state carries no condition";
}

// The document's title, and the main window's while the document is maximised, mark an unsaved
// change with Qt's mark; the save takes it away.
TEST_F(LinkDrawing, TheTitlesMarkAnUnsavedChangeUntilTheSave) {
  QWidget& frame = *DocumentWindow().parentWidget();
  ASSERT_TRUE(frame.isMaximized());
  EXPECT_FALSE(DocumentWindow().isWindowModified());
  EXPECT_FALSE(window().isWindowModified());
  DrawShape("ID_State", QPoint(200, 260));
  ASSERT_TRUE(Document().DocumentChanged());
  EXPECT_TRUE(DocumentWindow().isWindowModified());
  EXPECT_TRUE(DocumentWindow().windowTitle().endsWith("[*]"));
  EXPECT_TRUE(window().windowTitle().contains("[*]")) << window().windowTitle().toStdString();
  EXPECT_TRUE(window().isWindowModified());

  ui.files = {home.file("Claims intake.wfz")};
  action("ID_Save")->trigger();
  ASSERT_FALSE(Document().DocumentChanged());
  EXPECT_FALSE(DocumentWindow().isWindowModified());
  EXPECT_FALSE(window().isWindowModified());
}

}  // namespace
