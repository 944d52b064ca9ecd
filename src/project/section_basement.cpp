// The basement's section: its unit prices are boxes, saved as their text;
// the construction rows follow the gas fireplace; the finishing touches lie
// apart, in the record's tail after the miscellaneous window's incentive
// pair, and its expense is slot 0 of the arrays of miscellaneous expenses.
// The line totals and the basement total are not kept: the handlers the
// restore runs work them out again. The basement is the last section read
// and shows no progress of its own.
#include "project/sections.h"

namespace rarizarez::project {

Section basementSection() {
    Section s{"frmBasement", "frmBasement", {}, {}, -1};
    s.members = {
        textOf(5240, 3, "txtDaysBase"),
        optionsOf(5243, 4, "optBaseFloor"),
        textOf(5251, 4, "txtBaseFloorSF"),
        textOf(5255, 6, "txtBaseFloorCost"),
        textsOf(5261, 8, 4, "txtBaseWindowCost"),
        textsOf(5293, 8, 4, "txtBaseWindowBlindsCost"),
        textOf(5325, 4, "txtBasePaintSF"),
        textOf(5329, 6, "txtPaint"),
        textOf(5335, 4, "txtBaseBaseboardLF"),
        textOf(5339, 6, "txtBaseboard"),
        textOf(5345, 4, "txtBaseCrownLF"),
        textOf(5349, 6, "txtCrown"),
        textOf(5355, 4, "txtBaseChairLF"),
        textOf(5359, 6, "txtChair"),
        checkOf(5365, "chkBaseDoor"),
        textOf(5366, 2, "txtNumBaseDoors"),
        textOf(5368, 8, "txtBaseDoorCost"),
        checkOf(5376, "chkBaseLight"),
        textOf(5377, 2, "txtNumBaseLights"),
        textOf(5379, 8, "txtBaseLightCost"),
        checkOf(5387, "chkFireplaceBase"),
        textOf(5388, 8, "txtFireplaceBase"),
        checkOf(5396, "chkBedroomBase"),
        textOf(5397, 2, "txtNumBRBase"),
        textOf(5399, 10, "txtBedroomBaseCost"),
        checkOf(5409, "chkFullBathBase"),
        textOf(5410, 2, "txtNumFullBath"),
        textOf(5412, 10, "txtBathroomBaseCost"),
        checkOf(5422, "chkHalfBath"),
        textOf(5423, 2, "txtNumHalfBath"),
        textOf(5425, 10, "txtHalfBathroomBaseCost"),
        checkOf(5435, "chkWallsBase"),
        textOf(5436, 10, "txtWallsBaseCost"),
        checkOf(5446, "chkTheaterRoom"),
        textOf(5447, 10, "txtTheaterRoom"),
        checkOf(5457, "chkExercise"),
        textOf(5458, 10, "txtExercise"),
        checkOf(5468, "chkWetBar"),
        textOf(5469, 10, "txtWetBar"),
        // The tail, after the incentive pair at 5479.
        textOf(5490, 2, "txtBaseNumOutletCovers"),
        textOf(5492, 8, "txtBaseTotalOutletCovers"),
        textOf(5500, 2, "txtBaseNumOutlets"),
        textOf(5502, 8, "txtBaseTotalOutlets"),
        textOf(5510, 2, "txtBaseNumSwitchPlates"),
        textOf(5512, 8, "txtBaseTotalSwitchPlates"),
        textOf(5520, 2, "txtBaseNumSwitches"),
        textOf(5522, 8, "txtBaseTotalSwitches"),
        textOf(5530, 2, "txtNumBaseCaulk"),
        textOf(5532, 8, "txtTotalBaseCaulk"),
        expenseSlots(0, "txtMiscExp"),
        descriptionSlots(0, "txtMiscDescript"),
    };
    // Each tick, floor choice and count before the amount, price or total
    // its handler writes; a construction row's amount after its tick and
    // count, so that it stays where the row counts and is 0 where it does
    // not.
    s.restore = {
        put("txtDaysBase"),
        put("optBaseFloor"),
        put("txtBaseFloorSF"),
        put("txtBaseFloorCost"),
        put("txtBaseWindowCost"),
        put("txtBaseWindowBlindsCost"),
        put("txtBasePaintSF"),
        put("txtPaint"),
        put("txtBaseBaseboardLF"),
        put("txtBaseboard"),
        put("txtBaseCrownLF"),
        put("txtCrown"),
        put("txtBaseChairLF"),
        put("txtChair"),
        put("chkBaseDoor"),
        put("txtNumBaseDoors"),
        put("txtBaseDoorCost"),
        put("chkBaseLight"),
        put("txtNumBaseLights"),
        put("txtBaseLightCost"),
        put("chkFireplaceBase"),
        put("txtFireplaceBase"),
        put("chkBedroomBase"),
        put("txtNumBRBase"),
        put("chkFullBathBase"),
        put("txtNumFullBath"),
        put("chkHalfBath"),
        put("txtNumHalfBath"),
        put("chkWallsBase"),
        put("txtBedroomBaseCost"),
        put("txtBathroomBaseCost"),
        put("txtHalfBathroomBaseCost"),
        put("txtWallsBaseCost"),
        put("chkTheaterRoom"),
        put("txtTheaterRoom"),
        put("chkExercise"),
        put("txtExercise"),
        put("chkWetBar"),
        put("txtWetBar"),
        put("txtBaseNumOutletCovers"),
        put("txtBaseTotalOutletCovers"),
        put("txtBaseNumOutlets"),
        put("txtBaseTotalOutlets"),
        put("txtBaseNumSwitches"),
        put("txtBaseTotalSwitches"),
        put("txtBaseNumSwitchPlates"),
        put("txtBaseTotalSwitchPlates"),
        put("txtNumBaseCaulk"),
        put("txtTotalBaseCaulk"),
        put("txtMiscExp"),
        put("txtMiscDescript"),
    };
    return s;
}

} // namespace rarizarez::project
