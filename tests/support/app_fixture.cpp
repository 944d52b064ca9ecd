/*
 * Starts and ends the real program around each test. shutDown unloads the frame when it is loaded,
 * then resets the program, the shared values and the settings cache. startFirstRun also wipes the
 * environment and copies the shipped folders beside the program before startUp, while startAgain
 * starts again on the store left behind. ProgramTest begins each test with a first run; WindowTest
 * only clears state. Both cleanups shut down before checkQuiet.
 */
#include "support/app_fixture.h"

#include "app/form1.h"
#include "app/mdiform1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "support/test_env.h"

#include <QApplication>
#include <QDir>
#include <QFile>

namespace rarizarez::test {

namespace {
// The program folder holds what is installed beside the program, and the
// folder for project files.
void installData() {
    QDir().mkpath(programPath(QStringLiteral("Data Files")));
    for (const QString& folder : {QStringLiteral("photo"), QStringLiteral("Help"), QStringLiteral("icons")}) {
        const QDir shipped(QStringLiteral(RZ_DATA_DIR "/") + folder);
        QDir().mkpath(programPath(folder));
        // Only files at the top of each shipped folder are copied; subfolders are skipped.
        for (const QString& name : shipped.entryList(QDir::Files))
            QFile::copy(shipped.filePath(name), programPath(folder + QLatin1Char('/') + name));
    }
}
} // namespace

void shutDown() {
    // The check makes shutDown harmless when nothing runs or the frame is already gone.
    if (isRunning() && Forms::isLoaded<MDIForm1Form>())
        Forms::unload<MDIForm1Form>(vbFormCode);
    resetProgram();
    resetVariables();
    SettingsStore::reload();
}

void startFirstRun() {
    shutDown();
    env().wipe();
    installData();
    startUp();
}

void startAgain() {
    shutDown();
    startUp();
}

TextBox* form1Box(const QString& name) {
    auto* b = Form1().findChild<TextBox*>(name);
    if (!b)
        qFatal("no box %s", qPrintable(name));
    return b;
}

void enter(QWidget* control) {
    // The frame must be active for the focus change to take effect; processEvents delivers the
    // focus events before the caller goes on.
    QApplication::setActiveWindow(&MDIForm1());
    control->setFocus();
    QCoreApplication::processEvents();
}

void setPrice(ControlArray<TextBox> frmPricingForm::*rows, int index, const QString& text) {
    (frmPricing().*rows)[index]->setText(text);
}

void ProgramTest::init() {
    startFirstRun();
    // Drops the start-up's message boxes, so each test sees only its own.
    env().ui.clear();
}

void WindowTest::init() {
    shutDown();
    env().wipe();
    env().ui.clear();
}

void WindowTest::cleanup() {
    shutDown();
    checkQuiet();
}

void ProgramTest::cleanup() {
    shutDown();
    checkQuiet();
}

} // namespace rarizarez::test
