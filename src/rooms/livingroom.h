#pragma once
// The living room window: a single room (rooms/singleroom.h), nothing of its own.

#include "rooms/singleroom.h"

namespace rarizarez {

class frmLivingRoomForm : public rooms::SingleRoomWindow {
    Q_OBJECT
  public:
    frmLivingRoomForm();

    // The living room's recalculation: line totals, the room total, its copy on the
    // main window, then the grand totals.
    void CalcLR() { calculate(); }
    // Stores the room's days in the shared value.
    void TotalNumDays() { storeDays(); }

    Label* lblLRPaintCost;
    Label* lblLRBaseboardCost;
    Label* lblLRCrownCost;
    Label* lblLRChairCost;
    ControlArray<Label> lblLRTotal; // 0
    TextBox* txtDays;
};

inline frmLivingRoomForm& frmLivingRoom() {
    return Forms::get<frmLivingRoomForm>();
}

} // namespace rarizarez
