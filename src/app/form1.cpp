/*
 * Builds the main deal window and runs its first load. The constructor lays out two overlapping
 * house pictures and then calls the builders in a fixed order; the deal worksheet is wired only
 * after the builders have created its boxes, and the tab order is set last, once every control
 * exists. The totals column keeps each room's copy label twice: in the member arrays by name and
 * index, and in `copiesBySum_` in summing order. `Form_Load` reads the first-run and print-picture
 * settings, then selects the kitchen's "None" option to start the first recalculation, then loads
 * prices and variables. It also copies the menu ticks into the shared variables.
 */
#include "app/form1.h"

#include "app/mdiform1.h"
#include "app/variables.h"
#include "app/version.h"
#include "prices/pricelist.h"
#include "rooms/catalogue.h"
#include "rooms/kitchen.h"

#include <QColor>

namespace rarizarez {

namespace {

// One tooltip shared by every room caption and every room copy label in the totals column.
const QString kRoomTip = QStringLiteral("This is the total of this room");

// A setting holding a whole number, or the default where it holds none.
int wholeNumberSetting(const QString& key, const QString& defaultValue) {
    // The key is read from the "Settings" section under the program's name, with `defaultValue`
    // passed through as the fallback text.
    const QString text = GetSetting(appName(), QStringLiteral("Settings"), key, defaultValue);
    // `vb::cint` throws on text that is not a whole number. In that case the default is converted
    // instead, so a stored "abc" with default "0" yields 0. The default must itself convert, or
    // the error escapes.
    try {
        return vb::cint(text);
    } catch (const RuntimeError&) {
        return vb::cint(defaultValue);
    }
}

// A setting holding a truth value, or the default where it holds none.
bool flagSetting(const QString& key, const QString& defaultValue) {
    const QString text = GetSetting(appName(), QStringLiteral("Settings"), key, defaultValue);
    try {
        // Same fallback as above for truth values: text that `vb::cbool` rejects falls back to the
        // default, so with default "1" a bad stored value gives true.
        return vb::cbool(text);
    } catch (const RuntimeError&) {
        return vb::cbool(defaultValue);
    }
}

} // namespace

// The window is named "Form1" and is made as an MDI child. Its client size and the shape's
// placement go through the `Tw` calls, while the pictures and every later control use plain pixel
// geometry.
Form1Form::Form1Form() : Form(QStringLiteral("Form1"), Kind::MdiChild) {
    setCaption(QStringLiteral("Rarizarez"));
    setClientSizeTw(15240, 10260);

    // A light grey shape sits behind the worksheet area; it is created first, so the later
    // controls lie over it.
    Shape2 = new Shape(this, QStringLiteral("Shape2"), QColor(224, 224, 224));
    placeTw(Shape2, 3330, 1110, 11715, 8670);

    // Both pictures share the top-left corner 548,92, but `Picture2` is larger (504×378 against
    // 404×304) and is hidden again at the end of `Form_Load`.
    picHouse = new PictureBox(this, QStringLiteral("picHouse"));
    picHouse->setGeometry(548, 92, 404, 304);
    picHouse->setFrameShape(QFrame::Box);
    Picture2 = new PictureBox(this, QStringLiteral("Picture2"));
    Picture2->setGeometry(548, 92, 504, 378);
    Picture2->setFrameShape(QFrame::Box);

    // Each builder creates its own controls. `wireDealWorksheet` follows the builders so that the
    // worksheet boxes it wires already exist, and `setTabOrder` comes last, after every control it
    // orders has been created.
    buildTotalsColumn();
    buildDealWorksheet();
    buildMenus();
    buildLinks();
    buildPicture();
    buildOffers();
    buildNavigation();
    buildPropertyDetails();
    buildComparables();
    buildProjectFiles();
    wireDealWorksheet();
    setTabOrder();
}

void Form1Form::Form_Load() {
    // Redraw is switched on at load time, not in the constructor.
    picHouse->autoRedraw = true;
    Picture2->autoRedraw = true;

    // A first-run flag that is not a whole number counts as absent.
    if (wholeNumberSetting(QStringLiteral("RunOnce"), QStringLiteral("0")) != 2)
        LoadRegistry();

    // Selecting "None" loads the kitchen, whose recalculation runs the first
    // grand total, which loads every room and the price list.
    frmKitchen().optKitCounter[5]->setValue(true);

    // Prices are loaded after the kitchen selection above, which per the comment above has already
    // loaded the price list once through the grand total.
    priceList().LoadPrices();
    SetVariables();

    mSave->setEnabled(false);
    // The contingency and prepay menu ticks are copied into the shared variables as flags, so both
    // start out matching the menus.
    vars().UseContingency = vb::flag(m10->checked());
    vars().UsePrepay = vb::flag(mprepay->checked());

    // A print-picture flag that is not a truth value counts as absent.
    mPrintPic->setChecked(flagSetting(QStringLiteral("PrintPic"), QStringLiteral("1")));
    // This is read back from the menu after `setChecked`, so the shared flag always equals the
    // tick, including when the setting fell back to "1".
    vars().PrintPicture = vb::flag(mPrintPic->checked());

    // The frame window's caption, not this window's, carries the version text.
    MDIForm1().setCaption(QStringLiteral("Rarizarez:  ") + versionText());
    Picture2->hide();
}

void Form1Form::mExit_Click() {
    // The frame's unload ends the program; nothing here runs after it.
    Forms::unload<MDIForm1Form>(vbFormCode);
}

// ---------------------------------------------------------------- layout
void Form1Form::buildTotalsColumn() {
    // The copy labels this window keeps as arrays, by name; the rec room's
    // copy is a single label.
    const std::pair<const char*, ControlArray<Label> Form1Form::*> arrays[] = {
        {"lblKitchenTotal", &Form1Form::lblKitchenTotal}, {"lblBath1Total", &Form1Form::lblBath1Total},
        {"lblBath2Total", &Form1Form::lblBath2Total},     {"lblBath3Total", &Form1Form::lblBath3Total},
        {"lblBath4Total", &Form1Form::lblBath4Total},     {"lblBRTotal", &Form1Form::lblBRTotal},
        {"lblLRTotal", &Form1Form::lblLRTotal},           {"lblDRTotal", &Form1Form::lblDRTotal},
        {"lblDenTotal", &Form1Form::lblDenTotal},         {"lblExtTotal", &Form1Form::lblExtTotal},
        {"lblMiscTotal", &Form1Form::lblMiscTotal},       {"lblBasementTotal", &Form1Form::lblBasementTotal},
    };

    // Captions go in the left column (x 8, width 110) with index -1, so they are not array
    // elements; each caption's tip matches its value's.
    auto caption = [this](const QString& name, const QString& text, int y, const QString& tip) {
        auto* l = new Label(this, name, -1, text);
        l->setGeometry(8, y, 110, 18);
        l->setToolTip(tip);
        return l;
    };
    // Value labels sit beside their captions (x 120, width 95), right-aligned and starting at "0".
    // Pass index -1 for a single label, or an array index.
    auto output = [this](const QString& name, int index, int y, const QString& tip) {
        auto* l = new Label(this, name, index, QStringLiteral("0"));
        l->setGeometry(120, y, 95, 18);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        l->setToolTip(tip);
        return l;
    };

    const QString rehabTip = QStringLiteral(
        "This will be automatically filled in once you start selecting the work to be done.");
    caption(QStringLiteral("lblRehabCaption"), QStringLiteral("Rehab Cost"), 8, rehabTip);
    // The bold font is copied from this label and used again for the total investment at y 600.
    lblRehabTotal = output(QStringLiteral("lblRehabTotal"), -1, 8, rehabTip);
    QFont bold = lblRehabTotal->font();
    bold.setBold(true);
    lblRehabTotal->setFont(bold);

    // The rooms in the order of the column, each caption beside its copy.
    int y = 34;
    // Rooms come one per row, 20 px apart from y 34, in the column order. Each room caption is
    // made as "lblRoomCaption" and then renamed with its text in brackets, e.g.
    // "lblRoomCaption(Kitchen)", which gives every caption its own name.
    for (const rooms::RoomTotal* t : rooms::totalsByColumn()) {
        const QString text = QString::fromUtf8(t->caption);
        caption(QStringLiteral("lblRoomCaption"), text, y, kRoomTip)
            ->setObjectName(QStringLiteral("lblRoomCaption(%1)").arg(text));
        Label* copy = output(t->copy.name, t->copy.index, y, kRoomTip);
        // Any copy with a negative index is kept as the single `lblRecTotal`; if more than one had
        // one, the last would win.
        if (t->copy.index < 0)
            lblRecTotal = copy;
        // A copy whose name matches a table entry is stored in that member array at the copy's own
        // index; other names go into no array.
        for (const auto& [name, array] : arrays)
            if (t->copy.name == QLatin1String(name))
                (this->*array).set(t->copy.index, copy);
        y += 20;
    }
    // The same labels are looked up again by object name, this time in the order the grand total
    // sums them. `qobject_cast` gives null for anything that is not a `Label`, and this lookup
    // only works because the copies were created just above.
    for (const rooms::RoomTotal* t : rooms::totalsBySum())
        copiesBySum_.push_back(qobject_cast<Label*>(control(t->copy.objectName())));

    // The amounts the grand total works out, below the rooms.
    y += 10;
    const QString contingencyTip = QStringLiteral(
        "This adds x% to the rehab cost for safe budgeting. You can change the percentage amount in the Price "
        "List under the Global section. ");
    // The caption carries its own tooltip string, separate from `contingencyTip`, which only the
    // box uses.
    caption(QStringLiteral("lblContingencyCaption"), QStringLiteral("Contingency"), y,
            QStringLiteral("This adds x% to the rehab cost for safe budgeting. You can change the percentage "
                           "amount in the Price List under the Global section "));
    // The contingency amount is shown in a locked text box that Tab skips, not in a label like the
    // other amounts.
    txtContingency = new TextBox(this, QStringLiteral("txtContingency"), -1, QStringLiteral("0"));
    txtContingency->setGeometry(120, y, 95, 20);
    txtContingency->setAlignment(Qt::AlignRight);
    txtContingency->setLocked(true);
    txtContingency->setTabStop(false);
    txtContingency->setToolTip(contingencyTip);

    struct Output {
        Label* Form1Form::*member;
        const char* name;
        const char* caption;
        const char* tip;
    };
    static const Output outputs[] = {
        {&Form1Form::lblUtilitiesCost, "lblUtilitiesCost", "Utilities",
         "Automatically computes cost of utilities. Change the daily cost in the PRICING. (Edit | Prices)"},
        {&Form1Form::lblCarryCost, "lblCarryCost", "Carry Cost",
         "Automatically calculates the mortgage payments based on the number of days to complete the project "
         "and the amount you entered in the Daily Mortgage field."},
        {&Form1Form::lblPrePay, "lblPrePay", "Prepay Penalty",
         "Some lenders will make you pay a prepayment penalty when you sell. This is usually around 1% of the "
         "loan amount."},
    };
    // The 26 px step clears the 20 px contingency box. After that, each output row takes 22 px,
    // with its caption named after the member plus "Caption".
    y += 26;
    for (const Output& o : outputs) {
        const QString tip = QString::fromUtf8(o.tip);
        caption(QString::fromUtf8(o.name) + QStringLiteral("Caption"), QString::fromUtf8(o.caption), y, tip);
        this->*o.member = output(QString::fromUtf8(o.name), -1, y, tip);
        y += 22;
    }

    const QString investTip = QStringLiteral("Automatically computes all expenses above");
    // Total investment and profit sit at fixed heights (600 and 628), not after the running `y`,
    // so they stay put however many rooms the column has.
    caption(QStringLiteral("lblTotalInvestmentCaption"), QStringLiteral("Total Investment"), 600, investTip);
    lblTotalInvestment = output(QStringLiteral("lblTotalInvestment"), -1, 600, investTip);
    lblTotalInvestment->setFont(bold);

    caption(QStringLiteral("lblProfitCaption"), QStringLiteral("Profit"), 628,
            QStringLiteral("What you can expect to make"));
    // The profit box starts with "$", is centred and is left out of the tab order.
    txtProfit = new TextBox(this, QStringLiteral("txtProfit"), -1, QStringLiteral("$"));
    txtProfit->setGeometry(120, 628, 95, 20);
    txtProfit->setAlignment(Qt::AlignCenter);
    txtProfit->setTabStop(false);
    txtProfit->setToolTip(QStringLiteral("What you can expect to make, after all expenses."));
}

void Form1Form::buildDealWorksheet() {
    // The worksheet column in tab order: box, caption, the box's tooltip and
    // the caption's where it differs.
    struct Field {
        TextBox* Form1Form::*member;
        const char* name;
        const char* caption;
        const char* tip;
        const char* captionTip;
    };
    // A null member marks the realtor-commission row, which is built by hand below rather than as
    // a caption-and-box pair.
    static const Field fields[] = {
        {&Form1Form::txtAsking, "txtAsking", "Asking Price", "What is the asking price of the property?", nullptr},
        {&Form1Form::txtMarketValue, "txtMarketValue", "Market Value", "What can you sell the property for?",
         nullptr},
        {&Form1Form::txtPurchase, "txtPurchase", "Purchase Price", "What did you pay, or what will you pay?",
         nullptr},
        {&Form1Form::txtMortgagePayment, "txtMortgagePayment", "Daily Mortgage Cost",
         "What will your daily payments be? NOT MONTHLY - BUT DAILY", nullptr},
        {&Form1Form::txtClosingCost, "txtClosingCost", "Closing Cost (Buy Side)",
         "How much did you pay in closing cost when you purchased the home?",
         "How much did you pay to close when you purchased the home?"},
        {&Form1Form::txtSaleCost, "txtSaleCost", "Cost to Sell",
         "How much will it cost you to sell? If you use a realtor use the Percentage of the Market Value", nullptr},
        {nullptr, "chkUsePercentage", nullptr, nullptr, nullptr},
        {&Form1Form::txtTitleIns, "txtTitleIns", "Exit Cost",
         "How much in closing cost on the selling side? This can be Title Company fees, attorney fees, stamps, "
         "etc...",
         nullptr},
        {&Form1Form::txtHomeWarranty, "txtHomeWarranty", "Home Warranty",
         "If you offer a home warranty to the buyers inlcude it here.", nullptr},
        {&Form1Form::txtInvestor, "txtInvestor", "Investor Payoff",
         "Did an investor contribute money that will need to be repaid?", nullptr},
        {&Form1Form::txtAssign, "txtAssign", "Fees",
         "Assignment Fee or Forclosure Fee - Go to Calculate | Calculate Foreclosure Tax", nullptr},
        {&Form1Form::txtPayoffLiens, "txtPayoffLiens", "Payoff Liens",
         "Did you but at a sheriff's sale or similar and are required to payoff all taxes, liens and judgments?",
         nullptr},
        {&Form1Form::txtPayoff1st, "txtPayoff1st", "Payoff 1st Mortgage", "Will you be paying the first mortgage?",
         nullptr},
        {&Form1Form::txtPayoff2nd, "txtPayoff2nd", "Payoff 2nd Mortgage",
         "Will you be paying the second mortgage?", nullptr},
        {&Form1Form::txtTaxes, "txtTaxes", "City/County Tax",
         "Tax payments you will acrue. Even if you hold the property for one month you will still owe taxes.  "
         "Enter back taxes you might need to pay in the Miscellaneous area.",
         nullptr},
        {&Form1Form::txtHOA, "txtHOA", "HOA Fees", "Does this property require HOA fees (Home Owners Association)?",
         nullptr},
        {&Form1Form::txtHOIns, "txtHOIns", "Home Insurance", "What is the annual home owners insurance?", nullptr},
    };

    // The address box holds "Address" as real text in grey, not as a placeholder.
    txtAddress = new TextBox(this, QStringLiteral("txtAddress"), -1, QStringLiteral("Address"));
    txtAddress->setGeometry(240, 96, 300, 20);
    txtAddress->setStyleSheet(QStringLiteral("color: grey"));
    txtAddress->setToolTip(QStringLiteral(
        "Type in the address of the property. This will be the default name of the file should you choose to save "
        "it. Don't use odd characters such as \"/\""));

    // Rows step by 22 px from y 122. For example, asking price is at 122 and purchase price at
    // 166, the commission row takes 254 and exit cost 276.
    int y = 122;
    for (const Field& f : fields) {
        if (!f.member) {
            const QString tip = QStringLiteral(
                "If you are using a realtor check this box and type in a percentage the realtor will charge you.");
            chkUsePercentage = new CheckBox(this, QStringLiteral("chkUsePercentage"), -1,
                                            QStringLiteral("Realtor Commission"));
            chkUsePercentage->setGeometry(240, y, 150, 20);
            chkUsePercentage->setToolTip(tip);
            // The percentage box starts at "6" but is disabled and out of the tab order, and so is
            // its "%" label; nothing here enables them.
            txtPercent = new TextBox(this, QStringLiteral("txtPercent"), -1, QStringLiteral("6"));
            txtPercent->setGeometry(395, y, 40, 20);
            txtPercent->setEnabled(false);
            txtPercent->setTabStop(false);
            txtPercent->setToolTip(QStringLiteral("If you are using a realtor check this box and type in a "
                                                  "percentage the realtor will charge you to sell the house."));
            lblPercent = new Label(this, QStringLiteral("lblPercent"), -1, QStringLiteral("%"));
            lblPercent->setGeometry(440, y, 20, 20);
            lblPercent->setEnabled(false);
            // The placeholder row takes the same 22 px as a field row before moving on.
            y += 22;
            continue;
        }
        const QString tip = QString::fromUtf8(f.tip);
        auto* l = new Label(this, QString::fromUtf8(f.name) + QStringLiteral("Caption"), -1,
                            QString::fromUtf8(f.caption));
        l->setGeometry(240, y, 150, 20);
        // A null `captionTip` means the caption shows the box's tooltip; only the closing-cost
        // caption has different wording.
        l->setToolTip(f.captionTip ? QString::fromUtf8(f.captionTip) : tip);
        // Each box starts at "0", right-aligned at x 395 and 120 px wide, and is stored through
        // the table's member pointer.
        auto* box = new TextBox(this, QString::fromUtf8(f.name), -1, QStringLiteral("0"));
        box->setGeometry(395, y, 120, 20);
        box->setAlignment(Qt::AlignRight);
        box->setToolTip(tip);
        this->*f.member = box;
        y += 22;
    }

    // The days at the bottom, beside the profit.
    struct Days {
        TextBox* Form1Form::*member;
        const char* name;
        const char* caption;
        const char* tip;
    };
    static const Days days[] = {
        {&Form1Form::txtTotalDays, "txtTotalDays", "Days of work:",
         "Total number of days to finish the work... auto calculated but you can add to it"},
        {&Form1Form::txtAddDays, "txtAddDays", "Days to sell:",
         "How long will it take to sell the house? Do not forget the time it takes to close. It may take your "
         "buyer two months to get the loan together."},
        {&Form1Form::txtDaysTotal, "txtDaysTotal", "Total Days",
         "Automatically computes the days it will take to finish a project.  You can also manually fill in this "
         "box.  This is important in figuring the Carry Cost and Utilities expenses."},
    };
    // Stacked under the worksheet, the last one level with the profit; the
    // comparables take the bottom right.
    y = 584;
    // From y 584 the three rows land at 584, 606 and 628, so the last one, `txtDaysTotal`, is
    // level with the profit box at 628.
    for (const Days& d : days) {
        const QString tip = QString::fromUtf8(d.tip);
        auto* l = new Label(this, QString::fromUtf8(d.name) + QStringLiteral("Caption"), -1,
                            QString::fromUtf8(d.caption));
        l->setGeometry(240, y, 150, 20);
        l->setToolTip(tip);
        auto* box = new TextBox(this, QString::fromUtf8(d.name), -1, QStringLiteral("0"));
        box->setGeometry(395, y, 60, 20);
        box->setAlignment(Qt::AlignRight);
        box->setToolTip(tip);
        this->*d.member = box;
        y += 22;
    }
    // Both days-of-work and total days are locked, but only total days leaves the tab order; days
    // to sell stays editable.
    txtTotalDays->setLocked(true);
    txtDaysTotal->setLocked(true);
    txtDaysTotal->setTabStop(false);
}

} // namespace rarizarez
