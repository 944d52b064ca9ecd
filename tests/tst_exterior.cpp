// The exterior window on the running program: its check lines and cost
// boxes, the garage doors, the material lines, the unit-price arrows, the
// texts it refuses or lets pass, and what reaches the main window's totals.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "rooms/catalogue.h"
#include "rooms/exterior.h"
#include "support/app_fixture.h"
#include "support/bad_input.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QApplication>
#include <QRegularExpression>
#include <QToolButton>

using namespace rarizarez;
using rarizarez::test::env;

namespace {

// The one message text the window shows when a box refuses its text; tests compare
// env().ui.messages() against a list holding only this string, so a second or different message
// fails them.
const QString kMessage = QStringLiteral("Please enter a numeric value");

// Each test reaches the exterior through this call rather than a stored reference, so it always
// gets whatever form frmExterior() returns at that moment, including one loaded again after a
// restart.
frmExteriorForm& x() {
    return frmExterior();
}
// Finds a TextBox child of the exterior by object name; a missing name stops the run through
// qFatal instead of returning null, so a misspelled name in a data table fails at once rather than
// crashing later.
TextBox* tb(const QString& name) {
    auto* b = x().findChild<TextBox*>(name);
    if (!b)
        qFatal("no text box %s", qPrintable(name));
    return b;
}
// Same lookup for check boxes; a name that is not a CheckBox child stops the run the same way.
CheckBox* cb(const QString& name) {
    auto* c = x().findChild<CheckBox*>(name);
    if (!c)
        qFatal("no check box %s", qPrintable(name));
    return c;
}
// The room's own total, the first element of lblExtTotal; most comparisons go through this caption
// text, formatted as currency, e.g. "$0.00".
QString total() {
    return x().lblExtTotal[0]->caption();
}
// The main window's copy of the exterior total; tests compare it with total() after each change to
// check that the copy keeps pace with the room.
QString copy() {
    return Form1().lblExtTotal[1]->caption();
}
// Writes one row of the pricing form's txtExterior array through test::setPrice; the row numbers
// used below follow the data tables, e.g. row 16 is the twin garage door row and row 26 the stone
// work row.
void price(int row, const QString& text) {
    test::setPrice(&frmPricingForm::txtExterior, row, text);
}

using test::money;

// The 25 cost boxes; the flag: formats on leaving.
const QList<QPair<const char*, bool>> kCostBoxes = {
    {"txtBuildGarage", true},    {"txtCleanUpCost", true},   {"txtExcavatingCost", true},
    {"txtExtDeckCost", true},    {"txtExtFenceCost", true},  {"txtExtGarageDoorTotal", true},
    {"txtExtGutterCost", true},  {"txtExtPlantCost", true},  {"txtExtShrubCost", true},
    {"txtExtTreeCost", true},    {"txtEyeCost", true},       {"txtFenceGateCost", true},
    {"txtGarbageBinCost", true}, {"txtGutterGuards", false}, {"txtLandscapeTies", false},
    {"txtMiscExp", false},       {"txtOpenerCost", true},    {"txtPavementCost", true},
    {"txtRetainWall", false},    {"txtRoofCost", true},      {"txtShedCost", true},
    {"txtSprinklerCost", true},  {"txtStoneWork", false},    {"txtStucco", false},
    {"txtTreeStump", false},
};
// The validated quantities.
const char* const kQuantities[] = {"txtSFExtDeck",    "txtLFExtFence",   "txtLFExtGutters",
                                   "txtNumExtPlants", "txtNumExtShrubs", "txtNumExtTrees",
                                   "txtNumSiding",    "txtExtSodSF",     "txtExtPaintSF"};
// The totals only the program writes.
const char* const kLineTotals[] = {"txtExtPlantTotal",  "txtExtTreeTotal", "txtExtShrubTotal",
                                   "txtExtSodCost",     "txtExtDeckTotal", "txtExtFenceTotal",
                                   "txtExtGutterTotal", "txtSidingCost",   "txtExtPaintCost"};

} // namespace

// Each private slot is one test; a slot ending in _data only builds rows, which QtTest feeds to
// the slot of the same name where QFETCH reads each column by name and type.
class ExteriorTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    // Must see the very first opening: it checks that the form is not yet loaded, then opens it
    // from its tab and checks every design value before any input.
    void firstOpeningShowsTheEmptyExterior() {
        QVERIFY(!formIfLoaded(QStringLiteral("frmExterior")));
        Form* opened = test::openRoomFromTab(QStringLiteral("Exterior"));
        // Opening from the tab must return the same object that frmExterior() gives, so the
        // helpers above and the opened window are one form.
        QCOMPARE(opened, static_cast<Form*>(&x()));
        QCOMPARE(Form1().txtTitle->text(), QStringLiteral("EXTERIOR"));
        frmExteriorForm& w = x();
        // The expected size is the design size divided by 15 with integer division: 11460 / 15 =
        // 764 wide and 8070 / 15 = 538 high.
        QCOMPARE(w.size(), QSize(11460 / 15, 8070 / 15));
        // The hand-over's prices in its forms; nothing calculated counts.
        QCOMPARE(w.lblExtPaintCost->caption(), QStringLiteral("24.00"));
        // The siding label shows "12" with no decimals while the paint label shows "24.00", so
        // each label's exact text is pinned, not a shared number format.
        QCOMPARE(w.lblSidingCost->caption(), QStringLiteral("12"));
        QCOMPARE(w.lblExtSodCost->caption(), QStringLiteral("0.18"));
        QCOMPARE(total(), QStringLiteral("$0.00"));
        QCOMPARE(copy(), QStringLiteral("$0.00"));
        // The total caption uses a 24-point font; pointSizeF() returns a double, hence 24.0.
        QCOMPARE(w.lblExtTotal[0]->font().pointSizeF(), 24.0);
        // Design texts, and the line totals the hand-over's calculations wrote.
        for (const auto& [name, reformats] : kCostBoxes)
            QCOMPARE(tb(QString::fromLatin1(name))->text(),
                     QString::fromLatin1(name == std::string_view("txtMiscExp") ? "0" : "$0.00"));
        // Every validated quantity box starts at the text "0", not "0.00" or "$0.00".
        for (const char* q : kQuantities)
            QCOMPARE(tb(QString::fromLatin1(q))->text(), QStringLiteral("0"));
        QCOMPARE(w.txtMulchSF->text(), QStringLiteral("0"));
        QCOMPARE(w.txtNumLandscapeTies->text(), QStringLiteral("0"));
        // The two material amounts start at "0.00", while the paint total below starts at "$0.00";
        // the tests rely on these exact texts.
        QCOMPARE(w.txtPlantMixTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(w.txtMulchTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(w.txtExtPlantTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(w.txtSidingCost->text(), QStringLiteral("0.00"));
        QCOMPARE(w.txtExtPaintCost->text(), QStringLiteral("$0.00"));
        QCOMPARE(w.txtMiscDescript->text(), QStringLiteral("Enter Description"));
        // The limit of 50 matches the "(50 Characters)" in the Label28(131) caption checked below.
        QCOMPARE(w.txtMiscDescript->maxLength(), 50);
        QCOMPARE(w.txtDays->text(), QStringLiteral("0"));
        // 49 text boxes and 26 check boxes in all; these counts change whenever a box is added or
        // removed, as do kCostBoxes and kQuantities.
        QCOMPARE(w.findChildren<TextBox*>().size(), 49);
        for (CheckBox* c : w.findChildren<CheckBox*>())
            QCOMPARE(c->value(), int(CheckBox::Unchecked));
        QCOMPARE(w.findChildren<CheckBox*>().size(), 26);
        // No garage door option is chosen at first, and the shared GarageDoorPrice below starts at
        // 0.
        for (int i = 0; i < 5; ++i)
            QVERIFY(!w.optGarageDoor[i]->value());
        QCOMPARE(vars().GarageDoorPrice, 0.0);
        // Line totals locked and out of the tab order; gutter guards locked but in it.
        for (const char* t : kLineTotals)
            QVERIFY2(tb(QString::fromLatin1(t))->locked() && !tb(QString::fromLatin1(t))->tabStop(), t);
        // The gutter guards box is locked yet keeps its tab stop, which is why the Tab walk at the
        // end of userPricesTheExterior passes through txtGutterGuards.
        QVERIFY(w.txtGutterGuards->locked() && w.txtGutterGuards->tabStop());
        // Every other cost box must be open to typing; formatOnLeaving relies on this when it
        // pastes into each unlocked box.
        for (const auto& [name, reformats] : kCostBoxes)
            if (name != std::string_view("txtGutterGuards"))
                QVERIFY2(!tb(QString::fromLatin1(name))->locked(), name);
        // Frames, captions and the garage's tooltips.
        const QList<QPair<const char*, const char*>> frames = {
            {"Frame1", "Landscaping"},        {"Frame3", "Miscellaneous"}, {"Frame6", "Siding / Gutters"},
            {"Frame2", "Outside Structures"}, {"Frame4", "Garage"},        {"Frame5(1)", "Paint"}};
        // Frames are looked up by object name; "Frame5(1)" is the name of an array element,
        // written with its index in parentheses.
        for (const auto& [name, title] : frames)
            QCOMPARE(w.findChild<Frame*>(QString::fromLatin1(name))->title(), QString::fromLatin1(title));
        // The caption holds a literal double quote, escaped in the string, after the 1.
        QCOMPARE(w.chkPlantersMix->text(), QStringLiteral("Use Planters Mix 1\" Deep"));
        QCOMPARE(w.chkExtPavement->text(), QStringLiteral("Concrete"));
        QCOMPARE(w.chkTreeStump->text(), QStringLiteral("Tree/Brush Removal"));
        const QList<QPair<const char*, const char*>> captions = {
            {"Label1(0)", "Sod"},
            {"Label1(1)", "Doors"},
            {"Label3(59)", "Square  Ft"},
            {"Label3(1)", "Square  Ft"},
            {"Label3(0)", "Quantity"},
            {"Label3(2)", "Quantity"},
            {"Label3(51)", "Gallons"},
            {"Label9(9)", "Lin. Feet"},
            {"Label9(3)", "Cost/LF"},
            {"Label9(2)", "Sq. Feet"},
            {"Label9(4)", "Lin. Feet"},
            {"Label9(11)", "Cost"},
            {"Label9(1)", "Estimated Days to complete"},
            {"Label28(130)", "Miscellaneous Expense"},
            {"Label28(131)", "Description of Expense (50 Characters)"}};
        // control() resolves array-style names such as "Label3(59)"; the qobject_cast expects each
        // named control to be a Label.
        for (const auto& [name, text] : captions)
            QCOMPARE(qobject_cast<Label*>(w.control(QString::fromLatin1(name)))->caption(),
                     QString::fromLatin1(text));
        // The five door captions in index order; garageDoorClicks uses the same indexes 0 to 4
        // when it clicks optGarageDoor.
        const char* doors[] = {"Single", "Double", "Two Singles", "Single + Double", "Two Doubles"};
        for (int i = 0; i < 5; ++i)
            QCOMPARE(w.optGarageDoor[i]->text(), QString::fromLatin1(doors[i]));
        QCOMPARE(w.optGarageDoor[3]->toolTip(),
                 QStringLiteral("Click here if you need a single and a double garage door"));
        QCOMPARE(
            w.chkCustomGarage->toolTip(),
            QStringLiteral("If you will be installing custom garage doors this will add 20% to the cost"));
        QCOMPARE(w.cmdNoDoor->text(), QStringLiteral("No Door"));
        QCOMPARE(w.cmdNoDoor->toolTip(),
                 QStringLiteral(
                     "If you change your mind and decide you do not need any gargae doors click here."));
        QCOMPARE(w.txtEyeCost->toolTip(),
                 QStringLiteral("Auto-filled but you can also manually fill in the price."));
        QCOMPARE(w.txtNumLandscapeTies->toolTip(), QStringLiteral("Enter the number of planks needed"));
        QCOMPARE(w.UDSiding->toolTip(), QStringLiteral("You can change the cost per plank here"));
        // Opening the room must show no message at all.
        QVERIFY(env().ui.messages().isEmpty());
        // After a bare opening the main window's Save entry stays disabled;
        // fullExteriorReachesTheProfit checks it enabled after entries.
        QVERIFY(!Form1().mSave->enabled());
    }

    // The window's load writes no unit price and calculates nothing: in a
    // program that loads every room at start, the exterior loads before the
    // first hand-over and shows its design texts.
    void loadWritesNothingAndCalculatesNothing() {
        // Ends the running program so that startFirstRun below is a fresh first run, this time
        // with every room loaded at start.
        test::shutDown();
        QString seen;
        Forms::setLoadObserver([&seen](Form& form) {
            if (auto* w = qobject_cast<frmExteriorForm*>(&form))
                seen = QStringLiteral("%1 %2 %3 %4 %5")
                           .arg(w->lblExtTotal[0]->caption(), w->lblExtPaintCost->caption(),
                                w->lblSidingCost->caption(), w->txtExtPlantTotal->text())
                           .arg(w->lines().calculations(0));
        });
        // Eager rooms make the start load every room; both settings are undone right after the
        // start so that later tests load the exterior on first use and no later load writes into
        // the local string captured by reference.
        rooms::setEagerRooms(true);
        test::startFirstRun();
        Forms::setLoadObserver(nullptr);
        rooms::setEagerRooms(false);
        // Read in order: total caption "0", paint label "24.00", siding label "0.00", plant total
        // "$0.00" and 0 calculations, i.e. design texts only.
        QCOMPARE(seen, QStringLiteral("0 24.00 0.00 $0.00 0"));
        // The hand-over then wrote the siding and sod prices, each a calculation.
        QCOMPARE(x().lines().calculations(0), 2L);
        QCOMPARE(total(), QStringLiteral("$0.00"));
    }

    // Ticking copies the price list's text as it stands, Stone Work in the
    // line format; unticking writes "$0.00". The count lines price nothing
    // until they have a quantity.
    void checkLinesCopyThePriceList_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("box");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QString>("copied");
        QTest::addColumn<QString>("counted"); // the count line's quantity box, if any
        // counted is empty for a flat line, whose copied amount counts on its own; otherwise it
        // names the quantity box that multiplies the unit price.
        struct Line {
            const char* check;
            const char* box;
            int row;
            const char* counted;
        };
        const Line lines[] = {
            {"chkExtPlants", "txtExtPlantCost", 0, "txtNumExtPlants"},
            {"chkExtShrubs", "txtExtShrubCost", 1, "txtNumExtShrubs"},
            {"chkExtTrees", "txtExtTreeCost", 2, "txtNumExtTrees"},
            {"chkExtShed", "txtShedCost", 4, ""},
            {"chkExtDeck", "txtExtDeckCost", 5, "txtSFExtDeck"},
            {"chkExtFence", "txtExtFenceCost", 6, "txtLFExtFence"},
            {"chkExtFenceGate", "txtFenceGateCost", 7, ""},
            {"chkExtRoof", "txtRoofCost", 9, ""},
            {"chkExtCleanUp", "txtCleanUpCost", 10, ""},
            {"chkExtExcavating", "txtExcavatingCost", 11, ""},
            {"chkExtPavement", "txtPavementCost", 12, ""},
            {"chkGarbageBin", "txtGarbageBinCost", 13, ""},
            {"chkExtGutters", "txtExtGutterCost", 14, "txtLFExtGutters"},
            {"chkExtOpener", "txtOpenerCost", 17, ""},
            {"chkExtEye", "txtEyeCost", 18, ""},
            {"chkSprinkler", "txtSprinklerCost", 19, ""},
            {"chkStucco", "txtStucco", 20, ""},
            {"chkBuildGarage", "txtBuildGarage", 23, ""},
            {"chkTreeStump", "txtTreeStump", 24, ""},
            {"chkRetainWall", "txtRetainWall", 25, ""},
            {"chkGutterGuards", "txtGutterGuards", 28, ""},
        };
        // Every plain line gets the row text "75" and expects the box to show "75" exactly, so
        // ticking copies the text without formatting it.
        for (const Line& l : lines)
            QTest::newRow(l.check) << l.check << l.box << l.row << "75"
                                   << "75" << l.counted;
        // Stone Work is the one line that formats on ticking: "$1,500" becomes "1500.00".
        QTest::newRow("chkStoneWork") << "chkStoneWork"
                                      << "txtStoneWork" << 26 << "$1,500"
                                      << "1500.00"
                                      << "";
        // A whole number without "$" is formatted the same way, "1500" becoming "1500.00".
        QTest::newRow("chkStoneWork whole") << "chkStoneWork"
                                            << "txtStoneWork" << 26 << "1500"
                                            << "1500.00"
                                            << "";
    }
    void checkLinesCopyThePriceList() {
        QFETCH(QString, check);
        QFETCH(QString, box);
        QFETCH(int, row);
        QFETCH(QString, rowText);
        QFETCH(QString, copied);
        QFETCH(QString, counted);
        // The row is written before ticking because the tick copies the row's text as it stands at
        // that moment.
        price(row, rowText);
        cb(check)->setValue(CheckBox::Checked);
        QCOMPARE(tb(box)->text(), copied);
        // The expected amount is read back from the copied text, e.g. "75" gives 75 and "1500.00"
        // gives 1500.
        const double amount = vb::cdbl(copied);
        if (counted.isEmpty()) {
            // A flat line counts straight away: 75 gives "$75.00".
            QCOMPARE(total(), vb::formatCurrency(amount));
        } else {
            // A count line with quantity 0 counts nothing; quantity 2.5 at a unit price of 75 then
            // gives 187.5, shown as "$187.50".
            QCOMPARE(total(), QStringLiteral("$0.00"));
            tb(counted)->setText(QStringLiteral("2.5"));
            QCOMPARE(total(), vb::formatCurrency(amount * 2.5));
        }
        QCOMPARE(copy(), total());
        // The main window's rehab total is expected to equal this room's total alone.
        QCOMPARE(Form1().lblRehabTotal->caption(), total());
        cb(check)->setValue(CheckBox::Unchecked);
        // Unticking writes "$0.00" back, whatever text the tick copied.
        QCOMPARE(tb(box)->text(), QStringLiteral("$0.00"));
        QCOMPARE(total(), QStringLiteral("$0.00"));
        // A count line keeps its quantity.
        if (!counted.isEmpty())
            QCOMPARE(tb(counted)->text(), QStringLiteral("2.5"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // The garage doors through the user's clicks: each step is the click,
    // the door total after it and whether Custom Door is ticked.
    void garageDoorClicks_data() {
        // Each step holds three words: the click (an option index, "custom", "none" or "type:"
        // plus a text), the door total text expected after it, and "+" or "-" for the Custom Door
        // tick.
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("twinRow"); // the price list's "2 Garage Doors"
        // With the twin row at 550 and the single door at 275: two singles 2 × 275 = 550, single
        // plus double 275 + 550 = 825, two doubles 2 × 550 = 1100.
        QTest::newRow("each option") << QStringList{"0 275.00 -", "1 550.00 -", "2 550.00 -", "3 825.00 -",
                                                    "4 1100.00 -"}
                                     << "550.00";
        // Ticking Custom adds 20%, 275 × 1.2 = 330; unticking brings back 275.
        QTest::newRow("custom on and off")
            << QStringList{"0 275.00 -", "custom 330.00 +", "custom 275.00 -", "custom 330.00 +"} << "550.00";
        // A typed amount stays unformatted; ticking multiplies the box's amount, 1000 × 1.2 =
        // 1200.00, while unticking writes the chosen option's price 275.00, not the typed 1000.
        QTest::newRow("typed amount then custom")
            << QStringList{"0 275.00 -", "type:1000 1000 -", "custom 1200.00 +", "custom 275.00 -"}
            << "550.00";
        // Choosing an option unticks Custom and writes the plain price; ticking again gives 825 ×
        // 1.2 = 990.00.
        QTest::newRow("option after custom")
            << QStringList{"1 550.00 -", "custom 660.00 +", "3 825.00 -", "custom 990.00 +"} << "550.00";
        // No Door writes "$0.00" and leaves Custom ticked; unticking then brings back 1100.00, the
        // price of the option chosen before.
        QTest::newRow("no door then untick")
            << QStringList{"4 1100.00 -", "custom 1320.00 +", "none $0.00 +", "custom 1100.00 -"} << "550.00";
        QTest::newRow("custom before any option")
            << QStringList{"custom 0.00 +", "custom 0.00 -"} << "550.00";
        // After No Door, ticking Custom multiplies the box's 0 to 0.00, while unticking writes
        // back the kept base price of 550.00.
        QTest::newRow("no door keeps the base")
            << QStringList{"2 550.00 -", "none $0.00 -", "custom 0.00 +", "custom 550.00 -"} << "550.00";
        // Choosing the chosen option again runs nothing; leaving the box formats it.
        QTest::newRow("same option again")
            << QStringList{"1 550.00 -", "type:600 600 -", "1 600.00 -"} << "550.00";
        // A row without a reading adds nothing.
        QTest::newRow("unreadable row") << QStringList{"1 0.00 -", "3 275.00 -", "custom 330.00 +"} << ".";
    }
    // The twin row is set before the room is opened, so each door click reads the new row.
    void garageDoorClicks() {
        QFETCH(QStringList, steps);
        QFETCH(QString, twinRow);
        price(16, twinRow);
        QVERIFY(test::openRoomFromTab(QStringLiteral("Exterior")));
        frmExteriorForm& w = x();
        for (const QString& step : steps) {
            const QStringList part = step.split(QLatin1Char(' '));
            const QString& click = part[0];
            if (click == QLatin1String("custom")) {
                // test::click drives the check box as a user click, so it runs the same handlers a
                // real click would.
                test::click(w.chkCustomGarage);
            } else if (click == QLatin1String("none")) {
                QTest::mouseClick(w.cmdNoDoor, Qt::LeftButton);
            } else if (click.startsWith(QLatin1String("type:"))) {
                // The box gets focus first so retype acts like the user typing; leaving it later
                // is what formats the text.
                test::focus(w.txtExtGarageDoorTotal);
                test::retype(w.txtExtGarageDoorTotal, click.mid(5));
            } else {
                test::click(w.optGarageDoor[click.toInt()]);
                // After a click the option must be the chosen one before its totals are checked.
                QVERIFY(w.optGarageDoor[click.toInt()]->value());
            }
            QCOMPARE(w.txtExtGarageDoorTotal->text(), part[1]);
            // part[2] is "+" for ticked, which CheckBox reports as 1, and "-" for unticked, 0.
            QCOMPARE(w.chkCustomGarage->value(), part[2] == QLatin1String("+") ? 1 : 0);
            // The room total is the door total alone, read and formatted as currency, e.g.
            // "1200.00" gives "$1,200.00" and "$0.00" stays "$0.00".
            QCOMPARE(total(), vb::formatCurrency(vb::cdbl(part[1])));
            QCOMPARE(copy(), total());
            // No Door must also clear all five options, not only the amount.
            if (click == QLatin1String("none"))
                for (int i = 0; i < 5; ++i)
                    QVERIFY(!w.optGarageDoor[i]->value());
        }
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Each material line ticked and unticked: ties and mulch price their
    // quantity whatever the tick, the planters mix follows the sod area only
    // while ticked.
    void materialLines_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("first"); // quantity typed before ticking
        QTest::addColumn<QString>("untickedAmount");
        QTest::addColumn<QString>("tickedAmount");
        QTest::addColumn<QString>("again"); // quantity typed after unticking
        QTest::addColumn<QString>("againAmount");
        QTest::addColumn<QString>("sod"); // the sod line's amount at the end
        // Ties at the row price of 10.00: 12 gives 120.00, 13 gives 130.00, ticked or not; the sod
        // line stays 0.00.
        QTest::newRow("landscape ties") << "chkLandscapeTies"
                                        << "txtNumLandscapeTies"
                                        << "txtLandscapeTies" << 27 << "12"
                                        << "120.00"
                                        << "120.00"
                                        << "13"
                                        << "130.00"
                                        << "0.00";
        // Mulch with its row at 30.00: 450 gives 45.00 and 600 gives 60.00, ticked or not.
        QTest::newRow("mulch") << "chkMulch"
                               << "txtMulchSF"
                               << "txtMulchTotal" << 22 << "450"
                               << "45.00"
                               << "45.00"
                               << "600"
                               << "60.00"
                               << "0.00";
        // The planters mix follows the sod area only while ticked: 1000 gives 100.00, unticked it
        // stays "$0.00"; the sod line ends at 1500 × 0.18 = 270.00.
        QTest::newRow("planters mix") << "chkPlantersMix"
                                      << "txtExtSodSF"
                                      << "txtPlantMixTotal" << 21 << "1000"
                                      << "$0.00"
                                      << "100.00"
                                      << "1500"
                                      << "$0.00"
                                      << "270.00";
    }
    void materialLines() {
        QFETCH(QString, check);
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        QFETCH(int, row);
        QFETCH(QString, first);
        QFETCH(QString, untickedAmount);
        QFETCH(QString, tickedAmount);
        QFETCH(QString, again);
        QFETCH(QString, againAmount);
        QFETCH(QString, sod);
        // Every tested row is first set to 30.00; the ties row is then set to 10.00, which gives
        // the ties' figures above.
        price(row, QStringLiteral("30.00"));
        if (row == 27)
            price(row, QStringLiteral("10.00"));
        auto sodAmount = [] { return vb::cdbl(x().txtExtSodCost->text()); };
        // The room total is expected to be this line's amount plus the sod line, since the sod
        // area also prices sod in the planters mix row; cdblOr reads the amount box.
        auto counts = [&] { return vb::formatCurrency(vb::cdblOr(tb(amount)->text()) + sodAmount()); };
        // The quantity is typed before the tick, so ties and mulch are already priced while
        // unticked.
        tb(quantity)->setText(first);
        QCOMPARE(tb(amount)->text(), untickedAmount);
        QCOMPARE(total(), counts());
        cb(check)->setValue(CheckBox::Checked);
        QCOMPARE(tb(amount)->text(), tickedAmount);
        QCOMPARE(total(), counts());
        cb(check)->setValue(CheckBox::Unchecked);
        // Unticking writes "$0.00" into the amount box, even for the lines that price their
        // quantity without a tick.
        QCOMPARE(tb(amount)->text(), QStringLiteral("$0.00"));
        QCOMPARE(total(), counts());
        // A new quantity after unticking prices ties and mulch again, while the unticked mix stays
        // "$0.00".
        tb(quantity)->setText(again);
        QCOMPARE(tb(amount)->text(), againAmount);
        QCOMPARE(x().txtExtSodCost->text(), sod);
        QCOMPARE(total(), counts());
        QCOMPARE(copy(), total());
        QVERIFY(env().ui.messages().isEmpty());
    }

    // While ticked the planters mix follows every passing sod area; a
    // refused area becomes "0" and the mix follows that too.
    void sodAreaDrivesThePlantersMix() {
        frmExteriorForm& w = x();
        // The tick comes first, so every area typed below re-prices the mix.
        w.chkPlantersMix->setValue(CheckBox::Checked);
        const QList<QPair<QString, QString>> areas = {
            {"300", "30.00"}, {"1,500", "150.00"}, {"$600", "60.00"}, {"45", "4.50"}, {"0", "0.00"}};
        for (const auto& [area, mix] : areas) {
            w.txtExtSodSF->setText(area);
            QCOMPARE(w.txtPlantMixTotal->text(), mix);
            QCOMPARE(total(), vb::formatCurrency(vb::cdbl(mix) + vb::cdbl(w.txtExtSodCost->text())));
        }
        QVERIFY(env().ui.messages().isEmpty());
        w.txtExtSodSF->setText(QStringLiteral("900"));
        // 900 square feet gives 90.00 of mix and 900 × 0.18 = 162.00 of sod.
        QCOMPARE(total(), QStringLiteral("$252.00")); // 90 mix + 162 sod
        // A text with no number is refused: one message, the box reset to "0", the mix to "0.00",
        // and the total back to "$0.00".
        w.txtExtSodSF->setText(QStringLiteral("lots"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        QCOMPARE(w.txtExtSodSF->text(), QStringLiteral("0"));
        QCOMPARE(w.txtPlantMixTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(total(), QStringLiteral("$0.00"));
        // The message list is emptied so the final check sees only messages from the steps after
        // it.
        env().ui.clear();
        // An amount typed into the mix counts until the area changes.
        w.txtPlantMixTotal->setText(QStringLiteral("55"));
        QCOMPARE(total(), QStringLiteral("$55.00"));
        // Emptying the area makes it "0" without a message and re-prices the mix to 0.00, so the
        // typed 55 no longer counts.
        w.txtExtSodSF->setText(QString());
        QCOMPARE(w.txtExtSodSF->text(), QStringLiteral("0"));
        QCOMPARE(w.txtPlantMixTotal->text(), QStringLiteral("0.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // The mulch area and the tie count take any text: what the reading
    // cannot read counts 0 and stays, an emptied box becomes "0". A price
    // row without a reading counts 0. Nothing brings the message.
    void materialTextsWithoutATest_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<int>("row");
        QTest::addColumn<QString>("rowText");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("after");
        QTest::addColumn<QString>("priced");
        const QList<std::tuple<const char*, const char*, const char*, int>> lines = {
            {"ties", "txtNumLandscapeTies", "txtLandscapeTies", 27},
            {"mulch", "txtMulchSF", "txtMulchTotal", 22}};
        for (const auto& [what, quantity, amount, row] : lines) {
            // Each row lists the quantity box, the amount box, the price row, the row text, the
            // text typed, the text the box keeps and the priced amount.
            QTest::addRow("%s letters", what) << quantity << amount << row << "30"
                                              << "a dozen"
                                              << "a dozen"
                                              << "0.00";
            QTest::addRow("%s point", what) << quantity << amount << row << "30"
                                            << "."
                                            << "."
                                            << "0.00";
            QTest::addRow("%s emptied", what) << quantity << amount << row << "30"
                                              << ""
                                              << "0"
                                              << "0.00";
            // "$3,000" is kept as typed; the ties price 3000 × 30 = 90000.00, while mulch prices
            // 300.00.
            QTest::addRow("%s money", what) << quantity << amount << row << "30"
                                            << "$3,000"
                                            << "$3,000" << (row == 27 ? "90000.00" : "300.00");
            // A row text of "." is unreadable and prices the line at 0.00, even with a quantity of
            // 600.
            QTest::addRow("%s unreadable row", what) << quantity << amount << row << "."
                                                     << "600"
                                                     << "600"
                                                     << "0.00";
        }
        // The planters mix row unreadable: a sod area of 600 passes, the mix prices 0.00.
        QTest::newRow("planters mix unreadable row") << "txtExtSodSF"
                                                     << "txtPlantMixTotal" << 21 << "."
                                                     << "600"
                                                     << "600"
                                                     << "0.00";
    }
    void materialTextsWithoutATest() {
        QFETCH(QString, quantity);
        QFETCH(QString, amount);
        QFETCH(int, row);
        QFETCH(QString, rowText);
        QFETCH(QString, typed);
        QFETCH(QString, after);
        QFETCH(QString, priced);
        price(row, rowText);
        // The mix is ticked so that the sod-area row prices it; the tie and mulch rows price
        // without a tick.
        cb(QStringLiteral("chkPlantersMix"))->setValue(CheckBox::Checked);
        // The box first holds "7" so the typed text is a real change, e.g. emptying it from "7" to
        // "".
        tb(quantity)->setText(QStringLiteral("7"));
        // The edit runs inside userEvent under the name "Change".
        userEvent("Change", [&] { tb(quantity)->setText(typed); });
        // The quantity keeps a text it cannot read as typed; only an empty text is replaced, by
        // "0".
        QCOMPARE(tb(quantity)->text(), after);
        QCOMPARE(tb(amount)->text(), priced);
        // money() checks that the total caption still reads as an amount of money.
        QVERIFY(money(total()));
        QCOMPARE(copy(), total());
        QVERIFY(env().ui.messages().isEmpty());
        // The mix's amount box takes any text as well; what it cannot read counts 0.
        x().txtPlantMixTotal->setText(QStringLiteral("n/a"));
        x().txtMulchTotal->setText(QString());
        QVERIFY(money(total()));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Each arrow steps its price while its quantity reads 1 or more and
    // re-prices its line at once; the next hand-over puts the price list's
    // sod and siding prices back and re-prices those lines, the paint line
    // keeps its amount until the gallons change.
    void arrowsStepTheirPrices_data() {
        QTest::addColumn<QString>("quantity");
        QTest::addColumn<QString>("arrows");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("amount");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QString>("up");
        QTest::addColumn<QString>("upLine");
        QTest::addColumn<QString>("downTwice");
        QTest::addColumn<QString>("downLine");
        // Sod at 1000 square feet: each arrow step is 0.25, so 0.18 up is 0.43 and 430.00, and two
        // down is -0.07 and -70.00.
        QTest::newRow("sod") << "txtExtSodSF"
                             << "UDExtSod"
                             << "lblExtSodCost"
                             << "txtExtSodCost"
                             << "1000"
                             << "0.18"
                             << "0.43"
                             << "430.00"
                             << "-0.07"
                             << "-70.00";
        // Paint at 3 gallons: 24.25 × 3 = 72.75, then 23.75 × 3 = 71.25.
        QTest::newRow("paint") << "txtExtPaintSF"
                               << "UDExtPaint"
                               << "lblExtPaintCost"
                               << "txtExtPaintCost"
                               << "3"
                               << "24.00"
                               << "24.25"
                               << "72.75"
                               << "23.75"
                               << "71.25";
        // Siding at 10 planks: 12.25 × 10 = 122.50, then 11.75 × 10 = 117.50.
        QTest::newRow("siding") << "txtNumSiding"
                                << "UDSiding"
                                << "lblSidingCost"
                                << "txtSidingCost"
                                << "10"
                                << "12"
                                << "12.25"
                                << "122.50"
                                << "11.75"
                                << "117.50";
    }
    void arrowsStepTheirPrices() {
        QFETCH(QString, quantity);
        QFETCH(QString, arrows);
        QFETCH(QString, label);
        QFETCH(QString, line);
        QFETCH(QString, amount);
        QFETCH(QString, start);
        QFETCH(QString, up);
        QFETCH(QString, upLine);
        QFETCH(QString, downTwice);
        QFETCH(QString, downLine);
        QVERIFY(test::openRoomFromTab(QStringLiteral("Exterior")));
        frmExteriorForm& w = x();
        // Looked up by name from the data row, so each row drives its own arrows and price label.
        auto* ud = w.findChild<UpDown*>(arrows);
        auto* l = w.findChild<Label*>(label);
        // Nothing while the quantity reads below 1.
        for (const char* below : {"0", "0.5", "$5"}) {
            tb(quantity)->setText(QString::fromLatin1(below));
            QTest::mouseClick(ud->upButton(), Qt::LeftButton);
            QTest::mouseClick(ud->downButton(), Qt::LeftButton);
            QCOMPARE(l->caption(), start);
        }
        // With a quantity of 1 or more, one up click moves the price and re-prices the line at
        // once.
        tb(quantity)->setText(amount);
        QTest::mouseClick(ud->upButton(), Qt::LeftButton);
        QCOMPARE(l->caption(), up);
        QCOMPARE(tb(line)->text(), upLine);
        QCOMPARE(total(), vb::formatCurrency(vb::cdbl(upLine)));
        QTest::mouseClick(ud->downButton(), Qt::LeftButton);
        QTest::mouseClick(ud->downButton(), Qt::LeftButton);
        QCOMPARE(l->caption(), downTwice);
        QCOMPARE(tb(line)->text(), downLine);
        QCOMPARE(total(), vb::formatCurrency(vb::cdbl(downLine)));
        QCOMPARE(copy(), total());
        QCOMPARE(Form1().lblRehabTotal->caption(), total());

        // The hand-over: every price back as the price list has it.
        Form1().SetVariables();
        QCOMPARE(l->caption(), start);
        QCOMPARE(vars().ExtSodPrice, 0.18);
        QCOMPARE(vars().SidingPrice, 12.0);
        QCOMPARE(vars().ExtPaintPrice, 24.0);
        const bool paint = label == QLatin1String("lblExtPaintCost");
        // Sod and siding are re-priced at the price list's prices: 1000 × 0.18 = 180.00 and 10 ×
        // 12 = 120.00; paint keeps 71.25.
        QCOMPARE(tb(line)->text(),
                 paint ? downLine : vb::format(vb::cdbl(amount) * vb::cdbl(start), "###0.00"));
        QCOMPARE(total(), vb::formatCurrency(vb::cdbl(tb(line)->text())));
        if (paint) {
            // Changing the gallons re-prices paint at the restored 24.00: 2 × 24.00 = 48.00.
            w.txtExtPaintSF->setText(QStringLiteral("2"));
            QCOMPARE(w.txtExtPaintCost->text(), QStringLiteral("48.00"));
        }
        QVERIFY(env().ui.messages().isEmpty());
    }

    // A new price in the price list reaches the sod and siding lines at the
    // next hand-over, and not before; the siding shows the plain number.
    void handOverRepricesSodAndSiding() {
        frmExteriorForm& w = x();
        w.txtExtSodSF->setText(QStringLiteral("1000"));
        w.txtNumSiding->setText(QStringLiteral("10"));
        // 1000 × 0.18 = 180 of sod plus 10 × 12 = 120 of siding.
        QCOMPARE(total(), QStringLiteral("$300.00"));
        price(3, QStringLiteral("0.25"));
        price(8, QStringLiteral("$14.50"));
        // Changing the price list alone changes nothing; the lines wait for the hand-over.
        QCOMPARE(total(), QStringLiteral("$300.00"));
        Form1().SetVariables();
        QCOMPARE(w.lblExtSodCost->caption(), QStringLiteral("0.25"));
        // "$14.50" hands over as the plain number 14.5.
        QCOMPARE(w.lblSidingCost->caption(), QStringLiteral("14.5"));
        QCOMPARE(w.txtExtSodCost->text(), QStringLiteral("250.00"));
        QCOMPARE(w.txtSidingCost->text(), QStringLiteral("145.00"));
        // 1000 × 0.25 = 250.00 plus 10 × 14.5 = 145.00 gives 395.00.
        QCOMPARE(total(), QStringLiteral("$395.00"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$395.00"));
        // An unreadable row hands over 0.
        price(8, QStringLiteral("."));
        Form1().SetVariables();
        // The unreadable row hands over 0, so siding drops out and only the 250.00 of sod remains.
        QCOMPARE(w.lblSidingCost->caption(), QStringLiteral("0"));
        QCOMPARE(total(), QStringLiteral("$250.00"));
    }

    // The exterior filled in full, to the cent, down to the profit.
    void fullExteriorReachesTheProfit() {
        Form1Form& f = Form1();
        // Main window inputs that feed the days, the carrying costs and the profit checked at the
        // end.
        f.txtPurchase->setText(QStringLiteral("100000"));
        f.txtMarketValue->setText(QStringLiteral("180000"));
        f.txtMortgagePayment->setText(QStringLiteral("30"));
        f.txtAddDays->setText(QStringLiteral("20"));
        frmExteriorForm& w = x();
        // Twenty-four lines are ticked; the shed stays unticked, and its amount is typed directly
        // below.
        for (CheckBox* c :
             {w.chkExtPlants,     w.chkExtTrees,      w.chkExtShrubs,   w.chkTreeStump,    w.chkPlantersMix,
              w.chkMulch,         w.chkSprinkler,     w.chkExtGutters,  w.chkGutterGuards, w.chkExtDeck,
              w.chkExtFence,      w.chkExtFenceGate,  w.chkExtRoof,     w.chkRetainWall,   w.chkStoneWork,
              w.chkLandscapeTies, w.chkExtOpener,     w.chkExtEye,      w.chkBuildGarage,  w.chkStucco,
              w.chkExtCleanUp,    w.chkExtExcavating, w.chkExtPavement, w.chkGarbageBin})
            c->setValue(CheckBox::Checked);
        w.txtNumExtPlants->setText(QStringLiteral("12"));     // 60.00
        w.txtNumExtTrees->setText(QStringLiteral("2.5"));     // 187.50
        w.txtNumExtShrubs->setText(QStringLiteral("3"));      // 75.00
        w.txtExtSodSF->setText(QStringLiteral("1000"));       // 180.00, mix 100.00
        w.txtMulchSF->setText(QStringLiteral("450"));         // 45.00
        w.txtNumSiding->setText(QStringLiteral("40"));        // 480.00
        w.txtLFExtGutters->setText(QStringLiteral("150"));    // 300.00
        w.txtShedCost->setText(QStringLiteral("$1,200.50"));  // typed, not ticked
        w.txtSFExtDeck->setText(QStringLiteral("200"));       // 2000.00
        w.txtLFExtFence->setText(QStringLiteral("120.5"));    // 1205.00
        w.txtNumLandscapeTies->setText(QStringLiteral("12")); // 120.00
        w.optGarageDoor[3]->setValue(true);                   // 825.00
        w.chkCustomGarage->setValue(CheckBox::Checked);       // 990.00
        w.txtExtPaintSF->setText(QStringLiteral("3"));        // 72.00
        w.txtMiscExp->setText(QStringLiteral("123.40"));
        w.txtMiscDescript->setText(QStringLiteral("Haul away the old shed"));
        w.txtDays->setText(QStringLiteral("6.5"));

        QCOMPARE(w.txtExtPlantTotal->text(), QStringLiteral("60.00"));
        QCOMPARE(w.txtExtTreeTotal->text(), QStringLiteral("187.50"));
        QCOMPARE(w.txtExtShrubTotal->text(), QStringLiteral("75.00"));
        // The tree stump copies its row text as it is, "750", with no decimals.
        QCOMPARE(w.txtTreeStump->text(), QStringLiteral("750"));
        QCOMPARE(w.txtExtSodCost->text(), QStringLiteral("180.00"));
        QCOMPARE(w.txtPlantMixTotal->text(), QStringLiteral("100.00"));
        QCOMPARE(w.txtMulchTotal->text(), QStringLiteral("45.00"));
        QCOMPARE(w.txtSidingCost->text(), QStringLiteral("480.00"));
        QCOMPARE(w.txtExtGutterTotal->text(), QStringLiteral("300.00"));
        // The locked gutter guards box gets 350.00 from its tick alone.
        QCOMPARE(w.txtGutterGuards->text(), QStringLiteral("350.00"));
        QCOMPARE(w.txtExtDeckTotal->text(), QStringLiteral("2000.00"));
        QCOMPARE(w.txtExtFenceTotal->text(), QStringLiteral("1205.00"));
        QCOMPARE(w.txtStoneWork->text(), QStringLiteral("1500.00"));
        QCOMPARE(w.txtLandscapeTies->text(), QStringLiteral("120.00"));
        QCOMPARE(w.txtExtGarageDoorTotal->text(), QStringLiteral("990.00"));
        // The shared door price keeps the base 825 while the box shows 990.00 with Custom added.
        QCOMPARE(vars().GarageDoorPrice, 825.0);
        QCOMPARE(w.txtExtPaintCost->text(), QStringLiteral("72.00"));
        QCOMPARE(w.txtBuildGarage->text(), QStringLiteral("20000.00"));
        // 60 + 187.50 + 75 + 750 + 180 + 100 + 45 + 1500 + 480 + 300 + 350 + 1200.50 + 2000 + 1205 + 80
        // + 5000 + 1000 + 1500 + 120 + 990 + 150 + 75 + 20000 + 72 + 5000 + 255 + 300 + 250 + 400 + 123.40
        QCOMPARE(total(), QStringLiteral("$43,748.40"));
        QCOMPARE(copy(), QStringLiteral("$43,748.40"));
        // txtDays feeds the shared ExteriorDays, which the main window adds to its own days.
        QCOMPARE(vars().ExteriorDays, 6.5);
        QCOMPARE(f.lblRehabTotal->caption(), QStringLiteral("$43,748.40"));
        // The contingency is a tenth of the rehab total: 43,748.40 / 10 = 4,374.84.
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$4,374.84"));
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("6.5"));
        // 6.5 exterior days plus the 20 added days give 26.5.
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("26.5"));
        QCOMPARE(f.lblUtilitiesCost->caption(), QStringLiteral("$66.25"));
        // Both costs fit the 26.5 days: 66.25 = 2.5 × 26.5 and 795.00 = 30 × 26.5.
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$795.00"));
        // 100000 + 43748.40 + 4374.84 + 66.25 + 795.00 = 148,984.49.
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$148,984.49"));
        // 180000 market value minus 148,984.49 invested gives 31,015.51.
        QCOMPARE(f.txtProfit->text(), QStringLiteral("$31,015.51"));
        QVERIFY(f.mSave->enabled());
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Every amount is a term of the total, once: powers of two show an
    // amount missing or counted twice.
    void everyTermCountsOnce() {
        frmExteriorForm& w = x();
        // The six unit prices count only multiplied by their quantities, so they are given their
        // amounts after the quantities are set to 1.
        const QList<TextBox*> units = {w.txtExtPlantCost, w.txtExtTreeCost,  w.txtExtShrubCost,
                                       w.txtExtDeckCost,  w.txtExtFenceCost, w.txtExtGutterCost};
        QList<TextBox*> terms;
        // The direct terms are the 25 cost boxes minus the six unit prices and the locked gutter
        // guards, 18 boxes, plus the mix amount: 19 in all.
        for (const auto& [name, reformats] : kCostBoxes) {
            TextBox* b = tb(QString::fromLatin1(name));
            if (!units.contains(b) && b != w.txtGutterGuards)
                terms << b;
        }
        terms << w.txtPlantMixTotal;
        double expected = 0;
        double amount = 1;
        // Each call returns the current power of two as text, adds it to the expected sum and
        // doubles it: 1, 2, 4, and so on. A missing or doubled term changes the sum by a power of
        // two that no other mix of terms can hide.
        auto next = [&] {
            const QString text = QString::number(amount, 'f', 0);
            expected += amount;
            amount *= 2;
            return text;
        };
        for (TextBox* t : terms)
            t->setText(next());
        // The count lines at one each.
        for (TextBox* q : {w.txtNumExtPlants, w.txtNumExtTrees, w.txtNumExtShrubs, w.txtSFExtDeck,
                           w.txtLFExtFence, w.txtLFExtGutters})
            q->setText(QStringLiteral("1"));
        // The six unit prices get the next six powers; after 25 terms the expected sum is 2^25 − 1
        // = 33,554,431.
        for (TextBox* u : units)
            u->setText(next());
        QCOMPARE(total(), vb::formatCurrency(expected));
        // The mulch amount has no change of its own: it counts at the next calculation.
        w.txtMulchTotal->setText(next());
        // The mulch got 2^25, and amount is now 2^26, so amount / 2 takes out exactly the mulch
        // term until CalcExt runs.
        QCOMPARE(total(), vb::formatCurrency(expected - amount / 2));
        w.CalcExt();
        QCOMPARE(total(), vb::formatCurrency(expected));
        // The measured lines, the paint and the gutter guards through their own ways.
        // The sod area clears the unticked planters mix, the last of the boxes above.
        const double mix = w.txtPlantMixTotal->text().toDouble();
        w.txtExtSodSF->setText(QStringLiteral("100")); // 18
        QCOMPARE(w.txtPlantMixTotal->text(), QStringLiteral("$0.00"));
        w.txtNumSiding->setText(QStringLiteral("0.5"));   // 6
        w.txtExtPaintSF->setText(QStringLiteral("0.25")); // 6
        w.chkGutterGuards->setValue(CheckBox::Checked);   // 350
        // 100 × 0.18 = 18 of sod, 0.5 × 12 = 6 of siding, 0.25 × 24 = 6 of paint and 350 of gutter
        // guards add 380.
        expected += 380 - mix;
        QCOMPARE(total(), vb::formatCurrency(expected));
        // The description is no term.
        w.txtMiscDescript->setText(QStringLiteral("1000"));
        QCOMPARE(total(), vb::formatCurrency(expected));
        QCOMPARE(copy(), total());
    }

    // Cost boxes refuse with the message and "0", the empty text and a lone
    // "$" become "0" silently; quantities refuse "$" too.
    void boxesRefuseOrPass_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("costAfter");
        QTest::addColumn<bool>("costMessage");
        QTest::addColumn<QString>("quantityAfter");
        QTest::addColumn<bool>("quantityMessage");
        QTest::newRow("empty") << ""
                               << "0" << false << "0" << false;
        // A lone "$" passes silently in a cost box, but a quantity refuses it with the message.
        QTest::newRow("lone $") << "$"
                                << "0" << false << "0" << true;
        QTest::newRow("letters") << "abc"
                                 << "0" << true << "0" << true;
        QTest::newRow("lone point") << "."
                                    << "0" << true << "0" << true;
        QTest::newRow("minus alone") << "-"
                                     << "0" << true << "0" << true;
        // Money and negative texts pass unchanged in both kinds of box, with no message.
        QTest::newRow("money") << "$1,250"
                               << "$1,250" << false << "$1,250" << false;
        QTest::newRow("negative") << "-50"
                                  << "-50" << false << "-50" << false;
    }
    void boxesRefuseOrPass() {
        QFETCH(QString, text);
        QFETCH(QString, costAfter);
        QFETCH(bool, costMessage);
        QFETCH(QString, quantityAfter);
        QFETCH(bool, quantityMessage);
        // Each box is set to "5" and the messages cleared first, so the typed text is a real
        // change and only its own message is counted.
        auto check = [&](TextBox* b, const QString& after, bool message) {
            b->setText(QStringLiteral("5"));
            env().ui.clear();
            b->setText(text);
            // On failure the box's name and its text are printed, so one failing box among the 34
            // can be seen.
            QVERIFY2(b->text() == after, qPrintable(b->objectName() + QLatin1String(": ") + b->text()));
            QVERIFY2(env().ui.messages() == (message ? QStringList{kMessage} : QStringList{}),
                     qPrintable(b->objectName()));
            QVERIFY2(money(total()), qPrintable(b->objectName()));
            QCOMPARE(copy(), total());
        };
        // The same text is tried in all 25 cost boxes, then in the nine quantities.
        for (const auto& [name, reformats] : kCostBoxes)
            check(tb(QString::fromLatin1(name)), costAfter, costMessage);
        for (const char* q : kQuantities)
            check(tb(QString::fromLatin1(q)), quantityAfter, quantityMessage);
        // Where quantities pass silently, nothing at all must have been shown, not only no
        // message.
        if (!quantityMessage)
            QCOMPARE(env().ui.shown.size(), 0);
        // Cleared so that no message leaks into the next data row.
        env().ui.clear();
    }

    // Leaving formats the listed boxes in the line format; the others keep
    // their text; the siding total formats though it has no change.
    void formatOnLeaving() {
        QVERIFY(test::openRoomFromTab(QStringLiteral("Exterior")));
        frmExteriorForm& w = x();
        for (const auto& [name, reformats] : kCostBoxes) {
            TextBox* b = tb(QString::fromLatin1(name));
            // The locked gutter guards box is skipped; it is checked on its own at the end.
            if (b->locked())
                continue;
            test::focus(b);
            b->selectAll();
            // selectAll then insert replaces the whole text the way a paste does.
            b->insert(QStringLiteral("$75")); // as a paste
            QCOMPARE(b->text(), QStringLiteral("$75"));
            // Moving focus to txtDays leaves the box, which is when the formatting happens.
            test::focus(w.txtDays);
            QCOMPARE(b->text(), reformats ? QStringLiteral("75.00") : QStringLiteral("$75"));
        }
        // The six unit prices count with their quantities, which are 0.
        QCOMPARE(total(), vb::formatCurrency(75.0 * 18));
        // The siding total: only the program writes it, leaving formats it.
        w.txtSidingCost->setDesignText(QStringLiteral("$480"));
        test::focus(w.txtSidingCost);
        test::focus(w.txtDays);
        QCOMPARE(w.txtSidingCost->text(), QStringLiteral("480.00"));
        // The gutter guards cannot be typed into.
        test::focus(w.txtGutterGuards);
        // Keys typed into the locked box leave its "$0.00" untouched.
        QTest::keyClicks(w.txtGutterGuards, QStringLiteral("99"));
        QCOMPARE(w.txtGutterGuards->text(), QStringLiteral("$0.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Counts, areas and lengths of the count lines price by their leading number.
    void countLinesReadTheLeadingNumber_data() {
        QTest::addColumn<QString>("check");
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("line");
        QTest::addColumn<double>("unit");
        // The unit prices, 5, 10, 10 and 2, are what the price list gives each line when ticked.
        QTest::newRow("plants") << "chkExtPlants"
                                << "txtNumExtPlants"
                                << "txtExtPlantTotal" << 5.0;
        QTest::newRow("deck") << "chkExtDeck"
                              << "txtSFExtDeck"
                              << "txtExtDeckTotal" << 10.0;
        QTest::newRow("fence") << "chkExtFence"
                               << "txtLFExtFence"
                               << "txtExtFenceTotal" << 10.0;
        QTest::newRow("gutters") << "chkExtGutters"
                                 << "txtLFExtGutters"
                                 << "txtExtGutterTotal" << 2.0;
    }
    void countLinesReadTheLeadingNumber() {
        QFETCH(QString, check);
        QFETCH(QString, count);
        QFETCH(QString, line);
        QFETCH(double, unit);
        cb(check)->setValue(CheckBox::Checked);
        // Each pair is a typed text and the number it prices by: "1,500" stops at the comma and
        // reads 1, "$2" reads 0, "1E2" reads 100. For the deck, 10 × 100 = 1000.00.
        const QList<QPair<QString, double>> counts = {{"2.5", 2.5}, {"1,500", 1}, {"$2", 0}, {"1E2", 100}};
        for (const auto& [typed, read] : counts) {
            tb(count)->setText(typed);
            // The count box keeps the text exactly as typed; only the priced line changes.
            QCOMPARE(tb(count)->text(), typed);
            // The line total uses the "###0.00" format, with no currency sign or thousands
            // separator.
            QCOMPARE(tb(line)->text(), vb::format(unit * read, QStringLiteral("###0.00")));
            QCOMPARE(total(), vb::formatCurrency(unit * read));
        }
        QVERIFY(env().ui.messages().isEmpty());
    }

    // No text, typed or written by code, ends the program or leaves a total
    // that is not money.
    void noTextEndsTheProgram() {
        frmExteriorForm& w = x();
        const QList<TextBox*> boxes = w.findChildren<TextBox*>();
        // Every line is ticked, so any typed text reaches a calculation.
        for (CheckBox* c : w.findChildren<CheckBox*>())
            c->setValue(CheckBox::Checked);
        // Each text is tried in each box, and the check runs after every try; the first non-empty
        // text it returns describes what went wrong.
        const QString wrong = test::everyTextInEveryBox(boxes, []() -> QString {
            const QString room = test::totalWrong(total(), copy());
            if (!room.isEmpty())
                return room;
            // After the room total and its copy, the main window's rehab total must also read as
            // money.
            return money(Form1().lblRehabTotal->caption()) ? QString() : Form1().lblRehabTotal->caption();
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // No text may have ended the program.
        QVERIFY(!programEnded());
    }

    // The user opens the exterior from its tab and prices it with the mouse
    // and the keyboard; Tab walks the window frame by frame.
    void userPricesTheExterior() {
        QVERIFY(test::openRoomFromTab(QStringLiteral("Exterior")));
        frmExteriorForm& w = x();
        using test::click;
        using test::focus;
        using test::retype;
        click(w.chkExtPlants);
        // Ticking copies the list's unit price of 5.00.
        QCOMPARE(w.txtExtPlantCost->text(), QStringLiteral("5.00"));
        focus(w.txtNumExtPlants);
        retype(w.txtNumExtPlants, QStringLiteral("10"));
        QTest::keyClick(w.txtNumExtPlants, Qt::Key_Tab);
        // Tab from the count goes to its own unit price box.
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.txtExtPlantCost));
        retype(w.txtExtPlantCost, QStringLiteral("6"));
        QTest::keyClick(w.txtExtPlantCost, Qt::Key_Tab);
        // Leaving by Tab formats "6" to "6.00" and moves on to the next frame line; 10 × 6 =
        // 60.00.
        QCOMPARE(w.txtExtPlantCost->text(), QStringLiteral("6.00"));
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.chkExtTrees));
        QCOMPARE(w.txtExtPlantTotal->text(), QStringLiteral("60.00"));

        // Erasing the mulch area leaves a selected "0"; typing replaces it.
        click(w.chkMulch);
        focus(w.txtMulchSF);
        // end(false) puts the cursor after the "0" without selecting it, so the Backspace erases
        // that character.
        w.txtMulchSF->end(false);
        QTest::keyClick(w.txtMulchSF, Qt::Key_Backspace);
        QCOMPARE(w.txtMulchSF->text(), QStringLiteral("0"));
        // The emptied box comes back as "0" with the "0" selected, so the next key replaces it.
        QCOMPARE(w.txtMulchSF->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(w.txtMulchSF, QStringLiteral("3"));
        QCOMPARE(w.txtMulchSF->text(), QStringLiteral("3"));
        retype(w.txtMulchSF, QStringLiteral("600"));
        // 600 square feet of mulch gives 60.00.
        QCOMPARE(w.txtMulchTotal->text(), QStringLiteral("60.00"));

        click(w.optGarageDoor[0]);
        click(w.chkCustomGarage);
        // The single door, 275, with Custom ticked: 275 × 1.2 = 330.00.
        QCOMPARE(w.txtExtGarageDoorTotal->text(), QStringLiteral("330.00"));
        focus(w.txtExtPaintSF);
        retype(w.txtExtPaintSF, QStringLiteral("2"));
        QTest::mouseClick(w.UDExtPaint->upButton(), Qt::LeftButton);
        // One up click gives 24.25 per gallon; 2 × 24.25 = 48.50.
        QCOMPARE(w.txtExtPaintCost->text(), QStringLiteral("48.50"));
        // 60 + 60 + 330 + 48.50
        QCOMPARE(total(), QStringLiteral("$498.50"));
        QCOMPARE(copy(), QStringLiteral("$498.50"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$498.50"));

        focus(w.txtDays);
        // Focus selects the whole "0" in txtDays, so typing ".5" replaces it.
        QCOMPARE(w.txtDays->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(w.txtDays, QStringLiteral(".5"));
        QCOMPARE(vars().ExteriorDays, 0.5);
        // With no added days on the main window, its total days show only the 0.5.
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0.5"));
        focus(w.txtRoofCost);
        // A text with no number is refused: "0" and the one message.
        retype(w.txtRoofCost, QStringLiteral("x"));
        QCOMPARE(w.txtRoofCost->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        env().ui.clear();

        // Tab from the first control walks every box and tick the user can
        // reach, frame by frame, and none of the line totals.
        const QStringList expected = {"chkExtPlants",
                                      "txtNumExtPlants",
                                      "txtExtPlantCost",
                                      "chkExtTrees",
                                      "txtNumExtTrees",
                                      "txtExtTreeCost",
                                      "chkExtShrubs",
                                      "txtNumExtShrubs",
                                      "txtExtShrubCost",
                                      "chkTreeStump",
                                      "txtTreeStump",
                                      "txtExtSodSF",
                                      "chkPlantersMix",
                                      "txtPlantMixTotal",
                                      "chkMulch",
                                      "txtMulchSF",
                                      "txtMulchTotal",
                                      "chkSprinkler",
                                      "txtSprinklerCost",
                                      "chkExtCleanUp",
                                      "txtCleanUpCost",
                                      "chkExtExcavating",
                                      "txtExcavatingCost",
                                      "chkExtPavement",
                                      "txtPavementCost",
                                      "chkGarbageBin",
                                      "txtGarbageBinCost",
                                      "txtNumSiding",
                                      "chkExtGutters",
                                      "txtLFExtGutters",
                                      "txtExtGutterCost",
                                      "chkGutterGuards",
                                      "txtGutterGuards",
                                      "chkExtShed",
                                      "txtShedCost",
                                      "chkExtDeck",
                                      "txtSFExtDeck",
                                      "txtExtDeckCost",
                                      "chkExtFence",
                                      "txtLFExtFence",
                                      "txtExtFenceCost",
                                      "chkExtFenceGate",
                                      "txtFenceGateCost",
                                      "chkExtRoof",
                                      "txtRoofCost",
                                      "chkRetainWall",
                                      "txtRetainWall",
                                      "chkStoneWork",
                                      "txtStoneWork",
                                      "chkLandscapeTies",
                                      "txtNumLandscapeTies",
                                      "txtLandscapeTies",
                                      "optGarageDoor(0)",
                                      "optGarageDoor(1)",
                                      "optGarageDoor(2)",
                                      "optGarageDoor(3)",
                                      "optGarageDoor(4)",
                                      "chkCustomGarage",
                                      "txtExtGarageDoorTotal",
                                      "cmdNoDoor",
                                      "chkExtOpener",
                                      "txtOpenerCost",
                                      "chkExtEye",
                                      "txtEyeCost",
                                      "chkBuildGarage",
                                      "txtBuildGarage",
                                      "txtExtPaintSF",
                                      "chkStucco",
                                      "txtStucco",
                                      "txtMiscExp",
                                      "txtMiscDescript",
                                      "txtDays"};
        // Starting from the first check box, each step records the focused control and then
        // presses Tab, as many times as the list has names; the locked line totals must never
        // appear.
        focus(w.chkExtPlants);
        QStringList walked;
        for (int i = 0; i < expected.size(); ++i) {
            walked << activeControl()->objectName();
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QCOMPARE(walked, expected);
    }
};

RZ_TEST_MAIN(ExteriorTest)
#include "tst_exterior.moc"
