#include "core/calculate.h"

#include <cmath>
#include <optional>

#include "core/field_check.h"
#include "core/messages.h"
#include "core/number_text.h"

namespace tonvella {

namespace {

// π to ten significant digits, the value the calculator's results have always been given with.
constexpr double pi = 3.141592654;

// With f in MHz and R in ohms, 1 / (ωR) comes out in µF; this makes it pF. The inductances
// come out in µH with no factor.
constexpr double picofaradScale = 1000000.0;

struct Network {
    double L;   // series inductor of the low-pass form, µH
    double C;   // shunt capacitor of the low-pass form, pF
    double L1;  // shunt inductor of the high-pass form, µH
    double C1;  // series capacitor of the high-pass form, pF
};

// With Q = √(Rhi/Rlo − 1), the series reactance is Q·Rlo = √(d·Rlo) and the shunt reactance Rhi/Q.
Network design(double f, double rHi, double rLo)
{
    const double w = f * (pi * 2);
    const double d = rHi - rLo;
    const double seriesReactance = std::sqrt(d * rLo);
    return {
        .L = seriesReactance / w,
        .C = std::sqrt(d / rLo) * (picofaradScale / (rHi * w)),
        .L1 = std::sqrt(rLo / d) * (rHi / w),
        .C1 = picofaradScale / (seriesReactance * w),
    };
}

Outcome rejected(std::string_view message)
{
    return {OutcomeKind::Rejected, std::string(message), {}, std::nullopt};
}

// The field check of each entry, in the order the user is told about them.
std::optional<std::string_view> firstFieldError(std::string_view fText, std::string_view rlText,
                                                std::string_view rsText)
{
    if (auto error = checkField(fText, frequencyRule))
        return error;
    if (auto error = checkField(rlText, loadResistanceRule))
        return error;
    return checkField(rsText, generatorResistanceRule);
}

// Texts such as "00", "-" or "-5" pass the field check; these values admit no network.
std::optional<std::string_view> valueError(double f, double rl, double rs)
{
    if (f == 0)
        return frequencyRule.zeroMessage;
    if (rl == 0)
        return loadResistanceRule.zeroMessage;
    if (rl < 0)
        return messages::loadNegative;
    if (rs == 0)
        return generatorResistanceRule.zeroMessage;
    if (rs < 0)
        return messages::generatorNegative;
    return std::nullopt;
}

// A value that overflowed, or underflowed to zero, would show as "inf" or as a false zero.
bool representable(double value)
{
    return std::isfinite(value) && value != 0;
}

}  // namespace

Outcome calculate(std::string_view fText, std::string_view rlText, std::string_view rsText,
                  std::string_view decimalSeparator)
{
    if (auto error = firstFieldError(fText, rlText, rsText))
        return rejected(*error);

    const double f = readNumber(fText);
    const double rl = readNumber(rlText);
    const double rs = readNumber(rsText);
    if (std::isinf(f) || std::isinf(rl) || std::isinf(rs))
        return rejected(messages::outOfRange);

    if (rs == rl)
        return {OutcomeKind::NoNetwork,
                std::string(messages::noNetwork),
                {"0", "0", "0", "0"},
                std::nullopt};

    if (auto error = valueError(f, rl, rs))
        return rejected(*error);

    const DiagramPair diagram = rs > rl ? DiagramPair::GeneratorSide : DiagramPair::LoadSide;
    const Network n = rs > rl ? design(f, rs, rl) : design(f, rl, rs);
    if (!representable(n.L) || !representable(n.C) || !representable(n.L1) || !representable(n.C1))
        return rejected(messages::outOfRange);

    return {OutcomeKind::Matched,
            {},
            {formatResult(n.L, decimalSeparator), formatResult(n.C, decimalSeparator),
             formatResult(n.L1, decimalSeparator), formatResult(n.C1, decimalSeparator)},
            diagram};
}

}  // namespace tonvella
