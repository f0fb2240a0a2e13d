// libFuzzer target: the input is split at its first two newlines into the f, RL and Rs texts; a
// fourth part of one to four bytes with none of "0123456789eE+-" in it is the decimal separator,
// as a locale gives it ("," or the Arabic "٫" of two bytes), otherwise the separator is ".". Each
// outcome is compared with the one worked out here without the core's code: the message from the
// field rules in their order, written out afresh, and the four values from the design worked in
// long double; a matched design's details must name the values designed for and hold only finite
// values that agree with the built circuit. The fuzzer runs in the C locale, so strtod reads the
// full stop.
#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "core/calculate.h"
#include "core/network_details.h"
#include "core/network_response.h"
#include "tests/circuit.h"
#include "tests/exact_design.h"
#include "tests/message_texts.h"

using namespace tonvella;

namespace {

void require(bool condition, const char* what)
{
    if (!condition) {
        std::fprintf(stderr, "invariant broken: %s\n", what);
        std::abort();
    }
}

struct Input {
    std::string_view f, rl, rs;
    std::string_view separator;
};

std::string_view nextPart(std::string_view& rest)
{
    const std::size_t end = rest.find('\n');
    const std::string_view part = rest.substr(0, end);
    rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    return part;
}

Input split(const std::uint8_t* data, std::size_t size)
{
    std::string_view rest(reinterpret_cast<const char*>(data), size);
    Input input;
    input.f = nextPart(rest);
    input.rl = nextPart(rest);
    input.rs = nextPart(rest);
    const bool usable = !rest.empty() && rest.size() <= 4 &&
                        rest.find_first_of("0123456789eE+-") == std::string_view::npos;
    input.separator = usable ? rest : ".";
    return input;
}

// ---- The field rules: empty, exactly "0", then any character outside the fourteen accepted.

struct FieldTexts {
    std::string_view empty, zero, invalid;
};

constexpr FieldTexts frequencyTexts{texts::frequencyEmpty, texts::frequencyZero,
                                    texts::frequencyInvalid};
constexpr FieldTexts loadTexts{texts::loadEmpty, texts::loadZero, texts::loadInvalid};
constexpr FieldTexts generatorTexts{texts::generatorEmpty, texts::generatorZero,
                                    texts::generatorInvalid};

bool onlyAcceptedCharacters(std::string_view text)
{
    return text.find_first_not_of("0123456789.eE-") == std::string_view::npos;
}

std::optional<std::string_view> fieldMessage(std::string_view text, const FieldTexts& field)
{
    if (text.empty())
        return field.empty;
    if (text == "0")
        return field.zero;
    if (!onlyAcceptedCharacters(text))
        return field.invalid;
    return std::nullopt;
}

// ---- The reading: the longest leading [-] digits [. digits] [(e|E) [-] digits], with a digit
// before any exponent.

std::size_t digitRun(std::string_view text, std::size_t from)
{
    const std::size_t end = text.find_first_not_of("0123456789", std::min(from, text.size()));
    return (end == std::string_view::npos ? text.size() : end) - std::min(from, text.size());
}

std::string_view leadingNumber(std::string_view text)
{
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const std::size_t integerDigits = digitRun(text, at);
    at += integerDigits;
    std::size_t fractionDigits = 0;
    if (text.substr(at).starts_with('.')) {
        fractionDigits = digitRun(text, at + 1);
        at += 1 + fractionDigits;
    }
    if (integerDigits + fractionDigits == 0)
        return {};
    if (text.substr(at).starts_with('e') || text.substr(at).starts_with('E')) {
        const std::size_t sign = text.substr(at + 1).starts_with('-') ? 1 : 0;
        if (const std::size_t exponentDigits = digitRun(text, at + 1 + sign); exponentDigits > 0)
            at += 1 + sign + exponentDigits;
    }
    return text.substr(0, at);
}

struct Reading {
    double value;
    bool outOfRange;  // beyond the doubles, subnormal, or a non-zero digit that underflowed
};

Reading readValue(std::string_view text)
{
    const std::string number(leadingNumber(text));
    const double value = number.empty() ? 0.0 : std::strtod(number.c_str(), nullptr);
    const std::string_view mantissa =
        std::string_view(number).substr(0, number.find_first_of("eE"));
    const bool nonZeroDigit = mantissa.find_first_not_of("0.-") != std::string_view::npos;
    const bool outOfRange = value == 0 ? nonZeroDigit : !std::isnormal(value);
    return {value, outOfRange};
}

// ---- The expected outcome.

struct Expected {
    OutcomeKind kind;
    std::string_view message;             // Rejected and NoNetwork
    std::array<exact::Wide, 4> values{};  // Matched: L, C, L1, C1
    DiagramPair diagram{};                // Matched
    bool mayBeOutOfRange = false;         // Matched at the edge of the doubles: either is right
};

Expected rejectedWith(std::string_view message)
{
    return {OutcomeKind::Rejected, message};
}

std::optional<std::string_view> firstFieldMessage(const Input& in)
{
    if (auto message = fieldMessage(in.f, frequencyTexts))
        return message;
    if (auto message = fieldMessage(in.rl, loadTexts))
        return message;
    return fieldMessage(in.rs, generatorTexts);
}

std::optional<std::string_view> valueMessage(double f, double rl, double rs)
{
    if (f == 0)
        return texts::frequencyZero;
    if (rl == 0)
        return texts::loadZero;
    if (rl < 0)
        return texts::loadNegative;
    if (rs == 0)
        return texts::generatorZero;
    if (rs < 0)
        return texts::generatorNegative;
    return std::nullopt;
}

Expected expectedOutcome(const Input& in)
{
    if (auto message = firstFieldMessage(in))
        return rejectedWith(*message);

    const Reading f = readValue(in.f), rl = readValue(in.rl), rs = readValue(in.rs);
    if (f.outOfRange || rl.outOfRange || rs.outOfRange)
        return rejectedWith(texts::outOfRange);
    if (rs.value == rl.value)
        return {OutcomeKind::NoNetwork, texts::noNetwork};
    if (auto message = valueMessage(f.value, rl.value, rs.value))
        return rejectedWith(*message);

    const bool generatorSide = rs.value > rl.value;
    const exact::Inputs design{f.value, generatorSide ? rs.value : rl.value,
                               generatorSide ? rl.value : rs.value};
    const exact::Fit fit = exact::fitOfDesign(design);
    if (fit == exact::Fit::Outside)
        return rejectedWith(texts::outOfRange);
    return {OutcomeKind::Matched,
            {},
            exact::results(design),
            generatorSide ? DiagramPair::GeneratorSide : DiagramPair::LoadSide,
            fit == exact::Fit::AtTheEdge};
}

// ---- The comparisons.

void requireRejected(const Outcome& outcome, std::string_view message)
{
    require(outcome.kind == OutcomeKind::Rejected, "Rejected as expected");
    require(outcome.message == message, "Rejected with the expected message");
    for (const std::string& result : outcome.results)
        require(result.empty(), "Rejected carries no results");
    require(!outcome.diagram, "Rejected carries no diagram");
}

void requireNoNetwork(const Outcome& outcome)
{
    require(outcome.kind == OutcomeKind::NoNetwork, "NoNetwork exactly for equal resistances");
    require(outcome.message == texts::noNetwork, "NoNetwork carries its message");
    for (const std::string& result : outcome.results)
        require(result == "0", "NoNetwork results are \"0\"");
    require(!outcome.diagram, "NoNetwork carries no diagram");
}

// A result text taken apart by the pattern "000.00E+00": an optional minus, three digits, the
// separator, two digits, "E", the exponent's sign and two digits, or three where the exponent needs
// them. Empty where the text breaks the pattern in any way.
struct ShownResult {
    bool negative = false;
    long long digits = 0;  // the five digits, 10000 to 99999 for a value other than zero
    int exponent = 0;
};

bool allDigits(std::string_view text)
{
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

int digitsValue(std::string_view text)
{
    int value = 0;
    for (char c : text)
        value = value * 10 + (c - '0');
    return value;
}

std::optional<ShownResult> takeApart(std::string_view text, std::string_view separator)
{
    ShownResult shown;
    shown.negative = text.starts_with('-');
    if (shown.negative)
        text.remove_prefix(1);
    const std::string_view integer = text.substr(0, 3);
    text.remove_prefix(integer.size());
    if (!allDigits(integer) || integer.size() != 3 || !text.starts_with(separator))
        return std::nullopt;
    text.remove_prefix(separator.size());
    const std::string_view fraction = text.substr(0, 2);
    text.remove_prefix(fraction.size());
    if (!allDigits(fraction) || fraction.size() != 2 || !text.starts_with('E') || text.size() < 2)
        return std::nullopt;
    const char sign = text[1];
    const std::string_view power = text.substr(2);
    if ((sign != '+' && sign != '-') || !allDigits(power))
        return std::nullopt;
    const int magnitude = digitsValue(power);
    // Two digits below 100, three from there on; zero is "+00", never "-00".
    if (power.size() != (magnitude < 100 ? 2U : 3U) || (sign == '-' && magnitude == 0))
        return std::nullopt;
    shown.digits = digitsValue(integer) * 100LL + digitsValue(fraction);
    shown.exponent = sign == '-' ? -magnitude : magnitude;
    return shown;
}

// The five digits and exponent a value other than zero rounds to in that pattern, worked from the
// long double value; `nearTie` where it lies so close to half a unit of the fifth digit that the
// program's double, a few units of its last place away, may round either way.
struct Rounded {
    long long digits;
    int exponent;
    bool nearTie;
};

Rounded roundedToFiveDigits(exact::Wide value)
{
    const exact::Wide magnitude = std::fabs(value);
    int power = static_cast<int>(std::floor(std::log10(magnitude)));
    exact::Wide scaled = magnitude / std::pow(10.0L, static_cast<exact::Wide>(power - 4));
    // log10 may land a unit off at an exact power of ten.
    if (scaled >= 100000) {
        ++power;
        scaled /= 10;
    } else if (scaled < 10000) {
        --power;
        scaled *= 10;
    }
    const exact::Wide fraction = scaled - std::floor(scaled);
    const bool nearTie = std::fabs(fraction - 0.5L) < 1e-6L;
    long long digits = std::llround(scaled);
    if (digits == 100000) {
        digits = 10000;
        ++power;
    }
    return {digits, power - 2, nearTie};
}

void requireMatched(const Outcome& outcome, const Expected& expected, std::string_view separator)
{
    if (expected.mayBeOutOfRange && outcome.kind == OutcomeKind::Rejected) {
        requireRejected(outcome, texts::outOfRange);
        return;
    }
    require(outcome.kind == OutcomeKind::Matched, "Matched as expected");
    require(outcome.message.empty(), "Matched carries no message");
    require(outcome.diagram == expected.diagram, "diagram follows the larger resistance");
    for (std::size_t i = 0; i < expected.values.size(); ++i) {
        const std::optional<ShownResult> shown = takeApart(outcome.results[i], separator);
        require(shown.has_value(), "result follows the pattern, with the separator given");
        require(shown->negative == (expected.values[i] < 0), "result has the value's sign");
        require(shown->digits >= 10000, "result has three significant integer digits");
        const exact::Wide back = static_cast<exact::Wide>(shown->digits) *
                                 std::pow(10.0L, static_cast<exact::Wide>(shown->exponent - 2)) *
                                 (shown->negative ? -1 : 1);
        require(exact::withinRounding(back, expected.values[i]),
                "result is the value worked in long double, to five digits");
        const Rounded rounded = roundedToFiveDigits(expected.values[i]);
        if (!rounded.nearTie) {
            require(shown->digits == rounded.digits && shown->exponent == rounded.exponent,
                    "result is rounded to the nearest five digits");
        }
    }
}

void requireExpected(const Outcome& outcome, const Expected& expected, std::string_view separator)
{
    switch (expected.kind) {
        case OutcomeKind::Rejected:
            requireRejected(outcome, expected.message);
            break;
        case OutcomeKind::NoNetwork:
            requireNoNetwork(outcome);
            break;
        case OutcomeKind::Matched:
            requireMatched(outcome, expected, separator);
            break;
    }
}

bool finiteOrAbsent(const std::optional<double>& value)
{
    return !value || std::isfinite(*value);
}

void checkPair(const std::optional<StandardPair>& pair)
{
    if (!pair)
        return;
    require(std::isfinite(pair->series) && std::isfinite(pair->shunt), "pair values are finite");
    require(std::isfinite(pair->mismatch.swr) && pair->mismatch.swr >= 1,
            "pair SWR is finite and at least 1");
    require(std::isfinite(pair->worstSwr) && pair->worstSwr >= pair->mismatch.swr,
            "the worst SWR within tolerance is finite and no better than on value");
    require(finiteOrAbsent(pair->mismatch.returnLoss) && pair->mismatch.returnLoss.value_or(0) >= 0,
            "pair return loss is finite and not negative");
}

// Edges are given with the frequency's sign; "lower" is the one nearer DC.
void checkBand(const std::optional<FrequencyBand>& band, double f)
{
    if (!band)
        return;
    require(band->lower || band->upper, "a band has at least one edge");
    require(finiteOrAbsent(band->lower) && finiteOrAbsent(band->upper), "band edges are finite");
    require(!band->lower || std::fabs(*band->lower) < std::fabs(f), "lower edge below f");
    require(!band->upper || std::fabs(*band->upper) > std::fabs(f), "upper edge above f");
}

void checkForm(const FormDetails& form, Form kind, double q, double f)
{
    for (const PartDetails* part : {&form.series, &form.shunt}) {
        require(std::isfinite(part->value), "part values are finite");
        require(finiteOrAbsent(part->reactance), "reactances are finite");
    }
    if (form.losses) {
        const Losses& l = *form.losses;
        require(l.lostShare >= 0 && l.lostShare <= 1, "the lost share is between 0 and 1");
        require(std::isfinite(l.decibels) || l.lostShare == 1, "the loss in dB is finite");
        require(std::isfinite(l.seriesWatts) && std::isfinite(l.shuntWatts) && l.seriesWatts >= 0 &&
                    l.shuntWatts >= 0,
                "the parts' heat is finite and not negative");
    }
    require(form.amateurBands.empty() || form.band, "amateur bands only within a band");
    checkPair(form.e12);
    checkPair(form.e24);
    checkBand(form.band, f);
    require(std::fabs(scaledMismatch(kind, q, 1, 1, 1).swr - 1) < 1e-12,
            "the exact design is matched");
}

// Where the plain circuit stays well inside the doubles, the design's own values present Rs.
void checkBuiltDesign(const NetworkDetails& d, double rl, double rs)
{
    const auto moderate = [](double v) { return std::fabs(v) > 1e-100 && std::fabs(v) < 1e100; };
    if (d.q < 1e-3 || d.q > 1e3 || !moderate(d.f) || !moderate(rl) || !moderate(rs))
        return;
    for (const auto& [lowPass, values] :
         {std::pair{true, &d.lowPass}, std::pair{false, &d.highPass}}) {
        const circuit::Section n{lowPass, values->series.value, values->shunt.value, rs, rl};
        const double swr = circuit::swrAt(n, circuit::programOmega(d.f));
        require(std::fabs(swr - 1) < 1e-6, "the built design presents Rs at f");
    }
}

// The details of a Matched design: the values it was designed for, every value finite or absent,
// the exact design matched.
void checkDetails(const std::optional<NetworkDetails>& details, const Input& input)
{
    require(details.has_value(), "Matched has details");
    require(details->f == readValue(input.f).value && details->rl == readValue(input.rl).value &&
                details->rs == readValue(input.rs).value,
            "the details name the values they were designed for");
    require(details->shuntSide ==
                (details->rs > details->rl ? DiagramPair::GeneratorSide : DiagramPair::LoadSide),
            "the shunt part sits across the larger resistance");
    require(std::isfinite(details->q) && details->q > 0, "Q is finite and positive");
    checkForm(details->lowPass, Form::LowPass, details->q, details->f);
    checkForm(details->highPass, Form::HighPass, details->q, details->f);
    checkBuiltDesign(*details, details->rl, details->rs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Input input = split(data, size);
    const Calculation calculation =
        calculateWithDetails(input.f, input.rl, input.rs, input.separator);
    requireExpected(calculation.outcome, expectedOutcome(input), input.separator);
    require(calculate(input.f, input.rl, input.rs, input.separator).results ==
                calculation.outcome.results,
            "calculate and calculateWithDetails give the same outcome");
    if (calculation.outcome.kind == OutcomeKind::Matched)
        checkDetails(calculation.details, input);
    else
        require(!calculation.details, "details only for a Matched outcome");
    return 0;
}
