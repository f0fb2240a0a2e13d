#include "core/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <clocale>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <regex>
#include <string>

namespace tonvella {
namespace {

struct ReadCase {
    std::string text;
    double value;
    friend void PrintTo(const ReadCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class ReadNumberTest : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadNumberTest, ReadsTheLongestLeadingNumber)
{
    EXPECT_EQ(readNumber(GetParam().text), GetParam().value)
        << "text: \"" << GetParam().text << '"';
}

INSTANTIATE_TEST_SUITE_P(
    Texts, ReadNumberTest,
    testing::Values(ReadCase{"50", 50}, ReadCase{"1.23", 1.23}, ReadCase{"1E-5", 0.00001},
                    ReadCase{"5E3", 5000}, ReadCase{".5", 0.5}, ReadCase{"5.", 5},
                    ReadCase{"-4", -4}, ReadCase{"-.5", -0.5}, ReadCase{"1-2", 1},
                    ReadCase{"1.2.3", 1.2}, ReadCase{"1e5e3", 100000}, ReadCase{"1e", 1},
                    ReadCase{"1e-", 1}, ReadCase{"1E-e5", 1}, ReadCase{"00", 0}, ReadCase{"0.0", 0},
                    ReadCase{"-", 0}, ReadCase{".", 0}, ReadCase{"e5", 0}, ReadCase{"--5", 0},
                    ReadCase{"-.e5", 0}, ReadCase{"007", 7}, ReadCase{"0.001e310", 1e307},
                    ReadCase{"100000e-328", 1e-323}, ReadCase{"1e--5", 1}, ReadCase{"2e-0", 2}));

TEST(ReadNumber, OutOfRangeMagnitudesBecomeInfinityOrZeroOfTheirSign)
{
    constexpr double inf = std::numeric_limits<double>::infinity();
    EXPECT_EQ(readNumber("1e999"), inf);
    EXPECT_EQ(readNumber("-1e999"), -inf);
    EXPECT_EQ(readNumber("1" + std::string(400, '0')), inf);
    EXPECT_EQ(readNumber("0.0001e313"), inf);
    EXPECT_EQ(readNumber("1e99999999999999999999999999"), inf);

    for (const char* tiny : {"1e-999", "1000e-330", "0.00001e-320", "1e-99999999999999999999999"}) {
        EXPECT_EQ(readNumber(tiny), 0.0) << tiny;
        EXPECT_FALSE(std::signbit(readNumber(tiny))) << tiny;
    }
    EXPECT_EQ(readNumber("-1e-999"), 0.0);
    EXPECT_TRUE(std::signbit(readNumber("-1e-999")));

    // Zero digits with any exponent are plain zero, not an underflow or an overflow.
    EXPECT_EQ(readNumber("0e99999"), 0.0);
    EXPECT_EQ(readNumber("000.000e-99999"), 0.0);
}

struct DigitCase {
    std::string text;
    bool nonZero;
    friend void PrintTo(const DigitCase& c, std::ostream* os) { *os << '"' << c.text << '"'; }
};

class HasNonZeroDigitTest : public testing::TestWithParam<DigitCase> {};

TEST_P(HasNonZeroDigitTest, LooksOnlyAtTheNumberBeforeItsExponent)
{
    EXPECT_EQ(hasNonZeroDigit(GetParam().text), GetParam().nonZero);
}

INSTANTIATE_TEST_SUITE_P(Texts, HasNonZeroDigitTest,
                         testing::Values(DigitCase{"1e-400", true}, DigitCase{"3e-320", true},
                                         DigitCase{"-.5", true}, DigitCase{"0.0001e-999", true},
                                         DigitCase{"000.000e-400", false}, DigitCase{"00", false},
                                         DigitCase{"0.0", false}, DigitCase{"-", false},
                                         DigitCase{".", false}, DigitCase{"-0e5", false},
                                         // Digits that readNumber does not read do not count.
                                         DigitCase{"e5", false}, DigitCase{"--5", false},
                                         DigitCase{"0-5", false}, DigitCase{"0.0.5", false},
                                         DigitCase{"0e-", false}));

TEST(ReadNumber, LongTextsReadWhole)
{
    const std::string digits = "3." + std::string(100000, '3');
    EXPECT_DOUBLE_EQ(readNumber(digits), 10.0 / 3.0);
    EXPECT_EQ(readNumber(std::string(100000, '-')), 0.0);
}

// An Italian desktop sets LC_NUMERIC to a comma; readNumber must still take the point.
TEST(NumberText, IgnoresTheCLocale)
{
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    if (std::setlocale(LC_ALL, "it_IT.UTF-8") == nullptr)
        GTEST_SKIP() << "locale it_IT.UTF-8 is not installed (scripts/test generates it)";
    // The locale is really in force: the C library now stops at the point.
    EXPECT_EQ(std::strtod("1.5", nullptr), 1.0);

    EXPECT_EQ(readNumber("1.5"), 1.5);
    EXPECT_EQ(readNumber("2.5e-3"), 0.0025);
    EXPECT_EQ(formatResult(1.5), "150.00E-02");
    std::setlocale(LC_ALL, saved.c_str());
}

struct FormatCase {
    double value;
    std::string text;
    friend void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value; }
};

class FormatResultTest : public testing::TestWithParam<FormatCase> {};

TEST_P(FormatResultTest, WritesThreeSignificantIntegerDigits)
{
    EXPECT_EQ(formatResult(GetParam().value), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(
    Values, FormatResultTest,
    testing::Values(FormatCase{0, "000.00E+00"}, FormatCase{-0.0, "000.00E+00"},
                    FormatCase{3.183098861, "318.31E-02"}, FormatCase{6366.197723, "636.62E+01"},
                    FormatCase{1, "100.00E-02"}, FormatCase{123.45, "123.45E+00"},
                    FormatCase{12345678, "123.46E+05"}, FormatCase{0.0001, "100.00E-06"},
                    // A mantissa that rounds past 999.99 moves to the next exponent.
                    FormatCase{999.994, "999.99E+00"}, FormatCase{999.996, "100.00E+01"},
                    FormatCase{9.99996e9, "100.00E+08"},
                    // Exact binary ties go to the even digit.
                    FormatCase{100.125, "100.12E+00"}, FormatCase{100.375, "100.38E+00"},
                    // A third exponent digit only when needed.
                    FormatCase{1e-300, "100.00E-302"}, FormatCase{1e300, "100.00E+298"},
                    FormatCase{1.7976931348623157e308, "179.77E+306"},
                    FormatCase{5e-324, "494.07E-326"}, FormatCase{1e100, "100.00E+98"},
                    FormatCase{1e101, "100.00E+99"}, FormatCase{1e102, "100.00E+100"},
                    FormatCase{-3.183098861, "-318.31E-02"}, FormatCase{-1e-300, "-100.00E-302"}));

// Locales give separators of one byte and of more: the Arabic decimal separator "٫" (U+066B, two
// bytes in UTF-8, Qt's for ar_EG, fa_IR and others), and any longer one, moves the two decimals
// after it, whole.
TEST(FormatResult, WritesTheGivenDecimalSeparator)
{
    EXPECT_EQ(formatResult(0, ","), "000,00E+00");
    EXPECT_EQ(formatResult(6366.197723, ","), "636,62E+01");
    EXPECT_EQ(formatResult(-0.9706494636, ","), "-970,65E-03");
    EXPECT_EQ(formatResult(0, "\u066b"), "000\u066b00E+00");
    EXPECT_EQ(formatResult(3.183098861, "\u066b"), "318\u066b31E-02");
    EXPECT_EQ(formatResult(-1e-300, "\u066b"), "-100\u066b00E-302");
    EXPECT_EQ(formatResult(6366.197723, "\u2396"), "636\u239662E+01");
    EXPECT_EQ(formatResult(123.45, " dec "), "123 dec 45E+00");
}

// Over a sweep of magnitudes: the pattern holds, the mantissa has three significant integer
// digits, the text reads back within half a unit of the fifth digit, and negatives mirror.
TEST(FormatResult, EveryRenderingFollowsThePattern)
{
    const std::regex pattern(R"(\d{3}\.\d{2}E[+-]\d{2,3})");
    for (int power = -320; power <= 307; power += 7) {
        for (double mantissa : {1.0, 1.23456789, 3.14159265, 5.55555, 9.99994, 9.99996}) {
            const double value = mantissa * std::pow(10.0, power);
            const std::string text = formatResult(value);
            ASSERT_TRUE(std::regex_match(text, pattern)) << text;
            EXPECT_GE(text.substr(0, 6), "100.00") << text;
            EXPECT_EQ(formatResult(-value), "-" + text);

            double back = 0;
            std::from_chars(text.data(), text.data() + text.size(), back);
            if (std::isnormal(value)) {
                EXPECT_LE(std::abs(back - value), 5.0001e-5 * back) << value << " -> " << text;
            }
        }
    }
}

}  // namespace
}  // namespace tonvella
