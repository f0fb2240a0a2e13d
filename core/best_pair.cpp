#include "core/best_pair.h"

#include <algorithm>
#include <cmath>
#include <vector>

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

}  // namespace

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
                                     StandardSeries standard)
{
    const std::vector<double> seriesValues = standardValuesNear(series, standard);
    const std::vector<double> shuntValues = standardValuesNear(shunt, standard);
    constexpr double alike = 1e-12;
    struct Candidate {
        double series;
        double shunt;
        double measure;
        double distance;
    };
    std::optional<Candidate> best;
    for (const double a : seriesValues)
        for (const double b : shuntValues) {
            const double measure = mismatchMeasure(form, q, a / series, b / shunt);
            if (!std::isfinite(measure))
                continue;
            if (best && measure > best->measure * (1 + alike))
                continue;
            const double d = distance(a / series, b / shunt);
            if (best && measure >= best->measure * (1 - alike) && d >= best->distance)
                continue;
            best = Candidate{a, b, measure, d};
        }
    if (!best)
        return std::nullopt;
    const double seriesRatio = best->series / series;
    const double shuntRatio = best->shunt / shunt;
    const Mismatch m = scaledMismatch(form, q, seriesRatio, shuntRatio, 1);
    if (!std::isfinite(m.swr))
        return std::nullopt;
    return StandardPair{
        best->series, best->shunt, m,
        worstSwrWithin(form, q, seriesRatio, shuntRatio, standardTolerance(standard))};
}

}  // namespace tonvella
