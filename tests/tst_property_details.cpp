// Property details and comparable sales: entering marks the project as
// changed, the money texts are checked and shown as money, the tax value
// plus 20%.
#include "app/form1.h"
#include "app/mdiform1.h"
#include "app/variables.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QApplication>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Drives the main window's property-details and comparables boxes and checks what their handlers
// do when a box is entered, typed into and left. enter() focuses a box so its entry handler runs,
// and leave() moves focus to txtAddress so the handler of the box being left runs. The slots
// expect a fresh project, with mSave disabled and no messages collected. mSave's enabled state is
// read as the project's changed flag, and env().ui collects every message box shown, which the
// slots compare against kRefused. The data-driven slots pick their boxes by object name through
// box().
const QString kRefused = QStringLiteral("Please enter a numeric value");

// Array members are named with their index in parentheses, such as "txtMLSDate(0)", as the data
// tables below write them.
TextBox* box(const QString& name) { return test::form1Box(name); }

using test::enter;

// Somewhere to go that runs no handler of its own.
void leave() { enter(Form1().txtAddress); }

} // namespace

class PropertyDetailsTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    // Checks the new project's look: the frame titles, the Label4 captions by index, and every box
    // in both frames empty and centred except txtMLSDate[0]. It also checks that all four Updated
    // boxes are unticked and that the 20% box is locked and out of the tab order.
    void captionsAndStartingTexts() {
        Form1Form& f = Form1();
        QCOMPARE(f.Frame2->title(), QStringLiteral("Property Details"));
        QCOMPARE(f.Frame1->title(), QStringLiteral("Comparables Properties"));
        const QMap<int, QString> captions = {
            {0, "Subdivision:"}, {1, "Tax Value"}, {2, "Total Square Feet"}, {3, "Heated Square Feet"},
            {4, "Finished Square Feet"}, {5, "First Floor"}, {6, "Second Floor"}, {7, "Basement"}, {8, "Extra"},
            {9, "Garage"}, {10, "Year Built"}, {11, "Type"}, {12, "Last Sale (mm/dd/yyyy)"},
            {13, "Last Sale Amount"}, {14, "Tax Value + 20%"}, {15, "Land"}, {16, "PRICE"}, {17, "MLS #"},
            {18, "SQ FEET"}, {19, "ADDRESS"}, {20, "DATE"}, {21, "DOM"}, {22, "UPDATED"}};
        for (auto it = captions.begin(); it != captions.end(); ++it)
            QCOMPARE(f.Label4[it.key()]->caption(), it.value());
        // findChildren finds the boxes at any depth inside the frame, not only its direct
        // children.
        for (TextBox* b : f.Frame2->findChildren<TextBox*>()) {
            QVERIFY2(b->text().isEmpty(), qPrintable(b->objectName()));
            QVERIFY(b->alignment() & Qt::AlignHCenter);
        }
        for (TextBox* b : f.Frame1->findChildren<TextBox*>()) {
            // Only the first comparable's date box starts with the date pattern; the other three
            // start empty.
            const bool date0 = b == f.txtMLSDate[0];
            QCOMPARE(b->text(), date0 ? QStringLiteral("dd/mm/yyyy") : QString());
            QVERIFY(b->alignment() & Qt::AlignHCenter);
        }
        for (int row = 0; row < 4; ++row)
            QCOMPARE(f.chkMLSUpdated[row]->value(), 0);
        QVERIFY(f.txtTaxValue20->locked() && !f.txtTaxValue20->tabStop());
        // Only the first price box carries the tool tip; row 1 is checked as having none.
        QCOMPARE(f.txtMLSPrice[0]->toolTip(),
                 QStringLiteral("Enter the sold price or active price of the comparable property"));
        QVERIFY(f.txtMLSPrice[1]->toolTip().isEmpty());
    }

    // Lists every property-detail box and one of each comparable column, spread over the four
    // rows.
    void enteringMarksTheProjectChanged_data() {
        QTest::addColumn<QString>("name");
        for (const char* n : {"txtSubdiv", "txtYB", "txtType", "txtTSF", "txtHSF", "txtFSF", "txt1st", "txt2nd",
                              "txtBase", "txtExtra", "txtGarage", "txtLand", "txtLastSale", "txtLastSaleAmt",
                              "txtTaxValue", "txtMLS(0)", "txtMLSAddress(1)", "txtMLSsf(2)", "txtMLSPrice(3)",
                              "txtMLSDate(0)", "txtMLSDOM(3)"})
            QTest::newRow(n) << QString::fromLatin1(n);
    }
    void enteringMarksTheProjectChanged() {
        QFETCH(QString, name);
        Form1Form& f = Form1();
        QVERIFY(!f.mSave->enabled());
        TextBox* b = box(name);
        // The text is written before entering so the entry handler has something to select; "1990"
        // fits every listed box, including the 4-character year box.
        b->setText(QStringLiteral("1990"));
        // The totals are captured after writing but before entering, so the later comparison shows
        // that entering and leaving run no recalculation.
        const QStringList before = {f.lblTotalInvestment->caption(), f.txtProfit->text()};
        enter(b);
        QVERIFY(f.mSave->enabled());
        // Entering selects the whole text from position 0, so the first keystroke replaces it.
        QCOMPARE(b->selectedText(), QStringLiteral("1990"));
        QCOMPARE(b->selStart(), 0);
        // Leaving without typing changes nothing else.
        leave();
        QCOMPARE((QStringList{f.lblTotalInvestment->caption(), f.txtProfit->text()}), before);
    }

    // A click toggles the value between 1 and 0, and either direction marks the project changed.
    // mSave is disabled by hand between the clicks, so the second click has to enable it again.
    void clickingUpdatedMarksTheProjectChanged() {
        Form1Form& f = Form1();
        QVERIFY(!f.mSave->enabled());
        QTest::mouseClick(f.chkMLSUpdated[2], Qt::LeftButton);
        QCOMPARE(f.chkMLSUpdated[2]->value(), 1);
        QVERIFY(f.mSave->enabled());
        f.mSave->setEnabled(false);
        QTest::mouseClick(f.chkMLSUpdated[2], Qt::LeftButton);
        QCOMPARE(f.chkMLSUpdated[2]->value(), 0);
        QVERIFY(f.mSave->enabled());
        // Only row 2's box moved.
        for (int row : {0, 1, 3})
            QCOMPARE(f.chkMLSUpdated[row]->value(), 0);
    }

    // While typing, the 20% box gets the raw product 100000 × 1.2 = 120000 with no money
    // formatting; leaving the tax box turns both boxes into money texts.
    void taxValuePlus20() {
        Form1Form& f = Form1();
        enter(f.txtTaxValue);
        QTest::keyClicks(f.txtTaxValue, QStringLiteral("100000"));
        QCOMPARE(f.txtTaxValue20->text(), QStringLiteral("120000"));
        leave();
        QCOMPARE(f.txtTaxValue->text(), QStringLiteral("$100,000.00"));
        QCOMPARE(f.txtTaxValue20->text(), QStringLiteral("$120,000.00"));

        // A letter after the digits: the message, the 20% box emptied, the
        // letter kept; removing it fills the 20% box again.
        enter(f.txtTaxValue);
        // end(false) moves the cursor past the text without selecting, so the letter is appended
        // instead of replacing the selection made on entering.
        f.txtTaxValue->end(false);
        QTest::keyClicks(f.txtTaxValue, QStringLiteral("x"));
        QCOMPARE(env().ui.messages(), QStringList{kRefused});
        QCOMPARE(f.txtTaxValue->text(), QStringLiteral("$100,000.00x"));
        QCOMPARE(f.txtTaxValue20->text(), QString());
        // The refused text also leaves the shared IsNumber flag false.
        QCOMPARE(vars().IsNumber, vb::False);
        leave();
        // Leaving does not format a text that is not a number, and the 20% box stays empty.
        QCOMPARE(f.txtTaxValue->text(), QStringLiteral("$100,000.00x"));
        QCOMPARE(f.txtTaxValue20->text(), QString());
        enter(f.txtTaxValue);
        f.txtTaxValue->end(false);
        // With the x gone, "$100,000.00" is read as a number again, so the 20% box gets 120000,
        // unformatted until the box is left.
        QTest::keyClick(f.txtTaxValue, Qt::Key_Backspace);
        QCOMPARE(f.txtTaxValue20->text(), QStringLiteral("120000"));

        // Deleting it all: the message, then nothing when left.
        env().ui.clear();
        f.txtTaxValue->selectAll();
        // An emptied box counts as refused input, just like a letter.
        QTest::keyClick(f.txtTaxValue, Qt::Key_Delete);
        QCOMPARE(env().ui.messages(), QStringList{kRefused});
        QCOMPARE(f.txtTaxValue20->text(), QString());
        leave();
        QCOMPARE(f.txtTaxValue->text(), QString());
        QCOMPARE(f.txtTaxValue20->text(), QString());
        // Still one message: leaving an empty tax box shows none and writes no "$0.00".
        QCOMPARE(env().ui.messages().size(), 1);
    }

    // Writing the text from code runs the change handler: trailing spaces are accepted and 85000 ×
    // 1.2 = 102000.
    void taxValueRestoredFromAFile() {
        Form1Form& f = Form1();
        f.txtTaxValue->setText(QStringLiteral("85000   "));
        QCOMPARE(f.txtTaxValue20->text(), QStringLiteral("102000"));
        // The leaving handler is called directly instead of through a focus change, and it formats
        // both boxes.
        f.txtTaxValue_LostFocus();
        QCOMPARE(f.txtTaxValue->text(), QStringLiteral("$85,000.00"));
        QCOMPARE(f.txtTaxValue20->text(), QStringLiteral("$102,000.00"));
        // Clicked into and left, the locked 20% box re-shows its money.
        f.txtTaxValue20->setText(QStringLiteral("102000"));
        // The locked box runs a leaving handler of its own, which turns the raw 102000 back into
        // $102,000.00.
        enter(f.txtTaxValue20);
        leave();
        QCOMPARE(f.txtTaxValue20->text(), QStringLiteral("$102,000.00"));
        // Beyond the largest number there is no 20% figure.
        f.txtTaxValue->setText(QStringLiteral("1.7e308"));
        QCOMPARE(f.txtTaxValue20->text(), QString());
        QVERIFY(env().ui.messages().isEmpty());
    }

    void comparablePrice_data() {
        QTest::addColumn<int>("row");
        for (int row = 0; row < 4; ++row)
            QTest::newRow(qPrintable(QStringLiteral("row %1").arg(row))) << row;
    }
    // Runs once per comparable row. A price box refuses a non-number by putting "0" in its place,
    // whereas the tax box keeps the bad text.
    void comparablePrice() {
        QFETCH(int, row);
        Form1Form& f = Form1();
        TextBox* price = f.txtMLSPrice[row];

        // Empty, as every project starts: left as it is.
        enter(price);
        leave();
        QCOMPARE(price->text(), QString());
        QVERIFY(env().ui.messages().isEmpty());

        enter(price);
        QTest::keyClicks(price, QStringLiteral("185500"));
        leave();
        QCOMPARE(price->text(), QStringLiteral("$185,500.00"));

        enter(price);
        // Each letter is refused on its own keystroke: each shows one message and drops the box
        // back to "0", so three letters give three messages.
        QTest::keyClicks(price, QStringLiteral("abc"));
        QCOMPARE(price->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList(3, kRefused));
        leave();
        // Leaving formats the fallback "0" as money.
        QCOMPARE(price->text(), QStringLiteral("$0.00"));

        // Emptied by code: the message and "0"; writing the empty text into
        // an empty box runs nothing.
        env().ui.clear();
        price->setText(QString());
        QCOMPARE(env().ui.messages(), QStringList{kRefused});
        QCOMPARE(price->text(), QStringLiteral("0"));
        // (row + 1) % 4 picks another row, wrapping 3 to 0; that box is still empty in this run.
        TextBox* other = f.txtMLSPrice[(row + 1) % 4];
        other->setText(QString());
        QCOMPARE(env().ui.messages().size(), 1);
        // Prices never touch the totals.
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$0.00"));
    }

    // A number in the last sale amount is formatted as money on leaving, but any other text is
    // kept as typed and shows no message, unlike the tax and price boxes.
    void lastSaleAmount() {
        Form1Form& f = Form1();
        enter(f.txtLastSaleAmt);
        QTest::keyClicks(f.txtLastSaleAmt, QStringLiteral("185500"));
        leave();
        QCOMPARE(f.txtLastSaleAmt->text(), QStringLiteral("$185,500.00"));
        enter(f.txtLastSaleAmt);
        QTest::keyClicks(f.txtLastSaleAmt, QStringLiteral("about 90k"));
        leave();
        QCOMPARE(f.txtLastSaleAmt->text(), QStringLiteral("about 90k"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // A limit of 0 means the box takes all 40 characters typed.
    void maximumLengths_data() {
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("max");
        QTest::newRow("subdivision") << "txtSubdiv" << 25;
        QTest::newRow("year built") << "txtYB" << 4;
        QTest::newRow("type") << "txtType" << 15;
        QTest::newRow("total sq ft") << "txtTSF" << 5;
        QTest::newRow("heated sq ft") << "txtHSF" << 0;
        QTest::newRow("last sale") << "txtLastSale" << 0;
        for (int row = 0; row < 4; ++row) {
            const QString r = QStringLiteral("(%1)").arg(row);
            QTest::newRow(qPrintable("MLS" + r)) << "txtMLS" + r << 10;
            QTest::newRow(qPrintable("address" + r)) << "txtMLSAddress" + r << 25;
            QTest::newRow(qPrintable("sq feet" + r)) << "txtMLSsf" + r << 5;
            QTest::newRow(qPrintable("date" + r)) << "txtMLSDate" + r << 10;
            QTest::newRow(qPrintable("DOM" + r)) << "txtMLSDOM" + r << 4;
        }
    }
    void maximumLengths() {
        QFETCH(QString, name);
        QFETCH(int, max);
        TextBox* b = box(name);
        enter(b);
        // Forty nines exceed every limit in the table, and every listed box accepts digits, so
        // only the length limit can cut the text.
        const QString typed(40, QLatin1Char('9'));
        QTest::keyClicks(b, typed);
        QCOMPARE(b->text(), max ? typed.left(max) : typed);
    }
};

RZ_TEST_MAIN(PropertyDetailsTest)
#include "tst_property_details.moc"
