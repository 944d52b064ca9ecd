// The kitchen's section: choices, quantities, the unit prices as shown,
// ticks and amounts, finishing touches, windows and blinds, its slot of the
// miscellaneous expenses and the days. The line totals and the counter total
// are not kept: the handlers the restore runs work them out again.
#include "platform/registry.h"
#include "project/codec.h"
#include "project/sections.h"

namespace rarizarez::project {

namespace {

// The counter's "None" has no member: a kitchen saved with it holds five
// zeros. Choosing it clears the counter total, so the price of the counter
// the kitchen showed before the open does not stay in its total.
void counterNoneWhenNoneSaved(const QByteArray& record, const Section& section) {
    const Member* counters = section.member("optKitCounter");
    for (int e = 0; e < counters->count; ++e)
        if (getInteger(record, counters->offset + e * counters->width) != 0)
            return;
    setValue(ref("frmKitchen", "optKitCounter", 5), -1);
}

} // namespace

Section kitchenSection() {
    Section s{"frmKitchen", "frmKitchen", {}, {}, 80};
    s.members = {
        textOf(3990, 3, "txtDays"),
        optionsOf(3993, 5, "optKitCounter"),
        optionsOf(4003, 4, "optKitFloor"),
        textOf(4011, 4, "txtKitFloorSF"),
        textOf(4015, 6, "lblKitFloorCost"),
        optionsOf(4021, 3, "optCabinets"),
        wholeNumberOf(4027, "txtCabReplaceCost").called("kitchen's cabinet replacement cost"),
        textOf(4029, 3, "txtKitCabDoor"),
        textOf(4032, 6, "lblKitCabDoorCost"),
        textOf(4038, 3, "txtKitCabDrawer"),
        textOf(4041, 6, "lblKitCabDrawerCost"),
        textsOf(4047, 8, 4, "txtKitWindowCost"),
        neverWritten(4079, 8), // a fifth window the kitchen does not have
        textsOf(4087, 8, 4, "txtWindowBlindsCost"),
        checkOf(4119, "chkKitSink"),
        textOf(4120, 8, "txtKitSink"),
        checkOf(4128, "chkKitFaucet"),
        textOf(4129, 8, "TxtKitFaucet"),
        checkOf(4137, "chkMicrowave"),
        textOf(4138, 8, "txtMicrowave"),
        checkOf(4146, "chkOven"),
        textOf(4147, 8, "txtOven"),
        checkOf(4155, "chkDishWasher"),
        textOf(4156, 8, "txtDishWasher"),
        checkOf(4164, "chkFridge"),
        textOf(4165, 8, "txtFridge"),
        checkOf(4173, "chkKitLight"),
        textOf(4174, 3, "txtNumKitLights"),
        textOf(4177, 8, "txtKitLightCost"),
        textOf(4185, 4, "txtKitPaintSF"),
        textOf(4189, 6, "lblKitPaintCost"),
        textOf(4195, 4, "txtKitBaseboardLF"),
        textOf(4199, 6, "lblKitBaseboardCost"),
        textOf(4205, 4, "txtKitCrownLF"),
        textOf(4209, 6, "lblKitCrownCost"),
        textOf(4215, 4, "txtKitChairLF"),
        textOf(4219, 6, "lblKitChairCost"),
        checkOf(4225, "chkHood"),
        textOf(4226, 8, "txtHood"),
        checkOf(4234, "chkAddCabinets"),
        textOf(4235, 8, "txtKitAddCabinetsCost"),
        textOf(4243, 2, "txtKitNumOutletCovers"),
        textOf(4245, 8, "txtKitTotalOutletCovers"),
        textOf(4253, 2, "txtKitNumOutlets"),
        textOf(4255, 8, "txtKitTotalOutlets"),
        textOf(4263, 2, "txtKitNumSwitchPlates"),
        textOf(4265, 8, "txtKitTotalSwitchPlates"),
        textOf(4273, 2, "txtKitNumSwitches"),
        textOf(4275, 8, "txtKitTotalSwitches"),
        textOf(4283, 2, "txtNumKitCaulk"),
        textOf(4285, 8, "txtTotalKitCaulk"),
        checkOf(4293, "chkKitPaintDoors"),
        textOf(4294, 8, "txtKitPaintDoors"),
        checkOf(4302, "chkKitRemWallpaper"),
        textOf(4303, 8, "txtKitRemWallpaper"),
        expenseSlots(14, "txtMiscExp"),
        descriptionSlots(14, "txtMiscDescript"),
    };
    // Every check box, choice and count comes before the amount, price or
    // total its handler writes, so that the saved text is the one that stays.
    s.restore = {
        put("txtDays"),
        put("optKitCounter"),
        hook(counterNoneWhenNoneSaved),
        put("optKitFloor"),
        put("txtKitFloorSF"),
        put("lblKitFloorCost"),
        put("optCabinets"),
        put("txtKitCabDoor"),
        put("lblKitCabDoorCost"),
        put("txtKitCabDrawer"),
        put("lblKitCabDrawerCost"),
        put("txtCabReplaceCost"),
        put("txtKitWindowCost"),
        put("txtWindowBlindsCost"),
        put("chkKitSink"),
        put("txtKitSink"),
        put("chkKitFaucet"),
        put("TxtKitFaucet"),
        put("chkMicrowave"),
        put("txtMicrowave"),
        put("chkOven"),
        put("txtOven"),
        put("chkDishWasher"),
        put("txtDishWasher"),
        put("chkFridge"),
        put("txtFridge"),
        put("chkKitLight"),
        put("txtNumKitLights"),
        put("txtKitLightCost"),
        put("txtKitPaintSF"),
        put("lblKitPaintCost"),
        put("txtKitBaseboardLF"),
        put("lblKitBaseboardCost"),
        put("txtKitCrownLF"),
        put("lblKitCrownCost"),
        put("txtKitChairLF"),
        put("lblKitChairCost"),
        put("chkKitRemWallpaper"),
        put("txtKitRemWallpaper"),
        put("txtKitNumOutletCovers"),
        put("txtKitTotalOutletCovers"),
        put("txtKitNumOutlets"),
        put("txtKitTotalOutlets"),
        put("txtKitNumSwitches"),
        put("txtKitTotalSwitches"),
        put("txtKitNumSwitchPlates"),
        put("txtKitTotalSwitchPlates"),
        put("txtNumKitCaulk"),
        put("txtTotalKitCaulk"),
        put("chkHood"),
        put("txtHood"),
        put("chkAddCabinets"),
        put("txtKitAddCabinetsCost"),
        put("txtMiscExp"),
        put("txtMiscDescript"),
        put("chkKitPaintDoors"),
        put("txtKitPaintDoors"),
    };
    return s;
}

} // namespace rarizarez::project
