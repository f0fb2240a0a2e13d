#include "core/network_response.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <ostream>

#include "core/design.h"
#include "tests/case_name.h"
#include "tests/circuit.h"

namespace tonvella {
namespace {

// The tests' circuit model against networks worked by hand, so that what the other tests hold the
// core to is itself right. Parts whose reactance at f is ±100 Ω, between 50 Ω and 200 Ω:
//  low-pass, shunt across the generator: −j100 ∥ (50 + j100): Y = (50 − j100)/12500 + j0.01
//    = 0.004 + j0.002, Z = 200 − j100; Γ = −j100/(400 − j100), |Γ| = 100/√170000 = 0.242536,
//    SWR = 1.242536/0.757464 = 1.640388, return loss = 12.3045 dB (against Rs = 200).
//  low-pass, shunt across the load: j100 + (−j100 ∥ 50): Y = 0.02 + j0.01, 1/Y = 40 − j20,
//    Z = 40 + j80; Γ = (−10 + j80)/(90 + j80), |Γ| = √(6500/14500) = 0.669534, SWR = 5.052061,
//    return loss = 3.4845 dB (against Rs = 50).
//  high-pass: the same with the signs of the reactances swapped, Z = 200 + j100 and 40 − j80.
struct HandCase {
    const char* name;
    Form form;
    double rs;
    double rl;
    std::complex<double> z;
    double swr;
    double returnLoss;
    friend void PrintTo(const HandCase& c, std::ostream* os) { *os << c.name; }
};

class HandWorked : public testing::TestWithParam<HandCase> {};

const double w = circuit::omega(7);
const double inductorOf100Ohm = 100 / w * 1e6;      // µH
const double capacitorOf100Ohm = 1e12 / (100 * w);  // pF

TEST_P(HandWorked, ImpedanceSwrAndReturnLoss)
{
    const HandCase& c = GetParam();
    const bool lowPass = c.form == Form::LowPass;
    const circuit::Section n{lowPass, lowPass ? inductorOf100Ohm : capacitorOf100Ohm,
                             lowPass ? capacitorOf100Ohm : inductorOf100Ohm, c.rs, c.rl};
    const circuit::Impedance z = circuit::inputImpedance(n, w);
    EXPECT_NEAR(z.real(), c.z.real(), 1e-9);
    EXPECT_NEAR(z.imag(), c.z.imag(), 1e-9);
    EXPECT_NEAR(circuit::standingWaveRatio(z, c.rs), c.swr, 1e-6);
    ASSERT_TRUE(circuit::returnLoss(z, c.rs));
    EXPECT_NEAR(*circuit::returnLoss(z, c.rs), c.returnLoss, 1e-4);
}

INSTANTIATE_TEST_SUITE_P(
    Circuits, HandWorked,
    testing::Values(
        HandCase{"LowPassGeneratorSide", Form::LowPass, 200, 50, {200, -100}, 1.640388, 12.3045},
        HandCase{"LowPassLoadSide", Form::LowPass, 50, 50, {40, 80}, 5.052061, 3.4845},
        HandCase{"HighPassGeneratorSide", Form::HighPass, 200, 50, {200, 100}, 1.640388, 12.3045},
        HandCase{"HighPassLoadSide", Form::HighPass, 50, 50, {40, -80}, 5.052061, 3.4845}),
    caseName);

TEST(Response, ExactDesignPresentsRsAtTheDesignFrequency)
{
    const Network n = design(14.2, 200, 50);  // Rs 200, RL 50
    const double w14 = circuit::programOmega(14.2);
    for (const circuit::Section& b : {circuit::Section{true, n.L, n.C, 200, 50},
                                      circuit::Section{false, n.C1, n.L1, 200, 50}}) {
        const circuit::Impedance z = circuit::inputImpedance(b, w14);
        EXPECT_NEAR(z.real(), 200, 1e-9);
        EXPECT_NEAR(z.imag(), 0, 1e-9);
    }
    const circuit::Section loadSide{true, n.L, n.C, 50, 200};
    EXPECT_NEAR(std::abs(circuit::inputImpedance(loadSide, w14) - 50.0), 0, 1e-9);
}

// The scaled mismatch against the plain circuit, for parts off their design values, off the design
// frequency, in both forms and both orientations.
struct ScaledCase {
    const char* name;
    Form form;
    double rHi;
    double rLo;
    double seriesRatio;
    double shuntRatio;
    double x;
    friend void PrintTo(const ScaledCase& c, std::ostream* os) { *os << c.name; }
};

class ScaledAgreesWithCircuit : public testing::TestWithParam<ScaledCase> {};

TEST_P(ScaledAgreesWithCircuit, InBothOrientations)
{
    const ScaledCase& c = GetParam();
    const Network n = design(3.5, c.rHi, c.rLo);
    const bool lowPass = c.form == Form::LowPass;
    const double series = (lowPass ? n.L : n.C1) * c.seriesRatio;
    const double shunt = (lowPass ? n.C : n.L1) * c.shuntRatio;
    const double q = std::sqrt((c.rHi - c.rLo) / c.rLo);
    const Mismatch scaled = scaledMismatch(c.form, q, c.seriesRatio, c.shuntRatio, c.x);
    for (const bool shuntAtGenerator : {true, false}) {
        const double rs = shuntAtGenerator ? c.rHi : c.rLo;
        const double rl = shuntAtGenerator ? c.rLo : c.rHi;
        const circuit::Impedance z = circuit::inputImpedance({lowPass, series, shunt, rs, rl},
                                                             circuit::programOmega(3.5 * c.x));
        EXPECT_NEAR(scaled.swr, circuit::standingWaveRatio(z, rs), 1e-9 * scaled.swr);
        ASSERT_TRUE(scaled.returnLoss);
        EXPECT_NEAR(*scaled.returnLoss, *circuit::returnLoss(z, rs), 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Parts, ScaledAgreesWithCircuit,
    testing::Values(ScaledCase{"LowPassStandardParts", Form::LowPass, 200, 50, 1.03, 1.0302, 1},
                    ScaledCase{"LowPassBelowBand", Form::LowPass, 1000, 50, 1, 1, 0.6},
                    ScaledCase{"LowPassAboveBand", Form::LowPass, 75, 50, 0.9, 1.1, 2.5},
                    ScaledCase{"HighPassStandardParts", Form::HighPass, 200, 50, 0.95, 1.08, 1},
                    ScaledCase{"HighPassBelowBand", Form::HighPass, 600, 12.5, 1, 1, 0.3},
                    ScaledCase{"HighPassAboveBand", Form::HighPass, 51, 50, 1.2, 0.8, 4}),
    caseName);

TEST(Response, HighPassMirrorsLowPass)
{
    // The high-pass form at x answers as the low-pass at 1/x.
    for (const double x : {0.3, 0.9, 1.7})
        EXPECT_NEAR(scaledMismatch(Form::HighPass, 2.5, 1, 1, x).swr,
                    scaledMismatch(Form::LowPass, 2.5, 1, 1, 1 / x).swr, 1e-12);
}

TEST(Response, ExactDesignIsMatchedAtAnyQ)
{
    for (const double q : {1e-8, 1.0, 1e6, 1e150}) {
        const Mismatch m = scaledMismatch(Form::LowPass, q, 1, 1, 1);
        EXPECT_NEAR(m.swr, 1, 1e-12) << q;
        EXPECT_FALSE(m.returnLoss) << q;
    }
}

TEST(Response, DcSeesTheLoadDirectly)
{
    // At DC the low-pass form's reactances vanish: SWR is Rhi/Rlo = 1 + q².
    EXPECT_NEAR(scaledMismatch(Form::LowPass, 3, 1, 1, 0).swr, 10, 1e-12);
}

TEST(Response, HighQStaysFiniteAndExact)
{
    // Q = 1e6, 1 ppm off the design frequency: στ − 1 = 2e-6 + 1e-12, so |N|/q ≈ 2, |D|/q ≈ 2√2
    // and SWR = (2 + 2√2)² / 4 = 5.828.
    const Mismatch m = scaledMismatch(Form::LowPass, 1e6, 1, 1, 1 + 1e-6);
    EXPECT_NEAR(m.swr, 3 + 2 * std::sqrt(2.0), 1e-4);
    ASSERT_TRUE(m.returnLoss);
    EXPECT_TRUE(std::isfinite(*m.returnLoss));
}

TEST(Response, OverflowIsInfiniteNotNan)
{
    const Mismatch m = scaledMismatch(Form::HighPass, 1e150, 1, 1, 1e-300);
    EXPECT_EQ(m.swr, std::numeric_limits<double>::infinity());
}

}  // namespace
}  // namespace tonvella
