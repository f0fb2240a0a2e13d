#include "ui/plot_curves.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/swr_band.h"

#include "core/engineering_text.h"
#include "core/parts.h"
#include "ui/plot_texts.h"
#include "ui/texts.h"

namespace tonvella::plot {

namespace {

// The digits a standard part is named with, as the tooltips name it.
constexpr int standardDigits = 2;

std::optional<FrequencyBand> detailsBand(const NetworkDetails& details, const CurveRow& row)
{
    const FormDetails& form = formOf(details, row.form);
    if (row.parts == CurveParts::Exact)
        return form.band;
    const std::optional<PairDetails>& pair = row.parts == CurveParts::E12 ? form.e12 : form.e24;
    return pair ? pair->band : std::nullopt;
}

// A curve's lowest point, with its own SWR where the curve holds it at the ceiling, and the run
// of points around it with SWR <= 2 as its band; an edge the run reaches the span's end at is
// left out.
std::optional<CurveSummary> summaryOf(std::span<const CurvePoint> curve,
                                      const std::function<std::optional<double>(double)>& swrAt)
{
    if (curve.empty())
        return std::nullopt;
    const auto lowest = std::ranges::min_element(
        curve, [](const CurvePoint& a, const CurvePoint& b) { return a.swr < b.swr; });
    CurveSummary summary{*lowest, std::nullopt};
    if (summary.lowest.swr >= curveCeiling)
        summary.lowest.swr = swrAt(lowest->megahertz).value_or(summary.lowest.swr);
    if (summary.lowest.swr > bandSwrLimit)
        return summary;
    const auto at = static_cast<std::size_t>(lowest - curve.begin());
    std::size_t first = at;
    while (first > 0 && curve[first - 1].swr <= bandSwrLimit)
        --first;
    std::size_t last = at;
    while (last + 1 < curve.size() && curve[last + 1].swr <= bandSwrLimit)
        ++last;
    FrequencyBand band;
    if (first > 0)
        band.lower = curve[first].megahertz;
    if (last + 1 < curve.size())
        band.upper = curve[last].megahertz;
    summary.band = band;
    return summary;
}

bool sameParts(const StandardParts& a, const StandardParts& b)
{
    return a.series == b.series && a.shunt == b.shunt;
}

}  // namespace

std::vector<CurveSlot> designSlots()
{
    std::vector<CurveSlot> list;
    list.reserve(curveRows.size());
    for (const CurveRow& row : curveRows)
        list.push_back({row.objectName, row.form == Form::LowPass ? 0U : 1U, row.parts});
    return list;
}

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
                          },
                          [details, row](std::span<const CurvePoint> curve) {
                              return summarizeCurve(details, row.form, row.parts, curve);
                          },
                          detailsBand(details, row)});
    }
    return curves;
}

std::optional<PlotCurves> designCurves(const NetworkDetails& details, std::string_view separator)
{
    const std::optional<FrequencySpan> opening = plotSpan(details);
    const std::optional<FrequencySpan> widest = widestSpan(details);
    if (!opening || !widest)
        return std::nullopt;
    return PlotCurves{details.f, *opening, *widest, designSlots(), namedCurves(details, separator)};
}

std::vector<SolutionPart> solutionParts(const ComplexSolution& s)
{
    namespace text = texts::complex;
    std::vector<SolutionPart> parts;
    if (s.series) {
        const bool coil = s.series->kind == PartKind::Coil;
        parts.push_back(
            {coil ? text::seriesCoilName : text::seriesCapacitorName, coil, true, &*s.series});
    }
    if (s.shunt) {
        const bool coil = s.shunt->kind == PartKind::Coil;
        parts.push_back(
            {coil ? text::shuntCoilName : text::shuntCapacitorName, coil, false, &*s.shunt});
    }
    // In the order they stand from the generator to the load.
    if (parts.size() == 2 && s.shuntSide == DiagramPair::GeneratorSide)
        std::swap(parts[0], parts[1]);
    return parts;
}

std::optional<PlotCurves> complexCurves(const ComplexMatch& match, std::string_view separator)
{
    if (match.solutions.empty() || match.solutions.size() * 3 > mostCurves)
        return std::nullopt;
    const ComplexLoad load = match.load;
    PlotCurves plot;
    plot.designFrequency = load.f;
    std::vector<std::optional<FrequencyBand>> bands;
    for (std::size_t i = 0; i < match.solutions.size(); ++i) {
        const ComplexSolution& s = match.solutions[i];
        bands.push_back(s.details.band);
        const std::string number = std::to_string(i + 1);
        const std::string solution = fill(texts::complex::solutionName, {number});
        const auto add = [&](std::optional<StandardSeries> standard, const std::string& name,
                             const std::optional<FrequencyBand>& band) {
            const std::size_t slot = plot.curveSlots.size();
            const CurveParts parts = !standard                          ? CurveParts::Exact
                                     : *standard == StandardSeries::E12 ? CurveParts::E12
                                                                        : CurveParts::E24;
            const char* suffix = parts == CurveParts::Exact ? ""
                                 : parts == CurveParts::E12 ? "E12"
                                                            : "E24";
            plot.curveSlots.push_back({"solution" + number + suffix, i, parts});
            std::function<std::optional<double>(double)> swrAt = [s, load,
                                                                  standard](double megahertz) {
                return solutionSwrAt(s, load, standard, megahertz);
            };
            auto curve = [swrAt, f = load.f](const FrequencySpan& span, double top) {
                return responseCurve(
                    [&swrAt, f](double ratio) {
                        return swrAt(ratio * f).value_or(std::numeric_limits<double>::infinity());
                    },
                    f, span, top);
            };
            auto summary = [swrAt](std::span<const CurvePoint> points) {
                return summaryOf(points, swrAt);
            };
            plot.curves.push_back({slot, name, swrAt, curve, summary, band});
        };
        add(std::nullopt, solution, s.details.band);
        // The pairs' parts as the window names them, with the tooltips' digits.
        const auto pairName = [&](const StandardParts& pair, const std::string& series) {
            std::vector<std::string> named;
            for (const SolutionPart& p : solutionParts(s)) {
                const std::optional<double>& value = p.series ? pair.series : pair.shunt;
                if (!value)
                    continue;
                named.emplace_back(p.name);
                named.push_back(
                    engineering::partValue(*value, p.inductor, standardDigits, separator));
            }
            if (named.size() == 4)
                return fill(texts::plot::standardPair,
                            {solution, series, named[0], named[1], named[2], named[3]});
            return fill(texts::plot::standardPart, {solution, series, named.at(0), named.at(1)});
        };
        const std::optional<StandardParts>& e12 = s.details.e12;
        const std::optional<StandardParts>& e24 = s.details.e24;
        const bool same = e12 && e24 && sameParts(*e12, *e24);
        if (e12)
            add(StandardSeries::E12,
                pairName(*e12, same ? fill(texts::plot::bothSeries, {texts::e12, texts::e24})
                                    : std::string(texts::e12)),
                e12->band);
        if (e24 && !same)
            add(StandardSeries::E24, pairName(*e24, texts::e24), e24->band);
    }
    const std::optional<FrequencySpan> opening = plotSpan(load.f, bands);
    const std::optional<FrequencySpan> widest = widestSpan(load.f, bands);
    if (!opening || !widest)
        return std::nullopt;
    plot.opening = *opening;
    plot.widest = *widest;
    return plot;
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
