/*
 * Checks the frame of the trees panel: pages, toolbars, tool states, change notices, captions,
 * colours and closing. The plain fixture opens a panel without data and records its events; a
 * second one adds a collection of profiles, which a test hands to the panel when it needs it. That
 * fixture makes tree nodes by hand, so tool states can be tried for a kind and key. The change
 * notice comes after a tool command and when the panel's window loses activation, so some tests
 * move the activation to another window and read the flag from the event.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QHeaderView>
#include <QMenu>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>
#include <QToolBar>
#include <QTreeWidget>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cCustomize.h"
#include "cProfiles.h"
#include "frmTrees.h"
#include "qt_app.h"
#include "testkit.h"
#include "trees_toolbar.h"
#include "xml/xml.h"

// Holds the panel in the state its filling routines put it in.
struct TreesPanelProbe {
  // Sets the panel's own `loading_` flag, during which a choice in the profile box is ignored. The
  // flag stays as set, so a test has to put it down again.
  static void SetLoading(frmTrees& panel, bool loading) { panel.loading_ = loading; }
};

namespace {

using Names = std::vector<std::string>;

class TreesPanel : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    // The base prepares the settings that a new panel reads, and Qt needs its application object
    // before the first widget, so the panel comes last.
    StudioHome::SetUp();
    studio_test::App();
    Open();
  }

  // A new panel, loaded under the settings as they are now; what it raises goes to `events`.
  void Open() {
    panel = std::make_unique<frmTrees>();
    events.clear();
    panel->InformarCambioEvent.Subscribe([this](bool changed) {
      events.push_back(changed ? "InformarCambio(true)" : "InformarCambio(false)");
    });
    panel->RecargarPerfilesComboMenuEvent.Subscribe(
        [this] { events.push_back("RecargarPerfilesComboMenu"); });
  }

  template <class T>
  T* find(const char* name) const {
    // Searches the whole panel by object name and type. A failed lookup is reported with EXPECT,
    // because ASSERT cannot be used in a function that returns a value.
    T* found = panel->findChild<T*>(name);
    EXPECT_NE(found, nullptr) << name;
    return found;
  }
  QAction* action(const std::string& id) const { return find<QAction>(id.c_str()); }
  QComboBox* combo(const char* id) const { return find<QComboBox>(id); }
  QTabWidget* tabs() const { return find<QTabWidget>("ssTrees"); }

  // The names of the toolbars not hidden.
  std::set<std::string> shownToolbars() const {
    std::set<std::string> shown;
    for (QToolBar* toolbar : panel->ssToolTrees().Toolbars())
      if (!toolbar->isHidden()) shown.insert(toolbar->objectName().toStdString());
    return shown;
  }

  // The ids of a toolbar's or menu's entries, "|" for a separator.
  static Names entries(const QWidget& bar) {
    // Toolbars and menus both keep their entries as widget actions, in order of display, so one
    // function serves both.
    Names out;
    for (const QAction* entry : bar.actions())
      out.push_back(entry->isSeparator() ? "|" : entry->objectName().toStdString());
    return out;
  }

  // Activates the panel as a window of its own, then another window, so that it is deactivated.
  void activateThenLeave(const std::function<void()>& meanwhile) {
    panel->show();
    panel->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(panel.get()));
    // Dropping what came up to here leaves the events of `meanwhile` and the notice at leaving,
    // whose flag tells whether something changed in between.
    events.clear();
    meanwhile();
    // Lives until the end of this function; activating it is what makes the panel raise
    // InformarCambio.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  }

  std::unique_ptr<frmTrees> panel;
  Names events;
};

TEST_F(TreesPanel, PagesAndToolbarsCarryTheirNamesAndToolsInOrder) {
  ASSERT_EQ(tabs()->count(), 3);
  const char* keys[] = {"Nets", "Attributes", "Profiles"};
  const char* controls[] = {"tvwNets", "dtAttributes", "TreeProfile"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(tabs()->widget(i)->property("TabKey").toString(), keys[i]);
    EXPECT_NE(tabs()->widget(i)->findChild<QWidget*>(controls[i]), nullptr) << controls[i];
  }
  auto* grid = find<QTableWidget>("dtAttributes");
  ASSERT_EQ(grid->columnCount(), 2);
  EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Id");
  EXPECT_EQ(grid->horizontalHeaderItem(1)->text(), "Descripción");  // the settings' language is Spanish

  // The lists are compared whole and in order, so a tool that is moved, added or lost fails the
  // test. The boxes count as entries under their own ids.
  const std::vector<std::pair<std::string, Names>> toolbars = {
      {"Nets", {"ID_Expand", "ID_Collapse"}},
      {"Attributes", {"ID_NewAttribute", "ID_EditAttribute", "ID_DeleteAttribute", "ID_AttributeLanguages"}},
      {"Profiles",
       {"ID_NewProfile", "ID_DuplicateProfile", "ID_EditProfile", "ID_DeleteProfile", "ID_Profile_Server",
        "ID_Profiles"}},
      {"MenuItems",
       {"ID_Functions", "ID_SetDefaultFunction", "ID_MoveUp", "ID_MoveDown", "|", "ID_NewRootMenuItem",
        "ID_AddItem", "ID_EditItem", "ID_DeleteItem", "|", "ID_AssignActivity", "ID_RemoveActivity",
        "ID_Filters", "ID_GoToActivity", "|", "ID_ItemsLanguages"}},
  };
  ASSERT_EQ(panel->ssToolTrees().Toolbars().size(), toolbars.size());
  for (size_t i = 0; i < toolbars.size(); ++i) {
    EXPECT_EQ(panel->ssToolTrees().Toolbars()[i]->objectName().toStdString(), toolbars[i].first);
    EXPECT_EQ(entries(*panel->ssToolTrees().Toolbars()[i]), toolbars[i].second) << toolbars[i].first;
  }
  QMenu* items = find<QMenu>("ID_Items");
  EXPECT_EQ(entries(*items), (Names{"ID_NewRootMenuItem", "ID_AddItem", "ID_EditItem", "ID_DeleteItem", "|",
                                    "ID_AssignActivity", "ID_RemoveActivity", "|", "ID_Functions"}));
  // The menu shows the toolbar's own actions, so both carry one state.
  EXPECT_EQ(items->actions()[1], action("ID_AddItem"));
  for (const char* id : {"ID_AttributeLanguages", "ID_Profiles", "ID_ItemsLanguages"})
    EXPECT_NE(combo(id), nullptr);

  // Pictures by tool id; a tool without one keeps none.
  EXPECT_FALSE(action("ID_Expand")->icon().isNull());
  EXPECT_FALSE(action("ID_NewProfile")->icon().isNull());
  EXPECT_TRUE(action("ID_EditAttribute")->icon().isNull());
}

TEST_F(TreesPanel, EachPageShowsItsOwnToolbars) {
  EXPECT_EQ(shownToolbars(), (std::set<std::string>{"Nets"}));
  // The walk comes back to Nets and to Profiles, so toolbars left over from the page before would
  // show. Page 2 has two toolbars, and as the names are in a set their order does not matter here.
  const std::vector<std::pair<int, std::set<std::string>>> pages = {
      {2, {"MenuItems", "Profiles"}}, {1, {"Attributes"}}, {0, {"Nets"}}, {2, {"MenuItems", "Profiles"}}};
  for (const auto& [page, shown] : pages) {
    tabs()->setCurrentIndex(page);
    EXPECT_EQ(shownToolbars(), shown) << "page " << page;
  }
  EXPECT_TRUE(events.empty());
}

TEST_F(TreesPanel, EveryToolCommandIsFollowedByTheChangeNotice) {
  const Names plain = {"InformarCambio(true)"};
  // Commands on profiles also ask for the profile list to be reloaded, and that request comes
  // before the change notice.
  const Names profiles = {"RecargarPerfilesComboMenu", "InformarCambio(true)"};
  const std::vector<std::pair<std::string, Names>> commands = {
      {"ID_Expand", plain},
      {"ID_Collapse", plain},
      {"ID_NewAttribute", plain},
      {"ID_EditAttribute", plain},
      {"ID_DeleteAttribute", plain},
      {"ID_MoveDown", plain},
      {"ID_MoveUp", plain},
      {"ID_AddItem", plain},
      {"ID_NewRootMenuItem", plain},
      {"ID_EditItem", plain},
      {"ID_DeleteItem", plain},
      {"ID_AssignActivity", plain},
      {"ID_RemoveActivity", plain},
      {"ID_GoToActivity", plain},
      {"ID_Functions", plain},
      {"ID_SetDefaultFunction", plain},
      {"ID_Filters", plain},
      {"ID_NewProfile", profiles},
      {"ID_EditProfile", profiles},
      {"ID_DeleteProfile", profiles},
      {"ID_DuplicateProfile", profiles},
      {"ID_Profile_Server", profiles},
      // The combo tools act through their lists and "ID_Items" is a menu: no command.
      {"ID_AttributeLanguages", {}},
      {"ID_Profiles", {}},
      {"ID_ItemsLanguages", {}},
      {"ID_Items", {}},
  };
  for (const auto& [id, expected] : commands) {
    events.clear();
    // Without a profile the menu-item commands are disabled once a command updates the states;
    // the notice is what is looked at here.
    action(id)->setEnabled(true);
    action(id)->trigger();
    EXPECT_EQ(events, expected) << id;
  }
  // With nothing chosen only the server profiles speak: the program is not connected.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "No está conectado al servidor de repositorio.");
}

TEST_F(TreesPanel, ExpandAndCollapseWorkOnEveryNet) {
  xml::Document nets;
  ASSERT_TRUE(nets.loadXML(
      "<Nets><Net><NetId>1</NetId><NetParentId>0</NetParentId><Description>Top</Description></Net>"
      "<Net><NetId>2</NetId><NetParentId>1</NetParentId><Description>Sub</Description></Net>"
      "<Net><NetId>3</NetId><NetParentId>2</NetParentId><Description>Leaf</Description></Net></Nets>"));
  // The nets form a chain of three levels, because collapsing the top net alone would leave the
  // one below it expanded out of sight.
  panel->FillNets(nets.documentElement(), 1);
  QTreeWidget* tree = panel->netsTree();
  EXPECT_FALSE(tree->topLevelItem(0)->icon(0).isNull());
  action("ID_Collapse")->trigger();
  EXPECT_FALSE(tree->topLevelItem(0)->isExpanded());
  EXPECT_FALSE(tree->topLevelItem(0)->child(0)->isExpanded());
  action("ID_Expand")->trigger();
  EXPECT_TRUE(tree->topLevelItem(0)->isExpanded());
  EXPECT_TRUE(tree->topLevelItem(0)->child(0)->isExpanded());
}

// The tree grows from the root net, the top net of the lowest id, wherever it stands.
TEST_F(TreesPanel, TheNetsTreeGrowsFromTheRootNet) {
  // Nets 6 and 1 both have parent 0, and 6 comes first in the XML. Net 1 has the lower id and
  // becomes the single top item with net 2 below it; net 6 is not shown.
  xml::Document nets;
  ASSERT_TRUE(nets.loadXML(
      "<Nets><Net><NetId>6</NetId><NetParentId>0</NetParentId><Description>Other</Description></Net>"
      "<Net><NetId>1</NetId><NetParentId>0</NetParentId><Description>Top</Description></Net>"
      "<Net><NetId>2</NetId><NetParentId>1</NetParentId><Description>Sub</Description></Net></Nets>"));
  panel->FillNets(nets.documentElement(), 1);
  QTreeWidget* tree = panel->netsTree();
  ASSERT_EQ(tree->topLevelItemCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->text(0), "Top");
  ASSERT_EQ(tree->topLevelItem(0)->childCount(), 1);
  EXPECT_EQ(tree->topLevelItem(0)->child(0)->text(0), "Sub");
}

// The profiles of the fixture, given to the panel, "Clerk" chosen in the profile list.
class TreesPanelProfiles : public TreesPanel {
 protected:
  void SetUp() override {
    TreesPanel::SetUp();
    ASSERT_TRUE(document.load(testkit::Fixture("studio/trees_profiles.xml"))) << document.parseError().reason;
    // The collection alone is filled here. A test passes it on to the panel itself, so that the
    // state before profiles were given can be tried too.
    profiles->SetProfilesXML(document.documentElement());
  }

  void chooseClerk() { combo("ID_Profiles")->setCurrentIndex(combo("ID_Profiles")->findText("Clerk")); }
  // The profiles given, none of them chosen.
  void fillUnchosen() {
    panel->FillProfiles(profiles);
    combo("ID_Profiles")->setCurrentIndex(-1);
  }

  // A node of the profiles tree of that kind and key, selected.
  void select(const std::string& kind, const std::string& key) {
    QTreeWidget* tree = find<QTreeWidget>("TreeProfile");
    // Constructed with the tree as parent, the node is appended to it and owned by it. Nodes of
    // earlier calls stay, which does not matter because the tools follow the current one.
    auto* node = new QTreeWidgetItem(tree, {QString::fromStdString(kind)});
    // Key and kind go in before the node becomes current, because the tool states are worked out
    // at that moment from these roles.
    node->setData(0, frmTrees::kNodeKeyRole, QString::fromStdString(key));
    node->setData(0, frmTrees::kNodeKindRole, QString::fromStdString(kind));
    tree->setCurrentItem(node);
  }

  // The menu-item tools now enabled.
  std::set<std::string> enabledItemTools() const {
    std::set<std::string> on;
    for (const char* id : {"ID_NewRootMenuItem", "ID_ItemsLanguages", "ID_Items", "ID_AddItem", "ID_EditItem",
                           "ID_DeleteItem", "ID_AssignActivity", "ID_RemoveActivity", "ID_Functions",
                           "ID_SetDefaultFunction", "ID_GoToActivity", "ID_Filters"})
      if (action(id)->isEnabled()) on.insert(id);
    return on;
  }

  xml::Document document;
  std::shared_ptr<cProfiles> profiles = std::make_shared<cProfiles>();
};

TEST_F(TreesPanelProfiles, MenuItemToolsFollowTheChosenNode) {
  fillUnchosen();
  EXPECT_TRUE(enabledItemTools().empty());
  select("Activity", "1-1");
  EXPECT_TRUE(enabledItemTools().empty()) << "no profile chosen";

  chooseClerk();
  using Tools = std::set<std::string>;
  // What a chosen profile allows whatever the node is: a new top item and another item language.
  const Tools base = {"ID_NewRootMenuItem", "ID_ItemsLanguages"};
  const Tools activity = {"ID_NewRootMenuItem", "ID_ItemsLanguages", "ID_RemoveActivity", "ID_Functions",
                          "ID_EditItem",        "ID_DeleteItem",     "ID_GoToActivity",   "ID_Filters"};
  // The kind decides, except among folders: the two MenuItem rows differ just in the key, yet
  // "1-1|2-1" also gets ID_AssignActivity and ID_Functions. A function node has no key and adds
  // the choice of the default function. The kind Resource adds nothing to the base set.
  const std::vector<std::tuple<std::string, std::string, Tools>> nodes = {
      {"Activity", "1-1", activity},
      {"Initial_Activity", "1-1", activity},
      {"External_Process", "1-1", activity},
      {"Function", "", {"ID_NewRootMenuItem", "ID_ItemsLanguages", "ID_SetDefaultFunction"}},
      {"AppNet",
       "1-1",
       {"ID_NewRootMenuItem", "ID_ItemsLanguages", "ID_Functions", "ID_EditItem", "ID_DeleteItem"}},
      {"MenuItem",
       "1-1",
       {"ID_NewRootMenuItem", "ID_ItemsLanguages", "ID_AddItem", "ID_EditItem", "ID_DeleteItem"}},
      {"MenuItem",
       "1-1|2-1",
       {"ID_NewRootMenuItem", "ID_ItemsLanguages", "ID_AddItem", "ID_EditItem", "ID_DeleteItem",
        "ID_AssignActivity", "ID_Functions"}},
      {"Resource", "1-1", base},
  };
  for (const auto& [kind, key, expected] : nodes) {
    select(kind, key);
    EXPECT_EQ(enabledItemTools(), expected) << kind << " " << key;
  }
  EXPECT_TRUE(combo("ID_ItemsLanguages")->isEnabled());
  // Without a selected node the tools fall back to the base set and not to nothing, since the
  // profile is still chosen.
  find<QTreeWidget>("TreeProfile")->clearSelection();
  EXPECT_EQ(enabledItemTools(), base);

  combo("ID_Profiles")->setCurrentIndex(-1);
  select("Activity", "1-1");
  EXPECT_TRUE(enabledItemTools().empty()) << "the profile was unchosen";
  EXPECT_FALSE(combo("ID_ItemsLanguages")->isEnabled());
  // The profile and nets tools are never disabled.
  for (const char* id : {"ID_NewProfile", "ID_Expand", "ID_NewAttribute"})
    EXPECT_TRUE(action(id)->isEnabled()) << id;
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TreesPanelProfiles, AComboChoiceWhileLoadingDoesNothing) {
  fillUnchosen();
  activateThenLeave([&] {
    // With the flag up, the choice changes the box but not the panel's current profile. The flag
    // comes down before the node is selected, so the empty tool set is due to the missing profile
    // and not to loading.
    TreesPanelProbe::SetLoading(*panel, true);
    chooseClerk();
    TreesPanelProbe::SetLoading(*panel, false);
    select("Activity", "1-1");
  });
  EXPECT_EQ(events, Names{"InformarCambio(false)"}) << "the changed flag stays down";
  EXPECT_TRUE(enabledItemTools().empty()) << "no profile became current";

  // The box still shows Clerk from the ignored choice, so -1 is a real change of index, and this
  // time it counts.
  activateThenLeave([&] { combo("ID_Profiles")->setCurrentIndex(-1); });
  EXPECT_EQ(events, Names{"InformarCambio(true)"});
  activateThenLeave([] {});
  EXPECT_EQ(events, Names{"InformarCambio(false)"}) << "activation clears the flag";
}

TEST_F(TreesPanelProfiles, AProfileChosenBeforeAnyWereGivenIsReported) {
  // The first entry of an empty box becomes current by itself, so this call is also the choice,
  // made before FillProfiles gave the panel a collection.
  combo("ID_Profiles")->addItem("Clerk");
  ASSERT_EQ(ui.messages.size(), 1u);
  ASSERT_FALSE(logger.calls.empty());
  EXPECT_EQ(logger.calls[0].number, 91);
  EXPECT_EQ(logger.calls[0].source, " frmTrees.ssToolTrees_CtlClick() ");
}

TEST_F(TreesPanelProfiles, AClosedListKeepsTheChosenProfileShown) {
  panel->FillProfiles(profiles);
  combo("ID_Profiles")->addItem("Other");
  combo("ID_Profiles")->setCurrentIndex(1);
  chooseClerk();
  activateThenLeave([&] {
    // Opening and closing another box without picking from it counts as a change. Activation
    // cleared the flag, so the choice of Clerk made before it cannot be the cause.
    combo("ID_AttributeLanguages")->showPopup();
    combo("ID_AttributeLanguages")->hidePopup();
  });
  EXPECT_EQ(events, Names{"InformarCambio(true)"});
  EXPECT_EQ(combo("ID_Profiles")->currentText(), "Clerk");
  EXPECT_EQ(action("ID_Profiles")->statusTip(), "Clerk");
}

TEST_F(TreesPanel, LanguageTextsGoToEveryCaptionAndAMissingFileLeavesThem) {
  UseLanguage("English", testkit::DataPath("languages"));
  panel->ChangeLanguage();
  EXPECT_EQ(panel->windowTitle(), "Trees");
  EXPECT_EQ(tabs()->tabText(0), "Nets");
  EXPECT_EQ(find<QTableWidget>("dtAttributes")->horizontalHeaderItem(1)->text(), "Description");
  EXPECT_EQ(action("ID_Profile_Server")->text(), "Profiles from the Server");
  EXPECT_EQ(combo("ID_Profiles")->toolTip(), "Profiles");
  EXPECT_EQ(panel->MsgRemoveProfile, "Do you want to delete the profile");

  UseLanguage("Spanish", testkit::DataPath("languages"));
  panel->ChangeLanguage();
  EXPECT_EQ(panel->windowTitle(), "Árboles");
  EXPECT_EQ(tabs()->tabText(2), "Perfiles");
  EXPECT_EQ(action("ID_NewAttribute")->text(), "Nuevo atributo");
  EXPECT_EQ(find<QMenu>("ID_Items")->title(), "Elementos");
  EXPECT_EQ(combo("ID_ItemsLanguages")->toolTip(), "Idiomas de los elementos");
  EXPECT_EQ(panel->MsgMaxAddAttributes, "Un proceso tiene como máximo 100 atributos.");

  // This language has no texts. A new panel is opened because the old one still shows the Spanish
  // ones, which would hide the designed captions.
  UseLanguage("Klingon", testkit::DataPath("languages"));
  Open();
  EXPECT_EQ(panel->windowTitle(), "Trees");
  const char* designed[] = {"Nets", "Attributes", "Profiles"};
  for (int i = 0; i < 3; ++i) EXPECT_EQ(tabs()->tabText(i), designed[i]);
  EXPECT_EQ(action("ID_NewAttribute")->text(), "New Attribute");
  EXPECT_EQ(action("ID_Profile_Server")->text(), "Profile_Server");
  EXPECT_EQ(find<QTableWidget>("dtAttributes")->horizontalHeaderItem(0)->text(), "Id");
  // Unlike the captions, the messages have no designed text, so they stay empty.
  EXPECT_TRUE(panel->MsgDeleteAttribute.empty());

  // The grid's columns are fitted even without texts.
  auto* grid = find<QTableWidget>("dtAttributes");
  grid->setRowCount(1);
  // 80 wide letters need far more room than the caption, so the width checked below has to come
  // from fitting the column to its content. The grid takes ownership of the item.
  grid->setItem(0, 1, new QTableWidgetItem(QString(80, 'W')));
  panel->ChangeLanguage();
  EXPECT_GE(grid->columnWidth(1), grid->fontMetrics().horizontalAdvance(QString(80, 'W')));
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TreesPanel, SkinColoursAreAppliedAndUnsetOnesKept) {
  const cCustomize settings;
  settings.SetSkinsPath(home.path());
  // Writes a skin file, makes it current and lets the panel apply it. The order matters, since
  // ChangeSettings uses the skin that is current at that moment. `colours` holds the elements that
  // differ between the two skins.
  const auto useSkin = [&](const char* name, const std::string& colours) {
    testkit::WriteAll(home.file(std::string(name) + ".sk"),
                      "<Skin>" + colours +
                          "<ButtonBackColor/><TitleNetForeColor/><SplitterBackColor/><ApplicationBackColor/>"
                          "<ToolbarBackColor>203040</ToolbarBackColor><ToolbarForeColor/></Skin>");
    settings.SetCurrentSkin(name);
    panel->ChangeSettings();
  };
  auto* grid = find<QTableWidget>("dtAttributes");
  useSkin("Full",
          "<FormForeColor>102030</FormForeColor><FormBackColor>E0FFE0</FormBackColor>"
          "<TabBackColor>F0C0C0</TabBackColor>");
  // Colours are written blue, green, red: 102030 is blue 10, green 20 and red 30, which makes
  // QColor(0x30, 0x20, 0x10).
  EXPECT_EQ(tabs()->palette().color(QPalette::WindowText), QColor(0x30, 0x20, 0x10));
  EXPECT_EQ(grid->palette().color(QPalette::Text), QColor(0x30, 0x20, 0x10));
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0xE0, 0xFF, 0xE0));
  EXPECT_EQ(tabs()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xF0));
  EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(0xC0, 0xC0, 0xF0)) << "the tab background wins";
  for (QToolBar* toolbar : panel->ssToolTrees().Toolbars())
    EXPECT_EQ(toolbar->palette().color(QPalette::Window), QColor(0x40, 0x30, 0x20));

  // Applied on top of the first skin. An empty element and one holding a blank both count as
  // unset, so the text colour and the tab background keep the values of Full.
  useSkin("Sparse", "<FormForeColor/><FormBackColor>C0FFC0</FormBackColor><TabBackColor> </TabBackColor>");
  EXPECT_EQ(tabs()->palette().color(QPalette::WindowText), QColor(0x30, 0x20, 0x10));
  EXPECT_EQ(panel->palette().color(QPalette::Window), QColor(0xC0, 0xFF, 0xC0));
  EXPECT_EQ(tabs()->palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xF0));
  // The grid takes the tab background when the current skin sets one and the form background
  // otherwise. It does not hold on to the older tab colour as the pages do.
  EXPECT_EQ(grid->palette().color(QPalette::Base), QColor(0xC0, 0xFF, 0xC0));
}

TEST_F(TreesPanel, TheCloseBoxOnlyHidesThePanel) {
  panel->show();
  tabs()->setCurrentIndex(1);
  // close() returns false because the panel refuses the close event and hides itself instead. The
  // same object is shown again later, still on the page it was left on.
  EXPECT_FALSE(panel->close());
  EXPECT_TRUE(panel->isHidden());
  panel->show();
  EXPECT_EQ(tabs()->currentIndex(), 1);
  EXPECT_EQ(shownToolbars(), (std::set<std::string>{"Attributes"}));
  panel->Unload();
  EXPECT_TRUE(panel->isHidden());
}

}  // namespace
