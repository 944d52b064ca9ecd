#pragma once
// The tool rental prices: a second, smaller price list kept in the settings
// section "RentalPrices", one row per tool. The miscellaneous window copies a
// row's text when its tool is ticked.

#include "platform/platform.h"

namespace rarizarez {

class FormRentalForm : public Form {
    Q_OBJECT
  public:
    FormRentalForm();

    void Form_Load() override;

    void txtRental_Change(int Index);
    void txtRental_GotFocus(int Index);
    void txtRental_LostFocus(int Index);

    static constexpr int RowCount = 31;

    ControlArray<Label> lblRental;
    ControlArray<TextBox> txtRental;

    // The text of the rental box that last got the focus, put back when a
    // typed text is refused.
    QString OldText;
};

inline FormRentalForm& FormRental() {
    return Forms::get<FormRentalForm>();
}

} // namespace rarizarez
