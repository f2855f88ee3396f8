/*
 * Drives the extended property selector dialog against catalogue files and against the properties
 * an element already has. Each test first points the catalogue setting at a file and then opens
 * the dialog, because the list is checked as soon as it is shown. The fixture owns the element's
 * groups and lends them to the dialog. The parameterized suites on top of it cover an empty list,
 * the ways of choosing, the ways of cancelling and a list that cannot be filled.
 */
#include <gtest/gtest.h>

#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <memory>
#include <string>
#include <vector>

#include "cExtPropertiesGroups.h"
#include "frmExtPropSelector.h"
#include "selector_home.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using studio_test::ChoiceCase;
using studio_test::Pick;
using VireoStudio::frmExtPropSelector;

// Gives a path, not the file's content. The call inside must stay qualified, since a plain Fixture
// would call this function itself.
std::string Fixture(const std::string& name) {
  return testkit::Fixture("studio/extended_properties/" + name);
}

class ExtPropSelector : public studio_test::SelectorHome<frmExtPropSelector> {
 protected:
  ExtPropSelector() : SelectorHome("/Settings/ExtendedProperties/Path", "dtExtProp") {}

  // The dialog as an element editor shows it: the kind and a copy of the element's extended
  // properties (the Groups fixture) set, then shown; `withGroups` false leaves them unset.
  frmExtPropSelector& open(const std::string& entityType, bool withGroups = true) {
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which a function
    // returning a reference cannot do.
    EXPECT_TRUE(groups.load(Fixture("Groups.xml")));
    // The deep clone leaves the tree in `groups` untouched by whatever is done to `existing`.
    existing.SetExtendedPropertiesXML(groups.documentElement().cloneNode(true));
    auto made = std::make_unique<frmExtPropSelector>();
    made->pubEntityType = entityType;
    // The dialog receives the address of the fixture's member, so `existing` has to be filled
    // before the dialog is shown.
    if (withGroups) made->pubExtendedProperties = &existing;
    return show(std::move(made));
  }

  xml::Document groups;
  cExtPropertiesGroups existing;
};

// Both "Owner" rows agree in kind and interface, so only the third column, "owner-1" or "owner-2",
// tells them apart.
TEST_F(ExtPropSelector, ListsTheExactKindsEntriesInCatalogueOrderBesideWhatTheElementHas) {
  useCatalogue(Fixture("Catalogue.xml"));
  open("State");
  // Not offered: "notes" (only "state"), "orphan" (no Entities), "audit" (the element has it),
  // "hollow" (an empty Entities). The element's "Sla" of another interface hides nothing.
  EXPECT_EQ(rows(3), (std::vector<std::string>{"Sla/Grid/sla", "Owner/Grid/owner-1", "Owner/Grid/owner-2"}));
  EXPECT_FALSE(grid().item(0, 0)->icon().isNull());
  EXPECT_EQ(grid().horizontalHeaderItem(1)->text(), "Interface");
  EXPECT_TRUE(grid().isColumnHidden(3));
  EXPECT_EQ(dialog->windowTitle(), " Extended Properties Selector");
  // The first row is current from the start, which is why Enter at once takes row 0 in the choice
  // cases below.
  EXPECT_EQ(grid().currentRow(), 0);
  EXPECT_TRUE(ok().isEnabled());
  // The dialog counts as cancelled until an entry is taken.
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_TRUE(ui.messages.empty());
}

struct EmptyCase {
  // Becomes the suffix of the test's name, so it may hold only letters, digits and underscores and
  // must differ within the suite.
  const char* name;
  std::string catalogue;
  // Matched with regard to case: "state" reaches the "notes" entry, which "State" does not.
  std::string entityType;
};

// GoogleTest finds this by argument-dependent lookup and prints the name in place of the struct's
// raw bytes.
void PrintTo(const EmptyCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class NothingOffered : public ExtPropSelector, public testing::WithParamInterface<EmptyCase> {};

TEST_P(NothingOffered, LeavesOkDisabledAndOnlyCancelEnds) {
  useCatalogue(Fixture(GetParam().catalogue));
  open(GetParam().entityType);
  expectNothingToTake();

  find<QPushButton>("cmdCancel").click();
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Cases, NothingOffered,
                         testing::Values(EmptyCase{"KindNoEntryLists", "Catalogue.xml", "Initial_Activity"},
                                         EmptyCase{"ElementHasEveryOfferedKind", "Catalogue.xml", "state"},
                                         EmptyCase{"EmptyCatalogue", "Empty.xml", "State"}),
                         [](const testing::TestParamInfo<EmptyCase>& info) { return info.param.name; });

class ExtPropChoice : public ExtPropSelector, public testing::WithParamInterface<ChoiceCase> {};

// Row 2 must give "owner-2": a lookup by kind and interface alone would stop at "owner-1" in row
// 1.
TEST_P(ExtPropChoice, HandsBackACopyOfTheChosenRowsEntry) {
  const ChoiceCase& choice = GetParam();
  useCatalogue(Fixture("Catalogue.xml"));
  open("State");
  choose(choice.row, choice.how);
  const auto chosen = dialog->GetSelectedExtendedProperty();
  expectTaken(*chosen, choice.row, choice.description);
  EXPECT_TRUE(chosen->AllowEntity("State"));
}

INSTANTIATE_TEST_SUITE_P(Ways, ExtPropChoice,
                         testing::Values(ChoiceCase{"EnterAtOnce", 0, Pick::Enter, "sla"},
                                         ChoiceCase{"EnterOnRowOne", 1, Pick::Enter, "owner-1"},
                                         ChoiceCase{"EnterOnTheSecondOfAPair", 2, Pick::Enter, "owner-2"},
                                         ChoiceCase{"DoubleClick", 2, Pick::DoubleClick, "owner-2"},
                                         ChoiceCase{"OkButton", 1, Pick::OkButton, "owner-1"}),
                         studio_test::ChoiceName);

struct CancelCase {
  const char* name;
  // A plain function pointer, so the lambdas below capture nothing and reach the controls through
  // the dialog passed in.
  void (*cancel)(frmExtPropSelector&);
};

void PrintTo(const CancelCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ExtPropCancel : public ExtPropSelector, public testing::WithParamInterface<CancelCase> {};

TEST_P(ExtPropCancel, EndsCancelledWithNothingChosen) {
  useCatalogue(Fixture("Catalogue.xml"));
  GetParam().cancel(open("State"));
  EXPECT_FALSE(dialog->isVisible());
  EXPECT_TRUE(dialog->Cancelado());
  // The getter still returns an object after a cancel, but an unset one: reading its type raises
  // the error.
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

struct FailedFillCase {
  const char* name;
  // Each case turns off one of the two flags, so the failure has a single cause.
  bool catalogueExists;
  bool groupsSet;
};

void PrintTo(const FailedFillCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class ExtPropFailedFill : public ExtPropSelector, public testing::WithParamInterface<FailedFillCase> {};

TEST_P(ExtPropFailedFill, IsToldAndLeavesTheListEmpty) {
  // Nothing here creates Missing.xml in the test's home, so reading the catalogue fails.
  useCatalogue(GetParam().catalogueExists ? Fixture("Catalogue.xml") : home.file("Missing.xml"));
  open("State", GetParam().groupsSet);
  EXPECT_EQ(grid().rowCount(), 0);
  EXPECT_FALSE(ok().isEnabled());
  // One message, not one per entry, and the dialog stays usable enough to be inspected.
  ASSERT_EQ(ui.messages.size(), 1u);
  // Matches only the name of the failing method, leaving the rest of the wording free.
  EXPECT_NE(ui.messages[0].text.find("frmExtPropSelector.FillExtendedProperties()"), std::string::npos)
      << ui.messages[0].text;
}

INSTANTIATE_TEST_SUITE_P(Cases, ExtPropFailedFill,
                         testing::Values(FailedFillCase{"CatalogueCannotBeRead", false, true},
                                         FailedFillCase{"ElementsPropertiesNotSet", true, false}),
                         [](const testing::TestParamInfo<FailedFillCase>& info) { return info.param.name; });

}  // namespace
