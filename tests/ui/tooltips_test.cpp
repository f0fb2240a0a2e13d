// The result boxes' tooltips as the window shows them, after simulated typing and clicks; read
// both as tooltips and as the accessible description a screen reader gets.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QStringList>
#include <QTest>
#include <QToolTip>
#include <array>
#include <string>
#include <vector>

#include "tests/ui/form_fixture.h"
#include "tests/ui/tooltip_texts.h"

namespace tonvella {
namespace {

constexpr std::array<const char*, 4> resultBoxes{"Label3", "Label4", "Label11", "Label12"};

const std::array<std::string, 4> descriptions{
    "Induttanza in serie del passa-basso (L), in µH",
    "Capacità in parallelo del passa-basso (C), in pF",
    "Induttanza in parallelo del passa-alto (L1), in µH",
    "Capacità in serie del passa-alto (C1), in pF",
};

// The window under Italian settings, so that the details take the decimal comma.
class ToolTipsTest : public FormFixture {
protected:
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FormFixture::SetUp();
    }

    void TearDown() override { QLocale::setDefault(QLocale::system()); }

    QLabel* box(std::size_t i) const
    {
        return form.findChild<QLabel*>(QString::fromLatin1(resultBoxes[i]));
    }

    std::array<std::string, 4> toolTips() const
    {
        std::array<std::string, 4> tips;
        for (std::size_t i = 0; i < tips.size(); ++i)
            tips[i] = box(i)->toolTip().toStdString();
        return tips;
    }

    std::string accessibleDescription(std::size_t i) const
    {
        QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box(i));
        return a ? a->text(QAccessible::Description).toStdString() : std::string();
    }
};

TEST_F(ToolTipsTest, BeforeAnyComputationEachBoxSaysWhatItHolds)
{
    EXPECT_EQ(toolTips(), descriptions);
}

TEST_F(ToolTipsTest, AfterCalcolaEachBoxDescribesItsPartAndForm)
{
    compute({"14.2", "50", "200"});
    ASSERT_TRUE(messages.empty());
    const std::array<std::string, 4> tips = toolTips();
    EXPECT_EQ(tips[0], tooltips::lowPassSeriesAt14MHz);
    EXPECT_TRUE(tips[1].starts_with("Capacità in parallelo del passa-basso: C = 97,065 pF\n"));
    EXPECT_TRUE(
        tips[1].ends_with("Reattanza a 14,2 MHz: X = −115,47 Ω\n"
                          "Q della rete: 1,73\n"
                          "Calcolato per f = 14,2 MHz, RL = 50 Ω, Rs = 200 Ω"));
    EXPECT_TRUE(tips[2].starts_with("Induttanza in parallelo del passa-alto: L1 = 1,2942 µH\n"));
    EXPECT_TRUE(tips[3].starts_with("Capacità in serie del passa-alto: C1 = 129,42 pF\n"));
    for (std::size_t i = 0; i < tips.size(); ++i)
        EXPECT_EQ(accessibleDescription(i), tips[i]) << resultBoxes[i];
}

TEST_F(ToolTipsTest, AzzeraTakesTheDetailsAway)
{
    compute({"7.1", "12.5", "50"});
    ASSERT_NE(toolTips(), descriptions);
    click("Command2");
    EXPECT_EQ(toolTips(), descriptions);
    EXPECT_EQ(accessibleDescription(0), descriptions[0]);
}

// A rejected input leaves the results standing, and their details with them, still naming the
// inputs they were computed for; no network needed clears them.
TEST_F(ToolTipsTest, DetailsStayWithTheirResultsUntilNoNetwork)
{
    compute({"7.1", "12.5", "50"});
    const std::array<std::string, 4> before = toolTips();
    compute({"7.1", "abc", "50"});
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(toolTips(), before);
    EXPECT_TRUE(before[0].ends_with("\nCalcolato per f = 7,1 MHz, RL = 12,5 Ω, Rs = 50 Ω"));

    compute({"7.1", "50", "50"});
    EXPECT_EQ(toolTips(), descriptions);
}

TEST_F(ToolTipsTest, ANewComputationReplacesTheDetails)
{
    compute({"14.2", "50", "200"});
    compute({"7.1", "12.5", "50"});
    const std::string tip = toolTips()[0];
    EXPECT_TRUE(tip.starts_with("Induttanza in serie del passa-basso: L = 485,32 nH\n"));
    EXPECT_TRUE(
        tip.ends_with("Reattanza a 7,1 MHz: X = +21,651 Ω\n"
                      "Q della rete: 1,73\n"
                      "Calcolato per f = 7,1 MHz, RL = 12,5 Ω, Rs = 50 Ω"));
}

// However much a tooltip tells, it is no wider than the window at 100 % in the default fonts:
// each line as the tooltip's font lays it out, with the tooltip's frame, within the window's
// width. The designs are those with the longest lines: long band lists, unplaced edges, pairs
// that need adjustable parts or are no practical parts, kilovolts.
TEST_F(ToolTipsTest, NoWiderThanTheWindow)
{
    // The tooltip's frame and margins on both sides, more than any style gives them.
    constexpr int frame = 12;
    const QFontMetrics metrics(QToolTip::font());
    const int room = form.width();
    ASSERT_GT(room, 500);
    const std::vector<std::array<const char*, 3>> designs{
        {"14.2", "50", "200"},
        {"7.1", "50", "2500"},
        {"10", "50", "75"},
        {"0.0112", "50", "75"},
        {"1", "50", "100.00000001"},
        {"14", "1e12", "1"},
        {"1000", "1", "50"},
        {"1", "1e30", "1"},
        {"1", "6.28317902481469", "12.5663580496294"},
        {"0.01", "10000", "100000"}};
    for (const auto& [f, rl, rs] : designs) {
        compute({f, rl, rs});
        ASSERT_TRUE(messages.empty()) << f << " " << rl << " " << rs;
        for (std::size_t i = 0; i < resultBoxes.size(); ++i)
            for (const QString& line : box(i)->toolTip().split('\n'))
                EXPECT_LE(metrics.horizontalAdvance(line) + frame, room)
                    << f << "/" << rl << "/" << rs << " " << resultBoxes[i] << ": "
                    << line.toStdString();
    }
}

// Each entry's tooltip ends with every key that works from anywhere in the window, in the order
// the result boxes' menu lists them, so that a user who never opens that menu still meets them.
TEST_F(ToolTipsTest, EachEntryNamesTheWindowsShortcuts)
{
    const QStringList wanted{
        QString::fromUtf8("Ctrl+K adatta un carico complesso R + jX."),
        QString::fromUtf8("Ctrl+R mostra il ROS in funzione della frequenza."),
        QString::fromUtf8("Ctrl+Shift+C copia tutti i risultati."),
    };
    for (const char* name : {"Text1", "Text2", "Text3"}) {
        const auto* entry = form.findChild<QLineEdit*>(QString::fromLatin1(name));
        ASSERT_NE(entry, nullptr) << name;
        const QStringList lines = entry->toolTip().split('\n');
        ASSERT_GT(lines.size(), wanted.size()) << name;
        EXPECT_EQ(lines.mid(lines.size() - wanted.size()).join('\n').toStdString(),
                  wanted.join('\n').toStdString())
            << name;
    }
}

}  // namespace
}  // namespace tonvella
