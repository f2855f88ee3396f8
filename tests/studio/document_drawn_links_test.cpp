#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "diagram/diagram_codes.h"
#include "diagram/user_edits.h"
#include "diagram_mouse.h"
#include "model_drawing.h"

namespace {

using studio_test::ModelDrawing;

constexpr int16_t kLeft = 1;
constexpr const char* kDefaultScript = "Function EvalCondition\r\n\tEvalCondition=True\r\nEnd Function";

std::string WithoutCarriageReturns(std::string text) {
  std::erase(text, '\r');
  return text;
}

// Links the user draws with the mouse on the empty process: the control draws its own link from
// the shape pressed to the shape the button comes up over, then the document takes the release.
class LinksDrawnByMouse : public ModelDrawing {
 protected:
  // The shapes drawn so far are where the history starts: nothing to undo.
  void Settle() {
    document->InicializarVector();
    ASSERT_FALSE(document->CanUndo());
    events.clear();
  }

  void DrawByMouse(const std::string& from, const std::string& to) {
    diagram::FlowDiagram& flow = Flow();
    flow.beginAction();
    diagram::FlowNode& destination = flow.nodes().Item(to);
    diagram::DrawLink(flow, flow.nodes().Item(from), destination);
    studio_test::Release(flow, kLeft, studio_test::InsideOf(flow, destination));
  }

  // The diagram's links from one shape to another.
  int32_t DiagramLinks(const std::string& from, const std::string& to) const {
    int32_t count = 0;
    for (const diagram::FlowLink& link : Flow().links())
      if (link.Org().Key() == from && link.Dst().Key() == to) ++count;
    return count;
  }
  std::vector<xml::Node> NetLinks(const std::string& from, const std::string& to) const {
    return Entity(from).selectNodes("OutLinks/Link[EntityDstId='" + to.substr(2) + "']");
  }
  std::string Id(const std::string& key, const char* field) const { return Text(Entity(key), field); }
};

// An allowed pair and what the model makes of it.
struct AllowedCase {
  const char* name;
  const char* origin;
  const char* destination;
  // The destination's pre-state guarded by the state's new default condition, the origin's
  // post-state, or nothing in the model.
  enum { kPreState, kPostState, kNone } model;
  // The connector the destination's sub-net gains for the origin; null for none.
  const char* connector;
};

void PrintTo(const AllowedCase& c, std::ostream* out) { *out << c.name; }

const AllowedCase kAllowed[] = {
    {"StateToActivity", "State", "Activity", AllowedCase::kPreState, nullptr},
    {"ActivityToState", "Activity", "State", AllowedCase::kPostState, nullptr},
    // The sub-net's input connector stands for the state there.
    {"StateToRefinedActivity", "State", "Refined_Activity", AllowedCase::kNone, "InputEntity"},
};

class AllowedLinks : public LinksDrawnByMouse, public testing::WithParamInterface<AllowedCase> {};

TEST_P(AllowedLinks, AreDrawnOnceWrittenOnceGivenTheirModelAndMakeOneUndoStep) {
  const AllowedCase& c = GetParam();
  const std::string origin = Draw(c.origin, 100, 100);
  const std::string destination = Draw(c.destination, 300, 100);
  Settle();
  const std::string before = document->GetDocumentAsXML();

  DrawByMouse(origin, destination);

  // The control's own link gave way to the one the net drew, keyed by the new out-link.
  EXPECT_EQ(Flow().linkCount(), 1);
  EXPECT_EQ(DiagramLinks(origin, destination), 1);
  const std::vector<xml::Node> written = NetLinks(origin, destination);
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(Entity(origin).selectNodes("OutLinks/Link").size(), 1u);
  const std::string linkKey = "K|" + Text(written[0], "LinkId");
  ASSERT_NE(Flow().findLink(linkKey), nullptr);
  EXPECT_EQ(&Flow().findLink(linkKey)->Dst(), &Flow().nodes().Item(destination));

  if (c.model == AllowedCase::kPreState) {
    const std::string state = Id(origin, "SttId");
    const std::string activity = Id(destination, "ActId");
    EXPECT_EQ(Text(written[0], "SttId") + ":" + Text(written[0], "ConditionId"), state + ":1");
    EXPECT_EQ(Text(ModelItem("Activities/Activity[ActId='" + activity + "']"), "PreStates/State/SttId"),
              state);
    const xml::Node condition = ModelItem("States/State[SttId='" + state + "']/Conditions/Condition");
    ASSERT_TRUE(condition);
    EXPECT_EQ(Text(condition, "ConditionId"), "1");
    EXPECT_EQ(Text(condition, "EvalCode"), kDefaultScript);
  } else if (c.model == AllowedCase::kPostState) {
    const std::string activity = Id(origin, "ActId");
    EXPECT_EQ(Text(ModelItem("Activities/Activity[ActId='" + activity + "']"), "PosStates/State/SttId"),
              Id(destination, "SttId"));
  }
  if (c.connector) {
    const xml::Node subNet =
        document->Nets().selectSingleNode("Net[NetId='" + Id(destination, "SubNetId") + "']");
    ASSERT_TRUE(subNet);
    const xml::Node made =
        subNet.selectSingleNode("Entities/Entity[EntityParentId='" + origin.substr(2) + "']");
    ASSERT_TRUE(made);
    EXPECT_EQ(Text(made, "Type"), c.connector);
  }

  EXPECT_TRUE(document->DocumentChanged());
  EXPECT_TRUE(ui.messages.empty());
  ASSERT_TRUE(document->CanUndo());
  const std::string drawn = document->GetDocumentAsXML();
  document->Undo();
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_FALSE(document->CanUndo());
  EXPECT_EQ(Flow().linkCount(), 0);
  document->Redo();
  // A restored state is parsed again, which reads each line break of the condition's script as "\n".
  EXPECT_TRUE(WithoutCarriageReturns(document->GetDocumentAsXML()) == WithoutCarriageReturns(drawn));
  EXPECT_EQ(DiagramLinks(origin, destination), 1);
}

INSTANTIATE_TEST_SUITE_P(Pairs, AllowedLinks, testing::ValuesIn(kAllowed), testing::PrintToStringParamName());

// What a case draws before its link: shapes with their model objects, links taken whole.
struct Drawer {
  std::function<std::string(const char*, float, float)> shape;
  std::function<void(const std::string&, const std::string&)> link;
};

// A pair the rules refuse, after what was drawn before it.
struct RefusedCase {
  const char* name;
  // Draws the shapes (and any links before) and returns the keys of the link to draw.
  std::function<std::pair<std::string, std::string>(const Drawer&)> setUp;
};

void PrintTo(const RefusedCase& c, std::ostream* out) { *out << c.name; }

const RefusedCase kRefused[] = {
    {"ActivityToActivity",
     [](const Drawer& d) {
       return std::pair{d.shape("Activity", 100, 100), d.shape("Activity", 300, 100)};
     }},
    {"StateToState",
     [](const Drawer& d) {
       return std::pair{d.shape("State", 100, 100), d.shape("State", 300, 100)};
     }},
    // Back along a link that joins a refined activity with a state.
    {"OppositeOfARefinedActivitysLink",
     [](const Drawer& d) {
       const std::string refined = d.shape("Refined_Activity", 100, 100);
       const std::string state = d.shape("State", 300, 100);
       d.link(refined, state);
       return std::pair{state, refined};
     }},
    // An initial activity reaches one sub-process only.
    {"SecondSubProcessOfAnInitialActivity",
     [](const Drawer& d) {
       const std::string initial = d.shape("Initial_Activity", 100, 100);
       d.link(initial, d.shape("Subprocess", 300, 100));
       return std::pair{initial, d.shape("Subprocess", 300, 300)};
     }},
};

class RefusedLinks : public LinksDrawnByMouse, public testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedLinks, VanishWithoutATraceOrAMessage) {
  const Drawer drawer{[this](const char* kind, float x, float y) { return Draw(kind, x, y); },
                      [this](const std::string& from, const std::string& to) { Link(from, to); }};
  const auto [origin, destination] = GetParam().setUp(drawer);
  Settle();
  const std::string before = document->GetDocumentAsXML();
  const int32_t links = Flow().linkCount();
  const int32_t drawnBefore = DiagramLinks(origin, destination);

  DrawByMouse(origin, destination);

  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_EQ(Flow().linkCount(), links);
  EXPECT_EQ(DiagramLinks(origin, destination), drawnBefore);
  EXPECT_EQ(Flow().SelectedLink(), nullptr);
  EXPECT_FALSE(document->CanUndo());
  EXPECT_FALSE(logged("Undo on"));
  EXPECT_FALSE(document->DocumentChanged());
  EXPECT_TRUE(ui.messages.empty());
}

INSTANTIATE_TEST_SUITE_P(Pairs, RefusedLinks, testing::ValuesIn(kRefused), testing::PrintToStringParamName());

// A link the control drew between shapes the net does not hold cannot be judged: the error is
// reported, and the control's link is gone all the same, so nothing the net lacks stays drawn.
TEST_F(LinksDrawnByMouse, ALinkThatCannotBeJudgedIsReportedAndLeavesNothing) {
  const std::string state = Draw("State", 100, 100);
  diagram::FlowNode& stranger = Flow().nodes().Add(300, 100, 60, 40);
  stranger.setKey("K|x");
  stranger.setTag("Activity");
  Settle();
  const std::string before = document->GetDocumentAsXML();

  DrawByMouse(state, "K|x");

  EXPECT_EQ(Flow().linkCount(), 0);
  EXPECT_TRUE(document->GetDocumentAsXML() == before);
  EXPECT_FALSE(document->CanUndo());
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_NE(ui.messages[0].text.find("cDocument.AddFlow_MouseUp()"), std::string::npos)
      << ui.messages[0].text;
}

}  // namespace
