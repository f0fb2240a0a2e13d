/*
 * Works out what is told about a matching network beyond its four values. networkDetails() derives
 * what both forms share from the larger and the smaller resistance, then calls formDetails() once
 * for each form. That takes the reactances and losses first, then the standard pairs, and turns
 * each SWR band, stated relative to the design frequency, into MHz before looking up the amateur
 * bands within it. A band or pair that cannot be had stays an empty optional, and the rest is
 * still given.
 */
#include "core/network_details.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/amateur_bands.h"
#include "core/normal_value.h"
#include "core/parts.h"
#include "core/swr_band.h"

namespace tonvella {

namespace {

// A band's edges take at most all the digits a double has.
constexpr int mostEdgeDigits = 17;

// The band in MHz, absent when an edge leaves the normal doubles (the band then cannot be stated).
std::optional<FrequencyBand> inMegahertz(const SwrBand& band, double f)
{
    FrequencyBand result{{.lower = std::nullopt,
                          .upper = std::nullopt,
                          .lowerUnplaced = band.lowerUnplaced,
                          .upperUnplaced = band.upperUnplaced},
                         unplacedBound * f,
                         f / unplacedBound,
                         leastBandDigits};
    // `out` points into `result`, so the loop fills it in place. An edge that is absent stays so,
    // with its unplaced flag already copied; one that overflows or turns subnormal drops the whole
    // band.
    for (auto [edge, out] : {std::pair{band.lower, &result.lower}, {band.upper, &result.upper}}) {
        if (!edge)
            continue;
        const double megahertz = *edge * f;
        if (!std::isnormal(megahertz))
            return std::nullopt;
        *out = megahertz;
    }
    // With one edge missing there is no width to resolve, and the least number of digits stands.
    if (result.lower && result.upper)
        result.digits = bandDigits(*result.lower, *result.upper);
    return result;
}

// Magnitudes in ohms, the same for both forms; signedReactance() adds the sign by the kind of
// part.
struct Reactances {
    double series;  // Q·Rlo
    double shunt;   // Rhi/Q
};

// A coil's reactance is positive, a capacitor's negative.
double signedReactance(const Part& part, double magnitude)
{
    return part.inductor() ? magnitude : -magnitude;
}

FormDetails formDetails(Form form, double f, double q, double excess, DiagramPair side,
                        const Network& n, const Reactances& reactances)
{
    const Part& seriesPart = partOf(form, Placement::Series);
    const Part& shuntPart = partOf(form, Placement::Shunt);
    const double series = valueOf(n, seriesPart);
    const double shunt = valueOf(n, shuntPart);
    FormDetails details{
        .series = {series, ifNormal(signedReactance(seriesPart, reactances.series))},
        .shunt = {shunt, ifNormal(signedReactance(shuntPart, reactances.shunt))},
        .e12 = std::nullopt,
        .e24 = std::nullopt,
        .band = std::nullopt,
        .amateurBands = {},
        .losses = lossesWithRealParts(form, q, side),
    };
    // A negative frequency is designed as the boxes show it, but no standard part and no band has
    // a negative value.
    if (q > maxResolvedQ || f < 0)
        return details;
    // The ratios are fitted value over exact value: a 1 µH part in place of 1.25 µH gives 0.8, and
    // 1 stands for the exact part.
    const auto bandOf = [&](double seriesRatio, double shuntRatio) {
        const std::optional<SwrBand> band = swrBand(form, q, excess, seriesRatio, shuntRatio);
        return band ? inMegahertz(*band, f) : std::nullopt;
    };
    for (auto [standard, out] :
         {std::pair{StandardSeries::E12, &details.e12}, {StandardSeries::E24, &details.e24}}) {
        const std::optional<StandardPair> pair = bestPair(form, q, series, shunt, standard, side);
        if (!pair)
            continue;
        PairDetails& p = out->emplace(PairDetails{*pair, std::nullopt, {}});
        p.band = bandOf(pair->series / series, pair->shunt / shunt);
        if (p.band)
            p.amateurBands = coveredAmateurBands(*p.band);
    }
    details.band = bandOf(1, 1);
    if (details.band)
        details.amateurBands = coveredAmateurBands(*details.band);
    return details;
}

}  // namespace

// Needs 0 < lower < upper, since equal edges would give an infinite quotient. For 14 to 14.014 the
// quotient is 1001, its logarithm just over 3, rounded up to 4, plus 1: five digits, 14.000 and
// 14.014.
int bandDigits(double lower, double upper)
{
    const double width = upper - lower;
    return std::clamp(static_cast<int>(std::ceil(std::log10(upper / width))) + 1, leastBandDigits,
                      mostEdgeDigits);
}

std::vector<std::string_view> coveredAmateurBands(const FrequencyBand& band)
{
    // An edge that is neither placed nor unplaced means no limit on that side. An unplaced one is
    // taken at its bound, the narrowest the band can be, so that no amateur band is claimed
    // wrongly.
    const double lower = band.lower ? *band.lower : band.lowerUnplaced ? band.unplacedLower : 0;
    const double upper = band.upper           ? *band.upper
                         : band.upperUnplaced ? band.unplacedUpper
                                              : std::numeric_limits<double>::infinity();
    std::vector<std::string_view> names;
    for (const AmateurBand& amateur : amateurBands)
        if (amateur.lower >= lower && amateur.upper <= upper)
            names.push_back(amateur.name);
    return names;
}

// For 200 and 50 ohms, in either order, q is √3, about 1.73, excess 4 - 2 = 2, and the reactances
// about 86.6 and 115.5 ohms. Equal resistances would make q zero and the shunt reactance infinite.
NetworkDetails networkDetails(double f, double rl, double rs, const Network& n)
{
    const double rHi = std::fmax(rs, rl);
    const double rLo = std::fmin(rs, rl);
    const double q = std::sqrt((rHi - rLo) / rLo);
    // Rhi/Rlo − 2 with no rounding but the division's: halving is exact, and near a ratio of 2
    // the difference is too.
    const double excess = 2 * ((rHi / 2 - rLo) / rLo);
    const DiagramPair side = shuntSideFor(rs, rl);
    const Reactances reactances{std::sqrt((rHi - rLo) * rLo), rHi / q};
    return NetworkDetails{
        .f = f,
        .rl = rl,
        .rs = rs,
        .q = q,
        .shuntSide = side,
        .atLowPower = networkStress(q, rHi, rLo, lowPower),
        .atHighPower = networkStress(q, rHi, rLo, highPower),
        .lowPass = formDetails(Form::LowPass, f, q, excess, side, n, reactances),
        .highPass = formDetails(Form::HighPass, f, q, excess, side, n, reactances),
    };
}

}  // namespace tonvella
