#pragma once

// What the SWR-across-frequency window draws, whichever design it comes from: a list of named
// curves, each able to give its SWR at a frequency and its curve over a span from the core, with
// the frequency they were designed for and the spans the plot opens on and zooms out to. The
// window's zoom, readout and markers work on this list alone; the main window's design is one
// such source. Plain C++ without Qt, so that a test holds each word as the user reads it.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/network_details.h"
#include "core/swr_curve.h"

namespace tonvella::plot {

struct NamedCurve {
    std::size_t slot = 0;  // the chart's series it is drawn in (plot::curveRows)
    std::string name;      // as the legend and the readout name it
    std::function<std::optional<double>(double megahertz)> swrAt;
    std::function<std::vector<CurvePoint>(const FrequencySpan& span, double top)> curve;
};

struct PlotCurves {
    double designFrequency = 0;
    FrequencySpan opening;
    FrequencySpan widest;
    std::vector<NamedCurve> curves;
};

// The curves of a design, without their spans: each form's exact design and its pairs, as
// plot::drawn chooses them, in the legend's order.
std::vector<NamedCurve> namedCurves(const NetworkDetails& details, std::string_view separator);

// The curves of a design the main window calculated: each form's exact design and its pairs, as
// plot::drawn chooses them, in the legend's order. Absent where plotSpan is.
std::optional<PlotCurves> designCurves(const NetworkDetails& details, std::string_view separator);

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
