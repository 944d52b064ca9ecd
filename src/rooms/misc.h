#pragma once
// The miscellaneous window. For now it holds the drywall and interior-wall
// prices the hand-over writes, the total and the days.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmMiscForm : public Form {
    Q_OBJECT
public:
    frmMiscForm();
    void Form_Load() override;

    void CalcMisc();
    void TotalNumDays();

    TextBox* txtDrywallCost;
    TextBox* txtInteriorWallCost;
    ControlArray<Label> lblMiscTotal; // 0
    TextBox* txtDays;

    rooms::RoomLines& lines() { return lines_; }

private:
    rooms::Room room();
    rooms::RoomLines lines_{this, room()};
};

inline frmMiscForm& frmMisc() { return Forms::get<frmMiscForm>(); }

} // namespace rarizarez
