/*
 * Builds the kitchen estimate window and prices it line by line: countertop, floor, cabinets,
 * accessories, paint and wallpaper, lighting, moulding, finishing touches, windows and blinds, a
 * miscellaneous expense and the days of work. The constructor lays the widgets out in three bands,
 * chains the tab order, then declares every box, tick, measured line, count, finishing row, floor
 * choice and the kitchen sum to the RoomLines object, whose build step wires them. The counter and
 * cabinet options are not declared lines, so their clicks are wired by hand after the build. Every
 * recalculation goes through CalcKit, which asks the lines to calculate page 0, and the room
 * description passes the lines that call, the days update and the main window's grand total.
 * Cabinet work and the floor choice keep unit prices both in labels and in the shared variables,
 * so the labels must hold the right caption before cabinetPrices or KitVariables reads them.
 */
#include "rooms/kitchen.h"

#include "app/form1.h"
#include "app/variables.h"
#include "prices/pricelist.h"
#include "rooms/layout.h"
#include "rooms/roomwindow.h"

#include <QFont>

namespace rarizarez {

using namespace rooms;

namespace {

// Tooltip shared by the accessory price boxes, the wallpaper price and the light cost, each of
// which a tick fills from the price list but the user may still overwrite.
const QString kPriceTip = QStringLiteral("You can manually change the price here");
// Tooltip for the three moulding arrows, which step the cost per linear foot.
const QString kLinearTip = QStringLiteral("You can change the cost per linear foot here");

// Wraps a row of the kitchen price array as a function the lines call for its text; the tick table
// below pairs, for example, row 10 with the sink and row 17 with the hood.
std::function<QString()> kitchenRow(int i) { return priceText(PriceArray::Kitchen, i); }
// Same for the global price array; the declarations below use its rows 0 to 3 for the floors, 10
// for wallpaper removal, 11 for door paint and 12 to 16 for the finishing items.
std::function<QString()> globalRow(int i) { return priceText(PriceArray::Global, i); }

} // namespace

// The order of the steps matters: every widget must exist before buildTabOrder chains them, and
// before declareLines refers to the boxes by the object names given to them here, which is how
// one(...) and at(...) find them.
frmKitchenForm::frmKitchenForm() : Form(QStringLiteral("frmKitchen"), Kind::MdiChild) {
    setCaption(QStringLiteral("Zoved Edidez - Kitchen"));
    // Sizes and positions throughout this file are in twips, like every placement call below.
    setClientSizeTw(11460, 8070);
    closeBoxHides = true;
    buildTopBand();
    buildMiddleBand();
    buildBottomBand();
    buildTabOrder();
    declareLines();
}

// ---------------------------------------------------------------- layout
void frmKitchenForm::buildTopBand() {
    // The countertop frame has six options and a total box, and no quantity: choosing an option
    // writes the total directly through optKitCounter_Click.
    Frame2 = frame(this, "Frame2", "COUNTER", 60, 60, 1700, 2900);
    Frame2->setToolTip(QStringLiteral("Choose your countertop type"));
    const char* counters[] = {"Granite", "Corian", "Sile Stone", "Laminate", "Tile", "None"};
    // Options stack 330 twips apart from 300, so None (i = 5) sits at 1950, above the total box at
    // 2400.
    for (int i = 0; i < 6; ++i) {
        auto* o = new OptionButton(Frame2, QStringLiteral("optKitCounter"), i, QString::fromLatin1(counters[i]));
        placeTw(o, 150, 300 + i * 330, 1450, 285);
        // The position in the control array is the Index that the click handler later passes to
        // optKitCounter_Click, so this order must match the price rows listed there.
        optKitCounter.set(i, o);
    }
    optKitCounter[0]->setToolTip(QStringLiteral("Select a type of counter you will install"));
    txtCounterTotal = box(Frame2, "txtCounterTotal", 150, 2400, 1400, QStringLiteral("Total of counter top"));

    // The floor frame is element 0 of the Frame1 control array.
    Frame* floor = frame(this, "Frame1", "Floor", 1830, 60, 1900, 2900, 0);
    Frame1.set(0, floor);
    floor->setToolTip(QStringLiteral("Choose your flooring"));
    const char* floors[] = {"Laminate", "Hardwood", "Tile", "Linolium"};
    // Four floor options 300 twips apart from 300; their order must match the four global price
    // rows of the floor choice and the four names in KitVariables.
    for (int i = 0; i < 4; ++i) {
        auto* o = new OptionButton(floor, QStringLiteral("optKitFloor"), i, QString::fromLatin1(floors[i]));
        placeTw(o, 150, 300 + i * 300, 1600, 285);
        optKitFloor.set(i, o);
    }
    optKitFloor[0]->setToolTip(QStringLiteral("Choose the type of floor you want to install"));
    text(floor, QStringLiteral("Sq Feet"), 120, 1560, 800);
    txtKitFloorSF = box(floor, "txtKitFloorSF", 120, 1800, 800, QStringLiteral("Manually enter the square feet of the floor"));
    text(floor, QStringLiteral("Cost/SF"), 1000, 1560, 800);
    // The unit price label, which the floor choice and the arrows change; the floor total below is
    // computed by the lines, not typed.
    lblKitFloorCost = unitPrice(floor, "lblKitFloorCost", 1000, 1800);
    UDKitFloor = arrows(floor, "UDKitFloor", 1590, 1800, QStringLiteral("You can change the cost per square foot here"));
    txtFloorTotal = box(floor, "txtFloorTotal", 120, 2350, 1650, QStringLiteral("Total cost of flooring"));
    locked(txtFloorTotal, true);

    Frame3 = frame(this, "Frame3", "Accessories", 3800, 60, 3300, 2900);
    // Each accessory row holds its tick and price box as pointers to members, so one loop creates
    // both widgets and stores each in its own field.
    struct Accessory {
        CheckBox* frmKitchenForm::*check;
        const char* checkName;
        const char* caption;
        const char* tip;
        TextBox* frmKitchenForm::*box;
        const char* boxName;
    };
    static const Accessory accessories[] = {
        {&frmKitchenForm::chkKitSink, "chkKitSink", "Kitchen Sink", "Check here if you need to install a new sink",
         &frmKitchenForm::txtKitSink, "txtKitSink"},
        {&frmKitchenForm::chkKitFaucet, "chkKitFaucet", "Kitchen Faucet", "Check here if you will install a new faucet",
         &frmKitchenForm::TxtKitFaucet, "TxtKitFaucet"},
        {&frmKitchenForm::chkMicrowave, "chkMicrowave", "Microwave", "Check here if you will install a new microwave",
         &frmKitchenForm::txtMicrowave, "txtMicrowave"},
        {&frmKitchenForm::chkOven, "chkOven", "Oven / Stove", "Check here if you will install a new oven/stove",
         &frmKitchenForm::txtOven, "txtOven"},
        {&frmKitchenForm::chkDishWasher, "chkDishWasher", "Dish Washer",
         "Check here if you will install a new dish washer", &frmKitchenForm::txtDishWasher, "txtDishWasher"},
        {&frmKitchenForm::chkFridge, "chkFridge", "Refrigerator", "Check here if you will install a new refrigerator",
         &frmKitchenForm::txtFridge, "txtFridge"},
        {&frmKitchenForm::chkHood, "chkHood", "Hood", "", &frmKitchenForm::txtHood, "txtHood"},
    };
    int row = 0;
    for (const Accessory& a : accessories) {
        // Rows go down 360 twips from 330, so the hood, seventh and last, lands at 2490 inside the
        // 2900-high frame.
        const int top = 330 + row++ * 360;
        this->*a.check = check(Frame3, a.checkName, a.caption, 120, top, 1800, QString::fromLatin1(a.tip));
        // The price box is placed 15 twips above its tick's top on the same row.
        this->*a.box = box(Frame3, a.boxName, 2000, top - 15, 1150, kPriceTip);
    }

    // The paint frame is element 0 of Frame5; its quantity is counted in gallons even though the
    // box is named SF.
    Frame* paint = frame(this, "Frame5", "Paint / Wallpaper", 7170, 60, 4200, 1950, 0);
    Frame5.set(0, paint);
    text(paint, QStringLiteral("Gallons"), 120, 250, 800);
    txtKitPaintSF = box(paint, "txtKitPaintSF", 120, 480, 800,
                        QStringLiteral("Manually enter the number of gallons needed for this room"));
    text(paint, QStringLiteral("Cost / Gallon"), 1050, 220, 1100);
    // Cost-per-gallon label; Form_Load sets its caption from the shared paint price.
    lblKitPaintCost = unitPrice(paint, "lblKitPaintCost", 1050, 480);
    UDKitPaint = arrows(paint, "UDKitPaint", 1760, 480, QStringLiteral("You can change the cost per gallon here"));
    txtKitPaintCost = box(paint, "txtKitPaintCost", 2200, 480, 1100);
    locked(txtKitPaintCost, false);
    // Horizontal rule between the gallons line and the door and wallpaper ticks.
    auto* separator = new QFrame(paint);
    separator->setFrameShape(QFrame::HLine);
    placeTw(separator, 120, 930, 3960, 30);
    chkKitPaintDoors = check(paint, "chkKitPaintDoors", "Paint Doors", 120, 1080, 2300,
                             QStringLiteral("Do the doors need to be painted?"));
    txtKitPaintDoors = box(paint, "txtKitPaintDoors", 2600, 1065, 1100);
    chkKitRemWallpaper = check(paint, "chkKitRemWallpaper", "Remove Wallpaper", 120, 1500, 2300,
                               QStringLiteral("Check here if you need to remove wallpaper"));
    txtKitRemWallpaper = box(paint, "txtKitRemWallpaper", 2600, 1485, 1100, kPriceTip);

    // Lighting reads as count x cost = total, the layout of the count line declared later that
    // multiplies the first two into the third.
    Frame8 = frame(this, "Frame8", "Lighting", 7170, 2070, 4200, 890);
    chkKitLight = check(Frame8, "chkKitLight", "Light(s)", 120, 480, 1000,
                        QStringLiteral("Check here if you need to add lights to this room"));
    txtNumKitLights = box(Frame8, "txtNumKitLights", 1150, 465, 500,
                          QStringLiteral("Enter the number of lights needed for this room"));
    text(Frame8, QStringLiteral("x"), 1700, 495, 150);
    text(Frame8, QStringLiteral("Cost"), 1850, 220, 900)->setAlignment(Qt::AlignCenter);
    txtKitLightCost = box(Frame8, "txtKitLightCost", 1850, 465, 900, kPriceTip);
    text(Frame8, QStringLiteral("="), 2800, 495, 150);
    txtKitLightTotal = box(Frame8, "txtKitLightTotal", 2980, 465, 1100);
    locked(txtKitLightTotal, false);
}

void frmKitchenForm::buildMiddleBand() {
    Frame4 = frame(this, "Frame4", "Cabinets", 60, 3050, 4600, 2800);
    const char* works[] = {"Reface", "Repaint", "Replace"};
    // Reface at 300 and Repaint at 630 stack on the left; Replace sits at 465, midway between
    // them, to the right of the OR caption and next to its own cost box.
    const int workPlace[][2] = {{120, 300}, {120, 630}, {1700, 465}};
    for (int i = 0; i < 3; ++i) {
        auto* o = new OptionButton(Frame4, QStringLiteral("optCabinets"), i, QString::fromLatin1(works[i]));
        placeTw(o, workPlace[i][0], workPlace[i][1], 1050, 285);
        optCabinets.set(i, o);
    }
    optCabinets[0]->setToolTip(QStringLiteral("Choose what needs to be done to the cabinets"));
    text(Frame4, QStringLiteral("OR"), 1250, 480, 400);
    txtCabReplaceCost = box(Frame4, "txtCabReplaceCost", 2800, 450, 1650, QStringLiteral("Enter Cabinet Replacement cost"));

    // Doors and drawers share one layout, count x unit price label with arrows = total, so one
    // table drives both rows.
    struct CabinetRow {
        const char* caption;
        TextBox* frmKitchenForm::*count;
        const char* countName;
        const char* countTip;
        Label* frmKitchenForm::*price;
        const char* priceName;
        UpDown* frmKitchenForm::*arrows;
        const char* arrowsName;
        const char* arrowsTip;
        TextBox* frmKitchenForm::*total;
        const char* totalName;
    };
    static const CabinetRow rows[] = {
        {"Doors", &frmKitchenForm::txtKitCabDoor, "txtKitCabDoor", "Enter the number of doors you need",
         &frmKitchenForm::lblKitCabDoorCost, "lblKitCabDoorCost", &frmKitchenForm::UDKitCabDoor, "UDKitCabDoor",
         "You can change the cost per door here", &frmKitchenForm::txtKitCabDoorTotal, "txtKitCabDoorTotal"},
        {"Drawers", &frmKitchenForm::txtKitCabDrawer, "txtKitCabDrawer", "Enter the number of Drawers you need",
         &frmKitchenForm::lblKitCabDrawerCost, "lblKitCabDrawerCost", &frmKitchenForm::UDKitCabDrawer,
         "UDKitCabDrawer", "You can change the cost per drawer here", &frmKitchenForm::txtKitCabDrawerTotal,
         "txtKitCabDrawerTotal"},
    };
    // Rows start at 1100 and step 450, so drawers sit at 1550, above the separator at 2030.
    int top = 1100;
    for (const CabinetRow& r : rows) {
        // Captions and signs sit 30 twips lower than the boxes of their row.
        text(Frame4, QString::fromLatin1(r.caption), 120, top + 30, 700);
        this->*r.count = box(Frame4, r.countName, 850, top, 600, QString::fromLatin1(r.countTip));
        text(Frame4, QStringLiteral("x"), 1490, top + 30, 150);
        this->*r.price = unitPrice(Frame4, r.priceName, 1650, top);
        this->*r.arrows = arrows(Frame4, r.arrowsName, 2360, top, QString::fromLatin1(r.arrowsTip));
        text(Frame4, QStringLiteral("="), 2700, top + 30, 150);
        this->*r.total = box(Frame4, r.totalName, 2900, top, 1550);
        locked(this->*r.total, true);
        top += 450;
    }
    auto* separator = new QFrame(Frame4);
    separator->setFrameShape(QFrame::HLine);
    placeTw(separator, 120, 2030, 4360, 30);
    // The additional cabinets tick adds an amount on top of the chosen cabinet work, filled from
    // kitchen row 18 when ticked.
    chkAddCabinets = check(Frame4, "chkAddCabinets", "Additional Cabinets", 120, 2200, 2650,
                           QStringLiteral("Check here if you need to add cabinets (for example, you reface the existing "
                                          "cabinets but you want to add a new wall and have cabinets there)"));
    txtKitAddCabinetsCost = box(Frame4, "txtKitAddCabinetsCost", 2900, 2185, 1550,
                                QStringLiteral("Manually enter a dollar amount for the additional cabinets"));

    // The moulding frame is element 0 of Frame7.
    Frame* moulding = frame(this, "Frame7", "Moulding", 4730, 3050, 4000, 2800, 0);
    Frame7.set(0, moulding);
    struct MouldingRow {
        const char* caption;
        TextBox* frmKitchenForm::*length;
        const char* lengthName;
        Label* frmKitchenForm::*price;
        const char* priceName;
        UpDown* frmKitchenForm::*arrows;
        const char* arrowsName;
        TextBox* frmKitchenForm::*total;
        const char* totalName;
    };
    static const MouldingRow mouldings[] = {
        {"Baseboard", &frmKitchenForm::txtKitBaseboardLF, "txtKitBaseboardLF", &frmKitchenForm::lblKitBaseboardCost,
         "lblKitBaseboardCost", &frmKitchenForm::UDKitBaseboard, "UDKitBaseboard", &frmKitchenForm::txtKitBaseboardCost,
         "txtKitBaseboardCost"},
        {"Crown Moulding", &frmKitchenForm::txtKitCrownLF, "txtKitCrownLF", &frmKitchenForm::lblKitCrownCost,
         "lblKitCrownCost", &frmKitchenForm::UDKitCrown, "UDKitCrown", &frmKitchenForm::txtKitCrownCost,
         "txtKitCrownCost"},
        {"Chair Moulding", &frmKitchenForm::txtKitChairLF, "txtKitChairLF", &frmKitchenForm::lblKitChairCost,
         "lblKitChairCost", &frmKitchenForm::UDKitChair, "UDKitChair", &frmKitchenForm::txtKitChairCost,
         "txtKitChairCost"},
    };
    // Reuses top from the cabinet rows: moulding rows start at 280 and step 830, so the chair row
    // sits at 1940 and its Linear Ft caption at 2510.
    top = 280;
    for (const MouldingRow& r : mouldings) {
        text(moulding, QString::fromLatin1(r.caption), 120, top, 2000);
        this->*r.length = box(moulding, r.lengthName, 120, top + 250, 800,
                              QStringLiteral("Manually enter the linear feet of the room"));
        text(moulding, QStringLiteral("Linear Ft"), 120, top + 570, 800)->setAlignment(Qt::AlignCenter);
        text(moulding, QStringLiteral("x"), 980, top + 280, 150);
        this->*r.price = unitPrice(moulding, r.priceName, 1150, top + 250);
        this->*r.arrows = arrows(moulding, r.arrowsName, 1860, top + 250, kLinearTip);
        text(moulding, QStringLiteral("="), 2200, top + 280, 150);
        this->*r.total = box(moulding, r.totalName, 2400, top + 250, 1450);
        locked(this->*r.total, false);
        top += 830;
    }

    Frame9 = frame(this, "Frame9", "Finishing Touch", 8800, 3050, 2570, 2800);
    // finishingRows builds a count box and a total box for each named row inside Frame9 from the
    // geometry given, returning them as count and total pairs.
    const std::vector<FinishingRow> touches = finishingRows(
        Frame9, {{1100, 250, 700}, 520, 430, 100, 1050, 1150, 550, 1750, 720},
        {{"Outlet Covers", "txtKitNumOutletCovers", "txtKitTotalOutletCovers"},
         {"Outlets", "txtKitNumOutlets", "txtKitTotalOutlets"},
         {"Switch Plates", "txtKitNumSwitchPlates", "txtKitTotalSwitchPlates"},
         {"Switches", "txtKitNumSwitches", "txtKitTotalSwitches"},
         {"Caulk", "txtNumKitCaulk", "txtTotalKitCaulk"}});
    // Listed in the same order as the names above, so touches[r] fills the members of row r;
    // reordering one list without the other would put boxes in the wrong fields.
    TextBox** members[][2] = {{&txtKitNumOutletCovers, &txtKitTotalOutletCovers},
                              {&txtKitNumOutlets, &txtKitTotalOutlets},
                              {&txtKitNumSwitchPlates, &txtKitTotalSwitchPlates},
                              {&txtKitNumSwitches, &txtKitTotalSwitches},
                              {&txtNumKitCaulk, &txtTotalKitCaulk}};
    for (std::size_t r = 0; r < touches.size(); ++r) {
        *members[r][0] = touches[r].count;
        *members[r][1] = touches[r].total;
    }
}

void frmKitchenForm::buildBottomBand() {
    // The windows frame is element 0 of Frame6.
    Frame* windows = frame(this, "Frame6", "Windows / Blinds", 60, 5900, 6000, 1500, 0);
    Frame6.set(0, windows);
    // Four rows 300 twips apart from 260; all window boxes share one name and all blinds boxes
    // another, told apart by index i, which at(...) uses when the lines refer to them.
    for (int i = 0; i < 4; ++i) {
        const int top = 260 + i * 300;
        text(windows, QStringLiteral("Window %1").arg(i + 1), 120, top + 30, 900);
        txtKitWindowCost.set(i, box(windows, "txtKitWindowCost", 1050, top, 1600,
                                    QStringLiteral("Manually enter a dollar amount for the new window"), i));
        text(windows, QStringLiteral("Blinds %1").arg(i + 1), 3000, top + 30, 900);
        txtWindowBlindsCost.set(i, box(windows, "txtWindowBlindsCost", 3950, top, 1600,
                                       QStringLiteral("Manually enter a dollar amount for the new window blinds"), i));
    }

    // expenseBlock places the amount and description boxes from the geometries given and returns
    // both.
    const Expense expense = expenseBlock(this, {6250, 6000, 2000}, {8300, 5960, 1500}, {6250, 6420, 4000},
                                         {6250, 6680, 5100});
    txtMiscExp = expense.amount;
    txtMiscDescript = expense.description;
    lblKitchenTotal.set(0, totalLabel(this, "lblKitchenTotal", 0, 120, 7440, 4500, 570));
    // The days box returned here is the one declared later as the kitchen's days line.
    txtDays = daysBlock(this, "txtDays", {10550, 7560, 700}, {8200, 7620, 2300});
}

void frmKitchenForm::buildTabOrder() {
    // The tab order follows this list, not the screen: the cabinets and windows come before the
    // accessories, and the miscellaneous expense sits between the mouldings and the paint.
    QList<QWidget*> order;
    for (int i = 0; i < 6; ++i)
        order << optKitCounter[i];
    order << txtCounterTotal;
    for (int i = 0; i < 4; ++i)
        order << optKitFloor[i];
    order << txtKitFloorSF << txtFloorTotal;
    for (int i = 0; i < 3; ++i)
        order << optCabinets[i];
    order << txtCabReplaceCost << txtKitCabDoor << txtKitCabDoorTotal << txtKitCabDrawer << txtKitCabDrawerTotal
          << chkAddCabinets << txtKitAddCabinetsCost;
    for (int i = 0; i < 4; ++i)
        order << txtKitWindowCost[i] << txtWindowBlindsCost[i];
    order << chkKitSink << txtKitSink << chkKitFaucet << TxtKitFaucet << chkMicrowave << txtMicrowave << chkOven
          << txtOven << chkDishWasher << txtDishWasher << chkFridge << txtFridge << chkHood << txtHood;
    order << txtKitBaseboardLF << txtKitCrownLF << txtKitChairLF << txtMiscExp << txtMiscDescript;
    order << txtKitPaintSF << chkKitPaintDoors << txtKitPaintDoors << chkKitRemWallpaper << txtKitRemWallpaper;
    order << chkKitLight << txtNumKitLights << txtKitLightCost;
    order << txtKitNumOutletCovers << txtKitTotalOutletCovers << txtKitNumOutlets << txtKitTotalOutlets
          << txtKitNumSwitchPlates << txtKitTotalSwitchPlates << txtKitNumSwitches << txtKitTotalSwitches
          << txtNumKitCaulk << txtTotalKitCaulk << txtDays;
    // Each call links a widget to the next one in the list, so tabbing runs from the first counter
    // option through to txtDays.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- the lines
Room frmKitchenForm::room() {
    Room r;
    // One page; CalcKit always calculates page 0, so the page argument of the calc callback is
    // ignored.
    r.pages = 1;
    r.emptyText = EmptyText::Refuse;
    r.calc = [this](int) { CalcKit(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    // Grand totals are recalculated by the main window's CalcTotal.
    r.grandTotal = [] { Form1().CalcTotal(); };
    // The arrows' step is the price list's increment, read as text each time it is asked for.
    r.step = [] { return priceList().increment().text(); };
    return r;
}

void frmKitchenForm::declareLines() {
    // Every box with its initial text and what its change does. The hood is
    // the one appliance that keeps its text on leaving; the additional
    // cabinets' amount is checked like a cost, so that it counts as it is typed.
    lines_.boxes({
        {one("txtHood"), "$0.00", Edit::Cost, false},
        {one("TxtKitFaucet"), "$0.00", Edit::Cost, true},
        {one("txtKitSink"), "$0.00", Edit::Cost, true},
        {one("txtMicrowave"), "$0.00", Edit::Cost, true},
        {one("txtOven"), "$0.00", Edit::Cost, true},
        {one("txtDishWasher"), "$0.00", Edit::Cost, true},
        {one("txtFridge"), "$0.00", Edit::Cost, true},
        {one("txtKitPaintDoors"), "$0.00", Edit::Cost, false},
        {one("txtKitRemWallpaper"), "$0.00", Edit::Cost, false},
        {one("txtCabReplaceCost"), "$0.00", Edit::Cost, true},
        {one("txtKitLightCost"), "$0.00", Edit::Cost, true},
        {at("txtKitWindowCost", 0), "0", Edit::Cost, true},
        {at("txtKitWindowCost", 1), "0", Edit::Cost, true},
        {at("txtKitWindowCost", 2), "0", Edit::Cost, true},
        {at("txtKitWindowCost", 3), "0", Edit::Cost, true},
        {at("txtWindowBlindsCost", 0), "0", Edit::Cost, true},
        {at("txtWindowBlindsCost", 1), "0", Edit::Cost, true},
        {at("txtWindowBlindsCost", 2), "0", Edit::Cost, true},
        {at("txtWindowBlindsCost", 3), "0", Edit::Cost, true},
        {one("txtMiscExp"), "0", Edit::Cost, false},
        {one("txtKitTotalOutlets"), "0", Edit::Cost, false},
        {one("txtKitTotalOutletCovers"), "0", Edit::Cost, false},
        {one("txtKitTotalSwitches"), "0", Edit::Cost, false},
        {one("txtKitTotalSwitchPlates"), "0", Edit::Cost, false},
        {one("txtTotalKitCaulk"), "0", Edit::Cost, false},
        {one("txtKitAddCabinetsCost"), "0", Edit::Cost, false},
        {one("txtNumKitLights"), "0", Edit::Quantity, false},
        {one("txtKitFloorSF"), "0", Edit::Quantity, false},
        {one("txtKitCabDoor"), "0", Edit::Quantity, false},
        {one("txtKitCabDrawer"), "0", Edit::Quantity, false},
        {one("txtKitPaintSF"), "0", Edit::Quantity, false},
        {one("txtKitBaseboardLF"), "0", Edit::Quantity, false},
        {one("txtKitCrownLF"), "0", Edit::Quantity, false},
        {one("txtKitChairLF"), "0", Edit::Quantity, false},
        {one("txtCounterTotal"), "$0.00", Edit::CalcOnly, false},
        {one("txtKitNumOutlets"), "0", Edit::None, false},
        {one("txtKitNumOutletCovers"), "0", Edit::None, false},
        {one("txtKitNumSwitches"), "0", Edit::None, false},
        {one("txtKitNumSwitchPlates"), "0", Edit::None, false},
        {one("txtNumKitCaulk"), "0", Edit::None, false},
        {one("txtFloorTotal"), "$0.00", Edit::None, false},
        {one("txtKitCabDoorTotal"), "$0.00", Edit::None, false},
        {one("txtKitCabDrawerTotal"), "$0.00", Edit::None, false},
        {one("txtKitPaintCost"), "$0.00", Edit::None, false},
        {one("txtKitBaseboardCost"), "0", Edit::None, false},
        {one("txtKitCrownCost"), "0", Edit::None, false},
        {one("txtKitChairCost"), "0", Edit::None, false},
        {one("txtKitLightTotal"), "$0.00", Edit::None, false},
        {one("txtMiscDescript"), "Enter Description", Edit::None, false},
        {one("txtDays"), "0", Edit::None, false},
        {one("lblKitFloorCost"), "0.00", Edit::None, false},
        {one("lblKitCabDoorCost"), "0.00", Edit::None, false},
        {one("lblKitCabDrawerCost"), "0.00", Edit::None, false},
        {one("lblKitPaintCost"), "24.00", Edit::None, false},
        {one("lblKitBaseboardCost"), "0.00", Edit::None, false},
        {one("lblKitCrownCost"), "0.00", Edit::None, false},
        {one("lblKitChairCost"), "0.00", Edit::None, false},
        {at("lblKitchenTotal", 0), "0", Edit::None, false},
    });

    // Ticking copies the price list's text as it stands; unticking writes the
    // line's cleared text.
    lines_.ticks({
        {one("chkHood"), one("txtHood"), asIs(kitchenRow(17)), "$0.00"},
        {one("chkKitFaucet"), one("TxtKitFaucet"), asIs(kitchenRow(11)), "$0.00"},
        {one("chkKitSink"), one("txtKitSink"), asIs(kitchenRow(10)), "$0.00"},
        {one("chkMicrowave"), one("txtMicrowave"), asIs(kitchenRow(12)), "$0.00"},
        {one("chkOven"), one("txtOven"), asIs(kitchenRow(13)), "$0.00"},
        {one("chkDishWasher"), one("txtDishWasher"), asIs(kitchenRow(14)), "$0.00"},
        {one("chkFridge"), one("txtFridge"), asIs(kitchenRow(15)), "$0.00"},
        {one("chkAddCabinets"), one("txtKitAddCabinetsCost"), asIs(kitchenRow(18)), "$0.00"},
        {one("chkKitPaintDoors"), one("txtKitPaintDoors"), asIs(globalRow(11)), "0.00"},
        {one("chkKitRemWallpaper"), one("txtKitRemWallpaper"), asIs(globalRow(10)), "0.00"},
        {one("chkKitLight"), one("txtKitLightCost"), asIs(kitchenRow(7)), "$0.00"},
    });

    // The calculation forms the totals of the measured lines in this order;
    // paint is priced by its gallons and arrows instead.
    lines_.quantities({
        {one("txtKitFloorSF"), one("lblKitFloorCost"), one("UDKitFloor"), one("txtFloorTotal"),
         shared(&Variables::KitFloorPrice), Priced::ByCalc},
        {one("txtKitCabDoor"), one("lblKitCabDoorCost"), one("UDKitCabDoor"), one("txtKitCabDoorTotal"),
         shared(&Variables::KitCabDoorPrice), Priced::ByCalc},
        {one("txtKitCabDrawer"), one("lblKitCabDrawerCost"), one("UDKitCabDrawer"), one("txtKitCabDrawerTotal"),
         shared(&Variables::KitCabDrawerPrice), Priced::ByCalc},
        {one("txtKitPaintSF"), one("lblKitPaintCost"), one("UDKitPaint"), one("txtKitPaintCost"),
         shared(&Variables::KitPaintPrice), Priced::ByQuantity},
        {one("txtKitBaseboardLF"), one("lblKitBaseboardCost"), one("UDKitBaseboard"), one("txtKitBaseboardCost"),
         shared(&Variables::KitBaseboardPrice), Priced::ByCalc},
        {one("txtKitCrownLF"), one("lblKitCrownCost"), one("UDKitCrown"), one("txtKitCrownCost"),
         shared(&Variables::KitCrownPrice), Priced::ByCalc},
        {one("txtKitChairLF"), one("lblKitChairCost"), one("UDKitChair"), one("txtKitChairCost"),
         shared(&Variables::KitChairPrice), Priced::ByCalc},
    });

    // Lights are the only counted line: the count times the cost box gives the light total.
    lines_.counts({{one("txtNumKitLights"), one("txtKitLightCost"), one("txtKitLightTotal")}});

    // Finishing rows price each count from global rows 12 to 16; the order here differs from the
    // layout but each pair is joined by name, not position.
    lines_.finishing({
        {one("txtKitNumOutlets"), one("txtKitTotalOutlets"), globalRow(12)},
        {one("txtKitNumOutletCovers"), one("txtKitTotalOutletCovers"), globalRow(13)},
        {one("txtKitNumSwitches"), one("txtKitTotalSwitches"), globalRow(14)},
        {one("txtKitNumSwitchPlates"), one("txtKitTotalSwitchPlates"), globalRow(15)},
        {one("txtNumKitCaulk"), one("txtTotalKitCaulk"), globalRow(16)},
    });

    // The floor choice prices the floor line from the price list's four floors.
    lines_.choices({{
        {{"optKitFloor(0)", "optKitFloor(1)", "optKitFloor(2)", "optKitFloor(3)"}},
        {asIs(globalRow(0)), asIs(globalRow(1)), asIs(globalRow(2)), asIs(globalRow(3))},
        one("lblKitFloorCost"),
        shared(&Variables::KitFloorPrice),
        one("txtKitFloorSF"),
        // Choosing a floor also takes the door and drawer prices from their labels again.
        [this](int) { cabinetPrices(); },
    }});

    // The days box feeds daysTotal, which TotalNumDays stores.
    lines_.days(one("txtDays"));

    // The kitchen total: 34 terms, added in this order.
    lines_.sum({
        {
            one("txtCounterTotal"),        one("txtFloorTotal"),           one("txtKitSink"),
            one("TxtKitFaucet"),           one("txtKitLightTotal"),        one("txtMicrowave"),
            one("txtKitCabDoorTotal"),     one("txtKitCabDrawerTotal"),    one("txtKitPaintCost"),
            at("txtKitWindowCost", 0),     at("txtKitWindowCost", 1),      at("txtKitWindowCost", 2),
            at("txtKitWindowCost", 3),     at("txtWindowBlindsCost", 0),   at("txtWindowBlindsCost", 1),
            at("txtWindowBlindsCost", 2),  at("txtWindowBlindsCost", 3),   one("txtKitBaseboardCost"),
            one("txtKitCrownCost"),        one("txtKitChairCost"),         one("txtFridge"),
            one("txtOven"),                one("txtDishWasher"),           one("txtCabReplaceCost"),
            one("txtKitPaintDoors"),       one("txtKitRemWallpaper"),      one("txtKitTotalOutletCovers"),
            one("txtKitTotalOutlets"),     one("txtKitTotalSwitchPlates"), one("txtKitTotalSwitches"),
            one("txtTotalKitCaulk"),       one("txtHood"),                 one("txtMiscExp"),
            one("txtKitAddCabinetsCost"),
        },
    });

    // build must follow every declaration above; the counter and cabinet options are among none of
    // them, so their clicks are wired next by hand.
    lines_.build();

    // Each handler captures its option's array index, which becomes the Index of the click
    // procedure.
    optKitCounter.each([this](int i, OptionButton* o) { o->onClick = [this, i] { optKitCounter_Click(i); }; });
    optCabinets.each([this](int i, OptionButton* o) { o->onClick = [this, i] { optCabinets_Click(i); }; });
}

// ---------------------------------------------------------------- procedures
void frmKitchenForm::CalcKit() { lines_.calculate(0); }

// Zeroes the shared kitchen days before adding, so repeated calls replace the value instead of
// accumulating.
void frmKitchenForm::TotalNumDays() {
    vars().KitchenDays = 0;
    vars().KitchenDays += lines_.daysTotal();
}

void frmKitchenForm::optKitCounter_Click(int Index) {
    // The price list rows of Granite, Corian, Sile Stone, Laminate and Tile;
    // "None" costs nothing.
    static const int rows[] = {0, 1, 2, 3, 16};
    // Tile, index 4, reads kitchen row 16, not 4; row 4 holds the cabinet replacement cost read by
    // KitVariables. An index past 5 leaves the total as it was but still recalculates.
    if (Index >= 0 && Index <= 4)
        txtCounterTotal->setText(priceList().text(PriceArray::Kitchen, rows[Index]));
    else if (Index == 5)
        txtCounterTotal->setText(QStringLiteral("0"));
    CalcKit();
}

// Delegates to the declared floor choice with the option's index, which also re-reads the cabinet
// prices through the choice's callback.
void frmKitchenForm::optKitFloor_Click(int Index) { lines_.choose(0, 0, Index); }

void frmKitchenForm::optCabinets_Click(int Index) {
    static const char* works[] = {"Reface", "Repaint", "Replace"};
    // The floor argument is empty, so KitVariables takes the floor price from its label rather
    // than a choice; an index outside 0 to 2 passes an empty cabinet string, which changes no
    // cabinet line.
    KitVariables(QString(), Index >= 0 && Index <= 2 ? QString::fromLatin1(works[Index]) : QString());
    // Recalculates only when both count boxes hold text; if either is empty the totals stay as
    // they were until the next calculation.
    if (!txtKitCabDoor->text().isEmpty() && !txtKitCabDrawer->text().isEmpty())
        CalcKit();
}

// Replacement and the door and drawer lines are exclusive: the replacement cost box is enabled
// exactly when the six door and drawer widgets are not.
void frmKitchenForm::enableCabinetLines(bool doorsAndDrawers) {
    txtCabReplaceCost->setEnabled(!doorsAndDrawers);
    for (QWidget* w : std::initializer_list<QWidget*>{txtKitCabDoor, UDKitCabDoor, txtKitCabDoorTotal, txtKitCabDrawer,
                                                     UDKitCabDrawer, txtKitCabDrawerTotal})
        w->setEnabled(doorsAndDrawers);
}

void frmKitchenForm::KitVariables(const QString& floor, const QString& cabinets) {
    // Floor names compare exactly: "Laminate" is none of them.
    static const char* floors[] = {"laminate", "hardwood", "tile", "linolium"};
    // Stays -1 for an empty or unknown name, such as the empty floor passed by optCabinets_Click,
    // and then the label supplies the price.
    int chosen = -1;
    for (int i = 0; i < 4; ++i)
        if (floor == QLatin1String(floors[i]))
            chosen = i;
    if (chosen >= 0) {
        // Re-prices the floor from the matching choice instead of its label.
        lines_.priceChoice(0, 0, chosen);
    } else {
        // A caption without a reading (a price row holding a lone ".") prices at 0.
        vars().KitFloorPrice = vb::cdblOr(lblKitFloorCost->caption(), 0.0);
    }

    // Reface takes door row 9 and drawer row 6, Repaint rows 8 and 5; either one turns the door
    // and drawer lines on and zeroes the replacement cost, so only one kind of cabinet work counts
    // in the sum.
    if (cabinets == QLatin1String("Reface") || cabinets == QLatin1String("Repaint")) {
        const bool reface = cabinets == QLatin1String("Reface");
        lblKitCabDoorCost->setCaption(priceList().text(PriceArray::Kitchen, reface ? 9 : 8));
        lblKitCabDrawerCost->setCaption(priceList().text(PriceArray::Kitchen, reface ? 6 : 5));
        enableCabinetLines(true);
        txtCabReplaceCost->setText(QStringLiteral("0"));
    } else if (cabinets == QLatin1String("Replace")) {
        // Replace takes kitchen row 4 as the whole cabinet cost and zeroes both counts before
        // disabling their lines, so the next calculation gives the door and drawer totals nothing
        // to add.
        txtCabReplaceCost->setText(priceList().text(PriceArray::Kitchen, 4));
        txtKitCabDoor->setText(QStringLiteral("0"));
        txtKitCabDrawer->setText(QStringLiteral("0"));
        enableCabinetLines(false);
    }
    // Runs for every cabinet string, empty included, so the shared door and drawer prices always
    // follow what the labels hold after the steps above; on Replace the labels keep their last
    // captions.
    cabinetPrices();
}

void frmKitchenForm::cabinetPrices() {
    // A caption with no numeric reading, such as an empty one, gives 0.
    vars().KitCabDoorPrice = vb::cdblOr(lblKitCabDoorCost->caption(), 0.0);
    vars().KitCabDrawerPrice = vb::cdblOr(lblKitCabDrawerCost->caption(), 0.0);
}

void frmKitchenForm::Form_Load() {
    vars().IsNumber = vb::True;
    // Disables the door and drawer lines if Replace is already selected when the window loads, the
    // same exclusion the cabinet clicks keep.
    enableCabinetLines(!optCabinets[2]->value());
    // Shows 0 until the hand-over brings the price list's paint price.
    lblKitPaintCost->setCaption(vb::cstr(vars().KitPaintPrice));
    // The common room loading step runs last, after the kitchen's own set-up above.
    roomLoaded(*this);
}

} // namespace rarizarez
