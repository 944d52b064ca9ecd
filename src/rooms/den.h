#pragma once
// The den window: a single room (rooms/singleroom.h) with a fireplace of
// three check lines (insert, mantle, surround) of its own.

#include "rooms/singleroom.h"

namespace rarizarez {

namespace rooms {
// The den's layout under the names spelled with `prefix` ("Den", "Rec"):
// floors, doors and lights, tips, the fireplace and the sum order, all
// priced from the den's rows of the price list. The caller adds its window,
// shared prices and days.
SingleRoom denLayout(const char* prefix);
} // namespace rooms

class frmDenForm : public rooms::SingleRoomWindow {
    Q_OBJECT
  public:
    frmDenForm();

    // The den's recalculation: line totals, the den total, its copy on the
    // main window, then the grand totals.
    void CalcDen() { calculate(); }
    // Stores the den's days in the shared value.
    void TotalNumDays() { storeDays(); }

    Label* lblDenPaintCost;
    Label* lblDenBaseboardCost;
    Label* lblDenCrownCost;
    Label* lblDenChairCost;
    ControlArray<Label> lblDenTotal; // 0
    TextBox* txtDays;
};

inline frmDenForm& frmDen() {
    return Forms::get<frmDenForm>();
}

} // namespace rarizarez
