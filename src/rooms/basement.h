#pragma once
// The basement window: floor, windows and blinds, lights, doors, moulding,
// a gas fireplace, paint, finishing touches, a miscellaneous expense and the
// construction of rooms (bedrooms, full and half baths, walls around the
// water heater, a theater room, an exercise room, a wet bar), priced line by
// line. Its floor, moulding and paint prices stand in boxes the user may
// type into, without arrows; the paint price re-prices the paint line.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmBasementForm : public Form {
    Q_OBJECT
  public:
    frmBasementForm();
    void Form_Load() override;

    // The basement's recalculation: line totals, the basement total, its
    // copy on the main window, then the grand totals.
    void CalcBase();
    // Stores the basement's days in the shared value.
    void TotalNumDays();
    void optBaseFloor_Click(int Index);

    // "Floor"
    ControlArray<OptionButton> optBaseFloor;
    TextBox *txtBaseFloorSF, *txtBaseFloorCost, *txtBaseFloorTotal;
    // "Windows / Blinds"
    ControlArray<TextBox> txtBaseWindowCost, txtBaseWindowBlindsCost;
    // "Lighting"
    CheckBox* chkBaseLight;
    TextBox *txtNumBaseLights, *txtBaseLightCost, *txtBaseLightTotal;
    // "Construction"
    CheckBox *chkBedroomBase, *chkFullBathBase, *chkHalfBath, *chkWallsBase, *chkTheaterRoom, *chkExercise,
        *chkWetBar;
    TextBox *txtNumBRBase, *txtNumFullBath, *txtNumHalfBath;
    TextBox *txtBedroomBaseCost, *txtBathroomBaseCost, *txtHalfBathroomBaseCost, *txtWallsBaseCost,
        *txtTheaterRoom, *txtExercise, *txtWetBar;
    // "Living Area"
    CheckBox* chkFireplaceBase;
    TextBox* txtFireplaceBase;
    // "Moulding / Doors"
    CheckBox* chkBaseDoor;
    TextBox *txtNumBaseDoors, *txtBaseDoorCost, *txtBaseDoorTotal;
    TextBox *txtBaseBaseboardLF, *txtBaseCrownLF, *txtBaseChairLF;
    TextBox *txtBaseboard, *txtCrown, *txtChair;
    TextBox *txtBaseBaseboardCost, *txtBaseCrownCost, *txtBaseChairCost;
    // "Paint"
    TextBox *txtBasePaintSF, *txtPaint, *txtBasePaintCost;
    // "Finishing Touch"
    TextBox *txtBaseNumOutletCovers, *txtBaseNumOutlets, *txtBaseNumSwitchPlates, *txtBaseNumSwitches,
        *txtNumBaseCaulk;
    TextBox *txtBaseTotalOutletCovers, *txtBaseTotalOutlets, *txtBaseTotalSwitchPlates, *txtBaseTotalSwitches,
        *txtTotalBaseCaulk;
    // Outside the frames
    TextBox *txtMiscExp, *txtMiscDescript, *txtDaysBase;
    ControlArray<Label> lblBasementTotal; // 0

    // The basement's lines, as declared by its tables.
    rooms::RoomLines& lines() { return lines_; }

  private:
    void buildFrames();
    void buildMoulding(Frame* frame);
    void buildConstruction(Frame* frame);
    void buildTabOrder();
    void declareLines();
    rooms::Room room();

    rooms::RoomLines lines_{this, room()};
};

inline frmBasementForm& frmBasement() { return Forms::get<frmBasementForm>(); }

} // namespace rarizarez
