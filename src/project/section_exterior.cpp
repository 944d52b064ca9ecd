// The exterior's section: every tick before its amount, in the order of the
// record, which is also the order of the restore; its slot of the
// miscellaneous expenses is 13. The stucco line has no member. The line
// totals, the exterior total and the garage doors' base price are not kept:
// the handlers the restore runs work them out again.
#include "app/variables.h"
#include "platform/numbers.h"
#include "platform/registry.h"
#include "project/codec.h"
#include "project/sections.h"

namespace rarizarez::project {

namespace {

// A project holds no stucco: the stucco of the project shown before never
// stays in the one opened.
void clearStucco(const QByteArray&, const Section&) {
    setValue(ref("frmExterior", "chkStucco"), 0);
    setText(ref("frmExterior", "txtStucco"), QStringLiteral("$0.00"));
}

// The siding arrows step from the price the project shows.
void sidingPriceFromItsLabel(const QByteArray&, const Section&) {
    vars().SidingPrice = vb::cdbl(trimSpaces(text(ref("frmExterior", "lblSidingCost"))));
}

} // namespace

Section exteriorSection() {
    Section s{"frmExterior", "frmExterior", {}, {}, 70};
    s.members = {
        textOf(3669, 3, "txtDays"), // then the lines from the top of the window's first frame
        checkOf(3672, "chkPlantersMix"),
        textOf(3673, 10, "txtPlantMixTotal"),
        checkOf(3683, "chkMulch"),
        textOf(3684, 6, "txtMulchSF"),
        checkOf(3690, "chkExtPlants"),
        textOf(3691, 3, "txtNumExtPlants"),
        textOf(3694, 8, "txtExtPlantCost"),
        checkOf(3702, "chkExtTrees"),
        textOf(3703, 3, "txtNumExtTrees"),
        textOf(3706, 8, "txtExtTreeCost"),
        checkOf(3714, "chkExtShrubs"),
        textOf(3715, 3, "txtNumExtShrubs"),
        textOf(3718, 8, "txtExtShrubCost"),
        textOf(3726, 7, "txtExtSodSF"),
        textOf(3733, 6, "lblExtSodCost"),
        checkOf(3739, "chkSprinkler"),
        textOf(3740, 8, "txtSprinklerCost"),
        checkOf(3748, "chkExtShed"),
        textOf(3749, 8, "txtShedCost"),
        checkOf(3757, "chkExtDeck"),
        textOf(3758, 4, "txtSFExtDeck"),
        textOf(3762, 10, "txtExtDeckCost"),
        checkOf(3772, "chkExtFence"),
        textOf(3773, 5, "txtLFExtFence"),
        textOf(3778, 10, "txtExtFenceCost"),
        checkOf(3788, "chkExtFenceGate"),
        textOf(3789, 8, "txtFenceGateCost"),
        checkOf(3797, "chkExtRoof"),
        textOf(3798, 8, "txtRoofCost"),
        checkOf(3806, "chkExtCleanUp"),
        textOf(3807, 8, "txtCleanUpCost"),
        checkOf(3815, "chkExtExcavating"),
        textOf(3816, 8, "txtExcavatingCost"),
        checkOf(3824, "chkExtPavement"),
        textOf(3825, 8, "txtPavementCost"),
        checkOf(3833, "chkGarbageBin"),
        textOf(3834, 8, "txtGarbageBinCost"),
        textOf(3842, 5, "txtExtPaintSF"),
        textOf(3847, 6, "lblExtPaintCost"),
        checkOf(3853, "chkExtGutters"),
        textOf(3854, 5, "txtLFExtGutters"),
        textOf(3859, 8, "txtExtGutterCost"),
        optionsOf(3867, 5, "optGarageDoor"), // one whole number per choice of doors
        checkOf(3877, "chkCustomGarage"),
        textOf(3878, 8, "txtExtGarageDoorTotal"),
        checkOf(3886, "chkExtOpener"),
        textOf(3887, 8, "txtOpenerCost"),
        checkOf(3895, "chkExtEye"),
        textOf(3896, 8, "txtEyeCost"),
        textOf(3904, 4, "txtNumSiding"),
        textOf(3908, 6, "lblSidingCost"),
        textOf(3914, 10, "txtSidingCost"),
        checkOf(3924, "chkBuildGarage"),
        textOf(3925, 15, "txtBuildGarage"),
        checkOf(3940, "chkTreeStump"),
        textOf(3941, 8, "txtTreeStump"),
        checkOf(3949, "chkRetainWall"),
        textOf(3950, 8, "txtRetainWall"),
        checkOf(3958, "chkStoneWork"),
        textOf(3959, 8, "txtStoneWork"),
        checkOf(3967, "chkLandscapeTies"),
        textOf(3968, 8, "txtLandscapeTies"),
        textOf(3976, 5, "txtNumLandscapeTies"),
        checkOf(3981, "chkGutterGuards"),
        textOf(3982, 8, "txtGutterGuards"),
        expenseSlots(13, "txtMiscExp"),
        descriptionSlots(13, "txtMiscDescript"),
    };
    // The record's order: each tick, count and choice before the amount its
    // handler writes. The sod area re-prices the planters mix and the ties
    // count the ties, whatever was restored before them.
    s.restore = {hook(clearStucco)};
    for (const Step& step : inFileOrder(s, 3669, 3989))
        s.restore.push_back(step);
    s.restore.insert(s.restore.end(),
                     {put("txtMiscExp"), put("txtMiscDescript"), hook(sidingPriceFromItsLabel)});
    return s;
}

} // namespace rarizarez::project
