// The miscellaneous window's section: the 31 tools, the days, each item a
// tick and its amount in widths of their own; the joist repair's amount
// before its tick, nine bytes between the hand rails and the drywall that
// nothing writes or reads, and the incentive pair among the basement's
// members. Its slot of the miscellaneous expenses is 16. The drywall and
// wall totals, the count of 2x4s and the window total are not kept: the
// handlers the restore runs work them out again.
#include "project/sections.h"

namespace rarizarez::project {

Section miscSection() {
    Section s{"frmMisc", "frmMisc", {}, {}, 95};
    s.members = {
        textsOf(4528, 8, 31, "txtToolRent"),
        checksOf(4776, 31, "chkToolRent"),
        textOf(4807, 3, "txtDays"),
        checkOf(4810, "chkGasPressureTest"),
        textOf(4811, 7, "txtGasPressureTest"),
        checkOf(4818, "chkDewinterize"),
        textOf(4819, 7, "txtDewinterize"),
        checkOf(4826, "chkHomeInspection"),
        textOf(4827, 8, "txtHomeInspection"),
        checkOf(4835, "chkReplumb"),
        textOf(4836, 10, "txtReplumb"),
        checkOf(4846, "chkFrontDoor"),
        textOf(4847, 8, "txtMiscFrontDoorCost"),
        checkOf(4855, "chkGlassDoor"),
        textOf(4856, 8, "txtGlassDoorCost"),
        checkOf(4864, "chkScreenDoor"),
        textOf(4865, 8, "txtScreenDoorCost"),
        checkOf(4873, "chkSlidingDoor"),
        textOf(4874, 8, "txtSlidingDoorCost"),
        checkOf(4882, "chkFrenchDoor"),
        textOf(4883, 8, "txtFrenchDoorCost"),
        checkOf(4891, "chkRearDoor"),
        textOf(4892, 8, "txtRearDoorCost"),
        checkOf(4900, "chkDoggieDoor"),
        textOf(4901, 8, "txtDoggieDoorCost"),
        checkOf(4909, "chkRemovePopcorn"),
        textOf(4910, 8, "txtRemovePopcornCost"),
        checkOf(4918, "chkRailing"),
        textOf(4919, 8, "txtRailingCost"),
        checkOf(4927, "chkHandRails"),
        textOf(4928, 8, "txtHandRailCost"),
        // A tick and an amount of an item the window does not have.
        neverWritten(4936, 1),
        neverWritten(4937, 8),
        checkOf(4945, "chkDrywall"),
        textOf(4946, 4, "txtNumSheetsDrywall"),
        textOf(4950, 8, "txtDrywallCost"),
        checkOf(4958, "chkInteriorWall"),
        textOf(4959, 4, "txtLFInteriorWall"),
        textOf(4963, 8, "txtInteriorWallCost"),
        checkOf(4971, "chkRoomAddition"),
        textOf(4972, 10, "txtRoomAdditionTotal"),
        checkOf(4982, "chkWashMachine"),
        textOf(4983, 8, "txtWashMachineCost"),
        checkOf(4991, "chkDryer"),
        textOf(4992, 8, "txtDryerCost"),
        checkOf(5000, "chkWaterHeater"),
        textOf(5001, 8, "txtWaterHeaterCost"),
        checkOf(5009, "chkFurnace"),
        textOf(5010, 8, "txtFurnaceCost"),
        checkOf(5018, "chkAC"),
        textOf(5019, 8, "txtACCost"),
        checkOf(5027, "chkCleanCarpet"),
        textOf(5028, 8, "txtCleanCarpet"),
        checkOf(5036, "chkDoorKnobs"),
        textOf(5037, 8, "txtDoorKnobs"),
        checkOf(5045, "chkDoorBell"),
        textOf(5046, 8, "txtDoorBell"),
        checkOf(5054, "chkDisposal"),
        textOf(5055, 8, "txtDisposal"),
        checkOf(5063, "chkGasFireplace"),
        textOf(5064, 8, "txtGasFireplace"),
        checkOf(5072, "chkThermostat"),
        textOf(5073, 8, "txtThermostat"),
        checkOf(5081, "chkElectrician"),
        textOf(5082, 8, "txtElectrician"),
        checkOf(5090, "chkStaging"),
        textOf(5091, 8, "txtStaging"),
        checkOf(5099, "chkDriveway"),
        textOf(5100, 8, "txtDriveway"),
        checkOf(5108, "chkGasLines"),
        textOf(5109, 8, "txtGasLines"),
        checkOf(5117, "chkPest"),
        textOf(5118, 8, "txtPest"),
        checkOf(5126, "chkPermits"),
        textOf(5127, 8, "txtPermits"),
        checkOf(5135, "chkMold"),
        textOf(5136, 8, "txtMold"),
        checkOf(5144, "chkRadon"),
        textOf(5145, 8, "txtRadon"),
        checkOf(5153, "chkSmoke"),
        textOf(5154, 8, "txtSmoke"),
        checkOf(5162, "chkCO2"),
        textOf(5163, 8, "txtCO2"),
        checkOf(5171, "ChkFrontPorch"),
        textOf(5172, 9, "txtFrontPorch"),
        checkOf(5181, "chkTitleSearch"),
        textOf(5182, 7, "txtTitleSearch"),
        checkOf(5189, "chkTaxesOwed"),
        textOf(5190, 10, "txtTaxesOwed"),
        checkOf(5200, "chkLiens"),
        textOf(5201, 10, "txtLiens"),
        checkOf(5211, "chkLawFee"),
        textOf(5212, 8, "txtLawFee"),
        checkOf(5220, "chkRaiseHouse"),
        textOf(5221, 8, "txtRaiseHouse"),
        textOf(5229, 10, "txtRepairJoist"),
        checkOf(5239, "chkJoistRepair"),
        // The incentive, placed after the basement's wet bar.
        checkOf(5479, "chkPoolTable"),
        textOf(5480, 10, "txtPoolTable"),
        expenseSlots(16, "txtMiscExp"),
        descriptionSlots(16, "txtMiscDescript"),
    };
    // Each tick before its amount, so that the saved amount is the one that
    // stays; all the tools' ticks before their amounts; the raised house
    // last.
    s.restore = {
        put("chkJoistRepair"),
        put("txtRepairJoist"),
    };
    auto then = [&s](std::vector<Step> steps) {
        s.restore.insert(s.restore.end(), steps.begin(), steps.end());
    };
    then(inFileOrder(s, 4810, 4845));
    then({put("txtDays"), put("chkToolRent"), put("txtToolRent")});
    then(inFileOrder(s, 4846, 5089));
    then({put("chkPoolTable"), put("txtPoolTable")});
    then(inFileOrder(s, 5090, 5219));
    then({put("txtMiscExp"), put("txtMiscDescript"), put("chkRaiseHouse"), put("txtRaiseHouse")});
    return s;
}

} // namespace rarizarez::project
