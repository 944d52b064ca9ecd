#pragma once
// The tax a county charges on a foreclosure sale: so many cents per so many
// dollars of the deal's purchase price. The amount can replace the deal's fees.

#include "platform/platform.h"

namespace rarizarez {

class frmForeTaxForm : public Form {
    Q_OBJECT
  public:
    frmForeTaxForm();

    void Form_Load() override;
    void cmdCalcTax_Click();
    void cmdAdd2Fees_Click();

    Label* Label1;
    TextBox* txtCents;
    Label* Label2;
    TextBox* txtDollar;
    Label* lblTaxOwed;
    CommandButton* cmdCalcTax;
    CommandButton* cmdAdd2Fees;

  private:
    void computeTax();
};

inline frmForeTaxForm& frmForeTax() {
    return Forms::get<frmForeTaxForm>();
}

} // namespace rarizarez
