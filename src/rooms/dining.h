#pragma once
// The dining room window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmDiningForm : public Form {
    Q_OBJECT
public:
    frmDiningForm();
    void Form_Load() override;

    void CalcDR();
    void TotalNumDays();

    Label* lblDRPaintCost;
    Label* lblDRBaseboardCost;
    Label* lblDRCrownCost;
    Label* lblDRChairCost;
    ControlArray<Label> lblDRTotal; // 0
    TextBox* txtDays;

    rooms::RoomLines& lines() { return lines_; }

private:
    rooms::Room room();
    rooms::RoomLines lines_{this, room()};
};

inline frmDiningForm& frmDining() { return Forms::get<frmDiningForm>(); }

} // namespace rarizarez
