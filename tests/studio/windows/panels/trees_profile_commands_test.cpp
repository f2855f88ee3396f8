/*
 * Drives the profile commands of the trees panel through its toolbar actions and compares what
 * each leaves in the XML model, the profile box, the tree and the copies handed out by
 * ActualizarPerfilesEvent. User input is scripted: a typed text or an answer is queued in `ui`
 * before the action is triggered, because the command asks for it while it runs, and `ui.messages`
 * and `ui.textInputs` record what was shown. Tests that loop over cases call Reset() first in each
 * round, so that no case sees the profiles of the one before.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QTreeWidget>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "../../plugin_host_home.h"
#include "../../studio_home.h"
#include "cProfiles.h"
#include "frmTrees.h"
#include "open_document.h"
#include "testkit.h"
#include "trees_toolbar.h"
#include "xml/xml.h"

namespace {

using Names = std::vector<std::string>;

// The trees panel alone over the profiles of the fixture (Sales with a menu, ADMIN, P2), with
// the shipped English texts and a connected repository; the copies of the profiles it hands the
// document are kept in `handed`.
class TreesProfileCommands : public studio_test::DocumentEditorHome<studio_test::StudioHome> {
 protected:
  void SetUp() override {
    DocumentEditorHome::SetUp();
    connection.connected = true;
    panel = std::make_unique<frmTrees>();
    panel->SetConnection(connection);
    // Subscribed once here and not in Reset(), since a second subscription would put each copy
    // into `handed` twice.
    panel->ActualizarPerfilesEvent.Subscribe([this](xml::Node copy) { handed.push_back(copy); });
    Reset();
  }

  // The fixture's profiles given to the panel afresh, nothing asked or handed yet.
  void Reset() {
    ASSERT_TRUE(doc.load(testkit::Fixture("studio/trees_profile_commands.xml"))) << doc.parseError().reason;
    // The commands edit the nodes of `doc` in place, which is why stored() can read the result
    // from `doc` without asking `profiles`.
    profiles->SetProfilesXML(doc.documentElement());
    panel->FillProfiles(profiles);
    // The records are cleared after FillProfiles(), so that anything the filling itself reports is
    // not counted against the command under test. Texts and answers still queued in `ui` are not
    // cleared here.
    ui.messages.clear();
    ui.textInputs.clear();
    handed.clear();
  }

  QComboBox& box() const { return *panel->findChild<QComboBox*>("ID_Profiles"); }
  QTreeWidget& tree() const { return *panel->findChild<QTreeWidget*>("TreeProfile"); }
  void tool(const char* id) const { panel->ssToolTrees().Action(id)->trigger(); }
  void choose(const char* id) const {
    // findText() matches the whole text and the letter case by default, so "Admin" and "ADMIN" are
    // two different entries.
    ASSERT_GE(box().findText(id), 0) << id;
    box().setCurrentIndex(box().findText(id));
  }
  // Runs a command that asks for an id, typing `typed`.
  void typeFor(const char* command, const std::string& typed) {
    ui.texts.push_back(typed);
    tool(command);
  }
  Names entries() const {
    Names out;
    for (int i = 0; i < box().count(); ++i) out.push_back(box().itemText(i).toStdString());
    return out;
  }
  // The ids of the profiles in the model, in document order.
  Names stored() const { return Ids(doc.documentElement()); }
  // The ids of the last copy handed to the document.
  Names lastHanded() const { return handed.empty() ? Names{"nothing handed"} : Ids(handed.back()); }
  static Names Ids(const xml::Node& profiles) {
    Names out;
    for (const xml::Node& id : profiles.selectNodes("Profile/PrfId")) out.push_back(id.text());
    return out;
  }
  // Compares the id exactly, letter case included, and gives an empty node, which tests as false,
  // when no profile has it.
  xml::Node profile(const std::string& id) const {
    for (const xml::Node& profile : doc.selectNodes("/Profiles/Profile"))
      if (profile.selectSingleNode("PrfId").text() == id) return profile;
    return {};
  }
  Names texts() const {
    Names out;
    for (const ui::Message& message : ui.messages) out.push_back(message.text);
    return out;
  }

  xml::Document doc;
  std::shared_ptr<cProfiles> profiles = std::make_shared<cProfiles>();
  studio_test::FakeConnection connection;
  // Declared after `profiles` and `connection`, so the panel is destroyed before the objects it
  // was given.
  std::unique_ptr<frmTrees> panel;
  std::vector<xml::Node> handed;
  // What the fake profile picker answers.
  std::string picked;
  const std::string kExist = "A profile with that name already exists.";
  const Names kFixture = {"Sales", "ADMIN", "P2"};
};

// The typed text is cleaned first and checked afterwards: " Sal es" becomes "Sales" and is refused
// as taken, while "---" becomes empty and ends without a message. The check respects letter case,
// so "Admin" may stand beside "ADMIN".
TEST_F(TreesProfileCommands, NewProfileIdsAreCleanedAndCheckedLiterally) {
  struct Case {
    std::string typed;
    std::string added;  // empty: nothing added
    Names messages;
  };
  const std::vector<Case> cases = {
      {"Sales Team 2", "SalesTeam2", {}},
      {"A-1", "A1", {}},
      {"---", "", {}},  // nothing left: as if cancelled
      {"Sales", "", {kExist}},
      {" Sal es", "", {kExist}},
      {"Admin", "Admin", {}},  // ADMIN exists only in another letter case
  };
  for (const Case& c : cases) {
    Reset();
    typeFor("ID_NewProfile", c.typed);
    ASSERT_EQ(ui.textInputs.size(), 1u) << c.typed;
    EXPECT_EQ(ui.textInputs[0].prompt, "Name of the new profile:");
    EXPECT_EQ(ui.textInputs[0].caption, "New Profile");
    EXPECT_EQ(ui.textInputs[0].value, "");
    // This set has no Ñ, unlike the one asked for when a profile is duplicated under the same
    // English texts.
    EXPECT_EQ(ui.textInputs[0].allowedChars,
              "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789");
    EXPECT_EQ(texts(), c.messages) << c.typed;
    if (!c.messages.empty()) {
      EXPECT_EQ(ui.messages[0].caption, "New Profile");
    }
    // Covers both ways of adding nothing, the refusal with a message and the silent end; in either
    // the document must not be told.
    if (c.added.empty()) {
      EXPECT_EQ(stored(), kFixture) << c.typed;
      EXPECT_TRUE(handed.empty()) << c.typed;
      EXPECT_EQ(entries(), kFixture) << c.typed;
      continue;
    }
    Names expected = kFixture;
    expected.push_back(c.added);
    EXPECT_EQ(stored(), expected) << c.typed;
    EXPECT_EQ(lastHanded(), expected) << "the document gets the new profile";
    EXPECT_EQ(entries(), expected);
    EXPECT_EQ(box().currentText().toStdString(), c.added) << "the new profile is the chosen one";
    EXPECT_EQ(tree().topLevelItemCount(), 0) << "its menu is empty";
  }
}

// Three recorded inputs show that each command did ask, so the unchanged profiles come from the
// cancel and not from a command that never started.
TEST_F(TreesProfileCommands, ACancelledInputChangesNothing) {
  for (const char* command : {"ID_NewProfile", "ID_EditProfile", "ID_DuplicateProfile"}) {
    ui.texts.push_back(std::nullopt);
    tool(command);
  }
  EXPECT_EQ(ui.textInputs.size(), 3u);
  EXPECT_EQ(stored(), kFixture);
  EXPECT_EQ(entries(), kFixture);
  EXPECT_TRUE(handed.empty());
  EXPECT_TRUE(ui.messages.empty());
}

TEST_F(TreesProfileCommands, RenamesReplaceTheEntryAndTellTheDocument) {
  struct Case {
    std::string typed;
    Names messages;
    Names stored;
  };
  // The model puts a renamed profile last, as the box puts its entry.
  const std::vector<Case> cases = {
      {"SALES", {}, {"ADMIN", "P2", "SALES"}},  // letter case only: no check, the document told
      {"Sales", {}, {"ADMIN", "P2", "Sales"}},
      {"Shop-1", {}, {"ADMIN", "P2", "Shop1"}},
      {"P2", {kExist}, kFixture},
      {"admin", {}, {"ADMIN", "P2", "admin"}},  // ADMIN holds it only in another letter case
  };
  // For "Shop-1" the text is cleaned to "Shop1", Sales leaves the first place and Shop1 is put
  // last, giving ADMIN, P2, Shop1. For "P2" the id is taken, so order, box and document stay as
  // they were.
  for (const Case& c : cases) {
    Reset();
    choose("Sales");
    typeFor("ID_EditProfile", c.typed);
    ASSERT_EQ(ui.textInputs.size(), 1u);
    EXPECT_EQ(ui.textInputs[0].value, "Sales");
    EXPECT_EQ(ui.textInputs[0].prompt, "New name of the profile:");
    EXPECT_EQ(ui.textInputs[0].caption, "Edit Profile");
    EXPECT_EQ(texts(), c.messages) << c.typed;
    EXPECT_EQ(stored(), c.stored) << c.typed;
    if (!c.messages.empty()) {
      EXPECT_EQ(ui.messages[0].caption, "Edit Profile");
      EXPECT_TRUE(handed.empty());
      EXPECT_EQ(entries(), kFixture);
      continue;
    }
    // A rename is one change for the document: exactly one copy is handed over, already holding
    // the new id in its final place.
    EXPECT_EQ(handed.size(), 1u) << c.typed;
    EXPECT_EQ(lastHanded(), c.stored) << c.typed;
    EXPECT_EQ(entries(), c.stored) << "the entry moves to the end";
    EXPECT_EQ(box().currentText().toStdString(), c.stored.back());
    EXPECT_TRUE(profile(c.stored.back()).selectSingleNode("MenuItems/MenuItem")) << "the menu stays";
    // The renamed profile is the chosen one, its menu shown from the model.
    ASSERT_EQ(tree().topLevelItemCount(), 1) << c.typed;
    EXPECT_EQ(tree().topLevelItem(0)->data(0, frmTrees::kNodeKeyRole).toString(), "0-1");
  }
}

// Two profiles differing in letter case only: neither may take the other's exact id.
TEST_F(TreesProfileCommands, AChangeOfLetterCaseToAnotherProfilesIdIsRefused) {
  // Accepted because only the exact id counts as taken; this gives the pair that the rename below
  // needs.
  typeFor("ID_NewProfile", "Admin");
  ASSERT_EQ(stored(), (Names{"Sales", "ADMIN", "P2", "Admin"}));
  handed.clear();
  choose("Admin");
  // A change of letter case alone normally passes, as "Sales" to "SALES" does, but here another
  // profile holds exactly "ADMIN", so the rename has to be refused.
  typeFor("ID_EditProfile", "ADMIN");
  EXPECT_EQ(texts(), Names{kExist});
  EXPECT_EQ(stored(), (Names{"Sales", "ADMIN", "P2", "Admin"}));
  EXPECT_TRUE(handed.empty());
}

TEST_F(TreesProfileCommands, ACopyKeepsTheWholeProfileUnderItsNewId) {
  choose("Sales");
  // The Ñ survives the cleaning, since the set allowed for a copy contains it.
  typeFor("ID_DuplicateProfile", "SalesÑo");
  ASSERT_EQ(ui.textInputs.size(), 1u);
  EXPECT_EQ(ui.textInputs[0].prompt, "Name of the copy of the profile:");
  EXPECT_EQ(ui.textInputs[0].caption, "Duplicate Profile");
  EXPECT_EQ(ui.textInputs[0].allowedChars,
            "ABCDEFGHIJKLMNÑOPQRSTUVWXYZabcdefghijklmnñopqrstuvwxyz0123456789");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(stored(), (Names{"Sales", "ADMIN", "P2", "SalesÑo"}));
  EXPECT_EQ(lastHanded(), stored());
  EXPECT_EQ(entries(), stored());
  EXPECT_EQ(box().currentText(), "SalesÑo");
  const xml::Node source = profile("Sales");
  const xml::Node copy = profile("SalesÑo");
  ASSERT_TRUE(copy);
  // The parts are compared as XML text, so a child or attribute lost in copying shows up. PrfId is
  // left out because it has to differ.
  for (const char* part : {"MenuItems", "Entities", "Documentation", "ExtendedDocumentation"})
    EXPECT_EQ(copy.selectSingleNode(part).xml(), source.selectSingleNode(part).xml()) << part;
  EXPECT_EQ(tree().topLevelItemCount(), 1);
}

// Two different comparisons are at work. " sALES " is cleaned to "sALES", which equals the source
// apart from letter case, and ends silently; "ADMIN" is the exact id of another profile and brings
// the message.
TEST_F(TreesProfileCommands, ACopyNamedLikeItsSourceOrATakenIdIsNotMade) {
  struct Case {
    std::string typed;
    Names messages;
  };
  for (const Case& c : {Case{" sALES ", {}}, Case{"ADMIN", {kExist}}}) {
    Reset();
    choose("Sales");
    typeFor("ID_DuplicateProfile", c.typed);
    EXPECT_EQ(texts(), c.messages) << c.typed;
    if (!c.messages.empty()) {
      EXPECT_EQ(ui.messages[0].caption, "Duplicate Profile");
    }
    EXPECT_EQ(stored(), kFixture) << c.typed;
    EXPECT_TRUE(handed.empty()) << c.typed;
  }
}

TEST_F(TreesProfileCommands, DeletingAsksAndTheLastOneLeavesBoxTreeAndDocumentationEmpty) {
  choose("Sales");
  // The answer is queued before the command runs. With No, the profile stays and no copy is handed
  // over.
  ui.answers.push_back(ui::Answer::No);
  tool("ID_DeleteProfile");
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, "Do you want to delete the profile 'Sales'?");
  EXPECT_EQ(ui.messages[0].caption, "Trees");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Question);
  EXPECT_EQ(ui.messages[0].buttons, ui::Buttons::YesNo);
  EXPECT_EQ(ui.messages[0].defaultButton, ui::Answer::No);
  EXPECT_EQ(stored(), kFixture);
  EXPECT_TRUE(handed.empty());

  // The first entry left becomes the chosen profile after each deletion, and the documentation
  // panel is given its documentation; after the last one, the diagram's.
  Names shown;
  panel->ClickProfileEvent.Subscribe(
      [&](xml::Node&, xml::Node&, std::string title) { shown.push_back(title); });
  panel->DoClickClearDocumentationEvent.Subscribe([&] { shown.push_back("the diagram"); });
  for (const char* id : {"ADMIN", "P2"}) {
    choose(id);
    // Cleared after choose(), so that only what the deletion itself shows is compared, and it must
    // be shown exactly once.
    shown.clear();
    ui.answers.push_back(ui::Answer::Yes);
    tool("ID_DeleteProfile");
    EXPECT_EQ(box().currentText(), "Sales") << id;
    EXPECT_EQ(tree().topLevelItemCount(), 1) << "the menu of Sales";
    EXPECT_EQ(shown, Names{"Profile (Sales)"}) << id;
  }
  EXPECT_EQ(stored(), Names{"Sales"});
  shown.clear();
  ui.answers.push_back(ui::Answer::Yes);
  tool("ID_DeleteProfile");
  EXPECT_EQ(shown, Names{"the diagram"});
  EXPECT_TRUE(stored().empty());
  // A copy was handed over and it is empty; had none been handed, lastHanded() would give its
  // placeholder text.
  EXPECT_EQ(lastHanded(), Names{});
  EXPECT_EQ(box().count(), 0);
  EXPECT_EQ(box().currentIndex(), -1);
  EXPECT_EQ(tree().topLevelItemCount(), 0);
  EXPECT_FALSE(panel->ssToolTrees().Action("ID_NewRootMenuItem")->isEnabled()) << "no profile is current";
}

// The picker's answer is a list in which a comma ends each id, so text after the last comma is
// dropped: "P1,P2,X" offers P1 and P2, and only P1 is new. Each id is cleaned like a typed one,
// and one that becomes empty is skipped.
TEST_F(TreesProfileCommands, ServerProfilesAreCleanedAndTheNewOnesAdded) {
  struct Case {
    std::string picked;
    Names added;
  };
  const std::vector<Case> cases = {
      {"P1,P2,X", {"P1"}},  // P2 exists; X follows the last comma
      {"A-1,Sales Team 2,", {"A1", "SalesTeam2"}},
      {" A-B 12 ,", {"AB12"}},
      {"", {}},
      {"---,sales,", {"sales"}},  // nothing left of the first; Sales is another id
  };
  std::vector<Names> asked;
  panel->SetProfilePicker([&](const std::string& url, const std::string& user, const std::string& password) {
    asked.push_back({url, user, password});
    return picked;
  });
  for (const Case& c : cases) {
    Reset();
    asked.clear();
    picked = c.picked;
    tool("ID_Profile_Server");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0],
              (Names{connection.Url(), connection.UsrId(), studio_test::FakeConnection::kPassword}));
    // An id that already exists is passed over without the message that a new profile typed by
    // hand would bring.
    EXPECT_TRUE(ui.messages.empty());
    Names expected = kFixture;
    expected.insert(expected.end(), c.added.begin(), c.added.end());
    EXPECT_EQ(stored(), expected) << c.picked;
    EXPECT_EQ(entries(), expected) << c.picked;
    // One copy is handed over for each profile added, not one for the whole command: "A-1,Sales
    // Team 2," gives two, and an empty answer gives none.
    EXPECT_EQ(handed.size(), c.added.size()) << c.picked;
    if (!c.added.empty()) {
      EXPECT_EQ(box().currentText().toStdString(), c.added.back()) << c.picked;
    }
  }
}

TEST_F(TreesProfileCommands, WithoutAConnectionOrAPickerNoServerProfileIsAdded) {
  int asked = 0;
  panel->SetProfilePicker([&](const std::string&, const std::string&, const std::string&) {
    ++asked;
    // The comma matters: this answer would add P1 if the picker were asked, so the unchanged
    // profiles at the end mean something.
    return std::string("P1,");
  });
  // Changed after the panel was given the connection, so the panel has to look at its state when
  // the command runs. The check comes before the picker, hence zero calls.
  connection.connected = false;
  tool("ID_Profile_Server");
  EXPECT_EQ(texts(), Names{"You are not connected to the repository server."});
  EXPECT_EQ(ui.messages[0].caption, "Trees");
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Information);
  EXPECT_EQ(asked, 0);

  connection.connected = true;
  // With a connection but no picker the command ends silently; the messages are cleared first
  // because the refusal above is still recorded.
  panel->SetProfilePicker(nullptr);
  ui.messages.clear();
  tool("ID_Profile_Server");
  EXPECT_TRUE(ui.messages.empty());
  EXPECT_EQ(stored(), kFixture);
  EXPECT_TRUE(handed.empty());
}

}  // namespace
