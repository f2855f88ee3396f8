/*
 * Drives three pages of the activity editor (attributes, pre-states and monitoring) through their
 * real Qt controls over the example process. Open rebuilds the editor state from the document,
 * creates one page on it and loads it; the test then clicks, chooses or types, and calls Store
 * where writing matters. Store is judged by the working copy in state.oActivity, while the process
 * document must stay as it was. Errors that the pages report are read from the logger. The last
 * test builds all three pages without loading them and checks their texts in both languages.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QDoubleSpinBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "General.h"
#include "activity_attributes_page.h"
#include "activity_deep_view_page.h"
#include "activity_editor_state.h"
#include "activity_page_loading.h"
#include "activity_pre_states_page.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cPreStates.h"
#include "dialog_look.h"
#include "dialog_settings.h"
#include "find_control.h"
#include "frame_home.h"
#include "script_box.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

namespace General = VireoStudio::General;
using VireoStudio::ActivityAttributesPage;
using VireoStudio::ActivityDeepViewPage;
using VireoStudio::ActivityPreStatesPage;

constexpr const char* kProcess = "//BPDefinition/KorvanBPEngine/BusinessProcess";

// A page of the activity editor over the shipped example's process (attributes Amount,
// Customer and Region; activity 2 with Amount and Customer, pre-state 1/1 and both analyses on;
// activity 4 with Amount and both analyses off; activity 7 a final activity), loaded as the
// editor loads it.
class ActivityPages : public studio_test::FrameHome {
 protected:
  void SetUp() override {
    FrameHome::SetUp();
    General::ChangeLanguageMainUnitTimes(General::DayNames, General::TimeUnitNames);
    ASSERT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz")));
  }

  // The text at `path` of activity `id` of the example, set before the page opens.
  void SetInActivity(int id, const std::string& path, const std::string& text) {
    const std::string activity =
        std::string(kProcess) + "/Activities/Activity[ActId=" + std::to_string(id) + "]/";
    xml::Node node = document.selectSingleNode(activity + path);
    ASSERT_TRUE(node) << path;
    node.setText(text);
  }

  template <class Page>
  Page& Open(int32_t pActivityId) {
    process.SetBPXml(document.selectSingleNode(kProcess));
    state.oDocLanguages = document.selectSingleNode("//BPDefinition/Languages").cloneNode(true);
    state.oAttributes = process.GetAttributes();
    state.oStates = process.GetStates();
    state.oSubProcesses = process.GetSubProcesses();
    state.oActivities = process.GetActivities();
    state.ActivityId = pActivityId;
    state.TakeActivity();
    state.TakeCopies();
    auto page = std::make_unique<Page>(state);
    Page& shown = *page;
    page_ = std::move(page);
    studio_test::LoadAsTheEditor(shown, state, false);
    // Taken after loading, so comparisons with it show what the test's own actions did to the
    // document.
    before = document.xml();
    return shown;
  }

  template <class Control>
  Control& Find(const char* name) const {
    return testkit::FindControl<Control>(*page_, name);
  }
  // A cell with no item gives "?", which keeps it apart from a cell whose text is empty.
  std::vector<std::string> Column(const char* grid, int column) const {
    std::vector<std::string> texts;
    const auto& table = Find<QTableWidget>(grid);
    for (int row = 0; row < table.rowCount(); ++row)
      texts.push_back(table.item(row, column) ? table.item(row, column)->text().toStdString() : "?");
    return texts;
  }
  void Click(const char* button) { Find<QPushButton>(button).click(); }
  void Choose(const char* combo, const char* text) {
    auto& list = Find<QComboBox>(combo);
    // An unknown text makes findText return -1, which clears the selection; a misspelt choice
    // therefore shows up in the checks that follow.
    list.setCurrentIndex(list.findText(text));
  }
  // Lists the logged calls as number, description and source, for failure messages only.
  std::vector<std::string> Sources() const {
    std::vector<std::string> sources;
    for (const auto& call : logger.calls)
      sources.push_back(std::to_string(call.number) + " " + call.description + " @" + call.source);
    return sources;
  }
  std::string DeepView(int id) const {
    return document
        .selectSingleNode(std::string(kProcess) + "/Activities/Activity[ActId=" + std::to_string(id) +
                          "]/DeepView")
        .xml();
  }

  xml::Document document;
  cBusinessProcess process;
  VireoStudio::ActivityEditorState state;
  // Declared after the state it is built on, so it is destroyed first and the page never outlives
  // that state.
  std::unique_ptr<QWidget> page_;
  // The process document as the page found it: pages write only into the working copy.
  std::string before;
};

using Strings = std::vector<std::string>;

TEST_F(ActivityPages, TheAttributeListsSplitTheProcessAttributesInTheLanguageShown) {
  Open<ActivityAttributesPage>(2);
  EXPECT_EQ(Column("dtAttributes", 0), Strings{"Region"});
  // Lists of two or more texts need the outer parentheses, because the preprocessor would take the
  // commas within the braces as separators between macro arguments.
  EXPECT_EQ(Column("dtAttributesSelected", 0), (Strings{"Amount", "Customer"}));
  EXPECT_EQ(Column("dtAttributesSelected", 1), (Strings{"The amount", "Customer"}));
  EXPECT_EQ(Find<QComboBox>("cmbAttributesLanguages").currentText().toStdString(), "English");

  Choose("cmbAttributesLanguages", "Spanish");
  // Customer has no Spanish description, and the column stays empty instead of falling back to the
  // English text.
  EXPECT_EQ(Column("dtAttributesSelected", 1), (Strings{"El importe", ""}));
  EXPECT_EQ(Column("dtAttributes", 1), Strings{""});
  EXPECT_TRUE(logger.calls.empty()) << testing::PrintToString(Sources());
}

TEST_F(ActivityPages, TheArrowsMoveTheCurrentRowOrEveryRowToTheEndOfTheOtherList) {
  Open<ActivityAttributesPage>(2);
  auto& selected = Find<QTableWidget>("dtAttributesSelected");
  // Clears the current cell, since otherwise a row might already be current after loading and the
  // click would move it.
  selected.setCurrentCell(-1, -1);
  Click("cmdRemove");  // no current row: nothing moves
  EXPECT_EQ(Column("dtAttributes", 0), Strings{"Region"});

  Choose("cmbAttributesLanguages", "Spanish");
  selected.setCurrentCell(0, 0);
  Click("cmdRemove");
  // Amount goes after Region although it comes first in the process: a moved row is appended, not
  // sorted back into place.
  EXPECT_EQ(Column("dtAttributes", 0), (Strings{"Region", "Amount"}));
  // The moved row's description is read afresh in the language shown.
  EXPECT_EQ(Column("dtAttributes", 1), (Strings{"", "El importe"}));
  EXPECT_EQ(Column("dtAttributesSelected", 0), Strings{"Customer"});

  Click("cmdAddAll");
  EXPECT_TRUE(Column("dtAttributes", 0).empty());
  // The source held Region and Amount in that order, and both are added after Customer, which was
  // already there.
  EXPECT_EQ(Column("dtAttributesSelected", 0), (Strings{"Customer", "Region", "Amount"}));
  Click("cmdAddAll");  // an empty source: nothing
  EXPECT_EQ(Column("dtAttributesSelected", 0), (Strings{"Customer", "Region", "Amount"}));

  Click("cmdRemoveAll");
  // After everything has moved back the list reads Customer, Region, Amount, so row 2 is Amount.
  Find<QTableWidget>("dtAttributes").setCurrentCell(2, 0);
  Click("cmdAdd");
  EXPECT_EQ(Column("dtAttributes", 0), (Strings{"Customer", "Region"}));
  EXPECT_EQ(Column("dtAttributesSelected", 0), Strings{"Amount"});
  EXPECT_TRUE(logger.calls.empty()) << testing::PrintToString(Sources());
}

TEST_F(ActivityPages, StoreWritesTheChosenListInOrderIntoTheWorkingCopyOnly) {
  auto& page = Open<ActivityAttributesPage>(2);
  // Region is the only row on offer and joins the end, giving Amount, Customer, Region; removing
  // row 0 then leaves Customer, Region to be stored.
  Find<QTableWidget>("dtAttributes").setCurrentCell(0, 0);
  Click("cmdAdd");
  Find<QTableWidget>("dtAttributesSelected").setCurrentCell(0, 0);
  Click("cmdRemove");
  page.Store();
  EXPECT_EQ(state.oActivity->GetAttributesAsCollection(), (Strings{"Customer", "Region"}));
  EXPECT_EQ(document.xml(), before);
}

// A final activity keeps its mark first; an id the process does not know stays while the user
// leaves the list as loaded, and is dropped once the user changes it.
TEST_F(ActivityPages, AFinalActivityKeepsItsMarkFirst) {
  // Replaces the activity's only attribute with an id that has no process attribute behind it, so
  // neither list has a row for it.
  SetInActivity(4, "Attributes/Attribute/AtrId", "Ghost");
  auto& page = Open<ActivityAttributesPage>(4);
  EXPECT_TRUE(Column("dtAttributesSelected", 0).empty());
  page.Store();
  EXPECT_EQ(state.oActivity->GetAttributesAsCollection(), (Strings{"Ghost"}));
  // With Ghost unknown, all three process attributes are on offer and row 0 is Amount. Adding it
  // changes the list, so the next Store writes only what is shown.
  Find<QTableWidget>("dtAttributes").setCurrentCell(0, 0);
  Click("cmdAdd");
  page.Store();
  EXPECT_EQ(state.oActivity->GetAttributesAsCollection(), (Strings{"Amount"}));

  // This Open destroys the earlier page, so the reference named page must not be used from here
  // on.
  auto& final = Open<ActivityAttributesPage>(7);
  EXPECT_TRUE(Column("dtAttributesSelected", 0).empty());
  EXPECT_EQ(Column("dtAttributes", 0), (Strings{"Amount", "Customer", "Region"}));
  Find<QTableWidget>("dtAttributes").setCurrentCell(1, 0);
  Click("cmdAdd");
  final.Store();
  // The mark has no row in either list, yet Store puts it before the chosen attributes.
  EXPECT_EQ(state.oActivity->GetAttributesAsCollection(), (Strings{"ActividadFinal", "Customer"}));
}

TEST_F(ActivityPages, ThePreStatesListShowsEachConditionInTheLanguageShown) {
  Open<ActivityPreStatesPage>(2);
  EXPECT_EQ(Column("dtPreStates", 0), Strings{"1"});
  EXPECT_EQ(Column("dtPreStates", 1), Strings{"1"});
  EXPECT_EQ(Column("dtPreStates", 2), Strings{"Cond. 1"});
  Choose("cmbConditionLanguages", "Spanish");
  // A condition without a Spanish description shows an empty cell, and changing back to English
  // reads the text again.
  EXPECT_EQ(Column("dtPreStates", 2), Strings{""});
  Choose("cmbConditionLanguages", "English");
  EXPECT_EQ(Column("dtPreStates", 2), Strings{"Cond. 1"});
  EXPECT_EQ(document.xml(), before);
  EXPECT_TRUE(logger.calls.empty()) << testing::PrintToString(Sources());
}

TEST_F(ActivityPages, APreStateOnAStateThatIsGoneEndsTheListWithOneReport) {
  // Only the second pre-state is broken, so the row for state 8 is filled before the failure and
  // has to remain.
  SetInActivity(7, "PreStates/State[2]/SttId", "99");
  Open<ActivityPreStatesPage>(7);
  EXPECT_EQ(Column("dtPreStates", 0), Strings{"8"});
  ASSERT_EQ(logger.calls.size(), 2u) << testing::PrintToString(Sources());  // one report logs twice
  EXPECT_EQ(logger.calls[0].number, 91);
  // Both names appear in one source because the error passes from the filling routine up to the
  // load routine, which reports it.
  EXPECT_NE(logger.calls[0].source.find(" frmEditActivity.FillPreStates() "), std::string::npos);
  EXPECT_NE(logger.calls[0].source.find(" frmEditActivity.Form_Load() "), std::string::npos);
}

TEST_F(ActivityPages, ADoubleClickShowsTheConditionsScriptReadOnly) {
  Open<ActivityPreStatesPage>(2);
  std::string title;
  std::string script;
  bool readOnly = false;
  // Set up before the double click, because the window opens while that click is handled. The
  // handler copies what it needs and closes the dialog, and the checks then work on the copies.
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    title = dialog.windowTitle().toStdString();
    auto& box = testkit::FindControl<VireoStudio::ScriptBox>(dialog, "rtfScript");
    script = box.PlainText();
    readOnly = box.isReadOnly();
    dialog.reject();
  });
  auto& grid = Find<QTableWidget>("dtPreStates");
  // visualItemRect gives viewport coordinates, so the mouse events go to the viewport and not to
  // the table itself.
  const QPoint at = grid.visualItemRect(grid.item(0, 2)).center();
  // The single click comes first because an item view accepts a double click only on the item that
  // was pressed before it.
  QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, at);
  QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, at);
  ASSERT_FALSE(script.empty()) << "no script window";
  EXPECT_NE(title.find("Cond. 1"), std::string::npos) << title;
  EXPECT_EQ(script, "Function EvalCondition\r\n    \tEvalCondition=True\r\n    End Function");
  EXPECT_TRUE(readOnly);
  EXPECT_EQ(document.xml(), before);
}

TEST_F(ActivityPages, ARowWhosePreStateIsGoneShowsAnEmptyScript) {
  auto& page = Open<ActivityPreStatesPage>(2);
  // Removed from the working copy after loading, so the grid still shows a row whose pre-state can
  // no longer be found.
  state.oActivity->GetPreStates()->DeletePreState(1);
  // If no window opened, "unset" would remain, so the empty text expected below proves that the
  // window appeared with nothing in it.
  std::string script = "unset";
  studio_test::AnswerNext<QDialog>([&](QDialog& dialog) {
    script = testkit::FindControl<VireoStudio::ScriptBox>(dialog, "rtfScript").PlainText();
    dialog.reject();
  });
  page.ShowCodeCondition(0);
  EXPECT_EQ(script, "");
  page.ShowCodeCondition(-1);  // no row: no window
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(ActivityPages, ASwitchedOnAnalysisShowsItsStoredValues) {
  Open<ActivityDeepViewPage>(2);
  EXPECT_TRUE(Find<QCheckBox>("chkTimeEnabled").isChecked());
  EXPECT_TRUE(Find<QGroupBox>("fraTimeAnalisis").isEnabled());
  EXPECT_TRUE(Find<QGroupBox>("fraControlValuesTime").isEnabled());
  EXPECT_EQ(Find<QDoubleSpinBox>("pvValueTime").value(), 2.75);
  EXPECT_EQ(Find<QDoubleSpinBox>("pvValueTime").text().toStdString(), "2.75");
  // The list counts from zero, with Seconds first, so the stored unit selects its third entry.
  EXPECT_EQ(Find<QComboBox>("cmbUnitValueTime").currentIndex(), 2);
  EXPECT_EQ(Find<QComboBox>("cmbUnitValueTime").count(), 7);
  EXPECT_EQ(Find<QComboBox>("cmbUnitValueTime").itemText(0).toStdString(), "Seconds");
  struct Bound {
    const char* field;
    const char* percentage;
    double value;
    bool ticked;
  };
  // Each row pairs a limit with its percentage box. The ticks are mixed within each analysis, so a
  // page that read one limit's type for another would fail.
  const Bound bounds[] = {
      {"pvTimeNormalValue", "chkTimeNormalPercentage", 3, false},
      {"pvTimeWarningValue", "chkTimeWarningPercentage", 4.5, false},
      {"pvTimeDangerValue", "chkTimeDangerPercentage", 150, true},
      {"pvInstancesNormalValue", "chkInstancesNormalType", 100, false},
      {"pvInstancesWarningValue", "chkInstancesWarningType", 12.5, true},
      {"pvInstancesDangerValue", "chkInstancesDangerType", 30, true},
  };
  for (const Bound& bound : bounds) {
    SCOPED_TRACE(bound.field);
    EXPECT_EQ(Find<QDoubleSpinBox>(bound.field).value(), bound.value);
    EXPECT_EQ(Find<QCheckBox>(bound.percentage).isChecked(), bound.ticked);
  }
  EXPECT_TRUE(Find<QCheckBox>("chkInstancesEnabled").isChecked());
  EXPECT_EQ(Find<QDoubleSpinBox>("pvValueInstances").value(), 120);
  EXPECT_TRUE(logger.calls.empty()) << testing::PrintToString(Sources());
}

TEST_F(ActivityPages, ASwitchedOffAnalysisLeavesItsControlsAsMadeAndDisabled) {
  Open<ActivityDeepViewPage>(4);
  for (const char* check : {"chkTimeEnabled", "chkInstancesEnabled"})
    EXPECT_FALSE(Find<QCheckBox>(check).isChecked());
  for (const char* frame :
       {"fraTimeAnalisis", "fraControlValuesTime", "fraInstancesAnalisis", "fraControlValuesInstances"})
    EXPECT_FALSE(Find<QGroupBox>(frame).isEnabled()) << frame;
  EXPECT_EQ(Find<QComboBox>("cmbUnitValueTime").currentIndex(), 0);

  // Ticking one analysis enables its own two frames and leaves those of the other disabled.
  Find<QCheckBox>("chkInstancesEnabled").click();
  EXPECT_TRUE(Find<QGroupBox>("fraInstancesAnalisis").isEnabled());
  EXPECT_TRUE(Find<QGroupBox>("fraControlValuesInstances").isEnabled());
  EXPECT_FALSE(Find<QGroupBox>("fraTimeAnalisis").isEnabled());
}

TEST_F(ActivityPages, UntickingTimeAnalysisDisablesItsFramesAndStoresOnlyTheSwitch) {
  auto& page = Open<ActivityDeepViewPage>(2);
  const std::string stored = state.oActivity->GetDeepView()->GetDeepViewXML().xml();
  // This edit must be lost: once the analysis is unticked, Store writes its switch and none of its
  // values, so 99 may not appear in the result.
  Find<QDoubleSpinBox>("pvTimeNormalValue").setValue(99);
  Find<QCheckBox>("chkTimeEnabled").click();
  EXPECT_FALSE(Find<QGroupBox>("fraTimeAnalisis").isEnabled());
  EXPECT_FALSE(Find<QGroupBox>("fraControlValuesTime").isEnabled());
  EXPECT_TRUE(Find<QGroupBox>("fraInstancesAnalisis").isEnabled());
  EXPECT_TRUE(Find<QGroupBox>("fraControlValuesInstances").isEnabled());
  page.Store();
  // The leading Time tag ties the match to the time analysis, so the switch of the instances
  // analysis cannot be replaced by mistake.
  const std::string time = "<Time><Enabled>1</Enabled>";
  std::string expected = stored;
  // Stops here if the text is absent, since replace would throw std::out_of_range when given npos
  // as its position.
  ASSERT_NE(expected.find(time), std::string::npos);
  expected.replace(expected.find(time), time.size(), "<Time><Enabled>0</Enabled>");
  EXPECT_EQ(state.oActivity->GetDeepView()->GetDeepViewXML().xml(), expected);
  EXPECT_EQ(document.xml(), before);
}

TEST_F(ActivityPages, ATickedAnalysisStoresWhatItsControlsShow) {
  auto& page = Open<ActivityDeepViewPage>(4);
  Find<QCheckBox>("chkTimeEnabled").click();
  Find<QDoubleSpinBox>("pvValueTime").setValue(1.5);
  Choose("cmbUnitValueTime", "Weeks");
  Find<QDoubleSpinBox>("pvTimeDangerValue").setValue(80);
  Find<QCheckBox>("chkTimeDangerPercentage").click();
  page.Store();
  cDeepView& deepView = *state.oActivity->GetDeepView();
  EXPECT_EQ(deepView.GetAnTimeEnabled(), 1);
  EXPECT_EQ(deepView.GetAnTimeValue(), 1.5);
  // Weeks is the fifth entry of the list, and the stored unit is its index counted from zero, 4.
  EXPECT_EQ(deepView.GetAnTimeUnitTime(), 4);
  EXPECT_EQ(deepView.GetAnTimeDangerValue(), 80);
  // A ticked percentage box is stored as type 1 and an unticked one as 0, as the normal limit
  // shows next.
  EXPECT_EQ(deepView.GetAnTimeDangerType(), 1);
  EXPECT_EQ(deepView.GetAnTimeNormalType(), 0);
  EXPECT_EQ(deepView.GetAnInstancesEnabled(), 0);
}

TEST_F(ActivityPages, AnInitialActivitysMonitoringIsNeverWritten) {
  // The activity is made initial before loading. Both analyses are then unticked, a change that
  // Store would write for activity 2 under its own type, as the switch test above shows.
  SetInActivity(2, "Type", "I");
  auto& page = Open<ActivityDeepViewPage>(2);
  const std::string stored = state.oActivity->GetDeepView()->GetDeepViewXML().xml();
  Find<QCheckBox>("chkTimeEnabled").click();
  Find<QCheckBox>("chkInstancesEnabled").click();
  page.Store();
  EXPECT_EQ(state.oActivity->GetDeepView()->GetDeepViewXML().xml(), stored);
}

TEST_F(ActivityPages, AStoredUnitOutsideTheListIsReportedAndTheRestIsShown) {
  // The list has seven units, indexes 0 to 6, so 9 matches none of them.
  SetInActivity(2, "DeepView/Analisis/Time/UnitTime", "9");
  Open<ActivityDeepViewPage>(2);
  EXPECT_EQ(Find<QComboBox>("cmbUnitValueTime").currentIndex(), 0);
  // The limits and the instances value are still filled in, so a bad unit does not stop the
  // loading, unlike a bad state in the pre-states list.
  EXPECT_EQ(Find<QDoubleSpinBox>("pvTimeDangerValue").value(), 150);
  EXPECT_EQ(Find<QDoubleSpinBox>("pvValueInstances").value(), 120);
  ASSERT_EQ(logger.calls.size(), 2u) << testing::PrintToString(Sources());  // one report logs twice
  EXPECT_EQ(logger.calls[0].number, 9);
  EXPECT_NE(logger.calls[0].source.find(" frmEditActivity.Form_Load() "), std::string::npos);
}

// Every caption, heading and frame of the three pages has its text in both language files.
TEST_F(ActivityPages, EveryTextOfThePagesIsInBothLanguages) {
  struct Case {
    const char* language;
    const char* label;
    const char* labelText;
    const char* frameText;
    const char* headingText;
  };
  const Case cases[] = {
      {"English", "lblAttributesSelected", "Attributes Selected", "Analysis by time",
       "Condition Description"},
      {"Spanish", "lblAttributesSelected", "Atributos seleccionados", "Análisis por tiempo",
       "Descripción de la condición"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    UseLanguage(c.language, testkit::DataPath("languages"));
    const std::optional<prefs::WindowTexts> texts = prefs::ReadWindowTexts("frmEditActivity");
    ASSERT_TRUE(texts);
    // Owns the pages as their Qt parent and deletes them at the end of each round, so the plain
    // new calls need no matching delete. Nothing is loaded into the pages, as only their texts
    // matter here.
    QWidget holder;
    std::vector<VireoStudio::ActivityPage*> pages{new ActivityAttributesPage(state, &holder),
                                                  new ActivityPreStatesPage(state, &holder),
                                                  new ActivityDeepViewPage(state, &holder)};
    for (VireoStudio::ActivityPage* page : pages) {
      for (const dialogs::TextItem& item : page->TextItems()) {
        // An item of the Text kind is looked up under its own name. Any other is taken to be a
        // grid, whose headings have one text per column, for example dtPreStatesHeading2 for the
        // third.
        if (item.kind == dialogs::TextKind::Text) {
          EXPECT_NE(texts->Text(item.name), prefs::MissingText(c.language)) << item.name;
          continue;
        }
        const auto* grid = page->findChild<QTableWidget*>(QString::fromStdString(item.name));
        ASSERT_NE(grid, nullptr) << item.name;
        for (int column = 0; column < grid->columnCount(); ++column)
          EXPECT_NE(texts->Text(item.name + "Heading" + std::to_string(column)),
                    prefs::MissingText(c.language))
              << item.name << column;
      }
      // Applied only after the lookups, so the captions read below show that the texts also reach
      // the label, the frame and the grid heading.
      dialogs::ApplyTexts(*page, *texts, page->TextItems());
    }
    EXPECT_EQ(holder.findChild<QLabel*>(c.label)->text().toStdString(), c.labelText);
    EXPECT_EQ(holder.findChild<QGroupBox*>("fraTimeAnalisis")->title().toStdString(), c.frameText);
    EXPECT_EQ(holder.findChild<QTableWidget*>("dtPreStates")->horizontalHeaderItem(2)->text().toStdString(),
              c.headingText);
  }
}

}  // namespace
