#include "core/swr_band.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tonvella {

namespace {

struct Parts {
    Form form;
    double q;
    double seriesRatio;
    double shuntRatio;
};

double swrAt(const Parts& p, double frequencyRatio)
{
    return scaledSwr(p.form, p.q, p.seriesRatio, p.shuntRatio, frequencyRatio);
}

bool inside(const Parts& p, double frequencyRatio)
{
    return swrAt(p, frequencyRatio) <= bandSwrLimit;
}

// Where the SWR crosses the limit between a point inside and one outside, within a relative
// margin: every point from `in` up to `inside` is inside, every one from `outside` on is outside.
struct Zone {
    bool found = false;
    double inside = 0;
    double outside = 0;
};

// Between two powers of two the SWR is smooth: a few steps of the Illinois form of regula falsi on
// SWR − 2 close in on the crossing, and the zone around it is then checked at both its ends. Only
// the rounding of the SWR right at the crossing can make the test waver, so the halving, told
// where the zone lies, tests only the points within it and ends on the same adjacent doubles.
Zone crossingZone(const Parts& parts, double in, double out)
{
    const double toOut = out > in ? 1 : -1;
    double a = in;
    double b = out;
    double gA = swrAt(parts, a) - bandSwrLimit;
    double gB = swrAt(parts, b) - bandSwrLimit;
    int kept = 0;  // how many steps in a row kept the same end, signed by the end
    constexpr int steps = 10;
    for (int step = 0; step < steps && std::isfinite(gB); ++step) {
        const double x = a + (b - a) * (gA / (gA - gB));
        // Strictly between the ends, which also stops on a NaN.
        const bool between = (x - a) * toOut > 0 && (b - x) * toOut > 0;
        if (!between)
            break;
        const double g = swrAt(parts, x) - bandSwrLimit;
        if (g <= 0) {
            a = x;
            gA = g;
            kept = std::max(kept, 0) + 1;
            if (kept > 1)
                gB /= 2;
        } else {
            b = x;
            gB = g;
            kept = std::min(kept, 0) - 1;
            if (kept < -1)
                gA /= 2;
        }
    }
    constexpr double margin = 0x1p-40;  // some thousand units in the last place
    Zone zone{true, a - toOut * margin * a, b + toOut * margin * b};
    if ((zone.inside - in) * toOut <= 0)
        zone.inside = in;
    else if (!inside(parts, zone.inside))
        return {};
    if ((zone.outside - out) * toOut >= 0)
        zone.outside = out;
    else if (inside(parts, zone.outside))
        return {};
    return zone;
}

// The SWR of an L-section has one minimum across frequency (at the design frequency for the
// exact parts) and grows on either side of it, so where a frequency lies within the band, the
// edge is its one crossing on that side. It lies between the last power of two times that
// frequency inside and the first outside, found by doubling the exponent and then halving its
// step (a form of low Q reaches far beyond 2^100); the bracket is then halved down to adjacent
// doubles. Where the farthest normal such multiple is still inside, the form passes on to DC or
// upwards.
std::optional<double> edge(const Parts& parts, double from, bool upwards)
{
    const int exponent = std::ilogb(from);
    const int farthest =
        std::max(1, upwards ? std::numeric_limits<double>::max_exponent - 1 - exponent
                            : 1 - std::numeric_limits<double>::min_exponent + exponent);
    const auto power = [from, upwards](int k) { return std::ldexp(from, upwards ? k : -k); };
    int lastInside = 0;
    int firstOutside = 1;
    while (inside(parts, power(firstOutside))) {
        if (firstOutside == farthest)
            return std::nullopt;
        lastInside = firstOutside;
        firstOutside = std::min(2 * firstOutside, farthest);
    }
    while (firstOutside - lastInside > 1) {
        const int k = lastInside + (firstOutside - lastInside) / 2;
        (inside(parts, power(k)) ? lastInside : firstOutside) = k;
    }
    double in = power(lastInside);
    double out = power(firstOutside);
    const Zone zone = crossingZone(parts, in, out);
    const double toOut = out > in ? 1 : -1;
    for (;;) {
        const double middle = in + (out - in) / 2;
        if (middle == in || middle == out)
            return in;
        const bool known = zone.found && ((middle - zone.inside) * toOut <= 0 ||
                                          (middle - zone.outside) * toOut >= 0);
        const bool isInside = known ? (middle - zone.inside) * toOut <= 0 : inside(parts, middle);
        (isInside ? in : out) = middle;
    }
}

}  // namespace

std::optional<SwrBand> swrBand(Form form, double q, double excess, double seriesRatio,
                               double shuntRatio)
{
    std::optional<SwrBand> found = bandAround(form, q, 1, seriesRatio, shuntRatio);
    if (!found)
        return std::nullopt;
    SwrBand& band = *found;
    if (std::fabs(excess) < unplacedExcess) {
        // Exactly 2 passes on; only near it is the edge in doubt.
        const bool unplaced = excess != 0;
        if (form == Form::LowPass) {
            band.lower.reset();
            band.lowerUnplaced = unplaced;
        } else {
            band.upper.reset();
            band.upperUnplaced = unplaced;
        }
    }
    return found;
}

std::optional<BandEdges> bandAround(Form form, double q, double frequencyRatio, double seriesRatio,
                                    double shuntRatio)
{
    const Parts parts{form, q, seriesRatio, shuntRatio};
    if (!std::isnormal(frequencyRatio) || frequencyRatio < 0 || !inside(parts, frequencyRatio))
        return std::nullopt;
    return BandEdges{edge(parts, frequencyRatio, false), edge(parts, frequencyRatio, true)};
}

}  // namespace tonvella
