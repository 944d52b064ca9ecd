/*
 * Builds a standalone bid calculator with ten input boxes, a result block and a warning label.
 * Calculate sums boxes 1 to 8 as costs and subtracts them from the market value to get the profit
 * at the typed purchase price. It then raises the price by that profit less the minimum acceptable
 * profit to find the high bid. Results are written as currency and read back, so each step uses
 * the rounded, shown values. Auto fills Other Expenses with 7% of the market value.
 */
#include "calculators/purchase2.h"

namespace rarizarez {

namespace {

struct InputRow {
    const char* caption;
    const char* tip;
};

// A row's position in this table is the index of both the label and the box built from it; the
// constants below name the positions the code reads by name.
const InputRow kInputs[10] = {
    {"Market Value", "Enter the market value of the house"},
    {"1 st Mortgage", "Is there a 1st mortgage you will have to pay?"},
    {"2nd Mortgage", "Is there a 2nd mortgage you will have to pay?"},
    {"Liens", "Are there any liens you will be reponsible for?"},
    {"IRS", "Is there a Federal Lien (IRS lien) you will need to pay off?"},
    {"City / County Taxes", "Will you need to payoff city and/or county taxes?"},
    {"Estimated Fix-Up Cost", "What is the estimated fix-up cost?"},
    {"Purchase Price", "What will you pay for the property? (This is useful for a sheriff's sale or such)"},
    {"Other Expenses", "Cost to sell, attorney fees, HOA dues, etc...)"},
    {"Minimum Acceptable Profit", "What is the least amount of profit you would like to make?"},
};

// Boxes 1 to 6 are only summed as costs, so they need no name.
constexpr int kMarket = 0, kPurchase = 7, kOther = 8, kMinProfit = 9;

// An amount that can't be read counts as nothing rather than stopping the
// calculation.
double amount(const QString& text) {
    return vb::cdblOr(text, 0.0);
}

QString money(double value) {
    return vb::format(value, QStringLiteral("currency"));
}

} // namespace

frmPurchase2Form::frmPurchase2Form() : Form(QStringLiteral("frmPurchase2"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez: Calculate New High & Low Bid"));
    setClientSizeTw(7800, 6600);
    for (int i = 0; i < 10; ++i) {
        // Rows are 400 apart: box 9 sits at 240 + 9 * 400 = 3840, above the Calculate button at
        // 4400.
        const int top = 240 + i * 400;
        auto* label = new Label(this, QStringLiteral("Label1"), i, QString::fromLatin1(kInputs[i].caption));
        placeTw(label, 240, top + 30, 2400, 300);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        Label1.set(i, label);
        auto* box = new TextBox(this, QStringLiteral("txtPurchInfo"), i, QStringLiteral("$0.00"));
        placeTw(box, 2760, top, 1560, 330);
        box->setAlignment(Qt::AlignRight);
        box->setToolTip(QString::fromLatin1(kInputs[i].tip));
        txtPurchInfo.set(i, box);
    }
    cmdAuto = new CommandButton(this, QStringLiteral("cmdAuto"), -1, QStringLiteral("Auto"));
    // The Auto button sits on the Other Expenses row, beside the box it fills.
    placeTw(cmdAuto, 4440, 240 + kOther * 400, 900, 330);
    cmdAuto->setToolTip(QStringLiteral("Automatically add 7% of market value"));
    cmdCalc = new CommandButton(this, QStringLiteral("cmdCalc"), -1, QStringLiteral("Calculate"));
    placeTw(cmdCalc, 2760, 4400, 1560, 420);
    cmdCalc->setToolTip(QStringLiteral("Puch to calculate your high and low bids"));

    // The result block: a heading, then low bid and high bid, each with the
    // profit made at that price, all above the Auto button.
    struct ResultRow {
        int labelIndex;
        const char* caption;
        int infoIndex;
        int left, top;
    };
    const ResultRow rows[] = {
        {8, "Low Bid of", 1, 4560, 840},
        {11, "Profits", 2, 4560, 1320},
        {10, "High Bid Of", 3, 4560, 2040},
        {12, "Profits", 4, 4560, 2520},
    };
    auto* heading =
        new Label(this, QStringLiteral("Label28"), 13, QStringLiteral("The Amount You Should Bid Is:"));
    placeTw(heading, 4560, 240, 3000, 300);
    Label28.set(13, heading);
    for (const ResultRow& r : rows) {
        auto* caption =
            new Label(this, QStringLiteral("Label28"), r.labelIndex, QString::fromLatin1(r.caption));
        placeTw(caption, r.left, r.top, 1200, 300);
        Label28.set(r.labelIndex, caption);
        auto* info = new Label(this, QStringLiteral("lblPurchInfo"), r.infoIndex, QStringLiteral("0"));
        placeTw(info, r.left + 1200, r.top, 1800, 300);
        info->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblPurchInfo.set(r.infoIndex, info);
    }
    lblDoNot = new Label(this, QStringLiteral("lblDoNot"), -1, QStringLiteral("DO NOT BID ON THIS PROPERTY"));
    placeTw(lblDoNot, 4440, 5000, 3240, 600);
    lblDoNot->setWordWrap(true);
    lblDoNot->setStyleSheet(QStringLiteral("color: red; font-weight: bold;"));
    lblDoNot->hide();

    cmdAuto->onClick = [this] { cmdAuto_Click(); };
    cmdCalc->onClick = [this] { cmdCalc_Click(); };
    // Each handler captures its own box's index, so focusing a box selects that box's text.
    txtPurchInfo.each(
        [this](int i, TextBox* box) { box->onGotFocus = [this, i] { txtPurchInfo_GotFocus(i); }; });
}

void frmPurchase2Form::cmdAuto_Click() {
    // Example: a market value of 200000 puts money(14000) into Other Expenses; an unreadable
    // market value puts money(0).
    txtPurchInfo[kOther]->setText(money(amount(txtPurchInfo[kMarket]->text()) * 0.07));
}

void frmPurchase2Form::cmdCalc_Click() {
    // Rows hidden by an earlier calculation are shown again and the warning is cleared before this
    // one decides what to hide.
    for (int i = 1; i <= 4; ++i)
        lblPurchInfo[i]->show();
    lblDoNot->hide();

    double costs = 0;
    // Indexes 1 to 8 include the purchase price (7) and other expenses (8) but leave out the
    // market value (0) and the minimum profit (9).
    for (int i = 1; i <= 8; ++i)
        costs += amount(txtPurchInfo[i]->text());
    costs = amount(money(costs)); // to whole cents

    const double purchase = amount(txtPurchInfo[kPurchase]->text());
    const double minProfit = amount(txtPurchInfo[kMinProfit]->text());
    lblPurchInfo[1]->setCaption(money(purchase));
    // This is the profit at the low bid: the market value less all costs, the purchase price among
    // them.
    lblPurchInfo[2]->setCaption(money(amount(txtPurchInfo[kMarket]->text()) - costs));
    // Example: market 200000, costs 150000 (purchase 100000 included) and minimum profit 20000
    // give a profit of 50000 and a high bid of 50000 - 20000 + 100000 = 130000.
    lblPurchInfo[3]->setCaption(money(amount(lblPurchInfo[2]->caption()) - minProfit + purchase));
    lblPurchInfo[4]->setCaption(money(minProfit));

    // Both bids are read back from their captions, so the comparisons use the values as shown.
    const double high = amount(lblPurchInfo[3]->caption());
    const double low = amount(lblPurchInfo[1]->caption());
    // A high bid below the low bid means the typed price already earns less than the minimum, so
    // the low bid and its profit are hidden while the high bid stays.
    if (high < low) {
        lblPurchInfo[1]->hide();
        lblPurchInfo[2]->hide();
    }
    // A negative high bid means even a price of zero cannot reach the minimum profit, so the
    // warning replaces the high bid row. Both conditions can hold together, leaving only the
    // warning.
    if (high < 0) {
        lblPurchInfo[3]->hide();
        lblPurchInfo[4]->hide();
        lblDoNot->show();
    }
}

void frmPurchase2Form::txtPurchInfo_GotFocus(int Index) {
    txtPurchInfo[Index]->selectAllText();
}

} // namespace rarizarez
