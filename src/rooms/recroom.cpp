/*
 * Builds the recreation room from the den's layout: it takes the recreation room's prefix, window
 * name, width, blank rule, prices and days. The constructor then copies the built price labels,
 * total and days box into the window's own fields.
 */
#include "rooms/recroom.h"

#include "rooms/den.h"

namespace rarizarez {

using namespace rooms;

namespace {

const SingleRoom& recRoom() {
    // The lambda runs once, on the first call; every later call returns the same description.
    static const SingleRoom d = [] {
        // The den's layout under the recreation room's names.
        SingleRoom r = denLayout("Rec");
        r.window = "frmRecRoom";
        r.widthTw = 11640;
        r.blanks = EmptyText::Refuse;
        r.names.crown.arrows = one("UDDenCrown");
        r.names.total = one("lbRecTotal");
        r.prices = {shared(&Variables::RecFloorPrice), shared(&Variables::RecPaintPrice),
                    shared(&Variables::RecBaseboardPrice), shared(&Variables::RecCrownPrice),
                    shared(&Variables::RecChairPrice)};
        r.days = &Variables::RecRoomDays;
        return r;
    }();
    return d;
}

} // namespace

frmRecRoomForm::frmRecRoomForm() : SingleRoomWindow(recRoom()) {
    const SingleRoomControls& c = controls();
    lblRecPaintCost = c.paintPrice;
    // Index 0, 1 and 2 follow the page's moulding rows: baseboard, crown, chair.
    lblRecBaseboardCost = c.mouldingPrice[0];
    lblRecCrownCost = c.mouldingPrice[1];
    lblRecChairCost = c.mouldingPrice[2];
    lbRecTotal = c.total;
    txtDays = c.days;
}

} // namespace rarizarez
