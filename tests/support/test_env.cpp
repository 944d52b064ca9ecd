/*
 * Builds the one shared test environment. The desktop's config and data locations point at
 * temporary folders through the XDG variables, the program gets a folder of its own, and the
 * scripted dialog service and a sink that collects each failure as one line are installed. wipe()
 * empties all four folders, writes a user-dirs file naming the temporary documents folder and
 * reloads the settings store. checkQuiet() drains the recorded unanswered dialogs and failures and
 * fails the test on either.
 */
#include "support/test_env.h"

#include "platform/platform.h"

#include <QDir>
#include <QStandardPaths>

namespace rarizarez::test {

TestEnv::TestEnv() {
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    // Test mode stays off so that QStandardPaths follows the XDG variables set just above rather
    // than its own test locations.
    QStandardPaths::setTestModeEnabled(false);
    setProgramFolder(program_.path());
    // The windows are measured in the faces the program maps at start-up.
    mapDesignFonts();
    setUi(&ui);
    setEndHook([] {});
    wipe();
    setFailureSink([this](const QString& where, int number, const QString& description) {
        failures << QStringLiteral("%1: %2 %3").arg(where).arg(number).arg(description);
    });
}

TestEnv::~TestEnv() {
    resetProgram();
    setUi(nullptr);
    setFailureSink(nullptr);
}

void TestEnv::wipe() {
    for (const QString& dir : {config_.path(), data_.path(), program_.path(), documents_.path()}) {
        QDir d(dir);
        d.removeRecursively();
        QDir().mkpath(dir);
    }
    // The desktop's folders of the user, the documents folder among them,
    // lie in the test's own folders.
    QFile dirs(config_.path() + QStringLiteral("/user-dirs.dirs"));
    if (dirs.open(QIODevice::WriteOnly))
        dirs.write("XDG_DOCUMENTS_DIR=\"" + documents_.path().toLocal8Bit() + "\"\n");
    SettingsStore::reload();
}

TestEnv& env() {
    static TestEnv e;
    return e;
}

void checkQuiet() {
    TestEnv& e = env();
    // Both lists are copied and cleared before checking, because QVERIFY2 returns on the first
    // failure and would otherwise leave the failures in place for the next test.
    const QStringList unanswered = e.ui.unanswered;
    const QStringList failures = e.failures;
    e.ui.unanswered.clear();
    e.failures.clear();
    QVERIFY2(unanswered.isEmpty(), qPrintable(QStringLiteral("unanswered: ") + unanswered.join(QStringLiteral("; "))));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("failures: ") + failures.join(QStringLiteral("; "))));
}

} // namespace rarizarez::test
