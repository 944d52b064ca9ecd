#include "rooms/exterior.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

frmExteriorForm::frmExteriorForm() : Form(QStringLiteral("frmExterior"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Exterior"));
    setClientSizeTw(11220, 8070);

    Label* frmExteriorForm::*const prices[] = {&frmExteriorForm::lblExtPaintCost, &frmExteriorForm::lblExtSodCost,
                                               &frmExteriorForm::lblSidingCost};
    const char* names[] = {"lblExtPaintCost", "lblExtSodCost", "lblSidingCost"};
    for (int p = 0; p < 3; ++p) {
        auto* l = new Label(this, QString::fromUtf8(names[p]), -1, QStringLiteral("0.00"));
        l->setGeometry(160, 20 + p * 22, 60, 18);
        l->onChange = [this] { CalcExt(); };
        this->*prices[p] = l;
    }
    lblExtTotal.set(0, new Label(this, QStringLiteral("lblExtTotal"), 0, QStringLiteral("0")));
    lblExtTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"), -1, QStringLiteral("0"));
    txtDays->setGeometry(521, 501, 50, 20);
    txtDays->onChange = [this] { txtDays_Change(); };
    txtDays->onGotFocus = [this] { txtDays->selectAllText(); };
}

void frmExteriorForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmExteriorForm::CalcExt() { reportRoomTotal(0, lblExtTotal[0], Form1().lblExtTotal[1]); }

void frmExteriorForm::TotalNumDays() { vars().ExteriorDays = roomAmount(txtDays->text()); }

void frmExteriorForm::txtDays_Change() {
    daysBoxChange(txtDays, [this] { TotalNumDays(); });
}

} // namespace rarizarez
