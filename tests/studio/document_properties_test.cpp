/*
 * Checks how a document opens the property editor that suits the selected shape and what it does
 * with the answer. A fake window supplies the diagram, and scripted editors record what they were
 * handed, then change it or cancel. The path under test runs from the selection through a double
 * click or the property command to the editor, and on OK from its copies back into the nets, the
 * shapes, the tree and the undo history. Selection therefore has to be set before the command, and
 * an editor's script before the editor opens.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "cActivities.h"
#include "cActivity.h"
#include "cBusinessProcess.h"
#include "cCondition.h"
#include "cProfiles.h"
#include "cState.h"
#include "cStates.h"
#include "diagram/diagram_codes.h"
#include "diagram/diagram_file.h"
#include "document_home.h"
#include "property_editors.h"

namespace {

using VireoStudio::ActivityEditing;

// Expected on a plain activity's shape once its execution type is "A".
constexpr int32_t kAutomaticFill = 0xFFFF00;
// Expected when the execution type changes from "A" to another one.
constexpr int32_t kPlainFill = 0x80FFFF;

// The shown text of a description block.
std::string DefaultText(const xml::Node& pDescription) {
  return pDescription.selectSingleNode("Languages/Language[Default='1']/Description").text();
}
// Gives a description block's shown entry another text.
void SetDefaultText(const xml::Node& pDescription, const std::string& pText) {
  // Writes to the entry that DefaultText reads. The block must already have an entry marked as
  // default; a script that cannot count on one has to build it first, as the one for the state's
  // conditions does.
  pDescription.selectSingleNode("Languages/Language[Default='1']/Description").setText(pText);
}

// The example's root net in a fake window, with editors that cancel unless a test says else.
class PropertyDispatch : public studio_test::DocumentHome {
 protected:
  void SetUp() override {
    DocumentHome::SetUp();
    document = Open(Example());
    ASSERT_NE(window, nullptr);
    // The note's text dialog is a callback of the document and not one of the editors, so it notes
    // itself in the same list. Tests can then compare it like an editor, and returning false
    // stands for a cancelled dialog.
    document->ShapeTextDialog = [this] {
      editors.opened.push_back("ShapeTextDialog");
      return false;
    };
    // Opening the document leaves entries in both logs; they are dropped so that a test finds just
    // what it caused itself.
    events.clear();
    window->calls.clear();
  }

  diagram::FlowDiagram& Flow() { return window->diagram; }
  diagram::FlowNode& Node(const std::string& key) { return Flow().nodes().Item(key); }
  // The user double-clicks the shapes of the keys (none: the empty diagram).
  void DoubleClick(const std::vector<std::string>& pKeys) {
    // The former selection is cleared first, because the document decides by what is selected when
    // the event arrives, and the event itself carries no shape.
    Flow().deselectAll();
    for (const std::string& key : pKeys) Node(key).setSelected(true);
    Flow().DblClickEvent.Raise();
  }
  // Entity ids repeat from net to net: entity 2 is an activity in net 1 but an input in net 2. The
  // lookup needs both ids, and it reaches nets that are not being shown.
  xml::Node Entity(int32_t pNetId, int32_t pEntityId) const {
    return document->Nets().selectSingleNode("Net[NetId='" + std::to_string(pNetId) +
                                             "']/Entities/Entity[EntityId='" + std::to_string(pEntityId) +
                                             "']");
  }
  std::string EntityText(int32_t pNetId, int32_t pEntityId) const {
    return DefaultText(Entity(pNetId, pEntityId).selectSingleNode("Properties/Description"));
  }
  std::shared_ptr<cActivity> Activity(const std::string& pActId) const {
    return document->GetBusinessProcess()->GetActivities()->GetActivity(pActId);
  }

  std::unique_ptr<cDocument> document;
};

// One row of the dispatch table: the net to show, the shapes to select there, and the editor that
// must open.
struct DispatchCase {
  const char* name;
  int32_t net;
  std::vector<std::string> selected;
  // The editor opened, none for none.
  const char* editor;
};

// GoogleTest finds this overload by its name and prints the row's name in messages instead of the
// bytes of the struct.
void PrintTo(const DispatchCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Keys are those of the net in the row, so "K|1" is a state in net 1 and a title in net 2. With
// nothing selected the process itself is edited; two shapes at once, titles, inputs and outputs
// open no editor.
const DispatchCase kDispatchCases[] = {
    {"Nothing", 1, {}, "Process"},
    {"TwoShapes", 1, {"K|2", "K|4"}, nullptr},
    {"Title", 1, {"K|6"}, nullptr},
    {"Note", 1, {"K|8"}, "ShapeTextDialog"},
    {"Activity", 1, {"K|2"}, "Activity"},
    // Entity 11 stands for no activity of the process.
    {"UnknownActivity", 1, {"K|11"}, "Activity"},
    {"RefinedActivity", 1, {"K|3"}, "RefinedActivity"},
    {"State", 1, {"K|1"}, "State"},
    {"SubProcess", 1, {"K|9"}, "SubProcess"},
    {"SubNetTitle", 2, {"K|1"}, nullptr},
    {"Input", 2, {"K|6"}, nullptr},
    {"Output", 4, {"K|4"}, nullptr},
};

class DispatchBySelection : public PropertyDispatch, public testing::WithParamInterface<DispatchCase> {};

// The property command opens the editor of the selection; cancelled, nothing of the document changes.
TEST_P(DispatchBySelection, OpensTheEditorOfTheSelectionAndCancelledChangesNothing) {
  const DispatchCase& c = GetParam();
  // Net 1 is shown right after opening, so just the rows for other nets need the change.
  if (c.net != 1) window->ChangeNetEvent.Raise(c.net);
  Flow().deselectAll();
  for (const std::string& key : c.selected) Node(key).setSelected(true);
  // The snapshots come after the selection and the change of net, so neither can pass for a
  // difference made by the command. The changed mark is reset for the same reason.
  const std::string before = document->GetDocumentAsXML();
  const std::string diagramBefore = diagram::WriteDiagram(Flow());
  document->SetDocumentChanged(false);
  document->EditBPProperties();
  EXPECT_EQ(editors.opened, c.editor ? std::vector<std::string>{c.editor} : std::vector<std::string>{});
  // Compared inside EXPECT_TRUE, so a failure does not print two whole documents.
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_TRUE(diagram::WriteDiagram(Flow()) == diagramBefore);
  EXPECT_FALSE(document->DocumentChanged());
}

INSTANTIATE_TEST_SUITE_P(Selections, DispatchBySelection, testing::ValuesIn(kDispatchCases),
                         [](const testing::TestParamInfo<DispatchCase>& info) {
                           // GoogleTest builds the test's name from this, so names in the table
                           // must be unique and made of letters and digits.
                           return std::string(info.param.name);
                         });

TEST_F(PropertyDispatch, EachEditorIsGivenItsShapeAndTheModel) {
  DoubleClick({"K|2"});
  // A double click on a refined activity opens its sub-net; the property command its editor.
  Flow().deselectAll();
  Node("K|3").setSelected(true);
  document->EditBPProperties();
  DoubleClick({"K|1"});
  DoubleClick({"K|9"});
  DoubleClick({});
  // The sizes are asserted before the first element is read. A size of one also shows that each
  // double click opened its editor just once.
  ASSERT_EQ(editors.activities.size(), 1u);
  const ActivityEditing& activity = editors.activities[0];
  EXPECT_EQ(DefaultText(activity.oEntityDescription), EntityText(1, 2));
  EXPECT_EQ(activity.oDocLanguages.nodeName(), "Languages");
  EXPECT_EQ(activity.oBusinessProcess, document->GetBusinessProcess());
  EXPECT_TRUE(activity.oAttributes && activity.oStates && activity.oSubProcesses && activity.oActivities);
  EXPECT_FALSE(activity.IsExternalProcess);
  EXPECT_EQ(activity.ActivityId, 2);
  ASSERT_EQ(editors.profileRequests.size(), 1u);
  EXPECT_EQ(editors.profileRequests[0].NetId, 1);
  EXPECT_EQ(editors.profileRequests[0].EntityId, 3);
  // The refined activity is named by three ids: the net it stands in (1), its own entity (3) and
  // the net it opens (2).
  EXPECT_EQ(editors.profileRequests[0].SubNetId, 2);
  ASSERT_EQ(editors.states.size(), 1u);
  EXPECT_EQ(editors.states[0].StateId, 1);
  ASSERT_EQ(editors.subProcesses.size(), 1u);
  // This is the id of the sub-process that the shape stands for, not that of its entity, which is
  // 9.
  EXPECT_EQ(editors.subProcesses[0].SubprocessId, 5);
  ASSERT_EQ(editors.processes.size(), 1u);
  // The process has no shape of its own, so its editor receives the description of the top net's
  // title, entity 6.
  EXPECT_EQ(DefaultText(editors.processes[0].oEntityDescription), EntityText(1, 6));
  EXPECT_EQ(editors.processes[0].DocumentFileName, folder.file("Claims.wfz"));
  // The editors work on copies: the net keeps its own texts.
  SetDefaultText(activity.oEntityDescription, "changed in the copy");
  EXPECT_NE(EntityText(1, 2), "changed in the copy");
}

// Confirmed, an editor's texts reach the shape in the net and on the diagram.
TEST_F(PropertyDispatch, AConfirmedActivityTakesItsTextsAndItsExecutionFill) {
  // Builds a script that plays a user who changes text and execution type and presses OK. The
  // strings are captured by value, because the script runs later, when the parameters no longer
  // exist.
  const auto answer = [](const std::string& pText, const std::string& pType) {
    return [pText, pType](ActivityEditing& pEditing) {
      SetDefaultText(pEditing.oEntityDescription, pText);
      pEditing.oActivities->GetActivity("2")->SetExecutionType(pType);
      pEditing.Cancelado = false;
    };
  };
  diagram::FlowNode& shape = Node("K|2");
  // A transparent shape would hide its fill, so the edit has to make it opaque. It starts out
  // transparent to show that this happens, and is set so again before the second edit.
  shape.setTransparent(true);
  editors.activity = answer("Check automatically", "A");
  DoubleClick({"K|2"});
  EXPECT_EQ(EntityText(1, 2), "Check automatically");
  EXPECT_EQ(shape.Text(), "Check automatically");
  EXPECT_FALSE(shape.Transparent());
  EXPECT_EQ(shape.FillColor(), kAutomaticFill);
  EXPECT_TRUE(document->DocumentChanged());

  shape.setTransparent(true);
  // The type goes from "A" to "M" here, and this change away from automatic is what brings the
  // plain fill.
  editors.activity = answer("Check by hand", "M");
  DoubleClick({"K|2"});
  EXPECT_EQ(shape.Text(), "Check by hand");
  EXPECT_FALSE(shape.Transparent());
  EXPECT_EQ(shape.FillColor(), kPlainFill);

  // Neither before nor after automatic: the fill stays as the user made it.
  shape.setFillColor(0x123456);
  // The script still answers "M", so the type is "M" before and after this edit.
  DoubleClick({"K|2"});
  EXPECT_EQ(shape.FillColor(), 0x123456);
}

TEST_F(PropertyDispatch, OnlyAPlainActivityChangesItsFill) {
  // Entity 12 is an activity of execution type "A"; make it stand for a final activity.
  diagram::FlowNode& shape = Node("K|12");
  shape.setTag("FinalActivity");
  shape.setFillColor(0x123456);
  // The script confirms without changing anything, so the execution type is "A" before and after.
  editors.activity = [](ActivityEditing& pEditing) { pEditing.Cancelado = false; };
  DoubleClick({"K|12"});
  EXPECT_EQ(editors.opened, std::vector<std::string>{"Activity"});
  EXPECT_EQ(shape.FillColor(), 0x123456);
}

// One row of the picture rule, which depends on whether the activity had dispatchers before the
// edit, whether it has them afterwards, and what picture the shape showed.
struct PictureCase {
  const char* name;
  // The activity's shape: "K|2" had dispatchers before the edit, "K|4" had none.
  const char* key;
  bool pictureBefore;
  bool dispatchersAfter;
  // What the shape shows afterwards: "dispatcher", "own" or "none".
  const char* shown;
};

void PrintTo(const PictureCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

// Dispatchers after the edit put their picture on the shape, even over its own. Without them, a
// shape that had them before loses whatever picture it shows, while one that never had them keeps
// its own: "K|2" with a picture and no dispatchers afterwards ends with "none", "K|4" ends with
// "own".
const PictureCase kPictureCases[] = {
    {"NewDispatchersWithoutPicture", "K|4", false, true, "dispatcher"},
    {"NewDispatchersOverOwnPicture", "K|4", true, true, "dispatcher"},
    {"KeptDispatchers", "K|2", true, true, "dispatcher"},
    {"NeverDispatchersKeepsOwnPicture", "K|4", true, false, "own"},
    {"NeverDispatchersNoPicture", "K|4", false, false, "none"},
    {"LostDispatchersLosePicture", "K|2", true, false, "none"},
    {"LostDispatchersWithoutPicture", "K|2", false, false, "none"},
};

class DispatcherPicture : public PropertyDispatch, public testing::WithParamInterface<PictureCase> {};

TEST_P(DispatcherPicture, FollowsTheDispatchersBeforeAndAfterTheEdit) {
  const PictureCase& c = GetParam();
  diagram::FlowNode& shape = Node(c.key);
  const diagram::Picture own = diagram::Picture::FromBytes({1, 2, 3});
  // The picture is set in both cases, so the outcome does not hang on what the example's shape
  // happens to show.
  shape.setPicture(c.pictureBefore ? own : diagram::Picture());
  // The edit changes the texts too, so that the OK is an edit.
  editors.activity = [&](ActivityEditing& pEditing) {
    pEditing.Cancelado = false;
    pEditing.ExistDispatchersInActivity = c.dispatchersAfter;
    SetDefaultText(pEditing.oEntityDescription, "Edited");
  };
  DoubleClick({c.key});
  // Emptiness is tested first. The last branch gives "other", which no row expects, so an
  // unforeseen picture fails with a readable word.
  const std::string shown = shape.Picture().isEmpty()                   ? "none"
                            : shape.Picture() == window->ProcessImage() ? "dispatcher"
                            : shape.Picture() == own                    ? "own"
                                                                        : "other";
  EXPECT_EQ(shown, c.shown);
  if (std::string(c.shown) == "dispatcher") {
    EXPECT_EQ(shape.PicturePosition(), diagram::kPlaceRightBottom);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, DispatcherPicture, testing::ValuesIn(kPictureCases),
                         [](const testing::TestParamInfo<PictureCase>& info) {
                           return std::string(info.param.name);
                         });

TEST_F(PropertyDispatch, AShapeDrawnAsABarePictureGetsItsPatternLookBeforeTheDispatcherPicture) {
  diagram::FlowNode& shape = Node("K|4");
  shape.setTransparent(true);
  // Transparent and without a draw style, the shape shows nothing but its picture. Putting the
  // dispatcher picture there would leave no outline around it, so the look has to change first.
  shape.setDrawStyle(diagram::kDrawNone);
  editors.activity = [](ActivityEditing& pEditing) {
    pEditing.Cancelado = false;
    pEditing.ExistDispatchersInActivity = true;
    SetDefaultText(pEditing.oEntityDescription, "Edited");
  };
  DoubleClick({"K|4"});
  EXPECT_NE(shape.DrawStyle(), diagram::kDrawNone);
  EXPECT_EQ(shape.Picture(), window->ProcessImage());
}

// The state's texts go to its shape and the connectors standing for it; its conditions' texts to
// the links that carry them.
TEST_F(PropertyDispatch, AConfirmedStateRenamesItsShapesAndItsConditionLinks) {
  // The script renames the state and gives each of its conditions a text with the condition's id
  // in it. "Branch 2" on a link thus proves that the text came from condition 2 and from no other.
  editors.state = [](VireoStudio::StateEditing& pEditing) {
    SetDefaultText(pEditing.oEntityDescription, "Waiting");
    for (const std::shared_ptr<cCondition>& condition :
         pEditing.oStates->GetState("1")->GetConditionsAsCollection()) {
      const xml::Node languages = condition->GetDescription().selectSingleNode("Languages");
      // A condition may come without a language entry or with an incomplete one. The missing nodes
      // are created first, since the setText calls below need all three fields.
      if (!languages.firstChild()) languages.appendChild(languages.ownerDocument().createElement("Language"));
      xml::Node entry = languages.firstChild();
      for (const char* field : {"LanguageId", "Description", "Default"})
        if (!entry.selectSingleNode(field)) entry.appendChild(entry.ownerDocument().createElement(field));
      entry.selectSingleNode("LanguageId").setText("English");
      entry.selectSingleNode("Default").setText("1");
      entry.selectSingleNode("Description").setText("Branch " + std::to_string(condition->GetConditionId()));
    }
    pEditing.Cancelado = false;
  };
  DoubleClick({"K|1"});
  EXPECT_EQ(EntityText(1, 1), "Waiting");
  EXPECT_EQ(Node("K|1").Text(), "Waiting");
  // The input of the sub-net "Handle" that stands for the state.
  EXPECT_EQ(EntityText(2, 2), "Waiting");
  // Link 23 of the refined activity "Handle" carries condition 2 of the state, in both nets.
  for (const xml::Node& link :
       document->Nets().selectNodes("Net/Entities/Entity/OutLinks/Link[SttId='1'][ConditionId='2']"))
    EXPECT_EQ(DefaultText(link.selectSingleNode("Properties/Description")), "Branch 2");
  EXPECT_TRUE(document->DocumentChanged());
}

TEST_F(PropertyDispatch, AConfirmedProcessRetitlesTheTopNetAndTheTreeNotItsOtherShapes) {
  editors.process = [](VireoStudio::ProcessEditing& pEditing) {
    SetDefaultText(pEditing.oEntityDescription, "Claims handling");
    pEditing.Cancelado = false;
  };
  // Remembered before the edit, to show later that the new title went to the title's shape and not
  // to entity 1.
  const std::string stateText = Node("K|1").Text();
  DoubleClick({});
  EXPECT_EQ(document->Nets().selectSingleNode("Net[NetId='1']/Description").text(), "Claims handling");
  EXPECT_EQ(EntityText(1, 6), "Claims handling");
  EXPECT_EQ(Node("K|6").Text(), "Claims handling");
  // The example's title is entity 6: entity 1, a state, keeps its text.
  EXPECT_EQ(Node("K|1").Text(), stateText);
  // The title reaches the window with two blanks after the text.
  EXPECT_EQ(window->netTitle, "Claims handling  ");
  // The number is the net being shown, which the tree must select again after its refresh. The
  // second half of the test, run from net 2, therefore expects "RefreshNets 2".
  EXPECT_NE(std::ranges::find(window->calls, "RefreshNets 1"), window->calls.end());
  EXPECT_NE(std::ranges::find(window->calls, "SelectNet 1"), window->calls.end());
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_TRUE(document->CanUndo()) << "the confirmed edit is one undo step";

  // From a sub-net only the top net and the tree change.
  window->ChangeNetEvent.Raise(2);
  const std::string shownTitle = window->netTitle;
  // In net 2 "K|1" is the sub-net's own title, which must not take the process's new text.
  const std::string subNetTitle = Node("K|1").Text();
  editors.process = [](VireoStudio::ProcessEditing& pEditing) {
    SetDefaultText(pEditing.oEntityDescription, "Claims again");
    pEditing.Cancelado = false;
  };
  // Without this the calls of the first edit would still be in the log when the second one is
  // checked.
  window->calls.clear();
  DoubleClick({});
  EXPECT_EQ(document->Nets().selectSingleNode("Net[NetId='1']/Description").text(), "Claims again");
  EXPECT_EQ(Node("K|1").Text(), subNetTitle);
  EXPECT_EQ(window->netTitle, shownTitle);
  EXPECT_NE(std::ranges::find(window->calls, "RefreshNets 2"), window->calls.end());
}

// An organisational frame's editor hands its profiles back however it closes; a refined
// activity's only when it says so while open.
TEST_F(PropertyDispatch, ProfileEditorsHandBackTheirRights) {
  cBusinessProcess& process = *document->GetBusinessProcess();
  // Asks the process anew on each call, because a hand-back may put another collection in place of
  // the one seen before.
  const auto count = [&] { return process.GetProfiles()->GetProfilesAsCollection().size(); };
  const size_t all = count();
  ASSERT_GT(all, 0u);
  // A deep copy taken before the first hand-back empties the process's list; the full lists given
  // back later are built from it.
  const xml::Node full = process.GetProfilesXML().cloneNode(true);
  const auto profilesOf = [&](bool pEmpty) {
    // Each collection gets its own clone, so emptying one leaves the full list as it was.
    const xml::Node copy = full.cloneNode(true);
    while (pEmpty && copy.firstChild()) copy.removeChild(copy.firstChild());
    auto profiles = std::make_shared<cProfiles>();
    profiles->SetProfilesXML(copy);
    return profiles;
  };
  const auto select = [&](const char* pKey) {
    Flow().deselectAll();
    Node(pKey).setSelected(true);
  };

  Node("K|4").setTag("Organizational_Frame");
  select("K|4");
  // The script leaves Cancelado alone and just puts an empty list in place. For an organisational
  // frame that is enough, and the process ends with 0 profiles.
  editors.profiles = [&](VireoStudio::ProfilesEditing& pEditing) { pEditing.Profiles = profilesOf(true); };
  document->EditBPProperties();
  EXPECT_EQ(editors.opened, std::vector<std::string>{"OrgFrame"});
  EXPECT_EQ(count(), 0u);

  select("K|3");
  // The same kind of assignment, now with the full list, has no effect for a refined activity: the
  // count stays at 0.
  editors.profiles = [&](VireoStudio::ProfilesEditing& pEditing) { pEditing.Profiles = profilesOf(false); };
  document->EditBPProperties();
  EXPECT_EQ(count(), 0u);

  editors.profiles = [&](VireoStudio::ProfilesEditing& pEditing) {
    // Calling UpdateProfiles while the editor is open is what passes the rights on here, and the
    // count returns to its first value.
    pEditing.UpdateProfiles(profilesOf(false));
  };
  document->EditBPProperties();
  EXPECT_EQ(count(), all);
}

// An editor closed with OK is one undo step that takes the whole edit back; a cancelled one, or a
// double click on a title, leaves the history as it was.
TEST_F(PropertyDispatch, AnEditorClosedWithOkIsOneUndoStepAndACancelledOneLeavesTheHistory) {
  // The zoom gives the history one step from before the edit, so that a lost or a doubled step can
  // be noticed.
  document->ChangeZoomLevel(150);
  document->SaveNet();
  ASSERT_TRUE(document->CanUndo());
  const std::string zoomed = document->GetDocumentAsXML();
  const std::string text = EntityText(1, 2);

  // First a title, which opens no editor, then an activity whose editor cancels. Neither may add a
  // step or alter the document.
  DoubleClick({"K|6"});
  DoubleClick({"K|2"});
  EXPECT_EQ(editors.opened, std::vector<std::string>{"Activity"});
  EXPECT_EQ(document->GetDocumentAsXML(), zoomed);
  ASSERT_TRUE(document->CanUndo());
  EXPECT_FALSE(document->CanRedo());

  editors.activity = [](ActivityEditing& pEditing) {
    pEditing.Cancelado = false;
    SetDefaultText(pEditing.oEntityDescription, "Checked twice");
  };
  DoubleClick({"K|2"});
  ASSERT_EQ(EntityText(1, 2), "Checked twice");
  EXPECT_EQ(Node("K|2").Text(), "Checked twice");
  // One undo has to take back both the text in the net and the one on the shape. The comparison
  // with the snapshot covers the rest of the document.
  document->Undo();
  EXPECT_EQ(EntityText(1, 2), text);
  EXPECT_EQ(Node("K|2").Text(), text);
  EXPECT_EQ(document->GetDocumentAsXML(), zoomed);
  // The step before the edit is still there: the zoom.
  ASSERT_TRUE(document->CanUndo());
  // This takes the zoom back, after which nothing is left to undo: the confirmed edit had added
  // exactly one step. The two redos then bring back the zoom and the edit, in that order.
  document->Undo();
  EXPECT_FALSE(document->CanUndo());
  document->Redo();
  document->Redo();
  EXPECT_EQ(EntityText(1, 2), "Checked twice");
}

TEST_F(PropertyDispatch, WithoutEditorsTheDispatchRaises) {
  // This document is built by hand, without the scripted editors. The fixture keeps a plain
  // pointer to the window, whose ownership goes to the caller of the factory, so the pointer must
  // not be used once that window is destroyed.
  auto bare = std::make_unique<cDocument>(notifier, [this] {
    auto made = std::make_unique<studio_test::FakeDocumentWindow>(clipboard);
    window = made.get();
    return made;
  });
  ASSERT_TRUE(bare->DocLoad(2, Example("Other.wfz")));
  bare->DocShow();
  // Nothing is selected, so the process's editor would be due. With none available the command
  // raises the object-not-set error under its own name, and the blanks around that name belong to
  // the expected text.
  EXPECT_COM_ERROR(bare->EditBPProperties(), com::kObjectNotSet, " cDocument.EditBPProperties() ");
}

}  // namespace
