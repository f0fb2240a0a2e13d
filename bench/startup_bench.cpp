// The program's start to its first painted frame, beside a bare Qt window's and a bare window
// with one line of text, on Qt's offscreen platform and on X. Each iteration starts the three in
// turn, in an order that rotates, so that neither drift on the machine nor the caches one start
// leaves for the next favour any of them; medians are reported. The X runs go to a private Xvfb,
// with no window manager, and a private D-Bus session: without one, Qt on X would have libdbus
// launch a session bus of its own at the first start.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <csignal>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

constexpr int iterations = 30;  // ten of each order
constexpr std::array<const char*, 3> windows{"form", "bare", "text"};
constexpr int reportFd = 3;  // where Xvfb writes its display and dbus-daemon its address

struct Start {
    double seconds;
    double peakMiB;
};

// The environment of this process with some variables replaced.
class Environment {
public:
    void set(const std::string& name, const std::string& value)
    {
        entries_.erase(std::remove_if(entries_.begin(), entries_.end(),
                                      [&](const std::string& e) {
                                          return e.compare(0, name.size() + 1, name + "=") == 0;
                                      }),
                       entries_.end());
        entries_.push_back(name + "=" + value);
    }

    std::vector<char*> pointers()
    {
        std::vector<char*> result;
        result.reserve(entries_.size() + 1);
        for (std::string& e : entries_)
            result.push_back(e.data());
        result.push_back(nullptr);
        return result;
    }

private:
    std::vector<std::string> entries_ = [] {
        std::vector<std::string> all;
        for (char** e = environ; *e != nullptr; ++e)
            all.emplace_back(*e);
        return all;
    }();
};

class FileActions {
public:
    FileActions() { posix_spawn_file_actions_init(&actions_); }
    ~FileActions() { posix_spawn_file_actions_destroy(&actions_); }
    FileActions(const FileActions&) = delete;
    FileActions& operator=(const FileActions&) = delete;
    FileActions(FileActions&&) = delete;
    FileActions& operator=(FileActions&&) = delete;

    void quiet()
    {
        posix_spawn_file_actions_addopen(&actions_, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions_, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    }
    void report(int fd) { posix_spawn_file_actions_adddup2(&actions_, fd, reportFd); }
    const posix_spawn_file_actions_t* get() const { return &actions_; }

private:
    posix_spawn_file_actions_t actions_{};
};

pid_t spawn(std::vector<std::string> args, const FileActions& actions, char** env)
{
    std::vector<char*> argv;
    argv.reserve(args.size() + 1);
    for (std::string& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], actions.get(), nullptr, argv.data(), env) != 0)
        throw std::runtime_error("cannot start " + args[0]);
    return pid;
}

// A server started for the X runs, stopped with them. It writes one line on reportFd once it is
// ready: Xvfb its display number, dbus-daemon its address.
class Server {
public:
    explicit Server(std::vector<std::string> args)
    {
        std::array<int, 2> fds{};
        if (pipe2(fds.data(), O_CLOEXEC) != 0)
            throw std::runtime_error("pipe2 failed");
        FileActions actions;
        actions.quiet();
        actions.report(fds[1]);
        const std::string name = args[0];
        try {
            pid_ = spawn(std::move(args), actions, environ);
        } catch (...) {
            close(fds[0]);
            close(fds[1]);
            throw;
        }
        close(fds[1]);
        char c = 0;
        while (read(fds[0], &c, 1) == 1 && c != '\n')
            line_ += c;
        close(fds[0]);
        if (line_.empty()) {
            stop();
            throw std::runtime_error(name + " did not start");
        }
    }
    ~Server() { stop(); }
    Server(const Server&) = delete;
    Server& operator=(const Server&) = delete;
    Server(Server&&) = delete;
    Server& operator=(Server&&) = delete;

    const std::string& line() const { return line_; }

private:
    void stop()
    {
        if (pid_ <= 0)
            return;
        kill(pid_, SIGTERM);
        waitpid(pid_, nullptr, 0);
        pid_ = 0;
    }

    pid_t pid_ = 0;
    std::string line_;
};

Start startProbe(const char* window, char** env)
{
    FileActions actions;
    actions.quiet();  // Qt's start-up warnings, the same for every window
    const auto begin = std::chrono::steady_clock::now();
    const pid_t pid = spawn({STARTUP_PROBE, window}, actions, env);
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - begin;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        throw std::runtime_error(std::string(STARTUP_PROBE " ") + window + " failed");
    return {elapsed.count(), static_cast<double>(usage.ru_maxrss) / 1024.0};
}

double median(std::vector<double> values)
{
    const auto middle = values.begin() + static_cast<std::ptrdiff_t>(values.size() / 2);
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 != 0)
        return *middle;
    return (*middle + *std::max_element(values.begin(), middle)) / 2;
}

void measure(benchmark::State& state, Environment& environment)
{
    std::vector<char*> env = environment.pointers();
    for (const char* window : windows)
        startProbe(window, env.data());  // warm-up, not counted

    std::array<std::vector<double>, windows.size()> seconds, peakMiB;
    std::size_t turn = 0;
    for (auto _ : state) {
        for (std::size_t k = 0; k < windows.size(); ++k) {
            const std::size_t w = (turn + k) % windows.size();
            const Start start = startProbe(windows[w], env.data());
            seconds[w].push_back(start.seconds);
            peakMiB[w].push_back(start.peakMiB);
            if (w == 0)
                state.SetIterationTime(start.seconds);
        }
        ++turn;
    }

    std::array<double, windows.size()> ms{}, mib{};
    for (std::size_t w = 0; w < windows.size(); ++w) {
        ms[w] = 1000 * median(seconds[w]);
        mib[w] = median(peakMiB[w]);
        state.counters[std::string(windows[w]) + "_ms"] = ms[w];
        state.counters[std::string(windows[w]) + "_MiB"] = mib[w];
    }
    state.counters["time_ratio_text"] = ms[0] / ms[2];
    state.counters["memory_ratio_text"] = mib[0] / mib[2];
    state.counters["time_ratio_bare"] = ms[0] / ms[1];
    state.counters["memory_ratio_bare"] = mib[0] / mib[1];
}

void BM_StartupOffscreen(benchmark::State& state)
{
    try {
        Environment environment;
        environment.set("QT_QPA_PLATFORM", "offscreen");
        measure(state, environment);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

void BM_StartupX(benchmark::State& state)
{
    try {
        const Server display({"Xvfb", "-displayfd", std::to_string(reportFd), "-nolisten", "tcp",
                              "-noreset", "-screen", "0", "1280x1024x24"});
        const Server bus({"dbus-daemon", "--session", "--nofork", "--nopidfile",
                          "--print-address=" + std::to_string(reportFd)});
        Environment environment;
        environment.set("QT_QPA_PLATFORM", "xcb");
        environment.set("DISPLAY", ":" + display.line());
        environment.set("DBUS_SESSION_BUS_ADDRESS", bus.line());
        measure(state, environment);
    } catch (const std::exception& e) {
        state.SkipWithError(e.what());
    }
}

}  // namespace

BENCHMARK(BM_StartupOffscreen)
    ->UseManualTime()
    ->Iterations(iterations)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_StartupX)->UseManualTime()->Iterations(iterations)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
