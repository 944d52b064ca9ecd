#pragma once
// The recreation room window: a single room (rooms/singleroom.h) with the
// den's fireplace and the den's price rows. Unlike the den it refuses an
// emptied box and a lone "$" with the message, its crown arrows carry the
// den's name, and its total is a plain label.

#include "rooms/singleroom.h"

namespace rarizarez {

class frmRecRoomForm : public rooms::SingleRoomWindow {
    Q_OBJECT
  public:
    frmRecRoomForm();

    // The recreation room's recalculation: line totals, the room total, its
    // copy on the main window, then the grand totals.
    void CalcRec() { calculate(); }
    // Stores the room's days in the shared value.
    void TotalNumDays() { storeDays(); }

    Label* lblRecPaintCost;
    Label* lblRecBaseboardCost;
    Label* lblRecCrownCost;
    Label* lblRecChairCost;
    Label* lbRecTotal;
    TextBox* txtDays;
};

inline frmRecRoomForm& frmRecRoom() {
    return Forms::get<frmRecRoomForm>();
}

} // namespace rarizarez
