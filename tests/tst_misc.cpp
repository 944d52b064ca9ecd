// The miscellaneous window on the running program: its tick lines, amount
// boxes, construction lines, tools and incentive, its total and days, and
// what reaches the main window.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricelist.h"
#include "prices/rental.h"
#include "rooms/misc.h"
#include "support/app_fixture.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QApplication>
#include <QClipboard>
#include <QTabBar>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

using A = PriceArray;

// The text every refused amount shows. Tests compare the recorded messages with a list holding
// only this text, so a second message or a changed wording fails them.
const QString kMessage = QStringLiteral("Please enter a numeric value");
// The tooltip most amount boxes carry. amountBoxes_data gives a few boxes another text or none
// instead.
const QString kPriceTip = QStringLiteral("You can manually change the price here");

// Every test reaches the window through this accessor. openedLateShowsAnEmptyWindow checks that
// the window is not loaded before its tab is opened, and that opening the tab returns this same
// object.
frmMiscForm& m() { return frmMisc(); }
// Looks a box up by its object name and stops the whole run when none matches. A misspelt name in
// a data table then shows up by name, rather than as a null pointer used later.
TextBox* mbox(const QString& name) {
    TextBox* b = m().named<TextBox>(name);
    if (!b)
        qFatal("no box %s", qPrintable(name));
    return b;
}
// The same lookup for tick boxes, with the same stop on an unknown name.
CheckBox* mcheck(const QString& name) {
    CheckBox* c = m().named<CheckBox>(name);
    if (!c)
        qFatal("no check box %s", qPrintable(name));
    return c;
}
// Element 0 of the window's total label array. The main window mirrors it in its own
// lblMiscTotal[1], and several tests compare both labels with the same text.
QString miscTotal() { return m().lblMiscTotal[0]->caption(); }
// Writes one row of a price array as text. A tick reads its row when it is clicked, so each test
// sets the row before the tick, not after.
void setPrice(A array, int row, const QString& text) { priceList().setText(array, row, text); }
// A tool's rental price typed into the rental price list, as the user does there.
void setRental(int index, const QString& text) {
    FormRentalForm& f = FormRental();
    // The text goes into the rental list's own box for that tool. toolsFromTheRentalPriceList
    // shows that a tool already ticked keeps its old amount until it is ticked again.
    f.txtRental[index]->setText(text);
}

// Pastes over a box's whole text, one edit as the user makes it.
void paste(TextBox* box, const QString& text) {
    // Going through the clipboard gives the box's change handler the final text as a single
    // change. Typed key by key, "1e308" would first pass through texts such as "1" and "1e" and be
    // checked at each step.
    QGuiApplication::clipboard()->setText(text);
    // Select-all first, so the paste replaces the whole text instead of inserting into it.
    QTest::keyClick(box, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
}

// Where a tick takes its amount from.
enum Source { MiscRow, BasementRow, Fixed };

} // namespace

// Each private slot is one test, and Qt Test runs them in the order they are declared. Several
// tests expect the window's first-run texts, such as "0" days and the first-run unit prices.
class MiscTest : public test::ProgramTest {
    Q_OBJECT
private Q_SLOTS:

    // Checks the window as it first appears: the page titles, the unit prices and zero totals it
    // starts with, and the 31 tools and their two columns.
    void openedLateShowsAnEmptyWindow() {
        // Start-up does not build the window; the tab does.
        QVERIFY(!formIfLoaded(QStringLiteral("frmMisc")));
        // Opening the tab returns this window, shows it, and sets the main window's title box to
        // "MISC.".
        Form* w = test::openRoomFromTab(QStringLiteral("Miscellaneous"));
        QCOMPARE(w, static_cast<Form*>(&m()));
        QVERIFY(w->shownState());
        QCOMPARE(Form1().txtTitle->text(), QStringLiteral("MISC."));
        const Shape* anchor = Form1().Shape2;
        // The window is placed from the main window's Shape2 anchor, scaled and offset as these
        // two lines compute.
        QCOMPARE(m().leftTw(), anchor->left() * 15 + 45);
        QCOMPARE(m().topTw(), anchor->top() * 15 + 285);

        frmMiscForm& f = m();
        // Three pages, with the first page selected.
        QCOMPARE(f.SSTab1->count(), 3);
        QCOMPARE(f.SSTab1->tabText(0), QStringLiteral("Miscellaneous"));
        QCOMPARE(f.SSTab1->tabText(1), QStringLiteral("Construction"));
        QCOMPARE(f.SSTab1->tabText(2), QStringLiteral("Tool Rentals"));
        QCOMPARE(f.SSTab1->tab(), 0);
        QCOMPARE(f.Frame1->title(), QStringLiteral("Doors"));
        QCOMPARE(f.Frame4->title(), QStringLiteral("Misc"));
        QCOMPARE(f.Frame5->title(), QStringLiteral("Legal + Settlements"));
        QCOMPARE(f.Frame2->title(), QStringLiteral("Construction"));
        QCOMPARE(f.Frame3->title(), QStringLiteral("Tool Rentals"));

        // The hand-over's unit prices, and the calculation they ran.
        QCOMPARE(f.txtDrywallCost->text(), QStringLiteral("10.00"));
        // The wall's unit price. The wall total is the caption's 2x4 count times this price; for
        // example, 8 feet gives 14 × 9.00 = 126.00 in wallBeyondAnyNumberIsReported.
        QCOMPARE(f.txtInteriorWallCost->text(), QStringLiteral("9.00"));
        QCOMPARE(f.txtDrywallTotal->text(), QStringLiteral("0.00"));
        // The interior wall total starts as "0", while the drywall total above starts as "0.00".
        // The two computed boxes differ in their first texts.
        QCOMPARE(f.txtInteriorWallTotal->text(), QStringLiteral("0"));
        QCOMPARE(f.txtRoomAdditionTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(f.txtRepairJoist->text(), QStringLiteral("0.00"));
        // The first caption differs from the text the calculation writes ("Number of 2x4's =
        // ..."), which interiorWall checks.
        QCOMPARE(f.lblInteriorWall->caption(), QStringLiteral("# of 2x4's = "));
        QCOMPARE(miscTotal(), QStringLiteral("$0.00"));
        QCOMPARE(Form1().lblMiscTotal[1]->caption(), QStringLiteral("$0.00"));
        // Untouched lines keep their first texts.
        QCOMPARE(f.txtFrontPorch->text(), QStringLiteral("0.00"));
        QCOMPARE(f.txtRaiseHouse->text(), QStringLiteral("0.00"));
        QCOMPARE(f.txtMiscExp->text(), QStringLiteral("0"));
        // The incentive box starts with the money text "$0.00", but clearing its tick later leaves
        // "0" (see incentiveOnlyWhileTicked).
        QCOMPARE(f.txtPoolTable->text(), QStringLiteral("$0.00"));
        QCOMPARE(f.txtNumSheetsDrywall->text(), QStringLiteral("0"));
        QCOMPARE(f.txtLFInteriorWall->text(), QStringLiteral("0"));
        QCOMPARE(f.txtMiscDescript->text(), QStringLiteral("Enter Description"));
        QCOMPARE(f.txtMiscDescript->maxLength(), 50);
        QCOMPARE(f.txtMiscDescript->toolTip(), QStringLiteral("Manually enter a description"));
        QCOMPARE(f.txtDays->text(), QStringLiteral("0"));
        QCOMPARE(f.chkPoolTable->text(), QStringLiteral("Incentive (TV, POOL TABLE, Etc...)"));
        QCOMPARE(f.chkInteriorWall->text(), QStringLiteral("Build Interior Wall"));
        // Both computed totals are locked and left out of the tab order. userFillsTheWindow relies
        // on this when Tab from txtDrywallCost skips txtDrywallTotal.
        QVERIFY(f.txtDrywallTotal->locked() && !f.txtDrywallTotal->tabStop());
        QVERIFY(f.txtInteriorWallTotal->locked() && !f.txtInteriorWallTotal->tabStop());
        QCOMPARE(f.txtRaiseHouse->toolTip(), f.chkRaiseHouse->toolTip());
        // Array members carry their index in parentheses in the object name. The tool checks below
        // match that form.
        QCOMPARE(f.lblMiscTotal[0]->objectName(), QStringLiteral("lblMiscTotal(0)"));
        // The tools in two columns, with their rental rows' letters.
        const QStringList tools = {"a", "Press. Wash 3500", "b", "c", "Floor Stapler Air", "Framing Nailer",
                                   "Roofing Nailer", "d", "Floor Nailer", "e", "Vibrate Compactor",
                                   "Tamper (Manual)", "Wallpaper Steamer", "Texture Sprayer", "f",
                                   "Tiller Rear Tine", "Tile Saw", "Chainsaw 20\" Gas", "Concrete Saw 14\"",
                                   "Concrete Saw 12\"", "Cement Mixer", "Jamb Saw", "Sliding Comp Miter",
                                   "Demo Hammer Sm", "Demo Hammer Lg", "1/2\" Hammer Drill", "Floor Sander Drum",
                                   "Mini Trencher", "Trencher Heavy", "Panel Lift Drywall", "Ext Ladder 40'"};
        // Each of the 31 tools has a tick with its caption and an amount box that starts at
        // "$0.00".
        for (int i = 0; i < 31; ++i) {
            QCOMPARE(f.chkToolRent[i]->text(), tools[i]);
            QCOMPARE(f.chkToolRent[i]->objectName(), QStringLiteral("chkToolRent(%1)").arg(i));
            QCOMPARE(f.txtToolRent[i]->text(), QStringLiteral("$0.00"));
        }
        // Index 16 starts the second column: it is to the right of index 15 and level with index
        // 0.
        QVERIFY(f.chkToolRent[15]->x() < f.chkToolRent[16]->x());
        QCOMPARE(f.chkToolRent[16]->y(), f.chkToolRent[0]->y());
        // No days of work are counted yet.
        QCOMPARE(vars().MiscDays, 0.0);
    }

    // Every line that takes its amount from the price list or a fixed
    // amount: the tick copies the text as it stands, the clear tick writes
    // the line's zero text, and the total follows each.
    void tickRule_data() {
        // Columns: the tick's name, the amount box's name, the Source as an int, and the price row
        // (-1 for the fixed lines). Then come the box text and window total after ticking, and the
        // box text and total after clearing.
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("source");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("ticked");
        QTest::addColumn<QString>("total");
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<QString>("totalCleared");
        // Each plain line shares one expectation: price "250" arrives unformatted, counts $250.00,
        // and clearing writes "$0.00".
        struct Plain {
            const char* check;
            const char* box;
            int row;
        };
        // Each tick paired with its amount box and its row in the Misc price array. Rows 8 and 10
        // do not appear here because they hold the drywall and wall unit prices, which get rows of
        // their own below.
        const Plain plain[] = {
            {"chkFrontDoor", "txtMiscFrontDoorCost", 0}, {"chkGlassDoor", "txtGlassDoorCost", 1},
            {"chkScreenDoor", "txtScreenDoorCost", 2},   {"chkSlidingDoor", "txtSlidingDoorCost", 3},
            {"chkFrenchDoor", "txtFrenchDoorCost", 4},   {"chkRearDoor", "txtRearDoorCost", 5},
            {"chkDoggieDoor", "txtDoggieDoorCost", 6},   {"chkRailing", "txtRailingCost", 7},
            {"chkHandRails", "txtHandRailCost", 9},      {"chkRemovePopcorn", "txtRemovePopcornCost", 12},
            {"chkWashMachine", "txtWashMachineCost", 14}, {"chkDryer", "txtDryerCost", 15},
            {"chkWaterHeater", "txtWaterHeaterCost", 16}, {"chkFurnace", "txtFurnaceCost", 17},
            {"chkAC", "txtACCost", 18},                  {"chkCleanCarpet", "txtCleanCarpet", 19},
            {"chkDoorKnobs", "txtDoorKnobs", 20},        {"chkDoorBell", "txtDoorBell", 21},
            {"chkDisposal", "txtDisposal", 22},          {"chkGasFireplace", "txtGasFireplace", 23},
            {"chkThermostat", "txtThermostat", 24},      {"chkGasPressureTest", "txtGasPressureTest", 25},
            {"chkDewinterize", "txtDewinterize", 26},    {"chkHomeInspection", "txtHomeInspection", 27},
            {"chkReplumb", "txtReplumb", 28},            {"chkElectrician", "txtElectrician", 29},
            {"chkDriveway", "txtDriveway", 31},          {"chkGasLines", "txtGasLines", 32},
            {"chkPest", "txtPest", 33},                  {"chkPermits", "txtPermits", 34},
            {"chkMold", "txtMold", 35},                  {"chkRadon", "txtRadon", 36},
            {"chkSmoke", "txtSmoke", 37},                {"chkCO2", "txtCO2", 38},
            {"ChkFrontPorch", "txtFrontPorch", 39},      {"chkTitleSearch", "txtTitleSearch", 40},
            {"chkStaging", "txtStaging", 41},            {"chkRaiseHouse", "txtRaiseHouse", 42},
        };
        // A price not in the line format arrives as it is.
        for (const Plain& p : plain)
            QTest::newRow(p.check) << p.check << p.box << int(MiscRow) << p.row << "250"
                                   << "$250.00" << "$0.00" << "$0.00";
        // Unticked, the window's total empties these two at once.
        QTest::newRow("chkRoomAddition") << "chkRoomAddition" << "txtRoomAdditionTotal" << int(MiscRow) << 11
                                         << "250" << "$250.00" << "0.00" << "$0.00";
        // Like the room addition: clearing writes "0.00" rather than the "$0.00" of the plain
        // lines.
        QTest::newRow("chkJoistRepair") << "chkJoistRepair" << "txtRepairJoist" << int(MiscRow) << 30 << "250"
                                        << "$250.00" << "0.00" << "$0.00";
        // Either way a click reloads the price; 2 sheets count ticked or not.
        QTest::newRow("chkDrywall") << "chkDrywall" << "txtDrywallCost" << int(MiscRow) << 8 << "12.5"
                                    << "$25.00" << "12.5" << "$25.00";
        // Either way a click empties the wall: its 8 feet go.
        QTest::newRow("chkInteriorWall") << "chkInteriorWall" << "txtInteriorWallCost" << int(MiscRow) << 10
                                         << "3.5" << "$0.00" << "3.5" << "$0.00";
        // The incentive in the line format; cleared, its box holds "0".
        QTest::newRow("chkPoolTable") << "chkPoolTable" << "txtPoolTable" << int(BasementRow) << 8 << "250.00"
                                      << "$250.00" << "0" << "$0.00";
        // The three legal lines set no price row (row -1). Their ticks still write these amounts,
        // and the total shows thousands separators.
        QTest::newRow("chkTaxesOwed") << "chkTaxesOwed" << "txtTaxesOwed" << int(Fixed) << -1 << "3000"
                                      << "$3,000.00" << "$0.00" << "$0.00";
        QTest::newRow("chkLiens") << "chkLiens" << "txtLiens" << int(Fixed) << -1 << "10000" << "$10,000.00"
                                  << "$0.00" << "$0.00";
        QTest::newRow("chkLawFee") << "chkLawFee" << "txtLawFee" << int(Fixed) << -1 << "1000" << "$1,000.00"
                                   << "$0.00" << "$0.00";
    }
    // Sets the line's price, resets the construction page so it counts nothing, then ticks and
    // clears the line, checking the box and both totals each time.
    void tickRule() {
        QFETCH(QString, check);
        QFETCH(QString, box);
        QFETCH(int, source);
        QFETCH(int, row);
        QFETCH(QString, ticked);
        QFETCH(QString, total);
        QFETCH(QString, cleared);
        QFETCH(QString, totalCleared);
        // Row 8 (drywall per sheet) gets 12.5 and row 10 (wall price) gets 3.5, so their effect on
        // the 2-sheet and 8-foot setup can be seen. Every other row gets 250.
        if (source == MiscRow)
            setPrice(A::Misc, row, row == 8 ? "12.5" : row == 10 ? "3.5" : "250");
        else if (source == BasementRow)
            setPrice(A::Basement, row, QStringLiteral("250"));
        // 2 sheets and 8 feet, each at a unit price of 0, hold quantities but count nothing. The
        // total starts at $0.00, and only the line under test moves it. For chkDrywall, the
        // reloaded 12.5 times 2 sheets gives $25.00.
        m().txtNumSheetsDrywall->setText(QStringLiteral("2"));
        m().txtDrywallCost->setText(QStringLiteral("0"));
        m().txtLFInteriorWall->setText(QStringLiteral("8"));
        m().txtInteriorWallCost->setText(QStringLiteral("0"));
        QCOMPARE(miscTotal(), QStringLiteral("$0.00"));

        // Setting the value runs the tick's handler, so the box text and both totals are checked
        // right after it.
        mcheck(check)->setValue(CheckBox::Checked);
        QCOMPARE(mbox(box)->text(), ticked);
        QCOMPARE(miscTotal(), total);
        QCOMPARE(Form1().lblMiscTotal[1]->caption(), total);
        // Clearing the tick runs the handler again and writes the line's cleared text.
        mcheck(check)->setValue(CheckBox::Unchecked);
        QCOMPARE(mbox(box)->text(), cleared);
        QCOMPARE(miscTotal(), totalCleared);
        // With every other line at zero, the main window's rehab total must equal the window's own
        // total.
        QCOMPARE(Form1().lblRehabTotal->caption(), totalCleared);
        // No line in this table may raise the numeric message.
        QVERIFY(env().ui.messages().isEmpty());
    }

    void ticksTakeAPriceThatIsNoNumberToTheirBox() {
        // A price row holding a lone "." (being typed in the price list) is
        // refused by the box it lands in.
        setPrice(A::Misc, 18, QStringLiteral("."));
        // chkAC reads row 18, which holds ".". The box refuses it, shows "0" and raises the
        // message once.
        mcheck(QStringLiteral("chkAC"))->setValue(CheckBox::Checked);
        QCOMPARE(mbox(QStringLiteral("txtACCost"))->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        // The settings default "1" arrives as "1".
        setPrice(A::Misc, 0, QStringLiteral("1"));
        // Row 0 holds "1", and the front door box shows it exactly as written, giving a total of
        // $1.00.
        mcheck(QStringLiteral("chkFrontDoor"))->setValue(CheckBox::Checked);
        QCOMPARE(mbox(QStringLiteral("txtMiscFrontDoorCost"))->text(), QStringLiteral("1"));
        QCOMPARE(miscTotal(), QStringLiteral("$1.00"));
        // A typed amount counts untouched by its tick, and a tick replaces it.
        mbox(QStringLiteral("txtGlassDoorCost"))->setText(QStringLiteral("250"));
        QCOMPARE(miscTotal(), QStringLiteral("$251.00"));
        // The tick replaces the typed 250 with row 1's first-run price, 125.00, so the total
        // becomes 1 + 125 = 126.
        mcheck(QStringLiteral("chkGlassDoor"))->setValue(CheckBox::Checked);
        QCOMPARE(mbox(QStringLiteral("txtGlassDoorCost"))->text(), QStringLiteral("125.00"));
        QCOMPARE(miscTotal(), QStringLiteral("$126.00"));
    }

    // Tool i takes row i of the rental price list, as that list shows it
    // when the tool is ticked.
    void toolsFromTheRentalPriceList() {
        // The first-run rental prices as each tick shows them. Rows holding "1" come through
        // without decimals, while the others have two. Together they sum to 1,406.00.
        const QStringList firstRun = {"1",      "102.00", "1",     "1",     "32.00", "32.00", "32.00", "1",
                                      "32.00",  "1",      "74.00", "14.00", "36.00", "60.00", "1",     "90.00",
                                      "52.00",  "53.00",  "60.00", "50.00", "40.00", "27.00", "46.00", "50.00",
                                      "58.00",  "24.00",  "52.00", "110.00", "200.00", "30.00", "44.00"};
        // The rental list is not loaded before the first tool is ticked.
        QVERIFY(!formIfLoaded(QStringLiteral("FormRental")));
        frmMiscForm& f = m();
        double sum = 0;
        // After each tick, the running sum of the prices ticked so far must equal the window
        // total.
        for (int i = 0; i < 31; ++i) {
            f.chkToolRent[i]->setValue(CheckBox::Checked);
            QCOMPARE(f.txtToolRent[i]->text(), firstRun[i]);
            sum += firstRun[i].toDouble();
            QCOMPARE(miscTotal(), vb::formatCurrency(sum));
        }
        // The rental list was loaded hidden for the first tick.
        QVERIFY(formIfLoaded(QStringLiteral("FormRental")));
        // The first tick loaded the rental list without showing it.
        QVERIFY(!FormRental().isVisible());
        QCOMPARE(miscTotal(), QStringLiteral("$1,406.00"));

        // A changed rental price reaches a tool at its next tick only.
        setRental(16, QStringLiteral("65.00"));
        // Changing the rental price does not touch a tool that is already ticked.
        QCOMPARE(f.txtToolRent[16]->text(), QStringLiteral("52.00"));
        // Clearing the tick writes "$0.00" and removes its 52: 1,406 − 52 = 1,354.
        f.chkToolRent[16]->setValue(CheckBox::Unchecked);
        QCOMPARE(f.txtToolRent[16]->text(), QStringLiteral("$0.00"));
        QCOMPARE(miscTotal(), QStringLiteral("$1,354.00"));
        // Ticking again reads the new 65: 1,354 + 65 = 1,419.
        f.chkToolRent[16]->setValue(CheckBox::Checked);
        QCOMPARE(f.txtToolRent[16]->text(), QStringLiteral("65.00"));
        QCOMPARE(miscTotal(), QStringLiteral("$1,419.00"));

        // A typed tool amount counts at once, ticked or not, and is checked.
        f.chkToolRent[0]->setValue(CheckBox::Unchecked);
        f.txtToolRent[0]->setText(QStringLiteral("30"));
        QCOMPARE(miscTotal(), QStringLiteral("$1,448.00"));
        // The refused "abc" becomes "0", and tool 30's 44 leaves the total: 1,448 − 44 = 1,404.
        f.txtToolRent[30]->setText(QStringLiteral("abc"));
        QCOMPARE(f.txtToolRent[30]->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        QCOMPARE(miscTotal(), QStringLiteral("$1,404.00"));
    }

    void incentiveOnlyWhileTicked() {
        frmMiscForm& f = m();
        // Row 8 of the Basement array is the incentive's price.
        setPrice(A::Basement, 8, QStringLiteral("250"));
        f.txtMiscExp->setText(QStringLiteral("10"));
        // Clear: the box shows "0" again at once, no message, no change.
        const long before = f.lines().calculations(0);
        f.txtPoolTable->setText(QStringLiteral("300"));
        QCOMPARE(f.txtPoolTable->text(), QStringLiteral("0"));
        QCOMPARE(f.lines().calculations(0), before);
        QCOMPARE(miscTotal(), QStringLiteral("$10.00"));
        // The tick writes "250.00", so the total is 10 + 250 = 260.
        f.chkPoolTable->setValue(CheckBox::Checked);
        QCOMPARE(f.txtPoolTable->text(), QStringLiteral("250.00"));
        QCOMPARE(miscTotal(), QStringLiteral("$260.00"));
        f.txtPoolTable->setText(QStringLiteral("300"));
        QCOMPARE(miscTotal(), QStringLiteral("$310.00"));
        // "250." is read as 250 with no message, bringing the total back to $260.00.
        f.txtPoolTable->setText(QStringLiteral("250."));
        QCOMPARE(miscTotal(), QStringLiteral("$260.00"));
        QVERIFY(env().ui.messages().isEmpty());
        // Before each refused text, the box gets "5" and the messages are emptied, so only the
        // message for the refused text is compared.
        for (const QString& bad : {QStringLiteral("abc"), QString(), QStringLiteral("$")}) {
            f.txtPoolTable->setText(QStringLiteral("5"));
            env().ui.clear();
            f.txtPoolTable->setText(bad);
            QCOMPARE(f.txtPoolTable->text(), QStringLiteral("0"));
            QCOMPARE(env().ui.messages(), QStringList{kMessage});
        }
        // Clearing leaves "0", not "$0.00", and takes the amount out.
        f.txtPoolTable->setText(QStringLiteral("300"));
        // Clearing the tick while 300 is typed leaves only the 10 of the misc expense.
        f.chkPoolTable->setValue(CheckBox::Unchecked);
        QCOMPARE(f.txtPoolTable->text(), QStringLiteral("0"));
        QCOMPARE(miscTotal(), QStringLiteral("$10.00"));
        // A price row in the line format: "1" gives "1.00".
        setPrice(A::Basement, 8, QStringLiteral("1"));
        f.chkPoolTable->setValue(CheckBox::Checked);
        QCOMPARE(f.txtPoolTable->text(), QStringLiteral("1.00"));
    }

    // The count of 2x4s, one after the other: the caption keeps the last
    // count when the length goes to 0, and long walls get their true count.
    void interiorWall_data() {
        // Columns: an earlier length (empty means none), the new length, the caption, the wall
        // total and the window total. Each row's wall total is its count times the 3.50 set in
        // interiorWall; for example, 14 × 3.50 = 49.00.
        QTest::addColumn<QString>("before");
        QTest::addColumn<QString>("length");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("wall");
        QTest::addColumn<QString>("total");
        QTest::newRow("8 feet") << "" << "8" << "Number of 2x4's = 14" << "49.00" << "$49.00";
        QTest::newRow("16 feet") << "" << "16" << "Number of 2x4's = 22" << "77.00" << "$77.00";
        QTest::newRow("10 feet") << "" << "10" << "Number of 2x4's = 16" << "56.00" << "$56.00";
        // Going from 10 to 0 leaves the caption at 16, while the wall box shows "0".
        QTest::newRow("0 after 10") << "10" << "0" << "Number of 2x4's = 16" << "0" << "$0.00";
        // A negative length gives a negative count: -1 × 3.50 = -3.50, shown in parentheses as a
        // money text.
        QTest::newRow("-5 feet") << "" << "-5" << "Number of 2x4's = -1" << "-3.50" << "($3.50)";
        QTest::newRow("half a foot") << "" << "0.5" << "Number of 2x4's = 5" << "17.50" << "$17.50";
        QTest::newRow("12 feet") << "" << "12" << "Number of 2x4's = 18" << "63.00" << "$63.00";
        // 32767 is the largest signed 16-bit integer. 29122 feet lands exactly on it, and the next
        // rows go past it in both directions, so the count is not held in 16 bits.
        QTest::newRow("29122 feet") << "" << "29122" << "Number of 2x4's = 32767" << "114684.50"
                                    << "$114,684.50";
        QTest::newRow("100000 feet") << "" << "100000" << "Number of 2x4's = 112504" << "393764.00"
                                     << "$393,764.00";
        QTest::newRow("a negative wall past 16 bits") << "" << "-40000" << "Number of 2x4's = -44996"
                                                      << "-157486.00" << "($157,486.00)";
    }
    void interiorWall() {
        QFETCH(QString, before);
        QFETCH(QString, length);
        QFETCH(QString, caption);
        QFETCH(QString, wall);
        QFETCH(QString, total);
        frmMiscForm& f = m();
        // The unit price is set first, so every length change after it recalculates with 3.50.
        f.txtInteriorWallCost->setText(QStringLiteral("3.50"));
        // Only the "0 after 10" row types an earlier length, to see what a length of 0 leaves
        // behind.
        if (!before.isEmpty())
            f.txtLFInteriorWall->setText(before);
        f.txtLFInteriorWall->setText(length);
        QCOMPARE(f.lblInteriorWall->caption(), caption);
        QCOMPARE(f.txtInteriorWallTotal->text(), wall);
        QCOMPARE(miscTotal(), total);
        QCOMPARE(Form1().lblMiscTotal[1]->caption(), total);
        QVERIFY(env().ui.messages().isEmpty());
    }

    // A wall too long for any number is reported as an overflow, as any
    // amount past the largest number is; the total keeps its money text and
    // the window goes on once the length is put right.
    void wallBeyondAnyNumberIsReported() {
        frmMiscForm& f = m();
        test::openRoomFromTab(QStringLiteral("Miscellaneous"));
        // The construction page.
        f.SSTab1->setTab(1);
        f.txtLFInteriorWall->setText(QStringLiteral("10"));
        // 10 feet gives 16 2x4s × 9.00 = 144.00, while the drywall counts 0 sheets.
        QCOMPARE(miscTotal(), QStringLiteral("$144.00"));
        test::focus(f.txtLFInteriorWall);
        paste(f.txtLFInteriorWall, QStringLiteral("1e308"));
        // The box keeps "1e308" instead of going back to "0".
        QCOMPARE(f.txtLFInteriorWall->text(), QStringLiteral("1e308"));
        QVERIFY(env().ui.messages().contains(QStringLiteral("Run-time error '6':\n\nOverflow")));
        QVERIFY(!env().failures.isEmpty());
        // The recorded failure is expected here. Clearing it keeps it out of anything that reads
        // the list later.
        env().failures.clear();
        // The total keeps its last good value, 144.00.
        QCOMPARE(miscTotal(), QStringLiteral("$144.00"));
        env().ui.clear();
        paste(f.txtLFInteriorWall, QStringLiteral("1e20"));
        // 1e20 is within range, and both the count and the wall total are written out in full
        // digits, with no exponent.
        QCOMPARE(f.lblInteriorWall->caption(), QStringLiteral("Number of 2x4's = 112500000000000000000"));
        QCOMPARE(f.txtInteriorWallTotal->text(), QStringLiteral("1012500000000000000000.00"));
        // Back to 8 feet: 14 × 9.00 = 126.00, with no further message.
        test::retype(f.txtLFInteriorWall, QStringLiteral("8"));
        QCOMPARE(miscTotal(), QStringLiteral("$126.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void construction() {
        frmMiscForm& f = m();
        // 10 sheets at 12.50, ticked or not.
        f.txtNumSheetsDrywall->setText(QStringLiteral("10"));
        f.txtDrywallCost->setText(QStringLiteral("12.50"));
        QCOMPARE(f.txtDrywallTotal->text(), QStringLiteral("125.00"));
        QCOMPARE(miscTotal(), QStringLiteral("$125.00"));
        // Fractional sheets count too: 2.5 × 12.50 = 31.25.
        f.txtNumSheetsDrywall->setText(QStringLiteral("2.5"));
        QCOMPARE(f.txtDrywallTotal->text(), QStringLiteral("31.25"));
        // Clearing "Drywall" reloads the price per sheet from the price list.
        setPrice(A::Misc, 8, QStringLiteral("11"));
        f.chkDrywall->setDesignValue(CheckBox::Checked);
        // Going from Checked to Unchecked runs the handler, which reloads row 8: 2.5 × 11 = 27.50.
        f.chkDrywall->setValue(CheckBox::Unchecked);
        QCOMPARE(f.txtDrywallCost->text(), QStringLiteral("11"));
        QCOMPARE(miscTotal(), QStringLiteral("$27.50"));
        // The sheets go back to 0, so drywall counts nothing in the rest of the test.
        f.txtNumSheetsDrywall->setText(QStringLiteral("0"));

        // Ticking the wall with 12 feet: the length goes, the price comes.
        f.txtLFInteriorWall->setText(QStringLiteral("12"));
        setPrice(A::Misc, 10, QStringLiteral("8.25"));
        // The tick empties the length and fetches row 10's 8.25. The caption keeps 18, the count
        // for the 12 feet that were there before.
        f.chkInteriorWall->setValue(CheckBox::Checked);
        QCOMPARE(f.txtLFInteriorWall->text(), QStringLiteral("0"));
        QCOMPARE(f.txtInteriorWallTotal->text(), QStringLiteral("0"));
        QCOMPARE(f.txtInteriorWallCost->text(), QStringLiteral("8.25"));
        QCOMPARE(f.lblInteriorWall->caption(), QStringLiteral("Number of 2x4's = 18"));
        QCOMPARE(miscTotal(), QStringLiteral("$0.00"));

        // A joist repair typed while the line is clear is emptied at once.
        f.txtRepairJoist->setText(QStringLiteral("5000"));
        QCOMPARE(f.txtRepairJoist->text(), QStringLiteral("0.00"));
        QCOMPARE(miscTotal(), QStringLiteral("$0.00"));
        f.chkJoistRepair->setValue(CheckBox::Checked);
        // Once the line is ticked, the typed 5,000 counts.
        f.txtRepairJoist->setText(QStringLiteral("5000"));
        QCOMPARE(miscTotal(), QStringLiteral("$5,000.00"));
        // Ticked, a text without a reading counts 0 and ends nothing.
        f.txtRepairJoist->setText(QStringLiteral("lots"));
        QCOMPARE(f.txtRepairJoist->text(), QStringLiteral("lots"));
        QCOMPARE(miscTotal(), QStringLiteral("$0.00"));
        f.chkRoomAddition->setValue(CheckBox::Checked);
        // An empty room addition counts 0.
        f.txtRoomAdditionTotal->setText(QString());
        QCOMPARE(miscTotal(), QStringLiteral("$0.00"));
        // The thousands separator is read, so "1,250.5" counts 1,250.50.
        f.txtRoomAdditionTotal->setText(QStringLiteral("1,250.5"));
        QCOMPARE(miscTotal(), QStringLiteral("$1,250.50"));
        // Losing focus rewrites a readable amount in two-decimal form without separators. An
        // unreadable "x" is left as it is.
        f.txtRoomAdditionTotal->onLostFocus();
        QCOMPARE(f.txtRoomAdditionTotal->text(), QStringLiteral("1250.50"));
        f.txtRoomAdditionTotal->setText(QStringLiteral("x"));
        f.txtRoomAdditionTotal->onLostFocus();
        QCOMPARE(f.txtRoomAdditionTotal->text(), QStringLiteral("x"));
        QVERIFY(env().ui.messages().isEmpty());
        // Clearing the room addition shows "0.00", not "$0.00".
        f.chkRoomAddition->setValue(CheckBox::Unchecked);
        QCOMPARE(f.txtRoomAdditionTotal->text(), QStringLiteral("0.00"));

        // The raised house and the front porch count as they are typed.
        f.txtRaiseHouse->setText(QStringLiteral("7,500"));
        QCOMPARE(miscTotal(), QStringLiteral("$7,500.00"));
        f.txtFrontPorch->setText(QStringLiteral("$300"));
        QCOMPARE(miscTotal(), QStringLiteral("$7,800.00"));
        // Unlike the joist and room addition boxes, the raised house box refuses "abc" with the
        // message and "0".
        f.txtRaiseHouse->setText(QStringLiteral("abc"));
        QCOMPARE(f.txtRaiseHouse->text(), QStringLiteral("0"));
        QCOMPARE(miscTotal(), QStringLiteral("$300.00"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
    }

    // The amount boxes: their line, tooltip, change rule and whether they
    // are written back in the line format when the focus leaves them.
    void amountBoxes_data() {
        // Columns: the box, its tick (empty for boxes without one), the tick's caption, the
        // expected tooltip, and whether losing focus rewrites the text.
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("tip");
        QTest::addColumn<bool>("reformats");
        struct Row {
            const char* box;
            const char* check;
            const char* caption;
            bool reformats;
        };
        // reformats is true for the doors, appliances, railings, popcorn ceiling and the two unit
        // prices. amountBoxes checks that exactly these boxes have an onLostFocus handler.
        const Row rows[] = {
            {"txtMiscFrontDoorCost", "chkFrontDoor", "Front Door", true},
            {"txtGlassDoorCost", "chkGlassDoor", "Glass Door", true},
            {"txtScreenDoorCost", "chkScreenDoor", "Screen Door", true},
            {"txtSlidingDoorCost", "chkSlidingDoor", "Sliding Door", true},
            {"txtFrenchDoorCost", "chkFrenchDoor", "French Door", true},
            {"txtRearDoorCost", "chkRearDoor", "Rear Door", true},
            {"txtDoggieDoorCost", "chkDoggieDoor", "Doggie Door", true},
            {"txtTitleSearch", "chkTitleSearch", "Title Search", false},
            {"txtTaxesOwed", "chkTaxesOwed", "Taxes Owed", false},
            {"txtLiens", "chkLiens", "Liens Owed", false},
            {"txtLawFee", "chkLawFee", "Attorny Fees", false},
            {"txtPermits", "chkPermits", "Permits", false},
            {"txtWashMachineCost", "chkWashMachine", "Wash Machine", true},
            {"txtDryerCost", "chkDryer", "Dryer", true},
            {"txtWaterHeaterCost", "chkWaterHeater", "Water Heater", true},
            {"txtFurnaceCost", "chkFurnace", "Furnace", true},
            {"txtACCost", "chkAC", "A/C", true},
            {"txtCleanCarpet", "chkCleanCarpet", "Clean Carpet", false},
            {"txtDoorKnobs", "chkDoorKnobs", "Door Knobs", false},
            {"txtDoorBell", "chkDoorBell", "Door Bell", false},
            {"txtDisposal", "chkDisposal", "Disposal", false},
            {"txtThermostat", "chkThermostat", "Thermostat", false},
            {"txtStaging", "chkStaging", "Staging", false},
            {"txtGasFireplace", "chkGasFireplace", "Gas Fireplace", false},
            {"txtGasLines", "chkGasLines", "Gas Lines", false},
            {"txtSmoke", "chkSmoke", "Smoke Detectors", false},
            {"txtCO2", "chkCO2", "CO2 Detectors", false},
            {"txtRailingCost", "chkRailing", "Railing", true},
            {"txtHandRailCost", "chkHandRails", "Hand Rails", true},
            {"txtDewinterize", "chkDewinterize", "Dewinterize", false},
            {"txtHomeInspection", "chkHomeInspection", "Home Inspection", false},
            {"txtReplumb", "chkReplumb", "Replumb", false},
            {"txtElectrician", "chkElectrician", "Electrician", false},
            {"txtGasPressureTest", "chkGasPressureTest", "Gas Pressure Test", false},
            {"txtRemovePopcornCost", "chkRemovePopcorn", "Remove Popcorn Ceiling", true},
            {"txtDriveway", "chkDriveway", "Driveway/Walkways", false},
            {"txtPest", "chkPest", "Pest Control", false},
            {"txtMold", "chkMold", "Mold Remediation", false},
            {"txtRadon", "chkRadon", "Radon Remediation", false},
            {"txtMiscExp", "", "", false},
            {"txtFrontPorch", "ChkFrontPorch", "Front Porch", false},
            // The unit prices follow the same rules.
            {"txtDrywallCost", "", "", true},
            {"txtInteriorWallCost", "", "", true},
        };
        // Every box gets kPriceTip except five. txtMiscExp, txtDrywallCost and txtInteriorWallCost
        // have their own texts, and txtRemovePopcornCost and txtFrontPorch have no tooltip.
        for (const Row& r : rows) {
            QString tip = kPriceTip;
            if (QLatin1String(r.box) == QLatin1String("txtMiscExp"))
                tip = QStringLiteral("Manually enter a dollar amount for the miscellaneous expense");
            else if (QLatin1String(r.box) == QLatin1String("txtRemovePopcornCost") ||
                     QLatin1String(r.box) == QLatin1String("txtFrontPorch"))
                tip.clear();
            else if (QLatin1String(r.box) == QLatin1String("txtDrywallCost"))
                tip = QStringLiteral("You can manually change cost per sheet here");
            else if (QLatin1String(r.box) == QLatin1String("txtInteriorWallCost"))
                tip = QStringLiteral("You can manually change the cost per linear foot");
            QTest::newRow(r.box) << r.box << r.check << r.caption << tip << r.reformats;
        }
    }
    // Checks one box: its caption and tooltip, the texts it accepts, its rewrite on leaving, and
    // the texts it refuses.
    void amountBoxes() {
        QFETCH(QString, box);
        QFETCH(QString, check);
        QFETCH(QString, caption);
        QFETCH(QString, tip);
        QFETCH(bool, reformats);
        frmMiscForm& f = m();
        TextBox* b = mbox(box);
        // The caption is checked only for boxes that have a tick.
        if (!check.isEmpty())
            QCOMPARE(mcheck(check)->text(), caption);
        QCOMPARE(b->toolTip(), tip);
        // The box is editable and enabled, and its length limit is beyond 1000, so any test text
        // reaches the box's own check.
        QVERIFY(!b->locked() && b->isEnabled() && b->maxLength() > 1000);
        // The unit prices count through their lines.
        if (box == QLatin1String("txtDrywallCost"))
            f.txtNumSheetsDrywall->setText(QStringLiteral("1"));
        else if (box == QLatin1String("txtInteriorWallCost"))
            f.txtLFInteriorWall->setText(QStringLiteral("8"));
        // For example, "$300" on the wall price gives 300 × 14 = $4,200.00.
        const double per = box == QLatin1String("txtInteriorWallCost") ? 14 : 1; // the 2x4s of 8 feet

        // Accepted as typed; each change recalculates.
        for (const QString& text : {QStringLiteral("1,250.5"), QStringLiteral("$300"), QStringLiteral("-40"),
                                    QStringLiteral("0.")}) {
            // Every accepted change must raise the recalculation count.
            const long before = f.lines().calculations(0);
            b->setText(text);
            QCOMPARE(b->text(), text);
            QVERIFY(f.lines().calculations(0) > before);
            QCOMPARE(miscTotal(), vb::formatCurrency(vb::cdbl(text) * per));
        }
        QVERIFY(env().ui.messages().isEmpty());
        b->setText(QStringLiteral("1,250.5"));
        // The box has a focus-leaving handler exactly when reformats is true.
        QCOMPARE(bool(b->onLostFocus), reformats);
        if (reformats)
            b->onLostFocus();
        QCOMPARE(b->text(), reformats ? QStringLiteral("1250.50") : QStringLiteral("1,250.5"));
        QCOMPARE(miscTotal(), vb::formatCurrency(1250.5 * per));
        // Refused: the message, then "0", which counts 0.
        for (const QString& bad : {QString(), QStringLiteral("$"), QStringLiteral("."), QStringLiteral("-"),
                                   QStringLiteral("abc"), QStringLiteral("12a")}) {
            // Before each refused text, the box gets "5" and the messages are emptied, so the
            // check sees only this text's single message.
            b->setText(QStringLiteral("5"));
            env().ui.clear();
            b->setText(bad);
            QCOMPARE(b->text(), QStringLiteral("0"));
            QCOMPARE(env().ui.messages(), QStringList{kMessage});
            // The message box carries the title "Rarizarez".
            QCOMPARE(env().ui.shown.first().title, QStringLiteral("Rarizarez"));
            QCOMPARE(miscTotal(), QStringLiteral("$0.00"));
        }
        // Leaving an untouched box: "$0.00" becomes "0.00" where it re-formats.
        b->setText(QStringLiteral("$0.00"));
        // Where there is a rewrite on leaving, "$0.00" is read and written back as "0.00". Other
        // boxes keep the money text.
        if (reformats)
            b->onLostFocus();
        QCOMPARE(b->text(), reformats ? QStringLiteral("0.00") : QStringLiteral("$0.00"));
    }

    // Every box of the three pages, written with texts that are no number:
    // each either refuses with the message and "0" or keeps the text and
    // counts it 0; nothing fails and the total stays a money text.
    void noTextEndsAnything() {
        frmMiscForm& f = m();
        // Ticking the three guarded lines makes their boxes take text. The joist and room addition
        // boxes then keep what is written.
        f.chkRoomAddition->setValue(CheckBox::Checked);
        f.chkJoistRepair->setValue(CheckBox::Checked);
        f.chkPoolTable->setValue(CheckBox::Checked);
        // Kept as written: the two amounts only their ticks guard, and the description.
        const QStringList kept = {"txtRoomAdditionTotal", "txtRepairJoist", "txtMiscDescript"};
        const QStringList locked = {"txtDrywallTotal", "txtInteriorWallTotal"};
        int boxes = 0;
        // Every named box except the two locked totals is written to. Children without an object
        // name are skipped.
        for (TextBox* b : f.findChildren<TextBox*>()) {
            if (b->objectName().isEmpty() || locked.contains(b->objectName()))
                continue;
            ++boxes;
            for (const QString& bad : {QStringLiteral("abc"), QString(), QStringLiteral("$"),
                                       QStringLiteral("1e999"), QStringLiteral("(5")}) {
                env().ui.clear();
                b->setText(bad);
                const bool keeps = kept.contains(b->objectName());
                // On failure, the message names the box and the text.
                QVERIFY2(b->text() == (keeps ? bad : QStringLiteral("0")), qPrintable(b->objectName() + " " + bad));
                QCOMPARE(env().ui.messages(), keeps ? QStringList{} : QStringList{kMessage});
                QVERIFY2(miscTotal().startsWith(QLatin1Char('$')), qPrintable(miscTotal()));
            }
        }
        // The exact count of boxes, 31 of them tool amounts, makes any box added to or dropped
        // from the window show up here.
        QCOMPARE(boxes, 41 + 31 + 10);
        // Every box ends at "0" or at text counted as 0, so the total is $0.00.
        QCOMPARE(miscTotal(), QStringLiteral("$0.00"));
        QCOMPARE(f.txtDrywallTotal->text(), QStringLiteral("0.00"));
        // txtDays was among the boxes. It ended at "0", so the shared days are 0.
        QCOMPARE(vars().MiscDays, 0.0);
    }

    void daysOfWork() {
        frmMiscForm& f = m();
        // The days go straight to the shared variables and to the main window's days box.
        f.txtDays->setText(QStringLiteral("2"));
        QCOMPARE(vars().MiscDays, 2.0);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("2"));
        // A lone point waits for its digits.
        const long before = f.lines().calculations(0);
        // A lone "." changes nothing and shows no message.
        f.txtDays->setText(QStringLiteral("."));
        QCOMPARE(vars().MiscDays, 2.0);
        f.txtDays->setText(QStringLiteral(".5"));
        QCOMPARE(vars().MiscDays, 0.5);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0.5"));
        // The window's own total is not recalculated.
        QCOMPARE(f.lines().calculations(0), before);
        // An empty text is refused: the message appears, the box shows "0" and the days go to 0.
        f.txtDays->setText(QString());
        QCOMPARE(f.txtDays->text(), QStringLiteral("0"));
        QCOMPARE(vars().MiscDays, 0.0);
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        // txtDays has a handler for gaining focus. userFillsTheWindow shows it selects the "0".
        QVERIFY(f.txtDays->onGotFocus);
    }

    void handedOverPricesReachTheTotal() {
        frmMiscForm& f = m();
        // 10 × 10.00 + 14 × 9.00 = 226.00.
        f.txtNumSheetsDrywall->setText(QStringLiteral("10"));
        f.txtLFInteriorWall->setText(QStringLiteral("8"));
        QCOMPARE(miscTotal(), QStringLiteral("$226.00"));
        // What closing the price list does.
        setPrice(A::Misc, 8, QStringLiteral("11.5"));
        setPrice(A::Misc, 10, QStringLiteral("$2"));
        // SetVariables copies rows 8 and 10 into the unit price boxes exactly as written, "$2"
        // included: 10 × 11.5 + 14 × 2 = 143.00.
        Form1().SetVariables();
        QCOMPARE(f.txtDrywallCost->text(), QStringLiteral("11.5"));
        QCOMPARE(f.txtInteriorWallCost->text(), QStringLiteral("$2"));
        QCOMPARE(miscTotal(), QStringLiteral("$143.00"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$143.00"));
    }

    void userFillsTheWindow() {
        frmMiscForm& f = m();
        QCOMPARE(test::openRoomFromTab(QStringLiteral("Miscellaneous")), static_cast<Form*>(&f));
        using test::click;
        using test::focus;
        using test::retype;

        // Row 0's first-run price arrives as 400.00.
        click(f.named<CheckBox>(QStringLiteral("chkFrontDoor")));
        QCOMPARE(mbox(QStringLiteral("txtMiscFrontDoorCost"))->text(), QStringLiteral("400.00"));
        QCOMPARE(miscTotal(), QStringLiteral("$400.00"));
        TextBox* ac = mbox(QStringLiteral("txtACCost"));
        focus(ac);
        // 400 + 250 = 650.
        retype(ac, QStringLiteral("250"));
        QCOMPARE(miscTotal(), QStringLiteral("$650.00"));
        // Tab runs the rewrite to "250.00" and moves focus to chkCleanCarpet. The total does not
        // change.
        QTest::keyClick(ac, Qt::Key_Tab);
        QCOMPARE(ac->text(), QStringLiteral("250.00"));
        QCOMPARE(activeControl(), static_cast<QWidget*>(mcheck(QStringLiteral("chkCleanCarpet"))));
        QCOMPARE(miscTotal(), QStringLiteral("$650.00"));
        // Leaving a box without the rule keeps its text.
        TextBox* fee = mbox(QStringLiteral("txtLawFee"));
        focus(fee);
        retype(fee, QStringLiteral("250"));
        // txtLawFee has no handler for leaving, so its "250" stays, and 650 + 250 = 900.
        QTest::keyClick(fee, Qt::Key_Tab);
        QCOMPARE(fee->text(), QStringLiteral("250"));
        // Erasing "0.00" of "$0.00" leaves a lone "$": the message and "0".
        TextBox* permits = mbox(QStringLiteral("txtPermits"));
        focus(permits);
        // The caret moves to the end with no selection, so four backspaces remove exactly "0.00".
        permits->end(false);
        for (int i = 0; i < 4; ++i)
            QTest::keyClick(permits, Qt::Key_Backspace);
        QCOMPARE(permits->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        // The caret stands after the "0": typing goes on from it, and "0.5"
        // is a number all along.
        QVERIFY(!permits->hasSelectedText());
        // 900 + 0.5 = 900.50.
        QTest::keyClicks(permits, QStringLiteral(".5"));
        QCOMPARE(permits->text(), QStringLiteral("0.5"));
        QCOMPARE(miscTotal(), QStringLiteral("$900.50"));

        // The construction page, through its tab.
        QTabBar* tabs = f.SSTab1->findChild<QTabBar*>();
        // The click lands on the tab bar inside the tab widget, as a user's click would.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(1).center());
        QCOMPARE(f.SSTab1->tab(), 1);
        focus(f.txtNumSheetsDrywall);
        // 10 sheets × 10.00 = 100.00, bringing the total to 1,000.50.
        retype(f.txtNumSheetsDrywall, QStringLiteral("10"));
        QCOMPARE(f.txtDrywallTotal->text(), QStringLiteral("100.00"));
        QTest::keyClick(f.txtNumSheetsDrywall, Qt::Key_Tab);
        QCOMPARE(activeControl(), static_cast<QWidget*>(f.txtDrywallCost));
        QTest::keyClick(f.txtDrywallCost, Qt::Key_Tab);
        // The computed total is skipped.
        QCOMPARE(activeControl(), static_cast<QWidget*>(f.chkInteriorWall));
        focus(f.txtLFInteriorWall);
        // 22 × 9.00 = 198.00, bringing the total to 1,198.50.
        retype(f.txtLFInteriorWall, QStringLiteral("16"));
        QCOMPARE(f.lblInteriorWall->caption(), QStringLiteral("Number of 2x4's = 22"));
        QCOMPARE(miscTotal(), QStringLiteral("$1,198.50"));

        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(2).center());
        // Tool 16's 52 brings the total to 1,250.50.
        click(f.chkToolRent[16]);
        QCOMPARE(f.txtToolRent[16]->text(), QStringLiteral("52.00"));
        QCOMPARE(miscTotal(), QStringLiteral("$1,250.50"));
        QCOMPARE(Form1().lblMiscTotal[1]->caption(), QStringLiteral("$1,250.50"));

        focus(f.txtDays);
        // Focus selects the "0", so the typed ".05" replaces it.
        QCOMPARE(f.txtDays->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(f.txtDays, QStringLiteral(".05"));
        QCOMPARE(vars().MiscDays, 0.05);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0.05"));
    }

    // Every line of the window filled, to the cent, through the main
    // window's copy into the grand totals and the days of work.
    void fullWindowReachesTheGrandTotals() {
        frmMiscForm& f = m();
        // Two global price rows that the main window's figures read.
        setPrice(A::Global, 9, QStringLiteral("2.50"));
        setPrice(A::Global, 17, QStringLiteral("10"));
        Form1Form& main = Form1();
        // The purchase price, market value, mortgage payment of 30 and 20 added days that the main
        // window's results use.
        main.txtPurchase->setText(QStringLiteral("100000"));
        main.txtMarketValue->setText(QStringLiteral("180000"));
        main.txtMortgagePayment->setText(QStringLiteral("30"));
        main.txtAddDays->setText(QStringLiteral("20"));

        // Every tick of the first and second pages at its first-run price.
        for (CheckBox* c : f.findChildren<CheckBox*>())
            if (!c->objectName().startsWith(QLatin1String("chkToolRent")) && c != f.chkDrywall &&
                c != f.chkInteriorWall)
                c->setValue(CheckBox::Checked);
        // 1725 doors + 14300 legal + 14490 and 13400 misc + 1000 incentive + 29000 construction.
        QCOMPARE(miscTotal(), QStringLiteral("$73,915.00"));
        // Amounts typed over the ticked ones.
        mbox(QStringLiteral("txtACCost"))->setText(QStringLiteral("3,999.99"));
        mbox(QStringLiteral("txtMiscFrontDoorCost"))->setText(QStringLiteral("$412.37"));
        f.txtRepairJoist->setText(QStringLiteral("1234.56"));
        f.txtRaiseHouse->setText(QStringLiteral("7,500.25"));
        f.txtPoolTable->setText(QStringLiteral("999.5"));
        // 12.5 sheets at 10.00; 20 feet of wall, 27 2x4s at 9.00.
        f.txtNumSheetsDrywall->setText(QStringLiteral("12.5"));
        f.txtLFInteriorWall->setText(QStringLiteral("20"));
        // Three tools ticked, one typed.
        for (int i : {1, 16, 30})
            f.chkToolRent[i]->setValue(CheckBox::Checked);
        f.txtToolRent[5]->setText(QStringLiteral("30.33"));
        f.txtMiscExp->setText(QStringLiteral("123.40"));
        f.txtMiscDescript->setText(QStringLiteral("Dumpster"));
        f.txtDays->setText(QStringLiteral("4.5"));

        QCOMPARE(f.txtDrywallTotal->text(), QStringLiteral("125.00"));
        QCOMPARE(f.txtInteriorWallTotal->text(), QStringLiteral("243.00"));
        QCOMPARE(f.lblInteriorWall->caption(), QStringLiteral("Number of 2x4's = 27"));
        // 73915 - 253.33 typed over + 125 + 243 + 228.33 tools + 123.40.
        QCOMPARE(miscTotal(), QStringLiteral("$74,381.40"));
        QCOMPARE(main.lblMiscTotal[1]->caption(), QStringLiteral("$74,381.40"));
        QCOMPARE(vars().MiscDays, 4.5);
        QCOMPARE(main.lblRehabTotal->caption(), QStringLiteral("$74,381.40"));
        // 7,438.14 is a tenth of 74,381.40.
        QCOMPARE(main.txtContingency->text(), QStringLiteral("$7,438.14"));
        QCOMPARE(main.txtTotalDays->text(), QStringLiteral("4.5"));
        // 20 added days + 4.5 = 24.5.
        QCOMPARE(main.txtDaysTotal->text(), QStringLiteral("24.5"));
        // 24.5 days × 2.50 = 61.25, and 24.5 × 30 = 735.00.
        QCOMPARE(main.lblUtilitiesCost->caption(), QStringLiteral("$61.25"));
        QCOMPARE(main.lblCarryCost->caption(), QStringLiteral("$735.00"));
        // 100,000 + 74,381.40 + 7,438.14 + 61.25 + 735 = 182,615.79. The profit is 180,000 minus
        // that amount, shown in parentheses.
        QCOMPARE(main.lblTotalInvestment->caption(), QStringLiteral("$182,615.79"));
        QCOMPARE(main.txtProfit->text(), QStringLiteral("($2,615.79)"));
        // After all these changes, the save menu is enabled.
        QVERIFY(main.mSave->enabled());
        QVERIFY(env().ui.messages().isEmpty());
    }
};

RZ_TEST_MAIN(MiscTest)
#include "tst_misc.moc"
