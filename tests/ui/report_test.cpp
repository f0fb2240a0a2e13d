// What a user copies from the window under Italian settings, read back from the clipboard: the
// whole report by Ctrl+Shift+C and by the result box's menu, with the shunt part on either side and
// whatever is selected; a part of a value by Ctrl+C; equal resistances.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <ostream>

#include "tests/case_name.h"
#include "tests/ui/form_fixture.h"
#include "tests/ui/report_texts.h"

namespace tonvella {
namespace {

// How the report is asked for: from the keyboard, or from a result box's menu.
enum class Way { Shortcut, Menu };

struct ReportCase {
    const char* name;
    const char* rl;
    const char* rs;
    Way way;
    const char* expected;
    friend void PrintTo(const ReportCase& c, std::ostream* os) { *os << c.name; }
};

class ReportTest : public FormFixture {
protected:
    QLocale previous;

    // The window reads the desktop's locale as it starts: Italian from the start.
    void SetUp() override
    {
        QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
        FormFixture::SetUp();
        QApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void TearDown() override { QLocale::setDefault(previous); }

    QLabel* box(const char* name) const { return control<QLabel>(name); }

    static QString clipboard() { return QApplication::clipboard()->text(); }

    // Drags the mouse over a result box from one fraction of its width to another, selecting as
    // a user does.
    void drag(const char* name, double from, double to)
    {
        QLabel* label = box(name);
        const int y = label->height() / 2;
        const auto at = [&](double fraction) {
            return QPoint(static_cast<int>(label->width() * fraction), y);
        };
        QTest::mousePress(label, Qt::LeftButton, {}, at(from));
        for (int step = 1; step <= 8; ++step)
            QTest::mouseMove(label, at(from + (to - from) * step / 8));
        QTest::mouseRelease(label, Qt::LeftButton, {}, at(to));
    }

    void copyAll(Way way)
    {
        if (way == Way::Shortcut) {
            press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            return;
        }
        QMenu* menu = openMenu("Label11");
        ASSERT_NE(menu, nullptr);
        QAction* copyAll = findItem(menu, QStringLiteral("Copia tutti i risultati"));
        ASSERT_NE(copyAll, nullptr);
        copyAll->trigger();
        menu->close();
    }
};

class WholeReport : public ReportTest, public testing::WithParamInterface<ReportCase> {};

// The report as the window writes it, with the window's own separator, a comma.
TEST_P(WholeReport, IsWhatTheWindowCopies)
{
    const ReportCase& c = GetParam();
    compute({"14.2", c.rl, c.rs});
    ASSERT_TRUE(messages.empty());
    ASSERT_EQ(box("Label3")->text(), QStringLiteral("970,65E-03"));
    copyAll(c.way);
    EXPECT_EQ(clipboard().toStdString(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(BothSides, WholeReport,
                         testing::Values(ReportCase{"GeneratorSideByShortcut", "50", "200",
                                                    Way::Shortcut, reports::shuntAtGenerator14MHz},
                                         ReportCase{"GeneratorSideByMenu", "50", "200", Way::Menu,
                                                    reports::shuntAtGenerator14MHz},
                                         ReportCase{"LoadSideByShortcut", "200", "50",
                                                    Way::Shortcut, reports::shuntAtLoad14MHz},
                                         ReportCase{"LoadSideByMenu", "200", "50", Way::Menu,
                                                    reports::shuntAtLoad14MHz}),
                         caseName);

// A selected result changes nothing of what copies everything.
TEST_F(ReportTest, CopyAllIgnoresASelection)
{
    compute({"14.2", "50", "200"});
    QTest::mouseDClick(box("Label4"), Qt::LeftButton, {}, box("Label4")->rect().center());
    ASSERT_TRUE(box("Label4")->hasSelectedText());
    copyAll(Way::Shortcut);
    EXPECT_EQ(clipboard().toStdString(), reports::shuntAtGenerator14MHz);
}

// Ctrl+C copies what the mouse selected, not more: part of a value dragged over, or all of it.
TEST_F(ReportTest, CtrlCCopiesThePartSelected)
{
    compute({"14.2", "50", "200"});
    drag("Label3", 0.99, 0.55);
    const QString part = box("Label3")->selectedText();
    ASSERT_FALSE(part.isEmpty());
    ASSERT_LT(part.size(), QStringLiteral("970,65E-03").size());
    ASSERT_TRUE(QStringLiteral("970,65E-03").endsWith(part)) << part.toStdString();
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), part);

    drag("Label12", 0.01, 0.99);
    EXPECT_EQ(box("Label12")->selectedText(), QStringLiteral("129,42E+00"));
    press(Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(clipboard(), QStringLiteral("129,42E+00"));
}

// Equal resistances: the report says what the message said, and no zero reads as a part.
TEST_F(ReportTest, EqualResistancesNeedNoNetwork)
{
    compute({"7", "50", "50"});
    ASSERT_EQ(messages.size(), 1u);
    copyAll(Way::Shortcut);
    EXPECT_EQ(clipboard(), messages.front() + '\n');
    EXPECT_EQ(
        clipboard().toStdString(),
        "Non occorre rete adattatrice, basta collegare direttamente il generatore al carico\n");
}

}  // namespace
}  // namespace tonvella
