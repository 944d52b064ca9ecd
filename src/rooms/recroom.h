#pragma once
// The recreation room window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"

namespace rarizarez {

class frmRecRoomForm : public Form {
    Q_OBJECT
public:
    frmRecRoomForm();
    void Form_Load() override;

    void CalcRec();
    void TotalNumDays();
    void txtDays_Change();

    Label* lblRecPaintCost;
    Label* lblRecBaseboardCost;
    Label* lblRecCrownCost;
    Label* lblRecChairCost;
    Label* lbRecTotal;
    TextBox* txtDays;
};

inline frmRecRoomForm& frmRecRoom() { return Forms::get<frmRecRoomForm>(); }

} // namespace rarizarez
