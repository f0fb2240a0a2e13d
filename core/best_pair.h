#pragma once

#include <optional>

#include "core/network_response.h"
#include "core/standard_series.h"

namespace tonvella {

// Two standard parts for a form and the mismatch they leave at the design frequency.
struct StandardPair {
    double series;  // same unit as the design's value: µH or pF
    double shunt;
    Mismatch mismatch;
};

// Of the standard values just below and just above each of the design's two values, the pair that
// leaves the lowest SWR at the design frequency. Absent when a value has no standard neighbour
// within the range of doubles or no pair's SWR is finite.
std::optional<StandardPair> bestPair(Form form, double q, double series, double shunt,
                                     StandardSeries standard);

}  // namespace tonvella
