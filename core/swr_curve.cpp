#include "core/swr_curve.h"

#include <algorithm>
#include <cmath>

#include "core/swr_band.h"

namespace tonvella {

namespace {

// How far beyond each band edge the span reaches, as a factor of frequency.
constexpr double spanMargin = 1.25;
// The widest span the minimum rule sets, as a factor of the design frequency either way.
constexpr double minimumReach = 3;

// Points spread evenly over the span's logarithm, before any are added where the curve is steep.
constexpr int evenPoints = 400;
// Two neighbouring points are split while the SWR the plot shows between them differs by more
// than this: a hundredth of the plot's height at most, well under a pixel's corner.
constexpr double visibleStep = (plotSwrTop - 1) / 200;
// Halvings of one step at most: enough for a band a millionth of the span wide.
constexpr int deepestSplit = 20;

const FormDetails& formOf(const NetworkDetails& d, Form form)
{
    return form == Form::LowPass ? d.lowPass : d.highPass;
}

// The ratios of the parts a curve is drawn for to the exact design's values.
struct PartRatios {
    double series;
    double shunt;
};

std::optional<PartRatios> ratiosOf(const NetworkDetails& d, Form form, CurveParts parts)
{
    const FormDetails& details = formOf(d, form);
    if (parts == CurveParts::Exact)
        return PartRatios{1, 1};
    const std::optional<StandardPair>& pair = parts == CurveParts::E12 ? details.e12 : details.e24;
    if (!pair)
        return std::nullopt;
    return PartRatios{pair->series / details.series.value, pair->shunt / details.shunt.value};
}

// The SWR at the frequency e^logX times the design's.
struct Response {
    Form form;
    double q;
    PartRatios ratios;

    double operator()(double logX) const
    {
        return scaledMismatch(form, q, ratios.series, ratios.shunt, std::exp(logX)).swr;
    }
};

double shown(double swr)
{
    return std::min(swr, plotSwrTop);
}

class CurveBuilder {
public:
    CurveBuilder(const Response& response, double f) : response_(response), f_(f) {}

    void add(double logX, double swr)
    {
        points_.push_back({f_ * std::exp(logX), std::min(swr, 2 * plotSwrTop)});
    }

    // The points after (a, swrA) up to and including (b, swrB): the step between them is halved,
    // and so are its halves in turn, while it is too tall to show as a straight line.
    void extend(double a, double swrA, double b, double swrB)
    {
        struct End {
            double logX;
            double swr;
            int splits;  // halvings left
        };
        std::vector<End> ends{{b, swrB, deepestSplit}};  // the next step's end last
        while (!ends.empty()) {
            const End end = ends.back();
            if (end.splits > 0 && std::abs(shown(swrA) - shown(end.swr)) > visibleStep) {
                const double middle = a + (end.logX - a) / 2;
                ends.back().splits = end.splits - 1;
                ends.push_back({middle, response_(middle), end.splits - 1});
                continue;
            }
            add(end.logX, end.swr);
            a = end.logX;
            swrA = end.swr;
            ends.pop_back();
        }
    }

    std::vector<CurvePoint> take() { return std::move(points_); }

private:
    Response response_;
    double f_;
    std::vector<CurvePoint> points_;
};

}  // namespace

std::optional<FrequencySpan> plotSpan(const NetworkDetails& d)
{
    if (!(d.f > 0))
        return std::nullopt;
    FrequencySpan span{d.f / minimumReach, d.f * minimumReach};
    for (const FormDetails* form : {&d.lowPass, &d.highPass}) {
        if (!form->band)
            continue;
        if (form->band->lower)
            span.lower = std::min(span.lower, *form->band->lower / spanMargin);
        if (form->band->upper)
            span.upper = std::max(span.upper, *form->band->upper * spanMargin);
    }
    if (!std::isnormal(span.lower) || !std::isnormal(span.upper))
        return std::nullopt;
    return span;
}

std::vector<CurvePoint> swrCurve(const NetworkDetails& d, Form form, CurveParts parts,
                                 const FrequencySpan& span)
{
    const std::optional<PartRatios> ratios = ratiosOf(d, form, parts);
    if (!ratios || !(d.f > 0))
        return {};
    const Response response{form, d.q, *ratios};
    CurveBuilder curve(response, d.f);
    // The even points fall on both sides of the frequencies where the curve may turn sharply
    // down, which are points themselves: the design frequency, where the exact design matches,
    // and the one where the parts built resonate (series and shunt reactances in the design's
    // ratio), near which the SWR of a pair of a narrow-band design dips.
    const double low = std::log(span.lower / d.f);
    const double high = std::log(span.upper / d.f);
    std::vector<double> knots{low, 0, high};
    const double resonance = -0.5 * (std::log(ratios->series) + std::log(ratios->shunt));
    if (resonance > low && resonance < high && resonance != 0)
        knots.insert(std::upper_bound(knots.begin(), knots.end(), resonance), resonance);
    double previous = low;
    double previousSwr = response(low);
    curve.add(previous, previousSwr);
    for (std::size_t k = 1; k < knots.size(); ++k) {
        const double from = knots[k - 1];
        const double width = knots[k] - from;
        const long steps = std::max(1L, std::lround(evenPoints * width / (high - low)));
        for (long i = 1; i <= steps; ++i) {
            const double logX =
                i == steps ? knots[k]
                           : from + width * static_cast<double>(i) / static_cast<double>(steps);
            const double swr = response(logX);
            curve.extend(previous, previousSwr, logX, swr);
            previous = logX;
            previousSwr = swr;
        }
    }
    return curve.take();
}

std::optional<CurveSummary> summarizeCurve(const NetworkDetails& d, Form form, CurveParts parts,
                                           std::span<const CurvePoint> curve)
{
    const std::optional<PartRatios> ratios = ratiosOf(d, form, parts);
    if (curve.empty() || !ratios)
        return std::nullopt;
    const Response response{form, d.q, *ratios};
    const auto logX = [&](const CurvePoint& p) { return std::log(p.megahertz / d.f); };
    // A point held at the ceiling is compared by its own SWR.
    const auto swrOf = [&](const CurvePoint& p) {
        return p.swr < 2 * plotSwrTop ? p.swr : response(logX(p));
    };
    const auto lowest = std::min_element(
        curve.begin(), curve.end(),
        [&](const CurvePoint& a, const CurvePoint& b) { return swrOf(a) < swrOf(b); });
    CurveSummary summary{{lowest->megahertz, swrOf(*lowest)}, std::nullopt};
    if (summary.lowest.swr > bandSwrLimit)
        return summary;
    // The band search the details take, from the lowest point, which lies within the band even
    // where the design frequency does not; an edge beyond the curve's span is left out.
    const std::optional<BandEdges> edges =
        bandAround(form, d.q, lowest->megahertz / d.f, ratios->series, ratios->shunt);
    if (!edges)
        return summary;
    FrequencyBand band;
    if (edges->lower && d.f * *edges->lower >= curve.front().megahertz)
        band.lower = d.f * *edges->lower;
    if (edges->upper && d.f * *edges->upper <= curve.back().megahertz)
        band.upper = d.f * *edges->upper;
    summary.band = band;
    return summary;
}

std::span<const AmateurBand> bandsWithin(const FrequencySpan& span)
{
    const auto* const first =
        std::find_if(amateurBands.begin(), amateurBands.end(),
                     [&](const AmateurBand& b) { return b.upper >= span.lower; });
    const auto* const last = std::find_if(
        first, amateurBands.end(), [&](const AmateurBand& b) { return b.lower > span.upper; });
    return {first, last};
}

std::optional<double> swrAt(const NetworkDetails& details, Form form, CurveParts parts,
                            double megahertz)
{
    const std::optional<PartRatios> ratios = ratiosOf(details, form, parts);
    if (!ratios)
        return std::nullopt;
    return scaledMismatch(form, details.q, ratios->series, ratios->shunt, megahertz / details.f)
        .swr;
}

}  // namespace tonvella
