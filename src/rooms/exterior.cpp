#include "rooms/exterior.h"

#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

using namespace rooms;

frmExteriorForm::frmExteriorForm() : Form(QStringLiteral("frmExterior"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Exterior"));
    setClientSizeTw(11220, 8070);

    lblExtPaintCost = new Label(this, QStringLiteral("lblExtPaintCost"), -1);
    lblExtPaintCost->setGeometry(160, 20, 60, 18);
    lblExtSodCost = new Label(this, QStringLiteral("lblExtSodCost"), -1);
    lblExtSodCost->setGeometry(160, 42, 60, 18);
    lblSidingCost = new Label(this, QStringLiteral("lblSidingCost"), -1);
    lblSidingCost->setGeometry(160, 64, 60, 18);
    lblExtTotal.set(0, new Label(this, QStringLiteral("lblExtTotal"), 0));
    lblExtTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"));
    txtDays->setGeometry(521, 501, 50, 20);

    placeholderLines(lines_, {one("lblExtPaintCost"), one("lblExtSodCost"), one("lblSidingCost")}, "0.00", {at("lblExtTotal", 0)}, one("txtDays"));
}

Room frmExteriorForm::room() {
    Room r;
    r.emptyText = EmptyText::ZeroSilent;
    r.calc = [this](int) { CalcExt(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmExteriorForm::Form_Load() { roomLoaded(*this); }

void frmExteriorForm::CalcExt() { lines_.calculate(0); }

void frmExteriorForm::TotalNumDays() { vars().ExteriorDays = lines_.daysTotal(); }

} // namespace rarizarez
