/*
 * Resets every estimating window to a blank project by running a fixed table of steps. The table
 * is a list of sections, and each section names one window and holds its steps in order. A step
 * either runs an action, or writes one property value into named controls over an index range,
 * through the quiet setter where the cell asks for it. resetSections builds the table once and
 * shares it with two callers: resetTargets, which lists every control a cell step writes, and
 * NewFile, which walks sections and steps in table order through a StepRunner. The order matters,
 * because writes land as listed and the closing section comes last.
 */
#include "project/newproject.h"

#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricelist.h"
#include "project/record.h"

namespace rarizarez::project {

namespace {

// Zero texts differ by control: counts and lengths take kZero, money boxes mostly kMoney, and many
// price labels kCents, chosen control by control in the tables below.
const QString kZero = QStringLiteral("0");
const QString kMoney = QStringLiteral("$0.00");
const QString kCents = QStringLiteral("0.00");
// Placeholder written into each window's txtMiscDescript.
const QString kDescription = QStringLiteral("Enter Description");

// ---------------------------------------------------------------- step makers
ResetStep texts(std::initializer_list<const char*> names, const QString& value, int first = -1,
                int last = -1) {
    // Builds one step that writes the same text into every named control. The default range -1..-1
    // gives exactly one pass with index -1; any other range covers each index from first to last
    // inclusive.
    ResetStep s;
    for (const char* n : names)
        s.cells.push_back({n, Prop::Text, value});
    s.first = first;
    s.last = last;
    return s;
}
// Shorthand for one control at the default range.
ResetStep text(const char* name, const QString& value) {
    return texts({name}, value);
}
ResetStep values(std::initializer_list<const char*> names, int value, int first = -1, int last = -1) {
    // Same as texts, but writes an integer to the Value property; used for check boxes and option
    // groups.
    ResetStep s;
    for (const char* n : names)
        s.cells.push_back({n, Prop::Value, value});
    s.first = first;
    s.last = last;
    return s;
}
ResetStep untick(const char* name) {
    // Writes Value 0 to one control at the default range.
    return values({name}, 0);
}
// Option buttons cleared: clearing runs nothing.
ResetStep clear(const char* name, int first, int last) {
    return values({name}, 0, first, last);
}
ResetStep act(std::function<void()> action) {
    // An action step carries no cells, so resetTargets lists nothing for it and NewFile only calls
    // the function.
    ResetStep s;
    s.action = std::move(action);
    return s;
}
// The check box first, then its amount box.
std::vector<ResetStep> tickThen(const char* check, const char* box, const QString& amount) {
    return {untick(check), text(box, amount)};
}
// The amount box first, then its check box.
std::vector<ResetStep> amountThen(const char* box, const QString& amount, const char* check) {
    return {text(box, amount), untick(check)};
}
// A finishing-touch count: its total gets the text the count's handler
// writes first, so that no amount typed into the total survives a count
// that already read "0".
std::vector<ResetStep> finishing(std::initializer_list<std::pair<const char*, const char*>> countsAndTotals,
                                 int first = -1, int last = -1) {
    // Example: {{"txtKitNumOutlets", "txtKitTotalOutlets"}} yields two steps, the total set to
    // "0.00" and then the count to "0", both over the given range.
    std::vector<ResetStep> out;
    for (const auto& [count, total] : countsAndTotals) {
        out.push_back(texts({total}, kCents, first, last));
        out.push_back(texts({count}, kZero, first, last));
    }
    return out;
}

void append(std::vector<ResetStep>& to, std::vector<ResetStep> steps) {
    // Moves each step onto the end of the list, keeping their order.
    for (ResetStep& s : steps)
        to.push_back(std::move(s));
}

// The default photo: a load that fails (no such file, no picture) raises,
// as the classic picture loading did.
void loadDefaultPhoto() {
    // The file is looked up under the program's folder through programPath.
    QImage photo(programPath(QStringLiteral("photo/Rarizarez.jpg")));
    if (photo.isNull())
        raiseError(err::FileNotFound);
    // The picture reaches picHouse only after the null check has passed.
    Form1().picHouse->setPicture(photo);
}

// ---------------------------------------------------------------- sections
ResetSection mainWindow() {
    // The main window: address, money figures and options, then the property facts and the
    // comparables, and the default photo last.
    ResetSection s{"Form1", {}};
    auto& t = s.steps;
    t.push_back(act([] { vars().PicturePath.clear(); }));
    t.push_back(text("txtAddress", QStringLiteral("Address")));
    t.push_back(texts(
        {"txtClosingCost", "txtSaleCost", "txtMarketValue", "txtPurchase", "txtMortgagePayment"}, kMoney));
    t.push_back(untick("chkUsePercentage"));
    t.push_back(text("txtPercent", QStringLiteral("6")));
    // m10 is checked and UseContingency set true in the same action, so the control and the
    // variable are reset at one point in the order.
    t.push_back(act([] {
        Form1().m10->setChecked(true);
        vars().UseContingency = vb::True;
    }));
    t.push_back(act([] { vars().PictureFileName.clear(); }));
    t.push_back(text("txtAddDays", kZero));
    t.push_back(text("txtAsking", kMoney));
    t.push_back(act([] {
        Form1().mprepay->setChecked(false);
        vars().UsePrepay = vb::False;
    }));
    t.push_back(texts({"txtTitleIns", "txtHomeWarranty", "txtInvestor", "txtTaxes", "txtHOA", "txtAssign",
                       "txtPayoffLiens", "txtPayoff1st", "txtPayoff2nd"},
                      kMoney));
    // picHouse is shown and Picture2 hidden before the photo is loaded at the end of this section.
    t.push_back(act([] {
        Form1().picHouse->show();
        Form1().Picture2->hide();
    }));
    t.push_back(text("txtHOIns", kMoney));
    // An emptied tax value is no refused number: the reset leaves it empty
    // without the message, and the figure derived from it with it.
    t.push_back(texts({"txtSubdiv", "txtYB", "txtType", "txtTSF", "txtHSF", "txtFSF", "txt1st", "txt2nd",
                       "txtBase", "txtExtra", "txtGarage", "txtLand", "txtLastSale", "txtLastSaleAmt"},
                      QString()));
    // Only txtTaxValue is quiet (its fourth member is true); txtTaxValue20 goes through the normal
    // setter.
    ResetStep taxValue;
    taxValue.cells = {{"txtTaxValue", Prop::Text, QString(), true}, {"txtTaxValue20", Prop::Text, QString()}};
    t.push_back(taxValue);
    // The comparables row by row; an emptied price is left empty without
    // the message, like the tax value.
    ResetStep rows;
    // byRow makes NewFile write all seven cells of row 0, then all of row 1, and so on up to row
    // 3: 28 writes in row order.
    rows.byRow = true;
    rows.first = 0;
    rows.last = 3;
    rows.cells = {{"txtMLS", Prop::Text, QString()},
                  {"txtMLSAddress", Prop::Text, QString()},
                  {"txtMLSsf", Prop::Text, QString()},
                  {"txtMLSPrice", Prop::Text, QString(), true},
                  {"txtMLSDate", Prop::Text, QStringLiteral("dd/mm/yyyy")},
                  {"txtMLSDOM", Prop::Text, QString()},
                  {"chkMLSUpdated", Prop::Value, 0}};
    t.push_back(rows);
    // The photo is loaded after the comparables; the closing section clears it and loads it again
    // once SetVariables has run.
    t.push_back(act(loadDefaultPhoto));
    return s;
}

ResetSection bathrooms() {
    // Bathroom controls come in four copies, indices 0 to 3, except the window and blinds costs,
    // which run 0 to 7.
    ResetSection s{"frmBath", {}};
    auto& t = s.steps;
    t.push_back(values({"chkToilet", "chkVanityTop", "chkVanity", "chkTub", "chkShower", "chkSinkFaucet",
                        "chkTubFaucet", "chkShowerHead", "chkTowelRack", "chkMirror", "chkMedCab"},
                       0, 0, 3));
    // An amount typed into an item's box without its tick goes as well.
    t.push_back(
        texts({"txtToiletCost", "txtVanityTopCost", "txtVanityCost", "txtTubCost", "txtShowerCost",
               "txtSinkFaucet", "txtTubFaucet", "txtShowerHead", "txtTowelRack", "txtMirror", "txtMedCab"},
              kMoney, 0, 3));
    t.push_back(texts({"txtBathWindowCost", "txtBathWindowBlindsCost"}, kMoney, 0, 7));
    // Each bathroom's floor options form a separate group, and each group is cleared over indices
    // 0 to 3.
    for (const char* options : {"optBathFloor", "optBath2Floor", "optBath3Floor", "optBath4Floor"})
        t.push_back(clear(options, 0, 3));
    t.push_back(texts({"txtBathFloorSF"}, kZero, 0, 3));
    t.push_back(texts({"txtBathFloorCost"}, kCents, 0, 3));
    // Each length goes to zero before its price label is set.
    for (auto [length, price] : {std::pair{"txtBathBaseboardLF", "lblBathBaseboardCost"},
                                 {"txtBathCrownLF", "lblBathCrownCost"},
                                 {"txtBathChairLF", "lblBathChairCost"}}) {
        t.push_back(texts({length}, kZero, 0, 3));
        t.push_back(texts({price}, kCents, 0, 3));
    }
    t.push_back(values({"chkBathDoor"}, 0, 0, 3));
    t.push_back(texts({"txtNumBathDoors"}, kZero, 0, 3));
    t.push_back(texts({"txtBathDoorCost"}, kMoney, 0, 3));
    t.push_back(values({"chkBathLight"}, 0, 0, 3));
    t.push_back(texts({"txtNumBathLights"}, kZero, 0, 3));
    t.push_back(texts({"txtBathLightCost"}, kMoney, 0, 3));
    t.push_back(texts({"txtBathPaintSF"}, kZero, 0, 3));
    t.push_back(texts({"lblBathPaintCost"}, kCents, 0, 3));
    t.push_back(texts({"txtDays"}, kZero, 0, 3));
    append(t, finishing({{"txtBathNumOutletCovers", "txtBathTotalOutletCovers"},
                         {"txtBathNumOutlets", "txtBathTotalOutlets"},
                         {"txtBathNumSwitches", "txtBathTotalSwitches"},
                         {"txtBathNumSwitchPlates", "txtBathTotalSwitchPlates"},
                         {"txtNumBathCaulk", "txtTotalBathCaulk"}},
                        0, 3));
    t.push_back(texts({"txtMiscExp"}, kZero, 0, 3));
    t.push_back(texts({"txtMiscDescript"}, kDescription, 0, 3));
    // Here each box is reset before its check box, the same order amountThen uses.
    for (auto [box, check] : {std::pair{"txtBathPaintDoors", "chkBathPaintDoors"},
                              {"txtBathRemWallpaper", "chkBathRemWallpaper"},
                              {"txtSink", "chkSink"}}) {
        t.push_back(texts({box}, kMoney, 0, 3));
        t.push_back(values({check}, 0, 0, 3));
    }
    return s;
}

ResetSection bedrooms() {
    // Bedroom controls run 0 to 5, with floor options over 0 to 17 and window costs over 0 to 23.
    ResetSection s{"frmBedroom", {}};
    auto& t = s.steps;
    t.push_back(texts({"txtDays"}, kZero, 0, 5));
    t.push_back(clear("optBRFloor", 0, 17));
    // The next floor's arrows start from nothing, not from the last project's floor.
    t.push_back(act([] { vars().BRFloorPrice.fill(0); }));
    t.push_back(texts({"txtBRFloorSF"}, kZero, 0, 5));
    t.push_back(texts({"lblBRFloorCost"}, kMoney, 0, 5));
    t.push_back(texts({"txtBRWindowCost", "txtBRWindowBlindsCost"}, kMoney, 0, 23));
    t.push_back(texts({"txtBRPaintSF"}, kZero, 0, 5));
    t.push_back(texts({"lblBRPaintCost"}, kCents, 0, 5));
    for (auto [length, price] : {std::pair{"txtBRBaseboardLF", "lblBRBaseboardCost"},
                                 {"txtBRCrownLF", "lblBRCrownCost"},
                                 {"txtBRChairLF", "lblBRChairCost"}}) {
        t.push_back(texts({length}, kZero, 0, 5));
        t.push_back(texts({price}, kMoney, 0, 5));
    }
    t.push_back(values({"chkBRDoor"}, 0, 0, 5));
    t.push_back(texts({"txtNumBRDoors"}, kZero, 0, 5));
    t.push_back(texts({"txtBRDoorCost"}, kMoney, 0, 5));
    t.push_back(values({"chkBRLight"}, 0, 0, 5));
    t.push_back(texts({"txtNumBRLights"}, kZero, 0, 5));
    t.push_back(texts({"txtBRLightCost"}, kMoney, 0, 5));
    t.push_back(values({"chkBRCeilingFan"}, 0, 0, 5));
    t.push_back(texts({"txtBRCeilingFanTotal"}, kMoney, 0, 5));
    append(t, finishing({{"txtBRNumOutletCovers", "txtBRTotalOutletCovers"},
                         {"txtBRNumOutlets", "txtBRTotalOutlets"},
                         {"txtBRNumSwitches", "txtBRTotalSwitches"},
                         {"txtBRNumSwitchPlates", "txtBRTotalSwitchPlates"},
                         {"txtNumBRCaulk", "txtTotalBRCaulk"}},
                        0, 5));
    t.push_back(texts({"txtMiscExp"}, kZero, 0, 5));
    t.push_back(texts({"txtMiscDescript"}, kDescription, 0, 5));
    for (auto [box, check] :
         {std::pair{"txtBRPaintDoors", "chkBRPaintDoors"}, {"txtBRRemWallpaper", "chkBRRemWallpaper"}}) {
        t.push_back(texts({box}, kMoney, 0, 5));
        t.push_back(values({check}, 0, 0, 5));
    }
    return s;
}

// The den, the recreation room, the dining room and the living room share
// one order; the den and the recreation room add their fireplace, and each
// spells a few names its own way.
struct SingleRoomReset {
    // Name of the window that every control of the room belongs to.
    const char* window;
    const char* prefix;       // "Den", "Rec", "DR", "LR"
    const char* floorCaption; // the floor price label's zero text
    // Pointer to the Variables member that holds this room's floor price; singleRoom zeroes it
    // after clearing the floor options.
    double Variables::*floorPrice;
    // Given whole because these names do not follow the prefix: the dining room's box is
    // txtDiningPaintDoors while its prefix is "DR".
    const char* paintDoors;
    const char* wallpaper;
    const char* chairZero; // the chair price label's zero text
    // Adds the insert, mantle and surround pairs after the paint steps.
    bool fireplace;
};

ResetSection singleRoom(const SingleRoomReset& r) {
    // n builds each control name from a pattern and the room's prefix through spelled.
    auto n = [&r](const char* pattern) { return spelled(pattern, r.prefix); };
    ResetSection s{r.window, {}};
    auto& t = s.steps;
    t.push_back(text("txtDays", kZero));
    t.push_back(clear(n("opt%Floor"), 0, 3));
    // The member pointer is captured by value, because the action runs long after r, a reference
    // to a temporary in makeSections, is gone.
    t.push_back(act([price = r.floorPrice] { vars().*price = 0; }));
    t.push_back(text(n("txt%FloorSF"), kZero));
    t.push_back(text(n("lbl%FloorCost"), QString::fromLatin1(r.floorCaption)));
    t.push_back(texts({n("txt%WindowCost"), n("txt%WindowBlindsCost")}, kMoney, 0, 3));
    t.push_back(text(n("txt%PaintSF"), kZero));
    t.push_back(text(n("lbl%PaintCost"), kCents));
    if (r.fireplace) {
        // Only the den and the recreation room set fireplace, so only they get these six steps.
        append(t, tickThen(n("chk%FirplaceInsert"), n("txt%Fireplace"), kMoney));
        append(t, tickThen(n("chk%FirplaceMantle"), n("txt%FireplaceMantle"), kMoney));
        append(t, tickThen(n("chk%FirplaceSurround"), n("txt%FireplaceSurround"), kMoney));
    }
    t.push_back(text(n("txt%BaseboardLF"), kZero));
    t.push_back(text(n("lbl%BaseboardCost"), kCents));
    t.push_back(text(n("txt%CrownLF"), kZero));
    t.push_back(text(n("lbl%CrownCost"), kCents));
    t.push_back(text(n("txt%ChairLF"), kZero));
    t.push_back(text(n("lbl%ChairCost"), QString::fromLatin1(r.chairZero)));
    t.push_back(untick(n("chk%Door")));
    t.push_back(text(n("txtNum%Doors"), kZero));
    t.push_back(text(n("txt%DoorCost"), kMoney));
    t.push_back(untick(n("chk%Light")));
    t.push_back(text(n("txtNum%Lights"), kZero));
    t.push_back(text(n("txt%LightCost"), kMoney));
    append(t, finishing({{n("txt%NumOutletCovers"), n("txt%TotalOutletCovers")},
                         {n("txt%NumOutlets"), n("txt%TotalOutlets")},
                         {n("txt%NumSwitches"), n("txt%TotalSwitches")},
                         {n("txt%NumSwitchPlates"), n("txt%TotalSwitchPlates")},
                         {n("txtNum%Caulk"), n("txtTotal%Caulk")}}));
    t.push_back(text("txtMiscExp", kZero));
    t.push_back(text("txtMiscDescript", kDescription));
    // The paint-doors and wallpaper boxes go before their check boxes, the reverse of tickThen.
    append(t, amountThen(r.paintDoors, kMoney, n("chk%PaintDoors")));
    append(t, amountThen(r.wallpaper, kMoney, n("chk%RemWallpaper")));
    return s;
}

ResetSection exterior() {
    // Exterior controls are single ones at the default range, except the garage-door options over
    // 0 to 4.
    ResetSection s{"frmExterior", {}};
    auto& t = s.steps;
    t.push_back(text("txtDays", kZero));
    t.push_back(untick("chkPlantersMix"));
    t.push_back(text("txtPlantMixTotal", kZero));
    t.push_back(untick("chkMulch"));
    t.push_back(text("txtMulchSF", kZero));
    t.push_back(untick("chkExtPlants"));
    t.push_back(text("txtNumExtPlants", kZero));
    t.push_back(text("txtExtPlantCost", kMoney));
    t.push_back(untick("chkExtTrees"));
    t.push_back(text("txtNumExtTrees", kZero));
    // txtExtTreeCost takes "0", unlike the nearby cost boxes, which take "$0.00".
    t.push_back(text("txtExtTreeCost", kZero));
    t.push_back(untick("chkExtShrubs"));
    t.push_back(text("txtNumExtShrubs", kZero));
    t.push_back(text("txtExtShrubCost", kMoney));
    t.push_back(text("txtExtSodSF", kZero));
    t.push_back(text("lblExtSodCost", kCents));
    append(t, tickThen("chkSprinkler", "txtSprinklerCost", kMoney));
    append(t, tickThen("chkExtShed", "txtShedCost", kMoney));
    t.push_back(untick("chkExtDeck"));
    t.push_back(text("txtSFExtDeck", kZero));
    t.push_back(text("txtExtDeckCost", kMoney));
    t.push_back(untick("chkExtFence"));
    t.push_back(text("txtLFExtFence", kZero));
    t.push_back(text("txtExtFenceCost", kMoney));
    // Each pair unticks the check box, then sets the amount to "$0.00".
    for (auto [check, box] : {std::pair{"chkExtFenceGate", "txtFenceGateCost"},
                              {"chkExtRoof", "txtRoofCost"},
                              {"chkExtCleanUp", "txtCleanUpCost"},
                              {"chkExtExcavating", "txtExcavatingCost"},
                              {"chkExtPavement", "txtPavementCost"},
                              {"chkGarbageBin", "txtGarbageBinCost"}})
        append(t, tickThen(check, box, kMoney));
    t.push_back(text("txtExtPaintSF", kZero));
    t.push_back(text("lblExtPaintCost", kMoney));
    t.push_back(untick("chkExtGutters"));
    t.push_back(text("txtLFExtGutters", kZero));
    t.push_back(text("txtExtGutterCost", kMoney));
    t.push_back(clear("optGarageDoor", 0, 4));
    // "Custom Door" ticked next must not bring back the last project's doors.
    t.push_back(act([] { vars().GarageDoorPrice = 0; }));
    t.push_back(untick("chkCustomGarage"));
    t.push_back(text("txtExtGarageDoorTotal", kMoney));
    append(t, tickThen("chkExtOpener", "txtOpenerCost", kMoney));
    append(t, tickThen("chkExtEye", "txtEyeCost", kMoney));
    t.push_back(text("txtNumSiding", kZero));
    t.push_back(text("lblSidingCost", kMoney));
    append(t, tickThen("chkBuildGarage", "txtBuildGarage", kMoney));
    append(t, tickThen("chkTreeStump", "txtTreeStump", kMoney));
    t.push_back(text("txtMiscExp", kZero));
    t.push_back(text("txtMiscDescript", kDescription));
    append(t, amountThen("txtRetainWall", kMoney, "chkRetainWall"));
    append(t, amountThen("txtStoneWork", kMoney, "chkStoneWork"));
    append(t, amountThen("txtLandscapeTies", kMoney, "chkLandscapeTies"));
    t.push_back(text("txtNumLandscapeTies", kZero));
    t.push_back(untick("chkGutterGuards"));
    t.push_back(text("txtGutterGuards", kMoney));
    // The stucco line, which no project file keeps, goes with the rest.
    append(t, tickThen("chkStucco", "txtStucco", kMoney));
    return s;
}

ResetSection miscellaneous() {
    ResetSection s{"frmMisc", {}};
    auto& t = s.steps;
    t.push_back(untick("chkJoistRepair"));
    t.push_back(text("txtRepairJoist", kMoney));
    t.push_back(text("txtDays", kZero));
    // The tools' ticks go before their amounts, so no rental price is left ticked.
    t.push_back(values({"chkToolRent"}, 0, 0, 30));
    t.push_back(texts({"txtToolRent"}, kZero, 0, 30));
    // These four pairs take "0" as their zero amount; the door and appliance groups below take
    // "$0.00", and the last group "0.00".
    for (auto [check, box] : {std::pair{"chkGasPressureTest", "txtGasPressureTest"},
                              {"chkDewinterize", "txtDewinterize"},
                              {"chkHomeInspection", "txtHomeInspection"},
                              {"chkReplumb", "txtReplumb"}})
        append(t, tickThen(check, box, kZero));
    for (auto [check, box] : {std::pair{"chkFrontDoor", "txtMiscFrontDoorCost"},
                              {"chkGlassDoor", "txtGlassDoorCost"},
                              {"chkScreenDoor", "txtScreenDoorCost"},
                              {"chkSlidingDoor", "txtSlidingDoorCost"},
                              {"chkFrenchDoor", "txtFrenchDoorCost"},
                              {"chkRearDoor", "txtRearDoorCost"},
                              {"chkDoggieDoor", "txtDoggieDoorCost"},
                              {"chkRemovePopcorn", "txtRemovePopcornCost"},
                              {"chkRailing", "txtRailingCost"},
                              {"chkHandRails", "txtHandRailCost"}})
        append(t, tickThen(check, box, kMoney));
    t.push_back(untick("chkDrywall"));
    t.push_back(text("txtNumSheetsDrywall", kZero));
    t.push_back(text("txtDrywallCost", kMoney));
    t.push_back(untick("chkInteriorWall"));
    t.push_back(text("txtLFInteriorWall", kZero));
    t.push_back(text("txtInteriorWallCost", kMoney));
    t.push_back(untick("chkRoomAddition"));
    t.push_back(text("txtRoomAdditionTotal", kZero));
    for (auto [check, box] : {std::pair{"chkWashMachine", "txtWashMachineCost"},
                              {"chkDryer", "txtDryerCost"},
                              {"chkWaterHeater", "txtWaterHeaterCost"},
                              {"chkFurnace", "txtFurnaceCost"},
                              {"chkAC", "txtACCost"}})
        append(t, tickThen(check, box, kMoney));
    // For these seven the box goes first, then its check box.
    for (auto [box, check] : {std::pair{"txtCleanCarpet", "chkCleanCarpet"},
                              {"txtDoorKnobs", "chkDoorKnobs"},
                              {"txtDoorBell", "chkDoorBell"},
                              {"txtDisposal", "chkDisposal"},
                              {"txtGasFireplace", "chkGasFireplace"},
                              {"txtThermostat", "chkThermostat"},
                              {"txtElectrician", "chkElectrician"}})
        append(t, amountThen(box, kMoney, check));
    for (auto [check, box] : {std::pair{"chkPoolTable", "txtPoolTable"},
                              {"chkStaging", "txtStaging"},
                              {"chkDriveway", "txtDriveway"},
                              {"chkGasLines", "txtGasLines"},
                              {"chkPest", "txtPest"},
                              {"chkPermits", "txtPermits"},
                              {"chkMold", "txtMold"},
                              {"chkRadon", "txtRadon"},
                              {"chkSmoke", "txtSmoke"},
                              {"chkCO2", "txtCO2"},
                              {"ChkFrontPorch", "txtFrontPorch"},
                              {"chkTitleSearch", "txtTitleSearch"},
                              {"chkTaxesOwed", "txtTaxesOwed"},
                              {"chkLiens", "txtLiens"},
                              {"chkLawFee", "txtLawFee"}})
        append(t, tickThen(check, box, kCents));
    t.push_back(text("txtMiscExp", kZero));
    t.push_back(text("txtMiscDescript", kDescription));
    append(t, tickThen("chkRaiseHouse", "txtRaiseHouse", kCents));
    return s;
}

ResetSection basement() {
    // Basement days use txtDaysBase, and most money boxes here take "0.00".
    ResetSection s{"frmBasement", {}};
    auto& t = s.steps;
    t.push_back(text("txtDaysBase", kZero));
    t.push_back(clear("optBaseFloor", 0, 3));
    t.push_back(text("txtBaseFloorSF", kZero));
    t.push_back(text("txtBaseFloorCost", kCents));
    t.push_back(texts({"txtBaseWindowCost", "txtBaseWindowBlindsCost"}, kCents, 0, 3));
    t.push_back(text("txtBasePaintSF", kZero));
    // The price list's paint row as it stands, read when the step runs.
    t.push_back(
        act([] { setText(ref("frmBasement", "txtPaint"), priceList().text(PriceArray::Global, 5)); }));
    for (auto [length, price] : {std::pair{"txtBaseBaseboardLF", "txtBaseboard"},
                                 {"txtBaseCrownLF", "txtCrown"},
                                 {"txtBaseChairLF", "txtChair"}}) {
        t.push_back(text(length, kZero));
        t.push_back(text(price, kCents));
    }
    t.push_back(untick("chkBaseDoor"));
    t.push_back(text("txtNumBaseDoors", kZero));
    t.push_back(text("txtBaseDoorCost", kCents));
    t.push_back(untick("chkBaseLight"));
    t.push_back(text("txtNumBaseLights", kZero));
    t.push_back(text("txtBaseLightCost", kCents));
    t.push_back(untick("chkFireplaceBase"));
    t.push_back(text("txtFireplaceBase", kCents));
    t.push_back(untick("chkBedroomBase"));
    t.push_back(text("txtNumBRBase", kZero));
    t.push_back(untick("chkFullBathBase"));
    t.push_back(text("txtNumFullBath", kZero));
    t.push_back(untick("chkHalfBath"));
    t.push_back(text("txtNumHalfBath", kZero));
    t.push_back(untick("chkWallsBase"));
    t.push_back(
        texts({"txtBedroomBaseCost", "txtBathroomBaseCost", "txtHalfBathroomBaseCost", "txtWallsBaseCost"},
              kCents));
    append(t, tickThen("chkTheaterRoom", "txtTheaterRoom", kCents));
    append(t, tickThen("chkExercise", "txtExercise", kCents));
    append(t, tickThen("chkWetBar", "txtWetBar", kCents));
    append(t, finishing({{"txtBaseNumOutletCovers", "txtBaseTotalOutletCovers"},
                         {"txtBaseNumOutlets", "txtBaseTotalOutlets"},
                         {"txtBaseNumSwitches", "txtBaseTotalSwitches"},
                         {"txtBaseNumSwitchPlates", "txtBaseTotalSwitchPlates"},
                         {"txtNumBaseCaulk", "txtTotalBaseCaulk"}}));
    t.push_back(text("txtMiscExp", kZero));
    t.push_back(text("txtMiscDescript", kDescription));
    return s;
}

ResetSection kitchen() {
    // Counter options run 0 to 4, floor options 0 to 3 and cabinet options 0 to 2.
    ResetSection s{"frmKitchen", {}};
    auto& t = s.steps;
    t.push_back(text("txtDays", kZero));
    t.push_back(clear("optKitCounter", 0, 4)); // "None" is the New command's
    t.push_back(clear("optKitFloor", 0, 3));
    // Zeroed after the floor options are cleared, as the other rooms' floor prices are.
    t.push_back(act([] { vars().KitFloorPrice = 0; }));
    t.push_back(text("txtKitFloorSF", kZero));
    t.push_back(text("lblKitFloorCost", kCents));
    t.push_back(clear("optCabinets", 0, 2));
    t.push_back(text("txtKitCabDoor", kZero));
    t.push_back(text("lblKitCabDoorCost", kCents));
    t.push_back(text("txtCabReplaceCost", kCents));
    t.push_back(text("txtKitCabDrawer", kZero));
    t.push_back(text("lblKitCabDrawerCost", kCents));
    t.push_back(texts({"txtKitWindowCost", "txtWindowBlindsCost"}, kMoney, 0, 3));
    for (auto [check, box] : {std::pair{"chkKitSink", "txtKitSink"},
                              {"chkKitFaucet", "TxtKitFaucet"},
                              {"chkMicrowave", "txtMicrowave"},
                              {"chkOven", "txtOven"},
                              {"chkDishWasher", "txtDishWasher"},
                              {"chkFridge", "txtFridge"}})
        append(t, tickThen(check, box, kMoney));
    t.push_back(untick("chkKitLight"));
    t.push_back(text("txtNumKitLights", kZero));
    t.push_back(text("txtKitLightCost", kMoney));
    t.push_back(text("txtKitPaintSF", kZero));
    t.push_back(text("lblKitPaintCost", kCents));
    for (auto [length, price] : {std::pair{"txtKitBaseboardLF", "lblKitBaseboardCost"},
                                 {"txtKitCrownLF", "lblKitCrownCost"},
                                 {"txtKitChairLF", "lblKitChairCost"}}) {
        t.push_back(text(length, kZero));
        t.push_back(text(price, kCents));
    }
    append(t, finishing({{"txtKitNumOutletCovers", "txtKitTotalOutletCovers"},
                         {"txtKitNumOutlets", "txtKitTotalOutlets"},
                         {"txtKitNumSwitches", "txtKitTotalSwitches"},
                         {"txtKitNumSwitchPlates", "txtKitTotalSwitchPlates"},
                         {"txtNumKitCaulk", "txtTotalKitCaulk"}}));
    append(t, tickThen("chkHood", "txtHood", kMoney));
    append(t, tickThen("chkAddCabinets", "txtKitAddCabinetsCost", kMoney));
    t.push_back(text("txtMiscExp", kZero));
    t.push_back(text("txtMiscDescript", kDescription));
    append(t, amountThen("txtKitPaintDoors", kMoney, "chkKitPaintDoors"));
    append(t, amountThen("txtKitRemWallpaper", kMoney, "chkKitRemWallpaper"));
    return s;
}

ResetSection closing() {
    // Runs last: SetVariables is called after every window has been reset, then the photo is
    // cleared and the default loaded again.
    ResetSection s{"Form1", {}};
    s.steps.push_back(act([] { Form1().SetVariables(); }));
    s.steps.push_back(act([] { Form1().picHouse->clearPicture(); }));
    s.steps.push_back(act(loadDefaultPhoto));
    return s;
}

std::vector<ResetSection> makeSections() {
    using V = Variables;
    // Sections run in this order. Each single-room entry passes its window, prefix, floor caption,
    // floor-price member, the two whole box names, chair caption and fireplace flag.
    return {
        mainWindow(),
        bathrooms(),
        bedrooms(),
        singleRoom({"frmDen", "Den", "$0.00", &V::DenFloorPrice, "txtDenPaintDoors", "txtDenRemWallpaper",
                    "0.00", true}),
        singleRoom({"frmRecRoom", "Rec", "$0.00", &V::RecFloorPrice, "txtRecPaintDoors", "txtRecRemWallpaper",
                    "0.00", true}),
        singleRoom({"frmDining", "DR", "0.00", &V::DRFloorPrice, "txtDiningPaintDoors",
                    "txtDiningRemWallpaper", "$0.00", false}),
        exterior(),
        kitchen(),
        singleRoom({"frmLivingRoom", "LR", "0.00", &V::LRFloorPrice, "txtLRPaintDoors", "txtLRRemWallpaper",
                    "0.00", false}),
        miscellaneous(),
        basement(),
        closing(),
    };
}

ControlRef target(const ResetSection& section, const ResetCell& cell, int index) {
    // Window and control names are converted from Latin-1; the index passes through unchanged, -1
    // included.
    return {QString::fromLatin1(section.window), QString::fromLatin1(cell.name), index};
}

void write(const ResetSection& section, const ResetCell& cell, int index) {
    // Quiet cells, txtTaxValue and txtMLSPrice in this table, go through setQuietly; every other
    // cell goes through set.
    const ControlRef r = target(section, cell, index);
    if (cell.quiet)
        setQuietly(r, cell.prop, cell.value);
    else
        set(r, cell.prop, cell.value);
}

} // namespace

const std::vector<ResetSection>& resetSections() {
    // Built on the first call and kept for every later one; the language guarantees a
    // function-local static is initialised once, even when first calls run concurrently.
    static const std::vector<ResetSection> sections = makeSections();
    return sections;
}

std::vector<ControlRef> resetTargets() {
    // Lists one entry per cell per index, always cell by cell, even for byRow steps. Example: the
    // bathrooms' first step has 11 controls over 0..3, giving 44 entries.
    std::vector<ControlRef> out;
    for (const ResetSection& section : resetSections())
        for (const ResetStep& step : section.steps)
            for (const ResetCell& cell : step.cells)
                for (int i = step.first; i <= step.last; ++i)
                    out.push_back(target(section, cell, i));
    return out;
}

} // namespace rarizarez::project

namespace rarizarez {

void Form1Form::NewFile() {
    // Every statement is attempted; one that fails is abandoned quietly.
    StepRunner runner;
    for (const project::ResetSection& section : project::resetSections()) {
        for (const project::ResetStep& step : section.steps) {
            // A step with an action runs only that action.
            if (step.action) {
                runner.run(step.action);
                continue;
            }
            // byRow steps go index by index: all seven comparable cells of row 0 are written
            // before any cell of row 1.
            if (step.byRow) {
                for (int i = step.first; i <= step.last; ++i)
                    for (const project::ResetCell& cell : step.cells)
                        runner.run([&] { project::write(section, cell, i); });
            } else {
                // Other steps go cell by cell, each over its whole range: chkToilet 0..3, then
                // chkVanityTop 0..3, and so on.
                for (const project::ResetCell& cell : step.cells)
                    for (int i = step.first; i <= step.last; ++i)
                        runner.run([&] { project::write(section, cell, i); });
            }
        }
    }
}

} // namespace rarizarez
