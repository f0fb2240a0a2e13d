#include "core/standard_series.h"

#include <array>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <limits>

namespace tonvella {

namespace {

constexpr std::array<int, 12> e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
constexpr std::array<int, 24> e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                  33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

// The powers of ten that doubles hold exactly.
constexpr std::array<double, 23> exactPowersOfTen = [] {
    std::array<double, 23> powers{};
    double power = 1;
    for (double& p : powers) {
        p = power;
        power *= 10;
    }
    return powers;
}();

// digits × 10^power as the double nearest the decimal value, in every decade: 8.2e-3 comes out
// as the double nearest 0.0082, and values beyond the doubles as 0 or +inf. Within 10^±22 one
// multiplication or division of exact operands rounds once, to that nearest double; beyond, the
// decimal text is read.
double standardValue(int digits, int power)
{
    const auto k = static_cast<std::size_t>(power < 0 ? -power : power);
    if (k < exactPowersOfTen.size())
        return power < 0 ? digits / exactPowersOfTen[k] : digits * exactPowersOfTen[k];
    std::array<char, 16> text{};
    std::snprintf(text.data(), text.size(), "%de%d", digits, power);
    return std::strtod(text.data(), nullptr);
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

double standardTolerance(StandardSeries series)
{
    return series == StandardSeries::E12 ? 0.10 : 0.05;
}

std::vector<double> standardValuesNear(double value, StandardSeries series)
{
    if (!(value > 0) || !std::isfinite(value))
        return {};
    // The window's ends, kept within the normal doubles; values beyond them are left out anyway.
    const double lowest = std::fmax(value / standardWindow, std::numeric_limits<double>::min());
    const double highest = std::fmin(value * standardWindow, std::numeric_limits<double>::max());
    const std::span<const int> digits = standardDigits(series);
    std::vector<double> values;
    values.reserve(2 * digits.size() + 1);
    for (int p = decadeOf(lowest); p <= decadeOf(highest); ++p)
        for (const int d : digits) {
            const double candidate = standardValue(d, p);
            if (candidate >= lowest && candidate <= highest && std::isnormal(candidate))
                values.push_back(candidate);
        }
    return values;
}

}  // namespace tonvella
