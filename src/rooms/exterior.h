#pragma once
// The exterior window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"

namespace rarizarez {

class frmExteriorForm : public Form {
    Q_OBJECT
public:
    frmExteriorForm();
    void Form_Load() override;

    void CalcExt();
    void TotalNumDays();
    void txtDays_Change();

    Label* lblExtPaintCost;
    Label* lblExtSodCost;
    Label* lblSidingCost;
    ControlArray<Label> lblExtTotal; // 0
    TextBox* txtDays;
};

inline frmExteriorForm& frmExterior() { return Forms::get<frmExteriorForm>(); }

} // namespace rarizarez
