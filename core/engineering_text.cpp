/*
 * Turns doubles into display text with the caller's separator and a true leading minus sign. The
 * basic formatters first let finite() deal with infinities and NaN, then convert the magnitude
 * with std::to_chars, which ignores the locale, place the separator and add the sign last.
 * significant() and withPrefix() go through roundedDigits(), so that the layout follows the power
 * of ten left after rounding. swr(), volts(), watts() and partValue() choose a unit or a precision
 * and hand the number on.
 */
#include "core/engineering_text.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>

namespace tonvella::engineering {

namespace {

constexpr std::string_view minusSign = "\u2212";

// A magnitude's significant digits and the power of ten of the first, rounded to `digits`
// (correctly, from the exact binary value, by std::to_chars).
struct Digits {
    std::string digits;
    int power = 0;
};

// Rounding can carry into a new digit, and the power follows it: 9.996 to three digits is written
// 1.00e+01, giving "100" and power 1. Zero gives all zeros and power 0. `digits` must be at least
// 1.
Digits roundedDigits(double magnitude, int digits)
{
    // Holds up to 58 digits with the point and an exponent such as e-308; more would not fit, and
    // to_chars would leave no usable text.
    std::array<char, 64> buffer{};
    auto* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude,
                                    std::chars_format::scientific, digits - 1)
                          .ptr;
    const std::string_view text(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t e = text.find('e');
    Digits d;
    for (const char c : text.substr(0, e))
        if (c != '.')
            d.digits += c;
    const std::string_view exponent = text.substr(e + 1);
    // from_chars reads a minus sign but stops at a plus, which to_chars writes before an exponent
    // that is not negative.
    std::from_chars(exponent.data() + (exponent.front() == '+' ? 1 : 0),
                    exponent.data() + exponent.size(), d.power);
    return d;
}

// `integerDigits` digits before the separator, the rest after it; zeros pad a short mantissa.
std::string placeSeparator(std::string digits, int integerDigits, std::string_view separator)
{
    const auto integer = static_cast<std::size_t>(integerDigits);
    // 123 rounded to two digits arrives as "12" for three places and becomes "120".
    if (digits.size() < integer)
        digits.append(integer - digits.size(), '0');
    if (digits.size() == integer)
        return digits;
    return digits.substr(0, integer) + std::string(separator) + digits.substr(integer);
}

std::string signOf(double value, Sign sign)
{
    // Negative zero is not below 0, so it gets no minus; under Sign::Always zero gets a plus.
    if (value < 0)
        return std::string(minusSign);
    return sign == Sign::Always ? "+" : "";
}

// 5,1076E+15, as the result boxes write their exponents.
std::string scientific(const std::string& digits, int power, std::string_view separator)
{
    const int magnitude = std::abs(power);
    std::string text = placeSeparator(digits, 1, separator) + (power < 0 ? "E-" : "E+");
    if (magnitude < 10)
        text += '0';
    return text + std::to_string(magnitude);
}

// False means that `text` already holds the whole answer and the caller must return: an infinity
// or a NaN has no digits to take apart.
bool finite(double value, std::string& text)
{
    if (std::isfinite(value))
        return true;
    text = std::isnan(value) ? "nan" : value < 0 ? std::string(minusSign) + "inf" : "inf";
    return false;
}

}  // namespace

std::string significant(double value, int digits, std::string_view separator)
{
    std::string text;
    if (!finite(value, text))
        return text;
    const Digits d = roundedDigits(std::fabs(value), digits);
    constexpr int plainAbove = -3;
    constexpr int plainBelow = 6;
    // The power is the one after rounding: 999999.6 to six digits carries to power 6 and takes an
    // exponent. Below 1, zeros go in front: 0.00123 has power -3, so "000" and "123" join, with
    // one digit before the separator.
    if (d.power >= 0 && d.power < plainBelow)
        text = placeSeparator(d.digits, d.power + 1, separator);
    else if (d.power < 0 && d.power >= plainAbove)
        text = placeSeparator(std::string(static_cast<std::size_t>(-d.power), '0') + d.digits, 1,
                              separator);
    else
        text = scientific(d.digits, d.power, separator);
    return signOf(value, Sign::MinusOnly) + text;
}

std::string withPrefix(double value, int unitPower, std::string_view unit, int digits,
                       std::string_view separator, Sign sign)
{
    std::string text;
    if (!finite(value, text))
        return text + " " + std::string(unit);
    static constexpr std::array<std::string_view, 17> prefixes{
        "y", "z", "a", "f", "p", "n", "µ", "m", "", "k", "M", "G", "T", "P", "E", "Z", "Y"};
    constexpr int lowestPower = -24;
    const Digits d = roundedDigits(std::fabs(value), digits);
    const int power = d.power + unitPower;
    // Rounds down, where plain division would round towards zero: 0.97065 µH has power -1 - 6 =
    // -7, so group -3 (nano) and -7 + 9 + 1 = 3 integer digits, 970.65 nH. A group of -2 would
    // leave no integer digit.
    const int group = power >= 0 ? power / 3 : -((-power + 2) / 3);
    const int index = group - lowestPower / 3;
    if (index < 0 || index >= static_cast<int>(prefixes.size()))
        return signOf(value, sign) + scientific(d.digits, power, separator) + " " +
               std::string(unit);
    return signOf(value, sign) + placeSeparator(d.digits, power - group * 3 + 1, separator) + " " +
           std::string(prefixes[static_cast<std::size_t>(index)]) + std::string(unit);
}

std::string fixed(double value, int decimals, std::string_view separator)
{
    std::string text;
    if (!finite(value, text))
        return text;
    // The largest double has 309 integer digits, which leaves room for the point and 90 decimals.
    std::array<char, 400> buffer{};
    auto* const end = std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value),
                                    std::chars_format::fixed, decimals)
                          .ptr;
    std::string_view digits(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    const std::size_t point = digits.find('.');
    text = std::string(digits.substr(0, point));
    if (point != std::string_view::npos)
        text += std::string(separator) + std::string(digits.substr(point + 1));
    return signOf(value, Sign::MinusOnly) + text;
}

std::string shortest(double value, std::string_view separator)
{
    std::string text;
    if (!finite(value, text))
        return text;
    std::array<char, 64> buffer{};
    // Given no format, to_chars takes the shorter of plain and exponent notation, and plain on a
    // tie.
    auto* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), std::fabs(value)).ptr;
    const std::string_view plain(buffer.data(), static_cast<std::size_t>(end - buffer.data()));
    for (const char c : plain) {
        if (c == '.')
            text += separator;
        else if (c == 'e')
            text += 'E';
        else
            text += c;
    }
    return signOf(value, Sign::MinusOnly) + text;
}

std::string swr(double value, std::string_view separator)
{
    constexpr double decimalsBelow = 10;
    constexpr int decimals = 2;
    constexpr int digits = 3;
    return value < decimalsBelow ? fixed(value, decimals, separator)
                                 : significant(value, digits, separator);
}

std::string volts(double value, std::string_view separator)
{
    constexpr double kilovolt = 1e3;
    constexpr double kilovoltsFrom = 10 * kilovolt;
    constexpr int digits = 3;
    if (std::fabs(value) >= kilovoltsFrom)
        return significant(value / kilovolt, digits, separator) + " kV";
    return significant(value, digits, separator) + " V";
}

std::string watts(double value, std::string_view separator)
{
    constexpr double kilowatt = 1000;
    // shortest() does not round to a set precision: 1500 gives 1.5 kW. A negative power stays in W
    // at any size.
    return value >= kilowatt ? shortest(value / kilowatt, separator) + " kW"
                             : shortest(value, separator) + " W";
}

// Parts are sold down to the nH and the pF: a smaller value keeps that unit (0,82 pF), not a prefix
// no catalogue uses (820 fF).
std::string partValue(double value, bool inductor, int digits, std::string_view separator)
{
    constexpr double nanohenry = 1e-3;  // in µH
    constexpr double picofarad = 1;
    const double smallest = inductor ? nanohenry : picofarad;
    // 0.00082 µH is divided by 0.001 and, to three digits, reads 0.820 nH. Zero is kept out, as it
    // would otherwise count as smaller than the unit.
    if (std::isfinite(value) && value != 0 && std::fabs(value) < smallest)
        return significant(value / smallest, digits, separator) + (inductor ? " nH" : " pF");
    return inductor ? withPrefix(value, microPower, "H", digits, separator)
                    : withPrefix(value, picoPower, "F", digits, separator);
}

}  // namespace tonvella::engineering
