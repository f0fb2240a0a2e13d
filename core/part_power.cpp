#include "core/part_power.h"

#include <cmath>
#include <complex>
#include <numbers>

#include "core/normal_value.h"
#include "core/parts.h"

namespace tonvella {

NetworkStress networkStress(double q, double rHi, double rLo, double power)
{
    // Square roots taken apart, so that a large or small resistance does not overflow the product.
    const double twiceThePower = std::sqrt(2 * power);
    const double rootHi = std::sqrt(rHi);
    const double rootLo = std::sqrt(rLo);
    const double rootPower = std::sqrt(power);
    return {
        .series = {ifNormal(q * (twiceThePower * rootLo)), ifNormal(rootPower / rootLo)},
        .shunt = {ifNormal(twiceThePower * rootHi), ifNormal(q * (rootPower / rootHi))},
    };
}

// The losses of a network from the power its load takes and the heat of each part, all in the
// same unit; absent where the share cannot be stated.
std::optional<Losses> lossesFromHeat(double loadPower, double seriesHeat, double shuntHeat)
{
    const double entering = loadPower + seriesHeat + shuntHeat;
    const double lost = (seriesHeat + shuntHeat) / entering;
    if (!std::isfinite(lost) || !std::isfinite(entering))
        return std::nullopt;
    constexpr double kilowatt = 1000;
    return Losses{
        .lostShare = lost,
        .decibels = -10 * std::log1p(-lost) / std::numbers::ln10,
        .seriesWatts = kilowatt * seriesHeat / entering,
        .shuntWatts = kilowatt * shuntHeat / entering,
    };
}

// The circuit in units of Rlo: the series part j·q (low-pass) or −j·q, the shunt part −j·r/q or
// j·r/q with r = 1 + q² (each scaled as its value is), each with its loss resistance; the load is 1
// with the shunt part across the generator, r with it across the load. With the voltage across the
// shunt part set to 1 the currents follow from Ohm's law, and so the power each part and the load
// take.
std::optional<Losses> lossesWithRealParts(Form form, double q, DiagramPair side, double seriesRatio,
                                          double shuntRatio)
{
    using Complex = std::complex<double>;
    const Part& seriesPart = partOf(form, Placement::Series);
    const Part& shuntPart = partOf(form, Placement::Shunt);
    const double r = 1 + q * q;
    // A coil's reactance grows with its value, a capacitor's falls; a coil's is positive.
    const double seriesReactance = seriesPart.inductor() ? q * seriesRatio : q / seriesRatio;
    const double shuntReactance = shuntPart.inductor() ? r / q * shuntRatio : r / q / shuntRatio;
    const Complex series{seriesReactance / unloadedQOf(seriesPart),
                         seriesPart.inductor() ? seriesReactance : -seriesReactance};
    const Complex shunt{shuntReactance / unloadedQOf(shuntPart),
                        shuntPart.inductor() ? shuntReactance : -shuntReactance};

    const Complex shuntCurrent = 1.0 / shunt;
    const double shuntHeat = std::norm(shuntCurrent) * shunt.real();
    double seriesHeat = 0;
    double load = 0;
    if (side == DiagramPair::GeneratorSide) {
        // The shunt part across the generator; the series part and Rlo in the other branch.
        const Complex branch = 1.0 / (series + 1.0);
        seriesHeat = std::norm(branch) * series.real();
        load = std::norm(branch);
    } else {
        // The shunt part across Rhi; the series part carries both their currents.
        const Complex through = shuntCurrent + 1 / r;
        seriesHeat = std::norm(through) * series.real();
        load = 1 / r;
    }
    return lossesFromHeat(load, seriesHeat, shuntHeat);
}

}  // namespace tonvella
