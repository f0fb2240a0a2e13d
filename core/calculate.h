#pragma once

#include <optional>
#include <string_view>

#include "core/network_details.h"
#include "core/outcome.h"

namespace tonvella {

// Designs the L-section that matches Rs to RL at f: f in MHz and resistances in ohms, as typed;
// results in µH and pF, written with the given decimal separator.
Outcome calculate(std::string_view fText, std::string_view rlText, std::string_view rsText,
                  std::string_view decimalSeparator = ".");

// What one press of "Calcola" computes: the outcome, and for a Matched one the details of the
// same design, both from one reading of the texts.
struct Calculation {
    Outcome outcome;
    std::optional<NetworkDetails> details;
};
Calculation calculateWithDetails(std::string_view fText, std::string_view rlText,
                                 std::string_view rsText, std::string_view decimalSeparator = ".");

}  // namespace tonvella
