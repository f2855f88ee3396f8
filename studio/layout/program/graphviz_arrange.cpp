#include "graphviz_arrange.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>
#include <graphviz/gvplugin.h>
#include <graphviz/types.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

// The two layout plug-ins of Graphviz are linked in and handed to the context by hand, so that
// no plug-in folder or configuration file is looked for at run time.
extern "C" {
extern gvplugin_library_t gvplugin_dot_layout_LTX_library;
extern gvplugin_library_t gvplugin_neato_layout_LTX_library;
}

namespace VireoStudio {

namespace {

using diagram::Point;
using diagram::Rect;

// Graphviz measures sizes in inches and places in points; a diagram unit counts as one point.
constexpr double kPointsPerInch = 72;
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
    if (!context_) throw std::runtime_error("the layout library cannot be started");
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
      throw std::runtime_error(std::string("the ") + pEngine + " layout failed");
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

void SetUpLayered(Graph& pGraph, LayoutKind pKind) {
  pGraph.set("rankdir", pKind == LayoutKind::Tree ? "LR" : "TB");
  pGraph.set("nodesep", Inches(kLayoutShapeGap));
  pGraph.set("ranksep", Inches(kLayoutRankGap));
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
  pGraph.set("sep", "+" + std::to_string(int(kLayoutShapeGap / 2)));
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
  const auto leftOf = [&](size_t i) { return pCentres[i].X - (pSizes[i].width + kLayoutShapeGap) / 2; };
  std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return leftOf(a) < leftOf(b); });
  double scale = 1;
  for (size_t at = 0; at < order.size(); ++at) {
    const size_t a = order[at];
    const double right = pCentres[a].X + (pSizes[a].width + kLayoutShapeGap) / 2;
    for (size_t next = at + 1; next < order.size() && leftOf(order[next]) < right; ++next) {
      const size_t b = order[next];
      const double across = std::abs(pCentres[a].X - pCentres[b].X);
      const double down = std::abs(pCentres[a].Y - pCentres[b].Y);
      const double needAcross = (pSizes[a].width + pSizes[b].width) / 2 + kLayoutShapeGap;
      const double needDown = (pSizes[a].height + pSizes[b].height) / 2 + kLayoutShapeGap;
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

}  // namespace

Arrangement Arrange(LayoutKind pKind, const NetGraph& pGraph) {
  if (pGraph.shapes.empty()) return {};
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

}  // namespace VireoStudio
