#include "activity_simulation_page.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "activity_page_loading.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cSimulation.h"
#include "find_control.h"
#include "frame_home.h"
#include "lang/LanguageCatalog.h"
#include "simulation_editing.h"

namespace {

namespace General = VireoStudio::General;
using VireoStudio::ActivitySimulationPage;

// The page over the working copy of an activity of a loaded copy of the example, opened as the
// editor opens it.
class SimulationPage : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    General::ChangeLanguageMainUnitTimes(General::DayNames, General::TimeUnitNames);
    ASSERT_TRUE(example.load(testkit::DataPath("examples/Claims.wfz")));
    process = std::make_shared<cBusinessProcess>();
    process->SetBPXml(example.documentElement().selectSingleNode("KorvanBPEngine/BusinessProcess"));
    state.oBusinessProcess = process;
    state.oActivities = process->GetActivities();
    state.ActivityId = 2;
  }
  void TearDown() override {
    page.reset();
    FrameHome::TearDown();
  }

  void open() {
    page = std::make_unique<ActivitySimulationPage>(state);
    state.TakeActivity();
    state.TakeCopies();
    studio_test::LoadAsTheEditor(*page, state, false);
  }

 public:  // the cases' actions use these
  template <class Control>
  Control& find(const char* name) const {
    return testkit::FindControl<Control>(*page, name);
  }
  QTreeWidget& tree() const { return find<QTreeWidget>("treeResources"); }
  QTreeWidgetItem& node(const char* key) const {
    for (QTreeWidgetItemIterator it(&tree()); *it; ++it)
      if ((*it)->data(0, Qt::UserRole).toString() == key) return **it;
    throw std::runtime_error(std::string("no node ") + key);
  }
  void press(const char* name) const { QTest::mouseClick(&find<QPushButton>(name), Qt::LeftButton); }

 protected:
  // The model's own activity, and the working copy's simulation.
  std::shared_ptr<cActivity> stored() {
    return process->GetActivities()->GetActivity(std::to_string(state.ActivityId));
  }
  std::shared_ptr<cSimulation> working() { return state.oActivity->GetSimulation(); }
  // The working copy's assignments as "<key>=<resource>,<structure id>,<quantity>,<participation>".
  std::vector<std::string> assignments() {
    std::vector<std::string> out;
    for (const xml::Node& item : working()->GetXMLNode().selectNodes("ResourcesAssigned/ResourceAssigned"))
      out.push_back(
          item.selectSingleNode("StructureKey").text() + "=" + item.selectSingleNode("ResourceId").text() +
          "," + item.selectSingleNode("StructureId").text() + "," + item.selectSingleNode("Quantity").text() +
          "," + item.selectSingleNode("Participation").text());
    return out;
  }
  // Each node's text, "[x]" or "[ ]" for a resource's tick, children indented.
  std::vector<std::string> shownTree() const {
    std::vector<std::string> out;
    for (QTreeWidgetItemIterator it(&tree()); *it; ++it) {
      std::string indent;
      for (const QTreeWidgetItem* up = (*it)->parent(); up; up = up->parent()) indent += "  ";
      std::string tick;
      if ((*it)->flags() & Qt::ItemIsUserCheckable)
        tick = (*it)->checkState(0) == Qt::Checked ? "[x] " : "[ ] ";
      out.push_back(indent + tick + (*it)->text(0).toStdString());
    }
    return out;
  }
  std::vector<std::string> listed(const char* list) const {
    std::vector<std::string> out;
    const QComboBox& combo = find<QComboBox>(list);
    for (int i = 0; i < combo.count(); ++i) out.push_back(combo.itemText(i).toStdString());
    return out;
  }

  xml::Document example;
  std::shared_ptr<cBusinessProcess> process;
  VireoStudio::ActivityEditorState state;
  std::unique_ptr<ActivitySimulationPage> page;
};

TEST_F(SimulationPage, OpensOnTheActivitysValuesWithEveryUnitList) {
  open();
  const QTabWidget& tabs = find<QTabWidget>("ssTabSimulation");
  ASSERT_EQ(tabs.count(), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_EQ(tabs.tabBar()->tabData(i).toString().toStdString(),
              (std::vector<std::string>{"General", "Cost", "Resources"})[i]);
  EXPECT_EQ(find<QSpinBox>("pvPriority").value(), 2);
  EXPECT_EQ(find<QSpinBox>("pvErrorLevel").value(), 5);
  EXPECT_TRUE(find<QRadioButton>("optQueue0").isChecked());
  EXPECT_EQ(find<QLabel>("lblExecutionSchedule").text(), "Weekly");
  EXPECT_EQ(find<QLabel>("lblExecutionSchedule").property("Tag").toString(), "1");
  EXPECT_EQ(find<QLineEdit>("txtDurationMethod").text(), "Fixed value");
  EXPECT_TRUE(find<QGroupBox>("fraGenerationMethod").isHidden());
  EXPECT_EQ(find<QLineEdit>("txtGenerationMethod").text(), "");
  EXPECT_EQ(find<QDoubleSpinBox>("pvDurationStartUp").value(), 0.25);
  EXPECT_EQ(find<QDoubleSpinBox>("pvCostProcessing").value(), 7.5);
  EXPECT_EQ(find<QDoubleSpinBox>("pvCostOthers").value(), 1.25);
  EXPECT_EQ(find<QDoubleSpinBox>("pvCostOfMaterials").value(), 3);
  EXPECT_EQ(find<QComboBox>("cmbDurationUnitStartUp").currentIndex(), 1);
  EXPECT_EQ(find<QComboBox>("cmbDurationUnitOthers").currentIndex(), 0);

  const std::vector<std::string> units = {"Seconds", "Minutes", "Hours", "Days", "Weeks", "Months", "Years"};
  EXPECT_EQ(listed("cmbUnitGenerationMethod"), std::vector<std::string>(units.begin(), units.begin() + 3));
  for (const char* list : {"cmbDurationUnitStartUp", "cmbDurationUnitProcessing", "cmbDurationUnitOthers"})
    EXPECT_EQ(listed(list), units) << list;
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_TRUE(logger.calls.empty());
}

// The example's assignments and one added through the tree tick their resources, stay as
// stored, and no structure node gets a tick.
TEST_F(SimulationPage, OpeningTicksAssignedResourcesWithoutAssigningThemAgain) {
  VireoStudio::AssignResource(*stored()->GetSimulation(),
                              {true, "Manager", "Sales|Manager", 1, "Manager", {}});
  const std::string before = stored()->GetSimulation()->GetXMLNode().xml();
  open();
  EXPECT_EQ(shownTree(), (std::vector<std::string>{"Sales department", "  [x] Manager", "  North office",
                                                   "    [x] Clerk", "Warehouse", "  [x] Printer"}));
  EXPECT_EQ(working()->GetXMLNode().xml(), before);
  EXPECT_EQ(assignments().size(), 3u);
  EXPECT_TRUE(find<QGroupBox>("fraUse").isHidden());
}

TEST_F(SimulationPage, TickingAssignsAndUntickingRemovesTheResourceOfThatKey) {
  open();
  const std::vector<std::string> kept = assignments();
  ASSERT_EQ(kept.size(), 2u);
  node("Sales|Manager").setCheckState(0, Qt::Checked);
  EXPECT_EQ(tree().currentItem(), &node("Sales|Manager"));
  EXPECT_FALSE(find<QGroupBox>("fraUse").isHidden());
  EXPECT_EQ(find<QDoubleSpinBox>("pvQuantity").value(), 1);
  EXPECT_EQ(find<QDoubleSpinBox>("pvParticipation").value(), 100);
  EXPECT_EQ(assignments(), (std::vector<std::string>{kept[0], kept[1], "Sales|Manager=Manager,1,1,100"}));

  find<QDoubleSpinBox>("pvQuantity").setValue(2);
  find<QDoubleSpinBox>("pvParticipation").setValue(40);
  press("cmdAssignParticipation");
  EXPECT_EQ(assignments().back(), "Sales|Manager=Manager,1,2,40");

  // Another node and back: a structure hides the figures, the ticked resource shows its own.
  tree().setCurrentItem(&node("Sales|North"));
  EXPECT_TRUE(find<QGroupBox>("fraUse").isHidden());
  find<QDoubleSpinBox>("pvQuantity").setValue(7);
  press("cmdAssignParticipation");
  EXPECT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(assignments(), (std::vector<std::string>{kept[0], kept[1], "Sales|Manager=Manager,1,2,40"}));
  tree().setCurrentItem(&node("Sales|Manager"));
  EXPECT_FALSE(find<QGroupBox>("fraUse").isHidden());
  EXPECT_EQ(find<QDoubleSpinBox>("pvQuantity").value(), 2);

  node("Sales|Manager").setCheckState(0, Qt::Unchecked);
  EXPECT_TRUE(find<QGroupBox>("fraUse").isHidden());
  EXPECT_EQ(assignments(), kept);
  node("Sales|Manager").setCheckState(0, Qt::Checked);
  EXPECT_EQ(assignments().back(), "Sales|Manager=Manager,1,1,100");
  // Renaming a node is no tick.
  node("Sales|Manager").setText(0, "Manager");
  EXPECT_EQ(assignments().size(), 3u);
  EXPECT_EQ(stored()->GetSimulation()->GetXMLNode().selectNodes("ResourcesAssigned/ResourceAssigned").size(),
            2u);
}

// A button of a definition, what the dialog does, where the working copy keeps it and the name
// and type shown after OK.
struct DefinitionCase {
  const char* button;
  const char* shown;
  const char* path;
  std::function<void(QDialog&)> change;
  const char* type;
  const char* name;
};

TEST_F(SimulationPage, TheDefinitionButtonsStoreOnlyWhatTheirDialogAccepted) {
  example.documentElement()
      .selectSingleNode("KorvanBPEngine/BusinessProcess/Activities/Activity[ActId='2']/Type")
      .setText("I");
  const std::vector<DefinitionCase> cases = {
      {"cmdDurationMethod", "txtDurationMethod", "Cost/Processing/Duration/Distributions",
       [](QDialog& d) { d.findChild<QComboBox*>("cmbMethods")->setCurrentIndex(3); }, "3", "Exponential"},
      {"cmdGenerationMethod", "txtGenerationMethod", "General/Distributions",
       [](QDialog& d) { d.findChild<QComboBox*>("cmbMethods")->setCurrentIndex(2); }, "2", "Uniform"},
      {"cmdExecutionSchedule", "lblExecutionSchedule", "General/Execution/Schedule",
       [](QDialog& d) { d.findChild<QComboBox*>("cmbFrequencyType")->setCurrentIndex(0); }, "0", "Daily"},
  };
  open();
  EXPECT_FALSE(find<QGroupBox>("fraGenerationMethod").isHidden());
  EXPECT_EQ(find<QLineEdit>("txtGenerationMethod").text(), "Normal");
  const std::string model = stored()->GetXMLNode().xml();
  for (const DefinitionCase& c : cases) {
    SCOPED_TRACE(c.button);
    QWidget& shown = find<QWidget>(c.shown);
    const QString before = shown.property("text").toString();
    const std::string simulation = working()->GetXMLNode().xml();
    studio_test::AnswerNext<QDialog>([&](QDialog& d) {
      c.change(d);
      d.findChild<QPushButton*>("cmdCancel")->click();
    });
    press(c.button);
    EXPECT_EQ(working()->GetXMLNode().xml(), simulation);
    EXPECT_EQ(shown.property("text").toString(), before);

    studio_test::AnswerNext<QDialog>([&](QDialog& d) {
      c.change(d);
      d.findChild<QPushButton*>("cmdOk")->click();
    });
    press(c.button);
    EXPECT_EQ(working()->GetXMLNode().selectSingleNode(std::string(c.path) + "/Type").text(), c.type);
    EXPECT_EQ(working()->GetXMLNode().selectNodes(c.path).size(), 1u);
    EXPECT_EQ(shown.property("text").toString().toStdString(), c.name);
    EXPECT_EQ(shown.property("Tag").toString().toStdString(), c.type);
  }
  EXPECT_EQ(stored()->GetXMLNode().xml(), model);
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(SimulationPage, StoreWritesTheFieldsIntoTheWorkingCopyOnly) {
  open();
  const std::string model = stored()->GetXMLNode().xml();
  find<QSpinBox>("pvPriority").setValue(9);
  find<QSpinBox>("pvErrorLevel").setValue(15);
  find<QRadioButton>("optQueue2").setChecked(true);
  find<QDoubleSpinBox>("pvDurationStartUp").setValue(1.5);
  find<QComboBox>("cmbDurationUnitStartUp").setCurrentIndex(3);
  find<QDoubleSpinBox>("pvCostStartUp").setValue(11);
  find<QComboBox>("cmbDurationUnitProcessing").setCurrentIndex(6);
  find<QDoubleSpinBox>("pvCostProcessing").setValue(2.25);
  find<QDoubleSpinBox>("pvDurationOthers").setValue(4);
  find<QComboBox>("cmbDurationUnitOthers").setCurrentIndex(5);
  find<QDoubleSpinBox>("pvCostOthers").setValue(6);
  find<QDoubleSpinBox>("pvCostOfMaterials").setValue(0.5);
  find<QComboBox>("cmbUnitGenerationMethod").setCurrentIndex(2);
  page->Store();
  const VireoStudio::SimulationValues values = VireoStudio::ReadSimulation(*working(), true);
  EXPECT_EQ(values.priority, 9);
  EXPECT_EQ(values.errorLevel, 15);
  EXPECT_EQ(values.tokensMethod, 3);
  EXPECT_EQ(values.startUpDuration, 1.5);
  EXPECT_EQ(values.startUpUnit, 3);
  EXPECT_EQ(values.startUpCost, 11);
  EXPECT_EQ(values.processingUnit, 6);
  EXPECT_EQ(values.processingCost, 2.25);
  EXPECT_EQ(values.othersDuration, 4);
  EXPECT_EQ(values.othersUnit, 5);
  EXPECT_EQ(values.othersCost, 6);
  EXPECT_EQ(values.materialsCost, 0.5);
  // Not an initial activity: its generation unit stays.
  EXPECT_EQ(values.generationUnit, 1);
  EXPECT_EQ(stored()->GetXMLNode().xml(), model);
}

// Either "." or "," typed is the decimal point, in either language; a second separator is refused
// as it is typed, so no separator is read as a group one and no value comes out ten or a thousand
// times larger than it reads.
TEST_F(SimulationPage, ACostTypedInEitherNotationIsReadWithOneDecimalPoint) {
  struct Case {
    QLocale::Language language;
    const char* typed;
    const char* shown;  // what the field shows once Enter has read it
    double stored;
  };
  const std::vector<Case> cases = {
      {QLocale::Spanish, "2.5", "2,5", 2.5},           {QLocale::Spanish, "2,5", "2,5", 2.5},
      {QLocale::Spanish, "1.000,5", "1,0005", 1.0005}, {QLocale::Spanish, "1,000.5", "1,0005", 1.0005},
      {QLocale::Spanish, "1.5.5", "1,55", 1.55},       {QLocale::English, "2.5", "2.5", 2.5},
      {QLocale::English, "1,5", "1.5", 1.5},           {QLocale::English, "1,000.5", "1.0005", 1.0005},
      {QLocale::English, "1.000,5", "1.0005", 1.0005}, {QLocale::English, "12,34,5", "12.345", 12.345},
  };
  struct DefaultLocale {
    QLocale before;
    ~DefaultLocale() { QLocale::setDefault(before); }
  } restored;
  for (const Case& c : cases) {
    const std::string name = QLocale::languageToString(c.language).toStdString() + " " + c.typed;
    QLocale::setDefault(QLocale(c.language));
    open();
    auto& field = find<QDoubleSpinBox>("pvCostProcessing");
    field.selectAll();
    QTest::keyClicks(&field, c.typed);
    QTest::keyClick(&field, Qt::Key_Return);
    EXPECT_EQ(field.text().toStdString(), c.shown) << name;
    page->Store();
    EXPECT_EQ(VireoStudio::ReadSimulation(*working(), true).processingCost, c.stored) << name;
  }
}

TEST_F(SimulationPage, AFailingFillIsReportedOnceAndTheTreeStillFills) {
  example.documentElement()
      .selectSingleNode(
          "KorvanBPEngine/BusinessProcess/Activities/Activity[ActId='2']/Simulation/General/"
          "GetTokensMethod")
      .setText("7");
  open();
  ASSERT_EQ(logger.calls.size(), 2u);  // logged twice, as every report is
  EXPECT_NE(logger.calls[0].source.find(" frmEditActivity.FillSimulation()  frmEditActivity.Form_Load() "),
            std::string::npos)
      << logger.calls[0].source;
  EXPECT_EQ(shownTree().size(), 6u);
}

TEST_F(SimulationPage, EveryTextThePageReadsIsInBothLanguages) {
  open();
  for (const char* language : {"English", "Spanish"}) {
    LanguageCatalog catalog;
    ASSERT_TRUE(catalog.LoadLanguage(language, testkit::DataPath("languages")));
    for (const dialogs::TextItem& item : page->TextItems()) {
      if (item.kind == dialogs::TextKind::Tabs) {
        for (const char* key : {"General", "Cost", "Resources"})
          EXPECT_NE(catalog.GetText("frmEditActivity", item.name + "Tab" + key), "") << language << key;
      } else {
        EXPECT_NE(catalog.GetText("frmEditActivity", item.name), "") << language << " " << item.name;
        EXPECT_NO_THROW(find<QWidget>(item.name.c_str())) << item.name;
      }
    }
  }
}

}  // namespace
