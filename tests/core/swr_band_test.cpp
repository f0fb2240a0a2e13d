#include "core/swr_band.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <ostream>
#include <random>

#include "core/design.h"
#include "tests/case_name.h"

namespace tonvella {
namespace {

double swrAt(Form form, double q, double x)
{
    return scaledMismatch(form, q, 1, 1, x).swr;
}

struct BandCase {
    const char* name;
    Form form;
    double q;
    bool lowerEdge;
    bool upperEdge;
    friend void PrintTo(const BandCase& c, std::ostream* os) { *os << c.name; }
};

class Band : public testing::TestWithParam<BandCase> {};

// Each edge holds SWR <= 2 and the next double beyond it does not.
TEST_P(Band, EdgesSitWhereTheSwrCrossesTwo)
{
    const BandCase& c = GetParam();
    const SwrBand band = swrBand(c.form, c.q, c.q * c.q - 1).value();
    ASSERT_EQ(band.lower.has_value(), c.lowerEdge);
    ASSERT_EQ(band.upper.has_value(), c.upperEdge);
    if (band.lower) {
        EXPECT_LT(*band.lower, 1);
        EXPECT_LE(swrAt(c.form, c.q, *band.lower), 2);
        EXPECT_GT(swrAt(c.form, c.q, std::nextafter(*band.lower, 0.0)), 2);
    }
    if (band.upper) {
        EXPECT_GT(*band.upper, 1);
        EXPECT_LE(swrAt(c.form, c.q, *band.upper), 2);
        EXPECT_GT(swrAt(c.form, c.q, std::nextafter(*band.upper, 2 * *band.upper)), 2);
    }
    // Without a lower edge the form is within SWR 2 right down to DC (or up to infinity).
    if (!band.lower && c.form == Form::LowPass) {
        EXPECT_LE(swrAt(c.form, c.q, 0), 2);
    }
    if (!band.upper && c.form == Form::HighPass) {
        EXPECT_LE(swrAt(c.form, c.q, std::numeric_limits<double>::max()), 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Forms, Band,
    testing::Values(BandCase{"LowPassQ1732", Form::LowPass, std::sqrt(3.0), true, true},
                    BandCase{"HighPassQ1732", Form::HighPass, std::sqrt(3.0), true, true},
                    BandCase{"LowPassPassesToDc", Form::LowPass, 0.9, false, true},
                    BandCase{"HighPassPassesUpwards", Form::HighPass, 0.9, true, false},
                    BandCase{"LowPassJustAboveTwoToOne", Form::LowPass, 1.0000001, true, true},
                    BandCase{"LowPassTinyQ", Form::LowPass, 1.5e-8, false, true},
                    BandCase{"HighPassQ1e6", Form::HighPass, 1e6, true, true},
                    BandCase{"LowPassQ1e9", Form::LowPass, 1e9, true, true}),
    caseName);

// The plain search an edge is held to, bit for bit: the powers of two times a frequency within
// the band (the design's unless told), outwards one by one until the SWR exceeds 2, then halving
// between the last two down to adjacent doubles. Absent where the farthest normal such multiple
// is still within.
std::optional<double> plainEdge(Form form, double q, double seriesRatio, double shuntRatio,
                                bool upwards, double from = 1)
{
    const auto within = [&](double x) {
        return scaledMismatch(form, q, seriesRatio, shuntRatio, x).swr <= 2;
    };
    int exponent = 0;
    std::frexp(from, &exponent);  // from = m·2^exponent with m in [0.5, 1)
    const int farthest = upwards ? 1024 - exponent : 1021 + exponent;
    int k = 1;
    while (within(std::ldexp(from, upwards ? k : -k))) {
        if (k == farthest)
            return std::nullopt;
        ++k;
    }
    double in = std::ldexp(from, upwards ? k - 1 : 1 - k);
    double out = std::ldexp(from, upwards ? k : -k);
    for (;;) {
        const double middle = in + (out - in) / 2;
        if (middle == in || middle == out)
            return in;
        (within(middle) ? in : out) = middle;
    }
}

TEST(Band, EdgesAreThePlainHalvingsOnRandomParts)
{
    std::mt19937_64 random(20261226);
    const auto logUniform = [&](double low, double high) {
        return std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    for (int i = 0; i < 400; ++i) {
        const double q = logUniform(1e-7, 1e9);
        // The exact parts, parts near them as standard pairs are, and parts far off.
        const double spread = i % 3 == 0 ? 1 : i % 3 == 1 ? 1.2 : 5;
        const double seriesRatio = i % 3 == 0 ? 1 : logUniform(1 / spread, spread);
        const double shuntRatio = i % 3 == 0 ? 1 : logUniform(1 / spread, spread);
        for (const Form form : {Form::LowPass, Form::HighPass}) {
            SCOPED_TRACE(testing::Message() << "q " << q << ", ratios " << seriesRatio << ", "
                                            << shuntRatio << ", form " << static_cast<int>(form));
            const std::optional<SwrBand> band = swrBand(form, q, 1, seriesRatio, shuntRatio);
            if (!band) {
                EXPECT_GT(scaledMismatch(form, q, seriesRatio, shuntRatio, 1).swr, 2);
                continue;
            }
            EXPECT_EQ(band->lower, plainEdge(form, q, seriesRatio, shuntRatio, false));
            EXPECT_EQ(band->upper, plainEdge(form, q, seriesRatio, shuntRatio, true));
        }
    }
}

// Parts far enough off the exact values leave more than SWR 2 at the design frequency and come
// within it only near the frequency where they resonate: no band around the design frequency, and
// around the resonance the band the plain halvings find from there.
TEST(Band, AroundAFrequencyAwayFromTheDesignOnesOnRandomParts)
{
    std::mt19937_64 random(20261227);
    const auto logUniform = [&](double low, double high) {
        return std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    int awayOnly = 0;
    for (int i = 0; i < 400; ++i) {
        const double q = logUniform(0.3, 30);
        const double seriesRatio = logUniform(0.4, 2.5);
        const double shuntRatio = seriesRatio * logUniform(0.9, 1.1);
        // Series and shunt reactances in the design's ratio again.
        const double resonance = 1 / std::sqrt(seriesRatio * shuntRatio);
        for (const Form form : {Form::LowPass, Form::HighPass}) {
            SCOPED_TRACE(testing::Message() << "q " << q << ", ratios " << seriesRatio << ", "
                                            << shuntRatio << ", form " << static_cast<int>(form));
            const bool withinAtDesign =
                scaledMismatch(form, q, seriesRatio, shuntRatio, 1).swr <= 2;
            EXPECT_EQ(bandAround(form, q, 1, seriesRatio, shuntRatio).has_value(), withinAtDesign);
            const std::optional<BandEdges> band =
                bandAround(form, q, resonance, seriesRatio, shuntRatio);
            if (scaledMismatch(form, q, seriesRatio, shuntRatio, resonance).swr > 2) {
                EXPECT_FALSE(band);
                continue;
            }
            ASSERT_TRUE(band);
            awayOnly += withinAtDesign ? 0 : 1;
            EXPECT_EQ(band->lower, plainEdge(form, q, seriesRatio, shuntRatio, false, resonance));
            EXPECT_EQ(band->upper, plainEdge(form, q, seriesRatio, shuntRatio, true, resonance));
        }
    }
    EXPECT_GT(awayOnly, 20) << "too few parts matching only away from the design frequency";
}

// 14 MHz, 50 Ω to 200 Ω: the low-pass form keeps SWR <= 2 from about 10.2 to 17.0 MHz, where
// f/Q would say 8.1 MHz wide.
TEST(Band, LowPassAt14MHzFrom50To200Ohm)
{
    const SwrBand band = swrBand(Form::LowPass, std::sqrt(3.0), 2).value();
    ASSERT_TRUE(band.lower && band.upper);
    EXPECT_NEAR(14 * *band.lower, 10.18, 0.01);
    EXPECT_NEAR(14 * *band.upper, 16.98, 0.01);
}

TEST(Band, HighPassMirrorsLowPass)
{
    const SwrBand low = swrBand(Form::LowPass, 2.5, 5.25).value();
    const SwrBand high = swrBand(Form::HighPass, 2.5, 5.25).value();
    EXPECT_NEAR(*high.lower, 1 / *low.upper, 1e-12);
    EXPECT_NEAR(*high.upper, 1 / *low.lower, 1e-12);
}

// For a large Q the band is close to 0.707·f/Q wide (|Γ| = 1/3 where Q·(x² − 1) = ±1/√8).
TEST(Band, HighQWidth)
{
    const SwrBand band = swrBand(Form::LowPass, 1e6, 1e12).value();
    EXPECT_NEAR((*band.upper - *band.lower) * 1e6, 1 / std::sqrt(2.0), 1e-5);
}

}  // namespace
}  // namespace tonvella
