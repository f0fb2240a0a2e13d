// The frequency-response window's opening, from plot_probe on Qt's offscreen platform: each start
// a fresh process, so that Qt Charts' first use counts. Reports the median and the slowest, in
// milliseconds. Its redraws are timed by plot_frame_probe.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int opens = 20;

std::vector<double> run(const std::string& arguments)
{
    const std::string command = "QT_QPA_PLATFORM=offscreen " PLOT_PROBE " " + arguments;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        throw std::runtime_error("cannot start " PLOT_PROBE);
    std::vector<double> times;
    double ms = 0;
    while (std::fscanf(pipe, "%lf", &ms) == 1)
        times.push_back(ms);
    if (pclose(pipe) != 0 || times.empty())
        throw std::runtime_error(PLOT_PROBE " " + arguments + " failed");
    return times;
}

void report(benchmark::State& state, std::vector<double> times)
{
    std::sort(times.begin(), times.end());
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["slowest_ms"] = times.back();
    state.counters["runs"] = static_cast<double>(times.size());
}

void BM_PlotOpens(benchmark::State& state)
{
    try {
        run("open");  // warm-up, not counted
        std::vector<double> times;
        for (auto _ : state) {
            const std::vector<double> one = run("open");
            times.push_back(one.front());
            state.SetIterationTime(one.front() / 1000);
        }
        report(state, times);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

BENCHMARK(BM_PlotOpens)->UseManualTime()->Iterations(opens)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
