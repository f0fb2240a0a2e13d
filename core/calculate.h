#pragma once

#include <string_view>

#include "core/outcome.h"

namespace tonvella {

// Designs the L-section that matches Rs to RL at f: f in MHz and resistances in ohms, as typed;
// results in µH and pF, written with the given decimal separator.
Outcome calculate(std::string_view fText, std::string_view rlText, std::string_view rsText,
                  std::string_view decimalSeparator = ".");

}  // namespace tonvella
