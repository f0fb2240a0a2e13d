#pragma once

#include <optional>

namespace tonvella {

// The two forms of the L-section: series inductor and shunt capacitor, or series capacitor and
// shunt inductor.
enum class Form { LowPass, HighPass };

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

}  // namespace tonvella
