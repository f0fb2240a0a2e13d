#pragma once

#include <optional>
#include <string_view>

#include "core/best_pair.h"
#include "core/outcome.h"

namespace tonvella {

// One part of the exact design: its value (µH or pF, with the sign the result box shows) and its
// reactance at the design frequency (ohms).
struct PartDetails {
    double value = 0;
    std::optional<double> reactance;
};

// A band in MHz; an absent edge means the form passes on to DC, or upwards.
struct FrequencyBand {
    std::optional<double> lower;
    std::optional<double> upper;
};

struct FormDetails {
    PartDetails series;  // L, or C1
    PartDetails shunt;   // C, or L1
    std::optional<StandardPair> e12;
    std::optional<StandardPair> e24;
    std::optional<FrequencyBand> band;  // SWR <= 2
};

// What the window tells about a computed network beyond its four values. Whatever cannot be
// computed correctly is absent rather than wrong.
struct NetworkDetails {
    double f = 0;  // MHz, as read
    double q = 0;  // √(Rhi/Rlo − 1)
    DiagramPair diagram = DiagramPair::GeneratorSide;
    FormDetails lowPass;
    FormDetails highPass;
};

// The details of the network that calculate designs for the same texts; only when it is Matched.
std::optional<NetworkDetails> networkDetails(std::string_view fText, std::string_view rlText,
                                             std::string_view rsText);

}  // namespace tonvella
