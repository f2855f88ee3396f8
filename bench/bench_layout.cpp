// What the three layouts cost as a net grows: a generated process net (blocks of one shape
// splitting into two branches that join again, no link running back) of a small and a large size,
// drawn onto the flow-diagram control through the net object, then laid out by the document's
// engine of that kind. Each repetition starts from the net as drawn, the two sizes in turn; only
// the layout is timed, in processor time of the whole process and of the layout program it runs
// as a child (so that other programs on a busy machine weigh on neither size; the program is
// collected before the layout is applied, so its time is counted in full), and the median of the
// repetitions counts. The figure is how many times longer the large net took than the small one;
// a layout in proportion to the net grows about as much as the net does (ten times for ten times
// the shapes), one that compared every shape with every other about a hundred times.
//
// Usage: bench_layout [--shapes SMALL,LARGE] [--symmetric SMALL,LARGE] [--tree SMALL,LARGE]
//        [--repetitions N]
//        (defaults 200,2000 for the hierarchical layout, 1000,10000 for the symmetric one and for
//        the tree, and 11)
// Exit code 1 when a layout fails or leaves two shapes overlapping; the ratio itself never fails
// the run.

#include <sys/resource.h>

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

using bench::Median;

constexpr double kTargetGrowth = 15;

// Milliseconds of processor time of the program and of the children it has collected so far.
double CpuWithChildrenMs() {
  const auto ms = [](const timeval& pTime) {
    return double(pTime.tv_sec) * 1e3 + double(pTime.tv_usec) / 1e3;
  };
  rusage children{};
  ::getrusage(RUSAGE_CHILDREN, &children);
  return bench::CpuMs() + ms(children.ru_utime) + ms(children.ru_stime);
}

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
  LaidOutNet(int shapes, VireoStudio::LayoutKind kind) : engine_(kind) {
    studio_test::DrawFlowNet(shapes, flow_);
    drawn_ = flow_.saveBytes();
  }
  // Lays the net out once from its drawing; the layout alone is timed.
  void Round() {
    flow_.loadBytes(drawn_);
    const double start = CpuWithChildrenMs();
    engine_.Layout(flow_);
    times_.push_back(CpuWithChildrenMs() - start);
    if (!ShapesApart(flow_)) throw std::runtime_error("the layout left shapes overlapping");
  }
  double MedianMs() const { return Median(times_); }

 private:
  diagram::FlowDiagram flow_;
  std::vector<uint8_t> drawn_;
  VireoStudio::GraphvizLayout engine_;
  std::vector<double> times_;
};

// Lays out a net of each size `repetitions` times, the sizes taking turns so that a busy spell of
// the machine falls on both, prints the two medians and answers their ratio.
double Compare(const char* name, VireoStudio::LayoutKind kind, int small, int large, int repetitions) {
  LaidOutNet smallNet(small, kind), largeNet(large, kind);
  for (int round = 0; round < repetitions; ++round) {
    smallNet.Round();
    largeNet.Round();
  }
  const double smallMs = smallNet.MedianMs(), largeMs = largeNet.MedianMs();
  std::printf("%s layout, %d shapes: %.2f ms\n", name, small, smallMs);
  std::printf("%s layout, %d shapes: %.2f ms\n", name, large, largeMs);
  return largeMs / smallMs;
}

bool ReadSizes(const char* text, int& small, int& large) {
  return std::sscanf(text, "%d,%d", &small, &large) == 2 && small > 0 && large > 0;
}

}  // namespace

int main(int argc, char** argv) {
  int small = 200, large = 2000, symmetricSmall = 1000, symmetricLarge = 10000, treeSmall = 1000,
      treeLarge = 10000;
  int repetitions = 11;
  if (argc % 2 == 0) return 2;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--shapes") == 0) {
      if (!ReadSizes(argv[i + 1], small, large)) return 2;
    } else if (std::strcmp(argv[i], "--symmetric") == 0) {
      if (!ReadSizes(argv[i + 1], symmetricSmall, symmetricLarge)) return 2;
    } else if (std::strcmp(argv[i], "--tree") == 0) {
      if (!ReadSizes(argv[i + 1], treeSmall, treeLarge)) return 2;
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
    const double hierarchical =
        Compare("hierarchical", VireoStudio::LayoutKind::Hierarchical, small, large, repetitions);
    const double symmetric =
        Compare("symmetric", VireoStudio::LayoutKind::Symmetric, symmetricSmall, symmetricLarge, repetitions);
    const double tree = Compare("tree", VireoStudio::LayoutKind::Tree, treeSmall, treeLarge, repetitions);
    std::printf("ratio hierarchical layout of %d shapes to %d: %.2f (target <= %.0f)\n", large, small,
                hierarchical, kTargetGrowth);
    std::printf("ratio symmetric layout of %d shapes to %d: %.2f (target <= %.0f)\n", symmetricLarge,
                symmetricSmall, symmetric, kTargetGrowth);
    std::printf("ratio tree layout at %d shapes to %d: %.2f (target <= %.0f)\n", treeLarge, treeSmall, tree,
                kTargetGrowth);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "bench_layout: %s\n", error.what());
    return 1;
  }
  return 0;
}
