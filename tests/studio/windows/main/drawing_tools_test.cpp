// The drawing palette as a user meets it: a tool of the main window arms the document's diagram,
// a press on the diagram creates the tool's shape where the pointer is, with what its kind brings
// into the process, and the palette goes back to the pointer.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QMdiSubWindow>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <limits>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

#include "../../studio_home.h"
#include "General.h"
#include "VireoHerald.h"
#include "cApplication.h"
#include "cDocument.h"
#include "case_name.h"
#include "com/convert.h"
#include "diagram/flow_diagram.h"
#include "frmDocument.h"
#include "frmMain.h"
#include "frmTrees.h"
#include "main_toolbar.h"
#include "net/cNet.h"
#include "net/net_lookup.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"
#include "qt_program_shell.h"
#include "testkit.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

namespace General = VireoStudio::General;
using studio_test::App;

constexpr const char* kProcess = "/BPDefinition/KorvanBPEngine/BusinessProcess";

std::string Text(const xml::Node& node, const char* path) {
  const xml::Node found = node.selectSingleNode(path);
  return found ? found.text() : "";
}

// The program with copies of the example open, the first one active.
class DrawingTools : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    App();
    StudioHome::SetUp();
    UseLanguage("Spanish", testkit::DataPath("languages"));
    ASSERT_TRUE(General::Main(shell));
    window().resize(1400, 1000);
    Open("Claims.wfz");
    tools.clear();
    app().oNotifier().ChangeStatusToolEvent.Subscribe([this](const std::string& id, bool pressed) {
      tools.push_back(id + (pressed ? " pressed" : " released"));
    });
  }
  void TearDown() override {
    General::oApplication.reset();
    StudioHome::TearDown();
  }

  // A copy of the example, opened; `change` edits it first.
  cDocument& Open(const std::string& name, const std::function<void(xml::Document&)>& change = {}) {
    xml::Document example;
    EXPECT_TRUE(example.load(testkit::DataPath("examples/Claims.wfz")));
    if (change) change(example);
    example.save(home.file(name));
    app().AppDocOpen(home.file(name));
    cDocument& opened = *app().ActiveDocument();
    auto* frame = qobject_cast<QMdiSubWindow*>(dynamic_cast<QWidget*>(opened.ofrmDocument())->parentWidget());
    if (frame) frame->showMaximized();
    QApplication::processEvents();
    return opened;
  }

  frmMain& window() { return *dynamic_cast<frmMain*>(General::oApplication->ofrmMain()); }
  cApplication& app() { return *General::oApplication; }
  QAction* action(const char* id) { return window().ssToolMain().Action(id); }
  cDocument& document() { return *app().ActiveDocument(); }
  frmDocument& documentWindow() { return *dynamic_cast<frmDocument*>(document().ofrmDocument()); }
  diagram::FlowDiagram& flow() { return document().ofrmDocument()->Diagram(); }
  QWidget& viewport() { return *documentWindow().AddFlow()->viewport(); }
  xml::Node net() { return document().CurrentNet(); }
  xml::Node process() { return document().Nets().ownerDocument().selectSingleNode(kProcess); }
  int32_t lastEntityId() { return cNet().GetLastEntityId(net()); }

  // A left click of the user on the diagram at a point of its window.
  void Press(QPoint at) {
    ASSERT_TRUE(viewport().rect().contains(at)) << viewport().width() << "x" << viewport().height();
    QTest::mousePress(&viewport(), Qt::LeftButton, {}, at);
    QTest::mouseRelease(&viewport(), Qt::LeftButton, {}, at);
  }
  // Whether the diagram shows the drawing pointer (a picture) rather than an arrow.
  bool ShowsDrawingPointer() {
    const QCursor cursor = viewport().cursor();
    return cursor.shape() == Qt::BitmapCursor && !cursor.pixmap().isNull();
  }

  // What the process model holds for a shape: its activity with type and execution codes, its
  // state, its sub-process, or none.
  std::string ModelOf(const xml::Node& entity) {
    const xml::Node model = process();
    if (const std::string id = Text(entity, "ActId"); id != "0") {
      const xml::Node activity =
          xml::FindKeyed(model.selectSingleNode("Activities"), "Activity", "ActId", id);
      return activity ? "activity " + Text(activity, "Type") + "/" + Text(activity, "ExecutionType") : "lost";
    }
    if (const std::string id = Text(entity, "SubProId"); id != "0")
      return xml::FindKeyed(model.selectSingleNode("SubProcesses"), "SubProcess", "SubProId", id)
                 ? "subprocess"
                 : "lost";
    if (const std::string id = Text(entity, "SttId"); id != "0")
      return xml::FindKeyed(model.selectSingleNode("States"), "State", "SttId", id) ? "state" : "lost";
    return "none";
  }

  std::vector<std::string> tools;
  VireoStudio::QtProgramShell shell{QStringList{"VireoStudio"}};
};

// One tool of the palette and what its shape brings into the process model.
struct ToolCase {
  const char* tool;
  const char* kind;
  const char* model;
};
std::ostream& operator<<(std::ostream& out, const ToolCase& c) { return out << c.tool; }

const ToolCase kTools[] = {
    {"ID_Activity", "Activity", "activity N/M"},
    {"ID_ExternalProcess", "External_Process", "activity R/M"},
    {"ID_InitialActivity", "Initial_Activity", "activity I/A"},
    {"ID_FinalActivity", "FinalActivity", "activity N/A"},
    {"ID_State", "State", "state"},
    {"ID_Subprocess", "Subprocess", "subprocess"},
    {"ID_RefinedActivity", "Refined_Activity", "none"},
    {"ID_OrganizationalFrame", "Organizational_Frame", "none"},
    {"ID_Note", "Note", "none"},
    {"ID_FreeEntity", "FreeEntity", "none"},
};

// How the diagram is shown, and where a press at the window point (300, 200) lands.
struct ViewCase {
  int32_t zoom;
  double xScroll;
  double yScroll;
  diagram::Point expected;
};
std::ostream& operator<<(std::ostream& out, const ViewCase& c) {
  return out << "zoom " << c.zoom << " scroll " << c.xScroll << "," << c.yScroll;
}

const ViewCase kViews[] = {
    {200, 0, 0, {150, 100}},
    {100, 1000, 500, {1300, 700}},
};

class EveryTool : public DrawingTools, public testing::WithParamInterface<std::tuple<ToolCase, ViewCase>> {};

TEST_P(EveryTool, APressDrawsTheShapeCentredWhereThePointerIsAndTheToolGoesBackToThePointer) {
  const auto& [tool, view] = GetParam();
  flow().setXZoom(view.zoom);
  flow().setYZoom(view.zoom);
  flow().setXScroll(view.xScroll);
  flow().setYScroll(view.yScroll);
  const int32_t last = lastEntityId();
  const int32_t shapes = flow().nodes().Count();
  const size_t nets = document().Nets().selectNodes("Net").size();
  ASSERT_FALSE(document().CanUndo());
  ASSERT_FALSE(document().DocumentChanged());

  action(tool.tool)->trigger();
  EXPECT_TRUE(document().IsDrawing());
  EXPECT_TRUE(action(tool.tool)->isChecked());
  EXPECT_FALSE(action("ID_Mouse")->isChecked());
  EXPECT_TRUE(ShowsDrawingPointer());
  Press({300, 200});

  const std::string key = General::MakeKey(last + 1);
  const diagram::FlowNode* drawn = flow().nodes().find(key);
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->Tag(), tool.kind);
  EXPECT_EQ(flow().nodes().Count(), shapes + 1);
  EXPECT_NEAR(drawn->bounds().center().X, view.expected.X, 0.5);
  EXPECT_NEAR(drawn->bounds().center().Y, view.expected.Y, 0.5);
  const xml::Node entity = VireoCanvas::EntityById(net(), last + 1);
  ASSERT_TRUE(entity);
  EXPECT_EQ(Text(entity, "Type"), tool.kind);
  EXPECT_EQ(ModelOf(entity), tool.model);
  EXPECT_TRUE(document().DocumentChanged());

  // Back to the pointer, and the palette shows it.
  EXPECT_FALSE(document().IsDrawing());
  EXPECT_EQ(document().CurrentTool(), tool.tool);
  EXPECT_EQ(tools, std::vector<std::string>{"ID_Mouse pressed"});
  EXPECT_TRUE(action("ID_Mouse")->isChecked());
  EXPECT_FALSE(action(tool.tool)->isChecked());
  EXPECT_EQ(viewport().cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(flow().canDraw());

  // One undo step, which takes the shape away again, and a refined activity's sub-net with it.
  ASSERT_TRUE(document().CanUndo());
  document().Undo();
  EXPECT_FALSE(document().CanUndo());
  EXPECT_EQ(flow().nodes().find(key), nullptr);
  EXPECT_FALSE(VireoCanvas::EntityById(net(), last + 1));
  EXPECT_EQ(document().Nets().selectNodes("Net").size(), nets);
}

INSTANTIATE_TEST_SUITE_P(Palette, EveryTool,
                         testing::Combine(testing::ValuesIn(kTools), testing::ValuesIn(kViews)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).tool) + "_Zoom" +
                                  testkit::NumberName(std::get<1>(info.param).zoom);
                         });

TEST_F(DrawingTools, ARefinedActivityGetsASubNetTitledWithItsTextListedUnderTheCurrentNet) {
  const int32_t last = lastEntityId();
  const size_t nets = document().Nets().selectNodes("Net").size();
  action("ID_RefinedActivity")->trigger();
  Press({300, 200});

  const diagram::FlowNode& drawn = flow().nodes().Item(General::MakeKey(last + 1));
  const xml::Node entity = VireoCanvas::EntityById(net(), last + 1);
  const std::string subNetId = Text(entity, "SubNetId");
  const xml::Node subNet = VireoCanvas::NetById(document().Nets(), std::stoi(subNetId));
  ASSERT_TRUE(subNet);
  EXPECT_EQ(document().Nets().selectNodes("Net").size(), nets + 1);
  EXPECT_EQ(Text(subNet, "NetParentId"), std::to_string(document().CurrentNetId()));
  EXPECT_FALSE(com::Trim(drawn.Text()).empty());
  EXPECT_EQ(cNet().GetDescription(subNet), com::Trim(drawn.Text()));
  // The title shape of the sub-net carries the same text.
  const xml::Node title = subNet.selectSingleNode("Entities/Entity[Type='TitleEntity']");
  ASSERT_TRUE(title);
  EXPECT_NE(title.xml().find(com::Trim(drawn.Text())), std::string::npos);
  // The nets tree shows it under the current net.
  bool listed = false;
  for (QTreeWidgetItemIterator it(documentWindow().trees()->netsTree()); *it; ++it)
    if ((*it)->data(0, Qt::UserRole).toString().toStdString() == General::MakeKey(std::stoi(subNetId)))
      listed = (*it)->parent() && (*it)->parent()->data(0, Qt::UserRole).toString().toStdString() ==
                                      General::MakeKey(document().CurrentNetId());
  EXPECT_TRUE(listed);
}

// The nets the nets tree lists, by key.
std::vector<std::string> ListedNets(QTreeWidget& pTree) {
  std::vector<std::string> keys;
  for (QTreeWidgetItemIterator it(&pTree); *it; ++it)
    keys.push_back((*it)->data(0, Qt::UserRole).toString().toStdString());
  return keys;
}

TEST_F(DrawingTools, ARefinedActivityIsOneUndoStepThatTakesItsSubNetAlongAndKeepsTheStepsBefore) {
  const int32_t first = lastEntityId() + 1;
  const xml::Node lastNetId =
      document().Nets().ownerDocument().selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId");
  const std::string netsBefore = lastNetId.text();
  const size_t nets = document().Nets().selectNodes("Net").size();
  QTreeWidget& tree = *documentWindow().trees()->netsTree();
  const std::vector<std::string> listed = ListedNets(tree);
  action("ID_Activity")->trigger();
  Press({300, 200});
  action("ID_RefinedActivity")->trigger();
  Press({300, 400});
  const std::string refined = General::MakeKey(first + 1);
  ASSERT_NE(flow().nodes().find(refined), nullptr);
  ASSERT_EQ(document().Nets().selectNodes("Net").size(), nets + 1);
  ASSERT_EQ(ListedNets(tree).size(), listed.size() + 1);

  document().Undo();
  EXPECT_EQ(flow().nodes().find(refined), nullptr);
  EXPECT_NE(flow().nodes().find(General::MakeKey(first)), nullptr) << "the activity drawn before stays";
  EXPECT_EQ(document().Nets().selectNodes("Net").size(), nets);
  EXPECT_EQ(
      document().Nets().ownerDocument().selectSingleNode("/BPDefinition/KorvanBPGraph/LastNetId").text(),
      netsBefore);
  EXPECT_EQ(ListedNets(tree), listed);
  // The step before is still there to undo, and both come back by redo.
  ASSERT_TRUE(document().CanUndo());
  document().Redo();
  EXPECT_NE(flow().nodes().find(refined), nullptr);
  EXPECT_EQ(ListedNets(tree).size(), listed.size() + 1);
  const xml::Node entity = VireoCanvas::EntityById(net(), first + 1);
  ASSERT_TRUE(entity);
  EXPECT_TRUE(VireoCanvas::NetById(document().Nets(), std::stoi(Text(entity, "SubNetId"))));
  document().Undo();
  document().Undo();
  EXPECT_EQ(flow().nodes().find(General::MakeKey(first)), nullptr);
  EXPECT_FALSE(document().CanUndo());
  EXPECT_TRUE(logger.calls.empty());
}

// The example's two profiles; the first already holds a record for the frame about to be drawn.
TEST_F(DrawingTools, AFrameLiesBehindTheShapesAndEveryProfileHoldsOneRecordOfItWithItsRight) {
  const int32_t frameId = lastEntityId() + 1;
  cDocument& drawing = Open("Frames.wfz", [frameId](xml::Document& example) {
    const xml::Node entities = example.selectSingleNode(std::string(kProcess) + "/Profiles/Profile/Entities");
    xml::Document record;
    ASSERT_TRUE(
        record.loadXML("<Entity><Type>Organizational_Frame</Type><NetId>1</NetId><SubNetId>0</SubNetId>"
                       "<EntityId>" +
                       std::to_string(frameId) +
                       "</EntityId><Rights><Right><Type>Execute</Type></Right></Rights></Entity>"));
    entities.appendChild(record.documentElement().cloneNode(true));
  });
  ASSERT_EQ(&drawing, &document());
  // Over the first shape of the net, which then stays in front of the frame.
  const diagram::FlowNode& covered = flow().nodes().Item(1);
  const QPointF over = documentWindow().AddFlow()->toWindow(covered.bounds().center());
  action("ID_OrganizationalFrame")->trigger();
  Press(over.toPoint());

  const std::string key = General::MakeKey(frameId);
  EXPECT_EQ(flow().nodes().Item(1).Key(), key);
  // Its number stands below every other shape's, so that the net draws it first; the others keep
  // theirs.
  const int frameIndex = std::stoi(Text(VireoCanvas::EntityById(net(), frameId), "Properties/Index"));
  for (const xml::Node& entity : net().selectNodes("Entities/Entity")) {
    if (Text(entity, "EntityId") == std::to_string(frameId)) continue;
    EXPECT_LT(frameIndex, std::stoi(Text(entity, "Properties/Index"))) << Text(entity, "EntityId");
  }
  std::vector<std::string> records;
  for (const xml::Node& profile : process().selectNodes("Profiles/Profile")) {
    std::string rights;
    int count = 0;
    for (const xml::Node& entity : profile.selectNodes("Entities/Entity"))
      if (Text(entity, "NetId") == "1" && Text(entity, "EntityId") == std::to_string(frameId)) {
        ++count;
        for (const xml::Node& right : entity.selectNodes("Rights/Right")) rights += Text(right, "Type");
        EXPECT_EQ(Text(entity, "Type"), "Organizational_Frame");
        EXPECT_EQ(Text(entity, "SubNetId"), "0");
      }
    records.push_back(Text(profile, "PrfId") + " " + std::to_string(count) + " " + rights);
  }
  EXPECT_EQ(records, (std::vector<std::string>{"Clerk 1 Execute", "Boss's \"desk\" 1 ViewInTrace"}));
}

TEST_F(DrawingTools, WithTheLockOnEveryPressDrawsAnotherShapeUntilThePointerIsChosen) {
  const int32_t last = lastEntityId();
  action("ID_Lock_UnlockDrawing")->trigger();
  EXPECT_TRUE(document().DrawingLocked());
  action("ID_Activity")->trigger();
  // Chosen again, the tool stays pressed and armed.
  action("ID_Activity")->trigger();
  EXPECT_TRUE(action("ID_Activity")->isChecked());
  Press({300, 200});
  Press({500, 300});

  for (int32_t id : {last + 1, last + 2}) {
    const xml::Node entity = VireoCanvas::EntityById(net(), id);
    ASSERT_TRUE(entity) << id;
    EXPECT_EQ(ModelOf(entity), "activity N/M");
  }
  EXPECT_TRUE(document().IsDrawing());
  EXPECT_TRUE(ShowsDrawingPointer());
  EXPECT_TRUE(action("ID_Activity")->isChecked());
  EXPECT_TRUE(tools.empty());
  // One undo step each.
  document().Undo();
  EXPECT_TRUE(document().CanUndo());
  document().Undo();
  EXPECT_FALSE(document().CanUndo());

  action("ID_Mouse")->trigger();
  EXPECT_FALSE(document().IsDrawing());
  EXPECT_TRUE(action("ID_Mouse")->isChecked());
  EXPECT_EQ(viewport().cursor().shape(), Qt::ArrowCursor);
  // Unlocked again, one press draws one shape.
  action("ID_Lock_UnlockDrawing")->trigger();
  EXPECT_FALSE(document().DrawingLocked());
  action("ID_State")->trigger();
  Press({300, 200});
  EXPECT_FALSE(document().IsDrawing());
}

TEST_F(DrawingTools, AToolWithoutAShapeDrawsNothingAndStillEndsDrawing) {
  const std::string before = net().xml();
  const int32_t shapes = flow().nodes().Count();
  document().DiagramToolClick("ID_Legend", true);
  EXPECT_TRUE(document().IsDrawing());
  Press({300, 200});

  EXPECT_EQ(net().xml(), before);
  EXPECT_EQ(flow().nodes().Count(), shapes);
  EXPECT_FALSE(document().CanUndo());
  EXPECT_FALSE(document().DocumentChanged());
  EXPECT_FALSE(document().IsDrawing());
  EXPECT_EQ(tools, std::vector<std::string>{"ID_Mouse pressed"});
}

TEST_F(DrawingTools, OnlyALeftPressInDrawingModeWithoutAnActivityPickDraws) {
  const int32_t shapes = flow().nodes().Count();
  // In pointer mode a press selects.
  Press({300, 200});
  action("ID_Activity")->trigger();
  QTest::mouseClick(&viewport(), Qt::RightButton, {}, {300, 200});
  document().AssigningActivity = true;
  Press({300, 200});
  EXPECT_EQ(flow().nodes().Count(), shapes);
  EXPECT_TRUE(document().IsDrawing());
  document().AssigningActivity = false;
  Press({300, 200});
  EXPECT_EQ(flow().nodes().Count(), shapes + 1);
}

// A shape whose model objects or sub-net cannot be made is not left behind half made.
struct FailureCase {
  const char* tool;
  // Breaks the open document.
  std::function<void(const xml::Document&)> breakIt;
  // The location of the step that fails.
  const char* failedIn;
};

std::ostream& operator<<(std::ostream& out, const FailureCase& c) { return out << c.tool; }

class FailingTool : public DrawingTools, public testing::WithParamInterface<FailureCase> {};

TEST_P(FailingTool, LeavesTheNetAndTheModelAsTheyWereReportsAndStaysInDrawingMode) {
  GetParam().breakIt(document().Nets().ownerDocument());
  const std::string net = document().CurrentNet().xml();
  const std::string model = process().xml();
  const size_t nets = document().Nets().selectNodes("Net").size();
  const int32_t shapes = flow().nodes().Count();
  tools.clear();
  action(GetParam().tool)->trigger();
  Press({300, 200});

  EXPECT_EQ(document().CurrentNet().xml(), net);
  EXPECT_EQ(process().xml(), model);
  EXPECT_EQ(document().Nets().selectNodes("Net").size(), nets);
  EXPECT_EQ(flow().nodes().Count(), shapes);
  EXPECT_FALSE(document().CanUndo());
  EXPECT_TRUE(document().IsDrawing());
  EXPECT_TRUE(tools.empty());
  // Reported once, with the location of the step that failed and of the mouse handler only.
  ASSERT_EQ(ui.messages.size(), 1u);
  ASSERT_FALSE(logger.calls.empty());
  const std::string source = logger.calls[0].source;
  const std::string expected = std::string(GetParam().failedIn) + " cDocument.AddFlow_MouseDown() ";
  EXPECT_EQ(source.substr(source.size() - std::min(source.size(), expected.size())), expected) << source;
}

INSTANTIATE_TEST_SUITE_P(
    Drawing, FailingTool,
    testing::Values(
        // The process's id counter is full.
        FailureCase{"ID_Activity",
                    [](const xml::Document& open) {
                      open.selectSingleNode(std::string(kProcess) + "/LastEntityId")
                          .setText(std::to_string(std::numeric_limits<int32_t>::max()));
                    },
                    " cDocument.AddEntityToBusinessProcess() "},
        // The folder of the net template is gone, so the sub-net cannot be made.
        FailureCase{"ID_RefinedActivity",
                    [](const xml::Document& open) {
                      open.selectSingleNode("/BPDefinition/Properties/NetPatternPath").setText("/Nowhere");
                    },
                    " cNet.Create()  cDocument.AddNet() "}),
    [](const auto& info) { return std::string(info.param.tool); });

TEST_F(DrawingTools, TheDocumentThatLosesTheFocusGoesBackToThePointer) {
  cDocument& first = document();
  action("ID_Activity")->trigger();
  cDocument& second = Open("Second.wfz");
  ASSERT_NE(&first, &second);
  EXPECT_FALSE(first.IsDrawing());
  EXPECT_EQ(first.ofrmDocument()->Diagram().mousePointer(), diagram::kPointerDefault);
  EXPECT_TRUE(first.ofrmDocument()->Diagram().canDraw());
  EXPECT_EQ(first.CurrentTool(), "ID_Activity");
  EXPECT_EQ(tools, std::vector<std::string>{"ID_Mouse pressed"});
  EXPECT_TRUE(action("ID_Mouse")->isChecked());
  // Activating the document that is active already changes nothing.
  action("ID_State")->trigger();
  tools.clear();
  dynamic_cast<frmDocument*>(second.ofrmDocument())->Activate();
  EXPECT_TRUE(second.IsDrawing());
  EXPECT_TRUE(tools.empty());
}

// Run with --gtest_also_run_disabled_tests under a display to see the example with an activity
// drawn on it.
TEST_F(DrawingTools, DISABLED_ShowsANewActivityForAWhile) {
  window().show();
  action("ID_Activity")->trigger();
  Press({730, 420});
  QTimer::singleShot(6000, &App(), &QApplication::quit);
  QApplication::exec();
}

}  // namespace
