/*
 * Builds and wires the basement window, a grey child window of frames for floor, windows and
 * blinds, lighting, construction, living area, moulding and doors, paint, finishing touches,
 * expense and days. The constructor creates every control first, then chains the tab order, then
 * calls declareLines last, which names the controls by their object names. declareLines sets each
 * box's empty text and validation, the tick, gate, counted, measured, finishing and floor-choice
 * lines, the days box and the 29-term sum, and then builds the lines. The tables kConstruction and
 * kMoulding drive the layout, the tab order and the construction lines, and bind the new controls
 * to members through pointers to members. CalcBase, TotalNumDays and the floor click hand their
 * work to lines_; room() packs them for the shared room code, and Form_Load sets the paint price
 * before roomLoaded runs.
 */
#include "rooms/basement.h"

#include "app/variables.h"
#include "prices/pricelist.h"
#include "rooms/catalogue.h"
#include "rooms/layout.h"
#include "rooms/roomwindow.h"

#include <QPalette>

namespace rarizarez {

using namespace rooms;

namespace {

// Shorthands for a row of the price list's global or basement prices. The finishing rows and the
// floor choice use the global rows, and the counted construction rows use the basement rows.
std::function<QString()> globalRow(int i) { return priceText(PriceArray::Global, i); }
std::function<QString()> basementRow(int i) { return priceText(PriceArray::Basement, i); }

// A construction row of one price takes the row in the line format; a row
// without a reading prices at 0, as a counted row's does.
PriceText onePrice(int i) {
    // The lambda captures the row by value and reads the price list each time it is called. A
    // non-numeric reading falls back to 0.0 through cdblOr. For example, "1500" becomes "1500.00",
    // and a text with no number gives "0.00".
    return asIs([i] {
        return vb::format(vb::cdblOr(priceList().text(PriceArray::Basement, i), 0.0), QStringLiteral("###0.00"));
    });
}

// The unit prices the user types stand on the window's grey.
void onGrey(TextBox* b) {
    // Works on a copy of the box's own palette, so only the Base colour changes and every other
    // role keeps its value.
    QPalette p = b->palette();
    p.setColor(QPalette::Base, QColor(224, 224, 224));
    b->setPalette(p);
}

// A line total is a box without a tip that is passed through locked with false. buildTabOrder
// leaves these out of the chain, except the finishing totals.
TextBox* lineTotal(QWidget* parent, const char* name, int left, int top, int width) {
    TextBox* b = box(parent, name, left, top, width);
    locked(b, false);
    return b;
}

// The construction rows, top to bottom. A counted row's caption leaves a
// gap after "Add" where its count box stands.
struct Construction {
    // Pointers to members let one static table fill the controls of whichever window builds from
    // it.
    CheckBox* frmBasementForm::*check;
    const char* checkName;
    const char* word; // after "Add" and the gap; null: `caption` alone
    const char* caption;
    const char* checkTip;
    // Null, with countName and countTip, for the tick rows that have a single price; buildTabOrder
    // and declareLines test this field to tell the two kinds apart.
    TextBox* frmBasementForm::*count;
    const char* countName;
    const char* countTip;
    // Every row has an amount box, and the basement sum adds each one.
    TextBox* frmBasementForm::*amount;
    const char* amountName;
    int row; // of the price list's basement prices
};
// The order is the order on screen, in the tab chain and in the declared lines. The first three
// rows are counted (word and count set), and the last four are tick rows priced from a single
// basement row.
const Construction kConstruction[] = {
    {&frmBasementForm::chkBedroomBase, "chkBedroomBase", "Bedroom(s)", nullptr,
     "Add 12x12 room with carpet and 1 window", &frmBasementForm::txtNumBRBase, "txtNumBRBase",
     "Manually enter the number of rooms", &frmBasementForm::txtBedroomBaseCost, "txtBedroomBaseCost", 0},
    {&frmBasementForm::chkFullBathBase, "chkFullBathBase", "Full bathroom(s)", nullptr, "Add one or more full baths",
     &frmBasementForm::txtNumFullBath, "txtNumFullBath", "Enter the number of baths",
     &frmBasementForm::txtBathroomBaseCost, "txtBathroomBaseCost", 1},
    {&frmBasementForm::chkHalfBath, "chkHalfBath", "Half bathroom(s)", nullptr, "Add one or more half baths",
     &frmBasementForm::txtNumHalfBath, "txtNumHalfBath", "Enter the numbe rof half baths",
     &frmBasementForm::txtHalfBathroomBaseCost, "txtHalfBathroomBaseCost", 2},
    {&frmBasementForm::chkWallsBase, "chkWallsBase", nullptr, "Walls around Water Heater",
     "Check to build walls around the water heater", nullptr, nullptr, nullptr, &frmBasementForm::txtWallsBaseCost,
     "txtWallsBaseCost", 3},
    {&frmBasementForm::chkTheaterRoom, "chkTheaterRoom", nullptr, "Theater Room - No Equipment",
     "Check to build a theater room", nullptr, nullptr, nullptr, &frmBasementForm::txtTheaterRoom, "txtTheaterRoom",
     5},
    {&frmBasementForm::chkExercise, "chkExercise", nullptr, "Exercise Room - No Equipment",
     "Check to build an exercise room", nullptr, nullptr, nullptr, &frmBasementForm::txtExercise, "txtExercise", 6},
    {&frmBasementForm::chkWetBar, "chkWetBar", nullptr, "Wet Bar", "Check to build a wet bar", nullptr, nullptr,
     nullptr, &frmBasementForm::txtWetBar, "txtWetBar", 7},
};

// The moulding rows under the door row.
struct Moulding {
    // Each moulding row is a length times a grey unit price, equal to its total; all three
    // pointers are always set.
    const char* caption;
    TextBox* frmBasementForm::*length;
    const char* lengthName;
    const char* lengthTip;
    TextBox* frmBasementForm::*price;
    const char* priceName;
    TextBox* frmBasementForm::*total;
    const char* totalName;
};
// buildMoulding places these 850 twips apart from 1000: Baseboard at 1000, Crown Moulding at 1850
// and Chair at 2700.
const Moulding kMoulding[] = {
    {"Baseboard", &frmBasementForm::txtBaseBaseboardLF, "txtBaseBaseboardLF",
     "Manually enter the linear feet of baseboard needed", &frmBasementForm::txtBaseboard, "txtBaseboard",
     &frmBasementForm::txtBaseBaseboardCost, "txtBaseBaseboardCost"},
    {"Crown Moulding", &frmBasementForm::txtBaseCrownLF, "txtBaseCrownLF",
     "Manually enter the linear feet of crown moulding needed", &frmBasementForm::txtCrown, "txtCrown",
     &frmBasementForm::txtBaseCrownCost, "txtBaseCrownCost"},
    {"Chair", &frmBasementForm::txtBaseChairLF, "txtBaseChairLF",
     "Manually enter the linear feet of chair moulding needed", &frmBasementForm::txtChair, "txtChair",
     &frmBasementForm::txtBaseChairCost, "txtBaseChairCost"},
};

} // namespace

// Positions and sizes are in twips. The grey Window colour shows only because
// setAutoFillBackground paints the background. Every control exists before the tab chain is built
// and before the lines are declared.
frmBasementForm::frmBasementForm() : Form(QStringLiteral("frmBasement"), Kind::MdiChild) {
    setCaption(QString());
    setClientSizeTw(11460, 8070);
    closeBoxHides = true;
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);
    buildFrames();
    buildTabOrder();
    declareLines();
}

// ---------------------------------------------------------------- layout
void frmBasementForm::buildFrames() {
    // The four floor buttons are elements 0 to 3 of the optBaseFloor array, at tops 270, 570, 870
    // and 1170. Only element 0 carries the tip.
    Frame* floor = frame(this, "Frame1", "Floor", 105, 105, 1815, 2730);
    const char* floors[] = {"Carpet", "Laminate", "Hardwood", "Tile"};
    for (int k = 0; k < 4; ++k) {
        auto* o = new OptionButton(floor, QStringLiteral("optBaseFloor"), k, QString::fromLatin1(floors[k]));
        placeTw(o, 150, 270 + k * 300, 1500, 285);
        optBaseFloor.set(k, o);
    }
    optBaseFloor[0]->setToolTip(QStringLiteral("Select the type of floor you will install"));
    // The captions sit 240 twips above their boxes. The cost per square foot is a unit price, so
    // it stands on grey.
    text(floor, QStringLiteral("Sq Feet"), 120, 1540, 700);
    txtBaseFloorSF =
        box(floor, "txtBaseFloorSF", 120, 1780, 700, QStringLiteral("Manually enter the square feet of the room"));
    text(floor, QStringLiteral("Cost/SF"), 900, 1540, 800);
    txtBaseFloorCost = box(floor, "txtBaseFloorCost", 900, 1780, 800, QStringLiteral("Manually enter the cost per SF"));
    onGrey(txtBaseFloorCost);
    txtBaseFloorTotal = lineTotal(floor, "txtBaseFloorTotal", 120, 2250, 1580);

    // The four window rows are 340 twips apart, from 300 to 1320. Each caption is 30 twips lower
    // than its box so the two texts line up. The boxes fill element k of two arrays.
    Frame* windows = frame(this, "Frame6", "Windows / Blinds", 2100, 120, 4740, 1725);
    for (int k = 0; k < 4; ++k) {
        const int top = 300 + k * 340;
        text(windows, QStringLiteral("Window %1").arg(k + 1), 120, top + 30, 900);
        txtBaseWindowCost.set(k, box(windows, "txtBaseWindowCost", 1050, top, 1150,
                                     QStringLiteral("Manually enter a dollar amount for the new window"), k));
        text(windows, QStringLiteral("Blinds %1").arg(k + 1), 2450, top + 30, 900);
        txtBaseWindowBlindsCost.set(
            k, box(windows, "txtBaseWindowBlindsCost", 3400, top, 1150,
                   QStringLiteral("Manually enter a dollar amount for the new window blinds"), k));
    }

    // The lighting row reads as count "x" cost "=" total, the same shape as the door row in
    // buildMoulding.
    Frame* lighting = frame(this, "Frame8", "Lighting", 2115, 2040, 4710, 780);
    chkBaseLight = check(lighting, "chkBaseLight", "Light(s)", 120, 450, 1000,
                         QStringLiteral("Check here if you need to add lights to this room"));
    txtNumBaseLights = box(lighting, "txtNumBaseLights", 1150, 435, 550,
                           QStringLiteral("Enter the number of lights needed for this room"));
    sign(lighting, "x", 1720, 465);
    text(lighting, QStringLiteral("Cost"), 1900, 205, 1000)->setAlignment(Qt::AlignCenter);
    txtBaseLightCost = box(lighting, "txtBaseLightCost", 1900, 435, 1000,
                           QStringLiteral("You can manually change the price per light here"));
    sign(lighting, "=", 2920, 465);
    txtBaseLightTotal = lineTotal(lighting, "txtBaseLightTotal", 3100, 435, 1500);

    // The construction frame is 2535 twips high, which holds the seven table rows at 315 twips
    // each from 270.
    buildConstruction(frame(this, "Frame3", "Construction", 7005, 150, 4410, 2535));

    // The fireplace amount is the single price of a tick row declared in declareLines.
    Frame* living = frame(this, "Frame4", "Living Area", 6990, 2865, 4395, 840);
    chkFireplaceBase = check(living, "chkFireplaceBase", "Gas Fireplace", 120, 420, 2000,
                             QStringLiteral("Check here if you will install a gas fireplace"));
    txtFireplaceBase = box(living, "txtFireplaceBase", 2900, 405, 1350,
                           QStringLiteral("You can manually change the price here"));

    buildMoulding(frame(this, "Frame7", "Moulding / Doors", 120, 3165, 4140, 3570));

    // Gallons times the grey cost per gallon gives txtBasePaintCost; declareLines prices this line
    // by both of its boxes.
    Frame* paint = frame(this, "Frame5", "Paint", 4530, 3165, 2205, 1575);
    text(paint, QStringLiteral("Gallons"), 120, 240, 800)->setAlignment(Qt::AlignCenter);
    txtBasePaintSF = box(paint, "txtBasePaintSF", 120, 480, 800,
                         QStringLiteral("Manually enter the number of gallons needed for this room"));
    text(paint, QStringLiteral("Cost / Gallon"), 960, 240, 1200);
    txtPaint = box(paint, "txtPaint", 1050, 480, 1000, QStringLiteral("Manually enter the cost per gallon"));
    onGrey(txtPaint);
    txtBasePaintCost = lineTotal(paint, "txtBasePaintCost", 120, 1000, 1930);

    // finishingRows returns the rows in the order of the captions given, so counts, totals and
    // countTips must list the same five rows in the same order for index i to bind the right
    // members.
    Frame* finishing = frame(this, "Frame9", "Finishing Touch", 4545, 4920, 2985, 2190);
    const std::vector<FinishingRow> rows =
        finishingRows(finishing, {{1270, 230, 900}, 470, 330, 120, 1280, 1420, 600, 2060, 850},
                      {{"Outlet Covers", "txtBaseNumOutletCovers", "txtBaseTotalOutletCovers"},
                       {"Outlets", "txtBaseNumOutlets", "txtBaseTotalOutlets"},
                       {"Switch Plates", "txtBaseNumSwitchPlates", "txtBaseTotalSwitchPlates"},
                       {"Switches", "txtBaseNumSwitches", "txtBaseTotalSwitches"},
                       {"Caulk", "txtNumBaseCaulk", "txtTotalBaseCaulk"}});
    TextBox* frmBasementForm::*const counts[] = {
        &frmBasementForm::txtBaseNumOutletCovers, &frmBasementForm::txtBaseNumOutlets,
        &frmBasementForm::txtBaseNumSwitchPlates, &frmBasementForm::txtBaseNumSwitches,
        &frmBasementForm::txtNumBaseCaulk};
    TextBox* frmBasementForm::*const totals[] = {
        &frmBasementForm::txtBaseTotalOutletCovers, &frmBasementForm::txtBaseTotalOutlets,
        &frmBasementForm::txtBaseTotalSwitchPlates, &frmBasementForm::txtBaseTotalSwitches,
        &frmBasementForm::txtTotalBaseCaulk};
    const char* countTips[] = {"Manually enter the number of outlet covers", "Manually enter the number of outlets",
                               "Manually enter the number of switch plates", "Manually enter the number of switches",
                               "Manually enter the number of caulk canisters"};
    for (std::size_t i = 0; i < rows.size(); ++i) {
        this->*counts[i] = rows[i].count;
        this->*totals[i] = rows[i].total;
        rows[i].count->setToolTip(QString::fromLatin1(countTips[i]));
    }

    // Only the expense amount and description are kept; the amount is the last of the sum's terms.
    const Expense expense = expenseBlock(this, {7700, 4050, 2100}, {9850, 4020, 1065}, {7700, 4420, 3700},
                                         {7700, 4660, 3600});
    txtMiscExp = expense.amount;
    txtMiscDescript = expense.description;
    txtDaysBase = daysBlock(this, "txtDaysBase", {8130, 7710, 585}, {8775, 7725, 2595});
    // Higher and wider than drawn, to the window's bottom edge: the red
    // 24-point total shows whole, up to ($1,000,000.00).
    lblBasementTotal.set(0, totalLabel(this, "lblBasementTotal", 0, 45, 7500, 3600, 570));
}

// Rows are 315 twips apart: 270, 585, 900, 1215, 1530, 1845 and 2160. A counted caption reads
// "Add", then 15 spaces, then the word, and its count box at left 750 covers those spaces. The
// boxes sit 15 twips above the check so their texts align.
void frmBasementForm::buildConstruction(Frame* frame) {
    int top = 270;
    for (const Construction& c : kConstruction) {
        const QString caption = c.word ? QStringLiteral("Add") + QString(15, QLatin1Char(' ')) + QLatin1String(c.word)
                                       : QString::fromLatin1(c.caption);
        auto* k = new CheckBox(frame, QString::fromLatin1(c.checkName), -1, caption);
        placeTw(k, 120, top, 3150, 285);
        k->setToolTip(QString::fromLatin1(c.checkTip));
        this->*c.check = k;
        // Made after its check box, the count stands over the caption's gap.
        if (c.count)
            this->*c.count = box(frame, c.countName, 750, top - 15, 560, QString::fromLatin1(c.countTip));
        // The amount box has no tip, unlike the count box.
        this->*c.amount = box(frame, c.amountName, 3300, top - 15, 1000);
        top += 315;
    }
}

// The door row is fixed at top 435 to 465. The moulding rows start at 1000 under it, each with a
// caption, a length with "Linear Ft" below, a grey price and a total.
void frmBasementForm::buildMoulding(Frame* frame) {
    chkBaseDoor = check(frame, "chkBaseDoor", "Door(s)", 120, 450, 1000,
                        QStringLiteral("Check here if you will need a new door or work on existing doors"));
    txtNumBaseDoors =
        box(frame, "txtNumBaseDoors", 1150, 435, 550, QStringLiteral("Enter the number of doors needed"));
    sign(frame, "x", 1720, 465);
    txtBaseDoorCost = box(frame, "txtBaseDoorCost", 1900, 435, 950,
                          QStringLiteral("You can manually change the price per door here"));
    sign(frame, "=", 2870, 465);
    txtBaseDoorTotal = lineTotal(frame, "txtBaseDoorTotal", 3050, 435, 960);
    int top = 1000;
    for (const Moulding& m : kMoulding) {
        text(frame, QString::fromLatin1(m.caption), 120, top, 1800);
        this->*m.length = box(frame, m.lengthName, 120, top + 240, 750, QString::fromLatin1(m.lengthTip));
        text(frame, QStringLiteral("Linear Ft"), 120, top + 570, 750)->setAlignment(Qt::AlignCenter);
        sign(frame, "x", 900, top + 270);
        TextBox* price = box(frame, m.priceName, 1080, top + 240, 800, QStringLiteral("Manually enter the price"));
        onGrey(price);
        this->*m.price = price;
        sign(frame, "=", 1900, top + 270);
        this->*m.total = lineTotal(frame, m.totalName, 2080, top + 240, 1900);
        top += 850;
    }
}

// Each setTabOrder call puts order[i] right after order[i - 1], so the list becomes one chain in
// reading order. A control left out of the list keeps its default place.
void frmBasementForm::buildTabOrder() {
    // Reading order, frame by frame; the line totals are out of it.
    QList<QWidget*> order;
    // each visits the floor buttons in index order, 0 to 3.
    optBaseFloor.each([&order](int, OptionButton* o) { order << o; });
    order << txtBaseFloorSF << txtBaseFloorCost;
    for (int k = 0; k < 4; ++k)
        order << txtBaseWindowCost[k] << txtBaseWindowBlindsCost[k];
    order << chkBaseLight << txtNumBaseLights << txtBaseLightCost;
    for (const Construction& c : kConstruction) {
        order << this->*c.check;
        if (c.count)
            order << this->*c.count;
        order << this->*c.amount;
    }
    order << chkFireplaceBase << txtFireplaceBase;
    order << chkBaseDoor << txtNumBaseDoors << txtBaseDoorCost;
    for (const Moulding& m : kMoulding)
        order << this->*m.length << this->*m.price;
    order << txtBasePaintSF << txtPaint;
    // Unlike the other line totals, the finishing totals are in the chain, each after its count.
    for (TextBox* b : {txtBaseNumOutletCovers, txtBaseTotalOutletCovers, txtBaseNumOutlets, txtBaseTotalOutlets,
                       txtBaseNumSwitchPlates, txtBaseTotalSwitchPlates, txtBaseNumSwitches, txtBaseTotalSwitches,
                       txtNumBaseCaulk, txtTotalBaseCaulk})
        order << b;
    order << txtMiscExp << txtMiscDescript << txtDaysBase;
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

// ---------------------------------------------------------------- the lines
Room frmBasementForm::room() {
    // EmptyText::Refuse, the calculation (which ignores its int argument), the days procedure,
    // grandTotal and arrowStep are handed to the shared room code as they stand.
    Room r;
    r.emptyText = EmptyText::Refuse;
    r.calc = [this](int) { CalcBase(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

// Each BoxRow gives a control, the text it shows when empty, its validation, and a flag. The flag
// is set for the three unit prices, the window and blind costs, and the counted construction
// amounts.
void frmBasementForm::declareLines() {
    // Every validated box tests its text strictly, as a quantity: an empty
    // text and a lone "$" get the message and "0" like any other text that
    // is not a number. The unit prices take any text: the lines read one
    // without a number as 0.
    std::vector<BoxRow> boxes = {
        {one("txtBaseDoorCost"), "$0.00", Edit::Quantity, true},
        {one("txtBaseLightCost"), "$0.00", Edit::Quantity, true},
        {one("txtFireplaceBase"), "$0.00", Edit::Quantity, true},
        {one("txtMiscExp"), "0", Edit::Quantity, false},
        {one("txtBaseFloorSF"), "0", Edit::Quantity, false},
        {one("txtNumBaseDoors"), "0", Edit::Quantity, false},
        {one("txtNumBaseLights"), "0", Edit::Quantity, false},
        {one("txtBaseBaseboardLF"), "0", Edit::Quantity, false},
        {one("txtBaseCrownLF"), "0", Edit::Quantity, false},
        {one("txtBaseChairLF"), "0", Edit::Quantity, false},
        {one("txtBasePaintSF"), "0", Edit::Quantity, false},
        {one("txtBaseFloorCost"), "0.00", Edit::None, false},
        {one("txtBaseboard"), "0.00", Edit::None, false},
        {one("txtCrown"), "0.00", Edit::None, false},
        {one("txtChair"), "0.00", Edit::None, false},
        {one("txtPaint"), "0.00", Edit::None, false},
        {one("txtBaseFloorTotal"), "$0.00", Edit::None, false},
        {one("txtBaseDoorTotal"), "$0.00", Edit::None, false},
        {one("txtBaseLightTotal"), "$0.00", Edit::None, false},
        {one("txtBaseBaseboardCost"), "$0.00", Edit::None, false},
        {one("txtBaseCrownCost"), "$0.00", Edit::None, false},
        {one("txtBaseChairCost"), "$0.00", Edit::None, false},
        {one("txtBasePaintCost"), "$0.00", Edit::None, false},
        {one("txtMiscDescript"), "Enter Description", Edit::None, false},
        {one("txtDaysBase"), "0", Edit::None, false},
        {at("lblBasementTotal", 0), "0", Edit::None, false},
    };
    // The window and blind costs are elements 0 to 3 of their arrays, validated as quantities,
    // with "0" as their empty text.
    for (int k = 0; k < 4; ++k) {
        boxes.push_back({at("txtBaseWindowCost", k), "0", Edit::Quantity, true});
        boxes.push_back({at("txtBaseWindowBlindsCost", k), "0", Edit::Quantity, true});
    }
    const char* const finishing[][2] = {{"txtBaseNumOutletCovers", "txtBaseTotalOutletCovers"},
                                        {"txtBaseNumOutlets", "txtBaseTotalOutlets"},
                                        {"txtBaseNumSwitchPlates", "txtBaseTotalSwitchPlates"},
                                        {"txtBaseNumSwitches", "txtBaseTotalSwitches"},
                                        {"txtNumBaseCaulk", "txtTotalBaseCaulk"}};
    // In the finishing rows the count boxes are unvalidated and the totals are validated as
    // quantities.
    for (const auto& f : finishing) {
        boxes.push_back({one(f[0]), "0", Edit::None, false});
        boxes.push_back({one(f[1]), "0", Edit::Quantity, false});
    }
    // A construction row is a material line priced by its count, or a tick
    // line of one price; its amount holds "0" while the row is not ticked or
    // its count is 0, is validated otherwise, and a counted row's formats on
    // leaving. A count prices the amount whether or not the row is ticked,
    // so that the gate, not the cleared text, decides what an unticked row
    // shows.
    std::vector<MaterialRow> counted;
    // Door and light prices come from rows 1 and 2 of the bedroom prices, and the fireplace price
    // from row 23 of the miscellaneous prices. The construction tick rows are appended after
    // these.
    std::vector<TickRow> ticks = {
        {one("chkBaseDoor"), one("txtBaseDoorCost"), asIs(priceText(PriceArray::Bedrooms, 1)), "$0.00"},
        {one("chkBaseLight"), one("txtBaseLightCost"), asIs(priceText(PriceArray::Bedrooms, 2)), "$0.00"},
        {one("chkFireplaceBase"), one("txtFireplaceBase"), asIs(priceText(PriceArray::Misc, 23)), "$0.00"},
    };
    std::vector<GateRow> gates;
    // Every construction row adds its amount box, validated as a quantity, and a gate on its check
    // that resets the amount to "0" at a change. Only a counted row adds its count box and a
    // material line priced from its basement row. A tick row gets none() as the gate's count.
    for (const Construction& c : kConstruction) {
        const Ctl count = c.count ? one(c.countName) : none();
        boxes.push_back({one(c.amountName), "$0.00", Edit::Quantity, c.count != nullptr});
        if (c.count) {
            boxes.push_back({count, "0", Edit::None, false});
            counted.push_back({one(c.checkName), count, basementRow(c.row), 1, one(c.amountName), "$0.00",
                               MaterialQuantity::ValidatedPriced});
        } else {
            ticks.push_back({one(c.checkName), one(c.amountName), onePrice(c.row), "$0.00"});
        }
        gates.push_back({one(c.checkName), one(c.amountName), "0", GateAt::Change, count});
    }
    lines_.boxes(std::move(boxes));
    lines_.ticks(std::move(ticks));
    lines_.materials(std::move(counted));
    lines_.gates(std::move(gates));

    // The calculation forms the measured lines in this order; the paint line
    // is priced by its gallons and by its own price box.
    lines_.quantities({
        {one("txtBaseFloorSF"), one("txtBaseFloorCost"), none(), one("txtBaseFloorTotal"), {}, Priced::ByCalc},
        {one("txtBaseBaseboardLF"), one("txtBaseboard"), none(), one("txtBaseBaseboardCost"), {}, Priced::ByCalc},
        {one("txtBaseCrownLF"), one("txtCrown"), none(), one("txtBaseCrownCost"), {}, Priced::ByCalc},
        {one("txtBaseChairLF"), one("txtChair"), none(), one("txtBaseChairCost"), {}, Priced::ByCalc},
        {one("txtBasePaintSF"), one("txtPaint"), none(), one("txtBasePaintCost"), {}, Priced::ByQuantityAndPrice},
    });
    // Each count line multiplies a count by its unit price into the line total: doors, then
    // lights.
    lines_.counts({{one("txtNumBaseDoors"), one("txtBaseDoorCost"), one("txtBaseDoorTotal")},
                   {one("txtNumBaseLights"), one("txtBaseLightCost"), one("txtBaseLightTotal")}});
    // Each finishing row takes its own global price row. The rows are not in order: outlet covers
    // read row 13 and outlets read row 12.
    lines_.finishing({
        {one("txtBaseNumOutletCovers"), one("txtBaseTotalOutletCovers"), globalRow(13)},
        {one("txtBaseNumOutlets"), one("txtBaseTotalOutlets"), globalRow(12)},
        {one("txtBaseNumSwitchPlates"), one("txtBaseTotalSwitchPlates"), globalRow(15)},
        {one("txtBaseNumSwitches"), one("txtBaseTotalSwitches"), globalRow(14)},
        {one("txtNumBaseCaulk"), one("txtTotalBaseCaulk"), globalRow(16)},
    });
    // The floor choice copies its row into the floor's price box; the
    // basement asks its floor total, not its area, whether to calculate
    // once more.
    lines_.choices({{
        {{"optBaseFloor(0)", "optBaseFloor(1)", "optBaseFloor(2)", "optBaseFloor(3)"}},
        {asIs(globalRow(4)), asIs(globalRow(0)), asIs(globalRow(1)), asIs(globalRow(2))},
        one("txtBaseFloorCost"),
        {},
        one("txtBaseFloorTotal"),
    }});
    // The days box is the one TotalNumDays adds up through daysTotal.
    lines_.days(one("txtDaysBase"));

    // The basement total: 29 terms, added in this order.
    lines_.sum({{
        one("txtBaseFloorTotal"),
        at("txtBaseWindowCost", 0),
        at("txtBaseWindowCost", 1),
        at("txtBaseWindowCost", 2),
        at("txtBaseWindowCost", 3),
        at("txtBaseWindowBlindsCost", 0),
        at("txtBaseWindowBlindsCost", 1),
        at("txtBaseWindowBlindsCost", 2),
        at("txtBaseWindowBlindsCost", 3),
        one("txtBaseDoorTotal"),
        one("txtBaseLightTotal"),
        one("txtBaseBaseboardCost"),
        one("txtBaseCrownCost"),
        one("txtBaseChairCost"),
        one("txtFireplaceBase"),
        one("txtBasePaintCost"),
        one("txtBedroomBaseCost"),
        one("txtBathroomBaseCost"),
        one("txtHalfBathroomBaseCost"),
        one("txtWallsBaseCost"),
        one("txtTheaterRoom"),
        one("txtExercise"),
        one("txtWetBar"),
        one("txtBaseTotalOutletCovers"),
        one("txtBaseTotalOutlets"),
        one("txtBaseTotalSwitchPlates"),
        one("txtBaseTotalSwitches"),
        one("txtTotalBaseCaulk"),
        one("txtMiscExp"),
    }});

    // Runs after every declaration, so it sees all the boxes, lines and sum terms above.
    lines_.build();
}

// ---------------------------------------------------------------- procedures
void frmBasementForm::CalcBase() { lines_.calculate(0); }

// Because the value is zeroed first, BasementDays ends up exactly equal to this window's
// daysTotal. Anything added to it before is dropped.
void frmBasementForm::TotalNumDays() {
    vars().BasementDays = 0;
    vars().BasementDays += lines_.daysTotal();
}

// Passes the clicked button's index to choice group 0, the only group declared, which copies that
// floor's global price into txtBaseFloorCost.
void frmBasementForm::optBaseFloor_Click(int Index) { lines_.choose(0, 0, Index); }

// The paint price is set inside the QuietGrandTotal scope, which ends at the closing brace, before
// roomLoaded runs on this window.
void frmBasementForm::Form_Load() {
    vars().IsNumber = vb::True;
    {
        // A window that loads late shows what it would have shown had it
        // loaded at the start; the main window has it already.
        QuietGrandTotal quiet;
        txtPaint->setText(vb::cstr(vars().BasePaintPrice));
    }
    roomLoaded(*this);
}

} // namespace rarizarez
