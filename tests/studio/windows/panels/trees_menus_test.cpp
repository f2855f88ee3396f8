/*
 * Runs the menu-item tools of the trees panel on a loaded document and compares three results: the
 * tree on screen, the XML stored behind it and the events raised. A test calls Open, which builds
 * a new panel and drops the events of the set-up, then selects a node by key and triggers a tool.
 * Questions take their answers from a list and text dialogs from a polling timer, so both must be
 * prepared before the tool runs. A key is a path of level and id: "0-3|1-4" is item 4 at level 1
 * below top item 3.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QMenu>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <QToolBar>
#include <QToolButton>
#include <QTreeWidget>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "../../studio_home.h"
#include "cAttributes.h"
#include "cProfiles.h"
#include "com/com_error.h"
#include "frmTrees.h"
#include "open_document.h"
#include "profile_tree_nodes.h"
#include "testkit.h"
#include "tree_node_images.h"
#include "trees_toolbar.h"
#include "xml/keyed.h"
#include "xml/xml.h"

namespace {

using Names = std::vector<std::string>;
using Tools = std::set<std::string>;

constexpr const char* kProfilesPath = "/BPDefinition/KorvanBPEngine/BusinessProcess/Profiles";

// The trees panel over the profiles, nets and languages ("es" the default) of the fixture, with
// the shipped English texts; what it raises goes to `events`.
class TreesMenus : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  // Loads the file again on each call, so a test can loop over cases without the edits of one
  // reaching the next. `adjust` changes the document before the panel sees it. A failed load ends
  // this function, not the calling test.
  void Open(const std::string& profile, const std::function<void(xml::Document&)>& adjust = {}) {
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/trees_menus.xml"))) << doc.parseError().reason;
    if (adjust) adjust(doc);
    attributes->SetAttributesXML(
        doc.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/Attributes"));
    profiles->SetProfilesXML(doc.selectSingleNode(kProfilesPath));
    panel = std::make_unique<frmTrees>();
    images = std::make_unique<VireoStudio::TreeNodeImages>();
    Record();
    panel->SetNets(doc.selectSingleNode("/BPDefinition/KorvanBPGraph/Nets"));
    // The languages go in ahead of the profile choice, because choosing a profile also sets the
    // item-language box to the document's default.
    panel->InitAttributes(doc.selectSingleNode("/BPDefinition/Languages"), attributes);
    panel->FillProfiles(profiles);
    Choose(profile);
    // Showing the profile raises ClickProfile; with the list emptied, a test sees just what its
    // own steps raise.
    events.clear();
  }

  void Record() {
    panel->ActualizarPerfilesEvent.Subscribe([this](xml::Node copy) {
      events.push_back("ActualizarPerfiles");
      raised = copy;
    });
    panel->ClickProfileEvent.Subscribe([this](xml::Node&, xml::Node&, std::string title) {
      events.push_back("ClickProfile(" + title + ")");
    });
    panel->AsignActivityEvent.Subscribe([this] { events.push_back("AsignActivity"); });
    panel->GoToActivityEvent.Subscribe([this](int32_t net, int32_t entity) {
      events.push_back("GoToActivity(" + std::to_string(net) + "," + std::to_string(entity) + ")");
    });
    panel->GrabarDescripcionActividadenTreesEvent.Subscribe(
        [this](std::string profile, std::string key, std::string language, std::string text) {
          // The bars keep the four arguments apart: in "Grabar(Manager|0-1|es|Approve)" they are
          // profile, key, language and text.
          events.push_back("Grabar(" + profile + "|" + key + "|" + language + "|" + text + ")");
        });
  }

  QComboBox& combo(const char* id) const { return *panel->ssToolTrees().Combo(id); }
  // A name the box does not list gives index -1, which leaves no profile chosen. Choosing the one
  // already shown raises nothing, since Qt signals a change of index and the index stays the same.
  void Choose(const std::string& profile) const {
    combo("ID_Profiles").setCurrentIndex(combo("ID_Profiles").findText(QString::fromStdString(profile)));
  }
  QTreeWidget& tree() const { return studio_test::ProfilesTree(*panel); }
  QTreeWidgetItem* node(const std::string& key) const { return studio_test::ProfileNode(*panel, key); }
  void select(const std::string& key) const { tree().setCurrentItem(node(key)); }
  std::string selectedKey() const {
    return tree().currentItem()
               ? tree().currentItem()->data(0, frmTrees::kNodeKeyRole).toString().toStdString()
               : std::string();
  }
  void tool(const char* id) const { panel->ssToolTrees().Action(id)->trigger(); }
  // Runs the tool on the node with the question it asks answered.
  void answered(const std::string& key, const char* id, ui::Answer answer) {
    select(key);
    // Set before the tool runs, because the question comes up inside the trigger call. The
    // assignment also throws away answers left from before.
    ui.answers = {answer};
    tool(id);
  }
  bool enabled(const char* id) const { return panel->ssToolTrees().Action(id)->isEnabled(); }

  // The node's picture as the key of the node images that draws it; "" for none.
  std::string picture(const QTreeWidgetItem& item) const {
    // QIcon has no comparison, so the 16-pixel renderings are compared. "?" marks a picture that
    // none of the keys draws, which keeps a wrong picture apart from a missing one.
    if (item.icon(0).isNull()) return "";
    for (const char* key : {"MenuItem", "AppNet", "Activity", "Initial_Activity", "External_Process",
                            "Function", "FunctionDefault"})
      if (item.icon(0).pixmap(16).toImage() == images->Icon(key).pixmap(16).toImage()) return key;
    return "?";
  }
  // Each node in display order: level, text, kind and picture, "*" after a bold one.
  Names rows() const {
    // One string holds what a node shows: "2 Print | Function | FunctionDefault *" is a node with
    // two ancestors, that text, kind and picture, in bold. In "1 Recurso |  | " kind and picture
    // are both empty.
    Names out;
    // The iterator gives a parent before its children and also enters collapsed branches, so the
    // result does not depend on what is expanded.
    for (QTreeWidgetItemIterator it(&tree()); *it; ++it) {
      int level = 0;
      for (QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) ++level;
      out.push_back(std::to_string(level) + " " + (*it)->text(0).toStdString() + " | " +
                    (*it)->data(0, frmTrees::kNodeKindRole).toString().toStdString() + " | " + picture(**it) +
                    ((*it)->font(0).bold() ? " *" : ""));
    }
    return out;
  }
  Names topKeys() const {
    Names out;
    for (int i = 0; i < tree().topLevelItemCount(); ++i)
      out.push_back(tree().topLevelItem(i)->data(0, frmTrees::kNodeKeyRole).toString().toStdString());
    return out;
  }

  // The stored elements.
  xml::Node storedProfile(const std::string& id) const {
    return xml::FindKeyed(doc.selectSingleNode(kProfilesPath), "Profile", "PrfId", id);
  }
  xml::Node stored(const std::string& profile, const std::string& key) const {
    // Finds the item at whatever depth it lies below the profile, since a key holds its full path.
    // No match gives an empty node, which is what the tests look for after a deletion.
    const std::vector<xml::Node> found =
        xml::SelectKeyedDescendants(storedProfile(profile), "MenuItem", {xml::Key{"Key", key}});
    return found.empty() ? xml::Node() : found.front();
  }
  static std::string field(const xml::Node& item, const char* path) {
    const xml::Node found = item ? item.selectSingleNode(path) : xml::Node();
    return found ? found.text() : "<none>";
  }
  // The keys of a profile's top items, or of an item's children, as stored.
  Names storedKeys(const xml::Node& menuItems) const {
    Names out;
    for (const xml::Node& item : menuItems.selectNodes("MenuItem")) out.push_back(field(item, "Key"));
    return out;
  }

  // Answers every text dialog that comes up while the fixture lives: `answer` gets it.
  void AnswerTextDialogs(const std::function<void(QDialog&)>& answer) {
    // A tool that opens a text dialog does not return until the dialog is closed, so the answer
    // comes from a timer that fires in the dialog's event loop. Replacing the timer drops the
    // earlier answer, which lets a test cancel first and type later.
    poll = std::make_unique<QTimer>();
    QObject::connect(poll.get(), &QTimer::timeout, poll.get(), [this, answer] {
      auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
      // Other modal windows are left alone, and so is the dialog until it is on screen; a later
      // tick looks again.
      if (!modal || modal->objectName() != "frmEditText" || !modal->isVisible()) return;
      ++dialogs;
      answer(*modal);
      // An answer that left the dialog open would keep the tool call blocked, and the next tick
      // would count the same dialog twice.
      if (modal->isVisible()) modal->reject();
    });
    poll->start(5);
  }
  static std::function<void(QDialog&)> Typing(const QString& text) {
    return [text](QDialog& dialog) {
      dialog.findChild<QTextEdit*>("txtText")->setPlainText(text);
      dialog.findChild<QPushButton*>("cmdOk")->click();
    };
  }

  // Declared first and so destroyed last, because the collections and the panel are given nodes of
  // this document. `poll`, declared after the panel, stops before the panel goes.
  xml::Document doc;
  std::shared_ptr<cAttributes> attributes = std::make_shared<cAttributes>();
  std::shared_ptr<cProfiles> profiles = std::make_shared<cProfiles>();
  std::unique_ptr<frmTrees> panel;
  std::unique_ptr<VireoStudio::TreeNodeImages> images;
  std::unique_ptr<QTimer> poll;
  int dialogs = 0;
  Names events;
  xml::Node raised;
};

TEST_F(TreesMenus, TheTreeShowsEveryKindInTheItemLanguage) {
  Open("Sales");
  Choose("Clerk");
  EXPECT_EQ(events, Names{"ClickProfile(Profile (Clerk))"});
  EXPECT_EQ(combo("ID_ItemsLanguages").currentText(), "es");
  // A kind the tree does not know shows its text only, its sub-items hidden; an activity no net
  // draws has nothing after the dash.
  EXPECT_EQ(rows(), (Names{"0 Bandeja | MenuItem | ", "1 Aprobar // 12 - Approve | Activity | Activity",
                           "2 Open | Function | Function", "2 Print | Function | FunctionDefault *",
                           "1 Recurso |  | ", "0 Aplicación | AppNet | AppNet",
                           "1 Run | Function | FunctionDefault *",
                           "0 Huérfano // 99 -  | External_Process | External_Process"}));
  EXPECT_EQ(node("0-1|1-1")->child(1)->data(0, frmTrees::kNodeNumberRole).toInt(), 5);

  // Another item language relabels the items and leaves the functions, and the kind the tree
  // does not know, as they are.
  node("0-1|1-1")->child(0)->setText(0, "Open (shown)");
  // The text set by hand exists in the tree alone, so it outlasts this switch only if function
  // nodes are not written again. Index 1 is English.
  combo("ID_ItemsLanguages").setCurrentIndex(1);
  EXPECT_EQ(rows(), (Names{"0 Inbox | MenuItem | ", "1 Approve // 12 - Approve it | Activity | Activity",
                           "2 Open (shown) | Function | Function", "2 Print | Function | FunctionDefault *",
                           "1 Recurso |  | ", "0 Application | AppNet | AppNet",
                           "1 Run | Function | FunctionDefault *",
                           "0 Orphan // 99 -  | External_Process | External_Process"}));
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(TreesMenus, ChoosingAProfileTakesTheDocumentsDefaultLanguage) {
  // The default language, the item language shown before the choice, the one shown after.
  const std::vector<std::tuple<std::string, int, std::string>> cases = {
      {"es", 1, "es"}, {"en", 0, "en"}, {"", 1, "es"}};
  // With "" no LanguageId matches, so each Default is written as "0" and "es" must still be shown.
  // In the three cases the box starts on the language that is not expected, so a box left
  // untouched fails.
  for (const auto& [defaultLanguage, before, after] : cases) {
    Open("Clerk", [&](xml::Document& d) {
      for (const xml::Node& language : d.selectNodes("/BPDefinition/Languages/Language"))
        language.selectSingleNode("Default").setText(
            language.selectSingleNode("LanguageId").text() == defaultLanguage ? "1" : "0");
    });
    combo("ID_ItemsLanguages").setCurrentIndex(before);
    Choose("Sales");
    EXPECT_EQ(combo("ID_ItemsLanguages").currentText().toStdString(), after) << defaultLanguage;
    EXPECT_EQ(node("0-3")->text(0).toStdString(), after == "es" ? "Carpeta" : "Folder") << defaultLanguage;
  }
}

TEST_F(TreesMenus, RightClickShowsTheItemsMenuExceptInAssignMode) {
  Open("Manager");
  QMenu* menu = panel->ssToolTrees().ItemsMenu();
  // The point lies on 0-2 while 0-1 gets selected, so a right click that is handled shows in the
  // selection as well as in the menu.
  const QPoint at = tree().visualItemRect(node("0-2")).center();
  select("0-1");
  tool("ID_AssignActivity");
  EXPECT_EQ(events, Names{"AsignActivity"});
  QTabWidget* tabs = panel->findChild<QTabWidget*>("ssTrees");
  EXPECT_FALSE(tabs->isEnabled());
  EXPECT_EQ(tabs->cursor().shape(), Qt::BitmapCursor) << "the picking pointer";
  // Emitted directly, since a disabled widget gets no mouse input from which the signal could
  // come.
  emit tree().customContextMenuRequested(at);
  EXPECT_FALSE(menu->isVisible());
  EXPECT_EQ(selectedKey(), "0-1");

  panel->CancelAssign();
  EXPECT_TRUE(tabs->isEnabled());
  EXPECT_FALSE(tabs->testAttribute(Qt::WA_SetCursor));
  emit tree().customContextMenuRequested(at);
  EXPECT_TRUE(menu->isVisible());
  EXPECT_EQ(selectedKey(), "0-2");
  menu->hide();
  EXPECT_EQ(events, Names{"AsignActivity"});
}

TEST_F(TreesMenus, TheDeleteKeyOnAFunctionDoesNothing) {
  Open("Clerk");
  const Names before = rows();
  tree().setCurrentItem(node("0-2")->child(0));
  QTest::keyClick(&tree(), Qt::Key_Delete);
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(rows(), before);
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(storedKeys(storedProfile("Clerk").selectSingleNode("MenuItems")), (Names{"0-1", "0-2", "0-5"}));
}

TEST_F(TreesMenus, NewItemsTakeTheNextIdAndTheirParentsKey) {
  struct Case {
    std::string profile, parent;
    const char* tool;
    std::string key;
    int32_t id;
  };
  // Sales has 1-1 and 1-3 below 0-3, and the new child gets 4: the id follows the highest one and
  // does not fill the gap. Clerk's top items 0-1, 0-2 and 0-5 lead to 6 in the same way. A child's
  // key is the parent's key, a bar, then level and id; a top item has level 0 and no parent part.
  const std::vector<Case> cases = {{"Sales", "0-3", "ID_AddItem", "0-3|1-4", 4},
                                   {"Clerk", "", "ID_NewRootMenuItem", "0-6", 6}};
  for (const Case& c : cases) {
    Open(c.profile);
    dialogs = 0;
    if (!c.parent.empty()) select(c.parent);
    // A cancelled dialog changes nothing and uses up no id.
    AnswerTextDialogs([](QDialog& dialog) { dialog.reject(); });
    tool(c.tool);
    EXPECT_EQ(dialogs, 1);
    EXPECT_TRUE(events.empty()) << c.key;
    AnswerTextDialogs(Typing("Nuevo"));
    // The second run is the one that adds. Getting 4 or 6 now shows that the cancelled run took no
    // number.
    tool(c.tool);
    const xml::Node item = stored(c.profile, c.key);
    ASSERT_TRUE(item) << c.key;
    EXPECT_EQ(field(item, "MenuItemId"), std::to_string(c.id));
    EXPECT_EQ(field(item, "Type"), "MenuItem");
    EXPECT_EQ(field(item, "Description/Languages/Language[LanguageId='es']/Description"), "Nuevo");
    EXPECT_EQ(item.parentNode().lastChild().xml(), item.xml()) << "goes after its siblings";
    EXPECT_EQ(selectedKey(), c.key);
    EXPECT_EQ(tree().currentItem()->text(0), "Nuevo");
    EXPECT_EQ(events, Names{"ActualizarPerfiles"});
    EXPECT_EQ(raised.xml(), doc.selectSingleNode(kProfilesPath).xml());
  }
  EXPECT_TRUE(logger.calls.empty());
}

TEST_F(TreesMenus, EditingRelabelsTheNodeWithItsActivity) {
  Open("Manager");
  select("0-3");
  AnswerTextDialogs(Typing("Aprobar"));
  tool("ID_EditItem");
  // The typed text replaces the item's own description in front of the mark. The activity part is
  // drawn again behind it and is not stored with it.
  EXPECT_EQ(node("0-3")->text(0), "Aprobar // 12 - Approve");
  EXPECT_EQ(field(stored("Manager", "0-3"), "Description/Languages/Language[LanguageId='es']/Description"),
            "Aprobar");
  EXPECT_EQ(events, Names{"ActualizarPerfiles"});
}

TEST_F(TreesMenus, MovesKeepKeysAndSelectTheMovedItemAgain) {
  // The selected key, the tool, the keys of its level afterwards, whether anything moved.
  struct Case {
    std::string key;
    const char* tool;
    Names after;
    bool moves;
  };
  // The cases share one panel, so each starts from the order the one before left: 0-3, 0-4 at
  // first, swapped by the first case, kept by the two at the edges and swapped back by the fourth.
  // Changing their order changes the expected lists.
  const std::vector<Case> cases = {
      {"0-4", "ID_MoveUp", {"0-4", "0-3"}, true},
      {"0-4", "ID_MoveUp", {"0-4", "0-3"}, false},    // now first
      {"0-3", "ID_MoveDown", {"0-4", "0-3"}, false},  // now last
      {"0-4", "ID_MoveDown", {"0-3", "0-4"}, true},
      {"0-3|1-3", "ID_MoveUp", {"0-3|1-3", "0-3|1-1"}, true},
  };
  Open("Sales");
  for (const Case& c : cases) {
    // Set to the other language before the tool runs, so that "es" after a move shows that the
    // profile was chosen afresh.
    combo("ID_ItemsLanguages").setCurrentIndex(1);
    events.clear();
    select(c.key);
    tool(c.tool);
    const bool child = c.key.find('|') != std::string::npos;
    Names shown;
    QTreeWidgetItem* parent = child ? node("0-3") : nullptr;
    for (int i = 0; i < (parent ? parent->childCount() : tree().topLevelItemCount()); ++i)
      shown.push_back((parent ? parent->child(i) : tree().topLevelItem(i))
                          ->data(0, frmTrees::kNodeKeyRole)
                          .toString()
                          .toStdString());
    EXPECT_EQ(shown, c.after) << c.key << " " << c.tool;
    const xml::Node menu = child ? stored("Sales", "0-3").selectSingleNode("MenuItems")
                                 : storedProfile("Sales").selectSingleNode("MenuItems");
    EXPECT_EQ(storedKeys(menu), c.after) << c.key << " " << c.tool;
    EXPECT_EQ(selectedKey(), c.key);
    if (c.moves) {
      EXPECT_EQ(events, (Names{"ClickProfile(Profile (Sales))", "ActualizarPerfiles"})) << c.key;
      EXPECT_EQ(combo("ID_ItemsLanguages").currentText(), "es") << "back to the default language";
    } else {
      EXPECT_TRUE(events.empty()) << c.key << " " << c.tool;
    }
  }
  // The moved items keep their ids and sub-items; a new child still takes its parent's key.
  EXPECT_EQ(field(stored("Sales", "0-4"), "MenuItemId"), "4");
  EXPECT_EQ(storedKeys(stored("Sales", "0-4").selectSingleNode("MenuItems")), Names{"0-4|1-1"});
  // 0-4 has one child with id 1, so the new one becomes 0-4|1-2, under a key that moving up and
  // down left unchanged.
  select("0-4");
  AnswerTextDialogs(Typing("Otro"));
  tool("ID_AddItem");
  EXPECT_TRUE(stored("Sales", "0-4|1-2"));
}

TEST_F(TreesMenus, DeleteAsksWithTheWholeNodeText) {
  Open("Manager");
  answered("0-3", "ID_DeleteItem", ui::Answer::No);
  ASSERT_EQ(ui.messages.size(), 1u);
  const ui::Message& asked = ui.messages.front();
  // The question quotes the node text as drawn, activity part included, whereas the question for
  // removing an activity quotes the description alone.
  EXPECT_EQ(asked.text, "Do you want to delete the menu item 'Approve // 12 - Approve'?");
  EXPECT_EQ(asked.caption, "Trees");
  EXPECT_EQ(asked.icon, ui::Icon::Question);
  EXPECT_EQ(asked.buttons, ui::Buttons::YesNo);
  EXPECT_EQ(asked.defaultButton, ui::Answer::No);
  EXPECT_TRUE(stored("Manager", "0-3"));
  EXPECT_TRUE(events.empty());

  ui.answers = {ui::Answer::Yes};
  QTest::keyClick(&tree(), Qt::Key_Delete);
  EXPECT_FALSE(stored("Manager", "0-3"));
  EXPECT_EQ(topKeys(), (Names{"0-1", "0-2", "0-4"}));
  EXPECT_EQ(events, Names{"ActualizarPerfiles"});
}

TEST_F(TreesMenus, DeletingTheOnlyChildLetsTheFolderTakeAnActivityAgain) {
  Open("Sales");
  select("0-4");
  EXPECT_FALSE(enabled("ID_AssignActivity"));
  EXPECT_FALSE(enabled("ID_Functions"));
  answered("0-4|1-1", "ID_DeleteItem", ui::Answer::Yes);
  EXPECT_FALSE(stored("Sales", "0-4|1-1"));
  EXPECT_EQ(node("0-4")->childCount(), 0);
  // Selected again because the deletion was made with the child as current node, and the tool
  // states follow the current node.
  select("0-4");
  EXPECT_TRUE(enabled("ID_AssignActivity"));
  EXPECT_TRUE(enabled("ID_Functions"));
}

TEST_F(TreesMenus, BindingAFolderPutsTheActivityInItsText) {
  // The folder, its text after the binding, what the panel raises.
  const std::vector<std::tuple<std::string, std::string, Names>> cases = {
      {"0-1",
       "Approve // 12 - Approve",
       {"AsignActivity", "Grabar(Manager|0-1|es|Approve)", "ActualizarPerfiles"}},
      {"0-2", "Pedidos // 12 - Approve", {"AsignActivity", "ActualizarPerfiles"}},
  };
  for (const auto& [key, text, raisedEvents] : cases) {
    Open("Manager");
    select(key);
    // Binding takes two steps: the tool raises AsignActivity and puts the panel in assign mode,
    // and the next call delivers the picked activity and ends that mode.
    tool("ID_AssignActivity");
    panel->SelectedActivityForAssign(12, "Activity");
    EXPECT_TRUE(panel->findChild<QTabWidget*>("ssTrees")->isEnabled());
    EXPECT_EQ(node(key)->text(0).toStdString(), text);
    EXPECT_EQ(picture(*node(key)), "Activity");
    EXPECT_EQ(node(key)->data(0, frmTrees::kNodeKindRole).toString(), "Activity");
    EXPECT_EQ(events, raisedEvents) << key;
    const xml::Node item = stored("Manager", key);
    EXPECT_EQ(field(item, "Type"), "Activity");
    EXPECT_EQ(field(item, "BusinessProcessProperties/ActId"), "12");
    // The stored text is what stands before " //": for "Pedidos // 12 - Approve" that is
    // "Pedidos", so the activity part exists for display.
    EXPECT_EQ(field(item, "Description/Languages/Language[LanguageId='es']/Description"),
              text.substr(0, text.find(" //")));
    EXPECT_TRUE(enabled("ID_GoToActivity")) << key;
  }
}

TEST_F(TreesMenus, RemovingTheActivityClearsFunctionsAndFilters) {
  Open("Manager");
  answered("0-3", "ID_RemoveActivity", ui::Answer::No);
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Do you want to remove the activity 'Approve'?");
  EXPECT_EQ(field(stored("Manager", "0-3"), "Type"), "Activity");
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(enabled("ID_RemoveActivity"));

  ui.answers = {ui::Answer::Yes};
  tool("ID_RemoveActivity");
  const xml::Node item = stored("Manager", "0-3");
  EXPECT_EQ(field(item, "Type"), "MenuItem");
  // The two ids are set to 0 with their elements kept, while functions and filters lose their
  // entries.
  EXPECT_EQ(field(item, "BusinessProcessProperties/ActId"), "0");
  EXPECT_EQ(field(item, "BusinessProcessProperties/SubProId"), "0");
  EXPECT_FALSE(item.selectSingleNode("BusinessProcessProperties/Functions/Function"));
  EXPECT_FALSE(item.selectSingleNode("BusinessProcessProperties/Filters/Filter"));
  EXPECT_EQ(node("0-3")->childCount(), 0);
  EXPECT_EQ(node("0-3")->text(0), "Approve");
  EXPECT_EQ(node("0-3")->data(0, frmTrees::kNodeKindRole).toString(), "MenuItem");
  EXPECT_EQ(events, Names{"ActualizarPerfiles"});
  EXPECT_FALSE(enabled("ID_RemoveActivity"));
  EXPECT_TRUE(enabled("ID_AssignActivity"));
}

TEST_F(TreesMenus, GoToActivityNamesTheFirstNetThatDrawsIt) {
  Open("Clerk");
  select("0-1|1-1");
  tool("ID_GoToActivity");
  // Net 1 draws activity 12 as its entity 3, and the event carries these two numbers, not the
  // activity id.
  EXPECT_EQ(events, Names{"GoToActivity(1,3)"});
  // No net draws activity 99: the failure is reported and nothing is raised.
  events.clear();
  select("0-5");
  tool("ID_GoToActivity");
  EXPECT_TRUE(events.empty());
  ASSERT_EQ(logger.calls.size(), 2u);  // one report logs twice
  EXPECT_NE(logger.calls[0].source.find(" frmTrees.GoToActivity() "), std::string::npos);
}

TEST_F(TreesMenus, VerificarExisteProfileLooksAtTopItemsInTheirDefaultLanguage) {
  Open("Clerk");
  const std::string document = doc.xml();
  // The result is false when the profile has a top item with that description, and true when it
  // has none or the profile does not exist. Description and profile name are trimmed, so " Approve
  // " still matches.
  const std::vector<std::tuple<std::string, std::string, bool>> cases = {
      {"Approve", "Manager", false}, {" Approve ", " Manager ", false},
      {"approve", "Manager", true},  // exact text
      {"Orders", "Manager", true},   // only in another language
      {"Aprobar", "Manager", true},  // only on a child item
      {"Approve", "Nobody", true},
  };
  for (const auto& [description, profile, expected] : cases)
    EXPECT_EQ(panel->VerificarExisteProfile(description, profile, document), expected)
        << description << "/" << profile;
}

TEST_F(TreesMenus, AddRootItemFromActivityDescribesTheItemInEveryDocumentLanguage) {
  Open("Clerk");
  panel->AddRootItemFromActivity("Approve", " Manager ", 12, "Activity");
  EXPECT_EQ(combo("ID_Profiles").currentText(), "Manager");
  const xml::Node item = stored("Manager", "0-5");
  ASSERT_TRUE(item);
  EXPECT_EQ(field(item, "MenuItemId"), "5");
  EXPECT_EQ(field(item, "Type"), "Activity");
  EXPECT_EQ(field(item, "BusinessProcessProperties/ActId"), "12");
  Names entries;
  for (const xml::Node& language : item.selectNodes("Description/Languages/Language")) {
    entries.push_back(field(language, "LanguageId") + "|" + field(language, "Description") + "|" +
                      field(language, "Default"));
    // The entry for "en" has no text but must hold a CDATA section as well, which is why the node
    // type is checked too.
    const xml::Node text = language.selectSingleNode("Description").firstChild();
    EXPECT_TRUE(text && text.nodeType() == xml::NodeType::CData) << field(language, "LanguageId");
  }
  EXPECT_EQ(entries, (Names{"es|Approve|1", "en||0"}));
  EXPECT_EQ(selectedKey(), "0-5");
  EXPECT_EQ(node("0-5")->text(0), "Approve // 12 - Approve");
  // ClickProfile comes from the change from Clerk to Manager, then the new description is
  // announced and last the profiles.
  EXPECT_EQ(events, (Names{"ClickProfile(Profile (Manager))", "Grabar(Manager|0-5|es|Approve)",
                           "ActualizarPerfiles"}));

  // A profile the box does not list gets nothing, and the profile shown stays.
  events.clear();
  EXPECT_THROW(panel->AddRootItemFromActivity("Approve", "Nobody", 12, "Activity"), com::ComError);
  EXPECT_EQ(combo("ID_Profiles").currentText(), "Manager");
  EXPECT_TRUE(events.empty());
}

TEST_F(TreesMenus, EditsAfterTheDocumentTookItsCopyReachTheCopy) {
  Open("Sales");
  // The document keeps the panel's copy and binds the panel's collection to it.
  xml::Document saved;
  ASSERT_TRUE(saved.loadXML("<BusinessProcess/>"));
  // A second subscriber beside the recording one, acting as the owner of the document. It runs
  // while the tool is still at work, so the collection is bound to new nodes before the tool
  // returns.
  panel->ActualizarPerfilesEvent.Subscribe([&](xml::Node copy) {
    const xml::Node root = saved.documentElement();
    if (const xml::Node old = root.selectSingleNode("Profiles")) root.removeChild(old);
    // The node comes from another document and has to be imported. appendChild returns the node as
    // placed, and that is what the collection must hold for later edits to land in `saved`.
    profiles->SetProfilesXML(root.appendChild(saved.importNode(copy, true)));
  });
  AnswerTextDialogs(Typing("Nuevo"));
  tool("ID_NewRootMenuItem");
  // The second run works on the rebound collection: it has to find 0-5 there to give out 0-6, and
  // the result has to reach `saved`.
  tool("ID_NewRootMenuItem");
  Names keys;
  for (const xml::Node& key :
       saved.selectNodes("/BusinessProcess/Profiles/Profile[PrfId='Sales']/MenuItems/MenuItem/Key"))
    keys.push_back(key.text());
  EXPECT_EQ(keys, (Names{"0-3", "0-4", "0-5", "0-6"}));
}

TEST_F(TreesMenus, ToolsShowTheirPictureWithTheirCaptionAsTip) {
  Open("Clerk");
  QAction* action = panel->ssToolTrees().Action("ID_NewProfile");
  auto* button =
      qobject_cast<QToolButton*>(panel->ssToolTrees().Toolbar("Profiles")->widgetForAction(action));
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
  EXPECT_FALSE(action->icon().isNull());
  // The caption must stay set although the button does not draw it, since the tip repeats it.
  EXPECT_FALSE(action->text().isEmpty());
  EXPECT_EQ(action->toolTip(), action->text());
}

}  // namespace
