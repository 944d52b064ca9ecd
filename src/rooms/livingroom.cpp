/*
 * Builds the living room window from one static description of a single room and hands it to
 * SingleRoomWindow. The description sets the window name, the "LR" control names, floors priced
 * from the global column, door and light rows from the living room column, the shared prices, the
 * days value, tips, the finishing order and the order of the sum's terms. The constructor then
 * copies the built controls into the window's own members.
 */
#include "rooms/livingroom.h"

#include "prices/pricelist.h"

namespace rarizarez {

using namespace rooms;

namespace {

const SingleRoom& description() {
    // Built once, on the first call, by the static's initializer; every window built later shares
    // it.
    static const SingleRoom d = [] {
        auto global = [](int row) { return priceText(PriceArray::Global, row); };
        SingleRoom r;
        r.window = "frmLivingRoom";
        r.names = standardNames("LR");
        // The captions' order is the order shown; their global rows follow another order (Carpet
        // reads row 4, Laminate row 0).
        r.floors = {
            {"Carpet", global(4)}, {"Laminate", global(0)}, {"Hardwood", global(1)}, {"Tile", global(2)}};
        r.doorRow = priceText(PriceArray::LivingRoom, 1);
        r.lightRow = priceText(PriceArray::LivingRoom, 0);
        r.prices = {shared(&Variables::LRFloorPrice), shared(&Variables::LRPaintPrice),
                    shared(&Variables::LRBaseboardPrice), shared(&Variables::LRCrownPrice),
                    shared(&Variables::LRChairPrice)};
        r.days = &Variables::LivingRoomDays;
        r.tips = {"Select the type of floor you will install",
                  "Manually enter the square feet of the room",
                  "Manually enter a dollar amount for the new window blinds",
                  "Manually enter the linear feet of the room",
                  nullptr,
                  nullptr};
        r.finishingOrder = {Finish::Outlets, Finish::OutletCovers, Finish::Switches, Finish::SwitchPlates,
                            Finish::Caulk};
        // Painting doors is added before removing wallpaper.
        r.sum = {Term::Floor,     Term::Windows,      Term::Blinds,  Term::Paint,        Term::Baseboard,
                 Term::Crown,     Term::Chair,        Term::Doors,   Term::Lights,       Term::PaintDoors,
                 Term::Wallpaper, Term::OutletCovers, Term::Outlets, Term::SwitchPlates, Term::Switches,
                 Term::Caulk,     Term::MiscExp};
        return r;
    }();
    return d;
}

} // namespace

// The base constructor builds every control from the description, so controls() can be read here.
frmLivingRoomForm::frmLivingRoomForm() : SingleRoomWindow(description()) {
    const SingleRoomControls& c = controls();
    lblLRPaintCost = c.paintPrice;
    lblLRBaseboardCost = c.mouldingPrice[0];
    lblLRCrownCost = c.mouldingPrice[1];
    lblLRChairCost = c.mouldingPrice[2];
    // Index 0 of lblLRTotal holds the room total label.
    lblLRTotal.set(0, c.total);
    txtDays = c.days;
}

} // namespace rarizarez
