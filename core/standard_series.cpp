#include "core/standard_series.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace tonvella {

namespace {

constexpr std::array<int, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// digits × 10^power as the double nearest the decimal value, in every decade: 8.2e-3 comes out
// as the double nearest 0.0082, and values beyond the doubles as 0 or +inf.
double standardValue(int digits, int power)
{
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%de%d", digits, power);
    return std::strtod(text.data(), nullptr);
}

std::optional<double> normal(double value)
{
    if (std::isnormal(value))
        return value;
    return std::nullopt;
}

// The power of ten p with 10·10^p <= magnitude < 100·10^p, the decade of two-digit values that
// holds the magnitude; log10 is only a first guess near the powers of ten.
int decadeOf(double magnitude)
{
    int p = static_cast<int>(std::floor(std::log10(magnitude))) - 1;
    if (standardValue(10, p) > magnitude)
        --p;
    else if (standardValue(10, p + 1) <= magnitude)
        ++p;
    return p;
}

}  // namespace

std::span<const int> standardDigits(StandardSeries series)
{
    if (series == StandardSeries::E12)
        return e12;
    return e24;
}

StandardNeighbours standardNeighbours(double value, StandardSeries series)
{
    const double magnitude = std::fabs(value);
    if (!std::isfinite(magnitude) || magnitude == 0)
        return {};
    const int p = decadeOf(magnitude);
    const std::span<const int> digits = standardDigits(series);

    // The largest standard value not above the magnitude, and the smallest not below it; the
    // decade's first value is not above it, and the next decade's first is above it.
    std::optional<double> below = standardValue(digits.front(), p);
    std::optional<double> above = standardValue(digits.front(), p + 1);
    for (const int d : digits) {
        const double candidate = standardValue(d, p);
        if (candidate <= magnitude)
            below = candidate;
        if (candidate >= magnitude) {
            above = candidate;
            break;
        }
    }
    const double sign = std::copysign(1.0, value);
    const auto signedNormal = [sign](std::optional<double> v) {
        return v ? normal(sign * *v) : std::nullopt;
    };
    return {signedNormal(below), signedNormal(above)};
}

}  // namespace tonvella
