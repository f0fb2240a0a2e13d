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

bool inside(const Parts& p, double frequencyRatio)
{
    return scaledSwr(p.form, p.q, p.seriesRatio, p.shuntRatio, frequencyRatio) <= bandSwrLimit;
}

// The SWR of an L-section has one minimum across frequency (at the design frequency for the
// exact parts) and grows on either side of it, so where the design frequency lies within the
// band, the edge is its one crossing on that side. It lies between the last power of two inside
// and the first outside, found by doubling the exponent and then halving its step (a form of low
// Q reaches far beyond 2^100); the bracket is then halved down to adjacent doubles. Where the
// farthest normal power of two is still inside, the form passes on to DC or upwards.
std::optional<double> edge(const Parts& parts, bool upwards)
{
    const int farthest = upwards ? std::numeric_limits<double>::max_exponent - 1
                                 : 1 - std::numeric_limits<double>::min_exponent;
    const auto power = [upwards](int k) { return std::ldexp(1.0, upwards ? k : -k); };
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
    for (;;) {
        const double middle = in + (out - in) / 2;
        if (middle == in || middle == out)
            return in;
        (inside(parts, middle) ? in : out) = middle;
    }
}

}  // namespace

std::optional<SwrBand> swrBand(Form form, double q, double excess, double seriesRatio,
                               double shuntRatio)
{
    const Parts parts{form, q, seriesRatio, shuntRatio};
    if (!inside(parts, 1))
        return std::nullopt;
    SwrBand band{edge(parts, false), edge(parts, true)};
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
    return band;
}

}  // namespace tonvella
