#include "app/form1.h"

#include "app/variables.h"
#include "prices/pricelist.h"
#include "rooms/catalogue.h"

#include <array>

namespace rarizarez {

namespace {

// The grand total counts a text without a strict reading as 0, so that a
// box emptied or spoiled by code never stops the totals half-written.
double amount(const QString& text) { return vb::cdblOr(text, 0.0); }

template <class Texts> double sumOf(const Texts& texts) {
    double sum = 0;
    for (const QString& t : texts)
        sum += amount(t);
    return sum;
}


QString priceRow(int index) {
    if (rooms::eagerRooms())
        return text(ref("frmPricing", "txtGlobal", index));
    return priceList().text(PriceArray::Global, index);
}

} // namespace

void Form1Form::CalcTotal() {
    Variables& v = vars();

    if (rooms::grandTotalQuiet())
        return;

    // All room totals are read before the first addition. The copy on the
    // main window always shows the room's own label, so reading it spares
    // loading a room window nobody has opened; the classic order reads the
    // room's label.
    std::array<QString, 18> rooms;
    for (std::size_t n = 0; n < rooms.size(); ++n)
        rooms[n] = rooms::eagerRooms() ? text(rooms::totalsBySum()[n]->own) : copiesBySum_[n]->caption();
    lblRehabTotal->setCaption(vb::formatCurrency(sumOf(rooms)));

    if (v.UseContingency == vb::True)
        v.ContingencyRate = amount(priceRow(17)) / 100;
    else
        v.ContingencyRate = 0;
    // Later steps take each amount as shown, read back from its text.
    txtContingency->setText(vb::formatCurrency(amount(lblRehabTotal->caption()) * v.ContingencyRate));

    const double prepayFactor = v.UsePrepay == vb::True ? 0.01 : 0;
    lblPrePay->setCaption(vb::formatCurrency(amount(txtPurchase->text()) * prepayFactor));

    double workDays = 0;
    for (const rooms::RoomRow* r : rooms::roomsByDaysOrder())
        workDays += v.*(r->days);
    txtTotalDays->setText(vb::cstr(workDays));
    txtDaysTotal->setText(vb::cstr(amount(txtTotalDays->text()) + amount(txtAddDays->text())));

    lblUtilitiesCost->setCaption(
        vb::formatCurrency(amount(txtDaysTotal->text()) * amount(priceRow(9))));
    lblCarryCost->setCaption(vb::formatCurrency(amount(txtDaysTotal->text()) * amount(txtMortgagePayment->text())));

    const std::array<QString, 18> costs = {
        lblRehabTotal->caption(),   txtPurchase->text(),     txtContingency->text(),   lblCarryCost->caption(),
        txtClosingCost->text(),     txtSaleCost->text(),     lblUtilitiesCost->caption(), lblPrePay->caption(),
        txtTitleIns->text(),        txtHomeWarranty->text(), txtInvestor->text(),      txtTaxes->text(),
        txtHOA->text(),             txtAssign->text(),       txtHOIns->text(),         txtPayoffLiens->text(),
        txtPayoff1st->text(),       txtPayoff2nd->text(),
    };
    lblTotalInvestment->setCaption(vb::formatCurrency(sumOf(costs)));

    txtProfit->setText(vb::formatCurrency(amount(txtMarketValue->text()) - amount(lblTotalInvestment->caption())));
    v.ProjectChanged = vb::True;
    mSave->setEnabled(true);
}

void Form1Form::m10_Click() {
    const bool on = !m10->checked();
    m10->setChecked(on);
    vars().UseContingency = vb::flag(on);
    CalcTotal();
}

void Form1Form::mprepay_Click() {
    const bool on = !mprepay->checked();
    mprepay->setChecked(on);
    vars().UsePrepay = vb::flag(on);
    CalcTotal();
}

} // namespace rarizarez
