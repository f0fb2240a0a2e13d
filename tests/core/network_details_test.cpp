#include "core/network_details.h"

#include <gtest/gtest.h>

#include <cmath>
#include <ostream>
#include <string>

#include "core/calculate.h"
#include "tests/circuit.h"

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
    EXPECT_EQ(d->shuntSide, ShuntSide::Generator);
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
    ASSERT_EQ(d->shuntSide, ShuntSide::Load);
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

struct ExtremeCase {
    const char* name;
    const char* f;
    const char* rl;
    const char* rs;
    bool lowPassBand;
    bool highPassBand;
    friend void PrintTo(const ExtremeCase& c, std::ostream* os) { *os << c.name; }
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
        ExtremeCase{"Q1e6", "14.2", "1e12", "1", true, true},
        ExtremeCase{"Q1e9", "1", "1e18", "1", true, true},
        ExtremeCase{"QBeyondWhatDoublesResolve", "1", "1e30", "1", false, false},
        ExtremeCase{"Q1e146", "1", "1e300", "1e8", false, false},
        ExtremeCase{"NearlyEqualResistances", "7", "50", "50.00000000000001", true, true},
        ExtremeCase{"LargeResistances", "1", "1e154", "4e153", true, true},
        ExtremeCase{"SmallResistances", "1", "1e-154", "4e-154", true, true},
        ExtremeCase{"LargeFrequency", "1e300", "50", "200", true, true},
        // Q is near 1e-8: the low-pass form's upper edge, some 1e8·f, is beyond the doubles.
        ExtremeCase{"BandEdgeOverflows", "1e301", "1000", "1000.0000000000001", false, true},
        ExtremeCase{"TinyFrequency", "1e-300", "50", "200", true, true}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace tonvella
