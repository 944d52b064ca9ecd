#pragma once
// The bathrooms window (four bathrooms). For now it holds the unit prices
// the hand-over writes, the four totals and the four days boxes.

#include "platform/platform.h"

namespace rarizarez {

class frmBathForm : public Form {
    Q_OBJECT
public:
    frmBathForm();
    void Form_Load() override;

    void CalcBath1();
    void CalcBath2();
    void CalcBath3();
    void CalcBath4();
    void TotalNumDays();
    void txtDays_Change(int Index);

    // Index 0..3: bathroom 1..4.
    ControlArray<Label> lblBathPaintCost, lblBathBaseboardCost, lblBathCrownCost, lblBathChairCost;
    ControlArray<Label> lblBath1Total, lblBath2Total, lblBath3Total, lblBath4Total; // 0
    ControlArray<TextBox> txtDays;

private:
    void calcBath(int Index);
};

inline frmBathForm& frmBath() { return Forms::get<frmBathForm>(); }

} // namespace rarizarez
