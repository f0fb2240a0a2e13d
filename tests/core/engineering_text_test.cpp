// The numbers of the details as text: each kind of writer over a table of values, each row's text
// typed as a reader expects it.
#include "core/engineering_text.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <ostream>
#include <string>

namespace tonvella::engineering {
namespace {

// One row of the table. Rows are built as aggregates, so their values follow the field order. The
// text fields are bare pointers that the row does not own: string literals suit them because they
// outlive the registration of the tests, whereas the c_str() of a temporary string would dangle by
// the time a test runs.
struct WriteCase {
    const char* name;
    // The signature fixes what the generic lambdas in the table receive: their "auto s" is deduced
    // as std::string_view. One row can thus run the same call with either separator.
    std::function<std::string(std::string_view)> write;  // given the separator
    // Comes before the point text in each row. Both fields have the same type, so swapping them
    // compiles and shows up only as a failing comparison.
    const char* comma;                                   // with ","
    const char* point;                                   // with "."
    // GoogleTest finds this through argument-dependent lookup when it prints a parameter. Without
    // it, the struct would be shown as a dump of its bytes, which says nothing about which row
    // failed.
    friend void PrintTo(const WriteCase& c, std::ostream* os) { *os << c.name; }
};

class WriterTest : public testing::TestWithParam<WriteCase> {};

TEST_P(WriterTest, WritesWithTheSeparatorGiven)
{
    const WriteCase& c = GetParam();
    // The writer returns a std::string, so == compares the characters and not the pointer. EXPECT
    // lets the point form run even when the comma form fails, so one run reports both.
    EXPECT_EQ(c.write(","), c.comma);
    EXPECT_EQ(c.write("."), c.point);
}

// U+2212, the minus sign a screen reader says.
#define MINUS "\u2212"

INSTANTIATE_TEST_SUITE_P(
    Numbers, WriterTest,
    testing::Values(
        WriteCase{"SignificantPlain", [](auto s) { return significant(1.7320508, 3, s); }, "1,73",
                  "1.73"},
        WriteCase{"SignificantRoundsUpAPower", [](auto s) { return significant(9.996, 3, s); },
                  "10,0", "10.0"},
        WriteCase{"SignificantWholeNumber", [](auto s) { return significant(632.455, 3, s); },
                  "632", "632"},
        WriteCase{"SignificantNoGrouping", [](auto s) { return significant(123456.7, 6, s); },
                  "123457", "123457"},
        WriteCase{"SignificantPadsWithZeros", [](auto s) { return significant(2214, 3, s); },
                  "2210", "2210"},
        WriteCase{"SignificantSmall", [](auto s) { return significant(0.0820, 3, s); }, "0,0820",
                  "0.0820"},
        WriteCase{"SignificantSmallestPlain", [](auto s) { return significant(0.00123, 3, s); },
                  "0,00123", "0.00123"},
        WriteCase{"SignificantBelowPlain", [](auto s) { return significant(0.000123, 3, s); },
                  "1,23E-04", "1.23E-04"},
        WriteCase{"SignificantLarge", [](auto s) { return significant(1e6, 5, s); }, "1,0000E+06",
                  "1.0000E+06"},
        WriteCase{"SignificantNegative", [](auto s) { return significant(-115.47, 5, s); },
                  MINUS "115,47", MINUS "115.47"},
        WriteCase{"SignificantInfinity",
                  [](auto s) { return significant(std::numeric_limits<double>::infinity(), 3, s); },
                  "inf", "inf"},
        WriteCase{"PrefixNano", [](auto s) { return partValue(0.97065, true, 5, s); }, "970,65 nH",
                  "970.65 nH"},
        WriteCase{"PrefixMicro", [](auto s) { return partValue(1.2, true, 2, s); }, "1,2 µH",
                  "1.2 µH"},
        WriteCase{"PrefixMilli", [](auto s) { return partValue(3900, true, 2, s); }, "3,9 mH",
                  "3.9 mH"},
        WriteCase{"PrefixPico", [](auto s) { return partValue(150, false, 2, s); }, "150 pF",
                  "150 pF"},
        WriteCase{"BelowAPicofarad", [](auto s) { return partValue(0.82, false, 2, s); }, "0,82 pF",
                  "0.82 pF"},
        WriteCase{"FarBelowAPicofarad", [](auto s) { return partValue(0.033, false, 2, s); },
                  "0,033 pF", "0.033 pF"},
        WriteCase{"BelowANanohenry", [](auto s) { return partValue(0.00047, true, 2, s); },
                  "0,47 nH", "0.47 nH"},
        WriteCase{"PrefixNanoFarad", [](auto s) { return partValue(1035.4, false, 5, s); },
                  "1,0354 nF", "1.0354 nF"},
        WriteCase{"PrefixRoundsIntoTheNext", [](auto s) { return partValue(999.96, false, 4, s); },
                  "1,000 nF", "1.000 nF"},
        WriteCase{"PrefixBeyondYocto", [](auto s) { return withPrefix(1e-15, -12, "F", 2, s); },
                  "1,0E-27 F", "1.0E-27 F"},
        WriteCase{"PartFarBelowWhatIsSold", [](auto s) { return partValue(1e-15, false, 2, s); },
                  "1,0E-15 pF", "1.0E-15 pF"},
        WriteCase{"PrefixSignedPlus",
                  [](auto s) { return withPrefix(86.6025, 0, "Ω", 5, s, Sign::Always); },
                  "+86,603 Ω", "+86.603 Ω"},
        WriteCase{"PrefixSignedMinus",
                  [](auto s) { return withPrefix(-1e15, 0, "Ω", 5, s, Sign::Always); },
                  MINUS "1,0000 PΩ", MINUS "1.0000 PΩ"},
        WriteCase{"Fixed", [](auto s) { return fixed(26.66, 1, s); }, "26,7", "26.7"},
        WriteCase{"FixedZeroDecimals", [](auto s) { return fixed(26.66, 0, s); }, "27", "27"},
        WriteCase{"ShortestAsTyped", [](auto s) { return shortest(14.2, s); }, "14,2", "14.2"},
        WriteCase{"ShortestWhole", [](auto s) { return shortest(200, s); }, "200", "200"},
        WriteCase{"ShortestExponent", [](auto s) { return shortest(1e12, s); }, "1E+12", "1E+12"},
        WriteCase{"ShortestManyDigits", [](auto s) { return shortest(100.00000001, s); },
                  "100,00000001", "100.00000001"},
        WriteCase{"SwrTwoDecimals", [](auto s) { return swr(1.6012, s); }, "1,60", "1.60"},
        WriteCase{"SwrJustBelowTen", [](auto s) { return swr(9.994, s); }, "9,99", "9.99"},
        WriteCase{"SwrTenThreeDigits", [](auto s) { return swr(10.04, s); }, "10,0", "10.0"},
        WriteCase{"SwrHundreds", [](auto s) { return swr(148.6, s); }, "149", "149"},
        WriteCase{"SwrNoFalseDigits", [](auto s) { return swr(148556.11, s); }, "149000", "149000"},
        WriteCase{"SwrMillions", [](auto s) { return swr(1.72e7, s); }, "1,72E+07", "1.72E+07"},
        WriteCase{"Volts", [](auto s) { return volts(547.72, s); }, "548 V", "548 V"},
        WriteCase{"VoltsBelowTenKilovolts", [](auto s) { return volts(9990, s); }, "9990 V",
                  "9990 V"},
        WriteCase{"KilovoltsFromTen", [](auto s) { return volts(14142, s); }, "14,1 kV", "14.1 kV"},
        WriteCase{"KilovoltsLarge", [](auto s) { return volts(44721, s); }, "44,7 kV", "44.7 kV"},
        WriteCase{"KilovoltsHuge", [](auto s) { return volts(1.414e16, s); }, "1,41E+13 kV",
                  "1.41E+13 kV"},
        WriteCase{"Watts", [](auto s) { return watts(100, s); }, "100 W", "100 W"},
        WriteCase{"Kilowatts", [](auto s) { return watts(1000, s); }, "1 kW", "1 kW"},
        WriteCase{"KilowattsAndAHalf", [](auto s) { return watts(1500, s); }, "1,5 kW", "1.5 kW"}),
    [](const auto& test) { return std::string(test.param.name); });

// A separator of several bytes (the Arabic decimal separator) is placed whole.
TEST(Writer, TakesASeparatorOfSeveralBytes)
{
    EXPECT_EQ(significant(1.5, 2, "\u066b"), "1\u066b5");
    // Covers the second writer together with a negative value: the sign is the three-byte U+2212,
    // not an ASCII hyphen, joined to the rest by literal concatenation. The value -0.25 is exact
    // in binary, so two decimals involve no rounding.
    EXPECT_EQ(fixed(-0.25, 2, "\u066b"), MINUS "0\u066b25");
}

}  // namespace
}  // namespace tonvella::engineering
