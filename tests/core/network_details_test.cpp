#include "core/network_details.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <complex>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/amateur_bands.h"
#include "core/calculate.h"
#include "tests/band_plan.h"
#include "tests/case_name.h"
#include "tests/circuit.h"
#include "tests/design_row.h"
#include "tests/exact_design.h"

namespace tonvella {
namespace {

std::optional<NetworkDetails> networkDetails(const char* f, const char* rl, const char* rs)
{
    return calculateWithDetails(f, rl, rs).details;
}

TEST(NetworkDetails, OnlyForMatchedOutcomes)
{
    EXPECT_FALSE(networkDetails("", "50", "200"));
    EXPECT_FALSE(networkDetails("14.2", "50", "50.0"));
    EXPECT_FALSE(networkDetails("14.2", "-50", "200"));
    EXPECT_FALSE(networkDetails("1e400", "50", "200"));
    EXPECT_TRUE(networkDetails("14.2", "50", "200"));
}

TEST(NetworkDetails, At14MHzFrom200To50Ohm)
{
    const std::optional<NetworkDetails> d = networkDetails("14.2", "50", "200");
    ASSERT_TRUE(d);
    EXPECT_EQ(d->shuntSide, DiagramPair::GeneratorSide);
    EXPECT_EQ(d->f, 14.2);
    EXPECT_EQ(d->rl, 50);
    EXPECT_EQ(d->rs, 200);
    EXPECT_NEAR(d->q, std::sqrt(3.0), 1e-15);
    const FormDetails& low = d->lowPass;
    EXPECT_NEAR(low.series.value, 0.9706494636, 1e-10);
    EXPECT_NEAR(low.shunt.value, 97.06494636, 1e-8);
    EXPECT_NEAR(*low.series.reactance, 50 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(*low.shunt.reactance, -200 / std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(*d->highPass.series.reactance, -50 * std::sqrt(3.0), 1e-12);
    EXPECT_NEAR(*d->highPass.shunt.reactance, 200 / std::sqrt(3.0), 1e-12);
    ASSERT_TRUE(low.e24);
    EXPECT_EQ(low.e24->series, 1.0);
    EXPECT_EQ(low.e24->shunt, 100);
    ASSERT_TRUE(low.band && low.band->lower && low.band->upper);
    EXPECT_LT(*low.band->lower, 14.2);
    EXPECT_GT(*low.band->upper, 14.2);
}

// 14 MHz, 50 Ω generator to a 200 Ω load: the band edges in MHz, checked against the plain circuit
// built from the design's own values, a millionth inside and outside each edge.
TEST(NetworkDetails, BandEdgesAgainstTheBuiltCircuit)
{
    const std::optional<NetworkDetails> d = networkDetails("14", "200", "50");
    ASSERT_TRUE(d);
    ASSERT_EQ(d->shuntSide, DiagramPair::LoadSide);
    const FormDetails& low = d->lowPass;
    ASSERT_TRUE(low.band && low.band->lower && low.band->upper);
    EXPECT_NEAR(*low.band->lower, 10.2, 0.05);
    EXPECT_NEAR(*low.band->upper, 17.0, 0.05);
    const circuit::Section built{true, low.series.value, low.shunt.value, 50, 200};
    const auto swrAt = [&](double f) { return circuit::swrAt(built, circuit::programOmega(f)); };
    constexpr double step = 1e-6;
    EXPECT_LE(swrAt(*low.band->lower * (1 + step)), 2);
    EXPECT_GT(swrAt(*low.band->lower * (1 - step)), 2);
    EXPECT_LE(swrAt(*low.band->upper * (1 - step)), 2);
    EXPECT_GT(swrAt(*low.band->upper * (1 + step)), 2);
}

// The values follow the boxes' sign; no standard part and no band has a negative value, so the
// pairs and the band are left out.
TEST(NetworkDetails, NegativeFrequencyMirrorsTheBoxesWithoutPartsOrBand)
{
    const std::optional<NetworkDetails> d = networkDetails("-14.2", "50", "200");
    const std::optional<NetworkDetails> p = networkDetails("14.2", "50", "200");
    ASSERT_TRUE(d && p);
    EXPECT_EQ(d->q, p->q);
    for (const auto& [negative, positive] :
         {std::pair{&d->lowPass, &p->lowPass}, std::pair{&d->highPass, &p->highPass}}) {
        EXPECT_EQ(negative->series.value, -positive->series.value);
        EXPECT_EQ(negative->shunt.value, -positive->shunt.value);
        EXPECT_EQ(*negative->series.reactance, *positive->series.reactance);
        EXPECT_FALSE(negative->e12 || negative->e24 || negative->band);
        EXPECT_TRUE(positive->e12 && positive->e24 && positive->band);
    }
}

struct ExtremeCase : DesignRow {
    bool lowPassBand;
    bool highPassBand;
};

class Extremes : public testing::TestWithParam<ExtremeCase> {};

void expectFiniteOrAbsent(const StandardPair& p)
{
    EXPECT_TRUE(std::isfinite(p.series) && std::isfinite(p.shunt));
    EXPECT_TRUE(std::isfinite(p.mismatch.swr));
    EXPECT_GE(p.mismatch.swr, 1);
    if (p.mismatch.returnLoss) {
        EXPECT_TRUE(std::isfinite(*p.mismatch.returnLoss));
    }
}

TEST_P(Extremes, EveryValueIsFiniteOrAbsent)
{
    const ExtremeCase& c = GetParam();
    const std::optional<NetworkDetails> d = networkDetails(c.f, c.rl, c.rs);
    ASSERT_TRUE(d);
    EXPECT_TRUE(std::isfinite(d->q) && d->q > 0);
    for (const FormDetails* form : {&d->lowPass, &d->highPass}) {
        for (const PartDetails* part : {&form->series, &form->shunt}) {
            EXPECT_TRUE(std::isfinite(part->value));
            if (part->reactance) {
                EXPECT_TRUE(std::isfinite(*part->reactance));
            }
        }
        EXPECT_EQ(form->band.has_value(), form == &d->lowPass ? c.lowPassBand : c.highPassBand);
        for (const auto& pair : {form->e12, form->e24})
            if (pair)
                expectFiniteOrAbsent(*pair);
        if (form->band) {
            if (form->band->lower) {
                EXPECT_LT(*form->band->lower, d->f);
            }
            if (form->band->upper) {
                EXPECT_GT(*form->band->upper, d->f);
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Designs, Extremes,
    testing::Values(
        ExtremeCase{{"Q1e6", "14.2", "1e12", "1"}, true, true},
        ExtremeCase{{"Q1e9", "1", "1e18", "1"}, true, true},
        ExtremeCase{{"QBeyondWhatDoublesResolve", "1", "1e30", "1"}, false, false},
        ExtremeCase{{"Q1e146", "1", "1e300", "1e8"}, false, false},
        ExtremeCase{{"NearlyEqualResistances", "7", "50", "50.00000000000001"}, true, true},
        ExtremeCase{{"LargeResistances", "1", "1e154", "4e153"}, true, true},
        ExtremeCase{{"SmallResistances", "1", "1e-154", "4e-154"}, true, true},
        ExtremeCase{{"LargeFrequency", "1e300", "50", "200"}, true, true},
        // Q is near 1e-8: the low-pass form's upper edge, some 1e8·f, is beyond the doubles.
        ExtremeCase{{"BandEdgeOverflows", "1e301", "1000", "1000.0000000000001"}, false, true},
        ExtremeCase{{"TinyFrequency", "1e-300", "50", "200"}, true, true}),
    caseName);

// ---- Voltage and current of each part, from the circuit driven to put P into the load.

struct Drive {
    double shuntPeak, shuntRms, seriesPeak, seriesRms;
};

// The exact design's circuit with the voltage across the shunt part set so that the load takes
// `watts`; peak voltages and rms currents of the two parts.
Drive drive(bool lowPass, const FormDetails& form, double f, double rl, double rs, double watts)
{
    const double w = circuit::programOmega(f);
    const circuit::Impedance series = lowPass ? circuit::inductor(form.series.value, w)
                                              : circuit::capacitor(form.series.value, w);
    const circuit::Impedance shunt =
        lowPass ? circuit::capacitor(form.shunt.value, w) : circuit::inductor(form.shunt.value, w);
    // Unit rms voltage across the shunt part first, then scaled.
    circuit::Impedance seriesCurrent;
    double load = 0;
    if (rs > rl) {
        seriesCurrent = 1.0 / (series + rl);
        load = std::norm(seriesCurrent) * rl;
    } else {
        seriesCurrent = 1.0 / shunt + 1.0 / rl;
        load = 1 / rl;
    }
    const double v = std::sqrt(watts / load);
    const double root2 = std::sqrt(2.0);
    return {root2 * v, v / std::abs(shunt), root2 * v * std::abs(seriesCurrent * series),
            v * std::abs(seriesCurrent)};
}

class Stress : public testing::TestWithParam<DesignRow> {};

TEST_P(Stress, IsWhatTheCircuitCarriesAtEachPower)
{
    const DesignRow& c = GetParam();
    const std::optional<NetworkDetails> d = networkDetails(c.f, c.rl, c.rs);
    ASSERT_TRUE(d);
    for (const auto& [watts, stress] :
         {std::pair{100.0, &d->atLowPower}, std::pair{1000.0, &d->atHighPower}})
        for (const auto& [lowPass, form] :
             {std::pair{true, &d->lowPass}, std::pair{false, &d->highPass}}) {
            const Drive x = drive(lowPass, *form, d->f, d->rl, d->rs, watts);
            EXPECT_NEAR(*stress->shunt.peakVoltage, x.shuntPeak, 1e-7 * x.shuntPeak);
            EXPECT_NEAR(*stress->shunt.rmsCurrent, x.shuntRms, 1e-7 * x.shuntRms);
            EXPECT_NEAR(*stress->series.peakVoltage, x.seriesPeak, 1e-7 * x.seriesPeak);
            EXPECT_NEAR(*stress->series.rmsCurrent, x.seriesRms, 1e-7 * x.seriesRms);
        }
}

INSTANTIATE_TEST_SUITE_P(Designs, Stress,
                         testing::Values(DesignRow{"TwentyMetres", "14.2", "50", "200"},
                                         DesignRow{"FortyMetresHighLoad", "7.1", "2500", "50"},
                                         DesignRow{"LowQ", "3.6", "50", "75"},
                                         DesignRow{"HighQ", "1.85", "1", "10000"},
                                         DesignRow{"SmallResistances", "144", "0.01", "0.5"}),
                         caseName);

TEST(Stress, TheBuildersFigures)
{
    // 14.2 MHz, 200 Ω to 50 Ω at 100 W: √(2·100·200) = 200 V on the shunt part, √(100/50) A in
    // the series part.
    const std::optional<NetworkDetails> d = networkDetails("14.2", "50", "200");
    ASSERT_TRUE(d);
    EXPECT_NEAR(*d->atLowPower.shunt.peakVoltage, 200, 1e-9);
    EXPECT_NEAR(*d->atLowPower.series.rmsCurrent, 1.41421356, 1e-8);
    // 7.1 MHz, 2500 Ω generator at 1 kW: 2236 V peak across the shunt part, 4.47 A in the series.
    const std::optional<NetworkDetails> e = networkDetails("7.1", "50", "2500");
    ASSERT_TRUE(e);
    EXPECT_NEAR(*e->atHighPower.shunt.peakVoltage, 2236.07, 0.01);
    EXPECT_NEAR(*e->atHighPower.series.rmsCurrent, 4.4721, 0.0001);
}

// ---- Losses with real parts, from the two-port's ABCD matrix.

using Matrix = std::array<circuit::Impedance, 4>;  // A, B, C, D

Matrix times(const Matrix& x, const Matrix& y)
{
    return {x[0] * y[0] + x[1] * y[2], x[0] * y[1] + x[1] * y[3], x[2] * y[0] + x[3] * y[2],
            x[2] * y[1] + x[3] * y[3]};
}

struct Heat {
    double lostShare;
    double seriesWatts;  // per kW entering
    double shuntWatts;
};

// The network's chain matrix, terminated in its load with unit voltage; the currents through
// each part follow from the port currents.
Heat heatOf(bool lowPass, const FormDetails& form, double f, double rl, double rs)
{
    const double w = circuit::programOmega(f);
    const double seriesX = std::fabs(*form.series.reactance);
    const double shuntX = std::fabs(*form.shunt.reactance);
    const double seriesLoss = seriesX / (lowPass ? 100 : 1000);
    const double shuntLoss = shuntX / (lowPass ? 1000 : 100);
    const circuit::Impedance zs = lowPass ? circuit::inductor(form.series.value, w, seriesLoss)
                                          : circuit::capacitor(form.series.value, w, seriesLoss);
    const circuit::Impedance zp = lowPass ? circuit::capacitor(form.shunt.value, w, shuntLoss)
                                          : circuit::inductor(form.shunt.value, w, shuntLoss);
    const Matrix series{1.0, zs, 0.0, 1.0};
    const Matrix shunt{1.0, 0.0, 1.0 / zp, 1.0};
    const bool shuntAtGenerator = rs > rl;
    const Matrix m = shuntAtGenerator ? times(shunt, series) : times(series, shunt);
    const circuit::Impedance v2 = 1.0;
    const circuit::Impedance i2 = v2 / rl;
    const circuit::Impedance v1 = m[0] * v2 + m[1] * i2;
    const circuit::Impedance i1 = m[2] * v2 + m[3] * i2;
    const double entering = (v1 * std::conj(i1)).real();
    const circuit::Impedance shuntCurrent = i1 - i2;
    const circuit::Impedance seriesCurrent = shuntAtGenerator ? i2 : i1;
    return {1 - (1 / rl) / entering, 1000 * std::norm(seriesCurrent) * zs.real() / entering,
            1000 * std::norm(shuntCurrent) * zp.real() / entering};
}

class RealParts : public testing::TestWithParam<DesignRow> {};

TEST_P(RealParts, LoseWhatTheLossyCircuitLoses)
{
    const DesignRow& c = GetParam();
    const std::optional<NetworkDetails> d = networkDetails(c.f, c.rl, c.rs);
    ASSERT_TRUE(d);
    for (const auto& [lowPass, form] :
         {std::pair{true, &d->lowPass}, std::pair{false, &d->highPass}}) {
        ASSERT_TRUE(form->losses);
        const Heat h = heatOf(lowPass, *form, d->f, d->rl, d->rs);
        const Losses& l = *form->losses;
        EXPECT_NEAR(l.lostShare, h.lostShare, 1e-9 * h.lostShare);
        EXPECT_NEAR(l.decibels, -10 * std::log10(1 - h.lostShare), 1e-9 * l.decibels);
        EXPECT_NEAR(l.seriesWatts, h.seriesWatts, 1e-9 * h.seriesWatts);
        EXPECT_NEAR(l.shuntWatts, h.shuntWatts, 1e-9 * h.shuntWatts);
        EXPECT_NEAR(l.seriesWatts + l.shuntWatts, 1000 * l.lostShare, 1e-9 * l.seriesWatts);
        // The rule of thumb Q/Qu of each part overstates the loss.
        EXPECT_LT(l.lostShare, d->q / 100 + d->q / 1000);
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, RealParts,
                         testing::Values(DesignRow{"TwentyMetres", "14.2", "50", "200"},
                                         DesignRow{"FortyMetresHighLoad", "7.1", "2500", "50"},
                                         DesignRow{"FortyMetresHighGenerator", "7.1", "50", "2500"},
                                         DesignRow{"LowQ", "3.6", "50", "75"},
                                         DesignRow{"HighQ", "1.85", "1", "10000"},
                                         DesignRow{"TinyQ", "28", "50", "50.001"}),
                         caseName);

TEST(RealParts, FortyMetresAtQSevenLoseSevenPerCent)
{
    // 7.1 MHz, 2500 Ω to 50 Ω: about 7.2 % into heat, nearly all of it in the coil.
    const std::optional<NetworkDetails> d = networkDetails("7.1", "50", "2500");
    ASSERT_TRUE(d && d->lowPass.losses);
    EXPECT_NEAR(d->lowPass.losses->lostShare, 0.0715, 0.0005);
    EXPECT_NEAR(d->lowPass.losses->decibels, 0.322, 0.001);
    EXPECT_NEAR(d->lowPass.losses->seriesWatts, 65.0, 0.05);
    EXPECT_NEAR(d->lowPass.losses->shuntWatts, 6.5, 0.05);
}

// ---- The band's edges near Rhi/Rlo = 2, against a long double search of the circuit.

using exact::Wide;

// The SWR of the exact design at f, all in long double.
Wide wideSwr(bool lowPass, const exact::Inputs& in, bool shuntAtGenerator, Wide f)
{
    using WideImpedance = std::complex<Wide>;
    const std::array<Wide, 4> v = exact::results(in);  // L, C, L1, C1
    const Wide w = f * (exact::pi * 2);
    const WideImpedance j{0, 1};
    const WideImpedance inductor = j * (w * (lowPass ? v[0] : v[2]));
    const WideImpedance capacitor = -j * (exact::picofaradScale / (w * (lowPass ? v[1] : v[3])));
    const WideImpedance series = lowPass ? inductor : capacitor;
    const WideImpedance shunt = lowPass ? capacitor : inductor;
    const Wide rs = shuntAtGenerator ? in.rHi : in.rLo;
    const Wide rl = shuntAtGenerator ? in.rLo : in.rHi;
    const WideImpedance z = shuntAtGenerator ? shunt * (series + rl) / (shunt + series + rl)
                                             : series + shunt * rl / (shunt + rl);
    const Wide gamma = std::abs((z - rs) / (z + rs));
    return (1 + gamma) / (1 - gamma);
}

// The frequency where the SWR crosses 2 between `inside` and `outside`, bisected on a log scale.
Wide wideEdge(bool lowPass, const exact::Inputs& in, bool shuntAtGenerator, Wide inside,
              Wide outside)
{
    for (int i = 0; i < 200; ++i) {
        const Wide middle = std::sqrt(inside * outside);
        (wideSwr(lowPass, in, shuntAtGenerator, middle) <= 2 ? inside : outside) = middle;
    }
    return inside;
}

struct NearTwoCase : DesignRow {
    bool placed;
};

class NearTwoToOne : public testing::TestWithParam<NearTwoCase> {};

// The low-pass form's lower edge and the high-pass form's upper edge, where the SWR tends to
// Rhi/Rlo: placed to better than 1e-5 of themselves, or left out as unplaced.
TEST_P(NearTwoToOne, EdgesArePlacedRightOrLeftOut)
{
    const NearTwoCase& c = GetParam();
    const std::optional<NetworkDetails> d = networkDetails(c.f, c.rl, c.rs);
    ASSERT_TRUE(d && d->lowPass.band && d->highPass.band);
    const FrequencyBand& low = *d->lowPass.band;
    const FrequencyBand& high = *d->highPass.band;
    EXPECT_EQ(low.lowerUnplaced, !c.placed);
    EXPECT_EQ(high.upperUnplaced, !c.placed);
    EXPECT_FALSE(low.upperUnplaced || high.lowerUnplaced);
    if (!c.placed) {
        EXPECT_FALSE(low.lower);
        EXPECT_FALSE(high.upper);
        return;
    }
    const bool generator = d->rs > d->rl;
    const exact::Inputs in{d->f, std::fmax(d->rl, d->rs), std::fmin(d->rl, d->rs)};
    ASSERT_TRUE(low.lower && high.upper);
    const Wide lower = wideEdge(true, in, generator, d->f, d->f * 1e-12L);
    const Wide upper = wideEdge(false, in, generator, d->f, d->f * 1e12L);
    EXPECT_LT(std::abs(*low.lower / lower - 1), 1e-5L) << *low.lower << " against " << lower;
    EXPECT_LT(std::abs(*high.upper / upper - 1), 1e-5L) << *high.upper << " against " << upper;
}

INSTANTIATE_TEST_SUITE_P(
    Designs, NearTwoToOne,
    testing::Values(
        // Rhi/Rlo − 2 = 2e-10: edges at 12.2 Hz and 81,650 MHz.
        NearTwoCase{{"TwoE10Above", "1", "50", "100.00000001"}, true},
        NearTwoCase{{"TwoE10AboveLoadHigh", "14.2", "100.00000001", "50"}, true},
        NearTwoCase{{"OneE9Above", "3.5", "1", "2.000000001"}, true},
        NearTwoCase{{"OneE8Above", "1", "50", "100.000001"}, true},
        // 3e-15 and 2e-15 above 2: a rounding of the SWR moves the edges by percents.
        NearTwoCase{{"ThreeE15Above", "1", "6.28317902481469", "12.5663580496294"}, false},
        NearTwoCase{{"TwoE15Above", "0.0704225352112676", "50", "100.00000000000011"}, false},
        NearTwoCase{{"JustBelow", "7", "50", "99.999999999"}, false}),
    caseName);

// At exactly 2 the SWR tends to 2 from below: the low-pass band reaches DC and the high-pass band
// goes on upwards, neither in doubt.
TEST(NearTwoToOne, ExactlyTwoReachesDcAndGoesOnUpwards)
{
    for (const auto& [rl, rs] : {std::pair{"50", "100"}, {"100", "50"}}) {
        SCOPED_TRACE(std::string(rl) + " Ω, " + rs + " Ω");
        const Calculation c = calculateWithDetails("7", rl, rs);
        ASSERT_TRUE(c.details && c.details->lowPass.band && c.details->highPass.band);
        const FrequencyBand& low = *c.details->lowPass.band;
        const FrequencyBand& high = *c.details->highPass.band;
        EXPECT_FALSE(low.lower || low.lowerUnplaced);
        EXPECT_TRUE(low.upper);
        EXPECT_FALSE(high.upper || high.upperUnplaced);
        EXPECT_TRUE(high.lower);
        const NetworkDetails& n = *c.details;
        for (const double megahertz : {7e-3, 7e-6}) {
            EXPECT_LE(
                circuit::swrAtMegahertz(
                    {true, n.lowPass.series.value, n.lowPass.shunt.value, n.rs, n.rl}, megahertz),
                2)
                << megahertz;
            EXPECT_LE(circuit::swrAtMegahertz(
                          {false, n.highPass.series.value, n.highPass.shunt.value, n.rs, n.rl},
                          7 * 7 / megahertz),
                      2)
                << 49 / megahertz;
        }
    }
}

TEST(NearTwoToOne, TheIssuedEdgeIsWhereTheCircuitPutsIt)
{
    const std::optional<NetworkDetails> d = networkDetails("1", "50", "100.00000001");
    ASSERT_TRUE(d && d->highPass.band && d->highPass.band->upper && d->lowPass.band->lower);
    EXPECT_NEAR(*d->highPass.band->upper, 81649.68, 0.5);
    EXPECT_NEAR(*d->lowPass.band->lower * 1e6, 12.247, 0.001);  // Hz
}

// ---- The amateur bands wholly within the band, against the IARU Region 1 edges typed here.

struct CoverCase : DesignRow {
    std::vector<std::string_view> lowPass;
    std::vector<std::string_view> highPass;
};

class AmateurBands : public testing::TestWithParam<CoverCase> {};

TEST(AmateurBands, AreTheBandPlansBands)
{
    ASSERT_EQ(amateurBands.size(), band_plan::iaruRegion1.size());
    for (std::size_t i = 0; i < amateurBands.size(); ++i) {
        const AmateurBand& band = amateurBands[i];
        const band_plan::Band& planned = band_plan::iaruRegion1[i];
        EXPECT_EQ(band.name, planned.name);
        EXPECT_DOUBLE_EQ(band.lower * 1000, planned.lowerKilohertz) << planned.name;
        EXPECT_DOUBLE_EQ(band.upper * 1000, planned.upperKilohertz) << planned.name;
    }
}

TEST_P(AmateurBands, AreThoseWhollyWithinTheBand)
{
    const CoverCase& c = GetParam();
    const std::optional<NetworkDetails> d = networkDetails(c.f, c.rl, c.rs);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->lowPass.amateurBands, c.lowPass);
    EXPECT_EQ(d->highPass.amateurBands, c.highPass);
}

INSTANTIATE_TEST_SUITE_P(
    Designs, AmateurBands,
    testing::Values(
        // Low-pass 10.3 to 17.2 MHz, high-pass 11.7 to 19.5 MHz.
        CoverCase{{"TwentyMetres", "14.2", "50", "200"}, {"20 m"}, {"20 m", "17 m"}},
        // Low-pass from DC to 16.5 MHz; high-pass from 6.1 MHz upwards.
        CoverCase{
            {"WideOpen", "10", "50", "75"},
            {"2200 m", "630 m", "160 m", "80 m", "60 m", "40 m", "30 m", "20 m"},
            {"40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m", "6 m", "4 m", "2 m", "70 cm"}},
        // Q 100 at 7.1 MHz: some 50 kHz wide, too narrow for 40 m's 200 kHz.
        CoverCase{{"Narrow", "7.1", "1", "10001"}, {}, {}}),
    caseName);

// ---- What each standard pair keeps, and what it is worth to a builder.

// The band of a pair: each edge within SWR 2 by the circuit, and a step of 1e-6 beyond it not.
void expectPairBandEdges(const circuit::Section& s, const FrequencyBand& band)
{
    ASSERT_TRUE(band.lower && band.upper);
    EXPECT_LE(circuit::swrAtMegahertz(s, *band.lower * (1 + 1e-9)), 2);
    EXPECT_GT(circuit::swrAtMegahertz(s, *band.lower * (1 - 1e-6)), 2);
    EXPECT_LE(circuit::swrAtMegahertz(s, *band.upper * (1 - 1e-9)), 2);
    EXPECT_GT(circuit::swrAtMegahertz(s, *band.upper * (1 + 1e-6)), 2);
}

// 7.1 MHz, 2500 Ω to 50 Ω: the exact high-pass design covers 40 m (6.73 to 7.45 MHz), but its
// E12 pair, C1 68 pF and L1 8.2 µH, only 6.486 to 7.184 MHz (the circuit swept in steps of 10 Hz
// apart): not all of 40 m (7.0 to 7.2 MHz).
TEST(PairDetails, APairCoversOnlyTheBandsItsOwnBandHolds)
{
    const std::optional<NetworkDetails> d = networkDetails("7.1", "50", "2500");
    ASSERT_TRUE(d && d->highPass.e12 && d->highPass.e12->band);
    const PairDetails& e12 = *d->highPass.e12;
    EXPECT_EQ(e12.series, 68);
    EXPECT_EQ(e12.shunt, 8.2);
    expectPairBandEdges({false, 68, 8.2, 2500, 50}, *e12.band);
    EXPECT_NEAR(*e12.band->lower, 6.486, 0.0005);
    EXPECT_NEAR(*e12.band->upper, 7.184, 0.0005);
    EXPECT_EQ(d->highPass.amateurBands, std::vector<std::string_view>{"40 m"});
    EXPECT_TRUE(e12.amateurBands.empty());
}

// 14.2 MHz, 200 Ω to 50 Ω: the low-pass E24 pair, L 1.0 µH and C 100 pF, keeps SWR <= 2 from
// 10.02 to 16.72 MHz (swept apart): 20 m as the exact design (10.3 to 17.2 MHz) does, and 30 m
// too, which the design does not.
TEST(PairDetails, AGoodPairCoversWhatTheDesignCovers)
{
    const std::optional<NetworkDetails> d = networkDetails("14.2", "50", "200");
    ASSERT_TRUE(d && d->lowPass.e24 && d->lowPass.e24->band);
    expectPairBandEdges({true, 1.0, 100, 200, 50}, *d->lowPass.e24->band);
    EXPECT_NEAR(*d->lowPass.e24->band->lower, 10.021, 0.001);
    EXPECT_EQ(d->lowPass.e24->amateurBands, (std::vector<std::string_view>{"30 m", "20 m"}));
    EXPECT_EQ(d->lowPass.amateurBands, std::vector<std::string_view>{"20 m"});
}

// A pair that leaves SWR 2 or more at f has no band around it.
TEST(PairDetails, APairBeyondSwrTwoHasNoBand)
{
    const std::optional<NetworkDetails> d = networkDetails("14", "1e12", "1");
    ASSERT_TRUE(d && d->lowPass.e12);
    EXPECT_FALSE(d->lowPass.e12->band);
    EXPECT_TRUE(d->lowPass.e12->amateurBands.empty());
}

struct VerdictCase {
    const char* name;
    const char* f;
    const char* rl;
    const char* rs;
    bool lowPass;
    bool e12;
    bool practicalMatch;  // SWR below 3 on its values
    bool practicalParts;  // 0.5 pF to 10 µF, 10 nH to 100 mH
    bool adjustable;      // within SWR 2 on its values, beyond it within tolerance
    friend void PrintTo(const VerdictCase& c, std::ostream* os) { *os << c.name; }
};

class PairVerdict : public testing::TestWithParam<VerdictCase> {};

TEST_P(PairVerdict, SaysWhatTheBuilderCanUse)
{
    const VerdictCase& c = GetParam();
    const std::optional<NetworkDetails> d = networkDetails(c.f, c.rl, c.rs);
    ASSERT_TRUE(d);
    const FormDetails& form = c.lowPass ? d->lowPass : d->highPass;
    const std::optional<PairDetails>& pair = c.e12 ? form.e12 : form.e24;
    ASSERT_TRUE(pair);
    EXPECT_EQ(practicalMatch(*pair), c.practicalMatch) << pair->mismatch.swr;
    EXPECT_EQ(pair->practicalParts, c.practicalParts) << pair->series << ", " << pair->shunt;
    EXPECT_EQ(needsAdjustment(*pair), c.adjustable) << pair->worstSwr;
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, PairVerdict,
    testing::Values(
        // L 1.0 µH, C 100 pF: SWR 1.10, at most 1.53 within ±10 %.
        VerdictCase{"TwentyMetres", "14.2", "50", "200", true, true, true, true, false},
        // L 6.8 µH, C 68 pF: SWR 1.60, up to 4.57 within ±10 %.
        VerdictCase{"FortyMetresQ7", "7.1", "50", "2500", true, true, true, true, true},
        // L 3.9 mH, C 33 fF: SWR 1.7E+07, and a capacitor of 0.033 pF is no part.
        VerdictCase{"QOfAMillion", "14", "1e12", "1", true, true, false, false, false},
        // At 1 GHz and 1 Ω to 50 Ω (Q 7) the E24 pair's coil is a few nH, too small to wind,
        // and ±5 % can take the pair past SWR 2.
        VerdictCase{"TinyCoil", "1000", "1", "50", false, false, true, false, true},
        // 0.01 MHz and 10 kΩ to 100 kΩ: C 47 pF fits, L 4.7 H does not.
        VerdictCase{"HugeCoil", "0.01", "10000", "100000", true, true, true, false, false}),
    caseName);

// Rhi·Rlo = 10⁴ makes the high-pass E12 pairs C1 150 pF with L1 1.2 µH and C1 120 pF with L1
// 1.5 µH match exactly alike at 14.2 MHz, and lie alike far from the exact values. With real
// parts (coil Q 100, capacitor Q 1000) the first loses 1.63 % of the power entering with the
// shunt coil across the 200 Ω generator, the second 1.83 %; across a 200 Ω load the first loses
// 2.00 %, the second 1.62 % (worked out from the circuit apart). The lower loss wins.
TEST(PairDetails, ATieGoesToTheLowerLoss)
{
    struct Tie {
        const char* rl;
        const char* rs;
        double c1;
        double l1;
    };
    for (const Tie& t : {Tie{"50", "200", 150, 1.2}, Tie{"200", "50", 120, 1.5}}) {
        SCOPED_TRACE(std::string("RL ") + t.rl + ", Rs " + t.rs);
        const std::optional<NetworkDetails> d = networkDetails("14.2", t.rl, t.rs);
        ASSERT_TRUE(d && d->highPass.e12);
        EXPECT_EQ(d->highPass.e12->series, t.c1);
        EXPECT_EQ(d->highPass.e12->shunt, t.l1);
    }
}

}  // namespace
}  // namespace tonvella
