#pragma once
// The recreation room window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmRecRoomForm : public Form {
    Q_OBJECT
public:
    frmRecRoomForm();
    void Form_Load() override;

    void CalcRec();
    void TotalNumDays();

    Label* lblRecPaintCost;
    Label* lblRecBaseboardCost;
    Label* lblRecCrownCost;
    Label* lblRecChairCost;
    Label* lbRecTotal;
    TextBox* txtDays;

    rooms::RoomLines& lines() { return lines_; }

private:
    rooms::Room room();
    rooms::RoomLines lines_{this, room()};
};

inline frmRecRoomForm& frmRecRoom() { return Forms::get<frmRecRoomForm>(); }

} // namespace rarizarez
