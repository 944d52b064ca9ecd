// Readings and texts of numbers, in the one form the program uses on every
// desktop.
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/ui.h"
#include "support/test_env.h"

#include <QLocale>
#include <QProcess>

#include <clocale>

using namespace rarizarez;

class NumbersTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each row pairs a text with whether vb::isNumeric accepts it and the value vb::cdbl must then
    // give. The strict column is 0.0 on rejected rows and is never read for them. Accepted forms
    // include a dollar sign, thousands commas, a parenthesised negative, surrounding blanks and an
    // exponent. A trailing unit, a second point or a digit-less sign or symbol is rejected.
    void numericTest_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("numeric");
        QTest::addColumn<double>("strict");
        QTest::newRow("currency") << "$1,234.50" << true << 1234.5;
        QTest::newRow("negative currency") << "($1,200.00)" << true << -1200.0;
        QTest::newRow("thousands") << "1,500" << true << 1500.0;
        QTest::newRow("trailing point") << "12." << true << 12.0;
        QTest::newRow("leading point") << ".5" << true << 0.5;
        QTest::newRow("blanks around") << "  42  " << true << 42.0;
        QTest::newRow("sign") << "-50" << true << -50.0;
        QTest::newRow("plus") << "+3" << true << 3.0;
        QTest::newRow("exponent") << "1.5e3" << true << 1500.0;
        QTest::newRow("sign before currency") << "-$5" << true << -5.0;
        QTest::newRow("line format") << "1234.50" << true << 1234.5;
        // 1e308 is still below the largest double, so it reads exactly.
        QTest::newRow("huge but finite") << "1e308" << true << 1e308;
        QTest::newRow("empty") << "" << false << 0.0;
        QTest::newRow("blank") << "   " << false << 0.0;
        QTest::newRow("lone point") << "." << false << 0.0;
        QTest::newRow("lone dollar") << "$" << false << 0.0;
        QTest::newRow("lone minus") << "-" << false << 0.0;
        QTest::newRow("lone paren") << "(" << false << 0.0;
        QTest::newRow("empty parens") << "()" << false << 0.0;
        QTest::newRow("letters") << "abc" << false << 0.0;
        QTest::newRow("number then letters") << "12 ft" << false << 0.0;
        QTest::newRow("two points") << "1.2.3" << false << 0.0;
        // 1e309 is beyond the largest double, so the strict reading rejects it instead of giving
        // infinity.
        QTest::newRow("overflow") << "1e309" << false << 0.0;
        QTest::newRow("bare exponent") << "1e" << false << 0.0;
        QTest::newRow("non-latin") << QString::fromUtf8("١٢٣ кв") << false << 0.0;
        // Ten thousand nines also lie far beyond the largest double, so this is rejected for the
        // same reason as 1e309.
        QTest::newRow("long") << QString(10000, QLatin1Char('9')) << false << 0.0;
    }
    // Checks that isNumeric and cdbl agree on every row. For a rejected text, three things must
    // hold: cdbl raises RuntimeError 13 "Type mismatch", and format hands the text back unchanged
    // under both a numeric pattern and "currency".
    void numericTest() {
        QFETCH(QString, text);
        QFETCH(bool, numeric);
        QFETCH(double, strict);
        QCOMPARE(vb::isNumeric(text), numeric);
        if (numeric) {
            QCOMPARE(vb::cdbl(text), strict);
        } else {
            try {
                vb::cdbl(text);
                // Reached only if cdbl returned instead of throwing.
                QFAIL("strict reading of a failing text must raise");
            } catch (const RuntimeError& e) {
                QCOMPARE(e.number(), 13);
                QCOMPARE(e.description(), QStringLiteral("Type mismatch"));
            }
            // A text that cannot be read is not turned into 0.00; it passes through format as it
            // is.
            QCOMPARE(vb::format(text, QStringLiteral("###0.00")), text);
            QCOMPARE(vb::format(text, QStringLiteral("currency")), text);
        }
    }

    // vb::val reads the leading number and stops at the first character that cannot continue it,
    // giving 0 when there is none. "1,500" stops at the comma and gives 1. "$5" gives 0 because
    // val does not take the dollar sign. " 1 2\t3\n" gives 123 because blanks, tabs and newlines
    // inside are skipped. In "12e" the dangling exponent is dropped, giving 12.
    void leadingNumber_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("value");
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("unit") << "12 ft" << 12.0;
        QTest::newRow("dollar") << "$5" << 0.0;
        QTest::newRow("thousands stops") << "1,500" << 1.0;
        QTest::newRow("blanks inside") << " 1 2\t3\n" << 123.0;
        QTest::newRow("fraction") << "0.75" << 0.75;
        QTest::newRow("second point stops") << "1.2.3" << 1.2;
        QTest::newRow("sign") << "-2.5x" << -2.5;
        QTest::newRow("exponent") << "2e2" << 200.0;
        QTest::newRow("dangling exponent") << "12e" << 12.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("lone point") << "." << 0.0;
    }
    void leadingNumber() {
        QFETCH(QString, text);
        QFETCH(double, value);
        QCOMPARE(vb::val(text), value);
    }
    // Unlike cdbl, val never raises on a number that is too large. "1e309" still yields a finite
    // value, and ten thousand sevens yield more than 1e300.
    void leadingNumberNeverFails() {
        QVERIFY(std::isfinite(vb::val(QStringLiteral("1e309"))));
        QCOMPARE(vb::val(QString(10000, QLatin1Char('7'))) > 1e300, true);
    }

    // Rounding is half away from zero on the decimal digits. 0.125 gives 0.13, and 2.675, stored
    // in binary slightly below 2.675, still gives 2.68. -0.001 rounds to "0.00" with no minus
    // sign. A percent pattern multiplies by 100 before appending %. "$0.00" puts a literal dollar
    // before ungrouped digits, while "currency" groups thousands and wraps negatives in
    // parentheses. 9.999 carries into a new digit, giving 10.00.
    void formats_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("pattern");
        QTest::addColumn<QString>("text");
        QTest::newRow("line") << 1234.5 << "###0.00" << "1234.50";
        QTest::newRow("half away") << 0.125 << "###0.00" << "0.13";
        QTest::newRow("binary half") << 2.675 << "###0.00" << "2.68";
        QTest::newRow("negative half") << -2.675 << "###0.00" << "-2.68";
        QTest::newRow("negative") << -50.0 << "###0.00" << "-50.00";
        QTest::newRow("zero") << 0.0 << "###0.00" << "0.00";
        QTest::newRow("tiny negative") << -0.001 << "###0.00" << "0.00";
        QTest::newRow("short pattern") << 24.0 << "#0.00" << "24.00";
        QTest::newRow("percent") << 0.2 << "0.000%" << "20.000%";
        QTest::newRow("negative percent") << -0.25 << "0.000%" << "-25.000%";
        QTest::newRow("offer") << 90000.0 << "$0.00" << "$90000.00";
        QTest::newRow("currency") << 1234.5 << "currency" << "$1,234.50";
        QTest::newRow("negative currency") << -1234.5 << "currency" << "($1,234.50)";
        QTest::newRow("currency zero") << 0.0 << "currency" << "$0.00";
        QTest::newRow("currency millions") << 1234567.891 << "currency" << "$1,234,567.89";
        QTest::newRow("currency half") << 0.005 << "currency" << "$0.01";
        QTest::newRow("carry") << 9.999 << "###0.00" << "10.00";
    }
    void formats() {
        QFETCH(double, value);
        QFETCH(QString, pattern);
        QFETCH(QString, text);
        QCOMPARE(vb::format(value, pattern), text);
    }

    // A numeric text is first read the way cdbl reads it, so "$1,234.5" formats to 1234.50.
    // "($5.00)" reads as -5 and formats back to the same parenthesised text.
    void formatOfText() {
        QCOMPARE(vb::format(QStringLiteral("$1,234.5"), QStringLiteral("###0.00")), QStringLiteral("1234.50"));
        QCOMPARE(vb::format(QStringLiteral("12"), QStringLiteral("currency")), QStringLiteral("$12.00"));
        QCOMPARE(vb::format(QStringLiteral("($5.00)"), QStringLiteral("currency")), QStringLiteral("($5.00)"));
        // The currency text reads back to its amount.
        QCOMPARE(vb::cdbl(vb::formatCurrency(-98765.43)), -98765.43);
    }

    // cstr writes no grouping and no trailing zeros, and keeps few enough significant digits that
    // the binary error in 0.1 + 0.2 (0.30000000000000004) disappears, giving "0.3".
    void plainNumberText_data() {
        QTest::addColumn<double>("value");
        QTest::addColumn<QString>("text");
        QTest::newRow("whole") << 6.0 << "6";
        QTest::newRow("fraction") << 4.5 << "4.5";
        QTest::newRow("thousands") << 9000.0 << "9000";
        QTest::newRow("days") << 0.05 << "0.05";
        QTest::newRow("15 digits") << 0.1 + 0.2 << "0.3";
        QTest::newRow("product") << 3 * 2.5 << "7.5";
        QTest::newRow("negative") << -12.25 << "-12.25";
        QTest::newRow("zero") << 0.0 << "0";
    }
    void plainNumberText() {
        QFETCH(double, value);
        QFETCH(QString, text);
        QCOMPARE(vb::cstr(value), text);
    }

    // Infinity under every pattern, and NaN given to cstr, raise error 6. That is the same number
    // cint raises for 40000 in wholeNumbersAndFlags.
    void beyondAnyNumberOverflows() {
        const double inf = std::numeric_limits<double>::infinity();
        for (const QString& pattern : {QStringLiteral("currency"), QStringLiteral("###0.00"), QStringLiteral("0.000%")}) {
            try {
                vb::format(-inf, pattern);
                // The pattern name is the failure message, so the pattern that failed to throw is
                // identified.
                QFAIL(qPrintable(pattern));
            } catch (const RuntimeError& e) {
                QCOMPARE(e.number(), 6);
            }
        }
        try {
            vb::cstr(std::nan(""));
            QFAIL("cstr");
        } catch (const RuntimeError& e) {
            QCOMPARE(e.number(), 6);
        }
    }

    // cint rounds halves to even: 2.5 gives 2 and 3.5 gives 4. cbool takes "True", "false" and the
    // numeric texts "1" and "0". "maybe" and the empty text raise 13, while the numeric "40000"
    // given to cint raises 6 instead.
    void wholeNumbersAndFlags() {
        QCOMPARE(vb::cint(2.5), 2);
        QCOMPARE(vb::cint(3.5), 4);
        QCOMPARE(vb::cint(QStringLiteral("2")), 2);
        QVERIFY(vb::cbool(QStringLiteral("True")));
        QVERIFY(!vb::cbool(QStringLiteral("false")));
        QVERIFY(vb::cbool(QStringLiteral("1")));
        QVERIFY(!vb::cbool(QStringLiteral("0")));
        for (const char* bad : {"maybe", "", "40000"}) {
            try {
                // One loop covers both calls: only the "40000" entry goes through cint, and the
                // others go through cbool.
                if (QByteArray(bad) == "40000")
                    vb::cint(QString::fromLatin1(bad));
                else
                    vb::cbool(QString::fromLatin1(bad));
                QFAIL(bad);
            } catch (const RuntimeError& e) {
                QCOMPARE(e.number(), QByteArray(bad) == "40000" ? 6 : 13);
            }
        }
    }

    // The C library's numeric locale follows the environment once Qt starts;
    // in a decimal-comma locale the readings and texts must not change.
    void decimalCommaInTheCLibraryChangesNothing() {
        // Builds a de_DE locale into a temporary folder with localedef. An exit code of 1 is still
        // accepted as long as the locale was written; otherwise the test is skipped.
        QTemporaryDir dir;
        const QString made = dir.path() + QStringLiteral("/de_DE.UTF-8");
        if (QProcess::execute(QStringLiteral("localedef"),
                              {QStringLiteral("-i"), QStringLiteral("de_DE"), QStringLiteral("-f"),
                               QStringLiteral("UTF-8"), made}) > 1 ||
            !QFileInfo::exists(made))
            QSKIP("localedef cannot make a decimal-comma locale here");
        // LOCPATH points the C library at the temporary folder so setlocale can find the locale
        // just built.
        qputenv("LOCPATH", dir.path().toLocal8Bit());
        const char* before = std::setlocale(LC_NUMERIC, nullptr);
        // setlocale returns a pointer that the next call may overwrite, so the current name is
        // copied before switching. "C" stands in when no name is reported.
        const std::string saved = before ? before : "C";
        if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
            QSKIP("the decimal-comma locale does not load");
        // All four results are taken while the comma locale is active, with "31.25" written with a
        // point.
        const double strict = vb::cdbl(QStringLiteral("31.25"));
        const double leading = vb::val(QStringLiteral("31.25 ft"));
        const QString line = vb::format(2.675, QStringLiteral("###0.00"));
        const QString plain = vb::cstr(4.5);
        // The locale and LOCPATH are restored before any comparison, because a failing QCOMPARE
        // returns from the function and would otherwise leave the comma locale in place for later
        // tests.
        std::setlocale(LC_NUMERIC, saved.c_str());
        qunsetenv("LOCPATH");
        QCOMPARE(strict, 31.25);
        QCOMPARE(leading, 31.25);
        QCOMPARE(line, QStringLiteral("2.68"));
        QCOMPARE(plain, QStringLiteral("4.5"));
    }

    // The log's date is for people: the desktop's short date with a
    // four-digit year, the United States form on a desktop without a
    // language.
    void shortDate() {
        // Expected texts are keyed by the QLocale name. C and en_US give month first without
        // padding, while en_GB and de_DE give day first with two-digit padding. The second date, 5
        // January, makes day order and padding visible.
        const QHash<QString, QStringList> forms = {
            {QStringLiteral("C"), {QStringLiteral("12/12/2026"), QStringLiteral("1/5/2027")}},
            {QStringLiteral("en_US"), {QStringLiteral("12/12/2026"), QStringLiteral("1/5/2027")}},
            {QStringLiteral("en_GB"), {QStringLiteral("12/12/2026"), QStringLiteral("05/01/2027")}},
            {QStringLiteral("de_DE"), {QStringLiteral("12.12.2026"), QStringLiteral("05.01.2027")}},
        };
        const QString first = shortDateText(QDate(2026, 12, 12));
        const QString second = shortDateText(QDate(2027, 1, 5));
        // The four-digit year is checked under every locale. The exact text is checked only for
        // the locales listed in forms.
        QVERIFY2(first.contains(QLatin1String("2026")) && second.contains(QLatin1String("2027")),
                 qPrintable(first + QLatin1Char(' ') + second));
        const auto known = forms.constFind(QLocale().name());
        if (known == forms.constEnd())
            return; // a language whose forms this test does not hold
        QCOMPARE(first, known->at(0));
        QCOMPARE(second, known->at(1));
    }
};

RZ_TEST_MAIN(NumbersTest)
#include "tst_numbers.moc"
