// The basement and recreation room windows on the running program: the
// basement's construction rows, its editable unit prices and paint price,
// the recreation room's strict boxes and fireplace, both rooms in full down
// to the main window's totals, and input that must never end the program.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "rooms/basement.h"
#include "rooms/recroom.h"
#include "support/app_fixture.h"
#include "support/bad_input.h"
#include "support/single_room_fill.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QApplication>
#include <QRegularExpression>
#include <QToolButton>

using namespace rarizarez;
using namespace rarizarez::rooms;
using rarizarez::test::env;
using test::setPrice;

namespace {

// The one message text the validated boxes show. Tests compare the whole list of shown messages
// against it, so a second or different message fails them.
const QString kMessage = QStringLiteral("Please enter a numeric value");

using test::money;

// Reads element 0 of the basement window's total label array. Calling frmBasement() loads that
// window if it is not loaded yet.
QString baseTotal() {
    return frmBasement().lblBasementTotal[0]->caption();
}
// Reads the main window's copy of the basement total, element 1 of its own array of that name. The
// tests expect it to equal baseTotal() after every change.
QString baseCopy() {
    return Form1().lblBasementTotal[1]->caption();
}
// The recreation room's controls as a SingleRoomControls set, the shape the shared fill helper and
// the strict-box table work on.
const SingleRoomControls& rec() {
    return frmRecRoom().controls();
}
QString recTotal() {
    return frmRecRoom().lbRecTotal->caption();
}

// A construction row of the basement by the word the table uses.
struct Row {
    // Ticking writes the row's price, times the count where there is one, into the amount box.
    // Clearing it zeros the amount.
    CheckBox* check;
    TextBox* count; // null: a row of one price
    // The tests read this box after each step, and some steps type straight into it.
    TextBox* amount;
};
// Builds the table on each call, so its pointers come from the basement window loaded now. An
// unknown name aborts the run through qFatal rather than returning a row of null pointers.
Row row(const QString& name) {
    frmBasementForm& b = frmBasement();
    const QMap<QString, Row> rows = {
        {"bedrooms", {b.chkBedroomBase, b.txtNumBRBase, b.txtBedroomBaseCost}},
        {"fullBaths", {b.chkFullBathBase, b.txtNumFullBath, b.txtBathroomBaseCost}},
        {"halfBaths", {b.chkHalfBath, b.txtNumHalfBath, b.txtHalfBathroomBaseCost}},
        {"walls", {b.chkWallsBase, nullptr, b.txtWallsBaseCost}},
        {"theater", {b.chkTheaterRoom, nullptr, b.txtTheaterRoom}},
        {"exercise", {b.chkExercise, nullptr, b.txtExercise}},
        {"wetBar", {b.chkWetBar, nullptr, b.txtWetBar}},
    };
    if (!rows.contains(name))
        qFatal("no such row");
    return rows.value(name);
}

// The deal the full rooms are checked against: 100000 paid, 180000 of
// market value, 30 a day of mortgage and 20 days added.
void deal() {
    // Purchase, market value, mortgage per day and extra days on the main window. The 20 extra
    // days are added to the rooms' days before the carry cost is reckoned.
    Form1Form& f = Form1();
    f.txtPurchase->setText(QStringLiteral("100000"));
    f.txtMarketValue->setText(QStringLiteral("180000"));
    f.txtMortgagePayment->setText(QStringLiteral("30"));
    f.txtAddDays->setText(QStringLiteral("20"));
}

// Every line of the basement, to the cent: $28,646.94.
void fillBasement() {
    // Worked: floor 210.5 × 3.50 = 736.75; windows 150 + 150.25 + 0 + 99.99 = 400.24; blinds 65 +
    // 12.5 = 77.50. With the rows below, the lines shown come to 28,617.94, leaving 29.00 for the
    // outlets, switch plates and switches.
    frmBasementForm& b = frmBasement();
    b.optBaseFloor[2]->setValue(true); // hardwood, 3.50
    b.txtBaseFloorSF->setText(QStringLiteral("210.5"));
    const char* windows[] = {"150", "150.25", "0", "99.99"};
    const char* blinds[] = {"65", "0", "0", "12.5"};
    for (int i = 0; i < 4; ++i) {
        b.txtBaseWindowCost[i]->setText(QString::fromLatin1(windows[i]));
        b.txtBaseWindowBlindsCost[i]->setText(QString::fromLatin1(blinds[i]));
    }
    // Doors and lights multiply by the counts set just below: 3 × 75 = 225.00 and 4 × 25 = 100.00.
    // The fireplace adds its single 2500.00.
    for (CheckBox* k : {b.chkBaseDoor, b.chkBaseLight, b.chkFireplaceBase})
        k->setValue(CheckBox::Checked);
    b.txtNumBaseDoors->setText(QStringLiteral("3"));
    b.txtNumBaseLights->setText(QStringLiteral("4"));
    b.txtBaseBaseboardLF->setText(QStringLiteral("40"));
    b.txtBaseCrownLF->setText(QStringLiteral("30"));
    b.txtBaseChairLF->setText(QStringLiteral("20"));
    b.txtBasePaintSF->setText(QStringLiteral("3"));
    // These counts price the construction rows once ticked: 2 bedrooms × 1000 = 2000.00, 1 full
    // bath 18500.00 and 1 half bath 1300.00. Walls, theater and exercise add 375 + 1200 + 800.
    b.txtNumBRBase->setText(QStringLiteral("2"));
    b.txtNumFullBath->setText(QStringLiteral("1"));
    b.txtNumHalfBath->setText(QStringLiteral("1"));
    for (CheckBox* k : {b.chkBedroomBase, b.chkFullBathBase, b.chkHalfBath, b.chkWallsBase, b.chkTheaterRoom,
                        b.chkExercise})
        k->setValue(CheckBox::Checked);
    b.txtWetBar->setText(QStringLiteral("500")); // not ticked: held at 0
    // Five finishing-touch counts. The covers come to 8.00 and the caulk to 15.00, as
    // basementInFull checks.
    const std::pair<TextBox*, const char*> counts[] = {{b.txtBaseNumOutletCovers, "4"},
                                                       {b.txtBaseNumOutlets, "3"},
                                                       {b.txtBaseNumSwitchPlates, "2"},
                                                       {b.txtBaseNumSwitches, "2"},
                                                       {b.txtNumBaseCaulk, "3"}};
    for (const auto& [box, count] : counts)
        box->setText(QString::fromLatin1(count));
    // The misc amount adds 123.45 as typed. Its description is text only and prices nothing.
    b.txtMiscExp->setText(QStringLiteral("123.45"));
    b.txtMiscDescript->setText(QStringLiteral("Seal the floor"));
    // 4.5 days are stored in BasementDays and flow into the main window's days of work.
    b.txtDaysBase->setText(QStringLiteral("4.5"));
}

// Every line of the recreation room, to the cent: $4,281.94.
void fillRecRoom() {
    // After the shared lines, the extras add 750.00 + 400 + 1000.00 = 2150 on top. The middle one
    // is typed without its tick and still counts.
    const SingleRoomControls& w = rec();
    test::fillWorkedExample(w);
    w.extraChecks[0]->setValue(CheckBox::Checked);    // 750.00
    w.extraBoxes[1]->setText(QStringLiteral("$400")); // typed, not ticked
    w.extraChecks[2]->setValue(CheckBox::Checked);    // 1000.00
    // 1.5 days are stored in RecRoomDays.
    w.days->setText(QStringLiteral("1.5"));
}

} // namespace

// Several slots assert on entry that their window is not loaded, that the stored days are 0 and
// that no message was shown. They therefore depend on test::ProgramTest giving each slot a fresh
// program.
class BasementRecRoomTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    // ---------------------------------------------------------------- the basement
    void basementOpensEmpty() {
        // Checked before the first frmBasement() call, which loads the window, so the asserts
        // below see the state right after loading.
        QVERIFY(!formIfLoaded(QStringLiteral("frmBasement")));
        frmBasementForm& b = frmBasement();
        QVERIFY(b.caption().isEmpty());
        QCOMPARE(b.palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(b.lblBasementTotal[0]->caption(), QStringLiteral("$0.00"));
        QCOMPARE(baseCopy(), QStringLiteral("$0.00"));
        QCOMPARE(b.lblBasementTotal[0]->font().pointSizeF(), 24.0);
        // The hand-over's prices in its forms; the floor waits for a choice.
        QCOMPARE(b.txtPaint->text(), QStringLiteral("24.00"));
        QCOMPARE(b.txtBaseboard->text(), QStringLiteral("0.5"));
        QCOMPARE(b.txtCrown->text(), QStringLiteral("4"));
        QCOMPARE(b.txtChair->text(), QStringLiteral("2.25"));
        QCOMPARE(b.txtBaseFloorCost->text(), QStringLiteral("0.00"));
        // Design texts, and the lines the load's calculation wrote.
        for (TextBox* t :
             {b.txtBaseFloorTotal, b.txtBaseDoorTotal, b.txtBaseLightTotal, b.txtBaseBaseboardCost,
              b.txtBaseCrownCost, b.txtBaseChairCost, b.txtBasePaintCost}) {
            QCOMPARE(t->text(), QStringLiteral("0.00"));
            // Calculated lines must be locked and left out of the tab order. The objectName in the
            // failure text names the box that broke the rule.
            QVERIFY2(t->locked() && !t->tabStop(), qPrintable(t->objectName()));
        }
        // These price and amount boxes start as "$0.00" with a dollar sign, unlike the calculated
        // lines' "0.00". Clearing a tick later writes the same "$0.00" form back.
        for (TextBox* t :
             {b.txtBaseDoorCost, b.txtBaseLightCost, b.txtFireplaceBase, b.txtBedroomBaseCost, b.txtWetBar})
            QCOMPARE(t->text(), QStringLiteral("$0.00"));
        for (TextBox* t : {b.txtNumBRBase, b.txtBaseWindowCost[3], b.txtBaseTotalSwitches, b.txtMiscExp,
                           b.txtDaysBase, b.txtBaseFloorSF})
            QCOMPARE(t->text(), QStringLiteral("0"));
        QCOMPARE(b.txtMiscDescript->text(), QStringLiteral("Enter Description"));
        QCOMPARE(b.txtMiscDescript->maxLength(), 50);
        // The five editable unit prices share the window's grey as their base colour. Unlike the
        // calculated lines, they stay unlocked and reachable by Tab.
        for (TextBox* t : {b.txtBaseFloorCost, b.txtBaseboard, b.txtCrown, b.txtChair, b.txtPaint}) {
            QCOMPARE(t->palette().color(QPalette::Base), QColor(224, 224, 224));
            QVERIFY(!t->locked() && t->tabStop());
        }
        QCOMPARE(b.txtCrown->toolTip(), QStringLiteral("Manually enter the price"));
        QCOMPARE(b.txtPaint->toolTip(), QStringLiteral("Manually enter the cost per gallon"));
        // The counted rows read "Add", the count, the room word.
        QCOMPARE(b.chkBedroomBase->text(), QStringLiteral("Add               Bedroom(s)"));
        QCOMPARE(b.chkHalfBath->text(), QStringLiteral("Add               Half bathroom(s)"));
        // Tooltips are compared exactly as the window shows them, spelling included.
        QCOMPARE(b.txtNumHalfBath->toolTip(), QStringLiteral("Enter the numbe rof half baths"));
        QCOMPARE(b.chkTheaterRoom->text(), QStringLiteral("Theater Room - No Equipment"));
        QCOMPARE(b.chkBedroomBase->toolTip(), QStringLiteral("Add 12x12 room with carpet and 1 window"));
        QCOMPARE(b.txtDaysBase->toolTip(),
                 QStringLiteral("How long will this room take? .05 = 30 Minutes ; .1 = 1 hour ; 1 = 1 Day"));
        QCOMPARE(b.optBaseFloor[0]->toolTip(), QStringLiteral("Select the type of floor you will install"));
        QCOMPARE(b.txtNumBaseCaulk->toolTip(),
                 QStringLiteral("Manually enter the number of caulk canisters"));
        // No floor option starts chosen, which is why the floor price reads 0.00.
        for (int k = 0; k < 4; ++k)
            QVERIFY(!b.optBaseFloor[k]->value());
        // The frames where the design puts them.
        const std::pair<const char*, QRect> frames[] = {
            {"Floor", {105, 105, 1815, 2730}},        {"Windows / Blinds", {2100, 120, 4740, 1725}},
            {"Lighting", {2115, 2040, 4710, 780}},    {"Construction", {7005, 150, 4410, 2535}},
            {"Living Area", {6990, 2865, 4395, 840}}, {"Moulding / Doors", {120, 3165, 4140, 3570}},
            {"Paint", {4530, 3165, 2205, 1575}},      {"Finishing Touch", {4545, 4920, 2985, 2190}},
        };
        // Exactly eight frames. Each expected caption is looked up by title, so findChildren's
        // order does not matter; a title found twice keeps its last match.
        const QList<Frame*> all = b.findChildren<Frame*>();
        QCOMPARE(all.size(), 8);
        for (const auto& [caption, twips] : frames) {
            Frame* f = nullptr;
            for (Frame* g : all)
                if (g->title() == QLatin1String(caption))
                    f = g;
            QVERIFY2(f, caption);
            // Expected geometry is written in twips and converted with tw() before comparing it
            // with the widget's geometry.
            QCOMPARE(f->geometry(),
                     QRect(tw(twips.x()), tw(twips.y()), tw(twips.width()), tw(twips.height())));
        }
        QCOMPARE(b.size(), QSize(tw(11460), tw(8070)));
        // Loading stores no days and shows no message, and the main window's save item stays
        // disabled; basementInFull expects it enabled once the basement is priced.
        QCOMPARE(vars().BasementDays, 0.0);
        QVERIFY(env().ui.messages().isEmpty());
        QVERIFY(!Form1().mSave->enabled());
    }

    // The seven construction rows in one run of steps: each step's row, what
    // is done to it, the amount box and the basement total after it.
    void constructionRows() {
        // Tick and Clear set the row's check box, Count writes the count box, and Type writes the
        // amount box. Leave runs the amount box's lost-focus handler, which formats or keeps the
        // typed text.
        enum Act { Tick, Clear, Count, Type, Leave };
        // Each step carries the text written (if any), the expected amount box and basement total
        // afterwards, and whether exactly one numeric-value message must appear.
        struct Step {
            const char* row;
            Act act;
            const char* text;
            const char* amount;
            const char* total;
            bool message;
        };
        // Bedroom 1000.00, Full Bath 18500.00, Half Bath 1300.00, Water Heat
        // Room 375.00, Theater Room 1200.00, Exercise Room 800.00, Wet Bar 800.00.
        const Step steps[] = {
            {"halfBaths", Count, "2", "0", "$0.00", false}, // a count while not ticked, from the start
            {"halfBaths", Count, "0", "0", "$0.00", false},
            {"bedrooms", Tick, "", "0", "$0.00", false}, // ticked with count 0
            {"bedrooms", Count, "2", "2000.00", "$2,000.00", false},
            {"bedrooms", Count, "3", "3000.00", "$3,000.00", false},
            {"bedrooms", Type, "9500", "9500", "$9,500.00", false},
            {"bedrooms", Leave, "", "9500.00", "$9,500.00", false},
            {"bedrooms", Count, "1.5", "1500.00", "$1,500.00", false}, // replaces the typed amount
            {"fullBaths", Type, "700", "0", "$1,500.00", false},       // typed while not ticked
            {"fullBaths", Count, "2", "0", "$1,500.00", false},
            {"fullBaths", Tick, "", "37000.00", "$38,500.00", false},
            {"halfBaths", Tick, "", "0", "$38,500.00", false},
            {"halfBaths", Type, "400", "0", "$38,500.00", false}, // ticked, count 0
            {"halfBaths", Count, "", "0", "$38,500.00", true},
            {"halfBaths", Count, "1", "1300.00", "$39,800.00", false},
            {"halfBaths", Type, "$", "0", "$38,500.00", true},
            {"halfBaths", Type, "-200", "-200", "$38,300.00", false},
            {"wetBar", Tick, "", "800.00", "$39,100.00", false},
            {"wetBar", Type, "9500", "9500", "$47,800.00", false},
            {"wetBar", Leave, "", "9500", "$47,800.00", false},
            {"wetBar", Clear, "", "0", "$38,300.00", false},
            {"walls", Tick, "", "375.00", "$38,675.00", false},
            {"theater", Tick, "", "1200.00", "$39,875.00", false},
            {"exercise", Tick, "", "800.00", "$40,675.00", false},
            {"fullBaths", Count, "0", "0", "$3,675.00", false},
            {"bedrooms", Clear, "", "0", "$2,175.00", false},
            {"bedrooms", Type, "5", "0", "$2,175.00", false},
            {"exercise", Type, "abc", "0", "$1,375.00", true},
            {"halfBaths", Count, "-1", "-1300.00", "$275.00", false},
        };
        // All steps share one window, so each total builds on the one before. Ticking full baths
        // with count 2 gives 2 × 18500 = 37000.00 and 1500 + 37000 = 38,500.00. The last step
        // swaps the half bath's -200 for -1 × 1300, so 1375 + 200 − 1300 = 275.00.
        frmBasementForm& b = frmBasement();
        int n = 0;
        for (const Step& s : steps) {
            // Counted from 1, so a failure names the step by its place in the table together with
            // its row and text.
            ++n;
            // Looked up per step, so a row can be revisited after other rows changed the total.
            const Row r = row(QString::fromLatin1(s.row));
            // Messages are cleared before every step, so each check sees only what that step
            // raised.
            env().ui.clear();
            const QString text = QString::fromLatin1(s.text);
            switch (s.act) {
            case Tick:
                r.check->setValue(CheckBox::Checked);
                break;
            case Clear:
                r.check->setValue(CheckBox::Unchecked);
                break;
            case Count:
                r.count->setText(text);
                break;
            case Type:
                r.amount->setText(text);
                break;
            case Leave:
                // Called only when a handler is set; otherwise a Leave changes nothing and the
                // step's expectations check that.
                if (r.amount->onLostFocus)
                    r.amount->onLostFocus();
                break;
            }
            const QByteArray at = QByteArray::number(n) + ' ' + s.row + ' ' + s.text;
            QVERIFY2(r.amount->text() == QLatin1String(s.amount), at + ": " + r.amount->text().toUtf8());
            QVERIFY2(baseTotal() == QLatin1String(s.total), at + ": " + baseTotal().toUtf8());
            QVERIFY2(env().ui.messages() == (s.message ? QStringList{kMessage} : QStringList{}), at);
            // After every step the main window's copy and its rehab total must equal the basement
            // total, since the basement is the only priced room here.
            QCOMPARE(baseCopy(), baseTotal());
            QCOMPARE(Form1().lblRehabTotal->caption(), baseTotal());
        }
        // The refused count became "0"; the counts of cleared rows stay.
        QCOMPARE(b.txtNumBRBase->text(), QStringLiteral("1.5"));
        QCOMPARE(b.txtNumFullBath->text(), QStringLiteral("0"));
        // A held amount is put back without a recalculation.
        const long before = b.lines().calculations(0);
        b.txtBedroomBaseCost->setText(QStringLiteral("12"));
        b.txtBathroomBaseCost->setText(QStringLiteral("12"));
        QCOMPARE(b.lines().calculations(0), before);
    }

    // Typing into a row that is not ticked: a count leaves its amount at "0",
    // and every key typed into the amount is replaced by "0".
    void userTypesIntoAConstructionRow() {
        // Opens the window through its tab as a user would. The main window's title then reads
        // BASEMENT.
        QVERIFY(test::openRoomFromTab(QStringLiteral("Basement")));
        QCOMPARE(Form1().txtTitle->text(), QStringLiteral("BASEMENT"));
        frmBasementForm& b = frmBasement();
        for (const char* counted : {"bedrooms", "fullBaths", "halfBaths"}) {
            const Row r = row(QString::fromLatin1(counted));
            test::focus(r.count);
            test::retype(r.count, QStringLiteral("2"));
            QVERIFY2(r.amount->text() == QLatin1String("0"), counted);
        }
        QCOMPARE(baseTotal(), QStringLiteral("$0.00"));
        QCOMPARE(env().ui.messages(), QStringList());
        // Puts the full and half bath counts back to 0, so only the bedroom row carries a count
        // from here on.
        for (TextBox* count : {b.txtNumFullBath, b.txtNumHalfBath}) {
            test::focus(count);
            test::retype(count, QStringLiteral("0"));
        }
        test::focus(b.txtBedroomBaseCost);
        // Typed while the bedroom row is not ticked, so each key is replaced and the box ends as
        // "0".
        test::retype(b.txtBedroomBaseCost, QStringLiteral("250"));
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("0"));
        // Ticking prices the row from the count of 2 typed above: 2 × 1000 = 2000.00. Retyping the
        // same count then leaves it unchanged.
        test::click(b.chkBedroomBase);
        QCOMPARE(b.chkBedroomBase->value(), int(CheckBox::Checked));
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("2000.00"));
        test::focus(b.txtNumBRBase);
        test::retype(b.txtNumBRBase, QStringLiteral("2"));
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("2000.00"));
        test::focus(b.txtBedroomBaseCost);
        // A typed amount overrides count × price, and the total follows at once, before the box is
        // left.
        test::retype(b.txtBedroomBaseCost, QStringLiteral("2400"));
        QCOMPARE(baseTotal(), QStringLiteral("$2,400.00"));
        // Tab runs the lost-focus formatting, 2400 becoming 2400.00, and moves focus to the full
        // bath tick.
        QTest::keyClick(b.txtBedroomBaseCost, Qt::Key_Tab);
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("2400.00"));
        QCOMPARE(activeControl(), static_cast<QWidget*>(b.chkFullBathBase));
        // Erasing the count: the message, "0" in the count and in the amount.
        test::focus(b.txtNumBRBase);
        // Moves the cursor to the end, so the one Backspace erases the single digit and leaves the
        // count empty.
        b.txtNumBRBase->end(false);
        QTest::keyClick(b.txtNumBRBase, Qt::Key_Backspace);
        QCOMPARE(b.txtNumBRBase->text(), QStringLiteral("0"));
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        QCOMPARE(baseTotal(), QStringLiteral("$0.00"));
        env().ui.clear();
        // A lump row's amount keeps its text on leaving.
        test::click(b.chkWetBar);
        QCOMPARE(b.txtWetBar->text(), QStringLiteral("800.00"));
        test::focus(b.txtWetBar);
        test::retype(b.txtWetBar, QStringLiteral("950"));
        // Unlike the bedroom amount, leaving this lump row's amount keeps "950" as typed. The
        // total still reads 950.00.
        QTest::keyClick(b.txtWetBar, Qt::Key_Tab);
        QCOMPARE(b.txtWetBar->text(), QStringLiteral("950"));
        QCOMPARE(baseTotal(), QStringLiteral("$950.00"));
    }

    // A construction row's price row is read at every click and count: a
    // row of "1" shows 1.00, a row holding "." prices the row at 0.
    void constructionPricesFromThePriceList() {
        frmBasementForm& b = frmBasement();
        // Basement price row 7 feeds the wet bar, as the tick's 1.00 shows.
        setPrice(&frmPricingForm::txtBasement, 7, QStringLiteral("1"));
        b.chkWetBar->setValue(CheckBox::Checked);
        QCOMPARE(b.txtWetBar->text(), QStringLiteral("1.00"));
        // Basement price row 0 feeds the bedrooms. A tick with count 2 gives 2 × 12000 = 24000.00.
        setPrice(&frmPricingForm::txtBasement, 0, QStringLiteral("12000"));
        b.txtNumBRBase->setText(QStringLiteral("2"));
        b.chkBedroomBase->setValue(CheckBox::Checked);
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("24000.00"));
        // A later price reaches the row only at its next click or count.
        setPrice(&frmPricingForm::txtBasement, 0, QStringLiteral("11000"));
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("24000.00"));
        // The new count reads the current price: 3 × 11000 = 33000.00.
        b.txtNumBRBase->setText(QStringLiteral("3"));
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("33000.00"));
        // A price of "." has no numeric reading, so 4 bedrooms price at 0.00, without a message.
        setPrice(&frmPricingForm::txtBasement, 0, QStringLiteral("."));
        b.txtNumBRBase->setText(QStringLiteral("4"));
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("0.00"));
        setPrice(&frmPricingForm::txtBasement, 5, QStringLiteral("."));
        b.chkTheaterRoom->setValue(CheckBox::Checked);
        QCOMPARE(b.txtTheaterRoom->text(), QStringLiteral("0.00"));
        // The wet bar's 1.00 plus two rows priced at 0.00.
        QCOMPARE(baseTotal(), QStringLiteral("$1.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // The paint price box re-prices the paint line, whether the user or the
    // hand-over writes it; a price without a reading prices it at 0.
    void basementPaintPriceRepricesThePaint() {
        frmBasementForm& b = frmBasement();
        // 3 gallons at the starting 24.00 give 72.00; typing 30 as the price gives 3 × 30 = 90.00.
        b.txtBasePaintSF->setText(QStringLiteral("3"));
        QCOMPARE(b.txtBasePaintCost->text(), QStringLiteral("72.00"));
        b.txtPaint->setText(QStringLiteral("30"));
        QCOMPARE(b.txtBasePaintCost->text(), QStringLiteral("90.00"));
        QCOMPARE(baseTotal(), QStringLiteral("$90.00"));
        // The price list's new paint price, handed over as closing it does.
        setPrice(&frmPricingForm::txtGlobal, 5, QStringLiteral("25"));
        Form1().SetVariables();
        QCOMPARE(b.txtPaint->text(), QStringLiteral("25.00"));
        QCOMPARE(vars().BasePaintPrice, 25.0);
        QCOMPARE(b.txtBasePaintCost->text(), QStringLiteral("75.00"));
        QCOMPARE(baseTotal(), QStringLiteral("$75.00"));
        QCOMPARE(baseCopy(), QStringLiteral("$75.00"));
        for (const QString& unread :
             {QString(), QStringLiteral("."), QStringLiteral("$"), QStringLiteral("abc")}) {
            b.txtPaint->setText(unread);
            QCOMPARE(b.txtPaint->text(), unread);
            QCOMPARE(b.txtBasePaintCost->text(), QStringLiteral("0.00"));
            QVERIFY(money(baseTotal()));
        }
        // Gallons refused: the message, "0" and a paint line of 0.00.
        b.txtPaint->setText(QStringLiteral("24"));
        QVERIFY(env().ui.messages().isEmpty());
        b.txtBasePaintSF->setText(QString());
        QCOMPARE(b.txtBasePaintSF->text(), QStringLiteral("0"));
        QCOMPARE(b.txtBasePaintCost->text(), QStringLiteral("0.00"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
    }

    // A basement loaded only after the price list changed shows the same.
    void basementPaintAfterAHandOverBeforeItsLoad() {
        // The hand-over happens while the basement is not loaded. On load its paint box shows
        // 26.00, and 2 gallons give 52.00.
        setPrice(&frmPricingForm::txtGlobal, 5, QStringLiteral("26"));
        Form1().SetVariables();
        QVERIFY(!formIfLoaded(QStringLiteral("frmBasement")));
        QCOMPARE(frmBasement().txtPaint->text(), QStringLiteral("26.00"));
        QCOMPARE(frmBasement().txtBasePaintCost->text(), QStringLiteral("0.00"));
        frmBasement().txtBasePaintSF->setText(QStringLiteral("2"));
        QCOMPARE(frmBasement().txtBasePaintCost->text(), QStringLiteral("52.00"));
    }

    // The floor and moulding prices take any text without a word: the
    // floor choice copies its row, a typed price prices its line.
    void basementUnitPricesAreTyped() {
        frmBasementForm& b = frmBasement();
        // Option 2 copies 3.50 into the price box; 100 × 3.50 = 350.00.
        b.optBaseFloor[2]->setValue(true);
        QCOMPARE(b.txtBaseFloorCost->text(), QStringLiteral("3.50"));
        b.txtBaseFloorSF->setText(QStringLiteral("100"));
        QCOMPARE(b.txtBaseFloorTotal->text(), QStringLiteral("350.00"));
        // The same price again: one calculation, from the choice itself.
        setPrice(&frmPricingForm::txtGlobal, 2, QStringLiteral("3.50"));
        long before = b.lines().calculations(0);
        b.optBaseFloor[3]->setValue(true);
        QCOMPARE(b.lines().calculations(0), before + 1);
        const std::pair<int, const char*> floors[] = {{0, "2.20"}, {1, "2.50"}, {2, "3.50"}, {3, "3.50"}};
        for (const auto& [k, price] : floors) {
            b.optBaseFloor[k]->setValue(true);
            QCOMPARE(b.txtBaseFloorCost->text(), QString::fromLatin1(price));
        }
        // 100 × 4.125 = 412.50: the typed price is used in full, not cut to cents first.
        b.txtBaseFloorCost->setText(QStringLiteral("4.125"));
        QCOMPARE(b.txtBaseFloorTotal->text(), QStringLiteral("412.50"));
        // 120 square feet at 2.35: the product to 15 digits, then the cents.
        b.txtBaseFloorCost->setText(QStringLiteral("2.35"));
        b.txtBaseFloorSF->setText(QStringLiteral("120"));
        QCOMPARE(b.txtBaseFloorTotal->text(), QStringLiteral("282.00"));
        // 10 × 12.5 = 125.00. "$1" reads as 1, so 7 feet give 7.00, and the total is 282 + 125 + 7
        // = 414.00.
        b.txtBaseCrownLF->setText(QStringLiteral("10"));
        b.txtCrown->setText(QStringLiteral("12.5"));
        QCOMPARE(b.txtBaseCrownCost->text(), QStringLiteral("125.00"));
        b.txtBaseboard->setText(QStringLiteral("$1"));
        b.txtBaseBaseboardLF->setText(QStringLiteral("7"));
        QCOMPARE(b.txtBaseBaseboardCost->text(), QStringLiteral("7.00"));
        QCOMPARE(baseTotal(), QStringLiteral("$414.00"));
        // Prices without a reading price their lines at 0 and keep their text.
        for (TextBox* price : {b.txtBaseFloorCost, b.txtCrown, b.txtBaseboard})
            price->setText(QStringLiteral("n/a"));
        QCOMPARE(b.txtCrown->text(), QStringLiteral("n/a"));
        QCOMPARE(b.txtBaseCrownCost->text(), QStringLiteral("0.00"));
        QCOMPARE(baseTotal(), QStringLiteral("$0.00"));
        b.txtChair->setText(QString());
        b.txtBaseChairLF->setText(QStringLiteral("5"));
        QCOMPARE(b.txtBaseChairCost->text(), QStringLiteral("0.00"));
        QVERIFY(env().ui.messages().isEmpty());
        before = b.lines().calculations(0);
        // A readable chair price adds exactly one calculation and gives 5 feet × 2 = 10.00.
        b.txtChair->setText(QStringLiteral("2"));
        QCOMPARE(b.lines().calculations(0), before + 1);
        QCOMPARE(b.txtBaseChairCost->text(), QStringLiteral("10.00"));
    }

    void basementTicksAndCounts() {
        // 2 doors × 75 = 150.00 plus the fireplace's 2500.00 make 2,650.00. The ticked light adds
        // nothing with no light count typed.
        frmBasementForm& b = frmBasement();
        b.txtNumBaseDoors->setText(QStringLiteral("2"));
        b.chkBaseDoor->setValue(CheckBox::Checked);
        QCOMPARE(b.txtBaseDoorCost->text(), QStringLiteral("75.00"));
        QCOMPARE(b.txtBaseDoorTotal->text(), QStringLiteral("150.00"));
        b.chkBaseLight->setValue(CheckBox::Checked);
        QCOMPARE(b.txtBaseLightCost->text(), QStringLiteral("25.00"));
        b.chkFireplaceBase->setValue(CheckBox::Checked);
        QCOMPARE(b.txtFireplaceBase->text(), QStringLiteral("2500.00"));
        QCOMPARE(baseTotal(), QStringLiteral("$2,650.00"));
        // Counts by their leading number: 1,000 doors count 1, $5 none.
        b.txtNumBaseDoors->setText(QStringLiteral("1,000"));
        QCOMPARE(b.txtBaseDoorTotal->text(), QStringLiteral("75.00"));
        b.txtNumBaseDoors->setText(QStringLiteral("$5"));
        QCOMPARE(b.txtBaseDoorTotal->text(), QStringLiteral("0.00"));
        // Fractional counts are used as they are: 2.5 × 75 = 187.50.
        b.txtNumBaseDoors->setText(QStringLiteral("2.5"));
        QCOMPARE(b.txtBaseDoorTotal->text(), QStringLiteral("187.50"));
        // Clearing writes "$0.00" into the price; the count stays.
        b.chkBaseDoor->setValue(CheckBox::Unchecked);
        QCOMPARE(b.txtBaseDoorCost->text(), QStringLiteral("$0.00"));
        QCOMPARE(b.txtNumBaseDoors->text(), QStringLiteral("2.5"));
        QCOMPARE(b.txtBaseDoorTotal->text(), QStringLiteral("0.00"));
        b.chkFireplaceBase->setValue(CheckBox::Unchecked);
        QCOMPARE(b.txtFireplaceBase->text(), QStringLiteral("$0.00"));
        // A typed amount counts without a tick; leaving formats it.
        b.txtBaseDoorCost->setText(QStringLiteral("1,200"));
        QCOMPARE(b.txtBaseDoorTotal->text(), QStringLiteral("3000.00"));
        b.txtBaseDoorCost->onLostFocus();
        QCOMPARE(b.txtBaseDoorCost->text(), QStringLiteral("1200.00"));
        // Finishing touches price their count from the price list.
        setPrice(&frmPricingForm::txtGlobal, 12, QStringLiteral("2.5"));
        b.txtBaseNumOutlets->setText(QStringLiteral("3"));
        QCOMPARE(b.txtBaseTotalOutlets->text(), QStringLiteral("7.50"));
        // A total typed straight into the switches line counts on its own: 3000 + 7.50 + 40 =
        // 3,047.50.
        b.txtBaseTotalSwitches->setText(QStringLiteral("40"));
        QCOMPARE(baseTotal(), QStringLiteral("$3,047.50"));
        // The count then re-prices the line, replacing the typed 40 with 10.00.
        b.txtBaseNumSwitches->setText(QStringLiteral("2"));
        QCOMPARE(b.txtBaseTotalSwitches->text(), QStringLiteral("10.00"));
        // Erasing the outlet count writes "0" back and zeros its line. The final message check
        // shows this box raises no message.
        b.txtBaseNumOutlets->setText(QString());
        QCOMPARE(b.txtBaseNumOutlets->text(), QStringLiteral("0"));
        QCOMPARE(b.txtBaseTotalOutlets->text(), QStringLiteral("0.00"));
        // A count without a reading counts nothing, without a word.
        b.txtBaseNumSwitches->setText(QStringLiteral("a few"));
        QCOMPARE(b.txtBaseNumSwitches->text(), QStringLiteral("a few"));
        QCOMPARE(b.txtBaseTotalSwitches->text(), QStringLiteral("0.00"));
        // Global price row 16 as "." prices the caulk at 0.00. The total falls to the doors'
        // 3000.00, with outlets and switches now 0.00 and the fireplace cleared.
        setPrice(&frmPricingForm::txtGlobal, 16, QStringLiteral("."));
        b.txtNumBaseCaulk->setText(QStringLiteral("3"));
        QCOMPARE(b.txtTotalBaseCaulk->text(), QStringLiteral("0.00"));
        QCOMPARE(baseTotal(), QStringLiteral("$3,000.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // ---------------------------------------------------------------- both windows
    // Validated boxes of both windows refuse an empty text and a lone "$"
    // as any text without a digit; only the days box lets "." stand.
    void strictBoxes_data() {
        // Each row names a box by a key that strictBoxes maps to a control. It also carries the
        // text written, the text expected afterwards and whether the message must appear.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message");
        const char* boxes[] = {"base door cost",    "base window",   "base misc",        "base floor area",
                               "base outlet total", "base gallons",  "rec door cost",    "rec blinds",
                               "rec misc",          "rec fireplace", "rec crown length", "rec caulk total",
                               "rec gallons",       "rec wallpaper"};
        // Money with "$" and commas, and negative numbers, stand as written. A lone sign, point or
        // "$", an empty text, or trailing letters are refused and replaced by "0".
        for (const char* b : boxes) {
            QTest::addRow("%s: empty", b) << b << ""
                                          << "0" << true;
            QTest::addRow("%s: lone $", b) << b << "$"
                                           << "0" << true;
            QTest::addRow("%s: lone point", b) << b << "."
                                               << "0" << true;
            QTest::addRow("%s: minus", b) << b << "-"
                                          << "0" << true;
            QTest::addRow("%s: letters", b) << b << "12a"
                                            << "0" << true;
            QTest::addRow("%s: money", b) << b << "$1,250"
                                          << "$1,250" << false;
            QTest::addRow("%s: negative", b) << b << "-50"
                                             << "-50" << false;
        }
        // The days boxes keep "." and ".05" without a message, but still refuse an empty text and
        // a lone "$".
        for (const char* d : {"base days", "rec days"}) {
            QTest::addRow("%s: empty", d) << d << ""
                                          << "0" << true;
            QTest::addRow("%s: lone $", d) << d << "$"
                                           << "0" << true;
            QTest::addRow("%s: lone point", d) << d << "."
                                               << "." << false;
            QTest::addRow("%s: fraction", d) << d << ".05"
                                             << ".05" << false;
        }
    }
    void strictBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, message);
        frmBasementForm& b = frmBasement();
        const SingleRoomControls& r = rec();
        const QMap<QString, TextBox*> boxes = {
            {"base door cost", b.txtBaseDoorCost},
            {"base window", b.txtBaseWindowCost[2]},
            {"base misc", b.txtMiscExp},
            {"base floor area", b.txtBaseFloorSF},
            {"base outlet total", b.txtBaseTotalOutlets},
            {"base gallons", b.txtBasePaintSF},
            {"base days", b.txtDaysBase},
            {"rec door cost", r.doorCost},
            {"rec blinds", r.blinds[1]},
            {"rec misc", r.miscExp},
            {"rec fireplace", r.extraBoxes[0]},
            {"rec crown length", r.mouldingLength[1]},
            {"rec caulk total", r.finishTotal[std::size_t(Finish::Caulk)]},
            {"rec gallons", r.gallons},
            {"rec wallpaper", r.wallpaper},
            {"rec days", r.days},
        };
        TextBox* t = boxes.value(box);
        QVERIFY(t);
        // Writing "5" first makes the next write a real change. It also gives the days boxes a
        // stored 5 that a lone "." must leave in place.
        t->setText(QStringLiteral("5"));
        // Cleared after the "5", so only messages raised by the text under test are counted.
        env().ui.clear();
        t->setText(text);
        QCOMPARE(t->text(), after);
        QCOMPARE(env().ui.messages(), message ? QStringList{kMessage} : QStringList{});
        if (message)
            QCOMPARE(env().ui.shown.first().title, QStringLiteral("Rarizarez"));
        // Whatever the text, both totals stay money and the main window's copies match them.
        QVERIFY(money(baseTotal()));
        QVERIFY(money(recTotal()));
        QCOMPARE(baseCopy(), baseTotal());
        QCOMPARE(Form1().lblRecTotal->caption(), recTotal());
        // A lone "." keeps the days stored before; a refused text stores 0.
        if (box.endsWith(QLatin1String("days"))) {
            const double days =
                box.startsWith(QLatin1String("base")) ? vars().BasementDays : vars().RecRoomDays;
            // Worked: "." keeps 5.0 from the earlier write, ".05" stores 0.05, and any refused
            // text stores 0.
            QCOMPARE(days, after == QLatin1String(".") ? 5.0 : after == QLatin1String(".05") ? 0.05 : 0.0);
        }
    }

    // Each window in full, to the cent, through its copy on the main window
    // and the grand totals; then both, with both days in the days of work.
    void basementInFull() {
        // Worked: contingency is 10% of 28,646.94 = 2,864.69; days 4.5 + 20 = 24.5; carry 24.5 ×
        // 30 = 735.00. Utilities of 61.25 complete 100000 + 28646.94 + 2864.69 + 735 + 61.25 =
        // 132,307.88. Profit is 180000 − 132307.88 = 47,692.12.
        deal();
        fillBasement();
        frmBasementForm& b = frmBasement();
        QCOMPARE(b.txtBaseFloorTotal->text(), QStringLiteral("736.75"));
        QCOMPARE(b.txtBaseDoorTotal->text(), QStringLiteral("225.00"));
        QCOMPARE(b.txtBaseLightTotal->text(), QStringLiteral("100.00"));
        QCOMPARE(b.txtBaseBaseboardCost->text(), QStringLiteral("20.00"));
        QCOMPARE(b.txtBaseCrownCost->text(), QStringLiteral("120.00"));
        QCOMPARE(b.txtBaseChairCost->text(), QStringLiteral("45.00"));
        QCOMPARE(b.txtBasePaintCost->text(), QStringLiteral("72.00"));
        QCOMPARE(b.txtBedroomBaseCost->text(), QStringLiteral("2000.00"));
        QCOMPARE(b.txtBathroomBaseCost->text(), QStringLiteral("18500.00"));
        // The wet bar amount was typed while not ticked, so it holds "0" and adds nothing.
        QCOMPARE(b.txtWetBar->text(), QStringLiteral("0"));
        QCOMPARE(b.txtBaseTotalOutletCovers->text(), QStringLiteral("8.00"));
        QCOMPARE(b.txtTotalBaseCaulk->text(), QStringLiteral("15.00"));
        Form1Form& f = Form1();
        QCOMPARE(baseTotal(), QStringLiteral("$28,646.94"));
        QCOMPARE(baseCopy(), QStringLiteral("$28,646.94"));
        QCOMPARE(vars().BasementDays, 4.5);
        QCOMPARE(f.lblRehabTotal->caption(), QStringLiteral("$28,646.94"));
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$2,864.69"));
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("4.5"));
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("24.5"));
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$735.00"));
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$132,307.88"));
        QCOMPARE(f.txtProfit->text(), QStringLiteral("$47,692.12"));
        // The save item is enabled once the basement carries a total.
        QVERIFY(f.mSave->enabled());
        QVERIFY(env().ui.messages().isEmpty());
    }

    void recRoomInFull() {
        // Worked: contingency 428.19 is 10% of 4,281.94. Days 1.5 + 20 = 21.5 give a carry of
        // 645.00 and utilities of 53.75, so 100000 + 4281.94 + 428.19 + 645 + 53.75 = 105,408.88.
        deal();
        fillRecRoom();
        const SingleRoomControls& w = rec();
        QCOMPARE(w.floorTotal->text(), QStringLiteral("736.75"));
        QCOMPARE(w.paintCost->text(), QStringLiteral("72.00"));
        QCOMPARE(w.doorCost->text(), QStringLiteral("75.00"));
        QCOMPARE(w.lightCost->text(), QStringLiteral("50.00"));
        QCOMPARE(w.lightTotal->text(), QStringLiteral("100.00"));
        QCOMPARE(w.extraBoxes[0]->text(), QStringLiteral("750.00"));
        QCOMPARE(w.extraBoxes[2]->text(), QStringLiteral("1000.00"));
        QCOMPARE(w.paintDoors->text(), QStringLiteral("10.00"));
        QCOMPARE(w.wallpaper->text(), QStringLiteral("150.00"));
        Form1Form& f = Form1();
        QCOMPARE(recTotal(), QStringLiteral("$4,281.94"));
        QCOMPARE(f.lblRecTotal->caption(), QStringLiteral("$4,281.94"));
        QCOMPARE(vars().RecRoomDays, 1.5);
        QCOMPARE(f.lblRehabTotal->caption(), QStringLiteral("$4,281.94"));
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$428.19"));
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("1.5"));
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("21.5"));
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$105,408.88"));
        QCOMPARE(f.txtProfit->text(), QStringLiteral("$74,591.12"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void bothRoomsReachTheTotals() {
        // Worked: rehab 28646.94 + 4281.94 = 32,928.88, contingency 3,292.89, and days 4.5 + 1.5 +
        // 20 = 26. Carry 26 × 30 = 780.00 and utilities 65.00 give 100000 + 32928.88 + 3292.89 +
        // 780 + 65 = 137,066.77.
        deal();
        fillBasement();
        fillRecRoom();
        Form1Form& f = Form1();
        QCOMPARE(baseCopy(), QStringLiteral("$28,646.94"));
        QCOMPARE(f.lblRecTotal->caption(), QStringLiteral("$4,281.94"));
        QCOMPARE(f.lblRehabTotal->caption(), QStringLiteral("$32,928.88"));
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$3,292.89"));
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("6"));
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("26"));
        QCOMPARE(f.lblUtilitiesCost->caption(), QStringLiteral("$65.00"));
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$780.00"));
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$137,066.77"));
        QCOMPARE(f.txtProfit->text(), QStringLiteral("$42,933.23"));
        // A room's days changed alone reach the days of work.
        frmBasement().txtDaysBase->setText(QStringLiteral("."));
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("6"));
        frmBasement().txtDaysBase->setText(QStringLiteral(".5"));
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("2"));
        QCOMPARE(baseTotal(), QStringLiteral("$28,646.94"));
    }

    // ---------------------------------------------------------------- the recreation room
    void recRoomOpensEmpty() {
        // Asserted before frmRecRoom() loads the window, so the checks below see the freshly
        // loaded state.
        QVERIFY(!formIfLoaded(QStringLiteral("frmRecRoom")));
        frmRecRoomForm& r = frmRecRoom();
        const SingleRoomControls& k = r.controls();
        // The caption is "Form2", and the total label is named lbRecTotal, unlike lblRecTotal on
        // the main window.
        QCOMPARE(r.caption(), QStringLiteral("Form2"));
        QCOMPARE(r.size(), QSize(tw(11640), tw(8070)));
        QCOMPARE(r.lbRecTotal->objectName(), QStringLiteral("lbRecTotal"));
        QCOMPARE(r.lbRecTotal->caption(), QStringLiteral("$0.00"));
        QCOMPARE(Form1().lblRecTotal->caption(), QStringLiteral("$0.00"));
        QCOMPARE(r.lbRecTotal->font().pointSizeF(), 24.0);
        // Here the four paint and moulding prices are labels with the same starting values as the
        // basement's editable boxes.
        QCOMPARE(r.lblRecPaintCost->caption(), QStringLiteral("24.00"));
        QCOMPARE(r.lblRecBaseboardCost->caption(), QStringLiteral("0.5"));
        QCOMPARE(r.lblRecCrownCost->caption(), QStringLiteral("4"));
        QCOMPARE(r.lblRecChairCost->caption(), QStringLiteral("2.25"));
        QCOMPARE(k.floorPrice->caption(), QStringLiteral("0.00"));
        for (TextBox* t : {k.floorTotal, k.doorTotal, k.lightTotal, k.mouldingTotal[0], k.mouldingTotal[1],
                           k.mouldingTotal[2]})
            QCOMPARE(t->text(), QStringLiteral("0.00"));
        QCOMPARE(k.paintCost->text(), QStringLiteral("$0.00"));
        // The extras start at "0", while both paint lines start at "$0.00".
        for (TextBox* t : k.extraBoxes)
            QCOMPARE(t->text(), QStringLiteral("0"));
        QCOMPARE(k.paintDoors->text(), QStringLiteral("$0.00"));
        // Names of the recreation room's own spelling.
        for (const char* name : {"UDDenCrown", "UDRecFloor", "UDRecPaint", "UDRecBaseboard", "UDRecChair",
                                 "chkRecFirplaceInsert", "txtRecFireplaceSurround", "txtNumRecCaulk",
                                 "txtTotalRecCaulk", "txtRecNumOutletCovers", "optRecFloor(3)",
                                 "txtRecWindowBlindsCost(3)", "txtNumRecDoors", "txtDays", "txtMiscExp"})
            QVERIFY2(r.control(QString::fromLatin1(name)), name);
        // Controls are found by the names the window gives them, including UDDenCrown for its
        // crown arrows; no UDRecCrown exists.
        QVERIFY(!r.control(QStringLiteral("UDRecCrown")));
        QCOMPARE(k.mouldingArrows[1]->toolTip(),
                 QStringLiteral("You can change the cost per linear foot here"));
        QCOMPARE(k.floorOptions[0]->toolTip(),
                 QStringLiteral("Select the type of floor you wish to install"));
        QCOMPARE(k.extraChecks[2]->toolTip(),
                 QStringLiteral("Check here if you would like to install a surround"));
        QCOMPARE(r.findChild<Frame*>(QStringLiteral("Frame2"))->title(), QStringLiteral("Fireplace"));
        QCOMPARE(vars().RecRoomDays, 0.0);
        QVERIFY(env().ui.messages().isEmpty());
    }

    // The ticks copy the den's rows; a greyed tick is no tick.
    void recRoomTicks() {
        const SingleRoomControls& w = rec();
        // Den price row 2 feeds the third extra, which is written unformatted as "999".
        setPrice(&frmPricingForm::txtDen, 2, QStringLiteral("999"));
        w.extraChecks[2]->setValue(CheckBox::Checked);
        QCOMPARE(w.extraBoxes[2]->text(), QStringLiteral("999"));
        w.chkLights->setValue(CheckBox::Checked);
        QCOMPARE(w.lightCost->text(), QStringLiteral("50.00"));
        w.chkDoors->setValue(CheckBox::Checked);
        QCOMPARE(w.doorCost->text(), QStringLiteral("75.00"));
        w.chkPaintDoors->setValue(CheckBox::Checked);
        QCOMPARE(w.paintDoors->text(), QStringLiteral("10.00"));
        // The ticked lights and doors show their prices but add nothing here. The 1,009.00 is the
        // extra's 999 plus the painted doors' 10.00.
        QCOMPARE(recTotal(), QStringLiteral("$1,009.00"));
        const std::tuple<CheckBox*, TextBox*, const char*> ticks[] = {
            {w.extraChecks[2], w.extraBoxes[2], "$0.00"},
            {w.chkDoors, w.doorCost, "$0.00"},
            {w.chkPaintDoors, w.paintDoors, "0.00"},
        };
        for (const auto& [check, box, cleared] : ticks) {
            // Grayed counts as cleared: each box is reset, to "$0.00" or "0.00" according to the
            // box.
            check->setValue(CheckBox::Grayed);
            QCOMPARE(box->text(), QString::fromLatin1(cleared));
        }
        w.chkWallpaper->setValue(CheckBox::Grayed);
        QCOMPARE(w.wallpaper->text(), QStringLiteral("0.00"));
        QCOMPARE(recTotal(), QStringLiteral("$0.00"));
        // An amount typed without a tick counts.
        w.extraBoxes[1]->setText(QStringLiteral("$400"));
        QCOMPARE(recTotal(), QStringLiteral("$400.00"));
        // Leaving formats "$400" to 400.00.
        w.extraBoxes[1]->onLostFocus();
        QCOMPARE(w.extraBoxes[1]->text(), QStringLiteral("400.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // The paint price handed over shows in the label; the paint line keeps
    // its amount until the gallons or an arrow change it.
    void recRoomPaintKeepsItsCostAfterAHandOver() {
        const SingleRoomControls& w = rec();
        // 2 gallons × 24 = 48.00.
        w.gallons->setText(QStringLiteral("2"));
        QCOMPARE(w.paintCost->text(), QStringLiteral("48.00"));
        setPrice(&frmPricingForm::txtGlobal, 5, QStringLiteral("30"));
        Form1().SetVariables();
        QCOMPARE(w.paintPrice->caption(), QStringLiteral("30.00"));
        QCOMPARE(vars().RecPaintPrice, 30.0);
        // The hand-over changes the label and RecPaintPrice but leaves the paint line's amount.
        QCOMPARE(w.paintCost->text(), QStringLiteral("48.00"));
        QCOMPARE(recTotal(), QStringLiteral("$48.00"));
        // One up click adds 0.25 to the price and re-prices the line: 2 × 30.25 = 60.50.
        w.paintArrows->onUpClick();
        QCOMPARE(w.paintPrice->caption(), QStringLiteral("30.25"));
        QCOMPARE(w.paintCost->text(), QStringLiteral("60.50"));
        QCOMPARE(recTotal(), QStringLiteral("$60.50"));
        // The basement's paint follows the same hand-over.
        QCOMPARE(frmBasement().txtPaint->text(), QStringLiteral("30.00"));
    }

    // The crown arrows carry the den's name and step the room's own price;
    // a price may go below zero.
    void recRoomArrows() {
        const SingleRoomControls& w = rec();
        UpDown* crown = frmRecRoom().findChild<UpDown*>(QStringLiteral("UDDenCrown"));
        // The arrows found by the name UDDenCrown are the crown arrows of the control set.
        QCOMPARE(crown, w.mouldingArrows[1]);
        w.mouldingLength[1]->setText(QStringLiteral("0.5"));
        // With a length of 0.5, the up click leaves the crown price at 4.
        crown->onUpClick();
        QCOMPARE(w.mouldingPrice[1]->caption(), QStringLiteral("4"));
        w.mouldingLength[1]->setText(QStringLiteral("10"));
        crown->onUpClick();
        // With 10 feet, the click steps 4 to 4.25, so 10 × 4.25 = 42.50. Only RecCrownPrice
        // changes; DenCrownPrice stays 4.0.
        QCOMPARE(w.mouldingPrice[1]->caption(), QStringLiteral("4.25"));
        QCOMPARE(w.mouldingTotal[1]->text(), QStringLiteral("42.50"));
        QCOMPARE(vars().RecCrownPrice, 4.25);
        QCOMPARE(vars().DenCrownPrice, 4.0);
        w.mouldingLength[0]->setText(QStringLiteral("10"));
        // Three down clicks from 0.5 reach 0.5 − 3 × 0.25 = −0.25, giving 10 × −0.25 = −2.50. The
        // total is 42.50 − 2.50 = 40.00.
        w.mouldingArrows[0]->onDownClick();
        w.mouldingArrows[0]->onDownClick();
        w.mouldingArrows[0]->onDownClick();
        QCOMPARE(w.mouldingPrice[0]->caption(), QStringLiteral("-0.25"));
        QCOMPARE(w.mouldingTotal[0]->text(), QStringLiteral("-2.50"));
        QCOMPARE(recTotal(), QStringLiteral("$40.00"));
    }

    // The user opens the room from its tab and prices it.
    void userPricesTheRecRoom() {
        // openRoomFromTab returns the window it opened, which must be the recreation room.
        Form* opened = test::openRoomFromTab(QStringLiteral("Rec Room"));
        QCOMPARE(opened, static_cast<Form*>(&frmRecRoom()));
        QCOMPARE(Form1().txtTitle->text(), QStringLiteral("REC ROOM"));
        const SingleRoomControls& w = rec();
        test::click(w.floorOptions[3]); // tile, 2.00
        test::focus(w.floorArea);
        test::retype(w.floorArea, QStringLiteral("150"));
        // 150 × 2.00 = 300.00.
        QCOMPARE(w.floorTotal->text(), QStringLiteral("300.00"));
        // Erasing the area: the message, then "0".
        w.floorArea->end(false);
        for (int i = 0; i < 3; ++i)
            QTest::keyClick(w.floorArea, Qt::Key_Backspace);
        QCOMPARE(w.floorArea->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        env().ui.clear();
        test::retype(w.floorArea, QStringLiteral("100"));
        // Tab after 100 moves focus to the first window box.
        QTest::keyClick(w.floorArea, Qt::Key_Tab);
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.windows[0]));
        test::click(w.extraChecks[0]);
        QCOMPARE(w.extraBoxes[0]->text(), QStringLiteral("750.00"));
        QTest::mouseClick(w.mouldingArrows[1]->upButton(), Qt::LeftButton);
        QCOMPARE(w.mouldingPrice[1]->caption(), QStringLiteral("4")); // no length yet
        test::focus(w.days);
        // Typed key by key: the lone "." stage is allowed in the days box, so no message appears,
        // and ".5" stores 0.5.
        QTest::keyClicks(w.days, QStringLiteral(".5"));
        QCOMPARE(vars().RecRoomDays, 0.5);
        // 100 × 2.00 + 750.00 = 950.00; the crown click above added nothing.
        QCOMPARE(recTotal(), QStringLiteral("$950.00"));
        QCOMPARE(Form1().lblRecTotal->caption(), QStringLiteral("$950.00"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$950.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // ---------------------------------------------------------------- bad input
    // No text, typed or written by code, in any box of either window ends
    // the program or leaves a total that is not money.
    void noTextEndsTheProgram_data() {
        QTest::addColumn<QString>("window");
        QTest::addColumn<int>("boxes");
        // The number of text boxes each window holds. A change in that number fails the check
        // before any text is tried.
        QTest::newRow("basement") << "frmBasement" << 53;
        QTest::newRow("rec room") << "frmRecRoom" << 42;
    }
    void noTextEndsTheProgram() {
        QFETCH(QString, window);
        QFETCH(int, boxes);
        Form* w = formByName(window);
        const bool basement = window == QLatin1String("frmBasement");
        // Picks the window's own total and its copy on the main window, by which window the row
        // names.
        auto total = [basement] { return basement ? baseTotal() : recTotal(); };
        auto copy = [basement] { return basement ? baseCopy() : Form1().lblRecTotal->caption(); };
        const QList<TextBox*> all = w->findChildren<TextBox*>();
        QCOMPARE(all.size(), boxes);
        // Ticked rows, so that the construction amounts take what they are given.
        if (basement)
            for (CheckBox* c : w->findChildren<CheckBox*>())
                c->setValue(CheckBox::Checked);
        // The check returns an empty string while the room total, its copy and the rehab total are
        // all money. Otherwise it returns a text naming what was wrong, which becomes the failure
        // message.
        const QString wrong = test::everyTextInEveryBox(all, [&]() -> QString {
            const QString room = test::totalWrong(total(), copy());
            if (!room.isEmpty())
                return room;
            return money(Form1().lblRehabTotal->caption()) ? QString() : Form1().lblRehabTotal->caption();
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // After every text, the program must still be running.
        QVERIFY(!programEnded());
    }
};

RZ_TEST_MAIN(BasementRecRoomTest)
#include "tst_basement_rec_room.moc"
