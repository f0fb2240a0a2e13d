#include "core/design.h"

#include <cmath>
#include <concepts>

namespace tonvella {

namespace {

// π to ten significant digits; the results are defined with this value, not the true π.
constexpr double pi = 3.141592654;

// Every value is tested, with no branch for each: they are nearly always all normal.
bool allNormal(std::same_as<double> auto... values)
{
    return (static_cast<unsigned>(std::isnormal(values)) & ...) != 0;
}

// Whether every intermediate of design(), grouped as it groups them, is a normal double (the square
// root of a normal double is normal).
bool intermediatesStayNormal(double f, double rHi, double rLo)
{
    const double w = angularFrequency(f);
    const double d = rHi - rLo;
    const double seriesReactance = std::sqrt(d * rLo);
    return allNormal(w, d, d * rLo, d / rLo, rHi * w, picofaradScale / (rHi * w), rLo / d, rHi / w,
                     seriesReactance * w);
}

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

// Both steps are inlined here, so that each intermediate is worked out once for the check and the
// design alike.
[[gnu::flatten]] std::optional<Network> normalDesign(double f, double rHi, double rLo)
{
    if (!intermediatesStayNormal(f, rHi, rLo))
        return std::nullopt;
    const Network n = design(f, rHi, rLo);
    if (!allNormal(n.L, n.C, n.L1, n.C1))
        return std::nullopt;
    return n;
}

}  // namespace tonvella
