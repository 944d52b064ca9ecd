#pragma once
// The living room window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmLivingRoomForm : public Form {
    Q_OBJECT
public:
    frmLivingRoomForm();
    void Form_Load() override;

    void CalcLR();
    void TotalNumDays();

    Label* lblLRPaintCost;
    Label* lblLRBaseboardCost;
    Label* lblLRCrownCost;
    Label* lblLRChairCost;
    ControlArray<Label> lblLRTotal; // 0
    TextBox* txtDays;

    rooms::RoomLines& lines() { return lines_; }

private:
    rooms::Room room();
    rooms::RoomLines lines_{this, room()};
};

inline frmLivingRoomForm& frmLivingRoom() { return Forms::get<frmLivingRoomForm>(); }

} // namespace rarizarez
