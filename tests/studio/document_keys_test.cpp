/*
 * Raises key codes at a diagram and checks what reaches the view, the model XML and the undo
 * history. Press hands the code to KeyDownEvent, and the tests then compare shapes, model nodes,
 * recorded window calls and zoom events with the expected result. The order of steps matters:
 * InicializarVector, called after drawing and before the key, empties the undo history, so that a
 * later CanUndo speaks of the key alone. Where a question is expected, its answer has to be queued
 * in ui.answers before the press.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model_drawing.h"

namespace {

using studio_test::ModelDrawing;

// The diagram's keys as the view raises them, on the empty process of the fixtures.
class DiagramKeys : public ModelDrawing {
 protected:
  void SetUp() override {
    ModelDrawing::SetUp();
    notifier.ZoomChangeEvent.Subscribe([this](int32_t zoom) { zooms.push_back(zoom); });
  }
  void Press(int16_t key) { Flow().KeyDownEvent.Raise(key, 0); }
  // Clears the old selection first, because the delete key acts on everything selected and a shape
  // left over from an earlier step would go too.
  void SelectOnly(const std::string& key) {
    Flow().deselectAll();
    Flow().setSelectedNode(&Flow().nodes().Item(key));
  }

  // Zooms announced since the last clear, in order, so a key that announced its change twice would
  // leave two entries.
  std::vector<int32_t> zooms;
};

// Key 107 adds 10 and key 109 takes 10 away, cut off at the bounds: 995 + 10 gives 999 rather than
// 1005, and 15 - 10 gives 10 rather than 5. Key 106 goes straight to 100.
TEST_F(DiagramKeys, KeypadZoomStaysBetweenTenAndNineHundredNinetyNine) {
  struct Case {
    int32_t from;
    int16_t key;
    int32_t to;
  };
  for (const Case& c : {Case{995, 107, 999}, Case{500, 107, 510}, Case{15, 109, 10}, Case{500, 109, 490},
                        Case{250, 106, 100}}) {
    SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
    Flow().setXZoom(c.from);
    Flow().setYZoom(c.from);
    // The starting zoom is set before the history is emptied, so the undo step found below can
    // only come from the key.
    document->InicializarVector();
    zooms.clear();
    Press(c.key);
    EXPECT_EQ(Flow().xZoom(), c.to);
    EXPECT_EQ(Flow().yZoom(), c.to);
    // Comparing the whole vector checks the count as well: both axes change, but one event is
    // raised.
    EXPECT_EQ(zooms, std::vector<int32_t>{c.to});
    // One undo step, with the zoom written into the net.
    EXPECT_TRUE(document->CanUndo());
    EXPECT_EQ(Text(Net(), "Properties/ZoomLevel"), std::to_string(c.to));
  }
  // Other keys do nothing.
  document->InicializarVector();
  zooms.clear();
  Press(65);
  EXPECT_TRUE(zooms.empty());
  EXPECT_FALSE(document->CanUndo());
}

TEST_F(DiagramKeys, DeleteRemovesTheShapeAndItsModelObjectsInOneStep) {
  const std::string state = Draw("State");
  const std::string activity = Draw("Activity");
  Link(state, activity);
  // Read before the delete, because the shape that carries the id is gone afterwards.
  const std::string sttId = Text(Entity(state), "SttId");
  // Stores the drawing as a step of its own, which is why CanUndo still holds after the delete has
  // been undone.
  document->SaveNet();
  window->calls.clear();
  SelectOnly(state);
  Press(46);

  EXPECT_FALSE(Entity(state));
  EXPECT_FALSE(ModelItem("States/State[SttId='" + sttId + "']"));
  // The activity survives its neighbour, but the pre-state entry that the link gave it must not
  // point at a state that is gone.
  EXPECT_EQ(Text(ModelItem("Activities/Activity"), "PreStates/State/SttId"), "(none)");
  for (const char* call : {"RefreshNets 1", "SetNets", "RefreshMenuItemsByDelete"})
    EXPECT_TRUE(window->WasAsked(call)) << call;
  EXPECT_TRUE(document->DocumentChanged());
  // One step back brings the state back, and the drawing before it is still there to go to.
  document->Undo();
  EXPECT_TRUE(Entity(state));
  EXPECT_TRUE(ModelItem("States/State[SttId='" + sttId + "']"));
  EXPECT_TRUE(document->CanUndo());
}

TEST_F(DiagramKeys, DeleteOfASelectionAndOfALinkTakeOneStepEach) {
  const std::string first = Draw("Activity");
  const std::string second = Draw("Activity");
  const std::string state = Draw("State");
  const std::string link = Link(first, state);
  document->InicializarVector();
  // A link alone: the activity loses its post-state.
  Flow().deselectAll();
  Flow().setSelectedLink(Flow().findLink(link));
  Press(46);
  EXPECT_FALSE(Flow().findLink(link));
  EXPECT_EQ(Text(ModelItem("Activities/Activity"), "PosStates/State/SttId"), "(none)");
  // Two shapes at once.
  Flow().deselectAll();
  Flow().nodes().Item(first).setSelected(true);
  Flow().nodes().Item(second).setSelected(true);
  Press(46);
  EXPECT_FALSE(Entity(first));
  EXPECT_FALSE(Entity(second));
  EXPECT_EQ(Process().selectNodes("Activities/Activity").size(), 0u);
  document->Undo();
  EXPECT_TRUE(Entity(first));
  EXPECT_TRUE(Entity(second));
  // The shapes went last, so the first Undo brings back both of them and not the link, which needs
  // the second. The empty history after that shows that neither delete took more than one step.
  EXPECT_FALSE(Flow().findLink(link));
  document->Undo();
  EXPECT_TRUE(Flow().findLink(link));
  EXPECT_FALSE(document->CanUndo());
}

// Deleting a refined activity also removes the net it refers to, after a question answered with
// Yes. The history is then empty, so unlike the other deletes this one cannot be undone.
TEST_F(DiagramKeys, DeleteOfARefinedActivityStartsTheUndoHistoryAfresh) {
  const std::string refined = Draw("Refined_Activity");
  const std::string subNet = Text(Entity(refined), "SubNetId");
  document->SaveNet();
  // Without a step to lose, the final check for an empty history would prove nothing.
  ASSERT_TRUE(document->CanUndo());
  SelectOnly(refined);
  ui.answers.push_back(ui::Answer::Yes);
  Press(46);

  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, document->MsgRemoveEntityByRelatedButAsk);
  EXPECT_FALSE(Entity(refined));
  EXPECT_FALSE(document->Nets().selectSingleNode("Net[NetId='" + subNet + "']"));
  EXPECT_FALSE(document->CanUndo());
}

// Covers the two ways a delete can come to nothing: no selection, and a question answered with No.
// The XML, the shape count, the history and the changed flag must all stay as they were.
TEST_F(DiagramKeys, ADeleteThatRemovesNothingChangesNothing) {
  const std::string refined = Draw("Refined_Activity");
  document->InicializarVector();
  const std::string xml = document->GetDocumentAsXML();
  struct Case {
    const char* shows;
    std::string selected;  // "" selects nothing
    ui::Answer answer;
  };
  for (const Case& c : {Case{"nothing selected", "", ui::Answer::Yes},
                        Case{"the refined activity, declined", refined, ui::Answer::No}}) {
    SCOPED_TRACE(c.shows);
    Flow().deselectAll();
    if (!c.selected.empty()) SelectOnly(c.selected);
    ui.answers.push_back(c.answer);
    window->calls.clear();
    Press(46);
    EXPECT_EQ(document->GetDocumentAsXML(), xml);
    EXPECT_EQ(Flow().nodes().Count(), 1);
    EXPECT_FALSE(window->WasAsked("SetNets"));
    EXPECT_FALSE(document->CanUndo());
    EXPECT_FALSE(document->DocumentChanged());
    // With nothing selected the queued Yes is not needed, and left in place it would answer the
    // question of the next case.
    ui.answers.clear();
  }
}

// A menu item of a profile that stands for the activities of `actIds` (none: a plain item), with
// one function and one filter, and `children` as its sub-menu.
std::string MenuItem(const std::string& key, const std::vector<std::string>& actIds,
                     const std::string& children = "") {
  std::string ids;
  for (const std::string& id : actIds) ids += "<ActId>" + id + "</ActId>";
  // A plain item carries the id 0. It still has its function, which later tells an item drawn
  // plain from one reset by a delete.
  if (actIds.empty()) ids = "<ActId>0</ActId>";
  return "<MenuItem><MenuItemId>1</MenuItemId><Key><![CDATA[" + key + "]]></Key><Type><![CDATA[" +
         (actIds.empty() ? "MenuItem" : "Activity") +
         "]]></Type><Description><Languages/></Description><BusinessProcessProperties>" + ids +
         "<SubProId>0</SubProId><Functions><Function><Properties><Id>1</Id></Properties></Function></"
         "Functions>"
         "<Filters><Filter><FilterId>1</FilterId></Filter></Filters></BusinessProcessProperties><MenuItems>" +
         children + "</MenuItems></MenuItem>";
}

std::string Profile(const std::string& id, const std::string& items) {
  return "<Profile><PrfId><![CDATA[" + id + "]]></PrfId><MenuItems>" + items +
         "</MenuItems><Entities/><Documentation><Languages/></Documentation>"
         "<ExtendedDocumentation><Languages/></ExtendedDocumentation></Profile>";
}

// Four activities, the first three deleted, offered in the menus of three profiles.
class DeleteOfActivities : public DiagramKeys {
 protected:
  // Draws the process afresh: a state leading to the first activity, the second leading to a
  // second state, and the menus.
  void DrawProcess() {
    // Both runs of the comparison have to start from the same fresh process, or their documents
    // would differ for reasons other than the delete.
    Reopen();
    const std::string state = Draw("State", 100, 100);
    activities.clear();
    ids.clear();
    for (int i = 0; i < 4; ++i) {
      activities.push_back(Draw("Activity", 300, 100 + 150 * float(i)));
      ids.push_back(Text(Entity(activities.back()), "ActId"));
    }
    // One deleted activity has a pre-state and another a post-state, so the deletes have links in
    // both directions to clear up.
    Link(state, activities[0]);
    Link(activities[1], Draw("State", 500, 250));
    const std::string profiles =
        "<Profiles>" +
        Profile("Clerk", MenuItem("1-1", {ids[0]}, MenuItem("1-1|2-1", {ids[1]}) + MenuItem("1-1|2-2", {})) +
                             MenuItem("1-2", {ids[0], ids[2]})) +
        Profile("Boss", MenuItem("1-1", {ids[2]}, MenuItem("1-1|2-1", {ids[3]}))) + Profile("Guest", "") +
        "</Profiles>";
    xml::Document menus;
    ASSERT_TRUE(menus.loadXML(profiles));
    // The profiles were parsed into a document of their own, so they are imported into the
    // process's DOM before being appended.
    const xml::Node container = Process().selectSingleNode("Profiles");
    for (const xml::Node& profile : menus.documentElement().childNodes())
      container.appendChild(Dom().importNode(profile, true));
    document->InicializarVector();
  }

  // The document after deleting the first three activities, together or one at a time.
  std::string AfterDeleting(bool together) {
    DrawProcess();
    Flow().deselectAll();
    for (int i = 0; i < 3; ++i) {
      // One at a time, the selection holds a single activity at each of three presses; together,
      // it grows to three before one press.
      if (!together) Flow().deselectAll();
      Flow().nodes().Item(activities[size_t(i)]).setSelected(true);
      if (!together) Press(46);
    }
    if (together) Press(46);
    return document->GetDocumentAsXML();
  }

  // The menu item of the profile by key.
  xml::Node Item(const std::string& profile, const std::string& key) const {
    // The double slash finds the item at any depth of the profile's menu tree.
    return Process().selectSingleNode("Profiles/Profile[PrfId='" + profile + "']//MenuItem[Key='" + key +
                                      "']");
  }

  // Shape keys, parallel to ids: the same index in both means the same activity.
  std::vector<std::string> activities;
  std::vector<std::string> ids;
};

TEST_F(DeleteOfActivities, ASelectionLeavesWhatDeletingOneAtATimeLeaves) {
  const std::string oneAtATime = AfterDeleting(false);
  // Runs last, so the checks below read the document left by the joint delete.
  const std::string together = AfterDeleting(true);
  EXPECT_EQ(together, oneAtATime);

  EXPECT_EQ(Process().selectNodes("Activities/Activity").size(), 1u);
  // Every item that stood for a deleted activity is a plain item now; the others are as drawn.
  struct Case {
    const char* profile;
    const char* key;
    bool reset;
  };
  for (const Case& c :
       {Case{"Clerk", "1-1", true}, Case{"Clerk", "1-1|2-1", true}, Case{"Clerk", "1-2", true},
        Case{"Boss", "1-1", true}, Case{"Clerk", "1-1|2-2", false}, Case{"Boss", "1-1|2-1", false}}) {
    SCOPED_TRACE(std::string(c.profile) + " " + c.key);
    const xml::Node item = Item(c.profile, c.key);
    ASSERT_TRUE(item);
    // The type is plain either because the item was reset or because it was drawn so, as
    // \"1-1|2-2\" was. Of the six, Boss \"1-1|2-1\" alone keeps its activity type.
    EXPECT_EQ(Text(item, "Type") == "MenuItem", c.reset || std::string(c.key) == "1-1|2-2");
    // A reset item loses its functions, while an untouched one keeps function 1.
    EXPECT_EQ(Text(item, "BusinessProcessProperties/Functions/Function/Properties/Id"),
              c.reset ? "(none)" : "1");
    if (c.reset) {
      EXPECT_EQ(Text(item, "BusinessProcessProperties/ActId"), "0");
    }
  }
  EXPECT_EQ(Text(Item("Boss", "1-1|2-1"), "BusinessProcessProperties/ActId"), ids[3]);
}

}  // namespace
