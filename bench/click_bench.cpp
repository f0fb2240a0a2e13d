// What one press of "Calcola" costs, beside the floor it is held to. The real slot runs in a real
// window (offscreen); click work is what the slot computes beside the widgets: the outcome and
// details from one reading of the texts, and the four result boxes' tooltips. The floor does the
// same work the plain fast way: the texts read with std::from_chars, the results written with
// std::to_chars, the details of the core (whose pair search looks only near each series value's
// best shunt value, and whose band search is one a form and pair), and each tooltip line written
// once into one UTF-8 buffer a tooltip with the core's number writer, which works by
// std::to_chars; its texts are checked against the window's byte for byte before anything is
// timed. After Google Benchmark's runs, the three are timed round by round, interleaved on the
// same CPU, and each round's ratios to the floor printed with their medians: run it pinned,
// `taskset -c 3 bench/click_bench`. Each design is its own case, from an easy match to the
// largest Q the details resolve; every one must stay well under a millisecond.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/calculate.h"
#include "core/design.h"
#include "core/engineering_text.h"
#include "core/parts.h"
#include "ui/form1.h"
#include "ui/form_table.h"
#include "ui/result_details.h"
#include "ui/texts.h"

namespace {

using namespace tonvella;
namespace text = texts::details;
namespace writer = engineering;

struct Texts {
    const char* f;
    const char* rl;
    const char* rs;
};

constexpr std::array<std::pair<const char*, Texts>, 7> designs{{
    {"TwentyMetres", {"14.2", "50", "200"}},
    {"FortyMetresQ7", {"7.1", "50", "2500"}},
    {"Q1000", {"3.5", "1", "1000001"}},
    {"QOfAMillion", {"14", "1e12", "1"}},
    {"QOfABillion", {"1", "1e18", "1"}},
    {"NearTwoToOne", {"1", "50", "100.00000001"}},
    {"TinyQ", {"7", "50", "50.00000000000001"}},
}};

// The floor's tooltips: a pattern's %1 to %9 replaced by the arguments at once, lines joined by
// newlines, empty pieces left out.
class Lines {
public:
    void line(std::string_view pattern, std::initializer_list<std::string_view> args)
    {
        start();
        for (std::size_t i = 0; i < pattern.size(); ++i) {
            const std::size_t arg = i + 1 < pattern.size() ? std::size_t(pattern[i + 1] - '1') : 9;
            if (pattern[i] == '%' && arg < args.size()) {
                text_ += std::data(args)[arg];
                ++i;
            } else {
                text_ += pattern[i];
            }
        }
    }
    void piece(std::string_view block)
    {
        if (block.empty())
            return;
        start();
        text_ += block;
    }
    // A list of names after a heading whose last place marker takes the first (after the
    // series, if any), wrapped after a comma beyond 80 characters (UTF-16 units, as a tooltip
    // counts them).
    void list(std::string_view pattern, std::string_view series,
              const std::vector<std::string_view>& names)
    {
        const std::string_view first = names.empty() ? text::noAmateurBand : names.front();
        if (series.empty())
            line(pattern, {first});
        else
            line(pattern, {series, first});
        if (names.empty())
            return;
        std::size_t lineStart = text_.rfind('\n') == std::string::npos ? 0 : text_.rfind('\n') + 1;
        for (std::size_t i = 1; i < names.size(); ++i) {
            if (units(std::string_view(text_).substr(lineStart)) + 2 + units(names[i]) > 80) {
                text_ += ",\n";
                lineStart = text_.size();
            } else {
                text_ += ", ";
            }
            text_ += names[i];
        }
    }
    const std::string& text() const { return text_; }

private:
    static std::size_t units(std::string_view s)
    {
        return static_cast<std::size_t>(std::ranges::count_if(
            s, [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
    }
    void start()
    {
        if (!text_.empty())
            text_ += '\n';
    }
    std::string text_;
};

constexpr std::string_view sep = ",";

std::string pairsBlock(const FormDetails& f, Form form)
{
    Lines out;
    const auto parts2 = partsOf(form);
    for (auto [name, standard, pair] : {std::tuple{texts::e12, StandardSeries::E12, &f.e12},
                                        {texts::e24, StandardSeries::E24, &f.e24}}) {
        if (!*pair)
            continue;
        const StandardPair& p = **pair;
        std::array<std::string, 2> v;
        for (std::size_t i = 0; i < 2; ++i)
            v[i] = writer::partValue(valueOf(p, *parts2[i]), parts2[i]->inductor(), 2, sep);
        out.line(practicalMatch(p) && p.practicalParts ? text::pair : text::unusablePair,
                 {name, parts2[0]->symbol, v[0], parts2[1]->symbol, v[1],
                  writer::swr(p.mismatch.swr, sep)});
        if (!practicalMatch(p)) {
            out.line(text::noPracticalMatch, {name, writer::shortest(practicalSwrLimit, sep)});
            continue;
        }
        for (std::size_t i = 0; i < 2; ++i) {
            const bool coil = parts2[i]->inductor();
            if (!practicalPart(coil, valueOf(p, *parts2[i])))
                out.line(
                    text::unpracticalPart,
                    {parts2[i]->symbol, v[i],
                     writer::partValue(coil ? leastInductance : leastCapacitance, coil, 1, sep),
                     writer::partValue(coil ? mostInductance : mostCapacitance, coil, 1, sep)});
        }
        out.line(text::pairTolerance, {writer::shortest(standardTolerance(standard) * 100, sep),
                                       writer::swr(p.worstSwr, sep)});
        if (needsAdjustment(p))
            out.line(text::adjustableParts, {});
        out.list(text::pairAmateurBands, name, (*pair)->amateurBands);
    }
    return out.text();
}

std::string bandAndLossBlock(const FormDetails& f, Form form)
{
    Lines out;
    if (f.band) {
        const FrequencyBand& b = *f.band;
        const auto edge = [&](double v) { return writer::significant(v, b.digits, sep); };
        const std::string heading = text::bandHeading;
        if (b.lower && b.upper)
            out.line(heading + text::bandBetween, {edge(*b.lower), edge(*b.upper)});
        else if (b.upper && b.lowerUnplaced)
            out.line(heading + text::bandLowerUnplaced, {edge(*b.upper), edge(b.unplacedLower)});
        else if (b.upper)
            out.line(heading + text::bandToDc, {edge(*b.upper)});
        else if (b.lower && b.upperUnplaced)
            out.line(heading + text::bandUpperUnplaced, {edge(*b.lower), edge(b.unplacedUpper)});
        else if (b.lower)
            out.line(heading + text::bandUpwards, {edge(*b.lower)});
        out.list(text::amateurBands, "", f.amateurBands);
    }
    if (f.losses) {
        const Losses& l = *f.losses;
        const auto [a, b] = partsOf(form);
        out.line(text::losses, {a->symbol, writer::shortest(unloadedQOf(*a), sep), b->symbol,
                                writer::shortest(unloadedQOf(*b), sep),
                                writer::significant(l.lostShare * 100, 3, sep),
                                writer::significant(l.decibels, 3, sep)});
        out.line(text::heat, {a->symbol, writer::significant(heatOf(l, *a), 3, sep), b->symbol,
                              writer::significant(heatOf(l, *b), 3, sep)});
    }
    return out.text();
}

void stressLine(Lines& out, const Part& part, const PartStress& s, double watts)
{
    const std::string power = writer::watts(watts, sep);
    if (s.peakVoltage && s.rmsCurrent)
        out.line(text::stress, {part.symbol, power, writer::volts(*s.peakVoltage, sep),
                                writer::significant(*s.rmsCurrent, 3, sep)});
    else if (s.rmsCurrent)
        out.line(text::stressWithoutVoltage,
                 {part.symbol, power, writer::significant(*s.rmsCurrent, 3, sep)});
    else if (s.peakVoltage)
        out.line(text::stressWithoutCurrent,
                 {part.symbol, power, writer::volts(*s.peakVoltage, sep)});
}

// The floor of one click: the results and the four tooltips, each line written once.
struct FloorClick {
    std::array<std::array<char, 32>, 4> results{};
    std::array<QString, 4> tips;
};

FloorClick floorClick(const Texts& t)
{
    FloorClick click;
    std::array<double, 3> v{};
    for (std::size_t i = 0; const char* s : {t.f, t.rl, t.rs}) {
        std::from_chars(s, s + std::char_traits<char>::length(s), v[i++]);
    }
    const auto [f, rl, rs] = v;
    const Network n = design(f, std::fmax(rl, rs), std::fmin(rl, rs));
    for (std::size_t i = 0; i < parts.size(); ++i)
        std::to_chars(click.results[i].data(), click.results[i].data() + 32, valueOf(n, parts[i]),
                      std::chars_format::scientific, 4);
    const NetworkDetails d = networkDetails(f, rl, rs, n);
    Lines closing;
    closing.line(text::quality, {writer::significant(d.q, 3, sep)});
    closing.line(text::computedFor,
                 {writer::shortest(f, sep), writer::shortest(rl, sep), writer::shortest(rs, sep)});
    for (const Form form : {Form::LowPass, Form::HighPass}) {
        const FormDetails& fd = formOf(d, form);
        const std::string pairs = pairsBlock(fd, form);
        const std::string bandAndLosses = bandAndLossBlock(fd, form);
        for (const Part* part : partsOf(form)) {
            const PartDetails& pd = detailsOf(d, *part);
            Lines out;
            out.line(text::partLine, {resultBoxOf(*part).role, part->symbol,
                                      writer::partValue(pd.value, part->inductor(), 5, sep)});
            out.piece(pairs);
            stressLine(out, *part, stressOf(d.atLowPower, *part), lowPower);
            stressLine(out, *part, stressOf(d.atHighPower, *part), highPower);
            out.piece(bandAndLosses);
            if (pd.reactance)
                out.line(text::reactance,
                         {writer::shortest(f, sep),
                          writer::withPrefix(*pd.reactance, 0, "Ω", 5, sep, writer::Sign::Always)});
            out.piece(closing.text());
            const std::string& s = out.text();
            click.tips[static_cast<std::size_t>(part - parts.data())] =
                QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
        }
    }
    return click;
}

// What the slot computes beside its widgets.
std::array<QString, 4> clickWork(const Texts& t, const QLocale& locale)
{
    const Calculation c = calculateWithDetails(t.f, t.rl, t.rs, ",");
    return resultToolTips(c.details, locale);
}

// The window, typed into once; each press of "Calcola" is then the slot's whole work.
struct Window {
    Form1 form{[](QWidget*, const QString&) {}};
    QPushButton* button = form.findChild<QPushButton*>(QStringLiteral("Command1"));

    void type(const Texts& t)
    {
        for (auto [name, value] : {std::pair{"Text1", t.f}, {"Text2", t.rl}, {"Text3", t.rs}})
            form.findChild<QLineEdit*>(QString::fromLatin1(name))
                ->setText(QString::fromUtf8(value));
    }
};

Window* window = nullptr;

void BM_Slot(benchmark::State& state, Texts t)
{
    window->type(t);
    for (auto _ : state)
        window->button->click();
}

void BM_ClickWork(benchmark::State& state, Texts t)
{
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    for (auto _ : state)
        benchmark::DoNotOptimize(clickWork(t, italian));
}

void BM_Floor(benchmark::State& state, Texts t)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(floorClick(t));
}

// The floor's tooltips are the window's, byte for byte; else it is no floor.
bool floorMatches(const QLocale& italian)
{
    bool same = true;
    for (const auto& [name, t] : designs) {
        const std::array<QString, 4> real = clickWork(t, italian);
        const FloorClick floor = floorClick(t);
        for (std::size_t i = 0; i < real.size(); ++i)
            if (real[i] != floor.tips[i]) {
                std::fprintf(stderr, "%s, box %zu: the floor writes\n%s\nthe window\n%s\n", name, i,
                             floor.tips[i].toStdString().c_str(), real[i].toStdString().c_str());
                same = false;
            }
    }
    return same;
}

template <typename Work>
double microseconds(int times, Work work)
{
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < times; ++i)
        work();
    return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
               .count() /
           times;
}

double median(std::vector<double> v)
{
    std::ranges::sort(v);
    return v[v.size() / 2];
}

// Slot, click work and floor timed in turn, round after round, each design alike.
void roundByRound(const QLocale& italian)
{
    constexpr int rounds = 15;
    constexpr int times = 200;
    std::printf(
        "\nround by round (%d rounds of %d clicks each), median µs and ratio to the floor\n",
        rounds, times);
    std::printf("%-14s %9s %9s %9s %11s %11s\n", "design", "slot", "work", "floor", "slot/floor",
                "work/floor");
    for (const auto& [name, t] : designs) {
        window->type(t);
        std::vector<double> slot, work, floor, slotRatio, workRatio;
        for (int r = 0; r < rounds; ++r) {
            slot.push_back(microseconds(times, [] { window->button->click(); }));
            work.push_back(
                microseconds(times, [&] { benchmark::DoNotOptimize(clickWork(t, italian)); }));
            floor.push_back(microseconds(times, [&] { benchmark::DoNotOptimize(floorClick(t)); }));
            slotRatio.push_back(slot.back() / floor.back());
            workRatio.push_back(work.back() / floor.back());
        }
        std::printf("%-14s %9.2f %9.2f %9.2f %11.2f %11.2f\n", name, median(slot), median(work),
                    median(floor), median(slotRatio), median(workRatio));
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    QLocale::setDefault(italian);
    Window w;
    window = &w;
    if (!floorMatches(italian)) {
        window = nullptr;
        return EXIT_FAILURE;
    }
    // Debian 12's Google Benchmark takes a benchmark's name only as a C string; Debian 13's takes a
    // std::string too, which clang-tidy then prefers.
    const auto add = [](const std::string& label, auto* function, const auto& design) {
        // NOLINTNEXTLINE(readability-redundant-string-cstr)
        benchmark::RegisterBenchmark(label.c_str(), function, design)
            ->Unit(benchmark::kMicrosecond);
    };
    for (const auto& [name, t] : designs) {
        add(std::string("BM_Slot/") + name, BM_Slot, t);
        add(std::string("BM_ClickWork/") + name, BM_ClickWork, t);
        add(std::string("BM_Floor/") + name, BM_Floor, t);
    }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    roundByRound(italian);
    window = nullptr;
    return EXIT_SUCCESS;
}
