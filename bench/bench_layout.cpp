// What the hierarchical layout costs as a net grows: a generated process net (blocks of one shape
// splitting into two branches that join again, no link running back) of a small and a large
// size, drawn onto the flow-diagram control through the net object, then laid out by the
// document's hierarchical engine. Each repetition starts from the net as drawn, the two sizes in
// turn; only the layout is timed, and the median of the repetitions counts. The figure is how many times
// longer the large net took than the small one; a layout in proportion to the net grows about as much as the
// net does (ten times for 2,000 against 200 shapes), one that compared every shape with every other about a
// hundred times.
//
// Usage: bench_layout [--shapes SMALL,LARGE] [--repetitions N]   (default 200,2000 and 11)
// Exit code 1 when a layout fails or leaves two shapes overlapping; the ratio itself never fails
// the run.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench_support.h"
#include "config_folder.h"
#include "diagram/flow_diagram.h"
#include "flow_net_builder.h"
#include "fs/temp_folder.h"
#include "graphviz_layout.h"

namespace {

using bench::Clock;
using bench::Median;
using bench::MsSince;

constexpr double kTargetGrowth = 15;

// True when no two shapes of the diagram overlap.
bool ShapesApart(diagram::FlowDiagram& flow) {
  std::vector<diagram::Rect> shapes;
  for (const diagram::FlowNode& node : flow.nodes()) shapes.push_back(node.bounds());
  std::sort(shapes.begin(), shapes.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
  for (size_t a = 0; a < shapes.size(); ++a)
    for (size_t b = a + 1; b < shapes.size() && shapes[b].left < shapes[a].right(); ++b)
      if (shapes[a].top < shapes[b].bottom() && shapes[b].top < shapes[a].bottom()) return false;
  return true;
}

// One net of the benchmark: drawn once, laid out again from the drawing on every round.
class LaidOutNet {
 public:
  explicit LaidOutNet(int shapes) {
    studio_test::DrawFlowNet(shapes, flow_);
    drawn_ = flow_.saveBytes();
  }
  // Lays the net out once from its drawing; the layout alone is timed.
  void Round() {
    flow_.loadBytes(drawn_);
    const Clock::time_point start = Clock::now();
    hierarchical_.Layout(flow_);
    times_.push_back(MsSince(start));
    if (!ShapesApart(flow_)) throw std::runtime_error("the layout left shapes overlapping");
  }
  double MedianMs() const { return Median(times_); }

 private:
  diagram::FlowDiagram flow_;
  std::vector<uint8_t> drawn_;
  VireoStudio::GraphvizLayout hierarchical_{VireoStudio::LayoutKind::Hierarchical};
  std::vector<double> times_;
};

}  // namespace

int main(int argc, char** argv) {
  int small = 200, large = 2000, repetitions = 11;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--shapes") == 0) {
      if (std::sscanf(argv[i + 1], "%d,%d", &small, &large) != 2) return 2;
    } else if (std::strcmp(argv[i], "--repetitions") == 0) {
      repetitions = std::max(1, std::atoi(argv[i + 1]));
    } else {
      return 2;
    }
  }
  try {
    const fs::TempFolder folder("bench_layout");
    ::setenv("FLOWQUILL_HOME", folder.path().c_str(), 1);  // the net object's settings
    prefs::PrepareConfigFolder();
    // The two sizes take turns, so that a busy spell of the machine falls on both.
    LaidOutNet smallNet(small), largeNet(large);
    for (int round = 0; round < repetitions; ++round) {
      smallNet.Round();
      largeNet.Round();
    }
    const double smallMs = smallNet.MedianMs(), largeMs = largeNet.MedianMs();
    std::printf("hierarchical layout, %d shapes: %.2f ms\n", small, smallMs);
    std::printf("hierarchical layout, %d shapes: %.2f ms\n", large, largeMs);
    std::printf("ratio hierarchical layout of %d against %d shapes: %.2f (target <= %.0f)\n", large, small,
                largeMs / smallMs, kTargetGrowth);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_layout: %s\n", error.what());
    return 1;
  }
  return 0;
}
