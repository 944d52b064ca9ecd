// The frame and its child windows: menu bars, close boxes, the frame's
// unload order and the common dialog.
#include "platform/platform.h"
#include "support/test_env.h"

#include <QMdiArea>
#include <QMenuBar>

using namespace rarizarez;
using rarizarez::test::env;

namespace {
// Each override below appends one line here, so tests can check the order of the hooks; init
// empties it before every test.
QStringList g_events;

// The frame's own menu shows on the bar while no menu-carrying child is active, as with the Room
// here.
class TestFrame : public MdiFrame {
public:
    TestFrame() : MdiFrame(QStringLiteral("frmFrame")) {
        setClientSizeTw(15300, 10665);
        mLeave = addMenu(QStringLiteral("mLeave"), QStringLiteral("Leave This Room"));
    }
    void Form_Unload(int&) override { g_events << QStringLiteral("frame unload"); }
    MenuItem* mLeave;
};
// Forms::get hands back one shared instance, and init installs it as the frame provider, so every
// child created afterwards attaches to it.
TestFrame& frame() { return Forms::get<TestFrame>(); }

class Main : public Form {
public:
    Main() : Form(QStringLiteral("frmMain"), Kind::MdiChild) {
        // With this set, the close box leaves the form loaded and only hides it, as
        // closeBoxOfChildOnlyHides checks.
        closeBoxHides = true;
        MenuItem* file = addMenu(QStringLiteral("mFile"), QStringLiteral("File"));
        file->add(QStringLiteral("mExit"), QStringLiteral("Exit"));
        addMenu(QStringLiteral("mView"), QStringLiteral("View"));
    }
    // The close mode is logged before the base decides, so the test sees the mode the frame
    // passed.
    void Form_QueryUnload(int& cancel, int mode) override {
        g_events << QStringLiteral("main query %1").arg(mode);
        Form::Form_QueryUnload(cancel, mode);
    }
    void Form_Unload(int&) override { g_events << QStringLiteral("main unload"); }
};

class Room : public Form {
public:
    Room() : Form(QStringLiteral("frmRoom"), Kind::MdiChild) {
        closeBoxHides = true;
        setBorderless(true);
        resize(200, 100);
    }
    // The position is set when the form loads, so Forms::get alone places it; the test expects
    // (225, 93), a fifteenth of each value.
    void Form_Load() override { moveTw(3375, 1395); }
};

// The captions of the frame's top-level menus, in bar order.
QStringList barCaptions() {
    QStringList out;
    for (QAction* a : frame().menuBar()->actions())
        out << a->text();
    return out;
}
} // namespace

class WindowsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // The frame is shown before each test, so children open inside a visible frame.
    void init() {
        env().ui.clear();
        g_events.clear();
        Forms::setFrameProvider([] { return &frame(); });
        frame().Show();
    }
    // The check runs before the reset, while the test's messages are still recorded.
    void cleanup() {
        rarizarez::test::checkQuiet();
        resetProgram();
        Forms::setFrameProvider(nullptr);
    }

    void menuBarFollowsActiveChild() {
        QCOMPARE(barCaptions(), QStringList{QStringLiteral("Leave This Room")});
        Forms::get<Main>().Show();
        QCOMPARE(barCaptions(), (QStringList{QStringLiteral("File"), QStringLiteral("View")}));
        Room& room = Forms::get<Room>();
        // Not yet shown, the room is already at its load position.
        QCOMPARE(room.subWindow()->pos(), QPoint(225, 93));
        // Children keep the size they gave themselves, framed or not.
        QCOMPARE(room.size(), QSize(200, 100));
        Main& main = Forms::get<Main>();
        // At the same ratio, 3000 by 1500 is 200 by 100, so this call alone cannot tell whether
        // the size changed.
        main.setClientSizeTw(3000, 1500);
        QCOMPARE(main.size(), QSize(200, 100));
        room.Show();
        QCOMPARE(frame().activeChild(), &room);
        QCOMPARE(barCaptions(), QStringList{QStringLiteral("Leave This Room")});
        room.Hide();
        QCOMPARE(barCaptions(), (QStringList{QStringLiteral("File"), QStringLiteral("View")}));
    }

    void closeBoxOfChildOnlyHides() {
        Room& room = Forms::get<Room>();
        room.Show();
        room.subWindow()->close();
        QVERIFY(Forms::isLoaded<Room>());
        QVERIFY(!room.shownState());
    }

    void closingFrameUnloadsChildrenFirst() {
        Forms::get<Main>().Show();
        // The room is loaded but hidden; it logs nothing, having no unload hook, yet it must be
        // unloaded too.
        Forms::get<Room>();
        frame().close();
        QCOMPARE(g_events, (QStringList{QStringLiteral("main query 4"), QStringLiteral("main unload"),
                                        QStringLiteral("frame unload")}));
        QVERIFY(!Forms::isLoaded<Main>());
        QVERIFY(!Forms::isLoaded<Room>());
        QVERIFY(!Forms::isLoaded<TestFrame>());
    }

    void commonDialogKeepsSettingsAndCancels() {
        CommonDialog dlg(nullptr, QStringLiteral("CommonDialog1"));
        dlg.Flags = CommonDialog::cdlPDNoSelection;
        // The scripted answer accepts the dialog with 3 copies; the flag shows up as a dialog that
        // does not allow a selection.
        env().ui.answerPrint(true, 3);
        QVERIFY(dlg.ShowPrinter());
        QCOMPARE(dlg.Copies, 3);
        QVERIFY(!env().ui.shown.last().print.allowSelection);
        env().ui.answerPrint(false);
        // With CancelError set, a cancel throws error 32755 instead of returning false, and Copies
        // keeps the 3 from the previous call.
        dlg.CancelError = true;
        try {
            dlg.ShowPrinter();
            QFAIL("cancel must raise");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), 32755);
        }
        QCOMPARE(dlg.Copies, 3);
        // The filter holds description and pattern pairs split by bars; only the description,
        // which names its pattern, becomes the Qt filter.
        dlg.Filter = QStringLiteral("Rarizarez (*.rr)|*.rr");
        env().ui.answerFile(QStringLiteral("/tmp/x/house.rr"));
        QVERIFY(dlg.ShowOpen());
        QCOMPARE(dlg.FileTitle, QStringLiteral("house.rr"));
        QCOMPARE(qtNameFilters(dlg.Filter), QStringList{QStringLiteral("Rarizarez (*.rr)")});
    }
};

RZ_TEST_MAIN(WindowsTest)
#include "tst_windows.moc"
