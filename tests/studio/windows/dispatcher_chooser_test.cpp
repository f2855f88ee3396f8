/*
 * Runs the dispatcher chooser against a fixture list of dispatchers and checks that it hands back
 * the chosen entry, or null on Cancel. Choose() schedules a callback and then starts the chooser,
 * whose modal loop runs that callback with the selector on screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <string>

#include "frame_home.h"
#include "frmDispatcherSelector.h"
#include "qt_dispatcher_chooser.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::frmDispatcherSelector;

class DispatcherChooser : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    xml::Document settings;
    // A failed load ends the set-up here, and the test body is then not run.
    ASSERT_TRUE(settings.load(home.file("BPSettings.xml")));
    settings.selectSingleNode("/Settings/Dispatchers/Path")
        .setText(testkit::Fixture("studio/dispatchers/Dispatchers.xml"));
    // The new path has to be on disk before a chooser is started, as the change so far is only in
    // this document.
    settings.save(home.file("BPSettings.xml"));
  }

  // The chooser's answer when `drive` works the selector it shows.
  std::shared_ptr<cLauncherDispatcher> Choose(const std::string& entityType,
                                              const std::function<void(frmDispatcherSelector&)>& drive) {
    // The timer fires once the selector's own event loop is running. Capturing by reference works
    // because Choose() is still waiting inside ChooseDispatcher at that time.
    QTimer::singleShot(0, [&] {
      // Lets pending window events finish, so that the selector can be found as the active modal
      // window.
      QCoreApplication::processEvents();
      if (auto* shown = dynamic_cast<frmDispatcherSelector*>(QApplication::activeModalWidget()))
        return drive(*shown);
      // Never leave a modal dialog waiting for a user who is not there.
      ADD_FAILURE() << "the selector is not the active modal window";
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = dynamic_cast<frmDispatcherSelector*>(widget)) open->reject();
    });
    VireoStudio::QtDispatcherChooser chooser;
    return chooser.ChooseDispatcher(entityType);
  }
};

TEST_F(DispatcherChooser, HandsBackTheEntryChosenInTheSelectorOfTheActivityKind) {
  std::shared_ptr<cLauncherDispatcher> chosen = Choose("FinalActivity", [](frmDispatcherSelector& selector) {
    auto* grid = selector.findChild<QTableWidget*>("dtDispatchers");
    // Rejecting ends the modal loop when the grid is missing; the null result then fails the
    // assertion below.
    if (!grid) return selector.reject();
    EXPECT_EQ(grid->rowCount(), 1) << "only the final activity's entry";
    // Return in the grid confirms its current row, here the single entry listed for this kind of
    // activity.
    QTest::keyClick(grid, Qt::Key_Return);
  });
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetDescription(), "return");
}

TEST_F(DispatcherChooser, CancelChoosesNothing) {
  std::shared_ptr<cLauncherDispatcher> chosen = Choose("Activity", [](frmDispatcherSelector& selector) {
    auto* cancel = selector.findChild<QPushButton*>("cmdCancel");
    if (!cancel) return selector.reject();
    cancel->click();
  });
  EXPECT_EQ(chosen, nullptr);
}

}  // namespace
