#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/field_check.h"
#include "core/network_details.h"
#include "core/network_response.h"
#include "core/part_power.h"
#include "core/standard_series.h"

// Every lossless L network that matches a generator of resistance Rs to a load R + jX given in
// series form, as an antenna analyser measures it, and for each what a builder needs.
namespace tonvella {

// The messages of the load's two entries, in the style of the main window's. The frequency and
// the generator's entries are read with the main window's own rules and messages.
namespace complex_messages {

inline constexpr std::string_view resistanceEmpty =
    "Hai dimenticato di scrivere la resistenza del carico R!!";
inline constexpr std::string_view resistanceZero = "La resistenza del carico R non può essere 0!";
inline constexpr std::string_view resistanceInvalid =
    "Errore di inserimento dati per la resistenza del carico R. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    "1E-5 , 5E3";
inline constexpr std::string_view resistanceNegative =
    "La resistenza del carico R non può essere negativa!";

inline constexpr std::string_view reactanceEmpty =
    "Hai dimenticato di scrivere la reattanza del carico X!!";
inline constexpr std::string_view reactanceInvalid =
    "Errore di inserimento dati per la reattanza del carico X. Puoi scrivere soltanto numeri "
    "razionali con il punto come separatore decimale, anche in forma esponenziale. Ad es: 1.23 , "
    "1E-5 , 5E3";

// A load's reactance at a negative frequency has no meaning.
inline constexpr std::string_view frequencyNegative = "La frequenza non può essere negativa!";

// Why there are as many solutions as there are.
inline constexpr std::string_view fourSolutions =
    "Quattro soluzioni: R è minore di Rs e la resistenza parallela del carico, Rp = (R² + X²)/R, "
    "supera Rs, così la parte in derivazione può stare sia sul lato del carico sia sul lato del "
    "generatore, e in ciascun caso con due segni.";
inline constexpr std::string_view loadSideOnly =
    "Due soluzioni: R supera Rs, così la parte in derivazione può stare soltanto sul lato del "
    "carico (Rp = (R² + X²)/R supera Rs), con due segni.";
inline constexpr std::string_view generatorSideOnly =
    "Due soluzioni: la resistenza parallela del carico, Rp = (R² + X²)/R, è minore di Rs, così la "
    "parte in derivazione può stare soltanto sul lato del generatore, con due segni.";
inline constexpr std::string_view seriesAlone =
    "Due soluzioni: R è uguale a Rs, così basta una reattanza in serie che annulli X; l'altra ha "
    "la parte in derivazione sul lato del carico. Sul lato del generatore i due segni danno la "
    "stessa rete, la sola reattanza in serie.";
inline constexpr std::string_view shuntAlone =
    "Due soluzioni: la resistenza parallela del carico, Rp = (R² + X²)/R, è uguale a Rs, così "
    "basta una reattanza in derivazione che annulli la suscettanza del carico; l'altra ha la parte "
    "in derivazione sul lato del generatore. Sul lato del carico i due segni danno la stessa rete, "
    "la sola reattanza in derivazione.";

}  // namespace complex_messages

// The load's resistance entry: the reactance has its own check, since 0 is a value it may take.
extern const FieldRule complexResistanceRule;

// The reactance entry's check: the field check of the other entries, with "0" accepted.
std::optional<std::string_view> checkReactance(std::string_view text);

// The four values as read: f in MHz, the load's series resistance and reactance and the
// generator's resistance in ohms.
struct ComplexLoad {
    double f = 0;
    double r = 0;
    double x = 0;
    double rs = 0;
};

enum class PartKind { Coil, Capacitor };

// One part of a solution: its kind, its value (µH for a coil, pF for a capacitor, always
// positive) and its reactance at f (ohms, negative for a capacitor), absent where it leaves the
// normal doubles.
struct MatchingPart {
    PartKind kind = PartKind::Coil;
    double value = 0;
    std::optional<double> reactance;
};

// What a two-part network is by its parts' kinds; a one-part network is its part.
enum class NetworkType {
    LowPass,   // series coil, shunt capacitor: it attenuates harmonics
    HighPass,  // series capacitor, shunt coil
    TwoCoils,
    TwoCapacitors,
    OnePart,
};

// Why there are as many solutions as there are; the first four name their sentence above.
enum class SolutionReason {
    FourSolutions,      // R < Rs < Rp
    LoadSideOnly,       // R > Rs
    GeneratorSideOnly,  // Rp < Rs
    SeriesAlone,        // R = Rs, X ≠ 0
    ShuntAlone,         // Rp = Rs, R < Rs
    NoNetwork,          // R = Rs, X = 0
};
std::string_view reasonText(SolutionReason reason);

// The best pair of one standard series for a solution: the values of its parts (absent for a part
// the solution does not have), the mismatch at f with the load as given, the worst SWR with each
// part anywhere within the series' tolerance, whether its parts lie within the practical values,
// and, as for the main window's pairs, its own band with SWR <= 2 in the band's model of the load
// (absent where it leaves more at f, or where the band cannot be stated) and the amateur bands
// wholly within that.
struct StandardParts {
    std::optional<double> series;
    std::optional<double> shunt;
    Mismatch mismatch;
    double worstSwr = 1;
    bool practicalParts = true;
    std::optional<FrequencyBand> band;
    std::vector<std::string_view> amateurBands;
};

// The details of one solution, as the main window gives them for its two forms. Whatever doubles
// cannot compute correctly is absent. The band is that of the exact parts with the load taken as
// R fixed and X from a coil (X > 0) or capacitor (X < 0) of the value it has at f.
struct SolutionDetails {
    std::optional<StandardParts> e12;
    std::optional<StandardParts> e24;
    NetworkStress atLowPower;  // lowPower, highPower watts delivered to the load
    NetworkStress atHighPower;
    std::optional<Losses> losses;  // coilQ, capacitorQ
    std::optional<FrequencyBand> band;
    std::vector<std::string_view> amateurBands;  // wholly within the band, lowest first
};

// A lossless L network that presents Rs to the generator at f. With the shunt part across the load
// the series part sits between it and the generator; across the generator, the series part sits
// between it and the load. A one-part network has the part it needs only: a shunt part alone sits
// across both (shuntSide Load), a series part alone between them (shuntSide Generator).
struct ComplexSolution {
    DiagramPair shuntSide = DiagramPair::LoadSide;
    std::optional<MatchingPart> series;
    std::optional<MatchingPart> shunt;
    double seriesReactance = 0;   // ohms at f, 0 without a series part
    double shuntSusceptance = 0;  // siemens at f, 0 without a shunt part
    double q = 0;                 // at the node between the parts; the load's |X|/R for one part
    NetworkType type = NetworkType::OnePart;
    bool dcPathToGround = false;  // a shunt coil across the load
    bool blocksDc = false;        // a series capacitor
    SolutionDetails details;
};

// The solutions for a load as read, ordered by loss (lowest first, low-pass first on a tie).
struct ComplexMatch {
    ComplexLoad load;
    SolutionReason reason = SolutionReason::NoNetwork;
    std::vector<ComplexSolution> solutions;
};

// What one "Calcola" of the complex load's window computes: a message for a rejected input, or
// the match.
struct ComplexCalculation {
    std::optional<std::string_view> error;
    std::optional<ComplexMatch> match;
};
ComplexCalculation calculateComplexLoad(std::string_view fText, std::string_view rText,
                                        std::string_view xText, std::string_view rsText);

// The match of values already read and checked: f > 0, R > 0, Rs > 0. Absent where doubles cannot
// carry a solution's values (the caller then says the values are out of range).
std::optional<ComplexMatch> matchComplexLoad(const ComplexLoad& load);

// The coil or capacitor the load's reactance is taken as across frequency, of the value it has
// at f; absent for a resistive load.
std::optional<MatchingPart> loadReactancePart(const ComplexLoad& load);

// The load's reactance at frequencyRatio times f in the band's model: a coil's or a capacitor's.
double loadReactanceAt(double x, double frequencyRatio);

// The SWR the generator sees from a solution whose parts are seriesRatio and shuntRatio times its
// values, at frequencyRatio times f, with the load in the band's model; +inf where doubles fail.
Mismatch solutionMismatch(const ComplexSolution& s, const ComplexLoad& load, double seriesRatio,
                          double shuntRatio, double frequencyRatio);

// The SWR the generator sees at `megahertz` from a solution built with its exact values (no
// series given) or with its best pair of `standard`, the load in the band's model: R fixed and X
// a coil's or a capacitor's of the value it has at f. Absent where the solution has no such pair;
// +inf where doubles fail.
std::optional<double> solutionSwrAt(const ComplexSolution& s, const ComplexLoad& load,
                                    std::optional<StandardSeries> standard, double megahertz);

}  // namespace tonvella
