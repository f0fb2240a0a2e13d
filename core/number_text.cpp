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

// The power of ten of std::to_chars's "d.dddde±xx" (or "e±xxx"), ending at `end`.
int scientificPower(const char* first, const char* end)
{
    int power = 0;
    for (const char* digit = first + 8; digit != end; ++digit)
        power = power * 10 + (*digit - '0');
    return first[7] == '-' ? -power : power;
}

// "000.00E+00" with the caller's separator. This runs once for each of the four results and is most
// of calculate's cost, so the text is made once, as long as it can be, and written in place:
// std::to_chars puts "d.dddde±xx" into it, five significant digits correctly rounded from the exact
// binary value (ties to even), and the digits are moved round the point. `text` is the only object
// returned, so it is built in the caller's place and never moved.
std::string resultText(double magnitude, bool negative, std::string_view decimalSeparator)
{
    constexpr std::size_t longestScientific = 11;             // "d.dddde-xxx"
    constexpr std::size_t longestAfterSeparator = 2 + 2 + 3;  // "dd", "E-", "xxx"
    const std::size_t separatorWidth = decimalSeparator.size();
    const std::size_t signWidth = negative ? 1 : 0;
    const std::size_t longest =
        signWidth + std::max(3 + separatorWidth + longestAfterSeparator, longestScientific);
    // Made as long as a string holds without allocating, that length is known here and the text
    // is filled without a call.
    constexpr std::size_t shortCapacity = 15;
    std::string text =
        longest <= shortCapacity ? std::string(shortCapacity, '0') : std::string(longest, '0');
    if (negative)
        text.front() = '-';
    char* const first = text.data() + signWidth;
    const char* const scientificEnd =
        std::to_chars(first, text.data() + text.size(), magnitude, std::chars_format::scientific, 4)
            .ptr;
    // A mantissa that rounds up to 10 has already moved to the next power here. Three of the five
    // digits go before the point, so the exponent is two less than the power; zero stays zero.
    const int exponent = magnitude == 0 ? 0 : scientificPower(first, scientificEnd) - 2;

    // "d.dddd" becomes "ddd", the separator, "dd". After a one-character separator the last two
    // digits are in place already and are not read back: to_chars has just written them, rounding
    // one of them alone, and reading the pair at once so soon after costs a store-forwarding stall.
    first[1] = first[2];
    first[2] = first[3];
    char* out = first + 3 + separatorWidth;
    if (separatorWidth != 1) {
        const char fourth = first[4];
        const char fifth = first[5];
        out[0] = fourth;
        out[1] = fifth;
    }
    for (std::size_t i = 0; i < separatorWidth; ++i)
        first[3 + i] = decimalSeparator[i];
    out += 2;

    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    int exponentMagnitude = std::abs(exponent);  // at most 326
    if (exponentMagnitude >= 100) {
        *out++ = static_cast<char>('0' + exponentMagnitude / 100);
        exponentMagnitude %= 100;
    }
    *out++ = static_cast<char>('0' + exponentMagnitude / 10);
    *out++ = static_cast<char>('0' + exponentMagnitude % 10);
    text.resize(static_cast<std::size_t>(out - text.data()));
    return text;
}

}  // namespace

bool hasNonZeroDigit(std::string_view text)
{
    return mantissaOf(leadingNumber(text)).find_first_of("123456789") != std::string_view::npos;
}

double readNumber(std::string_view text)
{
    // std::from_chars, unlike strtod and streams, never looks at the C locale. On the accepted
    // characters it reads the same leading number as leadingNumber(), and leaves the value at 0
    // when there is none.
    double value = 0.0;
    if (std::from_chars(text.data(), text.data() + text.size(), value).ec !=
        std::errc::result_out_of_range)
        return value;

    const NumberPrefix number = leadingNumber(text);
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
    const bool negative = value < 0;
    value = std::abs(value);
    if (std::isinf(value))
        return negative ? "-inf" : "inf";
    return resultText(value, negative, decimalSeparator);
}

}  // namespace tonvella
