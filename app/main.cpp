#include <QApplication>

#include "ui/application.h"
#include "ui/form1.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    tonvella::prepareApplication();

    tonvella::Form1 form;
    form.show();
    return QApplication::exec();
}
