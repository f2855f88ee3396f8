/*
 * Drives a resource manager window through its own widgets and checks the outcome on two sides:
 * what the window shows, and what the shared resource list holds. The fixture parses a small XML
 * list, binds a resource collection to it, and hands that over in an editing record which the
 * tests can still reach afterwards. A test calls Open first, since the helpers look controls up in
 * the window it makes. Toolbar actions, field edits and button clicks then run the real handlers,
 * and the results come back through the list widget, the collection, the recorded messages and the
 * logger.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QToolBar>
#include <memory>
#include <string>
#include <vector>

#include "../../studio_home.h"
#include "cCustomize.h"
#include "cResStructures.h"
#include "cResources.h"
#include "frmResourceManager.h"
#include "outlook_bar.h"
#include "qt_app.h"
#include "resource_catalogue_page.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

// The two entries differ where the tests need it: RES1 is not consumable and has time unit 3,
// which the editor shows as "Days", while Ink is consumable with time unit 0. RES1 comes first, so
// it is the one in the editor after loading.
constexpr const char* kResources =
    "<Resources>"
    "<Resource><ResourceId><![CDATA[RES1]]></ResourceId><Type><![CDATA[Human]]></Type><Quantity>2</Quantity>"
    "<Consumable>0</Consumable><Disponibility>80</Disponibility><Amount><Value>12.5</Value>"
    "<UnitTime>3</UnitTime></Amount></Resource>"
    "<Resource><ResourceId><![CDATA[Ink]]></ResourceId><Type><![CDATA[Machine]]></Type><Quantity>1</Quantity>"
    "<Consumable>1</Consumable><Disponibility>100</Disponibility><Amount><Value>3</Value>"
    "<UnitTime>0</UnitTime></Amount></Resource>"
    "</Resources>";

// The resource manager over a list of RES1 and the consumable Ink, with the shipped English
// texts; message boxes are answered from the recording services.
class ResourceManager : public studio_test::StudioHome {
 protected:
  // A failed parse here is fatal, so the test body does not run on a half-built fixture.
  void SetUp() override {
    StudioHome::SetUp();
    studio_test::App();
    UseLanguage("English", testkit::DataPath("languages"));
    ASSERT_TRUE(dom.loadXML(kResources));
    ASSERT_TRUE(structuresDom.loadXML("<ResourceStructures/>"));
    // The collection works on the root element of dom, so dom stays a member and lives as long as
    // the collection is used.
    editing.oResources = std::make_shared<cResources>();
    editing.oResources->SetResourcesXML(dom.documentElement());
  }

  // Mode 0 edits a plain catalogue; mode 1 edits a process and also needs the structures object,
  // which is therefore set before the window is built. A test may change the editing record after
  // this call, as the fault test does.
  frmResourceManager& Open(int32_t mode) {
    editing.Mode = mode;
    if (mode == 1) {
      editing.oStructures = std::make_shared<cResStructures>();
      editing.oStructures->SetResStructuresXML(structuresDom.documentElement());
    }
    window = std::make_unique<frmResourceManager>(editing);
    window->show();
    return *window;
  }

  // The name must belong to a child of the opened window and the type must match its class,
  // because findChild filters on both.
  template <class Control>
  Control& find(const char* name) const {
    auto* control = window->findChild<Control*>(name);
    EXPECT_NE(control, nullptr) << name;
    return *control;
  }
  void Tool(const char* id) const { find<QAction>(id).trigger(); }
  // Returns object names in toolbar order, without separators, so a comparison checks the order of
  // the tools as well as their presence.
  std::vector<std::string> VisibleTools() const {
    std::vector<std::string> ids;
    for (QAction* action : find<QToolBar>("ssToolbarMain").actions())
      if (action->isVisible() && !action->isSeparator()) ids.push_back(action->objectName().toStdString());
    return ids;
  }
  // Reads the order on screen. Compare with Stored, which reads the order in the collection; the
  // two can differ after an edit.
  std::vector<std::string> Listed() const {
    std::vector<std::string> ids;
    auto& list = find<QListWidget>("lstvResources");
    for (int row = 0; row < list.count(); ++row) ids.push_back(list.item(row)->text().toStdString());
    return ids;
  }
  std::vector<std::string> Stored() const {
    std::vector<std::string> ids;
    for (const auto& resource : editing.oResources->GetResourcesAsCollection())
      ids.push_back(resource->GetResourceId());
    return ids;
  }
  // Fills the editor as a user would.
  void Type(const char* id, const char* type, int unitTime) const {
    find<QLineEdit>("txtId").setText(id);
    // findText gives -1 for an unknown text, which would clear the choice instead of failing.
    find<QComboBox>("cmbType").setCurrentIndex(find<QComboBox>("cmbType").findText(type));
    // The index doubles as the stored time unit: choosing index 2 for Truck is read back as unit
    // 2.
    find<QComboBox>("cmbUnitTime").setCurrentIndex(unitTime);
  }
  void Ok() const { find<QPushButton>("cmdOkResource").click(); }
  // Changing the current row in code does not emit itemClicked, so the signal is sent by hand to
  // complete a user's click.
  void Select(int row) const {
    auto& list = find<QListWidget>("lstvResources");
    list.setCurrentRow(row);
    emit list.itemClicked(list.item(row));
  }
  std::vector<std::string> MessageTexts() const {
    std::vector<std::string> texts;
    for (const ui::Message& message : ui.messages) texts.push_back(message.text);
    return texts;
  }

  // Members are destroyed in reverse order, so the window goes first, then the editing record,
  // then the documents beneath it. Keep this order.
  xml::Document dom;
  xml::Document structuresDom;
  VireoStudio::ResourceManagerEditing editing;
  std::unique_ptr<frmResourceManager> window;
};

TEST_F(ResourceManager, CatalogueModeShowsOnlyItsFourToolsAndNoStructures) {
  Open(0);
  EXPECT_EQ(window->windowTitle(), " Resource Manager");
  EXPECT_EQ(VisibleTools(),
            (std::vector<std::string>{"ID_Close", "ID_NewResource", "ID_EditResource", "ID_DeleteResource"}));
  EXPECT_EQ(find<VireoStudio::OutlookBar>("pvOutlook").ItemKeys(), std::vector<std::string>{"Resource"});
  EXPECT_FALSE(find<QPushButton>("cmdEditDocumentation").isVisibleTo(window.get()));
  // Catalogue mode has no such group, so the request leaves the current group and the title as
  // they were.
  window->SelectGroup("Structure");
  EXPECT_EQ(window->CurrentGroup(), "Resource");
  EXPECT_EQ(find<QLabel>("panelTitle").text(), " Resources");
}

TEST_F(ResourceManager, ProcessModeAddsTheStructureGroupAndItsTools) {
  Open(1);
  auto& bar = find<VireoStudio::OutlookBar>("pvOutlook");
  EXPECT_EQ(bar.ItemKeys(), (std::vector<std::string>{"Resource", "Structure"}));
  EXPECT_EQ(VisibleTools(), (std::vector<std::string>{"ID_Close", "ID_NewResource", "ID_EditResource",
                                                      "ID_DeleteResource", "ID_RefreshResources"}));
  std::vector<std::string> routed;
  // Made without a parent; once it is a page of the tab widget, that widget owns it, so the test
  // does not delete it.
  auto* page = new QWidget;
  window->SetStructurePage(page, [&](const std::string& id) { routed.push_back(id); });
  bar.ClickItem("Structure");
  EXPECT_EQ(window->CurrentGroup(), "Structure");
  EXPECT_EQ(find<QTabWidget>("ssTabResources").currentWidget(), page);
  EXPECT_EQ(find<QLabel>("panelTitle").text(), " Structures");
  EXPECT_EQ(VisibleTools(), (std::vector<std::string>{"ID_Close", "ID_NewRootStructure", "ID_NewStructure",
                                                      "ID_EditStructure", "ID_DeleteStructure",
                                                      "ID_AddRemoveResources", "ID_EditResource"}));
  // ID_EditResource is offered in both groups. While Structure is current it must reach the page's
  // handler, not open the resource editor.
  Tool("ID_NewStructure");
  Tool("ID_EditResource");
  EXPECT_EQ(routed, (std::vector<std::string>{"ID_NewStructure", "ID_EditResource"}));
  EXPECT_FALSE(find<QLineEdit>("txtId").isEnabled()) << "the resource editor stays closed";
}

// The first resource is shown at load; a new one is checked, stored at the end and listed.
TEST_F(ResourceManager, ANewResourceIsCheckedAndAppended) {
  Open(0);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"RES1", "Ink"}));
  EXPECT_EQ(find<QLineEdit>("txtId").text(), "RES1");
  EXPECT_EQ(find<QComboBox>("cmbUnitTime").currentText(), "Days");
  EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("pvDisponibility").value(), 80);
  EXPECT_FALSE(find<QLineEdit>("txtId").isEnabled());

  Tool("ID_NewResource");
  EXPECT_TRUE(find<QLineEdit>("txtId").isEnabled());
  // The toolbar is locked while the editor is open, so no other command can start until the edit
  // is accepted or cancelled.
  EXPECT_FALSE(find<QToolBar>("ssToolbarMain").isEnabled());
  EXPECT_EQ(find<QLineEdit>("txtId").text(), "");
  EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("pvQuantity").value(), 1);
  EXPECT_DOUBLE_EQ(find<QDoubleSpinBox>("pvDisponibility").value(), 100);
  // Differs from RES1 only in case and outer spaces, and must still count as a duplicate.
  Type(" res1 ", "Human", 2);
  Ok();
  EXPECT_EQ(MessageTexts(), std::vector<std::string>{"A resource with this id already exists."});
  EXPECT_EQ(ui.messages[0].caption, " Resource Manager");
  EXPECT_TRUE(find<QLineEdit>("txtId").isEnabled()) << "a refused resource stays in the editor";

  // The editor is still open from the refusal, so no new command is needed. The outer spaces are
  // trimmed: "Truck" is stored.
  Type(" Truck ", "Machine", 2);
  find<QDoubleSpinBox>("pvCost").setValue(7.25);
  Ok();
  // The one message is still the earlier refusal; accepting Truck adds none.
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(Listed(), (std::vector<std::string>{"RES1", "Ink", "Truck"}));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"RES1", "Ink", "Truck"}));
  EXPECT_EQ(find<QListWidget>("lstvResources").currentItem()->text(), "Truck");
  const auto truck = editing.oResources->GetResource("Truck");
  EXPECT_EQ(truck->GetType(), "Machine");
  EXPECT_EQ(truck->GetAmountUnitTime(), 2);
  EXPECT_DOUBLE_EQ(truck->GetAmountValue(), 7.25);
  EXPECT_TRUE(truck->GetSchedule()) << "a new resource has a default schedule";
  EXPECT_TRUE(find<QToolBar>("ssToolbarMain").isEnabled());
}

// A consumable resource keeps no time unit, whether it is new or made consumable in an edit.
TEST_F(ResourceManager, AConsumableResourceStoresTimeUnitZero) {
  Open(0);
  Tool("ID_NewResource");
  Type("Paper", "Machine", 5);
  // Unit 5 was chosen before this click. It is hidden, not stored: the resource ends with 0.
  find<QCheckBox>("chkConsumable").click();
  EXPECT_FALSE(find<QComboBox>("cmbUnitTime").isVisibleTo(window.get()));
  Ok();
  EXPECT_EQ(editing.oResources->GetResource("Paper")->GetAmountUnitTime(), 0);

  // Goes back to RES1, whose unit is 3, to cover the change to consumable on an existing resource.
  Select(0);
  Tool("ID_EditResource");
  find<QCheckBox>("chkConsumable").click();
  Ok();
  const auto changed = editing.oResources->GetResource("RES1");
  EXPECT_EQ(changed->GetConsumable(), 1);
  EXPECT_EQ(changed->GetAmountUnitTime(), 0);
  // An accepted edit moves the resource to the end of the collection, so RES1 now follows Paper
  // there.
  EXPECT_EQ(Stored(), (std::vector<std::string>{"Ink", "Paper", "RES1"}));
  EXPECT_EQ(Listed(), (std::vector<std::string>{"RES1", "Ink", "Paper"})) << "the list keeps its places";
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(ResourceManager, CancelDropsTheEditAndDeleteAsksFirst) {
  Open(0);
  Tool("ID_EditResource");
  find<QLineEdit>("txtId").setText("Other");
  find<QPushButton>("cmdCancelResource").click();
  EXPECT_EQ(find<QLineEdit>("txtId").text(), "RES1");
  EXPECT_EQ(Stored(), (std::vector<std::string>{"RES1", "Ink"}));

  // Queued answers are used up by the boxes in turn: the first delete is refused, the second
  // confirmed, and both questions are recorded.
  ui.answers.push_back(ui::Answer::No);
  Tool("ID_DeleteResource");
  EXPECT_EQ(Stored().size(), 2u);
  ui.answers.push_back(ui::Answer::Yes);
  Tool("ID_DeleteResource");
  EXPECT_EQ(Stored(), std::vector<std::string>{"Ink"});
  EXPECT_EQ(Listed(), std::vector<std::string>{"Ink"});
  EXPECT_EQ(MessageTexts(), (std::vector<std::string>(2, "Do you want to delete the resource?")));
}

// The refresh merges the settings' catalogue into the process list by id, ignoring case.
TEST_F(ResourceManager, RefreshMergesTheCatalogueIdsTheProcessLacks) {
  xml::Document catalogue;
  ASSERT_TRUE(
      catalogue.loadXML("<Resources><Resource><ResourceId><![CDATA[ink]]></ResourceId></Resource>"
                        "<Resource><ResourceId><![CDATA[Truck]]></ResourceId></Resource></Resources>"));
  // Set through a temporary object, so the catalogue has to outlast it in the settings; it must be
  // there before the refresh runs.
  cCustomize().SetResources(catalogue.documentElement());
  Open(1);
  Tool("ID_RefreshResources");
  // The catalogue's "ink" matches the existing Ink, which keeps its spelling and place; Truck is
  // missing and goes to the end.
  EXPECT_EQ(Listed(), (std::vector<std::string>{"RES1", "Ink", "Truck"}));
  EXPECT_EQ(Stored(), (std::vector<std::string>{"RES1", "Ink", "Truck"}));
  EXPECT_TRUE(ui.messages.empty());
}

// A handler's error goes to the central reporter; the window stays usable.
TEST_F(ResourceManager, AFaultInAHandlerIsReported) {
  Open(0);
  // Swapped after Open, so loading works on the real list and the failure arises later, inside the
  // OK handler.
  editing.oResources = std::make_shared<cResources>();  // bound to nothing
  Tool("ID_NewResource");
  Type("Truck", "Human", 1);
  Ok();
  // Fatal on purpose: the next line reads the first message, which must exist.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("frmResourceManager.cmdOkResource_Click()"), std::string::npos);
  EXPECT_FALSE(logger.calls.empty());
}

}  // namespace
