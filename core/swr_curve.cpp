#include "core/swr_curve.h"

#include <algorithm>
#include <cmath>
#include <functional>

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
    const std::function<double(double frequencyRatio)>* swr;

    double operator()(double logX) const { return (*swr)(std::exp(logX)); }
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

// The SWR <= 2 bands with their margin, or absent for a frequency that is not positive.
std::optional<FrequencySpan> bandsSpan(double f, std::span<const std::optional<FrequencyBand>> all)
{
    if (!(f > 0))
        return std::nullopt;
    FrequencySpan bands{f, f};
    for (const std::optional<FrequencyBand>& band : all) {
        if (!band)
            continue;
        bands.lower = std::min(bands.lower, band->lower.value_or(f / openReach));
        bands.upper = std::max(bands.upper, band->upper.value_or(f * openReach));
    }
    const double margin = std::pow(bands.upper / bands.lower, spanMargin);
    return FrequencySpan{bands.lower / margin, bands.upper * margin};
}

std::array<std::optional<FrequencyBand>, 2> formBands(const NetworkDetails& d)
{
    return {d.lowPass.band, d.highPass.band};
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
    return plotSpan(d.f, formBands(d));
}

std::optional<FrequencySpan> widestSpan(const NetworkDetails& d)
{
    return widestSpan(d.f, formBands(d));
}

std::optional<FrequencySpan> plotSpan(double f, std::span<const std::optional<FrequencyBand>> bands)
{
    std::optional<FrequencySpan> span = bandsSpan(f, bands);
    if (!span)
        return std::nullopt;
    const auto* const band =
        std::find_if(amateurBands.begin(), amateurBands.end(),
                     [&](const AmateurBand& b) { return b.lower <= f && f <= b.upper; });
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

std::optional<FrequencySpan> widestSpan(double f,
                                        std::span<const std::optional<FrequencyBand>> bands)
{
    const std::optional<FrequencySpan> joint = bandsSpan(f, bands);
    const std::optional<FrequencySpan> opening = plotSpan(f, bands);
    if (!joint || !opening)
        return std::nullopt;
    const FrequencySpan hull{std::min(joint->lower, opening->lower),
                             std::max(joint->upper, opening->upper)};
    const double widening = std::pow(hull.upper / hull.lower, (zoomOutReach - 1) / 2);
    return drawable({hull.lower / widening, hull.upper * widening});
}

std::vector<CurvePoint> responseCurve(const std::function<double(double frequencyRatio)>& swr,
                                      double f, const FrequencySpan& span, double top,
                                      std::span<const double> turns)
{
    if (!(f > 0))
        return {};
    const Response response{&swr};
    CurveBuilder curve(response, f, top);
    // The even points fall on both sides of the frequencies where the curve may turn sharply
    // down, which are points themselves: f, and the turns the caller names.
    const double low = std::log(span.lower / f);
    const double high = std::log(span.upper / f);
    std::vector<double> knots{low, high};
    if (low < 0 && 0 < high)
        knots.insert(knots.begin() + 1, 0.0);
    for (const double turn : turns) {
        if (turn > low && turn < high && turn != 0 &&
            std::find(knots.begin(), knots.end(), turn) == knots.end())
            knots.insert(std::upper_bound(knots.begin(), knots.end(), turn), turn);
    }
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
            const double swrThere = response(logX);
            curve.extend(previous, previousSwr, logX, swrThere);
            previous = logX;
            previousSwr = swrThere;
        }
    }
    return curve.take();
}

std::vector<CurvePoint> swrCurve(const NetworkDetails& d, Form form, CurveParts parts,
                                 const FrequencySpan& span, double top)
{
    const std::optional<PartRatios> ratios = ratiosOf(d, form, parts);
    if (!ratios || !(d.f > 0))
        return {};
    const double q = d.q;
    const PartRatios r = *ratios;
    const std::function<double(double)> swr = [form, q, r](double ratio) {
        return scaledMismatch(form, q, r.series, r.shunt, ratio).swr;
    };
    // Beside the design frequency, where the exact design matches, the frequency where the parts
    // built resonate (series and shunt reactances in the design's ratio), near which the SWR of a
    // pair of a narrow-band design dips.
    const std::array<double, 1> resonance{-0.5 * (std::log(r.series) + std::log(r.shunt))};
    return responseCurve(swr, d.f, span, top, resonance);
}

std::optional<CurveSummary> summarizeCurve(const NetworkDetails& d, Form form, CurveParts parts,
                                           std::span<const CurvePoint> curve)
{
    const std::optional<PartRatios> ratios = ratiosOf(d, form, parts);
    if (curve.empty() || !ratios)
        return std::nullopt;
    const double q = d.q;
    const PartRatios r = *ratios;
    const std::function<double(double)> swr = [form, q, r](double ratio) {
        return scaledMismatch(form, q, r.series, r.shunt, ratio).swr;
    };
    const Response response{&swr};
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
