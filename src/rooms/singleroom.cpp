/*
 * Builds a single room window from one room description. standardNames turns a prefix into every
 * control name. buildSingleRoomPage lays the frames out and returns the created controls.
 * declareSingleRoomLines registers the same names with RoomLines as boxes, ticks, priced
 * quantities, counts, finishing rows, floor choices, days and a sum. Namer turns each name into an
 * object name and array index, so one description serves a lone window (no maps) or one page of a
 * paged window. SingleRoomWindow's constructor builds the page, declares the lines and then calls
 * build, in that order.
 */
#include "rooms/singleroom.h"

#include "prices/pricelist.h"
#include "rooms/catalogue.h"
#include "rooms/layout.h"
#include "rooms/roomwindow.h"

#include <QByteArray>
#include <QPalette>

#include <stdexcept>

namespace rarizarez::rooms {

namespace {

// A Single name is a lone control. member at 290 gives a fixed array index that stays the same on
// every page.
Ctl named(const QString& name) {
    return {name, Ctl::Single, 0};
}
Ctl member(const QString& name, int index) {
    return {name, Ctl::Fixed, index};
}

// ---------------------------------------------------------------- names on a page
// A control's object name and array index on one page.
struct Place {
    QByteArray name;
    int index;
    const char* c() const { return name.constData(); }
};

// Resolves a Ctl for one page. Single gives index -1, meaning no array. Fixed gives the Ctl's own
// slot. Any other map value adds the slot to the base index maps_[map][page]: with maps_[m] = {0,
// 5}, page 1 and slot 2, the index is 7. A map or page out of range makes at() throw
// std::out_of_range.
class Namer {
  public:
    Namer(const std::vector<std::vector<int>>& maps, int page) : maps_(maps), page_(page) {}
    Place operator()(const Ctl& c) const {
        const QByteArray n = c.name.toLatin1();
        switch (c.map) {
        case Ctl::Single:
            return {n, -1};
        case Ctl::Fixed:
            return {n, c.slot};
        default:
            return {n, maps_.at(std::size_t(c.map)).at(std::size_t(page_)) + c.slot};
        }
    }
    // A frame or a block of the page: an array member on a window of pages.
    int pageIndex() const { return maps_.empty() ? -1 : page_; }

  private:
    // Held by reference, so the maps vector must outlive the Namer.
    const std::vector<std::vector<int>>& maps_;
    int page_;
};

// Descriptions leave a tip null when a control has none; that becomes an empty tooltip.
QString tip(const char* t) {
    return t ? QString::fromLatin1(t) : QString();
}

void size(QWidget* w, const Rect& r) {
    placeTw(w, r.left, r.top, r.width, r.height);
}

// Indexed by the Finish value, not by the row a finish takes on the page.
const char* const kFinishCaptions[kFinishes] = {"Outlets", "Outlet Covers", "Switches", "Switch Plates",
                                                "Caulk"};
// The Global price-list row for each finish, in the same Finish order; declareSingleRoomLines
// prices the finishing totals from these rows.
const int kFinishRows[kFinishes] = {12, 13, 14, 15, 16};

} // namespace

// Each name wraps the prefix between a type part and a field part: with prefix "Rec", n("txt",
// "FloorSF") gives "txtRecFloorSF". The paint unit price ("lbl…PaintCost") and the paint total
// ("txt…PaintCost") differ only in their first part. Floor options, windows and blinds are fixed
// members 0 to 3. The total is member 0 of its label array. The expense, description and days
// names carry no prefix.
SingleRoomNames standardNames(const char* prefix) {
    const QString p = QString::fromLatin1(prefix);
    auto n = [&p](const char* before, const char* after = "") {
        return named(QString::fromLatin1(before) + p + QString::fromLatin1(after));
    };
    SingleRoomNames s;
    // There are always four option names. The page builds one per entry of room.floors, so a room
    // with more than four floors makes at() throw.
    for (int k = 0; k < 4; ++k)
        s.floorOptions.push_back(member(QStringLiteral("opt") + p + QStringLiteral("Floor"), k));
    s.floor = {n("txt", "FloorSF"), n("lbl", "FloorCost"), n("UD", "Floor"), n("txt", "FloorTotal")};
    s.paint = {n("txt", "PaintSF"), n("lbl", "PaintCost"), n("UD", "Paint"), n("txt", "PaintCost")};
    s.baseboard = {n("txt", "BaseboardLF"), n("lbl", "BaseboardCost"), n("UD", "Baseboard"),
                   n("txt", "BaseboardCost")};
    s.crown = {n("txt", "CrownLF"), n("lbl", "CrownCost"), n("UD", "Crown"), n("txt", "CrownCost")};
    s.chair = {n("txt", "ChairLF"), n("lbl", "ChairCost"), n("UD", "Chair"), n("txt", "ChairCost")};
    s.paintDoors = {n("chk", "PaintDoors"), n("txt", "PaintDoors")};
    s.wallpaper = {n("chk", "RemWallpaper"), n("txt", "RemWallpaper")};
    s.doors = {n("chk", "Door"), n("txtNum", "Doors"), n("txt", "DoorCost"), n("txt", "DoorTotal")};
    s.lights = {n("chk", "Light"), n("txtNum", "Lights"), n("txt", "LightCost"), n("txt", "LightTotal")};
    for (int k = 0; k < 4; ++k) {
        s.windows[std::size_t(k)] = member(QStringLiteral("txt") + p + QStringLiteral("WindowCost"), k);
        s.blinds[std::size_t(k)] = member(QStringLiteral("txt") + p + QStringLiteral("WindowBlindsCost"), k);
    }
    s.finishing[std::size_t(Finish::Outlets)] = {n("txt", "NumOutlets"), n("txt", "TotalOutlets")};
    s.finishing[std::size_t(Finish::OutletCovers)] = {n("txt", "NumOutletCovers"),
                                                      n("txt", "TotalOutletCovers")};
    s.finishing[std::size_t(Finish::Switches)] = {n("txt", "NumSwitches"), n("txt", "TotalSwitches")};
    s.finishing[std::size_t(Finish::SwitchPlates)] = {n("txt", "NumSwitchPlates"),
                                                      n("txt", "TotalSwitchPlates")};
    s.finishing[std::size_t(Finish::Caulk)] = {n("txtNum", "Caulk"), n("txtTotal", "Caulk")};
    s.miscExp = named(QStringLiteral("txtMiscExp"));
    s.miscDescript = named(QStringLiteral("txtMiscDescript"));
    s.days = named(QStringLiteral("txtDays"));
    s.total = member(QStringLiteral("lbl") + p + QStringLiteral("Total"), 0);
    return s;
}

// ---------------------------------------------------------------- layout
SingleRoomControls buildSingleRoomPage(QWidget* parent, const SingleRoom& room,
                                       const std::vector<std::vector<int>>& maps, int page) {
    // Every control name passes through at, so each page gets its own indices. pi is -1 when there
    // are no maps, for a lone window.
    const Namer at(maps, page);
    const SingleRoomNames& n = room.names;
    const SingleRoomPlaces& pl = room.places;
    const int pi = at.pageIndex();
    SingleRoomControls c;

    // These lambdas wrap the platform's builders, passing the resolved object name and index so a
    // caller names only the Ctl.
    auto makeBox = [&](QWidget* in, const Ctl& name, int left, int top, int width, const QString& t = {}) {
        const Place p = at(name);
        return box(in, p.c(), left, top, width, t, p.index);
    };
    auto readOnly = [&](QWidget* in, const Ctl& name, int left, int top, int width) {
        TextBox* b = makeBox(in, name, left, top, width);
        locked(b, false);
        return b;
    };
    auto priceLabel = [&](QWidget* in, const Ctl& name, int left, int top) {
        const Place p = at(name);
        return unitPrice(in, p.c(), left, top, p.index);
    };
    auto priceArrows = [&](QWidget* in, const Ctl& name, int left, int top, const char* t) {
        const Place p = at(name);
        return arrows(in, p.c(), left, top, QString::fromLatin1(t), p.index);
    };
    auto tick = [&](QWidget* in, const Ctl& name, const char* caption, int left, int top, int width,
                    const char* t) {
        const Place p = at(name);
        return check(in, p.c(), caption, left, top, width, tip(t), p.index);
    };

    // Floor: the options, the area, the unit price and the line total, from the top.
    Frame* floor = frame(parent, "Frame1", "Floor", 0, 0, 0, 0, pi);
    // Frames are created at zero size and then take their rectangle from room.places, so each room
    // sets its own geometry.
    size(floor, pl.floor);
    for (std::size_t k = 0; k < room.floors.size(); ++k) {
        const Place p = at(n.floorOptions.at(k));
        auto* o = new OptionButton(floor, QString::fromLatin1(p.name), p.index,
                                   QString::fromLatin1(room.floors[k].caption));
        // Options stack 300 twips apart from 270: the third option (k = 2) sits at 870.
        placeTw(o, 150, 270 + int(k) * 300, 1500, 285);
        c.floorOptions.push_back(o);
    }
    // The first option always gets the tip; the others get it only when floorOptionOnEvery is set.
    for (std::size_t k = 0; k < c.floorOptions.size(); ++k)
        if (k == 0 || room.tips.floorOptionOnEvery)
            c.floorOptions[k]->setToolTip(tip(room.tips.floorOption));
    text(floor, QStringLiteral("Sq Feet"), 120, 1540, 700);
    c.floorArea = makeBox(floor, n.floor.quantity, 120, 1780, 650, tip(room.tips.floorArea));
    text(floor, QStringLiteral("Cost/SF"), 830, 1540, 700);
    c.floorPrice = priceLabel(floor, n.floor.unitPrice, 830, 1780);
    c.floorArrows =
        priceArrows(floor, n.floor.arrows, 1530, 1780, "You can change the cost per square foot here");
    c.floorTotal = readOnly(floor, n.floor.total, 120, 2250, 1560);

    // Windows in the left column, blinds in the right.
    Frame* windows = frame(parent, "Frame6", "Windows / Blinds", 0, 0, 0, 0, pi);
    size(windows, pl.windows);
    for (int k = 0; k < 4; ++k) {
        const int top = 300 + k * 340;
        text(windows, QStringLiteral("Window %1").arg(k + 1), 120, top + 30, 900);
        c.windows[std::size_t(k)] =
            makeBox(windows, n.windows[std::size_t(k)], 1050, top, 1150, tip(room.tips.window));
        text(windows, QStringLiteral("Blinds %1").arg(k + 1), 2450, top + 30, 900);
        c.blinds[std::size_t(k)] =
            makeBox(windows, n.blinds[std::size_t(k)], 3400, top, 1150, tip(room.tips.blinds));
    }

    // Lighting: check box, count x cost = total; the extras that stand
    // with the lights above them, their amount in the column of totals.
    Frame* lighting = frame(parent, "Frame8", room.lightingFrame, 0, 0, 0, 0, pi);
    size(lighting, pl.lighting);
    int lightsTop = 435;
    // Extras placed with the lights each take a 360-twip row above the lights line and push it
    // down: two extras move the lights from 435 to 1155.
    if (room.extrasWithLights)
        for (const ExtraLine& e : room.extras) {
            c.extraChecks.push_back(tick(lighting, e.check, e.caption, 120, lightsTop + 15, 1500, e.checkTip));
            c.extraBoxes.push_back(makeBox(lighting, e.box, 3100, lightsTop, 1500, tip(e.boxTip)));
            lightsTop += 360;
        }
    c.chkLights = tick(lighting, n.lights.check, "Light(s)", 120, lightsTop + 15, 1000,
                       "Check here if you need to add lights to this room");
    c.lightCount = makeBox(lighting, n.lights.count, 1150, lightsTop, 550,
                           QStringLiteral("Enter the number of lights needed for this room"));
    sign(lighting, "x", 1720, lightsTop + 30);
    // The Cost heading stays at the top of the frame, however far the extras pushed the lights
    // line.
    text(lighting, QStringLiteral("Cost"), 1900, 205, 1000)->setAlignment(Qt::AlignCenter);
    c.lightCost = makeBox(lighting, n.lights.cost, 1900, lightsTop, 1000, tip(room.tips.lightCost));
    sign(lighting, "=", 2920, lightsTop + 30);
    c.lightTotal = readOnly(lighting, n.lights.total, 3100, lightsTop, 1500);

    // Moulding: each row's heading above its length, unit price with arrows
    // and line total; the doors at the bottom.
    Frame* moulding = frame(parent, "Frame7", "Moulding / Doors", 0, 0, 0, 0, pi);
    size(moulding, pl.moulding);
    struct Row {
        const char* caption;
        const MeasuredNames* names;
    };
    const Row rows[3] = {{"Baseboard", &n.baseboard}, {"Crown Moulding", &n.crown}, {"Chair", &n.chair}};
    for (std::size_t r = 0; r < 3; ++r) {
        // Rows are 890 twips apart: baseboard at 240, crown at 1130, chair at 2020. The caption
        // sits at top, the length at top + 240 and "Linear Ft" at top + 570.
        const int top = 240 + int(r) * 890;
        text(moulding, QString::fromLatin1(rows[r].caption), 120, top, 1800);
        c.mouldingLength[r] =
            makeBox(moulding, rows[r].names->quantity, 120, top + 240, 750, tip(room.tips.mouldingLength[r]));
        text(moulding, QStringLiteral("Linear Ft"), 120, top + 570, 750)->setAlignment(Qt::AlignCenter);
        sign(moulding, "x", 900, top + 270);
        c.mouldingPrice[r] = priceLabel(moulding, rows[r].names->unitPrice, 1080, top + 240);
        c.mouldingArrows[r] = priceArrows(moulding, rows[r].names->arrows, 1780, top + 240,
                                          "You can change the cost per linear foot here");
        sign(moulding, "=", 2080, top + 270);
        // mouldingTotalsTypeable picks a plain box over a read-only one. Either way the total is
        // then kept out of tabbing.
        c.mouldingTotal[r] = room.mouldingTotalsTypeable
                                 ? makeBox(moulding, rows[r].names->total, 2280, top + 240, 1870)
                                 : readOnly(moulding, rows[r].names->total, 2280, top + 240, 1870);
        c.mouldingTotal[r]->setTabStop(false);
    }
    c.chkDoors = tick(moulding, n.doors.check, "Door(s)", 120, 3165, 1000, room.tips.doorCheck);
    c.doorCount =
        makeBox(moulding, n.doors.count, 1150, 3150, 550, QStringLiteral("Enter the number of doors needed"));
    sign(moulding, "x", 1700, 3180);
    c.doorCost = makeBox(moulding, n.doors.cost, 1850, 3150, 950, tip(room.tips.doorCost));
    sign(moulding, "=", 2800, 3180);
    c.doorTotal = readOnly(moulding, n.doors.total, 2950, 3150, 1200);

    // Paint: gallons x price = cost, a dividing line, then the two check lines.
    Frame* paint = frame(parent, "Frame17", "Paint", 0, 0, 0, 0, pi);
    size(paint, pl.paint);
    text(paint, QStringLiteral("Gallons"), 120, 240, 750)->setAlignment(Qt::AlignCenter);
    c.gallons = makeBox(paint, n.paint.quantity, 120, 480, 750,
                        QStringLiteral("Manually enter the number of gallons needed for this room"));
    text(paint, QStringLiteral("Cost / Gallon"), 960, 240, 1230);
    c.paintPrice = priceLabel(paint, n.paint.unitPrice, 960, 480);
    c.paintArrows = priceArrows(paint, n.paint.arrows, 1660, 480, "You can change the cost per gallon here");
    c.paintCost = readOnly(paint, n.paint.total, 2200, 480, 900);
    auto* line = new QFrame(paint);
    line->setObjectName(QStringLiteral("Line1"));
    line->setFrameShape(QFrame::HLine);
    placeTw(line, 120, 930, 2940, 30);
    c.chkPaintDoors =
        tick(paint, n.paintDoors.check, "Paint Doors", 120, 1110, 2050, room.tips.paintDoorsCheck);
    c.paintDoors = makeBox(paint, n.paintDoors.box, 2200, 1095, 900, tip(room.tips.paintDoorsBox));
    c.chkWallpaper = tick(paint, n.wallpaper.check, "Remove Wallpaper", 120, 1560, 2050,
                          "Check here if you need to remove wallpaper");
    c.wallpaper = makeBox(paint, n.wallpaper.box, 2200, 1545, 900,
                          QStringLiteral("You can manually change the price here"));

    // The room's own check lines, each box right of its check box.
    if (room.extrasFrame && !room.extrasWithLights) {
        Frame* extras = frame(parent, room.extrasFrameName, room.extrasFrame, 0, 0, 0, 0, pi);
        size(extras, pl.extras);
        int top = 300;
        for (const ExtraLine& e : room.extras) {
            c.extraChecks.push_back(tick(extras, e.check, e.caption, 120, top, 1500, e.checkTip));
            // The box sits 15 twips above its check box, which lines the two up visually.
            c.extraBoxes.push_back(makeBox(extras, e.box, 1750, top - 15, 1350, tip(e.boxTip)));
            top += 360;
        }
    }

    // Finishing touches: caption, count and total per row.
    Frame* finishing = frame(parent, "Frame9", "Finishing Touch", 0, 0, 0, 0, pi);
    size(finishing, pl.finishing);
    text(finishing, QStringLiteral("Quantity"), 1350, 230, 700)->setAlignment(Qt::AlignCenter);
    int top = 470;
    // Only the Finish values listed in finishingOrder get a row here, 330 twips apart in the
    // listed order. A finish left out gets no control on the page.
    for (Finish f : room.finishingOrder) {
        const std::size_t i = std::size_t(f);
        text(finishing, QString::fromLatin1(kFinishCaptions[i]), 120, top + 30, 1200);
        c.finishCount[i] = makeBox(finishing, n.finishing[i].count, 1350, top, 700,
                                   QStringLiteral("Enter the number needed"));
        c.finishTotal[i] =
            makeBox(finishing, n.finishing[i].total, 2150, top, 1050, tip(room.tips.finishingTotal));
        top += 330;
    }

    // Below the frames: the miscellaneous expense, the total and the days.
    const Place misc = at(n.miscExp);
    // expenseBlock takes only left, top and width, so the two boxes are sized again below from the
    // full rectangles, heights included.
    const Expense expense =
        expenseBlock(parent, {pl.miscCaption.left, pl.miscCaption.top, pl.miscCaption.width},
                     {pl.miscExp.left, pl.miscExp.top, pl.miscExp.width},
                     {pl.descriptCaption.left, pl.descriptCaption.top, pl.descriptCaption.width},
                     {pl.descript.left, pl.descript.top, pl.descript.width}, misc.index);
    c.miscExp = expense.amount;
    c.miscDescript = expense.description;
    size(c.miscExp, pl.miscExp);
    size(c.miscDescript, pl.descript);
    const Place total = at(n.total);
    // The total label is also named through at, so a paged window gets one total per page index.
    c.total = totalLabel(parent, total.c(), total.index, pl.total.left, pl.total.top, pl.total.width,
                         pl.total.height);
    const Place days = at(n.days);
    // As with the expense, days gets its full rectangle afterwards.
    c.days = daysBlock(parent, days.c(), {pl.days.left, pl.days.top, pl.days.width},
                       {pl.daysCaption.left, pl.daysCaption.top, pl.daysCaption.width}, days.index);
    size(c.days, pl.days);

    // Reading order, frame by frame; the line totals are out of it.
    QList<QWidget*> order;
    for (OptionButton* o : c.floorOptions)
        order << o;
    order << c.floorArea;
    for (int k = 0; k < 4; ++k)
        order << c.windows[std::size_t(k)] << c.blinds[std::size_t(k)];
    // Extras join the reading order where they were built: after the window boxes when placed with
    // the lights, or after the paint lines (577) otherwise.
    if (room.extrasWithLights)
        for (std::size_t e = 0; e < c.extraChecks.size(); ++e)
            order << c.extraChecks[e] << c.extraBoxes[e];
    order << c.chkLights << c.lightCount << c.lightCost;
    for (std::size_t r = 0; r < 3; ++r)
        order << c.mouldingLength[r];
    order << c.chkDoors << c.doorCount << c.doorCost;
    order << c.gallons << c.chkPaintDoors << c.paintDoors << c.chkWallpaper << c.wallpaper;
    if (!room.extrasWithLights)
        for (std::size_t e = 0; e < c.extraChecks.size(); ++e)
            order << c.extraChecks[e] << c.extraBoxes[e];
    for (Finish f : room.finishingOrder)
        order << c.finishCount[std::size_t(f)] << c.finishTotal[std::size_t(f)];
    order << c.miscExp << c.miscDescript << c.days;
    // Chains neighbouring pairs: each control's successor under Tab is the next one in the list.
    for (int i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    return c;
}

// ---------------------------------------------------------------- lines
void declareSingleRoomLines(RoomLines& lines, const SingleRoom& room,
                            const std::vector<std::vector<int>>& maps, int pages) {
    const SingleRoomNames& n = room.names;
    // A room that refuses blanks tests its cost boxes strictly, as quantities.
    const Edit cost = room.blanks == EmptyText::Refuse ? Edit::Quantity : Edit::Cost;
    // Each row gives a box its initial text and edit rule. Quantities and counts start at "0",
    // money boxes at "$0.00", and the moulding totals use the room's own initial text. The unit
    // prices get Edit::None.
    std::vector<BoxRow> boxes = {
        {n.floor.quantity, "0", Edit::Quantity, false},
        {n.paint.quantity, "0", Edit::Quantity, false},
        {n.baseboard.quantity, "0", Edit::Quantity, false},
        {n.crown.quantity, "0", Edit::Quantity, false},
        {n.chair.quantity, "0", Edit::Quantity, false},
        {n.doors.count, "0", Edit::Quantity, false},
        {n.lights.count, "0", Edit::Quantity, false},
        {n.doors.cost, "$0.00", cost, true},
        {n.lights.cost, "$0.00", cost, true},
        {n.paintDoors.box, "$0.00", cost, false},
        {n.wallpaper.box, "$0.00", cost, false},
        {n.miscExp, "0", cost, false},
        {n.floor.unitPrice, "0.00", Edit::None, false},
        {n.paint.unitPrice, "24.00", Edit::None, false},
        {n.baseboard.unitPrice, "0.00", Edit::None, false},
        {n.crown.unitPrice, "0.00", Edit::None, false},
        {n.chair.unitPrice, "0.00", Edit::None, false},
        {n.floor.total, "$0.00", Edit::None, false},
        {n.paint.total, "$0.00", Edit::None, false},
        {n.baseboard.total, room.mouldingTotalInitial, Edit::None, false},
        {n.crown.total, room.mouldingTotalInitial, Edit::None, false},
        {n.chair.total, room.mouldingTotalInitial, Edit::None, false},
        {n.doors.total, "$0.00", Edit::None, false},
        {n.lights.total, "$0.00", Edit::None, false},
        {n.miscDescript, "Enter Description", Edit::None, false},
        {n.days, "0", Edit::None, false},
        {n.total, "0", Edit::None, false},
    };
    // Window and blind boxes start at "0" and follow the room's cost rule.
    for (int k = 0; k < 4; ++k) {
        boxes.push_back({n.windows[std::size_t(k)], "0", cost, true});
        boxes.push_back({n.blinds[std::size_t(k)], "0", cost, true});
    }
    // All five finishing rows are declared, including those finishingOrder leaves off the page.
    // Counts get no edit rule; totals get the cost rule.
    for (const FinishNames& f : n.finishing) {
        boxes.push_back({f.count, "0", Edit::None, false});
        boxes.push_back({f.total, "0", cost, false});
    }
    // Each extra brings its own initial text.
    for (const ExtraLine& e : room.extras)
        boxes.push_back({e.box, e.initial, cost, true});
    lines.boxes(std::move(boxes));

    // Each tick pairs a check box with its box, a price-list text and a second text. Paint doors
    // and wallpaper read fixed rows of the Global array; doors, lights and the extras read the row
    // their description names.
    std::vector<TickRow> ticks = {
        {n.paintDoors.check, n.paintDoors.box, asIs(priceText(PriceArray::Global, 11)), "0.00"},
        {n.wallpaper.check, n.wallpaper.box, asIs(priceText(PriceArray::Global, 10)), "0.00"},
        {n.doors.check, n.doors.cost, asIs(room.doorRow), "$0.00"},
        {n.lights.check, n.lights.cost, asIs(room.lightRow), "$0.00"},
    };
    for (const ExtraLine& e : room.extras)
        ticks.push_back({e.check, e.box, asIs(e.row), e.cleared});
    lines.ticks(std::move(ticks));

    // The measured lines are priced in this order by the calculation; the
    // paint line by its gallons and arrows.
    const SingleRoomPrices& p = room.prices;
    lines.quantities({
        {n.floor.quantity, n.floor.unitPrice, n.floor.arrows, n.floor.total, p.floor, Priced::ByCalc},
        {n.paint.quantity, n.paint.unitPrice, n.paint.arrows, n.paint.total, p.paint, Priced::ByQuantity},
        {n.baseboard.quantity, n.baseboard.unitPrice, n.baseboard.arrows, n.baseboard.total, p.baseboard,
         Priced::ByCalc},
        {n.crown.quantity, n.crown.unitPrice, n.crown.arrows, n.crown.total, p.crown, Priced::ByCalc},
        {n.chair.quantity, n.chair.unitPrice, n.chair.arrows, n.chair.total, p.chair, Priced::ByCalc},
    });
    // Doors and lights are counted lines; each has a count box, a cost box and a total box.
    lines.counts(
        {{n.doors.count, n.doors.cost, n.doors.total}, {n.lights.count, n.lights.cost, n.lights.total}});

    std::vector<FinishRow> finishing;
    // Every finish is priced from its kFinishRows entry, matched by index to the Finish order.
    for (int i = 0; i < kFinishes; ++i)
        finishing.push_back({n.finishing[std::size_t(i)].count, n.finishing[std::size_t(i)].total,
                             priceText(PriceArray::Global, kFinishRows[i])});
    lines.finishing(std::move(finishing));

    // One choice row for the floor. It holds the option names per page, one price per floor in
    // room.floors, the unit-price label, the room's floor price and the area box.
    ChoiceRow floor{{}, {}, n.floor.unitPrice, p.floor, n.floor.quantity};
    // One list of option names per page, resolved through that page's Namer, so option k on page p
    // maps to that page's control. A lone window passes one page and gets the fixed indices 0 to
    // 3.
    for (int page = 0; page < pages; ++page) {
        const Namer at(maps, page);
        std::vector<QString> options;
        for (const Ctl& o : n.floorOptions) {
            const Place pl = at(o);
            options.push_back(controlName(QString::fromLatin1(pl.name), pl.index));
        }
        floor.options.push_back(std::move(options));
    }
    for (const FloorOption& f : room.floors)
        floor.prices.push_back(asIs(f.row));
    lines.choices({std::move(floor)});

    lines.days(n.days);

    // Terms go in the order listed in room.sum; a term listed twice puts its controls in twice.
    SumTable sum;
    for (Term t : room.sum) {
        switch (t) {
        case Term::Floor:
            sum.terms.push_back(n.floor.total);
            break;
        case Term::Windows: {
            // When the first windowTerms name is empty, the four window boxes themselves are
            // summed; otherwise the alternative names are. Blinds follow the same rule below.
            const std::array<Ctl, 4>& w = n.windowTerms[0].empty() ? n.windows : n.windowTerms;
            sum.terms.insert(sum.terms.end(), w.begin(), w.end());
            break;
        }
        case Term::Blinds: {
            const std::array<Ctl, 4>& b = n.blindTerms[0].empty() ? n.blinds : n.blindTerms;
            sum.terms.insert(sum.terms.end(), b.begin(), b.end());
            break;
        }
        case Term::Paint:
            sum.terms.push_back(n.paint.total);
            break;
        case Term::Baseboard:
            sum.terms.push_back(n.baseboard.total);
            break;
        case Term::Crown:
            sum.terms.push_back(n.crown.total);
            break;
        case Term::Chair:
            sum.terms.push_back(n.chair.total);
            break;
        case Term::Doors:
            sum.terms.push_back(n.doors.total);
            break;
        case Term::Lights:
            sum.terms.push_back(n.lights.total);
            break;
        case Term::Extras:
            // Term::Extras adds every extra box at once, in the order of room.extras.
            for (const ExtraLine& e : room.extras)
                sum.terms.push_back(e.box);
            break;
        case Term::Wallpaper:
            sum.terms.push_back(n.wallpaper.box);
            break;
        case Term::PaintDoors:
            sum.terms.push_back(n.paintDoors.box);
            break;
        case Term::OutletCovers:
            sum.terms.push_back(n.finishing[std::size_t(Finish::OutletCovers)].total);
            break;
        case Term::Outlets:
            sum.terms.push_back(n.finishing[std::size_t(Finish::Outlets)].total);
            break;
        case Term::SwitchPlates:
            sum.terms.push_back(n.finishing[std::size_t(Finish::SwitchPlates)].total);
            break;
        case Term::Switches:
            sum.terms.push_back(n.finishing[std::size_t(Finish::Switches)].total);
            break;
        case Term::Caulk:
            sum.terms.push_back(n.finishing[std::size_t(Finish::Caulk)].total);
            break;
        case Term::MiscExp:
            sum.terms.push_back(n.miscExp);
            break;
        }
    }
    lines.sum(std::move(sum));
}

// ---------------------------------------------------------------- the window
SingleRoomWindow::SingleRoomWindow(const SingleRoom& room)
    : Form(QString::fromLatin1(room.window), Kind::MdiChild), room_(room), lines_(this, makeRoom()) {
    setCaption(QString::fromLatin1(room.caption));
    // Only the width varies by room; every single room's client area is 8070 twips high.
    setClientSizeTw(room.widthTw, 8070);
    closeBoxHides = true;
    // The background is filled with a fixed light grey.
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);
    // Called with no maps, so names resolve as for a lone window and the frames are plain
    // controls. The page is built before the lines are declared, and lines_.build() runs last.
    c_ = buildSingleRoomPage(this, room_);
    declareSingleRoomLines(lines_, room_);
    lines_.build();
}

// Runs in the member initializer of lines_ and reads room_, so room_ must be initialized before
// lines_. A single room has one page, so the page number passed to calc is ignored.
Room SingleRoomWindow::makeRoom() {
    Room r;
    r.pages = 1;
    r.emptyText = room_.blanks;
    r.calc = [this](int) { calculate(); };
    r.totalNumDays = [this] { storeDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void SingleRoomWindow::storeDays() {
    // A pointer-to-member picks which shared day count this room writes to.
    double& days = vars().*(room_.days);
    // Reset before adding, so repeated calls replace the count rather than accumulate.
    days = 0;
    days += lines_.daysTotal();
}

void SingleRoomWindow::Form_Load() {
    vars().IsNumber = vb::True;
    {
        // A window that loads late shows what it would have shown had it
        // loaded at the start; the main window has it already.
        QuietGrandTotal quiet;
        // The paint price label takes the first entry of the room's paint price.
        c_.paintPrice->setCaption(vb::cstr(room_.prices.paint(0)));
    }
    // Placement and the hand-over come last, after the paint price is set.
    roomLoaded(*this);
}

} // namespace rarizarez::rooms
