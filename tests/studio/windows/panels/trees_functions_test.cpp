#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../../plugin_host_home.h"
#include "cAttributes.h"
#include "cProfiles.h"
#include "frmTrees.h"
#include "open_document.h"
#include "profile_tree_nodes.h"
#include "testkit.h"
#include "tree_node_images.h"
#include "trees_toolbar.h"
#include "xml/xml.h"

namespace {

using Names = std::vector<std::string>;

// A function of the picker's answer.
std::string Function(int id, const std::string& description, bool isDefault) {
  return "<Function><Properties><Id>" + std::to_string(id) + "</Id><Description><![CDATA[" + description +
         "]]></Description><TypeId>1</TypeId><Remarks/><Version>1</Version><Category/><Default>" +
         (isDefault ? "1" : "0") + "</Default></Properties></Function>";
}

// The test function library's script: OK with these functions.
std::string Picked(const std::string& functions) {
  return "<TestPlugin><Definition><Result>1</Result></Definition><FreeDefinition><Functions>" + functions +
         "</Functions></FreeDefinition></TestPlugin>";
}

const std::string kTwoWithoutDefault = Function(7, "Quote", false) + Function(8, "Invoice", false);
const std::string kTwoSecondDefault = Function(7, "Quote", false) + Function(8, "Invoice", true);

// The trees panel alone over the profile of the fixture (an empty folder 0-1, an application
// item 0-2 with Ledger and the default Rates, an item 0-3 bound to activity 12), with the
// shipped English texts, a connected repository and the test function library named by the
// settings; the copies of the profiles it hands the document are kept in `handed`.
class TreesFunctions : public studio_test::DocumentEditorHome<studio_test::PluginHostHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    UseTestFunctionLibrary();
    ASSERT_TRUE(process.load(testkit::Fixture("studio/trees_functions.xml"))) << process.parseError().reason;
    attributes->SetAttributesXML(process.selectSingleNode("/Process/Attributes"));
    profiles->SetProfilesXML(process.selectSingleNode("/Process/Profiles"));
    connection.connected = true;
    panel = std::make_unique<frmTrees>();
    panel->SetConnection(connection);
    panel->ActualizarPerfilesEvent.Subscribe([this](xml::Node copy) { handed.push_back(copy); });
    panel->ActualizarTipoVertical("Claims");
    panel->InitAttributes(process.selectSingleNode("/Process/Languages"), attributes);
    panel->FillProfiles(profiles);
  }

  // The settings name the test function library, working in the plug-in's data folder.
  void UseTestFunctionLibrary() const {
    xml::Document settings;
    ASSERT_TRUE(settings.load(home.file("BPSettings.xml")));
    settings.selectSingleNode("/Settings/Functions/ExeName").setText(testplugins::kTestFunctions);
    settings.selectSingleNode("/Settings/Functions/Path").setText(pluginData.path());
    settings.save(home.file("BPSettings.xml"));
  }

  QTreeWidget& tree() const { return studio_test::ProfilesTree(*panel); }
  QTreeWidgetItem* node(const std::string& key) const { return studio_test::ProfileNode(*panel, key); }
  void select(QTreeWidgetItem* chosen) const { tree().setCurrentItem(chosen); }
  void tool(const char* id) const { panel->ssToolTrees().Action(id)->trigger(); }
  xml::Node item(const std::string& key) const {
    return process.selectSingleNode("/Process/Profiles/Profile/MenuItems//MenuItem[Key='" + key + "']");
  }
  std::string profilesXml() const { return process.selectSingleNode("/Process/Profiles").xml(); }
  // The texts of the item's function nodes, "*" before the bold one's, and the nodes' kind.
  static Names FunctionNodes(const QTreeWidgetItem& parent) {
    Names out;
    for (int i = 0; i < parent.childCount(); ++i) {
      const QTreeWidgetItem& child = *parent.child(i);
      EXPECT_EQ(child.data(0, frmTrees::kNodeKindRole).toString(), "Function");
      out.push_back((child.font(0).bold() ? "*" : "") + child.text(0).toStdString());
    }
    return out;
  }
  // The picture of the node is the image list's one of that key.
  static bool Shows(const QTreeWidgetItem& shown, const std::string& picture) {
    static const VireoStudio::TreeNodeImages images;
    return shown.icon(0).pixmap(16).toImage() == images.Icon(picture).pixmap(16).toImage();
  }
  // "Id=Default" of each function of the stored item.
  Names StoredDefaults(const std::string& key) const {
    Names out;
    for (const xml::Node& properties :
         item(key).selectNodes("BusinessProcessProperties/Functions/Function/Properties"))
      out.push_back(properties.selectSingleNode("Id").text() + "=" +
                    properties.selectSingleNode("Default").text());
    return out;
  }
  Names texts() const {
    Names out;
    for (const ui::Message& message : ui.messages) out.push_back(message.text);
    return out;
  }

  xml::Document process;
  studio_test::FakeConnection connection;
  std::unique_ptr<frmTrees> panel;
  std::vector<xml::Node> handed;
};

TEST_F(TreesFunctions, TheFirstFunctionsTurnAFolderIntoAnApplicationItemAndNoneTurnItBack) {
  Script(Picked(kTwoWithoutDefault));
  select(node("0-1"));
  tool("ID_Functions");
  EXPECT_EQ(Calls(),
            (Names{"SetPathData", "szTipoVertical=Claims", "LoadForm", "SetData", "ShowForm", "GetData"}));
  EXPECT_TRUE(ui.messages.empty());

  const xml::Node sent = Sent();
  EXPECT_EQ(sent.selectSingleNode("Definition/Operation").text(), "0");
  EXPECT_EQ(sent.selectSingleNode("Definition/FunctionsExeName").text(), testplugins::kTestFunctions);
  EXPECT_EQ(sent.selectSingleNode("Definition/DataConnection/Pwd").text(),
            studio_test::FakeConnection::kPassword);
  EXPECT_EQ(sent.selectSingleNode("Definition/DataConnection/UsrId").text(), connection.UsrId());
  EXPECT_EQ(sent.selectSingleNode("Definition/DataConnection/Url").text(), connection.Url());
  EXPECT_EQ(studio_test::CDataItems(sent.selectSingleNode("Definition/Attributes"), "AtrId"),
            (Names{"Amount", "A&B <x>"}));
  EXPECT_EQ(sent.selectSingleNode("Definition/Description").text(), "Reports");
  const xml::Node sentFunctions = sent.selectSingleNode("FreeDefinition/Functions");
  ASSERT_TRUE(sentFunctions) << sent.xml();
  EXPECT_FALSE(sentFunctions.hasChildNodes());

  QTreeWidgetItem* folder = node("0-1");
  EXPECT_EQ(folder->data(0, frmTrees::kNodeKindRole).toString(), "AppNet");
  EXPECT_TRUE(Shows(*folder, "AppNet"));
  EXPECT_EQ(FunctionNodes(*folder), (Names{"*Quote", "Invoice"})) << "the first becomes the default";
  EXPECT_TRUE(Shows(*folder->child(0), "FunctionDefault"));
  EXPECT_TRUE(Shows(*folder->child(1), "Function"));
  EXPECT_EQ(folder->child(0)->data(0, frmTrees::kNodeNumberRole).toInt(), 7);
  EXPECT_TRUE(folder->isSelected());
  EXPECT_EQ(item("0-1").selectSingleNode("Type").text(), "AppNet");
  EXPECT_EQ(StoredDefaults("0-1"), (Names{"7=1", "8=0"}));
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].xml(), profilesXml()) << "the document gets the change";

  // The repository's password went to the plug-in in memory only.
  for (const auto& file : std::filesystem::recursive_directory_iterator(home.path())) {
    if (!file.is_regular_file()) continue;
    EXPECT_EQ(testkit::ReadAll(file.path().string()).find(studio_test::FakeConnection::kPassword),
              std::string::npos)
        << file.path();
  }

  Script(Picked(""));
  tool("ID_Functions");
  EXPECT_EQ(folder->data(0, frmTrees::kNodeKindRole).toString(), "MenuItem");
  EXPECT_TRUE(folder->icon(0).isNull());
  EXPECT_EQ(folder->childCount(), 0);
  EXPECT_EQ(item("0-1").selectSingleNode("Type").text(), "MenuItem");
  EXPECT_TRUE(StoredDefaults("0-1").empty());
  EXPECT_EQ(handed.size(), 2u);
}

TEST_F(TreesFunctions, OtherItemsKeepTheirKindTheirDefaultAndTheirExpansion) {
  struct Case {
    std::string key;
    bool expanded;
    std::string functions;
    std::string kind;
    Names nodes;
    Names stored;
  };
  const std::vector<Case> cases = {
      {"0-3", false, "", "Activity", {}, {}},
      {"0-3", true, kTwoSecondDefault, "Activity", {"Quote", "*Invoice"}, {"7=0", "8=1"}},
      {"0-2", false, kTwoSecondDefault, "AppNet", {"Quote", "*Invoice"}, {"7=0", "8=1"}},
      {"0-2", true, kTwoWithoutDefault, "AppNet", {"*Quote", "Invoice"}, {"7=1", "8=0"}},
  };
  for (const Case& c : cases) {
    Script(Picked(c.functions));
    QTreeWidgetItem* chosen = node(c.key);
    chosen->setExpanded(c.expanded);
    select(chosen);
    tool("ID_Functions");
    const std::string name = c.key + (c.expanded ? " expanded" : " collapsed");
    EXPECT_EQ(chosen->data(0, frmTrees::kNodeKindRole).toString().toStdString(), c.kind) << name;
    EXPECT_TRUE(Shows(*chosen, c.kind)) << name;
    EXPECT_EQ(item(c.key).selectSingleNode("Type").text(), c.kind) << name;
    EXPECT_EQ(FunctionNodes(*chosen), c.nodes) << name;
    EXPECT_EQ(StoredDefaults(c.key), c.stored) << name;
    EXPECT_EQ(chosen->isExpanded(), c.expanded) << name;
  }
  EXPECT_EQ(handed.size(), cases.size());
}

TEST_F(TreesFunctions, NothingChangesWhenThePickerIsNotReachedOrNotConfirmed) {
  struct Case {
    const char* name;
    bool connected;
    std::string script;
    Names messages;
    ui::Icon icon;
    Names calls;
  };
  const Names started = {"SetPathData", "szTipoVertical=Claims", "LoadForm"};
  const std::vector<Case> cases = {
      {"not connected",
       false,
       Picked(kTwoWithoutDefault),
       {"You are not connected to the repository server."},
       ui::Icon::Information,
       {}},
      {"LoadForm False",
       true,
       "<TestPlugin LoadForm=\"false\"/>",
       {"Can't Load Form Functions"},
       ui::Icon::Critical,
       started},
      {"cancelled",
       true,
       "<TestPlugin><Definition><Result>0</Result></Definition></TestPlugin>",
       {},
       ui::Icon::None,
       {"SetPathData", "szTipoVertical=Claims", "LoadForm", "SetData", "ShowForm", "GetData"}},
  };
  const std::string before = profilesXml();
  for (const Case& c : cases) {
    ui.messages.clear();
    std::filesystem::remove(pluginData.file(testplugins::kCallsFile));
    connection.connected = c.connected;
    Script(c.script);
    select(node("0-2"));
    tool("ID_Functions");
    EXPECT_EQ(texts(), c.messages) << c.name;
    if (!c.messages.empty()) {
      EXPECT_EQ(ui.messages[0].caption, "Trees") << c.name;
      EXPECT_EQ(ui.messages[0].icon, c.icon) << c.name;
    }
    EXPECT_EQ(Calls(), c.calls) << c.name;
    EXPECT_EQ(profilesXml(), before) << c.name;
    EXPECT_EQ(FunctionNodes(*node("0-2")), (Names{"Ledger", "*Rates"})) << c.name;
    EXPECT_TRUE(handed.empty()) << c.name;
  }
}

TEST_F(TreesFunctions, SettingTheDefaultLeavesExactlyOneBoldFunction) {
  QTreeWidgetItem* application = node("0-2");
  select(application->child(0));
  EXPECT_TRUE(panel->ssToolTrees().Action("ID_SetDefaultFunction")->isEnabled());
  tool("ID_SetDefaultFunction");
  EXPECT_EQ(FunctionNodes(*application), (Names{"*Ledger", "Rates"}));
  EXPECT_TRUE(Shows(*application->child(0), "FunctionDefault"));
  EXPECT_TRUE(Shows(*application->child(1), "Function"));
  EXPECT_TRUE(application->child(0)->isSelected());
  EXPECT_EQ(StoredDefaults("0-2"), (Names{"4=1", "9=0"}));
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].xml(), profilesXml());
}

TEST_F(TreesFunctions, TheFiltersEditorWorksOnACopyThatOnlyOkStores) {
  const std::string filters = item("0-3").selectSingleNode("BusinessProcessProperties/Filters").xml();
  std::function<void(QDialog&)> answer;
  int editors = 0;
  QTimer poll;
  QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
    auto* modal = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!modal || modal->objectName() != "frmEditFilters" || !modal->isVisible()) return;
    ++editors;
    answer(*modal);
    if (modal->isVisible()) modal->reject();
  });
  poll.start(5);

  select(node("0-3"));
  EXPECT_TRUE(panel->ssToolTrees().Action("ID_Filters")->isEnabled());
  answer = [](QDialog& editor) { editor.findChild<QPushButton*>("cmdCancel")->click(); };
  tool("ID_Filters");
  EXPECT_EQ(editors, 1);
  EXPECT_EQ(item("0-3").selectSingleNode("BusinessProcessProperties/Filters").xml(), filters);
  EXPECT_TRUE(handed.empty());

  answer = [](QDialog& editor) { editor.findChild<QPushButton*>("cmdOk")->click(); };
  tool("ID_Filters");
  EXPECT_EQ(editors, 2);
  EXPECT_EQ(item("0-3").selectSingleNode("BusinessProcessProperties/Filters").xml(), filters);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].xml(), profilesXml());
}

}  // namespace
