#include "core/swr_band.h"

#include <cmath>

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
    return scaledMismatch(p.form, p.q, p.seriesRatio, p.shuntRatio, frequencyRatio).swr <=
           bandSwrLimit;
}

// The SWR of an L-section has one minimum across frequency (at the design frequency for the
// exact parts) and grows on either side of it, so where the design frequency lies within the
// band, the edge is the one crossing met by stepping out from it by factors of two and then
// halving the last step. Steps stop where the ratio leaves the normal doubles: the form then
// passes on to DC or upwards.
std::optional<double> edge(const Parts& parts, double step)
{
    double in = 1;
    double out = in * step;
    while (inside(parts, out)) {
        in = out;
        out *= step;
        if (!std::isnormal(out))
            return std::nullopt;
    }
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
    SwrBand band{edge(parts, 0.5), edge(parts, 2)};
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
