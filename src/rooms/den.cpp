/*
 * Describes the den as a single room and builds its window from that description. denLayout fills
 * the control names under a prefix, four floors priced from global rows, door and light prices and
 * three fireplace extras from the den's price rows, and the orders of the finishing touches and of
 * the terms that add up to the total. den() adds the window name, the shared unit prices and the
 * days value once, and the constructor copies the built controls into the den's named members.
 */
#include "rooms/den.h"

#include "prices/pricelist.h"

namespace rarizarez {

using namespace rooms;

SingleRoom rooms::denLayout(const char* prefix) {
    auto global = [](int row) { return priceText(PriceArray::Global, row); };
    // The price list keeps the den's and the recreation room's rows together.
    auto den = [](int row) { return priceText(PriceArray::Den, row); };
    const QString p = QString::fromLatin1(prefix);
    // The prefix replaces %1 in each pattern: with "Den", chk%1FirplaceInsert becomes
    // chkDenFirplaceInsert.
    auto named = [&p](const char* pattern) {
        return Ctl{QString::fromLatin1(pattern).arg(p), Ctl::Single, 0};
    };
    SingleRoom r;
    r.names = standardNames(prefix);
    r.floors = {{"Carpet", global(4)}, {"Laminate", global(0)}, {"Hardwood", global(1)}, {"Tile", global(2)}};
    r.doorRow = den(4);
    r.lightRow = den(3);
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
        {"Insert", named("chk%1FirplaceInsert"), named("txt%1Fireplace"), den(0), "0", "$0.00",
         "Check here if you would like to install an insert",
         "Manually enter a dollar amount for the new insert"},
        {"Mantle", named("chk%1FirplaceMantle"), named("txt%1FireplaceMantle"), den(1), "0", "$0.00",
         "Check here if you would like to install a mantle",
         "Manually enter a dollar amount for the new mantle"},
        {"Surround", named("chk%1FirplaceSurround"), named("txt%1FireplaceSurround"), den(2), "0", "$0.00",
         "Check here if you would like to install a surround",
         "Manually enter a dollar amount for the new surround"},
    };
    r.finishingOrder = {Finish::OutletCovers, Finish::Outlets, Finish::SwitchPlates, Finish::Switches,
                        Finish::Caulk};
    // Here the wallpaper is added before painting the doors, and switch plates before switches.
    r.sum = {Term::Floor,     Term::Windows,    Term::Blinds,       Term::Paint,   Term::Baseboard,
             Term::Crown,     Term::Chair,      Term::Doors,        Term::Lights,  Term::Extras,
             Term::Wallpaper, Term::PaintDoors, Term::OutletCovers, Term::Outlets, Term::SwitchPlates,
             Term::Switches,  Term::Caulk,      Term::MiscExp};
    return r;
}

namespace {

const SingleRoom& den() {
    // Built once on the first call and shared by every later one.
    static const SingleRoom d = [] {
        SingleRoom r = denLayout("Den");
        r.window = "frmDen";
        r.prices = {shared(&Variables::DenFloorPrice), shared(&Variables::DenPaintPrice),
                    shared(&Variables::DenBaseboardPrice), shared(&Variables::DenCrownPrice),
                    shared(&Variables::DenChairPrice)};
        r.days = &Variables::DenDays;
        return r;
    }();
    return d;
}

} // namespace

// The base constructor builds the page from den() first, so controls() is already filled here;
// lblDenTotal takes member 0.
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
