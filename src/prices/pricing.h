#pragma once
// The price list: every unit price beside the label that is its key in the
// settings store. The boxes are the live price table the rooms read.

#include "platform/platform.h"

namespace rarizarez {

class frmPricingForm : public Form {
    Q_OBJECT
public:
    frmPricingForm();

    void Form_Load() override;
    void Form_Unload(int& cancel) override;
    // The window itself (not one of its boxes) lost the focus.
    void Form_LostFocus();

    // Fills every box from the settings store.
    void LoadPrices();
    // Hands the prices to the rooms.
    void ReCalc();

    // One pair of arrays: the price boxes and their labels, whose captions
    // are the settings keys.
    struct PriceGroup {
        ControlArray<TextBox> frmPricingForm::*boxes;
        ControlArray<Label> frmPricingForm::*labels;
    };

    // A price box's change, entry and exit, for every array.
    void txtPrice_Change(const PriceGroup& group, int Index);
    void txtPrice_GotFocus(const PriceGroup& group, int Index);
    void txtPrice_LostFocus(const PriceGroup& group, int Index);
    void txtUDIncrement_Change();
    void txtUDIncrement_GotFocus();

    ControlArray<TextBox> txtGlobal, txtKitchen, txtBath, txtBedrooms, txtLivingRoom, txtDiningRoom, txtDen,
        txtBasement, txtExterior, txtMisc;
    ControlArray<Label> LabelGlobal, LabelKit, LabelBath, LabelBR, LabelLR, LabelDR, LabelDen, LabelBase, Label1,
        LabelMisc;
    ControlArray<Frame> Frame1;
    Frame* Frame2;
    TextBox* txtUDIncrement;
    Label* Label2;

    // The text of the price box that last got the focus.
    QString OldText;
};

inline frmPricingForm& frmPricing() { return Forms::get<frmPricingForm>(); }

} // namespace rarizarez
