/*
 * Checks the logic behind the activity pages: splitting and storing attributes, reading pre-states
 * and their scripts, and reading or writing the two monitoring analyses. Most tests load the
 * shipped example afresh and reach its activities through the business process, so their changes
 * stay in the loaded copy. Readers are compared with the example's known content, writers by
 * reading the activity back. Lookups of something that does not exist either leave it out, return
 * an empty text or throw, and the tests fix which of these applies where.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity_attribute_lists.h"
#include "activity_pre_states.h"
#include "cActivities.h"
#include "cActivity.h"
#include "cAttributes.h"
#include "cBusinessProcess.h"
#include "cDeepView.h"
#include "cStates.h"
#include "com/com_error.h"
#include "monitoring_values.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::AttributeRow;
using VireoStudio::MonitoringAnalysis;
using VireoStudio::MonitoringKind;
using VireoStudio::PreStateRow;

// The process of the shipped example: attributes Amount, Customer and Region; activity 2 with
// Amount and Customer and both analyses switched on, activity 4 with Amount and both off,
// activity 7 a final activity.
class ExampleProcess : public testing::Test {
 protected:
  // The process works on a node inside the loaded document, so the load has to succeed before the
  // node is looked up.
  void SetUp() override {
    ASSERT_TRUE(document.load(testkit::DataPath("examples/Claims.wfz")));
    process.SetBPXml(document.selectSingleNode("//BPDefinition/KorvanBPEngine/BusinessProcess"));
  }
  std::shared_ptr<cActivity> Activity(const char* id) { return process.GetActivities()->GetActivity(id); }
  xml::Node Element(const char* path) { return document.selectSingleNode(path); }

  // Declared before the process, so the document is destroyed after the object that was given one
  // of its nodes.
  xml::Document document;
  cBusinessProcess process;
};

// Keeps the ids exactly as stored, blanks and letter case included, so that " Amount" and "amount"
// stay distinguishable in the deletion test.
std::vector<std::string> Ids(const std::vector<AttributeRow>& rows) {
  std::vector<std::string> ids;
  for (const AttributeRow& row : rows) ids.push_back(row.id);
  return ids;
}

TEST_F(ExampleProcess, TheChosenAttributesLeaveTheAvailableListAndUnknownIdsShowNowhere) {
  struct Case {
    std::vector<std::string> chosen;
    const char* language;
    std::vector<AttributeRow> available;
    std::vector<AttributeRow> selected;
  };
  // The selected list follows the order of the chosen ids, as the first two cases show, while the
  // available list keeps the order of the process. A text missing in the asked language, such as
  // Customer in Spanish, gives an empty description and not the one of another language.
  const Case cases[] = {
      {{"Amount", "Customer"},
       "English",
       {{"Region", ""}},
       {{"Amount", "The amount"}, {"Customer", "Customer"}}},
      {{"Customer", "Amount"}, "Spanish", {{"Region", ""}}, {{"Customer", ""}, {"Amount", "El importe"}}},
      {{"Ghost", "Region"},
       "English",
       {{"Amount", "The amount"}, {"Customer", "Customer"}},
       {{"Region", ""}}},
      {{}, "English", {{"Amount", "The amount"}, {"Customer", "Customer"}, {"Region", ""}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.language);
    const VireoStudio::AttributeLists lists =
        VireoStudio::SplitAttributes(*process.GetAttributes(), c.chosen, c.language);
    EXPECT_EQ(lists.available, c.available);
    EXPECT_EQ(lists.selected, c.selected);
  }
}

TEST(DeleteAttributeFromTable, RemovesTheFirstRowMatchingTrimmedAndInAnyCase) {
  struct Case {
    const char* id;
    bool removed;
    std::vector<std::string> left;
  };
  // " AMOUNT " matches both " Amount" and "amount", but only the earlier row goes. A mere
  // beginning such as "Amoun" matches nothing, nor does an empty id.
  const Case cases[] = {
      {"Amount", true, {"Customer", "amount"}},       {" AMOUNT ", true, {"Customer", "amount"}},
      {"customer", true, {" Amount", "amount"}},      {"Amoun", false, {" Amount", "Customer", "amount"}},
      {"", false, {" Amount", "Customer", "amount"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    // Built anew for each case, because the deletion changes the vector in place.
    std::vector<AttributeRow> rows{{" Amount", "a"}, {"Customer", "c"}, {"amount", "b"}};
    EXPECT_EQ(VireoStudio::DeleteAttributeFromTable(rows, c.id), c.removed);
    EXPECT_EQ(Ids(rows), c.left);
  }
}

TEST_F(ExampleProcess, TheStoredAttributesAreTheChosenOnesAfterTheFinalMark) {
  const std::shared_ptr<cActivity> activity = Activity("2");
  // Activity 2 starts with Amount and Customer. The new list replaces them instead of being added,
  // and its order is kept.
  VireoStudio::StoreActivityAttributes(*activity, false, {"Region", "Amount"});
  EXPECT_EQ(activity->GetAttributesAsCollection(), (std::vector<std::string>{"Region", "Amount"}));
  VireoStudio::StoreActivityAttributes(*activity, false, {});
  EXPECT_TRUE(activity->GetAttributesAsCollection().empty());

  // With the flag set, the mark "ActividadFinal" is written ahead of the chosen ids although the
  // caller does not pass it.
  const std::shared_ptr<cActivity> final = Activity("7");
  VireoStudio::StoreActivityAttributes(*final, true, {"Customer"});
  EXPECT_EQ(final->GetAttributesAsCollection(), (std::vector<std::string>{"ActividadFinal", "Customer"}));
}

TEST_F(ExampleProcess, AnUnknownAttributeHasNoDescription) {
  EXPECT_EQ(VireoStudio::AttributeDescription(*process.GetAttributes(), "Amount", "Spanish"), "El importe");
  // Caught by hand so that the error number can be checked; ADD_FAILURE covers the path on which
  // nothing is thrown. SplitAttributes, by contrast, drops an unknown id without an error.
  try {
    VireoStudio::AttributeDescription(*process.GetAttributes(), "Ghost", "English");
    ADD_FAILURE() << "no error";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.number(), com::kObjectNotSet);
  }
}

TEST_F(ExampleProcess, APreStateRowNamesItsStateConditionAndDescriptionAndChangesNothing) {
  // Taken before any row is read, to show at the end that the lookups leave the whole document as
  // it was.
  const std::string before = document.xml();
  const std::shared_ptr<cActivity> activity = Activity("2");
  const auto preStates = activity->GetPreStatesAsCollection();
  // Fatal, because the lines below index the first element.
  ASSERT_EQ(preStates.size(), 1u);
  EXPECT_EQ(VireoStudio::ReadPreStateRow(*process.GetStates(), *preStates[0], "English"),
            (PreStateRow{1, 1, "Cond. 1"}));
  EXPECT_EQ(VireoStudio::ReadPreStateRow(*process.GetStates(), *preStates[0], "Spanish"),
            (PreStateRow{1, 1, ""}));
  EXPECT_EQ(VireoStudio::ConditionDescription(*process.GetStates(), 1, 1, "English"), "Cond. 1");
  EXPECT_EQ(document.xml(), before);
}

TEST_F(ExampleProcess, APreStateOnAMissingStateOrConditionIsAnError) {
  struct Case {
    int32_t state;
    int32_t condition;
  };
  // The first case fails at the state, the second at a condition of state 1, which exists. Both
  // must give the same error number and source.
  for (const Case c : {Case{2, 1}, Case{1, 9}}) {
    SCOPED_TRACE(c.state * 10 + c.condition);
    try {
      VireoStudio::ConditionDescription(*process.GetStates(), c.state, c.condition, "English");
      ADD_FAILURE() << "no error";
    } catch (const com::ComError& error) {
      EXPECT_EQ(error.number(), com::kObjectNotSet);
      // The source is searched and not compared whole, so it may hold more than this name.
      EXPECT_NE(error.source().find(" frmEditActivity.ChangeConditionsDescriptionLanguage() "),
                std::string::npos);
    }
  }
}

// The script is that of the activity's own pre-state: a condition of the same state that no
// pre-state names gives none.
TEST_F(ExampleProcess, ThePreStateScriptIsThatOfTheActivitysPreStateOnly) {
  const std::shared_ptr<cActivity> activity = Activity("2");
  EXPECT_EQ(VireoStudio::PreStateScript(*activity, *process.GetStates(), 1, 1),
            "Function EvalCondition\n    \tEvalCondition=True\n    End Function");
  // No match gives an empty script, whereas ConditionDescription throws for a condition it cannot
  // find.
  EXPECT_EQ(VireoStudio::PreStateScript(*activity, *process.GetStates(), 1, 2), "");
  EXPECT_EQ(VireoStudio::PreStateScript(*activity, *process.GetStates(), 3, 1), "");
}

TEST_F(ExampleProcess, AnAnalysisIsReadOnlyWhenItIsSwitchedOn) {
  const std::shared_ptr<cActivity> activity = Activity("2");
  cDeepView& checked = *activity->GetDeepView();
  // Each pair is a bound and whether it is a percentage: {4.5, false} is a plain value, {150,
  // true} a percentage.
  EXPECT_EQ(VireoStudio::ReadMonitoring(checked, MonitoringKind::Time),
            (MonitoringAnalysis{2.75, 2, {3, false}, {4.5, false}, {150, true}}));
  EXPECT_EQ(VireoStudio::ReadMonitoring(checked, MonitoringKind::Instances),
            (MonitoringAnalysis{120, 0, {100, false}, {12.5, true}, {30, true}}));
  const std::shared_ptr<cActivity> other = Activity("4");
  cDeepView& off = *other->GetDeepView();
  // An analysis that is off gives no value at all, so it cannot be confused with one that is on
  // and holds zeros.
  EXPECT_EQ(VireoStudio::ReadMonitoring(off, MonitoringKind::Time), std::nullopt);
  EXPECT_EQ(VireoStudio::ReadMonitoring(off, MonitoringKind::Instances), std::nullopt);

  // Any switch of 1 or more is on; any bound type other than 0 is a percentage.
  off.SetAnTimeEnabled(2);
  off.SetAnTimeWarningType(7);
  // Type 7 was set on the warning bound, the second pair, so only that one turns into a
  // percentage.
  EXPECT_EQ(VireoStudio::ReadMonitoring(off, MonitoringKind::Time),
            (MonitoringAnalysis{0, 0, {0, false}, {0, true}, {0, false}}));
  // Negative switches count as off, so the test is for 1 or more and not for a value other than 0.
  off.SetAnTimeEnabled(-1);
  EXPECT_EQ(VireoStudio::ReadMonitoring(off, MonitoringKind::Time), std::nullopt);
}

TEST_F(ExampleProcess, ASwitchedOffAnalysisWritesOnlyItsSwitch) {
  const std::shared_ptr<cActivity> activity = Activity("2");
  const std::string before = activity->GetDeepView()->GetDeepViewXML().xml();
  for (const MonitoringKind kind : {MonitoringKind::Time, MonitoringKind::Instances})
    VireoStudio::WriteMonitoring(*activity->GetDeepView(), kind, std::nullopt);
  // The expected text is the old one with both switches turned to 0. Each replacement uses up the
  // match it found, so the second search reaches the other switch; 20 is the length of the
  // replaced text. Any other difference, such as a cleared bound, fails the comparison.
  std::string expected = before;
  for (int i = 0; i < 2; ++i)
    expected.replace(expected.find("<Enabled>1</Enabled>"), 20, "<Enabled>0</Enabled>");
  EXPECT_EQ(activity->GetDeepView()->GetDeepViewXML().xml(), expected);
}

TEST_F(ExampleProcess, ASwitchedOnAnalysisIsWrittenWhole) {
  const std::shared_ptr<cActivity> activity = Activity("4");
  cDeepView& deepView = *activity->GetDeepView();
  // The percentage marks alternate and differ between the two analyses, so a mix-up of bounds or
  // of kinds would show when they are read back.
  const MonitoringAnalysis time{1.5, 4, {10, true}, {20.25, false}, {30, true}};
  const MonitoringAnalysis instances{7, 0, {1, false}, {2, true}, {3, false}};
  VireoStudio::WriteMonitoring(deepView, MonitoringKind::Time, time);
  VireoStudio::WriteMonitoring(deepView, MonitoringKind::Instances, instances);
  // The stored numbers are checked directly as well, since reading back alone would not notice a
  // writer and a reader that share the same mistake.
  EXPECT_EQ(deepView.GetAnTimeEnabled(), 1);
  EXPECT_EQ(deepView.GetAnInstancesEnabled(), 1);
  EXPECT_EQ(deepView.GetAnTimeNormalType(), 1);
  EXPECT_EQ(deepView.GetAnTimeWarningType(), 0);
  EXPECT_EQ(VireoStudio::ReadMonitoring(deepView, MonitoringKind::Time), time);
  EXPECT_EQ(VireoStudio::ReadMonitoring(deepView, MonitoringKind::Instances), instances);
}

}  // namespace
