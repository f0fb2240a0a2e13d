// GoogleTest main for the window tests. The QApplication is made only after GoogleTest has read its
// flags, so that listing the tests (as the build does) needs no display; without a platform set,
// the tests run on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QApplication>

#include "ui/application.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    if (GTEST_FLAG_GET(list_tests))
        return RUN_ALL_TESTS();
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Offscreen, a display left in the environment would only make D-Bus launch a session bus
    // for it, which outlives the tests.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qunsetenv("DISPLAY");
    QApplication app(argc, argv);
    tonvella::prepareApplication();
    return RUN_ALL_TESTS();
}
