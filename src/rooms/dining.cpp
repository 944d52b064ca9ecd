#include "rooms/dining.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

frmDiningForm::frmDiningForm() : Form(QStringLiteral("frmDining"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Dining Room"));
    setClientSizeTw(11220, 8070);

    Label* frmDiningForm::*const prices[] = {&frmDiningForm::lblDRPaintCost, &frmDiningForm::lblDRBaseboardCost,
                                      &frmDiningForm::lblDRCrownCost, &frmDiningForm::lblDRChairCost};
    const char* names[] = {"lblDRPaintCost", "lblDRBaseboardCost", "lblDRCrownCost", "lblDRChairCost"};
    for (int p = 0; p < 4; ++p) {
        auto* l = new Label(this, QString::fromUtf8(names[p]), -1, QStringLiteral("0.00"));
        l->setGeometry(160, 20 + p * 22, 60, 18);
        l->onChange = [this] { CalcDR(); };
        this->*prices[p] = l;
    }
    lblDRTotal.set(0, new Label(this, QStringLiteral("lblDRTotal"), 0, QStringLiteral("0")));
    lblDRTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"), -1, QStringLiteral("0"));
    txtDays->setGeometry(521, 501, 50, 20);
    txtDays->onChange = [this] { txtDays_Change(); };
    txtDays->onGotFocus = [this] { txtDays->selectAllText(); };
}

void frmDiningForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmDiningForm::CalcDR() { reportRoomTotal(0, lblDRTotal[0], Form1().lblDRTotal[1]); }

void frmDiningForm::TotalNumDays() { vars().DiningDays = roomAmount(txtDays->text()); }

void frmDiningForm::txtDays_Change() {
    daysBoxChange(txtDays, [this] { TotalNumDays(); });
}

} // namespace rarizarez
