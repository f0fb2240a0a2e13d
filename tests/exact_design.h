#pragma once

// The design worked in long double, whose range and precision reach far beyond a double's: what
// the core tests and the fuzz target hold the program's results against.
#include <array>
#include <cmath>
#include <limits>

namespace tonvella::exact {

using Wide = long double;

// The square of any double, and its reciprocal, must be a normal long double.
static_assert(std::numeric_limits<Wide>::max_exponent >=
              4 * std::numeric_limits<double>::max_exponent);
static_assert(std::numeric_limits<Wide>::digits > std::numeric_limits<double>::digits);

// The program's own π, not the true one.
inline constexpr Wide pi = 3.141592654L;
inline constexpr Wide picofaradScale = 1000000.0L;

// A result is written with five significant digits: half a unit of the fifth, relative.
inline constexpr Wide rounding = 5e-5L;

struct Inputs {
    Wide f;    // MHz
    Wide rHi;  // the larger resistance, ohms
    Wide rLo;  // the smaller
};

// L, C, L1 and C1 in µH and pF, grouped as the program groups them.
inline std::array<Wide, 4> results(const Inputs& x)
{
    const Wide w = x.f * (pi * 2);
    const Wide d = x.rHi - x.rLo;
    return {std::sqrt(d * x.rLo) / w, std::sqrt(d / x.rLo) * (picofaradScale / (x.rHi * w)),
            std::sqrt(x.rLo / d) * (x.rHi / w), picofaradScale / (std::sqrt(d * x.rLo) * w)};
}

// Every product, quotient and difference on the way to the results.
inline std::array<Wide, 9> intermediates(const Inputs& x)
{
    const Wide w = x.f * (pi * 2);
    const Wide d = x.rHi - x.rLo;
    return {w,         d,         d * x.rLo,
            d / x.rLo, x.rHi * w, picofaradScale / (x.rHi * w),
            x.rLo / d, x.rHi / w, std::sqrt(d * x.rLo) * w};
}

// How a value lies against the normal doubles, with a margin for the few roundings of the
// program's double computation: near a bound either answer is right.
enum class Fit { Inside, AtTheEdge, Outside };

inline Fit fit(Wide value)
{
    constexpr Wide margin = 1e-12L;
    constexpr Wide lowest = std::numeric_limits<double>::min();
    constexpr Wide highest = std::numeric_limits<double>::max();
    const Wide magnitude = std::abs(value);
    if (magnitude > lowest * (1 + margin) && magnitude < highest * (1 - margin))
        return Fit::Inside;
    if (magnitude < lowest * (1 - margin) || magnitude > highest * (1 + margin))
        return Fit::Outside;
    return Fit::AtTheEdge;
}

// The worst fit of the intermediates and the results: whether doubles carry the design through.
inline Fit fitOfDesign(const Inputs& x)
{
    Fit worst = Fit::Inside;
    auto take = [&worst](Wide value) {
        const Fit one = fit(value);
        if (one > worst)
            worst = one;
    };
    for (const Wide value : intermediates(x))
        take(value);
    for (const Wide value : results(x))
        take(value);
    return worst;
}

// Whether a result as shown, read back, is the exact value written with five significant digits.
inline bool withinRounding(Wide shown, Wide exactValue)
{
    return std::abs(shown - exactValue) <= rounding * std::abs(exactValue);
}

}  // namespace tonvella::exact
