#include "core/design.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace tonvella {

namespace {

// π to ten significant digits, the value the calculator's results have always been given with.
constexpr double pi = 3.141592654;

}  // namespace

double angularFrequency(double f)
{
    return f * (pi * 2);
}

Network design(double f, double rHi, double rLo)
{
    const double w = angularFrequency(f);
    const double d = rHi - rLo;
    const double seriesReactance = std::sqrt(d * rLo);
    return {
        .L = seriesReactance / w,
        .C = std::sqrt(d / rLo) * (picofaradScale / (rHi * w)),
        .L1 = std::sqrt(rLo / d) * (rHi / w),
        .C1 = picofaradScale / (seriesReactance * w),
    };
}

bool designStaysNormal(double f, double rHi, double rLo)
{
    const double w = angularFrequency(f);
    const double d = rHi - rLo;
    const double seriesReactance = std::sqrt(d * rLo);
    const std::array intermediates{w,       d,       d * rLo,
                                   d / rLo, rHi * w, picofaradScale / (rHi * w),
                                   rLo / d, rHi / w, seriesReactance * w};
    return std::ranges::all_of(intermediates, [](double value) { return std::isnormal(value); });
}

}  // namespace tonvella
