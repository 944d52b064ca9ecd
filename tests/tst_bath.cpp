// The bathrooms window on the running program: four bathrooms on their
// pages, each edit recalculating its own bathroom, and what reaches the main
// window.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "rooms/bath.h"
#include "rooms/kitchen.h"
#include "support/app_fixture.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QTabBar>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// Drives the bathrooms window through its own controls and checks, after each edit, which bathroom
// was recalculated and what its labels and the main window show. The anonymous helpers fetch the
// window afresh on every call, find text boxes by their control-array name, and pick a bathroom's
// total label or its main-window copy through tables of member pointers. Recalculations are
// counted by snapshotting each bathroom's calculation counter with calcs() before an action, then
// comparing since() against only(), which names the one bathroom expected to move. Several slots
// are fed rows by a matching _data slot, and the slots assume the program starts each of them with
// every bathroom total at $0.00.
const QString kMessage = QStringLiteral("Please enter a numeric value");

// Each call goes back through frmBath(), so after the window is unloaded the next call reaches the
// freshly loaded window, which paintLabelsShowTheSharedPriceOnLoad relies on.
frmBathForm& b() { return frmBath(); }
// findChild returns null when no child carries the built name, and callers use the result
// unchecked, so every data row must name a box and index that exist on the window.
TextBox* bbox(const QString& name, int i) { return b().findChild<TextBox*>(controlName(name, i)); }
// Returns bathroom i's total label, with i counted from 0 and not range-checked; total(2), for
// example, reads lblBath3Total[0], whose object name is "lblBath3Total(0)".
Label* total(int i) {
    ControlArray<Label> frmBathForm::*totals[] = {&frmBathForm::lblBath1Total, &frmBathForm::lblBath2Total,
                                                  &frmBathForm::lblBath3Total, &frmBathForm::lblBath4Total};
    return (b().*totals[i])[0];
}
// Returns the main window's copy of bathroom i's total, which is element 1 of Form1's array of the
// same name, while element 0 of the bathrooms window's array is read by total().
Label* copy(int i) {
    ControlArray<Label> Form1Form::*copies[] = {&Form1Form::lblBath1Total, &Form1Form::lblBath2Total,
                                                &Form1Form::lblBath3Total, &Form1Form::lblBath4Total};
    return (Form1().*copies[i])[1];
}
// Snapshot of the four per-bathroom calculation counters, in bathroom order, read from the
// window's lines() at the moment of the call.
QList<long> calcs() {
    QList<long> n;
    for (int i = 0; i < 4; ++i)
        n << b().lines().calculations(i);
    return n;
}
// How many times each bathroom was calculated since `before`.
QList<long> since(const QList<long>& before) {
    QList<long> now = calcs();
    // Subtracts element by element, so `before` must hold four entries, as a calcs() snapshot
    // does.
    for (int i = 0; i < 4; ++i)
        now[i] -= before[i];
    return now;
}
// Builds the expected difference for one bathroom; only(2, 1) is {0, 0, 1, 0}, and only(3, 0) is
// all zeros and so asserts that nothing was calculated.
QList<long> only(int bathroom, long times) {
    QList<long> n{0, 0, 0, 0};
    n[bathroom] = times;
    return n;
}

using test::setPrice;

} // namespace

// Each slot exercises one kind of edit; the slots ending in _data only add rows for the slot of
// the same name without the suffix.
class BathTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    void startUpLeavesFourEmptyBathrooms() {
        frmBathForm& w = b();
        QCOMPARE(w.caption(), QStringLiteral("Zoved Edidez - Bathrooms"));
        QCOMPARE(w.SSTab1->count(), 4);
        const QStringList tabs{"Master Bathroom", "Bathroom 2", "Bathroom 3", "Bathroom 4"};
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.SSTab1->tabText(i), tabs[i]);
        // tab() is the current page index, so the window opens on the master bathroom.
        QCOMPARE(w.SSTab1->tab(), 0);
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(total(i)->caption(), QStringLiteral("$0.00"));
            QCOMPARE(copy(i)->caption(), QStringLiteral("$0.00"));
            // Object names number the bathrooms from 1 while the helpers count from 0, so i = 0
            // must give "lblBath1Total(0)".
            QCOMPARE(total(i)->objectName(), QStringLiteral("lblBath%1Total(0)").arg(i + 1));
            // The hand-over has written the price list's unit prices.
            QCOMPARE(w.lblBathPaintCost[i]->caption(), QStringLiteral("24.00"));
            // Only the paint label is padded to two decimals; the baseboard, crown and chair
            // labels show their numbers unpadded, so 0.5 and 4 stay as they are.
            QCOMPARE(w.lblBathBaseboardCost[i]->caption(), QStringLiteral("0.5"));
            QCOMPARE(w.lblBathCrownCost[i]->caption(), QStringLiteral("4"));
            QCOMPARE(w.lblBathChairCost[i]->caption(), QStringLiteral("2.25"));
            // Untouched boxes keep their initial texts; the calculations wrote the line totals.
            QCOMPARE(w.txtToiletCost[i]->text(), QStringLiteral("$0.00"));
            // The floor price and floor total boxes hold a plain two-decimal number, unlike the
            // toilet, door and paint cost boxes, which start with a dollar sign.
            QCOMPARE(w.txtBathFloorCost[i]->text(), QStringLiteral("0.00"));
            QCOMPARE(w.txtBathFloorTotal[i]->text(), QStringLiteral("0.00"));
            QCOMPARE(w.txtBathDoorCost[i]->text(), QStringLiteral("$0.00"));
            QCOMPARE(w.txtBathPaintCost[i]->text(), QStringLiteral("$0.00"));
            QCOMPARE(w.txtMiscDescript[i]->text(), QStringLiteral("Enter Description"));
            QCOMPARE(w.txtMiscDescript[i]->maxLength(), 50);
            QCOMPARE(w.txtDays[i]->text(), QStringLiteral("0"));
            // The chair and paint cost boxes are locked and left out of tab order, so only
            // calculations write them, while the door price box can be typed into.
            QVERIFY(w.txtBathChairCost[i]->locked() && !w.txtBathChairCost[i]->tabStop());
            QVERIFY(w.txtBathPaintCost[i]->locked() && !w.txtBathPaintCost[i]->tabStop());
            QVERIFY(!w.txtBathDoorCost[i]->locked());
            QVERIFY(!w.chkToilet[i]->value());
            // Bathroom b's members sit on page b, its windows and blinds at 2(b-1) and 2(b-1)+1.
            QWidget* page = w.SSTab1->page(i);
            // For i = 1 this checks that windows 2 and 3 and blinds 3 sit under page 1 together
            // with the tub, days and total of Bathroom 2.
            for (QWidget* c : std::initializer_list<QWidget*>{w.txtTubCost[i], w.txtDays[i], total(i),
                                                             w.txtBathWindowCost[2 * i], w.txtBathWindowCost[2 * i + 1],
                                                             w.txtBathWindowBlindsCost[2 * i + 1]})
                QVERIFY(page->isAncestorOf(c));
        }
        // Each bathroom has its own array of four floor choices, and none starts selected;
        // optBathFloor, the one without a digit, belongs to the first bathroom, as the floor test
        // shows.
        for (auto floors : {&frmBathForm::optBathFloor, &frmBathForm::optBath2Floor, &frmBathForm::optBath3Floor,
                            &frmBathForm::optBath4Floor})
            for (int k = 0; k < 4; ++k)
                QVERIFY(!(w.*floors)[k]->value());
        QCOMPARE(w.optBath3Floor[3]->objectName(), QStringLiteral("optBath3Floor(3)"));
        // The caption is compared with its spelling exactly as the window has it.
        QCOMPARE(w.optBath3Floor[3]->text(), QStringLiteral("Linolium"));
        QCOMPARE(w.txtBathWindowBlindsCost[7]->objectName(), QStringLiteral("txtBathWindowBlindsCost(7)"));
        // The window and blinds arrays have two elements per bathroom, eight in all, and the last
        // one is named with index 7.
        QCOMPARE(w.txtBathWindowCost.count(), 8);
        // BathDays, the sum of the bathrooms' days, starts at zero.
        QCOMPARE(vars().BathDays, 0.0);
    }

    void paintLabelsShowTheSharedPriceOnLoad() {
        // A window loaded afresh shows each bathroom's paint price in two decimals.
        b();
        // Unloading must succeed so that the next b() loads the window again and reads the new
        // prices.
        QVERIFY(Forms::unload<frmBathForm>());
        // Only the first four entries are shown, one per bathroom label; the fifth is not read by
        // any label checked here.
        vars().BathPaintPrice = {24, 24, 27.5, 0, 9};
        // 27.5 is padded to "27.50" and 0 becomes "0.00".
        QCOMPARE(b().lblBathPaintCost[2]->caption(), QStringLiteral("27.50"));
        QCOMPARE(b().lblBathPaintCost[3]->caption(), QStringLiteral("0.00"));
        QCOMPARE(b().lblBathPaintCost[0]->caption(), QStringLiteral("24.00"));
        // Loading and formatting the labels leaves IsNumber at vb::True.
        QCOMPARE(vars().IsNumber, vb::True);
    }

    // Each row gives a box name, its index in the control array, the 0-based bathroom that should
    // be recalculated once, and that bathroom's total after "10" is typed.
    void anEditRecalculatesOnlyItsBathroom_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("bathroom");
        QTest::addColumn<QString>("expected"); // the bathroom's total after typing 10
        QTest::newRow("tub 3") << "txtTubCost" << 2 << 2 << "$10.00";
        QTest::newRow("replace sink 1") << "txtSink" << 0 << 0 << "$10.00";
        QTest::newRow("misc 2") << "txtMiscExp" << 1 << 1 << "$10.00";
        QTest::newRow("switch total 4") << "txtBathTotalSwitches" << 3 << 3 << "$10.00";
        // Window and blinds boxes belong to bathroom index / 2, so windows 0 and 1 go to bathroom
        // 0, blinds 5 to bathroom 2, and windows 6 and 7 to bathroom 3.
        QTest::newRow("window 0") << "txtBathWindowCost" << 0 << 0 << "$10.00";
        QTest::newRow("window 1") << "txtBathWindowCost" << 1 << 0 << "$10.00";
        QTest::newRow("window 2") << "txtBathWindowCost" << 2 << 1 << "$10.00";
        QTest::newRow("blinds 5") << "txtBathWindowBlindsCost" << 5 << 2 << "$10.00";
        QTest::newRow("window 6") << "txtBathWindowCost" << 6 << 3 << "$10.00";
        QTest::newRow("window 7") << "txtBathWindowCost" << 7 << 3 << "$10.00";
        // A count of 10 doors is multiplied by a door price that is still $0.00, so the bathroom
        // is recalculated but its total stays zero; the floor rows likewise have a zero partner.
        QTest::newRow("door count 2") << "txtNumBathDoors" << 1 << 1 << "$0.00";
        QTest::newRow("floor sf 3") << "txtBathFloorSF" << 2 << 2 << "$0.00";
        QTest::newRow("floor price 4") << "txtBathFloorCost" << 3 << 3 << "$0.00";
        // Ten feet of chair rail at the 2.25 unit price from the hand-over gives 22.50.
        QTest::newRow("chair 1") << "txtBathChairLF" << 0 << 0 << "$22.50";
    }
    void anEditRecalculatesOnlyItsBathroom() {
        QFETCH(QString, box);
        QFETCH(int, index);
        QFETCH(int, bathroom);
        QFETCH(QString, expected);
        const QList<long> before = calcs();
        // setText goes through the box's change handling, which is what moves the counters and the
        // totals.
        bbox(box, index)->setText(QStringLiteral("10"));
        // Exactly one calculation for the edited bathroom and none for the other three.
        QCOMPARE(since(before), only(bathroom, 1));
        for (int i = 0; i < 4; ++i) {
            QCOMPARE(total(i)->caption(), i == bathroom ? expected : QStringLiteral("$0.00"));
            // The main-window copy mirrors every bathroom's total, changed or not.
            QCOMPARE(copy(i)->caption(), total(i)->caption());
        }
        // With all other bathrooms at zero, the rehab total equals the edited bathroom's total.
        QCOMPARE(Form1().lblRehabTotal->caption(), expected);
    }

    // Each row gives the box, its index, the text typed, the text the box holds afterwards, and
    // whether the numeric message is shown.
    void refusedTexts_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message");
        QTest::newRow("letter in tub 3") << "txtTubCost" << 2 << "x" << "0" << true;
        // A refused text, an empty one included, is replaced with "0", and the box is then
        // recalculated on that.
        QTest::newRow("empty cost box") << "txtMirror" << 1 << "" << "0" << true;
        QTest::newRow("point in window 5") << "txtBathWindowCost" << 5 << "." << "0" << true;
        // A lone dollar sign is reset to "0" silently in cost and blinds boxes, but a count box
        // refuses it with the message.
        QTest::newRow("lone $ in cost box") << "txtBathDoorCost" << 3 << "$" << "0" << false;
        QTest::newRow("lone $ in blinds") << "txtBathWindowBlindsCost" << 6 << "$" << "0" << false;
        QTest::newRow("lone $ in count box") << "txtNumBathLights" << 0 << "$" << "0" << true;
        QTest::newRow("letters from code in square feet") << "txtBathFloorSF" << 1 << "abc" << "0" << true;
        QTest::newRow("finishing total") << "txtTotalBathCaulk" << 2 << "x" << "0" << true;
        // A negative amount and a money text with a comma are accepted as typed, without a
        // message.
        QTest::newRow("negative amount") << "txtShowerCost" << 3 << "-50" << "-50" << false;
        QTest::newRow("money text") << "txtVanityCost" << 0 << "$1,250" << "$1,250" << false;
    }
    void refusedTexts() {
        QFETCH(QString, box);
        QFETCH(int, index);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, message);
        TextBox* x = bbox(box, index);
        // Starting from a valid "5" makes the second setText a real change, and clearing the
        // recorded messages keeps only those caused by the text under test.
        x->setText(QStringLiteral("5"));
        env().ui.clear();
        x->setText(text);
        QCOMPARE(x->text(), after);
        // The message must appear exactly once when expected and not at all otherwise.
        QCOMPARE(env().ui.messages(), message ? QStringList{kMessage} : QStringList{});
        if (message)
            QCOMPARE(env().ui.shown.first().title, QStringLiteral("Rarizarez"));
        // A refusal does not leave IsNumber cleared.
        QCOMPARE(vars().IsNumber, vb::True);
    }

    void aRefusedTextRecalculatesItsBathroomOnce() {
        frmBathForm& w = b();
        for (int i = 0; i < 4; ++i)
            w.txtTubCost[i]->setText(QStringLiteral("100"));
        const QList<long> before = calcs();
        w.txtTubCost[2]->setText(QStringLiteral("tub"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        // Only the nested run on "0" calculates.
        QCOMPARE(since(before), only(2, 1));
        // The refused bathroom falls back to zero because its tub box now holds "0".
        QCOMPARE(total(2)->caption(), QStringLiteral("$0.00"));
        for (int i : {0, 1, 3})
            QCOMPARE(total(i)->caption(), QStringLiteral("$100.00"));
        // The remaining three bathrooms give 3 × 100 = $300.00.
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$300.00"));
    }

    void calculationOutsideTheBathroomsDoesNothing() {
        frmBathForm& w = b();
        // The medicine cabinet edit calculates bathroom 1 before the snapshot, so it does not
        // count in the comparisons below.
        w.txtMedCab[1]->setText(QStringLiteral("7"));
        const QList<long> before = calcs();
        // Indices below 0 or above 3 calculate nothing and move no counter.
        for (int Index : {-1, 4, 7, 32767})
            w.CalcBathroom(Index);
        QCOMPARE(since(before), (QList<long>{0, 0, 0, 0}));
        // A direct call with a valid index counts once and picks up the 7 already typed.
        w.CalcBathroom(1);
        QCOMPARE(since(before), only(1, 1));
        QCOMPARE(total(1)->caption(), QStringLiteral("$7.00"));
    }

    // Each row names a box, its index, and whether the box has a lost-focus handler that reformats
    // it.
    void reformatOnLeaving_data() {
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("index");
        QTest::addColumn<bool>("reformats");
        QTest::newRow("toilet") << "txtToiletCost" << 0 << true;
        QTest::newRow("towel rack") << "txtTowelRack" << 1 << true;
        QTest::newRow("paint doors") << "txtBathPaintDoors" << 2 << true;
        QTest::newRow("door price") << "txtBathDoorCost" << 3 << true;
        QTest::newRow("light price") << "txtBathLightCost" << 0 << true;
        QTest::newRow("window 7") << "txtBathWindowCost" << 7 << true;
        QTest::newRow("blinds 4") << "txtBathWindowBlindsCost" << 4 << true;
        QTest::newRow("replace sink") << "txtSink" << 1 << false;
        QTest::newRow("wallpaper") << "txtBathRemWallpaper" << 2 << false;
        QTest::newRow("misc") << "txtMiscExp" << 3 << false;
        QTest::newRow("floor price") << "txtBathFloorCost" << 3 << false;
        QTest::newRow("outlet total") << "txtBathTotalOutlets" << 0 << false;
    }
    void reformatOnLeaving() {
        QFETCH(QString, box);
        QFETCH(int, index);
        QFETCH(bool, reformats);
        TextBox* x = bbox(box, index);
        x->setText(QStringLiteral("75"));
        // onLostFocus is tested for being set, so boxes listed as not reformatting must have no
        // handler at all.
        QCOMPARE(bool(x->onLostFocus), reformats);
        if (!reformats)
            return;
        const QList<long> before = calcs();
        // Leaving the box turns "75" into "75.00", a change of text that recalculates.
        x->onLostFocus();
        QCOMPARE(x->text(), QStringLiteral("75.00"));
        // Only the change of the text recalculates, and only its bathroom.
        QCOMPARE(since(before), only(index > 3 ? index / 2 : index, 1));
        // The text is already "75.00", so leaving the box again changes nothing and calculates
        // nothing more.
        x->onLostFocus();
        QCOMPARE(since(before), only(index > 3 ? index / 2 : index, 1));
    }

    // Each row gives the tick, the box it fills, whether the price comes from the global list
    // instead of the bathroom list, the price row, the text after unticking, and whether the price
    // counts without a count.
    void tickLines_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("box");
        QTest::addColumn<bool>("global");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<bool>("counts"); // a count line's price counts only with a count
        QTest::newRow("toilet") << "chkToilet" << "txtToiletCost" << false << 0 << "$0.00" << true;
        QTest::newRow("vanity top") << "chkVanityTop" << "txtVanityTopCost" << false << 1 << "$0.00" << true;
        QTest::newRow("vanity") << "chkVanity" << "txtVanityCost" << false << 2 << "$0.00" << true;
        QTest::newRow("tub") << "chkTub" << "txtTubCost" << false << 3 << "$0.00" << true;
        QTest::newRow("shower") << "chkShower" << "txtShowerCost" << false << 4 << "$0.00" << true;
        QTest::newRow("sink fixtures") << "chkSinkFaucet" << "txtSinkFaucet" << false << 5 << "$0.00" << true;
        QTest::newRow("tub fixtures") << "chkTubFaucet" << "txtTubFaucet" << false << 6 << "$0.00" << true;
        QTest::newRow("shower head") << "chkShowerHead" << "txtShowerHead" << false << 7 << "$0.00" << true;
        QTest::newRow("mirror") << "chkMirror" << "txtMirror" << false << 8 << "$0.00" << true;
        QTest::newRow("medicine cabinet") << "chkMedCab" << "txtMedCab" << false << 9 << "$0.00" << true;
        QTest::newRow("towel rack") << "chkTowelRack" << "txtTowelRack" << false << 11 << "$0.00" << true;
        QTest::newRow("replace sink") << "chkSink" << "txtSink" << false << 13 << "$0.00" << true;
        // Doors read bathroom row 12 and lights row 10, both count lines whose total is price
        // times count.
        QTest::newRow("doors") << "chkBathDoor" << "txtBathDoorCost" << false << 12 << "$0.00" << false;
        QTest::newRow("lights") << "chkBathLight" << "txtBathLightCost" << false << 10 << "$0.00" << false;
        // Paint doors and wallpaper take global rows 11 and 10, and clear to "0.00" without a
        // dollar sign.
        QTest::newRow("paint doors") << "chkBathPaintDoors" << "txtBathPaintDoors" << true << 11 << "0.00" << true;
        QTest::newRow("wallpaper") << "chkBathRemWallpaper" << "txtBathRemWallpaper" << true << 10 << "0.00" << true;
    }
    void tickLines() {
        QFETCH(QString, check);
        QFETCH(QString, box);
        QFETCH(bool, global);
        QFETCH(int, row);
        QFETCH(QString, cleared);
        QFETCH(bool, counts);
        // Every row its own price, so that a line copying another's row shows.
        for (int r = 0; r <= 13; ++r)
            setPrice(&frmPricingForm::txtBath, r, QStringLiteral("%1.00").arg(100 + r));
        // Global rows 10 and 11 get 210.00 and 211.00.
        for (int r = 10; r <= 11; ++r)
            setPrice(&frmPricingForm::txtGlobal, r, QStringLiteral("%1.00").arg(200 + r));
        // A price text not in the line format arrives as it is.
        setPrice(global ? &frmPricingForm::txtGlobal : &frmPricingForm::txtBath, row, QStringLiteral("120"));
        // All rows work on the third bathroom, index 2.
        auto* c = b().findChild<CheckBox*>(controlName(check, 2));
        const QList<long> before = calcs();
        c->setValue(CheckBox::Checked);
        // The tick copies the price list's text verbatim, "120", not reformatted.
        QCOMPARE(bbox(box, 2)->text(), QStringLiteral("120"));
        // The box's change and the click each calculate bathroom 3.
        QCOMPARE(since(before), only(2, 2));
        // A count line stays at zero until its count is set, while any other line adds its price
        // at once.
        QCOMPARE(total(2)->caption(), counts ? QStringLiteral("$120.00") : QStringLiteral("$0.00"));
        for (int i : {0, 1, 3})
            QCOMPARE(total(i)->caption(), QStringLiteral("$0.00"));
        if (!counts) {
            // A count line's box is filled and its count stays as it is.
            const QString count = check == QLatin1String("chkBathDoor") ? QStringLiteral("txtNumBathDoors")
                                                                        : QStringLiteral("txtNumBathLights");
            // The count box is still at its initial "0".
            QCOMPARE(bbox(count, 2)->text(), QStringLiteral("0"));
            bbox(count, 2)->setText(QStringLiteral("2"));
            // Two at 120 gives 2 × 120 = $240.00.
            QCOMPARE(total(2)->caption(), QStringLiteral("$240.00"));
            // The count goes back to 0 before unticking, so the total check after unticking sees
            // the tick alone.
            bbox(count, 2)->setText(QStringLiteral("0"));
        }
        c->setValue(CheckBox::Unchecked);
        // Unticking writes the cleared text into the box, which brings the total back to zero.
        QCOMPARE(bbox(box, 2)->text(), cleared);
        QCOMPARE(total(2)->caption(), QStringLiteral("$0.00"));
        // A grey tick clears too.
        c->setValue(CheckBox::Grayed);
        QCOMPARE(bbox(box, 2)->text(), cleared);
    }

    void floorChoicesStayWithTheirBathroom() {
        frmBathForm& w = b();
        for (int r = 0; r < 4; ++r)
            setPrice(&frmPricingForm::txtGlobal, r, QStringLiteral("%1.50").arg(r + 1));
        w.txtBathFloorSF[1]->setText(QStringLiteral("50"));
        QList<long> before = calcs();
        // Choice 2 of the second bathroom copies row 2's 3.50, and 50 square feet at 3.50 gives
        // 175.00.
        w.optBath2Floor[2]->setValue(true);
        QCOMPARE(w.txtBathFloorCost[1]->text(), QStringLiteral("3.50"));
        QCOMPARE(w.txtBathFloorTotal[1]->text(), QStringLiteral("175.00"));
        QCOMPARE(total(1)->caption(), QStringLiteral("$175.00"));
        // Through the price box, and once more for the square feet.
        QCOMPARE(since(before), only(1, 2));

        // Choices in the first and fourth bathrooms fill only their own price boxes and leave the
        // second bathroom's choice selected.
        w.optBathFloor[0]->setValue(true);
        w.optBath4Floor[3]->setValue(true);
        QCOMPARE(w.txtBathFloorCost[0]->text(), QStringLiteral("1.50"));
        QCOMPARE(w.txtBathFloorCost[3]->text(), QStringLiteral("4.50"));
        QVERIFY(w.optBath2Floor[2]->value());
        QVERIFY(w.optBathFloor[0]->value() && w.optBath4Floor[3]->value());
        QCOMPARE(w.txtBathFloorCost[1]->text(), QStringLiteral("3.50"));
        // The untouched third bathroom keeps its initial "0.00".
        QCOMPARE(w.txtBathFloorCost[2]->text(), QStringLiteral("0.00"));
        w.optBath2Floor[1]->setValue(true);
        // Switching the second bathroom to choice 1 gives 2.50, and the first bathroom's choice is
        // left alone.
        QCOMPARE(w.txtBathFloorCost[1]->text(), QStringLiteral("2.50"));
        QVERIFY(w.optBathFloor[0]->value());
        // 50 × 2.50 = 125.
        QCOMPARE(total(1)->caption(), QStringLiteral("$125.00"));

        // Names compare exactly; other names and choices change nothing.
        QString name = QStringLiteral("Tile");
        // "Tile", capitalised, leaves the second bathroom's price at 2.50.
        w.Bath2Variables(name);
        QCOMPARE(w.txtBathFloorCost[1]->text(), QStringLiteral("2.50"));
        name = QStringLiteral("tile");
        // "tile" sets the third bathroom's price to row 2's 3.50.
        w.Bath3Variables(name);
        QCOMPARE(w.txtBathFloorCost[2]->text(), QStringLiteral("3.50"));
        // The name is passed by reference but comes back unchanged.
        QCOMPARE(name, QStringLiteral("tile"));
        before = calcs();
        // A choice index outside 0 to 3 leaves the price alone, yet the bathroom is still
        // calculated once.
        w.optBath3Floor_Click(9);
        QCOMPARE(w.txtBathFloorCost[2]->text(), QStringLiteral("3.50"));
        QCOMPARE(since(before), only(2, 1));
        // Without square feet the choice calculates only through the price box.
        w.txtBathFloorSF[3]->setText(QStringLiteral("0"));
        w.txtBathFloorSF[3]->setDesignText(QString());
        before = calcs();
        // Choice 0 changes the price from 4.50 to 1.50, and that change is the one calculation.
        w.optBath4Floor[0]->setValue(true);
        QCOMPARE(since(before), only(3, 1));
        before = calcs();
        // Clicking the same choice again leaves the price text unchanged, so with no square feet
        // nothing is calculated.
        w.optBath4Floor_Click(0);
        QCOMPARE(since(before), only(3, 0));
    }

    void floorPriceTakesAnyText() {
        frmBathForm& w = b();
        w.txtBathFloorSF[3]->setText(QStringLiteral("20"));
        w.txtBathFloorCost[3]->setText(QStringLiteral("2"));
        // 20 square feet at 2 gives $40.00.
        QCOMPARE(total(3)->caption(), QStringLiteral("$40.00"));
        // A text without a reading prices the floor at nothing, without a message.
        w.txtBathFloorCost[3]->setText(QStringLiteral("two"));
        // A text that is not a number stays in the price box untouched.
        QCOMPARE(w.txtBathFloorCost[3]->text(), QStringLiteral("two"));
        QCOMPARE(w.txtBathFloorTotal[3]->text(), QStringLiteral("0.00"));
        QCOMPARE(total(3)->caption(), QStringLiteral("$0.00"));
        w.txtBathFloorCost[3]->setText(QString());
        // An empty price also prices the floor at nothing.
        QCOMPARE(total(3)->caption(), QStringLiteral("$0.00"));
        QVERIFY(env().ui.messages().isEmpty());
        // The floor product passes through its plain text.
        w.txtBathFloorCost[3]->setText(QStringLiteral("2.675"));
        w.txtBathFloorSF[3]->setText(QStringLiteral("1"));
        // 2.675 × 1 is shown rounded to two decimals as "2.68".
        QCOMPARE(w.txtBathFloorTotal[3]->text(), QStringLiteral("2.68"));
    }

    void finishingTouches() {
        frmBathForm& w = b();
        // Global row 12 gives the outlet price 1.5.
        setPrice(&frmPricingForm::txtGlobal, 12, QStringLiteral("1.5"));
        QStringList totals;
        // The outlet total box's handler is wrapped to record every text it changes to; the
        // original handler is captured by value before being replaced and then runs after each
        // recording.
        w.txtBathTotalOutlets[1]->onChange = [&totals, w = &w, inner = w.txtBathTotalOutlets[1]->onChange] {
            totals << w->txtBathTotalOutlets[1]->text();
            inner();
        };
        QList<long> before = calcs();
        w.txtBathNumOutlets[1]->setText(QStringLiteral("3"));
        // Three outlets at 1.5 first write "4.5" and then reformat it to "4.50", two changes of
        // the total box.
        QCOMPARE(totals, (QStringList{"4.5", "4.50"}));
        // The count's change and the two changes of the total box account for the three
        // calculations.
        QCOMPARE(since(before), only(1, 3));
        QCOMPARE(total(1)->caption(), QStringLiteral("$4.50"));

        // Cleared, the count becomes "0" and its total 0.00.
        w.txtBathNumOutlets[1]->setText(QString());
        // Clearing a finishing count writes "0" back into it.
        QCOMPARE(w.txtBathNumOutlets[1]->text(), QStringLiteral("0"));
        QCOMPARE(w.txtBathTotalOutlets[1]->text(), QStringLiteral("0.00"));
        QCOMPARE(total(1)->caption(), QStringLiteral("$0.00"));

        // A count without a reading prices nothing and never stops the program.
        w.txtBathNumSwitches[2]->setText(QStringLiteral("2"));
        // A count that does not read as a number prices the switches at nothing, without a
        // message.
        w.txtBathNumSwitches[2]->setText(QStringLiteral("a few"));
        QCOMPARE(w.txtBathTotalSwitches[2]->text(), QStringLiteral("0.00"));
        // A lone "." in the caulk count does the same.
        w.txtNumBathCaulk[3]->setText(QStringLiteral("."));
        QCOMPARE(w.txtTotalBathCaulk[3]->text(), QStringLiteral("0.00"));
        QVERIFY(env().ui.messages().isEmpty());

        // A typed total counts until the count changes.
        w.txtBathTotalSwitchPlates[0]->setText(QStringLiteral("12.34"));
        // A total typed by hand goes straight into the bathroom's total.
        QCOMPARE(total(0)->caption(), QStringLiteral("$12.34"));
        w.txtBathNumSwitchPlates[0]->setText(QStringLiteral("1"));
        // Changing the count rewrites the typed total from global row 15's price, formatted as
        // "###0.00".
        QCOMPARE(w.txtBathTotalSwitchPlates[0]->text(), vb::format(frmPricing().txtGlobal[15]->text(), QStringLiteral("###0.00")));
    }

    void arrowsStepTheirBathroomsPrice() {
        frmBathForm& w = b();
        // The arrows step by the increment in the pricing window, here 0.25.
        frmPricing().txtUDIncrement->setText(QStringLiteral(".25"));
        // All four bathroom baseboard prices start at 1; the fifth entry is there to show it is
        // never stepped.
        vars().BathBaseboardPrice = {1, 1, 1, 1, 9};
        w.txtBathBaseboardLF[1]->setText(QStringLiteral("0.5"));
        w.UDBathBaseboard[1]->onDownClick();
        w.UDBathBaseboard[1]->onUpClick();
        QCOMPARE(vars().BathBaseboardPrice[1], 1.0);
        // With 0.5 feet the down-and-up pair leaves the price at 1.0 and the label at the
        // hand-over's "0.5".
        QCOMPARE(w.lblBathBaseboardCost[1]->caption(), QStringLiteral("0.5"));

        w.txtBathBaseboardLF[1]->setText(QStringLiteral("10"));
        const QList<long> before = calcs();
        w.UDBathBaseboard[1]->onDownClick();
        // One step down from 1.0 gives 0.75, and 10 feet × 0.75 = 7.50.
        QCOMPARE(vars().BathBaseboardPrice[1], 0.75);
        QCOMPARE(w.lblBathBaseboardCost[1]->caption(), QStringLiteral("0.75"));
        QCOMPARE(w.txtBathBaseboardCost[1]->text(), QStringLiteral("7.50"));
        QCOMPARE(total(1)->caption(), QStringLiteral("$7.50"));
        // The label's change and the arrow each calculate bathroom 2.
        QCOMPARE(since(before), only(1, 2));
        for (int i : {0, 2, 3})
            QCOMPARE(vars().BathBaseboardPrice[std::size_t(i)], 1.0);
        // Only the second bathroom's price moved; the fifth entry keeps its 9.
        QCOMPARE(vars().BathBaseboardPrice[4], 9.0);
        for (int i = 0; i < 4; ++i)
            w.UDBathBaseboard[1]->onDownClick();
        // Four more steps take 0.75 to 0.75 − 1.00 = −0.25, which is not stopped at zero.
        QCOMPARE(w.lblBathBaseboardCost[1]->caption(), QStringLiteral("-0.25"));
        // 10 × −0.25 = −2.50, shown as currency in parentheses.
        QCOMPARE(total(1)->caption(), QStringLiteral("($2.50)"));

        // Crown and chair alike, each on its own value.
        w.txtBathCrownLF[3]->setText(QStringLiteral("1"));
        w.UDBathCrown[3]->onUpClick();
        // Crown for the fourth bathroom steps from the hand-over's 4 to 4.25.
        QCOMPARE(vars().BathCrownPrice[3], 4.25);
        QCOMPARE(w.lblBathCrownCost[3]->caption(), QStringLiteral("4.25"));
        w.txtBathChairLF[0]->setText(QStringLiteral("$5"));
        w.UDBathChair[0]->onUpClick();
        // With a footage text of "$5" the up arrow leaves the chair price at 2.25.
        QCOMPARE(vars().BathChairPrice[0], 2.25);
    }

    void paintIsPricedByItsGallonsAndArrows() {
        frmBathForm& w = b();
        frmPricing().txtUDIncrement->setText(QStringLiteral("0.25"));
        w.txtBathPaintSF[0]->setText(QStringLiteral("2"));
        // 2 × the 24.00 paint price gives 48.00.
        QCOMPARE(w.txtBathPaintCost[0]->text(), QStringLiteral("48.00"));
        QCOMPARE(total(0)->caption(), QStringLiteral("$48.00"));
        w.UDBathPaint[0]->onUpClick();
        QCOMPARE(w.lblBathPaintCost[0]->caption(), QStringLiteral("24.25"));
        QCOMPARE(vars().BathPaintPrice[0], 24.25);
        // One step up gives 24.25, and 2 × 24.25 = 48.50; the other bathrooms keep 24.
        QCOMPARE(w.txtBathPaintCost[0]->text(), QStringLiteral("48.50"));
        QCOMPARE(total(0)->caption(), QStringLiteral("$48.50"));
        QCOMPARE(vars().BathPaintPrice[1], 24.0);

        // A hand-over shows the new price in the four labels; the paint costs stay.
        w.txtBathPaintSF[2]->setText(QStringLiteral("1"));
        // Global row 5 holds the paint price that the hand-over copies into the labels.
        setPrice(&frmPricingForm::txtGlobal, 5, QStringLiteral("30"));
        Form1().SetVariables();
        for (int i = 0; i < 4; ++i)
            QCOMPARE(w.lblBathPaintCost[i]->caption(), QStringLiteral("30.00"));
        QCOMPARE(w.txtBathPaintCost[0]->text(), QStringLiteral("48.50"));
        // The third bathroom's 24.00 was calculated at the old price and is not recalculated by
        // the hand-over.
        QCOMPARE(w.txtBathPaintCost[2]->text(), QStringLiteral("24.00"));
        QCOMPARE(total(0)->caption(), QStringLiteral("$48.50"));
        QCOMPARE(total(2)->caption(), QStringLiteral("$24.00"));
        w.txtBathPaintSF[2]->setText(QStringLiteral("2"));
        // The next edit uses the handed-over price: 2 × 30 = 60.00.
        QCOMPARE(w.txtBathPaintCost[2]->text(), QStringLiteral("60.00"));
    }

    void daysSumIntoTheDaysOfWork() {
        frmBathForm& w = b();
        w.txtDays[1]->setText(QStringLiteral("2"));
        w.txtDays[2]->setText(QStringLiteral("0.5"));
        const QList<long> before = calcs();
        w.txtDays[0]->setText(QStringLiteral("1.5"));
        // 1.5 + 2 + 0.5 = 4.0, and the main window shows it as "4".
        QCOMPARE(vars().BathDays, 4.0);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("4"));
        // Days are no part of a bathroom's total.
        QCOMPARE(since(before), (QList<long>{0, 0, 0, 0}));

        // A lone "." waits; the other bathrooms sum with it as 0.
        w.txtDays[3]->setText(QStringLiteral("."));
        // With the "." read as 0 the sum is still 4.0.
        QCOMPARE(vars().BathDays, 4.0);
        w.txtDays[1]->setText(QStringLiteral("1"));
        // 1.5 + 1 + 0.5 + 0 = 3.0.
        QCOMPARE(vars().BathDays, 3.0);
        w.txtDays[3]->setText(QStringLiteral(".5"));
        // ".5" now reads as 0.5, giving 3.5.
        QCOMPARE(vars().BathDays, 3.5);
        QVERIFY(env().ui.messages().isEmpty());

        // "x" is refused with the message and reset to "0", so the sum becomes 1.5 + 1 + 0 + 0.5 =
        // 3.0.
        w.txtDays[2]->setText(QStringLiteral("x"));
        QCOMPARE(w.txtDays[2]->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        QCOMPARE(vars().BathDays, 3.0);
        w.txtDays[0]->setText(QStringLiteral("1.5"));
        w.txtDays[1]->setText(QStringLiteral("0.5"));
        w.txtDays[3]->setText(QStringLiteral("0.5"));
        // 1.5 + 0.5 + 0 + 0.5 = 2.5.
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("2.5"));
    }

    void userPricesABathroom() {
        frmBathForm& w = b();
        // Opened from the main window's room tabs.
        QCOMPARE(test::openRoomFromTab(QStringLiteral("Bathrooms")), static_cast<Form*>(&w));
        QVERIFY(w.shownState());
        QCOMPARE(Form1().txtTitle->text(), QStringLiteral("BATHROOMS"));
        using test::click;
        using test::focus;
        using test::retype;
        // Bathroom row 0 is the toilet price, as in tickLines.
        setPrice(&frmPricingForm::txtBath, 0, QStringLiteral("120.00"));

        // Switching pages runs nothing.
        const QList<long> before = calcs();
        QTabBar* tabs = w.SSTab1->findChild<QTabBar*>();
        // A real mouse click on the centre of the third tab, not a call that sets the page.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        QCOMPARE(w.SSTab1->tab(), 2);
        QCOMPARE(since(before), (QList<long>{0, 0, 0, 0}));
        // Only the current page's controls are visible.
        QVERIFY(w.chkToilet[2]->isVisible() && !w.chkToilet[0]->isVisible());

        click(w.chkToilet[2]);
        QCOMPARE(w.txtToiletCost[2]->text(), QStringLiteral("120.00"));
        QCOMPARE(total(2)->caption(), QStringLiteral("$120.00"));
        QCOMPARE(total(0)->caption(), QStringLiteral("$0.00"));

        focus(w.txtToiletCost[2]);
        // Ctrl+A selects the whole text, so the typed keys replace "120.00".
        QTest::keyClick(w.txtToiletCost[2], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.txtToiletCost[2], QStringLiteral("75"));
        QCOMPARE(total(2)->caption(), QStringLiteral("$75.00"));
        // Tab leaves the box, which reformats "75" to "75.00" and moves focus to the next tick on
        // the same page.
        QTest::keyClick(w.txtToiletCost[2], Qt::Key_Tab);
        QCOMPARE(w.txtToiletCost[2]->text(), QStringLiteral("75.00"));
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.chkVanityTop[2]));

        click(w.optBath3Floor[1]);
        // Floor choice 1 copies global row 1's text as it is.
        QCOMPARE(w.txtBathFloorCost[2]->text(), frmPricing().txtGlobal[1]->text());
        focus(w.txtBathFloorSF[2]);
        QTest::keyClick(w.txtBathFloorSF[2], Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.txtBathFloorSF[2], QStringLiteral("10"));
        // The expected floor total is derived from whatever row 1 holds, times 10 square feet.
        const double floor = vb::cdbl(frmPricing().txtGlobal[1]->text()) * 10;
        QCOMPARE(w.txtBathFloorTotal[2]->text(), vb::format(floor, QStringLiteral("###0.00")));
        QCOMPARE(total(2)->caption(), vb::formatCurrency(75 + floor));

        focus(w.txtDays[2]);
        // Focusing the days box selects its "0", so the typed keys replace it.
        QCOMPARE(w.txtDays[2]->selectedText(), QStringLiteral("0"));
        // The keys arrive one at a time, so the lone "." is typed first and must not raise the
        // message.
        QTest::keyClicks(w.txtDays[2], QStringLiteral(".05"));
        QCOMPARE(vars().BathDays, 0.05);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0.05"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void fullBathroomsReachTheRehabCost() {
        frmBathForm& w = b();
        const char* bathPrices[] = {"150.00", "120.49", "300.00", "450.00", "600.00", "80.00", "90.00",
                                    "25.51",  "40.00",  "60.00",  "50.00",  "20.00",  "75.00", "110.00"};
        for (int r = 0; r <= 13; ++r)
            setPrice(&frmPricingForm::txtBath, r, QString::fromLatin1(bathPrices[r]));
        struct Price {
            int row;
            const char* text;
        };
        // Rows 5 to 8 feed paint 24.00, baseboard 0.50, chair 2.25 and crown 4.00 once they are
        // handed over.
        const Price global[] = {{2, "2.50"},   {5, "24.00"},   {6, "0.50"}, {7, "2.25"}, {8, "4.00"}, {10, "150.00"},
                                {11, "10.00"}, {12, "5.00"},   {13, "2.00"}, {14, "5.00"}, {15, "2.00"}, {16, "5.00"}};
        for (const Price& p : global)
            setPrice(&frmPricingForm::txtGlobal, p.row, QString::fromLatin1(p.text));
        // Kitchen row 17 prices the hood ticked below.
        setPrice(&frmPricingForm::txtKitchen, 17, QStringLiteral("200.00"));
        // The hand-over copies the new unit prices into the bathrooms before any line is priced.
        Form1().SetVariables();

        // Bathroom 2 in full.
        const int i = 1;
        for (auto chk : {&frmBathForm::chkToilet, &frmBathForm::chkVanityTop, &frmBathForm::chkVanity,
                         &frmBathForm::chkTub, &frmBathForm::chkShower, &frmBathForm::chkSinkFaucet,
                         &frmBathForm::chkTubFaucet, &frmBathForm::chkShowerHead, &frmBathForm::chkTowelRack,
                         &frmBathForm::chkMirror, &frmBathForm::chkMedCab, &frmBathForm::chkSink,
                         &frmBathForm::chkBathDoor, &frmBathForm::chkBathLight, &frmBathForm::chkBathPaintDoors,
                         &frmBathForm::chkBathRemWallpaper})
            (w.*chk)[i]->setValue(CheckBox::Checked);
        // Choice 2 takes global row 2's 2.50.
        w.optBath2Floor[2]->setValue(true);
        w.txtBathFloorSF[i]->setText(QStringLiteral("50.5"));
        w.txtBathBaseboardLF[i]->setText(QStringLiteral("40"));
        w.txtBathCrownLF[i]->setText(QStringLiteral("30"));
        w.txtBathChairLF[i]->setText(QStringLiteral("20"));
        w.txtNumBathDoors[i]->setText(QStringLiteral("2"));
        w.txtNumBathLights[i]->setText(QStringLiteral("3"));
        w.txtBathWindowCost[2]->setText(QStringLiteral("150"));
        w.txtBathWindowCost[3]->setText(QStringLiteral("99.99"));
        w.txtBathWindowBlindsCost[2]->setText(QStringLiteral("65"));
        w.txtBathWindowBlindsCost[3]->setText(QStringLiteral("12.5"));
        w.txtBathPaintSF[i]->setText(QStringLiteral("3"));
        w.txtBathNumOutletCovers[i]->setText(QStringLiteral("4"));
        w.txtBathNumOutlets[i]->setText(QStringLiteral("3"));
        w.txtBathNumSwitchPlates[i]->setText(QStringLiteral("2"));
        w.txtBathNumSwitches[i]->setText(QStringLiteral("2"));
        w.txtNumBathCaulk[i]->setText(QStringLiteral("3"));
        w.txtMiscExp[i]->setText(QStringLiteral("123.45"));
        w.txtMiscDescript[i]->setText(QStringLiteral("Grab bars"));
        w.txtDays[i]->setText(QStringLiteral("2.5"));

        // 50.5 × 2.50 = 126.25.
        QCOMPARE(w.txtBathFloorTotal[i]->text(), QStringLiteral("126.25"));
        QCOMPARE(w.txtBathBaseboardCost[i]->text(), QStringLiteral("20.00"));
        // Baseboard 40 × 0.50 = 20, crown 30 × 4 = 120 and chair 20 × 2.25 = 45 make the 185 of
        // moulding.
        QCOMPARE(w.txtBathCrownCost[i]->text(), QStringLiteral("120.00"));
        QCOMPARE(w.txtBathChairCost[i]->text(), QStringLiteral("45.00"));
        // 2 doors × 75 = 150 and 3 lights × 50 = 150.
        QCOMPARE(w.txtBathDoorTotal[i]->text(), QStringLiteral("150.00"));
        QCOMPARE(w.txtBathLightTotal[i]->text(), QStringLiteral("150.00"));
        // 3 × 24 = 72 for paint.
        QCOMPARE(w.txtBathPaintCost[i]->text(), QStringLiteral("72.00"));
        // 3 × 5.00 = 15 for caulk.
        QCOMPARE(w.txtTotalBathCaulk[i]->text(), QStringLiteral("15.00"));
        // 2046 accessories + 126.25 floor + 185 moulding + 150 doors + 150 lights
        // + 327.49 windows and blinds + 72 paint + 160 paint doors and wallpaper
        // + 52 finishing + 123.45 miscellaneous.
        QCOMPARE(total(i)->caption(), QStringLiteral("$3,392.19"));
        QCOMPARE(copy(i)->caption(), QStringLiteral("$3,392.19"));

        // The other three bathrooms and the kitchen.
        w.chkToilet[0]->setValue(CheckBox::Checked);
        w.txtMiscExp[0]->setText(QStringLiteral("100"));
        w.txtDays[0]->setText(QStringLiteral("0.25"));
        w.txtBathWindowCost[4]->setText(QStringLiteral("200"));
        w.txtBathWindowBlindsCost[7]->setText(QStringLiteral("50.5"));
        w.txtDays[3]->setText(QStringLiteral("1"));
        frmKitchen().chkHood->setValue(CheckBox::Checked);
        frmKitchen().txtDays->setText(QStringLiteral("1"));

        // Bathroom 1 gives 150 toilet + 100 miscellaneous; bathroom 3 is window 4's 200, and
        // bathroom 4 blinds 7's 50.50.
        const QStringList totals{"$250.00", "$3,392.19", "$200.00", "$50.50"};
        for (int n = 0; n < 4; ++n) {
            QCOMPARE(total(n)->caption(), totals[n]);
            QCOMPARE(copy(n)->caption(), totals[n]);
        }
        // 0.25 + 2.5 + 1 = 3.75; the kitchen's day is not part of BathDays.
        QCOMPARE(vars().BathDays, 3.75);
        // 250 + 3,392.19 + 200 + 50.50 + the 200 hood = 4,092.69.
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$4,092.69"));
        // The 3.75 bathroom days plus the kitchen's 1 day give 4.75.
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("4.75"));
    }
};

// RZ_TEST_MAIN supplies the program entry point that runs BathTest.
RZ_TEST_MAIN(BathTest)
#include "tst_bath.moc"
