#include "rooms/misc.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

frmMiscForm::frmMiscForm() : Form(QStringLiteral("frmMisc"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Miscellaneous"));
    setClientSizeTw(11220, 8070);

    txtDrywallCost = new TextBox(this, QStringLiteral("txtDrywallCost"), -1, QStringLiteral("0"));
    txtDrywallCost->setGeometry(160, 20, 60, 20);
    txtInteriorWallCost = new TextBox(this, QStringLiteral("txtInteriorWallCost"), -1, QStringLiteral("0"));
    txtInteriorWallCost->setGeometry(160, 44, 60, 20);
    lblMiscTotal.set(0, new Label(this, QStringLiteral("lblMiscTotal"), 0, QStringLiteral("0")));
    lblMiscTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"), -1, QStringLiteral("0"));
    txtDays->setGeometry(521, 501, 50, 20);

    txtDrywallCost->onChange = [this] { txtDrywallCost_Change(); };
    txtInteriorWallCost->onChange = [this] { txtInteriorWallCost_Change(); };
    txtDays->onChange = [this] { txtDays_Change(); };
    txtDays->onGotFocus = [this] { txtDays->selectAllText(); };
}

void frmMiscForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmMiscForm::priceChange(TextBox* box) {
    vars().IsNumber = vb::flag(vb::isNumeric(box->text()));
    if (vars().IsNumber) {
        CalcMisc();
    } else {
        MsgBox(QStringLiteral("Please enter a numeric value"), vbOKOnly);
        box->setText(QStringLiteral("0"));
    }
}

void frmMiscForm::txtDrywallCost_Change() { priceChange(txtDrywallCost); }
void frmMiscForm::txtInteriorWallCost_Change() { priceChange(txtInteriorWallCost); }

void frmMiscForm::CalcMisc() { reportRoomTotal(0, lblMiscTotal[0], Form1().lblMiscTotal[1]); }

void frmMiscForm::TotalNumDays() { vars().MiscDays = roomAmount(txtDays->text()); }

void frmMiscForm::txtDays_Change() {
    daysBoxChange(txtDays, [this] { TotalNumDays(); });
}

} // namespace rarizarez
