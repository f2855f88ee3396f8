/*
 * Tests the dispatcher selector by itself: the rows it lists for an activity kind, the ways to
 * choose one, and when the list is filled. A test first points the settings at a catalogue, then
 * opens the dialog with its kind set, and reads the grid, the chosen entry and Cancelado(). That
 * flag is already true while the dialog is open, so closing without a choice counts as cancelled.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QHeaderView>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "frmDispatcherSelector.h"
#include "selector_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::frmDispatcherSelector;

class DispatcherSelector : public studio_test::SelectorHome<frmDispatcherSelector> {
 protected:
  DispatcherSelector() : SelectorHome("/Settings/Dispatchers/Path", "dtDispatchers") {}

  static std::string fixture(const char* name) {
    return testkit::Fixture(std::string("studio/dispatchers/") + name);
  }

  // The dialog as its caller shows it: the filter set, then shown.
  frmDispatcherSelector& open(const std::string& entityType) {
    auto made = std::make_unique<frmDispatcherSelector>();
    // Has to be set before the dialog is shown: the list is made on activation, and once made it
    // is kept.
    made->EntityType = entityType;
    return show(std::move(made));
  }
  // The dialog regains the focus.
  void activate() const {
    // The event is sent directly, so the test does not depend on the window system moving the
    // focus.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(dialog.get(), &activation);
  }
};

TEST_F(DispatcherSelector, AnEmptyCatalogueOffersNothingToChoose) {
  useCatalogue(fixture("Empty.xml"));
  open("Activity");
  expectNothingToTake();

  find<QPushButton>("cmdCancel").click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DispatcherSelector, ListsTheOfferedEntriesUnderTheLanguagesHeadingsWithTheFirstSelected) {
  useCatalogue(fixture("Dispatchers.xml"));
  open("Activity");
  // Two entries with the same texts, and a third that differs only in letter case, each keep a row
  // of their own.
  EXPECT_EQ(rows(), (std::vector<std::string>{"Mail/Any", "Zero/Any", "Call/Ordinary", "Call/Ordinary",
                                              "call/ordinary"}));
  EXPECT_EQ(grid().item(2, 2)->text(), "call-1");
  EXPECT_FALSE(grid().item(0, 0)->icon().isNull());
  EXPECT_EQ(grid().horizontalHeaderItem(1)->text(), "Interface");
  EXPECT_TRUE(grid().isColumnHidden(3));
  EXPECT_EQ(dialog->windowTitle(), " Dispatcher Selector");
  EXPECT_EQ(grid().currentRow(), 0);
  EXPECT_TRUE(ok().isEnabled());
  EXPECT_TRUE(dialog->Cancelado());
}

using studio_test::ChoiceCase;
using studio_test::Pick;

class DispatcherChoice : public DispatcherSelector, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(DispatcherChoice, HandsBackACopyOfTheChosenRowsEntry) {
  const ChoiceCase& choice = GetParam();
  useCatalogue(fixture("Dispatchers.xml"));
  open("Activity");
  choose(choice.row, choice.how);
  expectTaken(*dialog->GetSelectedDispatcher(), choice.row, choice.description);
}

// Rows 2 and 3 both read Call/Ordinary, so getting call-1 for one and call-2 for the other shows
// that the row decides which entry is taken, not its texts.
INSTANTIATE_TEST_SUITE_P(Ways, DispatcherChoice,
                         testing::Values(ChoiceCase{"EnterAtOnce", 0, Pick::Enter, "mail"},
                                         ChoiceCase{"EnterAfterMoving", 3, Pick::Enter, "call-2"},
                                         ChoiceCase{"DoubleClick", 2, Pick::DoubleClick, "call-1"},
                                         ChoiceCase{"OkButton", 1, Pick::OkButton, "zero"}),
                         studio_test::ChoiceName);

TEST_F(DispatcherSelector, ADoubleClickOnTheHeadingsChoosesNothing) {
  useCatalogue(fixture("Dispatchers.xml"));
  open("FinalActivity");
  EXPECT_EQ(rows(), std::vector<std::string>{"Return/Final"});
  QHeaderView& headings = *grid().horizontalHeader();
  // The point is 5 pixels inside the first heading, and the click goes to the header's viewport.
  // Row 0 is current, yet it must not be taken.
  doubleClick(*headings.viewport(), QPoint(headings.sectionPosition(0) + 5, 5));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
}

TEST_F(DispatcherSelector, AFailedFillIsToldOnceAndTriedAgainAtTheNextActivation) {
  // No file has this name yet, so filling the list fails until the copy below puts a catalogue
  // there.
  const std::string later = home.file("Later.xml");
  useCatalogue(later);
  open("");
  activate();
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_FALSE(ok().isEnabled());
  // Opening the dialog and the extra activation bring one message between them, so a catalogue
  // that stays unreadable is not reported again each time the window regains the focus.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("frmDispatcherSelector.FillDispatchers()"), std::string::npos)
      << ui.messages[0].text;

  testkit::CopyTree(fixture("Dispatchers.xml"), later);
  activate();
  // The kind is empty here, and seven rows are listed where "Activity" gets five.
  EXPECT_EQ(grid().rowCount(), 7);
  EXPECT_TRUE(ok().isEnabled());
  EXPECT_EQ(ui.messages.size(), 1u);

  // Once made, the list is not made again.
  testkit::CopyTree(fixture("Empty.xml"), later);
  // The file is now the empty catalogue, so a list read again would lose its seven rows.
  activate();
  EXPECT_EQ(grid().rowCount(), 7);
}

}  // namespace
