#pragma once

#include <optional>

#include "core/network_response.h"
#include "core/standard_series.h"

namespace tonvella {

// Two standard parts for a form and how well they match at the design frequency.
struct StandardPair {
    double series;  // same unit as the design's value: µH or pF
    double shunt;
    Mismatch mismatch;  // with both parts on their values
    double worstSwr;    // with each part anywhere within its series' tolerance
};

// The worst SWR at the design frequency of a form of quality factor q whose parts are seriesRatio
// and shuntRatio times the design's values, each anywhere within ±tolerance (relative) of that.
// The SWR grows with |N|² = q²(στ − 1)² + (σ − τ)² (see scaledMismatch), a convex function of
// each of σ and τ while the other is held, and the box of tolerances is a box in σ and τ in
// either form: so the worst lies at one of its four corners.
double worstSwrWithin(Form form, double q, double seriesRatio, double shuntRatio, double tolerance);

// Among all pairs of the series' values with each within standardWindow of the design's value
// (series and shunt, in µH or pF), the pair with the lowest SWR at the design frequency; of pairs
// that match alike (SWR equal to 1e-12), the one nearest the design's values, by the sum of
// |ln(standard / exact)| over the two parts. Absent when no pair's SWR is finite.
std::optional<StandardPair> bestPair(Form form, double q, double series, double shunt,
                                     StandardSeries standard);

}  // namespace tonvella
