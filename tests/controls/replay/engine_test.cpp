/*
 * Drives replay::cEngine against in-memory diagrams and records what comes out: events, timer
 * switches, messages and the look of nodes and links. The fixture wires the engine to these
 * recorders; a test then calls load, draws a net together with an instances log, and clicks or
 * starts a replay. No real timer runs, so tests move the replay on by calling Step themselves. The
 * order matters: a definition has to be loaded before a net is drawn, and a log has to be drawn
 * before it can be animated. Several tests take the colours of a plain draw as the reference that
 * a replay must end with.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "General.h"
#include "cEngine.h"
#include "trace_home.h"
#include "ui/recording_ui_services.h"

using replay_test::Look;
using replay_test::LookOf;

namespace {

// The colour expected on a started entity, and on the next line the one for a finished entity.
// They equal the TraceColorInit and TraceColorFinish that the control reports after reading an
// empty property bag.
constexpr int kInit = 255;
constexpr int kFinish = 65280;
// The second number of a Look is the draw colour. An untouched item reads 1 and 0; a marked one
// reads 2 and one of the two colours above.
const Look kPlain{1, 0};
const Look kStarted{2, kInit};
const Look kFinished{2, kFinish};

// An instances log: one instance per list of (entity id, status).
std::string Log(const std::vector<std::vector<std::pair<int, int>>>& instances) {
  std::string xml = "<Instances>";
  // Raised before it is used, so the first instance gets id 101 and the second 102. Log({}) makes
  // no instance and yields an empty Instances element.
  int id = 100;
  for (const auto& entities : instances) {
    xml += "<Instance><InstanceId>" + std::to_string(++id) + "</InstanceId><Entities>";
    // Status 1 stands for started and 2 for finished. Pairs are written in the order given, which
    // matters because a later entry for the same entity overrides an earlier one.
    for (auto [entity, status] : entities)
      xml += "<Entity><EntityId>" + std::to_string(entity) + "</EntityId><Status>" + std::to_string(status) +
             "</Status></Entity>";
    xml += "</Entities></Instance>";
  }
  return xml + "</Instances>";
}

// Every node's and link's look, by key.
std::map<std::string, Look> Looks(const diagram::FlowDiagram& flow) {
  // Nodes and links share one map, so a link with a node's key would replace that node's entry.
  // The top net avoids this: its nodes run from K|1 to K|7 and its links from K|20 to K|24.
  std::map<std::string, Look> looks;
  for (const diagram::FlowNode& node : flow.nodes()) looks[node.Key()] = LookOf(node);
  for (const diagram::FlowLink& link : flow.links()) looks[link.Key()] = LookOf(link);
  return looks;
}

class TraceEngine : public ::testing::Test {
 protected:
  TraceEngine() { wire(*engine); }

  // The engine receives plain pointers to the fixture's members and lambdas that capture the
  // fixture, so it must not outlive them. Each handler writes one line of text, which lets a test
  // compare the whole sequence at once: a click on entity 2 of net 1 gives "EntityClick 1 2
  // Activity".
  void wire(replay::cEngine& e) {
    e.setAddFlow(&flow);
    e.setAddFlowGraphic(&pictures);
    e.setUiServices(&ui);
    // Records each switch of the timer and nothing more; true means started and false means
    // stopped.
    e.setoTimer([this](bool on) { timer.push_back(on); });
    e.GoToNetEvent.Subscribe([this](int32_t net) { events.push_back("GoToNet " + std::to_string(net)); });
    e.EntityClickEvent.Subscribe([this](int32_t net, int32_t id, const std::string& kind) {
      events.push_back("EntityClick " + std::to_string(net) + " " + std::to_string(id) + " " + kind);
    });
    e.LinkClickEvent.Subscribe([this](int32_t net, int32_t org, const std::string& orgKind, int32_t dst,
                                      const std::string& dstKind) {
      events.push_back("LinkClick " + std::to_string(net) + " " + std::to_string(org) + " " + orgKind + " " +
                       std::to_string(dst) + " " + dstKind);
    });
    e.DiagramClickEvent.Subscribe(
        [this](int32_t net) { events.push_back("DiagramClick " + std::to_string(net)); });
    e.ShowMsgIdEvent.Subscribe([this](int32_t id) { events.push_back("ShowMsgId " + std::to_string(id)); });
  }

  // The 1 goes with a definition passed as XML text. Loading draws nothing, so tests still have to
  // call DrawInstancesForNet.
  void load(const std::string& profile = "Clerk") {
    engine->setProfileId(profile);
    engine->SetDefinition(replay_test::DefinitionText(), 1);
  }
  // The engine learns the target of a click from the diagram's selection. Clearing it first keeps
  // an item picked earlier from being taken for the target, and a null item stands for a click on
  // the empty area.
  void clickOn(diagram::FlowItem* item) {
    flow.deselectAll();
    if (item) item->setSelected(true);
    flow.DoClick();
  }
  // Steps until the replay ends; the number of steps taken.
  int runAnimation() {
    int steps = 0;
    // The limit turns a replay that never ends into a failed expectation instead of a hanging
    // test. Without a running replay the result is 0.
    while (engine->Animating() && steps < 10000) {
      engine->Step();
      ++steps;
    }
    return steps;
  }

  // Declared first, so it is built before the other members and destroyed after them.
  replay_test::TraceHome home;
  diagram::FlowDiagram flow;
  diagram::FlowDiagram pictures;
  ui::RecordingUiServices ui;
  std::vector<bool> timer;
  std::vector<std::string> events;
  // Must stay the last member. Members are destroyed in reverse order, and an engine destroyed in
  // mid-replay still calls the timer callback, which writes to the timer vector above.
  std::unique_ptr<replay::cEngine> engine = std::make_unique<replay::cEngine>();
};

TEST_F(TraceEngine, SetDefinitionTakesTheTopNetAndDrawsNothing) {
  load();
  EXPECT_EQ(flow.nodes().Count(), 0);
  EXPECT_EQ(engine->GetDefaultDescription(), "Reclamos");
  EXPECT_FALSE(engine->strXmlBusinessProcessDefinition().empty());
}

TEST_F(TraceEngine, AMalformedDefinitionRaisesTheParsersError) {
  // The element is never closed, so the parser rejects the text. The error must keep its number
  // and gain the name of the engine method in its source.
  com::ComError error = testkit::Catch([&] { engine->SetDefinition("<BPDefinition>", 1); });
  EXPECT_NE(error.number(), 0);
  EXPECT_NE(error.source().find(" - cEngine.SetDefinition() "), std::string::npos);
}

TEST_F(TraceEngine, DrawNetTakesTheNetsColourAndZoomAndHidesFramesWithoutTheRight) {
  load("Guest");
  // Set to a value other than the net's own 90, to show that drawing replaces the zoom. Both axes
  // are checked although only X was changed.
  flow.setXZoom(150);
  engine->DrawInstancesForNet(Log({}), 1, 1);
  EXPECT_EQ(flow.xZoom(), 90);
  EXPECT_EQ(flow.yZoom(), 90);
  EXPECT_EQ(flow.BackColor(), replay::General::GetLongColor("FFFFF0"));
  // The index is the place in the stacking order. For Guest the frame comes last and so lies on
  // top of its shapes; for Clerk it has index 1 and lies beneath them.
  EXPECT_EQ(flow.nodes().Item("K|6").Index(), flow.nodes().Count()) << "the frame covers its shapes";

  load("Clerk");
  engine->DrawInstancesForNet(Log({}), 1, 1);
  // Both draws go to the same diagram, so without clearing there would be 14 nodes.
  EXPECT_EQ(flow.nodes().Count(), 7) << "the earlier drawing is cleared";
  EXPECT_EQ(flow.nodes().Item("K|6").Index(), 1);
}

struct ColouringCase {
  const char* name;
  std::vector<std::vector<std::pair<int, int>>> log;
  std::map<std::string, Look> looks;  // the items that must look so; the rest stay plain
};

// GoogleTest finds this overload through the type's namespace and prints the case name instead of
// the raw bytes, so it has to stay in the same namespace as the struct.
void PrintTo(const ColouringCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class TraceStaticColouring : public TraceEngine, public ::testing::WithParamInterface<ColouringCase> {};

TEST_P(TraceStaticColouring, MarksWhatTheInstancesPassed) {
  load();
  engine->DrawInstancesForNet(Log(GetParam().log), 1, 1);
  // Goes through the whole drawing and not just the listed keys, so a colour on an item that
  // should stay plain fails too.
  for (const auto& [key, look] : Looks(flow)) {
    auto expected = GetParam().looks.find(key);
    EXPECT_EQ(look, expected == GetParam().looks.end() ? kPlain : expected->second) << key;
  }
}

// In FinishedColoursOutLinksToVisitedOnly, 2 is finished and 4 started, so link 24 between them is
// coloured although 4 is not done. With the statuses swapped, 2 has not been left yet and link 24
// stays plain. Entity 3 is never logged in these cases; it and its link 22 turn finished once
// entity 4, which it feeds, is finished. In LastEntryWins, entity 1 is listed as finished and then
// as started, and ends as started. Entity 33 belongs to net 2, so net 1 ignores it.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraceStaticColouring,
    ::testing::Values(
        ColouringCase{
            "StartedIsInitOthersFinish", {{{1, 1}, {2, 2}}}, {{"K|1", kStarted}, {"K|2", kFinished}}},
        ColouringCase{
            "LastEntryWins", {{{2, 1}}, {{2, 2}}, {{1, 2}, {1, 1}}}, {{"K|2", kFinished}, {"K|1", kStarted}}},
        ColouringCase{"UnknownEntitiesAreIgnored", {{{99, 2}, {33, 2}}}, {}},
        ColouringCase{"FinishedColoursOutLinksToVisitedOnly",
                      {{{2, 2}, {4, 1}}},
                      {{"K|2", kFinished}, {"K|4", kStarted}, {"K|24", kFinished}}},
        ColouringCase{"StartedPassesNothing",
                      {{{2, 1}, {4, 2}}},
                      {{"K|2", kStarted}, {"K|4", kFinished}, {"K|3", kFinished}, {"K|22", kFinished}}},
        ColouringCase{"RefinedFeedingFinishedIsFinished",
                      {{{4, 2}}},
                      {{"K|4", kFinished}, {"K|3", kFinished}, {"K|22", kFinished}}}),
    [](const auto& info) { return std::string(info.param.name); });

struct ClickCase {
  const char* name;
  std::string profile;
  // 0 switches the rights check off, so even a profile without the right gets into the sub-net.
  int16_t validateRights;
  int net;
  std::string key;  // "" for no item
  bool link;
  std::string event;
};

void PrintTo(const ClickCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class TraceClickRouting : public TraceEngine, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(TraceClickRouting, RaisesTheEventOfWhatWasClicked) {
  const ClickCase& c = GetParam();
  load(c.profile);
  engine->setIntValidateProfRights(c.validateRights);
  engine->DrawInstancesForNet(Log({}), 1, c.net);
  // Stays null for an empty key, which clickOn treats as the empty area. The cast below gives both
  // branches of the conditional one common pointer type.
  diagram::FlowItem* item = nullptr;
  if (!c.key.empty())
    item = c.link ? static_cast<diagram::FlowItem*>(flow.findLink(c.key)) : flow.nodes().find(c.key);
  clickOn(item);
  // Comparing the whole list also shows that a click raises one event and no second one, for
  // instance no EntityClick beside a GoToNet.
  EXPECT_EQ(events, std::vector<std::string>{c.event});
}

// Guest lacks the right to open entity 3, so with the check on the click ends in message 6300
// instead of net 2. Input and output shapes lead to the parent net: from net 2 to net 1, and from
// the top net to 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, TraceClickRouting,
    ::testing::Values(ClickCase{"RefinedWithoutRight", "Guest", 1, 1, "K|3", false, "ShowMsgId 6300"},
                      ClickCase{"RefinedWithRight", "Clerk", 1, 1, "K|3", false, "GoToNet 2"},
                      ClickCase{"RefinedWithoutRightsCheck", "Guest", 0, 1, "K|3", false, "GoToNet 2"},
                      ClickCase{"InputOnTopNet", "Guest", 1, 1, "K|7", false, "GoToNet 0"},
                      ClickCase{"OutputOnSubNet", "Guest", 1, 2, "K|33", false, "GoToNet 1"},
                      ClickCase{"Activity", "Guest", 1, 1, "K|2", false, "EntityClick 1 2 Activity"},
                      ClickCase{"Link", "Guest", 1, 1, "K|22", true,
                                "LinkClick 1 3 Refined_Activity 4 Activity"},
                      ClickCase{"EmptyArea", "Guest", 1, 2, "", false, "DiagramClick 2"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TraceEngine, AnimationEndsWithTheStaticColoursAndKeepsTheZoom) {
  replay::SharedTraceSettings().AnimateLoops = 2;
  // Entity 99 is not in the net, so four entries remain to be replayed.
  std::string log = Log({{{1, 2}, {2, 2}, {3, 2}}, {{4, 1}, {99, 2}}});
  load();
  engine->DrawInstancesForNet(log, 1, 1);
  std::map<std::string, Look> still = Looks(flow);
  // Drawing had set the zoom to the net's 90. The replay starts from a bare net as well, but must
  // leave a zoom chosen since then alone.
  flow.setXZoom(130);

  engine->AnimateInstancesForNet();
  EXPECT_EQ(timer, std::vector<bool>{true});
  EXPECT_EQ(Looks(flow).at("K|2"), kPlain) << "the replay starts from the bare net";
  int steps = runAnimation();

  EXPECT_EQ(Looks(flow), still);
  // With AnimateLoops at 2 each entity takes 3 steps, and four known entities make 12. Entity 99
  // costs no step.
  EXPECT_EQ(steps, 4 * 3) << "a blink lasts loops + 1 steps";
  EXPECT_EQ(timer, (std::vector<bool>{true, false}));
  EXPECT_EQ(flow.xZoom(), 130);
  EXPECT_EQ(flow.yZoom(), 130);
}

TEST_F(TraceEngine, AnimationBlinksBetweenTheNodesColourAndItsTarget) {
  replay::SharedTraceSettings().AnimateLoops = 2;
  load();
  engine->DrawInstancesForNet(Log({{{2, 1}}}), 1, 1);
  engine->AnimateInstancesForNet();
  std::vector<int> colours;
  while (engine->Animating()) {
    engine->Step();
    colours.push_back(flow.nodes().Item("K|2").DrawColor());
  }
  // The blink starts with the target colour and then alternates, so with 2 loops the third and
  // last step leaves the target colour in place.
  EXPECT_EQ(colours, (std::vector<int>{kInit, 0, kInit}));
}

TEST_F(TraceEngine, ARedrawFromAClickHandlerStopsTheAnimation) {
  std::string log = Log({{{1, 2}, {2, 2}, {3, 2}, {4, 2}}});
  load();
  // The handler draws while the engine is still raising the click event, so the engine has to cope
  // with being called back at that point.
  engine->EntityClickEvent.Subscribe(
      [&](int32_t, int32_t, const std::string&) { engine->DrawInstancesForNet(log, 1, 1); });
  engine->DrawInstancesForNet(log, 1, 1);
  std::map<std::string, Look> still = Looks(flow);
  engine->AnimateInstancesForNet();
  for (int i = 0; i < 5; ++i) engine->Step();

  clickOn(flow.nodes().find("K|4"));

  EXPECT_FALSE(engine->Animating());
  EXPECT_EQ(timer, (std::vector<bool>{true, false}));
  EXPECT_EQ(Looks(flow), still) << "the click's redraw shows the log at once";
  // Stands for a timer tick that was already on its way when the replay stopped; Step must then do
  // nothing.
  engine->Step();
  EXPECT_EQ(Looks(flow), still) << "a late tick changes nothing";
}

TEST_F(TraceEngine, DestroyingTheEngineMidwayStopsTheAnimation) {
  load();
  engine->DrawInstancesForNet(Log({{{1, 2}, {2, 2}}}), 1, 1);
  engine->AnimateInstancesForNet();
  engine->Step();
  engine->Step();
  // The diagram outlives the engine here, so the destructor has to stop the timer and also drop
  // its subscriptions to the diagram.
  engine.reset();
  EXPECT_EQ(timer, (std::vector<bool>{true, false}));
  clickOn(flow.nodes().find("K|2"));
  EXPECT_TRUE(events.empty()) << "the diagram's clicks no longer reach the engine";
}

TEST_F(TraceEngine, ANodeRemovedMidBlinkOnlyEndsItsBlink) {
  load();
  engine->DrawInstancesForNet(Log({{{2, 2}, {4, 2}}}), 1, 1);
  engine->AnimateInstancesForNet();
  // One step starts the blink of K|2, which is then deleted under the engine. The replay must pass
  // over it and still finish K|4.
  engine->Step();
  flow.nodes().find("K|2")->setSelected(true);
  flow.deleteSelection();
  runAnimation();
  EXPECT_EQ(LookOf(flow.nodes().Item("K|4")), kFinished);
}

TEST_F(TraceEngine, DrawingIsNeverReentered) {
  load();
  std::vector<int> refused;
  flow.NodeAddedEvent.Subscribe([&](diagram::FlowNode&) {
    // Lets the handler try once. A nested draw that succeeded would record 0. The error is caught
    // inside the handler, so the outer draw goes on and completes its 7 nodes.
    if (!refused.empty()) return;
    try {
      engine->DrawInstancesForNet(Log({}), 1, 1);
      refused.push_back(0);
    } catch (const com::ComError& e) {
      refused.push_back(e.number());
    }
  });
  engine->DrawInstancesForNet(Log({}), 1, 1);
  EXPECT_EQ(refused, std::vector<int>{com::kInvalidProcedureCall});
  EXPECT_EQ(flow.nodes().Count(), 7);
}

TEST_F(TraceEngine, AnimationNeedsALoadedLogWithNumbers) {
  load();
  // A definition alone is not enough: with no log drawn there is nothing to replay.
  EXPECT_EQ(testkit::Catch([&] { engine->AnimateInstancesForNet(); }).number(), com::kObjectNotSet);

  // Drawing accepts the status "done"; the error comes when the replay needs it as a number.
  engine->DrawInstancesForNet(
      "<Instances><Instance><InstanceId>1</InstanceId><Entities><Entity><EntityId>2"
      "</EntityId><Status>done</Status></Entity></Entities></Instance></Instances>",
      1, 1);
  com::ComError error = testkit::Catch([&] { engine->AnimateInstancesForNet(); });
  EXPECT_EQ(error.number(), com::kTypeMismatch);
  EXPECT_NE(error.source().find(" cEngine.AnimateInstancesForNet() "), std::string::npos);
  // The list covers the whole test, so the two failed starts and the draw leave one message
  // between them.
  ASSERT_EQ(ui.messages.size(), 1u);
  EXPECT_EQ(ui.messages[0].icon, ui::Icon::Critical);
  EXPECT_EQ(ui.messages[0].text.rfind("Error.\nDesc: ", 0), 0u);
  EXPECT_FALSE(engine->Animating());
  // The failure comes before the timer is switched on, so not even a stop is recorded.
  EXPECT_TRUE(timer.empty());
}

TEST_F(TraceEngine, DebugSwitchShowsTheRightsCheck) {
  replay::SharedTraceSettings().Debug = true;
  load("Guest");
  engine->setIntValidateProfRights(1);
  engine->DrawInstancesForNet(Log({}), 1, 1);
  // The list keeps growing: drawing adds two messages and the click two more, so the rights check
  // shows up at indexes 2 and 3. Its text names the profile, the net and the entity.
  ASSERT_EQ(ui.messages.size(), 2u);
  EXPECT_EQ(ui.messages[0].text, "DrawInstances - String");
  clickOn(flow.nodes().find("K|3"));
  ASSERT_EQ(ui.messages.size(), 4u);
  EXPECT_EQ(ui.messages[2].text, "intValidateProfRights =  1");
  EXPECT_EQ(ui.messages[3].text, "HaveRightForView(Guest , 1 , 3) : False");
}

}  // namespace
