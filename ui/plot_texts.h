#pragma once

// The words of the SWR-across-frequency window: its legend's names and what a screen reader hears
// of it. Plain functions of the design and its curves, without Qt, so that each text can be held
// by a test as the user reads it; every number comes from the core's writer
// (core/engineering_text.h) with the caller's decimal separator.
#include <array>
#include <initializer_list>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/network_details.h"
#include "core/swr_curve.h"
#include "ui/plot_curves.h"

namespace tonvella::plot {

// One curve the window can draw, with the name its series carries for the tests and tools.
struct CurveRow {
    Form form;
    CurveParts parts;
    const char* objectName;
};

// The curves in the legend's order: each form's exact design, then its E12 and E24 pairs.
inline constexpr std::array curveRows{
    CurveRow{Form::LowPass, CurveParts::Exact, "lowPass"},
    CurveRow{Form::LowPass, CurveParts::E12, "lowPassE12"},
    CurveRow{Form::LowPass, CurveParts::E24, "lowPassE24"},
    CurveRow{Form::HighPass, CurveParts::Exact, "highPass"},
    CurveRow{Form::HighPass, CurveParts::E12, "highPassE12"},
    CurveRow{Form::HighPass, CurveParts::E24, "highPassE24"},
};

// Each row's curve as swrCurve gave it (empty where the form has no such pair, or where the row
// is not drawn).
using Curves = std::array<std::vector<CurvePoint>, curveRows.size()>;

// The pattern with %1, %2, ... replaced by the values in order.
std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values);

// Whether the row is drawn for the design: a pair the form has, and an E24 pair only where it is
// not the E12 pair itself, which is then drawn once and named for both.
bool drawn(const NetworkDetails& details, const CurveRow& row);

// A curve's name in the legend and in the spoken words: the form for the exact design; for a
// pair, the form, its series and its two parts in the result boxes' order with the tooltips'
// digits ("Passa-alto E12: L1 1,2 µH, C1 150 pF"), both series where the pairs are the same.
std::string curveName(const NetworkDetails& details, const CurveRow& row,
                      std::string_view separator);

// The legend's entry for a row's curve: its name, and where the whole curve lies above the plot's
// top, a word that it is off the plot.
std::string legendEntry(const NetworkDetails& details, const CurveRow& row,
                        std::span<const CurvePoint> curve, std::string_view separator,
                        double top = plotSwrTop);

// The legend's entry for a curve of this name, as above.
std::string legendEntry(std::string_view name, std::span<const CurvePoint> curve,
                        std::string_view separator, double top = plotSwrTop);

// The mark at the design frequency: "f = 14,2 MHz".
std::string designFrequency(const NetworkDetails& details, std::string_view separator);
std::string designFrequency(double megahertz, std::string_view separator);

// What a screen reader hears of the plot: the span and the design frequency, then each curve
// drawn, its lowest SWR and its band with SWR <= 2 (the details' band, as the tooltips state it),
// then the amateur bands the span reaches; a curve wholly above the plot's top is said to be off
// the plot.
std::string description(const NetworkDetails& details, const FrequencySpan& span,
                        const Curves& curves, std::string_view separator, double top = plotSwrTop);

// The same for any source's curves, drawn as given (one a curve of the source, in its order):
// each curve's band is the one its details state, else its own.
std::string description(const PlotCurves& source, const FrequencySpan& span,
                        const DrawnCurves& curves, std::string_view separator,
                        double top = plotSwrTop);

// The readout at a cursor over the design's curves (plot::readout of ui/plot_curves.h).
std::string readout(const NetworkDetails& details, double megahertz, std::string_view unit,
                    double unitMegahertz, std::string_view separator);

}  // namespace tonvella::plot
