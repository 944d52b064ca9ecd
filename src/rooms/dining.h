#pragma once
// The dining room window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"

namespace rarizarez {

class frmDiningForm : public Form {
    Q_OBJECT
public:
    frmDiningForm();
    void Form_Load() override;

    void CalcDR();
    void TotalNumDays();
    void txtDays_Change();

    Label* lblDRPaintCost;
    Label* lblDRBaseboardCost;
    Label* lblDRCrownCost;
    Label* lblDRChairCost;
    ControlArray<Label> lblDRTotal; // 0
    TextBox* txtDays;
};

inline frmDiningForm& frmDining() { return Forms::get<frmDiningForm>(); }

} // namespace rarizarez
