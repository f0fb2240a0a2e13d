#include "core/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace tonvella {

namespace {

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// The leading number of a text: everything that is read, and the part of it after e/E (with its
// sign), empty when there is no exponent. `whole` is empty when the text holds no number.
struct NumberPrefix {
    std::string_view whole;
    std::string_view exponent;
};

NumberPrefix leadingNumber(std::string_view text)
{
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-')
        ++i;
    const std::size_t digitsBegin = i;
    i = skipDigits(text, i);
    std::size_t digitCount = i - digitsBegin;
    if (i < text.size() && text[i] == '.') {
        const std::size_t fractionEnd = skipDigits(text, i + 1);
        digitCount += fractionEnd - (i + 1);
        i = fractionEnd;
    }
    if (digitCount == 0)
        return {};

    std::string_view exponent;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < text.size() && text[j] == '-')
            ++j;
        // "1e" and "1e-" read as 1: an exponent counts only with a digit.
        if (const std::size_t end = skipDigits(text, j); end > j) {
            exponent = text.substr(i + 1, end - (i + 1));
            i = end;
        }
    }
    return {text.substr(0, i), exponent};
}

// The part of the leading number before its exponent, such as "-0012.5" or ".0003".
std::string_view mantissaOf(const NumberPrefix& number)
{
    return number.exponent.empty()
               ? number.whole
               : number.whole.substr(0, number.whole.size() - number.exponent.size() - 1);
}

// The power of ten of the first non-zero digit of a mantissa such as "-0012.5" or ".0003".
long long leadingPower(std::string_view mantissa)
{
    if (!mantissa.empty() && mantissa.front() == '-')
        mantissa.remove_prefix(1);
    const std::string_view integer = mantissa.substr(0, mantissa.find('.'));
    if (const auto k = integer.find_first_not_of('0'); k != std::string_view::npos)
        return static_cast<long long>(integer.size() - 1 - k);
    const std::string_view fraction =
        mantissa.substr(std::min(mantissa.size(), integer.size() + 1));
    return -static_cast<long long>(fraction.find_first_not_of('0') + 1);
}

// Only the sign of the result matters (an overflow or an underflow), so a long exponent is clamped.
long long exponentValue(std::string_view exponent)
{
    constexpr long long clamp = 1'000'000'000'000;
    const bool negative = !exponent.empty() && exponent.front() == '-';
    long long power = 0;
    for (char c : exponent)
        if (isDigit(c) && power < clamp)
            power = power * 10 + (c - '0');
    return negative ? -power : power;
}

}  // namespace

bool hasNonZeroDigit(std::string_view text)
{
    return mantissaOf(leadingNumber(text)).find_first_of("123456789") != std::string_view::npos;
}

double readNumber(std::string_view text)
{
    const NumberPrefix number = leadingNumber(text);
    if (number.whole.empty())
        return 0.0;

    // std::from_chars, unlike strtod and streams, never looks at the C locale.
    double value = 0.0;
    const char* first = number.whole.data();
    if (std::from_chars(first, first + number.whole.size(), value).ec !=
        std::errc::result_out_of_range)
        return value;

    const bool negative = number.whole.front() == '-';
    const std::string_view mantissa = mantissaOf(number);
    // from_chars reports both directions alike; the decimal order of magnitude tells them apart.
    const double magnitude = leadingPower(mantissa) + exponentValue(number.exponent) > 0
                                 ? std::numeric_limits<double>::infinity()
                                 : 0.0;
    return negative ? -magnitude : magnitude;
}

std::string formatResult(double value, std::string_view decimalSeparator)
{
    if (std::isnan(value))
        return "nan";
    const std::string_view sign = value < 0 ? "-" : "";
    value = std::abs(value);
    if (std::isinf(value))
        return std::string(sign).append("inf");
    if (value == 0)
        return std::string(sign).append("000").append(decimalSeparator).append("00E+00");

    // Five significant digits, correctly rounded from the exact binary value (ties to even), as
    // "d.dddde±xx": a mantissa that rounds up to 10 has already moved to the next exponent here.
    char scientific[32];
    const char* end = std::to_chars(scientific, scientific + sizeof scientific, value,
                                    std::chars_format::scientific, 4)
                          .ptr;
    int exponent = 0;
    for (const char* digit = scientific + 8; digit != end; ++digit)
        exponent = exponent * 10 + (*digit - '0');
    if (scientific[7] == '-')
        exponent = -exponent;

    // Three of the five digits go before the point, so the exponent drops by two.
    exponent -= 2;
    const int magnitude = std::abs(exponent);  // at most 326

    // Written in place: this runs four times a click and is most of its cost.
    const std::size_t exponentDigits = magnitude >= 100 ? 3 : 2;
    std::string text(sign.size() + 3 + decimalSeparator.size() + 4 + exponentDigits, '0');
    char* out = std::copy(sign.begin(), sign.end(), text.data());
    *out++ = scientific[0];
    *out++ = scientific[2];
    *out++ = scientific[3];
    out = std::copy(decimalSeparator.begin(), decimalSeparator.end(), out);
    *out++ = scientific[4];
    *out++ = scientific[5];
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    if (exponentDigits == 3)
        *out++ = static_cast<char>('0' + magnitude / 100);
    *out++ = static_cast<char>('0' + magnitude / 10 % 10);
    *out = static_cast<char>('0' + magnitude % 10);
    return text;
}

}  // namespace tonvella
