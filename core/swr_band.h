#pragma once

#include <optional>

#include "core/network_response.h"

namespace tonvella {

// The SWR a network may show at the edges of its band.
inline constexpr double bandSwrLimit = 2;

// Where the exact design of a form keeps SWR <= bandSwrLimit, as multiples of the design
// frequency: the lower and upper edge, each absent where the form passes on to DC or upwards.
struct SwrBand {
    std::optional<double> lower;
    std::optional<double> upper;
};
SwrBand swrBand(Form form, double q);

}  // namespace tonvella
