/*
 * Drives the extended properties tab with real key presses and clicks, then compares what the grid
 * shows with the groups stored in the activity and with the document a scripted plug-in received.
 * A test first prepares the activity, the chooser's entry, the queued answers and the plug-in's
 * script, because open() builds and shows a tab over that state. Inserting goes through the
 * chooser and then the plug-in, editing through the plug-in alone, and deleting through a yes/no
 * question. The activity and the grid are checked separately, so a change that reached just one of
 * them fails.
 */
#include "extended_properties_tab.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <QToolButton>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../plugin_host_home.h"
#include "General.h"
#include "find_control.h"
#include "qt_app.h"

namespace {

using VireoStudio::ExtendedPropertiesTab;

// Hands back one catalogue entry, or cancels; remembers the element types it was asked for.
class ScriptedChooser : public VireoStudio::ExtendedPropertyChooser {
 public:
  // Gives out a deep copy, so the entry kept here stays whole and can serve several insertions. A
  // null entry plays the user who cancels the choice.
  xml::Node ChooseExtendedProperty(const std::string& pEntityType, cExtPropertiesGroups&) override {
    asked.push_back(pEntityType);
    return entry ? entry.cloneNode(true) : xml::Node();
  }
  xml::Node entry;
  // Grows with each request; a test that checks it for several editors has to clear it in between.
  std::vector<std::string> asked;
};

// The answer of a plug-in whose user accepted: Result 1 makes the tab take over the new
// description. The same shape with Result 0 is a cancel.
const char* const kEdited =
    "<TestPlugin><Definition><Result>1</Result><Description>edited</Description></Definition>"
    "<FreeDefinition><Hours>10</Hours></FreeDefinition></TestPlugin>";

// The tab as an element editor places it, over the working activity of the host fixture (one
// group "Sla"/"Grid" described "stored sla").
class ExtPropTab : public studio_test::PluginHostHome {
 protected:
  void SetUp() override {
    PluginHostHome::SetUp();
    studio_test::App();
    UseLanguage("English", testkit::DataPath("languages"));
    // Insertions succeed by default; a test that wants a cancelled choice puts a null node here.
    chooser.entry = CatalogueEntry("Notes");
  }

  // Replaces the tab of an earlier call, so a reference from that call is dead afterwards. The
  // lambda asks the activity each time it is called instead of holding on to one XML node, which
  // lets reload() swap the activity's XML between tabs.
  ExtendedPropertiesTab& open(const std::string& form = "frmEditState") {
    tab = std::make_unique<ExtendedPropertiesTab>();
    tab->Bind(VireoStudio::EditorContext(
                  form, [this] { return activity->GetExtendedPropertiesAsXML(false); },
                  dom.documentElement().selectSingleNode("Languages"), attributes, kCaption),
              chooser);
    tab->show();
    // Delivers the pending show and layout events, since the mouse helpers need the rows at their
    // final positions.
    QCoreApplication::processEvents();
    return *tab;
  }

  // The fixture's activity afresh, and a plug-in that has not run yet.
  void reload() {
    ASSERT_TRUE(dom.load(testkit::Fixture("studio/plugin_host/host.xml")));
    activity->SetActivityXML(dom.documentElement().selectSingleNode("Activity"));
    attributes->SetAttributesXML(dom.documentElement().selectSingleNode("Attributes"));
    // These files outlive a single case. Left in place, the record of an Enter case would still be
    // there when a Delete case expects that no plug-in ran.
    for (const char* file : {testplugins::kCallsFile, testplugins::kReceivedFile})
      std::filesystem::remove(pluginData.file(file));
    // Every case queues a Yes but only deletions use one, so the unused answers would otherwise
    // pile up.
    ui.answers.clear();
  }

 public:  // the cases' actions use these
  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*tab, name);
  }
  QTableWidget& grid() const { return find<QTableWidget>("dtExtendedProperties"); }
  void key(Qt::Key pressed) const { QTest::keyClick(&grid(), pressed); }
  // Sends a full click before the double-click, as a real mouse does. The events go to the
  // viewport because visualItemRect() gives viewport coordinates.
  void doubleClick(int row) const {
    const QPoint at = grid().visualItemRect(grid().item(row, 0)).center();
    QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, at);
    QTest::mouseDClick(grid().viewport(), Qt::LeftButton, {}, at);
  }

 protected:
  // Each row's type, interface type and description, joined by "/".
  std::vector<std::string> rows() const {
    // Needs an item in the first three cells of each row, for the pointers are used without a
    // check.
    std::vector<std::string> out;
    for (int i = 0; i < grid().rowCount(); ++i)
      out.push_back(grid().item(i, 0)->text().toStdString() + "/" + grid().item(i, 1)->text().toStdString() +
                    "/" + grid().item(i, 2)->text().toStdString());
    return out;
  }
  // Reads the activity, not the grid, and keeps the collection's order, so a comparison with the
  // rows also covers their order.
  std::vector<std::string> descriptions() const {
    std::vector<std::string> out;
    for (const auto& group : activity->GetExtendedPropertiesAsCollection())
      out.push_back(group->GetDescription());
    return out;
  }
  // The operation of the last exchange document the plug-in got.
  std::string operation() { return Sent().selectSingleNode("Definition/Operation").text(); }
  // Looks texts up under the state editor's form, which fits only tabs opened with the default
  // form name.
  std::string editorText(const char* key) const {
    return VireoStudio::General::GetTextLanguage("frmEditState", key);
  }

  // Declared before the tab so that it is destroyed after it: the tab keeps using this very object
  // once bound, as the recorded requests show.
  ScriptedChooser chooser;
  std::unique_ptr<ExtendedPropertiesTab> tab;
};

TEST_F(ExtPropTab, ListsTheGroupsReadOnlyWithTheirPicture) {
  open();
  EXPECT_EQ(rows(), std::vector<std::string>{"Sla/Grid/stored sla"});
  EXPECT_FALSE(grid().item(0, 0)->icon().isNull());
  EXPECT_EQ(tab->objectName(), "panelExtendedProperties");
  for (const char* name : {"cmdNewExtProp", "cmdEditExtProp", "cmdDeleteExtProp"})
    EXPECT_TRUE(find<QPushButton>(name).isEnabled()) << name;

  for (int column = 0; column < 3; ++column) {
    // editItem() asks for an editor whatever the grid's edit triggers are, so a missing line edit
    // proves that the cell itself refuses editing.
    grid().editItem(grid().item(0, column));
    EXPECT_EQ(grid().findChild<QLineEdit*>(), nullptr) << column;
    EXPECT_FALSE(grid().item(0, column)->flags() & Qt::ItemIsEditable) << column;
  }
  // The second id holds an ampersand and angle brackets, which must come through the exchange XML
  // unchanged.
  EXPECT_EQ(studio_test::CDataItems(tab->MakeAttributesForExtProp(), "AtrId"),
            (std::vector<std::string>{"Amount", "A&B <x>"}));
}

TEST_F(ExtPropTab, KeysButtonsAndDoubleClickReachNewEditAndDelete) {
  struct Case {
    const char* name;
    std::function<void(ExtPropTab&)> act;
    std::string operation;  // the exchange's operation; "" when no plug-in runs
    std::vector<std::string> rows;
  };
  // A new group is sent as operation 0 and an edit as operation 1. New rows go to the end even
  // though row 0 is selected, and a deletion leaves neither rows nor a plug-in run.
  const std::vector<Case> cases = {
      {"Insert",
       [](ExtPropTab& t) { t.key(Qt::Key_Insert); },
       "0",
       {"Sla/Grid/stored sla", "Notes/Text/edited"}},
      {"New button",
       [](ExtPropTab& t) { t.find<QPushButton>("cmdNewExtProp").click(); },
       "0",
       {"Sla/Grid/stored sla", "Notes/Text/edited"}},
      {"Enter", [](ExtPropTab& t) { t.key(Qt::Key_Return); }, "1", {"Sla/Grid/edited"}},
      {"Edit button",
       [](ExtPropTab& t) { t.find<QPushButton>("cmdEditExtProp").click(); },
       "1",
       {"Sla/Grid/edited"}},
      {"double-click", [](ExtPropTab& t) { t.doubleClick(0); }, "1", {"Sla/Grid/edited"}},
      {"Delete", [](ExtPropTab& t) { t.key(Qt::Key_Delete); }, "", {}},
      {"Delete button", [](ExtPropTab& t) { t.find<QPushButton>("cmdDeleteExtProp").click(); }, "", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    reload();
    Script(kEdited);
    ui.answers.push_back(ui::Answer::Yes);
    open();
    grid().selectRow(0);
    c.act(*this);
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(PluginCreated(), !c.operation.empty());
    if (!c.operation.empty()) {
      EXPECT_EQ(operation(), c.operation);
    }
    std::vector<std::string> stored;
    // Keeps the part after the last slash: in "Sla/Grid/edited" that slash is at index 8, so the
    // text from index 9, "edited", is compared with the stored description.
    for (const std::string& row : c.rows) stored.push_back(row.substr(row.rfind('/') + 1));
    EXPECT_EQ(descriptions(), stored) << "the element holds what the grid shows";
  }
}

TEST_F(ExtPropTab, TheCellButtonOfANewRowEditsThatRow) {
  Script(kEdited);
  open();
  key(Qt::Key_Insert);
  ASSERT_EQ(grid().rowCount(), 2);
  // Moves the selection away from the new row. An edit that followed the selection would now send
  // "stored sla" instead of the new row's group.
  grid().selectRow(0);
  Script(
      "<TestPlugin><Definition><Result>1</Result><Description>again</Description></Definition></TestPlugin>");
  find<QToolButton>("dtExtendedPropertiesCellButton").click();
  EXPECT_EQ(Sent().selectSingleNode("Definition/Description").text(), "edited") << "the new row's group";
  EXPECT_EQ(rows(), (std::vector<std::string>{"Sla/Grid/stored sla", "Notes/Text/again"}));
}

TEST_F(ExtPropTab, ThePluginsCancelAndARefusedDeletionChangeNothing) {
  // The cancelled answer still carries a description, so a tab that ignored Result would show "x".
  Script("<TestPlugin><Definition><Result>0</Result><Description>x</Description></Definition></TestPlugin>");
  // One answer is enough, because of the three keys only Delete asks.
  ui.answers.push_back(ui::Answer::No);
  open();
  grid().selectRow(0);
  const std::string before = ActivityXml();
  for (Qt::Key pressed : {Qt::Key_Insert, Qt::Key_Return, Qt::Key_Delete}) {
    key(pressed);
    EXPECT_EQ(ActivityXml(), before) << pressed;
    EXPECT_EQ(rows(), std::vector<std::string>{"Sla/Grid/stored sla"}) << pressed;
  }
  ASSERT_EQ(ui.messages.size(), 1u) << "only the question";
  EXPECT_EQ(ui.messages[0].text, editorText("MsgConfirmDeleteExtProp"));
  EXPECT_EQ(ui.messages[0].caption, kCaption);
}

TEST_F(ExtPropTab, APluginThatDoesNotLoadShowsTheLaunchMessage) {
  Script("<TestPlugin LoadForm=\"false\"/>");
  open();
  grid().selectRow(0);
  const std::string before = ActivityXml();
  // Insert and Return are both tried since each starts the plug-in by its own path, and both must
  // end in the same single message.
  for (Qt::Key pressed : {Qt::Key_Insert, Qt::Key_Return}) {
    ui.messages.clear();
    key(pressed);
    ASSERT_EQ(ui.messages.size(), 1u) << pressed;
    EXPECT_EQ(ui.messages[0].text, editorText("MsgErrorLaunchExtProp"));
    // The lookup above would match any wording in the language file; the literal pins the English
    // text.
    EXPECT_EQ(ui.messages[0].text, "The extended property's editor could not be started.");
    EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
    EXPECT_EQ(ui.messages[0].caption, kCaption);
  }
  EXPECT_EQ(ActivityXml(), before);
  EXPECT_EQ(rows(), std::vector<std::string>{"Sla/Grid/stored sla"});
  // Two calls for each key and none after LoadForm: a failed load ends the exchange there.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"SetPathData", "LoadForm", "SetPathData", "LoadForm"}));
}

// A document made elsewhere may hold two groups of one pair; each row stands for its own group.
TEST_F(ExtPropTab, EditAndDeleteActOnTheSelectedRowsGroupWhenTwoShareAPair) {
  const xml::Node container = activity->GetExtendedPropertiesAsXML(false);
  cExtendedPropertyGroup second;
  // Binds the wrapper to the clone already inside the activity's XML, so the description set next
  // is written into the document and tells the twins apart.
  second.SetExtendedPropertyGroupXML(container.appendChild(container.firstChild().cloneNode(true)));
  second.SetDescription("second sla");
  Script(kEdited);
  open();
  EXPECT_EQ(rows(), (std::vector<std::string>{"Sla/Grid/stored sla", "Sla/Grid/second sla"}));

  // Picks the second twin, because a search by type and interface type would stop at the first and
  // edit "stored sla".
  grid().selectRow(1);
  key(Qt::Key_Return);
  EXPECT_EQ(Sent().selectSingleNode("Definition/Description").text(), "second sla");
  EXPECT_EQ(rows(), (std::vector<std::string>{"Sla/Grid/stored sla", "Sla/Grid/edited"}));
  EXPECT_EQ(descriptions(), (std::vector<std::string>{"stored sla", "edited"}));

  ui.answers.push_back(ui::Answer::Yes);
  // Row 1 is not selected again, so this also shows that the selection survives the edit.
  key(Qt::Key_Delete);
  EXPECT_EQ(rows(), std::vector<std::string>{"Sla/Grid/stored sla"});
  EXPECT_EQ(descriptions(), std::vector<std::string>{"stored sla"});
}

TEST_F(ExtPropTab, EachEditorOffersItsOwnElementTypeAndTexts) {
  struct Case {
    const char* form;
    const char* entityType;
  };
  for (const Case& c : {Case{"frmEditAttribute", "Attribute"}, Case{"frmEditBPProperties", "BusinessProcess"},
                        Case{"frmEditState", "State"}, Case{"frmEditSubProcess", "Subprocess"},
                        Case{"frmEditActivity", "Activity"}}) {
    SCOPED_TRACE(c.form);
    // With a null entry Insert ends at the chooser, which still records the element type it was
    // asked for, and no plug-in has to be scripted.
    chooser.entry = xml::Node();
    chooser.asked.clear();
    ui.messages.clear();
    // Refusing the deletion keeps the group for the next editor in the loop.
    ui.answers.push_back(ui::Answer::No);
    open(c.form);
    key(Qt::Key_Insert);
    EXPECT_EQ(chooser.asked, std::vector<std::string>{c.entityType});
    grid().selectRow(0);
    key(Qt::Key_Delete);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "Do you want to delete the selected extended property?");
  }
  // A form that is none of the five editors is refused when the context is built, before any tab
  // exists.
  EXPECT_COM_ERROR(VireoStudio::EditorContext("frmEditText", {}, {}, attributes, ""),
                   com::kInvalidProcedureCall, "");
}

TEST_F(ExtPropTab, WithNoRowEditAndDeleteDoNothing) {
  // Has to come before open(), so that the tab is filled from an activity without groups.
  activity->GetExtendedProperties()->DeleteAllExtendedProperties();
  open();
  for (Qt::Key pressed : {Qt::Key_Return, Qt::Key_Delete}) key(pressed);
  find<QPushButton>("cmdEditExtProp").click();
  find<QPushButton>("cmdDeleteExtProp").click();
  // Not even the deletion question may appear when there is no row to delete.
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_FALSE(PluginCreated());
  EXPECT_EQ(grid().rowCount(), 0);
}

}  // namespace
