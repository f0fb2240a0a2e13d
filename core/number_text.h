#pragma once

#include <string>
#include <string_view>

namespace tonvella {

// Reads the longest leading number of a checked entry text: [-] digits [. digits] [(e|E) [-]
// digits], with at least one digit before the exponent. No such number reads as 0; the rest is
// ignored. Always takes '.' as the decimal point, whatever the locale. A magnitude beyond the range
// of doubles reads as an infinity of its sign, one below it as a zero of its sign.
double readNumber(std::string_view text);

// Whether the number that readNumber reads from the text has a non-zero digit before its exponent:
// such a text that reads as 0 has underflowed, and is no zero that the user wrote.
bool hasNonZeroDigit(std::string_view text);

// Writes a value by the pattern "000.00E+00": three integer digits, two decimals, a signed exponent
// of at least two digits; the decimal separator is the caller's (the user's locale).
std::string formatResult(double value, std::string_view decimalSeparator = ".");

}  // namespace tonvella
