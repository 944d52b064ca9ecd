#include "rooms/misc.h"

#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

using namespace rooms;

frmMiscForm::frmMiscForm() : Form(QStringLiteral("frmMisc"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Miscellaneous"));
    setClientSizeTw(11220, 8070);

    txtDrywallCost = new TextBox(this, QStringLiteral("txtDrywallCost"));
    txtDrywallCost->setGeometry(160, 20, 60, 20);
    txtInteriorWallCost = new TextBox(this, QStringLiteral("txtInteriorWallCost"));
    txtInteriorWallCost->setGeometry(160, 44, 60, 20);
    lblMiscTotal.set(0, new Label(this, QStringLiteral("lblMiscTotal"), 0));
    lblMiscTotal[0]->setGeometry(9, 491, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"));
    txtDays->setGeometry(521, 501, 50, 20);

    // The two prices are checked as they come: a text that is not a number
    // gets the message and "0".
    lines_.boxes({
        {one("txtDrywallCost"), "0", Edit::Quantity, false},
        {one("txtInteriorWallCost"), "0", Edit::Quantity, false},
        {at("lblMiscTotal", 0), "0", Edit::None, false},
        {one("txtDays"), "0", Edit::None, false},
    });
    lines_.days(one("txtDays"));
    lines_.sum({});
    lines_.build();
}

Room frmMiscForm::room() {
    Room r;
    r.emptyText = EmptyText::Refuse;
    r.calc = [this](int) { CalcMisc(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmMiscForm::Form_Load() { roomLoaded(*this); }

void frmMiscForm::CalcMisc() { lines_.calculate(0); }

void frmMiscForm::TotalNumDays() { vars().MiscDays = lines_.daysTotal(); }

} // namespace rarizarez
