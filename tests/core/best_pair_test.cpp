// The best standard pairs and their tolerance, held against the tests' own circuit: a brute-force
// search of every pair in the window, and a fine grid over each pair's tolerance box.
#include "core/best_pair.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ostream>
#include <random>
#include <string>
#include <vector>

#include "core/calculate.h"
#include "core/design.h"
#include "core/part_power.h"
#include "tests/case_name.h"
#include "tests/circuit.h"
#include "tests/iec_series.h"

namespace tonvella {
namespace {

// Every standard value within a factor of 10 of `exact`, either way.
std::vector<double> window(double exact, StandardSeries series)
{
    std::vector<double> values;
    const int decade = static_cast<int>(std::floor(std::log10(exact)));
    for (int p = decade - 3; p <= decade + 2; ++p)
        for (const int d : series == StandardSeries::E12
                               ? std::vector<int>(iec60063::e12.begin(), iec60063::e12.end())
                               : std::vector<int>(iec60063::e24.begin(), iec60063::e24.end())) {
            const double v = std::stod(std::to_string(d) + "e" + std::to_string(p));
            if (v >= exact / 10 && v <= exact * 10)
                values.push_back(v);
        }
    return values;
}

double distance(double a, double exactA, double b, double exactB)
{
    return std::fabs(std::log(a / exactA)) + std::fabs(std::log(b / exactB));
}

struct Design {
    double f;
    double rl;
    double rs;
};

std::string text(double v)
{
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.17g", v);
    return buffer.data();
}

NetworkDetails detailsOf(const Design& d)
{
    const Calculation c = calculateWithDetails(text(d.f), text(d.rl), text(d.rs));
    EXPECT_TRUE(c.details) << c.outcome.message;
    return c.details.value_or(NetworkDetails{});
}

// Checks one form's pick of one series against every pair of the window.
void expectBestOfWindow(const Design& d, bool lowPass, const FormDetails& form,
                        StandardSeries series, const std::optional<StandardPair>& pick)
{
    ASSERT_TRUE(pick);
    const double w = circuit::programOmega(d.f);
    const auto swr = [&](double a, double b) {
        return circuit::swrAt({lowPass, a, b, d.rs, d.rl}, w);
    };
    const double x = form.series.value;
    const double y = form.shunt.value;
    const double pickSwr = swr(pick->series, pick->shunt);
    EXPECT_NEAR(pick->mismatch.swr, pickSwr, 1e-7 * pickSwr);
    const double pickDistance = distance(pick->series, x, pick->shunt, y);
    // Rounding in the circuit's SWR, which grows with the mismatch, decides nothing here.
    constexpr double alike = 1e-7;
    for (const double a : window(x, series))
        for (const double b : window(y, series)) {
            const double s = swr(a, b);
            ASSERT_GE(s, pickSwr * (1 - alike))
                << a << ", " << b << " beats the pick " << pick->series << ", " << pick->shunt;
            if (s <= pickSwr * (1 + alike)) {
                EXPECT_GE(distance(a, x, b, y), pickDistance - 1e-12)
                    << a << ", " << b << " is as good and nearer than " << pick->series << ", "
                    << pick->shunt;
            }
        }
}

// Random designs over the whole range a user meets: f 0.01 to 5,000 MHz, the smaller resistance
// 0.1 Ω to 100 kΩ, Q 0.05 to 1,000, the shunt part on either side.
std::vector<Design> randomDesigns(int count)
{
    std::mt19937_64 random(20261224);
    const auto logUniform = [&](double low, double high) {
        return std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    std::vector<Design> designs;
    for (int i = 0; i < count; ++i) {
        const double f = logUniform(0.01, 5000);
        const double rLo = logUniform(0.1, 1e5);
        const double q = logUniform(0.05, 1000);
        const double rHi = rLo * (1 + q * q);
        const bool loadHigh = std::bernoulli_distribution(0.5)(random);
        designs.push_back({f, loadHigh ? rHi : rLo, loadHigh ? rLo : rHi});
    }
    return designs;
}

TEST(BestPair, IsTheBestOfTheWholeWindowOnRandomDesigns)
{
    for (const Design& d : randomDesigns(200)) {
        SCOPED_TRACE("f " + text(d.f) + ", RL " + text(d.rl) + ", Rs " + text(d.rs));
        const NetworkDetails n = detailsOf(d);
        expectBestOfWindow(d, true, n.lowPass, StandardSeries::E12, n.lowPass.e12);
        expectBestOfWindow(d, true, n.lowPass, StandardSeries::E24, n.lowPass.e24);
        expectBestOfWindow(d, false, n.highPass, StandardSeries::E12, n.highPass.e12);
        expectBestOfWindow(d, false, n.highPass, StandardSeries::E24, n.highPass.e24);
    }
}

// The plain search the program's is held to: every pair of the two windows in ascending order, a
// pair replacing the best so far where its |N|²/q² (στ − 1)² + ((σ − τ)/q)² is lower by more than
// a relative 1e-12, or alike and better in a tie: the lower loss with real parts by more than a
// relative 1e-12, then the smaller sum of |ln(standard / exact)|.
std::optional<std::pair<double, double>> exhaustiveBest(Form form, double q, double x, double y,
                                                        StandardSeries series, DiagramPair side)
{
    constexpr double alike = 1e-12;
    const bool lowPass = form == Form::LowPass;
    const auto measure = [&](double a, double b) {
        // Each ratio as the program rounds it: a tie decides on the last bits.
        const double sigma = lowPass ? a / x : 1 / (a / x);
        const double tau = lowPass ? b / y : 1 / (b / y);
        const double offset = std::fma(sigma, tau, -1.0);
        const double spread = (sigma - tau) / q;
        return offset * offset + spread * spread;
    };
    const auto loss = [&](double a, double b) {
        const std::optional<Losses> l = lossesWithRealParts(form, q, side, a / x, b / y);
        return l ? l->lostShare : 1.0;
    };
    std::optional<std::pair<double, double>> best;
    double bestMeasure = 0;
    for (const double a : window(x, series))
        for (const double b : window(y, series)) {
            const double m = measure(a, b);
            if (!std::isfinite(m) || (best && m > bestMeasure * (1 + alike)))
                continue;
            if (best && m >= bestMeasure * (1 - alike)) {
                const double mine = loss(a, b);
                const double theirs = loss(best->first, best->second);
                if (mine > theirs * (1 + alike))
                    continue;
                if (mine >= theirs * (1 - alike) &&
                    distance(a, x, b, y) >= distance(best->first, x, best->second, y))
                    continue;
            }
            best = {a, b};
            bestMeasure = m;
        }
    return best;
}

TEST(BestPair, IsThePlainSearchsPairOnRandomDesigns)
{
    // Q from 1e-7 to 1e9, about the whole range the details resolve, and exact powers of ten for
    // Rhi·Rlo, where two pairs tie.
    std::mt19937_64 random(20261226);
    const auto logUniform = [&](double low, double high) {
        return std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    for (int i = 0; i < 500; ++i) {
        const double f = logUniform(0.01, 5000);
        const double rLo = i % 5 == 0 ? 1 : logUniform(0.1, 1e5);
        const double rHi =
            i % 5 == 0 ? std::pow(10.0, i % 7 + 1) : rLo * (1 + std::pow(logUniform(1e-7, 1e9), 2));
        const double q = std::sqrt((rHi - rLo) / rLo);
        const bool loadHigh = std::bernoulli_distribution(0.5)(random);
        const DiagramPair side = loadHigh ? DiagramPair::LoadSide : DiagramPair::GeneratorSide;
        const Network n = design(f, rHi, rLo);
        SCOPED_TRACE("f " + text(f) + ", Rhi " + text(rHi) + ", Rlo " + text(rLo));
        for (const auto& [form, x, y] :
             {std::tuple{Form::LowPass, n.L, n.C}, std::tuple{Form::HighPass, n.C1, n.L1}})
            for (const StandardSeries series : {StandardSeries::E12, StandardSeries::E24}) {
                const std::optional<StandardPair> pick = bestPair(form, q, x, y, series, side);
                const auto expected = exhaustiveBest(form, q, x, y, series, side);
                ASSERT_EQ(pick.has_value(), expected.has_value());
                if (!pick)
                    continue;
                EXPECT_EQ(pick->series, expected->first) << "series part";
                EXPECT_EQ(pick->shunt, expected->second) << "shunt part";
            }
    }
}

// Where the pairs next to the exact values are not the best: the pick leaves at most the SWR of
// the better pair found by hand.
struct BetterCase {
    const char* name;
    Design design;
    bool lowPass;
    StandardSeries series;
    double betterSeries;  // the better pair: series part, then shunt part
    double shunt;
    double itsSwr;
    friend void PrintTo(const BetterCase& c, std::ostream* os) { *os << c.name; }
};

class BeyondTheNeighbours : public testing::TestWithParam<BetterCase> {};

TEST_P(BeyondTheNeighbours, PickIsAtLeastAsGood)
{
    const BetterCase& c = GetParam();
    const NetworkDetails n = detailsOf(c.design);
    const FormDetails& form = c.lowPass ? n.lowPass : n.highPass;
    const std::optional<StandardPair>& pick = c.series == StandardSeries::E12 ? form.e12 : form.e24;
    ASSERT_TRUE(pick);
    const double w = circuit::programOmega(c.design.f);
    EXPECT_NEAR(circuit::swrAt({c.lowPass, c.betterSeries, c.shunt, c.design.rs, c.design.rl}, w),
                c.itsSwr, 0.005);
    EXPECT_LE(pick->mismatch.swr, c.itsSwr + 0.005);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, BeyondTheNeighbours,
    testing::Values(
        // Q 7.5: the neighbours 120 pF and 39 µH leave SWR 2.00; 150 pF with 33 µH 1.51.
        BetterCase{"HighPassE12Q7",
                   {2.24313, 4155.23, 73.0708},
                   false,
                   StandardSeries::E12,
                   150,
                   33,
                   1.51},
        // The neighbours 0.091 µH and 1500 pF leave 1.52; 0.082 µH with 1600 pF 1.19.
        BetterCase{"LowPassE24",
                   {13.867, 0.921046, 64.5994},
                   true,
                   StandardSeries::E24,
                   0.082,
                   1600,
                   1.19}),
    caseName);

// The worst SWR within the tolerance box, against a grid of 41 × 41 points over it.
void expectWorstOnGrid(const Design& d, bool lowPass, double series, double shunt, double tolerance,
                       double worst)
{
    const double w = circuit::programOmega(d.f);
    double gridWorst = 0;
    constexpr int steps = 40;
    for (int i = 0; i <= steps; ++i)
        for (int k = 0; k <= steps; ++k) {
            const double a = series * (1 - tolerance + 2 * tolerance * i / steps);
            const double b = shunt * (1 - tolerance + 2 * tolerance * k / steps);
            gridWorst = std::fmax(gridWorst, circuit::swrAt({lowPass, a, b, d.rs, d.rl}, w));
        }
    EXPECT_NEAR(worst, gridWorst, 1e-7 * gridWorst);
}

TEST(Tolerance, WorstOfEveryPickIsTheWorstOfItsBox)
{
    for (const Design& d : randomDesigns(40)) {
        SCOPED_TRACE("f " + text(d.f) + ", RL " + text(d.rl) + ", Rs " + text(d.rs));
        const NetworkDetails n = detailsOf(d);
        for (const auto& [lowPass, form] : {std::pair{true, &n.lowPass}, {false, &n.highPass}}) {
            ASSERT_TRUE(form->e12 && form->e24);
            expectWorstOnGrid(d, lowPass, form->e12->series, form->e12->shunt, 0.10,
                              form->e12->worstSwr);
            expectWorstOnGrid(d, lowPass, form->e24->series, form->e24->shunt, 0.05,
                              form->e24->worstSwr);
        }
    }
}

// f 7.1, RL 50, Rs 2500, low-pass (Q 7): 6.8 µH with 68 pF at ±10 %, 8.2 µH with 62 pF at ±5 %.
TEST(Tolerance, SevenMegahertzPairsReachFarBeyondTheirNominalSwr)
{
    const Design d{7.1, 50, 2500};
    const NetworkDetails n = detailsOf(d);
    const double q = n.q;
    const double l = n.lowPass.series.value;
    const double c = n.lowPass.shunt.value;
    const double w = circuit::programOmega(d.f);
    EXPECT_NEAR(circuit::swrAt({true, 6.8, 68, 2500, 50}, w), 1.60, 0.005);
    EXPECT_NEAR(worstSwrWithin(Form::LowPass, q, 6.8 / l, 68 / c, 0.10), 4.57, 0.005);
    expectWorstOnGrid(d, true, 6.8, 68, 0.10,
                      worstSwrWithin(Form::LowPass, q, 6.8 / l, 68 / c, 0.10));
    EXPECT_NEAR(circuit::swrAt({true, 8.2, 62, 2500, 50}, w), 1.26, 0.005);
    EXPECT_NEAR(worstSwrWithin(Form::LowPass, q, 8.2 / l, 62 / c, 0.05), 2.53, 0.005);
}

TEST(BestPairExtremes, HugeQGivesFiniteSwr)
{
    const std::optional<StandardPair> p = bestPair(Form::HighPass, 1e6, 1.2345e-3, 6.789e5,
                                                   StandardSeries::E12, DiagramPair::GeneratorSide);
    ASSERT_TRUE(p);
    EXPECT_TRUE(std::isfinite(p->mismatch.swr));
    EXPECT_GE(p->mismatch.swr, 1);
    EXPECT_GE(p->worstSwr, p->mismatch.swr);
}

TEST(BestPairExtremes, SubnormalValuesGiveNoPair)
{
    EXPECT_FALSE(bestPair(Form::LowPass, 2, 1e-310, 3e-311, StandardSeries::E24,
                          DiagramPair::GeneratorSide));
}

TEST(BestPairExtremes, ValuesNearTheLargestDoubleUseTheValuesThatExist)
{
    // Above 1.7e308 the window ends at the largest double: 1.6e308 is the nearest value left.
    const std::optional<StandardPair> p = bestPair(Form::LowPass, 2, 1.7e308, 1.7e308,
                                                   StandardSeries::E24, DiagramPair::GeneratorSide);
    ASSERT_TRUE(p);
    EXPECT_LE(p->series, 1.6e308);
    EXPECT_TRUE(std::isfinite(p->mismatch.swr));
}

}  // namespace
}  // namespace tonvella
