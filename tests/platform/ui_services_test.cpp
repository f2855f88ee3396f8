/*
 * Scripts a recording implementation of the UI services and checks both what it answers and what
 * it keeps of each request. A queued entry serves one call; once the queue is empty, a question
 * gives its default button and a choice gives nullopt.
 */
#include <gtest/gtest.h>

#include "ui/recording_ui_services.h"

namespace {

TEST(RecordingUi, AnswersFromTheQueueThenTheDefaultButton) {
  ui::RecordingUiServices rec;
  ui::UiServices& services = rec;
  rec.answers = {ui::Answer::No};
  EXPECT_EQ(services.Ask("VireoCanvas", "Delete?", ui::Buttons::YesNo, ui::Answer::No), ui::Answer::No);
  EXPECT_EQ(services.Ask("VireoCanvas", "Delete?", ui::Buttons::YesNo, ui::Answer::No), ui::Answer::No);
  // No default is passed here and the queue is used up, so the answer is Yes.
  EXPECT_EQ(services.Ask("c", "t", ui::Buttons::YesNoCancel), ui::Answer::Yes);
  services.Inform("c", "done");
  // Three questions and one Inform make four messages, with the Inform last at index 3.
  ASSERT_EQ(rec.messages.size(), 4u);
  EXPECT_EQ(rec.messages[0].caption, "VireoCanvas");
  EXPECT_EQ(rec.messages[0].icon, ui::Icon::Question);
  EXPECT_EQ(rec.messages[3].buttons, ui::Buttons::Ok);
}

TEST(RecordingUi, ChoicesAreCancelledUnlessScripted) {
  ui::RecordingUiServices rec;
  rec.files = {std::string("/tmp/a.wfz")};
  EXPECT_EQ(rec.ChooseOpenFile({"Open", "/tmp", "", {{"Process documents", {"*.wfz"}}}}), "/tmp/a.wfz");
  EXPECT_EQ(rec.ChooseSaveFile({}), std::nullopt);
  EXPECT_EQ(rec.openChoices.at(0).filters.at(0).patterns.at(0), "*.wfz");
  rec.chosenItems = {std::string("English")};
  EXPECT_EQ(rec.ChooseItem({"Language", "", {"English", "Spanish"}, "Spanish"}), "English");
  EXPECT_EQ(rec.ChooseItem({}), std::nullopt);
  EXPECT_EQ(rec.itemChoices.at(0).current, "Spanish");
  rec.texts = {std::string("Approval")};
  EXPECT_EQ(rec.InputText({"Flowquill", "Description:"}), "Approval");
  EXPECT_EQ(rec.InputText({}), std::nullopt);
  EXPECT_EQ(rec.textInputs.at(0).prompt, "Description:");
  rec.texts = {std::string(" Sales ")};
  EXPECT_EQ(rec.InputText({"Profiles", "Name:", "Sales", "Saels"}), " Sales ");
  // Index 2, because the unanswered InputText({}) above was recorded too.
  EXPECT_EQ(rec.textInputs.at(2).value, "Sales");
  EXPECT_EQ(rec.textInputs.at(2).allowedChars, "Saels");
}

}  // namespace
