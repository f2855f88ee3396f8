#include "graphviz_layout.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/gvplugin.h>
#include <graphviz/types.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <exception>
#include <limits>
#include <queue>
#include <string>
#include <thread>
#include <unordered_map>
#include <utility>
#include <vector>

#include "com/com_error.h"
#include "diagram/flow_diagram.h"
#include "diagram/flow_link.h"
#include "diagram/flow_node.h"

// The two layout plug-ins of Graphviz are linked in and handed to the context by hand, so that
// no plug-in folder or configuration file is looked for at run time.
extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
extern gvplugin_library_t gvplugin_neato_layout_LTX_library;
}

namespace VireoStudio {

namespace {

using diagram::FlowDiagram;
using diagram::FlowLink;
using diagram::FlowNode;
using diagram::Point;
using diagram::Rect;

// Graphviz measures sizes in inches and places in points; a diagram unit counts as one point.
constexpr double kPointsPerInch = 72;
// The room left between neighbouring shapes and between the ranks of the layered arrangements.
constexpr double kShapeGap = 30;
constexpr double kRankGap = 50;
// Above this many shapes the symmetric arrangement uses the multilevel force model, whose
// cost grows with the shapes about as n log n, instead of the stress model, whose cost grows
// with their square.
constexpr size_t kLargeSymmetric = 300;

std::string Inches(double pUnits) { return std::to_string(pUnits / kPointsPerInch); }

// The context of one arrangement, with the two layout plug-ins only.
class Context {
 public:
  Context() {
    static const lt_symlist_t builtins[] = {
        {"gvplugin_dot_layout_LTX_library", &gvplugin_dot_layout_LTX_library},
        {"gvplugin_neato_layout_LTX_library", &gvplugin_neato_layout_LTX_library},
        {nullptr, nullptr}};
    context_ = gvContextPlugins(builtins, 0);
    if (!context_) throw com::ComError(com::kOutOfMemory, "The layout library cannot be started.");
  }
  ~Context() { gvFreeContext(context_); }
  Context(const Context&) = delete;
  Context& operator=(const Context&) = delete;
  GVC_t* get() const { return context_; }

 private:
  GVC_t* context_ = nullptr;
};

// The graph handed to Graphviz, closed (its layout freed first) when it goes.
class Graph {
 public:
  explicit Graph(Context& pContext) : context_(pContext) {
    graph_ = agopen(const_cast<char*>("net"), Agdirected, nullptr);
  }
  ~Graph() {
    if (laidOut_) gvFreeLayout(context_.get(), graph_);
    agclose(graph_);
  }
  Graph(const Graph&) = delete;
  Graph& operator=(const Graph&) = delete;

  Agraph_t* get() const { return graph_; }
  void set(const char* pName, const std::string& pValue) { Default(AGRAPH, pName, pValue); }
  void Default(int pKind, const char* pName, const std::string& pValue) {
    agattr(graph_, pKind, const_cast<char*>(pName), const_cast<char*>(pValue.c_str()));
  }
  void Layout(const char* pEngine) {
    if (gvLayout(context_.get(), graph_, pEngine) != 0)
      throw com::ComError(com::kInvalidProcedureCall, std::string("The ") + pEngine + " layout failed.");
    laidOut_ = true;
  }

 private:
  Context& context_;
  Agraph_t* graph_ = nullptr;
  bool laidOut_ = false;
};

void Set(void* pObject, const char* pName, const std::string& pValue) {
  agsafeset(pObject, const_cast<char*>(pName), const_cast<char*>(pValue.c_str()), const_cast<char*>(""));
}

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

void SetUpLayered(Graph& pGraph, LayoutKind pKind) {
  pGraph.set("rankdir", pKind == LayoutKind::Tree ? "LR" : "TB");
  pGraph.set("nodesep", Inches(kShapeGap));
  pGraph.set("ranksep", Inches(kRankGap));
  pGraph.set("splines", "polyline");
  // Ranks by longest paths from the sources and the first feasible placement within them: the
  // refining passes of the network simplex cost about the square of the shapes on large nets,
  // and the shapes are already apart without them.
  pGraph.set("newrank", "true");
  pGraph.set("nslimit", "0");
  pGraph.set("nslimit1", "0");
  pGraph.set("mclimit", "0.1");
}

// On a large net the far shapes are summed up in the fast approximation of the force model, and
// the overlaps are removed here by scaling the arrangement (ApartScale): the proximity graph that
// removes them otherwise triangulates the whole net again and again, the exact sums rebuild their
// tree for every step, and Graphviz's own scaling compares every two shapes.
void SetUpSymmetric(Graph& pGraph, bool pLarge) {
  pGraph.set("overlap", pLarge ? "true" : "prism");
  if (pLarge) pGraph.set("quadtree", "fast");
  pGraph.set("sep", "+" + std::to_string(int(kShapeGap / 2)));
  pGraph.set("splines", "false");
  pGraph.set("pack", "true");
  pGraph.set("start", "1");
}

// A shape's place as Graphviz computed it, in points with y upwards: its centre.
Point CentreOf(Agnode_t* pNode) { return {ND_coord(pNode).x, ND_coord(pNode).y}; }

// Bend points drop where the route runs straight on through them.
std::vector<Point> WithoutStraightBends(std::vector<Point> pPoints) {
  std::vector<Point> kept;
  for (const Point& point : pPoints) {
    while (kept.size() >= 2) {
      const Point& a = kept[kept.size() - 2];
      const Point& b = kept.back();
      const double cross = (b.X - a.X) * (point.Y - a.Y) - (b.Y - a.Y) * (point.X - a.X);
      const double length = std::hypot(point.X - a.X, point.Y - a.Y);
      if (std::abs(cross) > 0.5 * length) break;
      kept.pop_back();
    }
    kept.push_back(point);
  }
  return kept;
}

// The points of a routed link between the centres of its shapes. A polyline route of Graphviz
// is a chain of straight cubic pieces, so its corners are every third control point.
std::vector<Point> RoutedPoints(Agedge_t* pEdge, Point pFrom, Point pTo) {
  std::vector<Point> route;
  const splines* spline = ED_spl(pEdge);
  if (spline && spline->size > 0 && spline->list[0].size >= 4) {
    const bezier& piece = spline->list[0];
    for (size_t i = 3; i + 3 < size_t(piece.size); i += 3)
      route.push_back({piece.list[i].x, piece.list[i].y});
    const Point first{piece.list[0].x, piece.list[0].y};
    if (std::hypot(first.X - pTo.X, first.Y - pTo.Y) < std::hypot(first.X - pFrom.X, first.Y - pFrom.Y))
      std::reverse(route.begin(), route.end());
  }
  route.insert(route.begin(), pFrom);
  route.push_back(pTo);
  return WithoutStraightBends(std::move(route));
}

// The smallest factor by which spreading the centres leaves every two shapes at least the gap
// between shapes apart across or down. Only pairs closer than that across can need it; a sweep
// along the left edges finds them.
double ApartScale(const std::vector<Point>& pCentres, const std::vector<Rect>& pSizes) {
  std::vector<size_t> order(pCentres.size());
  for (size_t i = 0; i < order.size(); ++i) order[i] = i;
  const auto leftOf = [&](size_t i) { return pCentres[i].X - (pSizes[i].width + kShapeGap) / 2; };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return leftOf(a) < leftOf(b); });
  double scale = 1;
  for (size_t at = 0; at < order.size(); ++at) {
    const size_t a = order[at];
    const double right = pCentres[a].X + (pSizes[a].width + kShapeGap) / 2;
    for (size_t next = at + 1; next < order.size() && leftOf(order[next]) < right; ++next) {
      const size_t b = order[next];
      const double across = std::abs(pCentres[a].X - pCentres[b].X);
      const double down = std::abs(pCentres[a].Y - pCentres[b].Y);
      const double needAcross = (pSizes[a].width + pSizes[b].width) / 2 + kShapeGap;
      const double needDown = (pSizes[a].height + pSizes[b].height) / 2 + kShapeGap;
      if (across >= needAcross || down >= needDown) continue;
      // Shapes on one centre stay together whatever the factor.
      if (across == 0 && down == 0) continue;
      const double none = std::numeric_limits<double>::infinity();
      scale = std::max(scale,
                       std::min(across > 0 ? needAcross / across : none, down > 0 ? needDown / down : none));
    }
  }
  return scale;
}

// Spreads the centres away from their middle until no two shapes overlap (the force models
// leave a pair touching now and then); the layered arrangements never need it.
void SeparateShapes(std::vector<Point>& pCentres, const std::vector<Rect>& pSizes) {
  const auto overlapping = [&] {
    std::vector<size_t> order(pCentres.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    const auto leftOf = [&](size_t i) { return pCentres[i].X - pSizes[i].width / 2; };
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return leftOf(a) < leftOf(b); });
    for (size_t at = 0; at < order.size(); ++at) {
      const size_t a = order[at];
      const double right = pCentres[a].X + pSizes[a].width / 2 + 1;
      for (size_t next = at + 1; next < order.size() && leftOf(order[next]) < right; ++next) {
        const size_t b = order[next];
        if (std::abs(pCentres[a].Y - pCentres[b].Y) < (pSizes[a].height + pSizes[b].height) / 2 + 1)
          return true;
      }
    }
    return false;
  };
  for (int round = 0; round < 60 && overlapping(); ++round) {
    Point middle;
    for (const Point& centre : pCentres) {
      middle.X += centre.X / double(pCentres.size());
      middle.Y += centre.Y / double(pCentres.size());
    }
    for (Point& centre : pCentres)
      centre = {middle.X + (centre.X - middle.X) * 1.1, middle.Y + (centre.Y - middle.Y) * 1.1};
  }
}

// Where Graphviz placed the shapes and routed the links, in diagram units with y downwards and
// the top left corner of the arrangement at (0, 0).
struct Arrangement {
  std::vector<Point> centres;             // by shape
  std::vector<std::vector<Point>> bends;  // by link: the bend points of its route
  double width = 0;
  double height = 0;
};

// What Graphviz arranges, copied out of the diagram so that it is computed away from it: the sizes
// of the shapes links join, and the links between them by those shapes' places, each with whether
// Graphviz lays it out (the tree lays out its tree links only).
struct NetGraph {
  struct Link {
    size_t from = 0;
    size_t to = 0;
    bool laidOut = true;
  };
  std::vector<Rect> shapes;
  std::vector<Link> links;
};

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

// The arrangement of the graph. It runs Graphviz, so it needs the turn.
Arrangement Arrange(LayoutKind pKind, const NetGraph& pGraph) {
  Context context;
  Graph graph(context);
  agseterr(AGERR);
  graph.Default(AGNODE, "shape", "box");
  graph.Default(AGNODE, "fixedsize", "true");
  graph.Default(AGNODE, "label", "");
  graph.Default(AGNODE, "width", "1");
  graph.Default(AGNODE, "height", "1");
  const bool layered = pKind != LayoutKind::Symmetric;
  const std::vector<Rect>& sizes = pGraph.shapes;
  const bool large = sizes.size() > kLargeSymmetric;
  if (layered)
    SetUpLayered(graph, pKind);
  else
    SetUpSymmetric(graph, large);

  std::vector<Agnode_t*> shapes;
  for (size_t i = 0; i < sizes.size(); ++i) {
    Agnode_t* shape = agnode(graph.get(), const_cast<char*>(("n" + std::to_string(i)).c_str()), 1);
    Set(shape, "width", Inches(std::max(sizes[i].width, 1.0)));
    Set(shape, "height", Inches(std::max(sizes[i].height, 1.0)));
    shapes.push_back(shape);
  }
  // A link outside the tree would join shapes of one rank, which Graphviz cannot route without
  // losing memory; it is left out of the graph.
  std::vector<Agedge_t*> edges;
  for (size_t i = 0; i < pGraph.links.size(); ++i) {
    const NetGraph::Link& link = pGraph.links[i];
    edges.push_back(!link.laidOut ? nullptr
                                  : agedge(graph.get(), shapes[link.from], shapes[link.to],
                                           const_cast<char*>(("e" + std::to_string(i)).c_str()), 1));
  }
  graph.Layout(!layered ? (large ? "sfdp" : "neato") : "dot");

  std::vector<Point> centres;
  for (Agnode_t* shape : shapes) centres.push_back(CentreOf(shape));
  if (!layered && large) {
    const double scale = ApartScale(centres, sizes);
    for (Point& centre : centres) centre = {centre.X * scale, centre.Y * scale};
  }
  if (!layered) SeparateShapes(centres, sizes);
  double minX = centres[0].X - sizes[0].width / 2, maxX = centres[0].X + sizes[0].width / 2;
  double minY = centres[0].Y - sizes[0].height / 2, maxY = centres[0].Y + sizes[0].height / 2;
  for (size_t i = 0; i < sizes.size(); ++i) {
    minX = std::min(minX, centres[i].X - sizes[i].width / 2);
    maxX = std::max(maxX, centres[i].X + sizes[i].width / 2);
    minY = std::min(minY, centres[i].Y - sizes[i].height / 2);
    maxY = std::max(maxY, centres[i].Y + sizes[i].height / 2);
  }
  const auto toDiagram = [&](Point p) { return Point{p.X - minX, maxY - p.Y}; };

  Arrangement arranged{{}, std::vector<std::vector<Point>>(pGraph.links.size()), maxX - minX, maxY - minY};
  for (const Point& centre : centres) arranged.centres.push_back(toDiagram(centre));
  for (size_t i = 0; layered && i < pGraph.links.size(); ++i) {
    if (!edges[i]) continue;
    const std::vector<Point> route =
        RoutedPoints(edges[i], CentreOf(agtail(edges[i])), CentreOf(aghead(edges[i])));
    for (size_t bend = 1; bend + 1 < route.size(); ++bend)
      arranged.bends[i].push_back(toDiagram(route[bend]));
  }
  return arranged;
}

// Places the shapes no link joins in rows from the top left corner, no row wider than `pWidth`
// unless one shape is; answers the height the rows take, their last gap included.
double PlaceInRows(const std::vector<FlowNode*>& pShapes, double pWidth, std::vector<Point>& pCentres) {
  double x = 0, y = 0, rowHeight = 0;
  for (const FlowNode* shape : pShapes) {
    if (x > 0 && x + shape->Width() > pWidth) {
      x = 0;
      y += rowHeight + kShapeGap;
      rowHeight = 0;
    }
    pCentres.push_back({x + shape->Width() / 2, y + shape->Height() / 2});
    x += shape->Width() + kShapeGap;
    rowHeight = std::max(rowHeight, shape->Height());
  }
  return pShapes.empty() ? 0 : y + rowHeight + kRankGap;
}

std::mutex& GraphvizMutex() {
  // Never destroyed: a run given up may still hold it while the program's static objects go.
  static auto* mutex = new std::mutex;
  return *mutex;
}

// One arrangement of a diagram: what Graphviz arranges is copied out of the diagram and computed
// on a thread of its own, which owns all it touches, so that giving the run up waits for nothing.
// The arrangements take the shapes that links join; the others (the net's title among them)
// stand in rows above them, in the diagram's order, so that they do not all crowd the first rank
// nor the middle of the net. Every place is a whole unit.
class GraphvizRun : public LayoutRun {
 public:
  GraphvizRun(LayoutKind pKind, FlowDiagram& pDiagram);
  bool Finished(std::chrono::milliseconds pWait) override;
  void Apply() override;

 private:
  // What the run's thread hands back: the arrangement, or what computing it raised.
  struct Outcome {
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    Arrangement arranged;
    std::exception_ptr error;
  };
  static void Compute(LayoutKind pKind, const NetGraph& pGraph, Outcome& pOutcome);

  FlowDiagram& diagram_;
  std::vector<FlowNode*> joined_, alone_;
  std::vector<FlowLink*> links_;
  double originLeft_ = 0, originTop_ = 0;
  std::shared_ptr<Outcome> outcome_ = std::make_shared<Outcome>();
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
    outcome_->finished = true;
    return;
  }
  std::thread([pKind, graph = GraphOf(pKind, joined_, links_), outcome = outcome_] {
    Compute(pKind, graph, *outcome);
  }).detach();
}

void GraphvizRun::Compute(LayoutKind pKind, const NetGraph& pGraph, Outcome& pOutcome) {
  Arrangement arranged;
  std::exception_ptr error;
  try {
    const GraphvizTurn turn;
    arranged = Arrange(pKind, pGraph);
  } catch (...) {
    error = std::current_exception();
  }
  {
    const std::lock_guard lock(pOutcome.mutex);
    pOutcome.arranged = std::move(arranged);
    pOutcome.error = error;
    pOutcome.finished = true;
  }
  pOutcome.done.notify_all();
}

bool GraphvizRun::Finished(std::chrono::milliseconds pWait) {
  std::unique_lock lock(outcome_->mutex);
  return outcome_->done.wait_for(lock, pWait, [&] { return outcome_->finished; });
}

void GraphvizRun::Apply() {
  {
    std::unique_lock lock(outcome_->mutex);
    outcome_->done.wait(lock, [&] { return outcome_->finished; });
    if (outcome_->error) std::rethrow_exception(outcome_->error);
  }
  if (joined_.empty() && alone_.empty()) return;
  const Arrangement& arranged = outcome_->arranged;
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

GraphvizTurn::GraphvizTurn() : lock_(GraphvizMutex()) {}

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
