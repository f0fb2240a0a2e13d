#pragma once

// What the SWR-across-frequency window draws, whichever design it comes from: a list of named
// curves, each able to give its SWR at a frequency and its curve over a span from the core, with
// the frequency they were designed for and the spans the plot opens on and zooms out to. The
// window's zoom, readout and markers work on this list alone; the main window's design is one
// such source. Plain C++ without Qt, so that a test holds each word as the user reads it.
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/complex_load.h"
#include "core/network_details.h"
#include "core/swr_curve.h"

namespace tonvella::plot {

// The most curves a plot draws: four solutions of a complex load, each exact and with its E12
// and E24 pairs.
inline constexpr std::size_t mostCurves = 12;

// One of the chart's series: the name it carries for tests and tools, the colour of its family
// (a form of the main window's design, a solution of a complex load; 0 to 3) and its parts, which
// give its dashes.
struct CurveSlot {
    std::string objectName;
    std::size_t colour = 0;
    CurveParts parts = CurveParts::Exact;
};

struct NamedCurve {
    std::size_t slot = 0;  // the chart's series it is drawn in (PlotCurves::curveSlots)
    std::string name;      // as the legend and the readout name it
    std::function<std::optional<double>(double megahertz)> swrAt;
    std::function<std::vector<CurvePoint>(const FrequencySpan& span, double top)> curve;
    // What the spoken description says of the curve drawn: its lowest point and its SWR <= 2
    // band, absent for an empty curve.
    std::function<std::optional<CurveSummary>(std::span<const CurvePoint> curve)> summary;
    // The band the details state for these parts, which the description gives where present.
    std::optional<FrequencyBand> band;
};

struct PlotCurves {
    double designFrequency = 0;
    FrequencySpan opening;
    FrequencySpan widest;
    std::vector<CurveSlot> curveSlots;  // in the legend's order
    std::vector<NamedCurve> curves;
};

// The points drawn of each of a PlotCurves' curves, in its order.
using DrawnCurves = std::vector<std::vector<CurvePoint>>;

// The slots of the main window's design: plot::curveRows, each form in its colour.
std::vector<CurveSlot> designSlots();

// The curves of a design, without their spans: each form's exact design and its pairs, as
// plot::drawn chooses them, in the legend's order.
std::vector<NamedCurve> namedCurves(const NetworkDetails& details, std::string_view separator);

// The curves of a design the main window calculated: each form's exact design and its pairs, as
// plot::drawn chooses them, in the legend's order. Absent where plotSpan is.
std::optional<PlotCurves> designCurves(const NetworkDetails& details, std::string_view separator);

// A complex load's solutions as the plot draws them: for each, in the window's order, its exact
// parts ("Soluzione N") and its E12 and E24 pairs ("Soluzione N E12: Ls 1,2 µH, Cp 150 pF", its
// parts from the generator to the load; one curve named for both series where the pairs are the
// same), all with the load in the bands' model; the opening span from the solutions' SWR <= 2
// bands as plotSpan takes a design's. Absent without solutions, or where no span can be drawn.
std::optional<PlotCurves> complexCurves(const ComplexMatch& match, std::string_view separator);

// A solution's parts as the complex window names them, from the generator to the load.
struct SolutionPart {
    const char* name;  // Ls, Cs, Lp, Cp
    bool inductor;
    bool series;
    const MatchingPart* part;
};
std::vector<SolutionPart> solutionParts(const ComplexSolution& s);

// The readout at a frequency (MHz): rounded to four significant digits in the axis's unit (unit,
// unitMegahertz MHz), then each curve's name and its SWR at the frequency as written:
// "14,35 MHz: Passa-basso ROS 1,31; Passa-alto ROS 1,24; ...".
std::string readout(const std::vector<NamedCurve>& curves, double megahertz, std::string_view unit,
                    double unitMegahertz, std::string_view separator);

// A marker's line in the list under the plot and in the copied text: its number, then the
// readout's words at its frequency.
std::string markerLine(std::size_t number, std::string_view readoutWords);
// A marker's name on the plot: "M1".
std::string markerName(std::size_t number);

// The span a zoom gives, on the logarithmic axis: `wanted`, no narrower than narrowestSpanRatio
// (kept about its middle) and no wider than `widest`, moved back inside `widest` where it leaves
// it.
FrequencySpan boundedSpan(const FrequencySpan& wanted, const FrequencySpan& widest);

// The span zoomed about a frequency by a factor of its width on the logarithmic axis (below 1 in,
// above 1 out), bounded as boundedSpan bounds it.
FrequencySpan zoomedSpan(const FrequencySpan& span, double about, double factor,
                         const FrequencySpan& widest);

}  // namespace tonvella::plot
