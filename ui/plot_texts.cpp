#include "ui/plot_texts.h"

#include <algorithm>
#include <cmath>

#include "core/engineering_text.h"
#include "core/parts.h"
#include "core/swr_band.h"
#include "ui/plot_curves.h"
#include "ui/texts.h"

namespace tonvella::plot {

namespace {

namespace text = texts::plot;

// The digits a standard part is named with, as the tooltips name it, and the span's edges.
constexpr int standardDigits = 2;
constexpr int spanDigits = 3;

const std::optional<PairDetails>& pairOf(const FormDetails& form, CurveParts parts)
{
    return parts == CurveParts::E12 ? form.e12 : form.e24;
}

bool samePairs(const FormDetails& form)
{
    return form.e12 && form.e24 && form.e12->series == form.e24->series &&
           form.e12->shunt == form.e24->shunt;
}

// A curve's SWR <= 2 band as the plot shows it: its edges with the tooltips' digits, and where it
// passes an edge of the span, the plot's edge.
std::string bandWords(const FrequencyBand& band, const FrequencySpan& span,
                      std::string_view separator)
{
    const auto mhz = [&](double v) { return engineering::significant(v, band.digits, separator); };
    const bool fromStart = !band.lower || *band.lower <= span.lower;
    const bool toEnd = !band.upper || *band.upper >= span.upper;
    if (fromStart && toEnd)
        return text::bandWhole;
    if (fromStart)
        return fill(text::bandFromStart, {mhz(*band.upper)});
    if (toEnd)
        return fill(text::bandToEnd, {mhz(*band.lower)});
    return fill(text::bandBoth, {mhz(*band.lower), mhz(*band.upper)});
}

}  // namespace

std::string fill(std::string_view pattern, std::initializer_list<std::string_view> values)
{
    std::string out;
    out.reserve(pattern.size() + 16 * values.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char c = pattern[i];
        if (c == '%' && i + 1 < pattern.size() && pattern[i + 1] >= '1' && pattern[i + 1] <= '9') {
            const auto n = static_cast<std::size_t>(pattern[i + 1] - '1');
            if (n < values.size()) {
                out += *(values.begin() + n);
                ++i;
                continue;
            }
        }
        out += c;
    }
    return out;
}

bool drawn(const NetworkDetails& details, const CurveRow& row)
{
    const FormDetails& form = formOf(details, row.form);
    if (row.parts == CurveParts::Exact)
        return true;
    if (!pairOf(form, row.parts))
        return false;
    return row.parts == CurveParts::E12 || !samePairs(form);
}

std::string curveName(const NetworkDetails& details, const CurveRow& row,
                      std::string_view separator)
{
    std::string form = row.form == Form::LowPass ? text::lowPass : text::highPass;
    if (row.parts == CurveParts::Exact)
        return form;
    const FormDetails& f = formOf(details, row.form);
    const PairDetails& pair = *pairOf(f, row.parts);
    const std::string series = row.parts == CurveParts::E12 && samePairs(f)
                                   ? fill(text::bothSeries, {texts::e12, texts::e24})
                               : row.parts == CurveParts::E12 ? texts::e12
                                                              : texts::e24;
    // The form's two parts in the result boxes' order: L and C, L1 and C1.
    std::array<std::string, 4> named;
    std::size_t at = 0;
    for (const Part* part : partsOf(row.form)) {
        named.at(at++) = part->symbol;
        named.at(at++) = engineering::partValue(valueOf(pair, *part), part->inductor(),
                                                standardDigits, separator);
    }
    return fill(text::standardPair, {form, series, named[0], named[1], named[2], named[3]});
}

std::string legendEntry(const NetworkDetails& details, const CurveRow& row,
                        std::span<const CurvePoint> curve, std::string_view separator, double top)
{
    return legendEntry(curveName(details, row, separator), curve, separator, top);
}

std::string legendEntry(std::string_view name, std::span<const CurvePoint> curve,
                        std::string_view separator, double top)
{
    const bool aboveTop = !curve.empty() && std::ranges::all_of(curve, [top](const CurvePoint& p) {
        return p.swr > top;
    });
    if (aboveTop)
        return fill(text::aboveTopEntry, {name, engineering::shortest(top, separator)});
    return std::string(name);
}

std::string designFrequency(const NetworkDetails& details, std::string_view separator)
{
    return designFrequency(details.f, separator);
}

std::string designFrequency(double megahertz, std::string_view separator)
{
    return fill(text::designFrequency, {engineering::shortest(megahertz, separator)});
}

std::string description(const NetworkDetails& details, const FrequencySpan& span,
                        const Curves& curves, std::string_view separator, double top)
{
    const PlotCurves source{details.f, span, span, designSlots(), namedCurves(details, separator)};
    DrawnCurves drawn;
    for (const NamedCurve& c : source.curves)
        drawn.push_back(curves.at(c.slot));
    return description(source, span, drawn, separator, top);
}

std::string description(const PlotCurves& source, const FrequencySpan& span,
                        const DrawnCurves& curves, std::string_view separator, double top)
{
    const auto mhz = [&](double v) { return engineering::significant(v, spanDigits, separator); };
    std::string words =
        fill(text::description, {mhz(span.lower), mhz(span.upper),
                                 engineering::shortest(source.designFrequency, separator)});
    for (std::size_t i = 0; i < source.curves.size() && i < curves.size(); ++i) {
        const NamedCurve& c = source.curves[i];
        const std::optional<CurveSummary> s = c.summary(curves[i]);
        if (!s)
            continue;
        words += ' ';
        if (s->lowest.swr > top) {
            words += fill(text::curveAboveTop, {c.name, engineering::shortest(top, separator)});
            continue;
        }
        const std::string swr = engineering::swr(s->lowest.swr, separator);
        const std::string at = mhz(s->lowest.megahertz);
        // The band the details give, as the tooltip states it; the curve's own where the parts
        // match within SWR 2 only away from the design frequency.
        const std::optional<FrequencyBand>& band = c.band ? c.band : s->band;
        words += band
                     ? fill(text::curveInBand, {c.name, swr, at, bandWords(*band, span, separator)})
                     : fill(text::curveOutOfBand, {c.name, swr, at});
    }
    const std::span<const AmateurBand> bands = bandsWithin(span);
    if (!bands.empty()) {
        std::string names;
        for (const AmateurBand& b : bands) {
            if (!names.empty())
                names += ", ";
            names += b.name;
        }
        words += ' ';
        words += fill(text::amateurBandsLine, {names});
    }
    return words;
}

std::string readout(const NetworkDetails& details, double megahertz, std::string_view unit,
                    double unitMegahertz, std::string_view separator)
{
    return readout(namedCurves(details, separator), megahertz, unit, unitMegahertz, separator);
}

}  // namespace tonvella::plot
