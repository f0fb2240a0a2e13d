#pragma once

// The tests' one circuit model of an L-section: plain complex impedances of the parts as the
// schematics show them, the load at one end and the generator at the other. What the core tests,
// the window tests and the fuzz target hold the program's network figures against.
#include <cmath>
#include <complex>
#include <numbers>
#include <optional>

namespace tonvella::circuit {

using Impedance = std::complex<double>;

// ω in rad/s for f in MHz: with the true π, or with the π of ten digits the program designs with,
// for comparisons so fine that the 1e-10 between them would show.
inline double omega(double megahertz)
{
    return 2 * std::numbers::pi * megahertz * 1e6;
}
inline double programOmega(double megahertz)
{
    return 2 * 3.141592654 * megahertz * 1e6;
}

// A part at ω, with a series loss resistance in ohms.
inline Impedance inductor(double microhenries, double w, double loss = 0)
{
    return {loss, w * microhenries * 1e-6};
}
inline Impedance capacitor(double picofarads, double w, double loss = 0)
{
    return {loss, -1 / (w * picofarads * 1e-12)};
}

inline Impedance parallel(Impedance a, Impedance b)
{
    return a * b / (a + b);
}

// What the generator sees with the shunt part across the generator (shunt ∥ (series + RL)), or
// across the load (series + (shunt ∥ RL)).
inline Impedance seenByGenerator(bool shuntAtGenerator, Impedance series, Impedance shunt,
                                 double rl)
{
    return shuntAtGenerator ? parallel(shunt, series + rl) : series + parallel(shunt, rl);
}

// An L-section as built: low-pass (series L in µH, shunt C in pF) or high-pass (series C1 in pF,
// shunt L1 in µH), between a generator of resistance rs and a load rl; the shunt part sits across
// the larger.
struct Section {
    bool lowPass;
    double series;
    double shunt;
    double rs;
    double rl;
};

inline Impedance inputImpedance(const Section& s, double w)
{
    const Impedance series = s.lowPass ? inductor(s.series, w) : capacitor(s.series, w);
    const Impedance shunt = s.lowPass ? capacitor(s.shunt, w) : inductor(s.shunt, w);
    return seenByGenerator(s.rs > s.rl, series, shunt, s.rl);
}

inline double reflection(Impedance z, double rs)
{
    return std::abs((z - rs) / (z + rs));
}

inline double standingWaveRatio(Impedance z, double rs)
{
    const double gamma = reflection(z, rs);
    return (1 + gamma) / (1 - gamma);
}

// In dB; absent for a perfect match.
inline std::optional<double> returnLoss(Impedance z, double rs)
{
    const double gamma = reflection(z, rs);
    if (gamma == 0)
        return std::nullopt;
    return -20 * std::log10(gamma);
}

inline double swrAt(const Section& s, double w)
{
    return standingWaveRatio(inputImpedance(s, w), s.rs);
}

// The SWR the generator sees at f in MHz, with the π of ten digits the program designs with.
inline double swrAtMegahertz(const Section& s, double megahertz)
{
    return swrAt(s, programOmega(megahertz));
}

}  // namespace tonvella::circuit
