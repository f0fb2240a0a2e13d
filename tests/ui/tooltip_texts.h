#pragma once

// The tests' one copy of a whole result tooltip: the low-pass series inductor of the design at
// 14.2 MHz, RL 50 Ω, Rs 200 Ω, under Italian settings.
namespace tonvella::tooltips {

inline constexpr const char* lowPassSeriesAt14MHz =
    "Induttanza in serie del passa-basso: L = 970,65 nH\n"
    "Coppia E12 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10\n"
    "Con tolleranza ±10 %: ROS fino a 1,53\n"
    "La coppia E12 copre per intero: 30 m, 20 m\n"
    "Coppia E24 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10\n"
    "Con tolleranza ±5 %: ROS fino a 1,29\n"
    "La coppia E24 copre per intero: 30 m, 20 m\n"
    "L con 100 W al carico: 173 V di picco, 1,41 A efficaci\n"
    "L con 1 kW al carico: 548 V di picco, 4,47 A efficaci\n"
    "Banda con ROS ≤ 2: da 10,3 a 17,2 MHz\n"
    "Bande radioamatoriali coperte per intero: 20 m\n"
    "Perdite (Q a vuoto: L 100, C 1000): 1,87 % della potenza in ingresso (0,0820 dB)\n"
    "Potenza dissipata con 1 kW in ingresso: L 17,0 W, C 1,71 W\n"
    "Reattanza a 14,2 MHz: X = +86,603 Ω\n"
    "Q della rete: 1,73\n"
    "Calcolato per f = 14,2 MHz, RL = 50 Ω, Rs = 200 Ω";

}  // namespace tonvella::tooltips
