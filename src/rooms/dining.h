#pragma once
// The dining room window: a single room (rooms/singleroom.h) whose paint
// doors and wallpaper boxes carry the window's name instead of DR.

#include "rooms/singleroom.h"

namespace rarizarez {

class frmDiningForm : public rooms::SingleRoomWindow {
    Q_OBJECT
  public:
    frmDiningForm();

    // The dining room's recalculation: line totals, the room total, its copy on the
    // main window, then the grand totals.
    void CalcDR() { calculate(); }
    // Stores the room's days in the shared value.
    void TotalNumDays() { storeDays(); }

    Label* lblDRPaintCost;
    Label* lblDRBaseboardCost;
    Label* lblDRCrownCost;
    Label* lblDRChairCost;
    ControlArray<Label> lblDRTotal; // 0
    TextBox* txtDays;
};

inline frmDiningForm& frmDining() {
    return Forms::get<frmDiningForm>();
}

} // namespace rarizarez
