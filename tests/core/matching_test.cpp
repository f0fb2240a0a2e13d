// Checks the designed networks physically: read the four result texts back, build the circuit the
// schematics show, terminate it in RL and compute what the generator sees. A matched network shows
// the generator a pure resistance Rs.
#include "core/calculate.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <ostream>
#include <string>

#include "tests/case_name.h"
#include "tests/circuit.h"
#include "tests/design_row.h"

namespace tonvella {
namespace {

// Reads a whole text as a double with from_chars, which ignores the locale and accepts exponents,
// so "1e-3" gives 0.001. The checks are EXPECT because ASSERT cannot be used in a function that
// returns a value; a text that is not a number therefore fails the test but still returns 0.
double readBack(const std::string& text)
{
    double value = 0;
    // Parsing stops quietly at the first character that does not fit, so "1,5" would yield 1
    // without an error. Comparing the end pointer catches that.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc{}) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

class MatchingTest : public testing::TestWithParam<DesignRow> {};

// Inputs and results both pass through readBack, so the circuit is built from the rounded figures
// a user would see, not from the program's internal values.
TEST_P(MatchingTest, GeneratorSeesItsOwnResistance)
{
    const DesignRow& row = GetParam();
    const char* const fText = row.f;
    const char* const rlText = row.rl;
    const char* const rsText = row.rs;
    const Outcome outcome = calculate(fText, rlText, rsText);
    // Must stop here on failure: the code below reads the four results and dereferences the
    // diagram.
    ASSERT_EQ(outcome.kind, OutcomeKind::Matched) << outcome.message;

    const double f = readBack(fText), rl = readBack(rlText), rs = readBack(rsText);
    // The shunt part belongs across the larger resistance: Rs 50 with RL 10 gives GeneratorSide,
    // Rs 10 with RL 50 gives LoadSide.
    ASSERT_EQ(outcome.diagram, rs > rl ? DiagramPair::GeneratorSide : DiagramPair::LoadSide);

    // The results come in the order L, C, L1, C1: the low-pass pair, then the high-pass pair, coil
    // first in each.
    const double L = readBack(outcome.results[0]), C = readBack(outcome.results[1]);
    const double L1 = readBack(outcome.results[2]), C1 = readBack(outcome.results[3]);
    const double w = circuit::omega(f);
    const bool shuntAtGenerator = *outcome.diagram == DiagramPair::GeneratorSide;
    const circuit::Impedance lowPass = circuit::seenByGenerator(
        shuntAtGenerator, circuit::inductor(L, w), circuit::capacitor(C, w), rl);
    // The series part is passed before the shunt part, so C1 comes ahead of L1 here, the reverse
    // of their order in the results.
    const circuit::Impedance highPass = circuit::seenByGenerator(
        shuntAtGenerator, circuit::capacitor(C1, w), circuit::inductor(L1, w), rl);

    // Each value is rounded to five significant digits (relative error up to 5e-5); near
    // resonance the mismatch grows with the network's Q.
    const double q = std::sqrt(std::max(rs, rl) / std::min(rs, rl) - 1);
    // For 10 and 50 ohms q is 2 and the tolerance 3.5e-4; for 1 and 1000000 ohms q is about 1000
    // and it grows to about 0.1. The 3 keeps it at 1.5e-4 or more when the resistances nearly
    // agree and q approaches 0.
    const double tolerance = 5e-5 * (2 * q + 3);
    // The ratio is complex and a perfect match is 1 + 0j, so leftover reactance counts against the
    // tolerance as much as a wrong resistance.
    EXPECT_LE(std::abs(lowPass / rs - 1.0), tolerance) << "low-pass sees " << lowPass;
    EXPECT_LE(std::abs(highPass / rs - 1.0), tolerance) << "high-pass sees " << highPass;
}

// Resistance ratios run from 1.0002 to 1000000, with the larger value on either side, so both
// diagrams are tested at both ends.
INSTANTIATE_TEST_SUITE_P(Spread, MatchingTest,
                         testing::Values(DesignRow{"ShuntAtGenerator", "1", "10", "50"},
                                         DesignRow{"ShuntAtLoad", "1", "50", "10"},
                                         DesignRow{"TwentyMetres", "14.2", "50", "200"},
                                         DesignRow{"IntermediateFrequency", "0.455", "1000", "50"},
                                         DesignRow{"LongWave", "0.1357", "50", "2500"},
                                         DesignRow{"TwoMetres", "144", "75", "300"},
                                         DesignRow{"Microwave", "2400", "12.5", "50"},
                                         DesignRow{"NearlyEqualGeneratorHigher", "7.1", "50",
                                                   "50.01"},
                                         DesignRow{"NearlyEqualLoadHigher", "3.5", "50.01", "50"},
                                         DesignRow{"HighQShuntAtGenerator", "28", "1", "1000000"},
                                         DesignRow{"HighQShuntAtLoad", "28", "1000000", "1"},
                                         DesignRow{"OneKilohertz", "1e-3", "4.7e3", "50"},
                                         DesignRow{"TenGigahertz", "1e4", "50", "0.5"},
                                         DesignRow{"Microohms", "10", "1e-6", "1e-3"},
                                         DesignRow{"Gigaohms", "0.0001", "1e9", "3e9"}),
                         caseName);

}  // namespace
}  // namespace tonvella
