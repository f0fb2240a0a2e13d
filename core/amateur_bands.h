#pragma once

#include <array>
#include <string_view>

namespace tonvella {

// An amateur band by its wavelength's name, with its edges in MHz.
struct AmateurBand {
    std::string_view name;
    double lower;
    double upper;
};

// The bands of the IARU Region 1 band plans (HF Managers Handbook, VHF Managers Handbook), from
// 2200 m to 70 cm, lowest first.
inline constexpr std::array amateurBands{
    AmateurBand{.name = "2200 m", .lower = 0.1357, .upper = 0.1378},
    AmateurBand{.name = "630 m", .lower = 0.472, .upper = 0.479},
    AmateurBand{.name = "160 m", .lower = 1.810, .upper = 2.000},
    AmateurBand{.name = "80 m", .lower = 3.500, .upper = 3.800},
    AmateurBand{.name = "60 m", .lower = 5.3515, .upper = 5.3665},
    AmateurBand{.name = "40 m", .lower = 7.000, .upper = 7.200},
    AmateurBand{.name = "30 m", .lower = 10.100, .upper = 10.150},
    AmateurBand{.name = "20 m", .lower = 14.000, .upper = 14.350},
    AmateurBand{.name = "17 m", .lower = 18.068, .upper = 18.168},
    AmateurBand{.name = "15 m", .lower = 21.000, .upper = 21.450},
    AmateurBand{.name = "12 m", .lower = 24.890, .upper = 24.990},
    AmateurBand{.name = "10 m", .lower = 28.000, .upper = 29.700},
    AmateurBand{.name = "6 m", .lower = 50.000, .upper = 54.000},
    AmateurBand{.name = "4 m", .lower = 70.000, .upper = 70.500},
    AmateurBand{.name = "2 m", .lower = 144.000, .upper = 146.000},
    AmateurBand{.name = "70 cm", .lower = 430.000, .upper = 440.000},
};

}  // namespace tonvella
