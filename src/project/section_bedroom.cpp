// The bedrooms' section: six bedrooms, every member an array held in its
// control array's own index order. The floor, moulding, door, light, fan,
// paint-doors and wallpaper arrays follow the rooms ("Bedroom 2" to
// "Bedroom 5", "Master Bedroom", "Office"), the days, the finishing touches
// and the expenses the tabs ("Master Bedroom" first); the windows and blinds
// take four members per room, the floor options three. The expenses are
// slots 5 to 10 of the two arrays of miscellaneous expenses. The line
// totals and the bedroom totals are not kept: the handlers the restore runs
// work them out again.
#include "project/sections.h"

namespace rarizarez::project {

Section bedroomSection() {
    Section s{"frmBedroom", "frmBedroom", {}, {}, 30};
    s.members = {
        optionsOf(1632, 18, "optBRFloor"),
        textsOf(1668, 4, 6, "txtBRFloorSF"),
        textsOf(1692, 6, 6, "lblBRFloorCost"),
        textsOf(1728, 8, 24, "txtBRWindowCost"),
        textsOf(1920, 8, 24, "txtBRWindowBlindsCost"),
        textsOf(2112, 4, 6, "txtBRPaintSF"),
        textsOf(2136, 6, 6, "lblBRPaintCost"),
        textsOf(2172, 4, 6, "txtBRBaseboardLF"),
        textsOf(2196, 6, 6, "lblBRBaseboardCost"),
        textsOf(2232, 4, 6, "txtBRCrownLF"),
        textsOf(2256, 6, 6, "lblBRCrownCost"),
        textsOf(2292, 4, 6, "txtBRChairLF"),
        textsOf(2316, 6, 6, "lblBRChairCost"),
        checksOf(2352, 6, "chkBRDoor"),
        textsOf(2358, 2, 6, "txtNumBRDoors"),
        textsOf(2370, 8, 6, "txtBRDoorCost"),
        checksOf(2418, 6, "chkBRLight"),
        textsOf(2424, 2, 6, "txtNumBRLights"),
        textsOf(2436, 8, 6, "txtBRLightCost"),
        checksOf(2484, 6, "chkBRCeilingFan"),
        textsOf(2490, 8, 6, "txtBRCeilingFanTotal"),
        textsOf(2538, 3, 6, "txtDays"),
        textsOf(2556, 2, 6, "txtBRNumOutletCovers"),
        textsOf(2568, 8, 6, "txtBRTotalOutletCovers"),
        textsOf(2616, 2, 6, "txtBRNumOutlets"),
        textsOf(2628, 8, 6, "txtBRTotalOutlets"),
        textsOf(2676, 2, 6, "txtBRNumSwitchPlates"),
        textsOf(2688, 8, 6, "txtBRTotalSwitchPlates"),
        textsOf(2736, 2, 6, "txtBRNumSwitches"),
        textsOf(2748, 8, 6, "txtBRTotalSwitches"),
        textsOf(2796, 2, 6, "txtNumBRCaulk"),
        textsOf(2808, 8, 6, "txtTotalBRCaulk"),
        checksOf(2856, 6, "chkBRPaintDoors"),
        textsOf(2862, 8, 6, "txtBRPaintDoors"),
        checksOf(2910, 6, "chkBRRemWallpaper"),
        textsOf(2916, 8, 6, "txtBRRemWallpaper"),
        expenseSlots(5, "txtMiscExp", 6),
        descriptionSlots(5, "txtMiscDescript", 6),
    };
    // Each member for all six bedrooms before the next; every tick, floor
    // choice and count comes before the amount, price or total its handler
    // writes, so that the saved text is the one that stays.
    s.restore = {
        put("txtDays"),
        put("optBRFloor"),
        put("txtBRFloorSF"),
        put("lblBRFloorCost"),
        put("txtBRWindowCost"),
        put("txtBRWindowBlindsCost"),
        put("txtBRPaintSF"),
        put("lblBRPaintCost"),
        put("txtBRBaseboardLF"),
        put("lblBRBaseboardCost"),
        put("txtBRCrownLF"),
        put("lblBRCrownCost"),
        put("txtBRChairLF"),
        put("lblBRChairCost"),
        put("chkBRDoor"),
        put("txtNumBRDoors"),
        put("txtBRDoorCost"),
        put("chkBRLight"),
        put("txtNumBRLights"),
        put("txtBRLightCost"),
        put("chkBRCeilingFan"),
        put("txtBRCeilingFanTotal"),
        put("txtBRNumOutletCovers"),
        put("txtBRTotalOutletCovers"),
        put("txtBRNumOutlets"),
        put("txtBRTotalOutlets"),
        put("txtBRNumSwitches"),
        put("txtBRTotalSwitches"),
        put("txtBRNumSwitchPlates"),
        put("txtBRTotalSwitchPlates"),
        put("txtNumBRCaulk"),
        put("txtTotalBRCaulk"),
        put("txtMiscExp"),
        put("txtMiscDescript"),
        put("chkBRPaintDoors"),
        put("txtBRPaintDoors"),
        put("chkBRRemWallpaper"),
        put("txtBRRemWallpaper"),
    };
    return s;
}

} // namespace rarizarez::project
