// The classic event rules on our controls and windows.
#include "platform/platform.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QAction>
#include <QLineEdit>
#include <QToolButton>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// A small window with a validating box, a box that writes it, a label, an
// option group, a check box and a menu.
class Sample : public Form {
public:
    // Builds the window in code, giving each control a name and an index; -1 means the control is
    // not in a control array.
    Sample() : Form(QStringLiteral("frmSample"), Kind::TopLevel) {
        resize(400, 300);
        // The amount box starts at "0", the text its change handler writes back on refused input.
        txtAmount = new TextBox(this, QStringLiteral("txtAmount"), -1, QStringLiteral("0"));
        txtAmount->setGeometry(10, 10, 100, 20);
        txtOther = new TextBox(this, QStringLiteral("txtOther"), -1, QStringLiteral(""));
        txtOther->setGeometry(10, 40, 100, 20);
        // The label has index 1, so its object name gets "(1)"; optionGroupRules checks this.
        lblTotal = new Label(this, QStringLiteral("lblTotal"), 1, QStringLiteral("0"));
        auto* group = new QWidget(this);
        group->setGeometry(10, 70, 300, 30);
        // The three option buttons share one parent, so they form one group in which only one can
        // be selected.
        for (int i = 0; i < 3; ++i) {
            auto* o = new OptionButton(group, QStringLiteral("optKind"), i, QStringLiteral("k%1").arg(i));
            o->setGeometry(i * 60, 0, 55, 20);
            optKind.set(i, o);
        }
        chkTick = new CheckBox(this, QStringLiteral("chkTick"), -1, QStringLiteral("tick"));
        chkTick->setGeometry(10, 110, 100, 20);
        MenuItem* edit = addMenu(QStringLiteral("mEdit"), QStringLiteral("&Edit"));
        mSwitch = edit->add(QStringLiteral("mSwitch"), QStringLiteral("Switch"));

        // Counts every change, and counts a calculation only for numeric text, so the tests can
        // tell nested runs apart from refusals.
        txtAmount->onChange = [this] {
            ++amountChanges;
            if (!vb::isNumeric(txtAmount->text())) {
                MsgBox(QStringLiteral("Please enter a numeric value"));
                // This write runs the handler again, nested. "0" passes the check, so the nesting
                // stops at one level.
                txtAmount->setText(QStringLiteral("0"));
                return;
            }
            ++calcs;
            lblTotal->setCaption(vb::formatCurrency(vb::cdbl(txtAmount->text())));
        };
        txtAmount->onGotFocus = [this] { ++gotFocus; };
        txtAmount->onLostFocus = [this] { ++lostFocus; };
        // A write to the other box writes the amount box, so one change can run two handlers, one
        // inside the other.
        txtOther->onChange = [this] { txtAmount->setText(txtOther->text()); };
        lblTotal->onChange = [this] { ++labelChanges; };
        // Each button's handler records its own index, so clicks shows which ones fired and in
        // what order.
        optKind.each([this](int i, OptionButton* o) { o->onClick = [this, i] { clicks << i; }; });
        chkTick->onClick = [this] { ++tickClicks; };
        mSwitch->onClick = [this] { ++switchClicks; };
    }
    // Runs once for each window that is loaded; loads counts it.
    void Form_Load() override {
        ++loads;
        // A window under load counts as loaded for its own accesses.
        selfDuringLoad = &Forms::get<Sample>();
    }

    TextBox* txtAmount;
    TextBox* txtOther;
    Label* lblTotal;
    ControlArray<OptionButton> optKind;
    CheckBox* chkTick;
    MenuItem* mSwitch;
    // Counters the handlers raise, read by the tests to count how many times each event fired.
    int amountChanges = 0, calcs = 0, labelChanges = 0, tickClicks = 0, switchClicks = 0;
    int gotFocus = 0, lostFocus = 0, loads = 0;
    QList<int> clicks;
    // Holds what Forms::get returned during the load, so the test can check it is the same window.
    Sample* selfDuringLoad = nullptr;
};

// Its close box hides the window instead of unloading it.
class Hider : public Form {
public:
    Hider() : Form(QStringLiteral("frmHider"), Kind::TopLevel) { closeBoxHides = true; }
};

// Counts its unloads, to show when Form_Unload runs.
class Unloader : public Form {
public:
    Unloader() : Form(QStringLiteral("frmUnloader"), Kind::TopLevel) {}
    void Form_Unload(int&) override { ++unloads; }
    // The counter is static and is not reset between slots, so the 0 in one slot and the 1 in the
    // next depend on slot order.
    static inline int unloads = 0;
};

} // namespace

// Each slot gets its Sample through w(), which loads the window on first use.
class EventsTest : public test::WindowTest {
    Q_OBJECT
    Sample& w() { return Forms::get<Sample>(); }
private Q_SLOTS:

    void writeRunsHandlerNestedOnlyWhenChanged() {
        Sample& s = w();
        // The write changes the text, so the handler runs once, and its caption write runs the
        // label's handler inside it.
        s.txtAmount->setText(QStringLiteral("12"));
        QCOMPARE(s.amountChanges, 1);
        QCOMPARE(s.lblTotal->caption(), QStringLiteral("$12.00"));
        QCOMPARE(s.labelChanges, 1);
        // Writing the same text again changes nothing, so no handler runs.
        s.txtAmount->setText(QStringLiteral("12"));
        s.lblTotal->setCaption(QStringLiteral("$12.00"));
        QCOMPARE(s.amountChanges, 1);
        QCOMPARE(s.labelChanges, 1);
        // A refused text: the message, then "0" written back runs the handler
        // once more, which passes and stops.
        s.txtOther->setText(QStringLiteral("abc"));
        // Three changes in all: "12", then "abc" passed on through txtOther, then the "0" written
        // back. Only "12" and "0" were numbers.
        QCOMPARE(s.amountChanges, 3);
        QCOMPARE(s.calcs, 2);
        QCOMPARE(s.txtAmount->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("Please enter a numeric value")});
        QCOMPARE(env().ui.shown.first().title, QStringLiteral("Rarizarez"));
        QCOMPARE(env().ui.shown.first().style, int(vbOKOnly));
    }

    void userTypingRunsHandlers() {
        Sample& s = w();
        s.Show();
        // The starting "0" is selected, so the first key replaces it.
        s.txtAmount->selectAll();
        QTest::keyClicks(s.txtAmount, QStringLiteral("45"));
        QCOMPARE(s.txtAmount->text(), QStringLiteral("45"));
        // One change for each key: "4", then "45".
        QCOMPARE(s.amountChanges, 2);
        QCOMPARE(s.lblTotal->caption(), QStringLiteral("$45.00"));
        // "45x" is not a number, so the handler shows one message and writes "0".
        QTest::keyClicks(s.txtAmount, QStringLiteral("x"));
        QCOMPARE(s.txtAmount->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages().size(), 1);
    }

    void keyPressReplacesOrSwallows() {
        Sample& s = w();
        s.Show();
        int ups = 0;
        s.txtOther->onChange = nullptr;
        // Setting the key code to another character types that character instead, and setting it
        // to 0 drops the key.
        s.txtOther->onKeyPress = [](int& k) {
            if (k == '#')
                k = ' ';
            else if (k == '!')
                k = 0;
        };
        // A key up fires for each of the five keys, even the dropped one.
        s.txtOther->onKeyUp = [&](int&, int) { ++ups; };
        QTest::keyClicks(s.txtOther, QStringLiteral("a#b!c"));
        QCOMPARE(s.txtOther->text(), QStringLiteral("a bc"));
        QCOMPARE(ups, 5);
        // A key release marked as auto-repeat is ignored, so the count stays at five.
        QKeyEvent repeat(QEvent::KeyRelease, Qt::Key_A, Qt::NoModifier, QStringLiteral("a"), true);
        QApplication::sendEvent(s.txtOther, &repeat);
        QCOMPARE(ups, 5);
    }

    void optionGroupRules() {
        Sample& s = w();
        // Selecting a button that is already selected does not raise its click again.
        s.optKind[2]->setValue(true);
        s.optKind[2]->setValue(true);
        QCOMPARE(s.clicks, QList<int>{2});
        // Selecting another button clears the first and raises a click for the new one only.
        s.optKind[0]->setValue(true);
        QVERIFY(!s.optKind[2]->value());
        QCOMPARE(s.clicks, (QList<int>{2, 0}));
        // Cleared to none: nothing runs, and the group may stay empty.
        s.optKind[0]->setValue(false);
        QCOMPARE(s.clicks, (QList<int>{2, 0}));
        for (int i = 0; i < 3; ++i)
            QVERIFY(!s.optKind[i]->value());
        // A user's click on a selected button runs nothing.
        s.Show();
        // The first click selects button 1; the second finds it already selected, so nothing runs.
        QTest::mouseClick(s.optKind[1], Qt::LeftButton);
        QTest::mouseClick(s.optKind[1], Qt::LeftButton);
        QCOMPARE(s.clicks, (QList<int>{2, 0, 1}));
        QVERIFY(s.optKind[1]->value());
        // Control array members are named with their index in brackets.
        QCOMPARE(s.optKind[1]->objectName(), QStringLiteral("optKind(1)"));
        QCOMPARE(s.lblTotal->objectName(), QStringLiteral("lblTotal(1)"));
        // Reading an index the array does not have raises error 340.
        try {
            s.optKind[7];
            QFAIL("missing member");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), 340);
        }
    }

    void checkBoxAndMenu() {
        Sample& s = w();
        // As with option buttons, setting the value it already has runs nothing.
        s.chkTick->setValue(1);
        s.chkTick->setValue(1);
        QCOMPARE(s.tickClicks, 1);
        s.Show();
        // The click lands on the check mark square, so it toggles the box back to 0.
        QTest::mouseClick(s.chkTick, Qt::LeftButton, {}, QPoint(6, 10));
        QCOMPARE(s.chkTick->value(), 0);
        QCOMPARE(s.tickClicks, 2);
        // A check mark set from code runs nothing; the user's choice runs the
        // handler and leaves the mark alone.
        s.mSwitch->setChecked(true);
        QCOMPARE(s.switchClicks, 0);
        s.mSwitch->action()->trigger();
        QCOMPARE(s.switchClicks, 1);
        QVERIFY(s.mSwitch->checked());
        QVERIFY(s.mSwitch->action()->isChecked());
    }

    // An error raised two handlers deep must come back out through both writes to the code that
    // wrote first.
    void errorTwoHandlersDeepReachesWriter() {
        Sample& s = w();
        // cdbl of "5x" raises type mismatch, 13, inside the amount handler.
        s.txtAmount->onChange = [&] { vb::cdbl(s.txtAmount->text() + QStringLiteral("x")); };
        try {
            s.txtOther->setText(QStringLiteral("5"));
            QFAIL("the error must reach the writer");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), 13);
        }
        // The text is already written when the handler fails, so it stays "5".
        QCOMPARE(s.txtAmount->text(), QStringLiteral("5"));
    }

    void userEventErrorKeepsProgramRunning() {
        Sample& s = w();
        s.Show();
        // Error 11 is raised on every change, so each typed key fails.
        s.txtOther->onChange = [] { raiseError(11); };
        QTest::keyClicks(s.txtOther, QStringLiteral("ab"));
        QCOMPARE(s.txtOther->text(), QStringLiteral("ab"));
        // Each key's event is caught at the event boundary and logged, two failures for two keys.
        // The text keeps both letters and the window stays loaded.
        QCOMPARE(env().failures.size(), 2);
        QVERIFY(env().failures.first().contains(QStringLiteral("Division by zero")));
        env().failures.clear();
        QVERIFY(Forms::isLoaded<Sample>());
    }

    void messageBoxInsideChangeFiresNoFocusEvents() {
        Sample& s = w();
        s.Show();
        // The window must be active before it can take focus, and processEvents delivers the focus
        // events.
        QApplication::setActiveWindow(&s);
        s.txtAmount->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(activeControl(), static_cast<QWidget*>(s.txtAmount));
        // The counts before the message box, compared after it.
        const int got = s.gotFocus, lost = s.lostFocus;
        // While the "message box" is open, a real window takes the focus and
        // gives it back, as a modal box does.
        env().ui.whileOpen = [&](const test::Shown&) {
            QWidget box;
            auto* edit = new QLineEdit(&box);
            box.show();
            QApplication::setActiveWindow(&box);
            edit->setFocus();
            QCoreApplication::processEvents();
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(edit));
            box.close();
            QApplication::setActiveWindow(&s);
            s.txtAmount->setFocus();
            QCoreApplication::processEvents();
        };
        // The refused key opens the message box, and the focus moves away and comes back while it
        // is open.
        QTest::keyClicks(s.txtAmount, QStringLiteral("q"));
        QCOMPARE(s.txtAmount->text(), QStringLiteral("0"));
        // A focus move while a message box is open does not count as the user's move.
        QCOMPARE(s.gotFocus, got);
        QCOMPARE(s.lostFocus, lost);
        // A real move to another of our controls does fire them.
        s.txtOther->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(s.lostFocus, lost + 1);
        s.txtAmount->setFocus();
        QCoreApplication::processEvents();
        QCOMPARE(s.gotFocus, got + 1);
    }

    // Windows load when first reached, load only once, and can be unloaded and loaded again as a
    // new window.
    void windowsLoadLazilyOnceAndUnload() {
        QVERIFY(!Forms::isLoaded<Sample>());
        Sample& s = w();
        QCOMPARE(s.loads, 1);
        // During Form_Load, Forms::get returns the window being loaded instead of starting a
        // second load.
        QCOMPARE(s.selfDuringLoad, &s);
        QVERIFY(!s.isVisible());
        w().txtAmount->setText(QStringLiteral("3"));
        QCOMPARE(s.loads, 1);
        // Unloading reports success, and the window no longer counts as loaded.
        QVERIFY(Forms::unload<Sample>());
        QVERIFY(!Forms::isLoaded<Sample>());
        // Runs the delayed deletes, so the next get builds a new window.
        Forms::flushDeleted();
        // The new window starts over: the "3" is gone and its own load count is 1.
        QCOMPARE(w().txtAmount->text(), QStringLiteral("0"));
        QCOMPARE(w().loads, 1);
        // Unloading a window that is not loaded does not load it.
        QVERIFY(Forms::unload<Unloader>());
        QVERIFY(!Forms::isLoaded<Unloader>());
        QCOMPARE(Unloader::unloads, 0);
    }

    void closeBoxHidesOrUnloads() {
        Hider& h = Forms::get<Hider>();
        h.Show();
        // Hider's close box only hides it, so it stays loaded.
        h.close();
        QVERIFY(Forms::isLoaded<Hider>());
        QVERIFY(!h.isVisible());
        Unloader& u = Forms::get<Unloader>();
        u.Show();
        u.close();
        // A window without closeBoxHides unloads on close and runs Form_Unload.
        QCOMPARE(Unloader::unloads, 1);
        QVERIFY(!Forms::isLoaded<Unloader>());
    }

    void endingTheProcessLeavesTheEventLoop() {
        // Without a hook the program ends its event loop; the windows only
        // disappear, since the process is about to go.
        Sample& s = w();
        s.Show();
        QPointer<Sample> kept(&s);
        // With no end hook, endProgram ends the event loop.
        setEndHook(nullptr);
        // A zero timer runs only once exec has started, so there is a running loop to end.
        QTimer::singleShot(0, [] { endProgram(); });
        const int rc = QCoreApplication::exec();
        // Puts back an empty hook, so the slots after this one do not end the loop.
        setEndHook([] {});
        QCOMPARE(rc, 0);
        QVERIFY(programEnded());
        QVERIFY(Forms::loaded().isEmpty());
        // The window is hidden but not deleted, so the test deletes it itself.
        QVERIFY(kept);
        QVERIFY(!kept->isVisible());
        delete kept.data();
        resetProgram();
    }

    void endedProgramRunsNothing() {
        Sample& s = w();
        s.Show();
        endProgram();
        QVERIFY(programEnded());
        QVERIFY(Forms::loaded().isEmpty());
        // After the end, userEvent runs nothing and returns false.
        QVERIFY(!userEvent("x", [] { QFAIL("ran after the end"); }));
        resetProgram();
        QVERIFY(!programEnded());
        // resetProgram lets windows load again, and a new Sample counts its own first load.
        QCOMPARE(w().loads, 1);
    }

    // A control of any window by window, name and index: reaching it loads
    // the window, and reads and writes follow the controls' own rules.
    void controlsByName() {
        // Registers a factory under the window's name, so references by name can load it.
        registerWindow(QStringLiteral("frmSample"), []() -> Form& { return Forms::get<Sample>(); });
        // Looking the window up by name does not load it.
        QVERIFY(!formIfLoaded(QStringLiteral("frmSample")));
        // Reading a control through a reference loads the window.
        QCOMPARE(text(ref("frmSample", "txtAmount")), QStringLiteral("0"));
        Sample* s = Forms::ifLoaded<Sample>();
        QVERIFY(s);
        QCOMPARE(s->loads, 1);
        QCOMPARE(formByName(QStringLiteral("frmSample")), static_cast<Form*>(s));

        setText(ref("frmSample", "txtAmount"), QStringLiteral("12"));
        QCOMPARE(s->calcs, 1);
        QCOMPARE(text(ref("frmSample", "lblTotal", 1)), QStringLiteral("$12.00"));
        setText(ref("frmSample", "txtAmount"), QStringLiteral("12")); // unchanged: nothing runs
        QCOMPARE(s->amountChanges, 1);
        // An option value of -1 means selected, and setting it raises that button's click.
        setValue(ref("frmSample", "optKind", 2), -1);
        QCOMPARE(s->clicks, QList<int>{2});
        QCOMPARE(value(ref("frmSample", "optKind", 2)), -1);
        QCOMPARE(value(ref("frmSample", "optKind", 0)), 0);
        set(ref("frmSample", "chkTick"), Prop::Value, 1);
        QCOMPARE(s->tickClicks, 1);
        set(ref("frmSample", "mSwitch"), Prop::Value, -1); // a check mark runs nothing
        QVERIFY(s->mSwitch->checked());
        QCOMPARE(s->switchClicks, 0);
        set(ref("frmSample", "txtOther"), Prop::Enabled, false);
        QCOMPARE(get(ref("frmSample", "txtOther"), Prop::Enabled).toBool(), false);
        set(ref("frmSample", "txtOther"), Prop::Locked, true);
        QVERIFY(s->txtOther->locked());
        set(ref("frmSample", "chkTick"), Prop::Visible, false);
        QCOMPARE(get(ref("frmSample", "chkTick"), Prop::Visible).toBool(), false);
        // Runs only the leave handler; the focus does not move, so no got-focus fires.
        runLeave(ref("frmSample", "txtAmount"));
        QCOMPARE(s->lostFocus, 1);
        QCOMPARE(s->gotFocus, 0);
    }

    // Each row writes 5 to one property through a reference and expects the error number the
    // classic platform gives.
    void controlsByNameRaiseClassicErrors_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("prop");
        QTest::addColumn<int>("error");
        QTest::newRow("missing member") << "frmSample" << "optKind" << 7 << int(Prop::Value) << 340;
        QTest::newRow("no such control") << "frmSample" << "txtNothing" << -1 << int(Prop::Text) << 424;
        QTest::newRow("no such window") << "frmNothing" << "txtAmount" << -1 << int(Prop::Text) << 424;
        QTest::newRow("no value on a text box") << "frmSample" << "txtAmount" << -1 << int(Prop::Value) << 438;
        QTest::newRow("no lock on a label") << "frmSample" << "lblTotal" << 1 << int(Prop::Locked) << 438;
        // 5 is not a value the check box takes, so the write raises 380.
        QTest::newRow("check box value 5") << "frmSample" << "chkTick" << -1 << int(Prop::Value) << 380;
    }
    void controlsByNameRaiseClassicErrors() {
        QFETCH(QString, window);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, prop);
        QFETCH(int, error);
        registerWindow(QStringLiteral("frmSample"), []() -> Form& { return Forms::get<Sample>(); });
        // Builds the reference from the row; an index of -1 names a control outside any array.
        const ControlRef r{window, name, index};
        try {
            set(r, Prop(prop), 5);
            QFAIL("no error");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), error);
        }
    }

    // Steps run in order; a failing one is abandoned, the next runs, and
    // the last error is what remains.
    void stepRunnerKeepsTheLastError() {
        // Records which steps ran to their end.
        QStringList done;
        StepRunner steps;
        steps.runAll({
            [&] { done << "a"; },
            [&] {
                raiseError(13);
                done << "never";
            },
            [&] { done << "c"; },
            [&] { raiseError(6); },
            [&] { done << "e"; },
        });
        QCOMPARE(done, (QStringList{"a", "c", "e"}));
        QCOMPARE(steps.lastError().number, 6);
        QCOMPARE(steps.lastError().description, QStringLiteral("Overflow"));
        // Two steps failed, and the one that failed last, error 6, is the one that is kept.
        QCOMPARE(steps.failures(), 2);
        // A fault of the program itself is not a step's error.
        QVERIFY_THROWS_EXCEPTION(std::logic_error, steps.run([] { throw std::logic_error("bug"); }));
    }

    // What reaches the event boundary is logged and shown once, in the
    // classic run-time error's words, and the program goes on.
    void boundaryShowsTheRunTimeError() {
        // userEvent catches the error, logs it as the event name, the number and the description,
        // shows it once, and returns false.
        QVERIFY(!userEvent("Change", [] { raiseError(6); }));
        QCOMPARE(env().failures, QStringList{QStringLiteral("Change: 6 Overflow")});
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("Run-time error '6':\n\nOverflow")});
        QCOMPARE(env().ui.shown.last().title, QStringLiteral("Rarizarez"));
        QCOMPARE(env().ui.shown.last().style, int(vbOKOnly));
        env().failures.clear();
        // An event that succeeds returns true and shows no new message.
        QVERIFY(userEvent("Change", [] {}));
        QCOMPARE(env().ui.messages().size(), 1);
    }
};

RZ_TEST_MAIN(EventsTest)
#include "tst_events.moc"
