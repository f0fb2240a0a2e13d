#include "ui/plot_curves.h"

#include <algorithm>
#include <cmath>

#include "core/engineering_text.h"
#include "ui/plot_texts.h"
#include "ui/texts.h"

namespace tonvella::plot {

std::vector<NamedCurve> namedCurves(const NetworkDetails& details, std::string_view separator)
{
    std::vector<NamedCurve> curves;
    for (std::size_t i = 0; i < curveRows.size(); ++i) {
        const CurveRow& row = curveRows[i];
        if (!drawn(details, row))
            continue;
        curves.push_back({i, curveName(details, row, separator),
                          [details, row](double megahertz) {
                              return tonvella::swrAt(details, row.form, row.parts, megahertz);
                          },
                          [details, row](const FrequencySpan& span, double top) {
                              return swrCurve(details, row.form, row.parts, span, top);
                          }});
    }
    return curves;
}

std::optional<PlotCurves> designCurves(const NetworkDetails& details, std::string_view separator)
{
    const std::optional<FrequencySpan> opening = plotSpan(details);
    const std::optional<FrequencySpan> widest = widestSpan(details);
    if (!opening || !widest)
        return std::nullopt;
    return PlotCurves{details.f, *opening, *widest, namedCurves(details, separator)};
}

std::string readout(const std::vector<NamedCurve>& curves, double megahertz, std::string_view unit,
                    double unitMegahertz, std::string_view separator)
{
    constexpr int digits = 4;
    // The frequency as the readout writes it, so that its SWRs are those of the number read.
    const double inUnit = megahertz / unitMegahertz;
    const double power = std::pow(10.0, std::floor(std::log10(inUnit)) - (digits - 1));
    const double shown = std::round(inUnit / power) * power;
    std::string words;
    for (const NamedCurve& c : curves) {
        const std::optional<double> swr = c.swrAt(shown * unitMegahertz);
        if (!swr)
            continue;
        if (!words.empty())
            words += "; ";
        words += fill(texts::plot::readoutCurve, {c.name, engineering::swr(*swr, separator)});
    }
    return fill(texts::plot::readout,
                {engineering::significant(shown, digits, separator), unit, words});
}

std::string markerLine(std::size_t number, std::string_view readoutWords)
{
    return fill(texts::plot::markerLine, {markerName(number), readoutWords});
}

std::string markerName(std::size_t number)
{
    return fill(texts::plot::markerName, {std::to_string(number)});
}

FrequencySpan boundedSpan(const FrequencySpan& wanted, const FrequencySpan& widest)
{
    double low = std::log(wanted.lower);
    double high = std::log(wanted.upper);
    const double narrowest = std::log(narrowestSpanRatio);
    if (high - low < narrowest) {
        const double middle = (low + high) / 2;
        low = middle - narrowest / 2;
        high = middle + narrowest / 2;
    }
    const double floor = std::log(widest.lower);
    const double ceiling = std::log(widest.upper);
    if (high - low >= ceiling - floor)
        return widest;
    if (low < floor) {
        high += floor - low;
        low = floor;
    } else if (high > ceiling) {
        low -= high - ceiling;
        high = ceiling;
    }
    return {std::exp(low), std::exp(high)};
}

FrequencySpan zoomedSpan(const FrequencySpan& span, double about, double factor,
                         const FrequencySpan& widest)
{
    const double centre = std::log(std::clamp(about, span.lower, span.upper));
    const double low = centre + (std::log(span.lower) - centre) * factor;
    const double high = centre + (std::log(span.upper) - centre) * factor;
    return boundedSpan({std::exp(low), std::exp(high)}, widest);
}

}  // namespace tonvella::plot
