/*
 * Replays log entries as blinks on diagram nodes, advancing one step per outside call. Start takes
 * the entries and beginNext opens a blink on the next one that has a node; Step recolours that
 * node until its loops are used up, then lets beginNext move on. The nodes' own width and colour
 * record what was passed, and IsVisited reads them back when links are marked.
 */
#include "trace_animation.h"

#include "diagram/flow_diagram.h"
#include "net/General.h"
#include "trace_settings.h"

namespace replay {

namespace {

constexpr std::string_view kRefinedActivity = "Refined_Activity";

// A link into the node from a visited node is passed: it takes the finish colour, and so does
// a refined activity at its start that was only started.
void MarkInLinks(const diagram::FlowNode& node) {
  const TraceSettings& settings = SharedTraceSettings();
  for (diagram::FlowLink& link : node.InLinks()) {
    diagram::FlowNode& org = link.Org();
    if (!IsVisited(org)) continue;
    if (org.Tag() == kRefinedActivity && org.DrawColor() == settings.TraceColorInit)
      org.setDrawColor(settings.TraceColorFinish);
    SetTraceMark(link, settings.TraceColorFinish);
  }
}

}  // namespace

void SetTraceMark(diagram::FlowItem& item, int32_t colour) {
  item.setDrawWidth(SharedTraceSettings().TraceDrawWidth);
  item.setDrawStyle(0);
  item.setDrawColor(colour);
}

bool IsVisited(const diagram::FlowNode& node) {
  const TraceSettings& settings = SharedTraceSettings();
  return node.DrawWidth() == settings.TraceDrawWidth &&
         (node.DrawColor() == settings.TraceColorInit || node.DrawColor() == settings.TraceColorFinish);
}

bool TraceAnimation::Start(diagram::FlowDiagram& diagram, std::vector<AnimationEntry> entries) {
  Stop();
  diagram_ = &diagram;
  entries_ = std::move(entries);
  if (beginNext()) return true;
  Stop();
  return false;
}

void TraceAnimation::Stop() {
  diagram_ = nullptr;
  entries_.clear();
  next_ = 0;
  blinking_.clear();
  ticks_ = 0;
}

bool TraceAnimation::Step() {
  if (!diagram_) return false;
  diagram::FlowNode* node = diagram_->nodes().find(blinking_);
  // With 4 loops, ticks 1 to 4 show target, old, target, old; the fifth call fails the test and
  // settles on the target. A missing node skips the count and goes straight to the next entry.
  if (node && ++ticks_ <= SharedTraceSettings().AnimateLoops) {
    node->setDrawColor(ticks_ % 2 == 1 ? target_ : from_);
    return true;
  }
  if (node) node->setDrawColor(target_);
  if (beginNext()) return true;
  finish();
  return false;
}

bool TraceAnimation::beginNext() {
  const TraceSettings& settings = SharedTraceSettings();
  while (next_ < entries_.size()) {
    // The position moves on before the lookup, so an entry without a node is skipped for good.
    const AnimationEntry& entry = entries_[next_++];
    std::string key = VireoCanvas::General::gKeyFromId(entry.entityId);
    diagram::FlowNode* node = diagram_->nodes().find(key);
    if (!node) continue;
    node->setDrawWidth(settings.TraceDrawWidth);
    node->setDrawStyle(0);
    MarkInLinks(*node);
    // Read after MarkInLinks, which may recolour this very node through a link to itself.
    from_ = node->DrawColor();
    target_ = entry.status == 1 ? settings.TraceColorInit : settings.TraceColorFinish;
    ticks_ = 0;
    blinking_ = key;
    return true;
  }
  return false;
}

void TraceAnimation::finish() {
  // Stop clears the member, so the pointer is kept for the refresh.
  diagram::FlowDiagram* diagram = diagram_;
  Stop();
  diagram->Refresh();
}

}  // namespace replay
