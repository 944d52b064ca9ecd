#pragma once
// The den window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmDenForm : public Form {
    Q_OBJECT
public:
    frmDenForm();
    void Form_Load() override;

    void CalcDen();
    void TotalNumDays();

    Label* lblDenPaintCost;
    Label* lblDenBaseboardCost;
    Label* lblDenCrownCost;
    Label* lblDenChairCost;
    ControlArray<Label> lblDenTotal; // 0
    TextBox* txtDays;

    rooms::RoomLines& lines() { return lines_; }

private:
    rooms::Room room();
    rooms::RoomLines lines_{this, room()};
};

inline frmDenForm& frmDen() { return Forms::get<frmDenForm>(); }

} // namespace rarizarez
