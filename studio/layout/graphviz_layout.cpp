#include "graphviz_layout.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <queue>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "General.h"
#include "com/com_error.h"
#include "diagram/flow_diagram.h"
#include "diagram/flow_link.h"
#include "diagram/flow_node.h"
#include "layout_child.h"

namespace VireoStudio {

namespace {

using diagram::FlowDiagram;
using diagram::FlowLink;
using diagram::FlowNode;
using diagram::Point;
using diagram::Rect;

// The layered arrangements number their ranks in 16 bits: a net with more shapes in a row than
// this along its links makes the library fail.
constexpr size_t kMostShapesInARow = 32768;

// The links that carry a tree: for every shape without incoming links, in the diagram's order,
// and then for every shape no such shape reaches, the links that first reach each shape from it,
// breadth first. Only these are laid out; the others are drawn straight between their shapes.
std::vector<bool> SpanningLinks(const std::vector<FlowNode*>& pNodes, const std::vector<FlowLink*>& pLinks) {
  std::unordered_map<const FlowNode*, size_t> index;
  for (size_t i = 0; i < pNodes.size(); ++i) index[pNodes[i]] = i;
  std::unordered_map<const FlowLink*, size_t> linkIndex;
  for (size_t i = 0; i < pLinks.size(); ++i) linkIndex[pLinks[i]] = i;
  std::vector<bool> reached(pNodes.size(), false);
  std::vector<bool> spanning(pLinks.size(), false);
  const auto walk = [&](size_t root) {
    std::queue<size_t> next;
    reached[root] = true;
    next.push(root);
    while (!next.empty()) {
      FlowNode& node = *pNodes[next.front()];
      next.pop();
      for (FlowLink& link : node.OutLinks()) {
        const size_t target = index.at(&link.Dst());
        if (reached[target]) continue;
        reached[target] = true;
        spanning[linkIndex.at(&link)] = true;
        next.push(target);
      }
    }
  };
  for (size_t i = 0; i < pNodes.size(); ++i)
    if (pNodes[i]->InLinks().Count() == 0 && !reached[i]) walk(i);
  for (size_t i = 0; i < pNodes.size(); ++i)
    if (!reached[i]) walk(i);
  return spanning;
}

NetGraph GraphOf(LayoutKind pKind, const std::vector<FlowNode*>& pNodes,
                 const std::vector<FlowLink*>& pLinks) {
  NetGraph graph;
  std::unordered_map<const FlowNode*, size_t> index;
  for (size_t i = 0; i < pNodes.size(); ++i) {
    index[pNodes[i]] = i;
    graph.shapes.push_back(pNodes[i]->bounds());
  }
  const std::vector<bool> spanning =
      pKind == LayoutKind::Tree ? SpanningLinks(pNodes, pLinks) : std::vector<bool>(pLinks.size(), true);
  for (size_t i = 0; i < pLinks.size(); ++i)
    graph.links.push_back({index.at(&pLinks[i]->Org()), index.at(&pLinks[i]->Dst()), spanning[i]});
  return graph;
}

// The most shapes that follow one another along the laid-out links, which is how many ranks a
// layered arrangement needs. A link that closes a cycle, met in a walk depth first in the
// diagram's order, is left aside, as the layered arrangements turn such a link round.
size_t LongestChain(const NetGraph& pGraph) {
  const size_t count = pGraph.shapes.size();
  std::vector<std::vector<size_t>> next(count);
  for (const NetGraph::Link& link : pGraph.links)
    if (link.laidOut) next[link.from].push_back(link.to);
  enum class Seen : char { No, OnTheWay, Done };
  std::vector<Seen> seen(count, Seen::No);
  std::vector<size_t> chain(count, 1);
  size_t longest = count > 0 ? 1 : 0;
  std::vector<std::pair<size_t, size_t>> way;  // shape, and its next link to follow
  for (size_t root = 0; root < count; ++root) {
    if (seen[root] != Seen::No) continue;
    seen[root] = Seen::OnTheWay;
    way.emplace_back(root, 0);
    while (!way.empty()) {
      auto& [shape, followed] = way.back();
      if (followed < next[shape].size()) {
        const size_t target = next[shape][followed++];
        if (seen[target] == Seen::No) {
          seen[target] = Seen::OnTheWay;
          way.emplace_back(target, 0);
        }
        continue;
      }
      for (const size_t target : next[shape])
        if (seen[target] == Seen::Done) chain[shape] = std::max(chain[shape], chain[target] + 1);
      seen[shape] = Seen::Done;
      longest = std::max(longest, chain[shape]);
      way.pop_back();
    }
  }
  return longest;
}

// Places the shapes no link joins in rows from the top left corner, no row wider than `pWidth`
// unless one shape is; answers the height the rows take, their last gap included.
double PlaceInRows(const std::vector<FlowNode*>& pShapes, double pWidth, std::vector<Point>& pCentres) {
  double x = 0, y = 0, rowHeight = 0;
  for (const FlowNode* shape : pShapes) {
    if (x > 0 && x + shape->Width() > pWidth) {
      x = 0;
      y += rowHeight + kLayoutShapeGap;
      rowHeight = 0;
    }
    pCentres.push_back({x + shape->Width() / 2, y + shape->Height() / 2});
    x += shape->Width() + kLayoutShapeGap;
    rowHeight = std::max(rowHeight, shape->Height());
  }
  return pShapes.empty() ? 0 : y + rowHeight + kLayoutRankGap;
}

// Whose turn it is, and what the runs and their threads share; one lock guards it all.
struct Turns {
  std::mutex mutex;
  std::condition_variable changed;
  bool busy = false;
};

Turns& TheTurns() {
  // Never destroyed: a thread of a run given up may still use it while the program's static
  // objects go.
  static auto* turns = new Turns;
  return *turns;
}

// Why a run left the diagram as it was; worded only when the run is applied, in the language of
// the moment.
struct Trouble {
  enum class Cause { TooLong, Missing, NotStarted, OutOfMemory, Failed, Unreadable, Interrupted };
  Cause cause = Cause::Failed;
  uint64_t number = 0;  // the shapes in a row, the memory limit or the program's exit code
  std::string detail;   // the program
};

LayoutFailure Worded(const Trouble& pTrouble) {
  struct Wording {
    const char* key;
    const char* fallback;
  };
  static const std::unordered_map<Trouble::Cause, Wording> wordings = {
      {Trouble::Cause::TooLong,
       {"msgTooLong",
        "The layout cannot arrange this net: %1 of its shapes follow one another along its links, and "
        "the tree and hierarchical layouts place at most %2 in a row. The net is as it was."}},
      {Trouble::Cause::Missing,
       {"msgMissing",
        "The layout cannot start: its program %1 is not installed beside the designer. The net is as "
        "it was."}},
      {Trouble::Cause::NotStarted,
       {"msgNotStarted", "The layout cannot start its program %1. The net is as it was."}},
      {Trouble::Cause::OutOfMemory,
       {"msgOutOfMemory",
        "The layout needs more than the %1 MB of memory it may take on this computer to arrange this "
        "net. The net is as it was."}},
      {Trouble::Cause::Failed,
       {"msgFailed",
        "The layout could not arrange this net: its program stopped with code %1. The net is as it "
        "was."}},
      {Trouble::Cause::Unreadable,
       {"msgUnreadable", "The layout's program gave an answer that cannot be read. The net is as it was."}},
      {Trouble::Cause::Interrupted,
       {"msgInterrupted",
        "The designer lacks the memory to hand this net to the layout's program or to read its answer. The "
        "net is as it was."}}};
  const Wording& wording = wordings.at(pTrouble.cause);
  std::string text = General::LanguageText("LayoutProgress", wording.key, wording.fallback);
  const bool named =
      pTrouble.cause == Trouble::Cause::Missing || pTrouble.cause == Trouble::Cause::NotStarted;
  General::ReplaceEvery(text, "%1", named ? pTrouble.detail : std::to_string(pTrouble.number));
  if (pTrouble.cause == Trouble::Cause::TooLong)
    General::ReplaceEvery(text, "%2", std::to_string(kMostShapesInARow));
  return LayoutFailure(text);
}

// What a run and its thread share, under the turns' lock: whether the run was given up, the
// child computing for it, and what the thread hands back.
struct Work {
  bool givenUp = false;
  bool holdsTurn = false;
  std::shared_ptr<LayoutChild> child;
  bool finished = false;
  Arrangement arranged;
  std::optional<Trouble> trouble;
};

// One arrangement of a diagram: what the layout arranges is copied out of the diagram and handed
// to the layout program from a thread of the run's own, so that the window keeps answering; giving
// the run up ends the program and waits for nothing. The arrangements take the shapes that links
// join; the others (the net's title among them) stand in rows above them, in the diagram's order,
// so that they do not all crowd the first rank nor the middle of the net. Every place is a whole
// unit.
class GraphvizRun : public LayoutRun {
 public:
  GraphvizRun(LayoutKind pKind, FlowDiagram& pDiagram);
  ~GraphvizRun() override;
  bool Finished(std::chrono::milliseconds pWait) override;
  void Apply() override;

 private:
  static void Compute(LayoutKind pKind, const NetGraph& pGraph, const std::string& pProgram,
                      const std::shared_ptr<Work>& pWork);
  // Ends the run with `pTrouble` before any program starts.
  void Refuse(Trouble pTrouble);

  FlowDiagram& diagram_;
  std::vector<FlowNode*> joined_, alone_;
  std::vector<FlowLink*> links_;
  double originLeft_ = 0, originTop_ = 0;
  std::shared_ptr<Work> work_ = std::make_shared<Work>();
};

GraphvizRun::GraphvizRun(LayoutKind pKind, FlowDiagram& pDiagram) : diagram_(pDiagram) {
  for (FlowNode& node : pDiagram.nodes()) {
    const bool linked = node.OutLinks().Count() > 0 || node.InLinks().Count() > 0;
    (linked ? joined_ : alone_).push_back(&node);
    const bool first = joined_.size() + alone_.size() == 1;
    originLeft_ = first ? node.Left() : std::min(originLeft_, node.Left());
    originTop_ = first ? node.Top() : std::min(originTop_, node.Top());
  }
  for (FlowLink& link : pDiagram.links()) links_.push_back(&link);
  if (joined_.empty()) {
    work_->finished = true;
    return;
  }
  NetGraph graph = GraphOf(pKind, joined_, links_);
  if (const size_t inARow = pKind == LayoutKind::Symmetric ? 0 : LongestChain(graph);
      inARow > kMostShapesInARow) {
    Refuse({Trouble::Cause::TooLong, inARow, {}});
    return;
  }
  std::string program = LayoutProgramPath();
  if (program.empty()) {
    Refuse({Trouble::Cause::Missing, 0, kLayoutProgram});
    return;
  }
  std::thread([pKind, graph = std::move(graph), program = std::move(program), work = work_] {
    Compute(pKind, graph, program, work);
  }).detach();
}

void GraphvizRun::Refuse(Trouble pTrouble) {
  work_->trouble = std::move(pTrouble);
  work_->finished = true;
}

GraphvizRun::~GraphvizRun() {
  Turns& turns = TheTurns();
  {
    const std::lock_guard lock(turns.mutex);
    if (work_->finished) return;
    work_->givenUp = true;
    turns.busy = turns.busy && !work_->holdsTurn;
    work_->holdsTurn = false;
    if (work_->child) work_->child->Kill();
  }
  turns.changed.notify_all();
}

// What the layout program did: what it answered, how it ended and the memory limit it ran under.
struct Ran {
  std::string answer;
  int exit = 0;
  uint64_t limitMb = 0;
};

// Runs the layout program on the request in the run's turn; none when the run was given up. The
// child is known to the run while it computes, so that giving the run up ends it. Raises
// com::ComError when the program cannot be started.
std::optional<Ran> RunProgram(const std::string& pRequest, const std::string& pProgram, Work& pWork) {
  Turns& turns = TheTurns();
  Ran ran;
  std::shared_ptr<LayoutChild> child;
  {
    std::unique_lock lock(turns.mutex);
    turns.changed.wait(lock, [&] { return !turns.busy || pWork.givenUp; });
    if (pWork.givenUp) return std::nullopt;
    ran.limitMb = LayoutMemoryLimitMb();
    child = pWork.child = std::make_shared<LayoutChild>(pProgram, ran.limitMb);
    turns.busy = pWork.holdsTurn = true;
  }
  const auto forget = [&] {
    const std::lock_guard lock(turns.mutex);
    pWork.child.reset();
    return !pWork.givenUp;
  };
  try {
    ran.answer = child->Exchange(pRequest);
    ran.exit = child->Wait();
  } catch (...) {
    forget();
    throw;
  }
  return forget() ? std::optional<Ran>(std::move(ran)) : std::nullopt;
}

void GraphvizRun::Compute(LayoutKind pKind, const NetGraph& pGraph, const std::string& pProgram,
                          const std::shared_ptr<Work>& pWork) {
  std::optional<Arrangement> arranged;
  std::optional<Trouble> trouble;
  try {
    const std::optional<Ran> ran = RunProgram(WriteLayoutRequest(pKind, pGraph), pProgram, *pWork);
    if (!ran) return;
    if (ran->exit == kLayoutOutOfMemory)
      trouble = Trouble{Trouble::Cause::OutOfMemory, ran->limitMb, {}};
    else if (ran->exit != kLayoutArranged)
      trouble = Trouble{Trouble::Cause::Failed, uint64_t(ran->exit), {}};
    else if (!(arranged = ReadArrangement(ran->answer, pGraph.shapes.size(), pGraph.links.size())))
      trouble = Trouble{Trouble::Cause::Unreadable, 0, {}};
  } catch (const com::ComError&) {
    trouble = Trouble{Trouble::Cause::NotStarted, 0, pProgram};
  } catch (const std::exception&) {
    // The request or the answer did not fit in the designer's memory.
    trouble = Trouble{Trouble::Cause::Interrupted, 0, {}};
  }
  Turns& turns = TheTurns();
  {
    const std::lock_guard lock(turns.mutex);
    if (pWork->givenUp) return;
    pWork->arranged = arranged ? std::move(*arranged) : Arrangement{};
    pWork->trouble = std::move(trouble);
    pWork->finished = true;
    turns.busy = turns.busy && !pWork->holdsTurn;
    pWork->holdsTurn = false;
  }
  turns.changed.notify_all();
}

bool GraphvizRun::Finished(std::chrono::milliseconds pWait) {
  Turns& turns = TheTurns();
  std::unique_lock lock(turns.mutex);
  return turns.changed.wait_for(lock, pWait, [&] { return work_->finished; });
}

void GraphvizRun::Apply() {
  {
    Turns& turns = TheTurns();
    std::unique_lock lock(turns.mutex);
    turns.changed.wait(lock, [&] { return work_->finished; });
    if (work_->trouble) throw Worded(*work_->trouble);
  }
  if (joined_.empty() && alone_.empty()) return;
  const Arrangement& arranged = work_->arranged;
  std::vector<Point> aloneCentres;
  const double rowsHeight = PlaceInRows(alone_, std::max(arranged.width, 600.0), aloneCentres);
  const auto place = [](FlowNode& node, Point centre) {
    Rect bounds = node.bounds();
    bounds.left = std::round(centre.X - bounds.width / 2);
    bounds.top = std::round(centre.Y - bounds.height / 2);
    node.setBounds(bounds);
  };
  const auto shifted = [&](Point p, double down) {
    return Point{originLeft_ + p.X, originTop_ + down + p.Y};
  };

  FlowDiagram::ChangeBatch batch(diagram_);
  for (size_t i = 0; i < alone_.size(); ++i) place(*alone_[i], shifted(aloneCentres[i], 0));
  for (size_t i = 0; i < joined_.size(); ++i) place(*joined_[i], shifted(arranged.centres[i], rowsHeight));
  for (size_t i = 0; i < links_.size(); ++i) {
    std::vector<Point> points{links_[i]->Org().bounds().center()};
    for (const Point& bend : arranged.bends[i]) {
      const Point at = shifted(bend, rowsHeight);
      points.push_back({std::round(at.X), std::round(at.Y)});
    }
    points.push_back(links_[i]->Dst().bounds().center());
    links_[i]->ExtraPoints().assign(std::move(points));
  }
  batch.finish();
}

}  // namespace

GraphvizTurn::GraphvizTurn() {
  Turns& turns = TheTurns();
  std::unique_lock lock(turns.mutex);
  turns.changed.wait(lock, [&] { return !turns.busy; });
  turns.busy = true;
}

GraphvizTurn::~GraphvizTurn() {
  Turns& turns = TheTurns();
  {
    const std::lock_guard lock(turns.mutex);
    turns.busy = false;
  }
  turns.changed.notify_all();
}

GraphvizLayout::GraphvizLayout(LayoutKind pKind) : kind_(pKind) {}

std::unique_ptr<LayoutRun> GraphvizLayout::Start(FlowDiagram& pDiagram) {
  return std::make_unique<GraphvizRun>(kind_, pDiagram);
}

std::array<std::shared_ptr<LayoutEngine>, 3> MakeLayoutEngines() {
  return {std::make_shared<GraphvizLayout>(LayoutKind::Tree),
          std::make_shared<GraphvizLayout>(LayoutKind::Hierarchical),
          std::make_shared<GraphvizLayout>(LayoutKind::Symmetric)};
}

}  // namespace VireoStudio
