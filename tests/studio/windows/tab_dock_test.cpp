/*
 * Docks plain widgets in a TabDock and checks its events, panel geometry, captions and colours.
 * The fixture subscribes to four events and appends each to one list, so a test can check their
 * order and that nothing extra was raised. The dock itself is never shown, so sizes come from
 * `resize` and visibility is asked relative to the dock.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <string>
#include <vector>

#include "TabDock.h"
#include "qt_app.h"
#include "testkit.h"

namespace {

// A dock of 600 by 400 pixels recording its events.
class TabDockTest : public testing::Test {
 protected:
  void SetUp() override {
    dock.resize(600, 400);
    dock.FormDockedEvent.Subscribe([this](std::string name) { events.push_back("docked " + name); });
    dock.FormShowEvent.Subscribe([this](std::string name) { events.push_back("show " + name); });
    dock.FormHideEvent.Subscribe([this](std::string name) { events.push_back("hide " + name); });
    dock.PanelResizeEvent.Subscribe(
        [this](int32_t panel) { events.push_back("resize " + std::to_string(panel)); });
  }

  // The form is created without a parent. Docking places it under a panel, and Qt then deletes it
  // along with that parent.
  QWidget* Add(const char* name, int32_t panel, int32_t style) {
    auto* form = new QWidget;
    form->setObjectName(name);
    dock.AddForm(form, 1, panel, name, style);
    return form;
  }
  QWidget* panel(int number) { return dock.findChild<QWidget*>(QString("Panel%1").arg(number)); }

  // Declared before `dock` because a QWidget needs the application to exist when it is
  // constructed.
  QApplication& app = studio_test::App();
  TabDock dock;
  std::vector<std::string> events;
};

TEST_F(TabDockTest, RefusesWhatItCannotDock) {
  Add("frmTrees", 3, 38);
  // Can live on the stack only because each attempt to dock it is refused, which leaves it without
  // a parent.
  QWidget other;
  EXPECT_COM_ERROR(dock.AddForm(&other, 2, 3, "other", 38), 5, "");  // floating
  EXPECT_COM_ERROR(dock.AddForm(&other, 1, 0, "other", 38), 5, "");  // no such panel
  // Panels are numbered 1 to 4, so 0 and 5 are the nearest numbers outside the range.
  EXPECT_COM_ERROR(dock.AddForm(&other, 1, 5, "other", 38), 5, "");
  EXPECT_COM_ERROR(dock.AddForm(&other, 1, 3, "frmTrees", 38), 457, "");  // the name is taken
  EXPECT_COM_ERROR(dock.AddForm(nullptr, 1, 3, "other", 38), 91, "");
  EXPECT_COM_ERROR(dock.FormShow("other"), 5, "");
  EXPECT_COM_ERROR(dock.SetPanelSize(2, -1), 380, "");
  // Asking about an unknown name gives false, whereas showing one raises an error.
  EXPECT_FALSE(dock.FormShown("other"));
  // The refused calls raised no event. Docking a visible window raises only "docked", with no
  // "show" after it.
  EXPECT_EQ(events, std::vector<std::string>{"docked frmTrees"});
}

TEST_F(TabDockTest, StyleWithSixtyFourAddedDocksHiddenAndShowingChangesRaiseOnce) {
  QWidget* trees = Add("frmTrees", 3, 38 + TabDock::kAddHidden);
  EXPECT_FALSE(dock.FormShown("frmTrees"));
  EXPECT_FALSE(dock.PanelInUse(3));
  dock.FormShow("frmTrees");
  // Already shown, so this second call must raise nothing; the same goes for the second
  // `FormHide`.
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
  // For the top and bottom panels the size is a height, for the side panels a width.
  for (int32_t number : {1, 2}) dock.SetPanelSize(number, 50);
  for (int32_t number : {3, 4}) dock.SetPanelSize(number, 120);
  dock.Arrange();
  EXPECT_EQ(panel(1)->geometry(), QRect(0, 0, 600, 50));
  // 400 - 50 puts the bottom panel at 350. The left one lies between them, from 50 with a height
  // of 400 - 50 - 50 = 300.
  EXPECT_EQ(panel(2)->geometry(), QRect(0, 350, 600, 50));
  EXPECT_EQ(panel(3)->geometry(), QRect(0, 50, 120, 300));
  // `isVisible` would be false for every panel here, since the dock is not on the screen.
  EXPECT_FALSE(panel(4)->isVisibleTo(&dock));
  dock.FormShow("right");
  // Showing the window lays the panels out again without a call to `Arrange`: 600 - 120 = 480.
  EXPECT_EQ(panel(4)->geometry(), QRect(480, 50, 120, 300));
  // Two windows in one panel: the close button hides the one in front, then the other.
  Add("second", 1, 56);
  panel(1)->findChild<QToolButton*>("cmdClose")->click();
  panel(1)->findChild<QToolButton*>("cmdClose")->click();
  EXPECT_FALSE(dock.PanelInUse(1));
  EXPECT_EQ(events.back(), "hide top");
  // With the top panel out of use, the left one starts at 0 and grows to 400 - 50 = 350.
  EXPECT_EQ(panel(3)->geometry(), QRect(0, 0, 120, 350));
}

// A window's caption changes with the program's language while it is docked.
TEST_F(TabDockTest, ACaptionChangedWhileDockedShowsOnItsTabAndInTheCaptionBar) {
  QWidget* front = Add("front", 1, 56);
  // Docked hidden, so "front" stays the one in the caption bar while "back" still has a tab in the
  // same panel.
  QWidget* back = Add("back", 1, 56 + TabDock::kAddHidden);
  auto* tabs = panel(1)->findChild<QTabWidget*>();
  auto* caption = panel(1)->findChild<QLabel*>("Caption");
  front->setWindowTitle("Tareas");
  back->setWindowTitle("Documentacion");
  // "back" was renamed last, yet the caption bar must still name the window in front.
  EXPECT_EQ(caption->text(), "Tareas");
  EXPECT_EQ(tabs->tabText(tabs->indexOf(front)), "Tareas");
  EXPECT_EQ(tabs->tabText(tabs->indexOf(back)), "Documentacion");
}

TEST_F(TabDockTest, ColourFillsThePanelsAndTheirHandles) {
  dock.SetColor(QColor(1, 2, 3));
  EXPECT_EQ(dock.Color(), QColor(1, 2, 3));
  for (int number = 1; number <= 4; ++number) {
    EXPECT_EQ(panel(number)->palette().color(QPalette::Window), QColor(1, 2, 3)) << number;
    // Without this flag a plain child widget does not paint its own background, and the colour in
    // its palette would have no effect.
    EXPECT_TRUE(panel(number)->findChild<QWidget*>("Handle")->autoFillBackground()) << number;
  }
}

}  // namespace
