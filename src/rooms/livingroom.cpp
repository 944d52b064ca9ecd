#include "rooms/livingroom.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

frmLivingRoomForm::frmLivingRoomForm() : Form(QStringLiteral("frmLivingRoom"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Living Room"));
    setClientSizeTw(11220, 8070);

    Label* frmLivingRoomForm::*const prices[] = {&frmLivingRoomForm::lblLRPaintCost, &frmLivingRoomForm::lblLRBaseboardCost,
                                      &frmLivingRoomForm::lblLRCrownCost, &frmLivingRoomForm::lblLRChairCost};
    const char* names[] = {"lblLRPaintCost", "lblLRBaseboardCost", "lblLRCrownCost", "lblLRChairCost"};
    for (int p = 0; p < 4; ++p) {
        auto* l = new Label(this, QString::fromUtf8(names[p]), -1, QStringLiteral("0.00"));
        l->setGeometry(160, 20 + p * 22, 60, 18);
        l->onChange = [this] { CalcLR(); };
        this->*prices[p] = l;
    }
    lblLRTotal.set(0, new Label(this, QStringLiteral("lblLRTotal"), 0, QStringLiteral("0")));
    lblLRTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"), -1, QStringLiteral("0"));
    txtDays->setGeometry(521, 501, 50, 20);
    txtDays->onChange = [this] { txtDays_Change(); };
    txtDays->onGotFocus = [this] { txtDays->selectAllText(); };
}

void frmLivingRoomForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmLivingRoomForm::CalcLR() { reportRoomTotal(0, lblLRTotal[0], Form1().lblLRTotal[1]); }

void frmLivingRoomForm::TotalNumDays() { vars().LivingRoomDays = roomAmount(txtDays->text()); }

void frmLivingRoomForm::txtDays_Change() {
    daysBoxChange(txtDays, [this] { TotalNumDays(); });
}

} // namespace rarizarez
