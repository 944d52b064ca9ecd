#pragma once
// High and low bids for the current deal: the low bid is the purchase price
// and its profit the deal's profit; the high bid is the price at which the
// profit falls to the lowest the user accepts.

#include "platform/platform.h"

namespace rarizarez {

class frmPurchaseForm : public Form {
    Q_OBJECT
  public:
    frmPurchaseForm();

    void Form_Load() override;
    void cmdCalc_Click();
    void txtPurchInfo_GotFocus();

    TextBox* txtPurchInfo; // the lowest acceptable profit
    ControlArray<Label> Label28;
    ControlArray<Label> lblPurchInfo; // 1 low bid, 2 its profit, 3 high bid, 4 its profit
    CommandButton* cmdCalc;
};

inline frmPurchaseForm& frmPurchase() {
    return Forms::get<frmPurchaseForm>();
}

} // namespace rarizarez
