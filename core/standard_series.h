#pragma once

#include <optional>
#include <span>

namespace tonvella {

// The IEC 60063 series of preferred values.
enum class StandardSeries { E12, E24 };

// The two significant digits of a series' values in one decade, from 10 up.
std::span<const int> standardDigits(StandardSeries series);

// The standard values nearest a value on either side, in the same unit (every decade of the series
// counts). A value that is itself standard is both. A side is absent when it leaves the range of
// normal doubles. A negative value gets the neighbours of its magnitude, with its sign, so that
// "below" is always the one of smaller magnitude.
struct StandardNeighbours {
    std::optional<double> below;
    std::optional<double> above;
};
StandardNeighbours standardNeighbours(double value, StandardSeries series);

}  // namespace tonvella
