#pragma once
// The bedrooms window (six rooms: bedrooms 2 to 5, the master bedroom and the
// office). For now it holds the unit prices the hand-over writes, the six
// totals and the six days boxes.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmBedroomForm : public Form {
    Q_OBJECT
public:
    frmBedroomForm();
    void Form_Load() override;

    void CalcBR1();
    void CalcBR2();
    void CalcBR3();
    void CalcBR4();
    void CalcBR5();
    void CalcBR6();
    void TotalNumDays();

    // Index 0..5: "Bedroom 2".."Bedroom 5", "Master Bedroom", "Office".
    ControlArray<Label> lblBRPaintCost, lblBRBaseboardCost, lblBRCrownCost, lblBRChairCost;
    ControlArray<Label> lblBRTotal;
    ControlArray<TextBox> txtDays;

    rooms::RoomLines& lines() { return lines_; }

private:
    rooms::Room room();
    rooms::RoomLines lines_{this, room()};
};

inline frmBedroomForm& frmBedroom() { return Forms::get<frmBedroomForm>(); }

} // namespace rarizarez
