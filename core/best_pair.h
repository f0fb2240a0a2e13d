#pragma once

#include <optional>

#include "core/network_response.h"
#include "core/shunt_side.h"
#include "core/standard_series.h"

namespace tonvella {

// A pair that leaves this SWR or more at the design frequency is no practical match.
inline constexpr double practicalSwrLimit = 3;

// The values a real part can have for the frequencies the program designs for: below about
// 0.5 pF the stray capacitance of any capacitor's leads and pads is as large, and so is a 10 nH
// coil's lead; above 10 µF a capacitor or 100 mH a coil has resonated long before RF. In the
// units of the details: pF and µH.
inline constexpr double leastCapacitance = 0.5;
inline constexpr double mostCapacitance = 1e7;
inline constexpr double leastInductance = 0.01;
inline constexpr double mostInductance = 1e5;

// Whether a part's value (µH for a coil, pF for a capacitor) lies within those limits.
bool practicalPart(bool inductor, double value);

// Two standard parts for a form and how well they match at the design frequency.
struct StandardPair {
    double series = 0;  // same unit as the design's value: µH or pF
    double shunt = 0;
    Mismatch mismatch;           // with both parts on their values
    double worstSwr = 1;         // with each part anywhere within its series' tolerance
    bool practicalParts = true;  // both parts within the practical values
};

// Whether a pair, on its values, keeps an SWR below practicalSwrLimit.
inline bool practicalMatch(const Mismatch& onValues)
{
    return onValues.swr < practicalSwrLimit;
}
inline bool practicalMatch(const StandardPair& pair)
{
    return practicalMatch(pair.mismatch);
}

// Whether fixed parts on their values match within SWR 2 while parts within their tolerance can
// exceed it (worstSwr): the builder then needs an adjustable part (a trimmer or an adjustable
// coil).
bool needsAdjustment(const Mismatch& onValues, double worstSwr);
inline bool needsAdjustment(const StandardPair& pair)
{
    return needsAdjustment(pair.mismatch, pair.worstSwr);
}

// The worst SWR at the design frequency of a form of quality factor q whose parts are seriesRatio
// and shuntRatio times the design's values, each anywhere within ±tolerance (relative) of that.
// The SWR grows with |N|² = q²(στ − 1)² + (σ − τ)² (see scaledMismatch), a convex function of
// each of σ and τ while the other is held, and the box of tolerances is a box in σ and τ in
// either form: so the worst lies at one of its four corners.
double worstSwrWithin(Form form, double q, double seriesRatio, double shuntRatio, double tolerance);

// Among all pairs of the series' values with each within standardWindow of the design's value
// (series and shunt, in µH or pF), the pair with the lowest SWR at the design frequency. Pairs
// that match alike (SWR equal to 1e-12, as two pairs are exactly where Rhi·Rlo is a power of ten)
// are told apart by what a builder gains: the lower loss with real parts (lossesWithRealParts,
// with the shunt part on `side`), then the values nearest the design's, by the sum of
// |ln(standard / exact)| over the two parts. Absent when no pair's SWR is finite.
std::optional<StandardPair> bestPair(Form form, double q, double series, double shunt,
                                     StandardSeries standard, DiagramPair side);

}  // namespace tonvella
