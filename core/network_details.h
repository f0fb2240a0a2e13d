#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "core/best_pair.h"
#include "core/design.h"
#include "core/network_response.h"
#include "core/part_power.h"
#include "core/shunt_side.h"
#include "core/swr_band.h"

namespace tonvella {

// One part of the exact design: its value (µH or pF, with the sign the result box shows) and its
// reactance at the design frequency (ohms).
struct PartDetails {
    double value = 0;
    std::optional<double> reactance;
};

// A band's edges take at least this many significant digits.
inline constexpr int leastBandDigits = 3;

// A band with its edges in MHz. An unplaced edge, one that doubles cannot place, lies below
// unplacedLower, or above unplacedUpper.
struct FrequencyBand : BandEdges {
    double unplacedLower = 0;  // unplacedBound·f
    double unplacedUpper = 0;  // f/unplacedBound
    // The significant digits the edges are stated with: three, and more where the band is so
    // narrow that they take more to tell apart.
    int digits = leastBandDigits;
};

// A form's best pair of standard values, with the band over which it keeps SWR <= 2 around the
// design frequency (absent where it leaves more there, or where the band cannot be stated) and
// the amateur bands wholly within that.
struct PairDetails : StandardPair {
    std::optional<FrequencyBand> band;
    std::vector<std::string_view> amateurBands;
};

struct FormDetails {
    PartDetails series;  // L, or C1
    PartDetails shunt;   // C, or L1
    std::optional<PairDetails> e12;
    std::optional<PairDetails> e24;
    std::optional<FrequencyBand> band;           // SWR <= 2
    std::vector<std::string_view> amateurBands;  // wholly within the band, lowest first
    std::optional<Losses> losses;
};

// Beyond this Q, the ratio of the largest reactance in a network to the resistance it is matched
// at, a few roundings of 2.2e-16 multiplied by it would show in the standard pairs' SWR, and the
// band is too narrow to state in MHz; they are left out.
inline constexpr double maxResolvedQ = 1e9;

// The significant digits a band from lower to upper MHz is stated with: at least three, enough
// that its width shows with one or two of its own, at most all a double has.
int bandDigits(double lower, double upper);

// The amateur bands that lie wholly within a band, lowest first; an unplaced edge counts where it
// at most lies.
std::vector<std::string_view> coveredAmateurBands(const FrequencyBand& band);

// The powers the stress on the parts is given for, in watts delivered to the load.
inline constexpr double lowPower = 100;
inline constexpr double highPower = 1000;

// What the window tells about a computed network beyond its four values. Whatever cannot be
// computed correctly is absent rather than wrong.
struct NetworkDetails {
    double f = 0;   // MHz, as read
    double rl = 0;  // ohms, as read
    double rs = 0;
    double q = 0;  // √(Rhi/Rlo − 1)
    DiagramPair shuntSide = DiagramPair::GeneratorSide;
    NetworkStress atLowPower;  // the same in both forms
    NetworkStress atHighPower;
    FormDetails lowPass;
    FormDetails highPass;
};

// The details of network n, the design for f, rl and rs as read (unequal, positive resistances).
NetworkDetails networkDetails(double f, double rl, double rs, const Network& n);

}  // namespace tonvella
