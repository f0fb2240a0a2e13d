// The result boxes' tooltips as the window shows them, after simulated typing and clicks; read
// both as tooltips and as the accessible description a screen reader gets.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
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

    void compute(const QString& f, const QString& rl, const QString& rs)
    {
        type("Text1", f);
        type("Text2", rl);
        type("Text3", rs);
        click("Command1");
    }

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
    compute("14.2", "50", "200");
    ASSERT_TRUE(messages.empty());
    const std::array<std::string, 4> tips = toolTips();
    EXPECT_EQ(tips[0], tooltips::lowPassSeriesAt14MHz);
    EXPECT_TRUE(
        tips[1].starts_with("Capacità in parallelo del passa-basso: C = 97,065 pF\n"
                            "Calcolato per f = 14,2 MHz, RL = 50 Ω, Rs = 200 Ω\n"
                            "Reattanza a 14,2 MHz: X = −115,47 Ω\n"));
    EXPECT_TRUE(tips[2].starts_with("Induttanza in parallelo del passa-alto: L1 = 1,2942 µH\n"));
    EXPECT_TRUE(tips[3].starts_with("Capacità in serie del passa-alto: C1 = 129,42 pF\n"));
    for (std::size_t i = 0; i < tips.size(); ++i)
        EXPECT_EQ(accessibleDescription(i), tips[i]) << resultBoxes[i];
}

TEST_F(ToolTipsTest, AzzeraTakesTheDetailsAway)
{
    compute("7.1", "12.5", "50");
    ASSERT_NE(toolTips(), descriptions);
    click("Command2");
    EXPECT_EQ(toolTips(), descriptions);
    EXPECT_EQ(accessibleDescription(0), descriptions[0]);
}

// A rejected input leaves the results standing, and their details with them, still naming the
// inputs they were computed for; no network needed clears them.
TEST_F(ToolTipsTest, DetailsStayWithTheirResultsUntilNoNetwork)
{
    compute("7.1", "12.5", "50");
    const std::array<std::string, 4> before = toolTips();
    compute("7.1", "abc", "50");
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(toolTips(), before);
    EXPECT_NE(before[0].find("Calcolato per f = 7,1 MHz, RL = 12,5 Ω, Rs = 50 Ω\n"),
              std::string::npos);

    compute("7.1", "50", "50");
    EXPECT_EQ(toolTips(), descriptions);
}

TEST_F(ToolTipsTest, ANewComputationReplacesTheDetails)
{
    compute("14.2", "50", "200");
    compute("7.1", "12.5", "50");
    EXPECT_TRUE(
        toolTips()[0].starts_with("Induttanza in serie del passa-basso: L = 485,32 nH\n"
                                  "Calcolato per f = 7,1 MHz, RL = 12,5 Ω, Rs = 50 Ω\n"
                                  "Reattanza a 7,1 MHz: X = +21,651 Ω\n"));
}

}  // namespace
}  // namespace tonvella
