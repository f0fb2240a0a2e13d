// The main window where the frequency-response window's module cannot be loaded. This program is
// built into a folder of its own, from which the module's path, relative to the program, leads
// nowhere: the module is missing as it is from a broken installation.
#include <QApplication>
#include <QWidget>
#include <algorithm>

#include "tests/ui/form_fixture.h"

namespace tonvella {
namespace {

const QString cannotOpen =
    QStringLiteral("Impossibile aprire il grafico del ROS in funzione della frequenza: ");

class MissingPlotTest : public FormFixture {
protected:
    // Ctrl+R where the focus is, after "Calcola" on the button clicked.
    static void pressShortcut()
    {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    }

    static int visibleWindows()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return static_cast<int>(
            std::ranges::count_if(windows, [](const QWidget* w) { return w->isVisible(); }));
    }
};

// Ctrl+R says why the plot cannot open, naming the module, and opens no window; asked again, it
// tries again; the main window goes on designing.
TEST_F(MissingPlotTest, SaysWhyAndTheMainWindowGoesOn)
{
    compute();
    ASSERT_EQ(results(), exampleResults);
    ASSERT_TRUE(messages.empty());
    pressShortcut();
    ASSERT_EQ(messages.size(), 1U);
    EXPECT_TRUE(messages[0].startsWith(cannotOpen)) << messages[0].toStdString();
    EXPECT_TRUE(messages[0].contains(QStringLiteral("swr-plot"))) << messages[0].toStdString();
    EXPECT_GT(messages[0].size(), cannotOpen.size() + 8) << "says what went wrong";
    EXPECT_EQ(form.findChild<QWidget*>(QStringLiteral("ResponsePlot")), nullptr);
    EXPECT_EQ(visibleWindows(), 1);

    pressShortcut();
    ASSERT_EQ(messages.size(), 2U);
    EXPECT_EQ(messages[1], messages[0]);

    // RL above Rs: the load-side schematics in place of the generator-side ones.
    compute({"14.2", "200", "50"});
    EXPECT_EQ(messages.size(), 2U);
    EXPECT_EQ(pictures(), QStringLiteral("34"));
    EXPECT_NE(results(), exampleResults);
}

}  // namespace
}  // namespace tonvella
