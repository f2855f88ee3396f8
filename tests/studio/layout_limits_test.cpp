// The limits a layout meets. The layered layouts number their ranks in 16 bits: a net whose links
// put more shapes in a row than they can rank is refused before the layout program starts, in the
// interface language, the diagram untouched, also when a link closes the chain into a cycle; a
// chain of as many shapes as they rank is arranged, from left to right for the tree. A designer
// started under a memory limit lower than the one its layouts take still lays out, under its own.
#include <gtest/gtest.h>
#include <sys/resource.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "General.h"
#include "diagram/flow_diagram.h"
#include "graphviz_layout.h"
#include "layout_child.h"
#include "studio_home.h"
#include "testkit.h"

namespace {

constexpr int kMostInARow = 32768;

class LayoutLimits : public studio_test::StudioHome {
 protected:
  void SetUp() override {
    StudioHome::SetUp();
    UseLanguage("English", testkit::DataPath("languages"));
  }

  // `pShapes` shapes in a row, each linked to the next; with `pClosed` the last also to the first.
  void DrawChain(int pShapes, bool pClosed) {
    std::vector<diagram::FlowNode*> shapes;
    for (int i = 0; i < pShapes; ++i)
      shapes.push_back(&flow.nodes().Add(100.0 * (i % 100), 80.0 * (i / 100), 60, 40));
    for (int i = 0; i + 1 < pShapes; ++i) shapes[i]->OutLinks().Add(*shapes[i + 1]);
    if (pClosed) shapes.back()->OutLinks().Add(*shapes.front());
  }

  diagram::FlowDiagram flow;
};

TEST_F(LayoutLimits, OneShapeMoreInARowThanTheLayeredLayoutsRankIsRefusedAndTheDiagramKept) {
  DrawChain(kMostInARow + 1, true);
  const std::vector<uint8_t> drawn = flow.saveBytes();
  std::string expected = VireoStudio::General::GetTextLanguage("LayoutProgress", "msgTooLong");
  VireoStudio::General::ReplaceEvery(expected, "%1", std::to_string(kMostInARow + 1));
  VireoStudio::General::ReplaceEvery(expected, "%2", std::to_string(kMostInARow));
  for (const VireoStudio::LayoutKind kind :
       {VireoStudio::LayoutKind::Tree, VireoStudio::LayoutKind::Hierarchical}) {
    const std::unique_ptr<VireoStudio::LayoutRun> run = VireoStudio::GraphvizLayout(kind).Start(flow);
    EXPECT_TRUE(run->Finished(std::chrono::milliseconds(0))) << int(kind);
    try {
      run->Apply();
      ADD_FAILURE() << "the layout of kind " << int(kind) << " was not refused";
    } catch (const VireoStudio::LayoutFailure& failure) {
      EXPECT_EQ(failure.description(), expected);
    }
    EXPECT_EQ(flow.saveBytes(), drawn) << int(kind);
  }
}

TEST_F(LayoutLimits, AsManyShapesInARowAsTheyRankAreArranged) {
  DrawChain(kMostInARow, false);
  VireoStudio::GraphvizLayout(VireoStudio::LayoutKind::Tree).Layout(flow);
  double left = -1;
  bool leftToRight = true;
  for (const diagram::FlowNode& node : flow.nodes()) {
    leftToRight = leftToRight && node.Left() > left;
    left = node.Left();
  }
  EXPECT_TRUE(leftToRight);
}

// The address space this process holds now, in bytes.
rlim_t AddressSpaceInUse() {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmSize:", 0) == 0) return rlim_t(std::stoull(line.substr(7))) << 10;
  return 0;
}

// Lays the diagram out under an address space limit 2 GB above what the process holds, its
// layouts asking for twice that; answers 0 when the diagram was arranged.
int LayOutUnderALowerLimit(diagram::FlowDiagram& pFlow) {
  const rlim_t lower = AddressSpaceInUse() + (rlim_t(2) << 30);
  const rlimit limit{lower, lower};
  if (::setrlimit(RLIMIT_AS, &limit) != 0) return 2;
  VireoStudio::OverrideLayoutMemoryLimit((lower >> 20) * 2);
  try {
    VireoStudio::GraphvizLayout(VireoStudio::LayoutKind::Hierarchical).Layout(pFlow);
  } catch (const VireoStudio::LayoutFailure& failure) {
    std::fprintf(stderr, "%s\n", failure.description().c_str());
    return 1;
  }
  return 0;
}

TEST_F(LayoutLimits, ADesignerUnderALowerMemoryLimitThanItsLayoutsTakeStillLaysOut) {
  DrawChain(50, false);
  EXPECT_EXIT(std::_Exit(LayOutUnderALowerLimit(flow)), testing::ExitedWithCode(0), "");
}

}  // namespace
