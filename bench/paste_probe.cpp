// What a long paste costs the window: pastes LENGTH digits into f through the clipboard, then
// times what a user does next and measures the CPU the idle window spends while the entry keeps
// the focus (its cursor blinks). Runs on whatever platform QT_QPA_PLATFORM names (offscreen when
// unset), so that the same figures can be taken on an X server. Usage: paste_probe LENGTH...
// Each length gets one line: milliseconds for the paste to be painted, for a Backspace, for a
// click on "Calcola" and a click back into the entry, then the idle CPU in percent of one core.
// With "azzera" as the first argument it pastes LENGTH, clicks "Azzera", ROUNDS times, and prints
// the resident memory after each round.
#include <sys/resource.h>

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "ui/fonts.h"
#include "ui/form1.h"

namespace {

constexpr int idleMilliseconds = 3000;

double cpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double residentMiB()
{
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0)
            return std::stod(line.substr(6)) / 1024.0;
    return 0;
}

// An action and the event processing it causes, up to the painted frame, in milliseconds.
double timed(const std::function<void()>& action)
{
    QElapsedTimer timer;
    timer.start();
    action();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    return static_cast<double>(timer.nsecsElapsed()) / 1e6;
}

void paste(QLineEdit* entry, qsizetype length)
{
    QApplication::clipboard()->setText(QString(length, QLatin1Char('5')));
    QTest::mouseClick(entry, Qt::LeftButton);
    QTest::keyClick(entry, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(entry, Qt::Key_V, Qt::ControlModifier);
}

void probeLength(tonvella::Form1& form, qsizetype length)
{
    auto* entry = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* calcola = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    const double pasteMs = timed([&] { paste(entry, length); });
    const qsizetype held = entry->text().size();
    const double keyMs = timed([&] { QTest::keyClick(entry, Qt::Key_Backspace); });
    const double clickMs = timed([&] { QTest::mouseClick(calcola, Qt::LeftButton); });
    const double backMs = timed([&] { QTest::mouseClick(entry, Qt::LeftButton); });
    const double before = cpuSeconds();
    QTest::qWait(idleMilliseconds);
    const double idlePercent = 100 * (cpuSeconds() - before) / (idleMilliseconds / 1000.0);
    std::printf("%9lld %9lld %9.2f %9.2f %9.2f %9.2f %7.1f %8.1f\n", static_cast<long long>(length),
                static_cast<long long>(held), pasteMs, keyMs, clickMs, backMs, idlePercent,
                residentMiB());
}

void probeAzzera(tonvella::Form1& form, qsizetype length, int rounds)
{
    auto* entry = form.findChild<QLineEdit*>(QStringLiteral("Text1"));
    auto* azzera = form.findChild<QPushButton*>(QStringLiteral("Command2"));
    QApplication::clipboard()->setText(QString());
    QCoreApplication::processEvents();
    std::printf("start %.1f MiB\n", residentMiB());
    for (int round = 1; round <= rounds; ++round) {
        paste(entry, length);
        QCoreApplication::processEvents();
        const double pasted = residentMiB();
        QTest::mouseClick(azzera, Qt::LeftButton);
        QApplication::clipboard()->setText(QString());
        QCoreApplication::processEvents();
        std::printf("round %d: pasted %.1f MiB, after Azzera %.1f MiB, undo %s\n", round, pasted,
                    residentMiB(), entry->isUndoAvailable() ? "available" : "gone");
    }
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    tonvella::installFonts();
    tonvella::Form1 form{[](QWidget*, const QString&) {}};
    form.show();
    form.activateWindow();
    if (!QTest::qWaitForWindowActive(&form)) {
        std::fprintf(stderr, "the window never became active\n");
        return 1;
    }
    if (argc > 1 && std::strcmp(argv[1], "azzera") == 0) {
        probeAzzera(form, argc > 2 ? std::atoll(argv[2]) : 1000000,
                    argc > 3 ? std::atoi(argv[3]) : 5);
        return 0;
    }
    std::printf("%9s %9s %9s %9s %9s %9s %7s %8s\n", "pasted", "held", "paste_ms", "key_ms",
                "click_ms", "back_ms", "idle_%", "rss_MiB");
    for (int i = 1; i < argc; ++i)
        probeLength(form, std::atoll(argv[i]));
    return 0;
}
