#include "rooms/bedroom.h"

#include "app/variables.h"
#include "platform/numbers.h"
#include "prices/pricelist.h"
#include "rooms/catalogue.h"
#include "rooms/roomwindow.h"

#include <QPalette>

#include <algorithm>

namespace rarizarez {

using namespace rooms;

namespace rooms {

namespace {

template <class Index> const BedroomPage* find(Index index) {
    for (const BedroomPage& p : kBedroomPages)
        if (index(p))
            return &p;
    return nullptr;
}

} // namespace

const BedroomPage* bedroomByTab(int p) {
    return find([p](const BedroomPage& b) { return b.tab == p; });
}
const BedroomPage* bedroomByRoom(int r) {
    return find([r](const BedroomPage& b) { return b.room == r; });
}
const BedroomPage* bedroomOfWindow(int index) {
    return find([index](const BedroomPage& b) {
        return std::find(b.windows.begin(), b.windows.end(), index) != b.windows.end();
    });
}
const BedroomPage* bedroomOfFloor(int index) {
    return find([index](const BedroomPage& b) {
        return std::find(b.floors.begin(), b.floors.end(), index) != b.floors.end();
    });
}

} // namespace rooms

namespace {

// The window's index maps, each giving the member on the page of room r
// (RoomLines' page is the room index).
enum Map {
    RoomOrder,
    TabOrder,
    WindowsInIndexOrder,      // the room's first window box; the total adds 4r..4r+3
    Window1,                  // "Window 1" / "Blinds 1", then 2, 3 and 4
    FloorFirst = Window1 + 4, // optBRFloor by BedroomFloor
    MapCount = FloorFirst + 3,
};

const std::vector<std::vector<int>>& maps() {
    static const std::vector<std::vector<int>> m = [] {
        std::vector<std::vector<int>> out(MapCount, std::vector<int>(kBedroomPages.size()));
        for (const BedroomPage& page : kBedroomPages) {
            const auto r = std::size_t(page.room);
            out[RoomOrder][r] = page.room;
            out[TabOrder][r] = page.tab;
            out[WindowsInIndexOrder][r] = *std::min_element(page.windows.begin(), page.windows.end());
            for (std::size_t k = 0; k < 4; ++k)
                out[Window1 + k][r] = page.windows[k];
            for (std::size_t f = 0; f < 3; ++f)
                out[FloorFirst + f][r] = page.floors[f];
        }
        return out;
    }();
    return m;
}

int floorMap(BedroomFloor f) {
    return FloorFirst + int(f);
}

SingleRoomNames names() {
    SingleRoomNames n = standardNames("BR");
    auto on = [](Ctl& c, Map map) {
        c.map = map;
        c.slot = 0;
    };
    for (MeasuredNames* m : {&n.floor, &n.paint, &n.baseboard, &n.crown, &n.chair})
        for (Ctl* c : {&m->quantity, &m->unitPrice, &m->arrows, &m->total})
            on(*c, RoomOrder);
    for (CheckNames* k : {&n.paintDoors, &n.wallpaper})
        for (Ctl* c : {&k->check, &k->box})
            on(*c, RoomOrder);
    for (CountNames* k : {&n.doors, &n.lights})
        for (Ctl* c : {&k->check, &k->count, &k->cost, &k->total})
            on(*c, RoomOrder);
    on(n.total, RoomOrder);
    for (FinishNames& f : n.finishing) {
        on(f.count, TabOrder);
        on(f.total, TabOrder);
    }
    for (Ctl* c : {&n.miscExp, &n.miscDescript, &n.days})
        on(*c, TabOrder);
    // From the top: carpet, laminate, hardwood.
    n.floorOptions = {paged("optBRFloor", floorMap(BedroomFloor::Carpet)),
                      paged("optBRFloor", floorMap(BedroomFloor::Laminate)),
                      paged("optBRFloor", floorMap(BedroomFloor::Hardwood))};
    for (int k = 0; k < 4; ++k) {
        const auto i = std::size_t(k);
        n.windows[i] = paged("txtBRWindowCost", Window1 + k);
        n.blinds[i] = paged("txtBRWindowBlindsCost", Window1 + k);
        n.windowTerms[i] = paged("txtBRWindowCost", WindowsInIndexOrder, k);
        n.blindTerms[i] = paged("txtBRWindowBlindsCost", WindowsInIndexOrder, k);
    }
    return n;
}

// The lines of every bedroom.
const SingleRoom& description() {
    static const SingleRoom d = [] {
        auto global = [](int row) { return priceText(PriceArray::Global, row); };
        auto own = [](int row) { return priceText(PriceArray::Bedrooms, row); };
        SingleRoom r;
        r.window = "frmBedroom";
        r.names = names();
        r.floors = {{"Carpet", global(4)}, {"Laminate", global(0)}, {"Hardwood", global(1)}};
        r.doorRow = own(1);
        r.lightRow = own(2);
        r.prices = {shared(&Variables::BRFloorPrice), shared(&Variables::BRPaintPrice),
                    shared(&Variables::BRBaseboardPrice), shared(&Variables::BRCrownPrice),
                    shared(&Variables::BRChairPrice)};
        r.days = &Variables::BedroomDays;
        r.tips = {"Select a type of floor",
                  "How many square feet is the floor",
                  "Manually enter the cost of a new window blind",
                  "Enter the cost if needed",
                  "Check if you need to paint the door",
                  "Manually enter the price if needed"};
        r.tips.floorOptionOnEvery = true;
        r.tips.window = "Manually enter the cost of a new window";
        r.tips.doorCheck = "Check here if you need to add doors to this room";
        r.tips.doorCost = "Manually enter the price if needed";
        r.tips.lightCost = "Manually enter the price if needed";
        r.tips.mouldingLength = {"Manually enter the linear feet of baseboard for the room",
                                 "Manually enter the linear feet of crown moulding for the room",
                                 "Manually enter the linear feet of chair moulding for the room"};
        // The ceiling fan is a flat price beside the lights; its box is the
        // line's amount.
        r.lightingFrame = "Decorative";
        r.extrasWithLights = true;
        r.extras = {{"Ceiling Fan", paged("chkBRCeilingFan", RoomOrder),
                     paged("txtBRCeilingFanTotal", RoomOrder), own(0), "$0.00", "$0.00",
                     "Check here if you need to add a ceiling fan to this room", nullptr}};
        r.mouldingTotalInitial = "0";
        r.mouldingTotalsTypeable = true;
        r.finishingOrder = {Finish::OutletCovers, Finish::Outlets, Finish::Switches, Finish::SwitchPlates,
                            Finish::Caulk};
        // The windows and blinds add in the order of their indices; the fan
        // after the lights, painting doors before the wallpaper.
        r.sum = {Term::Floor,      Term::Windows,   Term::Blinds,       Term::Paint,   Term::Baseboard,
                 Term::Crown,      Term::Chair,     Term::Doors,        Term::Lights,  Term::Extras,
                 Term::PaintDoors, Term::Wallpaper, Term::OutletCovers, Term::Outlets, Term::SwitchPlates,
                 Term::Switches,   Term::Caulk,     Term::MiscExp};
        // A page is shorter than a single room's window by the row of tabs:
        // the lights share their frame with the fan, the total and the days
        // move up. The total is higher and wider than drawn, so that the red
        // 24-point figure shows whole, up to ($1,000,000.00).
        r.places.lighting = {2040, 1845, 4740, 1185};
        r.places.total = {45, 6720, 3600, 570};
        r.places.days = {7830, 6900, 585, 270};
        r.places.daysCaption = {8475, 6915, 2595, 195};
        return r;
    }();
    return d;
}

} // namespace

frmBedroomForm::frmBedroomForm()
    : Form(QStringLiteral("frmBedroom"), Kind::MdiChild), lines_(this, makeRoom()) {
    setCaption(QStringLiteral("Rarizarez - Bedrooms"));
    setClientSizeTw(11460, 8070);
    closeBoxHides = true;
    QPalette grey = palette();
    grey.setColor(QPalette::Window, QColor(224, 224, 224));
    setPalette(grey);
    setAutoFillBackground(true);

    SSTab1 = new TabbedPages(this, QStringLiteral("SSTab1"));
    placeTw(SSTab1, 60, 45, 11340, 7980);
    // The six pages from the one description, in tab order.
    for (const BedroomPage& page : kBedroomPages) {
        QWidget* w = SSTab1->addPage(QString::fromLatin1(page.caption));
        w->setAutoFillBackground(true);
        const int r = page.room;
        SingleRoomControls& c = rooms_.at(std::size_t(r));
        c = buildSingleRoomPage(w, description(), maps(), r);
        lblBRFloorCost.set(r, c.floorPrice);
        lblBRPaintCost.set(r, c.paintPrice);
        lblBRBaseboardCost.set(r, c.mouldingPrice[0]);
        lblBRCrownCost.set(r, c.mouldingPrice[1]);
        lblBRChairCost.set(r, c.mouldingPrice[2]);
        lblBRTotal.set(r, c.total);
        txtDays.set(page.tab, c.days);
    }
    SSTab1->setTab(0);
    declareSingleRoomLines(lines_, description(), maps(), int(kBedroomPages.size()));
    lines_.build();
}

Room frmBedroomForm::makeRoom() {
    Room r;
    r.pages = int(kBedroomPages.size());
    r.maps = maps();
    // An emptied box, like a lone "$" in a cost box, is a 0 without the message.
    r.emptyText = EmptyText::ZeroSilent;
    r.calc = [this](int room) { lines_.calculate(room); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmBedroomForm::TotalNumDays() {
    // A days box still holding the lone "." the user began with counts 0.
    double days = 0;
    for (int p = 0; p < int(kBedroomPages.size()); ++p)
        days += vb::cdblOr(txtDays[p]->text(), 0.0);
    vars().BedroomDays = days;
}

void frmBedroomForm::Form_Load() {
    vars().IsNumber = vb::True;
    {
        // A window that loads late shows what it would have shown had it
        // loaded at the start; the main window has it already.
        QuietGrandTotal quiet;
        for (int r = 0; r < int(kBedroomPages.size()); ++r)
            lblBRPaintCost[r]->setCaption(
                vb::format(vars().BRPaintPrice[std::size_t(r)], QStringLiteral("#0.00")));
    }
    roomLoaded(*this);
}

} // namespace rarizarez
