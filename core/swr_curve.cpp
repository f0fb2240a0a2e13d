#include "core/swr_curve.h"

#include <algorithm>
#include <cmath>

#include "core/swr_band.h"

namespace tonvella {

namespace {

// The margin on either side of the bands, as a share of their joint width on the axis.
constexpr double spanMargin = 0.5;
// Where a form's band has no edge on a side, it is taken to reach this factor beyond f.
constexpr double openReach = 3;
// The amateur band holding f is at least this share of the opening axis.
constexpr double bandShare = 0.1;
// The widest zoom, as a multiple of the width of the bands' and the opening span's hull.
constexpr double zoomOutReach = 4;

// Points spread evenly over the span's logarithm, before any are added where the curve is steep.
constexpr int evenPoints = 400;
// Two neighbouring points are split while the SWR the plot shows between them differs by more
// than this share of the plot's height: under a pixel's corner.
constexpr double visibleShare = 1.0 / 200;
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

class CurveBuilder {
public:
    CurveBuilder(const Response& response, double f, double top)
        : response_(response), f_(f), top_(top), visibleStep_((top - 1) * visibleShare)
    {
    }

    void add(double logX, double swr)
    {
        points_.push_back({f_ * std::exp(logX), std::min(swr, curveCeiling)});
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
            if (end.splits > 0 && std::abs(shown(swrA) - shown(end.swr)) > visibleStep_) {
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
    double shown(double swr) const { return std::min(swr, top_); }

    Response response_;
    double f_;
    double top_;
    double visibleStep_;
    std::vector<CurvePoint> points_;
};

// Both forms' SWR <= 2 bands with their margin, or absent for a frequency that is not positive.
std::optional<FrequencySpan> bandsSpan(const NetworkDetails& d)
{
    if (!(d.f > 0))
        return std::nullopt;
    FrequencySpan bands{d.f, d.f};
    for (const FormDetails* form : {&d.lowPass, &d.highPass}) {
        if (!form->band)
            continue;
        bands.lower = std::min(bands.lower, form->band->lower.value_or(d.f / openReach));
        bands.upper = std::max(bands.upper, form->band->upper.value_or(d.f * openReach));
    }
    const double margin = std::pow(bands.upper / bands.lower, spanMargin);
    return FrequencySpan{bands.lower / margin, bands.upper * margin};
}

std::optional<FrequencySpan> drawable(const FrequencySpan& span)
{
    if (!std::isnormal(span.lower) || !std::isnormal(span.upper) || !(span.upper > span.lower))
        return std::nullopt;
    return span;
}

}  // namespace

std::optional<FrequencySpan> plotSpan(const NetworkDetails& d)
{
    std::optional<FrequencySpan> span = bandsSpan(d);
    if (!span)
        return std::nullopt;
    const auto* const band =
        std::find_if(amateurBands.begin(), amateurBands.end(),
                     [&](const AmateurBand& b) { return b.lower <= d.f && d.f <= b.upper; });
    if (band != amateurBands.end()) {
        const double bandWidth = std::log(band->upper / band->lower);
        const double widest = bandWidth / bandShare;
        if (std::log(span->upper / span->lower) > widest) {
            const double middle = std::sqrt(band->lower * band->upper);
            const double half = std::exp(widest / 2);
            span = FrequencySpan{middle / half, middle * half};
        }
    }
    return drawable(*span);
}

std::optional<FrequencySpan> widestSpan(const NetworkDetails& d)
{
    const std::optional<FrequencySpan> bands = bandsSpan(d);
    const std::optional<FrequencySpan> opening = plotSpan(d);
    if (!bands || !opening)
        return std::nullopt;
    const FrequencySpan hull{std::min(bands->lower, opening->lower),
                             std::max(bands->upper, opening->upper)};
    const double widening = std::pow(hull.upper / hull.lower, (zoomOutReach - 1) / 2);
    return drawable({hull.lower / widening, hull.upper * widening});
}

std::vector<CurvePoint> swrCurve(const NetworkDetails& d, Form form, CurveParts parts,
                                 const FrequencySpan& span, double top)
{
    const std::optional<PartRatios> ratios = ratiosOf(d, form, parts);
    if (!ratios || !(d.f > 0))
        return {};
    const Response response{form, d.q, *ratios};
    CurveBuilder curve(response, d.f, top);
    // The even points fall on both sides of the frequencies where the curve may turn sharply
    // down, which are points themselves: the design frequency, where the exact design matches,
    // and the one where the parts built resonate (series and shunt reactances in the design's
    // ratio), near which the SWR of a pair of a narrow-band design dips.
    const double low = std::log(span.lower / d.f);
    const double high = std::log(span.upper / d.f);
    std::vector<double> knots{low, high};
    if (low < 0 && 0 < high)
        knots.insert(knots.begin() + 1, 0.0);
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
        return p.swr < curveCeiling ? p.swr : response(logX(p));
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
