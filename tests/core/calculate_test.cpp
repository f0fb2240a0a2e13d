/*
 * Feeds table rows of typed texts for a frequency and two resistances to calculate() and compares
 * the outcome with one built by hand. Rows are made with matched() or rejected(), or use the
 * shared noNetwork, and one parameterised test runs them all, in groups for computed networks,
 * equal resistances, the order of the field checks and values that cannot be used. Two stages show
 * in the expectations: texts are checked field by field first, then the numbers read from them are
 * judged. A separate test covers the optional decimal separator.
 */
#include "core/calculate.h"

#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <utility>

#include "tests/case_name.h"
#include "tests/message_texts.h"

namespace tonvella {

// Stands outside the unnamed namespace because GoogleTest finds PrintTo by argument-dependent
// lookup in the namespace of the printed type. An absent diagram prints as -1.
void PrintTo(const Outcome& o, std::ostream* os)
{
    *os << "{kind " << static_cast<int>(o.kind) << ", \"" << o.message << "\", [" << o.results[0]
        << ' ' << o.results[1] << ' ' << o.results[2] << ' ' << o.results[3] << "], diagram "
        << (o.diagram ? static_cast<int>(*o.diagram) : -1) << '}';
}

namespace {

using Results = std::array<std::string, 4>;

// In the tables below this side goes with RL smaller than Rs, as in 10 into 50, and Load with RL
// larger, as in 50 into 10.
constexpr auto Generator = DiagramPair::GeneratorSide;
constexpr auto Load = DiagramPair::LoadSide;

// GoogleTest needs names that are unique within one instantiation. The same name may return in
// another one, as LoadBeforeGenerator does, because the instantiation's prefix keeps the full test
// names apart.
struct CalculateCase {
    const char* name;
    // Passed to calculate() in this order, so swapping two entries changes the meaning of the row
    // without a compile error.
    std::array<const char*, 3> texts;  // f, RL, Rs
    Outcome expected;
    // Without a printer GoogleTest would show the raw bytes of the struct. The three input texts
    // are enough to reproduce a failing row.
    friend void PrintTo(const CalculateCase& c, std::ostream* os)
    {
        *os << "f \"" << c.texts[0] << "\", RL \"" << c.texts[1] << "\", Rs \"" << c.texts[2]
            << '"';
    }
};

// Also expects an empty message, so a computed network that carries a warning text would fail.
Outcome matched(Results results, DiagramPair diagram)
{
    return {OutcomeKind::Matched, "", std::move(results), diagram};
}

// The empty braces give four empty strings, not "0", and no diagram. A rejection that leaves
// partly computed results behind therefore fails.
Outcome rejected(std::string_view message)
{
    return {OutcomeKind::Rejected, std::string(message), {}, std::nullopt};
}

// Unlike a rejection, this outcome has "0" in all four results next to its message, but it has no
// diagram either.
const Outcome noNetwork{
    OutcomeKind::NoNetwork, std::string(texts::noNetwork), {"0", "0", "0", "0"}, std::nullopt};

constexpr std::string_view fEmpty = texts::frequencyEmpty;
// Expected for the plain text "0" and also for texts that merely read as zero, such as "0.0", "-"
// and ".".
constexpr std::string_view fZero = texts::frequencyZero;
constexpr std::string_view fInvalid = texts::frequencyInvalid;
constexpr std::string_view rlEmpty = texts::loadEmpty;
constexpr std::string_view rlZero = texts::loadZero;
constexpr std::string_view rlInvalid = texts::loadInvalid;
// The resistances have a message for negative values and the frequency has none here, since a
// negative frequency is computed.
constexpr std::string_view rlNegative = texts::loadNegative;
constexpr std::string_view rsEmpty = texts::generatorEmpty;
constexpr std::string_view rsZero = texts::generatorZero;
constexpr std::string_view rsInvalid = texts::generatorInvalid;
constexpr std::string_view rsNegative = texts::generatorNegative;
// Shared by all fields and by the results, so it does not tell which value left the range of a
// double.
constexpr std::string_view outOfRange = texts::outOfRange;

class CalculateTest : public testing::TestWithParam<CalculateCase> {};

// Compares member by member with EXPECT_EQ, so a failure names the part that differs and the
// remaining parts are still checked.
TEST_P(CalculateTest, GivesTheOutcome)
{
    const CalculateCase& c = GetParam();
    // The separator is left to its default, which is why the expected results are written with a
    // point.
    const Outcome got = calculate(c.texts[0], c.texts[1], c.texts[2]);
    EXPECT_EQ(got.kind, c.expected.kind);
    EXPECT_EQ(got.message, c.expected.message);
    EXPECT_EQ(got.results, c.expected.results);
    EXPECT_EQ(got.diagram, c.expected.diagram);
}

// L = 3.183098861 µH, C = 6366.197723 pF, L1 = 3.978873577 µH, C1 = 7957.747154 pF.
const Results oneMHzTenToFifty{"318.31E-02", "636.62E+01", "397.89E-02", "795.77E+01"};

// Results carry three digits before the separator and two after, with the exponent making up the
// difference: 3.183098861 becomes 318.31E-02. For 10 into 50 at 1 MHz, √((50 − 10)·10) = 20 and ω
// = 6.283185, so L = 20/6.283185 = 3.1831 µH. Swapping the resistances keeps the four values and
// changes only the diagram.
INSTANTIATE_TEST_SUITE_P(
    Networks, CalculateTest,
    testing::Values(
        CalculateCase{"GeneratorSide", {"1", "10", "50"}, matched(oneMHzTenToFifty, Generator)},
        CalculateCase{"LoadSide", {"1", "50", "10"}, matched(oneMHzTenToFifty, Load)},
        // L = 0.9706494636, C = 97.06494636, L1 = 1.294199285, C1 = 129.4199285
        CalculateCase{"TwentyMetres",
                      {"14.2", "50", "200"},
                      matched({"970.65E-03", "970.65E-01", "129.42E-02", "129.42E+00"}, Generator)},
        // L = 76.23519925, C = 1524.703985, L1 = 80.24757816, C1 = 1604.951563
        CalculateCase{"IntermediateFrequency",
                      {"0.455", "1000", "50"},
                      matched({"762.35E-01", "152.47E+01", "802.48E-01", "160.50E+01"}, Load)},
        CalculateCase{"ExponentsAndLeadingPoint",
                      {"1e0", "1E1", "5e1"},
                      matched(oneMHzTenToFifty, Generator)},
        CalculateCase{"TextAfterTheNumberIsIgnored",
                      {"1-2", "10e", "50.0.0"},
                      matched(oneMHzTenToFifty, Generator)},
        // A negative frequency is still computed: every value changes sign.
        CalculateCase{
            "NegativeFrequency",
            {"-1", "10", "50"},
            matched({"-318.31E-02", "-636.62E+01", "-397.89E-02", "-795.77E+01"}, Generator)}),
    caseName);

// Resistances are compared as numbers, so "50", "50.0" and "5e1" are equal. This comparison has to
// come before the frequency's value is judged: "0.0" gives no network here, yet is rejected when
// the resistances differ.
INSTANTIATE_TEST_SUITE_P(
    NoNetwork, CalculateTest,
    testing::Values(CalculateCase{"SameText", {"7", "50", "50"}, noNetwork},
                    CalculateCase{"PointZero", {"1", "50", "50.0"}, noNetwork},
                    CalculateCase{"Exponent", {"1", "50", "5e1"}, noNetwork},
                    // Equal resistances need no division, so even a zero frequency will do.
                    CalculateCase{"ZeroFrequency", {"0.0", "50", "5e1"}, noNetwork},
                    CalculateCase{"LoneMinusFrequency", {"-", "50", "50"}, noNetwork}),
    caseName);

// The first faulty field decides the message, in the order frequency, load, generator. With "0",
// "abc" and "" all three are faulty and only the frequency is reported. A foreign character such
// as the ohm sign makes the entry invalid even after a complete number, whereas the "e" in "10e"
// is ignored.
INSTANTIATE_TEST_SUITE_P(
    FieldOrder, CalculateTest,
    testing::Values(
        CalculateCase{"AllEmpty", {"", "", ""}, rejected(fEmpty)},
        CalculateCase{"FrequencyZero", {"0", "abc", ""}, rejected(fZero)},
        CalculateCase{"FrequencyComma", {"1,5", "", ""}, rejected(fInvalid)},
        CalculateCase{"LoadBeforeGenerator", {"1", "abc", ""}, rejected(rlInvalid)},
        CalculateCase{"LoadEmptyBeforeGeneratorInvalid", {"1", "", "x"}, rejected(rlEmpty)},
        CalculateCase{"LoadZero", {"1", "0", ""}, rejected(rlZero)},
        CalculateCase{"GeneratorEmpty", {"1", "50", ""}, rejected(rsEmpty)},
        CalculateCase{"GeneratorZero", {"1", "50", "0"}, rejected(rsZero)},
        CalculateCase{"GeneratorOhmSign", {"1", "50", "50\u03a9"}, rejected(rsInvalid)}),
    caseName);

// Texts that pass the field check but read as values with no network.
INSTANTIATE_TEST_SUITE_P(
    Unusable, CalculateTest,
    testing::Values(
        CalculateCase{"FrequencyReadsZero", {"0.0", "10", "50"}, rejected(fZero)},
        CalculateCase{"FrequencyLoneMinus", {"-", "10", "50"}, rejected(fZero)},
        CalculateCase{"FrequencyLonePoint", {".", "10", "50"}, rejected(fZero)},
        CalculateCase{"FrequencyBeforeResistances", {"00", "-5", "0.0"}, rejected(fZero)},
        CalculateCase{"LoadReadsZero", {"1", "00", "50"}, rejected(rlZero)},
        CalculateCase{"LoadNegative", {"1", "-10", "50"}, rejected(rlNegative)},
        CalculateCase{"LoadBeforeGenerator", {"1", "-10", "-50"}, rejected(rlNegative)},
        CalculateCase{"LoadNegativeBeforeGeneratorZero", {"1", "-10", "e5"}, rejected(rlNegative)},
        CalculateCase{"LoadZeroBeforeGeneratorNegative", {"1", "00", "-5"}, rejected(rlZero)},
        CalculateCase{"GeneratorReadsZero", {"1", "50", "e5"}, rejected(rsZero)},
        CalculateCase{"GeneratorNegative", {"1", "50", "-5"}, rejected(rsNegative)},
        CalculateCase{"FrequencyOverflows", {"1e999", "10", "50"}, rejected(outOfRange)},
        CalculateCase{"ResistanceOverflows", {"1", "1e999", "1e999"}, rejected(outOfRange)},
        // A non-zero digit that underflows is too small, not a zero.
        CalculateCase{"FrequencyUnderflows", {"1e-999", "10", "50"}, rejected(outOfRange)},
        // ω is a subnormal, so L = √(d·Rlo) / ω overflows.
        CalculateCase{"ResultOverflows", {"1e-320", "10", "50"}, rejected(outOfRange)},
        // √(d·Rlo) overflows on the way although the inputs are finite.
        CalculateCase{"IntermediateOverflows", {"1", "1e300", "1.5e308"}, rejected(outOfRange)},
        // L = √(1e-300) / (6.28e300) is below the smallest double.
        CalculateCase{"ResultUnderflows", {"1e300", "1e-300", "1"}, rejected(outOfRange)}),
    caseName);

// The separator is a string, not a single character: U+066B takes two bytes in UTF-8 and must be
// inserted whole. Digits and exponents stay the same as with the point.
TEST(Calculate, WritesTheGivenDecimalSeparator)
{
    const Outcome got = calculate("1", "10", "50", ",");
    // The parentheses around Results{...} are needed because the preprocessor would otherwise
    // split the macro's arguments at the commas inside the braces.
    EXPECT_EQ(got.results, (Results{"318,31E-02", "636,62E+01", "397,89E-02", "795,77E+01"}));
    EXPECT_EQ(
        calculate("1", "10", "50", "\u066b").results,
        (Results{"318\u066b31E-02", "636\u066b62E+01", "397\u066b89E-02", "795\u066b77E+01"}));
    // The no-network "0" is written as it stands, not formatted.
    EXPECT_EQ(calculate("1", "50", "50", ",").results, noNetwork.results);
}

}  // namespace
}  // namespace tonvella
