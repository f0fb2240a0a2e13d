// The cost of one "Calcola" in the core, beside the floor it cannot beat: reading the three texts
// and writing the four results with the bare standard conversions.
#include <benchmark/benchmark.h>

#include <array>
#include <charconv>
#include <string_view>

#include "core/calculate.h"

namespace {

constexpr std::array<std::string_view, 3> texts{"14.2", "50", "200"};

void BM_Calculate(benchmark::State& state)
{
    for (auto _ : state) {
        auto outcome = tonvella::calculate(texts[0], texts[1], texts[2]);
        benchmark::DoNotOptimize(outcome);
    }
}
BENCHMARK(BM_Calculate);

void BM_ConversionFloor(benchmark::State& state)
{
    constexpr std::array<double, 4> results{0.9706494636, 97.06494636, 1.294199285, 129.4199285};
    for (auto _ : state) {
        std::array<double, 3> values{};
        for (std::size_t i = 0; i < texts.size(); ++i)
            std::from_chars(texts[i].data(), texts[i].data() + texts[i].size(), values[i]);
        benchmark::DoNotOptimize(values);
        std::array<std::array<char, 32>, 4> written{};
        for (std::size_t i = 0; i < results.size(); ++i)
            std::to_chars(written[i].data(), written[i].data() + written[i].size(), results[i],
                          std::chars_format::scientific, 4);
        benchmark::DoNotOptimize(written);
    }
}
BENCHMARK(BM_ConversionFloor);

}  // namespace
