#pragma once
// The exterior window: landscaping, siding and gutters, outside structures,
// the garage, exterior paint and stucco, clean-up work, a miscellaneous
// expense and the days of work, priced line by line. Besides the common
// lines it has material lines priced straight from the price list (mulch,
// planters mix, landscape ties) and a garage-door choice with a custom-door
// surcharge; its load writes no unit price and calculates nothing.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmExteriorForm : public Form {
    Q_OBJECT
  public:
    frmExteriorForm();
    void Form_Load() override;

    // The exterior's recalculation: the derived lines, the exterior total,
    // its copy on the main window, then the grand totals.
    void CalcExt();
    // Stores the exterior's days in the shared value.
    void TotalNumDays();

    void optGarageDoor_Click(int Index);
    void chkCustomGarage_Click();
    void cmdNoDoor_Click();

    // "Landscaping"
    Frame* Frame1;
    CheckBox *chkExtPlants, *chkExtTrees, *chkExtShrubs;
    TextBox *txtNumExtPlants, *txtNumExtTrees, *txtNumExtShrubs;
    TextBox *txtExtPlantCost, *txtExtTreeCost, *txtExtShrubCost;
    TextBox *txtExtPlantTotal, *txtExtTreeTotal, *txtExtShrubTotal;
    CheckBox* chkTreeStump;
    TextBox* txtTreeStump;
    TextBox* txtExtSodSF;
    Label* lblExtSodCost;
    UpDown* UDExtSod;
    TextBox* txtExtSodCost;
    CheckBox* chkPlantersMix;
    TextBox* txtPlantMixTotal;
    CheckBox* chkMulch;
    TextBox *txtMulchSF, *txtMulchTotal;
    CheckBox* chkSprinkler;
    TextBox* txtSprinklerCost;
    // "Miscellaneous"
    Frame* Frame3;
    CheckBox *chkExtCleanUp, *chkExtExcavating, *chkExtPavement, *chkGarbageBin;
    TextBox *txtCleanUpCost, *txtExcavatingCost, *txtPavementCost, *txtGarbageBinCost;
    // "Siding / Gutters"
    Frame* Frame6;
    TextBox* txtNumSiding;
    Label* lblSidingCost;
    UpDown* UDSiding;
    TextBox* txtSidingCost;
    CheckBox* chkExtGutters;
    TextBox *txtLFExtGutters, *txtExtGutterCost, *txtExtGutterTotal;
    CheckBox* chkGutterGuards;
    TextBox* txtGutterGuards;
    // "Outside Structures"
    Frame* Frame2;
    CheckBox *chkExtShed, *chkExtDeck, *chkExtFence, *chkExtFenceGate, *chkExtRoof, *chkRetainWall,
        *chkStoneWork, *chkLandscapeTies;
    TextBox *txtShedCost, *txtFenceGateCost, *txtRoofCost, *txtRetainWall, *txtStoneWork;
    TextBox *txtSFExtDeck, *txtExtDeckCost, *txtExtDeckTotal;
    TextBox *txtLFExtFence, *txtExtFenceCost, *txtExtFenceTotal;
    TextBox *txtNumLandscapeTies, *txtLandscapeTies;
    // "Garage"
    Frame* Frame4;
    ControlArray<OptionButton> optGarageDoor; // 0 to 4
    CheckBox* chkCustomGarage;
    TextBox* txtExtGarageDoorTotal;
    CommandButton* cmdNoDoor;
    CheckBox *chkExtOpener, *chkExtEye, *chkBuildGarage;
    TextBox *txtOpenerCost, *txtEyeCost, *txtBuildGarage;
    // "Paint"
    ControlArray<Frame> Frame5; // 1
    TextBox* txtExtPaintSF;
    Label* lblExtPaintCost;
    UpDown* UDExtPaint;
    TextBox* txtExtPaintCost;
    CheckBox* chkStucco;
    TextBox* txtStucco;
    // Below the frames
    TextBox *txtMiscExp, *txtMiscDescript, *txtDays;
    ControlArray<Label> lblExtTotal; // 0
    // Captions and signs
    ControlArray<Label> Label1, Label3, Label9, Label28;

    rooms::RoomLines& lines() { return lines_; }

  private:
    struct TickedRow;
    // A tick and its amount box a row, from `top` down; the top of the next row.
    int tickedRows(Frame* frame, const TickedRow* rows, int count, int top);
    void buildLeftColumn();
    void buildMiddleColumn();
    void buildRightColumn();
    void buildTabOrder();
    void declareLines();
    rooms::Room room();

    int signs_ = 0; // the signs of Label28 so far
    Label* signLabel(QWidget* parent, const char* s, int left, int top, int width = 150);

    rooms::RoomLines lines_{this, room()};
};

inline frmExteriorForm& frmExterior() {
    return Forms::get<frmExteriorForm>();
}

} // namespace rarizarez
