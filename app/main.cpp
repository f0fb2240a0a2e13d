#include <QApplication>

#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tonvella::prepareApplication();
    // The desktop matches the running window to its entry by this name.
    QGuiApplication::setDesktopFileName(QStringLiteral(TONVELLA_APP_ID));

    tonvella::Form1 form;
    form.show();
    return QApplication::exec();
}
