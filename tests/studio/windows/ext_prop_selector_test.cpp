/*
 * Drives the extended properties selector with real key and mouse events and checks what it lists,
 * what it hands back and how it ends. Each test first writes a catalogue path into the settings
 * file, then opens the dialog for an entity kind, and reads the grid or acts on it. The order
 * matters, because the dialog fills its list from the settings on the way to being shown. The
 * parameterised suites share one fixture and cover the empty list, the ways to choose and the ways
 * to cancel.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "cExtPropertiesGroups.h"
#include "frame_home.h"
#include "frmExtPropSelector.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::frmExtPropSelector;

std::string Fixture(const std::string& name) {
  return testkit::Fixture("studio/extended_properties/" + name);
}

class ExtPropSelector : public studio_test::FrameHome {
 protected:
  // Points the settings at the catalogue `path`.
  void useCatalogue(const std::string& path) const {
    // Rewrites only the path in the settings file of the test's home. The catalogue itself is not
    // opened here, so a path to a missing file passes this step and shows its effect in open().
    xml::Document settings;
    ASSERT_TRUE(settings.load(home.file("BPSettings.xml")));
    settings.selectSingleNode("/Settings/ExtendedProperties/Path").setText(path);
    settings.save(home.file("BPSettings.xml"));
  }

  // The dialog as an element editor shows it: the kind and a copy of the element's extended
  // properties (the Groups fixture) set, then shown.
  frmExtPropSelector& open(const std::string& entityType) {
    EXPECT_TRUE(groups.load(Fixture("Groups.xml")));
    auto existing = std::make_shared<cExtPropertiesGroups>();
    // The deep clone gives the dialog its own nodes, so `groups` keeps the fixture as it was
    // loaded.
    existing->SetExtendedPropertiesXML(groups.documentElement().cloneNode(true));
    dialog = std::make_unique<frmExtPropSelector>();
    dialog->pubEntityType = entityType;
    dialog->pubExtendedProperties = existing;
    // show() returns at once, unlike a modal exec(), so the test itself can send the input. The
    // pending events are then handled before anything is checked.
    dialog->show();
    QCoreApplication::processEvents();
    return *dialog;
  }

  template <class Control>
  Control& find(const char* name) const {
    auto* control = dialog->findChild<Control*>(name);
    // Throwing makes a misspelt control name a reported test failure instead of a null dereference
    // in the callers, which use the reference unchecked.
    if (!control) throw std::runtime_error(std::string("no control ") + name);
    return *control;
  }
  QTableWidget& grid() const { return find<QTableWidget>("dtExtProp"); }
  QPushButton& ok() const { return find<QPushButton>("cmdOk"); }

  // The type, interface and description of each row.
  std::vector<std::string> rows() const {
    // Reads columns 0 to 2, giving for example "Sla/Grid/sla". Each of those cells must hold an
    // item, as item() returns null for an unset one.
    std::vector<std::string> out;
    for (int i = 0; i < grid().rowCount(); ++i)
      out.push_back(grid().item(i, 0)->text().toStdString() + "/" + grid().item(i, 1)->text().toStdString() +
                    "/" + grid().item(i, 2)->text().toStdString());
    return out;
  }
  // A double-click as the user makes it: a click, then the second press.
  static void doubleClick(QWidget& target, QPoint at) {
    QTest::mouseClick(&target, Qt::LeftButton, {}, at);
    QTest::mouseDClick(&target, Qt::LeftButton, {}, at);
  }
  void doubleClickRow(int row) const {
    // visualItemRect() answers in viewport coordinates, and the table takes its mouse input
    // through the viewport, so both the target and the point are the viewport's.
    doubleClick(*grid().viewport(), grid().visualItemRect(grid().item(row, 0)).center());
  }

  xml::Document groups;
  std::unique_ptr<frmExtPropSelector> dialog;
};

TEST_F(ExtPropSelector, ListsTheExactKindsEntriesInCatalogueOrderBesideWhatTheElementHas) {
  useCatalogue(Fixture("Catalogue.xml"));
  open("State");
  // Not offered: "notes" (only "state"), "orphan" (no Entities), "audit" (the element has it),
  // "hollow" (an empty Entities). The element's "Sla" of another interface hides nothing.
  EXPECT_EQ(rows(), (std::vector<std::string>{"Sla/Grid/sla", "Owner/Grid/owner-1", "Owner/Grid/owner-2"}));
  EXPECT_FALSE(grid().item(0, 0)->icon().isNull());
  EXPECT_EQ(grid().horizontalHeaderItem(1)->text(), "Interface");
  EXPECT_TRUE(grid().isColumnHidden(3));
  EXPECT_EQ(dialog->windowTitle(), " Extended Properties Selector");
  // The first row is current without any input. The keyboard cases of ExtPropChoice count their
  // Down presses from here.
  EXPECT_EQ(grid().currentRow(), 0);
  EXPECT_TRUE(ok().isEnabled());
  // The dialog counts as cancelled from the start; only a choice turns this to false.
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_TRUE(ui.messages.empty());
}

struct EmptyCase {
  // Becomes part of the test's name, so it must be unique in the suite and hold only characters
  // GoogleTest accepts there.
  const char* name;
  std::string catalogue;
  std::string entityType;
};

class NothingOffered : public ExtPropSelector, public testing::WithParamInterface<EmptyCase> {};

TEST_P(NothingOffered, LeavesOkDisabledAndOnlyCancelEnds) {
  useCatalogue(Fixture(GetParam().catalogue));
  open(GetParam().entityType);
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_FALSE(ok().isEnabled());
  // Return and a double-click take a row when there is one; with no rows, neither may close the
  // dialog.
  QTest::keyClick(&grid(), Qt::Key_Return);
  doubleClick(*grid().viewport(), grid().viewport()->rect().center());
  EXPECT_TRUE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());

  find<QPushButton>("cmdCancel").click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_TRUE(ui.messages.empty());
}

// The kind is matched with its case: "state" expects no rows from the same catalogue that gives
// three for "State".
INSTANTIATE_TEST_SUITE_P(Cases, NothingOffered,
                         testing::Values(EmptyCase{"KindNoEntryLists", "Catalogue.xml", "Initial_Activity"},
                                         EmptyCase{"ElementHasEveryOfferedKind", "Catalogue.xml", "state"},
                                         EmptyCase{"EmptyCatalogue", "Empty.xml", "State"}),
                         [](const testing::TestParamInfo<EmptyCase>& info) { return info.param.name; });

struct ChoiceCase {
  const char* name;
  // The row index for a double-click, and the number of Down presses for the other two ways.
  int row;
  enum { Enter, DoubleClick, OkButton } how;
  std::string description;  // of the entry handed back
};

class ExtPropChoice : public ExtPropSelector, public testing::WithParamInterface<ChoiceCase> {};

TEST_P(ExtPropChoice, HandsBackACopyOfTheChosenRowsEntry) {
  const ChoiceCase& choice = GetParam();
  useCatalogue(Fixture("Catalogue.xml"));
  open("State");
  if (choice.how == ChoiceCase::DoubleClick) {
    doubleClickRow(choice.row);
  } else {
    // Row 0 is current at first, so row 2 takes two presses and row 0 takes none.
    for (int i = 0; i < choice.row; ++i) QTest::keyClick(&grid(), Qt::Key_Down);
    if (choice.how == ChoiceCase::Enter)
      QTest::keyClick(&grid(), Qt::Key_Return);
    else
      ok().click();
  }
  // Fatal, because a dialog still open has no choice to inspect below.
  ASSERT_FALSE(dialog->isVisible());
  EXPECT_FALSE(dialog->Cancelado());
  const auto chosen = dialog->GetSelectedExtendedProperty();
  // Rows 1 and 2 are both "Owner/Grid", so only the description tells whether the right one of the
  // pair came back.
  EXPECT_EQ(chosen->GetDescription(), choice.description);
  // Closing only hides the dialog; the fixture still owns it, so its grid can be read here.
  EXPECT_EQ(chosen->GetType(), grid().item(choice.row, 0)->text().toStdString());
  EXPECT_EQ(chosen->GetInterfaceType(), grid().item(choice.row, 1)->text().toStdString());
  EXPECT_TRUE(chosen->AllowEntity("State"));
  EXPECT_TRUE(chosen->GetXMLNode().parentNode().isNull());  // a copy, not the catalogue's entry
}

INSTANTIATE_TEST_SUITE_P(Ways, ExtPropChoice,
                         testing::Values(ChoiceCase{"EnterAtOnce", 0, ChoiceCase::Enter, "sla"},
                                         ChoiceCase{"EnterOnRowOne", 1, ChoiceCase::Enter, "owner-1"},
                                         ChoiceCase{"EnterOnTheSecondOfAPair", 2, ChoiceCase::Enter,
                                                    "owner-2"},
                                         ChoiceCase{"DoubleClick", 2, ChoiceCase::DoubleClick, "owner-2"},
                                         ChoiceCase{"OkButton", 1, ChoiceCase::OkButton, "owner-1"}),
                         [](const testing::TestParamInfo<ChoiceCase>& info) { return info.param.name; });

struct CancelCase {
  const char* name;
  // A plain function pointer is enough because the lambdas below capture nothing; they get the
  // dialog as their argument.
  void (*cancel)(frmExtPropSelector&);
};

class ExtPropCancel : public ExtPropSelector, public testing::WithParamInterface<CancelCase> {};

TEST_P(ExtPropCancel, EndsCancelledWithNothingChosen) {
  useCatalogue(Fixture("Catalogue.xml"));
  GetParam().cancel(open("State"));
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
  // The absence of a choice shows as an object-not-set error when the result is used, so a caller
  // has to look at Cancelado() first.
  EXPECT_COM_ERROR(dialog->GetSelectedExtendedProperty()->GetType(), com::kObjectNotSet,
                   " cExtendedProperty.GetType() ");
}

INSTANTIATE_TEST_SUITE_P(
    Ways, ExtPropCancel,
    testing::Values(CancelCase{"CancelButton",
                               [](frmExtPropSelector& d) {
                                 d.findChild<QPushButton*>("cmdCancel")->click();
                               }},
                    CancelCase{"Escape", [](frmExtPropSelector& d) { QTest::keyClick(&d, Qt::Key_Escape); }},
                    CancelCase{"CloseBox", [](frmExtPropSelector& d) { d.close(); }}),
    [](const testing::TestParamInfo<CancelCase>& info) { return info.param.name; });

TEST_F(ExtPropSelector, ACatalogueThatCannotBeReadIsToldAndLeavesTheListEmpty) {
  useCatalogue(home.file("Missing.xml"));
  open("State");
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_FALSE(ok().isEnabled());
  // Fatal, so that the index below is valid. Exactly one message is expected, and only the name of
  // the failing step is looked for in its text.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("frmExtPropSelector.FillExtendedProperties()"), std::string::npos)
      << ui.messages[0].text;
}

}  // namespace
