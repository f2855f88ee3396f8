/*
 * Tests the chart control through its inner tree widget: profiles go in as XML, ticks are set by
 * list or directly on the items, and verdicts and XML come back out. The fixture replaces message
 * boxes with a recorder and points the config folder at a temporary one, so a failure can be
 * checked in its answer, its box and its log. The last tests cover the stored properties, their
 * ranges and the layout. The application object has to exist before the control, which the order
 * of the fixture's members ensures.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QSignalSpy>
#include <QTreeWidget>

#include "PrfOrgChartCtl.h"
#include "com/property_bag.h"
#include "find_control.h"
#include "roster_support.h"
#include "ui/recording_ui_services.h"

using roster_test::Chosen;
using roster_test::Element;
using roster_test::ProfileList;

namespace {

// The one application object the widgets of this program need, made on first use and kept to the
// end of the program: Qt's own statics may be gone before a static application would be destroyed.
void EnsureApplication() {
  // QApplication keeps a reference to argc and uses argv for as long as it lives, so these have to
  // be static, not locals of the call.
  static int argc = 1;
  static char name[] = "roster_tests";
  static char* argv[] = {name, nullptr};
  static QApplication* application = new QApplication(argc, argv);
  (void)application;
}

// A control with recording user-interface services and a config folder of its own, where the
// control's log lands.
class OrgChartControl : public testing::Test {
 protected:
  // The control is handed a pointer to the recorder, which is declared before it and therefore
  // outlives it.
  OrgChartControl() { control.setUiServices(&ui); }

  QTreeWidget& Tree() { return testkit::FindControl<QTreeWidget>(control, "TreeViewCtl"); }
  // Searches all depths for the exact text and expects one match, so the list in use must not
  // repeat the identifier. With no match, value(0) gives a null pointer instead of reading past
  // the end.
  QTreeWidgetItem* Item(const char* text) {
    const QList<QTreeWidgetItem*> found = Tree().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << text;
    return found.value(0);
  }
  std::string LogText() { return testkit::ReadAll(home.path() + "/VireoRosterView.Log"); }

  // Members are built in declaration order, and Qt does not allow a widget before the application
  // object. This member must therefore stay above the control.
  struct ApplicationFirst {
    ApplicationFirst() { EnsureApplication(); }
  } application;
  testkit::TempDir home;
  // Needs the folder's path, so it follows the folder; it is also destroyed before the folder is.
  testkit::ScopedEnv homeVariable{"FLOWQUILL_HOME", home.path()};
  ui::RecordingUiServices ui;
  // Declared last so that it is destroyed first, while the recorder, the variable and the folder
  // still exist.
  PrfOrgChartCtl control;
};

// Lists the direct children in display order, not the deeper descendants.
std::vector<std::string> Texts(const QTreeWidgetItem& parent) {
  std::vector<std::string> texts;
  for (int i = 0; i < parent.childCount(); ++i) texts.push_back(parent.child(i)->text(0).toStdString());
  return texts;
}

TEST_F(OrgChartControl, ShowsEachProfileUnderItsParentWithItsLevelExpandedAndUnticked) {
  ASSERT_TRUE(control.FillProfiles(ProfileList()));
  // The invisible root holds the top-level items as its children, so one helper serves the top and
  // the lower levels.
  QTreeWidgetItem& top = *Tree().invisibleRootItem();
  EXPECT_EQ(Texts(top), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Texts(*Item("A")), (std::vector<std::string>{"A1", "A2"}));
  EXPECT_EQ(Texts(*Item("A1")), (std::vector<std::string>{"A11", "A12"}));
  EXPECT_EQ(Texts(*Item("B")), (std::vector<std::string>{"B1"}));
  // One node from each level; the zero-based level is stored in the item's user role.
  const std::pair<const char*, int> levels[] = {{"A", 0}, {"B1", 1}, {"A21", 2}};
  for (const auto& [text, level] : levels) {
    QTreeWidgetItem* item = Item(text);
    EXPECT_EQ(item->data(0, Qt::UserRole).toInt(), level) << text;
    EXPECT_TRUE(item->isExpanded()) << text;
    EXPECT_EQ(item->checkState(0), Qt::Unchecked) << text;
    EXPECT_FALSE(item->icon(0).isNull()) << text;
  }
  EXPECT_TRUE(ui.messages.empty());
}

// A user's tick changes its own node only: ticking a child and its parent and then unticking the
// parent leaves the child ticked, and the checks see the ticks as the user left them.
TEST_F(OrgChartControl, AUsersTickConcernsItsOwnNodeAlone) {
  control.FillProfiles(ProfileList());
  // Sets the tick on the widget item itself, bypassing CheckItems, so Validate has to take the
  // state from what the user sees.
  Item("A1")->setCheckState(0, Qt::Checked);
  Item("A")->setCheckState(0, Qt::Checked);
  EXPECT_EQ(control.Validate().ResultCode, roster::Ok);
  Item("A")->setCheckState(0, Qt::Unchecked);
  EXPECT_EQ(Item("A1")->checkState(0), Qt::Checked);
  EXPECT_EQ(Item("A11")->checkState(0), Qt::Unchecked);
  // Now B is ticked on level 0 and A1 on level 1. A1 belongs to A, so the two form no chain.
  Item("B")->setCheckState(0, Qt::Checked);
  EXPECT_EQ(control.Validate().ResultCode, roster::WrongParent);
}

TEST_F(OrgChartControl, TicksAChosenListAndAnswersTheChain) {
  control.FillProfiles(ProfileList());
  ASSERT_TRUE(control.CheckItems(Chosen({"A2", "A21"})));
  EXPECT_EQ(Item("A21")->checkState(0), Qt::Checked);
  EXPECT_EQ(Item("A2")->checkState(0), Qt::Checked);
  const roster::ResultType result = control.Validate();
  EXPECT_EQ(result.ResultCode, roster::Ok);
  // The deepest profile comes first. A2 has an empty Parent because A, its parent in the chart, is
  // not ticked.
  EXPECT_EQ(control.GetProfilesChecked().xml(),
            "<Profiles><Profile><PrfId><![CDATA[A21]]></PrfId><Parent><![CDATA[A2]]></Parent></Profile>"
            "<Profile><PrfId><![CDATA[A2]]></PrfId><Parent><![CDATA[]]></Parent></Profile></Profiles>");
}

TEST_F(OrgChartControl, UnCheckItemsLeavesNoTickAndEveryNodeExpanded) {
  control.FillProfiles(ProfileList());
  control.CheckItems(Chosen({"A", "A1", "B1"}));
  // Collapsed by hand first, since a fill leaves the nodes expanded and the check below would
  // otherwise prove nothing.
  Item("A")->setExpanded(false);
  Item("A1")->setExpanded(false);
  control.UnCheckItems();
  for (const char* text : {"A", "A1", "A11", "B1"}) {
    EXPECT_EQ(Item(text)->checkState(0), Qt::Unchecked) << text;
    EXPECT_TRUE(Item(text)->isExpanded()) << text;
  }
  EXPECT_EQ(control.Validate().ResultCode, roster::NotItemSelected);
}

// A failing operation shows one critical box and logs one block whose source ends with the
// operation's place, then tells the host: false, no node, or ErrorInCode never hidden as success.
TEST_F(OrgChartControl, AFailingFillShowsOneBoxLogsOneBlockAndAnswersFalse) {
  // A and B are added before the profile without PrfId, listed under B, raises.
  const bool filled =
      control.FillProfiles(Element("<L><Profile><PrfId>A</PrfId><Parent/></Profile>"
                                   "<Profile><PrfId>B</PrfId><Parent>A</Parent></Profile>"
                                   "<Profile><Parent>B</Parent></Profile></L>"));
  EXPECT_FALSE(filled);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(ui.messages[0].caption, "VireoRosterView");
  // The box names the innermost place alone, while the log's source below also has FillProfiles,
  // appended as the error passes outward.
  EXPECT_EQ(ui.messages[0].text,
            "Error.\r\nDesc: Object variable or With block variable not set\r\nSource:  "
            "PrfOrgChartCtl.FillChildrenOf() ");
  const std::string log = LogText();
  EXPECT_EQ(log.find(" -- ERROR --\r\n"), 0u);
  EXPECT_NE(log.find("\tNUMBER : 91\r\n"), std::string::npos);
  EXPECT_NE(log.find("\tSOURCE :  PrfOrgChartCtl.FillChildrenOf()   PrfOrgChartCtl.FillProfiles() \r\n"),
            std::string::npos);
  // The header was found at position 0, so a search from position 1 that finds none proves there
  // is a single block.
  EXPECT_EQ(log.find(" -- ERROR --", 1), std::string::npos);
  // The widget shows what was added before the failure; a false answer does not mean an empty
  // tree.
  EXPECT_EQ(Texts(*Item("A")), (std::vector<std::string>{"B"}));
}

TEST_F(OrgChartControl, OtherFailuresAreReportedToTheHostToo) {
  control.FillProfiles(ProfileList());
  EXPECT_FALSE(control.FillProfiles(xml::Node()));
  // Refusing the null node left A and B from the earlier fill in place.
  EXPECT_EQ(Tree().topLevelItemCount(), 2);
  EXPECT_FALSE(control.CheckItems(Element("<P><Profile><PrfId>B</PrfId></Profile><Profile/></P>")));
  EXPECT_EQ(Item("B")->checkState(0), Qt::Checked);
  // B is still ticked from the failed call. Without this clearing, GetProfilesChecked would have a
  // chain to answer and would not fail.
  control.UnCheckItems();
  EXPECT_TRUE(control.GetProfilesChecked().isNull());
  // One box for each of the three failing calls; the good fill and UnCheckItems add none.
  EXPECT_EQ(ui.messages.size(), 3u);
  EXPECT_NE(LogText().find("  PrfOrgChartCtl.GetProfilesChecked() \r\n"), std::string::npos);
}

TEST_F(OrgChartControl, ALogThatCannotBeWrittenLosesOnlyTheBlock) {
  // A plain file cannot have a folder below it, so no log can be opened under this path. The
  // control already exists when the variable changes, so the new path matters at the time of the
  // failure.
  testkit::WriteAll(home.path() + "/file", "");
  testkit::ScopedEnv unwritable("FLOWQUILL_HOME", home.path() + "/file/below");
  EXPECT_FALSE(control.FillProfiles(xml::Node()));
  EXPECT_EQ(ui.messages.size(), 1u);
}

// The container keeps only values that differ from the defaults, and reads them back.
TEST_F(OrgChartControl, PropertiesAtTheirDefaultsWriteNothingAndOthersReadBack) {
  com::MemoryPropertyBag bag;
  control.WriteProperties(bag);
  EXPECT_TRUE(bag.values().empty());

  // Each setter announces its change once, with the property name as the first argument; entry 1
  // is the second call, SetBorderStyle.
  QSignalSpy changed(&control, &PrfOrgChartCtl::PropertyChanged);
  control.SetEnabled(false);
  control.SetBorderStyle(1);
  control.SetAppearance(0);
  EXPECT_EQ(changed.size(), 3);
  EXPECT_EQ(changed.at(1).at(0).toString(), "BorderStyle");
  control.WriteProperties(bag);
  EXPECT_EQ(bag.values().size(), 3u);

  PrfOrgChartCtl restored;
  restored.ReadProperties(bag);
  // Enabled is checked on the inner tree, which has to follow the control's property.
  EXPECT_FALSE(testkit::FindControl<QTreeWidget>(restored, "TreeViewCtl").isEnabled());
  EXPECT_EQ(restored.BorderStyle(), 1);
  EXPECT_EQ(restored.Appearance(), 0);
  // An empty bag brings back the defaults, enabled, border style 0 and appearance 1, instead of
  // keeping the values read just before.
  restored.ReadProperties(com::MemoryPropertyBag());
  EXPECT_TRUE(restored.Enabled());
  EXPECT_EQ(restored.BorderStyle(), 0);
  EXPECT_EQ(restored.Appearance(), 1);
}

// Error 380 goes straight to the caller and shows no box, unlike a failing fill. The values just
// outside the range are tried: 2 above the border style 1 used earlier, and -1 below appearance 0.
TEST_F(OrgChartControl, AnOutOfRangeBorderStyleRaisesAndChangesNothing) {
  EXPECT_COM_ERROR(control.SetBorderStyle(2), 380, "");
  EXPECT_COM_ERROR(control.SetAppearance(-1), 380, "");
  EXPECT_EQ(control.BorderStyle(), 0);
  EXPECT_EQ(control.Appearance(), 1);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(OrgChartControl, TheTreeFillsTheControlAtAnySize) {
  control.FillProfiles(ProfileList());
  // Qt holds back resize events for hidden widgets, so the control must be shown before its sizes
  // are tried.
  control.show();
  for (const QSize size : {QSize(300, 200), QSize(0, 0), QSize(17, 900)}) {
    control.resize(size);
    QApplication::processEvents();
    // The tree's geometry is in its parent's coordinates and rect starts at 0,0, so equality means
    // no margin on any side, even at an empty size.
    EXPECT_EQ(Tree().geometry(), control.rect()) << size.width() << "x" << size.height();
  }
}

}  // namespace
