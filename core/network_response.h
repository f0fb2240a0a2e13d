#pragma once

#include <cmath>
#include <optional>

namespace tonvella {

// The two forms of the L-section: series inductor and shunt capacitor, or series capacitor and
// shunt inductor.
enum class Form { LowPass, HighPass };

// How far a form's parts are from the exact design's, at frequencyRatio times the design
// frequency, with its series and shunt parts seriesRatio and shuntRatio times the design's values:
// σ and τ, the ratios of the built series reactance and shunt susceptance to the design's at the
// design frequency (in a low-pass form the ratios times frequencyRatio, in a high-pass form their
// inverses), and στ − 1, worked without losing the small difference at the design point, where
// both are near 1.
struct Detuning {
    double sigma;
    double tau;
    double offset;  // στ − 1
};
inline Detuning detuning(Form form, double seriesRatio, double shuntRatio, double frequencyRatio)
{
    const bool lowPass = form == Form::LowPass;
    const double sigma =
        lowPass ? seriesRatio * frequencyRatio : 1 / (seriesRatio * frequencyRatio);
    const double tau = lowPass ? shuntRatio * frequencyRatio : 1 / (shuntRatio * frequencyRatio);
    return {sigma, tau, std::fma(sigma, tau, -1.0)};
}

// How far a network is from a match: the standing-wave ratio the generator sees, and the return
// loss in dB, absent for a perfect match.
struct Mismatch {
    double swr = 1;
    std::optional<double> returnLoss;
};

// The mismatch the generator sees from a form of quality factor q whose series and shunt parts
// are seriesRatio and shuntRatio times the exact design's values, at frequencyRatio times the
// design frequency. Impedances are scaled by the smaller resistance and the frequency by the
// design's, so that it stays exact where the plain circuit values overflow or cancel. A lossless
// network reflects as much from either side, so this holds with the shunt part on either side.
// The SWR is +inf where it leaves the range of doubles.
Mismatch scaledMismatch(Form form, double q, double seriesRatio, double shuntRatio,
                        double frequencyRatio);

// The SWR of scaledMismatch alone, for searches that need no return loss.
double scaledSwr(Form form, double q, double seriesRatio, double shuntRatio, double frequencyRatio);

}  // namespace tonvella
