#pragma once

#include <complex>
#include <optional>

#include "core/outcome.h"

namespace tonvella {

// The two forms of the L-section: series inductor and shunt capacitor, or series capacitor and
// shunt inductor.
enum class Form { LowPass, HighPass };

// A network as built: its two parts (µH for inductors, pF for capacitors), where its shunt part
// sits, and the resistances it works between (ohms).
struct BuiltNetwork {
    Form form;
    DiagramPair orientation;
    double series;  // L of the low-pass form, C1 of the high-pass form
    double shunt;   // C of the low-pass form, L1 of the high-pass form
    double rs;
    double rl;
};

// The impedance the generator sees at f (MHz), in ohms, with the network terminated in RL.
std::complex<double> inputImpedance(const BuiltNetwork& network, double f);

// The standing-wave ratio and the return loss (dB) that an impedance presents to a generator of
// resistance rs. The return loss is absent for a perfect match.
double standingWaveRatio(std::complex<double> z, double rs);
std::optional<double> returnLoss(std::complex<double> z, double rs);

// The same mismatch computed with impedances scaled by the smaller resistance and frequency by the
// design's, so that it stays exact where the plain circuit values overflow or cancel: for a form
// of quality factor q whose series and shunt parts are seriesRatio and shuntRatio times the
// design's values, seen at x times the design frequency. A lossless network reflects as much from
// either side, so this holds for both orientations. The SWR is +inf where it leaves the range of
// doubles; the return loss is absent for a perfect match.
struct Mismatch {
    double swr = 1;
    std::optional<double> returnLoss;
};
Mismatch scaledMismatch(Form form, double q, double seriesRatio, double shuntRatio, double x);

}  // namespace tonvella
