#include "core/swr_band.h"

#include <cmath>

namespace tonvella {

namespace {

bool inside(Form form, double q, double frequencyRatio)
{
    return scaledMismatch(form, q, 1, 1, frequencyRatio).swr <= bandSwrLimit;
}

// From the design frequency (ratio 1, where SWR is 1) the SWR only grows on either side, so the
// edge is the one crossing met by stepping out by factors of two and then halving the last step.
// Steps stop where the ratio leaves the normal doubles: the form then passes on to DC or upwards.
std::optional<double> edge(Form form, double q, double step)
{
    double in = 1;
    double out = in * step;
    while (inside(form, q, out)) {
        in = out;
        out *= step;
        if (!std::isnormal(out))
            return std::nullopt;
    }
    for (;;) {
        const double middle = in + (out - in) / 2;
        if (middle == in || middle == out)
            return in;
        (inside(form, q, middle) ? in : out) = middle;
    }
}

}  // namespace

SwrBand swrBand(Form form, double q, double excess)
{
    SwrBand band{edge(form, q, 0.5), edge(form, q, 2)};
    if (std::fabs(excess) < unplacedExcess) {
        if (form == Form::LowPass) {
            band.lower.reset();
            band.lowerUnplaced = true;
        } else {
            band.upper.reset();
            band.upperUnplaced = true;
        }
    }
    return band;
}

}  // namespace tonvella
