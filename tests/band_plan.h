#pragma once

// The amateur bands of the IARU Region 1 band plans (HF and VHF Managers Handbooks), 2200 m to
// 70 cm, typed from the plans with their edges in kHz as the plans state them.
#include <array>
#include <string_view>

namespace tonvella::band_plan {

struct Band {
    std::string_view name;
    double lowerKilohertz;
    double upperKilohertz;
};

inline constexpr std::array<Band, 16> iaruRegion1{{
    {"2200 m", 135.7, 137.8},
    {"630 m", 472, 479},
    {"160 m", 1810, 2000},
    {"80 m", 3500, 3800},
    {"60 m", 5351.5, 5366.5},
    {"40 m", 7000, 7200},
    {"30 m", 10100, 10150},
    {"20 m", 14000, 14350},
    {"17 m", 18068, 18168},
    {"15 m", 21000, 21450},
    {"12 m", 24890, 24990},
    {"10 m", 28000, 29700},
    {"6 m", 50000, 54000},
    {"4 m", 70000, 70500},
    {"2 m", 144000, 146000},
    {"70 cm", 430000, 440000},
}};

}  // namespace tonvella::band_plan
