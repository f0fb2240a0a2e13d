// The result boxes' tooltips as text, from the core's details of a design.
#include "ui/result_details.h"

#include "core/calculate.h"

#include <gtest/gtest.h>

#include <QStringList>
#include <ostream>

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
        TipCase{
            "LowPassSeriesAt14MHz", "14.2", "50", "200", 0, &italian,
            "Induttanza in serie del passa-basso: L = 970,65 nH\n"
            "Reattanza a 14,2 MHz: X = +86,603 Ω\n"
            "Q della rete: 1,7321\n"
            "Coppia E12 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB\n"
            "Coppia E24 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB\n"
            "Banda con ROS ≤ 2: da 10,3 a 17,2 MHz\n"
            "Bande radioamatoriali coperte: 20 m"},
        TipCase{
            "LowPassShuntAt14MHz", "14.2", "50", "200", 1, &italian,
            "Capacità in parallelo del passa-basso: C = 97,065 pF\n"
            "Reattanza a 14,2 MHz: X = −115,47 Ω\n"
            "Q della rete: 1,7321\n"
            "Coppia E12 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB\n"
            "Coppia E24 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB\n"
            "Banda con ROS ≤ 2: da 10,3 a 17,2 MHz\n"
            "Bande radioamatoriali coperte: 20 m"},
        TipCase{"HighPassShuntAt14MHz", "14.2", "50", "200", 2, &italian,
                "Induttanza in parallelo del passa-alto: L1 = 1,2942 µH\n"
                "Reattanza a 14,2 MHz: X = +115,47 Ω\n"
                "Q della rete: 1,7321\n"
                "Coppia E12 migliore: L1 = 1,2 µH, C1 = 150 pF; ROS 1,24, perdita di ritorno 19,5 "
                "dB\n"
                "Coppia E24 migliore: L1 = 1,3 µH, C1 = 130 pF; ROS 1,01, perdita di ritorno 43,5 "
                "dB\n"
                "Banda con ROS ≤ 2: da 11,7 a 19,5 MHz\n"
                "Bande radioamatoriali coperte: 20 m, 17 m"},
        TipCase{
            "HighPassSeriesAt7MHzInEnglish", "7.1", "12.5", "50", 3, &english,
            "Capacità in serie del passa-alto: C1 = 1.0354 nF\n"
            "Reattanza a 7.1 MHz: X = −21.651 Ω\n"
            "Q della rete: 1.7321\n"
            "Coppia E12 migliore: L1 = 680 nH, C1 = 1.0 nF; ROS 1.08, perdita di ritorno 28.4 dB\n"
            "Coppia E24 migliore: L1 = 680 nH, C1 = 1.0 nF; ROS 1.08, perdita di ritorno 28.4 dB\n"
            "Banda con ROS ≤ 2: da 5.85 a 9.77 MHz\n"
            "Bande radioamatoriali coperte: 40 m"},
        // Rhi/Rlo = 1.5: SWR at DC is 1.5, and about 2 at 16.5 MHz (Q = 0.7071, x = 1.65:
        // |N|/q = 1.218, |D|/q = |1.610 + j3.3| = 3.672, (|N| + |D|)² = 24 = 8(1 + 1/q²)). The
        // low-pass form passes DC within SWR 2, the high-pass goes on upwards from 10/1.65 MHz.
        TipCase{
            "LowPassToDc", "10", "50", "75", 0, &italian,
            "Induttanza in serie del passa-basso: L = 562,70 nH\n"
            "Reattanza a 10 MHz: X = +35,355 Ω\n"
            "Q della rete: 0,70711\n"
            "Coppia E12 migliore: L = 560 nH, C = 150 pF; ROS 1,00, perdita di ritorno 55,6 dB\n"
            "Coppia E24 migliore: L = 560 nH, C = 150 pF; ROS 1,00, perdita di ritorno 55,6 dB\n"
            "Banda con ROS ≤ 2: dalla corrente continua fino a 16,5 MHz\n"
            "Bande radioamatoriali coperte: 2200 m, 630 m, 160 m, 80 m, 60 m, 40 m, 30 m, 20 m"},
        TipCase{"HighPassUpwards", "10", "50", "75", 3, &italian,
                "Capacità in serie del passa-alto: C1 = 450,16 pF\n"
                "Reattanza a 10 MHz: X = −35,355 Ω\n"
                "Q della rete: 0,70711\n"
                "Coppia E12 migliore: L1 = 1,8 µH, C1 = 470 pF; ROS 1,04, perdita di ritorno 33,3 "
                "dB\n"
                "Coppia E24 migliore: L1 = 1,6 µH, C1 = 430 pF; ROS 1,04, perdita di ritorno 33,4 "
                "dB\n"
                "Banda con ROS ≤ 2: da 6,05 MHz in su, senza limite superiore\n"
                "Bande radioamatoriali coperte: 40 m, 30 m, 20 m, 17 m, 15 m, 12 m, 10 m, 6 m, 4 "
                "m, 2 m, 70 cm"},
        // Q = 10^6: the band is 0,7 ppm wide and is given with the digits that tell its edges
        // apart.
        TipCase{"QOfAMillion", "14", "1e12", "1", 0, &italian,
                "Induttanza in serie del passa-basso: L = 11,368 mH\n"
                "Reattanza a 14 MHz: X = +1,0000 MΩ\n"
                "Q della rete: 1,0000E+06\n"
                "Coppia E12 migliore: L = 3,9 mH, C = 33 fF; ROS 1,72E+07, perdita di ritorno 0,0 "
                "dB\n"
                "Coppia E24 migliore: L = 4,3 mH, C = 30 fF; ROS 3,34E+06, perdita di ritorno 0,0 "
                "dB\n"
                "Banda con ROS ≤ 2: da 13,999995 a 14,000005 MHz\n"
                "Bande radioamatoriali coperte: nessuna"},
        // Beyond what doubles resolve, the pairs and the band are left out.
        TipCase{"QBeyondResolution", "1", "1e30", "1", 1, &italian,
                "Capacità in parallelo del passa-basso: C = 159,15 yF\n"
                "Reattanza a 1 MHz: X = −1,0000 PΩ\n"
                "Q della rete: 1,0000E+15"},
        TipCase{"NoDetails", "", "", "", 2, &italian,
                "Induttanza in parallelo del passa-alto (L1), in µH"}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(ResultDetailsText, HoldsTheFourBoxesInOrder)
{
    const std::optional<NetworkDetails> d = calculateWithDetails("14.2", "50", "200").details;
    const QString text = resultDetailsText(d, italian);
    // One block a box, a blank line between them, the whole ending in a newline.
    ASSERT_TRUE(text.endsWith('\n'));
    const QStringList blocks = text.chopped(1).split("\n\n");
    ASSERT_EQ(blocks.size(), 4);
    EXPECT_EQ(blocks[0],
              "Induttanza in serie del passa-basso: L = 970,65 nH\n"
              "Reattanza a 14,2 MHz: X = +86,603 Ω\n"
              "Q della rete: 1,7321\n"
              "Coppia E12 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB\n"
              "Coppia E24 migliore: L = 1,0 µH, C = 100 pF; ROS 1,10, perdita di ritorno 26,7 dB\n"
              "Banda con ROS ≤ 2: da 10,3 a 17,2 MHz\n"
              "Bande radioamatoriali coperte: 20 m");
    for (const QString& block : blocks)
        EXPECT_EQ(block.count('\n'), 6) << block.toStdString();
    EXPECT_LT(text.indexOf("L = 970,65 nH"), text.indexOf("C = 97,065 pF"));
    EXPECT_LT(text.indexOf("C = 97,065 pF"), text.indexOf("L1 = 1,2942 µH"));
    EXPECT_LT(text.indexOf("L1 = 1,2942 µH"), text.indexOf("C1 = 129,42 pF"));
}

TEST(ResultDetailsText, EmptyWithoutDetails)
{
    EXPECT_TRUE(resultDetailsText(std::nullopt, italian).isEmpty());
}

}  // namespace
}  // namespace tonvella
