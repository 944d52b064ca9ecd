#pragma once
// The exterior window. For now it holds the unit prices the hand-over
// writes, the room total and the days.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmExteriorForm : public Form {
    Q_OBJECT
public:
    frmExteriorForm();
    void Form_Load() override;

    void CalcExt();
    void TotalNumDays();

    Label* lblExtPaintCost;
    Label* lblExtSodCost;
    Label* lblSidingCost;
    ControlArray<Label> lblExtTotal; // 0
    TextBox* txtDays;

    rooms::RoomLines& lines() { return lines_; }

private:
    rooms::Room room();
    rooms::RoomLines lines_{this, room()};
};

inline frmExteriorForm& frmExterior() { return Forms::get<frmExteriorForm>(); }

} // namespace rarizarez
