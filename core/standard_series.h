#pragma once

#include <span>
#include <vector>

namespace tonvella {

// The IEC 60063 series of preferred values, and the tolerance their parts are sold at.
enum class StandardSeries { E12, E24 };

// The two significant digits of a series' values in one decade, from 10 up.
std::span<const int> standardDigits(StandardSeries series);

// The relative tolerance of a series' parts: E12 ±10 %, E24 ±5 %.
double standardTolerance(StandardSeries series);

// Each value within this factor of a design's value, either way, is a candidate for its part.
inline constexpr double standardWindow = 10;

// The standard values from value / standardWindow to value · standardWindow, in the same unit and
// ascending, each the double nearest its decimal value; only normal doubles. Empty for a value
// that is not a positive finite number.
std::vector<double> standardValuesNear(double value, StandardSeries series);

}  // namespace tonvella
