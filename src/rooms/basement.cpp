#include "rooms/basement.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

frmBasementForm::frmBasementForm() : Form(QStringLiteral("frmBasement"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Basement"));
    setClientSizeTw(11220, 8070);

    struct Box {
        TextBox* frmBasementForm::*member;
        const char* name;
    };
    static const Box boxes[] = {
        {&frmBasementForm::txtPaint, "txtPaint"},           {&frmBasementForm::txtBaseboard, "txtBaseboard"},
        {&frmBasementForm::txtCrown, "txtCrown"},           {&frmBasementForm::txtChair, "txtChair"},
        {&frmBasementForm::txtBasePaintSF, "txtBasePaintSF"}, {&frmBasementForm::txtBasePaintCost, "txtBasePaintCost"},
    };
    int y = 20;
    for (const Box& b : boxes) {
        auto* box = new TextBox(this, QString::fromUtf8(b.name), -1, QStringLiteral("0"));
        box->setGeometry(160, y, 60, 20);
        this->*b.member = box;
        y += 24;
    }
    lblBasementTotal.set(0, new Label(this, QStringLiteral("lblBasementTotal"), 0, QStringLiteral("0")));
    lblBasementTotal[0]->setGeometry(9, 491, 200, 30);
    txtDaysBase = new TextBox(this, QStringLiteral("txtDaysBase"), -1, QStringLiteral("0"));
    txtDaysBase->setGeometry(521, 501, 50, 20);

    txtPaint->onChange = [this] { txtPaint_Change(); };
    txtBaseboard->onChange = [this] { CalcBase(); };
    txtCrown->onChange = [this] { CalcBase(); };
    txtChair->onChange = [this] { CalcBase(); };
    txtDaysBase->onChange = [this] { txtDaysBase_Change(); };
    txtDaysBase->onGotFocus = [this] { txtDaysBase->selectAllText(); };
}

void frmBasementForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmBasementForm::txtPaint_Change() {
    // Neither text is tested: one without a reading counts as 0.
    const double cost = roomAmount(txtBasePaintSF->text()) * roomAmount(txtPaint->text());
    txtBasePaintCost->setText(vb::format(cost, QStringLiteral("###0.00")));
    CalcBase();
}

void frmBasementForm::CalcBase() { reportRoomTotal(0, lblBasementTotal[0], Form1().lblBasementTotal[1]); }

void frmBasementForm::TotalNumDays() { vars().BasementDays = roomAmount(txtDaysBase->text()); }

void frmBasementForm::txtDaysBase_Change() {
    daysBoxChange(txtDaysBase, [this] { TotalNumDays(); });
}

} // namespace rarizarez
