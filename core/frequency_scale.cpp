#include "core/frequency_scale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "core/engineering_text.h"

namespace tonvella {

namespace {

// The units of hertz from yocto to yotta, as powers of ten of the hertz.
struct Unit {
    int power;
    const char* name;
};
constexpr std::array units{
    Unit{-24, "yHz"}, Unit{-21, "zHz"}, Unit{-18, "aHz"}, Unit{-15, "fHz"}, Unit{-12, "pHz"},
    Unit{-9, "nHz"},  Unit{-6, "µHz"},  Unit{-3, "mHz"},  Unit{0, "Hz"},    Unit{3, "kHz"},
    Unit{6, "MHz"},   Unit{9, "GHz"},   Unit{12, "THz"},  Unit{15, "PHz"},  Unit{18, "EHz"},
    Unit{21, "ZHz"},  Unit{24, "YHz"},
};
constexpr int megahertzPower = 6;

// m·10^k, formed so that 10^k is exact where it can be and the product rounds once.
double step(double m, int k)
{
    return k >= 0 ? m * std::pow(10.0, k) : m / std::pow(10.0, -k);
}

// The smallest relative step between labels that doubles still tell apart after the scaling to
// the unit, with a margin for the rounding of each label's place.
constexpr double finestRelativeStep = 1e-13;

}  // namespace

std::optional<FrequencyScale> frequencyScale(const FrequencySpan& span, int maxLabels,
                                             std::string_view separator)
{
    if (!(span.lower > 0) || !(span.upper > span.lower) || !std::isfinite(span.upper))
        return std::nullopt;
    maxLabels = std::max(maxLabels, 2);
    // The unit in which the span's middle (on the logarithmic axis) has one to three digits.
    const double middle = std::sqrt(span.lower) * std::sqrt(span.upper);
    // (A middle a rounding below a power of a thousand counts as that power.)
    constexpr double rounding = 1e-9;
    const int wanted =
        megahertzPower + static_cast<int>(std::floor(std::log10(middle) / 3 + rounding)) * 3;
    const Unit unit = wanted < units.front().power ? units.front()
                      : wanted > units.back().power
                          ? units.back()
                          : units[static_cast<std::size_t>((wanted - units.front().power) / 3)];
    FrequencyScale scale;
    scale.unit = unit.name;
    scale.unitMegahertz = step(1, unit.power - megahertzPower);
    const double lower = span.lower / scale.unitMegahertz;
    const double upper = span.upper / scale.unitMegahertz;
    const auto within = [&](double v) {
        return v >= lower * (1 - 1e-12) && v <= upper * (1 + 1e-12);
    };
    const auto label = [&](double v) {
        scale.labels.push_back({v * scale.unitMegahertz, engineering::shortest(v, separator)});
    };

    const int firstDecade = static_cast<int>(std::floor(std::log10(lower)));
    const int lastDecade = static_cast<int>(std::floor(std::log10(upper)));
    // The 1-2-5 steps, then the decades alone, then every second, fifth, tenth decade ...
    const auto decadeSteps = [&](std::initializer_list<double> mantissas, int every) {
        std::vector<double> values;
        for (int k = firstDecade; k <= lastDecade; ++k)
            for (const double m : mantissas) {
                const double v = step(m, k);
                if (within(v) && (every == 1 || k % every == 0))
                    values.push_back(v);
            }
        return values;
    };
    std::vector<double> values = decadeSteps({1, 2, 5}, 1);
    if (values.size() >= 2 && std::ssize(values) <= maxLabels) {
        for (const double v : values)
            label(v);
        // Lines at the other whole multiples of each decade.
        for (const double v : decadeSteps({3, 4, 6, 7, 8, 9}, 1))
            scale.minorLines.push_back(v * scale.unitMegahertz);
        std::ranges::sort(scale.minorLines);
        return scale;
    }
    if (std::ssize(values) > maxLabels) {
        int every = 1;
        values = decadeSteps({1}, every);
        for (const int n : {2, 5, 10, 20, 50, 100})
            if (std::ssize(values) > maxLabels)
                values = decadeSteps({1}, every = n);
        for (const double v : values)
            label(v);
        // Lines at the multiples of each decade where the decades are labelled, else at the
        // decades between the labels.
        const std::vector<double> lines =
            every == 1 ? decadeSteps({2, 3, 4, 5, 6, 7, 8, 9}, 1) : decadeSteps({1}, 1);
        for (const double v : lines)
            if (std::ranges::find(values, v) == values.end())
                scale.minorLines.push_back(v * scale.unitMegahertz);
        std::ranges::sort(scale.minorLines);
        return scale;
    }
    // Too narrow for two of them: even steps of 1, 2 or 5 of a power of ten, the finest that
    // leaves no more than maxLabels.
    const double width = upper - lower;
    if (width < 2 * upper * finestRelativeStep)
        return std::nullopt;
    int k = static_cast<int>(std::floor(std::log10(width / maxLabels)));
    for (;; ++k) {
        for (const double m : {1.0, 2.0, 5.0}) {
            const double s = step(m, k);
            const auto first = static_cast<std::int64_t>(std::ceil(lower / s));
            const auto last = static_cast<std::int64_t>(std::floor(upper / s));
            if (last - first + 1 > maxLabels)
                continue;
            if (s < upper * finestRelativeStep)
                return std::nullopt;
            const int decimals = std::max(0, -k);
            for (std::int64_t n = first; n <= last; ++n) {
                const double v = static_cast<double>(n) * s;
                scale.labels.push_back(
                    {v * scale.unitMegahertz, engineering::fixed(v, decimals, separator)});
            }
            const int parts = m == 2 ? 4 : 5;
            const double minor = s / parts;
            for (std::int64_t n = first * parts - parts + 1; n < (last + 1) * parts; ++n) {
                const double v = static_cast<double>(n) * minor;
                if (n % parts != 0 && v >= lower && v <= upper)
                    scale.minorLines.push_back(v * scale.unitMegahertz);
            }
            return scale;
        }
    }
}

}  // namespace tonvella
