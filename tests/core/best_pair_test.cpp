#include "core/best_pair.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <ostream>

#include "core/design.h"
#include "tests/circuit.h"

namespace tonvella {
namespace {

double nearest(double value, StandardSeries series)
{
    const StandardNeighbours n = standardNeighbours(value, series);
    return value - *n.below <= *n.above - value ? *n.below : *n.above;
}

// The SWR of two parts at the design frequency, from the plain circuit.
double circuitSwr(Form form, double f, double rs, double rl, double series, double shunt)
{
    return circuit::swrAt({form == Form::LowPass, series, shunt, rs, rl}, circuit::programOmega(f));
}

struct PairCase {
    const char* name;
    Form form;
    StandardSeries series;
    double f;
    double rl;
    double rs;
    double bestSeries;
    double bestShunt;
    friend void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }
};

class BestPair : public testing::TestWithParam<PairCase> {};

// Where the nearest value of each part on its own is not the best pair.
TEST_P(BestPair, BeatsTheNearestParts)
{
    const PairCase& c = GetParam();
    const double rHi = std::fmax(c.rs, c.rl);
    const double rLo = std::fmin(c.rs, c.rl);
    const Network n = design(c.f, rHi, rLo);
    const bool lowPass = c.form == Form::LowPass;
    const double series = lowPass ? n.L : n.C1;
    const double shunt = lowPass ? n.C : n.L1;
    const double q = std::sqrt((rHi - rLo) / rLo);

    const std::optional<StandardPair> best = bestPair(c.form, q, series, shunt, c.series);
    ASSERT_TRUE(best);
    EXPECT_DOUBLE_EQ(best->series, c.bestSeries);
    EXPECT_DOUBLE_EQ(best->shunt, c.bestShunt);
    const double bestSwr = circuitSwr(c.form, c.f, c.rs, c.rl, best->series, best->shunt);
    EXPECT_NEAR(best->mismatch.swr, bestSwr, 1e-9);

    const double nearestSwr =
        circuitSwr(c.form, c.f, c.rs, c.rl, nearest(series, c.series), nearest(shunt, c.series));
    EXPECT_LT(bestSwr, nearestSwr);
    // No neighbouring pair does better, by the plain circuit.
    for (const double a :
         {*standardNeighbours(series, c.series).below, *standardNeighbours(series, c.series).above})
        for (const double b : {*standardNeighbours(shunt, c.series).below,
                               *standardNeighbours(shunt, c.series).above})
            EXPECT_LE(bestSwr, circuitSwr(c.form, c.f, c.rs, c.rl, a, b) + 1e-12);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, BestPair,
    testing::Values(
        // L = 0.48532 µH, C = 776.52 pF: the nearest 0.47 µH and 750 pF leave SWR 1.10.
        PairCase{"LowPassE24At7MHz", Form::LowPass, StandardSeries::E24, 7.1, 12.5, 50, 0.51, 750},
        // C1 = 129.42 pF, L1 = 1.2942 µH: the nearest are 120 pF and 1.2 µH.
        PairCase{"HighPassE12At14MHz", Form::HighPass, StandardSeries::E12, 14.2, 50, 200, 150,
                 1.2}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(BestPairAt7MHz, NearestPartsLeaveSwr110)
{
    const Network n = design(7.1, 50, 12.5);
    const double swr = circuitSwr(Form::LowPass, 7.1, 50, 12.5, nearest(n.L, StandardSeries::E24),
                                  nearest(n.C, StandardSeries::E24));
    EXPECT_NEAR(swr, 1.10, 0.005);
}

TEST(BestPairExtremes, HugeQGivesFiniteSwr)
{
    const std::optional<StandardPair> p =
        bestPair(Form::HighPass, 1e6, 1.2345e-3, 6.789e5, StandardSeries::E12);
    ASSERT_TRUE(p);
    EXPECT_TRUE(std::isfinite(p->mismatch.swr));
    EXPECT_GE(p->mismatch.swr, 1);
}

TEST(BestPairExtremes, SubnormalValuesGiveNoPair)
{
    EXPECT_FALSE(bestPair(Form::LowPass, 2, 1e-310, 3e-311, StandardSeries::E24));
}

TEST(BestPairExtremes, ValuesNearTheLargestDoubleUseTheSideThatExists)
{
    // Above 1.7e308 the next E24 value, 1.8e308, is beyond the doubles: only 1.6e308 is left.
    const std::optional<StandardPair> p =
        bestPair(Form::LowPass, 2, 1.7e308, 1.7e308, StandardSeries::E24);
    ASSERT_TRUE(p);
    EXPECT_EQ(p->series, 1.6e308);
    EXPECT_EQ(p->shunt, 1.6e308);
    EXPECT_TRUE(std::isfinite(p->mismatch.swr));
}

}  // namespace
}  // namespace tonvella
