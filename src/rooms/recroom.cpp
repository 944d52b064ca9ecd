#include "rooms/recroom.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

frmRecRoomForm::frmRecRoomForm() : Form(QStringLiteral("frmRecRoom"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Rec Room"));
    setClientSizeTw(11220, 8070);

    Label* frmRecRoomForm::*const prices[] = {&frmRecRoomForm::lblRecPaintCost, &frmRecRoomForm::lblRecBaseboardCost,
                                      &frmRecRoomForm::lblRecCrownCost, &frmRecRoomForm::lblRecChairCost};
    const char* names[] = {"lblRecPaintCost", "lblRecBaseboardCost", "lblRecCrownCost", "lblRecChairCost"};
    for (int p = 0; p < 4; ++p) {
        auto* l = new Label(this, QString::fromUtf8(names[p]), -1, QStringLiteral("0.00"));
        l->setGeometry(160, 20 + p * 22, 60, 18);
        l->onChange = [this] { CalcRec(); };
        this->*prices[p] = l;
    }
    lbRecTotal = new Label(this, QStringLiteral("lbRecTotal"), -1, QStringLiteral("0"));
    lbRecTotal->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"), -1, QStringLiteral("0"));
    txtDays->setGeometry(521, 501, 50, 20);
    txtDays->onChange = [this] { txtDays_Change(); };
    txtDays->onGotFocus = [this] { txtDays->selectAllText(); };
}

void frmRecRoomForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmRecRoomForm::CalcRec() { reportRoomTotal(0, lbRecTotal, Form1().lblRecTotal); }

void frmRecRoomForm::TotalNumDays() { vars().RecRoomDays = roomAmount(txtDays->text()); }

void frmRecRoomForm::txtDays_Change() {
    daysBoxChange(txtDays, [this] { TotalNumDays(); });
}

} // namespace rarizarez
