// Checks the designed networks physically: read the four result texts back, build the circuit the
// schematics show, terminate it in RL and compute what the generator sees. A matched network shows
// the generator a pure resistance Rs.
#include "core/calculate.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <ostream>
#include <string>

#include "tests/circuit.h"

namespace tonvella {
namespace {

double readBack(const std::string& text)
{
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    EXPECT_EQ(error, std::errc{}) << text;
    EXPECT_EQ(end, text.data() + text.size()) << text;
    return value;
}

struct MatchCase {
    const char* f;
    const char* rl;
    const char* rs;
    friend void PrintTo(const MatchCase& c, std::ostream* os)
    {
        *os << "f " << c.f << ", RL " << c.rl << ", Rs " << c.rs;
    }
};

class MatchingTest : public testing::TestWithParam<MatchCase> {};

TEST_P(MatchingTest, GeneratorSeesItsOwnResistance)
{
    const auto [fText, rlText, rsText] = GetParam();
    const Outcome outcome = calculate(fText, rlText, rsText);
    ASSERT_EQ(outcome.kind, OutcomeKind::Matched) << outcome.message;

    const double f = readBack(fText), rl = readBack(rlText), rs = readBack(rsText);
    ASSERT_EQ(outcome.diagram, rs > rl ? DiagramPair::GeneratorSide : DiagramPair::LoadSide);

    const double L = readBack(outcome.results[0]), C = readBack(outcome.results[1]);
    const double L1 = readBack(outcome.results[2]), C1 = readBack(outcome.results[3]);
    const double w = circuit::omega(f);
    const bool shuntAtGenerator = *outcome.diagram == DiagramPair::GeneratorSide;
    const circuit::Impedance lowPass = circuit::seenByGenerator(
        shuntAtGenerator, circuit::inductor(L, w), circuit::capacitor(C, w), rl);
    const circuit::Impedance highPass = circuit::seenByGenerator(
        shuntAtGenerator, circuit::capacitor(C1, w), circuit::inductor(L1, w), rl);

    // Each value is rounded to five significant digits (relative error up to 5e-5); near
    // resonance the mismatch grows with the network's Q.
    const double q = std::sqrt(std::max(rs, rl) / std::min(rs, rl) - 1);
    const double tolerance = 5e-5 * (2 * q + 3);
    EXPECT_LE(std::abs(lowPass / rs - 1.0), tolerance) << "low-pass sees " << lowPass;
    EXPECT_LE(std::abs(highPass / rs - 1.0), tolerance) << "high-pass sees " << highPass;
}

INSTANTIATE_TEST_SUITE_P(
    Spread, MatchingTest,
    testing::Values(MatchCase{"1", "10", "50"}, MatchCase{"1", "50", "10"},
                    MatchCase{"14.2", "50", "200"}, MatchCase{"0.455", "1000", "50"},
                    MatchCase{"0.1357", "50", "2500"}, MatchCase{"144", "75", "300"},
                    MatchCase{"2400", "12.5", "50"}, MatchCase{"7.1", "50", "50.01"},
                    MatchCase{"3.5", "50.01", "50"}, MatchCase{"28", "1", "1000000"},
                    MatchCase{"28", "1000000", "1"}, MatchCase{"1e-3", "4.7e3", "50"},
                    MatchCase{"1e4", "50", "0.5"}, MatchCase{"10", "1e-6", "1e-3"},
                    MatchCase{"0.0001", "1e9", "3e9"}));

}  // namespace
}  // namespace tonvella
