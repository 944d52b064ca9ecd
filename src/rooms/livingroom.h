#pragma once
// The living room window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"

namespace rarizarez {

class frmLivingRoomForm : public Form {
    Q_OBJECT
public:
    frmLivingRoomForm();
    void Form_Load() override;

    void CalcLR();
    void TotalNumDays();
    void txtDays_Change();

    Label* lblLRPaintCost;
    Label* lblLRBaseboardCost;
    Label* lblLRCrownCost;
    Label* lblLRChairCost;
    ControlArray<Label> lblLRTotal; // 0
    TextBox* txtDays;
};

inline frmLivingRoomForm& frmLivingRoom() { return Forms::get<frmLivingRoomForm>(); }

} // namespace rarizarez
