#pragma once

#include <optional>
#include <span>
#include <vector>

#include "core/amateur_bands.h"
#include "core/network_details.h"

namespace tonvella {

// The SWR a plot of the response shows, from a perfect match up to this; above it a curve is
// clipped.
inline constexpr double plotSwrTop = 5;

// Which parts a curve is drawn for: the exact design, or the form's best pair of standard values.
enum class CurveParts { Exact, E12, E24 };

// A frequency range in MHz, both edges positive.
struct FrequencySpan {
    double lower = 0;
    double upper = 0;
};

// The frequencies a plot of a design spans: both forms' SWR <= 2 bands with a margin on either
// side, and at least a third of the design frequency to three times it. Absent where that range
// cannot be drawn on a logarithmic axis (a frequency that is not positive, or edges beyond the
// range of doubles).
std::optional<FrequencySpan> plotSpan(const NetworkDetails& details);

// One point of a curve: the SWR the generator sees at a frequency (MHz).
struct CurvePoint {
    double megahertz = 0;
    double swr = 1;
};

// The SWR across the span for a form built from the given parts, lowest frequency first, from the
// core's network response. The points are spaced evenly on a logarithmic axis and closer wherever
// the curve climbs steeply within the plot's range, so that straight segments between them show no
// corners; the design frequency is one of them. An SWR beyond plotSwrTop is held at twice that,
// so that the curve leaves the plot through its top with finite values. Empty where the form has
// no such pair.
std::vector<CurvePoint> swrCurve(const NetworkDetails& details, Form form, CurveParts parts,
                                 const FrequencySpan& span);

// The SWR the generator sees at one frequency (MHz) with the form built from the given parts,
// from the core's network response, as swrCurve computes its points but not held at a ceiling.
// Absent where the form has no such pair.
std::optional<double> swrAt(const NetworkDetails& details, Form form, CurveParts parts,
                            double megahertz);

// What a curve that swrCurve gave for these parts shows in words: its lowest point, with its SWR
// even where the curve holds it at the ceiling, and the band around it with SWR <= 2, its edges
// found by the details' band search (bandAround) from that point. An absent edge lies beyond the
// span, and no band at all means the SWR never comes down to 2. Absent for an empty curve.
struct CurveSummary {
    CurvePoint lowest;
    std::optional<FrequencyBand> band;
};
std::optional<CurveSummary> summarizeCurve(const NetworkDetails& details, Form form,
                                           CurveParts parts, std::span<const CurvePoint> curve);

// The amateur bands that lie at least partly within the span, lowest first.
std::span<const AmateurBand> bandsWithin(const FrequencySpan& span);

}  // namespace tonvella
