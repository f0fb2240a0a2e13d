#pragma once

#include <string>
#include <string_view>

// The numbers of the details (tooltips, report, plot) as text, with the caller's decimal
// separator, as formatResult takes it. A negative value takes a true minus sign (U+2212), which a
// screen reader says; digits are never grouped, so that no group reads as a decimal point.
namespace tonvella::engineering {

// How a positive value is signed.
enum class Sign { MinusOnly, Always };

// `digits` significant digits: plainly from 0.001 to below 10⁶ (0,00123 or 123457), otherwise with
// an exponent as the result boxes write it (1,72E+07).
std::string significant(double value, int digits, std::string_view separator);

// A quantity given in unit·10^unitPower, with the SI prefix (y to Y) that leaves one to three
// digits before the separator: 970,65 nH. Beyond the prefixes, an exponent: 1,0E-27 F.
std::string withPrefix(double value, int unitPower, std::string_view unit, int digits,
                       std::string_view separator, Sign sign = Sign::MinusOnly);

// `decimals` digits after the separator: 26,7.
std::string fixed(double value, int decimals, std::string_view separator);

// The shortest text that reads back as the value, as it is typed: 14,2, or 1E+12.
std::string shortest(double value, std::string_view separator);

// A standing-wave ratio: two decimals below 10 (1,60), three significant digits from 10 up (14,9,
// 149, 1,49E+06): the design's rounding leaves no more digits true.
std::string swr(double value, std::string_view separator);

// A peak voltage to three significant digits, in kV from 10 kV up: 548 V, 14,1 kV.
std::string volts(double value, std::string_view separator);

// A power in W, or in kW from 1 kW up: 100 W, 1 kW.
std::string watts(double value, std::string_view separator);

// The SI powers of ten of the units the details give their values in.
inline constexpr int microPower = -6;  // µH
inline constexpr int picoPower = -12;  // pF

// A part's value, given in µH (inductor) or pF: 1,2 µH, 150 pF; never below the nH or the pF,
// where parts are sold: 0,82 pF.
std::string partValue(double value, bool inductor, int digits, std::string_view separator);

}  // namespace tonvella::engineering
