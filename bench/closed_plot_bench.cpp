// What a click on "Calcola" costs the main window before the frequency-response window was ever
// opened, while it is open, and after it was opened and closed, all in one process on the
// caller's platform (offscreen unless QT_QPA_PLATFORM says otherwise). Each click alternates two
// designs; it is timed to the end of the click's slot and to the window settled (every event it
// posted handled, its frames painted). Prints the medians of each phase in milliseconds and the
// closed phase's ratios to the phase before opening, which a closed plot should leave near 1.
// Usage: closed_plot_bench [CLICKS]
#include <QApplication>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "bench/window_timing.h"
#include "ui/application.h"
#include "ui/form1.h"

namespace {

struct Phase {
    double slotMs;
    double settledMs;
};

using tonvella::bench::median;
using tonvella::bench::settle;

// Clicks "Calcola" the given times, alternating 14.2 and 7.1 MHz into 50 and 200 ohms.
Phase clicks(tonvella::Form1& form, int count)
{
    auto* frequency = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    std::vector<double> slot;
    std::vector<double> settled;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        frequency->setText(i % 2 == 0 ? QStringLiteral("7.1") : QStringLiteral("14.2"));
        settle();
        timer.start();
        QTest::mouseClick(calculate, Qt::LeftButton);
        slot.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
        settle();
        settled.push_back(static_cast<double>(timer.nsecsElapsed()) / 1e6);
    }
    return {median(slot), median(settled)};
}

}  // namespace

int main(int argc, char** argv)
{
    const int count = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tonvella::prepareApplication();
    tonvella::Form1 form([](QWidget*, const QString&) {});
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    form.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("50"));
    form.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("200"));
    clicks(form, 50);  // warm caches

    const Phase before = clicks(form, count);
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    auto* plot = form.findChild<QWidget*>(QStringLiteral("ResponsePlot"));
    if (plot == nullptr || !QTest::qWaitForWindowExposed(plot))
        return 1;
    const Phase open = clicks(form, count);
    plot->close();
    settle();
    const Phase closed = clicks(form, count);

    std::printf("%d clicks a phase, medians in ms     slot   settled\n", count);
    std::printf("before the plot was opened        %7.3f  %7.3f\n", before.slotMs,
                before.settledMs);
    std::printf("with the plot open                %7.3f  %7.3f\n", open.slotMs, open.settledMs);
    std::printf("after the plot was closed         %7.3f  %7.3f\n", closed.slotMs,
                closed.settledMs);
    std::printf("closed / before                   %7.2f  %7.2f\n", closed.slotMs / before.slotMs,
                closed.settledMs / before.settledMs);
    return 0;
}
