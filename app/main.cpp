#include <QApplication>

#include "ui/fonts.h"
#include "ui/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("tonvella"));
    QGuiApplication::setDesktopFileName(QStringLiteral(TONVELLA_APP_ID));
    tonvella::installFonts();

    tonvella::Form1 form;
    form.show();
    return QApplication::exec();
}
