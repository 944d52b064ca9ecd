/*
 * Builds the high and low bid window for the main window's current deal. On load, the low bid and
 * its profit are copied from the main window's purchase price and profit. Calculate reads the
 * lowest acceptable profit typed here and derives the high bid from the loaded profit and the
 * current purchase price. Results are written as currency text and read back through amount, so
 * each value passes through the currency format.
 */
#include "calculators/purchase.h"

#include "app/form1.h"

namespace rarizarez {

namespace {
// An amount that can't be read counts as nothing rather than stopping the
// calculation.
double amount(const QString& text) {
    return vb::cdblOr(text, 0.0);
}
// Captions made here are later read back by amount, so the currency text must stay readable as a
// number.
QString money(double value) {
    return vb::format(value, QStringLiteral("currency"));
}
} // namespace

frmPurchaseForm::frmPurchaseForm() : Form(QStringLiteral("frmPurchase"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez : Calculate High and Low Bids"));
    setClientSizeTw(5400, 4200);
    auto* question =
        new Label(this, QStringLiteral("Label28"), 0, QStringLiteral("LOWEST ACCEPTABLE PROFIT?"));
    placeTw(question, 240, 240, 2880, 300);
    // Label28 uses indexes 0 and 8 here and 9 to 12 in the loop below, so its indexes are not
    // contiguous.
    Label28.set(0, question);
    txtPurchInfo = new TextBox(this, QStringLiteral("txtPurchInfo"), -1, QStringLiteral("$0.00"));
    placeTw(txtPurchInfo, 3240, 210, 1800, 330);
    txtPurchInfo->setAlignment(Qt::AlignRight);
    txtPurchInfo->setToolTip(
        QStringLiteral("This is auto-filled but you can also manually enter the price here."));
    auto* heading =
        new Label(this, QStringLiteral("Label28"), 8, QStringLiteral("The Amount You Should Bid Is:"));
    placeTw(heading, 240, 840, 4800, 300);
    Label28.set(8, heading);

    struct ResultRow {
        int labelIndex;
        const char* caption;
        int infoIndex;
        int top;
    };
    // Each row puts a caption label and its result label at the same height; the lblPurchInfo
    // index, not the row order, decides which result goes where.
    const ResultRow rows[] = {{9, "Low Bid of", 1, 1260},
                              {11, "Profits", 2, 1680},
                              {10, "High Bid Of", 3, 2220},
                              {12, "Profits", 4, 2640}};
    for (const ResultRow& r : rows) {
        auto* caption =
            new Label(this, QStringLiteral("Label28"), r.labelIndex, QString::fromLatin1(r.caption));
        placeTw(caption, 480, r.top, 1500, 300);
        Label28.set(r.labelIndex, caption);
        auto* info = new Label(this, QStringLiteral("lblPurchInfo"), r.infoIndex, QStringLiteral("0"));
        placeTw(info, 2040, r.top, 3000, 300);
        info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblPurchInfo.set(r.infoIndex, info);
    }
    cmdCalc = new CommandButton(this, QStringLiteral("cmdCalc"), -1, QStringLiteral("Calculate"));
    placeTw(cmdCalc, 1800, 3300, 1800, 450);

    cmdCalc->onClick = [this] { cmdCalc_Click(); };
    // Selecting all on focus lets typing replace the amount at once.
    txtPurchInfo->onGotFocus = [this] { txtPurchInfo_GotFocus(); };
}

void frmPurchaseForm::Form_Load() {
    // Calculate never rewrites the low bid, so it keeps the purchase price read here.
    lblPurchInfo[1]->setCaption(vb::format(Form1().txtPurchase->text(), QStringLiteral("currency")));
    lblPurchInfo[2]->setCaption(vb::format(Form1().txtProfit->text(), QStringLiteral("currency")));
}

// The profit is the one taken when the window opened; the purchase price is
// read afresh.
void frmPurchaseForm::cmdCalc_Click() {
    const double minProfit = amount(txtPurchInfo->text());
    // Example: a loaded profit of 20000, a minimum of 5000 and a purchase price of 100000 give
    // 20000 - 5000 + 100000 = 115000, with 5000 shown as its profit.
    const double high = amount(lblPurchInfo[2]->caption()) - minProfit + amount(Form1().txtPurchase->text());
    lblPurchInfo[3]->setCaption(money(high));
    lblPurchInfo[4]->setCaption(money(minProfit));
}

void frmPurchaseForm::txtPurchInfo_GotFocus() {
    txtPurchInfo->selectAllText();
}

} // namespace rarizarez
