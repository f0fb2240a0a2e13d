#pragma once

#include <optional>

#include "core/network_response.h"

namespace tonvella {

// The SWR a network may show at the edges of its band.
inline constexpr double bandSwrLimit = 2;

// Where Rhi/Rlo lies this close to 2, doubles cannot place the edge of a form that tends to SWR
// Rhi/Rlo (the low-pass form towards DC, the high-pass form upwards); see swrBand.
inline constexpr double unplacedExcess = 1e-10;

// Such an edge, if there is one, lies within this factor of DC or of infinity: below
// unplacedBound·f (low-pass) or above f/unplacedBound (high-pass).
inline constexpr double unplacedBound = 1e-5;

// The edges of a band where a form keeps SWR <= bandSwrLimit: the lower and upper edge, each
// absent where the form passes on to DC or upwards, or where doubles cannot place it (then marked
// unplaced).
struct BandEdges {
    std::optional<double> lower;
    std::optional<double> upper;
    bool lowerUnplaced = false;
    bool upperUnplaced = false;
};

// The band of the exact design, its edges as multiples of the design frequency.
using SwrBand = BandEdges;

// The band of a form of quality factor q, with excess = Rhi/Rlo − 2 as the caller worked it out
// from the resistances. The low-pass form tends to SWR Rhi/Rlo = 2 + excess at DC, and near it
// SWR(x) ≈ 2 + excess − (4/3)·x², so its lower edge lies at x ≈ 0.87·√excess: a few roundings of
// 2.2e-16 in the SWR move it by about 1e-15/excess of itself. Where |excess| < unplacedExcess that
// exceeds 1e-5, enough to change the third significant digit near a rounding step, and whether
// the edge exists at all is in doubt; the edge is then left out (and below unplacedBound·f). The
// high-pass form's upper edge mirrors it. At a ratio of exactly 2 (excess 0) the SWR stays below 2
// all the way: the low-pass band reaches DC, the high-pass band goes on upwards.
//
// The parts are the exact design's, or seriesRatio and shuntRatio times its values (a pair of
// standard values). Absent where the parts leave more than bandSwrLimit at the design frequency.
std::optional<SwrBand> swrBand(Form form, double q, double excess, double seriesRatio = 1,
                               double shuntRatio = 1);

// The band with SWR <= bandSwrLimit that holds a frequency, frequencyRatio times the design's, for
// a form of quality factor q built from parts seriesRatio and shuntRatio times the exact design's
// values: its edges as multiples of the design frequency, found as swrBand finds them (which is
// this around the design frequency, with the doubt near Rhi/Rlo = 2 added). An edge is absent
// where the form passes on to DC or upwards; the band is absent where the SWR at that frequency
// exceeds the limit. For a pair that matches within the limit only away from the design frequency.
std::optional<BandEdges> bandAround(Form form, double q, double frequencyRatio, double seriesRatio,
                                    double shuntRatio);

}  // namespace tonvella
