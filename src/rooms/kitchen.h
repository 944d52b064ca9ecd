#pragma once
// The kitchen window. For now it holds the counter choice, the unit prices
// the hand-over writes, the total and the days.

#include "platform/platform.h"

namespace rarizarez {

class frmKitchenForm : public Form {
    Q_OBJECT
public:
    frmKitchenForm();
    void Form_Load() override;

    void CalcKit();
    void TotalNumDays();

    void optKitCounter_Click(int Index);
    void txtDays_Change();

    ControlArray<OptionButton> optKitCounter; // 0 Granite .. 4 Tile, 5 None
    TextBox* txtCounterTotal;
    Label* lblKitPaintCost;
    Label* lblKitBaseboardCost;
    Label* lblKitCrownCost;
    Label* lblKitChairCost;
    ControlArray<Label> lblKitchenTotal; // 0
    TextBox* txtDays;
};

inline frmKitchenForm& frmKitchen() { return Forms::get<frmKitchenForm>(); }

} // namespace rarizarez
