// The program on desktops of other languages. Whatever the desktop's
// language, every number is read and written in one form ("$1,234.50"):
// the start-up shows no message, a room and the whole house come to the
// same totals to the cent, and the settings and a saved project are the
// same bytes, and a project saved on one desktop opens alike on another.
//
// The tests run under the desktop's own language; sameOnEveryDesktop runs
// them again in programs of their own under United States English, British
// English and German, and compares what those leave behind.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/numbers.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "rooms/singleroom.h"
#include "support/app_fixture.h"
#include "support/house.h"
#include "support/project.h"
#include "support/test_env.h"
#include "support/user.h"
#include "support/window_dump.h"

#include <QDir>
#include <QProcess>
#include <QTemporaryDir>


using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Where a run under another language leaves what it made, the house picture
// all runs share, and the project each run opens after saving its own.
const char* const kOut = "RZ_DESKTOP_OUT";
const char* const kPicture = "RZ_DESKTOP_PICTURE";
const char* const kOpen = "RZ_DESKTOP_OPEN";

const QStringList kDesktops = {QStringLiteral("en_US.UTF-8"), QStringLiteral("en_GB.UTF-8"),
                               QStringLiteral("de_DE.UTF-8")};

QString fromEnv(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// The dump as lines, with the folder of the project named alike in every run.
QByteArray dumpText(const QString& folder) {
    QByteArray out;
    const test::Dump dump = test::dumpProgram();
    for (auto it = dump.cbegin(); it != dump.cend(); ++it) {
        QString line = it.key() + QLatin1Char('\t') + it.value();
        line.replace(folder, QStringLiteral("<run>"));
        out += line.toUtf8() + '\n';
    }
    return out;
}

const rooms::SingleRoomControls& livingRoom() {
    return static_cast<rooms::SingleRoomWindow&>(*formByName(QStringLiteral("frmLivingRoom"))).controls();
}

} // namespace

class LanguagesTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:
    void readingsAndWritings_data() {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("given");
        QTest::addColumn<QString>("expected");
        // Readings give the number read, in the C library's own form; the
        // numeric test gives 1 or 0.
        QTest::newRow("plain") << "strict" << "24.00" << "24";
        QTest::newRow("money") << "strict" << "$1,234.50" << "1234.5";
        QTest::newRow("negative money") << "strict" << "($1,200.00)" << "-1200";
        QTest::newRow("thousands") << "strict" << "1,500" << "1500";
        QTest::newRow("fraction") << "strict" << "0.45" << "0.45";
        QTest::newRow("leading 12abc") << "leading" << "12abc" << "12";
        QTest::newRow("leading point") << "leading" << "2.5 ft" << "2.5";
        QTest::newRow("leading stops at comma") << "leading" << "1,200" << "1";
        QTest::newRow("money is a number") << "numeric" << "$0.00" << "1";
        QTest::newRow("German money is not") << "numeric" << "0,00 €" << "0";
        QTest::newRow("German point is not") << "numeric" << "1.234,50" << "0";
        QTest::newRow("pound is not") << "numeric" << "£5" << "0";
        // Writings of a number given in the C library's form.
        QTest::newRow("currency") << "currency" << "1234.5" << "$1,234.50";
        QTest::newRow("currency millions") << "currency" << "1234567.891" << "$1,234,567.89";
        QTest::newRow("currency negative") << "currency" << "-1200" << "($1,200.00)";
        QTest::newRow("currency zero") << "currency" << "0" << "$0.00";
        QTest::newRow("###0.00") << "###0.00" << "1234.5" << "1234.50";
        QTest::newRow("###0.00 negative") << "###0.00" << "-3" << "-3.00";
        QTest::newRow("#0.00") << "#0.00" << "0.5" << "0.50";
        QTest::newRow("plain text") << "plain" << "7.5" << "7.5";
        QTest::newRow("plain large") << "plain" << "1e15" << "1E+15";
        QTest::newRow("money on leaving") << "leaving" << "150000" << "$150,000.00";
        QTest::newRow("money on leaving, money") << "leaving" << "$150,000.00" << "$150,000.00";
    }
    void readingsAndWritings() {
        QFETCH(QString, kind);
        QFETCH(QString, given);
        QFETCH(QString, expected);
        const double number = given.toDouble(); // the C form, whatever the desktop
        QString got;
        if (kind == QLatin1String("strict"))
            got = vb::isNumeric(given) ? QString::number(vb::cdbl(given), 'g', 15) : QStringLiteral("no reading");
        else if (kind == QLatin1String("leading"))
            got = QString::number(vb::val(given), 'g', 15);
        else if (kind == QLatin1String("numeric"))
            got = QString::number(int(vb::isNumeric(given)));
        else if (kind == QLatin1String("currency"))
            got = vb::formatCurrency(number);
        else if (kind == QLatin1String("plain"))
            got = vb::cstr(number);
        else if (kind == QLatin1String("leaving"))
            got = vb::format(given, QStringLiteral("currency"));
        else
            got = vb::format(number, kind);
        QCOMPARE(got, expected);
    }

    // The first run writes the price list's texts and starts on them without
    // a message; its totals are the money texts of zero.
    void startUpIsQuiet() {
        test::startFirstRun();
        QCOMPARE(env().ui.messages(), QStringList());
        QCOMPARE(Form1().txtProfit->text(), QStringLiteral("$0.00"));
        QCOMPARE(Form1().lblTotalInvestment->caption(), QStringLiteral("$0.00"));
        QCOMPARE(frmPricing().txtGlobal[5]->text(), QStringLiteral("24.00"));
        QCOMPARE(vars().LRPaintPrice, 24.0);
    }

    // The living room's worked example, typed with the keys: every line and
    // the deal's figures to the cent. A line ticked and cleared again shows
    // its "$0.00" without a message.
    void roomWorkedExample() {
        Form1Form& f = Form1();
        test::type(f.txtPurchase, QStringLiteral("100000"));
        test::type(f.txtMarketValue, QStringLiteral("180000"));
        test::type(f.txtMortgagePayment, QStringLiteral("30"));
        test::type(f.txtAddDays, QStringLiteral("20"));
        test::leave();
        QCOMPARE(f.txtPurchase->text(), QStringLiteral("$100,000.00"));

        test::openRoomFromTab(QStringLiteral("Living Room"));
        const rooms::SingleRoomControls& w = livingRoom();
        test::click(w.chkDoors);
        QCOMPARE(w.doorCost->text(), QStringLiteral("75.00"));
        test::click(w.chkDoors);
        QCOMPARE(w.doorCost->text(), QStringLiteral("$0.00"));

        test::click(w.floorOptions[2]); // hardwood, 3.50
        test::type(w.floorArea, QStringLiteral("210.5"));
        const char* windows[] = {"150", "150.25", "0", "99.99"};
        const char* blinds[] = {"65", "0", "0", "12.5"};
        for (std::size_t i = 0; i < 4; ++i) {
            test::type(w.windows[i], QString::fromLatin1(windows[i]));
            test::type(w.blinds[i], QString::fromLatin1(blinds[i]));
        }
        test::type(w.gallons, QStringLiteral("3"));
        test::type(w.mouldingLength[0], QStringLiteral("40"));
        test::type(w.mouldingLength[1], QStringLiteral("30"));
        test::type(w.mouldingLength[2], QStringLiteral("20"));
        for (CheckBox* k : {w.chkDoors, w.chkLights, w.chkPaintDoors, w.chkWallpaper})
            test::click(k);
        test::type(w.doorCount, QStringLiteral("3"));
        test::type(w.lightCount, QStringLiteral("2"));
        const char* counts[rooms::kFinishes] = {"3", "4", "2", "2", "3"};
        for (std::size_t i = 0; i < rooms::kFinishes; ++i)
            test::type(w.finishCount[i], QString::fromLatin1(counts[i]));
        test::type(w.miscExp, QStringLiteral("123.45"));
        test::type(w.days, QStringLiteral("4.5"));
        test::leave();

        QCOMPARE(env().ui.messages(), QStringList());
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("3.50"));
        QCOMPARE(w.floorTotal->text(), QStringLiteral("736.75"));
        QCOMPARE(w.paintPrice->caption(), QStringLiteral("24.00"));
        QCOMPARE(w.paintCost->text(), QStringLiteral("72.00"));
        QCOMPARE(w.blinds[3]->text(), QStringLiteral("12.50"));
        QCOMPARE(w.doorTotal->text(), QStringLiteral("225.00"));
        QCOMPARE(w.lightTotal->text(), QStringLiteral("400.00"));
        QCOMPARE(w.total->caption(), QStringLiteral("$2,431.94"));
        QCOMPARE(vars().LivingRoomDays, 4.5);
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$243.19"));
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$103,471.38"));
        QCOMPARE(f.txtProfit->text(), QStringLiteral("$76,528.62"));
    }

    // The whole house filled in, saved, the program started again and a
    // project opened. Run by sameOnEveryDesktop, which compares the runs.
    void wholeHouse() {
        const QString out = fromEnv(kOut);
        if (out.isEmpty())
            QSKIP("run under each language by sameOnEveryDesktop");
        QVERIFY(QDir().mkpath(out));
        const QString picture = fromEnv(kPicture);
        test::fillHouse(picture);
        QCOMPARE(env().ui.messages(), QStringList());
        const QString saved = out + QStringLiteral("/house.rr");
        test::saveAs(saved);
        test::writeFile(out + QStringLiteral("/house.dump"), dumpText(out));
        test::writeFile(out + QStringLiteral("/settings"), test::fileBytes(SettingsStore::filePath()));

        test::startAgain();
        env().ui.clear();
        const QString opened = fromEnv(kOpen).isEmpty() ? saved : fromEnv(kOpen);
        test::open(opened);
        QCOMPARE(env().ui.messages(), QStringList());
        test::writeFile(out + QStringLiteral("/opened.dump"), dumpText(QFileInfo(opened).absolutePath()));
    }

    // The tests above once more in a program of their own under each
    // language. Each run leaves the same project file, settings and
    // windows; each opens the first run's project to the same windows.
    void sameOnEveryDesktop() {
        if (!fromEnv(kOut).isEmpty())
            QSKIP("the runs under each language do not start runs of their own");
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString picture = test::housePicture(dir.path());
        const QString first = dir.filePath(kDesktops[0] + QStringLiteral("/house.rr"));
        for (const QString& desktop : kDesktops) {
            QProcess run;
            QProcessEnvironment e = QProcessEnvironment::systemEnvironment();
            for (const QString& name : e.keys())
                if (name.startsWith(QLatin1String("LC_")) || name == QLatin1String("LANGUAGE"))
                    e.remove(name);
            e.insert(QStringLiteral("LANG"), desktop);
            e.insert(QStringLiteral("LC_ALL"), desktop);
            e.insert(QString::fromLatin1(kOut), dir.filePath(desktop));
            e.insert(QString::fromLatin1(kPicture), picture);
            e.insert(QString::fromLatin1(kOpen), first);
            run.setProcessEnvironment(e);
            run.setProcessChannelMode(QProcess::MergedChannels);
            run.start(QCoreApplication::applicationFilePath(),
                      {QStringLiteral("readingsAndWritings"), QStringLiteral("startUpIsQuiet"),
                       QStringLiteral("roomWorkedExample"), QStringLiteral("wholeHouse")});
            QVERIFY(run.waitForFinished(240000));
            const QString output = QString::fromLocal8Bit(run.readAll());
            QStringList failures;
            for (const QString& line : output.split(QLatin1Char('\n')))
                if (line.startsWith(QLatin1String("FAIL")) || line.startsWith(QLatin1String("   ")))
                    failures << line;
            QVERIFY2(run.exitStatus() == QProcess::NormalExit && run.exitCode() == 0,
                     qPrintable(desktop + QStringLiteral(":\n") + failures.join(QLatin1Char('\n'))));
        }
        auto bytes = [&dir](const QString& desktop, const char* name) {
            return test::fileBytes(dir.filePath(desktop + QLatin1Char('/') + QLatin1String(name)));
        };
        for (const char* name : {"house.rr", "settings", "house.dump", "opened.dump"})
            QVERIFY2(!bytes(kDesktops[0], name).isEmpty(), name);
        for (const QString& desktop : kDesktops.mid(1))
            for (const char* name : {"house.rr", "settings", "house.dump", "opened.dump"}) {
                const QByteArray theirs = bytes(desktop, name), ours = bytes(kDesktops[0], name);
                QStringList differing;
                const QList<QByteArray> a = ours.split('\n'), b = theirs.split('\n');
                for (qsizetype i = 0; i < std::min(a.size(), b.size()) && differing.size() < 5; ++i)
                    if (a[i] != b[i])
                        differing << QString::fromUtf8(a[i] + "  |  " + b[i]);
                QVERIFY2(theirs == ours, qPrintable(desktop + QStringLiteral(": ") + QLatin1String(name) +
                                                    QLatin1Char('\n') + differing.join(QLatin1Char('\n'))));
            }
    }
};

RZ_TEST_MAIN(LanguagesTest)
#include "tst_languages.moc"
