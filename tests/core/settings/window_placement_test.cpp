// SPDX-License-Identifier: GPL-3.0-or-later
#include "persistence/window_placement.h"

#include <gtest/gtest.h>

#include <climits>

namespace hexoria {
namespace {

// name becomes the generated test name through the lambda passed to INSTANTIATE_TEST_SUITE_P.
struct PlacementCase {
  const char* name;
  PixelRect stored;
  PixelRect expected;
};

// Two screens side by side: 1920 × 1040 available on the left, 1280 × 1024 on the right.
const std::vector<PixelRect> kScreens = {{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(WindowPlacementTest, OpensWithinReach) {
  const PixelRect placed = PlaceWindow(GetParam().stored, kScreens);
  EXPECT_EQ(placed, GetParam().expected) << placed.left << "," << placed.top << " " << placed.width << "x"
                                         << placed.height;
}

// Frames that already overlap a screen stay as stored, and frames past an edge are pulled back in.
// 2400 is 1920 + 1280 − 800, the right edge of both screens less the width. 440 is 1040 − 600. An
// oversized frame shrinks to 1920 × 1040, and a missing size becomes 1 × 1.
INSTANTIATE_TEST_SUITE_P(
    Frames, WindowPlacementTest,
    ::testing::Values(
        PlacementCase{"OnTheFirstScreen", {100, 80, 800, 600}, {100, 80, 800, 600}},
        PlacementCase{"HalfOnTheSecondScreen", {2800, 500, 800, 600}, {2800, 500, 800, 600}},
        PlacementCase{"OnlyAStripShowsAtTheLeft", {-790, 100, 800, 600}, {0, 100, 800, 600}},
        PlacementCase{"TitleBarAboveTheScreens", {100, -50, 800, 600}, {100, 0, 800, 600}},
        PlacementCase{"LargestLeft", {INT_MAX, 10, 800, 600}, {2400, 10, 800, 600}},
        PlacementCase{"LargestTop", {10, INT_MAX, 800, 600}, {10, 440, 800, 600}},
        PlacementCase{"SmallestBoth", {INT_MIN, INT_MIN, 800, 600}, {0, 0, 800, 600}},
        PlacementCase{"OldSixteenBitLimits", {32767, -32767, 800, 600}, {2400, 0, 800, 600}},
        PlacementCase{"LargestSizes", {0, 0, INT_MAX, INT_MAX}, {0, 0, 1920, 1040}},
        PlacementCase{"NoSize", {50, 50, INT_MIN, 0}, {50, 50, 1, 1}}),
    [](const ::testing::TestParamInfo<PlacementCase>& info) { return std::string(info.param.name); });

// With no screens the position is left untouched, the width is capped at 32768, and the height is
// raised to 1.
TEST(WindowPlacementTest, WithoutScreensOnlyTheSizeIsLimited) {
  EXPECT_EQ(PlaceWindow({INT_MAX, INT_MIN, INT_MAX, -5}, {}), (PixelRect{INT_MAX, INT_MIN, 32768, 1}));
}

}  // namespace
}  // namespace hexoria
