#include "rooms/bedroom.h"

#include "app/variables.h"
#include "rooms/roomwindow.h"

namespace rarizarez {

using namespace rooms;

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
            auto* l = new Label(page, QString::fromUtf8(priceNames[p]), i);
            l->setGeometry(160, 20 + p * 22, 60, 18);
            (this->*prices[p]).set(i, l);
        }
        auto* total = new Label(page, QStringLiteral("lblBRTotal"), i);
        total->setGeometry(9, 491, 200, 30);
        lblBRTotal.set(i, total);
        auto* days = new TextBox(page, QStringLiteral("txtDays"), i);
        days->setGeometry(521, 501, 50, 20);
        txtDays.set(i, days);
    }
    placeholderLines(lines_,
                     {paged("lblBRPaintCost", 0), paged("lblBRBaseboardCost", 0), paged("lblBRCrownCost", 0),
                      paged("lblBRChairCost", 0)},
                     "0.00", {paged("lblBRTotal", 0)}, paged("txtDays", 0));
}

Room frmBedroomForm::room() {
    Room r;
    r.pages = 6;
    r.maps = {{0, 1, 2, 3, 4, 5}};
    r.emptyText = EmptyText::ZeroSilent;
    r.calc = [this](int page) { lines_.calculate(page); };
    r.totalNumDays = [this] { TotalNumDays(); };
    r.grandTotal = grandTotal;
    r.step = arrowStep;
    return r;
}

void frmBedroomForm::Form_Load() { roomLoaded(*this); }

void frmBedroomForm::CalcBR1() { lines_.calculate(0); }
void frmBedroomForm::CalcBR2() { lines_.calculate(1); }
void frmBedroomForm::CalcBR3() { lines_.calculate(2); }
void frmBedroomForm::CalcBR4() { lines_.calculate(3); }
void frmBedroomForm::CalcBR5() { lines_.calculate(4); }
void frmBedroomForm::CalcBR6() { lines_.calculate(5); }

void frmBedroomForm::TotalNumDays() { vars().BedroomDays = lines_.daysTotal(); }

} // namespace rarizarez
