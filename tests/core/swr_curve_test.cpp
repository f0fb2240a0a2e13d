#include "core/swr_curve.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include "core/calculate.h"
#include "tests/band_plan.h"
#include "tests/case_name.h"
#include "tests/circuit.h"
#include "tests/design_row.h"

namespace tonvella {
namespace {

const DesignRow designs[] = {
    {"TwentyMetresDown", "14.2", "50", "200"},  {"TwentyMetresUp", "14", "200", "50"},
    {"LongWaveHighQ", "0.1357", "50", "5000"},  {"TwoMetresLowQ", "144", "50", "52"},
    {"NarrowBandQ100", "14.2", "50", "500050"}, {"NarrowBandQ10000", "14.2", "50", "5000000050"},
};

struct Parts {
    Form form;
    CurveParts parts;
};
constexpr Parts everyCurve[] = {
    {Form::LowPass, CurveParts::Exact}, {Form::LowPass, CurveParts::E12},
    {Form::LowPass, CurveParts::E24},   {Form::HighPass, CurveParts::Exact},
    {Form::HighPass, CurveParts::E12},  {Form::HighPass, CurveParts::E24},
};

// The values a curve's network is built from, as the tooltips state them.
std::pair<double, double> partsOf(const NetworkDetails& d, Parts p)
{
    const FormDetails& form = p.form == Form::LowPass ? d.lowPass : d.highPass;
    switch (p.parts) {
        case CurveParts::E12:
            return {form.e12->series, form.e12->shunt};
        case CurveParts::E24:
            return {form.e24->series, form.e24->shunt};
        case CurveParts::Exact:
            break;
    }
    return {form.series.value, form.shunt.value};
}

class CurveTest : public testing::TestWithParam<DesignRow> {
protected:
    void SetUp() override
    {
        const DesignRow& d = GetParam();
        details = calculateWithDetails(d.f, d.rl, d.rs).details;
        ASSERT_TRUE(details);
        const std::optional<FrequencySpan> s = plotSpan(*details);
        ASSERT_TRUE(s);
        span = *s;
        rl = std::stod(d.rl);
        rs = std::stod(d.rs);
    }

    double swrOf(Parts p, double f) const
    {
        const auto [series, shunt] = partsOf(*details, p);
        return circuit::swrAtMegahertz({p.form == Form::LowPass, series, shunt, rs, rl}, f);
    }

    std::optional<NetworkDetails> details;
    FrequencySpan span{};
    double rl = 0;
    double rs = 0;
};

// Every point is the built circuit's SWR at its frequency, or, above the plot's top, held there.
TEST_P(CurveTest, PointsAreTheCircuitsSwr)
{
    for (const Parts& p : everyCurve) {
        SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(p.form) << ", parts "
                                        << static_cast<int>(p.parts));
        const std::vector<CurvePoint> curve = swrCurve(*details, p.form, p.parts, span);
        ASSERT_GE(curve.size(), 400U);
        for (const CurvePoint& point : curve) {
            const double expected = swrOf(p, point.megahertz);
            if (expected > 20) {
                EXPECT_EQ(point.swr, 20) << point.megahertz;
            } else {
                EXPECT_NEAR(point.swr, expected, 1e-9 * expected) << point.megahertz;
            }
        }
    }
}

// From one end of the span to the other, in order, close enough that a line through the points
// shows no corner: no step wider than half a percent of the axis, none taller than one percent of
// the plot's SWR range, 1 to its top (5 at first; 2 and 10 chosen).
TEST_P(CurveTest, PointsCoverTheSpanWithoutCorners)
{
    const double axis = std::log(span.upper / span.lower);
    for (const double top : {5.0, 2.0, 10.0}) {
        for (const Parts& p : everyCurve) {
            SCOPED_TRACE(top);
            const std::vector<CurvePoint> curve =
                top == 5 ? swrCurve(*details, p.form, p.parts, span)
                         : swrCurve(*details, p.form, p.parts, span, top);
            ASSERT_FALSE(curve.empty());
            EXPECT_NEAR(curve.front().megahertz, span.lower, 1e-12 * span.lower);
            EXPECT_NEAR(curve.back().megahertz, span.upper, 1e-12 * span.upper);
            for (std::size_t i = 1; i < curve.size(); ++i) {
                ASSERT_GT(curve[i].megahertz, curve[i - 1].megahertz);
                EXPECT_LE(std::log(curve[i].megahertz / curve[i - 1].megahertz), axis / 200);
                const double step =
                    std::abs(std::min(curve[i].swr, top) - std::min(curve[i - 1].swr, top));
                // A step may stay taller only where the curve turns over within a millionth of the
                // axis, too narrow to draw at all.
                if (step > (top - 1) / 100) {
                    EXPECT_LT(std::log(curve[i].megahertz / curve[i - 1].megahertz), axis * 1e-6)
                        << curve[i].megahertz;
                }
            }
        }
    }
}

// The exact design's curve touches 1 at the design frequency, itself a point.
TEST_P(CurveTest, ExactCurvesReachAPerfectMatchAtTheDesignFrequency)
{
    for (Form form : {Form::LowPass, Form::HighPass}) {
        const std::vector<CurvePoint> curve = swrCurve(*details, form, CurveParts::Exact, span);
        const auto at = std::find_if(curve.begin(), curve.end(), [&](const CurvePoint& p) {
            return std::abs(p.megahertz - details->f) <= 1e-12 * details->f;
        });
        ASSERT_NE(at, curve.end());
        EXPECT_NEAR(at->swr, 1, 1e-9);
    }
}

// Wide enough for both forms' SWR <= 2 bands and a margin, unless the amateur band holding f
// would then be less than a tenth of the axis: then the axis is ten times that band, the band at
// its middle.
TEST_P(CurveTest, SpanHoldsBothBandsOrTheAmateurBand)
{
    const double f = details->f;
    const auto* const amateur = std::find_if(
        band_plan::iaruRegion1.begin(), band_plan::iaruRegion1.end(), [&](const auto& b) {
            return b.lowerKilohertz / 1000 <= f && f <= b.upperKilohertz / 1000;
        });
    const double axis = std::log(span.upper / span.lower);
    if (amateur != band_plan::iaruRegion1.end()) {
        const double width = std::log(amateur->upperKilohertz / amateur->lowerKilohertz);
        EXPECT_LE(axis, 10 * width * (1 + 1e-12)) << amateur->name;
        if (axis > 10 * width * (1 - 1e-12)) {
            EXPECT_NEAR(std::log(amateur->lowerKilohertz / 1000 / span.lower), 4.5 * width, 1e-9);
            return;
        }
    }
    for (const FormDetails* form : {&details->lowPass, &details->highPass}) {
        ASSERT_TRUE(form->band);
        if (form->band->lower) {
            EXPECT_LT(span.lower, *form->band->lower / std::exp(axis / 5));
        }
        if (form->band->upper) {
            EXPECT_GT(span.upper, *form->band->upper * std::exp(axis / 5));
        }
    }
}

// Where a pair of a narrow-band design dips into the plot, between points of the even spacing,
// its curve dips too: its lowest point comes within 0.03 of the lowest SWR the test's own circuit
// reaches, found on a fine grid and then finer around its best point.
TEST_P(CurveTest, PairsDipWhereTheirCircuitDips)
{
    for (const Parts& p : everyCurve) {
        if (p.parts == CurveParts::Exact)
            continue;
        SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(p.form) << ", parts "
                                        << static_cast<int>(p.parts));
        const auto lowestOver = [&](double from, double to, int steps) {
            std::pair<double, double> best{from, swrOf(p, from)};
            for (int i = 1; i <= steps; ++i) {
                const double f = from * std::pow(to / from, static_cast<double>(i) / steps);
                const double swr = swrOf(p, f);
                if (swr < best.second)
                    best = {f, swr};
            }
            return best;
        };
        constexpr int steps = 100000;
        const auto coarse = lowestOver(span.lower, span.upper, steps);
        const double step = std::pow(span.upper / span.lower, 1.0 / steps);
        // Two coarse steps either side of the best, within the span.
        const double lowest = lowestOver(std::max(span.lower, coarse.first / (step * step)),
                                         std::min(span.upper, coarse.first * (step * step)), steps)
                                  .second;
        if (lowest > 5)
            continue;
        const std::vector<CurvePoint> curve = swrCurve(*details, p.form, p.parts, span);
        const auto drawn = std::min_element(
            curve.begin(), curve.end(),
            [](const CurvePoint& a, const CurvePoint& b) { return a.swr < b.swr; });
        EXPECT_LE(drawn->swr, lowest + 0.03) << "at " << drawn->megahertz << " MHz";
    }
}

// The summary's band edges are where the built circuit crosses SWR 2, a millionth inside and
// outside; its lowest SWR is no higher than the circuit's at any point of the curve.
TEST_P(CurveTest, SummaryStatesTheLowestSwrAndTheBand)
{
    for (const Parts& p : everyCurve) {
        SCOPED_TRACE(testing::Message() << "form " << static_cast<int>(p.form) << ", parts "
                                        << static_cast<int>(p.parts));
        const std::vector<CurvePoint> curve = swrCurve(*details, p.form, p.parts, span);
        const std::optional<CurveSummary> s = summarizeCurve(*details, p.form, p.parts, curve);
        ASSERT_TRUE(s);
        for (const CurvePoint& point : curve)
            EXPECT_LE(s->lowest.swr, swrOf(p, point.megahertz) * (1 + 1e-9));
        EXPECT_NEAR(s->lowest.swr, swrOf(p, s->lowest.megahertz), 1e-9 * s->lowest.swr);
        if (s->lowest.swr > 2) {
            EXPECT_FALSE(s->band);
            continue;
        }
        ASSERT_TRUE(s->band);
        constexpr double step = 1e-6;
        if (s->band->lower) {
            EXPECT_LE(swrOf(p, *s->band->lower * (1 + step)), 2);
            EXPECT_GT(swrOf(p, *s->band->lower * (1 - step)), 2);
        }
        if (s->band->upper) {
            EXPECT_LE(swrOf(p, *s->band->upper * (1 - step)), 2);
            EXPECT_GT(swrOf(p, *s->band->upper * (1 + step)), 2);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Designs, CurveTest, testing::ValuesIn(designs), caseName);

// Where f, Rs > RL, the exact low-pass form (L = RL·Q/ω, C = Q/(Rs·ω)) and the high-pass one
// (C1 = 1/(RL·Q·ω), L1 = Rs/(Q·ω)) cross SWR 2, found by halving from the test's own circuit.
struct ExactEdges {
    double lower;
    double upper;
};

ExactEdges exactEdges(double f, double rl, double rs)
{
    const double q = std::sqrt(rs / rl - 1);
    const double w = 2 * 3.141592654 * f;
    const circuit::Section lowPass{true, rl * q / w, 1e6 * q / (rs * w), rs, rl};
    const circuit::Section highPass{false, 1e6 / (rl * q * w), rs / (q * w), rs, rl};
    const auto edge = [&](const circuit::Section& s, double inside, double outside) {
        for (int i = 0; i < 200; ++i) {
            const double middle = std::sqrt(inside * outside);
            (circuit::swrAtMegahertz(s, middle) <= 2 ? inside : outside) = middle;
        }
        return inside;
    };
    return {std::min(edge(lowPass, f, f / 10), edge(highPass, f, f / 10)),
            std::max(edge(lowPass, f, f * 10), edge(highPass, f, f * 10))};
}

struct SpanCase {
    const char* name;
    const char* f;
    const char* rl;
    const char* rs;
    // The amateur band that sets the span, its edges in MHz, or none where the bands do.
    double bandLower;
    double bandUpper;
};

class OpeningSpan : public testing::TestWithParam<SpanCase> {};

// The opening span worked out by hand: the joint SWR <= 2 band from lower to upper with half its
// width on the log axis beyond either edge, lower/√(upper/lower) to upper·√(upper/lower); or,
// where the amateur band holding f would be less than a tenth of that, its middle √(a·b) times and
// divided by (b/a)⁵.
TEST_P(OpeningSpan, IsTheBandsWithAMarginOrTheAmateurBandTenfold)
{
    const SpanCase& c = GetParam();
    const std::optional<NetworkDetails> d = calculateWithDetails(c.f, c.rl, c.rs).details;
    ASSERT_TRUE(d);
    const std::optional<FrequencySpan> span = plotSpan(*d);
    ASSERT_TRUE(span);
    double lower = 0;
    double upper = 0;
    if (c.bandLower > 0) {
        const double middle = std::sqrt(c.bandLower * c.bandUpper);
        const double reach = std::pow(c.bandUpper / c.bandLower, 5);
        lower = middle / reach;
        upper = middle * reach;
    } else {
        const ExactEdges edges = exactEdges(std::stod(c.f), std::stod(c.rl), std::stod(c.rs));
        const double margin = std::sqrt(edges.upper / edges.lower);
        lower = edges.lower / margin;
        upper = edges.upper * margin;
    }
    EXPECT_NEAR(span->lower, lower, 1e-6 * lower);
    EXPECT_NEAR(span->upper, upper, 1e-6 * upper);
    // Both edges around f, and no band of the margin's own: the design frequency lies inside.
    EXPECT_LT(span->lower, d->f);
    EXPECT_GT(span->upper, d->f);
}

// 40 m at 7.1/50/2500 and 70 cm at 430/50/5000 (Q 7 and 9.95): the bands and their margin are
// narrower than ten times the amateur band. 20 m at 14.2/50/200 and 2 m at 145/50/52 (Q √3 and
// 0.2): the bands are far wider, and the amateur band sets the span. 1 MHz lies in no band.
const SpanCase spanCases[] = {
    {"FortyMetres", "7.1", "50", "2500", 0, 0},
    {"TwentyMetres", "14.2", "50", "200", 14.0, 14.35},
    {"TwoMetres", "145", "50", "52", 144, 146},
    {"SeventyCentimetres", "430", "50", "5000", 0, 0},
    {"OutsideEveryBand", "1", "50", "200", 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Designs, OpeningSpan, testing::ValuesIn(spanCases), caseName);

// The widest zoom holds the opening span and the bands with their margin, and reaches no more
// than a few times their width beyond.
TEST(WidestSpan, HoldsTheOpeningSpanAndTheBands)
{
    for (const char* f : {"7.1", "14.2", "1"}) {
        SCOPED_TRACE(f);
        const std::optional<NetworkDetails> d = calculateWithDetails(f, "50", "200").details;
        ASSERT_TRUE(d);
        const std::optional<FrequencySpan> opening = plotSpan(*d);
        const std::optional<FrequencySpan> widest = widestSpan(*d);
        ASSERT_TRUE(opening && widest);
        const ExactEdges edges = exactEdges(d->f, 50, 200);
        EXPECT_LT(widest->lower, std::min(opening->lower, edges.lower));
        EXPECT_GT(widest->upper, std::max(opening->upper, edges.upper));
        const double bands = std::log(edges.upper / edges.lower);
        EXPECT_LT(std::log(widest->upper / widest->lower), 10 * bands);
    }
}

// A zoomed span may leave the design frequency out, on either side: the curve still runs from one
// edge to the other in order, each point the circuit's SWR.
TEST(SwrCurve, SpansThatLeaveTheDesignFrequencyOut)
{
    const std::optional<NetworkDetails> d = calculateWithDetails("10", "50", "200").details;
    ASSERT_TRUE(d);
    const double w = 2 * 3.141592654 * 10;
    const double q = std::sqrt(3.0);
    const circuit::Section highPass{false, 1e6 / (50 * q * w), 200 / (q * w), 200, 50};
    for (const FrequencySpan span : {FrequencySpan{17, 18.9}, FrequencySpan{5.3, 6.2}}) {
        SCOPED_TRACE(span.lower);
        const std::vector<CurvePoint> curve = swrCurve(*d, Form::HighPass, CurveParts::Exact, span);
        ASSERT_GE(curve.size(), 400U);
        EXPECT_NEAR(curve.front().megahertz, span.lower, 1e-12 * span.lower);
        EXPECT_NEAR(curve.back().megahertz, span.upper, 1e-12 * span.upper);
        for (std::size_t i = 1; i < curve.size(); ++i)
            ASSERT_GT(curve[i].megahertz, curve[i - 1].megahertz);
        for (const CurvePoint& p : curve) {
            const double expected = std::min(circuit::swrAtMegahertz(highPass, p.megahertz), 20.0);
            EXPECT_NEAR(p.swr, expected, 1e-9 * expected) << p.megahertz;
        }
    }
}

TEST(PlotSpan, NoneForANegativeFrequency)
{
    const std::optional<NetworkDetails> d = calculateWithDetails("-14.2", "50", "200").details;
    ASSERT_TRUE(d);
    EXPECT_FALSE(plotSpan(*d));
    EXPECT_TRUE(swrCurve(*d, Form::LowPass, CurveParts::Exact, {1, 100}).empty());
}

TEST(BandsWithin, TheBandsAtLeastPartlyInside)
{
    const auto names = [](FrequencySpan span) {
        std::vector<std::string> result;
        for (const AmateurBand& b : bandsWithin(span))
            result.emplace_back(b.name);
        return result;
    };
    using Names = std::vector<std::string>;
    EXPECT_EQ(names({14.2 / 3, 14.2 * 3}),
              (Names{"60 m", "40 m", "30 m", "20 m", "17 m", "15 m", "12 m", "10 m"}));
    EXPECT_EQ(names({1.9, 3.6}), (Names{"160 m", "80 m"}));
    EXPECT_EQ(names({2.5, 3.4}), Names{});
    EXPECT_EQ(names({100, 1000}), (Names{"2 m", "70 cm"}));
    EXPECT_EQ(names({0.01, 0.136}), Names{"2200 m"});
}

}  // namespace
}  // namespace tonvella
