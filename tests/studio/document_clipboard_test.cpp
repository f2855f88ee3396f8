#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "com/com_error.h"
#include "diagram/diagram_file.h"
#include "diagram/geometry.h"
#include "model_drawing.h"

namespace {

using studio_test::FakeDocumentWindow;
using studio_test::ModelDrawing;

// Copy, cut, paste and duplicate on the empty process of the fixtures; every document of a test
// shares one clipboard, as the windows of the program share the system clipboard.
class DocumentClipboard : public ModelDrawing {
 protected:
  // A shape drawn whole with its left and top edges at (`left`, `top`).
  std::string DrawAt(const std::string& kind, double left, double top) {
    const std::string key = Draw(kind);
    Flow().nodes().Item(key).setLeft(left);
    Flow().nodes().Item(key).setTop(top);
    return key;
  }
  void Select(const std::vector<std::string>& keys) {
    Flow().deselectAll();
    for (const std::string& key : keys) Flow().nodes().Item(key).setSelected(true);
  }
  std::vector<std::string> Keys() const {
    std::vector<std::string> keys;
    for (const diagram::FlowNode& node : Flow().nodes()) keys.push_back(node.Key());
    return keys;
  }
  std::vector<std::string> PastedKinds() const {
    std::vector<std::string> kinds;
    for (const diagram::FlowNode* node : Flow().SelNodes()) kinds.push_back(node->Tag());
    return kinds;
  }
  int32_t Count(const std::string& path) const { return int32_t(Process().selectNodes(path).size()); }
};

// Where a paste lands: the pasted shapes keep their layout, and the link between them its bend;
// their box starts where a button was pressed last on the diagram, 20 right of and below where
// they stood when none was, and below the net's title where it would cover it.
TEST_F(DocumentClipboard, PastedShapesLandAtTheLastPressOrBesideTheirSourceNeverOverTheTitle) {
  const std::string activity = DrawAt("Activity", 300, 200);
  const std::string state = DrawAt("State", 500, 260);
  Link(activity, state);
  const diagram::Point bend{420, 150};  // 120 right of the activity's left edge, 50 above its top
  (*Flow().nodes().Item(activity).OutLinks().begin()).ExtraPoints().Add(bend.X, bend.Y);
  // The net's title, as the diagram of a net shows it.
  diagram::FlowNode* title = &Flow().nodes().Add(10, 10, 200, 40);
  title->setTag("TitleEntity");
  const double titleLeft = title->Left();
  const double titleTop = title->Top();
  const double belowTitle = title->Top() + title->Height() + 20;
  struct Case {
    const char* name;
    std::optional<diagram::Point> press;
    diagram::Point first;
  };
  const Case cases[] = {
      {"no press", std::nullopt, {320, 220}},
      {"a press on the empty diagram", diagram::Point{50, 400}, {50, 400}},
      {"a press on the title", diagram::Point{titleLeft + 1, titleTop + 1}, {titleLeft + 1, belowTitle}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.press) Flow().MouseDownEvent.Raise(1, 0, float(c.press->X), float(c.press->Y));
    Select({activity, state});
    document->Copy();
    ASSERT_TRUE(document->Paste());
    const std::vector<diagram::FlowNode*> pasted = Flow().SelNodes();
    ASSERT_EQ(pasted.size(), 2u);
    EXPECT_DOUBLE_EQ(pasted[0]->Left(), c.first.X);
    EXPECT_DOUBLE_EQ(pasted[0]->Top(), c.first.Y);
    EXPECT_DOUBLE_EQ(pasted[1]->Left(), c.first.X + 200);
    EXPECT_DOUBLE_EQ(pasted[1]->Top(), c.first.Y + 60);
    ASSERT_EQ(pasted[0]->OutLinks().Count(), 1);
    const diagram::LinkPoints& points = (*pasted[0]->OutLinks().begin()).ExtraPoints();
    ASSERT_EQ(points.Count(), 3);
    EXPECT_DOUBLE_EQ(points.Item(1).X, c.first.X + 120);
    EXPECT_DOUBLE_EQ(points.Item(1).Y, c.first.Y - 50);
    EXPECT_EQ(title->Left(), titleLeft);
    EXPECT_EQ(title->Top(), titleTop);
  }
}

TEST_F(DocumentClipboard, PastedShapesGetNewIdsAndNewModelObjects) {
  const std::string activity = DrawAt("Activity", 300, 200);
  const std::string state = DrawAt("State", 500, 260);
  Link(activity, state);
  const std::string actId = Text(Entity(activity), "ActId");
  Select({activity, state});
  document->Copy();
  ASSERT_TRUE(document->Paste());

  const std::vector<diagram::FlowNode*> pasted = Flow().SelNodes();
  ASSERT_EQ(pasted.size(), 2u);
  EXPECT_EQ(PastedKinds(), (std::vector<std::string>{"Activity", "State"}));
  ASSERT_EQ(Flow().SelLinks().size(), 1u);
  // New keys, each standing for an entity of the net at its pasted place.
  const std::set<std::string> before{activity, state};
  for (const diagram::FlowNode* node : pasted) {
    EXPECT_FALSE(before.contains(node->Key())) << node->Key();
    EXPECT_EQ(Text(Entity(node->Key()), "Properties/CoordX"), std::to_string(int(node->Left())));
  }
  // A new activity whose post-state is the new state.
  const std::string newActId = Text(Entity(pasted[0]->Key()), "ActId");
  const std::string newSttId = Text(Entity(pasted[1]->Key()), "SttId");
  EXPECT_NE(newActId, actId);
  EXPECT_EQ(Count("Activities/Activity"), 2);
  EXPECT_EQ(Count("States/State"), 2);
  EXPECT_EQ(Text(ModelItem("Activities/Activity[ActId='" + newActId + "']"), "PosStates/State/SttId"),
            newSttId);
  // The document changed; the undo step is the caller's.
  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_FALSE(document->CanUndo());
}

TEST_F(DocumentClipboard, TheSameActivityPastedTwiceGivesTwoEntitiesAndTwoActivities) {
  Select({Draw("Activity")});
  document->Copy();
  ASSERT_TRUE(document->Paste());
  const std::string first = Flow().SelectedNode()->Key();
  ASSERT_TRUE(document->Paste());
  const std::string second = Flow().SelectedNode()->Key();

  EXPECT_NE(first, second);
  EXPECT_NE(Text(Entity(first), "ActId"), Text(Entity(second), "ActId"));
  EXPECT_EQ(Count("Activities/Activity"), 3);
  EXPECT_EQ(Flow().nodes().Count(), 3);
}

// The copy of a refined activity pasted beside it brings a copy of its sub-net, a net of its own.
TEST_F(DocumentClipboard, APastedRefinedActivityGetsASubNetOfItsOwn) {
  const std::string before = Draw("State");
  const std::string refined = Draw("Refined_Activity");
  const std::string after = Draw("State");
  Link(before, refined);
  Link(refined, after);
  const std::string copiedSubNet = Text(Entity(refined), "SubNetId");
  const std::string title =
      Text(document->Nets().selectSingleNode("Net[NetId='" + copiedSubNet + "']"), "Description");
  Select({before, refined, after});
  document->Copy();
  window->calls.clear();
  ASSERT_TRUE(document->Paste());

  const std::vector<diagram::FlowNode*> pasted = Flow().SelNodes();
  ASSERT_EQ(pasted.size(), 3u);
  const std::string subNetId = Text(Entity(pasted[1]->Key()), "SubNetId");
  EXPECT_NE(subNetId, copiedSubNet);
  const xml::Node subNet = document->Nets().selectSingleNode("Net[NetId='" + subNetId + "']");
  ASSERT_TRUE(subNet);
  EXPECT_EQ(Text(subNet, "NetParentId"), std::to_string(document->CurrentNetId()));
  EXPECT_EQ(Text(subNet, "Description"), title);
  // One connector for each pasted link, standing for the pasted shape at its other end.
  EXPECT_EQ(Text(subNet, "Entities/Entity[Type='InputEntity']/EntityParentId"), pasted[0]->Key().substr(2));
  EXPECT_EQ(Text(subNet, "Entities/Entity[Type='OutputEntity']/EntityParentId"), pasted[2]->Key().substr(2));
  EXPECT_EQ(subNet.selectNodes("Entities/Entity").size(), 3u);
  EXPECT_TRUE(window->WasAsked("RefreshNets " + std::to_string(document->CurrentNetId())));
}

TEST_F(DocumentClipboard, TitlesInputsAndOutputsAreNeverCopied) {
  const std::string before = Draw("State");
  const std::string refined = Draw("Refined_Activity");
  const std::string after = Draw("State");
  Link(before, refined);
  Link(refined, after);
  EnterSubNet(refined);
  Draw("Activity");
  Flow().selectAll();
  ASSERT_EQ(Flow().SelNodes().size(), 4u);  // the title, the input, the output and the activity
  document->Copy();
  EXPECT_EQ(Flow().SelNodes().size(), 1u);
  ASSERT_TRUE(document->Paste());
  EXPECT_EQ(PastedKinds(), (std::vector<std::string>{"Activity"}));

  // With only fixed shapes selected nothing is copied: the clipboard keeps the activity.
  Flow().deselectAll();
  for (diagram::FlowNode& node : Flow().nodes())
    if (node.Tag() != "Activity") node.setSelected(true);
  document->Copy();
  ASSERT_TRUE(document->Paste());
  EXPECT_EQ(PastedKinds(), (std::vector<std::string>{"Activity"}));
}

TEST_F(DocumentClipboard, ACopyPastesIntoAnotherDocument) {
  const std::string activity = Draw("Activity");
  Link(Draw("State"), activity);
  Flow().selectAll();
  document->Copy();
  const std::string source = document->GetDocumentAsXML();

  const std::string path = folder.file("second.wfz");
  testkit::CopyTree(testkit::Fixture("studio/model_blank.wfz"), path);
  FakeDocumentWindow* first = window;
  std::unique_ptr<cDocument> second = Open(path);
  ASSERT_NE(window, first);
  ASSERT_TRUE(second->Paste());

  EXPECT_EQ(window->diagram.SelNodes().size(), 2u);
  EXPECT_EQ(window->diagram.SelLinks().size(), 1u);
  const xml::Node process = second->GetBusinessProcess()->GetBPXml();
  EXPECT_EQ(process.selectNodes("Activities/Activity").size(), 1u);
  EXPECT_EQ(process.selectNodes("Activities/Activity/PreStates/State").size(), 1u);
  EXPECT_EQ(second->CurrentNet().selectNodes("Entities/Entity[Type='Activity']").size(), 1u);
  // The first document is as it was.
  EXPECT_EQ(document->GetDocumentAsXML(), source);
}

TEST_F(DocumentClipboard, NothingToPasteChangesNothing) {
  Draw("Activity");
  Flow().deselectAll();
  const std::string xml = document->GetDocumentAsXML();
  struct Case {
    const char* shows;
    const char* content;  // null: nothing on the clipboard
  };
  for (const Case& c :
       {Case{"an empty clipboard", nullptr}, Case{"text of another program", "Activity"},
        Case{"a diagram without shapes", "<Diagram/>"}, Case{"a broken diagram", "<Diagram><Node>"}}) {
    SCOPED_TRACE(c.shows);
    clipboard->clear();
    if (c.content) clipboard->setContent(c.content);
    EXPECT_FALSE(document->Paste());
    EXPECT_EQ(document->GetDocumentAsXML(), xml);
    EXPECT_EQ(Flow().nodes().Count(), 1);
    EXPECT_FALSE(document->DocumentChanged());
  }
}

TEST_F(DocumentClipboard, AfterDuplicatePasteChangesNothingUntilTheNextCopy) {
  const std::string activity = DrawAt("Activity", 300, 200);
  Select({activity});
  ASSERT_TRUE(document->Duplicate());
  ASSERT_EQ(Flow().SelNodes().size(), 1u);
  EXPECT_NE(Flow().SelectedNode()->Key(), activity);
  EXPECT_EQ(Flow().SelectedNode()->Left(), 320);
  EXPECT_EQ(Count("Activities/Activity"), 2);
  EXPECT_FALSE(clipboard->content());

  const std::string xml = document->GetDocumentAsXML();
  EXPECT_FALSE(document->Paste());
  EXPECT_EQ(document->GetDocumentAsXML(), xml);
  // Nothing selected: nothing is duplicated, and what was copied before stays on the clipboard.
  Select({activity});
  document->Copy();
  Flow().deselectAll();
  EXPECT_FALSE(document->Duplicate());
  EXPECT_EQ(document->GetDocumentAsXML(), xml);
  EXPECT_TRUE(document->Paste());
  EXPECT_EQ(Count("Activities/Activity"), 3);
}

// An element as a reader of its text gives it, line breaks as a file's reader gives them: the way
// a copy travels on the clipboard.
std::string AsRead(const xml::Node& element) {
  xml::Document read;
  EXPECT_TRUE(read.loadXML(element.xml()));
  return read.documentElement().xml();
}

// A cut and a paste is a move: the shapes come back with their ids, their model objects and the
// condition of their link as they were; only a second paste, whose ids would collide, gets new
// ones, with copies of the same.
TEST_F(DocumentClipboard, CutThenPasteGivesBackTheIdsModelObjectsAndConditions) {
  const std::string state = Draw("State");
  const std::string activity = Draw("Activity");
  Link(state, activity);
  const std::string sttId = Text(Entity(state), "SttId");
  const std::string actId = Text(Entity(activity), "ActId");
  const std::string condition = Text(Entity(state), "OutLinks/Link/ConditionId");
  const xml::Node guard =
      ModelItem("States/State[SttId='" + sttId + "']/Conditions/Condition").cloneNode(true);
  const xml::Node moved = ModelItem("Activities/Activity[ActId='" + actId + "']").cloneNode(true);
  Select({state, activity});
  document->Cut();
  EXPECT_EQ(Flow().nodes().Count(), 0);
  EXPECT_EQ(Count("States/State"), 0);
  EXPECT_EQ(Count("Activities/Activity"), 0);
  EXPECT_TRUE(document->CanUndo());

  ASSERT_TRUE(document->Paste());
  std::vector<diagram::FlowNode*> pasted = Flow().SelNodes();
  ASSERT_EQ(pasted.size(), 2u);
  EXPECT_EQ(pasted[0]->Key(), state);
  EXPECT_EQ(pasted[1]->Key(), activity);
  EXPECT_EQ(Text(Entity(state), "SttId"), sttId);
  EXPECT_EQ(Text(Entity(activity), "ActId"), actId);
  EXPECT_EQ(Text(Entity(state), "OutLinks/Link/ConditionId"), condition);
  EXPECT_EQ(ModelItem("States/State[SttId='" + sttId + "']/Conditions/Condition").xml(), AsRead(guard));
  EXPECT_EQ(ModelItem("Activities/Activity[ActId='" + actId + "']").xml(), AsRead(moved));

  ASSERT_TRUE(document->Paste());
  pasted = Flow().SelNodes();
  ASSERT_EQ(pasted.size(), 2u);
  for (const diagram::FlowNode* node : pasted) EXPECT_TRUE(node->Key() != state && node->Key() != activity);
  const std::string newSttId = Text(Entity(pasted[0]->Key()), "SttId");
  const std::string newActId = Text(Entity(pasted[1]->Key()), "ActId");
  EXPECT_NE(newSttId, sttId);
  EXPECT_NE(newActId, actId);
  // The pasted link carries the copied condition of the new state, the new activity's pre-state.
  const std::string newCondition = Text(Entity(pasted[0]->Key()), "OutLinks/Link/ConditionId");
  const xml::Node copiedGuard = ModelItem("States/State[SttId='" + newSttId +
                                          "']/Conditions/Condition[ConditionId='" + newCondition + "']");
  ASSERT_TRUE(copiedGuard);
  EXPECT_EQ(copiedGuard.selectSingleNode("EvalCode").xml(), AsRead(guard.selectSingleNode("EvalCode")));
  EXPECT_EQ(Text(copiedGuard, "NotifyEntity/ActId"), newActId);
  EXPECT_EQ(Text(ModelItem("Activities/Activity[ActId='" + newActId + "']"), "PreStates/State/SttId"),
            newSttId);
}

// A cut whose deletion keeps some of the cut shapes: a refined activity stays with the state
// linked to it, whether the deletion leaves it out or the user declines to delete it with its
// sub-net, while a free activity and state linked to each other may go. The clipboard holds what
// went and nothing that stayed, so a paste brings back each removed shape once; after a cut that
// removed nothing it holds the copy of the selection, as a copy leaves it.
TEST_F(DocumentClipboard, ACutPutsOnTheClipboardOnlyWhatItRemoved) {
  struct Case {
    const char* name;
    // The shapes selected, in that order: the last one is the current shape, which the deletion
    // takes first and asks about when it is the refined activity.
    std::vector<const char*> selected;
    std::vector<std::string> stayed;  // of the selected ones, in the same order
    std::vector<std::string> pasted;
    int32_t pastedLinks;
  };
  const Case cases[] = {
      {"the refined activity left out",
       {"refined", "before", "activity", "state"},
       {"refined", "before"},
       {"Activity", "State"},
       1},
      {"the refined activity declined",
       {"before", "activity", "state", "refined"},
       {"before", "refined"},
       {"Activity", "State"},
       1},
      {"the current state deleted, the refined activity left out",
       {"refined", "before"},
       {"refined"},
       {"State"},
       0},
      {"nothing removed", {"before", "refined"}, {"before", "refined"}, {"State", "Refined_Activity"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Reopen();
    std::map<std::string, std::string> keys{{"before", Draw("State")},
                                            {"refined", Draw("Refined_Activity")},
                                            {"activity", Draw("Activity")},
                                            {"state", Draw("State")}};
    Link(keys["before"], keys["refined"]);
    Link(keys["activity"], keys["state"]);
    // What the clipboard held before the cut: a copy of the activity.
    Select({keys["activity"]});
    document->Copy();
    Flow().deselectAll();
    for (const char* name : c.selected) Flow().nodes().Item(keys[name]).setSelected(true);
    const size_t nets = document->Nets().selectNodes("Net").size();
    document->Cut();

    std::vector<std::string> stayed;
    for (const char* name : c.selected)
      if (Flow().nodes().find(keys[name])) stayed.push_back(name);
    EXPECT_EQ(stayed, c.stayed);
    const int32_t shapes = Flow().nodes().Count();
    ASSERT_TRUE(document->Paste());
    EXPECT_EQ(PastedKinds(), c.pasted);
    EXPECT_EQ(int32_t(Flow().SelLinks().size()), c.pastedLinks);
    EXPECT_EQ(Flow().nodes().Count(), shapes + int32_t(c.pasted.size()));
    // Only a paste of the copy itself brings a second refined activity, with a net of its own.
    const int32_t copies = int32_t(std::count(c.pasted.begin(), c.pasted.end(), "Refined_Activity"));
    int32_t refined = 0;
    for (const diagram::FlowNode& node : Flow().nodes()) refined += node.Tag() == "Refined_Activity";
    EXPECT_EQ(refined, 1 + copies);
    EXPECT_EQ(document->Nets().selectNodes("Net").size(), nets + size_t(copies));
  }
}

// Shapes copied from a process whose net already holds a second link in the same direction
// between the same two shapes, to an activity and to a state: the pasted links give the model one
// pre-state guarded by one new condition, and one post-state, as a single link each would.
TEST_F(DocumentClipboard, PastedLinksTwiceBetweenTheSameShapesGiveTheModelOneEntryEach) {
  const std::string state = Draw("State");
  const std::string activity = Draw("Activity");
  const std::string after = Draw("State");
  Link(state, activity);
  NetLink(state, activity);
  Link(activity, after);
  NetLink(activity, after);
  Select({state, activity, after});
  document->Copy();
  ASSERT_TRUE(document->Paste());

  const std::vector<diagram::FlowNode*> pasted = Flow().SelNodes();
  ASSERT_EQ(pasted.size(), 3u);
  ASSERT_EQ(pasted[0]->OutLinks().Count(), 2);
  ASSERT_EQ(pasted[1]->OutLinks().Count(), 2);
  const std::string sttId = Text(Entity(pasted[0]->Key()), "SttId");
  const std::string actId = Text(Entity(pasted[1]->Key()), "ActId");
  const std::string afterId = Text(Entity(pasted[2]->Key()), "SttId");
  const xml::Node pastedActivity = ModelItem("Activities/Activity[ActId='" + actId + "']");
  ASSERT_TRUE(pastedActivity);
  ASSERT_EQ(pastedActivity.selectNodes("PreStates/State").size(), 1u);
  EXPECT_EQ(Text(pastedActivity, "PreStates/State/SttId"), sttId);
  const std::string condition = Text(pastedActivity, "PreStates/State/ConditionId");
  const xml::Node pastedState = ModelItem("States/State[SttId='" + sttId + "']");
  ASSERT_EQ(pastedState.selectNodes("Conditions/Condition").size(), 1u);
  EXPECT_EQ(Text(pastedState, "Conditions/Condition/ConditionId"), condition);
  EXPECT_EQ(Entity(pasted[0]->Key()).selectNodes("OutLinks/Link[ConditionId='" + condition + "']").size(),
            1u);
  ASSERT_EQ(pastedActivity.selectNodes("PosStates/State").size(), 1u);
  EXPECT_EQ(Text(pastedActivity, "PosStates/State/SttId"), afterId);
}

// A paste that fails part-way: the model's id counter runs out at the second shape, or the graph's
// net counter at the refined activity's sub-net, after the net has taken every pasted shape.
struct Failure {
  const char* shows;
  const char* counter;
  int32_t value;
  const char* second;
};

void PrintTo(const Failure& failure, std::ostream* out) { *out << failure.shows; }

class FailingPaste : public DocumentClipboard, public testing::WithParamInterface<Failure> {};

TEST_P(FailingPaste, LeavesBothDocumentsAsTheyWere) {
  Draw("Activity");
  Draw(GetParam().second);
  Flow().selectAll();
  document->Copy();
  FakeDocumentWindow* first = window;
  const std::string source = document->GetDocumentAsXML();

  // The same process open twice: every pasted id would collide and is taken from a counter.
  const std::string path = folder.file("second.wfz");
  testkit::WriteAll(path, source);
  std::unique_ptr<cDocument> target = Open(path);
  target->Nets()
      .ownerDocument()
      .selectSingleNode(GetParam().counter)
      .setText(std::to_string(GetParam().value));
  const std::string targetXml = target->GetDocumentAsXML();
  const size_t shapes = window->diagram.nodes().Count();

  try {
    target->Paste();
    ADD_FAILURE() << "the paste did not fail";
  } catch (const com::ComError& error) {
    EXPECT_EQ(error.number(), 6);
    EXPECT_NE(error.source().find(" cDocument.Paste() "), std::string::npos) << error.source();
  }
  EXPECT_EQ(target->GetDocumentAsXML(), targetXml);
  EXPECT_EQ(size_t(window->diagram.nodes().Count()), shapes);
  EXPECT_EQ(window->diagram.linkCount(), 0);
  EXPECT_EQ(shapes, 2u);
  EXPECT_FALSE(target->DocumentChanged());
  EXPECT_FALSE(target->CanUndo());
  EXPECT_EQ(document->GetDocumentAsXML(), source);
  EXPECT_EQ(first->diagram.nodes().Count(), 2);

  // The restored document is the one in use: with room in the counter the paste goes through,
  // and its activities land in the document's own model.
  target->Nets().ownerDocument().selectSingleNode(GetParam().counter).setText("50");
  ASSERT_TRUE(target->Paste());
  const xml::Document dom = target->Nets().ownerDocument();
  for (const diagram::FlowNode* node : window->diagram.SelNodes()) {
    if (node->Tag() != "Activity") continue;
    const std::string actId = Text(EntityOf(target->CurrentNet(), node->Key()), "ActId");
    EXPECT_TRUE(dom.selectSingleNode(
        "/BPDefinition/KorvanBPEngine/BusinessProcess/Activities/Activity[ActId='" + actId + "']"))
        << actId;
  }
  EXPECT_EQ(target->GetDocumentAsXML(), dom.xml());
}

INSTANTIATE_TEST_SUITE_P(DocumentClipboard, FailingPaste,
                         testing::Values(Failure{"model counter",
                                                 "/BPDefinition/KorvanBPEngine/BusinessProcess/LastEntityId",
                                                 std::numeric_limits<int32_t>::max() - 1, "Activity"},
                                         Failure{"net counter", "/BPDefinition/KorvanBPGraph/LastNetId",
                                                 std::numeric_limits<int32_t>::max(), "Refined_Activity"}),
                         [](const testing::TestParamInfo<Failure>& info) {
                           return std::string(info.param.shows[0] == 'm' ? "ModelCounter" : "NetCounter");
                         });

// A payload another program left on the clipboard in the diagram's format: an activity linked to
// a shape of a kind the program's own copy never writes.
struct ForeignPayload {
  const char* name;
  const char* kind;
};

class ForeignPaste : public DocumentClipboard, public testing::WithParamInterface<ForeignPayload> {};

TEST_P(ForeignPaste, IsRefusedNamingTheKindAndTheDocumentStaysByteForByte) {
  Select({Draw("Activity")});
  diagram::FlowDiagram source;
  diagram::FlowNode& activity = source.nodes().Add(40, 60, 100, 50);
  activity.setTag("Activity");
  diagram::FlowNode& foreign = source.nodes().Add(300, 60, 100, 50);
  foreign.setTag(GetParam().kind);
  activity.OutLinks().Add(foreign);
  clipboard->setContent(diagram::WriteDiagram(source));
  const std::string before = document->GetDocumentAsXML();
  const std::string drawn = diagram::WriteDiagram(Flow());
  ui.messages.clear();

  EXPECT_FALSE(document->Paste());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].text, document->MsgDocPasteRefused + " " + GetParam().kind);
  EXPECT_EQ(document->GetDocumentAsXML(), before);
  EXPECT_EQ(diagram::WriteDiagram(Flow()), drawn) << "the diagram and its selection stay";
  EXPECT_FALSE(document->CanUndo());
  // Duplicating the program's own shapes still works: it copies what may be pasted.
  EXPECT_TRUE(document->Duplicate());
}

INSTANTIATE_TEST_SUITE_P(Kinds, ForeignPaste,
                         testing::Values(ForeignPayload{"Title", "TitleEntity"},
                                         ForeignPayload{"Input", "InputEntity"},
                                         ForeignPayload{"Output", "OutputEntity"},
                                         ForeignPayload{"Group", "Group"},
                                         ForeignPayload{"UnknownKind", "Gateway"}),
                         [](const testing::TestParamInfo<ForeignPayload>& info) { return info.param.name; });

}  // namespace
