#pragma once
// The price list window: every unit price beside the label that is its key
// in the settings store. Its boxes show the program's price list (see
// prices/pricelist.h), which the rooms read whether or not the window exists.

#include "platform/platform.h"
#include "prices/pricelist.h"

namespace rarizarez {

class frmPricingForm : public Form {
    Q_OBJECT
public:
    frmPricingForm();

    void Form_Unload(int& cancel) override;
    // The window itself (not one of its boxes) lost the focus.
    void Form_LostFocus();

    // Fills every row from the settings store.
    void LoadPrices();
    // Hands the prices to the rooms.
    void ReCalc();

    // A price box's entry and exit, for every array; its change is the
    // price list's rule.
    void txtPrice_GotFocus(PriceArray array, int Index);
    void txtPrice_LostFocus(PriceArray array, int Index);
    void txtUDIncrement_GotFocus();

    ControlArray<TextBox> txtGlobal, txtKitchen, txtBath, txtBedrooms, txtLivingRoom, txtDiningRoom, txtDen,
        txtBasement, txtExterior, txtMisc;
    ControlArray<Label> LabelGlobal, LabelKit, LabelBath, LabelBR, LabelLR, LabelDR, LabelDen, LabelBase, Label1,
        LabelMisc;
    ControlArray<Frame> Frame1;
    Frame* Frame2;
    TextBox* txtUDIncrement;
    Label* Label2;

    ControlArray<TextBox>& boxes(PriceArray array);
    ControlArray<Label>& labels(PriceArray array);
};

inline frmPricingForm& frmPricing() { return Forms::get<frmPricingForm>(); }

} // namespace rarizarez
