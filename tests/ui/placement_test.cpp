#include "ui/window_placement.h"

#include <gtest/gtest.h>

#include <ostream>

#include "tests/case_name.h"

namespace tonvella {
namespace {

struct PlacementCase {
    const char* name;
    QRect frame;
    QRect available;
    QPoint placed;
    friend void PrintTo(const PlacementCase& c, std::ostream* os) { *os << c.name; }
};

class PlacementTest : public testing::TestWithParam<PlacementCase> {};

TEST_P(PlacementTest, MovesTheFrameJustEnoughToLieOnTheScreen)
{
    EXPECT_EQ(placeWithin(GetParam().frame, GetParam().available), GetParam().placed);
}

// The window's frame as designed: 568 x 421 client pixels at (76, 116), with a title bar.
const QRect designed(76, 116, 576, 455);

INSTANTIATE_TEST_SUITE_P(
    Screens, PlacementTest,
    testing::Values(
        PlacementCase{"FitsAsDesigned", designed, QRect(0, 0, 1024, 768), {76, 116}},
        // 200 % on 1920 x 1080 with a 32-pixel panel: 960 x 524 logical pixels are free.
        PlacementCase{"RaisedOnAScaledScreen", designed, QRect(0, 0, 960, 524), {76, 69}},
        PlacementCase{"PanelOnTheLeft", designed, QRect(100, 0, 860, 700), {100, 116}},
        PlacementCase{"SecondScreenToTheRight",
                      QRect(1100, 116, 576, 455),
                      QRect(1024, 0, 600, 500),
                      {1048, 45}},
        // Larger than the screen: its top-left corner stays reachable.
        PlacementCase{"LargerThanTheScreen", designed, QRect(0, 24, 500, 400), {0, 24}}),
    caseName);

}  // namespace
}  // namespace tonvella
