// The L networks for a load R + jX: the entries read as the main window reads them, the
// networks held against the tests' own circuit and an independent search for every network,
// the hand-worked cases and the degenerate ones, agreement with the main window for X = 0, and
// the details held against the circuit.
#include "core/complex_load.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstdio>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculate.h"
#include "tests/band_plan.h"
#include "tests/case_name.h"
#include "tests/circuit.h"
#include "tests/message_texts.h"

namespace tonvella {
namespace {

using circuit::Impedance;

// The load's two entries' messages, typed here as the window shows them.
namespace expected {
constexpr std::string_view resistanceEmpty =
    "Hai dimenticato di scrivere la resistenza del carico R!!";
constexpr std::string_view resistanceZero = "La resistenza del carico R non pu\u00f2 essere 0!";
constexpr std::string_view resistanceInvalid =
    "Errore di inserimento dati per la resistenza del carico R. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    "1E-5 , 5E3";
constexpr std::string_view resistanceNegative =
    "La resistenza del carico R non pu\u00f2 essere negativa!";
constexpr std::string_view reactanceEmpty =
    "Hai dimenticato di scrivere la reattanza del carico X!!";
constexpr std::string_view reactanceInvalid =
    "Errore di inserimento dati per la reattanza del carico X. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    "1E-5 , 5E3";
constexpr std::string_view frequencyNegative = "La frequenza non pu\u00f2 essere negativa!";
}  // namespace expected

// A value as a user types it: every digit a double needs, and no '+' in the exponent.
std::string text(double v)
{
    std::array<char, 32> buffer{};
    std::snprintf(buffer.data(), buffer.size(), "%.17g", v);
    std::string typed = buffer.data();
    std::erase(typed, '+');
    return typed;
}

// ---------------------------------------------------------------------------------------------
// Reading the entries

struct InputCase {
    std::string name;
    std::array<std::string_view, 4> texts;  // f, R, X, Rs
    std::optional<std::string_view> message;
};

void PrintTo(const InputCase& c, std::ostream* os)
{
    *os << c.name;
}

class ComplexInputs : public testing::TestWithParam<InputCase> {};

TEST_P(ComplexInputs, GiveTheFirstFieldsMessage)
{
    const InputCase& c = GetParam();
    const ComplexCalculation result =
        calculateComplexLoad(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
    EXPECT_EQ(result.error, c.message);
    EXPECT_EQ(result.match.has_value(), !c.message.has_value());
}

INSTANTIATE_TEST_SUITE_P(
    ComplexLoad, ComplexInputs,
    testing::Values(
        InputCase{"Accepted", {"14.2", "25", "-40", "50"}, std::nullopt},
        InputCase{"ReactanceZero", {"14.2", "25", "0", "50"}, std::nullopt},
        InputCase{"ReactanceZeroWritten", {"14.2", "25", "-0.0e0", "50"}, std::nullopt},
        InputCase{"FrequencyEmpty", {"", "", "", ""}, texts::frequencyEmpty},
        InputCase{"FrequencyZero", {"0", "25", "1", "50"}, texts::frequencyZero},
        InputCase{"FrequencyZeroRead", {"0.0", "25", "1", "50"}, texts::frequencyZero},
        InputCase{"FrequencyNegative", {"-14", "25", "1", "50"}, expected::frequencyNegative},
        InputCase{"FrequencyComma", {"14,2", "25", "1", "50"}, texts::frequencyInvalid},
        InputCase{"ResistanceEmpty", {"14", "", "", ""}, expected::resistanceEmpty},
        InputCase{"ResistanceZero", {"14", "0", "1", "50"}, expected::resistanceZero},
        InputCase{"ResistanceZeroRead", {"14", "00", "1", "50"}, expected::resistanceZero},
        InputCase{"ResistanceNegative", {"14", "-25", "1", "50"}, expected::resistanceNegative},
        InputCase{"ResistancePlus", {"14", "+25", "1", "50"}, expected::resistanceInvalid},
        InputCase{"ReactanceEmpty", {"14", "25", "", ""}, expected::reactanceEmpty},
        InputCase{"ReactanceBlank", {"14", "25", "-40 ", "50"}, expected::reactanceInvalid},
        InputCase{"ReactanceLetter", {"14", "25", "j40", "50"}, expected::reactanceInvalid},
        InputCase{"GeneratorEmpty", {"14", "25", "-40", ""}, texts::generatorEmpty},
        InputCase{"GeneratorZero", {"14", "25", "-40", "0"}, texts::generatorZero},
        InputCase{"GeneratorNegative", {"14", "25", "-40", "-50"}, texts::generatorNegative},
        InputCase{"FrequencyBeyondDoubles", {"1e400", "25", "-40", "50"}, texts::outOfRange},
        InputCase{"ReactanceBelowNormal", {"14", "25", "1e-320", "50"}, texts::outOfRange},
        InputCase{"ReactanceUnderflowed", {"14", "25", "-1e-400", "50"}, texts::outOfRange},
        InputCase{"PartBeyondDoubles", {"1e-300", "25", "-40", "1e300"}, texts::outOfRange},
        // X²/R beyond the doubles where only the load-side networks exist, and below them where
        // R = Rs: refused, not answered with fewer networks.
        InputCase{"ParallelResistanceOverflows", {"14", "1e200", "1e260", "50"}, texts::outOfRange},
        InputCase{"ParallelExcessUnderflows", {"14", "50", "1e-200", "50"}, texts::outOfRange},
        // Equal resistances with no reactance need nothing, whatever the frequency says, as in
        // the main window.
        InputCase{"NoNetworkBeforeValueChecks", {"00", "50", "0", "50"}, std::nullopt}),
    caseName);

// ---------------------------------------------------------------------------------------------
// The tests' own circuit of a solution with the load R + jX

struct Load {
    double f;
    double r;
    double x;
    double rs;
};

Impedance partImpedance(const MatchingPart& part, double w)
{
    return part.kind == PartKind::Coil ? circuit::inductor(part.value, w)
                                       : circuit::capacitor(part.value, w);
}

// What the generator sees at ω, the load's reactance being zl's at f scaled by the band's model.
Impedance inputImpedance(const ComplexSolution& s, Impedance zl, double w)
{
    if (s.shuntSide == DiagramPair::LoadSide) {
        const Impedance node = s.shunt ? circuit::parallel(partImpedance(*s.shunt, w), zl) : zl;
        return s.series ? node + partImpedance(*s.series, w) : node;
    }
    const Impedance branch = s.series ? zl + partImpedance(*s.series, w) : zl;
    return s.shunt ? circuit::parallel(partImpedance(*s.shunt, w), branch) : branch;
}

double reflectionAtF(const ComplexSolution& s, const Load& l)
{
    return circuit::reflection(inputImpedance(s, {l.r, l.x}, circuit::programOmega(l.f)), l.rs);
}

ComplexMatch matched(const Load& l)
{
    const ComplexCalculation c = calculateComplexLoad(text(l.f), text(l.r), text(l.x), text(l.rs));
    EXPECT_FALSE(c.error) << *c.error;
    return c.match.value_or(ComplexMatch{});
}

// ---------------------------------------------------------------------------------------------
// An independent search: for each place of the shunt part, the value of the part next to the
// load that leaves the right resistance, found by scanning it on both sides of where the real
// part peaks and bisecting each change of sign; the other part then cancels what reactance is
// left. No condition on R, Rp or Rs is used.

struct Found {
    DiagramPair side;
    double seriesReactance;
    double shuntSusceptance;
};

template <typename Excess>
std::vector<double> roots(double centre, double scale, Excess excess)
{
    std::vector<double> found;
    constexpr int perDecade = 40;
    constexpr int decades = 34;
    for (const double sign : {-1.0, 1.0}) {
        double previous = centre;
        for (int i = 0; i <= decades * perDecade; ++i) {
            const double next =
                centre + sign * scale * std::pow(10.0, -17.0 + static_cast<double>(i) / perDecade);
            if ((excess(previous) > 0) != (excess(next) > 0)) {
                double a = previous;
                double b = next;
                for (int k = 0; k < 200; ++k) {
                    const double m = a + (b - a) / 2;
                    if (m == a || m == b)
                        break;
                    ((excess(m) > 0) == (excess(a) > 0) ? a : b) = m;
                }
                found.push_back(a + (b - a) / 2);
            }
            previous = next;
        }
    }
    return found;
}

std::vector<Found> searchNetworks(const Load& l)
{
    const Impedance zl{l.r, l.x};
    const Impedance yl = 1.0 / zl;
    std::vector<Found> found;
    // Shunt susceptance b across the load: the node's resistance peaks where b cancels the load's
    // susceptance.
    const auto nodeExcess = [&](double b) { return (1.0 / (yl + Impedance{0, b})).real() - l.rs; };
    for (const double b : roots(-yl.imag(), std::abs(yl), nodeExcess))
        found.push_back({DiagramPair::LoadSide, -(1.0 / (yl + Impedance{0, b})).imag(), b});
    // Series reactance x with the load, across the generator: its conductance peaks where x
    // cancels X.
    const auto branchExcess = [&](double x) {
        return (1.0 / (zl + Impedance{0, x})).real() - 1 / l.rs;
    };
    for (const double x : roots(-l.x, std::abs(zl), branchExcess))
        found.push_back({DiagramPair::GeneratorSide, x, -(1.0 / (zl + Impedance{0, x})).imag()});
    return found;
}

bool near(double a, double b, double tolerance)
{
    return std::fabs(a - b) <= tolerance * std::fmax(std::fabs(a), std::fabs(b));
}

Load randomLoad(std::mt19937_64& random)
{
    const auto logUniform = [&random](double low, double high) {
        return std::exp(
            std::uniform_real_distribution<double>(std::log(low), std::log(high))(random));
    };
    const double sign = std::bernoulli_distribution(0.5)(random) ? 1 : -1;
    return {.f = logUniform(1e-3, 1e5),
            .r = logUniform(0.01, 1e6),
            .x = sign * logUniform(1e-3, 1e6),
            .rs = logUniform(1, 1e4)};
}

std::string described(const Load& l)
{
    return "f " + text(l.f) + " R " + text(l.r) + " X " + text(l.x) + " Rs " + text(l.rs);
}

// Every solution, built from its values, shows the generator Rs at f; the solutions are exactly
// the networks the search finds, no more and none missing.
TEST(ComplexLoad, EverySolutionMatchesAndNoneIsMissing)
{
    std::mt19937_64 random(20261226);
    for (int i = 0; i < 300; ++i) {
        const Load l = randomLoad(random);
        SCOPED_TRACE(described(l));
        const ComplexMatch m = matched(l);
        const std::vector<Found> found = searchNetworks(l);
        ASSERT_EQ(m.solutions.size(), found.size());
        // The worst of the load's own Q and the network's: the roundings of the values grow
        // with it in what the circuit shows.
        for (const ComplexSolution& s : m.solutions) {
            const double sharpness = std::max({1.0, s.q, std::fabs(l.x / l.r)});
            EXPECT_LT(reflectionAtF(s, l), 4e-15 * sharpness);
            const auto same = [&](const Found& f) {
                return f.side == s.shuntSide && near(f.seriesReactance, s.seriesReactance, 1e-6) &&
                       near(f.shuntSusceptance, s.shuntSusceptance, 1e-6);
            };
            EXPECT_EQ(std::ranges::count_if(found, same), 1);
            // Each part's reactance at f is that of its value.
            const double w = circuit::programOmega(l.f);
            EXPECT_TRUE(near(partImpedance(*s.series, w).imag(), *s.series->reactance, 1e-14));
            EXPECT_TRUE(near(partImpedance(*s.shunt, w).imag(), *s.shunt->reactance, 1e-14));
        }
    }
}

// ---------------------------------------------------------------------------------------------
// Worked by hand

struct ExpectedPart {
    PartKind kind;
    double value;      // µH or pF
    double reactance;  // ohms
};

struct ExpectedSolution {
    DiagramPair side;
    std::optional<ExpectedPart> series;
    std::optional<ExpectedPart> shunt;
    NetworkType type;
    double q;
    bool dcPath;
    bool blocksDc;
};

struct HandCase {
    std::string name;
    std::array<std::string_view, 4> texts;
    SolutionReason reason;
    std::vector<ExpectedSolution> solutions;  // in any order
};

void PrintTo(const HandCase& c, std::ostream* os)
{
    *os << c.name;
}

constexpr auto coil = PartKind::Coil;
constexpr auto capacitor = PartKind::Capacitor;

bool matches(const ComplexSolution& s, const ExpectedSolution& e)
{
    constexpr double digits = 1e-9;
    const auto partMatches = [](const std::optional<MatchingPart>& p,
                                const std::optional<ExpectedPart>& x) {
        if (!p || !x)
            return !p && !x;
        return p->kind == x->kind && near(p->value, x->value, digits) && p->reactance &&
               near(*p->reactance, x->reactance, digits);
    };
    return (!s.series || !s.shunt || s.shuntSide == e.side) && partMatches(s.series, e.series) &&
           partMatches(s.shunt, e.shunt) && s.type == e.type && near(s.q, e.q, digits) &&
           s.dcPathToGround == e.dcPath && s.blocksDc == e.blocksDc;
}

class ComplexHandWorked : public testing::TestWithParam<HandCase> {};

TEST_P(ComplexHandWorked, GiveTheseNetworks)
{
    const HandCase& c = GetParam();
    const ComplexCalculation result =
        calculateComplexLoad(c.texts[0], c.texts[1], c.texts[2], c.texts[3]);
    ASSERT_TRUE(result.match);
    EXPECT_EQ(result.match->reason, c.reason);
    ASSERT_EQ(result.match->solutions.size(), c.solutions.size());
    for (const ExpectedSolution& e : c.solutions)
        EXPECT_EQ(std::ranges::count_if(result.match->solutions,
                                        [&](const ComplexSolution& s) { return matches(s, e); }),
                  1);
}

// ω = 2·3.141592654·f. A coil of reactance X is X/ω µH, a capacitor 10⁶/(ω·|X|) pF.
INSTANTIATE_TEST_SUITE_P(
    ComplexLoad, ComplexHandWorked,
    testing::Values(
        // f 14.2 (ω 89.22123136), 25 − j40 into 50: Rp = (625 + 1600)/25 = 89 > 50 > 25, four.
        // Across the load: Q = √(89/50 − 1) = √0.78 = 0.8831760866, series ±Q·50 = ±44.15880433;
        // shunt (t ± Q)/Rp with t = −1.6: −0.7168239134/89 (a coil of 89/0.7168239134 =
        // 124.1588043 Ω) and −2.483176087/89 (a coil of 35.84119567 Ω).
        // Across the generator: Q = √(50/25 − 1) = 1, series ±√(25·25) + 40 = 65 or 15 Ω
        // (coils), shunt ±1/50: a capacitor of 50 Ω or a coil of 50 Ω.
        HandCase{
            "From25MinusJ40To50At14MHz",
            {"14.2", "25", "-40", "50"},
            SolutionReason::FourSolutions,
            {{DiagramPair::LoadSide, ExpectedPart{coil, 0.4949360555979229, 44.15880433163923},
              ExpectedPart{coil, 1.3915836221957483, 124.15880433163922}, NetworkType::TwoCoils,
              0.8831760866327847, true, false},
             {DiagramPair::LoadSide, ExpectedPart{capacitor, 253.8133618450887, -44.15880433163923},
              ExpectedPart{coil, 0.40171151099990254, 35.84119566836076}, NetworkType::HighPass,
              0.8831760866327847, true, true},
             {DiagramPair::GeneratorSide, ExpectedPart{coil, 0.7285261478607332, 65},
              ExpectedPart{capacitor, 224.1618916494564, -50}, NetworkType::LowPass, 1, false,
              false},
             {DiagramPair::GeneratorSide, ExpectedPart{coil, 0.1681214187370923, 15},
              ExpectedPart{coil, 0.5604047291236409, 50}, NetworkType::TwoCoils, 1, false, false}}},
        // f 7 (ω 43.98229716), 50 + j30 into 50: R = Rs. A series capacitor of 30 Ω alone
        // (757.8807 pF); across the load Rp = 3400/50 = 68, Q = √(68/50 − 1) = 0.6, series
        // ±30 Ω, shunt (0.6 ± 0.6)/68: 0 (the series part alone again) or 1.2/68, a capacitor of
        // 56.66666667 Ω (401.2309 pF) with a series coil of 30 Ω (0.6820926 µH).
        HandCase{"EqualResistances",
                 {"7", "50", "30", "50"},
                 SolutionReason::SeriesAlone,
                 {{DiagramPair::GeneratorSide, ExpectedPart{capacitor, 757.8806812910191, -30},
                   std::nullopt, NetworkType::OnePart, 0.6, false, true},
                  {DiagramPair::LoadSide, ExpectedPart{coil, 0.6820926131619172, 30},
                   ExpectedPart{capacitor, 401.23094891877486, -56.666666666666664},
                   NetworkType::LowPass, 0.6, false, false}}},
        // f 7, 25 + j25 into 50: Rp = 1250/25 = 50 = Rs. A shunt capacitor cancelling the load's
        // susceptance 25/1250 alone: 50 Ω, 454.7284 pF. Across the generator Q = 1, series
        // ±25 − 25: 0 (the shunt part alone again) or −50 Ω, a capacitor of 454.7284 pF, with a
        // shunt coil of 50 Ω (1.136821 µH).
        HandCase{
            "ParallelResistanceEqualsRs",
            {"7", "25", "25", "50"},
            SolutionReason::ShuntAlone,
            {{DiagramPair::LoadSide, std::nullopt, ExpectedPart{capacitor, 454.72840877461147, -50},
              NetworkType::OnePart, 1, false, false},
             {DiagramPair::GeneratorSide, ExpectedPart{capacitor, 454.72840877461147, -50},
              ExpectedPart{coil, 1.1368210219365287, 50}, NetworkType::HighPass, 1, false, true}}},
        // 100 − j50 into 50: R > Rs, across the load only. Rp = 12500/100 = 125, Q = √1.5 =
        // 1.224744871, series ±61.23724357 Ω; shunt (−0.5 ± 1.224744871)/125: 0.724744871/125
        // (a capacitor of 172.4744871 Ω) or −1.724744871/125 (a coil of 72.47448714 Ω).
        HandCase{"LargerResistance",
                 {"1", "100", "-50", "50"},
                 SolutionReason::LoadSideOnly,
                 {{DiagramPair::LoadSide, ExpectedPart{coil, 9.74621001414836, 61.23724356957945},
                   ExpectedPart{capacitor, 922.7738299792818, -172.47448713915891},
                   NetworkType::LowPass, 1.224744871391589, false, false},
                  {DiagramPair::LoadSide,
                   ExpectedPart{capacitor, 2598.9893371062294, -61.23724356957945},
                   ExpectedPart{coil, 11.534672874741021, 72.47448713915891}, NetworkType::HighPass,
                   1.224744871391589, true, true}}},
        // 10 + j10 into 50: Rp = 200/10 = 20 < 50, across the generator only. Q = 2, series
        // ±20 − 10: 10 Ω (a coil) or −30 Ω (a capacitor), shunt ±2/50: 25 Ω, capacitor or coil.
        HandCase{
            "SmallParallelResistance",
            {"1", "10", "10", "50"},
            SolutionReason::GeneratorSideOnly,
            {{DiagramPair::GeneratorSide, ExpectedPart{coil, 1.5915494307111402, 10},
              ExpectedPart{capacitor, 6366.197722844561, -25}, NetworkType::LowPass, 2, false,
              false},
             {DiagramPair::GeneratorSide, ExpectedPart{capacitor, 5305.164769037134, -30},
              ExpectedPart{coil, 3.9788735767778505, 25}, NetworkType::HighPass, 2, false, true}}}),
    caseName);

// Near the loads where a part vanishes, R = Rs and Rp = Rs, the small part comes from a
// difference of nearly equal numbers; worked in long double from Pozar's formulas as printed,
// each value must keep the digits of a double. Plain doubles would lose about six of them.
struct Pozar {
    DiagramPair side;
    long double series;  // reactance, ohms
    long double shunt;   // susceptance, siemens
};

std::vector<Pozar> pozarNetworks(long double r, long double x, long double rs)
{
    std::vector<Pozar> networks;
    const long double squares = r * r + x * x;
    for (const long double sign : {1.0L, -1.0L}) {
        if (squares >= r * rs) {
            const long double b =
                (x + sign * std::sqrt(r / rs) * std::sqrt(squares - r * rs)) / squares;
            networks.push_back({DiagramPair::LoadSide, 1 / b + x * rs / r - rs / (b * r), b});
        }
        if (r <= rs)
            networks.push_back({DiagramPair::GeneratorSide, sign * std::sqrt(r * (rs - r)) - x,
                                sign * std::sqrt((rs - r) / r) / rs});
    }
    return networks;
}

TEST(ComplexLoad, NearVanishingPartsValuesKeepTheirDigits)
{
    const std::array<Load, 4> loads{
        Load{7, 50.00005, 30, 50},     // R just above Rs
        Load{7, 49.99995, -30, 50},    // R just below Rs
        Load{7, 25, 25.0000125, 50},   // Rp just above Rs
        Load{7, 25, -24.9999875, 50},  // Rp just below Rs
    };
    for (const Load& l : loads) {
        SCOPED_TRACE(described(l));
        const ComplexMatch m = matched(l);
        const std::vector<Pozar> expected = pozarNetworks(l.r, l.x, l.rs);
        ASSERT_EQ(m.solutions.size(), expected.size());
        for (const ComplexSolution& s : m.solutions) {
            const auto same = [&](const Pozar& p) {
                return p.side == s.shuntSide && (p.series > 0) == (s.seriesReactance > 0) &&
                       (p.shunt > 0) == (s.shuntSusceptance > 0);
            };
            const auto e = std::ranges::find_if(expected, same);
            ASSERT_NE(e, expected.end());
            EXPECT_TRUE(near(s.seriesReactance, static_cast<double>(e->series), 1e-13))
                << text(s.seriesReactance) << " " << text(static_cast<double>(e->series));
            EXPECT_TRUE(near(s.shuntSusceptance, static_cast<double>(e->shunt), 1e-13))
                << text(s.shuntSusceptance) << " " << text(static_cast<double>(e->shunt));
        }
    }
}

TEST(ComplexLoad, NoNetworkForTheGeneratorsOwnResistance)
{
    const ComplexCalculation result = calculateComplexLoad("14.2", "50", "0", "50");
    ASSERT_TRUE(result.match);
    EXPECT_EQ(result.match->reason, SolutionReason::NoNetwork);
    EXPECT_TRUE(result.match->solutions.empty());
    EXPECT_EQ(reasonText(SolutionReason::NoNetwork), texts::noNetwork);
}

// Each reason has a sentence of its own, which names the case it stands for.
TEST(ComplexLoad, ReasonsSayWhy)
{
    EXPECT_NE(reasonText(SolutionReason::FourSolutions).find("Quattro"), std::string_view::npos);
    EXPECT_NE(reasonText(SolutionReason::LoadSideOnly).find("R supera Rs"), std::string_view::npos);
    EXPECT_NE(reasonText(SolutionReason::GeneratorSideOnly).find("minore di Rs"),
              std::string_view::npos);
    EXPECT_NE(reasonText(SolutionReason::SeriesAlone).find("R è uguale a Rs"),
              std::string_view::npos);
    EXPECT_NE(reasonText(SolutionReason::ShuntAlone).find("è uguale a Rs"), std::string_view::npos);
}

// ---------------------------------------------------------------------------------------------
// With X = 0, the main window's two forms

double logRandom(std::mt19937_64& random, double lowExponent, double highExponent)
{
    return std::pow(10.0,
                    std::uniform_real_distribution<double>(lowExponent, highExponent)(random));
}

void expectSameStress(const PartStress& mine, const PartStress& main)
{
    ASSERT_EQ(mine.peakVoltage.has_value(), main.peakVoltage.has_value());
    ASSERT_EQ(mine.rmsCurrent.has_value(), main.rmsCurrent.has_value());
    if (mine.peakVoltage) {
        EXPECT_TRUE(near(*mine.peakVoltage, *main.peakVoltage, 1e-14));
    }
    if (mine.rmsCurrent) {
        EXPECT_TRUE(near(*mine.rmsCurrent, *main.rmsCurrent, 1e-14));
    }
}

void expectSameBand(const std::optional<FrequencyBand>& mine,
                    const std::optional<FrequencyBand>& theirs)
{
    ASSERT_EQ(mine.has_value(), theirs.has_value());
    if (!theirs)
        return;
    EXPECT_EQ(mine->lowerUnplaced, theirs->lowerUnplaced);
    EXPECT_EQ(mine->upperUnplaced, theirs->upperUnplaced);
    for (const auto& [a, b] :
         {std::pair{mine->lower, theirs->lower}, std::pair{mine->upper, theirs->upper}}) {
        ASSERT_EQ(a.has_value(), b.has_value());
        if (b) {
            EXPECT_TRUE(near(*a, *b, 1e-9)) << text(*a) << " " << text(*b);
        }
    }
    EXPECT_EQ(mine->digits, theirs->digits);
}

void expectSameDetails(const ComplexSolution& s, const FormDetails& form,
                       const NetworkDetails& main)
{
    EXPECT_EQ(s.q, main.q);
    EXPECT_EQ(s.shuntSide, main.shuntSide);
    EXPECT_EQ(s.series->reactance, form.series.reactance);
    EXPECT_EQ(s.shunt->reactance, form.shunt.reactance);
    expectSameStress(s.details.atLowPower.series, main.atLowPower.series);
    expectSameStress(s.details.atLowPower.shunt, main.atLowPower.shunt);
    expectSameStress(s.details.atHighPower.series, main.atHighPower.series);
    expectSameStress(s.details.atHighPower.shunt, main.atHighPower.shunt);
    ASSERT_EQ(s.details.losses.has_value(), form.losses.has_value());
    if (form.losses) {
        EXPECT_TRUE(near(s.details.losses->lostShare, form.losses->lostShare, 1e-9));
        EXPECT_TRUE(near(s.details.losses->seriesWatts, form.losses->seriesWatts, 1e-9));
        EXPECT_TRUE(near(s.details.losses->shuntWatts, form.losses->shuntWatts, 1e-9));
    }
    for (const auto& [mine, theirs] :
         {std::pair{&s.details.e12, &form.e12}, std::pair{&s.details.e24, &form.e24}}) {
        ASSERT_EQ(mine->has_value(), theirs->has_value());
        if (!*theirs)
            continue;
        // The same pair: of pairs that match alike, the one that loses less, as the main window
        // takes it.
        EXPECT_EQ((*mine)->series, (*theirs)->series);
        EXPECT_EQ((*mine)->shunt, (*theirs)->shunt);
        EXPECT_TRUE(near((*mine)->mismatch.swr, (*theirs)->mismatch.swr, 1e-9));
        EXPECT_TRUE(near((*mine)->worstSwr, (*theirs)->worstSwr, 1e-9));
        // The pair's own verdict, band and amateur bands.
        EXPECT_EQ((*mine)->practicalParts, (*theirs)->practicalParts);
        expectSameBand((*mine)->band, (*theirs)->band);
        EXPECT_EQ((*mine)->amateurBands, (*theirs)->amateurBands);
    }
    expectSameBand(s.details.band, form.band);
    EXPECT_EQ(s.details.amateurBands, form.amateurBands);
}

// Random designs over the whole range of doubles and over the range a builder uses: refused where
// the main window refuses, no network where it needs none, and otherwise its two forms with
// exactly its values.
TEST(ComplexLoad, ResistiveLoadGivesTheMainWindowsForms)
{
    std::mt19937_64 random(20261227);
    int compared = 0;
    for (int i = 0; i < 2000; ++i) {
        const bool wide = i % 2 == 0;
        const double f = wide ? logRandom(random, -300, 300) : logRandom(random, -3, 5);
        const double rl = wide ? logRandom(random, -300, 300) : logRandom(random, -2, 7);
        const double rs = i % 50 == 1 ? rl
                          : wide      ? logRandom(random, -300, 300)
                                      : logRandom(random, -2, 5);
        SCOPED_TRACE("f " + text(f) + " RL " + text(rl) + " Rs " + text(rs));
        const Calculation main = calculateWithDetails(text(f), text(rl), text(rs));
        const ComplexCalculation mine = calculateComplexLoad(text(f), text(rl), "0", text(rs));
        if (main.outcome.kind == OutcomeKind::Rejected) {
            EXPECT_EQ(mine.error, main.outcome.message);
            continue;
        }
        ASSERT_TRUE(mine.match);
        if (main.outcome.kind == OutcomeKind::NoNetwork) {
            EXPECT_TRUE(mine.match->solutions.empty());
            continue;
        }
        ASSERT_TRUE(main.details);
        const NetworkDetails& d = *main.details;
        ASSERT_EQ(mine.match->solutions.size(), 2U);
        for (const ComplexSolution& s : mine.match->solutions) {
            ASSERT_TRUE(s.series && s.shunt);
            const bool lowPass = s.type == NetworkType::LowPass;
            ASSERT_TRUE(lowPass || s.type == NetworkType::HighPass);
            const FormDetails& form = lowPass ? d.lowPass : d.highPass;
            EXPECT_EQ(s.series->value, form.series.value);
            EXPECT_EQ(s.shunt->value, form.shunt.value);
            expectSameDetails(s, form, d);
        }
        ++compared;
    }
    EXPECT_GT(compared, 500);
}

// Resistances whose ratio lies within 10⁻¹⁰ of 2, where doubles cannot place the edge the
// low-pass form has towards DC and the high-pass form upwards: marked as the main window marks
// it, the other edge as it states it.
TEST(ComplexLoad, ResistiveEdgeInDoubtAsTheMainWindow)
{
    for (const char* rs : {"100.000000001", "99.999999999", "25.0000000001"}) {
        SCOPED_TRACE(rs);
        constexpr std::string_view rl = "50";
        const Calculation main = calculateWithDetails("14", rl, rs);
        const ComplexCalculation mine = calculateComplexLoad("14", rl, "0", rs);
        ASSERT_TRUE(main.details && mine.match);
        ASSERT_EQ(mine.match->solutions.size(), 2U);
        for (const ComplexSolution& s : mine.match->solutions) {
            const bool lowPass = s.type == NetworkType::LowPass;
            const FormDetails& form = lowPass ? main.details->lowPass : main.details->highPass;
            ASSERT_TRUE(s.details.band);
            EXPECT_EQ(s.details.band->lowerUnplaced, lowPass);
            EXPECT_EQ(s.details.band->upperUnplaced, !lowPass);
            expectSameDetails(s, form, *main.details);
        }
    }
}

// ---------------------------------------------------------------------------------------------
// The details, against the circuit

// The order is by loss, lowest first; the losses are those of the circuit with lossy parts.
TEST(ComplexLoad, DetailsAgreeWithTheCircuit)
{
    std::mt19937_64 random(20261228);
    for (int i = 0; i < 60; ++i) {
        const Load l = randomLoad(random);
        SCOPED_TRACE(described(l));
        const ComplexMatch m = matched(l);
        const double w = circuit::programOmega(l.f);
        const Impedance zl{l.r, l.x};
        double previousLoss = 0;
        for (const ComplexSolution& s : m.solutions) {
            const SolutionDetails& d = s.details;
            ASSERT_TRUE(d.losses);
            EXPECT_GE(d.losses->lostShare, previousLoss * (1 - 1e-12));
            previousLoss = d.losses->lostShare;

            // Stress: 1 kW into R; the circuit's currents from the load's end.
            const double loadCurrent = std::sqrt(1000 / l.r);
            const Impedance zs = partImpedance(*s.series, w);
            const Impedance zp = partImpedance(*s.shunt, w);
            Impedance seriesCurrent = loadCurrent;
            Impedance shuntVoltage = loadCurrent * zl;
            if (s.shuntSide == DiagramPair::LoadSide)
                seriesCurrent += shuntVoltage / zp;
            else
                shuntVoltage += loadCurrent * zs;
            const NetworkStress& kw = d.atHighPower;
            EXPECT_TRUE(near(*kw.series.rmsCurrent, std::abs(seriesCurrent), 1e-9));
            EXPECT_TRUE(
                near(*kw.series.peakVoltage, std::sqrt(2.0) * std::abs(seriesCurrent * zs), 1e-9));
            EXPECT_TRUE(near(*kw.shunt.peakVoltage, std::sqrt(2.0) * std::abs(shuntVoltage), 1e-9));
            EXPECT_TRUE(near(*kw.shunt.rmsCurrent, std::abs(shuntVoltage / zp), 1e-9));

            // Losses: coils of Q 100 and capacitors of Q 1000, the input power from the
            // generator's end of the same currents.
            const auto lossy = [w](const MatchingPart& p) {
                const Impedance z = partImpedance(p, w);
                return z + std::abs(z.imag()) / (p.kind == PartKind::Coil ? 100.0 : 1000.0);
            };
            const Impedance ls = lossy(*s.series);
            const Impedance lp = lossy(*s.shunt);
            const Impedance zin = s.shuntSide == DiagramPair::LoadSide
                                      ? ls + circuit::parallel(lp, zl)
                                      : circuit::parallel(lp, ls + zl);
            // Power into R for 1 A into the network, against that entering.
            const Impedance current = 1;
            Impedance toLoad = current;
            if (s.shuntSide == DiagramPair::LoadSide)
                toLoad = current * lp / (lp + zl);
            else
                toLoad = current * lp / (lp + ls + zl);
            const double entering = std::norm(current) * zin.real();
            const double delivered = std::norm(toLoad) * l.r;
            EXPECT_TRUE(near(d.losses->lostShare, 1 - delivered / entering, 1e-6));

            if (!d.band)
                continue;
            // The band's edges: SWR 2 with the load's reactance from a coil or capacitor.
            const auto swrAt = [&](double megahertz) {
                const double nu = megahertz / l.f;
                const Impedance load{l.r, l.x > 0 ? l.x * nu : l.x / nu};
                return circuit::standingWaveRatio(
                    inputImpedance(s, load, circuit::programOmega(megahertz)), l.rs);
            };
            // A step well within the band, however narrow.
            double step = 1e-6;
            if (d.band->lower && d.band->upper)
                step = std::min(step, 1e-3 * (*d.band->upper - *d.band->lower) / *d.band->upper);
            if (d.band->lower) {
                EXPECT_LE(swrAt(*d.band->lower * (1 + step)), 2);
                EXPECT_GT(swrAt(*d.band->lower * (1 - step)), 2);
            }
            if (d.band->upper) {
                EXPECT_LE(swrAt(*d.band->upper * (1 - step)), 2);
                EXPECT_GT(swrAt(*d.band->upper * (1 + step)), 2);
            }
        }
    }
}

// IEC 60063, typed from the standard.
constexpr std::array e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};

// Every E12 value within a factor of 10 of `exact`, either way.
std::vector<double> e12Window(double exact)
{
    std::vector<double> values;
    const int decade = static_cast<int>(std::floor(std::log10(exact)));
    for (int p = decade - 3; p <= decade + 2; ++p)
        for (const int d : e12) {
            const double v = std::stod(std::to_string(d) + "e" + std::to_string(p));
            if (v >= exact / 10 && v <= exact * 10)
                values.push_back(v);
        }
    return values;
}

// The circuit once more in long double, for SWRs so large, or networks so sharp, that the
// roundings of doubles would show in the test's own figures.
using Wide = std::complex<long double>;

Wide widePart(PartKind kind, long double value, long double w)
{
    if (kind == PartKind::Coil)
        return {0, w * value * 1e-6L};
    return {0, -1 / (w * value * 1e-12L)};
}

// The SWR with the given part values; a part the solution lacks is given as 0 and left out.
long double wideSwr(const ComplexSolution& s, const Load& l, long double series, long double shunt)
{
    const long double w = 2 * 3.141592654L * static_cast<long double>(l.f) * 1e6L;
    const Wide zl{l.r, l.x};
    const Wide zs = s.series ? widePart(s.series->kind, series, w) : Wide{};
    const auto acrossShunt = [&](Wide z) {
        if (!s.shunt)
            return z;
        const Wide zp = widePart(s.shunt->kind, shunt, w);
        return zp * z / (zp + z);
    };
    const Wide z =
        s.shuntSide == DiagramPair::LoadSide ? zs + acrossShunt(zl) : acrossShunt(zs + zl);
    // |D|² − |N|² = 4·Re(z)·Rs: SWR = (|D| + |N|)² / (4·Re(z)·Rs).
    const long double rs = l.rs;
    const long double sum = std::abs(z + rs) + std::abs(z - rs);
    return sum * sum / (4 * z.real() * rs);
}

// The standard values a part may take, or for a part the solution lacks only 0.
std::vector<double> e12Choices(const std::optional<MatchingPart>& part)
{
    return part ? e12Window(part->value) : std::vector<double>{0};
}

// The best E12 pair against every pair in the window, and its worst SWR against a grid over the
// box of ±10 %, both on the circuit with the load as given; random loads, and the two whose
// solutions include one with a single part.
TEST(ComplexLoad, BestPairAndTolerance)
{
    std::mt19937_64 random(20261229);
    std::vector<Load> loads{{7, 50, 30, 50}, {7, 25, 25, 50}};
    for (int i = 0; i < 12; ++i)
        loads.push_back(randomLoad(random));
    for (const Load& l : loads) {
        SCOPED_TRACE(described(l));
        for (const ComplexSolution& s : matched(l).solutions) {
            ASSERT_TRUE(s.details.e12);
            const StandardParts best = *s.details.e12;
            ASSERT_EQ(best.series.has_value(), s.series.has_value());
            ASSERT_EQ(best.shunt.has_value(), s.shunt.has_value());
            const auto swrWith = [&](double series, double shunt) {
                return static_cast<double>(wideSwr(s, l, series, shunt));
            };
            double lowest = 1e300;
            for (const double a : e12Choices(s.series))
                for (const double b : e12Choices(s.shunt))
                    lowest = std::min(lowest, swrWith(a, b));
            const double series = best.series.value_or(0);
            const double shunt = best.shunt.value_or(0);
            EXPECT_TRUE(near(best.mismatch.swr, lowest, 1e-9))
                << best.mismatch.swr << " " << lowest;
            EXPECT_TRUE(near(swrWith(series, shunt), best.mismatch.swr, 1e-9));
            double worst = 1;
            constexpr int steps = 40;
            for (int j = 0; j <= steps; ++j)
                for (int k = 0; k <= steps; ++k)
                    worst = std::max(worst, swrWith(series * (0.9 + 0.2 * j / steps),
                                                    shunt * (0.9 + 0.2 * k / steps)));
            EXPECT_TRUE(near(best.worstSwr, worst, 1e-9)) << best.worstSwr << " " << worst;
        }
    }
}

// A single part: the stress of the part the network lacks is absent, and the band is the load's
// own with its reactance cancelled. At 7 MHz, 50 + j30 Ω with a series capacitor of 30 Ω into
// 50 Ω: with the load's coil of 30 Ω at 7 MHz the series circuit has Q = 30/50 = 0.6, and
// SWR 2 falls where the net reactance is ±Rs/√2 (|Γ| = 1/3 with R = Rs: x²/(4 + x²) = 1/9,
// x = 1/√2 in units of Rs): 30(ν − 1/ν) = ±35.355, ν = 1.749955 or 0.571443, 12.2497 and
// 4.0001 MHz, which holds 60 m to 30 m but not 80 m.
TEST(ComplexLoad, OnePartDetails)
{
    const ComplexCalculation c = calculateComplexLoad("7", "50", "30", "50");
    ASSERT_TRUE(c.match);
    const auto alone =
        std::ranges::find(c.match->solutions, NetworkType::OnePart, &ComplexSolution::type);
    ASSERT_NE(alone, c.match->solutions.end());
    const SolutionDetails& d = alone->details;
    EXPECT_FALSE(d.atHighPower.shunt.peakVoltage || d.atHighPower.shunt.rmsCurrent);
    // 1 kW into 50 Ω: 4.4721 A rms, 30 Ω × 4.4721 A × √2 = 189.74 V peak.
    EXPECT_NEAR(*d.atHighPower.series.rmsCurrent, 4.47213595, 1e-8);
    EXPECT_NEAR(*d.atHighPower.series.peakVoltage, 189.736660, 1e-6);
    // The capacitor of Q 1000 has 0.03 Ω of loss in series with 50 Ω: 0.03/50.03 is lost.
    ASSERT_TRUE(d.losses);
    EXPECT_NEAR(d.losses->lostShare, 0.03 / 50.03, 1e-12);
    EXPECT_EQ(d.losses->shuntWatts, 0);
    ASSERT_TRUE(d.band && d.band->lower && d.band->upper);
    EXPECT_NEAR(*d.band->lower, 4.0001036, 1e-6);
    EXPECT_NEAR(*d.band->upper, 12.249683, 1e-6);
    EXPECT_EQ(d.amateurBands, (std::vector<std::string_view>{"60 m", "40 m", "30 m"}));
}

// The one-part solution of OnePartDetails with standard capacitors: 757.88 pF exact; of E12,
// 820 pF leaves 30 − 27.727 = +2.273 Ω, SWR 1.0465, against 680 pF's −3.435 Ω, SWR 1.0711; of
// E24, 750 pF leaves −0.315 Ω. Each pair's own band: the load's coil of 30 Ω at 7 MHz with the
// capacitor's Xc at 7 MHz gives 30ν − Xc/ν = ±35.355 Ω (SWR 2 with R = Rs, as above), so
// ν = (±35.355 + √(35.355² + 120·Xc))/60: for 820 pF from 3.768 to 12.018 MHz, holding 60 m to
// 30 m; both are practical parts, need no trimmer at ±10 % and ±5 %, and are "migliore".
TEST(ComplexLoad, OnePartPairsHaveTheirOwnBands)
{
    const ComplexCalculation c = calculateComplexLoad("7", "50", "30", "50");
    ASSERT_TRUE(c.match);
    const auto alone =
        std::ranges::find(c.match->solutions, NetworkType::OnePart, &ComplexSolution::type);
    ASSERT_NE(alone, c.match->solutions.end());
    const SolutionDetails& d = alone->details;
    ASSERT_TRUE(d.e12 && d.e24);
    EXPECT_FALSE(d.e12->shunt || d.e24->shunt);
    EXPECT_EQ(d.e12->series, 820);
    EXPECT_EQ(d.e24->series, 750);
    EXPECT_NEAR(d.e12->mismatch.swr, 1.0464979, 1e-6);
    EXPECT_TRUE(d.e12->practicalParts && d.e24->practicalParts);
    const double w = 2 * 3.141592654 * 7e6;
    const double limit = 50 / std::sqrt(2.0);
    for (const auto& [pair, picofarads] : {std::pair{&d.e12, 820.0}, std::pair{&d.e24, 750.0}}) {
        SCOPED_TRACE(picofarads);
        const double xc = 1 / (w * picofarads * 1e-12);
        const double root = std::sqrt(limit * limit + 120 * xc);
        const std::optional<FrequencyBand>& band = (*pair)->band;
        ASSERT_TRUE(band && band->lower && band->upper);
        EXPECT_NEAR(*band->lower, 7 * (root - limit) / 60, 1e-6);
        EXPECT_NEAR(*band->upper, 7 * (root + limit) / 60, 1e-6);
    }
    EXPECT_NEAR(*d.e12->band->lower, 3.768364, 1e-5);
    EXPECT_NEAR(*d.e12->band->upper, 12.017944, 1e-5);
    EXPECT_EQ(d.e12->amateurBands, (std::vector<std::string_view>{"60 m", "40 m", "30 m"}));
}

// Every pair's own band against the circuit built from the pair's values with the load in the
// band's model: SWR 2 at each edge, no band where the pair leaves more at f; the amateur bands
// named those of the IARU plan wholly inside it; the parts called practical exactly where they
// lie within 0.5 pF to 10 µF and 10 nH to 100 mH. Random loads, and the one-part ones.
TEST(ComplexLoad, EachPairsBandAndVerdictAgreeWithTheCircuit)
{
    std::mt19937_64 random(20261231);
    std::vector<Load> loads{{7, 50, 30, 50}, {7, 25, 25, 50}, {14.2, 25, -40, 50}};
    for (int i = 0; i < 60; ++i)
        loads.push_back(randomLoad(random));
    int bands = 0;
    int withoutBand = 0;
    int practical = 0;
    int unpractical = 0;
    for (const Load& l : loads) {
        SCOPED_TRACE(described(l));
        for (const ComplexSolution& s : matched(l).solutions) {
            for (const std::optional<StandardParts>* pair : {&s.details.e12, &s.details.e24}) {
                if (!*pair)
                    continue;
                const StandardParts& p = **pair;
                const auto inRange = [](const std::optional<MatchingPart>& part,
                                        std::optional<double> value) {
                    if (!part)
                        return true;
                    return part->kind == PartKind::Coil ? *value >= 0.01 && *value <= 1e5
                                                        : *value >= 0.5 && *value <= 1e7;
                };
                const bool expectPractical =
                    inRange(s.series, p.series) && inRange(s.shunt, p.shunt);
                EXPECT_EQ(p.practicalParts, expectPractical);
                ++(expectPractical ? practical : unpractical);

                // The circuit of the pair's values at a frequency, the load in the band's model.
                const auto swrAt = [&](double megahertz) {
                    const double nu = megahertz / l.f;
                    const Impedance load{l.r, l.x > 0 ? l.x * nu : l.x / nu};
                    ComplexSolution built = s;
                    if (built.series)
                        built.series->value = *p.series;
                    if (built.shunt)
                        built.shunt->value = *p.shunt;
                    return circuit::standingWaveRatio(
                        inputImpedance(built, load, circuit::programOmega(megahertz)), l.rs);
                };
                if (!p.band) {
                    // Only where the pair leaves more than SWR 2 at f, or where a band cannot be
                    // stated: a network too sharp for doubles, or one that tends to SWR 2 itself
                    // towards DC or upwards, so that roundings decide where it crosses it.
                    const auto nearTwo = [](double swr) { return std::fabs(swr - 2) < 1e-6; };
                    if (swrAt(l.f) <= 2 * (1 - 1e-9)) {
                        EXPECT_TRUE(std::max({1.0, s.q, std::fabs(l.x / l.r)}) > 1e6 ||
                                    nearTwo(swrAt(l.f * 1e-12)) || nearTwo(swrAt(l.f * 1e12)));
                    }
                    EXPECT_TRUE(p.amateurBands.empty());
                    ++withoutBand;
                    continue;
                }
                ++bands;
                EXPECT_LE(swrAt(l.f), 2 * (1 + 1e-9));
                const FrequencyBand& b = *p.band;
                double step = 1e-6;
                if (b.lower && b.upper)
                    step = std::min(step, 1e-3 * (*b.upper - *b.lower) / *b.upper);
                if (b.lower) {
                    EXPECT_LE(swrAt(*b.lower * (1 + step)), 2);
                    EXPECT_GT(swrAt(*b.lower * (1 - step)), 2);
                }
                if (b.upper) {
                    EXPECT_LE(swrAt(*b.upper * (1 - step)), 2);
                    EXPECT_GT(swrAt(*b.upper * (1 + step)), 2);
                }
                std::vector<std::string_view> inside;
                for (const band_plan::Band& a : band_plan::iaruRegion1)
                    if (a.lowerKilohertz / 1e3 >= b.lower.value_or(0) &&
                        a.upperKilohertz / 1e3 <= b.upper.value_or(1e300))
                        inside.push_back(a.name);
                EXPECT_EQ(p.amateurBands, inside);
            }
        }
    }
    EXPECT_GT(bands, 50);
    EXPECT_GT(withoutBand, 5);
    EXPECT_GT(practical, 50);
    EXPECT_GT(unpractical, 5);
}

// The SWR of a solution at any frequency, with its exact values or its best E12 or E24 pair,
// against the circuit with the load in the band's model.
TEST(ComplexLoad, SolutionSwrAtAFrequency)
{
    std::mt19937_64 random(20270101);
    std::vector<Load> loads{{7, 50, 30, 50}, {14.2, 25, -40, 50}};
    for (int i = 0; i < 30; ++i)
        loads.push_back(randomLoad(random));
    int compared = 0;
    for (const Load& l : loads) {
        SCOPED_TRACE(described(l));
        const ComplexMatch m = matched(l);
        for (const ComplexSolution& s : m.solutions) {
            for (const std::optional<StandardSeries> standard :
                 {std::optional<StandardSeries>{}, std::optional{StandardSeries::E12},
                  std::optional{StandardSeries::E24}}) {
                const std::optional<StandardParts>* pair = nullptr;
                if (standard)
                    pair = *standard == StandardSeries::E12 ? &s.details.e12 : &s.details.e24;
                ComplexSolution built = s;
                if (pair != nullptr) {
                    if (!*pair) {
                        EXPECT_FALSE(solutionSwrAt(s, m.load, standard, l.f));
                        continue;
                    }
                    if (built.series)
                        built.series->value = *(*pair)->series;
                    if (built.shunt)
                        built.shunt->value = *(*pair)->shunt;
                }
                for (const double ratio : {0.3, 0.97, 1.0, 1.05, 4.0}) {
                    const double megahertz = l.f * ratio;
                    const Impedance load{l.r, l.x > 0 ? l.x * ratio : l.x / ratio};
                    const double expected = circuit::standingWaveRatio(
                        inputImpedance(built, load, circuit::programOmega(megahertz)), l.rs);
                    const std::optional<double> swr = solutionSwrAt(s, m.load, standard, megahertz);
                    ASSERT_TRUE(swr);
                    if (expected < 1e6) {
                        EXPECT_TRUE(near(*swr, expected, 1e-6)) << *swr << " " << expected;
                        ++compared;
                    }
                }
            }
        }
    }
    EXPECT_GT(compared, 300);
}

// A load so sharp (t = X/R = 10¹⁰) that doubles cannot resolve its standard pairs or its band:
// they are left out, while the values, the stress and the losses stay.
TEST(ComplexLoad, SharpLoadLeavesOutWhatDoublesCannotResolve)
{
    const ComplexCalculation c = calculateComplexLoad("14", "1e-6", "1e4", "50");
    ASSERT_TRUE(c.match);
    ASSERT_FALSE(c.match->solutions.empty());
    for (const ComplexSolution& s : c.match->solutions) {
        EXPECT_FALSE(s.details.e12 || s.details.e24 || s.details.band);
        EXPECT_TRUE(s.details.atHighPower.series.rmsCurrent);
        EXPECT_TRUE(s.details.losses);
    }
}

// The reflection the generator sees from a solution's values, in long double.
long double wideReflection(const ComplexSolution& s, const Load& l)
{
    const long double w = 2 * 3.141592654L * static_cast<long double>(l.f) * 1e6L;
    const Wide zl{l.r, l.x};
    const Wide zs = s.series ? widePart(s.series->kind, s.series->value, w) : Wide{};
    const auto acrossShunt = [&](Wide z) {
        if (!s.shunt)
            return z;
        const Wide zp = widePart(s.shunt->kind, s.shunt->value, w);
        return zp * z / (zp + z);
    };
    const Wide z =
        s.shuntSide == DiagramPair::LoadSide ? zs + acrossShunt(zl) : acrossShunt(zs + zl);
    const long double rs = l.rs;
    return std::abs((z - rs) / (z + rs));
}

// How many distinct networks there are, counted in long double from the two conditions.
std::size_t networkCount(const Load& l)
{
    const long double r = l.r;
    const long double x = l.x;
    const long double rs = l.rs;
    const long double rp = r + x * x / r;
    if (r == rs)
        return x == 0 ? 0 : 2;
    if (rp == rs)
        return 2;
    return (rp > rs ? 2U : 0U) + (r < rs ? 2U : 0U);
}

// Loads over the whole range of doubles: refused as out of range, or every network, each
// matching.
TEST(ComplexLoad, AcrossTheRangeOfDoubles)
{
    std::mt19937_64 random(20261230);
    int accepted = 0;
    for (int i = 0; i < 4000; ++i) {
        const double sign = std::bernoulli_distribution(0.5)(random) ? 1 : -1;
        const Load l{logRandom(random, -300, 300), logRandom(random, -300, 300),
                     sign * logRandom(random, -300, 300), logRandom(random, -300, 300)};
        SCOPED_TRACE(described(l));
        const ComplexCalculation c =
            calculateComplexLoad(text(l.f), text(l.r), text(l.x), text(l.rs));
        if (c.error) {
            EXPECT_EQ(*c.error, texts::outOfRange);
            continue;
        }
        ASSERT_TRUE(c.match);
        ++accepted;
        EXPECT_EQ(c.match->solutions.size(), networkCount(l));
        for (const ComplexSolution& s : c.match->solutions) {
            const double sharpness = std::max({1.0, s.q, std::fabs(l.x / l.r)});
            EXPECT_LT(wideReflection(s, l), 4e-15L * sharpness);
        }
    }
    EXPECT_GT(accepted, 400);
}

}  // namespace
}  // namespace tonvella
