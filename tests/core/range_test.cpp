// Every number shown is right to its five digits, or refused: at the edges of the range of doubles
// each matched result is checked against the same design worked in long double, whose range is
// far wider, and values that doubles cannot carry through the design get the out-of-range message.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>

#include "core/calculate.h"
#include "tests/case_name.h"
#include "tests/design_row.h"
#include "tests/exact_design.h"
#include "tests/message_texts.h"

namespace tonvella {
namespace {

using exact::Fit;
using exact::Wide;

double readDouble(std::string_view text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc{}) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

// Each result text, read back, lies within its rounding of the value worked in long double.
void expectRightToFiveDigits(const Outcome& outcome, double f, double rl, double rs)
{
    ASSERT_EQ(outcome.kind, OutcomeKind::Matched) << outcome.message;
    const std::array<Wide, 4> exact = exact::results({f, std::max(rl, rs), std::min(rl, rs)});
    for (std::size_t i = 0; i < exact.size(); ++i)
        EXPECT_TRUE(exact::withinRounding(readDouble(outcome.results[i]), exact[i]))
            << "result " << i << " shows " << outcome.results[i] << ", worked out "
            << static_cast<double>(exact[i]);
}

struct RangeCase : DesignRow {
    std::optional<std::string_view> message;  // none: matched, right to five digits
};

class RangeTest : public testing::TestWithParam<RangeCase> {};

TEST_P(RangeTest, ShowsTheRightDigitsOrRefuses)
{
    const RangeCase& c = GetParam();
    const Outcome outcome = calculate(c.f, c.rl, c.rs);
    if (c.message) {
        EXPECT_EQ(outcome.kind, OutcomeKind::Rejected);
        EXPECT_EQ(outcome.message, *c.message);
    } else {
        expectRightToFiveDigits(outcome, readDouble(c.f), readDouble(c.rl), readDouble(c.rs));
    }
}

constexpr std::optional<std::string_view> matched;
constexpr std::optional<std::string_view> outOfRange = texts::outOfRange;

INSTANTIATE_TEST_SUITE_P(
    Edges, RangeTest,
    testing::Values(
        // d·Rlo = 9e-324 is a subnormal: L and C1 would be 5 % off.
        RangeCase{{"SeriesSquareSubnormal", "1", "3e-162", "6e-162"}, outOfRange},
        RangeCase{{"SeriesSquareZero", "1", "1e-170", "2e-170"}, outOfRange},
        // d·Rlo = 2.2201e-308 and 2.25e-308, either side of the smallest normal double.
        RangeCase{{"SeriesSquareJustSubnormal", "1", "1.49e-154", "2.98e-154"}, outOfRange},
        RangeCase{{"SeriesSquareJustNormal", "1", "1.5e-154", "3e-154"}, matched},
        RangeCase{{"SeriesSquareNormal", "1", "3e-154", "6e-154"}, matched},
        RangeCase{{"SeriesSquareNormalNegativeFrequency", "-1", "3e-154", "6e-154"}, matched},
        // d·Rlo = 1.69e308 and 1.82e308, either side of the largest double.
        RangeCase{{"SeriesSquareJustFinite", "1", "1.3e154", "2.6e154"}, matched},
        RangeCase{{"SeriesSquareOverflows", "1", "1.35e154", "2.7e154"}, outOfRange},
        RangeCase{{"DifferenceSubnormal", "1", "2.5e-308", "3e-308"}, outOfRange},
        // Rlo/d = 1e-308 is a subnormal although all four results would be finite.
        RangeCase{{"ShuntRatioSubnormal", "1", "1e-154", "1e154"}, outOfRange},
        RangeCase{{"ShuntRatioJustNormal", "1", "1e-154", "4e153"}, matched},
        RangeCase{{"ShuntRatiosOverflow", "1", "1e-154", "2.2e154"}, outOfRange},
        RangeCase{{"GeneratorTimesAngularSubnormal", "1e-160", "1e-150", "2e-150"}, outOfRange},
        // L = 1.59e-311 is a subnormal: written out it would show 159.15E-313 with digits lost.
        RangeCase{{"ResultSubnormal", "1e300", "1e-10", "2e-10"}, outOfRange},
        RangeCase{{"ResultsSmallButNormal", "1e300", "1", "2"}, matched},
        RangeCase{{"FrequencyAtTheBottom", "3e-308", "10", "50"}, outOfRange},
        // Values read below the normal range.
        RangeCase{{"FrequencySubnormal", "3e-320", "10", "50"}, outOfRange},
        RangeCase{{"FrequencyUnderflows", "1e-400", "10", "50"}, outOfRange},
        RangeCase{{"LoadUnderflows", "1", "1e-400", "50"}, outOfRange},
        RangeCase{{"GeneratorSubnormal", "1", "50", "3e-320"}, outOfRange},
        RangeCase{{"GeneratorUnderflows", "1", "50", "0.0001e-321"}, outOfRange},
        RangeCase{{"NegativeFrequencyUnderflows", "-1e-400", "10", "50"}, outOfRange},
        // Before the equal-resistance test, as for an infinite value.
        RangeCase{{"EqualSubnormalResistances", "1", "3e-320", "3e-320"}, outOfRange},
        RangeCase{{"EqualUnderflowingResistances", "1", "1e-400", "1e-999"}, outOfRange},
        RangeCase{{"UnderflowingFrequencyEqualResistances", "1e-400", "50", "50"}, outOfRange},
        // Only zero digits: a zero as written, whatever the exponent.
        RangeCase{{"FrequencyZeroDigits", "000.000e-400", "10", "50"}, texts::frequencyZero},
        RangeCase{{"LoadZeroDigits", "1", "0.0e-999", "50"}, texts::loadZero},
        RangeCase{{"GeneratorZeroDigits", "1", "50", "-0e5"}, texts::generatorZero},
        RangeCase{{"GeneratorUnderflowsNegative", "1", "50", "-1e-400"}, outOfRange}),
    caseName);

// A random value written as "d.ddddde±x", with a magnitude anywhere from far below the doubles to
// far above them.
std::string randomText(std::mt19937_64& random, bool mayBeNegative)
{
    std::uniform_int_distribution<int> leading(1, 9), digit(0, 9), power(-340, 320);
    std::string text = mayBeNegative && random() % 4 == 0 ? "-" : "";
    text += static_cast<char>('0' + leading(random));
    text += '.';
    for (int i = 0; i < 5; ++i)
        text += static_cast<char>('0' + digit(random));
    return text + 'e' + std::to_string(power(random));
}

// The long double value of a text, and whether the program may read it as a double.
struct Reading {
    double value;
    Fit fit;
};

Reading reading(const std::string& text)
{
    return {std::strtod(text.c_str(), nullptr), exact::fit(std::strtold(text.c_str(), nullptr))};
}

// Across the whole range: whatever is matched is right to five digits, whatever doubles carry
// through the design with room to spare is matched, and whatever they cannot is refused.
TEST(Range, RandomValuesAcrossTheDoublesAreRightOrRefused)
{
    std::mt19937_64 random(20261223);
    int matchedCount = 0, refusedCount = 0;
    for (int i = 0; i < 100000; ++i) {
        const std::string fText = randomText(random, true);
        const std::string rlText = randomText(random, false);
        const std::string rsText = randomText(random, false);
        const Reading f = reading(fText), rl = reading(rlText), rs = reading(rsText);
        SCOPED_TRACE(testing::Message() << "f " << fText << ", RL " << rlText << ", Rs " << rsText);
        if (rl.value == rs.value)
            continue;

        Fit expected = std::max({f.fit, rl.fit, rs.fit});
        if (expected == Fit::Inside)
            expected = exact::fitOfDesign(
                {f.value, std::max(rl.value, rs.value), std::min(rl.value, rs.value)});

        const Outcome outcome = calculate(fText, rlText, rsText);
        if (outcome.kind == OutcomeKind::Matched) {
            ++matchedCount;
            ASSERT_NE(expected, Fit::Outside);
            expectRightToFiveDigits(outcome, f.value, rl.value, rs.value);
        } else {
            ++refusedCount;
            ASSERT_NE(expected, Fit::Inside) << outcome.message;
            ASSERT_EQ(outcome.message, texts::outOfRange);
        }
        if (testing::Test::HasFailure())
            return;
    }
    // The sweep reaches both sides.
    EXPECT_GT(matchedCount, 1000);
    EXPECT_GT(refusedCount, 1000);
}

}  // namespace
}  // namespace tonvella
