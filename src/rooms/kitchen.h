#pragma once
// The kitchen window: counter, floor and cabinet choices, appliances, paint
// and wallpaper, lights, moulding, finishing touches, windows and blinds, a
// miscellaneous expense and the days of work, priced line by line.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmKitchenForm : public Form {
    Q_OBJECT
public:
    frmKitchenForm();

    void Form_Load() override;

    // The kitchen's recalculation: line totals, the kitchen total, its copy
    // on the main window, then the grand totals.
    void CalcKit();
    // Stores the kitchen's days in the shared value.
    void TotalNumDays();
    // Floor and cabinet unit prices; a name that matches none changes nothing
    // in its half.
    void KitVariables(const QString& floor, const QString& cabinets);

    void optKitCounter_Click(int Index);
    void optKitFloor_Click(int Index);
    void optCabinets_Click(int Index);

    // "COUNTER"
    Frame* Frame2;
    ControlArray<OptionButton> optKitCounter;
    TextBox* txtCounterTotal;
    // "Floor"
    ControlArray<Frame> Frame1;
    ControlArray<OptionButton> optKitFloor;
    TextBox* txtKitFloorSF;
    Label* lblKitFloorCost;
    UpDown* UDKitFloor;
    TextBox* txtFloorTotal;
    // "Accessories"
    Frame* Frame3;
    CheckBox *chkKitSink, *chkKitFaucet, *chkMicrowave, *chkOven, *chkDishWasher, *chkFridge, *chkHood;
    TextBox *txtKitSink, *TxtKitFaucet, *txtMicrowave, *txtOven, *txtDishWasher, *txtFridge, *txtHood;
    // "Paint / Wallpaper"
    ControlArray<Frame> Frame5;
    TextBox* txtKitPaintSF;
    Label* lblKitPaintCost;
    UpDown* UDKitPaint;
    TextBox* txtKitPaintCost;
    CheckBox* chkKitPaintDoors;
    TextBox* txtKitPaintDoors;
    CheckBox* chkKitRemWallpaper;
    TextBox* txtKitRemWallpaper;
    // "Lighting"
    Frame* Frame8;
    CheckBox* chkKitLight;
    TextBox* txtNumKitLights;
    TextBox* txtKitLightCost;
    TextBox* txtKitLightTotal;
    // "Cabinets"
    Frame* Frame4;
    ControlArray<OptionButton> optCabinets;
    TextBox* txtCabReplaceCost;
    TextBox* txtKitCabDoor;
    Label* lblKitCabDoorCost;
    UpDown* UDKitCabDoor;
    TextBox* txtKitCabDoorTotal;
    TextBox* txtKitCabDrawer;
    Label* lblKitCabDrawerCost;
    UpDown* UDKitCabDrawer;
    TextBox* txtKitCabDrawerTotal;
    CheckBox* chkAddCabinets;
    TextBox* txtKitAddCabinetsCost;
    // "Moulding"
    ControlArray<Frame> Frame7;
    TextBox *txtKitBaseboardLF, *txtKitCrownLF, *txtKitChairLF;
    Label *lblKitBaseboardCost, *lblKitCrownCost, *lblKitChairCost;
    UpDown *UDKitBaseboard, *UDKitCrown, *UDKitChair;
    TextBox *txtKitBaseboardCost, *txtKitCrownCost, *txtKitChairCost;
    // "Finishing Touch"
    Frame* Frame9;
    TextBox *txtKitNumOutletCovers, *txtKitNumOutlets, *txtKitNumSwitchPlates, *txtKitNumSwitches, *txtNumKitCaulk;
    TextBox *txtKitTotalOutletCovers, *txtKitTotalOutlets, *txtKitTotalSwitchPlates, *txtKitTotalSwitches,
        *txtTotalKitCaulk;
    // "Windows / Blinds"
    ControlArray<Frame> Frame6;
    ControlArray<TextBox> txtKitWindowCost, txtWindowBlindsCost;
    // Below the bands
    TextBox* txtMiscExp;
    TextBox* txtMiscDescript;
    TextBox* txtDays;
    ControlArray<Label> lblKitchenTotal;

    // The kitchen's lines, as declared by its tables.
    rooms::RoomLines& lines() { return lines_; }

private:
    void buildTopBand();
    void buildMiddleBand();
    void buildBottomBand();
    void buildTabOrder();
    void declareLines();
    // Enables the door and drawer lines and disables the replacement box, or the reverse.
    void enableCabinetLines(bool doorsAndDrawers);
    // The door and drawer prices read from their labels.
    void cabinetPrices();
    rooms::Room room();

    rooms::RoomLines lines_{this, room()};
};

inline frmKitchenForm& frmKitchen() { return Forms::get<frmKitchenForm>(); }

} // namespace rarizarez
