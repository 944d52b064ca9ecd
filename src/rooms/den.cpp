#include "rooms/den.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

frmDenForm::frmDenForm() : Form(QStringLiteral("frmDen"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Den"));
    setClientSizeTw(11220, 8070);

    Label* frmDenForm::*const prices[] = {&frmDenForm::lblDenPaintCost, &frmDenForm::lblDenBaseboardCost,
                                      &frmDenForm::lblDenCrownCost, &frmDenForm::lblDenChairCost};
    const char* names[] = {"lblDenPaintCost", "lblDenBaseboardCost", "lblDenCrownCost", "lblDenChairCost"};
    for (int p = 0; p < 4; ++p) {
        auto* l = new Label(this, QString::fromUtf8(names[p]), -1, QStringLiteral("0.00"));
        l->setGeometry(160, 20 + p * 22, 60, 18);
        l->onChange = [this] { CalcDen(); };
        this->*prices[p] = l;
    }
    lblDenTotal.set(0, new Label(this, QStringLiteral("lblDenTotal"), 0, QStringLiteral("0")));
    lblDenTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"), -1, QStringLiteral("0"));
    txtDays->setGeometry(521, 501, 50, 20);
    txtDays->onChange = [this] { txtDays_Change(); };
    txtDays->onGotFocus = [this] { txtDays->selectAllText(); };
}

void frmDenForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmDenForm::CalcDen() { reportRoomTotal(0, lblDenTotal[0], Form1().lblDenTotal[1]); }

void frmDenForm::TotalNumDays() { vars().DenDays = roomAmount(txtDays->text()); }

void frmDenForm::txtDays_Change() {
    daysBoxChange(txtDays, [this] { TotalNumDays(); });
}

} // namespace rarizarez
