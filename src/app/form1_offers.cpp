#include "app/form1.h"

#include "calculators/foretax.h"
#include "calculators/purchase.h"
#include "calculators/purchase2.h"
#include "prices/rental.h"

#include <cmath>

namespace rarizarez {

namespace {
const QString kRule = QStringLiteral("#===========================================#");

// An amount beyond any number fails as an overflow rather than being shown.
double checked(double value) {
    if (!std::isfinite(value))
        raiseError(err::Overflow);
    return value;
}
} // namespace

// The log never breaks its caller: appendLogLines falls back to the
// per-user folder and drops the line when that fails too.
void Form1Form::WriteToLog(const QString& first, const QString& second, const QString& third) {
    appendLogLines({first + QStringLiteral("  ") + second + QStringLiteral("  ") + third});
    doEvents();
}

void Form1Form::WriteLogBlock(const QString& routine, int errorNumber, const QString& description) {
    WriteToLog(routine, QString(), QString());
    WriteToLog(QStringLiteral("Date: ") + shortDateText(ui().now().date()) + QStringLiteral("  ---Error: ") +
                   QString::number(errorNumber),
               description, QString());
    WriteToLog(kRule, QString(), QString());
    WriteToLog(QStringLiteral("   "), QString(), QString());
}

void Form1Form::buildOffers() {
    cmdPercent = new CommandButton(this, QStringLiteral("cmdPercent"), -1, QStringLiteral("P"));
    cmdPercent->setToolTip(
        QStringLiteral("Press to auto-calculate the purchase price percent of the asking price"));
    // Beside the purchase price it measures.
    const QRect purchase = txtPurchase->geometry();
    cmdPercent->setGeometry(purchase.right() + 5, purchase.top(), 22, purchase.height());
    cmdPercent->onClick = [this] { cmdPercent_Click(); };
}

void Form1Form::mRental_Click() {
    FormRental().Show();
}
void Form1Form::mBids_Click() {
    frmPurchase().Show();
}
void Form1Form::mBidsNew_Click() {
    frmPurchase2().Show();
}
void Form1Form::mForcloseTax_Click() {
    frmForeTax().Show();
}

// How far below the asking price the purchase price lies. A failed
// calculation is logged, then the (empty) result is shown and logged as
// every run is.
void Form1Form::cmdPercent_Click() {
    QString result;
    try {
        const double purchase = vb::cdbl(txtPurchase->text());
        const double asking = vb::cdbl(txtAsking->text());
        if (asking == 0)
            raiseError(purchase == 0 ? err::Overflow : err::DivisionByZero);
        result = vb::format(checked(1 - purchase / asking), QStringLiteral("0.000%"));
    } catch (const RuntimeError& e) {
        WriteLogBlock(QStringLiteral("cmdPercent_Click"), e.number(), e.description());
    }
    MsgBox(result, vbInformation, QStringLiteral("Percent of Asking Price"));
    WriteLogBlock(QStringLiteral("cmdPercent_Click"), 0, QString());
}

// The offer that lies the given percent below the asking price. A failed
// calculation shows nothing and is only logged.
void Form1Form::mCalcOfferr_Click() {
    try {
        const QString answer = InputBox(QStringLiteral("Enter a percent of the asking price:"),
                                        QStringLiteral("Calculate Offer"), QString());
        const double asking = vb::cdbl(txtAsking->text());
        const double offer = checked(asking - vb::cdbl(answer) / 100 * asking);
        MsgBox(vb::format(offer, QStringLiteral("$0.00")), vbInformation,
               QStringLiteral("Enter the percent of asking"));
    } catch (const RuntimeError& e) {
        WriteLogBlock(QStringLiteral("mCalcOffer_Click"), e.number(), e.description());
        return;
    }
    WriteLogBlock(QStringLiteral("mCalcOffer_Click"), 0, QString());
}

} // namespace rarizarez
