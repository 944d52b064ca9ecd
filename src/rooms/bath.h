#pragma once
// The bathrooms window: up to four bathrooms, one per page, each with its
// accessories, floor, paint and wallpaper, moulding, doors, lights, windows
// and blinds, finishing touches, a miscellaneous expense and its days.
//
// Every line control is a member of an array that spans the pages: bathroom
// b's member has the index b-1, except the windows and blinds, two per
// bathroom at 2(b-1) and 2(b-1)+1. Each bathroom keeps its own floor choice
// (one option array per bathroom) and its own total label array.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmBathForm : public Form {
    Q_OBJECT
public:
    frmBathForm();
    void Form_Load() override;

    // A bathroom's recalculation: its line totals, its total, the copy on
    // the main window, then the grand totals.
    void CalcBath1();
    void CalcBath2();
    void CalcBath3();
    void CalcBath4();
    // The calculation an Index chooses: 0 to 3 are bathrooms 1 to 4; any
    // other Index calculates nothing.
    void CalcBathroom(int Index);
    // Stores the four bathrooms' days together in the shared value.
    void TotalNumDays();
    // The floor's price per square foot for one bathroom, from the price
    // list; a name other than the four lower-case floors changes nothing.
    void Bath1Variables(QString& floor);
    void Bath2Variables(QString& floor);
    void Bath3Variables(QString& floor);
    void Bath4Variables(QString& floor);

    void optBathFloor_Click(int Index);
    void optBath2Floor_Click(int Index);
    void optBath3Floor_Click(int Index);
    void optBath4Floor_Click(int Index);

    TabbedPages* SSTab1;
    // "Accessories"
    ControlArray<CheckBox> chkToilet, chkVanityTop, chkVanity, chkTub, chkShower, chkSinkFaucet, chkTubFaucet,
        chkShowerHead, chkTowelRack, chkMirror, chkMedCab, chkSink;
    ControlArray<TextBox> txtToiletCost, txtVanityTopCost, txtVanityCost, txtTubCost, txtShowerCost, txtSinkFaucet,
        txtTubFaucet, txtShowerHead, txtTowelRack, txtMirror, txtMedCab, txtSink;
    // "Floor"
    ControlArray<OptionButton> optBathFloor, optBath2Floor, optBath3Floor, optBath4Floor;
    ControlArray<TextBox> txtBathFloorSF, txtBathFloorCost, txtBathFloorTotal;
    // "Moulding / Doors"
    ControlArray<TextBox> txtBathBaseboardLF, txtBathCrownLF, txtBathChairLF;
    ControlArray<Label> lblBathBaseboardCost, lblBathCrownCost, lblBathChairCost;
    ControlArray<UpDown> UDBathBaseboard, UDBathCrown, UDBathChair;
    ControlArray<TextBox> txtBathBaseboardCost, txtBathCrownCost, txtBathChairCost;
    ControlArray<CheckBox> chkBathDoor;
    ControlArray<TextBox> txtNumBathDoors, txtBathDoorCost, txtBathDoorTotal;
    // "Decorative"
    ControlArray<CheckBox> chkBathLight;
    ControlArray<TextBox> txtNumBathLights, txtBathLightCost, txtBathLightTotal;
    // "Windows / Blinds", 0 to 7
    ControlArray<TextBox> txtBathWindowCost, txtBathWindowBlindsCost;
    // "Paint"
    ControlArray<TextBox> txtBathPaintSF;
    ControlArray<Label> lblBathPaintCost;
    ControlArray<UpDown> UDBathPaint;
    ControlArray<TextBox> txtBathPaintCost;
    ControlArray<CheckBox> chkBathPaintDoors, chkBathRemWallpaper;
    ControlArray<TextBox> txtBathPaintDoors, txtBathRemWallpaper;
    // "Finishing Touch"
    ControlArray<TextBox> txtBathNumOutletCovers, txtBathNumOutlets, txtBathNumSwitches, txtBathNumSwitchPlates,
        txtNumBathCaulk;
    ControlArray<TextBox> txtBathTotalOutletCovers, txtBathTotalOutlets, txtBathTotalSwitches,
        txtBathTotalSwitchPlates, txtTotalBathCaulk;
    // Outside the frames
    ControlArray<TextBox> txtMiscExp, txtMiscDescript, txtDays;
    ControlArray<Label> lblBath1Total, lblBath2Total, lblBath3Total, lblBath4Total; // member 0

    // The bathrooms' lines, as declared by their tables.
    rooms::RoomLines& lines() { return lines_; }

private:
    void buildPage(int i);
    void applyFonts(QWidget* page);
    void declareLines();
    void floorChosen(int bathroom, int Index);
    void bathVariables(int bathroom, const QString& floor);
    rooms::Room room();

    rooms::RoomLines lines_{this, room()};
};

inline frmBathForm& frmBath() { return Forms::get<frmBathForm>(); }

} // namespace rarizarez
