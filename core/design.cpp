#include "core/design.h"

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

}  // namespace tonvella
