#include "core/calculate.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/design.h"
#include "core/field_check.h"
#include "core/messages.h"
#include "core/number_text.h"

namespace tonvella {

namespace {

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

// The kind comes in as a value: given a braced list with a constant in it, GCC first clears the
// whole Outcome, strings and all, and only then writes each member.
Outcome withResults(OutcomeKind kind, const Network& n, DiagramPair diagram,
                    std::string_view decimalSeparator)
{
    return {kind,
            {},
            {formatResult(n.L, decimalSeparator), formatResult(n.C, decimalSeparator),
             formatResult(n.L1, decimalSeparator), formatResult(n.C1, decimalSeparator)},
            diagram};
}

// The values read and the network designed from them, for a Matched outcome.
struct Design {
    double f = 0;
    double rl = 0;
    double rs = 0;
    Network network{};
};

// One reading of the texts and one design: the outcome, and for a Matched one its design in
// `design`. The outcome is returned on its own, so that it is built where the caller keeps it,
// and the function is inlined into each caller, so that calculate(), which keeps no design, stores
// none.
[[gnu::always_inline]] inline Outcome designFromTexts(std::string_view fText,
                                                      std::string_view rlText,
                                                      std::string_view rsText,
                                                      std::string_view decimalSeparator,
                                                      Design& design)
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

    const DiagramPair diagram = shuntSideFor(rs, rl);
    const double rHi = std::max(rs, rl);
    const double rLo = std::min(rs, rl);
    const std::optional<Network> n = normalDesign(f, rHi, rLo);
    if (!n)
        return rejected(messages::outOfRange);

    design = {f, rl, rs, *n};
    return withResults(OutcomeKind::Matched, *n, diagram, decimalSeparator);
}

}  // namespace

Outcome calculate(std::string_view fText, std::string_view rlText, std::string_view rsText,
                  std::string_view decimalSeparator)
{
    Design unused;
    return designFromTexts(fText, rlText, rsText, decimalSeparator, unused);
}

Calculation calculateWithDetails(std::string_view fText, std::string_view rlText,
                                 std::string_view rsText, std::string_view decimalSeparator)
{
    Design d;
    Outcome outcome = designFromTexts(fText, rlText, rsText, decimalSeparator, d);
    if (outcome.kind != OutcomeKind::Matched)
        return {std::move(outcome), std::nullopt};
    return {std::move(outcome), networkDetails(d.f, d.rl, d.rs, d.network)};
}

}  // namespace tonvella
