#include "rooms/recroom.h"

#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

using namespace rooms;

frmRecRoomForm::frmRecRoomForm() : Form(QStringLiteral("frmRecRoom"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Rec Room"));
    setClientSizeTw(11220, 8070);

    lblRecPaintCost = new Label(this, QStringLiteral("lblRecPaintCost"), -1);
    lblRecPaintCost->setGeometry(160, 20, 60, 18);
    lblRecBaseboardCost = new Label(this, QStringLiteral("lblRecBaseboardCost"), -1);
    lblRecBaseboardCost->setGeometry(160, 42, 60, 18);
    lblRecCrownCost = new Label(this, QStringLiteral("lblRecCrownCost"), -1);
    lblRecCrownCost->setGeometry(160, 64, 60, 18);
    lblRecChairCost = new Label(this, QStringLiteral("lblRecChairCost"), -1);
    lblRecChairCost->setGeometry(160, 86, 60, 18);
    lbRecTotal = new Label(this, QStringLiteral("lbRecTotal"));
    lbRecTotal->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"));
    txtDays->setGeometry(521, 501, 50, 20);

    placeholderLines(lines_, {one("lblRecPaintCost"), one("lblRecBaseboardCost"), one("lblRecCrownCost"), one("lblRecChairCost")}, "0.00", {one("lbRecTotal")}, one("txtDays"));
}

Room frmRecRoomForm::room() {
    Room r;
    r.emptyText = EmptyText::Refuse;
    r.calc = [this](int) { CalcRec(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmRecRoomForm::Form_Load() { roomLoaded(*this); }

void frmRecRoomForm::CalcRec() { lines_.calculate(0); }

void frmRecRoomForm::TotalNumDays() { vars().RecRoomDays = lines_.daysTotal(); }

} // namespace rarizarez
