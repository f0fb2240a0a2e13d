// One start of a window, ended as soon as its first frame is painted: "form" opens the program's
// window as main() does, "bare" an empty QWidget of the same size, "text" the same with one line
// of text (the cost of reaching the system's fonts, which any window with a caption pays). The
// platform is the caller's: startup_bench sets QT_QPA_PLATFORM for each run.
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>
#include <memory>

#include "ui/application.h"
#include "ui/form1.h"

namespace {

class FirstPaint : public QObject {
public:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint)
            QTimer::singleShot(0, [] { std::_Exit(0); });  // after this paint has been flushed
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

int main(int argc, char** argv)
{
    const char* mode = argc > 1 ? argv[1] : "bare";
    QApplication app(argc, argv);
    std::unique_ptr<QWidget> window;
    if (std::strcmp(mode, "form") == 0) {
        tonvella::prepareApplication();
        window = std::make_unique<tonvella::Form1>();
    } else {
        window = std::make_unique<QWidget>();
        window->setFixedSize(568, 421);
        if (std::strcmp(mode, "text") == 0)
            new QLabel(QStringLiteral("Rete adattatrice di impedenza a L"), window.get());
    }
    FirstPaint firstPaint;
    window->installEventFilter(&firstPaint);
    window->show();
    return QApplication::exec();
}
