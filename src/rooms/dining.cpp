#include "rooms/dining.h"

#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

using namespace rooms;

frmDiningForm::frmDiningForm() : Form(QStringLiteral("frmDining"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Dining Room"));
    setClientSizeTw(11220, 8070);

    lblDRPaintCost = new Label(this, QStringLiteral("lblDRPaintCost"), -1);
    lblDRPaintCost->setGeometry(160, 20, 60, 18);
    lblDRBaseboardCost = new Label(this, QStringLiteral("lblDRBaseboardCost"), -1);
    lblDRBaseboardCost->setGeometry(160, 42, 60, 18);
    lblDRCrownCost = new Label(this, QStringLiteral("lblDRCrownCost"), -1);
    lblDRCrownCost->setGeometry(160, 64, 60, 18);
    lblDRChairCost = new Label(this, QStringLiteral("lblDRChairCost"), -1);
    lblDRChairCost->setGeometry(160, 86, 60, 18);
    lblDRTotal.set(0, new Label(this, QStringLiteral("lblDRTotal"), 0));
    lblDRTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"));
    txtDays->setGeometry(521, 501, 50, 20);

    placeholderLines(lines_, {one("lblDRPaintCost"), one("lblDRBaseboardCost"), one("lblDRCrownCost"), one("lblDRChairCost")}, "0.00", {at("lblDRTotal", 0)}, one("txtDays"));
}

Room frmDiningForm::room() {
    Room r;
    r.emptyText = EmptyText::ZeroSilent;
    r.calc = [this](int) { CalcDR(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmDiningForm::Form_Load() { roomLoaded(*this); }

void frmDiningForm::CalcDR() { lines_.calculate(0); }

void frmDiningForm::TotalNumDays() { vars().DiningDays = lines_.daysTotal(); }

} // namespace rarizarez
