// The main window built into a folder of its own, with none of the program's other files beside
// it or above it: the frequency-response window is part of the program, so nothing the program
// would look for at run time can be missing or damaged, and Ctrl+R opens the plot from here as it
// does from an installed program.
#include <QApplication>
#include <QChartView>
#include <QLineSeries>
#include <QWidget>
#include <algorithm>

#include "tests/ui/form_fixture.h"

namespace tonvella {
namespace {

class StandalonePlotTest : public FormFixture {
protected:
    static int visibleWindows()
    {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return static_cast<int>(
            std::ranges::count_if(windows, [](const QWidget* w) { return w->isVisible(); }));
    }

    qsizetype lowPassPoints() const
    {
        const auto* view = form.findChild<QChartView*>(QStringLiteral("ResponseChart"));
        if (view == nullptr)
            return 0;
        for (QAbstractSeries* s : view->chart()->series())
            if (s->objectName() == QLatin1String("lowPass"))
                return qobject_cast<QLineSeries*>(s)->count();
        return 0;
    }
};

// Ctrl+R opens the plot, drawn, with no message; asked again, it is the same window; the main
// window goes on designing.
TEST_F(StandalonePlotTest, OpensWithNothingBesideTheProgram)
{
    compute({"14.2", "50", "200"});
    ASSERT_TRUE(messages.empty());
    // Ctrl+R where the focus is, on the button clicked.
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    QWidget* plot = openPlot();
    EXPECT_TRUE(messages.empty()) << messages.front().toStdString();
    ASSERT_NE(plot, nullptr);
    EXPECT_TRUE(plot->isVisible());
    EXPECT_GT(lowPassPoints(), 0);
    EXPECT_EQ(visibleWindows(), 2);

    form.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&form));
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(openPlot(), plot);
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(form.findChildren<QChartView*>().size(), 1);

    // RL above Rs: the load-side schematics in place of the generator-side ones.
    compute({"14.2", "200", "50"});
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(pictures(), QStringLiteral("34"));
}

}  // namespace
}  // namespace tonvella
