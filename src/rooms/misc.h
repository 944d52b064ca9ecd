#pragma once
// The miscellaneous window. For now it holds the drywall and interior-wall
// prices the hand-over writes, the total and the days.

#include "platform/platform.h"

namespace rarizarez {

class frmMiscForm : public Form {
    Q_OBJECT
public:
    frmMiscForm();
    void Form_Load() override;

    void CalcMisc();
    void TotalNumDays();
    void txtDays_Change();
    void txtDrywallCost_Change();
    void txtInteriorWallCost_Change();

    TextBox* txtDrywallCost;
    TextBox* txtInteriorWallCost;
    ControlArray<Label> lblMiscTotal; // 0
    TextBox* txtDays;

private:
    void priceChange(TextBox* box);
};

inline frmMiscForm& frmMisc() { return Forms::get<frmMiscForm>(); }

} // namespace rarizarez
