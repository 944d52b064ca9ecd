#include "rooms/den.h"

#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

using namespace rooms;

frmDenForm::frmDenForm() : Form(QStringLiteral("frmDen"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Den"));
    setClientSizeTw(11220, 8070);

    lblDenPaintCost = new Label(this, QStringLiteral("lblDenPaintCost"), -1);
    lblDenPaintCost->setGeometry(160, 20, 60, 18);
    lblDenBaseboardCost = new Label(this, QStringLiteral("lblDenBaseboardCost"), -1);
    lblDenBaseboardCost->setGeometry(160, 42, 60, 18);
    lblDenCrownCost = new Label(this, QStringLiteral("lblDenCrownCost"), -1);
    lblDenCrownCost->setGeometry(160, 64, 60, 18);
    lblDenChairCost = new Label(this, QStringLiteral("lblDenChairCost"), -1);
    lblDenChairCost->setGeometry(160, 86, 60, 18);
    lblDenTotal.set(0, new Label(this, QStringLiteral("lblDenTotal"), 0));
    lblDenTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"));
    txtDays->setGeometry(521, 501, 50, 20);

    placeholderLines(lines_, {one("lblDenPaintCost"), one("lblDenBaseboardCost"), one("lblDenCrownCost"), one("lblDenChairCost")}, "0.00", {at("lblDenTotal", 0)}, one("txtDays"));
}

Room frmDenForm::room() {
    Room r;
    r.emptyText = EmptyText::ZeroSilent;
    r.calc = [this](int) { CalcDen(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmDenForm::Form_Load() { roomLoaded(*this); }

void frmDenForm::CalcDen() { lines_.calculate(0); }

void frmDenForm::TotalNumDays() { vars().DenDays = lines_.daysTotal(); }

} // namespace rarizarez
