#include "core/complex_load.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <cstddef>
#include <limits>
#include <utility>

#include "core/best_pair.h"
#include "core/design.h"
#include "core/messages.h"
#include "core/network_details.h"
#include "core/normal_value.h"
#include "core/number_text.h"
#include "core/part_power.h"
#include "core/standard_series.h"
#include "core/swr_band.h"

// The L networks of Pozar, Microwave Engineering, §5.1, for a load ZL = R + jX and a generator Rs,
// written with the load's parallel resistance Rp = (R² + X²)/R and t = X/R:
//
// Shunt part across the load (needs Rp >= Rs). The load's admittance is (1 − jt)/Rp; with
// Q = √(Rp/Rs − 1) the shunt part must leave ±jQ/Rp, so its susceptance is (t ± Q)/Rp, and the
// node then shows Rs ∓ jQ·Rs, which the series reactance ±Q·Rs = ±√((Rp − Rs)·Rs) cancels.
//
// Shunt part across the generator (needs R <= Rs). With Q = √(Rs/R − 1) the load and the series
// part together must show R ± jQ·R, so the series reactance is ±√((Rs − R)·R) − X, and their
// admittance (1 ∓ jQ)/Rs leaves the shunt part the susceptance ±Q/Rs.
//
// The conditions are K6JCA's (QEX, March/April 2023): Rp >= Rs, not R >= Rs, for the first form.
namespace tonvella {

const FieldRule complexResistanceRule{
    complex_messages::resistanceEmpty,
    complex_messages::resistanceZero,
    complex_messages::resistanceInvalid,
};

namespace {

// The reactance's text "0" never reaches the field check, so this zero message is never given.
const FieldRule reactanceRule{
    complex_messages::reactanceEmpty,
    complex_messages::reactanceInvalid,
    complex_messages::reactanceInvalid,
};

// Of two losses within this share of each other, the low-pass network comes first.
constexpr double alikeLoss = 1e-12;
// Pairs whose SWR lie within this share of each other match alike; of those, the one that loses
// less with real parts is taken, then the nearer.
constexpr double alikeMatch = 1e-12;

// The band's model of the load is evaluated this far towards DC and towards infinity to find
// the SWR the network tends to there.
constexpr double farBelow = 1e-200;
constexpr double farAbove = 1e200;

bool allNormal(const auto& values)
{
    return std::ranges::all_of(values, [](double value) { return std::isnormal(value); });
}

// ---------------------------------------------------------------------------------------------
// The exact networks

// The load's parallel resistance (R² + X²)/R, as R + X·(X/R): no square that could overflow,
// and R itself, exactly, for X = 0.
double parallelResistance(double r, double x)
{
    return r + x * (x / r);
}

// a + b as s + e exactly (Knuth's two-sum).
std::pair<double, double> twoSum(double a, double b)
{
    const double s = a + b;
    const double bPart = s - a;
    const double e = (a - (s - bPart)) + (b - bPart);
    return {s, e};
}

// Rp − Rs = R − Rs + X²/R, with every rounding on the way carried along and added at the end, so
// that it keeps its digits where Rp lies near Rs and the series part of the load-side form is
// small. A rounding error too small for the result leaves it as the plain difference, R − Rs
// exactly rounded for a resistive load.
double parallelExcess(double r, double x, double rs)
{
    const double t = x / r;
    const double remainder = std::fma(-t, r, x);  // x − t·r exactly: x/r = t + remainder/r
    const double product = x * t;
    const double productError = std::fma(x, t, -product);
    const auto [difference, differenceError] = twoSum(r, -rs);
    const auto [sum, sumError] = twoSum(difference, product);
    return sum + (sumError + differenceError + productError + x * (remainder / r));
}

// A solution before its values: the topology, its reactance and susceptance at f, and what its
// values are worked from.
struct Reactive {
    DiagramPair side = DiagramPair::LoadSide;
    bool hasSeries = true;
    bool hasShunt = true;
    double seriesReactance = 0;  // ohms
    double shuntFactor = 0;      // k: the shunt susceptance is k / shuntBase
    double shuntBase = 0;        // ohms: Rp across the load, Rs across the generator
    double shuntInverse = 0;     // 1/|k|, worked as the main window works 1/Q for a resistive load
    double q = 0;
    // What the values' range check must find normal besides the values themselves.
    std::array<double, 4> intermediates{};
};

// The load's resistance, reactance, Rp and the generator's resistance, with t = X/R and
// Rp − Rs, at ω.
struct LoadTerms {
    double r;
    double x;
    double rs;
    double t;
    double rp;
    double excess;
    double w;
};

LoadTerms loadTerms(const ComplexLoad& load)
{
    const double t = load.x / load.r;
    return {load.r,
            load.x,
            load.rs,
            t,
            parallelResistance(load.r, load.x),
            parallelExcess(load.r, load.x, load.rs),
            angularFrequency(load.f)};
}

// Shunt part across the load, sign +1 or −1: series ±√((Rp − Rs)·Rs), shunt (t ± Q)/Rp.
Reactive loadSide(const LoadTerms& l, double sign)
{
    const double d = l.excess;
    const double q = std::sqrt(d / l.rs);
    double k = l.t + sign * q;
    if (l.t * sign < 0) {
        // t and ±Q of opposite signs: (t² − Q²)/(t ∓ Q), where t² − Q² = Rp(Rs − R)/(R·Rs).
        k = ((l.rp / l.r) * ((l.rs - l.r) / l.rs)) / (l.t - sign * q);
    }
    const double inverse = l.x == 0 ? std::sqrt(l.rs / d) : 1 / std::fabs(k);
    // Only at R = Rs does one sign leave no shunt part, and only at Rp = Rs is there no series
    // part.
    return {.side = DiagramPair::LoadSide,
            .hasSeries = d != 0,
            .hasShunt = l.r != l.rs || l.t * sign >= 0,
            .seriesReactance = sign * std::sqrt(d * l.rs),
            .shuntFactor = k,
            .shuntBase = l.rp,
            .shuntInverse = inverse,
            .q = q,
            .intermediates = {d, d * l.rs, d / l.rs, l.rs / d}};
}

// Shunt part across the generator, sign +1 or −1: series ±√((Rs − R)·R) − X, shunt ±Q/Rs.
Reactive generatorSide(const LoadTerms& l, double sign)
{
    const double d = l.rs - l.r;
    const double q = std::sqrt(d / l.r);
    const double a = sign * std::sqrt(d * l.r);
    double series = a - l.x;
    if (a * l.x > 0) {
        // a and X alike in sign: (a² − X²)/(a + X), where a² − X² = −R·(Rp − Rs).
        series = -l.excess * (l.r / (a + l.x));
    }
    // Only at Rp = Rs does one sign leave no series part, and only at R = Rs is there no shunt
    // part.
    return {.side = DiagramPair::GeneratorSide,
            .hasSeries = l.excess != 0 || a * l.x <= 0,
            .hasShunt = d != 0,
            .seriesReactance = series,
            .shuntFactor = sign * q,
            .shuntBase = l.rs,
            .shuntInverse = std::sqrt(l.r / d),
            .q = q,
            .intermediates = {d, d * l.r, d / l.r, l.r / d}};
}

// R = Rs: a series reactance −X alone.
Reactive seriesOnly(const LoadTerms& l)
{
    return {.side = DiagramPair::GeneratorSide,
            .hasSeries = true,
            .hasShunt = false,
            .seriesReactance = -l.x,
            .shuntFactor = 0,
            .shuntBase = l.rs,
            .shuntInverse = 0,
            .q = std::fabs(l.t),
            .intermediates = {}};
}

// Rp = Rs: a shunt susceptance t/Rp alone, cancelling the load's −t/Rp.
Reactive shuntOnly(const LoadTerms& l)
{
    return {.side = DiagramPair::LoadSide,
            .hasSeries = false,
            .hasShunt = true,
            .seriesReactance = 0,
            .shuntFactor = l.t,
            .shuntBase = l.rp,
            .shuntInverse = 1 / std::fabs(l.t),
            .q = std::fabs(l.t),
            .intermediates = {}};
}

// The series part: a coil of X/ω µH or a capacitor of 10⁶/(ω·|X|) pF.
MatchingPart seriesPart(double reactance, double w)
{
    if (reactance > 0)
        return {PartKind::Coil, reactance / w, ifNormal(reactance)};
    return {PartKind::Capacitor, picofaradScale / (-reactance * w), ifNormal(reactance)};
}

// The shunt part of susceptance k/base: a capacitor of k·10⁶/(base·ω) pF or a coil of
// (base/ω)/|k| µH, grouped as the main window groups them.
MatchingPart shuntPart(const Reactive& s, double w)
{
    const double reactance = -(s.shuntBase / s.shuntFactor);
    if (s.shuntFactor > 0)
        return {PartKind::Capacitor, s.shuntFactor * (picofaradScale / (s.shuntBase * w)),
                ifNormal(reactance)};
    return {PartKind::Coil, s.shuntInverse * (s.shuntBase / w), ifNormal(reactance)};
}

NetworkType networkType(const std::optional<MatchingPart>& series,
                        const std::optional<MatchingPart>& shunt)
{
    if (!series || !shunt)
        return NetworkType::OnePart;
    if (series->kind != shunt->kind)
        return series->kind == PartKind::Coil ? NetworkType::LowPass : NetworkType::HighPass;
    return series->kind == PartKind::Coil ? NetworkType::TwoCoils : NetworkType::TwoCapacitors;
}

// The solution's parts, or nothing where doubles cannot carry its values.
std::optional<ComplexSolution> withValues(const Reactive& s, const LoadTerms& l)
{
    ComplexSolution solution;
    solution.shuntSide = s.side;
    solution.q = s.q;
    std::vector<double> checked;
    if (s.hasSeries && s.hasShunt)
        checked.insert(checked.end(), s.intermediates.begin(), s.intermediates.end());
    if (s.hasSeries) {
        solution.series = seriesPart(s.seriesReactance, l.w);
        solution.seriesReactance = s.seriesReactance;
        checked.push_back(std::fabs(s.seriesReactance) * l.w);
        checked.push_back(solution.series->value);
    }
    if (s.hasShunt) {
        solution.shunt = shuntPart(s, l.w);
        solution.shuntSusceptance = s.shuntFactor / s.shuntBase;
        checked.insert(checked.end(), {s.shuntBase * l.w, picofaradScale / (s.shuntBase * l.w),
                                       s.shuntBase / l.w, s.shuntInverse, solution.shunt->value});
    }
    if (!allNormal(checked))
        return std::nullopt;
    solution.type = networkType(solution.series, solution.shunt);
    solution.dcPathToGround =
        solution.shunt && solution.shunt->kind == PartKind::Coil && s.side == DiagramPair::LoadSide;
    solution.blocksDc = solution.series && solution.series->kind == PartKind::Capacitor;
    return solution;
}

// Whether doubles carry the load's own terms: ω, t (for a reactive load), Rp and Rp − Rs. The
// excess may be zero, as written, but not where a reactive load at R = Rs makes it X²/R and that
// has underflowed: the load-side network would then be lost rather than refused.
bool termsInRange(const LoadTerms& l)
{
    const std::array normalTerms{l.w, l.rp};
    if (!allNormal(normalTerms) || (l.x != 0 && !std::isnormal(l.t)))
        return false;
    if (l.excess == 0)
        return l.r != l.rs;
    return std::isnormal(l.excess);
}

// Every distinct network, with the reason there are that many. A part that comes out zero makes
// the network a one-part one, which is listed once, by itself.
std::pair<SolutionReason, std::vector<Reactive>> networks(const LoadTerms& l)
{
    std::vector<Reactive> found;
    const bool loadSideFits = l.excess >= 0;
    const bool generatorSideFits = l.r <= l.rs;
    if (l.r == l.rs)
        found.push_back(seriesOnly(l));
    else if (l.excess == 0)
        found.push_back(shuntOnly(l));
    for (const double sign : {1.0, -1.0}) {
        if (loadSideFits) {
            const Reactive s = loadSide(l, sign);
            if (s.hasSeries && s.hasShunt)
                found.push_back(s);
        }
        if (generatorSideFits) {
            const Reactive s = generatorSide(l, sign);
            if (s.hasSeries && s.hasShunt)
                found.push_back(s);
        }
    }
    SolutionReason reason = SolutionReason::FourSolutions;
    if (l.r == l.rs)
        reason = SolutionReason::SeriesAlone;
    else if (l.excess == 0)
        reason = SolutionReason::ShuntAlone;
    else if (!generatorSideFits)
        reason = SolutionReason::LoadSideOnly;
    else if (!loadSideFits)
        reason = SolutionReason::GeneratorSideOnly;
    return {reason, found};
}

// ---------------------------------------------------------------------------------------------
// The circuit at other frequencies and with other values

using Complex = std::complex<double>;

// A reactance of value ratio `ratio` at frequency ratio `nu`: a coil's grows with both, a
// capacitor's falls with both. A susceptance likewise, the other way round.
double scaledReactance(double reactance, double ratio, double nu)
{
    return reactance > 0 ? reactance * (ratio * nu) : reactance / (ratio * nu);
}
double scaledSusceptance(double susceptance, double ratio, double nu)
{
    return susceptance > 0 ? susceptance * (ratio * nu) : susceptance / (ratio * nu);
}

// The input that the last part leaves as p + j(q + v), in units of Rs (an impedance, shunt part
// across the load) or of 1/Rs (an admittance, across the generator), as |N| = |p − 1 + j(q + v)|
// and |D| = |p + 1 + j(q + v)|: |Γ| = |N|/|D| either way, and since |D|² − |N|² = 4p exactly,
// SWR = (|D| + |N|)²/(4p) needs no difference of nearly equal numbers.
struct Reflection {
    double n;
    double d;
    double p;
};

Reflection reflection(double p, double q, double v)
{
    const double im = q + v;
    return {std::hypot(p - 1, im), std::hypot(p + 1, im), p};
}

// What the first part (next to the load) and the load leave, in units of Rs or 1/Rs, for the
// last part to add its reactance or susceptance to.
Complex innerTerm(DiagramPair side, double r, double loadReactance, double rs, double first)
{
    if (side == DiagramPair::LoadSide) {
        // The shunt part across the load, then the series part: (1/ZL + jB)⁻¹ / Rs.
        const Complex load{r / rs, loadReactance / rs};
        return 1.0 / (1.0 / load + Complex{0, first * rs});
    }
    // The series part with the load, then the shunt part: Rs / (ZL + jX).
    return 1.0 / Complex{r / rs, (loadReactance + first) / rs};
}

struct Scaled {
    double first;  // the part next to the load: the shunt part across it, else the series part
    double last;   // the other, in units of Rs (a reactance) or 1/Rs (a susceptance)
};

Scaled scaledParts(const ComplexSolution& s, double rs, double seriesRatio, double shuntRatio,
                   double nu)
{
    const double series = scaledReactance(s.seriesReactance, seriesRatio, nu);
    const double shunt = scaledSusceptance(s.shuntSusceptance, shuntRatio, nu);
    if (s.shuntSide == DiagramPair::LoadSide)
        return {shunt, series / rs};
    return {series, shunt * rs};
}

// 4·SWR: unlike |Γ|, which comes within a rounding of 1 for an SWR beyond 10¹⁶, it tells large
// mismatches apart as well as small ones.
double swrMeasure(const Reflection& r)
{
    const double sum = r.n + r.d;
    return sum * sum / r.p;
}

// 4·|Γ|²/(1 − |Γ|²) = |N|²/p, which rises with the SWR and, like it, keeps its digits for small
// and large mismatches alike; it needs no square root, for the search over every pair.
double searchMeasure(double p, double q, double v)
{
    const double im = q + v;
    return ((p - 1) * (p - 1) + im * im) / p;
}

Mismatch mismatchOf(const Reflection& r)
{
    const double swr = swrMeasure(r) / 4;
    if (std::isnan(swr) || !(r.p > 0))
        return {std::numeric_limits<double>::infinity(), std::nullopt};
    if (r.n == 0 || !std::isfinite(r.d))
        return {std::max(1.0, swr), std::nullopt};
    return {std::max(1.0, swr), std::max(0.0, 20 * (std::log10(r.d) - std::log10(r.n)))};
}

// ---------------------------------------------------------------------------------------------
// Standard parts

double distance(std::optional<double> seriesRatio, std::optional<double> shuntRatio)
{
    return (seriesRatio ? std::fabs(std::log(*seriesRatio)) : 0) +
           (shuntRatio ? std::fabs(std::log(*shuntRatio)) : 0);
}

// The candidates of a part: its standard values, or for a part the solution lacks one "none".
std::vector<std::optional<double>> candidates(const std::optional<MatchingPart>& part,
                                              StandardSeries standard)
{
    if (!part)
        return {std::nullopt};
    const std::vector<double> values = standardValuesNear(part->value, standard);
    return {values.begin(), values.end()};
}

double ratioOf(std::optional<double> standard, const std::optional<MatchingPart>& part)
{
    return standard ? *standard / part->value : 1;
}

// The SWR of a solution is quasi-convex in each part's value with the other held: as a
// reactance or susceptance runs over the reals, Γ runs over a circle inside the unit disc that
// touches it only where the part becomes a short or an open (the generator then sees a pure
// reactance), so |Γ| falls from there to its least and rises back once. The worst over a box of
// tolerances therefore lies at one of its corners.
double worstWithin(const ComplexSolution& s, const ComplexLoad& load, double seriesRatio,
                   double shuntRatio, double tolerance)
{
    double worst = 1;
    for (const double a : {1 - tolerance, 1 + tolerance})
        for (const double b : {1 - tolerance, 1 + tolerance})
            worst =
                std::max(worst, solutionMismatch(s, load, seriesRatio * a, shuntRatio * b, 1).swr);
    return worst;
}

std::optional<Losses> lossesOf(const ComplexSolution& s, const ComplexLoad& load);

// The share a solution with its parts seriesRatio and shuntRatio times its values loses with real
// parts; 1 where it cannot be worked out.
double scaledLoss(const ComplexSolution& s, const ComplexLoad& load, double seriesRatio,
                  double shuntRatio)
{
    // The parts alone: the losses need nothing of the details.
    ComplexSolution scaled;
    scaled.shuntSide = s.shuntSide;
    scaled.series = s.series;
    scaled.shunt = s.shunt;
    scaled.seriesReactance = scaledReactance(s.seriesReactance, seriesRatio, 1);
    scaled.shuntSusceptance = scaledSusceptance(s.shuntSusceptance, shuntRatio, 1);
    const std::optional<Losses> losses = lossesOf(scaled, load);
    return losses ? losses->lostShare : 1.0;
}

// Of pairs that match alike, as for the main window's forms: the one that loses less with real
// parts, then the one nearer the exact values.
std::optional<StandardParts> bestParts(const ComplexSolution& s, const ComplexLoad& load,
                                       StandardSeries standard)
{
    const auto [firstPart, lastPart] = s.shuntSide == DiagramPair::LoadSide
                                           ? std::pair{&s.shunt, &s.series}
                                           : std::pair{&s.series, &s.shunt};
    const std::vector<std::optional<double>> firstValues = candidates(*firstPart, standard);
    const std::vector<std::optional<double>> lastValues = candidates(*lastPart, standard);
    struct Candidate {
        std::optional<double> first;
        std::optional<double> last;
        double measure;
        double distance;
        std::optional<double> loss;  // worked out only where a tie needs it
    };
    const bool loadSide = s.shuntSide == DiagramPair::LoadSide;
    const auto lossOf = [&](Candidate& c) {
        if (!c.loss) {
            const double firstRatio = ratioOf(c.first, *firstPart);
            const double lastRatio = ratioOf(c.last, *lastPart);
            c.loss = loadSide ? scaledLoss(s, load, lastRatio, firstRatio)
                              : scaledLoss(s, load, firstRatio, lastRatio);
        }
        return *c.loss;
    };
    const auto betterTie = [&](Candidate& c, Candidate& than) {
        const double a = lossOf(c);
        const double b = lossOf(than);
        if (a < b * (1 - alikeMatch))
            return true;
        if (a > b * (1 + alikeMatch))
            return false;
        return c.distance < than.distance;
    };
    std::optional<Candidate> best;
    for (const std::optional<double>& a : firstValues) {
        const double firstRatio = ratioOf(a, *firstPart);
        const Scaled scaled =
            scaledParts(s, load.rs, loadSide ? 1 : firstRatio, loadSide ? firstRatio : 1, 1);
        const Complex inner = innerTerm(s.shuntSide, load.r, load.x, load.rs, scaled.first);
        for (const std::optional<double>& b : lastValues) {
            const double lastRatio = ratioOf(b, *lastPart);
            const Scaled last =
                scaledParts(s, load.rs, loadSide ? lastRatio : 1, loadSide ? 1 : lastRatio, 1);
            const double measure = searchMeasure(inner.real(), inner.imag(), last.last);
            if (!std::isfinite(measure))
                continue;
            if (best && measure > best->measure * (1 + alikeMatch))
                continue;
            Candidate candidate{a, b, measure,
                                distance(a ? std::optional{firstRatio} : std::nullopt,
                                         b ? std::optional{lastRatio} : std::nullopt),
                                std::nullopt};
            if (best && measure >= best->measure * (1 - alikeMatch) && !betterTie(candidate, *best))
                continue;
            best = candidate;
        }
    }
    if (!best)
        return std::nullopt;
    const std::optional<double> series = loadSide ? best->last : best->first;
    const std::optional<double> shunt = loadSide ? best->first : best->last;
    const double seriesRatio = ratioOf(series, s.series);
    const double shuntRatio = ratioOf(shunt, s.shunt);
    const Mismatch m = solutionMismatch(s, load, seriesRatio, shuntRatio, 1);
    if (!std::isfinite(m.swr))
        return std::nullopt;
    const auto practical = [](const std::optional<double>& value,
                              const std::optional<MatchingPart>& part) {
        return !value || practicalPart(part->kind == PartKind::Coil, *value);
    };
    return StandardParts{
        .series = series,
        .shunt = shunt,
        .mismatch = m,
        .worstSwr = worstWithin(s, load, seriesRatio, shuntRatio, standardTolerance(standard)),
        .practicalParts = practical(series, s.series) && practical(shunt, s.shunt),
        .band = std::nullopt,
        .amateurBands = {},
    };
}

// ---------------------------------------------------------------------------------------------
// Stress and losses

// The series part carries the current of the resistance on its far side from the generator's
// match, Rs (shunt part across the load) or R (across the generator); the shunt part sees the
// voltage across the resistance it stands across, Rp or Rs. With P delivered to R, lossless:
// I = √(P/Rthrough), V = √(P·Racross).
NetworkStress stressAt(const ComplexSolution& s, const ComplexLoad& load, double power)
{
    const bool loadSide = s.shuntSide == DiagramPair::LoadSide;
    const double through = loadSide ? load.rs : load.r;
    const double across = loadSide ? parallelResistance(load.r, load.x) : load.rs;
    const double twiceThePower = std::sqrt(2 * power);
    const double rootPower = std::sqrt(power);
    NetworkStress stress{};
    if (s.series) {
        const double rootThrough = std::sqrt(through);
        const double ratio = std::fabs(s.seriesReactance) / through;
        stress.series = {ifNormal(ratio * (twiceThePower * rootThrough)),
                         ifNormal(rootPower / rootThrough)};
    }
    if (s.shunt) {
        const double rootAcross = std::sqrt(across);
        const double factor = std::fabs(s.shuntSusceptance) * across;
        stress.shunt = {ifNormal(twiceThePower * rootAcross),
                        ifNormal(factor * (rootPower / rootAcross))};
    }
    return stress;
}

// A part's impedance with a series loss resistance |X|/Qu, in units of R.
Complex lossyPart(const MatchingPart& part, double reactance)
{
    const double unloadedQ = part.kind == PartKind::Coil ? coilQ : capacitorQ;
    return {std::fabs(reactance) / unloadedQ, reactance};
}

// The share of the power entering the network that its parts turn into heat, and each part's heat
// per kilowatt entering, with the load 1 + jt in units of R.
std::optional<Losses> lossesOf(const ComplexSolution& s, const ComplexLoad& load)
{
    const double t = load.x / load.r;
    const Complex zl{1, t};
    const std::optional<Complex> series =
        s.series ? std::optional{lossyPart(*s.series, s.seriesReactance / load.r)} : std::nullopt;
    const std::optional<Complex> shunt =
        s.shunt ? std::optional{lossyPart(*s.shunt, -1 / (s.shuntSusceptance * load.r))}
                : std::nullopt;
    double loadPower = 0;
    double seriesHeat = 0;
    double shuntHeat = 0;
    if (s.shuntSide == DiagramPair::LoadSide) {
        // Unit voltage across the load and the shunt part; the series part carries both currents.
        const Complex loadCurrent = 1.0 / zl;
        loadPower = std::norm(loadCurrent);
        Complex through = loadCurrent;
        if (shunt) {
            const Complex shuntCurrent = 1.0 / *shunt;
            shuntHeat = std::norm(shuntCurrent) * shunt->real();
            through += shuntCurrent;
        }
        if (series)
            seriesHeat = std::norm(through) * series->real();
    } else {
        // Unit current through the load and the series part; the shunt part across both.
        loadPower = 1;
        Complex across = zl;
        if (series) {
            seriesHeat = series->real();
            across += *series;
        }
        if (shunt)
            shuntHeat = std::norm(across / *shunt) * shunt->real();
    }
    return lossesFromHeat(loadPower, seriesHeat, shuntHeat);
}

// ---------------------------------------------------------------------------------------------
// The band

// The values a band is worked out for: the exact parts, or each that many times its value.
struct PartRatios {
    double series = 1;
    double shunt = 1;
};

bool insideBand(const ComplexSolution& s, const ComplexLoad& load, PartRatios values, double nu)
{
    return solutionMismatch(s, load, values.series, values.shunt, nu).swr <= bandSwrLimit;
}

// The edge met stepping out from f (ratio 1, where the SWR is at most 2): steps start well within
// the network's bandwidth, about 1/sharpness of f, and double until they pass a factor of two,
// then go by factors of two; the last step is halved until it cannot be. Absent where the ratio
// leaves the normal doubles: the network then passes on to DC or upwards.
std::optional<double> bandEdge(const ComplexSolution& s, const ComplexLoad& load, PartRatios values,
                               bool upwards, double sharpness)
{
    double in = 1;
    double offset = 1 / (16 * sharpness);
    const auto ratioAt = [upwards](double off) { return upwards ? 1 + off : 1 / (1 + off); };
    double out = ratioAt(offset);
    while (insideBand(s, load, values, out)) {
        in = out;
        if (offset < 1) {
            offset *= 2;
            out = ratioAt(offset);
        } else {
            out = upwards ? out * 2 : out / 2;
        }
        if (!std::isnormal(out))
            return std::nullopt;
    }
    for (;;) {
        const double middle = in + (out - in) / 2;
        if (middle == in || middle == out)
            return in;
        (insideBand(s, load, values, middle) ? in : out) = middle;
    }
}

// Whether the SWR the network tends to towards DC or upwards lies so near the band's limit that
// a few roundings decide whether, and where, it crosses it.
bool limitInDoubt(const ComplexSolution& s, const ComplexLoad& load, PartRatios values, double nu)
{
    const double swr = solutionMismatch(s, load, values.series, values.shunt, nu).swr;
    return std::fabs(swr - bandSwrLimit) < unplacedExcess;
}

// The band in MHz of the solution with its parts `values` times theirs, absent where they leave
// more than SWR 2 at f or where an edge leaves the normal doubles. Where the SWR towards DC or
// upwards is in doubt, a resistive load's edge on that side lies within unplacedBound of it, as
// for the main window's forms, and is marked so; a reactive load's band is left out.
std::optional<FrequencyBand> bandOf(const ComplexSolution& s, const ComplexLoad& load,
                                    PartRatios values, double sharpness)
{
    if (!insideBand(s, load, values, 1))
        return std::nullopt;
    const bool lowerInDoubt = limitInDoubt(s, load, values, farBelow);
    const bool upperInDoubt = limitInDoubt(s, load, values, farAbove);
    if ((lowerInDoubt || upperInDoubt) && load.x != 0)
        return std::nullopt;
    FrequencyBand band{{.lower = std::nullopt,
                        .upper = std::nullopt,
                        .lowerUnplaced = lowerInDoubt,
                        .upperUnplaced = upperInDoubt},
                       unplacedBound * load.f,
                       load.f / unplacedBound,
                       leastBandDigits};
    for (const bool upwards : {false, true}) {
        if (upwards ? upperInDoubt : lowerInDoubt)
            continue;
        const std::optional<double> edge = bandEdge(s, load, values, upwards, sharpness);
        if (!edge)
            continue;
        const double megahertz = *edge * load.f;
        if (!std::isnormal(megahertz))
            return std::nullopt;
        (upwards ? band.upper : band.lower) = megahertz;
    }
    if (band.lower && band.upper)
        band.digits = bandDigits(*band.lower, *band.upper);
    return band;
}

// The parts of a standard pair as multiples of the solution's exact values.
PartRatios ratiosOf(const ComplexSolution& s, const StandardParts& pair)
{
    return {ratioOf(pair.series, s.series), ratioOf(pair.shunt, s.shunt)};
}

// ---------------------------------------------------------------------------------------------

SolutionDetails detailsOf(const ComplexSolution& s, const ComplexLoad& load)
{
    SolutionDetails details{
        .e12 = std::nullopt,
        .e24 = std::nullopt,
        .atLowPower = stressAt(s, load, lowPower),
        .atHighPower = stressAt(s, load, highPower),
        .losses = lossesOf(s, load),
        .band = std::nullopt,
        .amateurBands = {},
    };
    const double sharpness = std::max({1.0, s.q, std::fabs(load.x / load.r)});
    if (sharpness > maxResolvedQ)
        return details;
    details.e12 = bestParts(s, load, StandardSeries::E12);
    details.e24 = bestParts(s, load, StandardSeries::E24);
    for (std::optional<StandardParts>* pair : {&details.e12, &details.e24}) {
        if (!*pair)
            continue;
        StandardParts& p = **pair;
        p.band = bandOf(s, load, ratiosOf(s, p), sharpness);
        if (p.band)
            p.amateurBands = coveredAmateurBands(*p.band);
    }
    details.band = bandOf(s, load, {}, sharpness);
    if (details.band)
        details.amateurBands = coveredAmateurBands(*details.band);
    return details;
}

double lostShare(const ComplexSolution& s)
{
    return s.details.losses ? s.details.losses->lostShare : std::numeric_limits<double>::infinity();
}

// Lowest loss first; of two alike, the low-pass network.
bool lossFirst(const ComplexSolution& a, const ComplexSolution& b)
{
    const double la = lostShare(a);
    const double lb = lostShare(b);
    if (std::isfinite(la) && std::isfinite(lb) &&
        std::fabs(la - lb) <= alikeLoss * std::max(la, lb))
        return a.type == NetworkType::LowPass && b.type != NetworkType::LowPass;
    return la < lb;
}

// Insertion, which keeps the order of the solutions found where neither comes first: of four at
// most, and with a tie that is not transitive, which a sort's ordering must be.
// The solutions stay where they are while their order is found, and are moved once.
void orderByLoss(std::vector<ComplexSolution>& solutions)
{
    std::vector<std::size_t> order(solutions.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    for (std::size_t i = 1; i < order.size(); ++i)
        for (std::size_t j = i; j > 0 && lossFirst(solutions[order[j]], solutions[order[j - 1]]);
             --j)
            std::swap(order[j], order[j - 1]);
    std::vector<ComplexSolution> ordered;
    ordered.reserve(solutions.size());
    for (const std::size_t i : order)
        ordered.push_back(std::move(solutions[i]));
    solutions = std::move(ordered);
}

// A value read beyond the range of doubles or below their normal range: a subnormal, or a text with
// a non-zero digit that underflowed to 0. Texts with only zero digits are zeros as written.
bool readOutOfRange(std::string_view text, double value)
{
    return value == 0 ? hasNonZeroDigit(text) : !std::isnormal(value);
}

std::optional<std::string_view> firstFieldError(std::string_view fText, std::string_view rText,
                                                std::string_view xText, std::string_view rsText)
{
    if (auto error = checkField(fText, frequencyRule))
        return error;
    if (auto error = checkField(rText, complexResistanceRule))
        return error;
    if (auto error = checkReactance(xText))
        return error;
    return checkField(rsText, generatorResistanceRule);
}

std::optional<std::string_view> valueError(const ComplexLoad& l)
{
    if (l.f == 0)
        return frequencyRule.zeroMessage;
    if (l.f < 0)
        return complex_messages::frequencyNegative;
    if (l.r == 0)
        return complexResistanceRule.zeroMessage;
    if (l.r < 0)
        return complex_messages::resistanceNegative;
    if (l.rs == 0)
        return generatorResistanceRule.zeroMessage;
    if (l.rs < 0)
        return messages::generatorNegative;
    return std::nullopt;
}

}  // namespace

std::optional<std::string_view> checkReactance(std::string_view text)
{
    if (text == "0")
        return std::nullopt;
    return checkField(text, reactanceRule);
}

std::string_view reasonText(SolutionReason reason)
{
    switch (reason) {
        case SolutionReason::FourSolutions:
            return complex_messages::fourSolutions;
        case SolutionReason::LoadSideOnly:
            return complex_messages::loadSideOnly;
        case SolutionReason::GeneratorSideOnly:
            return complex_messages::generatorSideOnly;
        case SolutionReason::SeriesAlone:
            return complex_messages::seriesAlone;
        case SolutionReason::ShuntAlone:
            return complex_messages::shuntAlone;
        case SolutionReason::NoNetwork:
            break;
    }
    return messages::noNetwork;
}

std::optional<MatchingPart> loadReactancePart(const ComplexLoad& load)
{
    if (load.x == 0)
        return std::nullopt;
    return seriesPart(load.x, angularFrequency(load.f));
}

double loadReactanceAt(double x, double frequencyRatio)
{
    return x > 0 ? x * frequencyRatio : x / frequencyRatio;
}

Mismatch solutionMismatch(const ComplexSolution& s, const ComplexLoad& load, double seriesRatio,
                          double shuntRatio, double frequencyRatio)
{
    const Scaled parts = scaledParts(s, load.rs, seriesRatio, shuntRatio, frequencyRatio);
    const Complex inner = innerTerm(s.shuntSide, load.r, loadReactanceAt(load.x, frequencyRatio),
                                    load.rs, parts.first);
    return mismatchOf(reflection(inner.real(), inner.imag(), parts.last));
}

std::optional<double> solutionSwrAt(const ComplexSolution& s, const ComplexLoad& load,
                                    std::optional<StandardSeries> standard, double megahertz)
{
    PartRatios values;
    if (standard) {
        const std::optional<StandardParts>& pair =
            *standard == StandardSeries::E12 ? s.details.e12 : s.details.e24;
        if (!pair)
            return std::nullopt;
        values = ratiosOf(s, *pair);
    }
    return solutionMismatch(s, load, values.series, values.shunt, megahertz / load.f).swr;
}

std::optional<ComplexMatch> matchComplexLoad(const ComplexLoad& load)
{
    const LoadTerms terms = loadTerms(load);
    if (load.r == load.rs && load.x == 0)
        return ComplexMatch{load, SolutionReason::NoNetwork, {}};
    if (!termsInRange(terms))
        return std::nullopt;
    auto [reason, found] = networks(terms);
    ComplexMatch match{load, reason, {}};
    for (const Reactive& r : found) {
        std::optional<ComplexSolution> s = withValues(r, terms);
        if (!s)
            return std::nullopt;
        s->details = detailsOf(*s, load);
        match.solutions.push_back(std::move(*s));
    }
    orderByLoss(match.solutions);
    return match;
}

ComplexCalculation calculateComplexLoad(std::string_view fText, std::string_view rText,
                                        std::string_view xText, std::string_view rsText)
{
    if (auto error = firstFieldError(fText, rText, xText, rsText))
        return {error, std::nullopt};
    const ComplexLoad load{readNumber(fText), readNumber(rText), readNumber(xText),
                           readNumber(rsText)};
    if (readOutOfRange(fText, load.f) || readOutOfRange(rText, load.r) ||
        readOutOfRange(xText, load.x) || readOutOfRange(rsText, load.rs))
        return {messages::outOfRange, std::nullopt};
    // As in the main window, equal resistances need no network whatever the frequency says.
    if (load.r == load.rs && load.x == 0)
        return {std::nullopt, ComplexMatch{load, SolutionReason::NoNetwork, {}}};
    if (auto error = valueError(load))
        return {error, std::nullopt};
    std::optional<ComplexMatch> match = matchComplexLoad(load);
    if (!match)
        return {messages::outOfRange, std::nullopt};
    return {std::nullopt, std::move(match)};
}

}  // namespace tonvella
