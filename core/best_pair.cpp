#include "core/best_pair.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "core/part_power.h"
#include "core/parts.h"
#include "core/swr_band.h"

namespace tonvella {

namespace {

// |N|²/q² of scaledMismatch for parts at the design frequency: the SWR rises with it, and for the
// q that the details resolve (1e-8 to 1e9) and ratios within the window it stays within doubles.
double mismatchMeasure(Form form, double q, double seriesRatio, double shuntRatio)
{
    const auto [sigma, tau, offset] = detuning(form, seriesRatio, shuntRatio, 1);
    const double spread = (sigma - tau) / q;
    return offset * offset + spread * spread;
}

// How far a pair lies from the exact values.
double distance(double seriesRatio, double shuntRatio)
{
    return std::fabs(std::log(seriesRatio)) + std::fabs(std::log(shuntRatio));
}

// For a series part seriesRatio times the design's, the shunt ratio of the least measure. With σ
// held, the measure (στ − 1)² + (σ − τ)²/q² is a parabola in τ, lowest at
// τ* = σ(1 + 1/q²)/(σ² + 1/q²); τ is the shunt ratio in a low-pass form, its inverse in a high-pass
// one, so along the ascending shunt values the measure falls to one lowest value and rises after.
double bestShuntRatio(Form form, double q, double seriesRatio)
{
    const double sigma = form == Form::LowPass ? seriesRatio : 1 / seriesRatio;
    const double inverseQSquared = 1 / (q * q);
    const double tau = sigma * (1 + inverseQSquared) / (sigma * sigma + inverseQSquared);
    return form == Form::LowPass ? tau : 1 / tau;
}

// The shunt values either side of the vertex, with one more on each side to spare the rounding
// of the vertex itself: the only ones that can be a series value's best or tie with it.
constexpr std::ptrdiff_t nearVertex = 2;

}  // namespace

bool practicalPart(bool inductor, double value)
{
    return inductor ? value >= leastInductance && value <= mostInductance
                    : value >= leastCapacitance && value <= mostCapacitance;
}

bool needsAdjustment(const Mismatch& onValues, double worstSwr)
{
    return onValues.swr <= bandSwrLimit && worstSwr > bandSwrLimit;
}

double worstSwrWithin(Form form, double q, double seriesRatio, double shuntRatio, double tolerance)
{
    double worst = 1;
    for (const double a : {1 - tolerance, 1 + tolerance})
        for (const double b : {1 - tolerance, 1 + tolerance})
            worst =
                std::max(worst, scaledMismatch(form, q, seriesRatio * a, shuntRatio * b, 1).swr);
    return worst;
}

std::optional<StandardPair> bestPair(Form form, double q, double series, double shunt,
                                     StandardSeries standard, DiagramPair side)
{
    const std::vector<double> seriesValues = standardValuesNear(series, standard);
    const std::vector<double> shuntValues = standardValuesNear(shunt, standard);
    constexpr double alike = 1e-12;
    struct Candidate {
        double series;
        double shunt;
        double measure;
        std::optional<double> loss;  // worked out only where a tie needs it
    };
    const auto lossOf = [&](Candidate& c) {
        if (!c.loss) {
            const std::optional<Losses> l =
                lossesWithRealParts(form, q, side, c.series / series, c.shunt / shunt);
            c.loss = l ? l->lostShare : 1.0;
        }
        return *c.loss;
    };
    // Whether c is the better of two pairs that match alike.
    const auto betterTie = [&](Candidate& c, Candidate& than) {
        const double a = lossOf(c);
        const double b = lossOf(than);
        if (a < b * (1 - alike))
            return true;
        if (a > b * (1 + alike))
            return false;
        return distance(c.series / series, c.shunt / shunt) <
               distance(than.series / series, than.shunt / shunt);
    };
    std::optional<Candidate> best;
    // Every pair in the ascending order of the exhaustive search, each series value with only the
    // shunt values near its vertex: the others match worse than one of those.
    for (const double a : seriesValues) {
        const double vertex = bestShuntRatio(form, q, a / series) * shunt;
        const auto at = std::ranges::lower_bound(shuntValues, vertex) - shuntValues.begin();
        const auto size = static_cast<std::ptrdiff_t>(shuntValues.size());
        const std::ptrdiff_t first =
            std::isnan(vertex) ? 0 : std::max<std::ptrdiff_t>(0, at - nearVertex);
        const std::ptrdiff_t last = std::isnan(vertex) ? size : std::min(size, at + nearVertex);
        for (std::ptrdiff_t i = first; i < last; ++i) {
            const double b = shuntValues[static_cast<std::size_t>(i)];
            const double measure = mismatchMeasure(form, q, a / series, b / shunt);
            if (!std::isfinite(measure))
                continue;
            if (best && measure > best->measure * (1 + alike))
                continue;
            Candidate candidate{a, b, measure, std::nullopt};
            if (best && measure >= best->measure * (1 - alike) && !betterTie(candidate, *best))
                continue;
            best = candidate;
        }
    }
    if (!best)
        return std::nullopt;
    const double seriesRatio = best->series / series;
    const double shuntRatio = best->shunt / shunt;
    const Mismatch m = scaledMismatch(form, q, seriesRatio, shuntRatio, 1);
    if (!std::isfinite(m.swr))
        return std::nullopt;
    return StandardPair{
        .series = best->series,
        .shunt = best->shunt,
        .mismatch = m,
        .worstSwr = worstSwrWithin(form, q, seriesRatio, shuntRatio, standardTolerance(standard)),
        .practicalParts = practicalPart(partOf(form, Placement::Series).inductor(), best->series) &&
                          practicalPart(partOf(form, Placement::Shunt).inductor(), best->shunt),
    };
}

}  // namespace tonvella
