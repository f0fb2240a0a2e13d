// The window tests' main(), with the application set up as the program sets up its own.
#include <QApplication>

#include "tests/qt_test_main.h"
#include "ui/application.h"

int main(int argc, char** argv)
{
    return tonvella::runQtTests<QApplication>(argc, argv, tonvella::prepareApplication);
}
