// What one press of "Calcola" computes beside the window's drawing: the outcome and the details of
// the design from one reading of the texts, and the four result boxes' tooltips. Each design is
// its own benchmark, from an easy match to the largest Q the details resolve; every one must stay
// well under a millisecond.
#include <benchmark/benchmark.h>

#include <QLocale>
#include <array>

#include "core/calculate.h"
#include "ui/result_details.h"

namespace {

struct Texts {
    const char* f;
    const char* rl;
    const char* rs;
};

void BM_Click(benchmark::State& state, Texts texts)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    for (auto _ : state) {
        const tonvella::Calculation c =
            tonvella::calculateWithDetails(texts.f, texts.rl, texts.rs, ",");
        std::array<QString, 4> tips;
        for (int box = 0; box < 4; ++box)
            tips[static_cast<std::size_t>(box)] = tonvella::resultToolTip(c.details, box, italian);
        benchmark::DoNotOptimize(tips);
    }
}

// The four tooltips alone, from the details of one click.
void BM_ToolTips(benchmark::State& state, Texts texts)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    const tonvella::Calculation c =
        tonvella::calculateWithDetails(texts.f, texts.rl, texts.rs, ",");
    for (auto _ : state) {
        std::array<QString, 4> tips;
        for (int box = 0; box < 4; ++box)
            tips[static_cast<std::size_t>(box)] = tonvella::resultToolTip(c.details, box, italian);
        benchmark::DoNotOptimize(tips);
    }
}

BENCHMARK_CAPTURE(BM_ToolTips, TwentyMetres, Texts{"14.2", "50", "200"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolTips, FortyMetresQ7, Texts{"7.1", "50", "2500"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ToolTips, QOfAMillion, Texts{"14", "1e12", "1"})
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(BM_Click, TwentyMetres, Texts{"14.2", "50", "200"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Click, FortyMetresQ7, Texts{"7.1", "50", "2500"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Click, Q1000, Texts{"3.5", "1", "1000001"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Click, QOfAMillion, Texts{"14", "1e12", "1"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Click, QOfABillion, Texts{"1", "1e18", "1"})->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Click, NearTwoToOne, Texts{"1", "50", "100.00000001"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Click, TinyQ, Texts{"7", "50", "50.00000000000001"})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Click, Rejected, Texts{"7.1", "abc", "50"})->Unit(benchmark::kMicrosecond);

}  // namespace
