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

struct SizeCase {
    const char* name;
    QRect available;
    QSize client;
    friend void PrintTo(const SizeCase& c, std::ostream* os) { *os << c.name; }
};

class PlotSizeTest : public testing::TestWithParam<SizeCase> {};

// The SWR plot wants 920 x 540 client pixels and reads down to 760 x 400; its frame adds 8 pixels
// across and 31 down (a title bar of 23 and borders of 4). The areas are a 1920 x 1080 screen with
// a 32-pixel panel, and a 1366 x 768 one, at each scale a desktop offers, in logical pixels.
TEST_P(PlotSizeTest, FitsTheAvailableAreaDownToItsSmallestSize)
{
    const SizeCase& c = GetParam();
    const QSize client = sizeWithin({920, 540}, {760, 400}, {8, 31}, c.available);
    EXPECT_EQ(client, c.client);
    if (c.available.width() >= 760 + 8 && c.available.height() >= 400 + 31) {
        const QRect frame(placeWithin(QRect({300, 200}, client + QSize(8, 31)), c.available),
                          client + QSize(8, 31));
        EXPECT_TRUE(c.available.contains(frame)) << frame.x() << "," << frame.y();
    }
}

INSTANTIATE_TEST_SUITE_P(
    Scales, PlotSizeTest,
    testing::Values(SizeCase{"FullHdAt100", QRect(0, 0, 1920, 1048), {920, 540}},
                    SizeCase{"FullHdAt125", QRect(0, 0, 1536, 838), {920, 540}},
                    SizeCase{"FullHdAt150", QRect(0, 0, 1280, 698), {920, 540}},
                    SizeCase{"FullHdAt175", QRect(0, 0, 1097, 599), {920, 540}},
                    SizeCase{"FullHdAt200", QRect(0, 16, 960, 524), {920, 493}},
                    SizeCase{"FullHdAt250", QRect(0, 13, 768, 419), {760, 400}},
                    SizeCase{"LaptopAt100", QRect(0, 0, 1366, 736), {920, 540}},
                    SizeCase{"LaptopAt150", QRect(0, 0, 911, 491), {903, 460}},
                    // Below the smallest size that reads: the smallest, its corner reachable.
                    SizeCase{"LaptopAt200", QRect(0, 0, 683, 368), {760, 400}}),
    caseName);

}  // namespace
}  // namespace tonvella
