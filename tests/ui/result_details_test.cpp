// The result boxes' tooltips as text, from the core's details of a design.
#include "ui/result_details.h"
#include "tests/ui/tooltip_texts.h"

#include "core/calculate.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>
#include <string>

namespace tonvella {
namespace {

const QLocale italian(QLocale::Italian, QLocale::Italy);
const QLocale english(QLocale::English, QLocale::UnitedStates);

struct TipCase {
    const char* name;
    const char* f;
    const char* rl;
    const char* rs;
    int box;
    const QLocale* locale;
    const char* expected;
    friend void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }
};

class ToolTip : public testing::TestWithParam<TipCase> {};

TEST_P(ToolTip, SaysTheFourThings)
{
    const TipCase& c = GetParam();
    EXPECT_EQ(resultToolTip(calculateWithDetails(c.f, c.rl, c.rs).details, c.box, *c.locale)
                  .toStdString(),
              c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, ToolTip,
    testing::Values(
        TipCase{"LowPassSeriesAt14MHz", "14.2", "50", "200", 0, &italian,
                tooltips::lowPassSeriesAt14MHz},
        TipCase{"LowPassShuntAt14MHz", "14.2", "50", "200", 1, &italian,
                "Capacità in parallelo del passa-basso: C = 97,065 pF\n"
                "Calcolato per f = 14,2 MHz, RL = 50 Ω, Rs = 200 Ω\n"
                "Reattanza a 14,2 MHz: X = −115,47 Ω\n"
                "Q della rete: 1,7321\n"
                "Coppia E12 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 "
                "dB; con parti al ±10 %: ROS fino a 1,53\n"
                "Coppia E24 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 "
                "dB; con parti al ±5 %: ROS fino a 1,29\n"
                "C con 100 W al carico: 200 V di picco, 1,22 A efficaci\n"
                "C con 1 kW al carico: 632 V di picco, 3,87 A efficaci\n"
                "Perdite con L di Q 100 e C di Q 1000: 1,87 % della potenza "
                "entrante (0,0820 dB)\n"
                "Calore con 1 kW entrante nella rete: L 17,0 W, C 1,71 W\n"
                "Banda con ROS ≤ 2: da 10,3 a 17,2 MHz\n"
                "Bande radioamatoriali coperte: 20 m"},
        TipCase{"HighPassShuntAt14MHz", "14.2", "50", "200", 2, &italian,
                "Induttanza in parallelo del passa-alto: L1 = 1,2942 µH\n"
                "Calcolato per f = 14,2 MHz, RL = 50 Ω, Rs = 200 Ω\n"
                "Reattanza a 14,2 MHz: X = +115,47 Ω\n"
                "Q della rete: 1,7321\n"
                "Coppia E12 migliore: L1 = 1,2 µH, C1 = 150 pF; ROS 1,24, perdita di ritorno 19,5 "
                "dB; con parti al ±10 %: ROS fino a 1,47\n"
                "Coppia E24 migliore: L1 = 1,3 µH, C1 = 130 pF; ROS 1,01, perdita di ritorno 43,5 "
                "dB; con parti al ±5 %: ROS fino a 1,16\n"
                "L1 con 100 W al carico: 200 V di picco, 1,22 A efficaci\n"
                "L1 con 1 kW al carico: 632 V di picco, 3,87 A efficaci\n"
                "Perdite con C1 di Q 1000 e L1 di Q 100: 1,87 % della potenza "
                "entrante (0,0820 dB)\n"
                "Calore con 1 kW entrante nella rete: C1 1,70 W, L1 17,0 W\n"
                "Banda con ROS ≤ 2: da 11,7 a 19,5 MHz\n"
                "Bande radioamatoriali coperte: 20 m, 17 m"},
        TipCase{"HighPassSeriesAt7MHzInEnglish", "7.1", "12.5", "50", 3, &english,
                "Capacità in serie del passa-alto: C1 = 1.0354 nF\n"
                "Calcolato per f = 7.1 MHz, RL = 12.5 Ω, Rs = 50 Ω\n"
                "Reattanza a 7.1 MHz: X = −21.651 Ω\n"
                "Q della rete: 1.7321\n"
                "Coppia E12 migliore: L1 = 680 nH, C1 = 1.0 nF; ROS 1.08, perdita di ritorno 28.4 "
                "dB; con parti al ±10 %: ROS fino a 1.39\n"
                "Coppia E24 migliore: L1 = 680 nH, C1 = 1.0 nF; ROS 1.08, perdita di ritorno 28.4 "
                "dB; con parti al ±5 %: ROS fino a 1.19\n"
                "C1 con 100 W al carico: 86.6 V di picco, 2.83 A efficaci\n"
                "C1 con 1 kW al carico: 274 V di picco, 8.94 A efficaci\n"
                "Perdite con C1 di Q 1000 e L1 di Q 100: 1.87 % della potenza "
                "entrante (0.0820 dB)\n"
                "Calore con 1 kW entrante nella rete: C1 1.70 W, L1 17.0 W\n"
                "Banda con ROS ≤ 2: da 5.85 a 9.77 MHz\n"
                "Bande radioamatoriali coperte: 40 m"},
        // Rhi/Rlo = 1.5: SWR at DC is 1.5, and about 2 at 16.5 MHz (Q = 0.7071, x = 1.65:
        // |N|/q = 1.218, |D|/q = |1.610 + j3.3| = 3.672, (|N| + |D|)² = 24 = 8(1 + 1/q²)). The
        // low-pass form passes DC within SWR 2, the high-pass goes on upwards from 10/1.65 MHz.
        TipCase{
            "LowPassToDc", "10", "50", "75", 0, &italian,
            "Induttanza in serie del passa-basso: L = 562,70 nH\n"
            "Calcolato per f = 10 MHz, RL = 50 Ω, Rs = 75 Ω\n"
            "Reattanza a 10 MHz: X = +35,355 Ω\n"
            "Q della rete: 0,70711\n"
            "Coppia E12 migliore: L = 560 nH, C = 150 pF; ROS 1,00, perdita di ritorno 55,6 dB; "
            "con parti al ±10 %: ROS fino a 1,13\n"
            "Coppia E24 migliore: L = 560 nH, C = 150 pF; ROS 1,00, perdita di ritorno 55,6 dB; "
            "con parti al ±5 %: ROS fino a 1,06\n"
            "L con 100 W al carico: 70,7 V di picco, 1,41 A efficaci\n"
            "L con 1 kW al carico: 224 V di picco, 4,47 A efficaci\n"
            "Perdite con L di Q 100 e C di Q 1000: 0,772 % della potenza entrante "
            "(0,0337 dB)\n"
            "Calore con 1 kW entrante nella rete: L 7,02 W, C 0,708 W\n"
            "Banda con ROS ≤ 2: dalla corrente continua fino a 16,5 MHz\n"
            "Bande radioamatoriali coperte: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m, 30 m, 20 m"},
        TipCase{"HighPassUpwards", "10", "50", "75", 3, &italian,
                "Capacità in serie del passa-alto: C1 = 450,16 pF\n"
                "Calcolato per f = 10 MHz, RL = 50 Ω, Rs = 75 Ω\n"
                "Reattanza a 10 MHz: X = −35,355 Ω\n"
                "Q della rete: 0,70711\n"
                "Coppia E12 migliore: L1 = 1,8 µH, C1 = 470 pF; ROS 1,04, perdita di ritorno 33,3 "
                "dB; con parti al ±10 %: ROS fino a 1,14\n"
                "Coppia E24 migliore: L1 = 1,6 µH, C1 = 430 pF; ROS 1,04, perdita di ritorno 33,4 "
                "dB; con parti al ±5 %: ROS fino a 1,10\n"
                "C1 con 100 W al carico: 70,7 V di picco, 1,41 A efficaci\n"
                "C1 con 1 kW al carico: 224 V di picco, 4,47 A efficaci\n"
                "Perdite con C1 di Q 1000 e L1 di Q 100: 0,772 % della potenza "
                "entrante (0,0337 dB)\n"
                "Calore con 1 kW entrante nella rete: C1 0,702 W, L1 7,02 W\n"
                "Banda con ROS ≤ 2: da 6,05 MHz in su, senza limite superiore\n"
                "Bande radioamatoriali coperte: 40 m, 30 m, 20 m, 17 m, 15 m, 12 m, 10 m, 6 m, 4 "
                "m, 2 m, 70 cm"},
        // Q = 10^6: the band is 0,7 ppm wide and is given with the digits that show it.
        TipCase{"QOfAMillion", "14", "1e12", "1", 0, &italian,
                "Induttanza in serie del passa-basso: L = 11,368 mH\n"
                "Calcolato per f = 14 MHz, RL = 1E+12 Ω, Rs = 1 Ω\n"
                "Reattanza a 14 MHz: X = +1,0000 MΩ\n"
                "Q della rete: 1,0000E+06\n"
                "Coppia E12 migliore: L = 3,9 mH, C = 33 fF; ROS 1,72E+07, perdita di ritorno 0,0 "
                "dB; con parti al ±10 %: ROS fino a 4,20E+10\n"
                "Coppia E24 migliore: L = 4,3 mH, C = 30 fF; ROS 3,34E+06, perdita di ritorno 0,0 "
                "dB; con parti al ±5 %: ROS fino a 1,01E+10\n"
                "L con 100 W al carico: 1,41E+07 V di picco, 10,0 A efficaci\n"
                "L con 1 kW al carico: 4,47E+07 V di picco, 31,6 A efficaci\n"
                "Perdite con L di Q 100 e C di Q 1000: 100 % della potenza "
                "entrante (40,4 dB)\n"
                "Calore con 1 kW entrante nella rete: L 909 W, C 90,9 W\n"
                "Banda con ROS ≤ 2: da 13,999995 a 14,000005 MHz\n"
                "Bande radioamatoriali coperte: nessuna"},
        // Beyond what doubles resolve, the pairs and the band are left out.
        TipCase{"QBeyondResolution", "1", "1e30", "1", 1, &italian,
                "Capacità in parallelo del passa-basso: C = 159,15 yF\n"
                "Calcolato per f = 1 MHz, RL = 1E+30 Ω, Rs = 1 Ω\n"
                "Reattanza a 1 MHz: X = −1,0000 PΩ\n"
                "Q della rete: 1,0000E+15\n"
                "C con 100 W al carico: 1,41E+16 V di picco, 10,0 A efficaci\n"
                "C con 1 kW al carico: 4,47E+16 V di picco, 31,6 A efficaci\n"
                "Perdite con L di Q 100 e C di Q 1000: 100 % della potenza "
                "entrante (130 dB)\n"
                "Calore con 1 kW entrante nella rete: L 909 W, C 90,9 W"},
        // Q 7: 2500 Ω to 50 Ω. Shunt part √(2·1000·2500) = 2236 V peak at 1 kW; series part
        // 7·√(2·1000·50) = 2214 V peak and √(1000/50) = 4.47 A; the ±10 % E12 pair can reach
        // SWR 4.57.
        TipCase{"FortyMetresQ7", "7.1", "50", "2500", 0, &italian,
                "Induttanza in serie del passa-basso: L = 7,8457 µH\n"
                "Calcolato per f = 7,1 MHz, RL = 50 Ω, Rs = 2500 Ω\n"
                "Reattanza a 7,1 MHz: X = +350,00 Ω\n"
                "Q della rete: 7,0000\n"
                "Coppia E12 migliore: L = 6,8 µH, C = 68 pF; ROS 1,60, perdita di ritorno 12,7 dB; "
                "con parti al ±10 %: ROS fino a 4,57\n"
                "Coppia E24 migliore: L = 8,2 µH, C = 62 pF; ROS 1,26, perdita di ritorno 18,8 dB; "
                "con parti al ±5 %: ROS fino a 2,53\n"
                "L con 100 W al carico: 700 V di picco, 1,41 A efficaci\n"
                "L con 1 kW al carico: 2210 V di picco, 4,47 A efficaci\n"
                "Perdite con L di Q 100 e C di Q 1000: 7,15 % della potenza "
                "entrante (0,322 dB)\n"
                "Calore con 1 kW entrante nella rete: L 65,0 W, C 6,52 W\n"
                "Banda con ROS ≤ 2: da 6,73 a 7,45 MHz\n"
                "Bande radioamatoriali coperte: 40 m"},
        // Rhi/Rlo − 2 = 2e-10: the high-pass form's upper edge, 81,650 MHz, to three digits.
        TipCase{"UpperEdgeNearTwoToOne", "1", "50", "100.00000001", 3, &italian,
                "Capacità in serie del passa-alto: C1 = 3,1831 nF\n"
                "Calcolato per f = 1 MHz, RL = 50 Ω, Rs = 100,00000001 Ω\n"
                "Reattanza a 1 MHz: X = −50,000 Ω\n"
                "Q della rete: 1,0000\n"
                "Coppia E12 migliore: L1 = 15 µH, C1 = 3,3 nF; ROS 1,07, perdita di ritorno 29,1 "
                "dB; con parti al ±10 %: ROS fino a 1,24\n"
                "Coppia E24 migliore: L1 = 16 µH, C1 = 3,3 nF; ROS 1,04, perdita di ritorno 35,0 "
                "dB; con parti al ±5 %: ROS fino a 1,10\n"
                "C1 con 100 W al carico: 100 V di picco, 1,41 A efficaci\n"
                "C1 con 1 kW al carico: 316 V di picco, 4,47 A efficaci\n"
                "Perdite con C1 di Q 1000 e L1 di Q 100: 1,09 % della potenza "
                "entrante (0,0476 dB)\n"
                "Calore con 1 kW entrante nella rete: C1 0,989 W, L1 9,90 W\n"
                "Banda con ROS ≤ 2: da 0,707 a 81600 MHz\n"
                "Bande radioamatoriali coperte: 160 m, 80 m, 60 m, 40 m, 30 m, 20 m, 17 m, 15 m, "
                "12 m, 10 m, 6 m, 4 m, 2 m, 70 cm"},
        // Rhi/Rlo − 2 = 3e-15: doubles cannot place the low-pass lower edge nor the high-pass
        // upper.
        TipCase{"LowerEdgeUnplaced", "1", "6.28317902481469", "12.5663580496294", 0, &italian,
                "Induttanza in serie del passa-basso: L = 1,0000 µH\n"
                "Calcolato per f = 1 MHz, RL = 6,28317902481469 Ω, Rs = 12,5663580496294 Ω\n"
                "Reattanza a 1 MHz: X = +6,2832 Ω\n"
                "Q della rete: 1,0000\n"
                "Coppia E12 migliore: L = 1,0 µH, C = 12 nF; ROS 1,05, perdita di ritorno 31,6 dB; "
                "con parti al ±10 %: ROS fino a 1,20\n"
                "Coppia E24 migliore: L = 1,0 µH, C = 13 nF; ROS 1,03, perdita di ritorno 37,6 dB; "
                "con parti al ±5 %: ROS fino a 1,10\n"
                "L con 100 W al carico: 35,4 V di picco, 3,99 A efficaci\n"
                "L con 1 kW al carico: 112 V di picco, 12,6 A efficaci\n"
                "Perdite con L di Q 100 e C di Q 1000: 1,09 % della potenza "
                "entrante (0,0476 dB)\n"
                "Calore con 1 kW entrante nella rete: L 9,89 W, C 0,999 W\n"
                "Banda con ROS ≤ 2: fino a 1,41 MHz; un eventuale limite inferiore, sotto 1,00E-05 "
                "MHz, non si può calcolare con precisione\n"
                "Bande radioamatoriali coperte: 2200 m, 630 m"},
        TipCase{"UpperEdgeUnplaced", "1", "6.28317902481469", "12.5663580496294", 3, &italian,
                "Capacità in serie del passa-alto: C1 = 25,330 nF\n"
                "Calcolato per f = 1 MHz, RL = 6,28317902481469 Ω, Rs = 12,5663580496294 Ω\n"
                "Reattanza a 1 MHz: X = −6,2832 Ω\n"
                "Q della rete: 1,0000\n"
                "Coppia E12 migliore: L1 = 2,2 µH, C1 = 27 nF; ROS 1,11, perdita di ritorno 25,5 "
                "dB; con parti al ±10 %: ROS fino a 1,23\n"
                "Coppia E24 migliore: L1 = 2,0 µH, C1 = 24 nF; ROS 1,06, perdita di ritorno 31,1 "
                "dB; con parti al ±5 %: ROS fino a 1,14\n"
                "C1 con 100 W al carico: 35,4 V di picco, 3,99 A efficaci\n"
                "C1 con 1 kW al carico: 112 V di picco, 12,6 A efficaci\n"
                "Perdite con C1 di Q 1000 e L1 di Q 100: 1,09 % della potenza "
                "entrante (0,0476 dB)\n"
                "Calore con 1 kW entrante nella rete: C1 0,989 W, L1 9,90 W\n"
                "Banda con ROS ≤ 2: da 0,707 MHz in su; un eventuale limite superiore, oltre "
                "100000 MHz, non si può calcolare con precisione\n"
                "Bande radioamatoriali coperte: 160 m, 80 m, 60 m, 40 m, 30 m, 20 m, 17 m, 15 m, "
                "12 m, 10 m, 6 m, 4 m, 2 m, 70 cm"},
        // Three significant digits however low the band.
        TipCase{"ThreeDigitsAtLowFrequency", "0.0112", "50", "75", 3, &italian,
                "Capacità in serie del passa-alto: C1 = 401,93 nF\n"
                "Calcolato per f = 0,0112 MHz, RL = 50 Ω, Rs = 75 Ω\n"
                "Reattanza a 0,0112 MHz: X = −35,355 Ω\n"
                "Q della rete: 0,70711\n"
                "Coppia E12 migliore: L1 = 1,5 mH, C1 = 390 nF; ROS 1,02, perdita di ritorno 39,7 "
                "dB; con parti al ±10 %: ROS fino a 1,14\n"
                "Coppia E24 migliore: L1 = 1,5 mH, C1 = 390 nF; ROS 1,02, perdita di ritorno 39,7 "
                "dB; con parti al ±5 %: ROS fino a 1,08\n"
                "C1 con 100 W al carico: 70,7 V di picco, 1,41 A efficaci\n"
                "C1 con 1 kW al carico: 224 V di picco, 4,47 A efficaci\n"
                "Perdite con C1 di Q 1000 e L1 di Q 100: 0,772 % della potenza "
                "entrante (0,0337 dB)\n"
                "Calore con 1 kW entrante nella rete: C1 0,702 W, L1 7,02 W\n"
                "Banda con ROS ≤ 2: da 0,00678 MHz in su, senza limite superiore\n"
                "Bande radioamatoriali coperte: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m, 30 m, 20 "
                "m, 17 m, 15 m, 12 m, 10 m, 6 m, 4 m, 2 m, 70 cm"},
        TipCase{"NoDetails", "", "", "", 2, &italian,
                "Induttanza in parallelo del passa-alto (L1), in µH"}),
    [](const auto& test) { return std::string(test.param.name); });

// The report for 14.2 MHz, 200 Ω to 50 Ω: the inputs, the side, Q and the four results once, then
// each form's details once. At 100 W the shunt part sees √(2·100·200) = 200 V peak and the series
// part carries √(100/50) = 1.41 A; with Q = √3, the series part sees √3·√(2·100·50) = 173 V and the
// shunt part carries √3·√(100/200) = 1.22 A. Losses: 1.87 % by the circuit, where Q/Qu would say
// 1.91 %.
TEST(ResultReport, TellsTheInputsTheResultsAndEachFormOnce)
{
    const QStringList results{"L 970,65E-03 µH", "C 970,65E-01 pF", "L1 129,42E-02 µH",
                              "C1 129,42E+00 pF"};
    const QString report =
        resultReport(results, calculateWithDetails("14.2", "50", "200").details, italian);
    EXPECT_EQ(report.toStdString(),
              "Calcolato per f = 14,2 MHz, RL = 50 Ω, Rs = 200 Ω\n"
              "Elemento in parallelo dal lato del generatore (Rs > RL)\n"
              "Q della rete: 1,7321\n"
              "L 970,65E-03 µH\n"
              "C 970,65E-01 pF\n"
              "L1 129,42E-02 µH\n"
              "C1 129,42E+00 pF\n"
              "\n"
              "Passa-basso: L in serie, C in parallelo\n"
              "L = 970,65 nH, X = +86,603 Ω\n"
              "C = 97,065 pF, X = −115,47 Ω\n"
              "Coppia E12 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB; "
              "con parti al ±10 %: ROS fino a 1,53\n"
              "Coppia E24 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB; "
              "con parti al ±5 %: ROS fino a 1,29\n"
              "L con 100 W al carico: 173 V di picco, 1,41 A efficaci\n"
              "L con 1 kW al carico: 548 V di picco, 4,47 A efficaci\n"
              "C con 100 W al carico: 200 V di picco, 1,22 A efficaci\n"
              "C con 1 kW al carico: 632 V di picco, 3,87 A efficaci\n"
              "Perdite con L di Q 100 e C di Q 1000: 1,87 % della potenza entrante "
              "(0,0820 dB)\n"
              "Calore con 1 kW entrante nella rete: L 17,0 W, C 1,71 W\n"
              "Banda con ROS ≤ 2: da 10,3 a 17,2 MHz\n"
              "Bande radioamatoriali coperte: 20 m\n"
              "\n"
              "Passa-alto: C1 in serie, L1 in parallelo\n"
              "C1 = 129,42 pF, X = −86,603 Ω\n"
              "L1 = 1,2942 µH, X = +115,47 Ω\n"
              "Coppia E12 migliore: L1 = 1,2 µH, C1 = 150 pF; ROS 1,24, perdita di ritorno 19,5 "
              "dB; con parti al ±10 %: ROS fino a 1,47\n"
              "Coppia E24 migliore: L1 = 1,3 µH, C1 = 130 pF; ROS 1,01, perdita di ritorno 43,5 "
              "dB; con parti al ±5 %: ROS fino a 1,16\n"
              "C1 con 100 W al carico: 173 V di picco, 1,41 A efficaci\n"
              "C1 con 1 kW al carico: 548 V di picco, 4,47 A efficaci\n"
              "L1 con 100 W al carico: 200 V di picco, 1,22 A efficaci\n"
              "L1 con 1 kW al carico: 632 V di picco, 3,87 A efficaci\n"
              "Perdite con C1 di Q 1000 e L1 di Q 100: 1,87 % della potenza entrante "
              "(0,0820 dB)\n"
              "Calore con 1 kW entrante nella rete: C1 1,70 W, L1 17,0 W\n"
              "Banda con ROS ≤ 2: da 11,7 a 19,5 MHz\n"
              "Bande radioamatoriali coperte: 20 m, 17 m\n"
              "");
    QStringList lines = report.split('\n', Qt::SkipEmptyParts);
    const qsizetype count = lines.size();
    lines.removeDuplicates();
    EXPECT_EQ(lines.size(), count) << "no line repeated";
}

TEST(ResultReport, WithoutDetailsHoldsTheResultsAlone)
{
    EXPECT_EQ(resultReport({"L 0 µH", "C 0 pF"}, std::nullopt, italian), "L 0 µH\nC 0 pF\n");
    EXPECT_TRUE(resultReport({}, std::nullopt, italian).isEmpty());
}

}  // namespace
}  // namespace tonvella
