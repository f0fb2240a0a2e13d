#include "core/network_details.h"

#include <cmath>

#include "core/calculate.h"
#include "core/design.h"
#include "core/number_text.h"
#include "core/swr_band.h"

namespace tonvella {

namespace {

// Beyond this Q the rounding of the design's values in doubles, multiplied by Q, would show in
// the standard pairs' SWR, and the band is too narrow to state in MHz; they are left out.
constexpr double maxResolvedQ = 1e9;

// A reactance that overflowed, or underflowed past the normal doubles, is left out.
std::optional<double> normal(double value)
{
    if (std::isnormal(value))
        return value;
    return std::nullopt;
}

// An edge in MHz, absent when it leaves the normal doubles (the band then cannot be stated).
std::optional<FrequencyBand> inMegahertz(const SwrBand& band, double f)
{
    FrequencyBand result;
    for (auto [edge, out] : {std::pair{band.lower, &result.lower}, {band.upper, &result.upper}}) {
        if (!edge)
            continue;
        const double megahertz = *edge * f;
        if (!std::isnormal(megahertz))
            return std::nullopt;
        *out = megahertz;
    }
    return result;
}

struct Reactances {
    double series;  // Q·Rlo
    double shunt;   // Rhi/Q
};

FormDetails formDetails(Form form, double f, double q, double series, double shunt,
                        const Reactances& x)
{
    const bool lowPass = form == Form::LowPass;
    FormDetails details{
        .series = {series, normal(lowPass ? x.series : -x.series)},
        .shunt = {shunt, normal(lowPass ? -x.shunt : x.shunt)},
        .e12 = std::nullopt,
        .e24 = std::nullopt,
        .band = std::nullopt,
    };
    // A negative frequency is designed as the boxes show it, but no standard part and no band has
    // a negative value.
    if (q > maxResolvedQ || f < 0)
        return details;
    details.e12 = bestPair(form, q, series, shunt, Series::E12);
    details.e24 = bestPair(form, q, series, shunt, Series::E24);
    details.band = inMegahertz(swrBand(form, q), f);
    return details;
}

}  // namespace

std::optional<NetworkDetails> networkDetails(std::string_view fText, std::string_view rlText,
                                             std::string_view rsText)
{
    if (calculate(fText, rlText, rsText).kind != OutcomeKind::Matched)
        return std::nullopt;
    const double f = readNumber(fText);
    const double rl = readNumber(rlText);
    const double rs = readNumber(rsText);
    const double rHi = std::fmax(rs, rl);
    const double rLo = std::fmin(rs, rl);
    const Network n = design(f, rHi, rLo);
    const double q = std::sqrt((rHi - rLo) / rLo);
    const Reactances x{std::sqrt((rHi - rLo) * rLo), rHi / q};
    return NetworkDetails{
        .f = f,
        .q = q,
        .diagram = rs > rl ? DiagramPair::GeneratorSide : DiagramPair::LoadSide,
        .lowPass = formDetails(Form::LowPass, f, q, n.L, n.C, x),
        .highPass = formDetails(Form::HighPass, f, q, n.C1, n.L1, x),
    };
}

}  // namespace tonvella
