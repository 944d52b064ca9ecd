#pragma once
// High and low bids for a property that is not the current deal: every
// amount is typed into this window, and the main window is left alone.

#include "platform/platform.h"

namespace rarizarez {

class frmPurchase2Form : public Form {
    Q_OBJECT
  public:
    frmPurchase2Form();

    void cmdAuto_Click();
    void cmdCalc_Click();
    void txtPurchInfo_GotFocus(int Index);

    // Boxes 0 to 9, top to bottom: market value, the eight costs (the
    // purchase price, box 7, among them) and the minimum acceptable profit.
    ControlArray<TextBox> txtPurchInfo;
    ControlArray<Label> Label1; // the boxes' labels
    CommandButton* cmdAuto;
    CommandButton* cmdCalc;
    Label* lblDoNot;
    ControlArray<Label> Label28;
    ControlArray<Label> lblPurchInfo; // 1 low bid, 2 its profit, 3 high bid, 4 its profit
};

inline frmPurchase2Form& frmPurchase2() {
    return Forms::get<frmPurchase2Form>();
}

} // namespace rarizarez
