#pragma once

// The one body of the Qt test programs' main(): the application object (QApplication for the
// window tests, QGuiApplication for the pictures) is made only after GoogleTest has read its
// flags, so that listing the tests (as the build does) needs no display; without a platform set,
// the tests run on Qt's offscreen platform.
#include <gtest/gtest.h>

#include <QtGlobal>

namespace tonvella {

template <typename Application>
int runQtTests(int argc, char** argv, void (*prepare)() = nullptr)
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
    Application app(argc, argv);
    if (prepare != nullptr)
        prepare();
    return RUN_ALL_TESTS();
}

}  // namespace tonvella
