#pragma once

#include <optional>

#include "core/network_response.h"
#include "core/shunt_side.h"

namespace tonvella {

// What a part of the matched network must stand: the peak voltage across it (V) and the rms
// current through it (A). Each is absent where it leaves the normal doubles.
struct PartStress {
    std::optional<double> peakVoltage;
    std::optional<double> rmsCurrent;
};

// The stress on the parts of either form, matched and lossless, with `power` watts delivered to
// the load. The shunt part sits across Rhi and so sees its voltage, √(2·P·Rhi) peak, and carries
// Q·√(P/Rhi); the series part carries the current of Rlo's branch, √(P/Rlo), and sees
// Q·√(2·P·Rlo) peak. Both forms alike.
struct NetworkStress {
    PartStress series;
    PartStress shunt;
};
NetworkStress networkStress(double q, double rHi, double rLo, double power);

// The unloaded Q taken for real parts: a coil's is far lower than a capacitor's.
inline constexpr double coilQ = 100;
inline constexpr double capacitorQ = 1000;

// The power a form turns into heat, from the circuit of the exact design whose coil and capacitor
// have a series loss resistance |X|/Qu (coilQ, capacitorQ), terminated in its load: the share of
// the power entering the network that is lost, the same as a loss in dB, and what each part
// dissipates for each kilowatt entering the network. The share does not depend on the generator,
// which sets only how much enters. A pair of parts other than the exact design's is given by the
// ratios of its values to the design's (series, then shunt part).
struct Losses {
    double lostShare;    // 0 to 1
    double decibels;     // −10·log10(1 − lostShare)
    double seriesWatts;  // per kW entering the network
    double shuntWatts;
};
std::optional<Losses> lossesWithRealParts(Form form, double q, DiagramPair side,
                                          double seriesRatio = 1, double shuntRatio = 1);

// The losses from the power a network's load takes and the heat of each of its parts, all in the
// same unit; absent where the share cannot be stated.
std::optional<Losses> lossesFromHeat(double loadPower, double seriesHeat, double shuntHeat);

}  // namespace tonvella
