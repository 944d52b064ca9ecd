#include "rooms/basement.h"

#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

using namespace rooms;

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
        auto* box = new TextBox(this, QString::fromUtf8(b.name));
        box->setGeometry(160, y, 60, 20);
        this->*b.member = box;
        y += 24;
    }
    lblBasementTotal.set(0, new Label(this, QStringLiteral("lblBasementTotal"), 0));
    lblBasementTotal[0]->setGeometry(9, 491, 200, 30);
    txtDaysBase = new TextBox(this, QStringLiteral("txtDaysBase"));
    txtDaysBase->setGeometry(521, 501, 50, 20);

    placeholderLines(lines_, {one("txtBaseboard"), one("txtCrown"), one("txtChair")}, "0", {at("lblBasementTotal", 0)},
                     one("txtDaysBase"));
    txtPaint->setDesignText(QStringLiteral("0"));
    txtBasePaintSF->setDesignText(QStringLiteral("0"));
    txtBasePaintCost->setDesignText(QStringLiteral("0"));
    txtPaint->onChange = [this] { txtPaint_Change(); };
}

Room frmBasementForm::room() {
    Room r;
    r.emptyText = EmptyText::Refuse;
    r.calc = [this](int) { CalcBase(); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmBasementForm::Form_Load() { roomLoaded(*this); }

void frmBasementForm::txtPaint_Change() {
    // Neither text is tested: one without a reading counts as 0.
    const double cost = vb::cdblOr(txtBasePaintSF->text()) * vb::cdblOr(txtPaint->text());
    txtBasePaintCost->setText(vb::format(cost, QStringLiteral("###0.00")));
    CalcBase();
}

void frmBasementForm::CalcBase() { lines_.calculate(0); }

void frmBasementForm::TotalNumDays() { vars().BasementDays = lines_.daysTotal(); }

} // namespace rarizarez
