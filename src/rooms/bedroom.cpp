#include "rooms/bedroom.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

namespace {
// The main window's copy of each room's total.
const int kCopyIndex[6] = {6, 7, 8, 9, 5, 0};
} // namespace

frmBedroomForm::frmBedroomForm() : Form(QStringLiteral("frmBedroom"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Bedrooms"));
    setClientSizeTw(11220, 8070);

    auto* pages = new TabbedPages(this, QStringLiteral("SSTab1"));
    placeTw(pages, 60, 45, 11115, 7950);
    const char* names[] = {"Bedroom 2", "Bedroom 3", "Bedroom 4", "Bedroom 5", "Master Bedroom", "Office"};
    ControlArray<Label> frmBedroomForm::*const prices[] = {&frmBedroomForm::lblBRPaintCost,
                                                           &frmBedroomForm::lblBRBaseboardCost,
                                                           &frmBedroomForm::lblBRCrownCost,
                                                           &frmBedroomForm::lblBRChairCost};
    const char* priceNames[] = {"lblBRPaintCost", "lblBRBaseboardCost", "lblBRCrownCost", "lblBRChairCost"};
    for (int i = 0; i < 6; ++i) {
        QWidget* page = pages->addPage(QString::fromUtf8(names[i]));
        for (int p = 0; p < 4; ++p) {
            auto* l = new Label(page, QString::fromUtf8(priceNames[p]), i, QStringLiteral("0.00"));
            l->setGeometry(160, 20 + p * 22, 60, 18);
            l->onChange = [this, i] { calcBR(i); };
            (this->*prices[p]).set(i, l);
        }
        auto* total = new Label(page, QStringLiteral("lblBRTotal"), i, QStringLiteral("0"));
        total->setGeometry(9, 491, 200, 30);
        lblBRTotal.set(i, total);
        auto* days = new TextBox(page, QStringLiteral("txtDays"), i, QStringLiteral("0"));
        days->setGeometry(521, 501, 50, 20);
        days->onChange = [this, i] { txtDays_Change(i); };
        days->onGotFocus = [days] { days->selectAllText(); };
        txtDays.set(i, days);
    }
}

void frmBedroomForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmBedroomForm::calcBR(int Index) {
    reportRoomTotal(0, lblBRTotal[Index], Form1().lblBRTotal[kCopyIndex[Index]]);
}

void frmBedroomForm::CalcBR1() { calcBR(0); }
void frmBedroomForm::CalcBR2() { calcBR(1); }
void frmBedroomForm::CalcBR3() { calcBR(2); }
void frmBedroomForm::CalcBR4() { calcBR(3); }
void frmBedroomForm::CalcBR5() { calcBR(4); }
void frmBedroomForm::CalcBR6() { calcBR(5); }

void frmBedroomForm::TotalNumDays() {
    vars().BedroomDays = 0;
    for (int i = 0; i <= 5; ++i)
        vars().BedroomDays += roomAmount(txtDays[i]->text());
}

void frmBedroomForm::txtDays_Change(int Index) {
    daysBoxChange(txtDays[Index], [this] { TotalNumDays(); });
}

} // namespace rarizarez
