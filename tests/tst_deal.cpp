// The deal worksheet typed into as the investor does: what each box checks,
// when it recalculates, how it looks when left, the realtor commission and
// the address filter.
#include "app/form1.h"
#include "app/mdiform1.h"
#include "app/startup.h"
#include "app/variables.h"
#include "support/app_fixture.h"
#include "support/test_env.h"

#include <QApplication>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// The message every checked money box shows when its text is not a number; tests compare the shown
// messages to it exactly.
const QString kRefused = QStringLiteral("Please enter a numeric value");
// The text of the classic run-time error 6 box; overflowing totals show it once for each failed
// event, so tests count it against the logged failures.
const QString kOverflow = QStringLiteral("Run-time error '6':\n\nOverflow");

// Finds a worksheet box by its object name through the fixture, so data rows can name boxes as
// strings.
TextBox* box(const QString& name) { return test::form1Box(name); }

using test::enter;

// Every figure the grand total writes, as texts.
QStringList totals() {
    // Seven figures in a fixed order: rehab total, contingency, pre-pay, utilities, carry cost,
    // total investment and profit. Some are label captions and some are box texts.
    Form1Form& f = Form1();
    return {f.lblRehabTotal->caption(),    f.txtContingency->text(),  f.lblPrePay->caption(),
            f.lblUtilitiesCost->caption(), f.lblCarryCost->caption(), f.lblTotalInvestment->caption(),
            f.txtProfit->text()};
}

// Accepts a text only if vb::isNumeric takes it and it starts with "$", or with "($" as a negative
// amount does. So "$1,250.50" and "($25.00)" pass, while "1250.5" or an empty text fails.
bool allCurrency(const QStringList& texts) {
    for (const QString& t : texts)
        if (!vb::isNumeric(t) || !(t.startsWith(QLatin1Char('$')) || t.startsWith(QStringLiteral("($"))))
            return false;
    return true;
}

// The profit box is the figure most rows check after an edit.
QString profit() { return Form1().txtProfit->text(); }

} // namespace

// Each slot runs on the fixture's program and checks form state, shown messages and logged
// failures through env().
class DealTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    void startingState() {
        Form1Form& f = Form1();
        QCOMPARE(f.txtAddress->text(), QStringLiteral("Address"));
        for (const char* name : {"txtAsking", "txtMarketValue", "txtPurchase", "txtMortgagePayment", "txtClosingCost",
                                 "txtSaleCost", "txtTitleIns", "txtHomeWarranty", "txtInvestor", "txtAssign",
                                 "txtPayoffLiens", "txtPayoff1st", "txtPayoff2nd", "txtTaxes", "txtHOA", "txtHOIns"}) {
            TextBox* b = box(QString::fromLatin1(name));
            QCOMPARE(b->text(), QStringLiteral("0"));
            // The flag is tested with a bit-and because the alignment may carry a vertical flag as
            // well.
            QVERIFY2(b->alignment() & Qt::AlignRight, name);
            QVERIFY2(b->tabStop() && !b->locked(), name);
        }
        QCOMPARE(f.chkUsePercentage->value(), 0);
        QCOMPARE(f.txtPercent->text(), QStringLiteral("6"));
        // The percent box is disabled and out of the tab order until the commission check box is
        // set.
        QVERIFY(!f.txtPercent->isEnabled() && !f.lblPercent->isEnabled() && !f.txtPercent->tabStop());
        QVERIFY(f.txtContingency->locked() && !f.txtContingency->tabStop());
        // Both day boxes are locked, but only txtTotalDays takes a tab stop; tabOrder relies on
        // this.
        QVERIFY(f.txtTotalDays->locked() && f.txtTotalDays->tabStop());
        QVERIFY(f.txtDaysTotal->locked() && !f.txtDaysTotal->tabStop());
        QCOMPARE(f.txtAddDays->text(), QStringLiteral("0"));
        // Save stays disabled until a recalculation enables it, so the slots below use it to tell
        // whether CalcTotal ran.
        QVERIFY(!f.mSave->enabled());
    }

    // When each money box brings the totals up to date. With ten days to
    // sell the utilities are $25.00, so the profit starts at ($25.00); the
    // box then gets 12 typed into it.
    void moneyBoxesRecalculate_data() {
        // Columns: the box, whether entering it recalculates, the profit right after "12" is
        // typed, the profit after moving to another box, and whether a write by code recalculates.
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("recalcOnEntry");
        QTest::addColumn<QString>("afterTyping");
        QTest::addColumn<QString>("afterEnteringAnother");
        QTest::addColumn<bool>("recalcOnCodeWrite");
        // With no cost entered the profit is ($25.00). A cost of 12 adds to the loss: 25 + 12 =
        // 37, so ($37.00).
        const QString base = QStringLiteral("($25.00)"), cost = QStringLiteral("($37.00)");
        // Key release.
        QTest::newRow("market value") << "txtMarketValue" << true << "($13.00)" << "($13.00)" << false;
        QTest::newRow("purchase") << "txtPurchase" << true << cost << cost << false;
        QTest::newRow("closing cost") << "txtClosingCost" << true << cost << cost << false;
        QTest::newRow("cost to sell") << "txtSaleCost" << true << cost << cost << false;
        QTest::newRow("exit cost") << "txtTitleIns" << true << cost << cost << false;
        QTest::newRow("home warranty") << "txtHomeWarranty" << true << cost << cost << false;
        QTest::newRow("investor") << "txtInvestor" << true << cost << cost << false;
        QTest::newRow("fees") << "txtAssign" << true << cost << cost << false;
        QTest::newRow("HOA") << "txtHOA" << true << cost << cost << false;
        QTest::newRow("insurance") << "txtHOIns" << true << cost << cost << false;
        // Every change.
        QTest::newRow("liens") << "txtPayoffLiens" << true << cost << cost << true;
        QTest::newRow("1st mortgage") << "txtPayoff1st" << true << cost << cost << true;
        QTest::newRow("2nd mortgage") << "txtPayoff2nd" << true << cost << cost << true;
        // Key press: one key behind.
        QTest::newRow("city/county tax") << "txtTaxes" << true << "($26.00)" << cost << false;
        // Only on entering a box: 12 a day over ten days.
        QTest::newRow("daily mortgage") << "txtMortgagePayment" << true << base << "($145.00)" << false;
        // Never.
        QTest::newRow("asking") << "txtAsking" << false << base << base << false;
    }
    // Each row runs three stages in turn: a write by code, typing into the box, and letters typed
    // afterwards.
    void moneyBoxesRecalculate() {
        QFETCH(QString, name);
        QFETCH(bool, recalcOnEntry);
        QFETCH(QString, afterTyping);
        QFETCH(QString, afterEnteringAnother);
        QFETCH(bool, recalcOnCodeWrite);
        Form1Form& f = Form1();
        TextBox* b = box(name);
        // The neighbour to move to must be another box. For txtHOIns it is txtHOA, and for every
        // other row it is txtHOIns.
        TextBox* other = name == QLatin1String("txtHOIns") ? f.txtHOA : f.txtHOIns;

        // Ten days to sell sets the base loss that every row's expected profit is counted from.
        f.txtAddDays->setText(QStringLiteral("10"));
        QCOMPARE(profit(), QStringLiteral("($25.00)"));

        // A write by code runs only the change handler.
        f.mSave->setEnabled(false);
        b->setText(QStringLiteral("12"));
        QCOMPARE(f.mSave->enabled(), recalcOnCodeWrite);
        // Writing "0" back and recalculating resets the totals, so the typing stage starts from
        // the base loss again.
        b->setText(QStringLiteral("0"));
        f.CalcTotal();

        // Starting from the address box makes entering b a real focus change, so its entry handler
        // fires.
        enter(f.txtAddress);
        f.mSave->setEnabled(false);
        enter(b);
        QCOMPARE(activeControl(), static_cast<QWidget*>(b));
        QCOMPARE(f.mSave->enabled(), recalcOnEntry);
        // Entering a box selects its whole text, so the typed "12" replaces the "0" instead of
        // adding to it.
        QCOMPARE(b->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(b, QStringLiteral("12"));
        QCOMPARE(b->text(), QStringLiteral("12"));
        QCOMPARE(profit(), afterTyping);

        enter(other);
        // Leaving a checked money box rewrites its text as currency.
        QCOMPARE(b->text(), QStringLiteral("$12.00"));
        QCOMPARE(profit(), afterEnteringAnother);
        QVERIFY(allCurrency(totals()));

        // Letters: the message and "0", except in the asking price, which
        // takes any text and keeps it when left.
        enter(b);
        QTest::keyClicks(b, QStringLiteral("x"));
        if (name == QLatin1String("txtAsking")) {
            QVERIFY(env().ui.messages().isEmpty());
            enter(other);
            QCOMPARE(b->text(), QStringLiteral("x"));
        } else {
            QCOMPARE(env().ui.messages(), QStringList{kRefused});
            QCOMPARE(env().ui.shown.first().style, int(vbOKOnly));
            QCOMPARE(env().ui.shown.first().title, QStringLiteral("Rarizarez"));
            QCOMPARE(b->text(), QStringLiteral("0"));
            // A refused entry also sets the shared IsNumber flag back to vb::True once "0" is
            // written back.
            QCOMPARE(vars().IsNumber, vb::True);
        }
        QVERIFY(allCurrency(totals()));
    }

    // Whatever lands in a checked box, typed or pasted: the message where
    // the text is not a number, "0" after it, and totals that stay money.
    void badInput_data() {
        // The refused column is true for every text that is not a number and false for 1e308,
        // which is a number but overflows the totals.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("input");
        QTest::addColumn<bool>("refused");
        const QStringList boxes = {"txtMarketValue",  "txtPurchase",    "txtMortgagePayment", "txtClosingCost",
                                   "txtSaleCost",     "txtTitleIns",    "txtHomeWarranty",    "txtInvestor",
                                   "txtAssign",       "txtPayoffLiens", "txtPayoff1st",       "txtPayoff2nd",
                                   "txtTaxes",        "txtHOA",         "txtHOIns",           "txtAddDays",
                                   "txtTotalDays",    "txtPercent"};
        // The pasted row is ten thousand digits ending in a letter, so one long paste must still
        // be refused as a whole.
        const QList<QPair<QString, QString>> inputs = {
            {"empty", ""},   {"point", "."},     {"minus", "-"},
            {"dollar", "$"}, {"letters", "abc"}, {"pasted 10000", QString(10000, QLatin1Char('7')) + "x"},
        };
        for (const QString& b : boxes) {
            for (const auto& in : inputs)
                QTest::newRow(qPrintable(b + " " + in.first)) << b << in.second << true;
            // 1e308 passes the check, but any product with it goes past the largest double, so
            // this row tests the overflow path.
            QTest::newRow(qPrintable(b + " 1e308")) << b << "1e308" << false;
        }
    }
    // Each row writes one input into one box and checks the messages, the box text and that the
    // totals stay money.
    void badInput() {
        QFETCH(QString, name);
        QFETCH(QString, input);
        QFETCH(bool, refused);
        Form1Form& f = Form1();
        // The percent box is disabled until commission is on, so it is set first to let the box
        // take input.
        if (name == QLatin1String("txtPercent"))
            f.chkUsePercentage->setValue(CheckBox::Checked);
        TextBox* b = box(name);
        // Locked boxes cannot be typed into; a write by code still runs their change handler.
        if (b->locked()) {
            // Only the program writes here.
            b->setText(input);
        } else {
            enter(b);
            b->selectAll();
            // insert() over a full selection puts the text in all at once, as a paste does,
            // instead of one key at a time.
            b->insert(input); // as a paste
        }
        // An edit whose totals overflow says so, once for each failed event.
        QStringList messages = env().ui.messages();
        // Overflow messages are taken out and counted apart, because how many appear depends on
        // how many events failed.
        const qsizetype overflows = messages.removeAll(kOverflow);
        QCOMPARE(messages, refused ? QStringList{kRefused} : QStringList());
        QCOMPARE(overflows, env().failures.size());
        if (refused)
            QCOMPARE(b->text(), QStringLiteral("0"));
        else if (b != f.txtTotalDays) // the sum of the rooms' days writes over it
            QCOMPARE(b->text(), input);
        // An amount whose products pass the largest number overflows, as
        // arithmetic did on the old platform: the totals keep their last
        // money texts rather than show a false figure.
        try {
            // A direct call is not an event boundary, so an overflow reaches the test as
            // RuntimeError 6 instead of being logged.
            f.CalcTotal();
        } catch (const RuntimeError& e) {
            QVERIFY(!refused);
            QCOMPARE(e.number(), 6);
        }
        // Moving to another box runs the leave handler, which must also leave every total as a
        // money text.
        enter(name == QLatin1String("txtHOIns") ? f.txtHOA : f.txtHOIns);
        QVERIFY2(allCurrency(totals()), qPrintable(totals().join(QLatin1Char(' '))));
        QVERIFY(isRunning());
        // The overflows logged by this row are expected, so they are removed from the failures
        // before the fixture checks them.
        if (!refused)
            env().failures.removeIf([](const QString& line) { return line.contains(QLatin1String("Overflow")); });
    }

    // Amounts beyond any sum overflow: the user's edit is logged as the
    // overflow it is, the totals keep money texts and the program goes on.
    void hugeAmountsInSeveralBoxes() {
        Form1Form& f = Form1();
        for (TextBox* b : {f.txtPurchase, f.txtClosingCost, f.txtHOA})
            b->setText(QStringLiteral("1.7e308"));
        // A huge negative market value together with the huge costs keeps any sum of the figures
        // from staying in range.
        f.txtMarketValue->setText(QStringLiteral("-1.7e308"));
        enter(f.txtHOIns);
        QVERIFY2(allCurrency(totals()), qPrintable(totals().join(QLatin1Char(' '))));
        // Entering txtHOIns runs events that overflow, so at least one failure must have been
        // logged.
        QVERIFY(!env().failures.isEmpty());
        // The user sees each failed event as the classic run-time error box.
        QCOMPARE(env().ui.messages(), QStringList(env().failures.size(), kOverflow));
        for (const QString& failure : std::as_const(env().failures))
            QVERIFY2(failure.contains(QLatin1String("Overflow")), qPrintable(failure));
        // Clearing the expected failures keeps the fixture from seeing them as errors.
        env().failures.clear();
        QVERIFY(isRunning());
    }

    void leavingPurchaseShowsMoneyAndRecalculates() {
        Form1Form& f = Form1();
        enter(f.txtPurchase);
        QTest::keyClicks(f.txtPurchase, QStringLiteral("150000"));
        // The key release handler recalculates while typing, so the total already shows the
        // purchase price.
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$150,000.00"));
        // Into a box that does not recalculate on entry: the total
        // investment is still the full sum, not the purchase price alone.
        f.txtTaxes->setText(QStringLiteral("5"));
        enter(f.txtAddress);
        QCOMPARE(f.txtPurchase->text(), QStringLiteral("$150,000.00"));
        // Leaving the purchase box recalculates and picks up the tax written earlier: 150,000 + 5
        // = 150,005.
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$150,005.00"));
    }

    void realtorCommission() {
        Form1Form& f = Form1();
        enter(f.txtMarketValue);
        QTest::keyClicks(f.txtMarketValue, QStringLiteral("150000"));
        enter(f.txtPurchase);
        QCOMPARE(f.txtMarketValue->text(), QStringLiteral("$150,000.00"));

        // A real click runs the click handler, which turns the commission on.
        QTest::mouseClick(f.chkUsePercentage, Qt::LeftButton);
        QCOMPARE(f.chkUsePercentage->value(), 1);
        // Six percent of the $150,000.00 market value is $9,000.00, written into the sale cost,
        // which then becomes read-only.
        QCOMPARE(f.txtSaleCost->text(), QStringLiteral("$9,000.00"));
        QVERIFY(f.txtSaleCost->locked());
        QVERIFY(f.txtPercent->isEnabled() && f.lblPercent->isEnabled());
        // 150,000 - 9,000 = 141,000, the profit with no other costs.
        QCOMPARE(profit(), QStringLiteral("$141,000.00"));

        enter(f.txtPercent);
        QTest::keyClicks(f.txtPercent, QStringLiteral("7"));
        // After typing, the percent box sets the sale cost to 7% of 150,000 as the plain number
        // 10500, without money formatting.
        QCOMPARE(f.txtSaleCost->text(), QStringLiteral("10500"));
        // 150,000 - 10,500 = 139,500.
        QCOMPARE(profit(), QStringLiteral("$139,500.00"));

        // Leaving the market value box reformats the sale cost as currency.
        enter(f.txtMarketValue);
        enter(f.txtPurchase);
        QCOMPARE(f.txtSaleCost->text(), QStringLiteral("$10,500.00"));

        QTest::mouseClick(f.chkUsePercentage, Qt::LeftButton);
        QCOMPARE(f.chkUsePercentage->value(), 0);
        // Turning the commission off clears the sale cost to $0.00 and unlocks it, so the profit
        // becomes the full market value.
        QCOMPARE(f.txtSaleCost->text(), QStringLiteral("$0.00"));
        QVERIFY(!f.txtSaleCost->locked());
        QVERIFY(!f.txtPercent->isEnabled() && !f.lblPercent->isEnabled());
        QCOMPARE(profit(), QStringLiteral("$150,000.00"));

        // The percent written by code, commission off, still sets the cost.
        f.txtPercent->setText(QStringLiteral("5"));
        // Five percent of 150,000 is 7500, again written without formatting.
        QCOMPARE(f.txtSaleCost->text(), QStringLiteral("7500"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void addressFilter_data() {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<bool>("refused");
        // Every character in this list must be refused when typed into the address.
        for (const char* c : {"#", "!", "\"", "$", "%", "&", "'", "(", ")", "*", ",", ".", "/", ":", ";", "<", "=",
                              ">", "?", "@", "[", "\\", "]", "^", "`", "{", "|", "}", "~"})
            QTest::newRow(c) << QString::fromLatin1(c) << true;
        // The hyphen, underscore, plus, a letter, a digit and a space are all allowed.
        for (const char* c : {"-", "_", "+", "a", "7", " "})
            QTest::newRow(c) << QString::fromLatin1(c) << false;
    }
    void addressFilter() {
        QFETCH(QString, typed);
        QFETCH(bool, refused);
        Form1Form& f = Form1();
        f.txtAddress->setText(QStringLiteral("12 Main St"));
        enter(f.txtAddress);
        // Entering the address selects its whole text; putting the cursor after "12" removes the
        // selection, so a typed key would be inserted there.
        QCOMPARE(f.txtAddress->selectedText(), QStringLiteral("12 Main St"));
        f.txtAddress->setCursorPosition(2);
        QTest::keyClicks(f.txtAddress, typed);
        if (refused) {
            QCOMPARE(env().ui.beeps, 1);
            QCOMPARE(env().ui.messages(), QStringList{QStringLiteral("Do not use Special Characters")});
            QCOMPARE(env().ui.shown.first().style, int(vbOKOnly));
            // A refused key is not inserted at the cursor. The test expects the text to end with
            // one space after "St".
            QCOMPARE(f.txtAddress->text(), QStringLiteral("12 Main St "));
        } else {
            QCOMPARE(env().ui.beeps, 0);
            QVERIFY(env().ui.messages().isEmpty());
            // An allowed key goes in at the cursor, between "12" and " Main St".
            QCOMPARE(f.txtAddress->text(), QStringLiteral("12") + typed + QStringLiteral(" Main St"));
        }
    }

    void pastedAddressIsTakenWhole() {
        Form1Form& f = Form1();
        enter(f.txtAddress);
        // The filter works on key presses, so a paste keeps characters the keyboard would refuse.
        f.txtAddress->insert(QStringLiteral("1/2 Elm #3, Apt. 4"));
        QCOMPARE(f.txtAddress->text(), QStringLiteral("1/2 Elm #3, Apt. 4"));
        QCOMPARE(env().ui.beeps, 0);
        QVERIFY(env().ui.messages().isEmpty());
    }

    // What the project files rely on: a restored text, then its leave
    // handler, run by name.
    void leaveHandlersReformatRestoredTexts() {
        Form1Form& f = Form1();
        // Runs a box's leave handler by window and name, without moving the focus, as restoring a
        // saved project does.
        auto leave = [](const char* name) { runLeave(ref("Form1", name)); };
        f.txtClosingCost->setText(QStringLiteral("1250.5   "));
        // Leaving trims the trailing spaces and formats 1250.5 as $1,250.50.
        leave("txtClosingCost");
        QCOMPARE(f.txtClosingCost->text(), QStringLiteral("$1,250.50"));
        f.txtAsking->setText(QStringLiteral("call agent"));
        leave("txtAsking");
        QCOMPARE(f.txtAsking->text(), QStringLiteral("call agent"));
        f.txtAssign->setText(QStringLiteral("125.50"));
        // A write by code to txtAssign does not recalculate, so the total investment is still
        // $0.00 until the box is left.
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$0.00"));
        leave("txtAssign");
        QCOMPARE(f.txtAssign->text(), QStringLiteral("$125.50"));
        f.txtMarketValue->setText(QStringLiteral("200000"));
        leave("txtMarketValue");
        QCOMPARE(f.txtMarketValue->text(), QStringLiteral("$200,000.00"));
        // 200,000 - 1,250.50 - 125.50 = 198,624.
        QCOMPARE(profit(), QStringLiteral("$198,624.00"));
    }

    // Tabs from the address until the focus comes back to it, recording every control it reaches.
    void tabOrder() {
        Form1Form& f = Form1();
        enter(f.txtAddress);
        QStringList path;
        // Eighty steps is more than the expected path, so the loop still ends if the focus never
        // returns to the address.
        for (int i = 0; i < 80; ++i) {
            path << QApplication::focusWidget()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            if (QApplication::focusWidget() == f.txtAddress)
                break;
        }
        // The fixed order the investor tabs through the worksheet; only these names are compared,
        // so other focusable controls in the path do not matter.
        QStringList expected = {"txtAddress",   "txtAsking",      "txtMarketValue", "txtPurchase",
                                "txtMortgagePayment", "txtClosingCost", "txtSaleCost", "chkUsePercentage",
                                "txtTitleIns",  "txtHomeWarranty", "txtInvestor",   "txtAssign",
                                "txtPayoffLiens", "txtPayoff1st",  "txtPayoff2nd",  "txtTaxes",
                                "txtHOA",       "txtHOIns",       "txtSubdiv",      "txtYB",
                                "txtType",      "txtTSF",         "txtHSF",         "txtFSF",
                                "txt1st",       "txt2nd",         "txtBase",        "txtExtra",
                                "txtGarage",    "txtLand",        "txtLastSale",    "txtLastSaleAmt",
                                "txtTaxValue"};
        // The four MLS rows are a control array whose members are named with their index, such as
        // "txtMLS(0)".
        for (int row = 0; row < 4; ++row)
            for (const char* c :
                 {"txtMLS", "txtMLSAddress", "txtMLSsf", "txtMLSPrice", "txtMLSDate", "txtMLSDOM", "chkMLSUpdated"})
                expected << QStringLiteral("%1(%2)").arg(QString::fromLatin1(c)).arg(row);
        expected << "cmdLookup" << "cmdDeeds" << "cmdMLS" << "cmdMaps" << "txtTotalDays" << "txtAddDays"
                 << "cmdLoadPic" << "cmdErasePic";
        // Keeps the path's names that are in the expected list, in the order they were reached.
        QStringList ours;
        for (const QString& n : path)
            if (expected.contains(n))
                ours << n;
        QCOMPARE(ours, expected);
        // These controls are locked or have no tab stop, so Tab must never reach them.
        for (const char* skipped : {"txtPercent", "txtContingency", "txtDaysTotal", "txtTaxValue20", "txtTitle"})
            QVERIFY2(!path.contains(QString::fromLatin1(skipped)), skipped);
        // Moving through the boxes with Tab asks nothing.
        QVERIFY(env().ui.messages().isEmpty());
    }
};

RZ_TEST_MAIN(DealTest)
#include "tst_deal.moc"
