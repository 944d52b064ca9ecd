#include "rooms/den.h"

#include "prices/pricelist.h"

namespace rarizarez {

using namespace rooms;

namespace {

const SingleRoom& den() {
    static const SingleRoom d = [] {
        auto global = [](int row) { return priceText(PriceArray::Global, row); };
        auto own = [](int row) { return priceText(PriceArray::Den, row); };
        SingleRoom r;
        r.window = "frmDen";
        r.names = standardNames("Den");
        r.floors = {
            {"Carpet", global(4)}, {"Laminate", global(0)}, {"Hardwood", global(1)}, {"Tile", global(2)}};
        r.doorRow = own(4);
        r.lightRow = own(3);
        r.prices = {shared(&Variables::DenFloorPrice), shared(&Variables::DenPaintPrice),
                    shared(&Variables::DenBaseboardPrice), shared(&Variables::DenCrownPrice),
                    shared(&Variables::DenChairPrice)};
        r.days = &Variables::DenDays;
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
            {"Insert", one("chkDenFirplaceInsert"), one("txtDenFireplace"), own(0), "0", "$0.00",
             "Check here if you would like to install an insert",
             "Manually enter a dollar amount for the new insert"},
            {"Mantle", one("chkDenFirplaceMantle"), one("txtDenFireplaceMantle"), own(1), "0", "$0.00",
             "Check here if you would like to install a mantle",
             "Manually enter a dollar amount for the new mantle"},
            {"Surround", one("chkDenFirplaceSurround"), one("txtDenFireplaceSurround"), own(2), "0", "$0.00",
             "Check here if you would like to install a surround",
             "Manually enter a dollar amount for the new surround"},
        };
        r.finishingOrder = {Finish::OutletCovers, Finish::Outlets, Finish::SwitchPlates, Finish::Switches,
                            Finish::Caulk};
        r.sum = {Term::Floor,     Term::Windows,    Term::Blinds,       Term::Paint,   Term::Baseboard,
                 Term::Crown,     Term::Chair,      Term::Doors,        Term::Lights,  Term::Extras,
                 Term::Wallpaper, Term::PaintDoors, Term::OutletCovers, Term::Outlets, Term::SwitchPlates,
                 Term::Switches,  Term::Caulk,      Term::MiscExp};
        return r;
    }();
    return d;
}

} // namespace

frmDenForm::frmDenForm() : SingleRoomWindow(den()) {
    const SingleRoomControls& c = controls();
    lblDenPaintCost = c.paintPrice;
    lblDenBaseboardCost = c.mouldingPrice[0];
    lblDenCrownCost = c.mouldingPrice[1];
    lblDenChairCost = c.mouldingPrice[2];
    lblDenTotal.set(0, c.total);
    txtDays = c.days;
}

} // namespace rarizarez
