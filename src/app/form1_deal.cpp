// The deal worksheet: what each box checks, selects, re-formats and
// recalculates, the realtor commission and the address filter.
#include "app/form1.h"

#include "app/variables.h"

namespace rarizarez {

namespace {

enum class OnChange { None, Check, CheckRecalc, Recalc, Percent };
enum class OnEnter { None, Select, SelectRecalc };
enum class OnKey { None, ReleaseRecalc, PressRecalc, AddressFilter };
enum class OnLeave { None, Currency, MarketValue, Purchase };

// What each box does on change, on entry, on a key and on leaving. The boxes
// themselves, their captions and tooltips are laid out with the worksheet.
struct DealBox {
    TextBox* Form1Form::*box;
    OnChange change;
    OnEnter enter;
    OnKey key;
    OnLeave leave;
};

using F = Form1Form;
using C = OnChange;
using E = OnEnter;
using K = OnKey;
using L = OnLeave;

const DealBox kDealBoxes[] = {
    {&F::txtAsking, C::None, E::Select, K::None, L::Currency},
    {&F::txtMarketValue, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::MarketValue},
    {&F::txtPurchase, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Purchase},
    {&F::txtMortgagePayment, C::Check, E::SelectRecalc, K::None, L::Currency},
    {&F::txtClosingCost, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Currency},
    {&F::txtSaleCost, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Currency},
    {&F::txtTitleIns, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Currency},
    {&F::txtHomeWarranty, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Currency},
    {&F::txtInvestor, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Currency},
    {&F::txtAssign, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Currency},
    {&F::txtPayoffLiens, C::CheckRecalc, E::SelectRecalc, K::None, L::Currency},
    {&F::txtPayoff1st, C::CheckRecalc, E::SelectRecalc, K::None, L::Currency},
    {&F::txtPayoff2nd, C::CheckRecalc, E::SelectRecalc, K::None, L::Currency},
    {&F::txtTaxes, C::Check, E::SelectRecalc, K::PressRecalc, L::Currency},
    {&F::txtHOA, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Currency},
    {&F::txtHOIns, C::Check, E::SelectRecalc, K::ReleaseRecalc, L::Currency},
    {&F::txtPercent, C::Percent, E::Select, K::None, L::None},
    {&F::txtAddress, C::None, E::Select, K::AddressFilter, L::None},
    {&F::txtContingency, C::Recalc, E::None, K::None, L::None},
    {&F::txtTotalDays, C::CheckRecalc, E::Select, K::None, L::None},
    {&F::txtAddDays, C::CheckRecalc, E::Select, K::None, L::None},
};

// The address is the default file name and goes into the window caption, so
// characters that a file name or a caption can't take are refused as typed.
bool isSpecialCharacter(int code) {
    return (code >= 33 && code <= 42) || code == 44 || code == 46 || code == 47 || (code >= 58 && code <= 64) ||
           (code >= 91 && code <= 94) || code == 96 || (code >= 123 && code <= 126);
}

} // namespace

void Form1Form::wireDealWorksheet() {
    for (const DealBox& d : kDealBoxes) {
        TextBox* b = this->*d.box;
        switch (d.change) {
        case OnChange::None: break;
        case OnChange::Check: b->onChange = [this, b] { numericCheck(b, false); }; break;
        case OnChange::CheckRecalc: b->onChange = [this, b] { numericCheck(b, true); }; break;
        case OnChange::Recalc: b->onChange = [this] { CalcTotal(); }; break;
        case OnChange::Percent: b->onChange = [this] { txtPercent_Change(); }; break;
        }
        switch (d.enter) {
        case OnEnter::None: break;
        case OnEnter::Select: b->onGotFocus = [b] { b->selectAllText(); }; break;
        case OnEnter::SelectRecalc:
            b->onGotFocus = [this, b] {
                b->selectAllText();
                CalcTotal();
            };
            break;
        }
        switch (d.key) {
        case OnKey::None: break;
        case OnKey::ReleaseRecalc: b->onKeyUp = [this](int&, int) { CalcTotal(); }; break;
        case OnKey::PressRecalc: b->onKeyPress = [this](int&) { CalcTotal(); }; break;
        case OnKey::AddressFilter: b->onKeyPress = [this](int& ascii) { txtAddress_KeyPress(ascii); }; break;
        }
        switch (d.leave) {
        case OnLeave::None: break;
        case OnLeave::Currency: b->onLostFocus = [this, b] { currencyOnLeave(b); }; break;
        case OnLeave::MarketValue: b->onLostFocus = [this] { txtMarketValue_LostFocus(); }; break;
        case OnLeave::Purchase: b->onLostFocus = [this] { txtPurchase_LostFocus(); }; break;
        }
    }
    chkUsePercentage->onClick = [this] { chkUsePercentage_Click(); };
}

void Form1Form::numericCheck(TextBox* box, bool recalc) {
    const bool numeric = vb::isNumeric(box->text());
    vars().IsNumber = vb::flag(numeric);
    if (!numeric) {
        refuseNumber();
        // The "0" runs this check once more, and that run recalculates.
        box->replaceRefused(QStringLiteral("0"));
        return;
    }
    if (recalc)
        CalcTotal();
}

void Form1Form::currencyOnLeave(TextBox* box) { box->setText(vb::format(box->text(), QStringLiteral("currency"))); }

double Form1Form::costToSell() const {
    return vb::cdblOr(txtPercent->text()) / 100.0 * vb::cdblOr(txtMarketValue->text());
}

void Form1Form::chkUsePercentage_Click() {
    const bool on = chkUsePercentage->value() == CheckBox::Checked;
    txtPercent->setEnabled(on);
    lblPercent->setEnabled(on);
    txtSaleCost->setText(on ? vb::formatCurrency(costToSell()) : QStringLiteral("$0.00"));
    txtSaleCost->setLocked(on);
    CalcTotal();
}

void Form1Form::txtPercent_Change() {
    const bool numeric = vb::isNumeric(txtPercent->text());
    vars().IsNumber = vb::flag(numeric);
    if (!numeric) {
        refuseNumber();
        txtPercent->replaceRefused(QStringLiteral("0"));
        return;
    }
    txtSaleCost->setText(vb::cstr(costToSell()));
    CalcTotal();
}

void Form1Form::txtAddress_KeyPress(int& KeyAscii) {
    const int end = int(txtAddress->text().size());
    if (!isSpecialCharacter(KeyAscii))
        return;
    Beep();
    MsgBox(QStringLiteral("Do not use Special Characters"), vbOKOnly);
    txtAddress->setSelStart(end);
    txtAddress->setSelLength(0);
    KeyAscii = 32;
}

void Form1Form::txtMarketValue_LostFocus() {
    currencyOnLeave(txtMarketValue);
    if (chkUsePercentage->value() == CheckBox::Checked)
        txtSaleCost->setText(vb::formatCurrency(costToSell()));
    CalcTotal();
}

void Form1Form::txtPurchase_LostFocus() {
    // The total investment is recalculated rather than showing the purchase
    // price in its place until some later recalculation.
    currencyOnLeave(txtPurchase);
    CalcTotal();
}


// The Tab key's path through the window: the worksheet, the property details
// and comparables row by row, the link buttons, the two days boxes, the
// picture buttons. Boxes that are no tab stop stay in the chain but are
// skipped.
void Form1Form::setTabOrder() {
    QStringList names = {
        QStringLiteral("txtAddress"),      QStringLiteral("txtAsking"),         QStringLiteral("txtMarketValue"),
        QStringLiteral("txtPurchase"),     QStringLiteral("txtMortgagePayment"), QStringLiteral("txtClosingCost"),
        QStringLiteral("txtSaleCost"),     QStringLiteral("chkUsePercentage"),  QStringLiteral("txtTitleIns"),
        QStringLiteral("txtHomeWarranty"), QStringLiteral("txtInvestor"),       QStringLiteral("txtAssign"),
        QStringLiteral("txtPayoffLiens"),  QStringLiteral("txtPayoff1st"),      QStringLiteral("txtPayoff2nd"),
        QStringLiteral("txtTaxes"),        QStringLiteral("txtHOA"),            QStringLiteral("txtHOIns"),
        QStringLiteral("txtSubdiv"),       QStringLiteral("txtYB"),             QStringLiteral("txtType"),
        QStringLiteral("txtTSF"),          QStringLiteral("txtHSF"),            QStringLiteral("txtFSF"),
        QStringLiteral("txt1st"),          QStringLiteral("txt2nd"),            QStringLiteral("txtBase"),
        QStringLiteral("txtExtra"),        QStringLiteral("txtGarage"),         QStringLiteral("txtLand"),
        QStringLiteral("txtLastSale"),     QStringLiteral("txtLastSaleAmt"),    QStringLiteral("txtTaxValue"),
    };
    for (int row = 0; row < 4; ++row)
        for (const char* column :
             {"txtMLS", "txtMLSAddress", "txtMLSsf", "txtMLSPrice", "txtMLSDate", "txtMLSDOM", "chkMLSUpdated"})
            names << controlName(QString::fromUtf8(column), row);
    names << QStringLiteral("cmdLookup") << QStringLiteral("cmdDeeds") << QStringLiteral("cmdMLS")
          << QStringLiteral("cmdMaps") << QStringLiteral("txtTotalDays") << QStringLiteral("txtAddDays")
          << QStringLiteral("cmdLoadPic") << QStringLiteral("cmdErasePic");

    QWidget* previous = nullptr;
    for (const QString& name : names) {
        // Controls that other parts of the window bring along join the
        // chain once they exist.
        auto* w = findChild<QWidget*>(name);
        if (!w)
            continue;
        if (previous)
            QWidget::setTabOrder(previous, w);
        previous = w;
    }
}

} // namespace rarizarez
