// The frequency-response window's opening as a user meets it, on the caller's platform (plot_bench
// sets QT_QPA_PLATFORM): from Ctrl+R in a main window showing a design to the plot's first painted
// frame, in a fresh process; prints milliseconds. Its redraws are plot_frame_probe's, timed to the
// last frame they paint.
#include <QAbstractScrollArea>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <cstdio>

#include "ui/application.h"
#include "ui/form1.h"

namespace {

class PaintWatch : public QObject {
public:
    bool painted = false;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            painted = true;
        return QObject::eventFilter(watched, event);
    }
};

// Waits for the watched view's next paint, turning the event loop without a pause so that the time
// is read as soon as it comes; false if none comes within ten seconds.
bool waitForPaint(PaintWatch& watch)
{
    const QDeadlineTimer deadline(10000);
    while (!watch.painted) {
        if (deadline.hasExpired()) {
            std::fputs("plot_probe: the plot painted no frame within 10 s\n", stderr);
            return false;
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
    watch.painted = false;
    return true;
}

void type(tonvella::Form1& form, const char* entry, const char* text)
{
    form.findChild<QLineEdit*>(QString::fromLatin1(entry))->setText(QString::fromLatin1(text));
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tonvella::prepareApplication();
    tonvella::Form1 form;
    form.show();
    if (!QTest::qWaitForWindowExposed(&form))
        return 1;
    auto* calculate = form.findChild<QPushButton*>(QStringLiteral("Command1"));
    type(form, "Text1", "14.2");
    type(form, "Text2", "50");
    type(form, "Text3", "200");
    calculate->click();

    PaintWatch watch;
    QElapsedTimer timer;
    timer.start();
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    auto* view = form.findChild<QAbstractScrollArea*>(QStringLiteral("ResponseChart"));
    if (view == nullptr)
        return 1;
    view->viewport()->installEventFilter(&watch);
    if (!waitForPaint(watch))
        return 1;
    std::printf("%.3f\n", static_cast<double>(timer.nsecsElapsed()) / 1e6);
    return 0;
}
