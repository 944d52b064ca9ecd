// The foreclosure tax and the bids for the current deal, which read and
// write the main window.
#include "app/form1.h"
#include "calculators/foretax.h"
#include "calculators/purchase.h"
#include "calculators/purchase2.h"
#include "platform/platform.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

using namespace rarizarez;
using rarizarez::test::env;

namespace {
// Stores both parts of the foreclosure tax rate, the cents and the dollar basis, where the tax
// window reads them when it loads.
void setRate(const QString& cents, const QString& dollar) {
    SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("ForeTaxCents"),
                cents);
    SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("ForeTaxDollar"),
                dollar);
}
// Reads a stored rate part, with an empty text when nothing is stored.
QString storedRate(const char* key) {
    return GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QString::fromLatin1(key),
                      QString());
}
} // namespace

// The calculator windows read the purchase price and profit from the main window, and the
// foreclosure tax window writes the fees box.
class DealCalculatorsTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    // Each of the three menu items loads and shows its own window without opening a message box.
    void calculateMenuShowsTheWindows() {
        Form1Form& m = Form1();
        QCOMPARE(m.cmdPercent->text(), QStringLiteral("P"));
        m.mBids->trigger();
        m.mBidsNew->trigger();
        m.mForcloseTax->trigger();
        QVERIFY(Forms::ifLoaded<frmPurchaseForm>() && Forms::ifLoaded<frmPurchaseForm>()->shownState());
        QVERIFY(Forms::ifLoaded<frmPurchase2Form>() && Forms::ifLoaded<frmPurchase2Form>()->shownState());
        QVERIFY(Forms::ifLoaded<frmForeTaxForm>() && Forms::ifLoaded<frmForeTaxForm>()->shownState());
        QVERIFY(env().ui.shown.isEmpty());
    }

    // With no rate stored, the window uses .45 for each 100.00. On 250,000 that gives 250,000 /
    // 100 × .45 = 1,125.
    void foreclosureTaxOfTheFirstRunRate() {
        Form1().txtPurchase->setText(QStringLiteral("$250,000.00"));
        frmForeTaxForm& f = frmForeTax();
        QCOMPARE(f.caption(), QStringLiteral("Rarizarez:  Foreclosure Tax assessed by the county"));
        QCOMPARE(f.txtCents->text(), QStringLiteral(".45"));
        QCOMPARE(f.txtDollar->text(), QStringLiteral("100.00"));
        QCOMPARE(f.lblTaxOwed->caption(), QStringLiteral("$1,125.00"));
        QCOMPARE(f.cmdAdd2Fees->text(), QStringLiteral("&Add this figure to FEES on the main form"));
    }

    // Rate edits count only when Calculate is clicked and are not stored, so loading the window
    // again restores .45 per 100.00.
    void anEditedRateLastsUntilTheWindowCloses() {
        Form1().txtPurchase->setText(QStringLiteral("$100,000.00"));
        frmForeTaxForm& f = frmForeTax();
        f.Show();
        // On 100,000 the default rate gives 1,000 × .45 = 450.
        QCOMPARE(f.lblTaxOwed->caption(), QStringLiteral("$450.00"));
        f.txtCents->setText(QStringLiteral("1"));
        f.txtDollar->setText(QStringLiteral("1000"));
        // Editing the rate boxes alone does not recalculate.
        QCOMPARE(f.lblTaxOwed->caption(), QStringLiteral("$450.00"));
        QTest::mouseClick(f.cmdCalcTax, Qt::LeftButton);
        // At 1 per 1000, 100,000 gives 100 × 1 = 100.
        QCOMPARE(f.lblTaxOwed->caption(), QStringLiteral("$100.00"));
        // The edited rate never reaches the settings; both stored parts keep the defaults.
        QCOMPARE(storedRate("ForeTaxCents"), QStringLiteral(".45"));
        QCOMPARE(storedRate("ForeTaxDollar"), QStringLiteral("100.00"));
        Forms::unload<frmForeTaxForm>();
        // Reaching the window again after the unload loads it afresh, with the defaults and the
        // current purchase price.
        QCOMPARE(frmForeTax().txtCents->text(), QStringLiteral(".45"));
        QCOMPARE(frmForeTax().lblTaxOwed->caption(), QStringLiteral("$450.00"));
    }

    // The purchase price is read when the window loads, not when it is shown.
    void theAmountIsTakenWhenTheWindowLoads() {
        frmForeTax(); // loaded hidden, as opening a room does
        Form1().txtPurchase->setText(QStringLiteral("$100,000.00"));
        frmForeTax().Show();
        // The window loaded before the price was written, so Show alone leaves the tax at $0.00.
        QCOMPARE(frmForeTax().lblTaxOwed->caption(), QStringLiteral("$0.00"));
        // Calculate reads the purchase price again, which gives the $450.00.
        QTest::mouseClick(frmForeTax().cmdCalcTax, Qt::LeftButton);
        QCOMPARE(frmForeTax().lblTaxOwed->caption(), QStringLiteral("$450.00"));
    }

    void addingToFeesReplacesThemAndCloses() {
        Form1().txtPurchase->setText(QStringLiteral("$100,000.00"));
        Form1().txtAssign->setText(QStringLiteral("$200.00"));
        frmForeTax().Show();
        // Adding writes the tax over whatever the fees box held and unloads the window.
        QTest::mouseClick(frmForeTax().cmdAdd2Fees, Qt::LeftButton);
        QCOMPARE(Form1().txtAssign->text(), QStringLiteral("$450.00"));
        QVERIFY(!Forms::isLoaded<frmForeTaxForm>());
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Each row stores a rate that cannot be used: a zero or empty basis, or letters in either
    // part.
    void noAmountWithoutAUsableRate_data() {
        QTest::addColumn<QString>("cents");
        QTest::addColumn<QString>("dollar");
        QTest::newRow("basis zero") << ".45"
                                    << "0";
        QTest::newRow("basis empty") << ".45"
                                     << "";
        QTest::newRow("cents letters") << "half"
                                       << "100";
        QTest::newRow("basis letters") << ".45"
                                       << "hundred";
    }
    void noAmountWithoutAUsableRate() {
        QFETCH(QString, cents);
        QFETCH(QString, dollar);
        Form1().txtPurchase->setText(QStringLiteral("$100,000.00"));
        Form1().txtAssign->setText(QStringLiteral("$200.00"));
        // The rate is stored before the window loads, since the window reads it at load.
        setRate(cents, dollar);
        frmForeTaxForm& f = frmForeTax();
        f.Show();
        // With no usable rate the tax caption stays empty, not $0.00.
        QCOMPARE(f.lblTaxOwed->caption(), QString());
        // With nothing to add, the click leaves the fees as they were and keeps the window loaded.
        QTest::mouseClick(f.cmdAdd2Fees, Qt::LeftButton);
        QCOMPARE(Form1().txtAssign->text(), QStringLiteral("$200.00"));
        QVERIFY(Forms::isLoaded<frmForeTaxForm>());
        // Fixing the rate in the window gives the amount.
        f.txtCents->setText(QStringLiteral(".45"));
        f.txtDollar->setText(QStringLiteral("100"));
        QTest::mouseClick(f.cmdCalcTax, Qt::LeftButton);
        QCOMPARE(f.lblTaxOwed->caption(), QStringLiteral("$450.00"));
    }

    // The bids window shows the purchase price and profit from the main window and works out the
    // high bid from them and the typed wanted profit.
    void bidsForTheCurrentDeal() {
        Form1Form& m = Form1();
        m.txtPurchase->setText(QStringLiteral("$80,000.00"));
        // The profit is written as a plain number, and the window shows it as money.
        m.txtProfit->setText(QStringLiteral("30000"));
        frmPurchaseForm& f = frmPurchase();
        f.Show();
        QCOMPARE(f.caption(), QStringLiteral("Rarizarez : Calculate High and Low Bids"));
        QCOMPARE(f.lblPurchInfo[1]->caption(), QStringLiteral("$80,000.00"));
        QCOMPARE(f.lblPurchInfo[2]->caption(), QStringLiteral("$30,000.00"));
        f.txtPurchInfo->setText(QStringLiteral("20000"));
        QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
        // The expected high bid is 80,000 + 30,000 - 20,000 = 90,000, and the box next to it shows
        // the typed 20,000 as money.
        QCOMPARE(f.lblPurchInfo[3]->caption(), QStringLiteral("$90,000.00"));
        QCOMPARE(f.lblPurchInfo[4]->caption(), QStringLiteral("$20,000.00"));
        // Later the purchase price is read afresh, the profit is the one from opening.
        m.txtPurchase->setText(QStringLiteral("$70,000.00"));
        m.txtProfit->setText(QStringLiteral("99999"));
        QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
        // The purchase caption keeps the price read at opening.
        QCOMPARE(f.lblPurchInfo[1]->caption(), QStringLiteral("$80,000.00"));
        // These figures fit 70,000 + 30,000 - 20,000 = 80,000: the new price is used, and the
        // 99999 profit is not.
        QCOMPARE(f.lblPurchInfo[3]->caption(), QStringLiteral("$80,000.00"));
    }

    void currentDealBidsWithUnreadableTexts() {
        Form1().txtProfit->setText(QStringLiteral("n/a"));
        frmPurchaseForm& f = frmPurchase();
        // A profit that is not a number is shown as it stands, without money formatting.
        QCOMPARE(f.lblPurchInfo[2]->caption(), QStringLiteral("n/a"));
        f.txtPurchInfo->setText(QStringLiteral("lots"));
        QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
        // An unreadable wanted profit counts as zero, and no failure is logged.
        QCOMPARE(f.lblPurchInfo[4]->caption(), QStringLiteral("$0.00"));
        QVERIFY(env().failures.isEmpty());
    }
};

RZ_TEST_MAIN(DealCalculatorsTest)
#include "tst_deal_calculators.moc"
