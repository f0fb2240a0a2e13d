#pragma once

#include <string_view>

#include "core/outcome.h"

namespace tonvella {

// Messages for inputs that pass the field check but admit no network.
inline constexpr std::string_view outOfRangeMessage =
    "Valori troppo grandi o troppo piccoli per il calcolo!";
inline constexpr std::string_view negativeLoadMessage = "RL non può essere negativa!";
inline constexpr std::string_view negativeGeneratorMessage =
    "La resistenza del generatore Rs non può essere negativa!";
inline constexpr std::string_view noNetworkMessage =
    "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico";

// Designs the L-section that matches Rs to RL at f: f in MHz and resistances in ohms, as typed;
// results in µH and pF, written with the given decimal separator.
Outcome calculate(std::string_view fText, std::string_view rlText, std::string_view rsText,
                  std::string_view decimalSeparator = ".");

}  // namespace tonvella
