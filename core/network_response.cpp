#include "core/network_response.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/design.h"

namespace tonvella {

namespace {

using Complex = std::complex<double>;

constexpr Complex j{0, 1};

// Reactive impedances at ω (Mrad/s): µH and pF give ohms.
Complex inductor(double microhenries, double w)
{
    return j * (w * microhenries);
}

Complex capacitor(double picofarads, double w)
{
    return -j * (picofaradScale / (w * picofarads));
}

Complex parallel(Complex a, Complex b)
{
    return 1.0 / (1.0 / a + 1.0 / b);
}

double reflection(Complex z, double rs)
{
    return std::abs((z - rs) / (z + rs));
}

}  // namespace

Complex inputImpedance(const BuiltNetwork& n, double f)
{
    const double w = angularFrequency(f);
    const bool lowPass = n.form == Form::LowPass;
    const Complex series = lowPass ? inductor(n.series, w) : capacitor(n.series, w);
    const Complex shunt = lowPass ? capacitor(n.shunt, w) : inductor(n.shunt, w);
    if (n.orientation == DiagramPair::GeneratorSide)
        return parallel(shunt, series + n.rl);
    return series + parallel(shunt, n.rl);
}

double standingWaveRatio(Complex z, double rs)
{
    const double gamma = reflection(z, rs);
    return (1 + gamma) / (1 - gamma);
}

std::optional<double> returnLoss(Complex z, double rs)
{
    const double gamma = reflection(z, rs);
    if (gamma == 0)
        return std::nullopt;
    return -20 * std::log10(gamma);
}

// With r = Rhi/Rlo = 1 + q², series reactance s·Rlo and shunt susceptance g/Rlo, the reflection at
// the Rhi side is N/D with N = sg − q² + j(s − g) and D = 2 + q² − sg + j(s + g). In a low-pass
// form s = q·σ and g = q·τ, where σ and τ are the ratios of the built reactance and susceptance to
// the design's at f; dividing by q leaves
//     N/q = q(στ − 1) + j(σ − τ),   D/q = 2/q + q(1 − στ) + j(σ + τ),
// and |D|² − |N|² = 4(1 + 1/q²) exactly, so that SWR = (|D| + |N|)² / (4(1 + 1/q²)) needs no
// difference of nearly equal numbers. A high-pass form gives the same magnitudes.
Mismatch scaledMismatch(Form form, double q, double seriesRatio, double shuntRatio, double x)
{
    const bool lowPass = form == Form::LowPass;
    const double sigma = lowPass ? seriesRatio * x : 1 / (seriesRatio * x);
    const double tau = lowPass ? shuntRatio * x : 1 / (shuntRatio * x);
    // στ − 1 without losing the small difference at the design point, where x is near 1.
    const double detuning = std::fma(sigma, tau, -1.0);
    const double n = std::hypot(q * detuning, sigma - tau);
    const double d = std::hypot(2 / q - q * detuning, sigma + tau);
    const double sum = n + d;
    const double swr = std::max(1.0, sum * sum / (4 * (1 + 1 / (q * q))));
    if (std::isnan(swr))
        return {std::numeric_limits<double>::infinity(), std::nullopt};
    if (n == 0 || !std::isfinite(d))
        return {swr, std::nullopt};
    return {swr, std::max(0.0, 20 * (std::log10(d) - std::log10(n)))};
}

}  // namespace tonvella
