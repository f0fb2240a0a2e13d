// The program's start to its first painted frame, beside a bare Qt window's and a bare window
// with one line of text, all offscreen: each iteration starts the three in turn, so drift on the
// machine falls on all alike.
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <string>

namespace {

struct Start {
    double seconds;
    double peakMiB;
};

Start startProbe(const char* mode)
{
    const std::string probe = STARTUP_PROBE;
    char* argv[] = {const_cast<char*>(probe.c_str()), const_cast<char*>(mode), nullptr};
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, probe.c_str(), nullptr, nullptr, argv, environ) != 0)
        throw std::runtime_error("cannot start " + probe);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(probe + " " + mode + " failed");
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void BM_StartupToFirstFrame(benchmark::State& state)
{
    Start form{}, bare{}, text{};
    auto add = [](Start& sum, const Start& one) {
        sum.seconds += one.seconds;
        sum.peakMiB += one.peakMiB;
    };
    for (auto _ : state) {
        const Start f = startProbe("form");
        add(form, f);
        add(bare, startProbe("bare"));
        add(text, startProbe("text"));
        state.SetIterationTime(f.seconds);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["form_ms"] = 1000 * form.seconds / n;
    state.counters["bare_ms"] = 1000 * bare.seconds / n;
    state.counters["text_ms"] = 1000 * text.seconds / n;
    state.counters["form_MiB"] = form.peakMiB / n;
    state.counters["bare_MiB"] = bare.peakMiB / n;
    state.counters["text_MiB"] = text.peakMiB / n;
    state.counters["time_ratio"] = form.seconds / bare.seconds;
    state.counters["memory_ratio"] = form.peakMiB / bare.peakMiB;
    state.counters["time_ratio_text"] = form.seconds / text.seconds;
    state.counters["memory_ratio_text"] = form.peakMiB / text.peakMiB;
}
BENCHMARK(BM_StartupToFirstFrame)->UseManualTime()->Iterations(20)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
