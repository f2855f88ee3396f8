/*
 * Checks AddEntityToBusinessProcess one shape at a time. A parameterized test draws each kind,
 * calls the method and compares the entity's ids, the process counter and the activities, states
 * and sub-processes listed from the model with a row of the table. Two further tests cover a key
 * the net does not hold and a counter with too few ids left, where both model and net must stay as
 * they were.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "cBusinessProcess.h"
#include "case_name.h"
#include "model_drawing.h"

namespace {

using studio_test::ModelDrawing;

// What a new shape of one kind adds to a process whose counter stands at 40.
struct ShapeCase {
  const char* kind;
  // The entity's `SubProId/ActId/SttId` afterwards, each one written before as 7.
  const char* ids;
  // The counter starts at 40 and rises by one for each id taken: 41 for an activity or a state, 42
  // for a sub-process with its state, 40 where no model object is made.
  int32_t lastEntityId;
  // The activity made, as `Type/ExecutionType/DefaultDueTime/events`, or "" for none.
  const char* activity;
  const char* states;
  const char* subProcesses;
};

std::ostream& operator<<(std::ostream& out, const ShapeCase& c) { return out << c.kind; }

// A 7 left in the ids column means that the call did not write that id. A sub-process gives
// "42/7/7": its state 41 exists in the model, but only the sub-process id goes on the entity.
const ShapeCase kShapes[] = {
    {"Activity", "7/41/7", 41, "N/M/0/3", "", ""},
    {"External_Process", "7/41/7", 41, "R/M/0/3", "", ""},
    {"Initial_Activity", "7/41/7", 41, "I/A/0/3", "", ""},
    {"FinalActivity", "7/41/7", 41, "N/A/0/0", "", ""},
    {"State", "7/7/41", 41, "", "41", ""},
    // The state that stands for the sub-process first, then the sub-process: state id and
    // the sub-process's own state list 41.
    {"Subprocess", "42/7/7", 42, "", "41", "42 state 41 states 41"},
    {"Refined_Activity", "7/7/7", 40, "", "", ""},
    {"Note", "7/7/7", 40, "", "", ""},
    {"Organizational_Frame", "7/7/7", 40, "", "", ""},
    {"FreeEntity", "7/7/7", 40, "", "", ""},
    {"TitleEntity", "7/7/7", 40, "", "", ""},
    {"InputEntity", "7/7/7", 40, "", "", ""},
    {"OutputEntity", "7/7/7", 40, "", "", ""},
};

class NewShapes : public ModelDrawing, public testing::WithParamInterface<ShapeCase> {
 protected:
  std::string Activities() const {
    std::string out;
    for (const xml::Node& a : Process().selectNodes("Activities/Activity"))
      out += Text(a, "ActId") + " " + Text(a, "Type") + "/" + Text(a, "ExecutionType") + "/" +
             Text(a, "DefaultDueTime") + "/" + std::to_string(a.selectNodes("Events/Event").size());
    return out;
  }
  // The ids are joined without a separator, which is enough while a case makes at most one state;
  // two would read as "4142".
  std::string States() const {
    std::string out;
    for (const xml::Node& s : Process().selectNodes("States/State")) out += Text(s, "SttId");
    return out;
  }
  std::string SubProcesses() const {
    std::string out;
    for (const xml::Node& p : Process().selectNodes("SubProcesses/SubProcess")) {
      out += Text(p, "SubProId") + " state " + Text(p, "SubProcessStateId") + " states";
      for (const xml::Node& s : p.selectNodes("States/State/SttId")) out += " " + s.text();
    }
    return out;
  }
};

TEST_P(NewShapes, EachKindGetsItsModelObjectsAndIds) {
  const ShapeCase& c = GetParam();
  const std::string key = Shape(c.kind);
  const xml::Node entity = Entity(key);
  // Marks all three ids with a value the counter cannot hand out here, so an id overwritten by
  // mistake shows up as well as one left unset.
  for (const char* id : {"SubProId", "ActId", "SttId"}) entity.selectSingleNode(id).setText("7");

  xml::Node net = Net();
  document->AddEntityToBusinessProcess(net, key, c.kind);

  // The net is passed as a modifiable node, so this makes sure it still refers to the current net
  // after the call.
  EXPECT_EQ(net, Net());
  EXPECT_EQ(IdsOn(entity), c.ids);
  EXPECT_EQ(LastEntityId(), c.lastEntityId);
  // The table leaves out the activity's id because it is 41 in every row that makes one.
  EXPECT_EQ(Activities(), std::string(c.activity).empty() ? "" : "41 " + std::string(c.activity));
  EXPECT_EQ(States(), c.states);
  EXPECT_EQ(SubProcesses(), c.subProcesses);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NewShapes, testing::ValuesIn(kShapes),
                         [](const auto& info) { return testkit::TextName(info.param.kind); });

TEST_F(ModelDrawing, AKeyNotInTheNetStillMakesTheModelObject) {
  Shape("State");
  const std::string before = Net().xml();
  xml::Node net = Net();
  // No entity has this key, so there is nowhere to write the new id. The state is still made and
  // the counter moves from 40 to 41.
  document->AddEntityToBusinessProcess(net, "K|99", "State");
  EXPECT_EQ(LastEntityId(), 41);
  EXPECT_TRUE(ModelItem("States/State[SttId='41']"));
  EXPECT_EQ(Net().xml(), before);
}

// A counter that cannot give every id a kind needs raises 6 before anything is added.
TEST_F(ModelDrawing, AFullCounterAddsNothing) {
  // At the maximum no id is left. At one below it a single id is left, enough for the state of a
  // sub-process but not for the sub-process itself, so both ids must be checked for before the
  // state is added.
  const int32_t full = std::numeric_limits<int32_t>::max();
  const struct {
    const char* kind;
    int32_t counter;
  } cases[] = {{"Activity", full},
               {"FinalActivity", full},
               {"State", full},
               {"Subprocess", full},
               {"Subprocess", full - 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + " at " + std::to_string(c.counter));
    document->GetBusinessProcess()->SetLastEntityId(c.counter);
    const std::string key = Shape(c.kind);
    // Taken after the counter is set and the shape is drawn, so that the comparison covers the
    // failing call alone. The cases share one document, whose net gains a shape each time round.
    const std::string model = Process().xml();
    const std::string net = Net().xml();
    xml::Node current = Net();
    EXPECT_COM_ERROR(document->AddEntityToBusinessProcess(current, key, c.kind), com::kOverflow,
                     " cDocument.AddEntityToBusinessProcess() ");
    EXPECT_EQ(Process().xml(), model);
    EXPECT_EQ(Net().xml(), net);
  }
}

}  // namespace
