/*
 * Checks the standard series against an independent copy of the IEC tables, then checks the values
 * found near a given one. One test walks E24 through 81 decades and compares every element with a
 * parsed decimal. The parameterised cases then pin the count, both ends and the order at chosen
 * edges. Comparisons are exact, so a result one rounding step off fails.
 */
#include "core/standard_series.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include "tests/case_name.h"
#include "tests/iec_series.h"

namespace tonvella {
namespace {

TEST(StandardSeries, E12IsTheIecTable)
{
    const std::span<const int> digits = standardDigits(StandardSeries::E12);
    // Both sides are copied into vectors because std::span has no operator==.
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.end()),
              std::vector<int>(iec60063::e12.begin(), iec60063::e12.end()));
}

TEST(StandardSeries, E24IsTheIecTable)
{
    const std::span<const int> digits = standardDigits(StandardSeries::E24);
    EXPECT_EQ(std::vector<int>(digits.begin(), digits.end()),
              std::vector<int>(iec60063::e24.begin(), iec60063::e24.end()));
}

TEST(StandardSeries, TolerancesAreThoseTheyAreSoldAt)
{
    EXPECT_EQ(standardTolerance(StandardSeries::E12), 0.10);
    EXPECT_EQ(standardTolerance(StandardSeries::E24), 0.05);
}

// Each value is the double nearest its decimal value, in every decade a design meets and beyond.
TEST(StandardSeries, ValuesAreTheNearestDoublesOfTheirDecimals)
{
    for (int power = -40; power <= 40; ++power) {
        const double centre = std::stod("2.5e" + std::to_string(power));
        const std::vector<double> values = standardValuesNear(centre, StandardSeries::E24);
        ASSERT_EQ(values.size(), 48u) << power;
        std::size_t i = 0;
        // Digits are two-figure integers, so three exponents cover the window. For power 0 it runs
        // from 0.25 to 25: 27e-2 to 91e-2 gives 14 values, 10e-1 to 91e-1 gives 24, and 10e0 to
        // 24e0 gives 10, 48 in all.
        for (int p = power - 2; p <= power; ++p)
            for (const int d : iec60063::e24) {
                // Parsing the decimal text rounds once, where multiplying by a power of ten could
                // round again and miss the nearest double.
                const double v = std::stod(std::to_string(d) + "e" + std::to_string(p));
                if (v >= centre / 10 && v <= centre * 10) {
                    ASSERT_LT(i, values.size());
                    EXPECT_EQ(values[i++], v) << d << "e" << p;
                }
            }
        // Catches values left over at the end that no decimal in the window accounts for.
        EXPECT_EQ(i, values.size()) << power;
    }
}

struct WindowCase {
    const char* name;
    double value;
    StandardSeries series;
    std::size_t count;
    double first;
    double last;
    friend void PrintTo(const WindowCase& c, std::ostream* os) { *os << c.name; }
};

class Window : public testing::TestWithParam<WindowCase> {};

// Every value from a tenth to ten times the value, ascending, each the double nearest its decimal
// value.
TEST_P(Window, HoldsTheValuesWithinAFactorOfTen)
{
    const WindowCase& c = GetParam();
    const std::vector<double> values = standardValuesNear(c.value, c.series);
    ASSERT_EQ(values.size(), c.count);
    // front() and back() are undefined on an empty vector, which the zero, negative and infinite
    // cases expect.
    if (values.empty())
        return;
    EXPECT_EQ(values.front(), c.first);
    EXPECT_EQ(values.back(), c.last);
    // Strictly ascending also rules out a value repeated where two decades meet.
    for (std::size_t i = 1; i < values.size(); ++i)
        EXPECT_LT(values[i - 1], values[i]);
    for (const double v : values) {
        EXPECT_GE(v, c.value / 10);
        // For 1.7e308 the product overflows to infinity, so there the expected last value sets the
        // upper end.
        EXPECT_LE(v, c.value * 10);
    }
}

constexpr double max = std::numeric_limits<double>::max();

INSTANTIATE_TEST_SUITE_P(
    Values, Window,
    testing::Values(
        WindowCase{"InsideADecade", 0.97064946, StandardSeries::E12, 24, 0.1, 8.2},
        WindowCase{"E24", 0.48532, StandardSeries::E24, 48, 0.051, 4.7},
        WindowCase{"ExactlyStandardTakesBothEnds", 1000, StandardSeries::E24, 49, 100, 10000},
        WindowCase{"JustBelowAPowerOfTen", std::nextafter(1000.0, 0.0), StandardSeries::E12, 24,
                   100, 8200},
        WindowCase{"SmallDecade", 3.4e-300, StandardSeries::E24, 48, 3.6e-301, 3.3e-299},
        WindowCase{"EndsAtTheLargestDouble", 1.7e308, StandardSeries::E12, 12, 1.8e307, 1.5e308},
        WindowCase{"EndsAtTheNormalDoubles", 2.3e-307, StandardSeries::E12, 24, 2.7e-308, 2.2e-306},
        WindowCase{"Zero", 0, StandardSeries::E12, 0, 0, 0},
        WindowCase{"Negative", -129.4, StandardSeries::E24, 0, 0, 0},
        WindowCase{"Infinite", max * 2, StandardSeries::E24, 0, 0, 0}),
    caseName);

}  // namespace
}  // namespace tonvella
