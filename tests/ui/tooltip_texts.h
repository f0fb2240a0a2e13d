#pragma once

// The tests' one copy of a whole result tooltip: the low-pass series inductor of the design at
// 14.2 MHz, RL 50 Ω, Rs 200 Ω, under Italian settings.
namespace tonvella::tooltips {

inline constexpr const char* lowPassSeriesAt14MHz =
    "Induttanza in serie del passa-basso: L = 970,65 nH\n"
    "Reattanza a 14,2 MHz: X = +86,603 Ω\n"
    "Q della rete: 1,7321\n"
    "Coppia E12 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB\n"
    "Coppia E24 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB\n"
    "Banda con ROS ≤ 2: da 10,3 a 17,2 MHz";

}  // namespace tonvella::tooltips
