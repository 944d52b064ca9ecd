// The kitchen window on the running program: its lines, choices and total,
// and what reaches the main window.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "rooms/kitchen.h"
#include "support/app_fixture.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QApplication>
#include <QAbstractButton>
#include <QToolButton>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Every refusal in this file is checked against this exact text, shown in a box titled
// "Rarizarez".
const QString kMessage = QStringLiteral("Please enter a numeric value");

// Shortcuts to the kitchen window, a text box found by its object name, and the count that
// lines().calculations(0) reports, which tests read before and after an edit to learn how many
// recalculations it started.
frmKitchenForm& k() { return frmKitchen(); }
TextBox* kbox(const QString& name) { return k().findChild<TextBox*>(name); }
long calcs() { return k().lines().calculations(0); }
// Element 0 of lblKitchenTotal is the kitchen's own total; the main window shows the same amount
// in its element 1.
QString kitchenTotal() { return k().lblKitchenTotal[0]->caption(); }

using test::setPrice;

} // namespace

// Drives the kitchen window through the program fixture: it sets prices on the pricing window,
// types into boxes, ticks choices and clicks arrows, then checks line totals, the kitchen total,
// the days and what Form1 shows.
class KitchenTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    // The fixed state after start-up; option 5 of optKitCounter is the counter choice that other
    // tests return to for "no counter".
    void startUpLeavesAnEmptyKitchen() {
        frmKitchenForm& w = k();
        QCOMPARE(w.caption(), QStringLiteral("Zoved Edidez - Kitchen"));
        QVERIFY(w.optKitCounter[5]->value());
        QCOMPARE(w.txtCounterTotal->text(), QStringLiteral("0"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$0.00"));
        QCOMPARE(Form1().lblKitchenTotal[1]->caption(), QStringLiteral("$0.00"));
        // The hand-over has written the price list's prices.
        QCOMPARE(w.lblKitPaintCost->caption(), QStringLiteral("24.00"));
        // Prices appear as the price list's own text: baseboard "0.5" and crown "4" are not
        // reformatted to two decimals, unlike paint.
        QCOMPARE(w.lblKitBaseboardCost->caption(), QStringLiteral("0.5"));
        QCOMPARE(w.lblKitCrownCost->caption(), QStringLiteral("4"));
        QCOMPARE(w.lblKitChairCost->caption(), QStringLiteral("2.25"));
        QCOMPARE(w.lblKitFloorCost->caption(), QStringLiteral("0.00"));
        // Untouched lines keep their design texts.
        QCOMPARE(w.txtHood->text(), QStringLiteral("$0.00"));
        QCOMPARE(w.txtKitWindowCost[2]->text(), QStringLiteral("0"));
        QCOMPARE(w.txtKitAddCabinetsCost->text(), QStringLiteral("0"));
        // The start-up's calculations have written the line totals.
        QCOMPARE(w.txtKitBaseboardCost->text(), QStringLiteral("0.00"));
        QCOMPARE(w.txtMiscDescript->text(), QStringLiteral("Enter Description"));
        QCOMPARE(w.txtMiscDescript->maxLength(), 50);
        // Control-array members are named with their index in parentheses, so findChild needs
        // names like "txtKitWindowCost(2)".
        QCOMPARE(w.txtKitWindowCost[2]->objectName(), QStringLiteral("txtKitWindowCost(2)"));
        // No cabinet choice yet: doors and drawers open, replacement closed.
        QVERIFY(w.txtKitCabDoor->isEnabled());
        QVERIFY(w.UDKitCabDrawer->isEnabled());
        QVERIFY(!w.txtCabReplaceCost->isEnabled());
        // The paint cost is locked and skipped by Tab; the floor total is locked but still takes
        // focus, which userPricesTheKitchen relies on.
        QVERIFY(w.txtKitPaintCost->locked() && !w.txtKitPaintCost->tabStop());
        QVERIFY(w.txtFloorTotal->locked() && w.txtFloorTotal->tabStop());
        QCOMPARE(vars().KitchenDays, 0.0);
    }

    // Four covers at a price of 1.50 give 6.00. One edit starts exactly three calculations, and
    // the result reaches the kitchen total, Form1's copy, the rehab total and the enabled Save
    // menu.
    void outletCoversRunTheWholeChain() {
        setPrice(&frmPricingForm::txtGlobal, 13, QStringLiteral("1.50"));
        const long before = calcs();
        kbox(QStringLiteral("txtKitNumOutletCovers"))->setText(QStringLiteral("4"));
        QCOMPARE(kbox(QStringLiteral("txtKitTotalOutletCovers"))->text(), QStringLiteral("6.00"));
        QCOMPARE(calcs() - before, 3L);
        QCOMPARE(kitchenTotal(), QStringLiteral("$6.00"));
        QCOMPARE(Form1().lblKitchenTotal[1]->caption(), QStringLiteral("$6.00"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$6.00"));
        QVERIFY(Form1().mSave->enabled());
    }

    // Each row names a box, the text typed into it, the text the box should then hold, and whether
    // the refusal message appears.
    void refusedTexts_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message");
        QTest::newRow("empty cost box") << "txtOven" << "" << "0" << true;
        QTest::newRow("empty quantity box") << "txtKitFloorSF" << "" << "0" << true;
        QTest::newRow("point in cost box") << "txtFridge" << "." << "0" << true;
        QTest::newRow("point in quantity box") << "txtKitCrownLF" << "." << "0" << true;
        // A lone "$" is reset to "0" silently in cost boxes, but with the message in quantity and
        // days boxes.
        QTest::newRow("lone $ in cost box") << "txtOven" << "$" << "0" << false;
        QTest::newRow("lone $ in free amount") << "txtMiscExp" << "$" << "0" << false;
        QTest::newRow("lone $ in quantity box") << "txtKitCabDoor" << "$" << "0" << true;
        QTest::newRow("lone $ in days box") << "txtDays" << "$" << "0" << true;
        QTest::newRow("letters from code") << "txtMiscExp" << "abc" << "0" << true;
        QTest::newRow("empty days box") << "txtDays" << "" << "0" << true;
        // In the days box a lone "." is kept, with no message, as the start of a number still
        // being typed.
        QTest::newRow("point in days box waits") << "txtDays" << "." << "." << false;
        // A negative amount passes unchanged.
        QTest::newRow("negative amount") << "txtHood" << "-50" << "-50" << false;
        QTest::newRow("finishing total") << "txtKitTotalOutlets" << "x" << "0" << true;
    }
    void refusedTexts() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, message);
        TextBox* b = kbox(box);
        QVERIFY(b);
        // Typing "5" first makes a later reset to "0" visible, and clearing the ui log keeps that
        // first edit's messages out of the comparison.
        b->setText(QStringLiteral("5"));
        env().ui.clear();
        b->setText(text);
        QCOMPARE(b->text(), after);
        QCOMPARE(env().ui.messages(), message ? QStringList{kMessage} : QStringList{});
        if (message)
            QCOMPARE(env().ui.shown.first().title, QStringLiteral("Rarizarez"));
    }

    // Only the bad box goes back to "0"; the other three keep 10 each, so the total is 3 × 10 =
    // $30.00, and one message is shown.
    void oneWindowBoxIsResetAlone() {
        frmKitchenForm& w = k();
        for (int i = 0; i < 4; ++i)
            w.txtKitWindowCost[i]->setText(QStringLiteral("10"));
        w.txtKitWindowCost[2]->setText(QStringLiteral("ten"));
        QCOMPARE(w.txtKitWindowCost[2]->text(), QStringLiteral("0"));
        QCOMPARE(w.txtKitWindowCost[1]->text(), QStringLiteral("10"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$30.00"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
    }

    // Days go straight into vars().KitchenDays and Form1's total days: "." waits at 0, ".05" gives
    // 0.05, and an empty box resets to 0 with the single message.
    void daysReachTheMainWindow() {
        frmKitchenForm& w = k();
        w.txtDays->setText(QStringLiteral("."));
        QCOMPARE(vars().KitchenDays, 0.0);
        w.txtDays->setText(QStringLiteral(".05"));
        QCOMPARE(vars().KitchenDays, 0.05);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0.05"));
        w.txtDays->setText(QString());
        QCOMPARE(vars().KitchenDays, 0.0);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
    }

    void reformatOnLeaving() {
        frmKitchenForm& w = k();
        // "$1,250" is accepted and counted as 1250, so the two boxes give $2,500.00.
        w.txtOven->setText(QStringLiteral("$1,250"));
        w.txtHood->setText(QStringLiteral("$1,250"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$2,500.00"));
        // Leaving the oven box rewrites its text as a plain number with two decimals.
        w.txtOven->onLostFocus();
        QCOMPARE(w.txtOven->text(), QStringLiteral("1250.00"));
        // The hood keeps its text.
        QVERIFY(!w.txtHood->onLostFocus);
        QVERIFY(!w.txtMiscExp->onLostFocus);
        // Leaving an untouched re-formatting box turns "$0.00" into "0.00".
        const long before = calcs();
        // Leaving the sink box starts one recalculation even when nothing was typed.
        w.txtKitSink->onLostFocus();
        QCOMPARE(w.txtKitSink->text(), QStringLiteral("0.00"));
        QCOMPARE(calcs() - before, 1L);
    }

    // Each row gives the check box, its amount box, whether the price sits in the global list or
    // the kitchen list, the price row, and the text left after unticking.
    void tickLines_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("global");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("cleared");
        QTest::newRow("hood") << "chkHood" << "txtHood" << false << 17 << "$0.00";
        QTest::newRow("faucet") << "chkKitFaucet" << "TxtKitFaucet" << false << 11 << "$0.00";
        QTest::newRow("sink") << "chkKitSink" << "txtKitSink" << false << 10 << "$0.00";
        QTest::newRow("microwave") << "chkMicrowave" << "txtMicrowave" << false << 12 << "$0.00";
        QTest::newRow("oven") << "chkOven" << "txtOven" << false << 13 << "$0.00";
        QTest::newRow("dish washer") << "chkDishWasher" << "txtDishWasher" << false << 14 << "$0.00";
        QTest::newRow("refrigerator") << "chkFridge" << "txtFridge" << false << 15 << "$0.00";
        QTest::newRow("add cabinets") << "chkAddCabinets" << "txtKitAddCabinetsCost" << false << 18 << "$0.00";
        QTest::newRow("lights") << "chkKitLight" << "txtKitLightCost" << false << 7 << "$0.00";
        // Lines priced from the global list clear to "0.00"; those priced from the kitchen list
        // clear to "$0.00".
        QTest::newRow("paint doors") << "chkKitPaintDoors" << "txtKitPaintDoors" << true << 11 << "0.00";
        QTest::newRow("wallpaper") << "chkKitRemWallpaper" << "txtKitRemWallpaper" << true << 10 << "0.00";
    }
    void tickLines() {
        QFETCH(QString, check);
        QFETCH(QString, box);
        QFETCH(bool, global);
        QFETCH(int, row);
        QFETCH(QString, cleared);
        // A price text not in the line format arrives as it is.
        setPrice(global ? &frmPricingForm::txtGlobal : &frmPricingForm::txtKitchen, row, QStringLiteral("250"));
        auto* c = k().findChild<CheckBox*>(check);
        c->setValue(CheckBox::Checked);
        QCOMPARE(kbox(box)->text(), QStringLiteral("250"));
        // The lights count only with a count; every other line counts at once.
        QCOMPARE(kitchenTotal(), check == QLatin1String("chkKitLight") ? QStringLiteral("$0.00") : QStringLiteral("$250.00"));
        c->setValue(CheckBox::Unchecked);
        QCOMPARE(kbox(box)->text(), cleared);
        QCOMPARE(kitchenTotal(), QStringLiteral("$0.00"));
    }

    // The first four counter options use kitchen price rows 0 to 3; tile, option 4, uses row 16.
    void counterChoice_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("row");
        QTest::newRow("granite") << 0 << 0;
        QTest::newRow("corian") << 1 << 1;
        QTest::newRow("sile stone") << 2 << 2;
        QTest::newRow("laminate") << 3 << 3;
        QTest::newRow("tile") << 4 << 16;
    }
    void counterChoice() {
        QFETCH(int, index);
        QFETCH(int, row);
        setPrice(&frmPricingForm::txtKitchen, row, QStringLiteral("1234"));
        // Choosing a counter copies its price into txtCounterTotal and clears option 5.
        k().optKitCounter[index]->setValue(true);
        QCOMPARE(k().txtCounterTotal->text(), QStringLiteral("1234"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$1,234.00"));
        QVERIFY(!k().optKitCounter[5]->value());
        // Going back to option 5 writes "0" and takes the counter out of the total.
        k().optKitCounter[5]->setValue(true);
        QCOMPARE(k().txtCounterTotal->text(), QStringLiteral("0"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$0.00"));
    }

    // Each floor option uses the global price row with its own index.
    void floorChoice_data() {
        QTest::addColumn<int>("index");
        QTest::newRow("laminate") << 0;
        QTest::newRow("hardwood") << 1;
        QTest::newRow("tile") << 2;
        QTest::newRow("linolium") << 3;
    }
    void floorChoice() {
        QFETCH(int, index);
        setPrice(&frmPricingForm::txtGlobal, index, QStringLiteral("3.1"));
        // The area is typed before the floor is chosen, so choosing the floor alone must
        // recalculate: 12.5 × 3.1 = 38.75.
        k().txtKitFloorSF->setText(QStringLiteral("12.5"));
        k().optKitFloor[index]->setValue(true);
        QCOMPARE(k().lblKitFloorCost->caption(), QStringLiteral("3.1"));
        QCOMPARE(vars().KitFloorPrice, 3.1);
        QCOMPARE(k().txtFloorTotal->text(), QStringLiteral("38.75"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$38.75"));
        // A name in another case matches nothing but still reads the label back.
        vars().KitFloorPrice = 0;
        // "Laminate" differs in case from the name the code matches, so no price is copied, yet
        // KitFloorPrice is still read back from the label as 3.1.
        k().KitVariables(QStringLiteral("Laminate"), QString());
        QCOMPARE(k().lblKitFloorCost->caption(), QStringLiteral("3.1"));
        QCOMPARE(vars().KitFloorPrice, 3.1);
    }

    // Refacing reads door and drawer prices from kitchen rows 9 and 6; repainting reads rows 8 and
    // 5.
    void cabinetChoice_data() {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("doorRow");
        QTest::addColumn<int>("drawerRow");
        QTest::newRow("reface") << 0 << 9 << 6;
        QTest::newRow("repaint") << 1 << 8 << 5;
    }
    void cabinetChoice() {
        QFETCH(int, index);
        QFETCH(int, doorRow);
        QFETCH(int, drawerRow);
        frmKitchenForm& w = k();
        setPrice(&frmPricingForm::txtKitchen, doorRow, QStringLiteral("50"));
        setPrice(&frmPricingForm::txtKitchen, drawerRow, QStringLiteral("20"));
        // Counts are typed before the option is chosen: 12 doors × 50 = 600.00 and 8 drawers × 20
        // = 160.00, $760.00 together, with replacement left at "0" and closed.
        w.txtKitCabDoor->setText(QStringLiteral("12"));
        w.txtKitCabDrawer->setText(QStringLiteral("8"));
        w.optCabinets[index]->setValue(true);
        QCOMPARE(w.lblKitCabDoorCost->caption(), QStringLiteral("50"));
        QCOMPARE(w.lblKitCabDrawerCost->caption(), QStringLiteral("20"));
        QCOMPARE(vars().KitCabDoorPrice, 50.0);
        QCOMPARE(vars().KitCabDrawerPrice, 20.0);
        QCOMPARE(w.txtKitCabDoorTotal->text(), QStringLiteral("600.00"));
        QCOMPARE(w.txtKitCabDrawerTotal->text(), QStringLiteral("160.00"));
        QCOMPARE(w.txtCabReplaceCost->text(), QStringLiteral("0"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$760.00"));
        QVERIFY(!w.txtCabReplaceCost->isEnabled());
        QVERIFY(w.UDKitCabDoor->isEnabled());
    }

    void replacingCabinetsAndBack() {
        frmKitchenForm& w = k();
        // Option 2, replacement, takes its cost from kitchen row 4.
        setPrice(&frmPricingForm::txtKitchen, 4, QStringLiteral("8000.00"));
        w.txtKitCabDoor->setText(QStringLiteral("12"));
        w.txtKitCabDrawer->setText(QStringLiteral("8"));
        // Replacing zeroes both counts, disables the door and drawer controls and their totals,
        // and enables the replacement amount.
        w.optCabinets[2]->setValue(true);
        QCOMPARE(w.txtKitCabDoor->text(), QStringLiteral("0"));
        QCOMPARE(w.txtKitCabDrawer->text(), QStringLiteral("0"));
        QCOMPARE(w.txtCabReplaceCost->text(), QStringLiteral("8000.00"));
        QVERIFY(w.txtCabReplaceCost->isEnabled());
        for (QWidget* c : std::initializer_list<QWidget*>{w.txtKitCabDoor, w.UDKitCabDoor, w.txtKitCabDoorTotal,
                                                         w.txtKitCabDrawer, w.UDKitCabDrawer, w.txtKitCabDrawerTotal})
            QVERIFY(!c->isEnabled());
        QCOMPARE(kitchenTotal(), QStringLiteral("$8,000.00"));
        // Going back to refacing zeroes the replacement cost and reloads the door and drawer
        // prices, but the counts stay 0, so the kitchen total drops to $0.00.
        w.optCabinets[0]->setValue(true);
        QCOMPARE(w.txtKitCabDoor->text(), QStringLiteral("0"));
        QCOMPARE(w.txtCabReplaceCost->text(), QStringLiteral("0"));
        QCOMPARE(w.lblKitCabDoorCost->caption(), frmPricing().txtKitchen[9]->text());
        QCOMPARE(w.lblKitCabDrawerCost->caption(), frmPricing().txtKitchen[6]->text());
        QVERIFY(w.txtKitCabDoor->isEnabled());
        QCOMPARE(kitchenTotal(), QStringLiteral("$0.00"));
    }

    void arrowsStepTheUnitPrice() {
        frmKitchenForm& w = k();
        // The arrows step by the pricing window's increment, here .25.
        frmPricing().txtUDIncrement->setText(QStringLiteral(".25"));
        vars().KitCrownPrice = 1;
        w.lblKitCrownCost->setCaption(QStringLiteral("1.00"));
        // With a quantity below 1, or a text that does not begin with a number, an up click and a
        // down click leave the price at 1.00.
        for (const QString& below : {QStringLiteral("0"), QStringLiteral("0.75"), QStringLiteral("$5")}) {
            w.txtKitCrownLF->setText(below);
            w.UDKitCrown->onUpClick();
            w.UDKitCrown->onDownClick();
            QCOMPARE(w.lblKitCrownCost->caption(), QStringLiteral("1.00"));
        }
        // "$5" passes the box's test but begins with no number.
        QVERIFY(env().ui.messages().isEmpty());
        w.txtKitCrownLF->setText(QStringLiteral("1"));
        w.UDKitCrown->onUpClick();
        // With 1 foot an up click gives 1.00 + .25 = 1.25, and the line total follows at once.
        QCOMPARE(w.lblKitCrownCost->caption(), QStringLiteral("1.25"));
        QCOMPARE(w.txtKitCrownCost->text(), QStringLiteral("1.25"));
        for (int i = 0; i < 6; ++i)
            w.UDKitCrown->onDownClick();
        // Six down clicks from 1.25 take off 1.50, giving -0.25; the arrows allow a negative
        // price.
        QCOMPARE(w.lblKitCrownCost->caption(), QStringLiteral("-0.25"));
        QCOMPARE(vars().KitCrownPrice, -0.25);
        w.txtKitCrownLF->setText(QStringLiteral("3"));
        // 3 feet × -0.25 = -0.75, shown in the kitchen total in parentheses as ($0.75).
        QCOMPARE(w.txtKitCrownCost->text(), QStringLiteral("-0.75"));
        QCOMPARE(kitchenTotal(), QStringLiteral("($0.75)"));
        // The floor arrows need a floor of at least 1 square foot.
        w.txtKitFloorSF->setText(QStringLiteral("0.5"));
        // Half a square foot blocks the floor arrows, so the price stays 0; at 1 square foot one
        // click gives 0.25.
        w.UDKitFloor->onUpClick();
        QCOMPARE(vars().KitFloorPrice, 0.0);
        w.txtKitFloorSF->setText(QStringLiteral("1"));
        w.UDKitFloor->onUpClick();
        QCOMPARE(w.lblKitFloorCost->caption(), QStringLiteral("0.25"));
    }

    void paintKeepsItsCostUntilTheGallonsChange() {
        frmKitchenForm& w = k();
        // 2 × 24.00 = 48.00.
        w.txtKitPaintSF->setText(QStringLiteral("2"));
        QCOMPARE(w.txtKitPaintCost->text(), QStringLiteral("48.00"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$48.00"));
        // A new paint price handed over recalculates with the old paint cost.
        setPrice(&frmPricingForm::txtGlobal, 5, QStringLiteral("30"));
        // The hand-over writes the new 30.00 to the label, yet the line cost stays 48.00 and so
        // does the total.
        Form1().SetVariables();
        QCOMPARE(w.lblKitPaintCost->caption(), QStringLiteral("30.00"));
        QCOMPARE(w.txtKitPaintCost->text(), QStringLiteral("48.00"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$48.00"));
        // The arrow reads the new label: 30.00 + .25 = 30.25, and 2 × 30.25 = 60.50.
        w.UDKitPaint->onUpClick();
        QCOMPARE(w.lblKitPaintCost->caption(), QStringLiteral("30.25"));
        QCOMPARE(w.txtKitPaintCost->text(), QStringLiteral("60.50"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$60.50"));
        // A change in the gallons also uses the new price: 1 × 30.25.
        w.txtKitPaintSF->setText(QStringLiteral("1"));
        QCOMPARE(w.txtKitPaintCost->text(), QStringLiteral("30.25"));
    }

    void lightsCountByTheLeadingNumber() {
        frmKitchenForm& w = k();
        // The cost "$70.00" is read as 70. The count "1,000" counts only its leading 1, giving
        // 70.00; "2.5" gives 2.5 × 70 = 175.00.
        w.txtKitLightCost->setText(QStringLiteral("$70.00"));
        w.txtNumKitLights->setText(QStringLiteral("1,000"));
        QCOMPARE(w.txtKitLightTotal->text(), QStringLiteral("70.00"));
        w.txtNumKitLights->setText(QStringLiteral("2.5"));
        QCOMPARE(w.txtKitLightTotal->text(), QStringLiteral("175.00"));
    }

    void uncheckedTextsCountNothing() {
        frmKitchenForm& w = k();
        // Only the hood's 100 counts.
        w.txtHood->setText(QStringLiteral("100"));
        // The counter amount and the switch count take any text.
        w.txtCounterTotal->setText(QStringLiteral("granite"));
        // Neither box is checked, so "granite" and "a few" show no message and add nothing; the
        // switch line total stays 0.00.
        w.txtKitNumSwitches->setText(QStringLiteral("a few"));
        QCOMPARE(w.txtKitTotalSwitches->text(), QStringLiteral("0.00"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$100.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // The additional cabinets' amount is checked like a cost and counts as
    // soon as it is typed, not from the next recalculation.
    void additionalCabinetsCountAtOnce() {
        frmKitchenForm& w = k();
        // 100 + 500 = $600.00, reaching Form1 at once.
        w.txtHood->setText(QStringLiteral("100"));
        w.txtKitAddCabinetsCost->setText(QStringLiteral("500"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$600.00"));
        QCOMPARE(Form1().lblKitchenTotal[1]->caption(), QStringLiteral("$600.00"));
        // A lone "$" is treated like an empty cost: reset to "0" with no message, which drops the
        // total back to $100.00.
        w.txtKitAddCabinetsCost->setText(QStringLiteral("$"));
        QCOMPARE(w.txtKitAddCabinetsCost->text(), QStringLiteral("0"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$100.00"));
        QVERIFY(env().ui.messages().isEmpty());
        // Letters are refused with the message.
        w.txtKitAddCabinetsCost->setText(QStringLiteral("lots"));
        QCOMPARE(w.txtKitAddCabinetsCost->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        // Keeps its text on leaving.
        QVERIFY(!w.txtKitAddCabinetsCost->onLostFocus);
    }

    void userPricesTheKitchen() {
        frmKitchenForm& w = k();
        // Opened from the main window's room tabs.
        QCOMPARE(test::openRoomFromTab(QStringLiteral("Kitchen")), static_cast<Form*>(&w));
        QVERIFY(w.shownState());
        QCOMPARE(Form1().txtTitle->text(), QStringLiteral("KITCHEN"));
        using test::click;
        using test::focus;
        using test::retype;

        // Tile is floor option 2, so its price label shows global row 2.
        click(w.optKitFloor[2]);
        QVERIFY(w.optKitFloor[2]->value());
        QCOMPARE(w.lblKitFloorCost->caption(), frmPricing().txtGlobal[2]->text());
        focus(w.txtKitFloorSF);
        // 150 square feet give 300.00, which equals 150 × 2.
        retype(w.txtKitFloorSF, QStringLiteral("150"));
        QCOMPARE(w.txtKitFloorSF->text(), QStringLiteral("150"));
        QCOMPARE(w.txtFloorTotal->text(), QStringLiteral("300.00"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$300.00"));
        // Tab goes to the floor total, because that locked box still takes focus.
        QTest::keyClick(w.txtKitFloorSF, Qt::Key_Tab);
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.txtFloorTotal));

        // Ticking the oven copies its price: 500.00, which brings the total to $800.00.
        click(w.chkOven);
        QCOMPARE(w.chkOven->value(), int(CheckBox::Checked));
        QCOMPARE(w.txtOven->text(), QStringLiteral("500.00"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$800.00"));
        focus(w.txtOven);
        // The lone "$" of the first key becomes a selected "0", which the
        // next key replaces.
        retype(w.txtOven, QStringLiteral("$1,250"));
        // The comma stays while typing; the amount counts as 1250, so 300 + 1250 = $1,550.00.
        QCOMPARE(w.txtOven->text(), QStringLiteral("1,250"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$1,550.00"));
        // Tab runs the lost-focus reformat, and focus moves on to the dish washer check box.
        QTest::keyClick(w.txtOven, Qt::Key_Tab);
        QCOMPARE(w.txtOven->text(), QStringLiteral("1250.00"));
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.chkDishWasher));

        // Erasing "$0.00" key by key leaves a lone "$", which becomes "0".
        focus(w.txtHood);
        // The cursor goes to the end of "$0.00" with no selection.
        w.txtHood->end(false);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(w.txtHood, Qt::Key_Backspace);
        QCOMPARE(w.txtHood->text(), QStringLiteral("0"));

        focus(w.txtKitBaseboardLF);
        retype(w.txtKitBaseboardLF, QStringLiteral("10"));
        // A real mouse click on the up arrow raises the baseboard price by the .25 step from 0.5
        // to 0.75; 10 × 0.75 = 7.50, and 1,550 + 7.50 = $1,557.50.
        QTest::mouseClick(w.UDKitBaseboard->upButton(), Qt::LeftButton);
        QCOMPARE(w.lblKitBaseboardCost->caption(), QStringLiteral("0.75"));
        QCOMPARE(w.txtKitBaseboardCost->text(), QStringLiteral("7.50"));
        QCOMPARE(kitchenTotal(), QStringLiteral("$1,557.50"));
        QCOMPARE(Form1().lblKitchenTotal[1]->caption(), QStringLiteral("$1,557.50"));

        focus(w.txtDays);
        // Focusing the days box selects its "0", so the typed ".5" replaces it instead of adding
        // to it.
        QCOMPARE(w.txtDays->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(w.txtDays, QStringLiteral(".5"));
        QCOMPARE(vars().KitchenDays, 0.5);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0.5"));

        focus(w.txtMiscExp);
        retype(w.txtMiscExp, QStringLiteral("x"));
        // "x" is reset to "0" with exactly one message.
        QCOMPARE(w.txtMiscExp->text(), QStringLiteral("0"));
        QVERIFY(env().ui.messages() == QStringList{kMessage});
    }

    void fullKitchenReachesTheProfit() {
        frmKitchenForm& w = k();
        frmPricingForm& p = frmPricing();
        // Names a price cell as a member pointer to one of the pricing window's control arrays,
        // plus a row and its text.
        struct Price {
            ControlArray<TextBox> frmPricingForm::*rows;
            int row;
            const char* text;
        };
        const Price prices[] = {
            {&frmPricingForm::txtKitchen, 0, "3000.00"},  {&frmPricingForm::txtGlobal, 2, "2.00"},
            {&frmPricingForm::txtKitchen, 10, "220.00"},  {&frmPricingForm::txtKitchen, 11, "125.00"},
            {&frmPricingForm::txtKitchen, 12, "250.00"},  {&frmPricingForm::txtKitchen, 13, "500.00"},
            {&frmPricingForm::txtKitchen, 14, "500.00"},  {&frmPricingForm::txtKitchen, 15, "1000.00"},
            {&frmPricingForm::txtKitchen, 17, "200.00"},  {&frmPricingForm::txtKitchen, 7, "70.00"},
            {&frmPricingForm::txtKitchen, 9, "55.00"},    {&frmPricingForm::txtKitchen, 6, "40.00"},
            {&frmPricingForm::txtKitchen, 18, "2500.00"}, {&frmPricingForm::txtGlobal, 11, "10.00"},
            {&frmPricingForm::txtGlobal, 10, "150.00"},   {&frmPricingForm::txtGlobal, 12, "5.00"},
            {&frmPricingForm::txtGlobal, 13, "2.00"},     {&frmPricingForm::txtGlobal, 14, "5.00"},
            {&frmPricingForm::txtGlobal, 15, "2.00"},     {&frmPricingForm::txtGlobal, 16, "5.00"},
            {&frmPricingForm::txtGlobal, 5, "24.00"},     {&frmPricingForm::txtGlobal, 6, "0.50"},
            {&frmPricingForm::txtGlobal, 8, "4.00"},      {&frmPricingForm::txtGlobal, 7, "2.25"},
            {&frmPricingForm::txtGlobal, 9, "2.50"},      {&frmPricingForm::txtGlobal, 17, "10"},
        };
        // Writes every price into the pricing window, and then the hand-over copies them to the
        // kitchen window.
        for (const Price& pr : prices)
            (p.*pr.rows)[pr.row]->setText(QString::fromLatin1(pr.text));
        Form1().SetVariables();

        Form1Form& f = Form1();
        // A purchase of 100000, a market value of 180000, a mortgage payment of 30 and 20 added
        // days are the main-window inputs for the profit below.
        f.txtPurchase->setText(QStringLiteral("100000"));
        f.txtMarketValue->setText(QStringLiteral("180000"));
        f.txtMortgagePayment->setText(QStringLiteral("30"));
        f.txtAddDays->setText(QStringLiteral("20"));

        w.optKitCounter[0]->setValue(true);
        w.optKitFloor[2]->setValue(true);
        w.txtKitFloorSF->setText(QStringLiteral("150.5"));
        for (CheckBox* c : {w.chkKitSink, w.chkKitFaucet, w.chkMicrowave, w.chkOven, w.chkDishWasher, w.chkFridge,
                            w.chkHood, w.chkKitLight, w.chkAddCabinets, w.chkKitPaintDoors, w.chkKitRemWallpaper})
            c->setValue(CheckBox::Checked);
        w.txtNumKitLights->setText(QStringLiteral("3"));
        w.optCabinets[0]->setValue(true);
        w.txtKitCabDoor->setText(QStringLiteral("12"));
        w.txtKitCabDrawer->setText(QStringLiteral("8"));
        w.txtKitPaintSF->setText(QStringLiteral("3"));
        const char* windows[] = {"150", "150.25", "0", "99.99"};
        const char* blinds[] = {"65", "0", "0", "12.5"};
        for (int i = 0; i < 4; ++i) {
            w.txtKitWindowCost[i]->setText(QString::fromLatin1(windows[i]));
            w.txtWindowBlindsCost[i]->setText(QString::fromLatin1(blinds[i]));
        }
        w.txtKitBaseboardLF->setText(QStringLiteral("40"));
        w.txtKitCrownLF->setText(QStringLiteral("30"));
        w.txtKitChairLF->setText(QStringLiteral("20"));
        w.txtKitNumOutletCovers->setText(QStringLiteral("4"));
        w.txtKitNumOutlets->setText(QStringLiteral("3"));
        w.txtKitNumSwitchPlates->setText(QStringLiteral("2"));
        w.txtKitNumSwitches->setText(QStringLiteral("2"));
        w.txtNumKitCaulk->setText(QStringLiteral("3"));
        w.txtMiscExp->setText(QStringLiteral("123.45"));
        w.txtDays->setText(QStringLiteral("12.5"));

        // 150.5 × 2 = 301.00; 3 lights × 70 = 210; 12 doors × 55 = 660; 8 drawers × 40 = 320; 3
        // gallons × 24 = 72; moulding 40 × 0.5, 30 × 4 and 20 × 2.25; caulk 3 × 5.
        QCOMPARE(w.txtFloorTotal->text(), QStringLiteral("301.00"));
        QCOMPARE(w.txtKitLightTotal->text(), QStringLiteral("210.00"));
        QCOMPARE(w.txtKitCabDoorTotal->text(), QStringLiteral("660.00"));
        QCOMPARE(w.txtKitCabDrawerTotal->text(), QStringLiteral("320.00"));
        QCOMPARE(w.txtKitPaintCost->text(), QStringLiteral("72.00"));
        QCOMPARE(w.txtKitBaseboardCost->text(), QStringLiteral("20.00"));
        QCOMPARE(w.txtKitCrownCost->text(), QStringLiteral("120.00"));
        QCOMPARE(w.txtKitChairCost->text(), QStringLiteral("45.00"));
        QCOMPARE(w.txtTotalKitCaulk->text(), QStringLiteral("15.00"));
        // 3000 + 301 + 2795 appliances + 210 + 660 + 320 + 72 + 400.24 windows + 77.50 blinds
        // + 185 moulding + 160 paint doors and wallpaper + 52 finishing + 123.45 + 2500.
        QCOMPARE(kitchenTotal(), QStringLiteral("$10,856.19"));
        // Appliances 220 + 125 + 250 + 500 + 500 + 1000 + 200 = 2795; windows 150 + 150.25 + 0 +
        // 99.99 = 400.24; blinds 65 + 12.5 = 77.50.
        QCOMPARE(f.lblKitchenTotal[1]->caption(), QStringLiteral("$10,856.19"));
        QCOMPARE(vars().KitchenDays, 12.5);
        QCOMPARE(f.lblRehabTotal->caption(), QStringLiteral("$10,856.19"));
        // The contingency is 10% of 10,856.19, rounded to 1,085.62.
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$1,085.62"));
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("12.5"));
        // Total days are the kitchen's 12.5 plus the 20 added days, 32.5 in all.
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("32.5"));
        // 81.25 is 32.5 × 2.50, and 975.00 is 32.5 days × the mortgage payment of 30.
        QCOMPARE(f.lblUtilitiesCost->caption(), QStringLiteral("$81.25"));
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$975.00"));
        // 100,000 + 10,856.19 + 1,085.62 + 81.25 + 975.00 = 112,998.06, and the profit is 180,000
        // − 112,998.06 = 67,001.94.
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$112,998.06"));
        QCOMPARE(f.txtProfit->text(), QStringLiteral("$67,001.94"));
    }
};

RZ_TEST_MAIN(KitchenTest)
#include "tst_kitchen.moc"
