// The SWR plot's words and the placing of its band names, as plain functions of a design: the
// legend's names and the spoken words typed here as a user reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/calculate.h"
#include "ui/band_strips.h"
#include "ui/plot_curves.h"
#include "ui/plot_texts.h"

namespace tonvella {
namespace {

NetworkDetails designed(const char* f, const char* rl, const char* rs)
{
    std::optional<NetworkDetails> d = calculateWithDetails(f, rl, rs).details;
    EXPECT_TRUE(d.has_value());
    return d.value_or(NetworkDetails{});
}

const plot::CurveRow& row(const char* objectName)
{
    for (const plot::CurveRow& r : plot::curveRows)
        if (std::string(r.objectName) == objectName)
            return r;
    throw std::invalid_argument(objectName);
}

TEST(PlotTexts, FillTakesTheValuesInOrder)
{
    EXPECT_EQ(plot::fill("%2 e %1, %1", {"a", "b"}), "b e a, a");
    // A place with no value, and a bare percent sign, stay as written.
    EXPECT_EQ(plot::fill("%3 al 50 %", {"a"}), "%3 al 50 %");
}

// 14.2 MHz, 50 to 200 ohms: the low-pass pairs are both 1 µH and 100 pF, the high-pass ones
// differ; the parts named in the result boxes' order, L then C, L1 then C1.
TEST(PlotTexts, LegendNamesThePartsAndMergesTheSamePairs)
{
    const NetworkDetails d = designed("14.2", "50", "200");
    struct Case {
        const char* row;
        bool drawn;
        const char* name;
    };
    for (const Case& c : {
             Case{"lowPass", true, "Passa-basso"},
             Case{"lowPassE12", true, "Passa-basso E12 ed E24: L 1,0 µH, C 100 pF"},
             Case{"lowPassE24", false, nullptr},
             Case{"highPass", true, "Passa-alto"},
             Case{"highPassE12", true, "Passa-alto E12: L1 1,2 µH, C1 150 pF"},
             Case{"highPassE24", true, "Passa-alto E24: L1 1,3 µH, C1 130 pF"},
         }) {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(plot::drawn(d, row(c.row)), c.drawn);
        if (c.drawn) {
            EXPECT_EQ(plot::curveName(d, row(c.row), ","), c.name);
        }
    }
    EXPECT_EQ(plot::designFrequency(d, ","), "f = 14,2 MHz");
    // Values with the prefix they are sold by, not in pF beyond a thousand: at 100 kHz, 50 to
    // 5000 ohms, the exact 792 µH and 3,17 nF take the E12 pair 680 µH and 3,9 nF.
    const NetworkDetails high = designed("0.1", "50", "5000");
    EXPECT_EQ(plot::curveName(high, row("lowPassE12"), "."), "Passa-basso E12: L 680 µH, C 3.9 nF");
}

// A pair whose whole curve lies above the plot's top says so in its entry; one point within the
// plot is enough to be on it.
TEST(PlotTexts, AnEntryOffThePlotSaysSo)
{
    const NetworkDetails d = designed("14.2", "50", "200");
    const std::vector<CurvePoint> above{{10, 5.5}, {14.2, 7}, {20, 10}};
    const std::vector<CurvePoint> touching{{10, 5.5}, {14.2, 4.9}, {20, 10}};
    EXPECT_EQ(plot::legendEntry(d, row("highPassE12"), above, ","),
              "Passa-alto E12: L1 1,2 µH, C1 150 pF (sopra ROS 5, fuori dal grafico)");
    EXPECT_EQ(plot::legendEntry(d, row("highPassE12"), touching, ","),
              "Passa-alto E12: L1 1,2 µH, C1 150 pF");
}

// The spoken words of 14.2/50/200 over its span, 20 m ten times over: the SWR <= 2 bands (the
// high-pass one 11,7 to 19,5 MHz as the tooltips state it) hold the whole plot; one sentence for
// the merged pair.
TEST(PlotTexts, DescriptionNamesEachCurveDrawnOnce)
{
    const NetworkDetails d = designed("14.2", "50", "200");
    const std::optional<FrequencySpan> span = plotSpan(d);
    ASSERT_TRUE(span);
    plot::Curves curves;
    for (std::size_t i = 0; i < plot::curveRows.size(); ++i)
        if (plot::drawn(d, plot::curveRows[i]))
            curves.at(i) = swrCurve(d, plot::curveRows[i].form, plot::curveRows[i].parts, *span);
    const std::string words = plot::description(d, *span, curves, ",");
    EXPECT_TRUE(words.starts_with("ROS visto dal generatore da 12,5 a 16,0 MHz")) << words;
    EXPECT_NE(words.find("Passa-alto: ROS minimo 1,00 a 14,2 MHz; ROS ≤ 2 su tutto il grafico."),
              std::string::npos)
        << words;
    EXPECT_NE(words.find("Passa-basso E12 ed E24: L 1,0 µH, C 100 pF: ROS minimo"),
              std::string::npos)
        << words;
    EXPECT_EQ(words.find("Passa-basso E24"), std::string::npos) << words;
    EXPECT_TRUE(words.ends_with("Bande radioamatoriali nell'intervallo: 20 m.")) << words;
}

// The readout names the frequency with four digits in the axis's unit and every drawn curve once,
// in the legend's order; at the design frequency the exact designs match perfectly.
TEST(PlotTexts, ReadoutNamesEachDrawnCurve)
{
    const NetworkDetails d = designed("14.2", "50", "200");
    const std::string at = plot::readout(d, 14.2, "MHz", 1, ",");
    EXPECT_TRUE(
        at.starts_with("14,20 MHz: Passa-basso ROS 1,00; Passa-basso E12 ed E24: L 1,0 µH, "
                       "C 100 pF ROS "))
        << at;
    EXPECT_NE(at.find("; Passa-alto ROS 1,00; Passa-alto E12: L1 1,2 µH, C1 150 pF ROS "),
              std::string::npos)
        << at;
    EXPECT_EQ(at.find("Passa-basso E24"), std::string::npos) << at;
    const std::string low =
        plot::readout(designed("0.1", "50", "200"), 0.123456, "kHz", 0.001, ",");
    EXPECT_TRUE(low.starts_with("123,5 kHz: Passa-basso ROS ")) << low;
}

struct Spot {
    double left;
    int row;
};

// Names 10 px across with a 2 px gap, in two rows: where each lands, or nowhere.
struct PlacementCase {
    const char* name;
    std::vector<double> centres;
    std::optional<double> mark;
    std::vector<std::optional<Spot>> expected;
};

void PrintTo(const PlacementCase& c, std::ostream* os)
{
    *os << c.name;
}

class LabelPlacement : public testing::TestWithParam<PlacementCase> {};

TEST_P(LabelPlacement, NoNameCrossesAnotherOrTheMark)
{
    const PlacementCase& c = GetParam();
    const std::vector<std::optional<LabelSpot>> spots = placeLabels(c.centres, 10, 2, c.mark, 2);
    ASSERT_EQ(spots.size(), c.expected.size());
    for (std::size_t i = 0; i < spots.size(); ++i) {
        SCOPED_TRACE(i);
        ASSERT_EQ(spots[i].has_value(), c.expected[i].has_value());
        if (spots[i]) {
            EXPECT_DOUBLE_EQ(spots[i]->left, c.expected[i]->left);
            EXPECT_EQ(spots[i]->row, c.expected[i]->row);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, LabelPlacement,
    testing::Values(PlacementCase{"ApartStayCentred",
                                  {20, 50, 80},
                                  std::nullopt,
                                  {Spot{15, 0}, Spot{45, 0}, Spot{75, 0}}},
                    // The second would touch the first: it reads in the next row.
                    PlacementCase{"CrowdedTakeTheNextRow",
                                  {20, 27, 60},
                                  std::nullopt,
                                  {Spot{15, 0}, Spot{22, 1}, Spot{55, 0}}},
                    // A third name in the same few pixels has no row left.
                    PlacementCase{"BeyondTheRowsLeftOut",
                                  {20, 24, 28},
                                  std::nullopt,
                                  {Spot{15, 0}, Spot{19, 1}, std::nullopt}},
                    // Across the mark at 51: moved to its nearer side, 2 px clear.
                    PlacementCase{"MarkPushesAside", {50, 80}, 51.0, {Spot{39, 0}, Spot{75, 0}}},
                    PlacementCase{"MarkPushesRight", {53}, 51.0, {Spot{53, 0}}},
                    // On the mark's left no room in either row: taken to its right side.
                    PlacementCase{"MarkAndNeighbours",
                                  {30, 36, 47},
                                  44.0,
                                  {Spot{25, 0}, Spot{31, 1}, Spot{46, 0}}}),
    [](const testing::TestParamInfo<PlacementCase>& param) {
        return std::string(param.param.name);
    });

// A zoom's span within the widest, 1 to 100 MHz: moved back inside where it leaves it, the widest
// where it is wider, and no narrower than a ten-millionth of its frequency, kept about its middle.
TEST(PlotZoom, SpansStayWithinTheirBounds)
{
    struct Case {
        FrequencySpan wanted;
        FrequencySpan expected;
    };
    const FrequencySpan widest{1, 100};
    const double half = std::sqrt(1 + 1e-7);
    for (const Case& c :
         {Case{{2, 20}, {2, 20}}, Case{{0.5, 5}, {1, 10}}, Case{{50, 200}, {25, 100}},
          Case{{0.1, 1000}, {1, 100}}, Case{{10, 10}, {10 / half, 10 * half}}}) {
        SCOPED_TRACE(c.wanted.lower);
        const FrequencySpan got = plot::boundedSpan(c.wanted, widest);
        EXPECT_NEAR(got.lower, c.expected.lower, 1e-12 * c.expected.lower);
        EXPECT_NEAR(got.upper, c.expected.upper, 1e-12 * c.expected.upper);
    }
    // Halved on the log axis about 10 MHz: from 1-100 MHz to √10 MHz-10√10 MHz; about 1 MHz, the
    // left edge stays.
    const FrequencySpan zoomed = plot::zoomedSpan({1, 100}, 10, 0.5, {0.01, 1e4});
    EXPECT_NEAR(zoomed.lower, std::sqrt(10.0), 1e-12);
    EXPECT_NEAR(zoomed.upper, 10 * std::sqrt(10.0), 1e-12);
    const FrequencySpan atEdge = plot::zoomedSpan({1, 100}, 1, 0.5, {0.01, 1e4});
    EXPECT_NEAR(atEdge.lower, 1, 1e-12);
    EXPECT_NEAR(atEdge.upper, 10, 1e-12);
}

// A marker's line: its name, then the readout's words.
TEST(PlotZoom, AMarkersLineIsItsNameAndTheReadout)
{
    EXPECT_EQ(plot::markerLine(3, "14,35 MHz: Passa-basso ROS 1,31"),
              "M3 14,35 MHz: Passa-basso ROS 1,31");
}

}  // namespace
}  // namespace tonvella
