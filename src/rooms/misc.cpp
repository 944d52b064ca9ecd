/*
 * Lays out the Miscellaneous window, a tabbed set of priced lines (doors, legal costs,
 * miscellaneous items, construction work and 31 tool rentals) with a total label and a days box,
 * and hands every line to lines_ for testing, ticking and summing. The Line tables drive the
 * layout, the tab order and the declarations alike, so a row added to a table shows up in all
 * three. The sum's terms, though, are listed by name and must be extended by hand. The constructor
 * builds the pages first and declares the lines last, because buildTabOrder and declareLines both
 * look controls up by name. Every recalculation goes through CalcMisc to page 0 of lines_.
 */
#include "rooms/misc.h"

#include "app/variables.h"
#include "prices/pricelist.h"
#include "prices/rental.h"
#include "rooms/layout.h"
#include "rooms/roomwindow.h"

#include <cmath>

namespace rarizarez {

using namespace rooms;

namespace {

// Tip for the amount boxes of Line rows whose tip flag is set; kMiscRight's popcorn line is the
// only one without it.
const QString kPriceTip = QStringLiteral("You can manually change the price here");

// A priced line of the first page: its tick, its amount box, and where a
// tick takes the amount from (a row of the price list's miscellaneous
// column, or a fixed amount).
struct Line {
    // Object name of the tick; buildTabOrder and declareLines find it again by this name.
    const char* check;
    const char* caption;
    // Object name of the amount box, looked up again by name in the tab order and the
    // declarations.
    const char* box;
    int row;           // -1: the fixed amount
    const char* fixed; // as the tick writes it, without sign or decimals
    bool reformats;    // written back in the line format on leaving
    bool tip;          // kPriceTip on the box
};

// With every row the same, the Doors frame's lines are placed, tab-ordered and declared in this
// order.
const Line kDoors[] = {
    {"chkFrontDoor", "Front Door", "txtMiscFrontDoorCost", 0, nullptr, true, true},
    {"chkGlassDoor", "Glass Door", "txtGlassDoorCost", 1, nullptr, true, true},
    {"chkScreenDoor", "Screen Door", "txtScreenDoorCost", 2, nullptr, true, true},
    {"chkSlidingDoor", "Sliding Door", "txtSlidingDoorCost", 3, nullptr, true, true},
    {"chkFrenchDoor", "French Door", "txtFrenchDoorCost", 4, nullptr, true, true},
    {"chkRearDoor", "Rear Door", "txtRearDoorCost", 5, nullptr, true, true},
    {"chkDoggieDoor", "Doggie Door", "txtDoggieDoorCost", 6, nullptr, true, true},
};

// The three rows with row -1 carry a fixed text, which declareLines turns into the tick's amount
// with fixedAmount.
const Line kLegal[] = {
    {"chkTitleSearch", "Title Search", "txtTitleSearch", 40, nullptr, false, true},
    {"chkTaxesOwed", "Taxes Owed", "txtTaxesOwed", -1, "3000", false, true},
    {"chkLiens", "Liens Owed", "txtLiens", -1, "10000", false, true},
    {"chkLawFee", "Attorny Fees", "txtLawFee", -1, "1000", false, true},
    {"chkPermits", "Permits", "txtPermits", 34, nullptr, false, true},
};

// The left column of the Misc frame. Its row numbers are not in table order (Thermostat 24 comes
// before Gas Fireplace 23), since the table order is the order on screen.
const Line kMiscLeft[] = {
    {"chkWashMachine", "Wash Machine", "txtWashMachineCost", 14, nullptr, true, true},
    {"chkDryer", "Dryer", "txtDryerCost", 15, nullptr, true, true},
    {"chkWaterHeater", "Water Heater", "txtWaterHeaterCost", 16, nullptr, true, true},
    {"chkFurnace", "Furnace", "txtFurnaceCost", 17, nullptr, true, true},
    {"chkAC", "A/C", "txtACCost", 18, nullptr, true, true},
    {"chkCleanCarpet", "Clean Carpet", "txtCleanCarpet", 19, nullptr, false, true},
    {"chkDoorKnobs", "Door Knobs", "txtDoorKnobs", 20, nullptr, false, true},
    {"chkDoorBell", "Door Bell", "txtDoorBell", 21, nullptr, false, true},
    {"chkDisposal", "Disposal", "txtDisposal", 22, nullptr, false, true},
    {"chkThermostat", "Thermostat", "txtThermostat", 24, nullptr, false, true},
    {"chkStaging", "Staging", "txtStaging", 41, nullptr, false, true},
    {"chkGasFireplace", "Gas Fireplace", "txtGasFireplace", 23, nullptr, false, true},
    {"chkGasLines", "Gas Lines", "txtGasLines", 32, nullptr, false, true},
    {"chkSmoke", "Smoke Detectors", "txtSmoke", 37, nullptr, false, true},
    {"chkCO2", "CO2 Detectors", "txtCO2", 38, nullptr, false, true},
};

// The right column, above and below the incentive.
const Line kMiscRight[] = {
    {"chkRailing", "Railing", "txtRailingCost", 7, nullptr, true, true},
    {"chkHandRails", "Hand Rails", "txtHandRailCost", 9, nullptr, true, true},
    {"chkDewinterize", "Dewinterize", "txtDewinterize", 26, nullptr, false, true},
    {"chkHomeInspection", "Home Inspection", "txtHomeInspection", 27, nullptr, false, true},
    {"chkReplumb", "Replumb", "txtReplumb", 28, nullptr, false, true},
    {"chkElectrician", "Electrician", "txtElectrician", 29, nullptr, false, true},
    {"chkGasPressureTest", "Gas Pressure Test", "txtGasPressureTest", 25, nullptr, false, true},
    {"chkRemovePopcorn", "Remove Popcorn Ceiling", "txtRemovePopcornCost", 12, nullptr, true, false},
};
// Placed under the incentive line, which buildMiscellaneousPage puts between kMiscRight and these
// rows.
const Line kMiscRightBelow[] = {
    {"chkDriveway", "Driveway/Walkways", "txtDriveway", 31, nullptr, false, true},
    {"chkPest", "Pest Control", "txtPest", 33, nullptr, false, true},
    {"chkMold", "Mold Remediation", "txtMold", 35, nullptr, false, true},
    {"chkRadon", "Radon Remediation", "txtRadon", 36, nullptr, false, true},
};

// The tools in index order, each priced from the rental price list's row of
// the same index; six carry single letters, as their rows there do.
const char* const kToolCaptions[31] = {
    "a",                 "Press. Wash 3500",  "b",                  "c",                 "Floor Stapler Air",
    "Framing Nailer",    "Roofing Nailer",    "d",                  "Floor Nailer",      "e",
    "Vibrate Compactor", "Tamper (Manual)",   "Wallpaper Steamer",  "Texture Sprayer",   "f",
    "Tiller Rear Tine",  "Tile Saw",          "Chainsaw 20\" Gas",  "Concrete Saw 14\"",  "Concrete Saw 12\"",
    "Cement Mixer",      "Jamb Saw",          "Sliding Comp Miter", "Demo Hammer Sm",    "Demo Hammer Lg",
    "1/2\" Hammer Drill", "Floor Sander Drum", "Mini Trencher",      "Trencher Heavy",    "Panel Lift Drywall",
    "Ext Ladder 40'",
};
// Must match the caption array's size and the number of entries in chkToolRent, txtToolRent and
// the rental price list's txtRental.
constexpr int kTools = 31;
// Indexes 0 to 15 go in the left column and 16 to 30 in the right, so the right column holds one
// row fewer.
constexpr int kLeftTools = 16;

// The rows of a page's frames, in twips of the frame.
constexpr int kFirstRow = 300;
// A row's top is kFirstRow plus kRowStep times its place. The seventh door, for example, sits at
// 300 + 6 × 330 = 2280, inside Frame1's 2700 height.
constexpr int kRowStep = 330;

// Returns a callable, not a text, so each tick reads the miscellaneous column's row i at the
// moment it fires.
std::function<QString()> miscRow(int i) { return priceText(PriceArray::Misc, i); }

// A line's tick and amount box, side by side.
void lineAt(QWidget* frame, const Line& l, int top, int checkLeft, int checkWidth, int boxLeft, int boxWidth) {
    // The tick sits 15 twips below the box's top so that its caption lines up with the box's text.
    check(frame, l.check, l.caption, checkLeft, top + 15, checkWidth);
    box(frame, l.box, boxLeft, top, boxWidth, l.tip ? kPriceTip : QString());
}

} // namespace

frmMiscForm::frmMiscForm() : Form(QStringLiteral("frmMisc"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Miscellaneous"));
    setClientSizeTw(11460, 8115);
    closeBoxHides = true;

    // Pages are added in this order, so the tab indexes run 0 Miscellaneous, 1 Construction, 2
    // Tool Rentals; setTab(0) opens on the first.
    SSTab1 = new TabbedPages(this, QStringLiteral("SSTab1"));
    placeTw(SSTab1, 45, 45, 11370, 7230);
    buildMiscellaneousPage(SSTab1->addPage(QStringLiteral("Miscellaneous")));
    buildConstructionPage(SSTab1->addPage(QStringLiteral("Construction")));
    buildToolPage(SSTab1->addPage(QStringLiteral("Tool Rentals")));
    SSTab1->setTab(0);

    // The tabs end at 45 + 7230 = 7275 twips, so the total and the days block sit just under them.
    lblMiscTotal.set(0, totalLabel(this, "lblMiscTotal", 0, 120, 7380, 4500, 570));
    txtDays = daysBlock(this, "txtDays", {10560, 7530, 700}, {7500, 7560, 3000});

    // Both calls look controls up by name, so they must come after every page is built.
    buildTabOrder();
    declareLines();
}

// ---------------------------------------------------------------- layout
void frmMiscForm::buildMiscellaneousPage(QWidget* page) {
    // "Doors" at the top left, "Legal + Settlements" under it.
    Frame1 = frame(page, "Frame1", "Doors", 90, 60, 3030, 2700);
    // Each frame starts its own rows again at kFirstRow.
    int top = kFirstRow;
    for (const Line& l : kDoors) {
        lineAt(Frame1, l, top, 120, 1650, 1800, 1110);
        top += kRowStep;
    }
    // Frame1 ends at 60 + 2700 = 2760, so this frame starts just below it at 2880.
    Frame5 = frame(page, "Frame5", "Legal + Settlements", 90, 2880, 3030, 2040);
    top = kFirstRow;
    for (const Line& l : kLegal) {
        lineAt(Frame5, l, top, 120, 1650, 1800, 1110);
        top += kRowStep;
    }

    // "Misc" to their right, in two columns; the incentive's caption is the
    // right column's longest.
    Frame4 = frame(page, "Frame4", "Misc", 3240, 60, 8000, 5340);
    top = kFirstRow;
    for (const Line& l : kMiscLeft) {
        lineAt(Frame4, l, top, 120, 1950, 2100, 1110);
        top += kRowStep;
    }
    // The right column restarts at the top; after its eight rows, top is 300 + 8 × 330 = 2940,
    // where the incentive goes.
    top = kFirstRow;
    for (const Line& l : kMiscRight) {
        lineAt(Frame4, l, top, 3360, 3450, 6840, 1110);
        top += kRowStep;
    }
    chkPoolTable = check(Frame4, "chkPoolTable", "Incentive (TV, POOL TABLE, Etc...)", 3360, top + 15, 3450);
    txtPoolTable = box(Frame4, "txtPoolTable", 6840, top, 1110);
    top += kRowStep;
    // top carries on from the incentive's row, so these rows start at 3270.
    for (const Line& l : kMiscRightBelow) {
        lineAt(Frame4, l, top, 3360, 3450, 6840, 1110);
        top += kRowStep;
    }

    // The expense under "Misc", its description under both.
    const Expense expense = expenseBlock(page, {3360, 5520, 2500}, {5880, 5490, 1300}, {3360, 5880, 4000},
                                         {3360, 6120, 5250});
    // Both boxes are kept as members so that buildTabOrder can place them.
    txtMiscExp = expense.amount;
    txtMiscDescript = expense.description;
}

void frmMiscForm::buildConstructionPage(QWidget* page) {
    Frame2 = frame(page, "Frame2", "Construction", 90, 60, 6900, 4320);

    // Sheets x price per sheet = drywall.
    chkDrywall = check(Frame2, "chkDrywall", "Drywall", 120, 435, 1500,
                       QStringLiteral("Check here if you will put up new drywall (sheetrock)"));
    txtNumSheetsDrywall = box(Frame2, "txtNumSheetsDrywall", 1680, 420, 800,
                              QStringLiteral("How many sheets of drywall (sheetrock) do you need"));
    text(Frame2, QStringLiteral("Sheets"), 1680, 765, 800)->setAlignment(Qt::AlignCenter);
    sign(Frame2, "x", 2520, 450);
    txtDrywallCost = box(Frame2, "txtDrywallCost", 2700, 420, 1100,
                         QStringLiteral("You can manually change cost per sheet here"));
    sign(Frame2, "=", 3840, 450);
    txtDrywallTotal = box(Frame2, "txtDrywallTotal", 4020, 420, 1400);
    // Drywall's total box is the product of sheets and cost, written by the quantity line declared
    // for it.
    locked(txtDrywallTotal, false);

    // Length @ price per 2x4 = wall, the count of 2x4s under the price.
    chkInteriorWall = check(Frame2, "chkInteriorWall", "Build Interior Wall", 120, 1230, 2400,
                            QStringLiteral("Check here if you need to build an interior wall"));
    txtLFInteriorWall = box(Frame2, "txtLFInteriorWall", 1680, 1560, 800,
                            QStringLiteral("How many linear feet will the wall be?"));
    text(Frame2, QStringLiteral("Linear Ft"), 1680, 1905, 800)->setAlignment(Qt::AlignCenter);
    sign(Frame2, "@", 2520, 1590);
    txtInteriorWallCost = box(Frame2, "txtInteriorWallCost", 2700, 1560, 1100,
                              QStringLiteral("You can manually change the cost per linear foot"));
    sign(Frame2, "=", 3840, 1590);
    txtInteriorWallTotal = box(Frame2, "txtInteriorWallTotal", 4020, 1560, 1400);
    locked(txtInteriorWallTotal, false);
    // This label's caption is rewritten by InteriorWall with the count of 2x4s.
    lblInteriorWall = new Label(Frame2, QStringLiteral("lblInteriorWall"));
    placeTw(lblInteriorWall, 2700, 1905, 3000, 255);

    // Four amount lines, their amounts in the column of the totals.
    const QString raiseTip = QStringLiteral(
        "Is your foundation sinking or floor unlevel then you may need to raise your house (jack your house)");
    chkRoomAddition = check(Frame2, "chkRoomAddition", "Room Addition", 120, 2535, 2400,
                            QStringLiteral("Check here if you will be adding a room addition"));
    txtRoomAdditionTotal = box(Frame2, "txtRoomAdditionTotal", 4020, 2520, 1400);
    chkJoistRepair = check(Frame2, "chkJoistRepair", "Repair Joist", 120, 2955, 2400);
    txtRepairJoist = box(Frame2, "txtRepairJoist", 4020, 2940, 1400);
    ChkFrontPorch = check(Frame2, "ChkFrontPorch", "Front Porch", 120, 3375, 2400);
    txtFrontPorch = box(Frame2, "txtFrontPorch", 4020, 3360, 1400);
    chkRaiseHouse = check(Frame2, "chkRaiseHouse", "Raise House", 120, 3795, 2400, raiseTip);
    txtRaiseHouse = box(Frame2, "txtRaiseHouse", 4020, 3780, 1400, raiseTip);
}

void frmMiscForm::buildToolPage(QWidget* page) {
    Frame3 = frame(page, "Frame3", "Tool Rentals", 90, 60, 7620, 5880);
    for (int i = 0; i < kTools; ++i) {
        const bool left = i < kLeftTools;
        // Tool rows step 345 twips, not kRowStep. Index 15, the left column's last, sits at 300 +
        // 15 × 345 = 5475, and index 30 at 300 + 14 × 345 = 5130, both inside Frame3's 5880
        // height.
        const int top = kFirstRow + (left ? i : i - kLeftTools) * 345;
        // All ticks share the name chkToolRent and are told apart by index i; declareLines finds
        // them again with at("chkToolRent", i).
        chkToolRent.set(i, check(Frame3, "chkToolRent", kToolCaptions[i], left ? 120 : 4020, top + 15, 2300, {}, i));
        txtToolRent.set(i, box(Frame3, "txtToolRent", left ? 2460 : 6360, top, 1100, {}, i));
    }
    auto* line = new QFrame(Frame3);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::VLine);
    // A vertical rule at 3780 divides the columns: the left boxes end at 2460 + 1100 = 3560 and
    // the right ticks start at 4020.
    line->setFrameShadow(QFrame::Sunken);
    placeTw(line, 3780, 300, 30, 5460);
}

void frmMiscForm::buildTabOrder() {
    // Page by page, each frame's lines top to bottom; the two computed
    // totals are left out.
    QList<QWidget*> order{SSTab1};
    // For each Line row, its tick comes before its amount box, both found by object name.
    auto add = [this, &order](const Line* from, const Line* to) {
        for (const Line* l = from; l != to; ++l)
            order << named<QWidget>(QString::fromLatin1(l->check)) << named<QWidget>(QString::fromLatin1(l->box));
    };
    add(std::begin(kDoors), std::end(kDoors));
    add(std::begin(kLegal), std::end(kLegal));
    add(std::begin(kMiscLeft), std::end(kMiscLeft));
    add(std::begin(kMiscRight), std::end(kMiscRight));
    order << chkPoolTable << txtPoolTable;
    add(std::begin(kMiscRightBelow), std::end(kMiscRightBelow));
    order << txtMiscExp << txtMiscDescript;
    order << chkDrywall << txtNumSheetsDrywall << txtDrywallCost << chkInteriorWall << txtLFInteriorWall
          << txtInteriorWallCost << chkRoomAddition << txtRoomAdditionTotal << chkJoistRepair << txtRepairJoist
          << ChkFrontPorch << txtFrontPorch << chkRaiseHouse << txtRaiseHouse;
    for (int i = 0; i < kTools; ++i)
        order << chkToolRent[i] << txtToolRent[i];
    order << txtDays;
    // Chains each widget to the one after it, so n widgets need n - 1 calls; SSTab1 leads and
    // txtDays ends the chain.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- the lines
Room frmMiscForm::room() {
    // With Refuse, an empty text is refused like any other text that is not a number, not passed
    // as "0".
    Room r;
    r.emptyText = EmptyText::Refuse;
    // The page number is ignored, since every line of this window lives on page 0 of lines_.
    r.calc = [this](int) { CalcMisc(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmMiscForm::declareLines() {
    // Every amount of this window is tested strictly, as a quantity is: an
    // empty text and a lone "$" get the message and "0" like any other text
    // that is not a number. A typed amount counts at once, the tools' and
    // the raised house's too.
    std::vector<BoxRow> boxes;
    std::vector<TickRow> ticks;
    auto add = [&boxes, &ticks](const Line* from, const Line* to) {
        for (const Line* l = from; l != to; ++l) {
            // Each line's box is tested as a quantity, and its reformats flag decides whether it
            // is rewritten in the line format.
            boxes.push_back({one(l->box), "$0.00", Edit::Quantity, l->reformats});
            // A row of -1 takes fixedAmount of the fixed text, so such a row needs a non-null
            // fixed.
            ticks.push_back({one(l->check), one(l->box), l->row >= 0 ? asIs(miscRow(l->row)) : fixedAmount(l->fixed),
                             "$0.00"});
        }
    };
    add(std::begin(kDoors), std::end(kDoors));
    add(std::begin(kLegal), std::end(kLegal));
    add(std::begin(kMiscLeft), std::end(kMiscLeft));
    add(std::begin(kMiscRight), std::end(kMiscRight));
    add(std::begin(kMiscRightBelow), std::end(kMiscRightBelow));
    for (int i = 0; i < kTools; ++i) {
        // Tool boxes are never reformatted, whatever a tool's tick writes.
        boxes.push_back({at("txtToolRent", i), "$0.00", Edit::Quantity, false});
        // A tool takes the rental price list's row of its own index.
        ticks.push_back({at("chkToolRent", i), at("txtToolRent", i),
                         byIndex([](int index) { return FormRental().txtRental[index]->text(); }), "$0.00"});
    }
    // The second field is the text each control starts with, as the label's "# of 2x4's = " and
    // the description's "Enter Description" show.
    boxes.insert(boxes.end(), {
                                  {one("txtPoolTable"), "$0.00", Edit::Quantity, false},
                                  {one("txtMiscExp"), "0", Edit::Quantity, false},
                                  {one("txtNumSheetsDrywall"), "0", Edit::Quantity, false},
                                  {one("txtDrywallCost"), "$0.00", Edit::Quantity, true},
                                  {one("txtLFInteriorWall"), "0", Edit::Quantity, false},
                                  {one("txtInteriorWallCost"), "$0.00", Edit::Quantity, true},
                                  {one("txtFrontPorch"), "0.00", Edit::Quantity, false},
                                  {one("txtRaiseHouse"), "0.00", Edit::Quantity, false},
                                  // Only their ticks guard these two; a text without a reading counts 0.
                                  {one("txtRoomAdditionTotal"), "$0.00", Edit::CalcOnly, true},
                                  {one("txtRepairJoist"), "0.00", Edit::CalcOnly, false},
                                  {one("txtDrywallTotal"), "$0.00", Edit::None, false},
                                  {one("txtInteriorWallTotal"), "$0.00", Edit::None, false},
                                  {one("lblInteriorWall"), "# of 2x4's = ", Edit::None, false},
                                  {one("txtMiscDescript"), "Enter Description", Edit::None, false},
                                  {one("txtDays"), "0", Edit::None, false},
                                  {at("lblMiscTotal", 0), "0", Edit::None, false},
                              });
    // Boxes are declared before ticks, gates and the sum; build at the end puts them together.
    lines_.boxes(boxes);

    // The construction lines' ticks read rows 11, 30, 39 and 42 of the miscellaneous column.
    ticks.insert(ticks.end(), {
                                  {one("chkRoomAddition"), one("txtRoomAdditionTotal"), asIs(miscRow(11)), "$0.00"},
                                  {one("chkJoistRepair"), one("txtRepairJoist"), asIs(miscRow(30)), "$0.00"},
                                  {one("ChkFrontPorch"), one("txtFrontPorch"), asIs(miscRow(39)), "$0.00"},
                                  {one("chkRaiseHouse"), one("txtRaiseHouse"), asIs(miscRow(42)), "$0.00"},
                                  // The incentive is priced from the basement's column, in the line format.
                                  {one("chkPoolTable"), one("txtPoolTable"),
                                   lineFormatted(priceText(PriceArray::Basement, 8)), "$0.00"},
                              });
    lines_.ticks(ticks);

    // The room addition and the joist repair count only while ticked; the
    // incentive takes an amount only while ticked.
    lines_.gates({
        {one("chkRoomAddition"), one("txtRoomAdditionTotal"), "0.00", GateAt::Calculation},
        {one("chkJoistRepair"), one("txtRepairJoist"), "0.00", GateAt::Calculation},
        {one("chkPoolTable"), one("txtPoolTable"), "0", GateAt::Change},
    });

    // Drywall: sheets times the price per sheet, ticked or not.
    lines_.quantities({
        {one("txtNumSheetsDrywall"), one("txtDrywallCost"), none(), one("txtDrywallTotal"), {}, Priced::ByCalc},
    });

    // Only txtDays is given as a days box, so daysTotal reads it alone.
    lines_.days(one("txtDays"));

    // The total: 47 terms in this order, the tools added up on their own
    // and taken in after the thermostat.
    lines_.sum({
        {
            one("txtMiscFrontDoorCost"), one("txtGlassDoorCost"),     one("txtScreenDoorCost"),
            one("txtSlidingDoorCost"),   one("txtFrenchDoorCost"),    one("txtRearDoorCost"),
            one("txtDoggieDoorCost"),    one("txtRemovePopcornCost"), one("txtRailingCost"),
            one("txtHandRailCost"),      one("txtDrywallTotal"),      one("txtInteriorWallTotal"),
            one("txtRoomAdditionTotal"), one("txtWashMachineCost"),   one("txtDryerCost"),
            one("txtWaterHeaterCost"),   one("txtFurnaceCost"),       one("txtACCost"),
            one("txtCleanCarpet"),       one("txtDoorKnobs"),         one("txtDoorBell"),
            one("txtDisposal"),          one("txtGasFireplace"),      one("txtThermostat"),
            one("txtRepairJoist"),       one("txtGasPressureTest"),   one("txtDewinterize"),
            one("txtHomeInspection"),    one("txtReplumb"),           one("txtElectrician"),
            one("txtPoolTable"),         one("txtStaging"),           one("txtDriveway"),
            one("txtGasLines"),          one("txtPest"),              one("txtPermits"),
            one("txtMold"),              one("txtRadon"),             one("txtSmoke"),
            one("txtCO2"),               one("txtFrontPorch"),        one("txtTitleSearch"),
            one("txtTaxesOwed"),         one("txtLiens"),             one("txtLawFee"),
            one("txtMiscExp"),           one("txtRaiseHouse"),
        },
        {},
        {},
        [this](int) { InteriorWall(); },
    });
    // Collected in index order, 0 to 30.
    std::vector<Ctl> tools;
    for (int i = 0; i < kTools; ++i)
        tools.push_back(at("txtToolRent", i));
    // 24 is txtRepairJoist's place in the sum's list. The tools' part is added just before it,
    // right after txtThermostat at 23.
    lines_.subSums({{24, tools}});

    // Runs after every declaration, since it takes them all together.
    lines_.build();

    // These two ticks are not tick rows, because a click resets price boxes instead of writing an
    // amount.
    chkDrywall->onClick = [this] { chkDrywall_Click(); };
    chkInteriorWall->onClick = [this] { chkInteriorWall_Click(); };
}

// ---------------------------------------------------------------- procedures
void frmMiscForm::CalcMisc() { lines_.calculate(0); }

// Zeroed first and then added to, so the shared value ends equal to daysTotal, with a text that is
// not a number counting 0.
void frmMiscForm::TotalNumDays() {
    vars().MiscDays = 0;
    vars().MiscDays += lines_.daysTotal();
}

void frmMiscForm::InteriorWall() {
    // An empty or non-numeric length reads 0 and takes the early return, which writes "0" as the
    // total and leaves the label's last count.
    const double inches = vb::cdblOr(txtLFInteriorWall->text(), 0.0) * 12;
    if (inches == 0) {
        txtInteriorWallTotal->setText(QStringLiteral("0"));
        return;
    }
    // One 2x4 per 16 inches plus 4, and three per 96 inches, halves going to
    // the even neighbour; counted without a 16-bit limit, so that a long
    // wall gets its true count.
    const double studs = std::nearbyint(inches / 16 + 4);
    const double count = std::nearbyint(inches / 96 * 3 + studs + 0.5);
    if (!std::isfinite(count))
        raiseError(err::Overflow);
    // Adding 0.0 turns a negative zero into 0, so the caption never reads "-0"; 'f' with 0 digits
    // prints the count without decimals.
    lblInteriorWall->setCaption(QStringLiteral("Number of 2x4's = ") + QString::number(count + 0.0, 'f', 0));
    // A cost that is not a number reads 0, so the total becomes "0.00".
    const double cost = vb::cdblOr(txtInteriorWallCost->text(), 0.0) * count;
    txtInteriorWallTotal->setText(vb::format(cost, QStringLiteral("###0.00")));
}

void frmMiscForm::chkDrywall_Click() {
    // Every click resets the price per sheet from row 8 of the miscellaneous column, whether the
    // tick is set or cleared.
    txtDrywallCost->setText(priceList().text(PriceArray::Misc, 8));
    CalcMisc();
}

void frmMiscForm::chkInteriorWall_Click() {
    // Every click zeroes the length and resets the price per linear foot from row 10 before
    // recalculating.
    txtLFInteriorWall->setText(QStringLiteral("0"));
    txtInteriorWallCost->setText(priceList().text(PriceArray::Misc, 10));
    CalcMisc();
}

// All load-time work is left to roomLoaded, given this window.
void frmMiscForm::Form_Load() { roomLoaded(*this); }

} // namespace rarizarez
