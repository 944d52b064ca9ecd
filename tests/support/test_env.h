#pragma once
// The environment every test runs in: offscreen windows, the desktop's own
// language, a fresh per-user config and data folder, a program folder of its
// own and the scripted dialog service.

#include "support/scripted_ui.h"

#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace rarizarez::test {

class TestEnv {
public:
    TestEnv();
    ~TestEnv();
    ScriptedUi ui;
    QString configHome() const { return config_.path(); }
    QString programDir() const { return program_.path(); }
    // The user's documents folder, as the desktop names it to the program.
    QString documentsDir() const { return documents_.path(); }
    // Failures that reached the event boundary since the last clear.
    QStringList failures;
    // Starts over with empty config and program folders.
    void wipe();

private:
    QTemporaryDir config_;
    QTemporaryDir data_;
    QTemporaryDir program_;
    QTemporaryDir documents_;
};

// The one environment of the running test program.
TestEnv& env();

// Fails the current test if a dialog was left unanswered or an error reached
// the event boundary; clears both.
void checkQuiet();

} // namespace rarizarez::test

// main() for a Qt Test class with the environment above.
#define RZ_TEST_MAIN(TestClass)                                                                                  \
    int main(int argc, char* argv[]) {                                                                           \
        qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? QByteArray("offscreen")             \
                                                                         : qgetenv("QT_QPA_PLATFORM"));       \
        QApplication app(argc, argv);                                                                            \
        rarizarez::test::env();                                                                                  \
        TestClass tc;                                                                                            \
        QTEST_SET_MAIN_SOURCE_PATH                                                                               \
        return QTest::qExec(&tc, argc, argv);                                                                    \
    }
