/*
 * Builds the foreclosure tax window and computes the county's tax on the main window's purchase
 * price. The rate is two numbers, cents per dollars, read from the Settings section on load. The
 * amount is recomputed on load and on Calculate and shown as currency in lblTaxOwed. Add to Fees
 * copies that shown amount into the main window's txtAssign box and unloads this window, so it
 * does nothing until an amount has been computed.
 */
#include "calculators/foretax.h"

#include "app/form1.h"

namespace rarizarez {

frmForeTaxForm::frmForeTaxForm() : Form(QStringLiteral("frmForeTax"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez:  Foreclosure Tax assessed by the county"));
    // Sizes and positions in this window are in the units that placeTw converts through tw.
    setClientSizeTw(6000, 3300);
    Label1 = new Label(
        this, QStringLiteral("Label1"), -1,
        QStringLiteral("This  tax is usually cents on the dollar. The default will be .45 per $100.  "
                       "You can change this as you wish simply by entering a new amount."));
    placeTw(Label1, 240, 120, 5520, 900);
    Label1->setWordWrap(true);
    txtCents = new TextBox(this, QStringLiteral("txtCents"), -1, QStringLiteral("Cents"));
    placeTw(txtCents, 840, 1140, 1200, 330);
    txtCents->setAlignment(Qt::AlignRight);
    Label2 = new Label(this, QStringLiteral("Label2"), -1, QStringLiteral("per"));
    placeTw(Label2, 2160, 1170, 480, 300);
    Label2->setAlignment(Qt::AlignCenter);
    txtDollar = new TextBox(this, QStringLiteral("txtDollar"), -1, QStringLiteral("Dollar"));
    placeTw(txtDollar, 2760, 1140, 1200, 330);
    txtDollar->setAlignment(Qt::AlignRight);
    lblTaxOwed = new Label(this, QStringLiteral("lblTaxOwed"), -1, QStringLiteral("Amount Owed"));
    placeTw(lblTaxOwed, 4080, 1140, 1680, 330);
    lblTaxOwed->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    lblTaxOwed->setFrameShape(QFrame::Panel);
    lblTaxOwed->setFrameShadow(QFrame::Sunken);
    cmdCalcTax = new CommandButton(this, QStringLiteral("cmdCalcTax"), -1, QStringLiteral("&Calculate"));
    placeTw(cmdCalcTax, 240, 1800, 1560, 450);
    cmdAdd2Fees = new CommandButton(this, QStringLiteral("cmdAdd2Fees"), -1,
                                    QStringLiteral("&Add this figure to FEES on the main form"));
    placeTw(cmdAdd2Fees, 1920, 1800, 3840, 450);

    cmdCalcTax->onClick = [this] { cmdCalcTax_Click(); };
    cmdAdd2Fees->onClick = [this] { cmdAdd2Fees_Click(); };
}

void frmForeTaxForm::Form_Load() {
    const QString& app = appName();
    const QString section = QStringLiteral("Settings");
    // Both defaults are "0", so with nothing saved the dollar basis is zero and computeTax leaves
    // the amount blank.
    txtCents->setText(GetSetting(app, section, QStringLiteral("ForeTaxCents"), QStringLiteral("0")));
    txtDollar->setText(GetSetting(app, section, QStringLiteral("ForeTaxDollar"), QStringLiteral("0")));
    computeTax();
}

void frmForeTaxForm::cmdCalcTax_Click() {
    computeTax();
}

// Divided first, then multiplied. A rate that can't be read or a basis of
// zero gives no amount rather than a failure.
void frmForeTaxForm::computeTax() {
    const QString purchase = Form1().txtPurchase->text();
    // All three texts must be numeric and the dollar basis non-zero; otherwise the amount is
    // cleared, which also leaves Add to Fees with nothing to copy.
    if (!vb::isNumeric(purchase) || !vb::isNumeric(txtDollar->text()) || !vb::isNumeric(txtCents->text()) ||
        vb::cdbl(txtDollar->text()) == 0) {
        lblTaxOwed->setCaption(QString());
        return;
    }
    // Example: a purchase of 100000 at 0.45 per 100 gives 100000 / 100 * 0.45 = 450, shown as
    // currency.
    const double tax = vb::cdbl(purchase) / vb::cdbl(txtDollar->text()) * vb::cdbl(txtCents->text());
    lblTaxOwed->setCaption(vb::format(tax, QStringLiteral("currency")));
}

void frmForeTaxForm::cmdAdd2Fees_Click() {
    // Without an amount there is nothing to put into the fees.
    if (!vb::isNumeric(lblTaxOwed->caption()))
        return;
    // The formatted currency text is copied as it stands, replacing whatever fees were in the box.
    Form1().txtAssign->setText(lblTaxOwed->caption());
    Forms::unload<frmForeTaxForm>();
}

} // namespace rarizarez
