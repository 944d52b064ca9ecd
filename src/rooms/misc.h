#pragma once
// The miscellaneous window: what belongs to no single room, on three pages.
// "Miscellaneous" holds doors, appliances and house systems, services and
// inspections, legal costs and settlements, the incentive offered with the
// house and a miscellaneous expense; "Construction" drywall by the sheet, an
// interior wall counted in 2x4s, a room addition, joist repair, a front
// porch and raising the house; "Tool Rentals" 31 rented tools priced from
// the rental price list. The total and the days of work stand below the
// pages.

#include "platform/platform.h"
#include "rooms/lines.h"

namespace rarizarez {

class frmMiscForm : public Form {
    Q_OBJECT
public:
    frmMiscForm();
    void Form_Load() override;

    // The window's recalculation: the drywall and interior-wall totals, the
    // amounts of clear room-addition and joist lines emptied, the total, its
    // copy on the main window, then the grand totals.
    void CalcMisc();
    // Stores the window's days in the shared value.
    void TotalNumDays();
    // Counts the 2x4s of the interior wall and prices them.
    void InteriorWall();

    // Either way, the two construction ticks take their unit price from the
    // price list again; the wall's also empties its length.
    void chkDrywall_Click();
    void chkInteriorWall_Click();

    TabbedPages* SSTab1;
    // "Miscellaneous": the frames "Doors", "Misc" and "Legal + Settlements",
    // whose lines are made from the window's table of lines.
    Frame *Frame1, *Frame4, *Frame5;
    CheckBox* chkPoolTable;
    TextBox* txtPoolTable;
    TextBox* txtMiscExp;
    TextBox* txtMiscDescript;
    // "Construction"
    Frame* Frame2;
    CheckBox* chkDrywall;
    TextBox *txtNumSheetsDrywall, *txtDrywallCost, *txtDrywallTotal;
    CheckBox* chkInteriorWall;
    TextBox *txtLFInteriorWall, *txtInteriorWallCost, *txtInteriorWallTotal;
    Label* lblInteriorWall;
    CheckBox *chkRoomAddition, *chkJoistRepair, *ChkFrontPorch, *chkRaiseHouse;
    TextBox *txtRoomAdditionTotal, *txtRepairJoist, *txtFrontPorch, *txtRaiseHouse;
    // "Tool Rentals", 0 to 30
    Frame* Frame3;
    ControlArray<CheckBox> chkToolRent;
    ControlArray<TextBox> txtToolRent;
    // Below the pages
    ControlArray<Label> lblMiscTotal; // 0
    TextBox* txtDays;

    // A control of the window by name ("txtACCost", "chkToolRent(3)").
    template <class T> T* named(const QString& name) const { return qobject_cast<T*>(control(name)); }

    rooms::RoomLines& lines() { return lines_; }

private:
    void buildMiscellaneousPage(QWidget* page);
    void buildConstructionPage(QWidget* page);
    void buildToolPage(QWidget* page);
    void buildTabOrder();
    void declareLines();
    rooms::Room room();

    rooms::RoomLines lines_{this, room()};
};

inline frmMiscForm& frmMisc() { return Forms::get<frmMiscForm>(); }

} // namespace rarizarez
