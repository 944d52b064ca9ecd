/*
 * Builds the one table of room rows and answers lookups on it by window name, tab caption, View
 * menu item, or window and page for a single total. The table is a function-local static built on
 * first use, and four ordered views each copy pointers into it and sort them by one field, also
 * only once. Each row's calculate entry is a free function that forwards a page to its room
 * window's calculation. Two process-wide values live here: the eager-loading switch and the count
 * of living QuietGrandTotal objects that grandTotalQuiet reads.
 */
#include "rooms/catalogue.h"

#include "rooms/basement.h"
#include "rooms/bath.h"
#include "rooms/bedroom.h"
#include "rooms/den.h"
#include "rooms/dining.h"
#include "rooms/exterior.h"
#include "rooms/kitchen.h"
#include "rooms/livingroom.h"
#include "rooms/misc.h"
#include "rooms/recroom.h"

#include <algorithm>

namespace rarizarez::rooms {

namespace {

// The own label lives in the room window and the copy always on Form1; page defaults to 0, the
// only page of a window with one total.
RoomTotal total(const char* caption, int column, int sumOrder, const char* window, const char* own, int ownIndex,
                const char* copy, int copyIndex, int page = 0) {
    return {caption, column, sumOrder, ref(window, own, ownIndex), ref("Form1", copy, copyIndex), page};
}

void calcKitchen(int) { frmKitchen().CalcKit(); }
// Pages 0 to 3 are bathrooms 1 to 4; CalcBathroom does nothing for any other value.
void calcBath(int page) { frmBath().CalcBathroom(page); }
// The page is the bedroom window's room order, not its tab order: 4 is the master bedroom and 5
// the office, and any other page calculates nothing.
void calcBedroom(int page) {
    frmBedroomForm& w = frmBedroom();
    switch (page) {
    case 0: w.CalcBR1(); break;
    case 1: w.CalcBR2(); break;
    case 2: w.CalcBR3(); break;
    case 3: w.CalcBR4(); break;
    case 4: w.CalcBR5(); break;
    case 5: w.CalcBR6(); break;
    default: break;
    }
}
void calcLivingRoom(int) { frmLivingRoom().CalcLR(); }
void calcDining(int) { frmDining().CalcDR(); }
void calcDen(int) { frmDen().CalcDen(); }
void calcExterior(int) { frmExterior().CalcExt(); }
void calcMisc(int) { frmMisc().CalcMisc(); }
void calcBasement(int) { frmBasement().CalcBase(); }
void calcRecRoom(int) { frmRecRoom().CalcRec(); }

using V = Variables;

// Tab order. The bedroom window's rooms are in its own order: bedrooms 2 to
// 5, the master bedroom, the office.
const std::vector<RoomRow>& table() {
    // After the titles come hideOrder, unloadOrder and daysOrder. Across the rows the eighteen
    // totals take each column from 0 to 17 once and each sumOrder from 0 to 17 once, and the hide
    // and days orders have no ties, so every sorted view has one fixed order. The two rows without
    // a View menu item have null viewItem and titleFromMenu.
    static const std::vector<RoomRow> rows = {
        {"frmKitchen", "Kitchen", "mKitchen", "KITCHEN", "KITCHEN", 1, 8, 5, &V::KitchenDays,
         {total("Kitchen", 0, 0, "frmKitchen", "lblKitchenTotal", 0, "lblKitchenTotal", 1)}, calcKitchen},
        {"frmBath", "Bathrooms", "mBath", "BATHROOMS", "BATH", 0, 2, 1, &V::BathDays,
         {total("Master Bathroom", 8, 1, "frmBath", "lblBath1Total", 0, "lblBath1Total", 1, 0),
          total("Bathroom 2", 9, 2, "frmBath", "lblBath2Total", 0, "lblBath2Total", 1, 1),
          total("Bathroom 3", 10, 3, "frmBath", "lblBath3Total", 0, "lblBath3Total", 1, 2),
          total("Bathroom 4", 11, 4, "frmBath", "lblBath4Total", 0, "lblBath4Total", 1, 3)},
         calcBath},
        {"frmLivingRoom", "Living Room", "mLivingRoom", "LIVING  ROOM", "LIVING  ROOM", 3, 9, 6, &V::LivingRoomDays,
         {total("Living Room", 13, 10, "frmLivingRoom", "lblLRTotal", 0, "lblLRTotal", 1)}, calcLivingRoom},
        {"frmBedroom", "Bedrooms", "mBedrooms", "BEDROOMS", "BEDROOMS", 2, 3, 0, &V::BedroomDays,
         {total("Bedroom 2", 2, 5, "frmBedroom", "lblBRTotal", 0, "lblBRTotal", 6, 0),
          total("Bedroom 3", 3, 6, "frmBedroom", "lblBRTotal", 1, "lblBRTotal", 7, 1),
          total("Bedroom 4", 4, 7, "frmBedroom", "lblBRTotal", 2, "lblBRTotal", 8, 2),
          total("Bedroom 5", 5, 8, "frmBedroom", "lblBRTotal", 3, "lblBRTotal", 9, 3),
          total("Master Bedroom", 1, 9, "frmBedroom", "lblBRTotal", 4, "lblBRTotal", 5, 4),
          total("Office", 6, 13, "frmBedroom", "lblBRTotal", 5, "lblBRTotal", 0, 5)},
         calcBedroom},
        {"frmDining", "Dining Room", "mDiningRoom", "DINING  ROOM", "DINING  ROOM", 4, 4, 3, &V::DiningDays,
         {total("Dining Room", 12, 12, "frmDining", "lblDRTotal", 0, "lblDRTotal", 1)}, calcDining},
        {"frmDen", "Den", "MDen", "DEN", "DEN", 5, 5, 2, &V::DenDays,
         {total("Den", 14, 11, "frmDen", "lblDenTotal", 0, "lblDenTotal", 1)}, calcDen},
        {"frmExterior", "Exterior", "mExterior", "EXTERIOR", "EXTERIOR", 6, 6, 4, &V::ExteriorDays,
         {total("Exterior", 15, 14, "frmExterior", "lblExtTotal", 0, "lblExtTotal", 1)}, calcExterior},
        {"frmMisc", "Miscellaneous", "mMisc", "MISC.", "MISC.", 7, 10, 7, &V::MiscDays,
         {total("Miscellaeous", 16, 15, "frmMisc", "lblMiscTotal", 0, "lblMiscTotal", 1)}, calcMisc},
        {"frmBasement", "Basement", nullptr, "BASEMENT", nullptr, 8, 13, 8, &V::BasementDays,
         {total("Basement", 17, 16, "frmBasement", "lblBasementTotal", 0, "lblBasementTotal", 1)}, calcBasement},
        {"frmRecRoom", "Rec Room", nullptr, "REC ROOM", nullptr, 11, 16, 9, &V::RecRoomDays,
         {total("Rec Room", 7, 17, "frmRecRoom", "lbRecTotal", -1, "lblRecTotal", -1)}, calcRecRoom},
    };
    // Returning a reference to the static keeps every pointer handed out by the views below valid
    // for the program's life.
    return rows;
}

// Sorts a copy of the pointers by the member that key names; std::sort is not stable, so the
// result is fixed only because the keys shown never tie.
template <class T, class Key> std::vector<const T*> sortedBy(std::vector<const T*> items, Key key) {
    std::sort(items.begin(), items.end(), [key](const T* a, const T* b) { return a->*key < b->*key; });
    return items;
}

std::vector<const RoomTotal*> allTotals() {
    std::vector<const RoomTotal*> out;
    for (const RoomRow& r : table())
        for (const RoomTotal& t : r.totals)
            out.push_back(&t);
    return out;
}

std::vector<const RoomRow*> allRooms() {
    std::vector<const RoomRow*> out;
    for (const RoomRow& r : table())
        out.push_back(&r);
    return out;
}

// Off unless a caller switches it on.
bool g_eager = false;
// A counter rather than a flag, so nested QuietGrandTotal scopes keep the grand total quiet until
// the outermost one ends.
int g_quiet = 0;

} // namespace

const std::vector<RoomRow>& roomCatalogue() { return table(); }

// Linear search returning the first row whose window name matches, or null when none does.
const RoomRow* roomByWindow(const QString& window) {
    for (const RoomRow& r : table())
        if (window == QLatin1String(r.window))
            return &r;
    return nullptr;
}

const RoomRow* roomByTab(const QString& tab) {
    for (const RoomRow& r : table())
        if (tab == QString::fromUtf8(r.tab))
            return &r;
    return nullptr;
}

// Rows with a null viewItem are skipped, so the basement and rec room are never found by a menu
// item.
const RoomRow* roomByViewItem(const QString& item) {
    for (const RoomRow& r : table())
        if (r.viewItem && item == QLatin1String(r.viewItem))
            return &r;
    return nullptr;
}

// The grand total walks these on every keystroke: each order is sorted once.
const std::vector<const RoomTotal*>& totalsByColumn() {
    // Sorted on the first call and reused on every later one.
    static const auto order = sortedBy<RoomTotal>(allTotals(), &RoomTotal::column);
    return order;
}
const std::vector<const RoomTotal*>& totalsBySum() {
    static const auto order = sortedBy<RoomTotal>(allTotals(), &RoomTotal::sumOrder);
    return order;
}
const std::vector<const RoomRow*>& roomsByHideOrder() {
    static const auto order = sortedBy<RoomRow>(allRooms(), &RoomRow::hideOrder);
    return order;
}
const std::vector<const RoomRow*>& roomsByDaysOrder() {
    static const auto order = sortedBy<RoomRow>(allRooms(), &RoomRow::daysOrder);
    return order;
}

// Matches on the total's page; for example, frmBedroom with page 4 gives the master bedroom's
// total, and null comes back for an unknown window or page.
const RoomTotal* totalOf(const QString& window, int page) {
    if (const RoomRow* r = roomByWindow(window))
        for (const RoomTotal& t : r->totals)
            if (t.page == page)
                return &t;
    return nullptr;
}

bool eagerRooms() { return g_eager; }
void setEagerRooms(bool eager) { g_eager = eager; }

// Every construction raises the count and the destructor lowers it, so the quiet lasts exactly as
// long as the object's scope.
QuietGrandTotal::QuietGrandTotal() { ++g_quiet; }
QuietGrandTotal::~QuietGrandTotal() { --g_quiet; }
bool grandTotalQuiet() { return g_quiet > 0; }

} // namespace rarizarez::rooms
