/*
 * Checks the state behind the activity editor and the rules that decide what its window shows.
 * ActivityId is set first, TakeActivity then makes a working copy of that activity, and TakeCopies
 * adds the in-box template and the instances description. Edits stay in these copies until
 * CommitActivity puts the working activity back into the shared list. The rule functions read the
 * taken state or plain values to choose tabs, priority entries and message texts.
 */
#include "activity_editor_state.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "activity_editor_rules.h"
#include "cActivities.h"
#include "cActivity.h"
#include "com/com_error.h"
#include "lang/LanguageCatalog.h"
#include "testkit.h"
#include "xml/xml.h"

namespace {

using VireoStudio::ActivityEditorState;

// The example's activities (ids 2, 4 and 7, all of type "N"; 2 has dispatchers) as the opener
// hands them to the editor.
class ActivityEditorStateTest : public testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure in SetUp keeps the test body from running, so the tests can rely on the
    // example being loaded.
    ASSERT_TRUE(dom.load(testkit::DataPath("examples/Claims.wfz")));
    activities->SetActivitiesXML(
        dom.selectSingleNode("/BPDefinition/KorvanBPEngine/BusinessProcess/Activities"));
    state.oActivities = activities;
  }
  // The id has to be set before TakeActivity, which looks the activity up by it. Returning the
  // state lets a test chain TakeCopies or pass the result on.
  ActivityEditorState& Take(int32_t id) {
    state.ActivityId = id;
    state.TakeActivity();
    return state;
  }
  // Serialises the activity stored in the process, not the working copy, so that two texts can
  // show whether an edit reached it.
  std::string ProcessActivity(int32_t id) {
    return activities->GetActivity(std::to_string(id))->GetXMLNode().xml();
  }
  std::vector<int32_t> Order() {
    std::vector<int32_t> ids;
    for (const auto& activity : activities->GetActivitiesAsCollection()) ids.push_back(activity->GetActId());
    return ids;
  }

  xml::Document dom;
  std::shared_ptr<cActivities> activities = std::make_shared<cActivities>();
  ActivityEditorState state;
};

TEST_F(ActivityEditorStateTest, AnActivityTheProcessLacksRaisesAndLeavesNoWorkingCopy) {
  state.ActivityId = 99;
  try {
    state.TakeActivity();
    FAIL() << "no error";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.number(), com::kObjectNotSet);
    // Searched for within the source instead of compared, so other locations may stand around it.
    EXPECT_NE(error.source().find(" frmEditActivity.TakeActivity() "), std::string::npos) << error.source();
  }
  // The editor must not be left with a half-taken activity after the error.
  EXPECT_EQ(state.oActivity, nullptr);
}

// One edit is made in each copied part: the activity, its extended properties, the in-box template
// and the instances description. A part that still shared its nodes with the process would change
// the serialised text.
TEST_F(ActivityEditorStateTest, TheWorkingCopyIsDeepUntilCommitted) {
  const std::string before = ProcessActivity(2);
  Take(2).TakeCopies();
  state.oActivity->SetPriority(5);
  state.oActivity->GetExtendedPropertiesAsXML().removeChild(
      state.oActivity->GetExtendedPropertiesAsXML().firstChild());
  state.oInBoxTemplate.selectSingleNode("AtrId").setText("Changed");
  state.oInstancesDescription.appendChild(state.oInstancesDescription.ownerDocument().createElement("X"));
  EXPECT_EQ(ProcessActivity(2), before);
  EXPECT_EQ(Order(), (std::vector<int32_t>{2, 4, 7, 9, 10, 11}));

  // OK hands the working activity over; it takes the stored one's place in the list.
  VireoStudio::CommitActivity(state);
  // The order is unchanged because the activity is replaced in place; removing and appending it
  // would give 4, 7, 9, 10, 11, 2.
  EXPECT_EQ(Order(), (std::vector<int32_t>{2, 4, 7, 9, 10, 11}));
  EXPECT_EQ(activities->GetActivity("2")->GetPriority(), "5");
  EXPECT_TRUE(state.ExistDispatchersInActivity);
  EXPECT_EQ(state.ActivityId, 2);
}

// The external flag takes precedence over the type "N". "R" without the flag is a plain
// "Activity".
TEST_F(ActivityEditorStateTest, TheElementTypeFollowsTheTypeLetterAndTheExternalFlag) {
  struct Case {
    const char* type;
    bool external;
    const char* entityType;
  };
  for (const Case& c : {Case{"N", false, "Activity"}, Case{"I", false, "Initial_Activity"},
                        Case{"N", true, "External_Process"}, Case{"R", false, "Activity"}}) {
    SCOPED_TRACE(std::string(c.type) + (c.external ? " external" : ""));
    // Changed on the stored activity, and before Take, because TakeActivity reads the type from
    // there.
    activities->GetActivity("4")->SetType(c.type);
    state.IsExternalProcess = c.external;
    Take(4);
    EXPECT_EQ(state.activityType, c.type);
    EXPECT_EQ(state.entityType, c.entityType);
  }
}

TEST_F(ActivityEditorStateTest, TheInBoxTemplateIsBlankOnlyWhenTheActivityHasNone) {
  Take(2).TakeCopies();
  EXPECT_EQ(state.oInBoxTemplate.xml(), activities->GetActivity("2")->GetInstancesInBox().xml());
  EXPECT_EQ(state.oInBoxTemplate.selectSingleNode("AtrId").text(), "Amount");

  // The node belongs to the stored activity, so emptying it leaves activity 4 without an in-box
  // template.
  const xml::Node inBox = activities->GetActivity("4")->GetXMLNode().selectSingleNode("InsAttributes");
  while (inBox.firstChild()) inBox.removeChild(inBox.firstChild());
  Take(4).TakeCopies();
  ASSERT_TRUE(state.oInBoxTemplate);
  EXPECT_EQ(state.oInBoxTemplate.selectSingleNode("AtrId").text(), "");
  EXPECT_EQ(state.oInBoxTemplate.selectNodes("Description/Languages/*").size(), 0u);
  // The blank template exists only in the editor's state; taking it must not write one into the
  // process.
  EXPECT_FALSE(activities->GetActivity("4")->GetInstancesInBox());
}

// Only the first attribute is looked at: "ActividadFinal" followed by "Amount" is final, the
// reverse order is not.
TEST_F(ActivityEditorStateTest, OnlyAFirstActividadFinalMakesAFinalActivity) {
  struct Case {
    std::vector<std::string> attributes;
    bool final;
  };
  for (const Case& c :
       {Case{{}, false}, Case{{"ActividadFinal"}, true}, Case{{"ActividadFinal", "Amount"}, true},
        Case{{"Amount", "ActividadFinal"}, false}}) {
    SCOPED_TRACE(c.attributes.size());
    const std::shared_ptr<cActivity> activity = activities->GetActivity("7");
    // The cases share activity 7, so the attributes of the case before have to go first.
    activity->DeleteAllAttributes();
    for (const std::string& id : c.attributes) activity->AddAttribute(id);
    Take(7);
    EXPECT_EQ(state.IsFinal(), c.final);
  }
}

// The position is the priority less one, so "3" gives 2. Surrounding blanks are ignored, while
// "2.5" is refused, not rounded. Anything outside 1 to 5 gives no position.
TEST(ActivityEditorRules, OnlyAWholePriorityFromOneToFiveChoosesAnEntry) {
  struct Case {
    const char* stored;
    std::optional<int> position;
  };
  for (const Case& c : {Case{"1", 0}, Case{"3", 2}, Case{"5", 4}, Case{" 4 ", 3}, Case{"0", std::nullopt},
                        Case{"6", std::nullopt}, Case{"", std::nullopt}, Case{"x", std::nullopt},
                        Case{"-2", std::nullopt}, Case{"2.5", std::nullopt}}) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(VireoStudio::PriorityPosition(c.stored), c.position);
  }
}

// A final activity has the same type "N" as an ordinary one and is told apart by its first
// attribute alone. The hidden tabs are compared as a list, so their order counts too. For "R" the
// type by itself hides the priority, as the external flag is not set here.
TEST_F(ActivityEditorStateTest, EachKindGetsItsTabsOptionsAndPriority) {
  struct Case {
    const char* name;
    const char* type;
    std::vector<std::string> attributes;
    std::vector<std::string> hidden;
    bool executionEnabled;
    bool manualVisible;
    bool priorityVisible;
  };
  const std::vector<Case> cases = {
      {"activity", "N", {"Amount"}, {}, true, true, true},
      {"initial", "I", {}, {"PreStates", "Instance", "Due", "Events", "DeepView"}, false, true, true},
      {"final",
       "N",
       {"ActividadFinal"},
       {"Instance", "PreStates", "Attributes", "Due", "Simulation", "DeepView", "ExtendedProperties"},
       true,
       false,
       true},
      {"external", "R", {}, {}, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::shared_ptr<cActivity> activity = activities->GetActivity("4");
    activity->SetType(c.type);
    activity->DeleteAllAttributes();
    for (const std::string& id : c.attributes) activity->AddAttribute(id);
    const VireoStudio::ActivityKindLayout layout = VireoStudio::LayoutFor(Take(4));
    EXPECT_EQ(layout.hiddenTabs, c.hidden);
    EXPECT_EQ(layout.executionEnabled, c.executionEnabled);
    EXPECT_EQ(layout.manualVisible, c.manualVisible);
    EXPECT_EQ(layout.priorityVisible, c.priorityVisible);
  }
}

// A language file that lacks some of the editor's texts.
TEST(ActivityEditorRules, TextsTheLanguageLacksKeepTheirBuiltInWording) {
  testkit::TempDir folder;
  // Covers three ways of lacking a text: no entry, an entry with an empty value, and "Baja", which
  // stands only in another section.
  testkit::WriteAll(folder.file("Partial.lng"),
                    "[frmEditActivity]\nMsgMustHaveOneWorkDay=Pick a day\nMuyAlta=Top\nMedia=Middle\n"
                    "MsgConfirmDeleteDispatcher=\n[Other]\nBaja=Wrong section\n");
  LanguageCatalog catalog;
  ASSERT_TRUE(catalog.LoadLanguage("Partial", folder.path()));

  VireoStudio::ActivityMessages messages;
  // Left as constructed, to serve as the measure for the wording that must survive loading.
  const VireoStudio::ActivityMessages builtIn;
  VireoStudio::LoadActivityMessages(catalog, messages);
  EXPECT_EQ(messages.MsgMustHaveOneWorkDay, "Pick a day");
  EXPECT_EQ(messages.MsgConfirmDeleteDispatcher, builtIn.MsgConfirmDeleteDispatcher);
  EXPECT_EQ(messages.MsgStartLowerEndWorkTime, builtIn.MsgStartLowerEndWorkTime);
  EXPECT_FALSE(messages.MsgConfirmDeleteDispatcher.empty());

  // Missing names fall back one by one to their keys, so "Top" and "Middle" stand beside "Alta";
  // without a catalog all five are keys.
  EXPECT_EQ(VireoStudio::PriorityTexts(&catalog),
            (std::vector<std::string>{"Top", "Alta", "Middle", "Baja", "MuyBaja"}));
  EXPECT_EQ(VireoStudio::PriorityTexts(nullptr),
            (std::vector<std::string>{"MuyAlta", "Alta", "Media", "Baja", "MuyBaja"}));
}

}  // namespace
