#include "rooms/livingroom.h"

#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

using namespace rooms;

frmLivingRoomForm::frmLivingRoomForm() : Form(QStringLiteral("frmLivingRoom"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Living Room"));
    setClientSizeTw(11220, 8070);

    lblLRPaintCost = new Label(this, QStringLiteral("lblLRPaintCost"), -1);
    lblLRPaintCost->setGeometry(160, 20, 60, 18);
    lblLRBaseboardCost = new Label(this, QStringLiteral("lblLRBaseboardCost"), -1);
    lblLRBaseboardCost->setGeometry(160, 42, 60, 18);
    lblLRCrownCost = new Label(this, QStringLiteral("lblLRCrownCost"), -1);
    lblLRCrownCost->setGeometry(160, 64, 60, 18);
    lblLRChairCost = new Label(this, QStringLiteral("lblLRChairCost"), -1);
    lblLRChairCost->setGeometry(160, 86, 60, 18);
    lblLRTotal.set(0, new Label(this, QStringLiteral("lblLRTotal"), 0));
    lblLRTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"));
    txtDays->setGeometry(521, 501, 50, 20);

    placeholderLines(lines_, {one("lblLRPaintCost"), one("lblLRBaseboardCost"), one("lblLRCrownCost"), one("lblLRChairCost")}, "0.00", {at("lblLRTotal", 0)}, one("txtDays"));
}

Room frmLivingRoomForm::room() {
    Room r;
    r.emptyText = EmptyText::ZeroSilent;
    r.calc = [this](int) { CalcLR(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmLivingRoomForm::Form_Load() { roomLoaded(*this); }

void frmLivingRoomForm::CalcLR() { lines_.calculate(0); }

void frmLivingRoomForm::TotalNumDays() { vars().LivingRoomDays = lines_.daysTotal(); }

} // namespace rarizarez
