#pragma once
// The basement window. For now it holds the unit-price boxes the hand-over
// writes, the paint line, the total and the days.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmBasementForm : public Form {
    Q_OBJECT
public:
    frmBasementForm();
    void Form_Load() override;

    void CalcBase();
    void TotalNumDays();
    void txtPaint_Change();

    TextBox* txtPaint;
    TextBox* txtBaseboard;
    TextBox* txtCrown;
    TextBox* txtChair;
    TextBox* txtBasePaintSF;
    TextBox* txtBasePaintCost;
    ControlArray<Label> lblBasementTotal; // 0
    TextBox* txtDaysBase;

    rooms::RoomLines& lines() { return lines_; }

private:
    rooms::Room room();
    rooms::RoomLines lines_{this, room()};
};

inline frmBasementForm& frmBasement() { return Forms::get<frmBasementForm>(); }

} // namespace rarizarez
