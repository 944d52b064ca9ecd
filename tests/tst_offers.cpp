// The log and the two offer calculations of the main window.
#include "app/form1.h"
#include "platform/platform.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QDir>
#include <QFile>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Comparisons are exact, so the four trailing blanks on this separator line must match what the
// log writes.
const QString kRule = QStringLiteral("#===========================================#    ");

// A missing or unreadable log gives an empty list, so "before" is empty when no log exists yet.
// The empty piece after the final newline is dropped so that the lines line up with whole blocks.
QStringList logLines(const QString& path = programPath(QStringLiteral("Log.txt"))) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return {};
    QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Builds the four lines one log entry must have: routine name, date and error, rule, then seven
// blanks. Number 0 with an empty description is the entry a successful run writes. The date comes
// from the fixture clock that init sets.
QStringList block(const QString& routine, int number, const QString& description) {
    return {routine + QStringLiteral("    "),
            // The log's date is for people and follows the desktop's language.
            QStringLiteral("Date: %1  ---Error: %2  %3  ")
                .arg(shortDateText(env().ui.clock.date()))
                .arg(number)
                .arg(description),
            kRule,
            QStringLiteral("       ")};
}

// Fills the main window's purchase and asking boxes, exactly as the user would type them.
void deal(const QString& purchase, const QString& asking) {
    Form1().txtPurchase->setText(purchase);
    Form1().txtAsking->setText(asking);
}

} // namespace

class OffersTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:
    // The clock is fixed after the base init so that every expected block carries the same date.
    void init() {
        ProgramTest::init();
        env().ui.clock = QDateTime(QDate(2026, 12, 12), QTime(23, 59, 58));
    }

    // The shown value is (asking − purchase) / asking as a percent with three decimals. For
    // example, 80,000 against 100,000 gives 0.2, shown as "20.000%". A purchase above asking gives
    // a negative percent, and 200000 against 300000 gives 33.333%. Both dollar-and-comma texts and
    // plain digits are read.
    void percentBelowAsking_data() {
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("asking");
        QTest::addColumn<QString>("shown");
        QTest::newRow("20 below") << "$80,000.00"
                                  << "$100,000.00"
                                  << "20.000%";
        QTest::newRow("equal") << "$100,000.00"
                               << "$100,000.00"
                               << "0.000%";
        QTest::newRow("quarter above") << "$125,000.00"
                                       << "$100,000.00"
                                       << "-25.000%";
        QTest::newRow("thirds") << "200000"
                                << "300000"
                                << "33.333%";
    }
    // One click must show exactly one information box and add exactly one success block to the
    // log.
    void percentBelowAsking() {
        QFETCH(QString, purchase);
        QFETCH(QString, asking);
        QFETCH(QString, shown);
        deal(purchase, asking);
        const QStringList before = logLines();
        QTest::mouseClick(Form1().cmdPercent, Qt::LeftButton);
        QCOMPARE(env().ui.shown.size(), 1);
        const test::Shown& box = env().ui.shown.constFirst();
        QCOMPARE(box.text, shown);
        QCOMPARE(box.title, QStringLiteral("Percent of Asking Price"));
        QCOMPARE(box.style, int(vbInformation | vbOKOnly));
        // The log has grown by exactly one block.
        QCOMPARE(logLines(), before + block(QStringLiteral("cmdPercent_Click"), 0, QString()));
    }

    // An asking price of zero gives division by zero, but 0/0 is reported as overflow. Letters or
    // an empty text give a type mismatch. (0.1 − 1e308) / 0.1 is about −1e309, past the largest
    // double, so it overflows.
    void percentThatFailsIsLoggedThenShownEmpty_data() {
        QTest::addColumn<QString>("purchase");
        QTest::addColumn<QString>("asking");
        QTest::addColumn<int>("number");
        QTest::newRow("asking zero") << "$80,000.00"
                                     << "$0.00" << int(err::DivisionByZero);
        QTest::newRow("both zero") << "0"
                                   << "$0.00" << int(err::Overflow);
        QTest::newRow("asking letters") << "$80,000.00"
                                        << "ask me" << int(err::TypeMismatch);
        QTest::newRow("asking empty") << "$80,000.00"
                                      << "" << int(err::TypeMismatch);
        QTest::newRow("beyond any number") << "1e308"
                                           << "0.1" << int(err::Overflow);
    }
    // The log is removed first so that its whole content must be exactly an error block followed
    // by a success block. An empty message box is shown under the same title.
    void percentThatFailsIsLoggedThenShownEmpty() {
        QFETCH(QString, purchase);
        QFETCH(QString, asking);
        QFETCH(int, number);
        deal(purchase, asking);
        QFile::remove(programPath(QStringLiteral("Log.txt")));
        QTest::mouseClick(Form1().cmdPercent, Qt::LeftButton);
        QCOMPARE(env().ui.messages(), QStringList{QString()});
        QCOMPARE(env().ui.shown.constFirst().title, QStringLiteral("Percent of Asking Price"));
        QCOMPARE(logLines(), block(QStringLiteral("cmdPercent_Click"), number, errorDescription(number)) +
                                 block(QStringLiteral("cmdPercent_Click"), 0, QString()));
    }

    // The offer is asking × (1 − answer / 100). For example, 10 gives 100,000 × 0.9 = 90,000,
    // shown through the ungrouped "$0.00" form as "$90000.00". 12.5 gives 87,500.
    void offerFromPercentOffAsking_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("shown");
        QTest::newRow("ten") << "10"
                             << "$90000.00";
        QTest::newRow("zero") << "0"
                              << "$100000.00";
        QTest::newRow("fraction") << "12.5"
                                  << "$87500.00";
    }
    // answerInput queues the reply to the input box, and triggering the menu action then shows the
    // input box followed by the result box.
    void offerFromPercentOffAsking() {
        QFETCH(QString, answer);
        QFETCH(QString, shown);
        deal(QStringLiteral("$80,000.00"), QStringLiteral("$100,000.00"));
        const QStringList before = logLines();
        env().ui.answerInput(answer);
        Form1().mCalcOfferr->trigger();
        QCOMPARE(env().ui.shown.size(), 2);
        const test::Shown& input = env().ui.shown[0];
        QCOMPARE(input.kind, QStringLiteral("input"));
        QCOMPARE(input.text, QStringLiteral("Enter a percent of the asking price:"));
        QCOMPARE(input.title, QStringLiteral("Calculate Offer"));
        QVERIFY(input.defaultText.isEmpty());
        const test::Shown& box = env().ui.shown[1];
        QCOMPARE(box.text, shown);
        QCOMPARE(box.title, QStringLiteral("Enter the percent of asking"));
        QCOMPARE(box.style, int(vbInformation | vbOKOnly));
        QCOMPARE(logLines(), before + block(QStringLiteral("mCalcOffer_Click"), 0, QString()));
    }

    // An empty answer, which is what a cancelled input gives, is a type mismatch. With an answer
    // of −1e308 the factor becomes 1 + 1e306, and 100,000 times that is about 1e311, so it
    // overflows.
    void offerThatFailsIsOnlyLogged_data() {
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("asking");
        QTest::addColumn<int>("number");
        QTest::newRow("cancelled") << ""
                                   << "$100,000.00" << int(err::TypeMismatch);
        QTest::newRow("letters") << "ten"
                                 << "$100,000.00" << int(err::TypeMismatch);
        QTest::newRow("asking letters") << "10"
                                        << "soon" << int(err::TypeMismatch);
        QTest::newRow("beyond any number") << "-1e308"
                                           << "$100,000.00" << int(err::Overflow);
    }
    // Unlike the percent button, a failed offer shows no message at all. It appends only the error
    // block, with no success block after it.
    void offerThatFailsIsOnlyLogged() {
        QFETCH(QString, answer);
        QFETCH(QString, asking);
        QFETCH(int, number);
        deal(QStringLiteral("$80,000.00"), asking);
        const QStringList before = logLines();
        env().ui.answerInput(answer);
        Form1().mCalcOfferr->trigger();
        QVERIFY(env().ui.messages().isEmpty());
        QCOMPARE(logLines(), before + block(QStringLiteral("mCalcOffer_Click"), number, errorDescription(number)));
    }

    // WriteToLog joins its three texts with two blanks and keeps the separators even around empty
    // texts. "SaveFile", "b" and an empty text give "SaveFile  b  ". Two empty texts and "c" give
    // "    c".
    void writeToLogJoinsItsTextsWithTwoBlanks() {
        QFile::remove(programPath(QStringLiteral("Log.txt")));
        Form1().WriteToLog(QStringLiteral("SaveFile"), QStringLiteral("b"), QString());
        Form1().WriteToLog(QString(), QString(), QStringLiteral("c"));
        QCOMPARE(logLines(), QStringList({QStringLiteral("SaveFile  b  "), QStringLiteral("    c")}));
    }

    void anUnwritableLogGoesToTheUserFolder() {
        // A folder where the log file should be: it can't be opened for append.
        QFile::remove(programPath(QStringLiteral("Log.txt")));
        // A folder created at the log's path makes opening the log for append fail.
        QVERIFY(QDir().mkpath(programPath(QStringLiteral("Log.txt"))));
        const QString fallback = userDataFolder() + QStringLiteral("/Log.txt");
        QFile::remove(fallback);
        deal(QStringLiteral("$80,000.00"), QStringLiteral("$100,000.00"));
        QTest::mouseClick(Form1().cmdPercent, Qt::LeftButton);
        // The failed log write does not stop the message, and it records no failure in
        // env().failures. The block goes to Log.txt in the user data folder instead.
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("20.000%")});
        QCOMPARE(logLines(fallback), block(QStringLiteral("cmdPercent_Click"), 0, QString()));
        QVERIFY(env().failures.isEmpty());
        // The folder is removed so that later tests can write the log at its usual path again.
        QVERIFY(QDir(programPath(QStringLiteral("Log.txt"))).removeRecursively());
    }
};

RZ_TEST_MAIN(OffersTest)
#include "tst_offers.moc"
