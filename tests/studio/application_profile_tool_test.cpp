// The main toolbar's profile list as a command: choosing a profile adds the activities selected
// on the active document's net to the profile's menu, then the list shows its none entry again.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cApplication.h"
#include "cBusinessProcess.h"
#include "cDocument.h"
#include "program_home.h"
#include "tool_model.h"

namespace {

class ProfileTool : public studio_test::ProgramHome {
 protected:
  cDocument& OpenClaims() {
    OpenByDialog(Example());
    cDocument* document = app().ActiveDocument();
    EXPECT_NE(document, nullptr);
    // The trees panel holds the process's profiles; the activation fills the list from them.
    windowOf(*document).treeProfiles = document->GetBusinessProcess()->GetProfiles();
    windowOf(*document).ActivateFormEvent.Raise();
    return *document;
  }
  // The user picks `text` in the profile list.
  void Choose(const std::string& text) {
    tools().SetText("ID_Perfil", text);
    tools().CloseUp("ID_Perfil");
  }
  std::string NoneEntry() { return tools().Get("ID_Perfil").items.front(); }
  // The calls the document's window got for the profiles tree.
  static std::vector<std::string> TreeCalls(const studio_test::FakeDocumentWindow& window) {
    std::vector<std::string> calls;
    for (const std::string& call : window.calls)
      if (call.starts_with("VerificarExisteProfile") || call.starts_with("AddRootItemFromActivity"))
        calls.push_back(call);
    return calls;
  }
};

TEST_F(ProfileTool, AProfileChoiceAddsTheSelectedActivitiesAskingOnlyForOneAlreadyThere) {
  const std::string question =
      "The activity Check was already assigned to the profile Clerk. Do you want to assign it again?";
  struct Case {
    const char* name;
    std::vector<const char*> selected;
    // The chosen entry ("" for the none entry), the answer to the question, and what follows.
    std::string choice;
    ui::Answer answer;
    std::vector<std::string> calls;
    bool asked;
  };
  const std::vector<Case> cases = {
      {"none entry", {"K|4", "K|2"}, "", ui::Answer::Yes, {}, false},
      {"nothing that can be listed", {"K|1", "K|3"}, "Clerk", ui::Answer::Yes, {}, false},
      {"answered No",
       {"K|4", "K|2"},
       "Clerk",
       ui::Answer::No,
       {"VerificarExisteProfile Check Clerk", "VerificarExisteProfile Archive Clerk",
        "AddRootItemFromActivity Archive Clerk 4 Activity"},
       true},
      {"answered Yes",
       {"K|4", "K|2"},
       "Clerk",
       ui::Answer::Yes,
       {"VerificarExisteProfile Check Clerk", "AddRootItemFromActivity Check Clerk 2 Activity",
        "VerificarExisteProfile Archive Clerk", "AddRootItemFromActivity Archive Clerk 4 Activity"},
       true},
  };
  for (const Case& c : cases) {
    cDocument& document = OpenClaims();
    studio_test::FakeDocumentWindow& window = windowOf(document);
    window.inProfile = {"Clerk/Check"};
    ASSERT_EQ(tools().Get("ID_Perfil").items,
              (std::vector<std::string>{"[None]", "Clerk", "Boss's \"desk\""}))
        << c.name;
    // A step to undo, so that an addition shows by restarting the history.
    window.diagram.nodes().Item("K|3").setLeft(900);
    document.SaveNet();
    ASSERT_TRUE(document.CanUndo()) << c.name;
    window.diagram.deselectAll();
    for (const char* key : c.selected) window.diagram.nodes().Item(key).setSelected(true);
    window.calls.clear();
    boxes.messages.clear();
    boxes.answers = {c.answer};

    Choose(c.choice.empty() ? NoneEntry() : c.choice);
    EXPECT_EQ(TreeCalls(window), c.calls) << c.name;
    ASSERT_EQ(boxes.messages.size(), c.asked ? 1u : 0u) << c.name;
    if (c.asked) {
      EXPECT_EQ(boxes.messages[0].text, question) << c.name;
      EXPECT_EQ(boxes.messages[0].caption, "Activity") << c.name;
      EXPECT_EQ(boxes.messages[0].buttons, ui::Buttons::YesNo) << c.name;
      EXPECT_EQ(boxes.messages[0].icon, ui::Icon::Question) << c.name;
    }
    // Each addition restarts the undo history, so it cannot be undone.
    const bool added = !c.calls.empty();
    EXPECT_EQ(document.CanUndo(), !added) << c.name;
    EXPECT_EQ(tools().Get("ID_Perfil").text, NoneEntry()) << c.name;
    boxes.answers = {ui::Answer::No};
    ASSERT_TRUE(app().AppDocClose(false)) << c.name;
  }
}

}  // namespace
