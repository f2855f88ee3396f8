#include <gtest/gtest.h>

#include <array>

#include "document_layout.h"

namespace {

using VireoStudio::DiagramPlace;
using VireoStudio::DockPanelUse;

struct LayoutCase {
  const char* name;
  int32_t width, height, title;
  std::array<DockPanelUse, 4> panels;
  DiagramPlace expected;
};

class DocumentLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(DocumentLayout, PlacesTheDiagramInTheFreeSpace) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(VireoStudio::PlaceDiagram(c.width, c.height, c.title, c.panels), c.expected);
}

constexpr DockPanelUse kHidden{false, 170};

INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentLayout,
    testing::Values(
        LayoutCase{"AllHidden", 800, 600, 20, {kHidden, kHidden, DockPanelUse{false, 270}, kHidden}, {0, 20, 800, 580}},
        LayoutCase{"TopOnly", 800, 600, 20, {DockPanelUse{true, 170}, kHidden, kHidden, kHidden}, {0, 190, 800, 410}},
        LayoutCase{"BottomOnly", 800, 600, 20, {kHidden, DockPanelUse{true, 170}, kHidden, kHidden}, {0, 20, 800, 410}},
        LayoutCase{"LeftOnly", 800, 600, 20, {kHidden, kHidden, DockPanelUse{true, 270}, kHidden}, {270, 20, 530, 580}},
        LayoutCase{"RightOnly", 800, 600, 20, {kHidden, kHidden, kHidden, DockPanelUse{true, 270}}, {0, 20, 530, 580}},
        LayoutCase{"AllFour", 800, 600, 20,
                   {DockPanelUse{true, 100}, DockPanelUse{true, 150}, DockPanelUse{true, 200}, DockPanelUse{true, 250}},
                   {200, 120, 350, 330}},
        LayoutCase{"SmallerThanPanels", 300, 200, 20,
                   {DockPanelUse{true, 170}, DockPanelUse{true, 170}, DockPanelUse{true, 272}, DockPanelUse{true, 272}},
                   {272, 190, 0, 0}},
        LayoutCase{"EmptyWindow", 0, 0, 20, {kHidden, kHidden, kHidden, kHidden}, {0, 20, 0, 0}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

}  // namespace
