#include "core/calculate.h"

#include <algorithm>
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

// Only a normal double carries a double's full precision: a subnormal has lost digits, and a zero
// or an infinity stands for a value that doubles cannot hold.
bool inRange(double value)
{
    return std::isnormal(value);
}

// A value read beyond the range of doubles or below their normal range: a subnormal, or a text with
// a non-zero digit that underflowed to 0. Texts with only zero digits are zeros as written.
bool readOutOfRange(std::string_view text, double value)
{
    return value == 0 ? hasNonZeroDigit(text) : !inRange(value);
}

// Whether every intermediate of design(), grouped as it groups them, is a normal double, so that
// no digit of a result is lost on the way. The square root of a normal double is normal.
bool intermediatesInRange(double f, double rHi, double rLo)
{
    const double w = f * (pi * 2);
    const double d = rHi - rLo;
    const double seriesReactance = std::sqrt(d * rLo);
    for (const double intermediate : {w, d, d * rLo, d / rLo, rHi * w, picofaradScale / (rHi * w),
                                      rLo / d, rHi / w, seriesReactance * w})
        if (!inRange(intermediate))
            return false;
    return true;
}

bool resultsInRange(const Network& n)
{
    return inRange(n.L) && inRange(n.C) && inRange(n.L1) && inRange(n.C1);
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
    if (readOutOfRange(fText, f) || readOutOfRange(rlText, rl) || readOutOfRange(rsText, rs))
        return rejected(messages::outOfRange);

    if (rs == rl)
        return {OutcomeKind::NoNetwork,
                std::string(messages::noNetwork),
                {"0", "0", "0", "0"},
                std::nullopt};

    if (auto error = valueError(f, rl, rs))
        return rejected(*error);

    const DiagramPair diagram = rs > rl ? DiagramPair::GeneratorSide : DiagramPair::LoadSide;
    const double rHi = std::max(rs, rl);
    const double rLo = std::min(rs, rl);
    if (!intermediatesInRange(f, rHi, rLo))
        return rejected(messages::outOfRange);
    const Network n = design(f, rHi, rLo);
    if (!resultsInRange(n))
        return rejected(messages::outOfRange);

    return {OutcomeKind::Matched,
            {},
            {formatResult(n.L, decimalSeparator), formatResult(n.C, decimalSeparator),
             formatResult(n.L1, decimalSeparator), formatResult(n.C1, decimalSeparator)},
            diagram};
}

}  // namespace tonvella
