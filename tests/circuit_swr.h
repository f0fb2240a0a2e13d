#pragma once

// The tests' own circuit of an L-section, worked in long double with the program's π: what the
// curves of the frequency response are held against.
#include <complex>

#include "core/network_response.h"
#include "tests/exact_design.h"

namespace tonvella {

// The SWR the generator sees at f (MHz) through a series part and a shunt part (µH or pF) of a
// form, with the shunt part across the larger of the two resistances.
inline long double circuitSwr(Form form, double series, double shunt, double rs, double rl,
                              double f)
{
    using Complex = std::complex<long double>;
    const long double w = 2 * exact::pi * f;
    const auto inductor = [&](long double uh) { return Complex(0, w * uh); };
    const auto capacitor = [&](long double pf) {
        return Complex(0, -exact::picofaradScale / (w * pf));
    };
    const Complex zSeries = form == Form::LowPass ? inductor(series) : capacitor(series);
    const Complex zShunt = form == Form::LowPass ? capacitor(shunt) : inductor(shunt);
    const auto parallel = [](Complex a, Complex b) { return a * b / (a + b); };
    const Complex z = rs > rl ? parallel(zShunt, zSeries + static_cast<long double>(rl))
                              : zSeries + parallel(zShunt, static_cast<long double>(rl));
    const long double gamma =
        std::abs((z - static_cast<long double>(rs)) / (z + static_cast<long double>(rs)));
    return (1 + gamma) / (1 - gamma);
}

}  // namespace tonvella
