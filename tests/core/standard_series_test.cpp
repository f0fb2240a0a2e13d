#include "core/standard_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

#include "tests/case_name.h"

namespace tonvella {
namespace {

TEST(StandardSeries, E12IsTheIecTable)
{
    const std::span<const int> digits = seriesDigits(Series::E12);
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.end()),
              (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
}

TEST(StandardSeries, E24IsTheIecTable)
{
    const std::span<const int> digits = seriesDigits(Series::E24);
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.end()),
              (std::vector<int>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}));
}

struct NeighbourCase {
    const char* name;
    double value;
    Series series;
    std::optional<double> below;
    std::optional<double> above;
    friend void PrintTo(const NeighbourCase& c, std::ostream* os) { *os << c.name; }
};

class Neighbours : public testing::TestWithParam<NeighbourCase> {};

TEST_P(Neighbours, AreTheStandardValuesEitherSide)
{
    const NeighbourCase& c = GetParam();
    const StandardNeighbours n = standardNeighbours(c.value, c.series);
    EXPECT_EQ(n.below, c.below);
    EXPECT_EQ(n.above, c.above);
}

constexpr double max = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Values, Neighbours,
    testing::Values(
        NeighbourCase{"InsideADecade", 0.97064946, Series::E12, 0.82, 1.0},
        NeighbourCase{"E24Between", 0.48532, Series::E24, 0.47, 0.51},
        NeighbourCase{"AboveTheLastOfTheDecade", 97.06, Series::E12, 82, 100},
        NeighbourCase{"AboveTheLastE24", 95, Series::E24, 91, 100},
        NeighbourCase{"ExactlyStandard", 8.2e-3, Series::E12, 8.2e-3, 8.2e-3},
        NeighbourCase{"ExactPowerOfTen", 1000, Series::E24, 1000, 1000},
        NeighbourCase{"JustBelowAPowerOfTen", std::nextafter(1000.0, 0.0), Series::E12, 820, 1000},
        NeighbourCase{"JustAboveAPowerOfTen", std::nextafter(1000.0, 2000.0), Series::E12, 1000,
                      1200},
        NeighbourCase{"LargeDecade", 1.3e200, Series::E12, 1.2e200, 1.5e200},
        NeighbourCase{"SmallDecade", 3.4e-300, Series::E24, 3.3e-300, 3.6e-300},
        NeighbourCase{"NegativeTakesTheSign", -129.4, Series::E24, -120, -130},
        NeighbourCase{"AboveOverflows", max, Series::E12, 1.5e308, std::nullopt},
        NeighbourCase{"BelowIsSubnormal", 2.3e-308, Series::E24, std::nullopt, 2.4e-308},
        NeighbourCase{"Zero", 0, Series::E12, std::nullopt, std::nullopt}),
    caseName);

}  // namespace
}  // namespace tonvella
