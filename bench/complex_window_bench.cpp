// What the complex load's window costs, in one process on the caller's platform (offscreen unless
// QT_QPA_PLATFORM says otherwise): its first opening by Ctrl+K, to the window shown and painted;
// then its "Calcola" with four solutions and all their details, to the end of the click's slot and
// to the window settled, beside the floor of the main window's own "Calcola" in the same run, and
// the core's calculation alone and with every text the window shows. Prints medians and the slowest
// click in milliseconds. Usage: complex_window_bench [CLICKS [MOST]]: with MOST, it fails (exit 1)
// where the window's "Calcola" takes more than MOST times the main window's to settle, the floor
// that scales with the machine's speed and load, so that CTest holds the settling to it.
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
#include "core/complex_load.h"
#include "ui/application.h"
#include "ui/complex_window.h"
#include "ui/form1.h"

namespace {

struct Times {
    double slotMedian;
    double slotMost;
    double settledMedian;
};

using tonvella::bench::median;
using tonvella::bench::settle;

double elapsedMs(const QElapsedTimer& timer)
{
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

// Clicks a button the given times, alternating the first entry between two texts.
Times clicks(QLineEdit* entry, QPushButton* button, int count, const char* a, const char* b)
{
    std::vector<double> slot;
    std::vector<double> settled;
    QElapsedTimer timer;
    for (int i = 0; i < count; ++i) {
        entry->setText(QString::fromLatin1(i % 2 == 0 ? a : b));
        settle();
        timer.start();
        QTest::mouseClick(button, Qt::LeftButton);
        slot.push_back(elapsedMs(timer));
        settle();
        settled.push_back(elapsedMs(timer));
    }
    return {median(slot), *std::ranges::max_element(slot), median(settled)};
}

QWidget* complexWindow()
{
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("ComplexLoad"))
            return w;
    return nullptr;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tonvella::prepareApplication();
    const int count = argc > 1 ? std::atoi(argv[1]) : 200;
    const double most = argc > 2 ? std::atof(argv[2]) : 0;

    tonvella::Form1 form{[](QWidget*, const QString&) {}};
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    settle();

    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&form, Qt::Key_K, Qt::ControlModifier);
    QWidget* window = complexWindow();
    if (window == nullptr || !QTest::qWaitForWindowExposed(window))
        return 1;
    settle();
    const double opening = elapsedMs(timer);

    const auto entries = window->findChildren<QLineEdit*>();
    if (entries.size() != 4)
        return 1;
    for (const auto& [entry, text] :
         {std::pair{entries[1], "25"}, std::pair{entries[2], "-40"}, std::pair{entries[3], "50"}})
        entry->setText(QString::fromLatin1(text));
    auto* calculate = window->findChild<QPushButton*>(QStringLiteral("ComplexCalculate"));
    const Times complexTimes = clicks(entries[0], calculate, count, "14.2", "7.1");

    auto* mainCalculate = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    form.findChild<QLineEdit*>(QStringLiteral("Text2"))->setText(QStringLiteral("25"));
    form.findChild<QLineEdit*>(QStringLiteral("Text3"))->setText(QStringLiteral("50"));
    const Times mainTimes = clicks(form.findChild<QLineEdit*>(QStringLiteral("Text1")),
                                   mainCalculate, count, "14.2", "7.1");

    // What "Calcola" computes, as the main window's click benchmark counts it: the core's
    // calculation with every solution's details, and every text the window shows and copies.
    std::vector<double> core;
    std::vector<double> computed;
    const QLocale italian(QLocale::Italian, QLocale::Italy);
    for (int i = 0; i < count; ++i) {
        const char* f = i % 2 == 0 ? "14.2" : "7.1";
        timer.start();
        const auto result = tonvella::calculateComplexLoad(f, "25", "-40", "50");
        core.push_back(elapsedMs(timer));
        if (!result.match)
            return 1;
        timer.start();
        const auto again = tonvella::calculateComplexLoad(f, "25", "-40", "50");
        const tonvella::ComplexTexts texts = tonvella::complexTexts(*again.match, italian);
        computed.push_back(elapsedMs(timer));
        if (texts.report.isEmpty())
            return 1;
    }

    std::printf("first opening by Ctrl+K, to the window painted: %.2f ms\n", opening);
    std::printf(
        "complex Calcola, 4 solutions: slot median %.3f ms, slowest %.3f ms, "
        "settled median %.3f ms\n",
        complexTimes.slotMedian, complexTimes.slotMost, complexTimes.settledMedian);
    std::printf(
        "main window Calcola (floor): slot median %.3f ms, slowest %.3f ms, "
        "settled median %.3f ms\n",
        mainTimes.slotMedian, mainTimes.slotMost, mainTimes.settledMedian);
    std::printf("core calculateComplexLoad alone: median %.3f ms\n", median(core));
    std::printf("calculation and every text of the window: median %.3f ms, slowest %.3f ms\n",
                median(computed), *std::ranges::max_element(computed));
    const double ratio = complexTimes.settledMedian / mainTimes.settledMedian;
    std::printf("complex Calcola settles in %.1f times the main window's\n", ratio);
    if (most > 0 && !(ratio <= most)) {
        std::printf("more than %.1f times: too slow\n", most);
        return 1;
    }
    return 0;
}
