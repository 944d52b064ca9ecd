/*
 * Describes the dining room as data for the shared single-room window, then binds the controls
 * that window builds to the form's named fields. description() assembles the SingleRoom on its
 * first call and keeps it. The constructor hands that description to SingleRoomWindow. Only after
 * the base has built the widgets does it read controls() back into the fields.
 */
#include "rooms/dining.h"

#include "prices/pricelist.h"

namespace rarizarez {

using namespace rooms;

namespace {

const SingleRoom& description() {
    // A function-local static built by an immediately run lambda: it is assembled once, on the
    // first call, and every later window gets the same description.
    static const SingleRoom d = [] {
        // Floor prices come from the Global price array rather than the dining room's own rows.
        auto global = [](int row) { return priceText(PriceArray::Global, row); };
        SingleRoom r;
        r.window = "frmDining";
        r.names = standardNames("DR");
        r.names.paintDoors.box = one("txtDiningPaintDoors");
        r.names.wallpaper.box = one("txtDiningRemWallpaper");
        r.floors = {
            {"Carpet", global(4)}, {"Laminate", global(0)}, {"Hardwood", global(1)}, {"Tile", global(2)}};
        // Doors use row 1 and lights use row 0 of the DiningRoom price array.
        r.doorRow = priceText(PriceArray::DiningRoom, 1);
        r.lightRow = priceText(PriceArray::DiningRoom, 0);
        r.prices = {shared(&Variables::DRFloorPrice), shared(&Variables::DRPaintPrice),
                    shared(&Variables::DRBaseboardPrice), shared(&Variables::DRCrownPrice),
                    shared(&Variables::DRChairPrice)};
        r.days = &Variables::DiningDays;
        r.tips = {"Select the type of floor you wish to install",
                  "How many square feet is the floor",
                  "Manually enter a dollar amount for the new window blind",
                  "Manually enter the linear feet of the room",
                  nullptr,
                  nullptr};
        r.finishingOrder = {Finish::Outlets, Finish::OutletCovers, Finish::Switches, Finish::SwitchPlates,
                            Finish::Caulk};
        // Removing wallpaper is added before painting doors.
        r.sum = {Term::Floor,      Term::Windows,      Term::Blinds,  Term::Paint,        Term::Baseboard,
                 Term::Crown,      Term::Chair,        Term::Doors,   Term::Lights,       Term::Wallpaper,
                 Term::PaintDoors, Term::OutletCovers, Term::Outlets, Term::SwitchPlates, Term::Switches,
                 Term::Caulk,      Term::MiscExp};
        return r;
    }();
    return d;
}

} // namespace

frmDiningForm::frmDiningForm() : SingleRoomWindow(description()) {
    // The controls already exist here, because the base constructor built them from description()
    // before this body runs.
    const SingleRoomControls& c = controls();
    lblDRPaintCost = c.paintPrice;
    // mouldingPrice slots 0, 1 and 2 are the baseboard, crown and chair labels, in that order.
    lblDRBaseboardCost = c.mouldingPrice[0];
    lblDRCrownCost = c.mouldingPrice[1];
    lblDRChairCost = c.mouldingPrice[2];
    lblDRTotal.set(0, c.total);
    txtDays = c.days;
}

} // namespace rarizarez
