#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <memory>
#include <string>
#include <vector>

#include "TabDock.h"
#include "floating_panel.h"
#include "qt_app.h"
#include "testkit.h"

namespace {

// A dock of 600 by 400 pixels recording its events.
class TabDockTest : public testing::Test {
 protected:
  void SetUp() override {
    dock.resize(600, 400);
    dock.FormDockedEvent.Subscribe([this](std::string name) { events.push_back("docked " + name); });
    dock.FormUnDockedEvent.Subscribe([this](std::string name) { events.push_back("undocked " + name); });
    dock.FormShowEvent.Subscribe([this](std::string name) { events.push_back("show " + name); });
    dock.FormHideEvent.Subscribe([this](std::string name) { events.push_back("hide " + name); });
    dock.PanelResizeEvent.Subscribe(
        [this](int32_t panel) { events.push_back("resize " + std::to_string(panel)); });
  }

  QWidget* Add(const char* name, int32_t panel, int32_t style) {
    auto* form = new QWidget;
    form->setObjectName(name);
    dock.AddForm(form, 1, panel, name, style);
    return form;
  }
  QWidget* panel(int number) { return dock.findChild<QWidget*>(QString("Panel%1").arg(number)); }
  // The dock shown filling a window of 900 by 500 pixels, as a document window holds it, until
  // the test ends.
  void ShowInAWindow() {
    host = std::make_unique<QWidget>();
    host->resize(900, 500);
    dock.setParent(host.get());
    dock.resize(900, 500);
    host->show();
  }
  void TearDown() override {
    if (host) dock.setParent(nullptr);
  }

  QApplication& app = studio_test::App();
  TabDock dock;
  std::vector<std::string> events;
  std::unique_ptr<QWidget> host;
};

TEST_F(TabDockTest, RefusesWhatItCannotDock) {
  Add("frmTrees", 3, 38);
  QWidget other;
  EXPECT_COM_ERROR(dock.AddForm(&other, 2, 3, "other", 38), 5, "");  // floating
  EXPECT_COM_ERROR(dock.AddForm(&other, 1, 0, "other", 38), 5, "");  // no such panel
  EXPECT_COM_ERROR(dock.AddForm(&other, 1, 5, "other", 38), 5, "");
  EXPECT_COM_ERROR(dock.AddForm(&other, 1, 3, "frmTrees", 38), 457, "");  // the name is taken
  EXPECT_COM_ERROR(dock.AddForm(nullptr, 1, 3, "other", 38), 91, "");
  EXPECT_COM_ERROR(dock.FormShow("other"), 5, "");
  EXPECT_COM_ERROR(dock.SetPanelSize(2, -1), 380, "");
  EXPECT_FALSE(dock.FormShown("other"));
  EXPECT_EQ(events, std::vector<std::string>{"docked frmTrees"});
}

TEST_F(TabDockTest, StyleWithSixtyFourAddedDocksHiddenAndShowingChangesRaiseOnce) {
  QWidget* trees = Add("frmTrees", 3, 38 + TabDock::kAddHidden);
  EXPECT_FALSE(dock.FormShown("frmTrees"));
  EXPECT_FALSE(dock.PanelInUse(3));
  dock.FormShow("frmTrees");
  dock.FormShow("frmTrees");
  EXPECT_TRUE(dock.PanelInUse(3));
  EXPECT_TRUE(panel(3)->isAncestorOf(trees));
  dock.FormHide("frmTrees");
  dock.FormHide("frmTrees");
  EXPECT_EQ(events, (std::vector<std::string>{"docked frmTrees", "show frmTrees", "hide frmTrees"}));
}

TEST_F(TabDockTest, PanelsInUseLieAlongTheEdgesTheSidesBetweenTopAndBottom) {
  Add("top", 1, 56);
  Add("bottom", 2, 62);
  Add("left", 3, 38);
  Add("right", 4, 38 + TabDock::kAddHidden);
  for (int32_t number : {1, 2}) dock.SetPanelSize(number, 50);
  for (int32_t number : {3, 4}) dock.SetPanelSize(number, 90);
  dock.Arrange();
  EXPECT_EQ(panel(1)->geometry(), QRect(0, 0, 600, 50));
  EXPECT_EQ(panel(2)->geometry(), QRect(0, 350, 600, 50));
  EXPECT_EQ(panel(3)->geometry(), QRect(0, 50, 90, 300));
  EXPECT_FALSE(panel(4)->isVisibleTo(&dock));
  dock.FormShow("right");
  EXPECT_EQ(panel(4)->geometry(), QRect(510, 50, 90, 300));
  // Two windows in one panel: the close button hides the one in front, then the other.
  Add("second", 1, 56);
  panel(1)->findChild<QToolButton*>("cmdClose")->click();
  panel(1)->findChild<QToolButton*>("cmdClose")->click();
  EXPECT_FALSE(dock.PanelInUse(1));
  EXPECT_EQ(events.back(), "hide top");
  EXPECT_EQ(panel(3)->geometry(), QRect(0, 0, 90, 350));
}

// A window's caption changes with the program's language while it is docked.
TEST_F(TabDockTest, ACaptionChangedWhileDockedShowsOnItsTabAndInTheCaptionBar) {
  QWidget* front = Add("front", 1, 56);
  QWidget* back = Add("back", 1, 56 + TabDock::kAddHidden);
  auto* tabs = panel(1)->findChild<QTabWidget*>();
  auto* caption = panel(1)->findChild<QLabel*>("Caption");
  front->setWindowTitle("Tareas");
  back->setWindowTitle("Documentacion");
  EXPECT_EQ(caption->text(), "Tareas");
  EXPECT_EQ(tabs->tabText(tabs->indexOf(front)), "Tareas");
  EXPECT_EQ(tabs->tabText(tabs->indexOf(back)), "Documentacion");
}

// Whether a caption shows `text` character for character: read as markup, its tags would take no
// room and the caption would be narrower than the text.
void ExpectShownAsTyped(const QLabel& caption, const QString& text) {
  EXPECT_EQ(caption.text(), text);
  EXPECT_GE(caption.sizeHint().width(), caption.fontMetrics().horizontalAdvance(text)) << text.toStdString();
}

// A window's title holds an element's name as the user typed it, markup characters and all; the
// caption bar shows it so, docked and floating.
TEST_F(TabDockTest, TheCaptionBarShowsATitleWithMarkupAsTyped) {
  ShowInAWindow();
  QWidget* documentation = Add("frmDocumentation", 3, 38);
  const QString title = R"(Forma: Received "q" <b> & x)";
  documentation->setWindowTitle(title);
  ExpectShownAsTyped(*panel(3)->findChild<QLabel*>("Caption"), title);
  panel(3)->findChild<QToolButton*>("cmdFloat")->click();
  ASSERT_TRUE(dock.FormFloating("frmDocumentation"));
  ExpectShownAsTyped(*documentation->window()->findChild<QLabel*>("Caption"), title);
}

TEST_F(TabDockTest, ColourFillsThePanelsAndTheirHandles) {
  dock.SetColor(QColor(1, 2, 3));
  EXPECT_EQ(dock.Color(), QColor(1, 2, 3));
  for (int number = 1; number <= 4; ++number) {
    EXPECT_EQ(panel(number)->palette().color(QPalette::Window), QColor(1, 2, 3)) << number;
    EXPECT_TRUE(panel(number)->findChild<QWidget*>("Handle")->autoFillBackground()) << number;
  }
}

// The float button takes the window in front out of its panel into a window of its own; that
// window's buttons dock it again or hide it, and it is shown and hidden by its name meanwhile.
TEST_F(TabDockTest, AFloatedWindowLeavesItsPanelAndDocksBack) {
  ShowInAWindow();
  QWidget* trees = Add("frmTrees", 3, 38);
  trees->setWindowTitle("Trees");
  dock.SetPanelSize(3, 200);
  dock.Arrange();
  panel(3)->findChild<QToolButton*>("cmdFloat")->click();
  EXPECT_TRUE(dock.FormFloating("frmTrees"));
  EXPECT_TRUE(dock.FormShown("frmTrees"));
  EXPECT_FALSE(dock.PanelInUse(3));
  EXPECT_EQ(dock.ShownSize(3), 0);
  EXPECT_FALSE(panel(3)->isVisibleTo(&dock));
  QWidget* floating = trees->window();
  ASSERT_NE(floating, host->window());
  EXPECT_TRUE(floating->isVisible());
  EXPECT_TRUE(floating->windowFlags().testFlag(Qt::Tool));
  EXPECT_EQ(floating->findChild<QLabel*>("Caption")->text(), "Trees");
  EXPECT_EQ(floating->width(), 200);
  // Floating twice, or docking a docked window, changes nothing.
  dock.Float("frmTrees");

  floating->findChild<QToolButton*>("cmdClose")->click();
  EXPECT_FALSE(dock.FormShown("frmTrees"));
  EXPECT_FALSE(floating->isVisible());
  EXPECT_FALSE(dock.PanelInUse(3));
  dock.FormShow("frmTrees");
  EXPECT_TRUE(floating->isVisible());
  floating->close();
  EXPECT_FALSE(dock.FormShown("frmTrees"));
  dock.FormShow("frmTrees");

  floating->findChild<QToolButton*>("cmdDock")->click();
  EXPECT_FALSE(dock.FormFloating("frmTrees"));
  EXPECT_TRUE(panel(3)->isAncestorOf(trees));
  EXPECT_TRUE(dock.PanelInUse(3));
  EXPECT_EQ(panel(3)->geometry(), QRect(0, 0, 200, 500));
  dock.Dock("frmTrees");
  EXPECT_EQ(events,
            (std::vector<std::string>{"docked frmTrees", "undocked frmTrees", "hide frmTrees",
                                      "show frmTrees", "hide frmTrees", "show frmTrees", "docked frmTrees"}));
}

TEST_F(TabDockTest, PanelsShownAtTheirShareOfTheDock) {
  dock.show();
  Add("top", 1, 56);
  Add("left", 3, 38);
  dock.SetPanelSize(1, 300);
  dock.SetPanelSize(3, 350);
  dock.Arrange();
  EXPECT_EQ(panel(1)->geometry(), QRect(0, 0, 600, 200));
  EXPECT_EQ(panel(3)->geometry(), QRect(0, 200, 200, 200));
  EXPECT_EQ(dock.PanelSize(3), 350);
  // The dock grows, and the panels with it up to their own sizes.
  dock.resize(1200, 900);
  EXPECT_EQ(panel(3)->geometry(), QRect(0, 300, 350, 600));
}

TEST(BesideWindow, OpensBesideTheWindowAndStaysOnTheScreen) {
  struct Case {
    const char* name;
    QRect window;
    QSize size;
    QRect expected;
  };
  const QRect screen(0, 0, 1600, 1000);
  const Case cases[] = {
      {"room on the right", {100, 50, 800, 600}, {270, 600}, {900, 50, 270, 600}},
      {"room on the left only", {700, 50, 800, 600}, {270, 600}, {430, 50, 270, 600}},
      {"no room on either side", {80, 50, 1440, 900}, {270, 900}, {1330, 50, 270, 900}},
      {"taller than the screen", {100, 50, 800, 600}, {270, 1200}, {900, 0, 270, 1000}},
      {"window below the screen's end", {100, 900, 800, 600}, {270, 600}, {900, 400, 270, 600}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(VireoStudio::BesideWindow(screen, c.window, c.size), c.expected) << c.name;
}

}  // namespace
