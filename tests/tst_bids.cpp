// The bid calculators.
#include "calculators/purchase2.h"
#include "platform/platform.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

using namespace rarizarez;
using rarizarez::test::env;

// Each private slot is run by QtTest as a test function. A slot with a _data twin runs once for
// each row that twin adds, and reads that row's columns with QFETCH.
class BidsTest : public test::WindowTest {
    Q_OBJECT
  private Q_SLOTS:

    // The form must open with its design-time texts: all ten amount boxes read $0.00 and the
    // high-bid label reads a bare 0 rather than currency.
    void newPropertyOpensWithDesignTexts() {
        frmPurchase2Form& f = frmPurchase2();
        QCOMPARE(f.caption(), QStringLiteral("Rarizarez: Calculate New High & Low Bid"));
        for (int i = 0; i <= 9; ++i)
            QCOMPARE(f.txtPurchInfo[i]->text(), QStringLiteral("$0.00"));
        QCOMPARE(f.Label1[7]->caption(), QStringLiteral("Purchase Price"));
        QCOMPARE(f.txtPurchInfo[1]->toolTip(),
                 QStringLiteral("Is there a 1st mortgage you will have to pay?"));
        QVERIFY(f.lblDoNot->isHidden());
        QCOMPARE(f.lblPurchInfo[3]->caption(), QStringLiteral("0"));
    }

    // Market value 200000; boxes 1 to 8 hold costs of 120000, of which 100000
    // is the purchase price in box 7.
    void newPropertyBids_data() {
        QTest::addColumn<QString>("minProfit");
        QTest::addColumn<QString>("low");
        QTest::addColumn<QString>("lowProfit");
        QTest::addColumn<QString>("high");
        QTest::addColumn<bool>("lowShown");
        QTest::addColumn<bool>("highShown");
        // With the costs above, the expected low bid is the 100000 price and its profit is 200000
        // − 120000 = 80000. The high bid is 200000 less the minimum profit less the 20000 of costs
        // other than the price: 200000 − 30000 − 20000 = 150000.
        QTest::newRow("all four") << "30000"
                                  << "$100,000.00"
                                  << "$80,000.00"
                                  << "$150,000.00" << true << true;
        // 200000 − 100000 − 20000 = 80000, which falls below the 100000 low bid, so only the
        // high-bid pair of labels is expected to show.
        QTest::newRow("high below low") << "100000"
                                        << "$100,000.00"
                                        << "$80,000.00"
                                        << "$80,000.00" << false << true;
        // The minimum profit is given already formatted as currency and must still be read. 200000
        // − 190000 − 20000 is negative, so both pairs hide and the do-not-bid warning shows.
        QTest::newRow("do not bid") << "$190,000.00"
                                    << "$100,000.00"
                                    << "$80,000.00"
                                    << "($10,000.00)" << false << false;
    }
    void newPropertyBids() {
        QFETCH(QString, minProfit);
        QFETCH(QString, low);
        QFETCH(QString, lowProfit);
        QFETCH(QString, high);
        QFETCH(bool, lowShown);
        QFETCH(bool, highShown);
        frmPurchase2Form& f = frmPurchase2();
        f.Show();
        f.txtPurchInfo[0]->setText(QStringLiteral("200000"));
        f.txtPurchInfo[1]->setText(QStringLiteral("$12,000.00"));
        f.txtPurchInfo[6]->setText(QStringLiteral("7999.996")); // rounds to 8000.00 with the other costs
        f.txtPurchInfo[7]->setText(QStringLiteral("100000"));
        f.txtPurchInfo[9]->setText(minProfit);
        QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
        QCOMPARE(f.lblPurchInfo[1]->caption(), low);
        QCOMPARE(f.lblPurchInfo[2]->caption(), lowProfit);
        QCOMPARE(f.lblPurchInfo[3]->caption(), high);
        // Label 4 echoes the minimum profit reformatted as currency, so raw and formatted input
        // must give the same caption.
        QCOMPARE(f.lblPurchInfo[4]->caption(), vb::format(minProfit, QStringLiteral("currency")));
        QCOMPARE(!f.lblPurchInfo[1]->isHidden(), lowShown);
        QCOMPARE(!f.lblPurchInfo[2]->isHidden(), lowShown);
        QCOMPARE(!f.lblPurchInfo[3]->isHidden(), highShown);
        QCOMPARE(!f.lblPurchInfo[4]->isHidden(), highShown);
        // The warning is expected exactly when the high-bid pair is hidden.
        QCOMPARE(!f.lblDoNot->isHidden(), !highShown);
        // Better figures hide the warning again and show all four.
        f.txtPurchInfo[9]->setText(QStringLiteral("0"));
        QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
        QVERIFY(f.lblDoNot->isHidden());
        for (int i = 1; i <= 4; ++i)
            QVERIFY(!f.lblPurchInfo[i]->isHidden());
        // With a zero minimum profit the high bid is 200000 − 0 − 20000 = 180000.
        QCOMPARE(f.lblPurchInfo[3]->caption(), QStringLiteral("$180,000.00"));
    }

    void autoPutsSevenPercentOfMarketValue() {
        frmPurchase2Form& f = frmPurchase2();
        f.Show();
        f.txtPurchInfo[0]->setText(QStringLiteral("200000"));
        f.txtPurchInfo[8]->setText(QStringLiteral("5"));
        QTest::mouseClick(f.cmdAuto, Qt::LeftButton);
        // Auto replaces the 5 typed into box 8 with 7% of the market value: 200000 × 0.07 = 14000.
        QCOMPARE(f.txtPurchInfo[8]->text(), QStringLiteral("$14,000.00"));
    }

    void unreadableAmountsCountAsNothing_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("letters") << QStringLiteral("lots");
        QTest::newRow("empty") << QString();
        QTest::newRow("zero") << QStringLiteral("0");
    }
    // Letters, empty text and zero must all be read as 0 in every box, with only the price in box
    // 7 set to 50000.
    void unreadableAmountsCountAsNothing() {
        QFETCH(QString, text);
        frmPurchase2Form& f = frmPurchase2();
        f.Show();
        for (int i = 0; i <= 9; ++i)
            f.txtPurchInfo[i]->setText(text);
        f.txtPurchInfo[7]->setText(QStringLiteral("50000"));
        QTest::mouseClick(f.cmdAuto, Qt::LeftButton);
        // The market value reads as 0, so Auto yields $0.00.
        QCOMPARE(f.txtPurchInfo[8]->text(), QStringLiteral("$0.00"));
        QTest::mouseClick(f.cmdCalc, Qt::LeftButton);
        // The low profit is 0 − 50000, shown in parentheses as a negative. The high bid of 0 is
        // not below zero, so no warning is expected.
        QCOMPARE(f.lblPurchInfo[2]->caption(), QStringLiteral("($50,000.00)"));
        QCOMPARE(f.lblPurchInfo[3]->caption(), QStringLiteral("$0.00"));
        QVERIFY(f.lblDoNot->isHidden());
        // Reading unparseable text must not record any failure in the test environment.
        QVERIFY(env().failures.isEmpty());
    }
};

RZ_TEST_MAIN(BidsTest)
#include "tst_bids.moc"
