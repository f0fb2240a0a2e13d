#pragma once

#include <optional>

namespace tonvella {

// With f in MHz and R in ohms, 1 / (ωR) comes out in µF; this makes it pF. The inductances
// come out in µH with no factor.
inline constexpr double picofaradScale = 1000000.0;

// ω for f in MHz, formed as f × (π × 2) with π rounded to ten significant digits, 3.141592654:
// every result of the program is worked with that value.
double angularFrequency(double f);

// The L-section that matches rHi to rLo at f: f in MHz and resistances in ohms; inductances in µH,
// capacitances in pF.
struct Network {
    double L;   // series inductor of the low-pass form, µH
    double C;   // shunt capacitor of the low-pass form, pF
    double L1;  // shunt inductor of the high-pass form, µH
    double C1;  // series capacitor of the high-pass form, pF
};

// With Q = √(Rhi/Rlo − 1), the series reactance is Q·Rlo = √(d·Rlo) and the shunt reactance Rhi/Q.
Network design(double f, double rHi, double rLo);

// design() when every intermediate, grouped as it groups them, and every result is a normal double,
// so that no digit of a result is lost on the way; nothing otherwise.
std::optional<Network> normalDesign(double f, double rHi, double rLo);

}  // namespace tonvella
