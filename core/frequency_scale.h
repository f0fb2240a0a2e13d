#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/swr_curve.h"

namespace tonvella {

// A labelled line of a frequency axis: where it stands (MHz) and its number in the axis's unit.
struct ScaleLabel {
    double megahertz = 0;
    std::string text;
};

// The frequency axis of a plot on a logarithmic scale, as a radio amateur reads it: a unit of
// hertz with an SI prefix (MHz, or kHz, GHz, ... where the span lies there), labels at the
// 1-2-5 steps of each decade (1, 2, 5, 10, 20, 50), only at the decades where those would be
// more than maxLabels, or at even steps of 1, 2 or 5 of a power of ten where the span is too
// narrow to hold two of them; and unlabelled lines between. The numbers are written with the
// caller's separator, never grouped, each distinct from the others.
struct FrequencyScale {
    std::string unit;          // "MHz"
    double unitMegahertz = 1;  // the unit in MHz: 0.001 for kHz
    std::vector<ScaleLabel> labels;
    std::vector<double> minorLines;  // MHz
};

// Absent where doubles cannot tell the span's labels apart (a span narrower than some 10⁻¹³ of
// its frequency) or where the span is not a positive range; maxLabels is at least 2.
std::optional<FrequencyScale> frequencyScale(const FrequencySpan& span, int maxLabels,
                                             std::string_view separator);

}  // namespace tonvella
