#pragma once

// The E12 and E24 series of IEC 60063, typed from the standard: the two significant digits of each
// value in a decade, for the tests to hold the program's standard values against.
#include <array>

namespace tonvella::iec60063 {

inline constexpr std::array e12{10, 12, 15, 18, 22, 27, 33, 39, 47, 56, 68, 82};
inline constexpr std::array e24{10, 11, 12, 13, 15, 16, 18, 20, 22, 24, 27, 30,
                                33, 36, 39, 43, 47, 51, 56, 62, 68, 75, 82, 91};

}  // namespace tonvella::iec60063
