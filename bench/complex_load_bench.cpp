// The cost of one "Calcola" of the complex load's window in the core, every solution with all its
// details, beside the floor of the main window's own click: one design between two resistances
// with the details of its two forms, for the same f and Rs and the load's resistance.
#include <benchmark/benchmark.h>

#include "core/calculate.h"
#include "core/complex_load.h"

namespace {

// An antenna measured at 14.2 MHz as 25 − j40 Ω, fed from 50 Ω: four solutions.
void BM_ComplexLoadWithDetails(benchmark::State& state)
{
    for (auto _ : state) {
        auto result = tonvella::calculateComplexLoad("14.2", "25", "-40", "50");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ComplexLoadWithDetails)->Unit(benchmark::kMicrosecond);

// The same load fed from 15 Ω: R > Rs, two solutions.
void BM_ComplexLoadTwoSolutions(benchmark::State& state)
{
    for (auto _ : state) {
        auto result = tonvella::calculateComplexLoad("14.2", "25", "-40", "15");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_ComplexLoadTwoSolutions)->Unit(benchmark::kMicrosecond);

void BM_MainWindowWithDetails(benchmark::State& state)
{
    for (auto _ : state) {
        auto result = tonvella::calculateWithDetails("14.2", "25", "50");
        benchmark::DoNotOptimize(result);
    }
}
BENCHMARK(BM_MainWindowWithDetails)->Unit(benchmark::kMicrosecond);

}  // namespace
