#include "rooms/bath.h"

#include "app/form1.h"
#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

namespace {
ControlArray<Label> frmBathForm::*const kTotals[4] = {&frmBathForm::lblBath1Total, &frmBathForm::lblBath2Total,
                                                     &frmBathForm::lblBath3Total, &frmBathForm::lblBath4Total};
ControlArray<Label> Form1Form::*const kCopies[4] = {&Form1Form::lblBath1Total, &Form1Form::lblBath2Total,
                                                   &Form1Form::lblBath3Total, &Form1Form::lblBath4Total};
const char* const kTotalNames[4] = {"lblBath1Total", "lblBath2Total", "lblBath3Total", "lblBath4Total"};
} // namespace

frmBathForm::frmBathForm() : Form(QStringLiteral("frmBath"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez - Bathrooms"));
    setClientSizeTw(11220, 8070);

    auto* pages = new TabbedPages(this, QStringLiteral("SSTab1"));
    placeTw(pages, 60, 45, 11115, 7950);
    const char* names[] = {"Master Bathroom", "Bathroom 2", "Bathroom 3", "Bathroom 4"};
    ControlArray<Label> frmBathForm::*const prices[] = {&frmBathForm::lblBathPaintCost,
                                                        &frmBathForm::lblBathBaseboardCost,
                                                        &frmBathForm::lblBathCrownCost, &frmBathForm::lblBathChairCost};
    const char* priceNames[] = {"lblBathPaintCost", "lblBathBaseboardCost", "lblBathCrownCost", "lblBathChairCost"};
    for (int i = 0; i < 4; ++i) {
        QWidget* page = pages->addPage(QString::fromUtf8(names[i]));
        for (int p = 0; p < 4; ++p) {
            auto* l = new Label(page, QString::fromUtf8(priceNames[p]), i, QStringLiteral("0.00"));
            l->setGeometry(160, 20 + p * 22, 60, 18);
            l->onChange = [this, i] { calcBath(i); };
            (this->*prices[p]).set(i, l);
        }
        auto* total = new Label(page, QString::fromUtf8(kTotalNames[i]), 0, QStringLiteral("0"));
        total->setGeometry(9, 491, 200, 30);
        (this->*kTotals[i]).set(0, total);
        auto* days = new TextBox(page, QStringLiteral("txtDays"), i, QStringLiteral("0"));
        days->setGeometry(521, 501, 50, 20);
        days->onChange = [this, i] { txtDays_Change(i); };
        days->onGotFocus = [days] { days->selectAllText(); };
        txtDays.set(i, days);
    }
}

void frmBathForm::Form_Load() {
    vars().IsNumber = vb::True;
    placeRoomWindow(*this);
}

void frmBathForm::calcBath(int Index) {
    reportRoomTotal(0, (this->*kTotals[Index])[0], (Form1().*kCopies[Index])[1]);
}

void frmBathForm::CalcBath1() { calcBath(0); }
void frmBathForm::CalcBath2() { calcBath(1); }
void frmBathForm::CalcBath3() { calcBath(2); }
void frmBathForm::CalcBath4() { calcBath(3); }

void frmBathForm::TotalNumDays() {
    vars().BathDays = 0;
    for (int i = 0; i <= 3; ++i)
        vars().BathDays += roomAmount(txtDays[i]->text());
}

void frmBathForm::txtDays_Change(int Index) {
    daysBoxChange(txtDays[Index], [this] { TotalNumDays(); });
}

} // namespace rarizarez
