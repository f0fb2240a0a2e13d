#include "core/standard_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <vector>

namespace tonvella {
namespace {

TEST(StandardSeries, E12IsTheIecTable)
{
    const std::span<const int> digits = standardDigits(StandardSeries::E12);
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.end()),
              (std::vector<int>{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82}));
}

TEST(StandardSeries, E24IsTheIecTable)
{
    const std::span<const int> digits = standardDigits(StandardSeries::E24);
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.end()),
              (std::vector<int>{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91}));
}

struct NeighbourCase {
    const char* name;
    double value;
    StandardSeries series;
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
        NeighbourCase{"InsideADecade", 0.97064946, StandardSeries::E12, 0.82, 1.0},
        NeighbourCase{"E24Between", 0.48532, StandardSeries::E24, 0.47, 0.51},
        NeighbourCase{"AboveTheLastOfTheDecade", 97.06, StandardSeries::E12, 82, 100},
        NeighbourCase{"AboveTheLastE24", 95, StandardSeries::E24, 91, 100},
        NeighbourCase{"ExactlyStandard", 8.2e-3, StandardSeries::E12, 8.2e-3, 8.2e-3},
        NeighbourCase{"ExactPowerOfTen", 1000, StandardSeries::E24, 1000, 1000},
        NeighbourCase{"JustBelowAPowerOfTen", std::nextafter(1000.0, 0.0), StandardSeries::E12, 820,
                      1000},
        NeighbourCase{"JustAboveAPowerOfTen", std::nextafter(1000.0, 2000.0), StandardSeries::E12,
                      1000, 1200},
        NeighbourCase{"LargeDecade", 1.3e200, StandardSeries::E12, 1.2e200, 1.5e200},
        NeighbourCase{"SmallDecade", 3.4e-300, StandardSeries::E24, 3.3e-300, 3.6e-300},
        NeighbourCase{"NegativeTakesTheSign", -129.4, StandardSeries::E24, -120, -130},
        NeighbourCase{"AboveOverflows", max, StandardSeries::E12, 1.5e308, std::nullopt},
        NeighbourCase{"BelowIsSubnormal", 2.3e-308, StandardSeries::E24, std::nullopt, 2.4e-308},
        NeighbourCase{"Zero", 0, StandardSeries::E12, std::nullopt, std::nullopt}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tonvella
