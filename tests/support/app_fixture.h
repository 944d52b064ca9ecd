#pragma once
// Starting and ending the real program inside a test.
//
//   class KitchenTest : public test::ProgramTest { ... };  // or, by hand:
//   void init()    { test::startFirstRun(); }   // empty store: the first run
//   void cleanup() { test::shutDown(); test::checkQuiet(); }
//
// startFirstRun() wipes the settings store and the program folder, puts the
// default photo beside the program as the installation does, then starts the
// program as main() does; startAgain() ends the running program and starts
// it once more on the store it left (a second run). Either leaves
// the program running with its start-up done; the windows are reached through
// their accessors (Form1(), frmPricing(), ...). shutDown() ends the program
// through the frame's real unload (what File > Exit does) and then clears
// everything a later start must not see: the windows, the shared values and
// the store's cache (the file stays). Each is harmless when no program runs.
// Message boxes shown by the start-up are left in env().ui for the test.

#include <QObject>
#include <QString>

class QWidget;

#include "platform/controls.h"

namespace rarizarez {
class frmPricingForm;
}

namespace rarizarez::test {

void startFirstRun();
void startAgain();
void shutDown();

// The main window's text box of that name; the test program stops if there is none.
TextBox* form1Box(const QString& name);
// Moves the focus into a control as a click or the Tab key would.
void enter(QWidget* control);
// Writes a price list row, as a user's edit there would: setPrice(&frmPricingForm::txtGlobal, 13, "1.50").
void setPrice(ControlArray<TextBox> frmPricingForm::*rows, int index, const QString& text);

// A test class whose every test runs on a freshly started first run, with
// the dialogs cleared, and ends with the program shut down and nothing left
// unanswered or failed.
class ProgramTest : public QObject {
    Q_OBJECT
protected Q_SLOTS:
    void init();
    void cleanup();
};

// A test class whose tests build windows of their own, without starting the
// program: each starts with empty folders, no window and the shared values at
// their start, and ends with everything gone and nothing left unanswered or
// failed.
class WindowTest : public QObject {
    Q_OBJECT
protected Q_SLOTS:
    void init();
    void cleanup();
};

} // namespace rarizarez::test
