#include "app/form1.h"

#include "app/variables.h"
#include "prices/pricing.h"
#include "rooms/basement.h"
#include "rooms/bath.h"
#include "rooms/bedroom.h"
#include "rooms/den.h"
#include "rooms/dining.h"
#include "rooms/exterior.h"
#include "rooms/kitchen.h"
#include "rooms/livingroom.h"
#include "rooms/misc.h"
#include "rooms/recroom.h"

#include <array>

namespace rarizarez {

namespace {

// The grand total counts a text without a strict reading as 0, so that a
// box emptied or spoiled by code never stops the totals half-written.
double amount(const QString& text) { return vb::cdblOr(text, 0.0); }

template <std::size_t N> double sumOf(const std::array<QString, N>& texts) {
    double sum = 0;
    for (const QString& t : texts)
        sum += amount(t);
    return sum;
}

} // namespace

void Form1Form::CalcTotal() {
    Variables& v = vars();

    // All room totals are read before the first addition.
    frmBedroomForm& br = frmBedroom();
    const std::array<QString, 18> rooms = {
        frmKitchen().lblKitchenTotal[0]->caption(),  frmBath().lblBath1Total[0]->caption(),
        frmBath().lblBath2Total[0]->caption(),       frmBath().lblBath3Total[0]->caption(),
        frmBath().lblBath4Total[0]->caption(),       br.lblBRTotal[0]->caption(),
        br.lblBRTotal[1]->caption(),                 br.lblBRTotal[2]->caption(),
        br.lblBRTotal[3]->caption(),                 br.lblBRTotal[4]->caption(),
        frmLivingRoom().lblLRTotal[0]->caption(),    frmDen().lblDenTotal[0]->caption(),
        frmDining().lblDRTotal[0]->caption(),        br.lblBRTotal[5]->caption(),
        frmExterior().lblExtTotal[0]->caption(),     frmMisc().lblMiscTotal[0]->caption(),
        frmBasement().lblBasementTotal[0]->caption(), frmRecRoom().lbRecTotal->caption(),
    };
    lblRehabTotal->setCaption(vb::formatCurrency(sumOf(rooms)));

    if (v.UseContingency == vb::True)
        v.ContingencyRate = amount(frmPricing().txtGlobal[17]->text()) / 100;
    else
        v.ContingencyRate = 0;
    // Later steps take each amount as shown, read back from its text.
    txtContingency->setText(vb::formatCurrency(amount(lblRehabTotal->caption()) * v.ContingencyRate));

    const double prepayFactor = v.UsePrepay == vb::True ? 0.01 : 0;
    lblPrePay->setCaption(vb::formatCurrency(amount(txtPurchase->text()) * prepayFactor));

    const double workDays = v.BedroomDays + v.BathDays + v.DenDays + v.DiningDays + v.ExteriorDays + v.KitchenDays +
                            v.LivingRoomDays + v.MiscDays + v.BasementDays + v.RecRoomDays;
    txtTotalDays->setText(vb::cstr(workDays));
    txtDaysTotal->setText(vb::cstr(amount(txtTotalDays->text()) + amount(txtAddDays->text())));

    lblUtilitiesCost->setCaption(
        vb::formatCurrency(amount(txtDaysTotal->text()) * amount(frmPricing().txtGlobal[9]->text())));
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
