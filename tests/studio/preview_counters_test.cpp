#include "preview_counters.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace {

using VireoStudio::PreviewCommand;
using VireoStudio::PreviewCounters;
using VireoStudio::PreviewKeyCommand;

// Runs `step` `times` times and counts the runs that changed something.
template <class Step>
int Changes(PreviewCounters& counters, Step step, int times) {
  int changes = 0;
  for (int i = 0; i < times; ++i) changes += (counters.*step)() ? 1 : 0;
  return changes;
}

TEST(PreviewCounters, TheZoomStepsByTenBetweenTenAndFourHundred) {
  PreviewCounters counters;
  EXPECT_EQ(counters.ZoomText(), "100%");
  EXPECT_EQ(Changes(counters, &PreviewCounters::ZoomIn, 30), 30);
  EXPECT_EQ(counters.ZoomText(), "400%");
  EXPECT_FALSE(counters.ZoomIn());
  EXPECT_EQ(counters.ZoomPercent(), 400);

  counters.ResetZoom();
  EXPECT_EQ(Changes(counters, &PreviewCounters::ZoomOut, 9), 9);
  EXPECT_EQ(counters.ZoomText(), "10%");
  EXPECT_FALSE(counters.ZoomOut());
  EXPECT_EQ(counters.ZoomPercent(), 10);
}

TEST(PreviewCounters, PagingStaysWithinThePagesAndARestartKeepsTheZoom) {
  PreviewCounters counters;
  EXPECT_EQ(counters.PagesText(), "0 - 0");
  counters.ZoomIn();
  counters.Restart(3);
  EXPECT_EQ(counters.PagesText(), "1 - 3");
  EXPECT_FALSE(counters.MovePreviousPage());
  EXPECT_EQ(Changes(counters, &PreviewCounters::MoveNextPage, 5), 2);
  EXPECT_EQ(counters.PagesText(), "3 - 3");
  EXPECT_FALSE(counters.MoveLastPage());
  EXPECT_TRUE(counters.MoveFirstPage());
  EXPECT_EQ(counters.CurrentPage(), 1);
  EXPECT_TRUE(counters.MoveLastPage());
  EXPECT_TRUE(counters.MovePreviousPage());
  EXPECT_EQ(counters.PagesText(), "2 - 3");

  counters.Restart(5);
  EXPECT_EQ(counters.PagesText(), "1 - 5");
  EXPECT_EQ(counters.ZoomText(), "110%");
}

TEST(PreviewCounters, OnePageGoesNowhere) {
  PreviewCounters counters;
  counters.Restart(1);
  EXPECT_FALSE(counters.MoveNextPage());
  EXPECT_FALSE(counters.MovePreviousPage());
  EXPECT_FALSE(counters.MoveLastPage());
  EXPECT_EQ(counters.PagesText(), "1 - 1");
}

TEST(PreviewKeys, EachKeyRunsItsCommandOnlyInItsShiftState) {
  constexpr int16_t kShift = 1, kCtrl = 2, kAlt = 4;
  struct Case {
    int16_t key;
    int16_t shift;
    std::optional<PreviewCommand> command;
  };
  const std::vector<Case> cases = {
      {27, 0, PreviewCommand::Close},
      {27, kCtrl | kAlt | kShift, PreviewCommand::Close},
      {37, kAlt, PreviewCommand::PreviousPage},
      {39, kAlt, PreviewCommand::NextPage},
      {38, kAlt, PreviewCommand::FirstPage},
      {40, kAlt, PreviewCommand::LastPage},
      {39, 0, std::nullopt},
      {39, kAlt | kShift, std::nullopt},
      {37, kCtrl, std::nullopt},
      {107, 0, PreviewCommand::ZoomIn},
      {107, kCtrl | kShift, PreviewCommand::ZoomIn},
      {109, kAlt, PreviewCommand::ZoomOut},
      {187, 0, std::nullopt},  // the plus of the main keys
      {189, 0, std::nullopt},
      {80, kCtrl, PreviewCommand::Print},
      {80, kAlt, PreviewCommand::PageSetup},
      {80, kCtrl | kAlt, std::nullopt},
      {80, kCtrl | kShift, std::nullopt},
      {80, 0, std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PreviewKeyCommand(c.key, c.shift), c.command) << "key " << c.key << " shift " << c.shift;
}

}  // namespace
