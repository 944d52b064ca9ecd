#include "support/test_env.h"

#include "platform/platform.h"

#include <QDir>
#include <QLocale>
#include <QStandardPaths>

namespace rarizarez::test {

TestEnv::TestEnv() {
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", data_.path().toLocal8Bit());
    QStandardPaths::setTestModeEnabled(false);
    setProgramFolder(program_.path());
    // The windows are measured in the faces the program maps at start-up.
    mapDesignFonts();
    setUi(&ui);
    setEndHook([] {});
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
    for (const QString& dir : {config_.path(), data_.path(), program_.path()}) {
        QDir d(dir);
        d.removeRecursively();
        QDir().mkpath(dir);
    }
    SettingsStore::reload();
}

TestEnv& env() {
    static TestEnv e;
    return e;
}

void checkQuiet() {
    TestEnv& e = env();
    const QStringList unanswered = e.ui.unanswered;
    const QStringList failures = e.failures;
    e.ui.unanswered.clear();
    e.failures.clear();
    QVERIFY2(unanswered.isEmpty(), qPrintable(QStringLiteral("unanswered: ") + unanswered.join(QStringLiteral("; "))));
    QVERIFY2(failures.isEmpty(), qPrintable(QStringLiteral("failures: ") + failures.join(QStringLiteral("; "))));
}

} // namespace rarizarez::test
