#pragma once

#include <array>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "core/amateur_bands.h"
#include "core/network_details.h"

namespace tonvella {

// The SWR a plot of the response shows at first, from a perfect match up to this; above it a curve
// is clipped. The plot offers these tops to choose from.
inline constexpr double plotSwrTop = 5;
inline constexpr std::array<double, 4> plotSwrTops{2, 3, 5, 10};

// An SWR beyond this is held at it in a curve, twice the highest top: every curve that leaves the
// plot does so through its top, with finite values.
inline constexpr double curveCeiling = 20;

// Which parts a curve is drawn for: the exact design, or the form's best pair of standard values.
enum class CurveParts { Exact, E12, E24 };

// A frequency range in MHz, both edges positive.
struct FrequencySpan {
    double lower = 0;
    double upper = 0;
};

// The frequencies a plot of a design opens on. On a logarithmic axis: both forms' SWR <= 2 bands
// (an edge a form lacks, where it keeps SWR <= 2 on to DC or upwards, taken at a third of the
// design frequency or three times it), with a margin of half their joint width on either side so
// that the curves are seen climbing past 2. Where the design frequency lies in an amateur band and
// that would leave the band less than a tenth of the axis, the axis is ten times the band's width
// instead, the band in its middle. Absent where the range cannot be drawn on a logarithmic axis (a
// frequency that is not positive, or edges beyond the range of doubles).
std::optional<FrequencySpan> plotSpan(const NetworkDetails& details);

// The same rule for any set of curves designed for f, each with its SWR <= 2 band (absent where
// a curve has none), as the complex load's solutions are.
std::optional<FrequencySpan> plotSpan(double f,
                                      std::span<const std::optional<FrequencyBand>> bands);

// The widest span a plot zooms out to: the joint SWR <= 2 bands with their margin and the opening
// span, together, four times as wide about their middle. Absent where plotSpan is.
std::optional<FrequencySpan> widestSpan(const NetworkDetails& details);

std::optional<FrequencySpan> widestSpan(double f,
                                        std::span<const std::optional<FrequencyBand>> bands);

// The narrowest span a plot zooms in to, as the ratio of its upper edge to its lower one: some
// 1.4 Hz at 14 MHz, a million times wider than doubles can still label.
inline constexpr double narrowestSpanRatio = 1 + 1e-7;

// One point of a curve: the SWR the generator sees at a frequency (MHz).
struct CurvePoint {
    double megahertz = 0;
    double swr = 1;
};

// The SWR across the span for a form built from the given parts, lowest frequency first, from the
// core's network response. The points are spaced evenly on a logarithmic axis and closer wherever
// the curve climbs steeply within the plot's range, so that straight segments between them show no
// corners on a plot whose SWR axis reaches up to top; the design frequency is one of them. An SWR
// beyond curveCeiling is held there. Empty where the form has no such pair.
std::vector<CurvePoint> swrCurve(const NetworkDetails& details, Form form, CurveParts parts,
                                 const FrequencySpan& span, double top = plotSwrTop);

// The curve of any response about f, refined as swrCurve refines its curves: swr gives the SWR
// at a frequency as a ratio to f; turns are the natural logarithms of further frequency ratios
// where the curve may turn sharply, each made a point where it lies within the span. Empty where
// f is not positive.
std::vector<CurvePoint> responseCurve(const std::function<double(double frequencyRatio)>& swr,
                                      double f, const FrequencySpan& span, double top = plotSwrTop,
                                      std::span<const double> turns = {});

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
