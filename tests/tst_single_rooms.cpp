// The living room, dining room and den windows on the running program: their
// lines, the den's fireplace, the texts they refuse or let pass as 0, and
// what reaches the main window's totals.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "rooms/den.h"
#include "rooms/dining.h"
#include "rooms/livingroom.h"
#include "support/app_fixture.h"
#include "support/bad_input.h"
#include "support/single_room_fill.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QAbstractButton>
#include <QApplication>
#include <QRegularExpression>
#include <QToolButton>

using namespace rarizarez;
using namespace rarizarez::rooms;
using rarizarez::test::env;
using test::setPrice;

namespace {

// The text every refusing box shows; tests compare the whole message list against one copy of it,
// so a second message in the same step fails the comparison.
const QString kMessage = QStringLiteral("Please enter a numeric value");
// One copy of this text is expected for each entry in env().failures, so the overflow test checks
// that each logged failure produced exactly one message and nothing more.
const QString kOverflow = QStringLiteral("Run-time error '6':\n\nOverflow");

// What a test needs to know of each window.
struct Facts {
    // Object name of the room form: it is the data-row name, the key facts() searches by, and the
    // name room() and formByName() resolve.
    const char* window;
    // Caption of the main window's tab that test::openRoomFromTab clicks to open this room as a
    // user would.
    const char* tab;
    // Text the main window's txtTitle must show once the room has been opened from its tab.
    const char* title;
    const char* copy;      // the total's copy on the main window, index 1
    int ownRows;           // the price list's rows of this room
    // The den's door and light rows are 4 and 3 because its rows 0 to 2 feed the three fireplace
    // boxes; the other two rooms use rows 1 and 0.
    int doorRow, lightRow; // in ownRows
    // Pointer to the Variables field that holds this room's days, read as vars().*days so one test
    // body serves all three rooms.
    double Variables::*days;
    // Pointer to the Variables field that holds this room's paint price, checked after
    // Form1().SetVariables() hands the price list over.
    double Variables::*paint;
};

// One entry per single-room window; every *_data function built on it yields one row per entry, so
// adding a room here adds it to each of those tests.
const Facts kRooms[] = {
    {"frmLivingRoom", "Living Room", "LIVING  ROOM", "lblLRTotal", int(PriceArray::LivingRoom), 1, 0,
     &Variables::LivingRoomDays, &Variables::LRPaintPrice},
    {"frmDining", "Dining Room", "DINING  ROOM", "lblDRTotal", int(PriceArray::DiningRoom), 1, 0,
     &Variables::DiningDays, &Variables::DRPaintPrice},
    {"frmDen", "Den", "DEN", "lblDenTotal", int(PriceArray::Den), 4, 3, &Variables::DenDays,
     &Variables::DenPaintPrice},
};

// Linear search by object name; an unknown name calls qFatal, which ends the run, so a misspelt
// data row stops everything instead of returning an empty Facts.
const Facts& facts(const QString& window) {
    for (const Facts& f : kRooms)
        if (window == QLatin1String(f.window))
            return f;
    qFatal("no such room");
}

// The first test checks that the form is not loaded yet and then reads its first-opening state
// through this lookup. A form that is not a SingleRoomWindow stops the run with qFatal rather than
// returning a null reference.
SingleRoomWindow& room(const QString& window) {
    auto* w = dynamic_cast<SingleRoomWindow*>(formByName(window));
    if (!w)
        qFatal("not a single room");
    return *w;
}
const SingleRoomControls& c(const QString& window) {
    return room(window).controls();
}
QString total(const QString& window) {
    return c(window).total->caption();
}
// The main window keeps a copy of each room total in a control array; the name plus "(1)" selects
// index 1, e.g. "lblDenTotal(1)".
QString copy(const QString& window) {
    return Form1().findChild<Label*>(facts(window).copy + QStringLiteral("(1)"))->caption();
}

void addRoomColumn() {
    QTest::addColumn<QString>("window");
}
// One row per room, named by its window, for the tests whose only parameter is the window.
void roomRows() {
    addRoomColumn();
    for (const Facts& f : kRooms)
        QTest::newRow(f.window) << QString::fromLatin1(f.window);
}

// A box of the window by its role.
TextBox* role(const SingleRoomControls& w, const QString& r) {
    // Built once on first call; maps role names to pointers to the single TextBox members. Roles
    // that sit inside arrays are resolved below at fixed indices.
    static const QMap<QString, TextBox* SingleRoomControls::*> single = {
        {"area", &SingleRoomControls::floorArea},      {"gallons", &SingleRoomControls::gallons},
        {"doorCount", &SingleRoomControls::doorCount}, {"doorCost", &SingleRoomControls::doorCost},
        {"lightCost", &SingleRoomControls::lightCost}, {"paintDoors", &SingleRoomControls::paintDoors},
        {"wallpaper", &SingleRoomControls::wallpaper}, {"misc", &SingleRoomControls::miscExp},
        {"days", &SingleRoomControls::days},
    };
    // Applies the stored pointer to member to this room's controls, so one map serves all three
    // windows.
    if (single.contains(r))
        return w.*single.value(r);
    // The "window", "blinds" and "crown" roles each pick one fixed element of their array; the
    // arrow test uses mouldingLength[1] as its crown moulding too.
    if (r == QLatin1String("window"))
        return w.windows[2];
    if (r == QLatin1String("blinds"))
        return w.blinds[1];
    if (r == QLatin1String("crown"))
        return w.mouldingLength[1];
    if (r == QLatin1String("outletCount"))
        return w.finishCount[std::size_t(Finish::Outlets)];
    if (r == QLatin1String("caulkTotal"))
        return w.finishTotal[std::size_t(Finish::Caulk)];
    // An unknown role, such as a typo in a case table, stops the run here.
    qFatal("no such role");
}

using test::money;

} // namespace

class SingleRoomsTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    void firstOpeningShowsTheEmptyRoom_data() { roomRows(); }
    // Checks the state a room shows when it is first loaded, before any test input, for each of
    // the three windows.
    void firstOpeningShowsTheEmptyRoom() {
        QFETCH(QString, window);
        QVERIFY(!formIfLoaded(window));
        SingleRoomWindow& w = room(window);
        const SingleRoomControls& k = w.controls();
        // All three rooms carry the same caption and grey background.
        QCOMPARE(w.caption(), QStringLiteral("Form2"));
        QCOMPARE(w.palette().color(QPalette::Window), QColor(224, 224, 224));
        QCOMPARE(k.total->caption(), QStringLiteral("$0.00"));
        QCOMPARE(copy(window), QStringLiteral("$0.00"));
        QCOMPARE(k.total->font().pointSizeF(), 24.0);
        // The hand-over's prices, in its forms; the floor waits for a choice.
        QCOMPARE(k.paintPrice->caption(), QStringLiteral("24.00"));
        // The three moulding prices are captions with differing decimals ("0.5", "4", "2.25"); the
        // floor price reads "0.00" because no floor option is chosen yet.
        QCOMPARE(k.mouldingPrice[0]->caption(), QStringLiteral("0.5"));
        QCOMPARE(k.mouldingPrice[1]->caption(), QStringLiteral("4"));
        QCOMPARE(k.mouldingPrice[2]->caption(), QStringLiteral("2.25"));
        QCOMPARE(k.floorPrice->caption(), QStringLiteral("0.00"));
        // Design texts, and the line totals the load's calculation wrote.
        QCOMPARE(k.doorCost->text(), QStringLiteral("$0.00"));
        // Some boxes hold their design text ("0", "$0.00") and others the "0.00" line format,
        // which the calculation run while loading writes.
        QCOMPARE(k.windows[3]->text(), QStringLiteral("0"));
        QCOMPARE(k.finishTotal[0]->text(), QStringLiteral("0"));
        QCOMPARE(k.paintCost->text(), QStringLiteral("$0.00"));
        QCOMPARE(k.floorTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(k.lightTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(k.miscDescript->text(), QStringLiteral("Enter Description"));
        QCOMPARE(k.miscDescript->maxLength(), 50);
        // No floor option is chosen on opening, which is why the floor price above is "0.00".
        for (OptionButton* o : k.floorOptions)
            QVERIFY(!o->value());
        QCOMPARE(k.floorOptions.size(), std::size_t(4));
        QCOMPARE(k.floorOptions[3]->text(), QStringLiteral("Tile"));
        // Every computed line total is read-only and skipped by Tab; the door cost stays editable
        // because the user may type over the ticked price.
        for (TextBox* t : {k.floorTotal, k.paintCost, k.doorTotal, k.lightTotal, k.mouldingTotal[0],
                           k.mouldingTotal[1], k.mouldingTotal[2]})
            QVERIFY2(t->locked() && !t->tabStop(), qPrintable(t->objectName()));
        QVERIFY(!k.doorCost->locked() && k.doorCost->tabStop());
        QCOMPARE(k.days->toolTip(),
                 QStringLiteral("How long will this room take? .05 = 30 Minutes ; .1 = 1 hour ; 1 = 1 Day"));
        // Opening a room must leave its days variable untouched at 0, so nothing reaches the main
        // window's day totals.
        QCOMPARE(vars().*facts(window).days, 0.0);
        // The frames stand where the den's design puts them.
        auto* moulding = w.findChild<Frame*>(QStringLiteral("Frame7"));
        QVERIFY(moulding);
        // The design's coordinates divided by 15 with integer division give pixels: 6975/15 = 465,
        // 30/15 = 2, 4305/15 = 287, 3675/15 = 245.
        QCOMPARE(moulding->geometry(), QRect(6975 / 15, 30 / 15, 4305 / 15, 3675 / 15));
        QCOMPARE(moulding->title(), QStringLiteral("Moulding / Doors"));
        // The total reaches the window's bottom edge, high and wide enough
        // for its 24-point figure.
        QCOMPARE(k.total->geometry(), QRect(3, 500, 240, 38));
        // Only the den has Frame2 with its three fireplace boxes, and only there does the
        // paint-doors tick carry a tool tip.
        const bool den = window == QLatin1String("frmDen");
        QCOMPARE(w.findChild<Frame*>(QStringLiteral("Frame2")) != nullptr, den);
        if (den) {
            QCOMPARE(k.extraBoxes.size(), std::size_t(3));
            for (TextBox* b : k.extraBoxes)
                QCOMPARE(b->text(), QStringLiteral("0"));
            QCOMPARE(k.chkPaintDoors->toolTip(), QStringLiteral("Check if you need to paint the door"));
        } else {
            QVERIFY(k.chkPaintDoors->toolTip().isEmpty());
        }
        // Opening alone must raise no message and must leave Save disabled; the full-room test
        // later expects Save to be enabled once values arrive.
        QVERIFY(env().ui.messages().isEmpty());
        QVERIFY(!Form1().mSave->enabled());
    }

    // The names the windows spell their own way.
    void irregularNames() {
        // Each window has names that break the pattern of the others; control() must resolve each
        // of them exactly as spelt.
        for (const char* name : {"txtDiningPaintDoors", "txtDiningRemWallpaper", "chkDRPaintDoors",
                                 "txtNumDRCaulk", "txtTotalDRCaulk", "optDRFloor(3)", "lblDRTotal(0)"})
            QVERIFY2(room(QStringLiteral("frmDining")).control(QString::fromLatin1(name)), name);
        for (const char* name : {"txtLRPaintDoors", "txtNumLRDoors", "txtLRNumOutletCovers",
                                 "txtTotalLRCaulk", "txtLRWindowBlindsCost(3)", "UDLRChair"})
            QVERIFY2(room(QStringLiteral("frmLivingRoom")).control(QString::fromLatin1(name)), name);
        // A name in the den may be a control known to control() or only a child widget, as a drawn
        // line may be; either one passes.
        for (const char* name :
             {"chkDenFirplaceInsert", "chkDenFirplaceMantle", "chkDenFirplaceSurround", "txtDenFireplace",
              "txtDenFireplaceMantle", "txtDenFireplaceSurround", "Line1"})
            QVERIFY2(room(QStringLiteral("frmDen")).control(QString::fromLatin1(name)) ||
                         room(QStringLiteral("frmDen")).findChild<QWidget*>(QString::fromLatin1(name)),
                     name);
        // The dining room's paint-doors box is "txtDiningPaintDoors", so the regular-looking name
        // must not resolve.
        QVERIFY(!room(QStringLiteral("frmDining")).control(QStringLiteral("txtDRPaintDoors")));
    }

    // One room filled in full, checked to the cent down to the profit.
    void fullRoomReachesTheProfit_data() {
        // The room total is the sum of the comment's terms: 2031.94 plus 400 lights gives
        // 2,431.94; the den's lights are 100 and its fireplace is 750 + 400 + 1000 = 2150, giving
        // 4,281.94. Contingency is 10% of the total, rounded: 243.194 becomes 243.19.
        addRoomColumn();
        QTest::addColumn<QString>("lights");
        QTest::addColumn<QString>("roomTotal");
        QTest::addColumn<QString>("contingency");
        QTest::addColumn<QString>("investment");
        QTest::addColumn<QString>("profit");
        // 736.75 floor + 400.24 windows + 77.50 blinds + 72 paint + 185 moulding + 225 doors
        // + lights + 160 paint doors and wallpaper + 52 finishing + 123.45 (+ 2150 fireplace).
        QTest::newRow("frmLivingRoom") << "frmLivingRoom"
                                       << "400.00"
                                       << "$2,431.94"
                                       << "$243.19"
                                       << "$103,471.38"
                                       << "$76,528.62";
        // The living and dining rows are identical: both rooms price the same worked example from
        // the same shared rows, with their own rows at the same indices.
        QTest::newRow("frmDining") << "frmDining"
                                   << "400.00"
                                   << "$2,431.94"
                                   << "$243.19"
                                   << "$103,471.38"
                                   << "$76,528.62";
        // Investment is 100000 purchase + 4281.94 + 428.19 + 61.25 utilities + 735 carry =
        // 105,506.38; profit is 180000 − 105506.38 = 74,493.62.
        QTest::newRow("frmDen") << "frmDen"
                                << "100.00"
                                << "$4,281.94"
                                << "$428.19"
                                << "$105,506.38"
                                << "$74,493.62";
    }
    void fullRoomReachesTheProfit() {
        QFETCH(QString, window);
        QFETCH(QString, lights);
        QFETCH(QString, roomTotal);
        QFETCH(QString, contingency);
        QFETCH(QString, investment);
        QFETCH(QString, profit);
        Form1Form& f = Form1();
        // Main-window inputs that feed the days and costs: 20 extra days plus the room's 4.5 makes
        // 24.5, carry is 30 × 24.5 = 735.00 and utilities are 2.50 × 24.5 = 61.25.
        f.txtPurchase->setText(QStringLiteral("100000"));
        f.txtMarketValue->setText(QStringLiteral("180000"));
        f.txtMortgagePayment->setText(QStringLiteral("30"));
        f.txtAddDays->setText(QStringLiteral("20"));

        const SingleRoomControls& w = c(window);
        // The shared worked example fills the lines common to every room; the description set next
        // must not change any amount.
        test::fillWorkedExample(w);
        w.miscDescript->setText(QStringLiteral("Haul away the old carpet"));
        // Only the den has fireplace ticks; the row data already holds the den's extra 2150 and
        // its lower lights figure.
        if (!w.extraChecks.empty()) {
            w.extraChecks[0]->setValue(CheckBox::Checked);    // 750.00
            // The middle box is typed rather than ticked, which shows a typed amount counts
            // without its tick: 750 + 400 + 1000 = 2150.
            w.extraBoxes[1]->setText(QStringLiteral("$400")); // typed, not ticked
            w.extraChecks[2]->setValue(CheckBox::Checked);    // 1000.00
            // Ticking writes the price list's row text into the box, here in the line format.
            QCOMPARE(w.extraBoxes[2]->text(), QStringLiteral("1000.00"));
        }
        w.days->setText(QStringLiteral("4.5"));

        QCOMPARE(w.floorPrice->caption(), QStringLiteral("3.50"));
        QCOMPARE(w.floorTotal->text(), QStringLiteral("736.75"));
        QCOMPARE(w.paintCost->text(), QStringLiteral("72.00"));
        QCOMPARE(w.mouldingTotal[0]->text(), QStringLiteral("20.00"));
        QCOMPARE(w.mouldingTotal[1]->text(), QStringLiteral("120.00"));
        QCOMPARE(w.mouldingTotal[2]->text(), QStringLiteral("45.00"));
        // The ticked door price is 75.00 and the door line is 3 × 75 = 225.00; the mouldings add
        // 20 + 120 + 45 = 185.
        QCOMPARE(w.doorCost->text(), QStringLiteral("75.00"));
        QCOMPARE(w.doorTotal->text(), QStringLiteral("225.00"));
        QCOMPARE(w.lightTotal->text(), lights);
        QCOMPARE(w.paintDoors->text(), QStringLiteral("10.00"));
        QCOMPARE(w.wallpaper->text(), QStringLiteral("150.00"));
        QCOMPARE(w.finishTotal[std::size_t(Finish::OutletCovers)]->text(), QStringLiteral("8.00"));
        QCOMPARE(w.finishTotal[std::size_t(Finish::Caulk)]->text(), QStringLiteral("15.00"));
        // The room label, its copy on the main window and the rehab total must all agree to the
        // cent.
        QCOMPARE(total(window), roomTotal);
        QCOMPARE(copy(window), roomTotal);
        QCOMPARE(vars().*facts(window).days, 4.5);
        QCOMPARE(f.lblRehabTotal->caption(), roomTotal);
        QCOMPARE(f.txtContingency->text(), contingency);
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("4.5"));
        // The total days are the 20 typed on the main window plus the 4.5 in this room.
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("24.5"));
        QCOMPARE(f.lblUtilitiesCost->caption(), QStringLiteral("$61.25"));
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$735.00"));
        QCOMPARE(f.lblTotalInvestment->caption(), investment);
        QCOMPARE(f.txtProfit->text(), profit);
        QVERIFY(f.mSave->enabled());
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Every amount box is a term of the room total, once: powers of two
    // show a box missing or counted twice.
    void everyTermCountsOnce_data() { roomRows(); }
    // Box k receives 2^k; a sum of distinct powers of two identifies its terms, so a box left out
    // leaves a hole and a box added twice carries into another bit. With three boxes holding 1, 2
    // and 4 the total is 7; if the second is skipped it reads 5.
    void everyTermCountsOnce() {
        QFETCH(QString, window);
        const SingleRoomControls& w = c(window);
        QList<TextBox*> terms = {w.windows[0], w.windows[1], w.windows[2], w.windows[3],
                                 w.blinds[0],  w.blinds[1],  w.blinds[2],  w.blinds[3],
                                 w.paintDoors, w.wallpaper,  w.miscExp};
        // The finishing totals and, in the den, the fireplace boxes are terms as well; the other
        // rooms' extraBoxes are empty, so their list is shorter.
        for (TextBox* t : w.finishTotal)
            terms << t;
        for (TextBox* t : w.extraBoxes)
            terms << t;
        // The values stay exact in a double for these few terms, so the formatted sum can be
        // compared as text.
        double expected = 0;
        double amount = 1;
        for (TextBox* t : terms) {
            t->setText(QString::number(amount));
            expected += amount;
            amount *= 2;
        }
        QCOMPARE(total(window), vb::formatCurrency(expected));
        // The description is no term.
        w.miscDescript->setText(QStringLiteral("1000"));
        QCOMPARE(total(window), vb::formatCurrency(expected));
    }

    // Validated boxes refuse with the message and "0"; the empty text and a
    // lone "$" in a cost box pass as "0" silently; counts without a test
    // count what they can.
    void textsTheBoxesRefuseOrPass_data() {
        addRoomColumn();
        QTest::addColumn<QString>("box");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message");
        struct Case {
            const char* name;
            const char* box;
            const char* text;
            const char* after;
            bool message;
        };
        const Case cases[] = {
            {"empty quantity", "area", "", "0", false},
            {"empty gallons", "gallons", "", "0", false},
            {"empty cost", "doorCost", "", "0", false},
            {"empty free amount", "window", "", "0", false},
            {"empty days", "days", "", "0", false},
            {"lone $ in cost", "lightCost", "$", "0", false},
            {"lone $ in free amount", "misc", "$", "0", false},
            {"lone $ in finishing total", "caulkTotal", "$", "0", false},
            {"lone $ in quantity", "crown", "$", "0", true},
            {"lone $ in days", "days", "$", "0", true},
            {"point in quantity", "doorCount", ".", "0", true},
            {"point in cost", "paintDoors", ".", "0", true},
            {"point in days waits", "days", ".", ".", false},
            {"letters", "blinds", "abc", "0", true},
            {"minus alone", "wallpaper", "-", "0", true},
            {"money in a count", "doorCount", "$2", "$2", false},
            {"thousands in a count", "doorCount", "1,500", "1,500", false},
            {"negative amount", "misc", "-50", "-50", false},
            {"letters in a finishing count", "outletCount", "a few", "a few", false},
            {"empty finishing count", "outletCount", "", "0", false},
        };
        // Every case runs in every room, with rows named like "frmDen: letters", so one room's
        // differing validation is visible by name.
        for (const Facts& f : kRooms)
            for (const Case& k : cases)
                QTest::addRow("%s: %s", f.window, k.name)
                    << QString::fromLatin1(f.window) << QString::fromLatin1(k.box)
                    << QString::fromLatin1(k.text) << QString::fromLatin1(k.after) << k.message;
    }
    void textsTheBoxesRefuseOrPass() {
        QFETCH(QString, window);
        QFETCH(QString, box);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, message);
        // The box starts at "5" so the total is non-zero before the tested text; clearing the
        // messages afterwards keeps only those the tested text causes.
        TextBox* b = role(c(window), box);
        b->setText(QStringLiteral("5"));
        const QString before = total(window);
        env().ui.clear();
        b->setText(text);
        // Refused texts become "0"; texts that wait (a lone "." in days) or that a count takes as
        // they are keep their text.
        QCOMPARE(b->text(), after);
        QCOMPARE(env().ui.messages(), message ? QStringList{kMessage} : QStringList{});
        if (message)
            QCOMPARE(env().ui.shown.first().title, QStringLiteral("Rarizarez"));
        // Whatever the box now holds, the room total must still be a money text and the main
        // window's copy must equal it.
        QVERIFY(money(total(window)));
        QCOMPARE(copy(window), total(window));
        // A lone "." in the days box keeps the days stored before.
        if (box == QLatin1String("days"))
            QCOMPARE(vars().*facts(window).days, after == QLatin1String(".") ? 5.0 : 0.0);
        // A count the full conversion cannot read counts 0.
        if (box == QLatin1String("outletCount")) {
            // Five outlets priced $25.00, so each costs 5.00; the unreadable count then prices at
            // 0 and the total falls to $0.00.
            QCOMPARE(before, QStringLiteral("$25.00"));
            QCOMPARE(c(window).finishTotal[std::size_t(Finish::Outlets)]->text(), QStringLiteral("0.00"));
            QCOMPARE(total(window), QStringLiteral("$0.00"));
        }
    }

    // Counts price by their leading number.
    void countsReadTheirLeadingNumber_data() {
        addRoomColumn();
        QTest::addColumn<QString>("count");
        QTest::addColumn<QString>("doors");
        for (const Facts& f : kRooms) {
            // With the door price at 75 after ticking: "2.5" gives 2.5 × 75 = 187.50, "1,500"
            // reads as 1 and gives 75.00, and "$2" has no leading number and gives 0.00.
            QTest::addRow("%s 2.5", f.window) << f.window << "2.5"
                                              << "187.50";
            QTest::addRow("%s 1,500", f.window) << f.window << "1,500"
                                                << "75.00";
            QTest::addRow("%s $2", f.window) << f.window << "$2"
                                             << "0.00";
        }
    }
    void countsReadTheirLeadingNumber() {
        QFETCH(QString, window);
        QFETCH(QString, count);
        QFETCH(QString, doors);
        const SingleRoomControls& w = c(window);
        // Ticking copies the door price, 75 here, from the price list, so the count alone decides
        // the line.
        w.chkDoors->setValue(CheckBox::Checked);
        w.doorCount->setText(count);
        QCOMPARE(w.doorTotal->text(), doors);
        QCOMPARE(total(window), QStringLiteral("$") + doors);
        // Unticking clears the price, and so the line, whatever the count.
        w.chkDoors->setValue(CheckBox::Unchecked);
        QCOMPARE(w.doorCost->text(), QStringLiteral("$0.00"));
        QCOMPARE(w.doorTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(w.doorCount->text(), count);
    }

    void doorCostReformatsOnLeaving_data() { roomRows(); }
    void doorCostReformatsOnLeaving() {
        QFETCH(QString, window);
        // Opening from the tab shows the window so that focus changes really fire the lost-focus
        // handlers.
        QVERIFY(test::openRoomFromTab(QString::fromLatin1(facts(window).tab)));
        const SingleRoomControls& w = c(window);
        w.doorCount->setText(QStringLiteral("2"));
        test::focus(w.doorCost);
        w.doorCost->selectAll();
        // Inserting as a paste leaves "$75" unformatted while the line already computes 2 × 75 =
        // 150.00 from it.
        w.doorCost->insert(QStringLiteral("$75")); // as a paste
        QCOMPARE(w.doorCost->text(), QStringLiteral("$75"));
        QCOMPARE(w.doorTotal->text(), QStringLiteral("150.00"));
        // calculations(0) counts the room's recalculations; leaving the box must run at least one
        // more, not only reformat the text.
        const long before = room(window).lines().calculations(0);
        test::focus(w.lightCost);
        QCOMPARE(w.doorCost->text(), QStringLiteral("75.00"));
        QVERIFY(room(window).lines().calculations(0) > before);
        QCOMPARE(total(window), QStringLiteral("$150.00"));
        // Leaving an untouched box writes its "0" in the line format.
        test::focus(w.windows[0]);
        QCOMPARE(w.lightCost->text(), QStringLiteral("0.00"));
        test::focus(w.blinds[0]);
        QCOMPARE(w.windows[0]->text(), QStringLiteral("0.00"));
        // The free amount of the miscellaneous expense keeps its text.
        w.miscExp->setText(QStringLiteral("$5"));
        test::focus(w.miscExp);
        test::focus(w.days);
        QCOMPARE(w.miscExp->text(), QStringLiteral("$5"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void tickLinesCopyThePriceListText_data() {
        addRoomColumn();
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("cleared");
        for (const Facts& f : kRooms) {
            QTest::addRow("%s paint doors", f.window) << f.window << "paintDoors"
                                                      << "0.00";
            QTest::addRow("%s wallpaper", f.window) << f.window << "wallpaper"
                                                    << "0.00";
            QTest::addRow("%s doors", f.window) << f.window << "doors"
                                                << "$0.00";
            QTest::addRow("%s lights", f.window) << f.window << "lights"
                                                 << "$0.00";
        }
    }
    void tickLinesCopyThePriceListText() {
        QFETCH(QString, window);
        QFETCH(QString, line);
        QFETCH(QString, cleared);
        const Facts& f = facts(window);
        const SingleRoomControls& w = c(window);
        struct Line {
            CheckBox* check;
            TextBox* box;
            ControlArray<TextBox> frmPricingForm::*rows;
            int row;
        };
        // Picks the pointer to the room's own price-row array from Facts::ownRows; every value
        // outside the two named rooms falls to the den's array.
        auto ownRows = [&f]() -> ControlArray<TextBox> frmPricingForm::* {
            switch (PriceArray(f.ownRows)) {
            case PriceArray::LivingRoom:
                return &frmPricingForm::txtLivingRoom;
            case PriceArray::DiningRoom:
                return &frmPricingForm::txtDiningRoom;
            default:
                return &frmPricingForm::txtDen;
            }
        };
        // Paint doors and wallpaper take global rows 11 and 10; doors and lights take the room's
        // own rows at the indices in Facts.
        const QMap<QString, Line> lines = {
            {"paintDoors", {w.chkPaintDoors, w.paintDoors, &frmPricingForm::txtGlobal, 11}},
            {"wallpaper", {w.chkWallpaper, w.wallpaper, &frmPricingForm::txtGlobal, 10}},
            {"doors", {w.chkDoors, w.doorCost, ownRows(), f.doorRow}},
            {"lights", {w.chkLights, w.lightCost, ownRows(), f.lightRow}},
        };
        const Line l = lines.value(line);
        // A price text not in the line format arrives as it is.
        setPrice(l.rows, l.row, QStringLiteral("75"));
        l.check->setValue(CheckBox::Checked);
        QCOMPARE(l.box->text(), QStringLiteral("75"));
        // Doors and lights are the lines multiplied by a count that is still empty, so their
        // ticked price adds nothing to the total.
        const bool counted = line == QLatin1String("doors") || line == QLatin1String("lights");
        QCOMPARE(total(window), counted ? QStringLiteral("$0.00") : QStringLiteral("$75.00"));
        // An amount typed over the ticked price counts as typed.
        l.box->setText(QStringLiteral("80"));
        if (!counted)
            QCOMPARE(total(window), QStringLiteral("$80.00"));
        // Unticking clears the box, and the cleared text differs by line: "0.00" for paint doors
        // and wallpaper, "$0.00" for doors and lights.
        l.check->setValue(CheckBox::Unchecked);
        QCOMPARE(l.box->text(), cleared);
        QCOMPARE(total(window), QStringLiteral("$0.00"));
    }

    void denFireplace() {
        const SingleRoomControls& w = c(QStringLiteral("frmDen"));
        // Each of the five den rows reaches exactly one line.
        const char* rows[] = {"751", "352", "1003", "54", "75.5"};
        for (int i = 0; i < 5; ++i)
            setPrice(&frmPricingForm::txtDen, i, QString::fromLatin1(rows[i]));
        for (CheckBox* k : w.extraChecks)
            k->setValue(CheckBox::Checked);
        w.chkLights->setValue(CheckBox::Checked);
        w.chkDoors->setValue(CheckBox::Checked);
        QCOMPARE(w.extraBoxes[0]->text(), QStringLiteral("751"));
        QCOMPARE(w.extraBoxes[1]->text(), QStringLiteral("352"));
        QCOMPARE(w.extraBoxes[2]->text(), QStringLiteral("1003"));
        QCOMPARE(w.lightCost->text(), QStringLiteral("54"));
        QCOMPARE(w.doorCost->text(), QStringLiteral("75.5"));
        // Only the fireplace boxes reach the total, 751 + 352 + 1003 = 2,106; lights and doors
        // multiply by a count of 0.
        QCOMPARE(total(QStringLiteral("frmDen")), QStringLiteral("$2,106.00"));
        // Clearing a tick writes "$0.00" over whatever the box held.
        w.extraBoxes[1]->setText(QStringLiteral("999"));
        w.extraChecks[1]->setValue(CheckBox::Unchecked);
        QCOMPARE(w.extraBoxes[1]->text(), QStringLiteral("$0.00"));
        // Unticking drops the 352 from the middle box whatever it held: 2106 − 352 = 1,754.
        QCOMPARE(total(QStringLiteral("frmDen")), QStringLiteral("$1,754.00"));
        // A typed amount counts without a tick; leaving formats it.
        w.extraBoxes[1]->setText(QStringLiteral("$1,200"));
        // 1754 + 1200 = 2,954; the "$1,200" text is read as money before any formatting.
        QCOMPARE(total(QStringLiteral("frmDen")), QStringLiteral("$2,954.00"));
        w.extraBoxes[1]->onLostFocus();
        QCOMPARE(w.extraBoxes[1]->text(), QStringLiteral("1200.00"));
        // Letters bring the message and "0".
        w.extraBoxes[2]->setText(QStringLiteral("lots"));
        QCOMPARE(w.extraBoxes[2]->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        // The refused "lots" becomes 0, removing 1003: 2954 − 1003 = 1,951.
        QCOMPARE(total(QStringLiteral("frmDen")), QStringLiteral("$1,951.00"));
        w.extraBoxes[2]->onLostFocus();
        QCOMPARE(w.extraBoxes[2]->text(), QStringLiteral("0.00"));
        QCOMPARE(w.extraChecks[0]->toolTip(),
                 QStringLiteral("Check here if you would like to install an insert"));
    }

    void arrowsStepTheirPrice_data() { roomRows(); }
    void arrowsStepTheirPrice() {
        QFETCH(QString, window);
        const SingleRoomControls& w = c(window);
        UpDown* crown = w.mouldingArrows[1];
        // Nothing while the length reads below 1.
        for (const char* below : {"0", "0.5", "$5"}) {
            w.mouldingLength[1]->setText(QString::fromLatin1(below));
            crown->onUpClick();
            crown->onDownClick();
            QCOMPARE(w.mouldingPrice[1]->caption(), QStringLiteral("4"));
        }
        w.mouldingLength[1]->setText(QStringLiteral("2"));
        // One step is 0.25 and the crown line is length × price: 2 × 4.25 = 8.50.
        crown->onUpClick();
        QCOMPARE(w.mouldingPrice[1]->caption(), QStringLiteral("4.25"));
        QCOMPARE(w.mouldingTotal[1]->text(), QStringLiteral("8.50"));
        // Eighteen steps down from 4.25 go below zero unchecked: 4.25 − 18 × 0.25 = −0.25, a line
        // of −0.50 that the currency formats show in parentheses.
        for (int i = 0; i < 18; ++i)
            crown->onDownClick();
        QCOMPARE(w.mouldingPrice[1]->caption(), QStringLiteral("-0.25"));
        QCOMPARE(w.mouldingTotal[1]->text(), QStringLiteral("-0.50"));
        QCOMPARE(total(window), QStringLiteral("($0.50)"));
        QCOMPARE(copy(window), QStringLiteral("($0.50)"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("($0.50)"));
        // No floor chosen: the floor steps from 0, whatever its label shows.
        w.floorArea->setText(QStringLiteral("10"));
        // With no floor chosen the step starts from 0, so one step up gives 0.25 and 10 × 0.25 =
        // 2.50.
        w.floorArrows->onUpClick();
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("0.25"));
        QCOMPARE(w.floorTotal->text(), QStringLiteral("2.50"));
        // A step the price list holds without a reading steps nothing.
        frmPricing().txtUDIncrement->setText(QStringLiteral("."));
        const long before = room(window).lines().calculations(0);
        crown->onUpClick();
        w.floorArrows->onDownClick();
        QCOMPARE(w.mouldingPrice[1]->caption(), QStringLiteral("-0.25"));
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("0.25"));
        QCOMPARE(room(window).lines().calculations(0), before);
        // Choosing a floor replaces the stepped price by the price list's text.
        frmPricing().txtUDIncrement->setText(QStringLiteral(".125"));
        // Choosing tile replaces the stepped price with the row's text, 2.00; from there a step of
        // .125 gives 2.125, shown "2.13", and the next step counts from 2.125 to reach 2.25.
        w.floorOptions[3]->setValue(true);
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("2.00"));
        w.floorArrows->onUpClick();
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("2.13")); // 2.125, kept whole for the next step
        w.floorArrows->onUpClick();
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("2.25"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    void paintKeepsItsCostAfterAHandOver_data() { roomRows(); }
    void paintKeepsItsCostAfterAHandOver() {
        QFETCH(QString, window);
        const SingleRoomControls& w = c(window);
        // Two gallons at the opening 24.00 cost 48.00.
        w.gallons->setText(QStringLiteral("2"));
        QCOMPARE(w.paintCost->text(), QStringLiteral("48.00"));
        // Global row 5 feeds the paint price and row 6 the baseboard price; SetVariables hands
        // both to the open room.
        setPrice(&frmPricingForm::txtGlobal, 5, QStringLiteral("30"));
        setPrice(&frmPricingForm::txtGlobal, 6, QStringLiteral(".75"));
        w.mouldingLength[0]->setText(QStringLiteral("10"));
        Form1().SetVariables();
        QCOMPARE(w.paintPrice->caption(), QStringLiteral("30.00"));
        QCOMPARE(vars().*facts(window).paint, 30.0);
        // The paint label and the variable take 30, but the paint cost keeps 48.00 until the
        // gallons are edited again.
        QCOMPARE(w.paintCost->text(), QStringLiteral("48.00"));
        // Every changed label ran the room: the baseboard follows its new price.
        QCOMPARE(w.mouldingPrice[0]->caption(), QStringLiteral("0.75"));
        // The baseboard line follows its new price at once: 10 × 0.75 = 7.50, and the total is 48
        // + 7.50 = 55.50.
        QCOMPARE(w.mouldingTotal[0]->text(), QStringLiteral("7.50"));
        QCOMPARE(total(window), QStringLiteral("$55.50"));
        // Half a gallon is too little for the arrows; the gallons re-price.
        w.gallons->setText(QStringLiteral("0.5"));
        // Editing the gallons re-prices at the new label: 0.5 × 30 = 15.00.
        QCOMPARE(w.paintCost->text(), QStringLiteral("15.00"));
        w.paintArrows->onUpClick();
        QCOMPARE(w.paintPrice->caption(), QStringLiteral("30.00"));
        w.gallons->setText(QStringLiteral("1"));
        // With one gallon the arrow steps 30 to 30.25 and the cost follows; total 30.25 + 7.50 =
        // 37.75.
        w.paintArrows->onUpClick();
        QCOMPARE(w.paintPrice->caption(), QStringLiteral("30.25"));
        QCOMPARE(w.paintCost->text(), QStringLiteral("30.25"));
        QCOMPARE(total(window), QStringLiteral("$37.75"));
    }

    // A floor row without a reading copied by a choice, a floor chosen with
    // no area: nothing ends, the floor counts 0.
    void floorChoicesWithoutAnAmount_data() { roomRows(); }
    void floorChoicesWithoutAnAmount() {
        QFETCH(QString, window);
        const SingleRoomControls& w = c(window);
        // Floor option k copies global row rows[k]: option 0 reads row 4, options 1 to 3 read rows
        // 0 to 2. Row k gets "1.5", "2.5" and so on, so the caption names the row it came from.
        const int rows[] = {4, 0, 1, 2};
        for (int k = 0; k < 4; ++k) {
            setPrice(&frmPricingForm::txtGlobal, rows[k], QStringLiteral("%1.5").arg(k + 1));
            w.floorOptions[std::size_t(k)]->setValue(true);
            QCOMPARE(w.floorPrice->caption(), QStringLiteral("%1.5").arg(k + 1));
            QCOMPARE(w.floorTotal->text(), QStringLiteral("0.00"));
        }
        QCOMPARE(total(window), QStringLiteral("$0.00"));
        // The last choice, option 3 at 4.5, stays in force: 10 × 4.5 = 45.00.
        w.floorArea->setText(QStringLiteral("10"));
        QCOMPARE(w.floorTotal->text(), QStringLiteral("45.00"));
        setPrice(&frmPricingForm::txtGlobal, 4, QStringLiteral("."));
        // A row holding "." is copied into the caption as it is, and the floor line counts it as 0
        // without a message.
        w.floorOptions[0]->setValue(true);
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("."));
        QCOMPARE(w.floorTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(total(window), QStringLiteral("$0.00"));
        // The arrows step from the 0 the label reads.
        w.floorArrows->onUpClick();
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("0.25"));
        // A finishing row holding "." prices its count at 0.
        setPrice(&frmPricingForm::txtGlobal, 16, QStringLiteral("."));
        w.finishCount[std::size_t(Finish::Caulk)]->setText(QStringLiteral("3"));
        QCOMPARE(w.finishTotal[std::size_t(Finish::Caulk)]->text(), QStringLiteral("0.00"));
        QVERIFY(env().ui.messages().isEmpty());
        // A ticked row holding "." is refused by the cost box it lands in.
        setPrice(&frmPricingForm::txtGlobal, 10, QStringLiteral("."));
        w.chkWallpaper->setValue(CheckBox::Checked);
        QCOMPARE(w.wallpaper->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        QCOMPARE(total(window), QStringLiteral("$2.50"));
        env().ui.clear();
    }

    // Amounts beyond any sum overflow at the event that made them: the
    // user's edit is logged, the totals keep their last money texts.
    void overflowKeepsTheLastTotals_data() { roomRows(); }
    void overflowKeepsTheLastTotals() {
        QFETCH(QString, window);
        QVERIFY(test::openRoomFromTab(QString::fromLatin1(facts(window).tab)));
        const SingleRoomControls& w = c(window);
        // 1.5E308 alone is still a finite total; pasting a second one makes a sum beyond the
        // largest double.
        w.windows[0]->setText(QStringLiteral("1.5E308"));
        const QString before = total(window);
        QVERIFY(money(before));
        test::focus(w.windows[1]);
        w.windows[1]->selectAll();
        w.windows[1]->insert(QStringLiteral("1.5E308")); // as a paste
        // At least one failure is logged, each with the overflow message, and every total keeps
        // the money text it showed before.
        QVERIFY(!env().failures.isEmpty());
        QCOMPARE(env().ui.messages(), QStringList(env().failures.size(), kOverflow));
        QCOMPARE(total(window), before);
        QCOMPARE(copy(window), before);
        QVERIFY(money(Form1().lblRehabTotal->caption()));
        // A line whose product is too large for a number, too.
        env().failures.clear();
        env().ui.clear();
        w.windows[0]->setText(QStringLiteral("0"));
        w.windows[1]->setText(QStringLiteral("0"));
        // The area of 1E300 costs nothing while no floor is chosen, so the total stays $0.00.
        w.floorArea->setText(QStringLiteral("1E300"));
        QCOMPARE(total(window), QStringLiteral("$0.00"));
        setPrice(&frmPricingForm::txtGlobal, 2, QStringLiteral("1E10"));
        // Choosing tile copies 1E10 from row 2, making 1E300 × 1E10, which overflows once inside
        // the wrapped user click; the caption keeps the copied text while the totals stay $0.00.
        userEvent("Click", [&] { w.floorOptions[3]->setValue(true); });
        QCOMPARE(env().failures.size(), 1);
        QCOMPARE(env().ui.messages(), QStringList{kOverflow});
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("1E10"));
        QCOMPARE(total(window), QStringLiteral("$0.00"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$0.00"));
        // Every later calculation of the room overflows the same way, until
        // the area is brought back.
        w.floorArea->setText(QStringLiteral("1"));
        // With the area at 1 the line is 1 × 1E10, and the total formats all eleven digits.
        QCOMPARE(total(window), QStringLiteral("$10,000,000,000.00"));
        env().failures.clear();
        env().ui.clear();
    }

    // No text, typed or written by code, ends the program or leaves a room
    // total that is not money.
    void noTextEndsTheProgram_data() { roomRows(); }
    void noTextEndsTheProgram() {
        QFETCH(QString, window);
        SingleRoomWindow& w = room(window);
        const QList<TextBox*> boxes = w.findChildren<TextBox*>();
        // The den has 42 boxes against 39 elsewhere, the difference being its three fireplace
        // boxes.
        QCOMPARE(boxes.size(), window == QLatin1String("frmDen") ? 42 : 39);
        // Each text is put into each box in turn; the checker returns a description whenever the
        // room total or its copy is not money, and the collected descriptions must be empty.
        const QString wrong = test::everyTextInEveryBox(
            boxes, [&window]() -> QString { return test::totalWrong(total(window), copy(window)); });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        QVERIFY(!programEnded());
    }

    // The user opens the room from the main window's tabs and prices it with
    // the mouse and the keyboard.
    void userPricesTheRoom_data() { roomRows(); }
    void userPricesTheRoom() {
        QFETCH(QString, window);
        const Facts& f = facts(window);
        Form* opened = test::openRoomFromTab(QString::fromLatin1(f.tab));
        // Opening from the tab must return this very room form and leave it shown.
        QCOMPARE(opened, static_cast<Form*>(&room(window)));
        QVERIFY(opened->shownState());
        QCOMPARE(Form1().txtTitle->text(), QString::fromLatin1(f.title));
        const SingleRoomControls& w = c(window);
        using test::click;
        using test::focus;
        using test::retype;

        // Clicking tile copies its 2.00; 150 × 2.00 = 300.00.
        click(w.floorOptions[3]); // tile, 2.00
        QVERIFY(w.floorOptions[3]->value());
        QCOMPARE(w.floorPrice->caption(), QStringLiteral("2.00"));
        focus(w.floorArea);
        retype(w.floorArea, QStringLiteral("150"));
        QCOMPARE(w.floorTotal->text(), QStringLiteral("300.00"));
        QCOMPARE(total(window), QStringLiteral("$300.00"));
        // Tab order runs from the floor area to the first window box and on to the first blinds
        // box; leaving reformats "99.5" as "99.50".
        QTest::keyClick(w.floorArea, Qt::Key_Tab);
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.windows[0]));
        QTest::keyClicks(w.windows[0], QStringLiteral("99.5"));
        QTest::keyClick(w.windows[0], Qt::Key_Tab);
        QCOMPARE(w.windows[0]->text(), QStringLiteral("99.50"));
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.blinds[0]));

        click(w.chkDoors);
        QCOMPARE(w.chkDoors->value(), int(CheckBox::Checked));
        QCOMPARE(w.doorCost->text(), QStringLiteral("75.00"));
        focus(w.doorCount);
        // Erasing the count leaves an empty box, which becomes "0" silently.
        w.doorCount->end(false);
        QTest::keyClick(w.doorCount, Qt::Key_Backspace);
        QCOMPARE(w.doorCount->text(), QStringLiteral("0"));
        retype(w.doorCount, QStringLiteral("2"));
        QCOMPARE(w.doorTotal->text(), QStringLiteral("150.00"));
        QTest::keyClick(w.doorCount, Qt::Key_Tab);
        QCOMPARE(activeControl(), static_cast<QWidget*>(w.doorCost));

        focus(w.mouldingLength[0]);
        retype(w.mouldingLength[0], QStringLiteral("10"));
        // The real arrow button steps the baseboard from 0.5 to 0.75, so 10 × 0.75 = 7.50.
        QTest::mouseClick(w.mouldingArrows[0]->upButton(), Qt::LeftButton);
        QCOMPARE(w.mouldingPrice[0]->caption(), QStringLiteral("0.75"));
        QCOMPARE(w.mouldingTotal[0]->text(), QStringLiteral("7.50"));

        focus(w.finishCount[std::size_t(Finish::Outlets)]);
        // Outlets cost 5.00 each, so four make 20.00.
        retype(w.finishCount[std::size_t(Finish::Outlets)], QStringLiteral("4"));
        QCOMPARE(w.finishTotal[std::size_t(Finish::Outlets)]->text(), QStringLiteral("20.00"));
        // 300 + 99.50 + 150 + 7.50 + 20
        QCOMPARE(total(window), QStringLiteral("$577.00"));
        QCOMPARE(copy(window), QStringLiteral("$577.00"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$577.00"));

        focus(w.days);
        // Entering the days box selects its "0", so the typed ".5" replaces it; the "." in between
        // waits instead of being refused.
        QCOMPARE(w.days->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(w.days, QStringLiteral(".5"));
        QCOMPARE(vars().*f.days, 0.5);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0.5"));

        focus(w.miscExp);
        // Letters in the free amount are refused with the message and "0"; the messages are
        // cleared so the den's tick that follows starts from none.
        retype(w.miscExp, QStringLiteral("x"));
        QCOMPARE(w.miscExp->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        env().ui.clear();
        if (!w.extraChecks.empty()) {
            // The den's third fireplace tick adds the 1000.00 of its price row: 577 + 1000 =
            // 1,577.
            click(w.extraChecks[2]);
            QCOMPARE(w.extraBoxes[2]->text(), QStringLiteral("1000.00"));
            QCOMPARE(total(window), QStringLiteral("$1,577.00"));
        }
    }
};

RZ_TEST_MAIN(SingleRoomsTest)
#include "tst_single_rooms.moc"
