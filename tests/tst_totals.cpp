// The grand totals of the main window and its two Edit switches.
#include "app/form1.h"
#include "app/variables.h"
#include "prices/pricing.h"
#include "rooms/bath.h"
#include "rooms/kitchen.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// The deal of the worked example: a $5,000.00 kitchen of 10 days, 20 days
// to sell, purchase 100000, market value 180000, daily mortgage 30.
void enterWorkedExample() {
    Form1Form& f = Form1();
    // As the kitchen's calculation reports its total: its label and the copy.
    frmKitchen().lblKitchenTotal[0]->setCaption(QStringLiteral("$5,000.00"));
    f.lblKitchenTotal[1]->setCaption(QStringLiteral("$5,000.00"));
    frmKitchen().txtDays->setText(QStringLiteral("10"));
    f.txtAddDays->setText(QStringLiteral("20"));
    f.txtPurchase->setText(QStringLiteral("100000"));
    f.txtMarketValue->setText(QStringLiteral("180000"));
    f.txtMortgagePayment->setText(QStringLiteral("30"));
}

} // namespace

// Unlike the start-up tests, these cases call no start-up themselves and work on the main window
// directly.
class TotalsTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    // Worked example: rehab 5,000; contingency 10% is 500; days 10 + 20 = 30; utilities 30 × 2.50
    // = 75; carry 30 × 30 = 900; investment 100,000 + 5,000 + 500 + 75 + 900 = 106,475; profit
    // 180,000 − 106,475 = 73,525; prepay adds 1,000.
    void workedExample_data() {
        QTest::addColumn<bool>("contingency");
        QTest::addColumn<bool>("prepay");
        QTest::addColumn<QString>("contingencyText");
        QTest::addColumn<QString>("prepayText");
        QTest::addColumn<QString>("investment");
        QTest::addColumn<QString>("profit");
        QTest::newRow("contingency on, prepay off") << true << false << "$500.00" << "$0.00" << "$106,475.00"
                                                    << "$73,525.00";
        QTest::newRow("contingency off") << false << false << "$0.00" << "$0.00" << "$105,975.00" << "$74,025.00";
        QTest::newRow("prepay on") << true << true << "$500.00" << "$1,000.00" << "$107,475.00" << "$72,525.00";
        QTest::newRow("contingency off, prepay on")
            << false << true << "$0.00" << "$1,000.00" << "$106,975.00" << "$73,025.00";
    }
    void workedExample() {
        QFETCH(bool, contingency);
        QFETCH(bool, prepay);
        QFETCH(QString, contingencyText);
        QFETCH(QString, prepayText);
        QFETCH(QString, investment);
        QFETCH(QString, profit);
        Form1Form& f = Form1();
        enterWorkedExample();
        // The switches are the user's menu choices; each runs the totals.
        if (!contingency)
            f.m10->trigger();
        if (prepay)
            f.mprepay->trigger();
        QCOMPARE(f.m10->checked(), contingency);
        QCOMPARE(f.mprepay->checked(), prepay);
        QCOMPARE(vars().UseContingency, vb::flag(contingency));
        QCOMPARE(vars().UsePrepay, vb::flag(prepay));
        // Turned off so the final check shows that CalcTotal enables saving.
        f.mSave->setEnabled(false);
        f.CalcTotal();

        QCOMPARE(f.lblRehabTotal->caption(), QStringLiteral("$5,000.00"));
        QCOMPARE(f.txtContingency->text(), contingencyText);
        // The rate is the percent divided by 100, and it is 0 while the switch is off.
        QCOMPARE(vars().ContingencyRate, contingency ? 0.1 : 0.0);
        QCOMPARE(f.lblPrePay->caption(), prepayText);
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("10"));
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("30"));
        QCOMPARE(f.lblUtilitiesCost->caption(), QStringLiteral("$75.00"));
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$900.00"));
        QCOMPARE(f.lblTotalInvestment->caption(), investment);
        QCOMPARE(f.txtProfit->text(), profit);
        QVERIFY(f.mSave->enabled());
        // The asking price is no term of any total.
        f.txtAsking->setText(QStringLiteral("999999"));
        f.CalcTotal();
        QCOMPARE(f.lblTotalInvestment->caption(), investment);
    }

    // Contingency is switched off, the percent is changed to 20, then the switch goes back on: 20%
    // of 5,000 is 1,000, and 100,000 + 5,000 + 1,000 + 75 + 900 = 106,975.
    void switchingBackReadsThePercentAtThatMoment() {
        Form1Form& f = Form1();
        enterWorkedExample();
        f.m10->trigger();
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$0.00"));
        // Typing in the price list runs no total by itself.
        frmPricing().txtGlobal[17]->setText(QStringLiteral("20"));
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$0.00"));
        f.m10->trigger();
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$1,000.00"));
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$106,975.00"));
    }

    // Amounts in parentheses read as negative: 5,000 − 1,200 = 3,800 with a 10% contingency of
    // 380; "0", empty text and "." all count as 0.
    void roomTotals_data() {
        QTest::addColumn<QString>("kitchen");
        QTest::addColumn<QString>("bath2");
        QTest::addColumn<QString>("rehab");
        QTest::addColumn<QString>("contingency");
        QTest::newRow("negative room total") << "$5,000.00" << "($1,200.00)" << "$3,800.00" << "$380.00";
        QTest::newRow("negative rehab") << "$0.00" << "($1,200.00)" << "($1,200.00)" << "($120.00)";
        QTest::newRow("design caption") << "0" << "0" << "$0.00" << "$0.00";
        QTest::newRow("no strict reading counts 0") << "$5,000.00" << "" << "$5,000.00" << "$500.00";
        QTest::newRow("lone point counts 0") << "." << "$10.00" << "$10.00" << "$1.00";
    }
    void roomTotals() {
        QFETCH(QString, kitchen);
        QFETCH(QString, bath2);
        QFETCH(QString, rehab);
        QFETCH(QString, contingency);
        Form1Form& f = Form1();
        frmKitchen().lblKitchenTotal[0]->setCaption(kitchen);
        f.lblKitchenTotal[1]->setCaption(kitchen);
        frmBath().lblBath2Total[0]->setCaption(bath2);
        f.lblBath2Total[1]->setCaption(bath2);
        f.CalcTotal();
        QCOMPARE(f.lblRehabTotal->caption(), rehab);
        QCOMPARE(f.txtContingency->text(), contingency);
    }

    // Later steps take each amount as shown, to the cent.
    void amountsEnterLaterStepsAsShown() {
        Form1Form& f = Form1();
        // 50% contingency makes the rounding visible in the contingency.
        frmPricing().txtGlobal[17]->setText(QStringLiteral("50"));
        frmKitchen().lblKitchenTotal[0]->setCaption(QStringLiteral("1234.565"));
        f.lblKitchenTotal[1]->setCaption(QStringLiteral("1234.565"));
        f.CalcTotal();
        // Displayed rounded to the cent: 1234.565 shows as $1,234.57.
        QCOMPARE(f.lblRehabTotal->caption(), QStringLiteral("$1,234.57"));
        // Half of 1234.57, not of 1234.565 ($617.28).
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$617.29"));
        // 1,234.57 + 617.29 = 1,851.86 with no purchase or days; against a market value of 0 the
        // loss shows in parentheses.
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$1,851.86"));
        QCOMPARE(f.txtProfit->text(), QStringLiteral("($1,851.86)"));
    }

    void daysAddUpFromTheRooms() {
        Form1Form& f = Form1();
        // Typing in a room's days box updates BathDays and the work days at once, without
        // CalcTotal.
        frmBath().txtDays[1]->setText(QStringLiteral("2.5"));
        QCOMPARE(vars().BathDays, 2.5);
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("2.5"));
        frmKitchen().txtDays->setText(QStringLiteral("4"));
        f.txtAddDays->setText(QStringLiteral("3"));
        f.txtMortgagePayment->setText(QStringLiteral("10"));
        f.CalcTotal();
        // Work days are 2.5 + 4 = 6.5, plus 3 selling days gives 9.5; utilities are 9.5 × 2.50 =
        // 23.75 and carry 9.5 × 10 = 95.
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("6.5"));
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("9.5"));
        // Utilities and carry cost use the total days, work and selling.
        QCOMPARE(f.lblUtilitiesCost->caption(), QStringLiteral("$23.75"));
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$95.00"));
        // A refused days text shows the message and counts as "0".
        frmBath().txtDays[1]->setText(QStringLiteral("x"));
        QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("Please enter a numeric value")});
        QCOMPARE(frmBath().txtDays[1]->text(), QStringLiteral("0"));
        // After the refused entry only the kitchen's 4 days remain.
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("4"));
        env().ui.clear();
    }

    // A deal box without a strict reading (emptied by code) counts as 0 and
    // the run writes every output.
    void dealBoxWithoutReading_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("empty") << "";
        QTest::newRow("lone point") << ".";
        QTest::newRow("letters") << "abc";
    }
    void dealBoxWithoutReading() {
        QFETCH(QString, text);
        Form1Form& f = Form1();
        enterWorkedExample();
        // With purchase and mortgage both counting 0, investment is 5,000 + 500 + 75 = 5,575 and
        // profit 180,000 − 5,575 = 174,425.
        f.txtPurchase->setText(text);
        f.txtMortgagePayment->setText(text);
        // Text typed into the profit box is replaced by the calculated profit.
        f.txtProfit->setText(QStringLiteral("typed"));
        f.CalcTotal();
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$0.00"));
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$5,575.00"));
        QCOMPARE(f.txtProfit->text(), QStringLiteral("$174,425.00"));
    }
};

RZ_TEST_MAIN(TotalsTest)
#include "tst_totals.moc"
