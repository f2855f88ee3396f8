/*
 * Tests the document window with the example process loaded: the nets tree, the docking panels
 * around the diagram, skins, the flashing of a shape, the relaying of panel events, drawing and
 * closing. The fixture loads the document, picks its nets and builds a window on them; a test then
 * usually sets its flags and calls Activate(), because the panels are docked and the diagram is
 * placed at the first activation. Layout expectations are computed from the window size, the
 * panels' first sizes and the title bar's own height. User messages and log entries are collected
 * by the home in `ui` and `logger`.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QToolButton>
#include <QTreeWidget>
#include <QWheelEvent>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "TabDock.h"
#include "cAttributes.h"
#include "cCustomize.h"
#include "cProfiles.h"
#include "cTasks.h"
#include "diagram/flow_diagram.h"
#include "frmDocument.h"
#include "frmDocumentation.h"
#include "frmTasks.h"
#include "frmTrees.h"
#include "net/cNet.h"
#include "qt/diagram/colour_map.h"
#include "qt/diagram/flow_diagram_view.h"
#include "qt_app.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using testing::HasSubstr;
using VireoStudio::DiagramPlace;

// With this size the side panel may take up to 900 / 3 = 300 pixels of width and the panels above
// and below up to 700 / 2 = 350 of height together, so the first sizes, 272 and 2 * 166 = 332, fit
// without being cut.
constexpr int kWidth = 900;
constexpr int kHeight = 700;
// The docking panels' first sizes in pixels.
constexpr int kPanelHeight = 166;
constexpr int kPanelWidth = 272;

// `button` is the one that caused the event and `buttons` those held after it: a press has the
// left button in both, a move has none as its cause, a release none as held. The event is handled
// before the call returns.
void SendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button,
               Qt::MouseButtons buttons) {
  QMouseEvent event(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, buttons, Qt::NoModifier);
  QApplication::sendEvent(target, &event);
}

// Drags `handle` by `by` with the left button.
void Drag(QWidget* handle, QPoint by) {
  // A point just inside the handle, in the handle's own coordinates. The move and the release go
  // to the same widget even when their point lies outside it, as with a grabbed mouse.
  const QPoint from(2, 2);
  SendMouse(handle, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
  SendMouse(handle, QEvent::MouseMove, from + by, Qt::NoButton, Qt::LeftButton);
  SendMouse(handle, QEvent::MouseButtonRelease, from + by, Qt::LeftButton, Qt::NoButton);
}

// The example document opened in a document window, its nets in the trees panel.
class DocumentWindow : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    studio_test::App();
    StudioHome::SetUp();
    // `nets` is a node of `document`, so the document has to be loaded before it is selected and
    // before a window is built on it.
    ASSERT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz"))) << document.parseError().reason;
    nets = document.documentElement().selectSingleNode("KorvanBPGraph/Nets");
    window = NewWindow();
  }
  void TearDown() override {
    // The window is destroyed while the home it works with is still set up.
    window.reset();
    StudioHome::TearDown();
  }

  // Builds a window that is filled but not yet activated. Tests that need a window of another size
  // or in its first state replace `window` with a new one from here.
  std::unique_ptr<frmDocument> NewWindow(QSize size = {kWidth, kHeight}) {
    auto made = std::make_unique<frmDocument>();
    made->resize(size);
    // Subscribed before the nets are filled in, so an id raised by the filling would be recorded
    // too; tests that compare `changed` as a whole thus also show that filling raises none.
    made->ChangeNetEvent.Subscribe([this](int32_t id) { changed.push_back(id); });
    made->SetNets(nets);
    made->RefreshNets(nets, 1);
    return made;
  }

  // Taken from the label instead of a fixed number, because the height depends on the font in use.
  int title() const { return window->PanelNet()->sizeHint().height(); }
  // The panels are numbered from 1: 1 above, 2 below, 3 on the left, and 4, which the window's own
  // three forms leave free. The result is null when the dock has no such panel.
  QWidget* panel(int number) const {
    return window->dock()->findChild<QWidget*>(QString("Panel%1").arg(number));
  }
  QWidget* handle(int number) const { return panel(number)->findChild<QWidget*>("Handle"); }
  // The place the window computed, as a rectangle that can be compared with a widget's geometry.
  QRect viewRect() const {
    const DiagramPlace p = window->diagramPlace();
    return {p.Left, p.Top, p.Width, p.Height};
  }

  // Each net id shown in the tree with the id of the net it hangs under (0 at the root).
  std::map<int32_t, int32_t> shownParents() const {
    // The key stored with a tree node is two characters followed by the net's id; mid(2) cuts the
    // two off. A node without a parent gets 0, the value a top net has as NetParentId in the
    // document, so the map can be compared with one read from there.
    std::map<int32_t, int32_t> out;
    auto id = [](QTreeWidgetItem* node) { return node->data(0, Qt::UserRole).toString().mid(2).toInt(); };
    for (QTreeWidgetItemIterator it(window->trees()->netsTree()); *it; ++it)
      out[id(*it)] = (*it)->parent() ? id((*it)->parent()) : 0;
    return out;
  }

  // Makes a skin holding `colours` the current one.
  // A skin with the given colours; the skin's other colours are present and not set.
  void UseSkin(const std::string& colours) {
    // Adds an empty element for each listed colour that `colours` does not name. The search is for
    // the name without its closing bracket, so that `<SplitterBackColor/>` counts as named as
    // well. Given FormBackColor alone, the other eight are added empty.
    std::string skin = colours;
    for (const char* name :
         {"ButtonBackColor", "FormForeColor", "TitleNetForeColor", "SplitterBackColor", "FormBackColor",
          "ApplicationBackColor", "TabBackColor", "ToolbarBackColor", "ToolbarForeColor"})
      if (colours.find(std::string("<") + name) == std::string::npos) skin += std::string("<") + name + "/>";
    testkit::WriteAll(home.file("Test.sk"), "<Skin>" + skin + "</Skin>");
    // The skin is made current by folder and by name, the name without the ".sk" ending. The
    // window takes it up when ChangeSettings() is called.
    const cCustomize settings;
    settings.SetSkinsPath(home.path());
    settings.SetCurrentSkin("Test");
  }

  xml::Node process() const {
    return document.documentElement().selectSingleNode("KorvanBPEngine/BusinessProcess");
  }

  // Declared before `window`, so it is destroyed after it: the window works on nodes of this
  // document.
  xml::Document document;
  xml::Node nets;
  std::unique_ptr<frmDocument> window;
  // The ids raised by ChangeNetEvent, in order, from whichever window NewWindow() made during the
  // test.
  std::vector<int32_t> changed;
};

TEST_F(DocumentWindow, NetsTreeListsTheNetsUnderTheirParentsFromTheFirstTopNet) {
  // The expectation is read from the document itself, net id to parent id, so it follows the
  // example when nets are added below the first top net.
  std::map<int32_t, int32_t> expected;
  for (const xml::Node& net : nets.selectNodes("Net"))
    expected[std::stoi(net.selectSingleNode("NetId").text())] =
        std::stoi(net.selectSingleNode("NetParentId").text());
  expected.erase(6);  // a second top net is not shown
  EXPECT_EQ(shownParents(), expected);
  EXPECT_TRUE(window->trees()->netsTree()->topLevelItem(0)->font(0).bold());
  EXPECT_EQ(window->trees()->netsTree()->topLevelItem(0)->text(0), "Claims");
}

TEST_F(DocumentWindow, OpeningANetRaisesItsIdAndMarksIt) {
  QTreeWidget* tree = window->trees()->netsTree();
  QTreeWidgetItem* sub = tree->topLevelItem(0)->child(0);
  // A real double-click makes the item current before the signal comes, so the test does the same
  // and then emits the signal itself, with no need for the item's place on the screen.
  tree->setCurrentItem(sub);
  emit tree->itemDoubleClicked(sub, 0);
  const int32_t id = sub->data(0, Qt::UserRole).toString().mid(2).toInt();
  // The id is raised once, and the bold mark moves from the top net to the opened one.
  EXPECT_EQ(changed, std::vector<int32_t>{id});
  EXPECT_TRUE(sub->font(0).bold());
  EXPECT_FALSE(tree->topLevelItem(0)->font(0).bold());
  EXPECT_EQ(window->trees()->currentNetId(), id);
}

// Net 2 hangs under net 1, and a further net with id 1 hangs under net 2, so following the
// children goes 1, 2, 1 and would never end. The fill must stop with an error instead of
// recursing.
TEST_F(DocumentWindow, LoopingParentChainIsReportedNotWalked) {
  xml::Document looping;
  ASSERT_TRUE(looping.loadXML(
      "<Nets><Net><NetId>1</NetId><NetParentId>0</NetParentId><Description>A</Description></Net>"
      "<Net><NetId>2</NetId><NetParentId>1</NetParentId><Description>B</Description></Net>"
      "<Net><NetId>1</NetId><NetParentId>2</NetParentId><Description>again</Description></Net></Nets>"));
  EXPECT_THROW(window->trees()->FillNets(looping.documentElement(), -1), com::ComError);
}

TEST_F(DocumentWindow, DiagramTakesTheSpaceTheShownPanelsLeave) {
  // The expected top and height leave the net title bar out.
  struct Case {
    const char* name;
    bool tasks, documentation, trees;
    QSize size;
    int left, top, width, height;
  };
  // Short names for the table below. All shown gives left 272, top 166, width 900 - 272 = 628 and
  // height 700 - 332 = 368, before the title bar is taken off.
  const int H = kPanelHeight, W = kPanelWidth;
  // In the 250 by 300 window the tree panel is cut to 250 / 3 = 83, which leaves 167 for the
  // diagram. The panels above and below share 150, so each gets 75 and the diagram keeps 150.
  const Case cases[] = {
      {"all hidden", false, false, false, {kWidth, kHeight}, 0, 0, kWidth, kHeight},
      {"all shown", true, true, true, {kWidth, kHeight}, W, H, kWidth - W, kHeight - 2 * H},
      {"trees only", false, false, true, {kWidth, kHeight}, W, 0, kWidth - W, kHeight},
      {"documentation only", false, true, false, {kWidth, kHeight}, 0, 0, kWidth, kHeight - H},
      {"tasks only", true, false, false, {kWidth, kHeight}, 0, H, kWidth, kHeight - H},
      // The sides take at most a third of the width, above and below at most half of the height.
      {"window smaller than the panels", true, true, true, {250, 300}, 83, 75, 167, 150},
  };
  for (const Case& c : cases) {
    // A new window for each case, since the Show flags are read when the panels are docked, at the
    // first activation; they are therefore set before Activate().
    window = NewWindow(c.size);
    window->ShowTasks = c.tasks;
    window->ShowDocumentation = c.documentation;
    window->ShowTrees = c.trees;
    window->Activate();
    // The title bar sits on top of the diagram's column and takes its height from it: the top
    // moves down by title() and the height shrinks by as much, but not below zero.
    const DiagramPlace expected{c.left, c.top + title(), c.width, std::max(0, c.height - title())};
    EXPECT_EQ(window->diagramPlace(), expected) << c.name;
    EXPECT_EQ(window->AddFlow()->geometry(), viewRect()) << c.name;
    // The title bar starts where the column starts and is as wide as the diagram, so it does not
    // reach over the tree panel.
    EXPECT_EQ(window->PanelNet()->geometry(), QRect(c.left, c.top, expected.Width, title())) << c.name;
    // Tasks above, documentation below, trees on the left.
    EXPECT_TRUE(panel(1)->isAncestorOf(window->tasks())) << c.name;
    EXPECT_TRUE(panel(2)->isAncestorOf(window->documentation())) << c.name;
    EXPECT_TRUE(panel(3)->isAncestorOf(window->trees())) << c.name;
    EXPECT_EQ(window->dock()->FormShown("frmTasks"), c.tasks) << c.name;
  }
}

TEST_F(DocumentWindow, DockingEventsBeforeTheFirstActivationDoNothing) {
  std::vector<std::string> raised;
  window->ShowFormEvent.Subscribe([&](std::string name) { raised.push_back("show " + name); });
  window->HideFormEvent.Subscribe([&](std::string name) { raised.push_back("hide " + name); });
  // The dock must be reachable by its object name and be the one that dock() returns.
  TabDock* dock = window->findChild<TabDock*>("TabDock");
  ASSERT_EQ(dock, window->dock());
  auto* extra = new QWidget;
  // The window's own forms are not docked yet, so a form put into panel 4 gives the dock something
  // to size, hide, show and drag.
  dock->AddForm(extra, 1, 4, "extra", 0);
  dock->SetPanelSize(4, 100);
  dock->FormHide("extra");
  dock->FormShow("extra");
  Drag(handle(4), {-40, 0});
  window->resize(800, 600);
  EXPECT_TRUE(raised.empty());
  // Neither the dock's changes nor the resize computed a layout: the place still equals a default
  // one and the diagram is still hidden.
  EXPECT_EQ(window->diagramPlace(), DiagramPlace{});
  EXPECT_FALSE(window->AddFlow()->isVisibleTo(window.get()));
  // The panels are docked at the first activation only: before it no panel of that name exists.
  window->FormHide("frmTasks");
  EXPECT_TRUE(raised.empty());
  // The unknown name is told to the user in a message that holds the method's location, and is not
  // thrown to the caller.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_THAT(ui.messages[0].text, HasSubstr(" frmDocument.FormHide() "));
}

TEST_F(DocumentWindow, ShowingAndHidingAPanelRaisesItsNameAndLaysOutAgain) {
  std::vector<std::string> raised;
  window->ShowFormEvent.Subscribe([&](std::string name) { raised.push_back("show " + name); });
  window->HideFormEvent.Subscribe([&](std::string name) { raised.push_back("hide " + name); });
  // Left out at the activation, so that the later FormShow() has a panel to bring in and the
  // diagram's top has to move.
  window->ShowTasks = false;
  window->Activate();
  window->FormShow("frmTasks");
  EXPECT_EQ(window->diagramPlace().Top, kPanelHeight + title());
  // The close button of the panel below hides the documentation panel.
  panel(2)->findChild<QToolButton*>("cmdClose")->click();
  // FormShow() raises the show event and the panel's close button the hide event, both with the
  // form's name and in the order they happened.
  EXPECT_EQ(raised, (std::vector<std::string>{"show frmTasks", "hide frmDocumentation"}));
  EXPECT_FALSE(window->dock()->PanelInUse(2));
  EXPECT_FALSE(panel(2)->isVisibleTo(window.get()));
  // The documentation panel's 166 pixels go back to the diagram, while the task panel above still
  // takes its own.
  EXPECT_EQ(window->diagramPlace().Height, kHeight - kPanelHeight - title());
  EXPECT_EQ(window->AddFlow()->geometry(), viewRect());
}

TEST_F(DocumentWindow, DraggingAPanelHandleResizesThePanelAndTheDiagram) {
  struct Case {
    int panel;
    QPoint by;
    // The size expected after the drag, measured across the dragged edge: the height for panels 1
    // and 2, the width for panel 3.
    int size;
  };
  // Inner edges: panel 1 its bottom, panel 2 its top, panel 3 its right.
  // A drag beyond the panels' share stops at it.
  const Case cases[] = {{3, {20, 0}, kPanelWidth + 20},
                        {3, {200, 0}, kWidth / 3},
                        {3, {-400, 0}, 5},
                        {2, {0, -15}, kPanelHeight + 15},
                        {1, {0, 10}, kPanelHeight + 10},
                        {1, {0, 100}, kHeight / 2 - kPanelHeight}};
  // Panel 3 dragged by 200 would be 472 wide and stops at 900 / 3 = 300; dragged by -400 it keeps
  // a minimum of 5. Panel 1 dragged by 100 would be 266 high, but the panel below already has 166
  // of the 350 they share, so it stops at 184. Panel 2 grows when its edge moves up, hence -15
  // gives 181.
  for (const Case& c : cases) {
    window = NewWindow();
    window->Activate();
    Drag(handle(c.panel), c.by);
    EXPECT_EQ(window->dock()->PanelSize(c.panel), c.size) << c.panel;
    // The expected layout comes from PlaceDiagram() with the first sizes, of which the dragged
    // panel's is replaced. Panels count from 1 and the array from 0; the last entry, panel 4, is
    // not in use.
    std::array<VireoStudio::DockPanelUse, 4> use{
        {{true, kPanelHeight}, {true, kPanelHeight}, {true, kPanelWidth}, {}}};
    use[size_t(c.panel - 1)].size = c.size;
    EXPECT_EQ(window->diagramPlace(), VireoStudio::PlaceDiagram(kWidth, kHeight, title(), use)) << c.panel;
    EXPECT_EQ(window->AddFlow()->geometry(), viewRect()) << c.panel;
    const QRect holder = panel(c.panel)->geometry();
    // The holder widget itself must have the new size, not just the dock's record of it.
    EXPECT_EQ(c.panel <= 2 ? holder.height() : holder.width(), c.size) << c.panel;
  }
}

TEST_F(DocumentWindow, FirstActivationHandsTheTreesPanelTheDocumentsReferences) {
  auto attributes = std::make_shared<cAttributes>();
  attributes->SetAttributesXML(process().selectSingleNode("Attributes"));
  auto profiles = std::make_shared<cProfiles>();
  const xml::Node languages = document.documentElement().selectSingleNode("Languages");
  // The attributes and profiles are set before the first activation, because that is when the tree
  // panel receives them.
  window->InitAttributes(languages, attributes);
  window->Profiles = profiles;
  int activations = 0;
  window->ActivateFormEvent.Subscribe([&] { ++activations; });
  window->Activate();
  window->Activate();
  // The activation event is raised at each of the two calls, although the docking belongs to the
  // first.
  EXPECT_EQ(activations, 2);
  // The very same objects are expected, not equal copies, so a change made in the tree panel is a
  // change to the document's own.
  EXPECT_EQ(window->trees()->oAttributes, attributes);
  EXPECT_EQ(window->trees()->oProfiles, profiles);
  EXPECT_EQ(window->trees()->oLanguages, languages);
  EXPECT_EQ(window->GetProfilesFromTree(), profiles);
  // The window itself is never shown in this test, so isVisible() would be false for its children.
  // isVisibleTo() tells whether a child would be seen if the window were.
  EXPECT_TRUE(window->AddFlow()->isVisibleTo(window.get()));
  EXPECT_TRUE(window->PanelNet()->isVisibleTo(window.get()));
  // These controls must exist as children of the window, yet stay hidden after activation.
  for (const char* holder : {"txtHeader", "txtFooter"}) {
    ASSERT_NE(window->findChild<QLineEdit*>(holder), nullptr) << holder;
    EXPECT_FALSE(window->findChild<QLineEdit*>(holder)->isVisibleTo(window.get())) << holder;
  }
  ASSERT_NE(window->findChild<QWidget*>("ShapeBorder"), nullptr);
  EXPECT_FALSE(window->findChild<QWidget*>("ShapeBorder")->isVisibleTo(window.get()));
}

TEST_F(DocumentWindow, InADocumentAreaTheWindowIsActivatedWithItsFrame) {
  QMdiArea area;
  int activations = 0;
  window->ActivateFormEvent.Subscribe([&] { ++activations; });
  // The area wraps the window in a frame and becomes its parent, while `window` still owns it as
  // well.
  QMdiSubWindow* frame = area.addSubWindow(window.get());
  area.show();
  frame->show();
  area.setActiveSubWindow(frame);
  // Showing the frame and making it the active one may each activate the window, so the count has
  // a lower bound and no exact value.
  EXPECT_GE(activations, 1);
  EXPECT_TRUE(window->AddFlow()->isVisibleTo(window.get()));
  // Closing the frame asks the document, which can keep the window open.
  int asked = 0;
  window->CloseFormEvent.Subscribe([&] { ++asked; });
  window->CancelUnload = 1;
  // Closing the frame reaches the window's own close handling; with CancelUnload at 1 the close is
  // refused.
  EXPECT_FALSE(frame->close());
  EXPECT_EQ(asked, 1);
  // This must happen before `area` leaves scope: the area deletes its frames with their contents,
  // and `window` would then delete the same object again.
  window.reset();  // takes its frame along
}

TEST_F(DocumentWindow, SkinColoursTheWindowAndTheShownPanels) {
  window->ShowTasks = false;
  window->Activate();
  UseSkin(
      "<TitleNetForeColor>0000FF</TitleNetForeColor><FormBackColor>00FF00</FormBackColor>"
      "<SplitterBackColor>FF0000</SplitterBackColor>");
  window->ChangeSettings();
  // The skin writes blue first and red last: "0000FF" is red, "00FF00" green and "FF0000" blue.
  // Each of the three settings has a colour of its own, so a mix-up between them would show.
  const QColor red(255, 0, 0), green(0, 255, 0), blue(0, 0, 255);
  // Run once after the colours are applied and once after a skin without them, with the same
  // expectations.
  auto check = [&](const char* step) {
    EXPECT_EQ(window->PanelNet()->palette().color(QPalette::WindowText), red) << step;
    EXPECT_EQ(window->palette().color(QPalette::Window), green) << step;
    EXPECT_EQ(window->PanelNet()->palette().color(QPalette::Window), blue) << step;
    EXPECT_EQ(window->dock()->Color(), blue) << step;
    EXPECT_EQ(panel(3)->palette().color(QPalette::Window), blue) << step;
    EXPECT_EQ(window->documentation()->palette().color(QPalette::Window), green) << step;
    // The hidden task panel gets no skin of its own.
    EXPECT_FALSE(window->tasks()->testAttribute(Qt::WA_SetPalette)) << step;
  };
  check("skin applied");
  // Three forms of a missing colour: an empty element, one with a blank and a self-closed one.
  // Each must leave the colour that was set before, without a message.
  UseSkin("<TitleNetForeColor></TitleNetForeColor><FormBackColor> </FormBackColor><SplitterBackColor/>");
  window->ChangeSettings();
  check("a skin without colours keeps them");
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages.front().text);
}

TEST_F(DocumentWindow, FlashAlternatesNoOutlineAndARedOutlineThenRestoresTheShape) {
  // Diagram colours keep red in the lowest byte, so this value is red and not blue.
  constexpr int32_t kRed = 0x0000FF;
  diagram::FlowNode& shape = window->Diagram().nodes().Add(100, 100, 400, 300);
  shape.setKey("K|7");
  // Style, width and colour all differ from a new shape's 0, 1 and 0, so the last tick can be told
  // from a reset to the defaults.
  shape.setDrawStyle(2);
  shape.setDrawColor(0x123456);
  shape.setDrawWidth(3);
  // An unknown key is refused with error 5 before the timer is started.
  EXPECT_COM_ERROR(window->FlashEntity(true, "K|99"), 5, " frmDocument.FlashEntity() ");
  EXPECT_FALSE(window->flashTimer()->isActive());

  struct Look {
    int32_t style, width, colour;
    bool operator==(const Look&) const = default;
  };
  auto look = [&] { return Look{shape.DrawStyle(), shape.DrawWidth(), shape.DrawColor()}; };
  // The outline is hidden by style 5. `none` has width 2 and red because it follows a red tick,
  // which has already changed both.
  const Look saved{2, 3, 0x123456}, none{5, 2, kRed}, redLine{0, 2, kRed};
  // Eleven ticks: the first changes the style alone and keeps the shape's width and colour, ticks
  // 2 to 10 go between the red outline and none, and tick 11 puts back the saved look. At 250 ms
  // each that is 2.75 seconds.
  const std::vector<Look> ticks = {{5, 3, 0x123456}, redLine, none,    redLine, none, redLine, none,
                                   redLine,          none,    redLine, saved};
  for (int round = 0; round < 2; ++round) {  // the second round starts again from tick 1
    window->FlashEntity(true, "K|7");
    EXPECT_TRUE(window->flashTimer()->isActive());
    EXPECT_EQ(window->flashTimer()->interval(), 250);
    for (size_t tick = 0; tick < ticks.size(); ++tick) {
      // The tick is called directly, so the test neither waits for the timer nor depends on its
      // timing.
      window->tmrFlash_Timer();
      EXPECT_EQ(look(), ticks[tick]) << "round " << round << " tick " << tick + 1;
    }
    // The tick that restores the shape also stops the timer.
    EXPECT_FALSE(window->flashTimer()->isActive());
  }
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DocumentWindow, ASecondFlashGivesTheFirstShapeItsLookBack) {
  diagram::FlowNode& first = window->Diagram().nodes().Add(100, 100, 400, 300);
  first.setKey("K|1");
  diagram::FlowNode& second = window->Diagram().nodes().Add(700, 100, 400, 300);
  second.setKey("K|2");
  window->FlashEntity(true, "K|1");
  window->tmrFlash_Timer();
  // After two ticks the first shape has the red outline of width 2, so there is a changed look to
  // give back.
  window->tmrFlash_Timer();
  window->FlashEntity(true, "K|2");
  // The first shape's default look is back as soon as the second flash starts, before another
  // tick.
  EXPECT_EQ(first.DrawStyle(), 0);
  EXPECT_EQ(first.DrawWidth(), 1);
  EXPECT_EQ(first.DrawColor(), 0);
  window->tmrFlash_Timer();
  // The second flash begins at its own tick 1, which hides the outline, and its ticks no longer
  // touch the first shape.
  EXPECT_EQ(second.DrawStyle(), 5);
  EXPECT_EQ(first.DrawStyle(), 0);
}

// Showing another net while a shape flashes must not put up a message on every tick.
TEST_F(DocumentWindow, AShapeGoneDuringAFlashEndsTheFlashWithoutAMessage) {
  diagram::FlowNode& shape = window->Diagram().nodes().Add(100, 100, 400, 300);
  shape.setKey("K|7");
  window->FlashEntity(true, "K|7");
  window->tmrFlash_Timer();
  // Selecting and deleting takes the shape out of the diagram; from here on the reference `shape`
  // must not be used.
  window->Diagram().setSelectedNode(&shape);
  window->Diagram().deleteSelection();
  // This tick finds no shape for the flash and has to stop the timer.
  window->tmrFlash_Timer();
  EXPECT_FALSE(window->flashTimer()->isActive());
  EXPECT_TRUE(ui.messages.empty()) << (ui.messages.empty() ? "" : ui.messages.front().text);

  // A later flash starts again from its first tick.
  diagram::FlowNode& next = window->Diagram().nodes().Add(100, 100, 400, 300);
  // The new shape has another key and shows style 5 after one tick, so no count is left over from
  // the flash that was cut short.
  next.setKey("K|8");
  window->FlashEntity(true, "K|8");
  window->tmrFlash_Timer();
  EXPECT_EQ(next.DrawStyle(), 5);
  EXPECT_TRUE(window->flashTimer()->isActive());
}

TEST_F(DocumentWindow, AnErrorOfADiagramControlIsLoggedOnceAndTheControlShowsNothing) {
  // A message the view showed by itself would go through these services and be found in
  // `ui.messages`.
  window->AddFlow()->setUiServices(&ui);
  // Stands in for a document handler that fails during a mouse press. The error has to end in the
  // log with the window's location put in front of the handler's.
  window->Diagram().MouseDownEvent.Subscribe([](int16_t, int16_t, float, float) {
    throw com::ComError(13, "Type mismatch", " cDocument.AddFlow_MouseDown() ");
  });
  struct Case {
    const char* name;
    std::function<bool()> raise;  // true when the control was told not to show its message
    std::string source;
  };
  const Case cases[] = {
      {"visible diagram",
       [&] {
         SendMouse(window->AddFlow()->viewport(), QEvent::MouseButtonPress, {5, 5}, Qt::LeftButton,
                   Qt::LeftButton);
         // Nothing is handed back to look at here; that no message was shown is proved by the
         // empty `ui.messages` below.
         return true;
       },
       " frmDocument.AddFlow_Error()  cDocument.AddFlow_MouseDown() "},
      {"auxiliary diagram",
       [&] {
         // The last argument, CancelDisplay, starts false, so a true result means the window's
         // handler set it. Raise() passes the same object on, which is how the change comes back.
         diagram::DiagramErrorArgs args{13, "Type mismatch", 0, " cNet.Draw() ", "help.chm", 7, false};
         window->AuxiliaryDiagram().ErrorEvent.Raise(args);
         return args.CancelDisplay;
       },
       " frmDocument.flowGraficos_Error()  cNet.Draw() "},
  };
  for (const Case& c : cases) {
    // The log is emptied for each case, as the entries are counted from zero.
    logger.calls.clear();
    EXPECT_TRUE(c.raise()) << c.name;
    ASSERT_EQ(logger.calls.size(), 2u) << c.name;  // one report logs twice
    EXPECT_EQ(logger.calls[0].number, 13) << c.name;
    EXPECT_EQ(logger.calls[0].description, "Type mismatch") << c.name;
    EXPECT_EQ(logger.calls[0].source, c.source) << c.name;
    EXPECT_TRUE(ui.messages.empty()) << c.name;
  }
}

TEST_F(DocumentWindow, PanelEventsReachTheDocumentWithTheirArguments) {
  auto attributes = std::make_shared<cAttributes>();
  attributes->SetAttributesXML(process().selectSingleNode("Attributes"));
  auto profiles = std::make_shared<cProfiles>();
  profiles->SetProfilesXML(process().selectSingleNode("Profiles"));
  // The documentation panel's update event carries no arguments; the window answers it with the
  // attributes and profiles it was given here, so both must be set before the events are raised.
  window->InitAttributes(document.documentElement().selectSingleNode("Languages"), attributes);
  window->Profiles = profiles;
  auto tasks = std::make_shared<cTasks>();
  std::vector<std::string> log;
  // One common log for all handlers, so the order of the relayed events is checked along with
  // their arguments.
  auto note = [&](std::string text) { log.push_back(std::move(text)); };
  frmDocument& w = *window;
  w.ActivateFormEvent.Subscribe([&] { note("ActivateForm"); });
  w.ChangeNetEvent.Subscribe([&](int32_t id) { note("ChangeNet " + std::to_string(id)); });
  w.GoToActivityEvent.Subscribe(
      [&](int32_t a, int32_t b) { note("GoToActivity " + std::to_string(a) + " " + std::to_string(b)); });
  w.AssignActivityEvent.Subscribe([&] { note("AssignActivity"); });
  w.RecargarPerfilesComboMenuEvent.Subscribe([&] { note("RecargarPerfilesComboMenu"); });
  w.GrabarDescripcionActividadenTreesEvent.Subscribe(
      [&](std::string a, std::string b, std::string c, std::string d) { note("Grabar " + a + b + c + d); });
  w.ActualizarAtributosEvent.Subscribe([&](xml::Node n) { note("ActualizarAtributos " + n.nodeName()); });
  w.ActualizarPerfilesEvent.Subscribe([&](xml::Node n) { note("ActualizarPerfiles " + n.nodeName()); });
  // This handler records the first node and the one for profiles the second. With BusinessProcess
  // passed first and Nets second, swapped arguments would show in the log.
  w.ClickAttributeEvent.Subscribe(
      [&](xml::Node& a, xml::Node&, std::string t) { note("ClickAttribute " + a.nodeName() + t); });
  w.ClickProfileEvent.Subscribe(
      [&](xml::Node&, xml::Node& b, std::string t) { note("ClickProfile " + b.nodeName() + t); });
  w.InformarCambioEvent.Subscribe([&](bool on) { note(on ? "InformarCambio 1" : "InformarCambio 0"); });
  w.ChangeDocToSubNetEvent.Subscribe(
      [&](int32_t id, xml::Node n) { note("SubNet " + std::to_string(id) + n.nodeName()); });
  w.ChangeDocToEntityEvent.Subscribe(
      [&](int32_t id, xml::Node n) { note("Entity " + std::to_string(id) + n.nodeName()); });
  // Compares pointers, so the handler must get the same task list that the panel raised.
  w.ActualizarTareasEvent.Subscribe(
      [&](std::shared_ptr<cTasks> t) { note(t == tasks ? "ActualizarTareas" : "other tasks"); });
  w.Diagram().ClickEvent.Subscribe([&] { note("diagram click"); });

  // Named variables, because the click events hand their nodes on by reference.
  xml::Node documentation = process();
  xml::Node extended = nets;
  frmTrees& trees = *w.trees();
  trees.ActivateEvent.Raise();
  trees.ChangeNetEvent.Raise(4);
  trees.GoToActivityEvent.Raise(2, 9);
  trees.AsignActivityEvent.Raise();
  trees.RecargarPerfilesComboMenuEvent.Raise();
  trees.GrabarDescripcionActividadenTreesEvent.Raise("1", "|K|2", "|3", "|text");
  trees.ActualizarAtributosEvent.Raise(attributes->GetAttributesXML());
  trees.ActualizarPerfilesEvent.Raise(profiles->GetProfilesXML());
  trees.ClickAttributeEvent.Raise(documentation, extended, " title");
  trees.ClickProfileEvent.Raise(documentation, extended, " title");
  // The window turns this event of the tree panel into a click on the diagram, the "diagram click"
  // entry expected below.
  trees.DoClickClearDocumentationEvent.Raise();
  trees.InformarCambioEvent.Raise(true);
  frmDocumentation& panel = *w.documentation();
  panel.ActivateEvent.Raise();
  panel.InformarCambioEvent.Raise(false);
  panel.ChangeDocToSubNetEvent.Raise(3, documentation);
  panel.ChangeDocToEntityEvent.Raise(4, documentation);
  // One event in, two out: the attributes event and then the profiles event, which is why the 20
  // events raised here give 21 entries.
  panel.ActualizarDocumentacionEvent.Raise();
  w.tasks()->ActivateEvent.Raise();
  w.tasks()->ActualizarTareasEvent.Raise(tasks);
  w.tasks()->InformarCambioEvent.Raise(true);

  const std::vector<std::string> expected = {"ActivateForm",
                                             "ChangeNet 4",
                                             "GoToActivity 2 9",
                                             "AssignActivity",
                                             "RecargarPerfilesComboMenu",
                                             "Grabar 1|K|2|3|text",
                                             "ActualizarAtributos Attributes",
                                             "ActualizarPerfiles Profiles",
                                             "ClickAttribute BusinessProcess title",
                                             "ClickProfile Nets title",
                                             "diagram click",
                                             "InformarCambio 1",
                                             "ActivateForm",
                                             "InformarCambio 0",
                                             "SubNet 3BusinessProcess",
                                             "Entity 4BusinessProcess",
                                             "ActualizarAtributos Attributes",
                                             "ActualizarPerfiles Profiles",
                                             "ActivateForm",
                                             "ActualizarTareas",
                                             "InformarCambio 1"};
  EXPECT_EQ(log, expected);
  // The fixture's own subscriber to ChangeNetEvent was called too, and the net's id was relayed
  // once.
  EXPECT_EQ(changed, std::vector<int32_t>{4});
}

TEST_F(DocumentWindow, AFailingDocumentHandlerIsReportedOrRaisedAsEachRelayTells) {
  const com::ComError failure(13, "Type mismatch", " cDocument.Handler() ");
  // Takes any arguments, so one handler fits events of different signatures.
  auto fail = [failure](auto&&...) { throw failure; };
  frmDocument& w = *window;
  w.ChangeNetEvent.Subscribe(fail);
  w.ActivateFormEvent.Subscribe(fail);
  w.RecargarPerfilesComboMenuEvent.Subscribe(fail);
  w.InformarCambioEvent.Subscribe(fail);
  w.ActualizarTareasEvent.Subscribe(fail);
  w.ChangeDocToSubNetEvent.Subscribe(fail);
  struct Case {
    const char* name;
    std::function<void()> raise;
    const char* location;  // appended to the source
    bool reported;         // else raised to the panel; with no location, neither
  };
  // Three behaviours are covered: a relay puts up a message, passes the error on to the panel, or
  // drops it. InformarCambio shows that it depends on the panel as well as on the event: passed on
  // for the documentation panel, dropped for the trees.
  const Case cases[] = {
      {"trees ChangeNet", [&] { w.trees()->ChangeNetEvent.Raise(1); }, " frmDocument.ofrmTrees_ChangeNet() ",
       true},
      {"tasks Activate", [&] { w.tasks()->ActivateEvent.Raise(); }, " frmDocument.ofrmTasks_Activate() ",
       true},
      {"trees RecargarPerfilesComboMenu", [&] { w.trees()->RecargarPerfilesComboMenuEvent.Raise(); },
       " frmDocument.ofrmTrees_RecargarPerfilesComboMenu() ", false},
      {"documentation InformarCambio", [&] { w.documentation()->InformarCambioEvent.Raise(true); },
       " frmDocument.ofrmDocumentation_InformarCambio() ", false},
      {"tasks ActualizarTareas", [&] { w.tasks()->ActualizarTareasEvent.Raise(nullptr); },
       " frmDocument.ofrmTasks_ActualizarTareas() ", false},
      {"documentation ChangeDocToSubNet", [&] { w.documentation()->ChangeDocToSubNetEvent.Raise(1, nets); },
       " cDocument.Handler() ", false},
      {"trees InformarCambio", [&] { w.trees()->InformarCambioEvent.Raise(true); }, nullptr, false},
  };
  for (const Case& c : cases) {
    ui.messages.clear();
    // A reported error must not leave the relay, so raise() is called unguarded here; the message
    // holds the handler's location followed by the relay's.
    if (c.reported) {
      c.raise();
      ASSERT_EQ(ui.messages.size(), 1u) << c.name;
      EXPECT_THAT(ui.messages[0].text, HasSubstr(std::string(" cDocument.Handler() ") + c.location))
          << c.name;
    } else if (c.location) {
      // A passed-on error keeps its number, 13. For ChangeDocToSubNet the expected location is the
      // handler's own, not one of the window.
      EXPECT_COM_ERROR(c.raise(), 13, c.location);
      EXPECT_TRUE(ui.messages.empty()) << c.name;
    } else {
      EXPECT_NO_THROW(c.raise()) << c.name;
      EXPECT_TRUE(ui.messages.empty()) << c.name;
    }
  }
}

TEST_F(DocumentWindow, DocumentationGoesToTheDocumentationPanelOnlyWhileItIsShown) {
  xml::Node documentation = process();
  xml::Node extended = nets;
  const xml::Node languages = document.documentElement().selectSingleNode("Languages");
  int32_t net = 3, subNet = -1;
  // Set before the activation, so the documentation panel starts out hidden.
  window->ShowDocumentation = false;
  window->Activate();
  window->LoadDocumentation(documentation, "Claims", languages, net, subNet, extended);
  frmDocumentation& panel = *window->documentation();
  // The load while hidden has left the panel untouched, and so the test loads again after showing
  // it.
  EXPECT_TRUE(panel.ElementTitle.empty());
  EXPECT_FALSE(panel.oDocumentation);
  window->FormShow("frmDocumentation");
  window->LoadDocumentation(documentation, "Claims", languages, net, subNet, extended);
  EXPECT_EQ(panel.ElementTitle, "Claims");
  EXPECT_EQ(panel.oDocumentation, documentation);
  EXPECT_EQ(panel.oExtendedDocumentation, extended);
  EXPECT_EQ(panel.NetId, 3);
  EXPECT_EQ(panel.SubNetId, -1);
  // The panel gets a copy of the languages, not the document's own element.
  EXPECT_NE(panel.oLanguages, languages);
  // A different node with the same text, so the panel's changes to its languages do not reach the
  // document.
  EXPECT_EQ(panel.oLanguages.xml(), languages.xml());
}

TEST_F(DocumentWindow, EveryNetOfTheExampleIsDrawnIntoTheView) {
  window->Activate();
  diagram_view::FlowDiagramView& view = *window->AddFlow();
  int sampled = 0;
  for (const xml::Node& net : nets.selectNodes("Net")) {
    const std::string id = net.selectSingleNode("NetId").text();
    // Each net is drawn into the same diagram, so the shapes of the one before are cleared first;
    // otherwise the count below would include them.
    window->Diagram().nodes().Clear();
    cNet().Draw(window->Diagram(), net, window->AuxiliaryDiagram());
    EXPECT_EQ(window->Diagram().nodes().Count(), int32_t(net.selectNodes("Entities/Entity").size()))
        << "net " << id;
    // grab() renders the viewport into an image, so the drawing is checked as pixels without a
    // visible window.
    const QImage image = view.viewport()->grab().toImage();
    const QColor background = diagram_view::ToQColor(window->Diagram().BackColor(), view.palette());
    for (const diagram::FlowNode& node : window->Diagram().nodes()) {
      // A transparent shape, or one filled in the background's colour, cannot be told from the
      // background at its centre.
      if (node.Transparent() || node.FillColor() == window->Diagram().BackColor()) continue;
      const QPoint centre = view.toWindow(node.bounds().center()).toPoint();
      // Shapes outside the visible part have no pixel in the image.
      if (!image.rect().contains(centre)) continue;
      EXPECT_NE(image.pixelColor(centre), background) << "net " << id << " shape " << node.Key();
      ++sampled;
    }
  }
  // Guards against a pass in which nearly every shape was skipped and hardly a pixel was compared.
  EXPECT_GT(sampled, 5);
}

TEST_F(DocumentWindow, TheWheelScrollsTheDiagram) {
  window->Activate();
  cNet().Draw(window->Diagram(), nets.selectSingleNode("Net"), window->AuxiliaryDiagram());
  // Enlarged so that the net is higher than the viewport and there is somewhere to scroll to.
  window->Diagram().setYZoom(400);
  window->Diagram().setXZoom(400);
  QWidget* viewport = window->AddFlow()->viewport();
  const double before = window->Diagram().yScroll();
  // An angle of -120 is one notch of a common wheel turned towards the user, which scrolls down
  // and so makes yScroll() grow.
  QWheelEvent wheel(QPointF(20, 20), QPointF(viewport->mapToGlobal(QPoint(20, 20))), QPoint(),
                    QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(viewport, &wheel);
  EXPECT_GT(window->Diagram().yScroll(), before);
}

TEST_F(DocumentWindow, CloseByTheUserAsksTheDocumentAndCanBeCancelled) {
  int asked = 0;
  window->CloseFormEvent.Subscribe([&] { ++asked; });
  window->show();
  // The close event goes to the document first; its answer is CancelUnload, where 1 keeps the
  // window open and 0 lets it close.
  window->CancelUnload = 1;
  EXPECT_FALSE(window->close());
  EXPECT_EQ(asked, 1);
  window->CancelUnload = 0;
  EXPECT_TRUE(window->close());
  EXPECT_EQ(asked, 2);
  window->show();
  window->CancelUnload = 1;
  // Unload() closes without asking: the count stays at 2, and CancelUnload, although 1, does not
  // hold the window.
  window->Unload();
  EXPECT_EQ(asked, 2);
  EXPECT_FALSE(window->isVisible());
}

TEST_F(DocumentWindow, AHandlerThatDropsTheWindowOnCloseLeavesItClosed) {
  // A plain pointer for the call to close(), because the handler empties `window` while that call
  // is still running. The QPointer turns null when the window is destroyed.
  frmDocument* shown = window.get();
  const QPointer<frmDocument> watched(shown);
  window->CloseFormEvent.Subscribe([&] {
    // Must come before the reset, after which there is no window to set it on. The window's close
    // code must in turn not touch its own members once the event has been raised.
    window->CancelUnload = 0;
    window.reset();
  });
  window->show();
  EXPECT_TRUE(shown->close());
  EXPECT_TRUE(watched.isNull());
}

// A net's description is shown in the title bar as typed: read as markup, its tags would take no
// room and the bar would be narrower than the text.
TEST_F(DocumentWindow, TheNetTitleShowsADescriptionWithMarkupAsTyped) {
  const std::string title = R"(NET  Received "q" <b> & x  )";
  window->SetNetTitle(title);
  const QLabel& bar = *window->PanelNet();
  EXPECT_EQ(window->NetTitle(), title);
  // At least the width of the plain text, tags included; the label may add margins of its own.
  EXPECT_GE(bar.sizeHint().width(), bar.fontMetrics().horizontalAdvance(QString::fromStdString(title)));
}

// Run by hand (--gtest_also_run_disabled_tests) to look at the window: the example's first net with
// the three panels docked, shown for five seconds.
TEST_F(DocumentWindow, DISABLED_ShowsTheExampleForAWhile) {
  window->resize(1200, 800);
  window->SetCaption("Claims.wfz");
  window->show();
  window->Activate();
  const xml::Node net = nets.selectSingleNode("Net");
  cNet().Draw(window->Diagram(), net, window->AuxiliaryDiagram());
  window->SetNetTitle("NET  " + net.selectSingleNode("Description").text());
  // Started before exec(), which blocks until the timer makes the application quit.
  QTimer::singleShot(5000, &studio_test::App(), &QApplication::quit);
  QApplication::exec();
}

}  // namespace
