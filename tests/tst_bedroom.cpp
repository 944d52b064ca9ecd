// The bedrooms window on the running program: six rooms on six pages whose
// controls follow three index orders, each edit reaching its own room and
// that room's copy on the main window only; the days of all six pages; the
// arrows of each page; the texts the boxes refuse or let pass.
#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricing.h"
#include "rooms/bedroom.h"
#include "rooms/catalogue.h"
#include "support/app_fixture.h"
#include "support/bad_input.h"
#include "support/single_room_fill.h"
#include "support/test_env.h"
#include "support/user.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTabBar>
#include <QToolButton>

using namespace rarizarez;
using namespace rarizarez::rooms;
using rarizarez::test::env;
using test::setPrice;

namespace {

// Text shown whenever a validated box refuses its input; the tests compare the whole message list
// against zero or one copy of it.
const QString kMessage = QStringLiteral("Please enter a numeric value");
// Text logged once for each recorded failure when a term overflows; overflowKeepsTheLastTotals
// expects exactly one per entry in env().failures.
const QString kOverflow = QStringLiteral("Run-time error '6':\n\nOverflow");

// Room index r -> the member of Form1.lblBRTotal that copies its total.
const int kCopy[6] = {6, 7, 8, 9, 5, 0};
// Tab order -> room index.
const int kRoomOfTab[6] = {4, 0, 1, 2, 3, 5};

// Every helper below reaches the bedrooms form through this accessor, so they all address the
// instance that firstOpeningShowsSixEmptyRooms compares with the form the Bedrooms tab opens.
frmBedroomForm& w() {
    return frmBedroom();
}
// Builds the member name from the base name and index with controlName and looks it up on the
// bedrooms form; yields null when no such member exists, which pagesHoldTheirMembers relies on for
// indices just past each range.
QWidget* control(const char* name, int index) {
    return qobject_cast<QWidget*>(w().control(controlName(QString::fromLatin1(name), index)));
}
// Like control but typed as a text box, and it stops the whole run with qFatal when the member is
// missing or is not a text box, so a wrong index in a table fails loudly instead of dereferencing
// null.
TextBox* box(const char* name, int index) {
    TextBox* b = qobject_cast<TextBox*>(control(name, index));
    if (!b)
        qFatal("no box %s(%d)", name, index);
    return b;
}
// Caption of the room's own total label on the bedrooms form, addressed by room index, not by tab.
QString total(int r) {
    return w().lblBRTotal[r]->caption();
}
// Translates the room index through kCopy to the matching label on the main window; for example
// room 4, the Master Bedroom, reads Form1.lblBRTotal[5] and room 5, the Office, reads
// lblBRTotal[0].
QString copy(int r) {
    return Form1().lblBRTotal[kCopy[r]]->caption();
}
// Control set of one bedroom by room index; page(4) is the Master Bedroom on tab 0 and page(0) is
// Bedroom 2 on tab 1.
const SingleRoomControls& page(int r) {
    return w().room(r);
}

using test::money;

// What every room shows and how often each has been calculated.
struct Snapshot {
    // Both lists are filled in room order, so element r belongs to room r and never to tab r.
    QStringList totals, copies;
    // Per-room count of calculations; comparing two snapshots proves whether a room was
    // recalculated, even when its total happens not to change.
    QList<long> calculations;
};
// Reads all six rooms in one pass so that a before and an after snapshot can be compared element
// by element.
Snapshot snapshot() {
    Snapshot s;
    for (int r = 0; r < 6; ++r) {
        s.totals << total(r);
        s.copies << copy(r);
        s.calculations << w().lines().calculations(r);
    }
    return s;
}

// One data row per entry of kBedroomPages, named by its caption and carrying its tab; termsOfAPage
// and arrowsStepTheirPageOnly use it to run once per page.
void tabRows() {
    QTest::addColumn<int>("tab");
    for (const BedroomPage& p : kBedroomPages)
        QTest::newRow(p.caption) << p.tab;
}

} // namespace

// The slots compare against freshly loaded values such as $0.00 totals and a 24.00 paint price, so
// each slot depends on starting without the edits of the slots before it.
class BedroomTest : public test::ProgramTest {
    Q_OBJECT
  private Q_SLOTS:

    void firstOpeningShowsSixEmptyRooms() {
        // The form must not be loaded yet, so that the Bedrooms tab on the main window is what
        // loads it.
        QVERIFY(!formIfLoaded(QStringLiteral("frmBedroom")));
        Form* opened = test::openRoomFromTab(QStringLiteral("Bedrooms"));
        QCOMPARE(opened, static_cast<Form*>(&w()));
        // Opening the room also writes the room's name into the main window's title box.
        QCOMPARE(Form1().txtTitle->text(), QStringLiteral("BEDROOMS"));
        TabbedPages* tabs = w().SSTab1;
        QStringList captions;
        for (int i = 0; i < tabs->count(); ++i)
            captions << tabs->tabText(i);
        QCOMPARE(captions, (QStringList{"Master Bedroom", "Bedroom 2", "Bedroom 3", "Bedroom 4", "Bedroom 5",
                                        "Office"}));
        // After opening, the first tab, the Master Bedroom, is the one shown.
        QCOMPARE(tabs->tab(), 0);
        // Loops by room index; every room is expected to open with the same values, so the order
        // of the loop does not matter here.
        for (int r = 0; r < 6; ++r) {
            const SingleRoomControls& c = page(r);
            QCOMPARE(total(r), QStringLiteral("$0.00"));
            QCOMPARE(copy(r), QStringLiteral("$0.00"));
            QCOMPARE(c.total->font().pointSizeF(), 24.0);
            // The hand-over's prices; the floor waits for a choice.
            QCOMPARE(c.paintPrice->caption(), QStringLiteral("24.00"));
            // The moulding labels show the short forms 0.5 and 4, while the paint label shows two
            // decimals, 24.00.
            QCOMPARE(c.mouldingPrice[0]->caption(), QStringLiteral("0.5"));
            QCOMPARE(c.mouldingPrice[1]->caption(), QStringLiteral("4"));
            QCOMPARE(c.mouldingPrice[2]->caption(), QStringLiteral("2.25"));
            QCOMPARE(c.floorPrice->caption(), QStringLiteral("0.00"));
            // Each bedroom page has a single extra line, the ceiling fan, whose box and check are
            // element 0.
            QCOMPARE(c.extraBoxes.size(), std::size_t(1));
            QCOMPARE(c.extraBoxes[0]->text(), QStringLiteral("$0.00"));
            QCOMPARE(c.extraChecks[0]->text(), QStringLiteral("Ceiling Fan"));
            QCOMPARE(c.doorCost->text(), QStringLiteral("$0.00"));
            QCOMPARE(c.paintDoors->text(), QStringLiteral("$0.00"));
            QCOMPARE(c.windows[0]->text(), QStringLiteral("0"));
            QCOMPARE(c.finishTotal[0]->text(), QStringLiteral("0"));
            QCOMPARE(c.miscDescript->text(), QStringLiteral("Enter Description"));
            QCOMPARE(c.miscDescript->maxLength(), 50);
            // The load's calculation wrote the derived lines.
            QCOMPARE(c.floorTotal->text(), QStringLiteral("0.00"));
            QCOMPARE(c.mouldingTotal[1]->text(), QStringLiteral("0.00"));
            QCOMPARE(c.paintCost->text(), QStringLiteral("$0.00"));
            // The floor, paint, door and light totals are derived only, so they are locked and
            // skipped by the Tab key.
            for (TextBox* t : {c.floorTotal, c.paintCost, c.doorTotal, c.lightTotal})
                QVERIFY2(t->locked() && !t->tabStop(), qPrintable(t->objectName()));
            // The moulding totals take typing but not the Tab key.
            for (TextBox* t : c.mouldingTotal)
                QVERIFY2(!t->locked() && !t->tabStop(), qPrintable(t->objectName()));
            // Unlike the derived totals, the fan's amount box both takes typing and is reached
            // with Tab.
            QVERIFY(!c.extraBoxes[0]->locked() && c.extraBoxes[0]->tabStop());
        }
        // No days are counted and no message has appeared; merely opening the room leaves the save
        // command disabled, which masterBedroomReachesTheProfit sees enabled after real edits.
        QCOMPARE(vars().BedroomDays, 0.0);
        QVERIFY(env().ui.messages().isEmpty());
        QVERIFY(!Form1().mSave->enabled());
    }

    // Captions and tooltips as the bedrooms word them, the same on every page.
    void captionsAndTooltips() {
        // The same floor captions and tooltips are expected on every page, so a page wired to
        // another page's texts fails under its own room index.
        for (int r = 0; r < 6; ++r) {
            const SingleRoomControls& c = page(r);
            QStringList floors;
            for (OptionButton* o : c.floorOptions) {
                floors << o->text();
                QCOMPARE(o->toolTip(), QStringLiteral("Select a type of floor"));
            }
            QCOMPARE(floors, (QStringList{"Carpet", "Laminate", "Hardwood"}));
            // The indexed members are checked through one sample each, such as windows[3],
            // blinds[2] and mouldingArrows[2], and the rest through their own boxes.
            const QList<std::pair<QWidget*, const char*>> tips = {
                {c.extraChecks[0], "Check here if you need to add a ceiling fan to this room"},
                {c.chkDoors, "Check here if you need to add doors to this room"},
                {c.chkLights, "Check here if you need to add lights to this room"},
                {c.chkPaintDoors, "Check if you need to paint the door"},
                {c.chkWallpaper, "Check here if you need to remove wallpaper"},
                {c.floorArea, "How many square feet is the floor"},
                {c.gallons, "Manually enter the number of gallons needed for this room"},
                {c.mouldingLength[0], "Manually enter the linear feet of baseboard for the room"},
                {c.mouldingLength[1], "Manually enter the linear feet of crown moulding for the room"},
                {c.mouldingLength[2], "Manually enter the linear feet of chair moulding for the room"},
                {c.doorCount, "Enter the number of doors needed"},
                {c.lightCount, "Enter the number of lights needed for this room"},
                {c.doorCost, "Manually enter the price if needed"},
                {c.lightCost, "Manually enter the price if needed"},
                {c.paintDoors, "Manually enter the price if needed"},
                {c.wallpaper, "You can manually change the price here"},
                {c.windows[3], "Manually enter the cost of a new window"},
                {c.blinds[2], "Manually enter the cost of a new window blind"},
                {c.finishCount[std::size_t(Finish::Caulk)], "Enter the number needed"},
                {c.finishTotal[std::size_t(Finish::Switches)], "Enter the cost if needed"},
                {c.miscExp, "Manually enter a dollar amount for the miscellaneous expense"},
                {c.miscDescript, "Manually enter a description"},
                {c.days, "How long will this room take? .05 = 30 Minutes ; .1 = 1 hour ; 1 = 1 Day"},
                {c.floorArrows, "You can change the cost per square foot here"},
                {c.paintArrows, "You can change the cost per gallon here"},
                {c.mouldingArrows[2], "You can change the cost per linear foot here"},
            };
            for (const auto& [widget, tip] : tips)
                QCOMPARE(widget->toolTip(), QString::fromLatin1(tip));
            // The lights check sits in a frame titled Decorative, and the ceiling fan check must
            // share that same frame.
            auto* decorative = c.chkLights->parentWidget();
            QCOMPARE(qobject_cast<Frame*>(decorative)->title(), QStringLiteral("Decorative"));
            QCOMPARE(c.extraChecks[0]->parentWidget(), decorative);
        }
    }

    // Every page holds the members the index table gives it, in three
    // orders; the window boxes stand from the top in the order of their
    // captions, whatever their indices.
    void pagesHoldTheirMembers() {
        // The four window indices are listed in caption order, Window 1 to Window 4, and the floor
        // indices by kind of floor.
        struct Expected {
            const char* caption;
            int room;
            int windows[4]; // "Window 1".."Window 4"
            int carpet, laminate, hardwood;
        };
        // On the Master Bedroom the windows run 16, 19, 18, 17 down the captions, so caption order
        // and index order differ; Bedroom 2's hardwood option is member 0 and its carpet member 1.
        const Expected expected[6] = {
            {"Master Bedroom", 4, {16, 19, 18, 17}, 13, 12, 14},
            {"Bedroom 2", 0, {3, 0, 1, 2}, 1, 2, 0},
            {"Bedroom 3", 1, {7, 4, 5, 6}, 4, 5, 3},
            {"Bedroom 4", 2, {11, 8, 9, 10}, 7, 8, 6},
            {"Bedroom 5", 3, {15, 12, 13, 14}, 10, 11, 9},
            {"Office", 5, {23, 20, 21, 22}, 16, 17, 15},
        };
        // Iterates by tab; each row gives the room index that the room-indexed members use on that
        // tab.
        for (int tab = 0; tab < 6; ++tab) {
            const Expected& e = expected[tab];
            const int r = e.room;
            QWidget* onPage = w().SSTab1->page(tab);
            QCOMPARE(w().SSTab1->tabText(tab), QString::fromLatin1(e.caption));
            const SingleRoomControls& c = page(r);
            // These members are indexed by room, so on tab 0 the floor area is txtBRFloorSF(4) and
            // not txtBRFloorSF(0).
            for (const char* name :
                 {"txtBRFloorSF",     "lblBRFloorCost",       "UDBRFloor",         "txtBRFloorTotal",
                  "txtBRPaintSF",     "lblBRPaintCost",       "UDBRPaint",         "txtBRPaintCost",
                  "chkBRPaintDoors",  "txtBRPaintDoors",      "chkBRRemWallpaper", "txtBRRemWallpaper",
                  "txtBRBaseboardLF", "lblBRBaseboardCost",   "UDBRBaseboard",     "txtBRBaseboardCost",
                  "txtBRCrownLF",     "lblBRCrownCost",       "UDBRCrown",         "txtBRCrownCost",
                  "txtBRChairLF",     "lblBRChairCost",       "UDBRChair",         "txtBRChairCost",
                  "chkBRDoor",        "txtNumBRDoors",        "txtBRDoorCost",     "txtBRDoorTotal",
                  "chkBRCeilingFan",  "txtBRCeilingFanTotal", "chkBRLight",        "txtNumBRLights",
                  "txtBRLightCost",   "txtBRLightTotal",      "lblBRTotal"})
                QVERIFY2(control(name, r) && onPage->isAncestorOf(control(name, r)),
                         qPrintable(e.caption + QString(name)));
            // These members are indexed by tab instead, so the Master Bedroom on tab 0 holds
            // txtDays(0) and txtMiscExp(0); the windows and floors below follow a third order.
            for (const char* name :
                 {"txtBRNumOutletCovers", "txtBRTotalOutletCovers", "txtBRNumOutlets", "txtBRTotalOutlets",
                  "txtBRNumSwitches", "txtBRTotalSwitches", "txtBRNumSwitchPlates", "txtBRTotalSwitchPlates",
                  "txtNumBRCaulk", "txtTotalBRCaulk", "txtMiscExp", "txtMiscDescript", "txtDays"})
                QVERIFY2(control(name, tab) && onPage->isAncestorOf(control(name, tab)),
                         qPrintable(e.caption + QString(name)));
            // A window and its blinds share one index, and the y positions rise with the caption
            // number, so Window 1 sits on top even though on the Master Bedroom it is member 16
            // and Window 2 is member 19.
            for (int k = 0; k < 4; ++k) {
                QCOMPARE(c.windows[std::size_t(k)], box("txtBRWindowCost", e.windows[k]));
                QCOMPARE(c.blinds[std::size_t(k)], box("txtBRWindowBlindsCost", e.windows[k]));
                if (k > 0)
                    QVERIFY(c.windows[std::size_t(k)]->y() > c.windows[std::size_t(k - 1)]->y());
            }
            // The floor options are held in the order carpet, laminate, hardwood, and they stand
            // from the top in that order, whatever their indices.
            QCOMPARE(c.floorOptions[0], control("optBRFloor", e.carpet));
            QCOMPARE(c.floorOptions[1], control("optBRFloor", e.laminate));
            QCOMPARE(c.floorOptions[2], control("optBRFloor", e.hardwood));
            QVERIFY(c.floorOptions[0]->y() < c.floorOptions[1]->y() &&
                    c.floorOptions[1]->y() < c.floorOptions[2]->y());
            // The table later code addresses the controls by.
            const BedroomPage* byTab = bedroomByTab(tab);
            // bedroomByTab and bedroomByRoom must return the same entry for a tab and the room it
            // shows, such as tab 0 and room 4.
            QVERIFY(byTab && byTab == bedroomByRoom(r));
            for (int i : e.windows)
                QCOMPARE(bedroomOfWindow(i), byTab);
            for (int i : {e.carpet, e.laminate, e.hardwood})
                QCOMPARE(bedroomOfFloor(i), byTab);
            // The entry's floors array is indexed by the BedroomFloor value, not by position on
            // the page.
            QCOMPARE(byTab->floors[std::size_t(BedroomFloor::Laminate)], e.laminate);
            // The copy index recorded for the form's total must agree with kCopy, which the
            // helpers above use to read the copies.
            QCOMPARE(totalOf(QStringLiteral("frmBedroom"), r)->copy.index, kCopy[r]);
        }
        // One past each range yields no control: windows run 0 to 23, floor options 0 to 17 and
        // days boxes 0 to 5.
        QVERIFY(!control("txtBRWindowCost", 24) && !control("optBRFloor", 18) && !control("txtDays", 6));
        // The lookup functions return null out of range at either end, including for -1.
        QVERIFY(!bedroomOfWindow(24) && !bedroomOfFloor(-1) && !bedroomByTab(6) && !bedroomByRoom(-1));
    }

    // An edit on a page recalculates that bedroom alone and reaches its own
    // copy on the main window. Every page starts with 10 square feet, so
    // that a floor option shows in its total.
    void editReachesItsOwnRoomOnly_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("copyIndex");
        QTest::addColumn<QString>("expected");
        struct Row {
            int tab;
            const char* name;
            int index;
            int copy;
            const char* expected;
        };
        // Setting a box to 7 adds 7, and the other rows follow from the prices: 7 gallons at 24 is
        // $168, 7 outlet covers at 2 is $14, 7 outlets at 5 is $35, 7 feet of crown at 4 is $28,
        // and 10 square feet of laminate at 2.50 is $25.
        const Row rows[] = {
            // Master Bedroom: room 4, page 0, copy 5; windows 16, 19, 18, 17.
            {0, "txtBRWindowCost", 16, 5, "$7.00"},
            {0, "txtBRWindowCost", 19, 5, "$7.00"},
            {0, "txtBRWindowCost", 18, 5, "$7.00"},
            {0, "txtBRWindowCost", 17, 5, "$7.00"},
            {0, "txtBRWindowBlindsCost", 16, 5, "$7.00"},
            {0, "txtBRWindowBlindsCost", 17, 5, "$7.00"},
            {0, "optBRFloor", 12, 5, "$25.00"}, // laminate
            {0, "optBRFloor", 13, 5, "$22.00"}, // carpet
            {0, "optBRFloor", 14, 5, "$35.00"}, // hardwood
            {0, "txtBRNumOutletCovers", 0, 5, "$14.00"},
            {0, "txtTotalBRCaulk", 0, 5, "$7.00"},
            {0, "txtMiscExp", 0, 5, "$7.00"},
            {0, "chkBRCeilingFan", 4, 5, "$100.00"},
            {0, "txtBRPaintSF", 4, 5, "$168.00"},
            {0, "lblBRPaintCost", 4, 5, "$0.00"},
            // Bedroom 2: room 0, page 1, copy 6.
            {1, "txtBRWindowCost", 3, 6, "$7.00"},
            {1, "txtBRWindowCost", 0, 6, "$7.00"},
            {1, "txtBRWindowBlindsCost", 1, 6, "$7.00"},
            {1, "txtBRNumOutlets", 1, 6, "$35.00"},
            {1, "txtTotalBRCaulk", 1, 6, "$7.00"},
            {1, "txtBRBaseboardLF", 0, 6, "$3.50"},
            {1, "chkBRPaintDoors", 0, 6, "$10.00"},
            {1, "optBRFloor", 2, 6, "$25.00"},
            // Bedroom 3: room 1, page 2, copy 7.
            {2, "txtBRWindowCost", 7, 7, "$7.00"},
            {2, "txtBRWindowCost", 4, 7, "$7.00"},
            {2, "txtBRNumSwitches", 2, 7, "$35.00"},
            {2, "txtBRCrownLF", 1, 7, "$28.00"},
            {2, "chkBRRemWallpaper", 1, 7, "$150.00"},
            {2, "optBRFloor", 3, 7, "$35.00"},
            // Bedroom 4: room 2, page 3, copy 8.
            {3, "txtBRWindowBlindsCost", 11, 8, "$7.00"},
            {3, "txtBRWindowBlindsCost", 10, 8, "$7.00"},
            {3, "txtBRNumSwitchPlates", 3, 8, "$14.00"},
            {3, "txtBRChairLF", 2, 8, "$15.75"},
            {3, "txtBRPaintDoors", 2, 8, "$7.00"},
            // Bedroom 5: room 3, page 4, copy 9.
            {4, "txtBRWindowCost", 12, 9, "$7.00"},
            {4, "txtBRWindowCost", 15, 9, "$7.00"},
            {4, "txtNumBRCaulk", 4, 9, "$35.00"},
            {4, "txtBRRemWallpaper", 3, 9, "$7.00"},
            {4, "txtMiscExp", 4, 9, "$7.00"},
            {4, "chkBRDoor", 3, 9, "$0.00"}, // no doors counted yet
            // Office: room 5, page 5, copy 0.
            {5, "txtBRWindowCost", 20, 0, "$7.00"},
            {5, "txtBRWindowCost", 23, 0, "$7.00"},
            {5, "txtBRWindowBlindsCost", 22, 0, "$7.00"},
            {5, "optBRFloor", 15, 0, "$35.00"},
            {5, "optBRFloor", 16, 0, "$22.00"},
            {5, "optBRFloor", 17, 0, "$25.00"},
            {5, "txtTotalBRCaulk", 5, 0, "$7.00"},
            {5, "txtBRCeilingFanTotal", 5, 0, "$7.00"},
            {5, "txtNumBRLights", 5, 0, "$0.00"},
            {5, "txtBRLightCost", 5, 0, "$0.00"},
            {5, "lblBRFloorCost", 5, 0, "$70.00"},
            {5, "lblBRChairCost", 5, 0, "$0.00"},
        };
        // The row name takes the caption from kBedroomPages by tab, so that table must be in tab
        // order.
        for (const Row& r : rows)
            QTest::addRow("%s %s(%d)", kBedroomPages[std::size_t(r.tab)].caption, r.name, r.index)
                << r.tab << QString::fromLatin1(r.name) << r.index << r.copy
                << QString::fromLatin1(r.expected);
    }
    void editReachesItsOwnRoomOnly() {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(int, index);
        QFETCH(int, copyIndex);
        QFETCH(QString, expected);
        // The data give the tab; the room index, which snapshots and totals use, comes from
        // kRoomOfTab.
        const int room = kRoomOfTab[tab];
        // Every room first gets 10 square feet, so that choosing a floor or writing a floor price
        // label shows in the total; with no floor chosen the price is 0.00 and every total stays
        // $0.00.
        for (int r = 0; r < 6; ++r)
            page(r).floorArea->setText(QStringLiteral("10"));
        const Snapshot before = snapshot();
        // The row's own index is used as given, because windows, floors, room-indexed members and
        // tab-indexed members each number differently.
        QObject* target = w().control(controlName(name, index));
        QVERIFY(target);
        // The edit depends on the kind of control: a box or a price label gets 7, a check is
        // ticked and an option is chosen; a label with nothing to multiply, such as lblBRPaintCost
        // with no gallons, adds $0.00.
        if (auto* b = qobject_cast<TextBox*>(target))
            b->setText(QStringLiteral("7"));
        else if (auto* k = qobject_cast<CheckBox*>(target))
            k->setValue(CheckBox::Checked);
        else if (auto* o = qobject_cast<OptionButton*>(target))
            o->setValue(true);
        else if (auto* l = qobject_cast<Label*>(target))
            l->setCaption(QStringLiteral("7"));
        else
            QFAIL("no such kind of control");
        const Snapshot after = snapshot();
        // The other five rooms must keep their totals, their copies and their calculation counts,
        // so even a recalculation that changes nothing counts as a leak.
        for (int r = 0; r < 6; ++r) {
            if (r == room)
                continue;
            QCOMPARE(after.totals[r], before.totals[r]);
            QCOMPARE(after.copies[r], before.copies[r]);
            QCOMPARE(after.calculations[r], before.calculations[r]);
        }
        // The edited room must have been calculated at least once more.
        QVERIFY(after.calculations[room] > before.calculations[room]);
        QCOMPARE(total(room), expected);
        // The copy index comes from the data row rather than from kCopy, so the two tables check
        // each other.
        QCOMPARE(Form1().lblBRTotal[copyIndex]->caption(), expected);
        // All other rooms are $0.00, so the grand rehab total equals the edited room's total.
        QCOMPARE(Form1().lblRehabTotal->caption(), expected);
        QVERIFY(env().ui.messages().isEmpty());
    }

    // The days boxes of all six pages add up, in tab order, into the days
    // of work; a lone "." waits for its digit and counts 0 meanwhile.
    void daysOfAllPagesAddUp() {
        // In tab order these add up to 1 + 2 + 0.5 = 3.5 days.
        const char* days[6] = {"1", "0", "0", "2", "0", "0.5"}; // tab order
        for (int p = 0; p < 6; ++p)
            w().txtDays[p]->setText(QString::fromLatin1(days[p]));
        QCOMPARE(vars().BedroomDays, 3.5);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("3.5"));
        // The master bedroom's days box is page 0's.
        QCOMPARE(page(4).days, w().txtDays[0]);
        // The Office is room 5 on tab 5, so its days box is txtDays[5]; the Master Bedroom, room
        // 4, uses txtDays[0].
        QCOMPARE(page(5).days, w().txtDays[5]);
        // A user beginning .25 on "Bedroom 3": nothing moves until the digit.
        w().txtDays[2]->setText(QStringLiteral("."));
        // The lone "." is kept as typed, and the sum stays 3.5 because the old 0 on that page is
        // still what counts.
        QCOMPARE(w().txtDays[2]->text(), QStringLiteral("."));
        QCOMPARE(vars().BedroomDays, 3.5);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("3.5"));
        // Another page changes while the "." waits: it counts 0.
        w().txtDays[4]->setText(QStringLiteral("1"));
        // Page 4 goes from 0 to 1, and the "." on page 2 counts as 0, so the total is 3.5 + 1 =
        // 4.5.
        QCOMPARE(vars().BedroomDays, 4.5);
        w().txtDays[2]->setText(QStringLiteral(".25"));
        // Once the digit comes, ".25" counts: 4.5 + 0.25 = 4.75.
        QCOMPARE(vars().BedroomDays, 4.75);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("4.75"));
        // The days run no room calculation.
        QCOMPARE(total(1), QStringLiteral("$0.00"));
        // Letters: the message, "0" and the days without them.
        w().txtDays[0]->setText(QStringLiteral("x"));
        // Letters are replaced by "0" with the message, so page 0's 1 day drops out: 4.75 - 1 =
        // 3.75.
        QCOMPARE(w().txtDays[0]->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        QCOMPARE(vars().BedroomDays, 3.75);
        // Clears the logged messages so that the next check sees only what the empty text
        // produces.
        env().ui.clear();
        // Emptied: "0" without the message.
        w().txtDays[5]->setText(QString());
        // An emptied box becomes "0" silently, removing page 5's 0.5 days: 3.75 - 0.5 = 3.25.
        QCOMPARE(w().txtDays[5]->text(), QStringLiteral("0"));
        QCOMPARE(vars().BedroomDays, 3.25);
        QVERIFY(env().ui.messages().isEmpty());
    }

    // The master bedroom filled in full, to the cent through its copy on the
    // main window down to the profit.
    void masterBedroomReachesTheProfit() {
        // The main window's inputs feed the profit chain below: purchase 100000, market value
        // 180000, a payment of 30 a day and 20 added days.
        Form1Form& f = Form1();
        f.txtPurchase->setText(QStringLiteral("100000"));
        f.txtMarketValue->setText(QStringLiteral("180000"));
        f.txtMortgagePayment->setText(QStringLiteral("30"));
        f.txtAddDays->setText(QStringLiteral("20"));
        const SingleRoomControls& c = page(4);
        // The shared worked example fills the Master Bedroom's boxes; the assertions below pin
        // what it produced.
        test::fillWorkedExample(c);
        c.extraChecks[0]->setValue(CheckBox::Checked); // the ceiling fan
        c.miscDescript->setText(QStringLiteral("Haul away the old carpet"));
        c.days->setText(QStringLiteral("4.5"));

        // The floor price is 3.50, the hardwood rate, so the floor total of 736.75 stands for
        // 210.5 square feet.
        QCOMPARE(c.floorPrice->caption(), QStringLiteral("3.50"));
        QCOMPARE(c.floorTotal->text(), QStringLiteral("736.75"));
        // 72.00 is 3 gallons at 24; the moulding lines are 40 feet at 0.5, 30 feet at 4 and 20
        // feet at 2.25.
        QCOMPARE(c.paintCost->text(), QStringLiteral("72.00"));
        QCOMPARE(c.mouldingTotal[0]->text(), QStringLiteral("20.00"));
        QCOMPARE(c.mouldingTotal[1]->text(), QStringLiteral("120.00"));
        QCOMPARE(c.mouldingTotal[2]->text(), QStringLiteral("45.00"));
        QCOMPARE(c.doorTotal->text(), QStringLiteral("225.00"));
        QCOMPARE(c.lightCost->text(), QStringLiteral("25.00"));
        QCOMPARE(c.lightTotal->text(), QStringLiteral("50.00"));
        QCOMPARE(c.extraBoxes[0]->text(), QStringLiteral("100.00"));
        // Outlets 15.00 are 3 at 5, and switch plates 4.00 are 2 at 2.
        QCOMPARE(c.finishTotal[std::size_t(Finish::Outlets)]->text(), QStringLiteral("15.00"));
        QCOMPARE(c.finishTotal[std::size_t(Finish::SwitchPlates)]->text(), QStringLiteral("4.00"));
        // 736.75 floor + 400.24 windows + 77.50 blinds + 72 paint + 185 moulding
        // + 225 doors + 50 lights + 100 fan + 160 paint doors and wallpaper
        // + 52 finishing + 123.45
        QCOMPARE(total(4), QStringLiteral("$2,181.94"));
        // The Master Bedroom's copy on the main window is lblBRTotal[5], as kCopy gives for room
        // 4.
        QCOMPARE(f.lblBRTotal[5]->caption(), QStringLiteral("$2,181.94"));
        QCOMPARE(vars().BedroomDays, 4.5);
        QCOMPARE(f.lblRehabTotal->caption(), QStringLiteral("$2,181.94"));
        // The contingency is 10% of the rehab total: 2181.94 × 0.1 = 218.194, shown as $218.19.
        QCOMPARE(f.txtContingency->text(), QStringLiteral("$218.19"));
        QCOMPARE(f.txtTotalDays->text(), QStringLiteral("4.5"));
        // The days total adds the 20 added days to the 4.5 bedroom days, which gives 24.5.
        QCOMPARE(f.txtDaysTotal->text(), QStringLiteral("24.5"));
        // 24.5 days × 2.50 = $61.25 for utilities, and 24.5 × 30 = $735.00 for carrying costs.
        QCOMPARE(f.lblUtilitiesCost->caption(), QStringLiteral("$61.25"));
        QCOMPARE(f.lblCarryCost->caption(), QStringLiteral("$735.00"));
        // 100000 + 2181.94 + 218.19 + 61.25 + 735 = 103196.38, and the profit is 180000 -
        // 103196.38 = 76803.62.
        QCOMPARE(f.lblTotalInvestment->caption(), QStringLiteral("$103,196.38"));
        QCOMPARE(f.txtProfit->text(), QStringLiteral("$76,803.62"));
        for (int r : {0, 1, 2, 3, 5})
            QCOMPARE(total(r), QStringLiteral("$0.00"));
        // The edits have enabled the save command, which was disabled right after opening.
        QVERIFY(f.mSave->enabled());
        QVERIFY(env().ui.messages().isEmpty());
    }

    // All six rooms at once: each copy, the rehab total and the days of
    // work against a hand computation.
    void sixRoomsTogether() {
        // The days in tab order again add up to 3.5.
        const char* days[6] = {"1", "0", "0", "2", "0", "0.5"};
        for (int p = 0; p < 6; ++p) {
            // p runs over tabs, and kRoomOfTab picks the room shown on each: Window 1 gets
            // 100(p+1), Blinds 4 gets 10(p+1), the misc box p + 0.25, and 1 gallon at 24.
            const SingleRoomControls& c = page(kRoomOfTab[p]);
            c.windows[0]->setText(QString::number(100 * (p + 1)));
            c.blinds[3]->setText(QString::number(10 * (p + 1)));
            w().txtDays[p]->setText(QString::fromLatin1(days[p]));
            // txtMiscExp is indexed by tab, so member p is on page p.
            box("txtMiscExp", p)->setText(QString::number(p + 0.25));
            c.gallons->setText(QStringLiteral("1"));
        }
        // txtBRFloorSF is indexed by room: member 4 is the Master Bedroom and member 5 the Office.
        box("txtBRFloorSF", 4)->setText(QStringLiteral("100"));
        qobject_cast<OptionButton*>(control("optBRFloor", 12))->setValue(true); // master: laminate 2.50
        box("txtBRFloorSF", 5)->setText(QStringLiteral("100"));
        qobject_cast<OptionButton*>(control("optBRFloor", 15))->setValue(true); // office: hardwood 3.50
        // Page p: 100(p+1) + 10(p+1) + p + 0.25 + 24, plus the two floors.
        const QMap<int, const char*> copies = {{5, "$384.25"}, {6, "$245.25"}, {7, "$356.25"},
                                               {8, "$467.25"}, {9, "$578.25"}, {0, "$1,039.25"}};
        for (auto it = copies.begin(); it != copies.end(); ++it)
            QCOMPARE(Form1().lblBRTotal[it.key()]->caption(), QString::fromLatin1(it.value()));
        // Every room's total must equal its own copy, whatever the order of the copy labels.
        for (int r = 0; r < 6; ++r)
            QCOMPARE(total(r), copy(r));
        // The six copies add up to 3070.50, and 10% of that is the $307.05 contingency.
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$3,070.50"));
        QCOMPARE(Form1().txtContingency->text(), QStringLiteral("$307.05"));
        QCOMPARE(vars().BedroomDays, 3.5);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("3.5"));
    }

    // A tick copies the price list's text as it stands; clearing it writes
    // the line's own cleared text; the room total follows the box.
    void tickLinesCopyThePriceListText_data() {
        // line is the check's member name, cleared is the text that unticking writes, and counted
        // tells whether the amount is multiplied by a count, which is 2 here.
        QTest::addColumn<QString>("line");
        QTest::addColumn<QString>("cleared");
        QTest::addColumn<bool>("counted");
        QTest::newRow("ceiling fan") << "chkBRCeilingFan"
                                     << "$0.00" << false;
        QTest::newRow("doors") << "chkBRDoor"
                               << "$0.00" << true;
        QTest::newRow("lights") << "chkBRLight"
                                << "$0.00" << true;
        QTest::newRow("paint doors") << "chkBRPaintDoors"
                                     << "0.00" << false;
        QTest::newRow("wallpaper") << "chkBRRemWallpaper"
                                   << "0.00" << false;
    }
    void tickLinesCopyThePriceListText() {
        QFETCH(QString, line);
        QFETCH(QString, cleared);
        QFETCH(bool, counted);
        // Bedroom 4 is room 2, whose copy is lblBRTotal[8].
        const int r = 2; // "Bedroom 4"
        const SingleRoomControls& c = page(r);
        // rows points to one of the pricing form's arrays of price boxes, and row is the element
        // that the tick copies.
        struct Row {
            CheckBox* check;
            TextBox* box;
            ControlArray<TextBox> frmPricingForm::*rows;
            int row;
        };
        // The fan, doors and lights take rows 0 to 2 of the bedroom price list, and painting doors
        // and removing wallpaper take rows 11 and 10 of the global list.
        const QMap<QString, Row> rows = {
            {"chkBRCeilingFan", {c.extraChecks[0], c.extraBoxes[0], &frmPricingForm::txtBedrooms, 0}},
            {"chkBRDoor", {c.chkDoors, c.doorCost, &frmPricingForm::txtBedrooms, 1}},
            {"chkBRLight", {c.chkLights, c.lightCost, &frmPricingForm::txtBedrooms, 2}},
            {"chkBRPaintDoors", {c.chkPaintDoors, c.paintDoors, &frmPricingForm::txtGlobal, 11}},
            {"chkBRRemWallpaper", {c.chkWallpaper, c.wallpaper, &frmPricingForm::txtGlobal, 10}},
        };
        const Row l = rows.value(line);
        // Checks that the check named in the data is the room-indexed member of room 2.
        QCOMPARE(static_cast<QWidget*>(l.check), control(line.toLatin1().constData(), r));
        // Two doors and two lights, so the counted lines double: 75 becomes $150.00.
        c.doorCount->setText(QStringLiteral("2"));
        c.lightCount->setText(QStringLiteral("2"));
        // The price row holds "75" before the tick, and the box gets exactly "75", not "75.00".
        setPrice(l.rows, l.row, QStringLiteral("75"));
        l.check->setValue(CheckBox::Checked);
        QCOMPARE(l.box->text(), QStringLiteral("75"));
        QCOMPARE(total(r), counted ? QStringLiteral("$150.00") : QStringLiteral("$75.00"));
        QCOMPARE(Form1().lblBRTotal[8]->caption(), total(r));
        // An amount typed over the ticked price counts as typed.
        l.box->setText(QStringLiteral("80"));
        QCOMPARE(total(r), counted ? QStringLiteral("$160.00") : QStringLiteral("$80.00"));
        // Unticking writes "$0.00" for the fan, doors and lights, and "0.00" for painting doors
        // and wallpaper; either way the room total goes back to $0.00.
        l.check->setValue(CheckBox::Unchecked);
        QCOMPARE(l.box->text(), cleared);
        QCOMPARE(total(r), QStringLiteral("$0.00"));
        // A typed amount counts without the tick.
        l.box->setText(QStringLiteral("5"));
        QCOMPARE(total(r), counted ? QStringLiteral("$10.00") : QStringLiteral("$5.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Every amount box of a page is a term once, the windows and blinds in
    // the order of their indices rather than of their captions.
    void termsOfAPage_data() { tabRows(); }
    void termsOfAPage() {
        QFETCH(int, tab);
        const int r = kRoomOfTab[tab];
        const SingleRoomControls& c = page(r);
        // The twelve fixed boxes plus every finishing total each get a distinct power of two (1,
        // 2, 4 and so on), so a box missed or counted twice changes the sum; powers of two add
        // exactly in a double.
        QList<TextBox*> terms = {c.windows[0], c.windows[1], c.windows[2], c.windows[3],
                                 c.blinds[0],  c.blinds[1],  c.blinds[2],  c.blinds[3],
                                 c.paintDoors, c.wallpaper,  c.miscExp,    c.extraBoxes[0]};
        for (TextBox* t : c.finishTotal)
            terms << t;
        double expected = 0;
        double amount = 1;
        for (TextBox* t : terms) {
            t->setText(QString::number(amount));
            expected += amount;
            amount *= 2;
        }
        // The total is expected in the form's own currency format of the exact sum.
        QCOMPARE(total(r), vb::formatCurrency(expected));
        QCOMPARE(copy(r), total(r));
        // Neither the description nor the days are terms, so 1000 in each leaves the total
        // unchanged.
        c.miscDescript->setText(QStringLiteral("1000"));
        c.days->setText(QStringLiteral("1000"));
        QCOMPARE(total(r), vb::formatCurrency(expected));
        // Zeroes every term so that the next check sees only the four windows.
        for (TextBox* t : terms)
            t->setText(QStringLiteral("0"));
        // 1E16 + 1 is 1E16 in a double: the order of addition shows. In
        // index order the window of 1 comes before the one of -1E16.
        const BedroomPage& p = *bedroomByTab(tab);
        // Sorts a copy of the page's window indices into index order; on the Master Bedroom the
        // captions run 16, 19, 18, 17 and the sorted copy is 16, 17, 18, 19.
        std::array<int, 4> byIndex = p.windows;
        std::sort(byIndex.begin(), byIndex.end());
        // Added by index, 1E16 + 1 rounds back to 1E16 and then cancels, giving 0; added by
        // caption on the Master Bedroom, 1E16 and -1E16 would cancel first and the 1 would survive
        // as $1.00.
        box("txtBRWindowCost", byIndex[0])->setText(QStringLiteral("1E16"));
        box("txtBRWindowCost", byIndex[1])->setText(QStringLiteral("1"));
        box("txtBRWindowCost", byIndex[2])->setText(QStringLiteral("0"));
        box("txtBRWindowCost", byIndex[3])->setText(QStringLiteral("-1E16"));
        QCOMPARE(total(r), QStringLiteral("$0.00"));
        // With the windows cancelling to 0 by themselves, the blinds' 1 survives only if it is
        // added after all four windows; added between 1E16 and -1E16 it would be lost.
        box("txtBRWindowCost", byIndex[1])->setText(QStringLiteral("0"));
        box("txtBRWindowBlindsCost", byIndex[0])->setText(QStringLiteral("1"));
        QCOMPARE(total(r), QStringLiteral("$1.00")); // the blinds come after the windows
    }

    // The arrows of a page step that page's element of the price arrays,
    // its label and its lines, and nothing of the other pages; the next
    // hand-over puts every label back.
    void arrowsStepTheirPageOnly_data() { tabRows(); }
    void arrowsStepTheirPageOnly() {
        QFETCH(int, tab);
        const int r = kRoomOfTab[tab];
        const SingleRoomControls& c = page(r);
        // 2 gallons, 4 square feet and 2 feet of each moulding give each arrow a line to move.
        c.gallons->setText(QStringLiteral("2"));
        c.floorArea->setText(QStringLiteral("4"));
        for (TextBox* length : c.mouldingLength)
            length->setText(QStringLiteral("2"));
        const Snapshot before = snapshot();
        // One step down moves the paint price by 0.25, from 24 to 23.75, and the paint line
        // becomes 2 × 23.75 = 47.50.
        c.paintArrows->onDownClick();
        QCOMPARE(c.paintPrice->caption(), QStringLiteral("23.75"));
        QCOMPARE(c.paintCost->text(), QStringLiteral("47.50"));
        // No floor chosen yet: the floor steps from 0.
        c.floorArrows->onDownClick();
        // Stepping from 0 goes negative, -0.25, and 4 square feet then cost -1.00.
        QCOMPARE(c.floorPrice->caption(), QStringLiteral("-0.25"));
        QCOMPARE(c.floorTotal->text(), QStringLiteral("-1.00"));
        for (UpDown* u : c.mouldingArrows)
            u->onUpClick();
        // Each moulding price rises by 0.25, so the lines become 2 × 0.75, 2 × 4.25 and 2 × 2.50.
        QCOMPARE(c.mouldingPrice[0]->caption(), QStringLiteral("0.75"));
        QCOMPARE(c.mouldingPrice[1]->caption(), QStringLiteral("4.25"));
        QCOMPARE(c.mouldingPrice[2]->caption(), QStringLiteral("2.50"));
        // 47.50 - 1 + 1.50 + 8.50 + 5
        QCOMPARE(total(r), QStringLiteral("$61.50"));
        QCOMPARE(copy(r), QStringLiteral("$61.50"));
        // The price arrays are indexed by room, not by tab; only element r may have moved.
        const Variables& v = vars();
        for (int other = 0; other < 6; ++other) {
            const auto i = std::size_t(other);
            const bool mine = other == r;
            QCOMPARE(v.BRPaintPrice[i], mine ? 23.75 : 24.0);
            QCOMPARE(v.BRFloorPrice[i], mine ? -0.25 : 0.0);
            QCOMPARE(v.BRBaseboardPrice[i], mine ? 0.75 : 0.5);
            QCOMPARE(v.BRCrownPrice[i], mine ? 4.25 : 4.0);
            QCOMPARE(v.BRChairPrice[i], mine ? 2.5 : 2.25);
            if (mine)
                continue;
            // Other rooms keep their totals, their calculation counts and their paint label at
            // 24.00.
            QCOMPARE(total(other), before.totals[other]);
            QCOMPARE(w().lines().calculations(other), before.calculations[other]);
            QCOMPARE(page(other).paintPrice->caption(), QStringLiteral("24.00"));
        }
        // The hand-over puts the price list's prices back on all six pages;
        // the paint line keeps its amount until the gallons change.
        setPrice(&frmPricingForm::txtGlobal, 5, QStringLiteral("30"));
        Form1().SetVariables();
        for (int other = 0; other < 6; ++other) {
            QCOMPARE(w().lblBRPaintCost[other]->caption(), QStringLiteral("30.00"));
            // The hand-over also undoes this page's moulding steps, putting the labels back to
            // 0.5, 4 and 2.25.
            QCOMPARE(w().lblBRBaseboardCost[other]->caption(), QStringLiteral("0.5"));
            QCOMPARE(w().lblBRCrownCost[other]->caption(), QStringLiteral("4"));
            QCOMPARE(w().lblBRChairCost[other]->caption(), QStringLiteral("2.25"));
            QCOMPARE(vars().BRPaintPrice[std::size_t(other)], 30.0);
        }
        QCOMPARE(c.floorPrice->caption(), QStringLiteral("-0.25")); // floors are not handed over
        // The paint line still holds 23.75 × 2, because it is only recomputed when the gallons
        // change.
        QCOMPARE(c.paintCost->text(), QStringLiteral("47.50"));
        // 47.50 - 1 + 1 + 8 + 4.50
        QCOMPARE(total(r), QStringLiteral("$60.00"));
        QCOMPARE(copy(r), QStringLiteral("$60.00"));
        QVERIFY(env().ui.messages().isEmpty());
    }

    // Texts nothing validates count 0 or leave the price as it was.
    void unreadableTextsCountNothing() {
        const SingleRoomControls& office = page(5);
        // 2 switches at 5 is $10.00 on the Office.
        office.finishCount[std::size_t(Finish::Switches)]->setText(QStringLiteral("2"));
        QCOMPARE(total(5), QStringLiteral("$10.00"));
        // An unreadable count prices the line at 0.00 and removes it from the total.
        office.finishCount[std::size_t(Finish::Switches)]->setText(QStringLiteral("a few"));
        QCOMPARE(office.finishTotal[std::size_t(Finish::Switches)]->text(), QStringLiteral("0.00"));
        QCOMPARE(total(5), QStringLiteral("$0.00"));
        // Emptied, the count box shows "0".
        office.finishCount[std::size_t(Finish::Switches)]->setText(QString());
        QCOMPARE(office.finishCount[std::size_t(Finish::Switches)]->text(), QStringLiteral("0"));
        // A price row holding "." prices the count at 0 and a floor at 0.
        setPrice(&frmPricingForm::txtGlobal, 13, QStringLiteral("."));
        box("txtBRNumOutletCovers", 0)->setText(QStringLiteral("3"));
        QCOMPARE(box("txtBRTotalOutletCovers", 0)->text(), QStringLiteral("0.00"));
        // A "." in row 0 is copied verbatim to the laminate price label, while the floor line and
        // the room's price array read it as 0.
        setPrice(&frmPricingForm::txtGlobal, 0, QStringLiteral("."));
        const SingleRoomControls& master = page(4);
        master.floorArea->setText(QStringLiteral("10"));
        master.floorOptions[1]->setValue(true); // laminate, optBRFloor(12)
        QCOMPARE(master.floorPrice->caption(), QStringLiteral("."));
        QCOMPARE(master.floorTotal->text(), QStringLiteral("0.00"));
        QCOMPARE(vars().BRFloorPrice[4], 0.0);
        // An arrow step without a reading steps nothing and calculates nothing.
        master.floorArrows->onUpClick();
        // The "." on the label reads as 0 for the step, so one click up gives 0.25 while the
        // increment box is still untouched.
        QCOMPARE(master.floorPrice->caption(), QStringLiteral("0.25"));
        // With a "." increment, later clicks change neither the label nor the room's calculation
        // count, on the floor arrows and on the paint arrows alike.
        frmPricing().txtUDIncrement->setText(QStringLiteral("."));
        const long calculations = w().lines().calculations(4);
        master.floorArrows->onUpClick();
        master.paintArrows->onDownClick();
        QCOMPARE(master.floorPrice->caption(), QStringLiteral("0.25"));
        QCOMPARE(w().lines().calculations(4), calculations);
        // The ceiling fan's price row as text: a lone "." is refused by the box.
        setPrice(&frmPricingForm::txtBedrooms, 0, QStringLiteral("."));
        master.extraChecks[0]->setValue(CheckBox::Checked);
        QCOMPARE(master.extraBoxes[0]->text(), QStringLiteral("0"));
        QCOMPARE(env().ui.messages(), QStringList{kMessage});
        env().ui.clear();
        // After all of this, the Master Bedroom's total is still a money value.
        QVERIFY(money(total(4)));
    }

    // Validated boxes of every page refuse with the message and "0"; the
    // empty text and a lone "$" in a cost box pass as "0" silently.
    void textsTheBoxesRefuseOrPass_data() {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QString>("name");
        // paged means the box is indexed by tab, as txtMiscExp and txtDays are; otherwise it is
        // indexed by room.
        QTest::addColumn<bool>("paged"); // by tab rather than by room
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("after");
        QTest::addColumn<bool>("message");
        struct Case {
            const char* name;
            bool paged;
            const char* text;
            const char* after;
            bool message;
        };
        // The empty text passes as "0" silently; "$" passes silently in cost boxes but is refused
        // in a length and in the days; "." waits in the days but is refused elsewhere; "1,500",
        // "-50" and "a few" are kept without a message.
        const Case cases[] = {
            {"txtBRFloorSF", false, "", "0", false},
            {"txtBRPaintSF", false, "", "0", false},
            {"txtBRCeilingFanTotal", false, "$", "0", false},
            {"txtBRDoorCost", false, "", "0", false},
            {"txtMiscExp", true, "$", "0", false},
            {"txtTotalBRCaulk", true, "$", "0", false},
            {"txtBRCrownLF", false, "$", "0", true},
            {"txtNumBRDoors", false, ".", "0", true},
            {"txtBRPaintDoors", false, ".", "0", true},
            {"txtBRCeilingFanTotal", false, "fan", "0", true},
            {"txtBRRemWallpaper", false, "-", "0", true},
            {"txtDays", true, "$", "0", true},
            {"txtDays", true, ".", ".", false},
            {"txtNumBRLights", false, "1,500", "1,500", false},
            {"txtMiscExp", true, "-50", "-50", false},
            {"txtBRNumOutlets", true, "a few", "a few", false},
            {"txtBRNumOutlets", true, "", "0", false},
        };
        // Each case runs on tab 0, the Master Bedroom, which is room 4, and on tab 5, the Office,
        // which is room 5, so both room-indexed and tab-indexed members are reached.
        for (int tab : {0, 5})
            for (const Case& k : cases)
                QTest::addRow("%s %s \"%s\"", kBedroomPages[std::size_t(tab)].caption, k.name, k.text)
                    << tab << QString::fromLatin1(k.name) << k.paged << QString::fromLatin1(k.text)
                    << QString::fromLatin1(k.after) << k.message;
        // A window box of the master bedroom and of the office, by caption.
        QTest::newRow("Master Bedroom Window 2 letters") << 0 << "txtBRWindowCost:19" << false << "abc"
                                                         << "0" << true;
        QTest::newRow("Office Blinds 4 empty") << 5 << "txtBRWindowBlindsCost:22" << false << ""
                                               << "0" << false;
    }
    void textsTheBoxesRefuseOrPass() {
        QFETCH(int, tab);
        QFETCH(QString, name);
        QFETCH(bool, paged);
        QFETCH(QString, text);
        QFETCH(QString, after);
        QFETCH(bool, message);
        const int r = kRoomOfTab[tab];
        const QStringList parts = name.split(QLatin1Char(':'));
        // An explicit member index comes first; otherwise tab-indexed boxes use the tab and all
        // others use the room.
        const int index = parts.size() > 1 ? parts[1].toInt() : paged ? tab : r;
        TextBox* b = box(parts[0].toLatin1().constData(), index);
        // Writing 5 first makes the test text a real change from the box's value; clearing
        // afterwards keeps any message from that 5 out of the comparison.
        b->setText(QStringLiteral("5"));
        env().ui.clear();
        b->setText(text);
        QCOMPARE(b->text(), after);
        QCOMPARE(env().ui.messages(), message ? QStringList{kMessage} : QStringList{});
        // Whatever the box did, the room total must still be money and must equal its copy.
        QVERIFY(money(total(r)));
        QCOMPARE(copy(r), total(r));
        if (parts[0] == QLatin1String("txtDays"))
            QCOMPARE(vars().BedroomDays, after == QLatin1String(".") ? 5.0 : 0.0);
        // No other room may be touched by the edit.
        for (int other = 0; other < 6; ++other)
            if (other != r)
                QCOMPARE(total(other), QStringLiteral("$0.00"));
    }

    // Leaving the window, blinds, fan, door and light cost boxes writes the
    // line format; the other amounts keep their text.
    void costBoxesReformatOnLeaving() {
        // Opens the room and turns to tab 5, so that the Office's boxes can take focus.
        QVERIFY(test::openRoomFromTab(QStringLiteral("Bedrooms")));
        const SingleRoomControls& office = page(5);
        w().SSTab1->setTab(5);
        // Nine boxes get 12.5: the five cost boxes expected to reformat, and four amounts expected
        // to keep their text.
        for (TextBox* b :
             {office.windows[0], office.blinds[3], office.extraBoxes[0], office.doorCost, office.lightCost,
              office.miscExp, office.paintDoors, office.wallpaper, office.finishTotal[0]})
            b->setText(QStringLiteral("12.5"));
        // Focuses each box in turn, ending on the days box, so that each of the nine loses focus
        // once.
        for (TextBox* b :
             {office.windows[0], office.blinds[3], office.extraBoxes[0], office.doorCost, office.lightCost,
              office.miscExp, office.paintDoors, office.wallpaper, office.finishTotal[0], office.days}) {
            test::focus(b);
        }
        for (TextBox* b :
             {office.windows[0], office.blinds[3], office.extraBoxes[0], office.doorCost, office.lightCost})
            QCOMPARE(b->text(), QStringLiteral("12.50"));
        for (TextBox* b : {office.miscExp, office.paintDoors, office.wallpaper, office.finishTotal[0]})
            QCOMPARE(b->text(), QStringLiteral("12.5"));
        // Seven amounts; the door and light costs count nothing without a count.
        QCOMPARE(total(5), QStringLiteral("$87.50"));
    }

    // A line total of the moulding takes what the user types until the room
    // is calculated again.
    void mouldingTotalsTakeTypingUntilTheNextCalculation() {
        // Bedroom 4 is room 2; 10 feet of baseboard at 0.5 gives 5.00.
        const SingleRoomControls& c = page(2);
        c.mouldingLength[0]->setText(QStringLiteral("10"));
        QCOMPARE(c.mouldingTotal[0]->text(), QStringLiteral("5.00"));
        // The box takes the 99, but the total still counts 5.00, the line's calculated amount.
        c.mouldingTotal[0]->setText(QStringLiteral("99"));
        QCOMPARE(total(2), QStringLiteral("$5.00"));
        // Any other edit recalculates the room, writing 5.00 back into the moulding total and
        // giving 5 + 1 = $6.00.
        c.windows[0]->setText(QStringLiteral("1"));
        QCOMPARE(c.mouldingTotal[0]->text(), QStringLiteral("5.00"));
        QCOMPARE(total(2), QStringLiteral("$6.00"));
    }

    // A term that overflows leaves that bedroom's total, its copy and the
    // grand totals as they were; the error is logged at the event.
    void overflowKeepsTheLastTotals() {
        QVERIFY(test::openRoomFromTab(QStringLiteral("Bedrooms")));
        // Bedroom 2, room 0, gets 25, so the rehab total is not merely the Master Bedroom's total.
        page(0).windows[0]->setText(QStringLiteral("25"));
        // Window 1 and Window 2 of the Master Bedroom are members 16 and 19.
        TextBox* first = box("txtBRWindowCost", 16);
        TextBox* second = box("txtBRWindowCost", 19);
        // 1.5E308 alone fits in a double; a second 1.5E308 takes the sum past the largest double,
        // about 1.8E308.
        first->setText(QStringLiteral("1.5E308"));
        const QString before = total(4);
        const QString rehab = Form1().lblRehabTotal->caption();
        QVERIFY(money(before));
        // Selecting everything and inserting replaces the text in one step, as a paste would.
        test::focus(second);
        second->selectAll();
        second->insert(QStringLiteral("1.5E308")); // as a paste
        // At least one failure is recorded, with exactly one overflow message for each.
        QVERIFY(!env().failures.isEmpty());
        QCOMPARE(env().ui.messages(), QStringList(env().failures.size(), kOverflow));
        // The bedroom's total, its copy and the rehab total keep the values they had before the
        // paste.
        QCOMPARE(total(4), before);
        QCOMPARE(copy(4), before);
        QCOMPARE(Form1().lblRehabTotal->caption(), rehab);
        // Bedroom 2 keeps its own $25.00.
        QCOMPARE(total(0), QStringLiteral("$25.00"));
        // Clears failures and messages so that the next edits start from none.
        env().failures.clear();
        env().ui.clear();
        // Back to one 1.5E308 term, the total is money again.
        second->setText(QStringLiteral("0"));
        QVERIFY(money(total(4)));
        // With both windows at 0, the rehab total is Bedroom 2's 25 alone.
        first->setText(QStringLiteral("0"));
        QCOMPARE(total(4), QStringLiteral("$0.00"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$25.00"));
    }

    // No text, typed or written by code, into any box of the six pages ends
    // the program or leaves a total that is not money.
    void noTextEndsTheProgram() {
        const QList<TextBox*> boxes = w().findChildren<TextBox*>();
        // Forty text boxes on each of the six pages.
        QCOMPARE(boxes.size(), 6 * 40);
        // After each text, the callback compares every room's total with its copy and returns the
        // first description of a wrong pair; an empty string means all six were in order.
        const QString wrong = test::everyTextInEveryBox(boxes, []() -> QString {
            for (int r = 0; r < 6; ++r)
                if (const QString room = test::totalWrong(total(r), copy(r)); !room.isEmpty())
                    return room;
            return QString();
        });
        QVERIFY2(wrong.isEmpty(), qPrintable(wrong));
        // Besides the totals, no text may have ended the program.
        QVERIFY(!programEnded());
    }

    // The user opens the bedrooms, turns to a page and prices it with the
    // mouse and the keyboard; the Tab key follows the captions.
    void userPricesTheMasterBedroom() {
        QVERIFY(test::openRoomFromTab(QStringLiteral("Bedrooms")));
        TabbedPages* tabs = w().SSTab1;
        QTabBar* bar = tabs->findChild<QTabBar*>();
        // Real mouse clicks on the tab bar turn to the Office and back to the Master Bedroom.
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(5).center());
        QCOMPARE(tabs->tab(), 5);
        QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
        QCOMPARE(tabs->tab(), 0);
        const SingleRoomControls& c = page(4);
        using test::click;
        using test::focus;
        using test::retype;
        // floorOptions[0] is carpet, which on this page is optBRFloor(13), priced at 2.20.
        click(c.floorOptions[0]); // carpet, optBRFloor(13)
        QVERIFY(qobject_cast<OptionButton*>(control("optBRFloor", 13))->value());
        QCOMPARE(c.floorPrice->caption(), QStringLiteral("2.20"));
        focus(c.floorArea);
        // 100 square feet × 2.20 = $220.00.
        retype(c.floorArea, QStringLiteral("100"));
        QCOMPARE(total(4), QStringLiteral("$220.00"));
        // Window 1 is member 16, Window 2 member 19.
        QTest::keyClick(c.floorArea, Qt::Key_Tab);
        // Tab goes from the floor area to Window 1, member 16.
        QCOMPARE(activeControl(), control("txtBRWindowCost", 16));
        QTest::keyClicks(c.windows[0], QStringLiteral("80"));
        QTest::keyClick(c.windows[0], Qt::Key_Tab);
        // Leaving the window box with Tab reformats the 80 to 80.00.
        QCOMPARE(c.windows[0]->text(), QStringLiteral("80.00"));
        // Tab goes from a window to its own blinds, then to Window 2, member 19: the order follows
        // the captions, not the indices.
        QCOMPARE(activeControl(), control("txtBRWindowBlindsCost", 16));
        QTest::keyClick(c.blinds[0], Qt::Key_Tab);
        QCOMPARE(activeControl(), control("txtBRWindowCost", 19));
        // From the last blinds to the fan, its box, then the lights.
        focus(c.blinds[3]);
        QTest::keyClick(c.blinds[3], Qt::Key_Tab);
        // From the last blinds, Tab reaches the ceiling fan check.
        QCOMPARE(activeControl(), static_cast<QWidget*>(c.extraChecks[0]));
        // Space ticks the fan, which fills its box with 100.00.
        QTest::keyClick(c.extraChecks[0], Qt::Key_Space);
        QCOMPARE(c.extraBoxes[0]->text(), QStringLiteral("100.00"));
        QTest::keyClick(c.extraChecks[0], Qt::Key_Tab);
        QCOMPARE(activeControl(), static_cast<QWidget*>(c.extraBoxes[0]));
        QTest::keyClick(c.extraBoxes[0], Qt::Key_Tab);
        // After the fan's box, Tab goes to the lights check.
        QCOMPARE(activeControl(), static_cast<QWidget*>(c.chkLights));
        // The moulding lengths follow one another; their totals are skipped.
        focus(c.mouldingLength[0]);
        retype(c.mouldingLength[0], QStringLiteral("12"));
        QTest::keyClick(c.mouldingLength[0], Qt::Key_Tab);
        // Tab goes from the baseboard length straight to the crown length, skipping the baseboard
        // total.
        QCOMPARE(activeControl(), static_cast<QWidget*>(c.mouldingLength[1]));
        // One click on the up button moves the baseboard price from 0.5 to 0.75, and 12 feet ×
        // 0.75 = 9.00.
        QTest::mouseClick(c.mouldingArrows[0]->upButton(), Qt::LeftButton);
        QCOMPARE(c.mouldingPrice[0]->caption(), QStringLiteral("0.75"));
        QCOMPARE(c.mouldingTotal[0]->text(), QStringLiteral("9.00"));
        // The tab-indexed outlets box 0 is on this page; 2 outlets at 5 add 10.
        focus(box("txtBRNumOutlets", 0));
        retype(box("txtBRNumOutlets", 0), QStringLiteral("2"));
        // 220 + 80 + 100 + 9 + 10
        QCOMPARE(total(4), QStringLiteral("$419.00"));
        QCOMPARE(Form1().lblBRTotal[5]->caption(), QStringLiteral("$419.00"));
        QCOMPARE(Form1().lblRehabTotal->caption(), QStringLiteral("$419.00"));
        focus(c.days);
        // Focusing the days box selects its "0", so the typed ".5" replaces it and the days become
        // 0.5.
        QCOMPARE(c.days->selectedText(), QStringLiteral("0"));
        QTest::keyClicks(c.days, QStringLiteral(".5"));
        QCOMPARE(vars().BedroomDays, 0.5);
        QCOMPARE(Form1().txtTotalDays->text(), QStringLiteral("0.5"));
        QVERIFY(env().ui.messages().isEmpty());
    }
};

RZ_TEST_MAIN(BedroomTest)
#include "tst_bedroom.moc"
