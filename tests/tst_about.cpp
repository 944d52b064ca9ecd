// Help > About on the real program: the window's texts each time it is
// shown, the reading of stored values and the start of the system
// information tool.
#include "app/form1.h"
#include "app/mdiform1.h"
#include "report/about.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>
#include <QMdiSubWindow>
#include <QTemporaryDir>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// The one message the About window is expected to show when no system information tool can be
// started.
const char kUnavailable[] = "System Information Is Unavailable At This Time";

// Opens the window the way the menu does, by triggering the main window's mAbout item.
frmAboutForm& openAbout() {
    Form1().mAbout->trigger();
    return frmAbout();
}

// Values go into the program's own "Rarizarez"/"Settings" section, which GetKeyValue reads below
// with the same names.
void saveSysInfo(const char* key, const QString& value) {
    SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QString::fromLatin1(key), value);
}

// An executable file that stands for a tool; the scripted service never runs it.
QString makeTool(const QString& folder, const QString& name) {
    QDir().mkpath(folder);
    const QString path = QDir(folder).filePath(name);
    QFile f(path);
    if (f.open(QIODevice::WriteOnly))
        f.write("#!/bin/sh\nexit 0\n");
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    return path;
}

// Sets PATH for one test and puts the saved value back when it goes out of scope, so later tests
// search the PATH they started with.
class PathGuard {
  public:
    explicit PathGuard(const QString& path) : saved_(qgetenv("PATH")) { qputenv("PATH", path.toLocal8Bit()); }
    ~PathGuard() { qputenv("PATH", saved_); }

  private:
    QByteArray saved_;
};

} // namespace

class AboutTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    void textsAfterLoadOkAndShowingAgain() {
        // Two rounds: the second checks that the window, unloaded by OK, comes back with its
        // designed texts rather than the ones changed below.
        for (int round = 0; round < 2; ++round) {
            frmAboutForm& a = openAbout();
            QVERIFY(a.shownState());
            QVERIFY(a.subWindow()); // a child window of the frame
            QCOMPARE(a.caption(), QStringLiteral("About Rarizarez"));
            QCOMPARE(a.lblTitle->caption(), QStringLiteral("Rarizarez"));
            QCOMPARE(a.lblVersion->caption(), QStringLiteral("Version 1.0.2"));
            QCOMPARE(a.lblDescription->caption(), QStringLiteral("Calculate the cost to flip a house"));
            QVERIFY(!a.lblDisclaimer->caption().isEmpty());
            QCOMPARE(a.cmdOK->text(), QStringLiteral("OK"));
            QCOMPARE(a.cmdSysInfo->text(), QStringLiteral("&System Info..."));
            QVERIFY(a.Line1.has(0) && a.Line1.has(1));
            QVERIFY(!a.picIcon->picture().isNull());
            // A window without menus: the frame shows its own bar.
            QCOMPARE(MDIForm1().activeChild(), static_cast<Form*>(&a));
            // Whatever the window shows now is gone after OK.
            a.lblVersion->setCaption(QStringLiteral("changed"));
            a.lblTitle->setCaption(QStringLiteral("changed"));
            QTest::mouseClick(a.cmdOK, Qt::LeftButton);
            QVERIFY(!Forms::isLoaded<frmAboutForm>());
            Forms::flushDeleted();
        }
        // The program's icon is the frame's and the application's.
        QVERIFY(!MDIForm1().windowIcon().isNull());
        QVERIFY(!QApplication::windowIcon().isNull());
    }

    // Each row hands KeyValueText a stored value's type and bytes together with a starting value.
    // It gives whether the read succeeds and what the value holds afterwards.
    void keyValueBytes_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<QString>("passedIn");
        QTest::addColumn<bool>("read");
        QTest::addColumn<QString>("result");
        const QByteArray nul(1, '\0');
        QTest::newRow("text with its NUL")
            << int(kValueText) << QByteArray("/usr/bin/tool") + nul << "x" << true << "/usr/bin/tool";
        QTest::newRow("text without NUL")
            << int(kValueText) << QByteArray("/usr/bin/tool") << "x" << true << "/usr/bin/tool";
        // A lone NUL and no bytes at all both read as the empty text.
        QTest::newRow("only a NUL") << int(kValueText) << nul << "x" << true << "";
        QTest::newRow("no bytes") << int(kValueText) << QByteArray() << "x" << true << "";
        // Only the final NUL is dropped; a NUL inside the text stays in the result.
        QTest::newRow("NUL inside stays") << int(kValueText) << QByteArray("ab") + nul + "c" + nul << ""
                                          << true << QStringLiteral("ab") + QChar(0) + QStringLiteral("c");
        QTest::newRow("number 5") << int(kValueNumber32) << QByteArray::fromHex("05000000") << "" << true
                                  << "5";
        // The bytes are read low byte first: 78 56 34 12 gives 0x12345678, which is 305419896. All
        // ff bytes give 4294967295, so the number is unsigned.
        QTest::newRow("number, little-endian")
            << int(kValueNumber32) << QByteArray::fromHex("78563412") << "" << true << "305419896";
        QTest::newRow("largest number")
            << int(kValueNumber32) << QByteArray::fromHex("ffffffff") << "" << true << "4294967295";
        // Expandable text and raw bytes still count as read but leave the passed-in value as it
        // was.
        QTest::newRow("expandable text keeps what was passed in")
            << int(kValueExpandableText) << QByteArray("/opt/%X%") + nul << "passed" << true << "passed";
        QTest::newRow("bytes keep what was passed in")
            << int(kValueBytes) << QByteArray("\x01\x02") << "" << true << "";
        // 1023 letters plus the NUL make 1024 bytes, which still read. 1025 bytes fail, and the
        // value is emptied.
        QTest::newRow("1024 bytes fit") << int(kValueText) << QByteArray(1023, 'a') + nul << "" << true
                                        << QString(1023, QLatin1Char('a'));
        QTest::newRow("1025 bytes do not") << int(kValueText) << QByteArray(1025, 'a') << "x" << false << "";
    }
    void keyValueBytes() {
        QFETCH(int, type);
        QFETCH(QByteArray, bytes);
        QFETCH(QString, passedIn);
        QFETCH(bool, read);
        QFETCH(QString, result);
        QString value = passedIn;
        QCOMPARE(frmAboutForm::KeyValueText({type, bytes}, value), read);
        QCOMPARE(value, result);
    }

    void keyValueFromTheStore() {
        frmAboutForm& a = frmAbout();
        const QString app = QStringLiteral("Rarizarez"), section = QStringLiteral("Settings");
        QString value = QStringLiteral("passed");
        // A key that was never stored fails and also clears the value passed in.
        QVERIFY(!a.GetKeyValue(app, section, QStringLiteral("SysInfoPath"), value));
        QCOMPARE(value, QString());
        saveSysInfo(kSysInfoPathKey, QStringLiteral("/opt/t\u00e9st/tool") + QChar(0));
        // The lower-case name finds the value saved under kSysInfoPathKey. The trailing NUL is
        // dropped and the é survives.
        QVERIFY(a.GetKeyValue(app, section, QStringLiteral("sysinfopath"), value));
        QCOMPARE(value, QStringLiteral("/opt/t\u00e9st/tool"));
        QVERIFY(!a.GetKeyValue(QStringLiteral("Other"), section, QStringLiteral("SysInfoPath"), value));
        QCOMPARE(value, QString());
        saveSysInfo(kSysInfoFolderKey, QString(600, QChar(0x00e9))); // 1200 bytes
        value = QStringLiteral("passed");
        // The 1200 bytes are more than the 1024 that fit, so the read fails and clears the value
        // even though the key exists.
        QVERIFY(!a.GetKeyValue(app, section, QStringLiteral("SysInfoFolder"), value));
        QCOMPARE(value, QString());
    }

    void startSysInfo_data() {
        // The rows trace the lookup order. A stored path is tried alone, even when it names
        // nothing. Next comes the stored folder's hardinfo, and only with neither stored is the
        // PATH searched for kinfocenter. When nothing starts, the unavailable message shows.
        QTest::addColumn<QString>("pathValue");   // "" none, else relative to the work folder
        QTest::addColumn<QString>("folderValue"); // "" none
        QTest::addColumn<QString>("pathEnv");
        QTest::addColumn<QString>("started"); // relative, "" none
        QTest::addColumn<bool>("message");
        QTest::newRow("full path") << "tools/hardinfo"
                                   << "tools"
                                   << "bin"
                                   << "tools/hardinfo" << false;
        QTest::newRow("full path names nothing: folder not tried") << "tools/missing"
                                                                   << "tools"
                                                                   << "bin"
                                                                   << "tools/missing" << true;
        QTest::newRow("only the folder") << ""
                                         << "tools"
                                         << "bin"
                                         << "tools/hardinfo" << false;
        // A stored folder without the tool ends the search: kinfocenter on the PATH's bin is not
        // tried.
        QTest::newRow("folder without the tool") << ""
                                                 << "empty"
                                                 << "bin"
                                                 << "" << true;
        // The PATH's folders are searched in order, so the empty first folder is passed over and
        // bin's tool is found.
        QTest::newRow("nothing set: the tool on the PATH") << ""
                                                           << ""
                                                           << "empty:bin"
                                                           << "bin/kinfocenter" << false;
        QTest::newRow("nothing set, no tool anywhere") << ""
                                                       << ""
                                                       << "empty"
                                                       << "" << true;
    }
    void startSysInfo() {
        QFETCH(QString, pathValue);
        QFETCH(QString, folderValue);
        QFETCH(QString, pathEnv);
        QFETCH(QString, started);
        QFETCH(bool, message);
        // Each row builds its own work folder: a hardinfo tool under tools, a kinfocenter tool
        // under bin and an empty folder. So rows differ only in what is stored and in PATH.
        QTemporaryDir work;
        const QDir w(work.path());
        makeTool(w.filePath(QStringLiteral("tools")), QStringLiteral("hardinfo"));
        makeTool(w.filePath(QStringLiteral("bin")), QStringLiteral("kinfocenter"));
        QDir().mkpath(w.filePath(QStringLiteral("empty")));
        if (!pathValue.isEmpty())
            saveSysInfo(kSysInfoPathKey, w.filePath(pathValue));
        if (!folderValue.isEmpty())
            saveSysInfo(kSysInfoFolderKey, w.filePath(folderValue));
        QStringList path;
        // Each PATH entry is made absolute inside the work folder; "empty:bin" becomes the two
        // full folder names joined by a colon.
        for (const QString& p : pathEnv.split(QLatin1Char(':')))
            path << w.filePath(p);
        PathGuard guard(path.join(QLatin1Char(':')));

        frmAboutForm& a = openAbout();
        QTest::mouseClick(a.cmdSysInfo, Qt::LeftButton);
        QList<QStringList> expected;
        if (!started.isEmpty())
            expected << QStringList{w.filePath(started)};
        // The scripted service records each start as the program followed by its arguments. The
        // tool is expected to be started alone with no arguments, and only when a row names one.
        QCOMPARE(env().ui.started, expected);
        QCOMPARE(env().ui.messages(), message ? QStringList{kUnavailable} : QStringList());
        // The About window stays shown whether or not a tool started.
        QVERIFY(a.shownState());
    }

    // The real service starts the program itself; nothing reads its name as
    // a shell command.
    void realServiceStartsWithoutShell() {
        QTemporaryDir work;
        // The marker file would appear only if some text were handed to a shell to run.
        const QString marker = QDir(work.path()).filePath(QStringLiteral("made"));
        QtUi real;
        // /bin/true starts with one argument that holds the whole shell text, so nothing reads the
        // ';' as a separator.
        QVERIFY(real.startProgram(QStringLiteral("/bin/true"), {QStringLiteral("; touch ") + marker}));
        // Names that are not an executable file are refused as a whole rather than split into a
        // command and its arguments; the empty name is refused too.
        QVERIFY(!real.startProgram(QStringLiteral("touch ") + marker, {}));
        QVERIFY(!real.startProgram(QStringLiteral("/bin/true; touch ") + marker, {}));
        QVERIFY(!real.startProgram(QString(), {}));
        // The wait gives any started process time to have made the marker before the check.
        QTest::qWait(200);
        QVERIFY(!QFile::exists(marker));
    }
};

RZ_TEST_MAIN(AboutTest)
#include "tst_about.moc"
