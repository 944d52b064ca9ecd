/*
 * Builds the bathrooms window as four tab pages, one per bathroom, and prices each bathroom line
 * by line. Each page gets the same controls: accessories, floor, moulding, doors, lights, windows
 * and blinds, paint, finishing touches, a miscellaneous expense, days and a total. buildPage
 * stores every control at the bathroom's index in the form's shared control arrays; window and
 * blind boxes are the exception and go two per bathroom. declareLines then names those controls to
 * lines_ (initial texts, ticks, priced lines, counts, floor choices, days and the sum) and calls
 * build once at the end. The per-bathroom procedures only pass a bathroom index on to lines_.
 */
#include "rooms/bath.h"

#include "app/form1.h"
#include "app/variables.h"
#include "prices/pricelist.h"
#include "rooms/layout.h"
#include "rooms/roomwindow.h"

#include <QFont>
#include <QTabBar>

namespace rarizarez {

using namespace rooms;

namespace {

// Index maps: one member per bathroom, and the windows and blinds by pairs.
enum Map { PerBath = 0, WindowPairs = 1 };

// The tab row sits above the pages; the page layout is measured from the
// tab control's top, so the pages' contents move up by its height.
constexpr int kTabRow = 375;

// These three tables and the two member-pointer tables below share one index, the bathroom, so
// page i gets its own caption, floor option array and total label.
const char* const kPageCaptions[4] = {"Master Bathroom", "Bathroom 2", "Bathroom 3", "Bathroom 4"};
// Each bathroom's floor options form a separate control array under one of these names;
// declareLines turns each name into four option names with controlName(name, 0..3).
const char* const kFloorArrays[4] = {"optBathFloor", "optBath2Floor", "optBath3Floor", "optBath4Floor"};
// Each bathroom's total lives alone at index 0 of its own label array, set at the end of
// buildPage.
const char* const kTotalNames[4] = {"lblBath1Total", "lblBath2Total", "lblBath3Total", "lblBath4Total"};
// Floor names as the choices pass them, in the order of their price rows.
const char* const kFloors[4] = {"laminate", "hardwood", "tile", "linolium"};

// Member pointers let buildPage fill the floor option array of bathroom i without a switch on i.
ControlArray<OptionButton> frmBathForm::*const kFloorOptions[4] = {
    &frmBathForm::optBathFloor, &frmBathForm::optBath2Floor, &frmBathForm::optBath3Floor,
    &frmBathForm::optBath4Floor};
// Same use as kFloorOptions, for the four total label arrays.
ControlArray<Label> frmBathForm::*const kTotals[4] = {&frmBathForm::lblBath1Total, &frmBathForm::lblBath2Total,
                                                     &frmBathForm::lblBath3Total, &frmBathForm::lblBath4Total};

// Tool tips shared by many boxes. The auto tip goes on the accessory boxes that ticking fills from
// the price list.
const QString kAutoTip = QStringLiteral("Auto filled, you can also manually enter the price");
const QString kCostTip = QStringLiteral("Enter the cost if needed");
const QString kLinearTip = QStringLiteral("You can change the cost per linear foot here");

// Both wrap a row of a price array as a callable that the lines call for its text. The row numbers
// passed in are price list rows, not positions on the page.
std::function<QString()> bathRow(int i) { return priceText(PriceArray::Bath, i); }
std::function<QString()> globalRow(int i) { return priceText(PriceArray::Global, i); }

// Stores the new control at index in the array and hands it back, so creating, storing and locking
// can be chained, as in locked(put(...), false).
template <class T> T* put(ControlArray<T>& array, int index, T* member) {
    array.set(index, member);
    return member;
}

using Boxes = ControlArray<TextBox> frmBathForm::*;
using Checks = ControlArray<CheckBox> frmBathForm::*;
using Labels = ControlArray<Label> frmBathForm::*;
using Arrows = ControlArray<UpDown> frmBathForm::*;

} // namespace

// Builds all four pages before declareLines runs, because the lines refer to the controls by the
// names given to them while building.
frmBathForm::frmBathForm() : Form(QStringLiteral("frmBath"), Kind::MdiChild) {
    setCaption(QStringLiteral("Zoved Edidez - Bathrooms"));
    setClientSizeTw(11220, 8070);
    closeBoxHides = true;
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);
    setFont(boldFont("Arial", 8.25));

    // The tab control covers nearly the whole client area; every page's contents are placed
    // relative to it.
    SSTab1 = new TabbedPages(this, QStringLiteral("SSTab1"));
    placeTw(SSTab1, 60, 45, 11115, 7950);
    // The tab captions get a larger font than the window's. The bar is looked up as a child, so
    // the font step is skipped if none is found.
    if (auto* tabs = SSTab1->findChild<QTabBar*>())
        tabs->setFont(boldFont("Arial", 9.75));
    // Pages are added in bathroom order, so tab k shows the controls stored at index k.
    for (int i = 0; i < 4; ++i)
        buildPage(i);
    SSTab1->setTab(0);
    declareLines();
}

// ---------------------------------------------------------------- one page, built for each bathroom
void frmBathForm::buildPage(int i) {
    // Builds the controls of bathroom i on a new page of SSTab1 and stores each one at i (or at
    // 2*i+slot for windows) in the form's arrays.
    QWidget* page = SSTab1->addPage(QString::fromLatin1(kPageCaptions[i]));
    page->setAutoFillBackground(true);
    // Every top passed for the page itself is shifted by top0. For example, the accessories frame
    // at 465 lands at 90 and the border shape at 30.
    const int top0 = -kTabRow;
    placeTw(new Shape(page, QString()), 90, 405 + top0, 10890, 7470);

    // "Accessories": twelve tick lines.
    struct Accessory {
        Checks check;
        const char* checkName;
        const char* caption;
        const char* tip;
        Boxes box;
        const char* boxName;
    };
    // Row order sets the vertical order: row r sits at 555 + 285*r. Replace Sink, the twelfth row,
    // is at 555 + 11*285 = 3690, inside the frame's 4035 height.
    static const Accessory accessories[] = {
        {&frmBathForm::chkToilet, "chkToilet", "Toilet", "Check if you need to add a new toilet",
         &frmBathForm::txtToiletCost, "txtToiletCost"},
        {&frmBathForm::chkVanityTop, "chkVanityTop", "Vanity Top", "Check if you need to add a new vanity top",
         &frmBathForm::txtVanityTopCost, "txtVanityTopCost"},
        {&frmBathForm::chkVanity, "chkVanity", "Vanity", "Check if you need to add a new vanity",
         &frmBathForm::txtVanityCost, "txtVanityCost"},
        {&frmBathForm::chkTub, "chkTub", "Tub", "New Tub or re-tile tub", &frmBathForm::txtTubCost, "txtTubCost"},
        {&frmBathForm::chkShower, "chkShower", "Shower", "Check if you need to add a new shower or tile the shower",
         &frmBathForm::txtShowerCost, "txtShowerCost"},
        {&frmBathForm::chkSinkFaucet, "chkSinkFaucet", "Sink Fixtures",
         "Check if you need to add a new faucet for the sink", &frmBathForm::txtSinkFaucet, "txtSinkFaucet"},
        {&frmBathForm::chkTubFaucet, "chkTubFaucet", "Tub Fixtures", "Check if you need to add a new faucet for the tub",
         &frmBathForm::txtTubFaucet, "txtTubFaucet"},
        {&frmBathForm::chkShowerHead, "chkShowerHead", "Shower Head", "Check if you need to add a new shower head",
         &frmBathForm::txtShowerHead, "txtShowerHead"},
        {&frmBathForm::chkTowelRack, "chkTowelRack", "Towel Rack", "Check if you need to add a new towel rack",
         &frmBathForm::txtTowelRack, "txtTowelRack"},
        {&frmBathForm::chkMirror, "chkMirror", "Mirror", "Check if you need to add a new mirror",
         &frmBathForm::txtMirror, "txtMirror"},
        {&frmBathForm::chkMedCab, "chkMedCab", "Medicine Cabinet", "Check if you need to add a new medicine cabinet",
         &frmBathForm::txtMedCab, "txtMedCab"},
        {&frmBathForm::chkSink, "chkSink", "Replace Sink", "Check if you need to add a new sink", &frmBathForm::txtSink,
         "txtSink"},
    };
    Frame* acc = frame(page, "", "Accessories", 180, 465 + top0, 3045, 4035);
    text(acc, QStringLiteral("Cost"), 1850, 285, 1050)->setAlignment(Qt::AlignCenter);
    int row = 0;
    for (const Accessory& a : accessories) {
        const int top = 555 + row++ * 285;
        // The check and its cost box both go to index i. The box sits 15 higher so the two line
        // up.
        put(this->*a.check, i, check(acc, a.checkName, a.caption, 120, top, 1700, QString::fromLatin1(a.tip), i));
        put(this->*a.box, i, box(acc, a.boxName, 1850, top - 15, 1050, kAutoTip, i));
    }

    // "Floor": this bathroom's own choice, square feet, price and total.
    Frame* floor = frame(page, "", "Floor", 180, 4725 + top0, 1800, 2430);
    // Option k of bathroom i goes to index k of that bathroom's own array. Tile, for example, is k
    // = 2 at top 330 + 2*240 = 810.
    const char* floorCaptions[] = {"Laminate", "Hardwood", "Tile", "Linolium"};
    for (int k = 0; k < 4; ++k) {
        auto* o = new OptionButton(floor, QString::fromLatin1(kFloorArrays[i]), k, QString::fromLatin1(floorCaptions[k]));
        placeTw(o, 150, 330 + k * 240, 1500, 255);
        o->setToolTip(QStringLiteral("Choose the type of flooring"));
        put(this->*kFloorOptions[i], k, o);
    }
    text(floor, QStringLiteral("Sq Feet"), 120, 1320, 750)->setAlignment(Qt::AlignCenter);
    put(txtBathFloorSF, i, box(floor, "txtBathFloorSF", 120, 1560, 750, QStringLiteral("How many square feet is the floor"), i));
    text(floor, QStringLiteral("Cost/SF"), 930, 1320, 750)->setAlignment(Qt::AlignCenter);
    // The floor's unit price box has no tip. It is left-aligned and painted on the window's grey,
    // unlike the other cost boxes.
    TextBox* floorCost = put(txtBathFloorCost, i, box(floor, "txtBathFloorCost", 930, 1560, 750, {}, i));
    floorCost->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    QPalette onGrey = floorCost->palette();
    onGrey.setColor(QPalette::Base, QColor(224, 224, 224));
    floorCost->setPalette(onGrey);
    TextBox* floorTotal = put(txtBathFloorTotal, i,
                              box(floor, "txtBathFloorTotal", 120, 1980, 1560, QStringLiteral("The total cost of the new floor"), i));
    locked(floorTotal, false);

    // "Moulding / Doors": three measured lines, then the doors.
    struct Measured {
        const char* caption;
        Boxes length;
        const char* lengthName;
        const char* lengthTip;
        Labels price;
        const char* priceName;
        Arrows arrows;
        const char* arrowsName;
        Boxes total;
        const char* totalName;
    };
    static const Measured moulding[] = {
        {"Baseboard", &frmBathForm::txtBathBaseboardLF, "txtBathBaseboardLF",
         "How many linear feet of baseboard do you need?", &frmBathForm::lblBathBaseboardCost, "lblBathBaseboardCost",
         &frmBathForm::UDBathBaseboard, "UDBathBaseboard", &frmBathForm::txtBathBaseboardCost, "txtBathBaseboardCost"},
        {"Crown Moulding", &frmBathForm::txtBathCrownLF, "txtBathCrownLF",
         "How many linear feet of crown moulding do you need?", &frmBathForm::lblBathCrownCost, "lblBathCrownCost",
         &frmBathForm::UDBathCrown, "UDBathCrown", &frmBathForm::txtBathCrownCost, "txtBathCrownCost"},
        {"Chair", &frmBathForm::txtBathChairLF, "txtBathChairLF", "How many linear feet of Chair Moulding do you need?",
         &frmBathForm::lblBathChairCost, "lblBathChairCost", &frmBathForm::UDBathChair, "UDBathChair",
         &frmBathForm::txtBathChairCost, "txtBathChairCost"},
    };
    Frame* mould = frame(page, "", "Moulding / Doors", 3435, 465 + top0, 3945, 3210);
    row = 0;
    for (const Measured& m : moulding) {
        const int top = 570 + row++ * 780;
        text(mould, QString::fromLatin1(m.caption), 120, top - 225, 1800, 225);
        put(this->*m.length, i, box(mould, m.lengthName, 120, top, 750, QString::fromLatin1(m.lengthTip), i));
        text(mould, QStringLiteral("Linear Ft"), 120, top + 330, 1000, 210)->setAlignment(Qt::AlignCenter);
        sign(mould, "x", 930, top + 30);
        // The unit price is a label, not a box; the arrows beside it are the way its per-foot
        // price is changed, as their tip says.
        put(this->*m.price, i, unitPrice(mould, m.priceName, 1110, top, i));
        put(this->*m.arrows, i, arrows(mould, m.arrowsName, 1815, top, kLinearTip, i));
        sign(mould, "=", 2130, top + 30);
        locked(put(this->*m.total, i, box(mould, m.totalName, 2340, top, 1440, {}, i)), false);
    }

    // Doors and lights: count lines laid out alike.
    struct Counted {
        Checks check;
        const char* checkName;
        const char* caption;
        const char* checkTip;
        Boxes count;
        const char* countName;
        const char* countTip;
        Boxes price;
        const char* priceName;
        Boxes total;
        const char* totalName;
    };
    static const Counted doors = {&frmBathForm::chkBathDoor, "chkBathDoor", "Door(s)",
                                  "Check here if you will need a new door or work on existing doors",
                                  &frmBathForm::txtNumBathDoors, "txtNumBathDoors",
                                  "Enter the number of doors you need for this room", &frmBathForm::txtBathDoorCost,
                                  "txtBathDoorCost", &frmBathForm::txtBathDoorTotal, "txtBathDoorTotal"};
    static const Counted lights = {&frmBathForm::chkBathLight, "chkBathLight", "Light(s)",
                                   "Check here if you need to add lights to this room", &frmBathForm::txtNumBathLights,
                                   "txtNumBathLights", "Enter the number of lights needed for this room",
                                   &frmBathForm::txtBathLightCost, "txtBathLightCost", &frmBathForm::txtBathLightTotal,
                                   "txtBathLightTotal"};
    // Shared by the doors and lights lines. It captures i, so both land at this bathroom's index.
    // The count, price and total follow the same x and = layout as the moulding.
    auto countLine = [this, i](QWidget* parent, const Counted& c, int top) {
        put(this->*c.check, i, check(parent, c.checkName, c.caption, 120, top + 15, 1000, QString::fromLatin1(c.checkTip), i));
        put(this->*c.count, i, box(parent, c.countName, 1140, top, 500, QString::fromLatin1(c.countTip), i));
        sign(parent, "x", 1660, top + 30);
        put(this->*c.price, i, box(parent, c.priceName, 1830, top, 780, kCostTip, i));
        sign(parent, "=", 2630, top + 30);
        locked(put(this->*c.total, i, box(parent, c.totalName, 2800, top, 1000, {}, i)), false);
    };
    countLine(mould, doors, 2745);
    // Lights get a frame of their own below the moulding, but the same line layout as the doors.
    Frame* decorative = frame(page, "", "Decorative", 3450, 3795 + top0, 3930, 825);
    countLine(decorative, lights, 405);

    // "Windows / Blinds": this bathroom's two pairs.
    Frame* windows = frame(page, "", "Windows / Blinds", 3450, 4785 + top0, 3945, 1260);
    text(windows, QStringLiteral("Cost"), 1000, 285, 850)->setAlignment(Qt::AlignCenter);
    text(windows, QStringLiteral("Cost"), 2700, 285, 900)->setAlignment(Qt::AlignCenter);
    // Window and blind boxes hold two slots per bathroom in flat arrays, at member 2*i + s.
    // Bathroom i = 2, slot 1 is member 5, which matches the WindowPairs map {0, 2, 4, 6} in
    // room().
    for (int s = 0; s < 2; ++s) {
        const int top = 540 + s * 345;
        const int member = 2 * i + s;
        text(windows, QStringLiteral("Window %1").arg(s + 1), 120, top + 30, 870);
        put(txtBathWindowCost, member,
            box(windows, "txtBathWindowCost", 1000, top, 850,
                QStringLiteral("Manually enter a dollar amount for the new window"), member));
        text(windows, QStringLiteral("Blinds %1").arg(s + 1), 1950, top + 30, 740);
        put(txtBathWindowBlindsCost, member,
            box(windows, "txtBathWindowBlindsCost", 2700, top, 900,
                QStringLiteral("Manually enter a dollar amount for the new window blind"), member));
    }

    // "Paint": gallons, Paint Doors, Remove Wallpaper.
    Frame* paint = frame(page, "", "Paint", 7530, 465 + top0, 3360, 1590);
    // Despite its name, this box holds gallons, per its tip and caption; the paint line prices it
    // by the gallon.
    put(txtBathPaintSF, i,
        box(paint, "txtBathPaintSF", 120, 330, 700,
            QStringLiteral("Manually enter the number of gallons needed for this room"), i));
    text(paint, QStringLiteral("Gallons"), 120, 660, 700)->setAlignment(Qt::AlignCenter);
    sign(paint, "x", 870, 360);
    put(lblBathPaintCost, i, unitPrice(paint, "lblBathPaintCost", 1050, 330, i));
    put(UDBathPaint, i, arrows(paint, "UDBathPaint", 1755, 330, QStringLiteral("You can change the cost per gallon here"), i));
    locked(put(txtBathPaintCost, i, box(paint, "txtBathPaintCost", 2100, 330, 1100, kCostTip, i)), false);
    put(chkBathPaintDoors, i,
        check(paint, "chkBathPaintDoors", "Paint Doors", 120, 960, 1900, QStringLiteral("Do the doors need to be painted?"), i));
    put(txtBathPaintDoors, i, box(paint, "txtBathPaintDoors", 2100, 945, 1100, {}, i));
    put(chkBathRemWallpaper, i,
        check(paint, "chkBathRemWallpaper", "Remove Wallpaper", 120, 1260, 1900,
              QStringLiteral("Check here if you need to remove wallpaper"), i));
    put(txtBathRemWallpaper, i,
        box(paint, "txtBathRemWallpaper", 2100, 1245, 1100, QStringLiteral("You can manually change the price here"), i));

    // "Finishing Touch": count and total of five items.
    Frame* touch = frame(page, "", "Finishing Touch", 7845, 2775 + top0, 2715, 2850);
    // Five count and total pairs are built from the geometry and row specs given. The specs list
    // the items in the same order as members below.
    const std::vector<FinishingRow> rows = finishingRows(
        touch, {{1140, 300, 780}, 570, 420, 120, 1100, 1230, 600, 1920, 700},
        {{"Outlet Covers", "txtBathNumOutletCovers", "txtBathTotalOutletCovers"},
         {"Outlets", "txtBathNumOutlets", "txtBathTotalOutlets"},
         {"Switches", "txtBathNumSwitches", "txtBathTotalSwitches"},
         {"Switch Plates", "txtBathNumSwitchPlates", "txtBathTotalSwitchPlates"},
         {"Caulk", "txtNumBathCaulk", "txtTotalBathCaulk"}},
        kCostTip, i);
    // Row r's count and total are stored under pair r, so this table must keep the five items in
    // the order of the specs above.
    const Boxes members[][2] = {{&frmBathForm::txtBathNumOutletCovers, &frmBathForm::txtBathTotalOutletCovers},
                                {&frmBathForm::txtBathNumOutlets, &frmBathForm::txtBathTotalOutlets},
                                {&frmBathForm::txtBathNumSwitches, &frmBathForm::txtBathTotalSwitches},
                                {&frmBathForm::txtBathNumSwitchPlates, &frmBathForm::txtBathTotalSwitchPlates},
                                {&frmBathForm::txtNumBathCaulk, &frmBathForm::txtTotalBathCaulk}};
    for (std::size_t r = 0; r < rows.size(); ++r) {
        put(this->*members[r][0], i, rows[r].count);
        put(this->*members[r][1], i, rows[r].total);
    }

    // Below the frames: the miscellaneous expense, the days and the total.
    const Expense expense = expenseBlock(page, {2505, 6390 + top0, 2200}, {4755, 6345 + top0, 1050},
                                         {2505, 6675 + top0, 3315}, {2505, 6915 + top0, 3315}, i);
    // The expense amount and description are per-bathroom boxes at index i, like the rest of the
    // page.
    put(txtMiscExp, i, expense.amount);
    put(txtMiscDescript, i, expense.description);
    // The days box of bathroom i; TotalNumDays totals the days through lines_.
    put(txtDays, i, daysBlock(page, "txtDays", {7815, 7515 + top0, 600}, {8475, 7545 + top0, 2400}, i));
    (this->*kTotals[i]).set(0, totalLabel(page, kTotalNames[i], 0, 135, 7320 + top0, 5000, 570));

    // Runs last, after every control on the page exists, so fonts reach all of them.
    applyFonts(page);
}

// The first loop gives every non-frame child the window's font, unless its font was set
// explicitly. Qt marks each widget it sets with WA_SetFont, so the frames' larger font set
// afterwards does not pass down to their contents. Reversing the two loops would leave every
// control in the frames' font.
void frmBathForm::applyFonts(QWidget* page) {
    // Frames carry their captions large; what they hold keeps the window's
    // font unless it has its own (the signs, the total).
    const QFont base = font();
    for (QWidget* w : page->findChildren<QWidget*>())
        if (!qobject_cast<Frame*>(w) && !w->testAttribute(Qt::WA_SetFont))
            w->setFont(base);
    for (Frame* f : page->findChildren<Frame*>())
        f->setFont(boldFont("Arial", 12));
}

// ---------------------------------------------------------------- the lines
Room frmBathForm::room() {
    // The room description for lines_. There are four pages and two index maps: map 0 (PerBath) is
    // the bathroom itself, and map 1 (WindowPairs) starts bathroom b at member 2*b. Recalculation
    // goes through CalcBathroom, and each recalc ends with the main window's grand total.
    Room r;
    r.pages = 4;
    r.maps = {{0, 1, 2, 3}, {0, 2, 4, 6}};
    r.emptyText = EmptyText::Refuse;
    r.calc = [this](int bathroom) { CalcBathroom(bathroom); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = [] { Form1().CalcTotal(); };
    r.step = [] { return priceList().increment().text(); };
    return r;
}

// b(name) is a control at the bathroom's own index. w(name, slot) is window slot 0 or 1 of that
// bathroom through the WindowPairs map.
void frmBathForm::declareLines() {
    auto b = [](const char* name) { return paged(name, PerBath); };
    auto w = [](const char* name, int slot) { return paged(name, WindowPairs, slot); };

    // Every box with its initial text and what its change does. The
    // replacement sink and the wallpaper removal keep their texts on leaving.
    lines_.boxes({
        {b("txtToiletCost"), "$0.00", Edit::Cost, true},
        {b("txtVanityTopCost"), "$0.00", Edit::Cost, true},
        {b("txtVanityCost"), "$0.00", Edit::Cost, true},
        {b("txtTubCost"), "$0.00", Edit::Cost, true},
        {b("txtShowerCost"), "$0.00", Edit::Cost, true},
        {b("txtSinkFaucet"), "$0.00", Edit::Cost, true},
        {b("txtTubFaucet"), "$0.00", Edit::Cost, true},
        {b("txtShowerHead"), "$0.00", Edit::Cost, true},
        {b("txtMirror"), "$0.00", Edit::Cost, true},
        {b("txtMedCab"), "$0.00", Edit::Cost, true},
        {b("txtTowelRack"), "$0.00", Edit::Cost, true},
        {b("txtSink"), "$0.00", Edit::Cost, false},
        {b("txtBathPaintDoors"), "$0.00", Edit::Cost, true},
        {b("txtBathRemWallpaper"), "$0.00", Edit::Cost, false},
        {b("txtBathDoorCost"), "$0.00", Edit::Cost, true},
        {b("txtBathLightCost"), "$0.00", Edit::Cost, true},
        {b("txtBathTotalOutlets"), "0", Edit::Cost, false},
        {b("txtBathTotalOutletCovers"), "0", Edit::Cost, false},
        {b("txtBathTotalSwitches"), "0", Edit::Cost, false},
        {b("txtBathTotalSwitchPlates"), "0", Edit::Cost, false},
        {b("txtTotalBathCaulk"), "0", Edit::Cost, false},
        {w("txtBathWindowCost", 0), "0", Edit::Cost, true},
        {w("txtBathWindowCost", 1), "0", Edit::Cost, true},
        {w("txtBathWindowBlindsCost", 0), "0", Edit::Cost, true},
        {w("txtBathWindowBlindsCost", 1), "0", Edit::Cost, true},
        {b("txtMiscExp"), "0", Edit::Cost, false},
        {b("txtNumBathDoors"), "0", Edit::Quantity, false},
        {b("txtNumBathLights"), "0", Edit::Quantity, false},
        {b("txtBathFloorSF"), "0", Edit::Quantity, false},
        {b("txtBathBaseboardLF"), "0", Edit::Quantity, false},
        {b("txtBathCrownLF"), "0", Edit::Quantity, false},
        {b("txtBathChairLF"), "0", Edit::Quantity, false},
        {b("txtBathPaintSF"), "0", Edit::Quantity, false},
        // Its change runs the calculation as the floor line's unit price.
        {b("txtBathFloorCost"), "0.00", Edit::None, false},
        {b("txtBathNumOutlets"), "0", Edit::None, false},
        {b("txtBathNumOutletCovers"), "0", Edit::None, false},
        {b("txtBathNumSwitches"), "0", Edit::None, false},
        {b("txtBathNumSwitchPlates"), "0", Edit::None, false},
        {b("txtNumBathCaulk"), "0", Edit::None, false},
        {b("txtBathFloorTotal"), "$0.00", Edit::None, false},
        {b("txtBathBaseboardCost"), "0", Edit::None, false},
        {b("txtBathCrownCost"), "0", Edit::None, false},
        {b("txtBathChairCost"), "0", Edit::None, false},
        {b("txtBathDoorTotal"), "$0.00", Edit::None, false},
        {b("txtBathLightTotal"), "$0.00", Edit::None, false},
        {b("txtBathPaintCost"), "$0.00", Edit::None, false},
        {b("txtMiscDescript"), "Enter Description", Edit::None, false},
        {b("txtDays"), "0", Edit::None, false},
        {b("lblBathBaseboardCost"), "0.00", Edit::None, false},
        {b("lblBathCrownCost"), "0.00", Edit::None, false},
        {b("lblBathChairCost"), "0.00", Edit::None, false},
        {b("lblBathPaintCost"), "24.00", Edit::None, false},
        {at("lblBath1Total", 0), "0", Edit::None, false},
        {at("lblBath2Total", 0), "0", Edit::None, false},
        {at("lblBath3Total", 0), "0", Edit::None, false},
        {at("lblBath4Total", 0), "0", Edit::None, false},
    });

    // Ticking copies the price list's text as it stands.
    lines_.ticks({
        {b("chkToilet"), b("txtToiletCost"), asIs(bathRow(0)), "$0.00"},
        {b("chkVanityTop"), b("txtVanityTopCost"), asIs(bathRow(1)), "$0.00"},
        {b("chkVanity"), b("txtVanityCost"), asIs(bathRow(2)), "$0.00"},
        {b("chkTub"), b("txtTubCost"), asIs(bathRow(3)), "$0.00"},
        {b("chkShower"), b("txtShowerCost"), asIs(bathRow(4)), "$0.00"},
        {b("chkSinkFaucet"), b("txtSinkFaucet"), asIs(bathRow(5)), "$0.00"},
        {b("chkTubFaucet"), b("txtTubFaucet"), asIs(bathRow(6)), "$0.00"},
        {b("chkShowerHead"), b("txtShowerHead"), asIs(bathRow(7)), "$0.00"},
        {b("chkMirror"), b("txtMirror"), asIs(bathRow(8)), "$0.00"},
        {b("chkMedCab"), b("txtMedCab"), asIs(bathRow(9)), "$0.00"},
        {b("chkTowelRack"), b("txtTowelRack"), asIs(bathRow(11)), "$0.00"},
        {b("chkSink"), b("txtSink"), asIs(bathRow(13)), "$0.00"},
        {b("chkBathDoor"), b("txtBathDoorCost"), asIs(bathRow(12)), "$0.00"},
        {b("chkBathLight"), b("txtBathLightCost"), asIs(bathRow(10)), "$0.00"},
        {b("chkBathPaintDoors"), b("txtBathPaintDoors"), asIs(globalRow(11)), "0.00"},
        {b("chkBathRemWallpaper"), b("txtBathRemWallpaper"), asIs(globalRow(10)), "0.00"},
    });

    // The calculation forms floor, baseboard, crown and chair in this order.
    // The floor's price is a box of its own, without arrows or shared value;
    // paint is priced by its gallons and arrows instead.
    lines_.quantities({
        {b("txtBathFloorSF"), b("txtBathFloorCost"), none(), b("txtBathFloorTotal"), {}, Priced::ByCalc},
        {b("txtBathBaseboardLF"), b("lblBathBaseboardCost"), b("UDBathBaseboard"), b("txtBathBaseboardCost"),
         shared(&Variables::BathBaseboardPrice), Priced::ByCalc},
        {b("txtBathCrownLF"), b("lblBathCrownCost"), b("UDBathCrown"), b("txtBathCrownCost"),
         shared(&Variables::BathCrownPrice), Priced::ByCalc},
        {b("txtBathChairLF"), b("lblBathChairCost"), b("UDBathChair"), b("txtBathChairCost"),
         shared(&Variables::BathChairPrice), Priced::ByCalc},
        {b("txtBathPaintSF"), b("lblBathPaintCost"), b("UDBathPaint"), b("txtBathPaintCost"),
         shared(&Variables::BathPaintPrice), Priced::ByQuantity},
    });

    // Doors and lights: each line's count and unit price feed the total box shown after its =
    // sign.
    lines_.counts({
        {b("txtNumBathDoors"), b("txtBathDoorCost"), b("txtBathDoorTotal")},
        {b("txtNumBathLights"), b("txtBathLightCost"), b("txtBathLightTotal")},
    });

    // The five finishing items are priced from global rows 12 through 16, in the order outlets,
    // covers, switches, plates, caulk. This differs from their order on the page.
    lines_.finishing({
        {b("txtBathNumOutlets"), b("txtBathTotalOutlets"), globalRow(12)},
        {b("txtBathNumOutletCovers"), b("txtBathTotalOutletCovers"), globalRow(13)},
        {b("txtBathNumSwitches"), b("txtBathTotalSwitches"), globalRow(14)},
        {b("txtBathNumSwitchPlates"), b("txtBathTotalSwitchPlates"), globalRow(15)},
        {b("txtNumBathCaulk"), b("txtTotalBathCaulk"), globalRow(16)},
    });

    // Each bathroom's floor choice prices its floor from the price list's four floors.
    ChoiceRow floors{{}, {}, b("txtBathFloorCost"), {}, b("txtBathFloorSF")};
    // One group of four option names per bathroom, in bathroom order, so choose(0, bathroom, k)
    // finds bathroom's option k. The prices are global rows 0 to 3, in the order of kFloors.
    for (const char* options : kFloorArrays)
        floors.options.push_back({controlName(QString::fromLatin1(options), 0), controlName(QString::fromLatin1(options), 1),
                                  controlName(QString::fromLatin1(options), 2), controlName(QString::fromLatin1(options), 3)});
    for (int row = 0; row < 4; ++row)
        floors.prices.push_back(asIs(globalRow(row)));
    lines_.choices({floors});

    // The days box of each bathroom, read by daysTotal.
    lines_.days(b("txtDays"));

    // A bathroom's total: 31 terms, added in this order.
    lines_.sum({
        {
            b("txtToiletCost"),          b("txtVanityTopCost"),        b("txtVanityCost"),
            b("txtTubCost"),             b("txtShowerCost"),           b("txtSinkFaucet"),
            b("txtTubFaucet"),           b("txtShowerHead"),           b("txtTowelRack"),
            b("txtMirror"),              b("txtMedCab"),               w("txtBathWindowCost", 0),
            w("txtBathWindowCost", 1),   w("txtBathWindowBlindsCost", 0), w("txtBathWindowBlindsCost", 1),
            b("txtBathFloorTotal"),      b("txtBathBaseboardCost"),    b("txtBathCrownCost"),
            b("txtBathChairCost"),       b("txtBathDoorTotal"),        b("txtBathLightTotal"),
            b("txtBathPaintCost"),       b("txtBathPaintDoors"),       b("txtBathRemWallpaper"),
            b("txtBathTotalOutletCovers"), b("txtBathTotalOutlets"),   b("txtBathTotalSwitchPlates"),
            b("txtBathTotalSwitches"),   b("txtTotalBathCaulk"),       b("txtMiscExp"),
            b("txtSink"),
        },
    });

    // Runs once, after every table above has been declared.
    lines_.build();

}

// ---------------------------------------------------------------- procedures
void frmBathForm::CalcBath1() { lines_.calculate(0); }
// Each CalcBathN recalculates one bathroom's lines by index, with CalcBath1 as bathroom 0.
void frmBathForm::CalcBath2() { lines_.calculate(1); }
void frmBathForm::CalcBath3() { lines_.calculate(2); }
void frmBathForm::CalcBath4() { lines_.calculate(3); }

// The lines' calc callback arrives here with the bathroom index. Indexes outside 0 to 3 do
// nothing.
void frmBathForm::CalcBathroom(int Index) {
    switch (Index) {
    case 0: CalcBath1(); break;
    case 1: CalcBath2(); break;
    case 2: CalcBath3(); break;
    case 3: CalcBath4(); break;
    default: break;
    }
}

// Resets the shared value, then sets it to the lines' day total, so repeated calls never
// accumulate.
void frmBathForm::TotalNumDays() {
    vars().BathDays = 0;
    vars().BathDays += lines_.daysTotal();
}

// Each BathNVariables prices bathroom N - 1's floor from a floor name.
void frmBathForm::Bath1Variables(QString& floor) { bathVariables(0, floor); }
void frmBathForm::Bath2Variables(QString& floor) { bathVariables(1, floor); }
void frmBathForm::Bath3Variables(QString& floor) { bathVariables(2, floor); }
void frmBathForm::Bath4Variables(QString& floor) { bathVariables(3, floor); }

// The row found is both the price list row and the option index, so "tile" prices choice 0 of that
// bathroom from row 2. A name with no exact match, including a different case, leaves the price as
// it was.
void frmBathForm::bathVariables(int bathroom, const QString& floor) {
    // Names compare exactly: "Tile" is none of them.
    for (int row = 0; row < 4; ++row)
        if (floor == QLatin1String(kFloors[row])) {
            lines_.priceChoice(0, bathroom, row);
            return;
        }
}

// Choice group 0 is the floors group, the only one declared. Index is the option clicked within
// this bathroom's array.
void frmBathForm::floorChosen(int bathroom, int Index) { lines_.choose(0, bathroom, Index); }

// Each option array's click names its own bathroom, 0 to 3, and passes the option index on.
void frmBathForm::optBathFloor_Click(int Index) { floorChosen(0, Index); }
void frmBathForm::optBath2Floor_Click(int Index) { floorChosen(1, Index); }
void frmBathForm::optBath3Floor_Click(int Index) { floorChosen(2, Index); }
void frmBathForm::optBath4Floor_Click(int Index) { floorChosen(3, Index); }

// Sets IsNumber, then shows each bathroom's shared paint price in its label with two decimals, so
// 24 shows as "24.00". This replaces the label's declared initial text before roomLoaded runs.
void frmBathForm::Form_Load() {
    vars().IsNumber = vb::True;
    for (int i = 0; i <= 3; ++i)
        lblBathPaintCost[i]->setCaption(vb::format(vars().BathPaintPrice[std::size_t(i)], QStringLiteral("0.00")));
    roomLoaded(*this);
}

} // namespace rarizarez
