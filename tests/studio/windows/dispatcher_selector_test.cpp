/*
 * Drives the dispatcher selector with keys and mouse as a user would, and checks what it lists,
 * what it hands back and when it closes. A test first points the settings in its home folder at a
 * catalogue, then opens the dialog for an entity type; the order matters because the dialog fills
 * its list from that catalogue as it is shown or activated. Cancelado() is true at opening and
 * turns false once a row is chosen, after which GetSelectedDispatcher() gives the entry. Messages
 * the dialog puts up are counted in `ui.messages`.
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

#include "find_control.h"
#include "frame_home.h"
#include "frmDispatcherSelector.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::frmDispatcherSelector;

class DispatcherSelector : public studio_test::FrameHome {
 protected:
  // Points the settings at the catalogue `path`.
  void useCatalogue(const std::string& path) const {
    // The settings are loaded, changed in one element and written back, so the other settings of
    // the home folder stay as they were.
    xml::Document settings;
    ASSERT_TRUE(settings.load(home.file("BPSettings.xml")));
    settings.selectSingleNode("/Settings/Dispatchers/Path").setText(path);
    settings.save(home.file("BPSettings.xml"));
  }
  static std::string fixture(const char* name) {
    return testkit::Fixture(std::string("studio/dispatchers/") + name);
  }

  // The dialog as its caller shows it: the filter set, then shown.
  frmDispatcherSelector& open(const std::string& entityType) {
    dialog = std::make_unique<frmDispatcherSelector>();
    // The filter must be in place before show(), since the list may be filled by the activation
    // that showing brings. processEvents() then delivers what show() has queued.
    dialog->EntityType = entityType;
    dialog->show();
    QCoreApplication::processEvents();
    return *dialog;
  }
  // The dialog regains the focus.
  void activate() const {
    // sendEvent() runs the handler before it returns, so a test can check the effect on its next
    // line without real window focus.
    QEvent activation(QEvent::WindowActivate);
    QCoreApplication::sendEvent(dialog.get(), &activation);
  }

  // Needs open() first, as `dialog` is null until then.
  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*dialog, name);
  }
  QTableWidget& grid() const { return find<QTableWidget>("dtDispatchers"); }
  QPushButton& ok() const { return find<QPushButton>("cmdOk"); }

  // The type and interface of each row.
  std::vector<std::string> rows() const {
    // Column 0 holds the type and column 1 the interface; the description is in column 2.
    std::vector<std::string> out;
    for (int i = 0; i < grid().rowCount(); ++i)
      out.push_back(grid().item(i, 0)->text().toStdString() + "/" + grid().item(i, 1)->text().toStdString());
    return out;
  }
  // A double-click as the user makes it: a click, then the second press.
  static void doubleClick(QWidget& target, QPoint at) {
    QTest::mouseClick(&target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&target, Qt::LeftButton, {}, at);
  }
  // An item view takes its mouse input on the viewport, and visualItemRect() is in viewport
  // coordinates, so the point fits the target.
  void doubleClickRow(int row) const {
    doubleClick(*grid().viewport(), grid().visualItemRect(grid().item(row, 0)).center());
  }

  // Held by the fixture so that the dialog object outlives its closing: the choice tests read the
  // chosen entry and the grid after it has hidden itself.
  std::unique_ptr<frmDispatcherSelector> dialog;
};

TEST_F(DispatcherSelector, AnEmptyCatalogueOffersNothingToChoose) {
  useCatalogue(fixture("Empty.xml"));
  open("Activity");
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_FALSE(ok().isEnabled());
  // With no row to choose, Enter and a double-click on the bare grid must both leave the dialog
  // open and still cancelled.
  QTest::keyClick(&grid(), Qt::Key_Return);
  doubleClick(*grid().viewport(), grid().viewport()->rect().center());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());

  find<QPushButton>("cmdCancel").click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(DispatcherSelector, ListsTheOfferedEntriesUnderTheLanguagesHeadingsWithTheFirstSelected) {
  useCatalogue(fixture("Dispatchers.xml"));
  open("Activity");
  // Entries equal in type and interface keep a row each, and "call/ordinary" stays apart from
  // "Call/Ordinary" with its case unchanged.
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

struct ChoiceCase {
  const char* name;
  int row;
  enum { Enter, DoubleClick, OkButton } how;
  std::string description;  // of the entry handed back
};

class DispatcherChoice : public DispatcherSelector, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(DispatcherChoice, HandsBackACopyOfTheChosenRowsEntry) {
  const ChoiceCase& choice = GetParam();
  useCatalogue(fixture("Dispatchers.xml"));
  open("Activity");
  if (choice.how == ChoiceCase::DoubleClick) {
    doubleClickRow(choice.row);
  } else {
    // The first row is current at opening, so `row` presses of Down reach the wanted one: three
    // presses lead from row 0 to row 3.
    for (int i = 0; i < choice.row; ++i) QTest::keyClick(&grid(), Qt::Key_Down);
    if (choice.how == ChoiceCase::Enter)
      QTest::keyClick(&grid(), Qt::Key_Return);
    else
      ok().click();
  }
  ASSERT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  const auto chosen = dialog->GetSelectedDispatcher();
  // Rows 2 and 3 both read Call/Ordinary; the description, "call-1" or "call-2", is what tells
  // which of them was handed back.
  EXPECT_EQ(chosen->GetDescription(), choice.description);
  EXPECT_EQ(chosen->GetType(), grid().item(choice.row, 0)->text().toStdString());
  EXPECT_EQ(chosen->GetInterfaceType(), grid().item(choice.row, 1)->text().toStdString());
  EXPECT_TRUE(chosen->GetXMLNode().parentNode().isNull());  // a copy, not the catalogue's entry
}

INSTANTIATE_TEST_SUITE_P(Ways, DispatcherChoice,
                         testing::Values(ChoiceCase{"EnterAtOnce", 0, ChoiceCase::Enter, "mail"},
                                         ChoiceCase{"EnterAfterMoving", 3, ChoiceCase::Enter, "call-2"},
                                         ChoiceCase{"DoubleClick", 2, ChoiceCase::DoubleClick, "call-1"},
                                         ChoiceCase{"OkButton", 1, ChoiceCase::OkButton, "zero"}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

TEST_F(DispatcherSelector, ADoubleClickOnTheHeadingsChoosesNothing) {
  useCatalogue(fixture("Dispatchers.xml"));
  open("FinalActivity");
  // One row is listed and selected, so a choice would be possible; the double-click fails to
  // choose because of where it lands, not for want of an entry.
  EXPECT_EQ(rows(), std::vector<std::string>{"Return/Final"});
  QHeaderView& headings = *grid().horizontalHeader();
  doubleClick(*headings.viewport(), QPoint(headings.sectionPosition(0) + 5, 5));
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
}

TEST_F(DispatcherSelector, AFailedFillIsToldOnceAndTriedAgainAtTheNextActivation) {
  // No file has this name yet, which makes the first fill fail.
  const std::string later = home.file("Later.xml");
  useCatalogue(later);
  open("");
  // A further activation with the catalogue still absent must not add a second message.
  activate();
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_FALSE(ok().isEnabled());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("frmDispatcherSelector.FillDispatchers()"), std::string::npos)
      << ui.messages[0].text;

  testkit::CopyTree(fixture("Dispatchers.xml"), later);
  activate();
  // An empty entity type lists seven rows of this catalogue, against five for "Activity" and one
  // for "FinalActivity".
  EXPECT_EQ(grid().rowCount(), 7);
  EXPECT_TRUE(ok().isEnabled());
  EXPECT_EQ(ui.messages.size(), 1u);

  // Once made, the list is not made again.
  testkit::CopyTree(fixture("Empty.xml"), later);
  // The file on disk is now the empty catalogue; the seven rows stay because a filled list is not
  // read again.
  activate();
  EXPECT_EQ(grid().rowCount(), 7);
}

}  // namespace
