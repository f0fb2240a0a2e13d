#pragma once

#include <array>
#include <optional>
#include <string>

#include "core/shunt_side.h"

namespace tonvella {

enum class OutcomeKind { Rejected, Matched, NoNetwork };

// What one press of "Calcola" tells the window to show.
struct Outcome {
    OutcomeKind kind;
    std::string message;                 // UTF-8; empty when the outcome carries none
    std::array<std::string, 4> results;  // L, C, L1, C1; all four empty for Rejected
    std::optional<DiagramPair> diagram;  // set for Matched only
};

}  // namespace tonvella
