#include "rooms/recroom.h"

#include "prices/pricelist.h"

namespace rarizarez {

using namespace rooms;

namespace {

const SingleRoom& recRoom() {
    static const SingleRoom d = [] {
        auto global = [](int row) { return priceText(PriceArray::Global, row); };
        // The price list keeps the den's and the recreation room's rows together.
        auto den = [](int row) { return priceText(PriceArray::Den, row); };
        SingleRoom r;
        r.window = "frmRecRoom";
        r.widthTw = 11640;
        r.blanks = EmptyText::Refuse;
        r.names = standardNames("Rec");
        r.names.crown.arrows = one("UDDenCrown");
        r.names.total = one("lbRecTotal");
        r.floors = {
            {"Carpet", global(4)}, {"Laminate", global(0)}, {"Hardwood", global(1)}, {"Tile", global(2)}};
        r.doorRow = den(4);
        r.lightRow = den(3);
        r.prices = {shared(&Variables::RecFloorPrice), shared(&Variables::RecPaintPrice),
                    shared(&Variables::RecBaseboardPrice), shared(&Variables::RecCrownPrice),
                    shared(&Variables::RecChairPrice)};
        r.days = &Variables::RecRoomDays;
        r.tips = {"Select the type of floor you wish to install",
                  "How many square feet is the floor",
                  "Manually enter a dollar amount for the new window blind",
                  "Enter the cost if needed",
                  "Check if you need to paint the door",
                  "Manually enter the cost if needed"};
        // The fireplace boxes start at "0" and clear to "$0.00"; they count
        // whether ticked or not.
        r.extrasFrame = "Fireplace";
        r.extrasFrameName = "Frame2";
        r.extras = {
            {"Insert", one("chkRecFirplaceInsert"), one("txtRecFireplace"), den(0), "0", "$0.00",
             "Check here if you would like to install an insert",
             "Manually enter a dollar amount for the new insert"},
            {"Mantle", one("chkRecFirplaceMantle"), one("txtRecFireplaceMantle"), den(1), "0", "$0.00",
             "Check here if you would like to install a mantle",
             "Manually enter a dollar amount for the new mantle"},
            {"Surround", one("chkRecFirplaceSurround"), one("txtRecFireplaceSurround"), den(2), "0", "$0.00",
             "Check here if you would like to install a surround",
             "Manually enter a dollar amount for the new surround"},
        };
        r.finishingOrder = {Finish::OutletCovers, Finish::Outlets, Finish::SwitchPlates, Finish::Switches,
                            Finish::Caulk};
        // 26 terms.
        r.sum = {Term::Floor,     Term::Windows,    Term::Blinds,       Term::Paint,   Term::Baseboard,
                 Term::Crown,     Term::Chair,      Term::Doors,        Term::Lights,  Term::Extras,
                 Term::Wallpaper, Term::PaintDoors, Term::OutletCovers, Term::Outlets, Term::SwitchPlates,
                 Term::Switches,  Term::Caulk,      Term::MiscExp};
        return r;
    }();
    return d;
}

} // namespace

frmRecRoomForm::frmRecRoomForm() : SingleRoomWindow(recRoom()) {
    const SingleRoomControls& c = controls();
    lblRecPaintCost = c.paintPrice;
    lblRecBaseboardCost = c.mouldingPrice[0];
    lblRecCrownCost = c.mouldingPrice[1];
    lblRecChairCost = c.mouldingPrice[2];
    lbRecTotal = c.total;
    txtDays = c.days;
}

} // namespace rarizarez
