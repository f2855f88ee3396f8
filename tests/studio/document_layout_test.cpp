/*
 * Checks, from tables of worked sizes, how a window is shared between a title bar, four dock
 * panels and the diagram. Both tables list the panels as top, bottom, left, right. The FitPanels
 * cases fix the sizes panels get once cut down to their share, and the DocumentLayout cases fix
 * the rectangle left for the diagram, which already reflects those reduced sizes.
 */
#include "document_layout.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using VireoStudio::DiagramPlace;
using VireoStudio::DockPanelUse;

struct LayoutCase {
  // Becomes part of the test's name, so it has to be unique in its table and made of letters,
  // digits or underscores.
  const char* name;
  int32_t width, height, title;
  std::array<DockPanelUse, 4> panels;
  // Left, top, width and height of the diagram.
  DiagramPlace expected;
};

// GoogleTest finds this overload by the argument's type, so it must stay in the same namespace as
// the struct; a failure then shows the case's name instead of its raw bytes.
void PrintTo(const LayoutCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class DocumentLayout : public testing::TestWithParam<LayoutCase> {};

TEST_P(DocumentLayout, PlacesTheDiagramInTheFreeSpace) {
  const LayoutCase& c = GetParam();
  EXPECT_EQ(VireoStudio::PlaceDiagram(c.width, c.height, c.title, c.panels), c.expected);
}

// The size is deliberately not zero: a panel that is not in use must take no space whatever size
// it remembers.
constexpr DockPanelUse kHidden{false, 170};

// In AllFour the diagram starts at 100, 20 + 60 = 80 and keeps 800 - 100 - 150 = 550 by 600 - 80 -
// 90 = 430. In WideLeftPanelShrinks the left panel is cut from 600 to 800 / 3 = 266, leaving 534.
// In SmallerThanPanelsShrinksThem the sides share 300 / 3 = 100 and the other two 200 / 2 = 100,
// so each gets 50; that half is taken of the full height, title bar included. A title bar taller
// than the window gives height 0, not -10.
INSTANTIATE_TEST_SUITE_P(
    Cases, DocumentLayout,
    testing::Values(LayoutCase{"AllHidden",
                               800,
                               600,
                               20,
                               {kHidden, kHidden, DockPanelUse{false, 270}, kHidden},
                               {0, 20, 800, 580}},
                    LayoutCase{"TopOnly",
                               800,
                               600,
                               20,
                               {DockPanelUse{true, 170}, kHidden, kHidden, kHidden},
                               {0, 190, 800, 410}},
                    LayoutCase{"BottomOnly",
                               800,
                               600,
                               20,
                               {kHidden, DockPanelUse{true, 170}, kHidden, kHidden},
                               {0, 20, 800, 410}},
                    LayoutCase{"LeftOnly",
                               800,
                               600,
                               20,
                               {kHidden, kHidden, DockPanelUse{true, 250}, kHidden},
                               {250, 20, 550, 580}},
                    LayoutCase{"RightOnly",
                               800,
                               600,
                               20,
                               {kHidden, kHidden, kHidden, DockPanelUse{true, 250}},
                               {0, 20, 550, 580}},
                    LayoutCase{"AllFour",
                               800,
                               600,
                               20,
                               {DockPanelUse{true, 60}, DockPanelUse{true, 90}, DockPanelUse{true, 100},
                                DockPanelUse{true, 150}},
                               {100, 80, 550, 430}},
                    // The trees panel's first width beside the diagram of a document at 800 by 600 pixels.
                    LayoutCase{"WideLeftPanelShrinks",
                               800,
                               600,
                               20,
                               {kHidden, kHidden, DockPanelUse{true, 600}, kHidden},
                               {266, 20, 534, 580}},
                    LayoutCase{"SmallerThanPanelsShrinksThem",
                               300,
                               200,
                               20,
                               {DockPanelUse{true, 170}, DockPanelUse{true, 170}, DockPanelUse{true, 272},
                                DockPanelUse{true, 272}},
                               {50, 70, 200, 80}},
                    LayoutCase{"TitleBarTallerThanTheWindow",
                               300,
                               10,
                               20,
                               {kHidden, kHidden, kHidden, kHidden},
                               {0, 20, 300, 0}},
                    LayoutCase{"EmptyWindow", 0, 0, 20, {kHidden, kHidden, kHidden, kHidden}, {0, 20, 0, 0}}),
    [](const testing::TestParamInfo<LayoutCase>& info) { return std::string(info.param.name); });

struct FitCase {
  const char* name;
  int32_t width, height;
  std::array<DockPanelUse, 4> panels;
  // Sizes after fitting, in the order of panels; 0 for a panel that takes no space.
  std::array<int32_t, 4> shown;
};

void PrintTo(const FitCase& pCase, std::ostream* pOut) { *pOut << pCase.name; }

class FitPanels : public testing::TestWithParam<FitCase> {};

// The two sides take at most a third of the width, above and below at most half of the height.
TEST_P(FitPanels, PanelsTakeAtMostTheirShare) {
  const FitCase& c = GetParam();
  EXPECT_EQ(VireoStudio::FitDockPanels(c.width, c.height, c.panels), c.shown);
}

// ThatFitKeepTheirSizes sits on the limit: 150 + 150 is exactly a third of 900. In
// APairShrinksInProportion, 150 and 50 must fit into 300 / 2 = 150, so the first gets 150 * 150 /
// 200 = 112.5, cut to 112, and the second 38, which fills the share without a lost pixel. The
// sides go from 300 and 100 to 150 and 50 within 600 / 3 = 200. A lone panel may use the whole
// share, as 520 / 3 = 173 shows, and negative sizes become 0.
INSTANTIATE_TEST_SUITE_P(
    Cases, FitPanels,
    testing::Values(FitCase{"ThatFitKeepTheirSizes",
                            900,
                            600,
                            {DockPanelUse{true, 100}, DockPanelUse{true, 100}, DockPanelUse{true, 150},
                             DockPanelUse{true, 150}},
                            {100, 100, 150, 150}},
                    FitCase{"NotInUseTakeNothingAndLeaveTheShareToTheOther",
                            600,
                            300,
                            {DockPanelUse{false, 500}, DockPanelUse{true, 100}, DockPanelUse{true, 200},
                             DockPanelUse{false, 900}},
                            {0, 100, 200, 0}},
                    FitCase{"APairShrinksInProportion",
                            600,
                            300,
                            {DockPanelUse{true, 150}, DockPanelUse{true, 50}, DockPanelUse{true, 300},
                             DockPanelUse{true, 100}},
                            {112, 38, 150, 50}},
                    FitCase{"OneTooWideShrinksToTheShare",
                            520,
                            400,
                            {kHidden, kHidden, DockPanelUse{true, 272}, kHidden},
                            {0, 0, 173, 0}},
                    FitCase{"AnEmptyWindowShowsNone",
                            0,
                            0,
                            {DockPanelUse{true, 170}, DockPanelUse{true, 170}, DockPanelUse{true, 272},
                             DockPanelUse{true, 272}},
                            {0, 0, 0, 0}},
                    FitCase{"NegativeSizesCountAsNone",
                            600,
                            300,
                            {DockPanelUse{true, -5}, kHidden, DockPanelUse{true, -1}, DockPanelUse{true, 10}},
                            {0, 0, 0, 10}}),
    [](const testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
