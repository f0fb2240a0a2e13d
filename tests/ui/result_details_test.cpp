// The result boxes' tooltips as text, from the core's details of a design.
#include "ui/result_details.h"
#include "tests/ui/report_texts.h"
#include "tests/ui/tooltip_texts.h"

#include "core/calculate.h"

#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QStringList>
#include <ostream>
#include <string>

namespace tonvella {
namespace {

// Checks the Italian text that describes an L network matching a load to a source: the long
// tooltip of each of four result boxes, and the report that covers them together. Inputs go as
// text through calculateWithDetails, whose optional details feed resultToolTip for one box or
// resultReport for the whole design. The strings are then compared with fixed text or with each
// other. A fixed text fails on a changed digit, sign, line break or line order, while the
// tooltip-against-report test holds no fixed text and ties the two outputs together. The tests
// share just the two constant locales, so they can run in any order.
const QLocale italian(QLocale::Italian, QLocale::Italy);
// Shows that the locale governs the number format and not the language: the case that uses it
// expects Italian words with a decimal point, as in "C1 = 1.0354 nF".
const QLocale english(QLocale::English, QLocale::UnitedStates);

// One row of the table: three inputs as typed text, the box asked for, the locale and the full
// tooltip expected. A row owns nothing. GoogleTest copies rows, and the copies keep pointing to
// the same data, so whatever a row points to must live until the tests have run, as string
// literals and the two locales above do.
struct TipCase {
    // Becomes the last part of the test's full name, as in
    // Boxes/ToolTip.SaysTheFourThings/LowPassToDc. GoogleTest therefore needs it to be unique in
    // the table and made of letters, digits and underscores.
    const char* name;
    // Frequency in MHz, written with a decimal point whatever the locale of the row. "14.2" comes
    // back in the last tooltip line as "f = 14,2 MHz" in Italian.
    const char* f;
    // Load resistance in ohms. It may be the higher or the lower of the two, and the rows cover
    // both. Being text, it can also carry extremes such as "1e30", which returns as "RL = 1E+30
    // Ω".
    const char* rl;
    // Source resistance in ohms. The ratio of the higher to the lower resistance sets Q =
    // √(Rhi/Rlo − 1), so 200 over 50 gives √3 = 1.73 and 2500 over 50 gives √49 = 7. Near a ratio
    // of 2 the last digits matter, so "100.00000001" must reach the calculation unrounded and is
    // shown again in full.
    const char* rs;
    // Index of the result box, in the order in which the report takes its results: 0 is the
    // low-pass series L, 1 the low-pass shunt C, 2 the high-pass shunt L1 and 3 the high-pass
    // series C1. The parts are named L and C in boxes 0 and 1, and L1 and C1 in boxes 2 and 3.
    int box;
    // Must not be null, since the test dereferences it without a check.
    const QLocale* locale;
    // The whole tooltip, line breaks included. Its figures have to agree among themselves: at 14.2
    // MHz the low-pass parts dissipate 17.0 W and 1.71 W of 1 kW, together 18.7 W, which is the
    // 1.87 % given as loss, and −10·log10(1 − 0.0187) gives the 0.0820 dB.
    const char* expected;
    // GoogleTest finds this through the argument's type and uses it to print the row in failure
    // messages and test lists. Without it the struct would be printed as raw bytes, mostly pointer
    // values that say nothing about the case.
    friend void PrintTo(const TipCase& c, std::ostream* os) { *os << c.name; }
};

// Needs no set-up or members. It exists to give the parameter its type and to tie the test body to
// the table through the suite name, which must be the same in both macros.
class ToolTip : public testing::TestWithParam<TipCase> {};

// Runs once for each row of the table below, and takes everything that varies from the row.
TEST_P(ToolTip, SaysTheFourThings)
{
    // A reference is enough, as GoogleTest keeps the parameter alive for the whole test.
    const TipCase& c = GetParam();
    // Compares content and not pointers, because the left side is a std::string. toStdString gives
    // UTF-8, so the literals with µ, Ω, ± and the true minus sign − must be compiled as UTF-8 too.
    // The details are passed on without asking whether they hold a value, since a tooltip is also
    // expected when there is no design, as in the last row.
    EXPECT_EQ(resultToolTip(calculateWithDetails(c.f, c.rl, c.rs).details, c.box, *c.locale)
                  .toStdString(),
              c.expected);
}

// For 50 Ω and 200 Ω, Q is √3, so the shunt reactance is 200/1.732 = 115.47 Ω: 97.065 pF as a
// capacitor and 1.2942 µH as a coil at 14.2 MHz. The high-pass band mirrors the low-pass one about
// the design frequency: 14.2²/17.2 gives the lower edge of 11.7 MHz. The later rows stand at
// limits, where lines appear, change or vanish. The warning about fixed parts comes with a worst
// SWR of 2.14 but not with 1.53, and "migliore" is dropped for a pair that is no practical match
// or has an unpractical coil.
INSTANTIATE_TEST_SUITE_P(
    Boxes, ToolTip,
    testing::Values(
        TipCase{"LowPassSeriesAt14MHz", "14.2", "50", "200", 0, &italian,
                tooltips::lowPassSeriesAt14MHz},
        TipCase{"LowPassShuntAt14MHz", "14.2", "50", "200", 1, &italian,
                "Capacità in parallelo del passa-basso: C = 97,065 pF\n"
                "Coppia E12 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10\n"
                "Con tolleranza ±10 %: ROS fino a 1,53\n"
                "La coppia E12 copre per intero: 30 m, 20 m\n"
                "Coppia E24 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10\n"
                "Con tolleranza ±5 %: ROS fino a 1,29\n"
                "La coppia E24 copre per intero: 30 m, 20 m\n"
                "C con 100 W al carico: 200 V di picco, 1,22 A efficaci\n"
                "C con 1 kW al carico: 632 V di picco, 3,87 A efficaci\n"
                "Banda con ROS ≤ 2: da 10,3 a 17,2 MHz\n"
                "Bande radioamatoriali coperte per intero: 20 m\n"
                "Perdite (Q a vuoto: L 100, C 1000): 1,87 % della potenza in ingresso (0,0820 dB)\n"
                "Potenza dissipata con 1 kW in ingresso: L 17,0 W, C 1,71 W\n"
                "Reattanza a 14,2 MHz: X = −115,47 Ω\n"
                "Q della rete: 1,73\n"
                "Calcolato per f = 14,2 MHz, RL = 50 Ω, Rs = 200 Ω"},
        TipCase{
            "HighPassShuntAt14MHz", "14.2", "50", "200", 2, &italian,
            "Induttanza in parallelo del passa-alto: L1 = 1,2942 µH\n"
            "Coppia E12 migliore: L1 = 1,2 µH, C1 = 150 pF; ROS 1,24\n"
            "Con tolleranza ±10 %: ROS fino a 1,47\n"
            "La coppia E12 copre per intero: 20 m, 17 m\n"
            "Coppia E24 migliore: L1 = 1,3 µH, C1 = 130 pF; ROS 1,01\n"
            "Con tolleranza ±5 %: ROS fino a 1,16\n"
            "La coppia E24 copre per intero: 20 m, 17 m\n"
            "L1 con 100 W al carico: 200 V di picco, 1,22 A efficaci\n"
            "L1 con 1 kW al carico: 632 V di picco, 3,87 A efficaci\n"
            "Banda con ROS ≤ 2: da 11,7 a 19,5 MHz\n"
            "Bande radioamatoriali coperte per intero: 20 m, 17 m\n"
            "Perdite (Q a vuoto: L1 100, C1 1000): 1,87 % della potenza in ingresso (0,0820 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L1 17,0 W, C1 1,70 W\n"
            "Reattanza a 14,2 MHz: X = +115,47 Ω\n"
            "Q della rete: 1,73\n"
            "Calcolato per f = 14,2 MHz, RL = 50 Ω, Rs = 200 Ω"},
        TipCase{
            "HighPassSeriesAt7MHzInEnglish", "7.1", "12.5", "50", 3, &english,
            "Capacità in serie del passa-alto: C1 = 1.0354 nF\n"
            "Coppia E12 migliore: L1 = 680 nH, C1 = 1.0 nF; ROS 1.08\n"
            "Con tolleranza ±10 %: ROS fino a 1.39\n"
            "La coppia E12 copre per intero: 40 m\n"
            "Coppia E24 migliore: L1 = 680 nH, C1 = 1.0 nF; ROS 1.08\n"
            "Con tolleranza ±5 %: ROS fino a 1.19\n"
            "La coppia E24 copre per intero: 40 m\n"
            "C1 con 100 W al carico: 86.6 V di picco, 2.83 A efficaci\n"
            "C1 con 1 kW al carico: 274 V di picco, 8.94 A efficaci\n"
            "Banda con ROS ≤ 2: da 5.85 a 9.77 MHz\n"
            "Bande radioamatoriali coperte per intero: 40 m\n"
            "Perdite (Q a vuoto: L1 100, C1 1000): 1.87 % della potenza in ingresso (0.0820 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L1 17.0 W, C1 1.70 W\n"
            "Reattanza a 7.1 MHz: X = −21.651 Ω\n"
            "Q della rete: 1.73\n"
            "Calcolato per f = 7.1 MHz, RL = 12.5 Ω, Rs = 50 Ω"},
        // Rhi/Rlo = 1.5: SWR at DC is 1.5, and about 2 at 16.5 MHz (Q = 0.7071, x = 1.65:
        // |N|/q = 1.218, |D|/q = |1.610 + j3.3| = 3.672, (|N| + |D|)² = 24 = 8(1 + 1/q²)). The
        // low-pass form passes DC within SWR 2, the high-pass goes on upwards from 10/1.65 MHz.
        TipCase{
            "LowPassToDc", "10", "50", "75", 0, &italian,
            "Induttanza in serie del passa-basso: L = 562,70 nH\n"
            "Coppia E12 migliore: L = 560 nH, C = 150 pF; ROS 1,00\n"
            "Con tolleranza ±10 %: ROS fino a 1,13\n"
            "La coppia E12 copre per intero: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m, 30 m,\n"
            "20 m\n"
            "Coppia E24 migliore: L = 560 nH, C = 150 pF; ROS 1,00\n"
            "Con tolleranza ±5 %: ROS fino a 1,06\n"
            "La coppia E24 copre per intero: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m, 30 m,\n"
            "20 m\n"
            "L con 100 W al carico: 70,7 V di picco, 1,41 A efficaci\n"
            "L con 1 kW al carico: 224 V di picco, 4,47 A efficaci\n"
            "Banda con ROS ≤ 2: dalla corrente continua fino a 16,5 MHz\n"
            "Bande radioamatoriali coperte per intero: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m,\n"
            "30 m, 20 m\n"
            "Perdite (Q a vuoto: L 100, C 1000): 0,772 % della potenza in ingresso (0,0337 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L 7,02 W, C 0,708 W\n"
            "Reattanza a 10 MHz: X = +35,355 Ω\n"
            "Q della rete: 0,707\n"
            "Calcolato per f = 10 MHz, RL = 50 Ω, Rs = 75 Ω"},
        TipCase{
            "HighPassUpwards", "10", "50", "75", 3, &italian,
            "Capacità in serie del passa-alto: C1 = 450,16 pF\n"
            "Coppia E12 migliore: L1 = 1,8 µH, C1 = 470 pF; ROS 1,04\n"
            "Con tolleranza ±10 %: ROS fino a 1,14\n"
            "La coppia E12 copre per intero: 40 m, 30 m, 20 m, 17 m, 15 m, 12 m, 10 m, 6 m,\n"
            "4 m, 2 m, 70 cm\n"
            "Coppia E24 migliore: L1 = 1,6 µH, C1 = 430 pF; ROS 1,04\n"
            "Con tolleranza ±5 %: ROS fino a 1,10\n"
            "La coppia E24 copre per intero: 40 m, 30 m, 20 m, 17 m, 15 m, 12 m, 10 m, 6 m,\n"
            "4 m, 2 m, 70 cm\n"
            "C1 con 100 W al carico: 70,7 V di picco, 1,41 A efficaci\n"
            "C1 con 1 kW al carico: 224 V di picco, 4,47 A efficaci\n"
            "Banda con ROS ≤ 2: da 6,05 MHz in su, senza limite superiore\n"
            "Bande radioamatoriali coperte per intero: 40 m, 30 m, 20 m, 17 m, 15 m, 12 m,\n"
            "10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "Perdite (Q a vuoto: L1 100, C1 1000): 0,772 % della potenza in ingresso (0,0337 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L1 7,02 W, C1 0,702 W\n"
            "Reattanza a 10 MHz: X = −35,355 Ω\n"
            "Q della rete: 0,707\n"
            "Calcolato per f = 10 MHz, RL = 50 Ω, Rs = 75 Ω"},
        // Q = 10^6: the band is 0,7 ppm wide and is given with the digits that show it. The pairs
        // leave SWR in the millions, no practical match, and are not called the best; voltages
        // from 10 kV are in kV.
        TipCase{"QOfAMillion", "14", "1e12", "1", 0, &italian,
                "Induttanza in serie del passa-basso: L = 11,368 mH\n"
                "Coppia E12: L = 33 mH, C = 0,0039 pF; ROS 1,72E+07\n"
                "La coppia E12 non è un adattamento pratico: ROS 3 o più\n"
                "Coppia E24: L = 30 mH, C = 0,0043 pF; ROS 3,34E+06\n"
                "La coppia E24 non è un adattamento pratico: ROS 3 o più\n"
                "L con 100 W al carico: 14100 kV di picco, 10,0 A efficaci\n"
                "L con 1 kW al carico: 44700 kV di picco, 31,6 A efficaci\n"
                "Banda con ROS ≤ 2: da 13,999995 a 14,000005 MHz\n"
                "Bande radioamatoriali coperte per intero: nessuna\n"
                "Perdite (Q a vuoto: L 100, C 1000): 100 % della potenza in ingresso (40,4 dB)\n"
                "Potenza dissipata con 1 kW in ingresso: L 909 W, C 90,9 W\n"
                "Reattanza a 14 MHz: X = +1,0000 MΩ\n"
                "Q della rete: 1,00E+06\n"
                "Calcolato per f = 14 MHz, RL = 1E+12 Ω, Rs = 1 Ω"},
        // Beyond what doubles resolve, the pairs and the band are left out.
        TipCase{"QBeyondResolution", "1", "1e30", "1", 1, &italian,
                "Capacità in parallelo del passa-basso: C = 1,5915E-10 pF\n"
                "C con 100 W al carico: 1,41E+13 kV di picco, 10,0 A efficaci\n"
                "C con 1 kW al carico: 4,47E+13 kV di picco, 31,6 A efficaci\n"
                "Perdite (Q a vuoto: L 100, C 1000): 100 % della potenza in ingresso (130 dB)\n"
                "Potenza dissipata con 1 kW in ingresso: L 909 W, C 90,9 W\n"
                "Reattanza a 1 MHz: X = −1,0000 PΩ\n"
                "Q della rete: 1,00E+15\n"
                "Calcolato per f = 1 MHz, RL = 1E+30 Ω, Rs = 1 Ω"},
        // Q 7: 2500 Ω to 50 Ω. Shunt part √(2·1000·2500) = 2236 V peak at 1 kW; series part
        // 7·√(2·1000·50) = 2214 V peak and √(1000/50) = 4.47 A; the ±10 % E12 pair can reach
        // SWR 4.57, and so needs an adjustable part.
        TipCase{
            "FortyMetresQ7", "7.1", "50", "2500", 0, &italian,
            "Induttanza in serie del passa-basso: L = 7,8457 µH\n"
            "Coppia E12 migliore: L = 6,8 µH, C = 68 pF; ROS 1,60\n"
            "Con tolleranza ±10 %: ROS fino a 4,57\n"
            "Con parti fisse può superare ROS 2: usare un compensatore o una bobina regolabile\n"
            "La coppia E12 copre per intero: 40 m\n"
            "Coppia E24 migliore: L = 8,2 µH, C = 62 pF; ROS 1,26\n"
            "Con tolleranza ±5 %: ROS fino a 2,53\n"
            "Con parti fisse può superare ROS 2: usare un compensatore o una bobina regolabile\n"
            "La coppia E24 copre per intero: 40 m\n"
            "L con 100 W al carico: 700 V di picco, 1,41 A efficaci\n"
            "L con 1 kW al carico: 2210 V di picco, 4,47 A efficaci\n"
            "Banda con ROS ≤ 2: da 6,73 a 7,45 MHz\n"
            "Bande radioamatoriali coperte per intero: 40 m\n"
            "Perdite (Q a vuoto: L 100, C 1000): 7,15 % della potenza in ingresso (0,322 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L 65,0 W, C 6,52 W\n"
            "Reattanza a 7,1 MHz: X = +350,00 Ω\n"
            "Q della rete: 7,00\n"
            "Calcolato per f = 7,1 MHz, RL = 50 Ω, Rs = 2500 Ω"},
        // Rhi/Rlo − 2 = 2e-10: the high-pass form's upper edge, 81,650 MHz, to three digits; a
        // long list of bands wraps.
        TipCase{
            "UpperEdgeNearTwoToOne", "1", "50", "100.00000001", 3, &italian,
            "Capacità in serie del passa-alto: C1 = 3,1831 nF\n"
            "Coppia E12 migliore: L1 = 15 µH, C1 = 3,3 nF; ROS 1,07\n"
            "Con tolleranza ±10 %: ROS fino a 1,24\n"
            "La coppia E12 copre per intero: 160 m, 80 m, 60 m, 40 m, 30 m, 20 m, 17 m, 15 m,\n"
            "12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "Coppia E24 migliore: L1 = 16 µH, C1 = 3,3 nF; ROS 1,04\n"
            "Con tolleranza ±5 %: ROS fino a 1,10\n"
            "La coppia E24 copre per intero: 160 m, 80 m, 60 m, 40 m, 30 m, 20 m, 17 m, 15 m,\n"
            "12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "C1 con 100 W al carico: 100 V di picco, 1,41 A efficaci\n"
            "C1 con 1 kW al carico: 316 V di picco, 4,47 A efficaci\n"
            "Banda con ROS ≤ 2: da 0,707 a 81600 MHz\n"
            "Bande radioamatoriali coperte per intero: 160 m, 80 m, 60 m, 40 m, 30 m, 20 m,\n"
            "17 m, 15 m, 12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "Perdite (Q a vuoto: L1 100, C1 1000): 1,09 % della potenza in ingresso (0,0476 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L1 9,90 W, C1 0,989 W\n"
            "Reattanza a 1 MHz: X = −50,000 Ω\n"
            "Q della rete: 1,00\n"
            "Calcolato per f = 1 MHz, RL = 50 Ω, Rs = 100,00000001 Ω"},
        // Rhi/Rlo − 2 = 3e-15: doubles cannot place the low-pass lower edge nor the high-pass
        // upper.
        TipCase{"LowerEdgeUnplaced", "1", "6.28317902481469", "12.5663580496294", 0, &italian,
                "Induttanza in serie del passa-basso: L = 1,0000 µH\n"
                "Coppia E12 migliore: L = 1,0 µH, C = 12 nF; ROS 1,05\n"
                "Con tolleranza ±10 %: ROS fino a 1,20\n"
                "La coppia E12 copre per intero: 2200 m, 630 m\n"
                "Coppia E24 migliore: L = 1,0 µH, C = 13 nF; ROS 1,03\n"
                "Con tolleranza ±5 %: ROS fino a 1,10\n"
                "La coppia E24 copre per intero: 2200 m, 630 m\n"
                "L con 100 W al carico: 35,4 V di picco, 3,99 A efficaci\n"
                "L con 1 kW al carico: 112 V di picco, 12,6 A efficaci\n"
                "Banda con ROS ≤ 2: fino a 1,41 MHz;\n"
                "un eventuale limite inferiore, sotto 1,00E-05 MHz, non si può calcolare con "
                "precisione\n"
                "Bande radioamatoriali coperte per intero: 2200 m, 630 m\n"
                "Perdite (Q a vuoto: L 100, C 1000): 1,09 % della potenza in ingresso (0,0476 dB)\n"
                "Potenza dissipata con 1 kW in ingresso: L 9,89 W, C 0,999 W\n"
                "Reattanza a 1 MHz: X = +6,2832 Ω\n"
                "Q della rete: 1,00\n"
                "Calcolato per f = 1 MHz, RL = 6,28317902481469 Ω, Rs = 12,5663580496294 Ω"},
        TipCase{
            "UpperEdgeUnplaced", "1", "6.28317902481469", "12.5663580496294", 3, &italian,
            "Capacità in serie del passa-alto: C1 = 25,330 nF\n"
            "Coppia E12 migliore: L1 = 2,2 µH, C1 = 27 nF; ROS 1,11\n"
            "Con tolleranza ±10 %: ROS fino a 1,23\n"
            "La coppia E12 copre per intero: 160 m, 80 m, 60 m, 40 m, 30 m, 20 m, 17 m, 15 m,\n"
            "12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "Coppia E24 migliore: L1 = 2,0 µH, C1 = 24 nF; ROS 1,06\n"
            "Con tolleranza ±5 %: ROS fino a 1,14\n"
            "La coppia E24 copre per intero: 160 m, 80 m, 60 m, 40 m, 30 m, 20 m, 17 m, 15 m,\n"
            "12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "C1 con 100 W al carico: 35,4 V di picco, 3,99 A efficaci\n"
            "C1 con 1 kW al carico: 112 V di picco, 12,6 A efficaci\n"
            "Banda con ROS ≤ 2: da 0,707 MHz in su;\n"
            "un eventuale limite superiore, oltre 100000 MHz, non si può calcolare con precisione\n"
            "Bande radioamatoriali coperte per intero: 160 m, 80 m, 60 m, 40 m, 30 m, 20 m,\n"
            "17 m, 15 m, 12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "Perdite (Q a vuoto: L1 100, C1 1000): 1,09 % della potenza in ingresso (0,0476 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L1 9,90 W, C1 0,989 W\n"
            "Reattanza a 1 MHz: X = −6,2832 Ω\n"
            "Q della rete: 1,00\n"
            "Calcolato per f = 1 MHz, RL = 6,28317902481469 Ω, Rs = 12,5663580496294 Ω"},
        // Three significant digits however low the band.
        TipCase{
            "ThreeDigitsAtLowFrequency", "0.0112", "50", "75", 3, &italian,
            "Capacità in serie del passa-alto: C1 = 401,93 nF\n"
            "Coppia E12 migliore: L1 = 1,5 mH, C1 = 390 nF; ROS 1,02\n"
            "Con tolleranza ±10 %: ROS fino a 1,14\n"
            "La coppia E12 copre per intero: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m, 30 m,\n"
            "20 m, 17 m, 15 m, 12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "Coppia E24 migliore: L1 = 1,5 mH, C1 = 390 nF; ROS 1,02\n"
            "Con tolleranza ±5 %: ROS fino a 1,08\n"
            "La coppia E24 copre per intero: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m, 30 m,\n"
            "20 m, 17 m, 15 m, 12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "C1 con 100 W al carico: 70,7 V di picco, 1,41 A efficaci\n"
            "C1 con 1 kW al carico: 224 V di picco, 4,47 A efficaci\n"
            "Banda con ROS ≤ 2: da 0,00678 MHz in su, senza limite superiore\n"
            "Bande radioamatoriali coperte per intero: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m,\n"
            "30 m, 20 m, 17 m, 15 m, 12 m, 10 m, 6 m, 4 m, 2 m, 70 cm\n"
            "Perdite (Q a vuoto: L1 100, C1 1000): 0,772 % della potenza in ingresso (0,0337 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L1 7,02 W, C1 0,702 W\n"
            "Reattanza a 0,0112 MHz: X = −35,355 Ω\n"
            "Q della rete: 0,707\n"
            "Calcolato per f = 0,0112 MHz, RL = 50 Ω, Rs = 75 Ω"},
        // Rhi/Rlo exactly 2: the low-pass band reaches DC, with no doubt about a lower edge.
        TipCase{"ExactlyTwoReachesDc", "1", "50", "100", 0, &italian,
                "Induttanza in serie del passa-basso: L = 7,9577 µH\n"
                "Coppia E12 migliore: L = 8,2 µH, C = 1,5 nF; ROS 1,07\n"
                "Con tolleranza ±10 %: ROS fino a 1,23\n"
                "La coppia E12 copre per intero: 2200 m, 630 m\n"
                "Coppia E24 migliore: L = 8,2 µH, C = 1,6 nF; ROS 1,03\n"
                "Con tolleranza ±5 %: ROS fino a 1,11\n"
                "La coppia E24 copre per intero: 2200 m, 630 m\n"
                "L con 100 W al carico: 100 V di picco, 1,41 A efficaci\n"
                "L con 1 kW al carico: 316 V di picco, 4,47 A efficaci\n"
                "Banda con ROS ≤ 2: dalla corrente continua fino a 1,41 MHz\n"
                "Bande radioamatoriali coperte per intero: 2200 m, 630 m\n"
                "Perdite (Q a vuoto: L 100, C 1000): 1,09 % della potenza in ingresso (0,0476 dB)\n"
                "Potenza dissipata con 1 kW in ingresso: L 9,89 W, C 0,999 W\n"
                "Reattanza a 1 MHz: X = +50,000 Ω\n"
                "Q della rete: 1,00\n"
                "Calcolato per f = 1 MHz, RL = 50 Ω, Rs = 100 Ω"},
        // 1 GHz, 50 Ω to 1 Ω: coils of about 1 nH, no part to wind, and not the best pair.
        TipCase{
            "UnpracticalCoil", "1000", "1", "50", 2, &italian,
            "Induttanza in parallelo del passa-alto: L1 = 1,1368 nH\n"
            "Coppia E12: L1 = 1,2 nH, C1 = 22 pF; ROS 1,18\n"
            "L1 = 1,2 nH non è una parte realizzabile (da 10 nH a 100 mH)\n"
            "Con tolleranza ±10 %: ROS fino a 3,84\n"
            "Con parti fisse può superare ROS 2: usare un compensatore o una bobina regolabile\n"
            "La coppia E12 copre per intero: nessuna\n"
            "Coppia E24: L1 = 1,1 nH, C1 = 24 pF; ROS 1,18\n"
            "L1 = 1,1 nH non è una parte realizzabile (da 10 nH a 100 mH)\n"
            "Con tolleranza ±5 %: ROS fino a 2,14\n"
            "Con parti fisse può superare ROS 2: usare un compensatore o una bobina regolabile\n"
            "La coppia E24 copre per intero: nessuna\n"
            "L1 con 100 W al carico: 100 V di picco, 9,90 A efficaci\n"
            "L1 con 1 kW al carico: 316 V di picco, 31,3 A efficaci\n"
            "Banda con ROS ≤ 2: da 953 a 1060 MHz\n"
            "Bande radioamatoriali coperte per intero: nessuna\n"
            "Perdite (Q a vuoto: L1 100, C1 1000): 7,15 % della potenza in ingresso (0,322 dB)\n"
            "Potenza dissipata con 1 kW in ingresso: L1 65,0 W, C1 6,50 W\n"
            "Reattanza a 1000 MHz: X = +7,1429 Ω\n"
            "Q della rete: 7,00\n"
            "Calcolato per f = 1000 MHz, RL = 1 Ω, Rs = 50 Ω"},
        TipCase{"NoDetails", "", "", "", 2, &italian,
                "Induttanza in parallelo del passa-alto (L1), in µH"}),
    [](const auto& test) { return std::string(test.param.name); });

// The report for 14.2 MHz, 200 Ω to 50 Ω: the four results and the side once, then each form's
// details once in the tooltips' order, with the pairs' return loss besides, then Q and the inputs.
// At 100 W the shunt part sees √(2·100·200) = 200 V peak and the series part carries √(100/50)
// = 1.41 A; with Q = √3, the series part sees √3·√(2·100·50) = 173 V and the shunt part carries
// √3·√(100/200) = 1.22 A. Losses: 1.87 % by the circuit, where Q/Qu would say 1.91 %.
TEST(ResultReport, TellsTheInputsTheResultsAndEachFormOnce)
{
    // Given by hand in box order, in the exponent form the boxes may show, and not taken from the
    // calculation. They are the same values as in the details: 970,65E-01 pF is the 97,065 pF of
    // the tooltip, and 129,42E-02 µH its 1,2942 µH.
    const QStringList results{"L 970,65E-03 µH", "C 970,65E-01 pF", "L1 129,42E-02 µH",
                              "C1 129,42E+00 pF"};
    // Takes the same inputs as the 14.2 MHz tooltip rows, so a change in the calculation shows in
    // both places.
    const QString report =
        resultReport(results, calculateWithDetails("14.2", "50", "200").details, italian);
    // Fixes the complete text, blank lines and final line break included. The check for repeats
    // that follows guards the fixed text as well: updating it to a report that says something
    // twice would still fail.
    EXPECT_EQ(report.toStdString(), reports::shuntAtGenerator14MHz);
    // Empty parts are skipped because blank lines and the end of the text would otherwise count as
    // repeated lines.
    QStringList lines = report.split('\n', Qt::SkipEmptyParts);
    // Has to be taken before removeDuplicates, which shortens the list in place.
    const qsizetype count = lines.size();
    lines.removeDuplicates();
    // Equal sizes mean that nothing was removed. A single line occurring twice would leave the
    // list one shorter than the count.
    EXPECT_EQ(lines.size(), count) << "no line repeated";
}

// Every line of the four tooltips stands in the report, in the same order and with the same
// digits: whole, or (a pair's) as the start of a line that adds its return loss; the reactance of
// a part appears on the report's line of its form's reactances.
TEST(ResultReport, HoldsEachTooltipLineInTheTooltipsOrder)
{
    // The first pair names its type so that the braced ones after it can be converted to it; a
    // list of bare braces has no type to deduce. The pairs put the higher resistance at the
    // source, then at the load, and then raise Q to 7, where the tooltips gain the lines about
    // adjustable parts.
    for (const auto& [rl, rs] : {std::pair{"50", "200"}, {"200", "50"}, {"50", "2500"}}) {
        // Adds the resistances to each failure message in this pass, since the three passes run
        // the same checks.
        SCOPED_TRACE(std::string("RL ") + rl + ", Rs " + rs);
        // Kept in one variable so that the report and all four tooltips describe the same design.
        // The frequency is fixed at 7.1 because the search below looks for "7,1 MHz" in the text.
        const std::optional<NetworkDetails> d = calculateWithDetails("7.1", rl, rs).details;
        // Bare names serve as results here, as the lines sought come from the details. Splitting
        // keeps the blank lines, which does no harm to a search that steps over lines it does not
        // want.
        const QStringList report = resultReport({"L", "C", "L1", "C1"}, d, italian).split('\n');
        // The position is set anew for each box. The two boxes of a form share lines such as the
        // pairs and the band, so the second box must start again from the heading and not from
        // where the first one ended.
        for (int box = 0; box < 4; ++box) {
            // Each box's lines are sought from its form's heading on.
            const QString heading = box < 2 ? "Passa-basso" : "Passa-alto";
            // indexOf with an expression accepts only a match of the whole string, hence the ":.*"
            // to take in whatever follows the heading. Starting here keeps a high-pass line from
            // being found among the similar low-pass lines above it.
            qsizetype at = report.indexOf(QRegularExpression(heading + ":.*"));
            // Stops the test when the heading is absent. The position would then be −1, and the
            // loops below would index the list with it.
            ASSERT_GE(at, 0);
            // Works on single lines after wrapping, so a long list of bands must break at the same
            // places in the report as in the tooltip.
            for (const QString& line : resultToolTip(d, box, italian).split('\n')) {
                // Stays −1 until a line matches, which also ends the search loops at the first
                // match.
                qsizetype found = -1;
                // The reactance needs its own rule because the tooltip gives one part's value,
                // while the report puts those of a form on one line that begins with the plural
                // "Reattanze". If the frequency were formatted differently, the line would fall to
                // the exact comparison below and fail there.
                if (line.startsWith("Reattanza a 7,1 MHz: X = ")) {
                    // Takes all that follows the first " = ", sign and unit included: "X = +350,00
                    // Ω" leaves "+350,00 Ω".
                    const QString x = line.section(" = ", 1);
                    // The space put before the value makes it match from its sign on, as a word of
                    // its own, and the unit at its end rules out a value with further digits.
                    for (qsizetype i = at; i < report.size() && found < 0; ++i)
                        if (report[i].startsWith("Reattanze a 7,1 MHz: ") &&
                            report[i].contains(' ' + x))
                            found = i;
                } else {
                    // The search may run past the form's own section to the end of the report,
                    // because Q and the inputs stand there once for both forms. For a pair, the ",
                    // " after the line is what separates an added return loss from further digits:
                    // "ROS 1,1" must not pass for a line with "ROS 1,10".
                    for (qsizetype i = at; i < report.size() && found < 0; ++i)
                        if (report[i] == line ||
                            (line.startsWith("Coppia ") && report[i].startsWith(line + ", ")))
                            found = i;
                }
                // An expectation and not an assertion, so that one run lists all the missing
                // lines. A line that stands in the report but too early also fails, as the search
                // does not look back.
                EXPECT_GE(found, at) << "box " << box << ": " << line.toStdString();
                // Moving one past the match enforces the order and keeps one report line from
                // answering for two tooltip lines. After a miss the position stays where it was,
                // so the remaining lines are still checked from the last good place.
                if (found >= at)
                    at = found + 1;
            }
        }
    }
}

// Results without a design are those of equal resistances: the report says, as the window's
// message does, that no network is needed, and no zero value that reads as an open circuit.
TEST(ResultReport, WithoutADesignSaysNoNetworkIsNeeded)
{
    // The zero results are passed in on purpose: the comparison covers the whole text, so the test
    // fails if one of them appears beside the message. The message ends with a line break.
    EXPECT_EQ(
        resultReport({"L 0 µH", "C 0 pF", "L1 0 µH", "C1 0 pF"}, std::nullopt, italian)
            .toStdString(),
        "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico\n");
    // With no results there is nothing to report, and missing details alone must not bring up the
    // message that no network is needed. The list of results is what tells the two situations
    // apart.
    EXPECT_TRUE(resultReport({}, std::nullopt, italian).isEmpty());
}

}  // namespace
}  // namespace tonvella
