#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace diagram {
class FlowDiagram;
class FlowItem;
class FlowNode;
}  // namespace diagram

namespace replay {

// A trace mark: the shared trace width, a solid line, and `colour`.
void SetTraceMark(diagram::FlowItem& item, int32_t colour);
// A node carries the trace width and the init or the finish colour.
bool IsVisited(const diagram::FlowNode& node);

// One entity of the replayed log: the entity it reached and its status (1: started).
struct AnimationEntry {
  int32_t entityId = 0;
  int32_t status = 0;
};

// The replay of an instances log on the drawn net, as a sequence of blinks stepped from
// outside (the control's animation timer): each step makes at most one colour change, so the
// viewer stays responsive and nothing waits inside a step. A blink starts by marking the
// entity's node and the links that lead into it from visited nodes, flips the node between its
// colour and its target colour for the shared number of loops, and ends on the target colour.
// The blinking node is found again by its key on every step, so a node removed meanwhile only
// ends its blink.
class TraceAnimation {
 public:
  // Starts the replay of `entries` on `diagram`, which must outlive the replay or stop it, with
  // the blink of the first entry that has a node; false when none has one (nothing to replay).
  bool Start(diagram::FlowDiagram& diagram, std::vector<AnimationEntry> entries);
  // Ends the replay where it is; the colours stay as they are.
  void Stop();
  bool Running() const { return diagram_ != nullptr; }
  // One step: the next colour of the blinking node, or its target colour that ends the blink
  // and starts the next one, so a blink lasts loops + 1 steps. False when the replay has ended
  // (the diagram is refreshed then).
  bool Step();
  // The steps counted in the current blink.
  int32_t Ticks() const { return ticks_; }

 private:
  // Starts the blink of the next entry that has a node; false when none is left.
  bool beginNext();
  void finish();

  diagram::FlowDiagram* diagram_ = nullptr;
  std::vector<AnimationEntry> entries_;
  size_t next_ = 0;
  std::string blinking_;  // the key of the blinking node
  int32_t from_ = 0;
  int32_t target_ = 0;
  int32_t ticks_ = 0;
};

}  // namespace replay
