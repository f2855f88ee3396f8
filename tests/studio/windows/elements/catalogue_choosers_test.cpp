/*
 * Runs the two plug-in choosers from the call to the answer. SetUp points the settings at fixture
 * catalogues and saves them before a chooser is called. A chooser then opens its selector modally,
 * and Choosing() works that selector from a timer inside the modal loop. The tests supply the
 * driver, which presses Enter on a grid or clicks Cancel, and check the value that comes back.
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

#include "cExtPropertiesGroups.h"
#include "frame_home.h"
#include "frmDispatcherSelector.h"
#include "frmExtPropSelector.h"
#include "qt_dispatcher_chooser.h"
#include "qt_extended_property_chooser.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::frmDispatcherSelector;
using VireoStudio::frmExtPropSelector;

// The program's choosers of the plug-in hosts, each over its selector shown modally.
class CatalogueChoosers : public studio_test::FrameHome {
 protected:
  // The settings file has to be in the home folder already; if it cannot be loaded, the ASSERT
  // ends the set-up and the test body is not run.
  void SetUp() override {
    FrameHome::SetUp();
    xml::Document settings;
    ASSERT_TRUE(settings.load(home.file("BPSettings.xml")));
    settings.selectSingleNode("/Settings/Dispatchers/Path")
        .setText(testkit::Fixture("studio/dispatchers/Dispatchers.xml"));
    settings.selectSingleNode("/Settings/ExtendedProperties/Path")
        .setText(testkit::Fixture("studio/extended_properties/Catalogue.xml"));
    // Written back over the same file, because the choosers take no catalogue path as an argument.
    settings.save(home.file("BPSettings.xml"));
  }

  // Runs `choose` while `drive` works the selector it shows, and answers what `choose` answers.
  template <class Selector, class Answer>
  static Answer Choosing(const std::function<void(Selector&)>& drive, const std::function<Answer()>& choose) {
    // Queued before choose(), which blocks until the selector closes; the selector's own modal
    // loop fires the timer. The lambda holds references to this call's arguments, so it has to run
    // before choose() returns.
    QTimer::singleShot(0, [&] {
      QCoreApplication::processEvents();
      if (auto* shown = dynamic_cast<Selector*>(QApplication::activeModalWidget())) return drive(*shown);
      // Never leave a modal dialog waiting for a user who is not there.
      ADD_FAILURE() << "the selector is not the active modal window";
      for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* open = dynamic_cast<Selector*>(widget)) open->reject();
    });
    return choose();
  }

  // The dispatcher chooser's answer for the activity kind.
  static std::shared_ptr<cLauncherDispatcher> ChooseDispatcher(
      const std::string& entityType, const std::function<void(frmDispatcherSelector&)>& drive) {
    return Choosing<frmDispatcherSelector, std::shared_ptr<cLauncherDispatcher>>(
        drive, [&] { return VireoStudio::QtDispatcherChooser().ChooseDispatcher(entityType); });
  }
  // The extended-property chooser's answer for an element of the kind holding `groups`.
  static xml::Node ChooseExtendedProperty(const std::string& entityType, cExtPropertiesGroups& groups,
                                          const std::function<void(frmExtPropSelector&)>& drive) {
    return Choosing<frmExtPropSelector, xml::Node>(drive, [&] {
      return VireoStudio::QtExtendedPropertyChooser().ChooseExtendedProperty(entityType, groups);
    });
  }

  // Enter on the grid `grid` after checking its number of rows.
  template <class Selector>
  static std::function<void(Selector&)> EnterOn(const char* grid, int rows) {
    // Captured by value, since the function runs after EnterOn() has returned. Only the pointer to
    // the grid's name is copied, so the name must be a string literal or live as long.
    return [=](Selector& selector) {
      auto* table = selector.template findChild<QTableWidget*>(grid);
      if (!table) return selector.reject();
      EXPECT_EQ(table->rowCount(), rows);
      // The current row is not moved first, so Enter takes the row the selector made current when
      // it opened.
      QTest::keyClick(table, Qt::Key_Return);
    };
  }
  template <class Selector>
  static void ClickCancel(Selector& selector) {
    auto* cancel = selector.template findChild<QPushButton*>("cmdCancel");
    if (!cancel) return selector.reject();
    cancel->click();
  }
};

// The one row expected for a final activity shows that the kind filters the catalogue. A cancelled
// choice is a null pointer, not an empty entry.
TEST_F(CatalogueChoosers, TheDispatcherChooserHandsBackTheEntryChosenForTheActivityKind) {
  std::shared_ptr<cLauncherDispatcher> chosen =
      ChooseDispatcher("FinalActivity", EnterOn<frmDispatcherSelector>("dtDispatchers", 1));
  ASSERT_NE(chosen, nullptr);
  EXPECT_EQ(chosen->GetDescription(), "return");

  EXPECT_EQ(ChooseDispatcher("Activity", ClickCancel<frmDispatcherSelector>), nullptr);
}

TEST_F(CatalogueChoosers, TheExtendedPropertyChooserOffersWhatTheElementLacks) {
  xml::Document groups;
  ASSERT_TRUE(groups.load(testkit::Fixture("studio/extended_properties/Groups.xml")));
  cExtPropertiesGroups present;
  present.SetExtendedPropertiesXML(groups.documentElement());

  // With the groups of the fixture already present, three entries are still on offer to a State.
  const xml::Node chosen =
      ChooseExtendedProperty("State", present, EnterOn<frmExtPropSelector>("dtExtProp", 3));
  ASSERT_FALSE(chosen.isNull());
  EXPECT_EQ(chosen.selectSingleNode("Type").text(), "Sla");
  EXPECT_EQ(chosen.selectSingleNode("InterfaceType").text(), "Grid");

  EXPECT_TRUE(ChooseExtendedProperty("State", present, ClickCancel<frmExtPropSelector>).isNull());
}

}  // namespace
