#include "rooms/kitchen.h"

#include "app/form1.h"
#include "app/variables.h"
#include "prices/pricing.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

frmKitchenForm::frmKitchenForm() : Form(QStringLiteral("frmKitchen"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Kitchen"));
    setClientSizeTw(11220, 8070);

    auto* counter = new Frame(this, QStringLiteral("fraCounter"), QStringLiteral("Counter Top"));
    counter->setGeometry(8, 8, 140, 150);
    const char* counters[] = {"Granite", "Corian", "Sile Stone", "Laminate", "Tile", "None"};
    for (int i = 0; i < 6; ++i) {
        auto* o = new OptionButton(counter, QStringLiteral("optKitCounter"), i, QString::fromUtf8(counters[i]));
        o->setGeometry(8, 20 + i * 20, 120, 18);
        optKitCounter.set(i, o);
    }
    optKitCounter[0]->setToolTip(QStringLiteral("Select a type of counter you will install"));
    txtCounterTotal = new TextBox(this, QStringLiteral("txtCounterTotal"), -1, QStringLiteral("0"));
    txtCounterTotal->setGeometry(160, 30, 80, 20);

    struct Price {
        Label* frmKitchenForm::*member;
        const char* name;
        const char* design;
    };
    static const Price prices[] = {
        {&frmKitchenForm::lblKitPaintCost, "lblKitPaintCost", "24.00"},
        {&frmKitchenForm::lblKitBaseboardCost, "lblKitBaseboardCost", "0.00"},
        {&frmKitchenForm::lblKitCrownCost, "lblKitCrownCost", "0.00"},
        {&frmKitchenForm::lblKitChairCost, "lblKitChairCost", "0.00"},
    };
    int y = 180;
    for (const Price& p : prices) {
        Label* l = new Label(this, QString::fromUtf8(p.name), -1, QString::fromUtf8(p.design));
        l->setGeometry(160, y, 60, 18);
        l->onChange = [this] { CalcKit(); };
        this->*p.member = l;
        y += 22;
    }

    lblKitchenTotal.set(0, new Label(this, QStringLiteral("lblKitchenTotal"), 0, QStringLiteral("0")));
    lblKitchenTotal[0]->setGeometry(8, 480, 200, 30);
    txtDays = new TextBox(this, QStringLiteral("txtDays"), -1, QStringLiteral("0"));
    txtDays->setGeometry(600, 490, 50, 20);

    optKitCounter.each([this](int i, OptionButton* o) { o->onClick = [this, i] { optKitCounter_Click(i); }; });
    txtCounterTotal->onChange = [this] { CalcKit(); };
    txtDays->onChange = [this] { txtDays_Change(); };
    txtDays->onGotFocus = [this] { txtDays->selectAllText(); };
}

void frmKitchenForm::Form_Load() {
    vars().IsNumber = vb::True;
    lblKitPaintCost->setCaption(vb::cstr(vars().KitPaintPrice));
    placeRoomWindow(*this);
}

void frmKitchenForm::optKitCounter_Click(int Index) {
    if (Index >= 0 && Index <= 3)
        txtCounterTotal->setText(frmPricing().txtKitchen[Index]->text());
    else if (Index == 4)
        txtCounterTotal->setText(frmPricing().txtKitchen[16]->text());
    else
        txtCounterTotal->setText(QStringLiteral("0"));
    CalcKit();
}

void frmKitchenForm::CalcKit() {
    reportRoomTotal(roomAmount(txtCounterTotal->text()), lblKitchenTotal[0], Form1().lblKitchenTotal[1]);
}

void frmKitchenForm::TotalNumDays() {
    vars().KitchenDays = 0;
    vars().KitchenDays += roomAmount(txtDays->text());
}

void frmKitchenForm::txtDays_Change() {
    daysBoxChange(txtDays, [this] { TotalNumDays(); });
}

} // namespace rarizarez
