#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>
#include <cstdlib>

// The main of a window test: HOME, XDG_CONFIG_HOME and XDG_RUNTIME_DIR point into a temporary folder
// before Qt reads them, so no test touches the user's real settings; the folder goes away at the end.
#define FENDREL_TEST_MAIN(TestClass)                                         \
    int main(int argc, char** argv) {                                        \
        QTemporaryDir home;                                                  \
        if (!home.isValid()) return EXIT_FAILURE;                            \
        qputenv("HOME", home.path().toLocal8Bit());                          \
        qputenv("XDG_CONFIG_HOME", (home.path() + "/config").toLocal8Bit()); \
        qputenv("XDG_RUNTIME_DIR", home.path().toLocal8Bit());               \
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {                \
            qputenv("QT_QPA_PLATFORM", "offscreen");                         \
        }                                                                    \
        QApplication app(argc, argv);                                        \
        TestClass test;                                                      \
        return QTest::qExec(&test, argc, argv);                              \
    }
