#pragma once
// The den window: a single room (rooms/singleroom.h) with a fireplace of
// three check lines (insert, mantle, surround) of its own.

#include "rooms/singleroom.h"

namespace rarizarez {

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
