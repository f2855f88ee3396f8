// The attribute-mapping pages of the external-process wizard, driven offscreen by their control
// names: what the buttons write into the launch definition and its lists, the refusals, and the
// pairs dropped when the trees are rebuilt for another process.
#include <gtest/gtest.h>

#include <QHeaderView>
#include <QPushButton>
#include <QTreeWidget>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "DspIntProcess.h"
#include "MappingPage.h"
#include "check_tree.h"
#include "dialog_ui.h"
#include "kit/XmlFncs.h"
#include "qt_app.h"
#include "ui/recording_ui_services.h"

namespace {

using VireoLaunch::MappingKind;
using VireoLaunch::MappingPage;
using Pair = std::pair<std::string, std::string>;
using Pairs = std::vector<Pair>;

// The launched version's attributes container, one attribute per id.
xml::Node LaunchedAttributes(const std::vector<std::string>& pIds) {
  // Ids are inserted without escaping, so they must be plain text. For example {"3", "7"} gives
  // two Attribute elements, and an empty list gives an empty container.
  std::string text = "<Attributes>";
  for (const std::string& id : pIds) text += "<Attribute><AtrId>" + id + "</AtrId></Attribute>";
  return kit::XmlFncs::xmlMakeNode(text + "</Attributes>");
}

// Sets up the launch page and the return page over one shared launch definition. Tests tick nodes
// and press buttons by control name, then compare three views of the result: the page's list
// (Rows), the stored mapping (Stored) and the recorded boxes. Launch pairs read calling id then
// launched id; return pairs read the other way round.
class MappingPageTest : public testing::Test {
 protected:
  void SetUp() override {
    dialogs::SetUiServicesSource([this] { return &ui; });
    texts.texts = {{"msgTitle", "Wizard"},
                   {"msgDebeSeleccionar", "Tick one attribute on each side"},
                   {"msgParAtributos", "That pair is listed"},
                   {"msgEncOrigen", "Calling"},
                   {"msgEncDestino", "Launched"}};
    // The launched attributes must be in the definition before AttrSourceLoad, which builds the
    // launched tree from them as well as the calling tree from its argument.
    definition.SetDestProcessAttributes(LaunchedAttributes({"23", "3", "5"}));
    launch = Make(launchPage, MappingKind::Launch);
    launch->AttrSourceLoad(callingAttributes);
    returning = Make(returnPage, MappingKind::Return);
    // Copies the trees of the launch page, so that page has to be filled first.
    returning->CopyLaunchTrees(*launch);
  }
  // The source set in SetUp captures this fixture, so it is withdrawn before the fixture and its
  // recorder are destroyed.
  void TearDown() override { dialogs::SetUiServicesSource({}); }

  std::unique_ptr<MappingPage> Make(QWidget& pPage, MappingKind pKind) {
    auto page = std::make_unique<MappingPage>(pPage, pKind, texts);
    // The page works on the definition's own node, which is why Stored can read the page's changes
    // back through `definition`.
    page->SetDefinition(definition.Node());
    return page;
  }

  template <class Control>
  static Control& Find(QWidget& pPage, const char* pName) {
    auto* control = pPage.findChild<Control*>(pName);
    EXPECT_NE(control, nullptr) << pName;
    return *control;
  }

  // Compares the whole id, so "1" does not tick "12", and an empty id ticks the node without a
  // text. The failure is reached when no node matched.
  static void Tick(QWidget& pPage, const char* pTree, const std::string& pId) {
    for (QTreeWidgetItem* node : Find<VireoLaunch::CheckTree>(pPage, pTree).Nodes())
      if (node->text(0).toStdString() == pId) return node->setCheckState(0, Qt::Checked);
    ADD_FAILURE() << pId << " not in " << pTree;
  }

  // click() runs the page's handler before it returns, so results can be read on the next line. Qt
  // ignores it on a disabled button.
  static void Click(QWidget& pPage, const char* pButton) { Find<QPushButton>(pPage, pButton).click(); }

  // Ticks the launch pair and presses Add.
  void AddLaunchPair(const Pair& pPair) {
    Tick(launchPage, "tvAttrSource", pPair.first);
    Tick(launchPage, "tvAttrDest", pPair.second);
    Click(launchPage, "cmdAdd");
  }

  // Ticks the return pair (launched, calling) and presses Add.
  void AddReturnPair(const Pair& pPair) {
    Tick(returnPage, "tvAtrDesRet", pPair.first);
    Tick(returnPage, "tvAtrSourceRet", pPair.second);
    Click(returnPage, "btnAdd");
  }

  // Gives the outer two columns from top to bottom and checks on the way that the middle one holds
  // the equals sign.
  static Pairs Rows(QWidget& pPage, const char* pList) {
    Pairs rows;
    QTreeWidget& list = Find<QTreeWidget>(pPage, pList);
    for (int i = 0; i < list.topLevelItemCount(); ++i) {
      EXPECT_EQ(list.topLevelItem(i)->text(1), "=");
      rows.emplace_back(list.topLevelItem(i)->text(0).toStdString(),
                        list.topLevelItem(i)->text(2).toStdString());
    }
    return rows;
  }

  // Gives the pairs in document order. An empty result does not tell an empty container from an
  // absent one, so the DelAll test looks at the containers separately.
  Pairs Stored(const char* pContainer) const {
    Pairs pairs;
    for (const xml::Node& setAttr : definition.Node().selectNodes(std::string(pContainer) + "/SetAttr"))
      pairs.emplace_back(kit::XmlFncs::xmlNodeValueGet(setAttr, "AttrIdSource"),
                         kit::XmlFncs::xmlNodeValueGet(setAttr, "AttrIdDest"));
    return pairs;
  }

  static std::vector<std::string> Ids(QWidget& pPage, const char* pTree) {
    std::vector<std::string> ids;
    for (const QTreeWidgetItem* node : Find<VireoLaunch::CheckTree>(pPage, pTree).Nodes())
      ids.push_back(node->text(0).toStdString());
    return ids;
  }

  // Shows whether the page cleared the ticks, as it does after a successful Add, or left them for
  // the user to correct after a refusal.
  static std::vector<std::string> Ticked(QWidget& pPage, const char* pTree) {
    std::vector<std::string> ids;
    for (const QTreeWidgetItem* node : Find<VireoLaunch::CheckTree>(pPage, pTree).Nodes())
      if (node->checkState(0) == Qt::Checked) ids.push_back(node->text(0).toStdString());
    return ids;
  }

  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> shown;
    for (const ui::Message& message : ui.messages) shown.push_back(message.text);
    return shown;
  }

  // First, so that the pages below have their application.
  QApplication& app = studio_test::App();
  ui::RecordingUiServices ui;
  VireoLaunch::WizardTexts texts;
  DspIntProcess definition{"{5E1F0C2A-0000-4000-8000-000000000001}"};
  // These ids sit directly under Attributes, unlike the launched ones, which are wrapped in
  // Attribute. The order 1, 12, 2 is not numeric, so a numeric sort would be noticed, and the last
  // id is empty to test its refusal.
  xml::Node callingAttributes = kit::XmlFncs::xmlMakeNode(
      "<Attributes><AtrId>1</AtrId><AtrId>12</AtrId>"
      "<AtrId>2</AtrId><AtrId></AtrId></Attributes>");
  QWidget launchPage;
  QWidget returnPage;
  // Declared after the widgets, texts and definition they were given, so that C++ destroys the
  // page objects before them.
  std::unique_ptr<MappingPage> launch;
  std::unique_ptr<MappingPage> returning;
};

// The calling tree keeps the node with the empty id. Both pages hold the same ids, but the return
// list has its headings swapped, with the launched side first.
TEST_F(MappingPageTest, TreesHoldTheCallingIdsAndTheNonEmptyLaunchedIds) {
  EXPECT_EQ(Ids(launchPage, "tvAttrSource"), (std::vector<std::string>{"1", "12", "2", ""}));
  EXPECT_EQ(Ids(launchPage, "tvAttrDest"), (std::vector<std::string>{"23", "3", "5"}));
  EXPECT_EQ(Ids(returnPage, "tvAtrSourceRet"), Ids(launchPage, "tvAttrSource"));
  EXPECT_EQ(Ids(returnPage, "tvAtrDesRet"), Ids(launchPage, "tvAttrDest"));
  const QTreeWidget& launchList = Find<QTreeWidget>(launchPage, "lstAttrs");
  const QTreeWidget& returnList = Find<QTreeWidget>(returnPage, "lstAtrsRet");
  EXPECT_EQ(launchList.headerItem()->text(0), "Calling");
  EXPECT_EQ(launchList.headerItem()->text(1), "   ");
  EXPECT_EQ(launchList.headerItem()->text(2), "Launched");
  EXPECT_EQ(returnList.headerItem()->text(0), "Launched");
  EXPECT_EQ(returnList.headerItem()->text(2), "Calling");
}

TEST_F(MappingPageTest, LaunchPairsAreListedAndStoredAndAnIdenticalPairIsRefused) {
  AddLaunchPair({"1", "23"});
  AddLaunchPair({"12", "3"});
  EXPECT_TRUE(Ticked(launchPage, "tvAttrSource").empty());
  EXPECT_TRUE(Ticked(launchPage, "tvAttrDest").empty());
  // Repeats the first pair. The refusal leaves the tick on "1" in place, and neither the list nor
  // the definition gains a third entry.
  AddLaunchPair({"1", "23"});

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, " That pair is listed");
  EXPECT_EQ(ui.messages[0].caption, "Wizard");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(Ticked(launchPage, "tvAttrSource"), std::vector<std::string>{"1"});
  const Pairs both{{"1", "23"}, {"12", "3"}};
  EXPECT_EQ(Rows(launchPage, "lstAttrs"), both);
  EXPECT_EQ(Stored("Mapper/SetAttrsLaunch"), both);
  EXPECT_TRUE(Stored("Mapper/SetAttrsReturn").empty());
}

// Node 2 is ticked before node 12, yet 12 comes first in the tree, so the stored pair is 12 = 3.
// Adding 12 = 5 afterwards is accepted, since a pair is refused when both of its ids match a
// listed one.
TEST_F(MappingPageTest, TheFirstTickedIdInTreeOrderIsTakenAndOneIdMayServeSeveralPairs) {
  Tick(launchPage, "tvAttrSource", "2");
  Tick(launchPage, "tvAttrSource", "12");
  Tick(launchPage, "tvAttrDest", "3");
  Click(launchPage, "cmdAdd");
  AddLaunchPair({"12", "5"});
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(Stored("Mapper/SetAttrsLaunch"), (Pairs{{"12", "3"}, {"12", "5"}}));
}

TEST_F(MappingPageTest, DeletingTheFirstPairLeavesTheSecondInListAndDefinition) {
  AddLaunchPair({"1", "23"});
  AddLaunchPair({"12", "3"});
  QTreeWidget& list = Find<QTreeWidget>(launchPage, "lstAttrs");
  // No row is selected yet, so Delete must leave both pairs alone.
  Click(launchPage, "cmdDel");
  EXPECT_EQ(Rows(launchPage, "lstAttrs").size(), 2u);

  // Row 0 is 1 = 23. Removing it has to take the matching entry out of the definition too, leaving
  // 12 = 3 in both places.
  list.setCurrentItem(list.topLevelItem(0));
  Click(launchPage, "cmdDel");
  EXPECT_EQ(Rows(launchPage, "lstAttrs"), (Pairs{{"12", "3"}}));
  EXPECT_EQ(Stored("Mapper/SetAttrsLaunch"), (Pairs{{"12", "3"}}));
}

// For a return pair AttrIdSource holds the launched id, 5, and AttrIdDest the calling id, 2.
TEST_F(MappingPageTest, AReturnPairIsStoredLaunchedFirst) {
  AddReturnPair({"5", "2"});
  EXPECT_EQ(Rows(returnPage, "lstAtrsRet"), (Pairs{{"5", "2"}}));
  EXPECT_EQ(Stored("Mapper/SetAttrsReturn"), (Pairs{{"5", "2"}}));
  EXPECT_TRUE(Stored("Mapper/SetAttrsLaunch").empty());
}

TEST_F(MappingPageTest, DelAllEmptiesTheContainerAndLeavesItInPlace) {
  AddLaunchPair({"1", "23"});
  AddLaunchPair({"12", "3"});
  AddReturnPair({"5", "2"});

  Click(launchPage, "cmdDelAll");
  EXPECT_TRUE(Rows(launchPage, "lstAttrs").empty());
  EXPECT_TRUE(Stored("Mapper/SetAttrsLaunch").empty());
  EXPECT_EQ(Stored("Mapper/SetAttrsReturn"), (Pairs{{"5", "2"}}));
  // Pressed again on an empty list: the container must survive this as well.
  Click(launchPage, "cmdDelAll");
  EXPECT_TRUE(definition.Node().selectSingleNode("Mapper/SetAttrsLaunch"));
  Click(returnPage, "btnDelAll");
  EXPECT_TRUE(Rows(returnPage, "lstAtrsRet").empty());
  // hasChildNodes is stricter than Stored: it would also notice leftovers other than SetAttr
  // elements.
  EXPECT_FALSE(definition.Node().selectSingleNode("Mapper/SetAttrsReturn").hasChildNodes());
}

// Each case ticks what it names on one page and presses its Add.
struct MissingTick {
  // Used as the suffix of the test's name, so it must be made of letters and digits and differ
  // from case to case.
  const char* name;
  MappingKind kind;
  // Tree control name and id, ticked in this order.
  std::vector<std::pair<const char*, std::string>> ticks;
};

// GoogleTest finds this overload by the argument's type and prints the case's name instead of its
// raw bytes.
void PrintTo(const MissingTick& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Combines the page fixture with a parameter, so each case starts with fresh pages and an empty
// definition.
class MappingPageMissingTickTest : public MappingPageTest, public testing::WithParamInterface<MissingTick> {};

TEST_P(MappingPageMissingTickTest, AddWithoutATickOnEachSideChangesNothing) {
  const bool onLaunch = GetParam().kind == MappingKind::Launch;
  QWidget& page = onLaunch ? launchPage : returnPage;
  for (const auto& [tree, id] : GetParam().ticks) Tick(page, tree, id);
  // Changed after the page was made, so the box shows the new text only if the page looks it up
  // when the button is pressed.
  texts.texts["msgDebeSeleccionar"] = "Read when pressed";
  Click(page, onLaunch ? "cmdAdd" : "btnAdd");

  EXPECT_EQ(MessageTexts(), std::vector<std::string>{" Read when pressed"});
  EXPECT_TRUE(Rows(page, onLaunch ? "lstAttrs" : "lstAtrsRet").empty());
  EXPECT_TRUE(Stored(onLaunch ? "Mapper/SetAttrsLaunch" : "Mapper/SetAttrsReturn").empty());
  // A refused Add keeps the ticks, so the user has just the missing side to add.
  for (const auto& [tree, id] : GetParam().ticks) EXPECT_EQ(Ticked(page, tree), std::vector<std::string>{id});
}

// In LaunchEmptyCallingId both sides are ticked, but the calling id is empty, and that is refused
// like a missing tick. The other cases leave one side or both without a tick.
INSTANTIATE_TEST_SUITE_P(
    Cases, MappingPageMissingTickTest,
    testing::Values(
        MissingTick{"LaunchNothing", MappingKind::Launch, {}},
        MissingTick{"LaunchOnlyCalling", MappingKind::Launch, {{"tvAttrSource", "1"}}},
        MissingTick{"LaunchOnlyLaunched", MappingKind::Launch, {{"tvAttrDest", "23"}}},
        MissingTick{"LaunchEmptyCallingId", MappingKind::Launch, {{"tvAttrSource", ""}, {"tvAttrDest", "3"}}},
        MissingTick{"ReturnOnlyLaunched", MappingKind::Return, {{"tvAtrDesRet", "5"}}},
        MissingTick{"ReturnOnlyCalling", MappingKind::Return, {{"tvAtrSourceRet", "2"}}}),
    [](const testing::TestParamInfo<MissingTick>& info) { return info.param.name; });

// The launched ids change from 23, 3, 5 to 3, 7. Launch pair 1 = 23 and return pair 5 = 2 lose
// their launched id and are dropped; 12 = 3 and 3 = 1 stay, in the lists and in the definition
// alike.
TEST_F(MappingPageTest, RebuiltTreesDropThePairsOfAttributesThatAreGone) {
  AddLaunchPair({"1", "23"});
  AddLaunchPair({"12", "3"});
  AddReturnPair({"5", "2"});
  AddReturnPair({"3", "1"});

  // Same order as in SetUp: new attributes, then the launch trees, then their copy on the return
  // page.
  definition.SetDestProcessAttributes(LaunchedAttributes({"3", "7"}));
  launch->AttrSourceLoad(callingAttributes);
  returning->CopyLaunchTrees(*launch);

  EXPECT_EQ(Ids(launchPage, "tvAttrDest"), (std::vector<std::string>{"3", "7"}));
  EXPECT_EQ(Ids(returnPage, "tvAtrDesRet"), (std::vector<std::string>{"3", "7"}));
  EXPECT_EQ(Rows(launchPage, "lstAttrs"), (Pairs{{"12", "3"}}));
  EXPECT_EQ(Stored("Mapper/SetAttrsLaunch"), (Pairs{{"12", "3"}}));
  EXPECT_EQ(Rows(returnPage, "lstAtrsRet"), (Pairs{{"3", "1"}}));
  EXPECT_EQ(Stored("Mapper/SetAttrsReturn"), (Pairs{{"3", "1"}}));
}

// Pairs added with the button go to the end of the list, but pairs read back from the definition
// appear in reverse, so 12 = 3, stored last, is on top.
TEST_F(MappingPageTest, StoredLaunchPairsAreListedNewestFirst) {
  definition.AddLaunchMapping("1", "23");
  definition.AddLaunchMapping("12", "3");
  // The mappings above went straight into the definition, so the list has to be reset and filled
  // again to show them.
  launch->ListInit();
  launch->AddAtrributes();
  EXPECT_EQ(Rows(launchPage, "lstAttrs"), (Pairs{{"12", "3"}, {"1", "23"}}));
}

TEST(CheckTreeTest, TheHookSeesTheOldStateBeforeEveryChangeButNoneForANewNode) {
  studio_test::App();
  VireoLaunch::CheckTree tree;
  std::vector<std::pair<Qt::CheckState, Qt::CheckState>> seen;
  // Reads the node's state inside the hook: it must still be the old one, with the new state
  // passed as `next`.
  tree.SetBeforeCheckChange(
      [&](QTreeWidgetItem& node, Qt::CheckState next) { seen.emplace_back(node.checkState(0), next); });
  QTreeWidgetItem& parent = tree.AddNode("10", {});
  QTreeWidgetItem& child = tree.AddNode("11", {}, &parent);
  EXPECT_TRUE(seen.empty());

  child.setCheckState(0, Qt::Checked);
  // Setting the same state again is no change and must not call the hook, so `seen` gains one
  // entry from these two lines.
  child.setCheckState(0, Qt::Checked);
  // Node 11 sits under the unticked node 10, so the search has to go down into child nodes.
  EXPECT_EQ(tree.FirstChecked(), "11");
  // Clearing passes through the hook too and adds the second expected entry, Checked to Unchecked.
  // The parent was not ticked and adds none.
  tree.ClearChecks();
  EXPECT_EQ(tree.FirstChecked(), "");
  const std::vector<std::pair<Qt::CheckState, Qt::CheckState>> expected{{Qt::Unchecked, Qt::Checked},
                                                                        {Qt::Checked, Qt::Unchecked}};
  EXPECT_EQ(seen, expected);
}

}  // namespace
