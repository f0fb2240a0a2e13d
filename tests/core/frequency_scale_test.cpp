// The frequency axis's labels for spans from nanohertz to gigahertz, typed as a radio amateur
// reads them off the plot.
#include "core/frequency_scale.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/case_name.h"

namespace tonvella {
namespace {

struct ScaleCase {
    const char* name;
    FrequencySpan span;
    int maxLabels;
    const char* unit;
    std::vector<std::string> labels;
    std::vector<double> minorLines;  // MHz
    friend void PrintTo(const ScaleCase& c, std::ostream* os) { *os << c.name; }
};

class FrequencyScaleTest : public testing::TestWithParam<ScaleCase> {};

TEST_P(FrequencyScaleTest, LabelsAtStepsPeopleRead)
{
    const ScaleCase& c = GetParam();
    const std::optional<FrequencyScale> scale = frequencyScale(c.span, c.maxLabels, ",");
    ASSERT_TRUE(scale);
    EXPECT_EQ(scale->unit, c.unit);
    std::vector<std::string> labels;
    for (const ScaleLabel& l : scale->labels) {
        labels.push_back(l.text);
        EXPECT_GE(l.megahertz, c.span.lower * (1 - 1e-9)) << l.text;
        EXPECT_LE(l.megahertz, c.span.upper * (1 + 1e-9)) << l.text;
    }
    EXPECT_EQ(labels, c.labels);
    if (!c.minorLines.empty()) {
        ASSERT_EQ(scale->minorLines.size(), c.minorLines.size());
        for (std::size_t i = 0; i < c.minorLines.size(); ++i)
            EXPECT_NEAR(scale->minorLines[i], c.minorLines[i], 1e-9 * c.minorLines[i]) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Spans, FrequencyScaleTest,
    testing::Values(
        // f/3 to 3f at 14.2 MHz.
        ScaleCase{
            "TwentyMetres", {14.2 / 3, 42.6}, 10, "MHz", {"5", "10", "20"}, {6, 7, 8, 9, 30, 40}},
        // 70 cm: a thousand megahertz written whole, never grouped as 1.000.
        ScaleCase{"SeventyCentimetres",
                  {430.0 / 3, 1290},
                  10,
                  "MHz",
                  {"200", "500", "1000"},
                  {300, 400, 600, 700, 800, 900}},
        ScaleCase{"Longwave",
                  {0.03, 0.3},
                  10,
                  "kHz",
                  {"50", "100", "200"},
                  {0.03, 0.04, 0.06, 0.07, 0.08, 0.09, 0.3}},
        ScaleCase{"Microwave",
                  {1000, 10000},
                  10,
                  "GHz",
                  {"1", "2", "5", "10"},
                  {3000, 4000, 6000, 7000, 8000, 9000}},
        // Six decades in room for eight labels: the decades alone.
        ScaleCase{"SixDecades",
                  {0.001, 1000},
                  8,
                  "MHz",
                  {"0,001", "0,01", "0,1", "1", "10", "100", "1000"},
                  {}},
        // Six decades in room for four: every second decade, lines at the others.
        ScaleCase{"SixDecadesCrowded",
                  {0.001, 1000},
                  4,
                  "MHz",
                  {"0,01", "1", "100"},
                  {0.001, 0.1, 10, 1000}},
        // The 20 m band alone: even steps of 50 kHz.
        ScaleCase{"WithinABand",
                  {14, 14.35},
                  8,
                  "MHz",
                  {"14,00", "14,05", "14,10", "14,15", "14,20", "14,25", "14,30", "14,35"},
                  {}},
        ScaleCase{"AHertzWide",
                  {14.2, 14.200001},
                  5,
                  "MHz",
                  {"14,2000000", "14,2000005", "14,2000010"},
                  {}},
        // f/3 to 3f at 3,74E-13 MHz: in nanohertz.
        ScaleCase{
            "Nanohertz", {3.74e-13 / 3, 3 * 3.74e-13}, 10, "nHz", {"200", "500", "1000"}, {}}),
    caseName);

TEST(FrequencyScale, SaysWhereItCannotTellLabelsApart)
{
    EXPECT_FALSE(frequencyScale({14.2, 14.2 * (1 + 1e-15)}, 5, ","));
    EXPECT_FALSE(frequencyScale({14.2, 14.2}, 5, ","));
    EXPECT_FALSE(frequencyScale({0, 14.2}, 5, ","));
    const std::optional<FrequencyScale> dot = frequencyScale({14, 14.35}, 8, ".");
    ASSERT_TRUE(dot);
    EXPECT_EQ(dot->labels.at(1).text, "14.05");
}

}  // namespace
}  // namespace tonvella
