#include "core/network_response.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace tonvella {

// With r = Rhi/Rlo = 1 + q², series reactance s·Rlo and shunt susceptance g/Rlo, the reflection at
// the Rhi side is N/D with N = sg − q² + j(s − g) and D = 2 + q² − sg + j(s + g). In a low-pass
// form s = q·σ and g = q·τ, where σ and τ are the ratios of the built reactance and susceptance to
// the design's at f; dividing by q leaves
//     N/q = q(στ − 1) + j(σ − τ),   D/q = 2/q + q(1 − στ) + j(σ + τ),
// and |D|² − |N|² = 4(1 + 1/q²) exactly, so that SWR = (|D| + |N|)² / (4(1 + 1/q²)) needs no
// difference of nearly equal numbers. A high-pass form gives the same magnitudes.
namespace {

// |N|/q and |D|/q of the reflection N/D, and the SWR they give.
struct Reflection {
    double n;
    double d;
    double swr;  // NaN where it leaves the range of doubles
};

Reflection reflection(Form form, double q, double seriesRatio, double shuntRatio,
                      double frequencyRatio)
{
    const auto [sigma, tau, offset] = detuning(form, seriesRatio, shuntRatio, frequencyRatio);
    const double n = std::hypot(q * offset, sigma - tau);
    const double d = std::hypot(2 / q - q * offset, sigma + tau);
    const double sum = n + d;
    const double swr = std::max(1.0, sum * sum / (4 * (1 + 1 / (q * q))));
    return {n, d, swr};
}

}  // namespace

double scaledSwr(Form form, double q, double seriesRatio, double shuntRatio, double frequencyRatio)
{
    const double swr = reflection(form, q, seriesRatio, shuntRatio, frequencyRatio).swr;
    return std::isnan(swr) ? std::numeric_limits<double>::infinity() : swr;
}

Mismatch scaledMismatch(Form form, double q, double seriesRatio, double shuntRatio,
                        double frequencyRatio)
{
    const auto [n, d, swr] = reflection(form, q, seriesRatio, shuntRatio, frequencyRatio);
    if (std::isnan(swr))
        return {std::numeric_limits<double>::infinity(), std::nullopt};
    if (n == 0 || !std::isfinite(d))
        return {swr, std::nullopt};
    return {swr, std::max(0.0, 20 * (std::log10(d) - std::log10(n)))};
}

}  // namespace tonvella
