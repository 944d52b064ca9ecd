// Property details and comparable sales: texts that describe the house. None
// of them enters the totals; entering any of them counts as a change of the
// project.
#include "app/form1.h"

#include "app/variables.h"

#include <cmath>

namespace rarizarez {

namespace {

// One tip shared by the three square-feet boxes (total, heated and finished).
const char* const kSquareFeetTip =
    "Different parts of the country use different terms.  Your local MLS will list what is used in your region.";

// One row of the property details: where the box is stored, the object name that the tab order and
// project files look up, and where its caption goes in Label4.
struct Detail {
    TextBox* Form1Form::*box;
    const char* name;
    const char* caption;
    int labelIndex; // in Label4
    int maxLength;  // 0: no limit
    const char* tip;
};

// Top to bottom, which is also the tab order.
const Detail kDetails[] = {
    {&Form1Form::txtSubdiv, "txtSubdiv", "Subdivision:", 0, 25, "Enter the Subdivision name here"},
    {&Form1Form::txtYB, "txtYB", "Year Built", 10, 4, "Year the home was built"},
    {&Form1Form::txtType, "txtType", "Type", 11, 15, "Example: Ranch, 2 Story, Split, Ranch/base, 1.5 story"},
    {&Form1Form::txtTSF, "txtTSF", "Total Square Feet", 2, 5, kSquareFeetTip},
    {&Form1Form::txtHSF, "txtHSF", "Heated Square Feet", 3, 0, kSquareFeetTip},
    {&Form1Form::txtFSF, "txtFSF", "Finished Square Feet", 4, 0, kSquareFeetTip},
    {&Form1Form::txt1st, "txt1st", "First Floor", 5, 0, "Square Footage on the first floor"},
    {&Form1Form::txt2nd, "txt2nd", "Second Floor", 6, 0, "Square Footage on the second floor"},
    {&Form1Form::txtBase, "txtBase", "Basement", 7, 0, "Square Footage in the basement"},
    {&Form1Form::txtExtra, "txtExtra", "Extra", 8, 0, "Any extra square footage"},
    {&Form1Form::txtGarage, "txtGarage", "Garage", 9, 0, "square footage of a garage"},
    {&Form1Form::txtLand, "txtLand", "Land", 15, 0, "Square footage or acerage of the property"},
    {&Form1Form::txtLastSale, "txtLastSale", "Last Sale (mm/dd/yyyy)", 12, 0,
     "Date of the last sale. Enter in this format: mm/dd/yyyy"},
    {&Form1Form::txtLastSaleAmt, "txtLastSaleAmt", "Last Sale Amount", 13, 0, "What was the amount of the last sale?"},
    {&Form1Form::txtTaxValue, "txtTaxValue", "Tax Value", 1, 0, "What is the tax value of the property?"},
    {&Form1Form::txtTaxValue20, "txtTaxValue20", "Tax Value + 20%", 14, 0,
     "This is automatically filled in when you enter the tax value. This has NO VALUE in determining a market "
     "value!"},
};

// One column of the comparables grid, built once for each of the kCompRows rows; a null boxes
// pointer builds check boxes instead of text boxes.
struct CompColumn {
    ControlArray<TextBox> Form1Form::*boxes; // null: the UPDATED check boxes
    const char* name;
    const char* header;
    int labelIndex; // in Label4
    int maxLength;
    int width; // pixels
    const char* tip; // on row 0 only
};

// Left to right.
const CompColumn kCompColumns[] = {
    {&Form1Form::txtMLS, "txtMLS", "MLS #", 17, 10, 54, "Enter the MLS number of the comparable property"},
    {&Form1Form::txtMLSAddress, "txtMLSAddress", "ADDRESS", 19, 25, 100,
     "Enter the address of the comparable property"},
    {&Form1Form::txtMLSsf, "txtMLSsf", "SQ FEET", 18, 5, 50, "Enter the square footage of the comparable property"},
    {&Form1Form::txtMLSPrice, "txtMLSPrice", "PRICE", 16, 15, 88,
     "Enter the sold price or active price of the comparable property"},
    {&Form1Form::txtMLSDate, "txtMLSDate", "DATE", 20, 10, 68,
     "Enter the sold date of the comparable property. If the comp is still active leave blank."},
    {&Form1Form::txtMLSDOM, "txtMLSDOM", "DOM", 21, 4, 34,
     "Enter the number of Days On the Market for the comparable property."},
    {nullptr, "chkMLSUpdated", "UPDATED", 22, 0, 54,
     "Check if the comparable property has been updated. The MLS listing should say if the home has been "
     "updated."},
};

// Must match the four rows that setTabOrder walks for the comparables.
constexpr int kCompRows = 4;

// Layout in pixels of the main window: the details under the house picture
// in two columns, the comparables below them in the bottom right corner.
constexpr int kFrameLeft = 548, kFrameWidth = 460;
// Eight rows to a column, so the sixteen details fill exactly two columns.
constexpr int kDetailsTop = 398, kDetailsHeight = 151, kDetailRows = 8;
// For example, detail 9 (Extra) sits in column 9 / 8 = 1 at x = 6 + 228 = 234 and row 9 % 8 = 1 at
// y = 15 + 17 = 32; its box starts at 234 + 130 + 2 = 366.
constexpr int kDetailColumn = 228, kDetailCaption = 130, kDetailBox = 90, kDetailRow = 17;
constexpr int kCompTop = 550, kCompHeight = 102, kCompRow = 18;

} // namespace

// Builds each detail from kDetails in table order. The caption's Label4 index comes from the table
// and not from that order, so Label4 is filled out of sequence. Each box is stored through its
// member pointer before the handlers below use the members by name.
void Form1Form::buildPropertyDetails() {
    Frame2 = new Frame(this, QStringLiteral("Frame2"), QStringLiteral("Property Details"));
    Frame2->setGeometry(kFrameLeft, kDetailsTop, kFrameWidth, kDetailsHeight);
    QFont small = Frame2->font();
    small.setPointSize(8);
    Frame2->setFont(small);
    int i = 0;
    for (const Detail& d : kDetails) {
        const int x = 6 + (i / kDetailRows) * kDetailColumn;
        const int y = 15 + (i % kDetailRows) * kDetailRow;
        ++i;
        auto* caption = new Label(Frame2, QStringLiteral("Label4"), d.labelIndex, QString::fromUtf8(d.caption));
        Label4.set(d.labelIndex, caption);
        caption->setGeometry(x, y, kDetailCaption, kDetailRow);
        auto* box = new TextBox(Frame2, QString::fromUtf8(d.name));
        this->*d.box = box;
        box->setAlignment(Qt::AlignCenter);
        box->setToolTip(QString::fromUtf8(d.tip));
        if (d.maxLength > 0)
            box->setMaxLength(d.maxLength);
        box->setGeometry(x + kDetailCaption + 2, y, kDetailBox, kDetailRow - 1);
        // The derived Tax Value + 20% box is locked and out of the tab chain, so it gets no
        // select-and-mark-changed handler.
        if (box != txtTaxValue20)
            box->onGotFocus = [this, box] { selectAllAndMarkChanged(box); };
    }
    txtTaxValue20->setLocked(true);
    txtTaxValue20->setTabStop(false);

    // The tax value drives the derived box as it is typed and formats both boxes when it is left.
    txtTaxValue->onChange = [this] { txtTaxValue_Change(); };
    txtTaxValue->onLostFocus = [this] { txtTaxValue_LostFocus(); };
    // The derived box and the sale amount get currency formatting on leaving, like the money boxes
    // of the worksheet.
    for (TextBox* money : {txtTaxValue20, txtLastSaleAmt})
        money->onLostFocus = [this, money] { currencyOnLeave(money); };
}

// Places the columns left to right by adding up their widths: the lefts are 6, 60, 160, 210, 298,
// 366 and 400, ending at 454 inside the 460-pixel frame.
void Form1Form::buildComparables() {
    Frame1 = new Frame(this, QStringLiteral("Frame1"), QStringLiteral("Comparables Properties"));
    Frame1->setGeometry(kFrameLeft, kCompTop, kFrameWidth, kCompHeight);
    QFont small = Frame1->font();
    small.setPointSize(8);
    Frame1->setFont(small);
    int left = 6;
    for (const CompColumn& c : kCompColumns) {
        auto* header = new Label(Frame1, QStringLiteral("Label4"), c.labelIndex, QString::fromUtf8(c.header));
        header->setAlignment(Qt::AlignCenter);
        Label4.set(c.labelIndex, header);
        header->setGeometry(left, 15, c.width, 14);
        for (int row = 0; row < kCompRows; ++row) {
            // The rows start at 29, 47, 65 and 83; the last one ends at 100, inside the 102-pixel
            // frame.
            const int top = 29 + row * kCompRow;
            QWidget* member;
            if (c.boxes) {
                auto* box = new TextBox(Frame1, QString::fromUtf8(c.name), row);
                (this->*c.boxes).set(row, box);
                box->setAlignment(Qt::AlignCenter);
                box->setMaxLength(c.maxLength);
                // Two pixels narrower than the column, which leaves a gap between neighbouring
                // boxes.
                box->setGeometry(left, top, c.width - 2, kCompRow - 1);
                box->onGotFocus = [this, box] { selectAllAndMarkChanged(box); };
                member = box;
            } else {
                auto* check = new CheckBox(Frame1, QString::fromUtf8(c.name), row);
                chkMLSUpdated.set(row, check);
                // Centres the 18-pixel check in its column: 400 + 54 / 2 - 8 = 419 for the UPDATED
                // column.
                check->setGeometry(left + c.width / 2 - 8, top, 18, kCompRow - 1);
                // The row is captured by value, so each check reports its own index.
                check->onClick = [this, row] { chkMLSUpdated_Click(row); };
                member = check;
            }
            // The tooltip goes on the first row only, so the rows below stay free of tips.
            if (row == 0)
                member->setToolTip(QString::fromUtf8(c.tip));
        }
        left += c.width;
    }
    // Only the first date box gets the date pattern as its design text.
    txtMLSDate[0]->setDesignText(QStringLiteral("dd/mm/yyyy"));
    // Every price box is wired with its own row, so its change and leave handlers act on that box
    // alone.
    txtMLSPrice.each([this](int row, TextBox* box) {
        box->onChange = [this, row] { txtMLSPrice_Change(row); };
        box->onLostFocus = [this, row] { txtMLSPrice_LostFocus(row); };
    });
}

// Entering a box is enough to enable Save, even if nothing is typed.
void Form1Form::selectAllAndMarkChanged(TextBox* box) {
    box->selectAllText();
    mSave->setEnabled(true);
}

// Index is unused: any check box enables Save.
void Form1Form::chkMLSUpdated_Click(int Index) { mSave->setEnabled(true); }

// The number check runs without a recalculation, because the comparables never enter the totals.
void Form1Form::txtMLSPrice_Change(int Index) { numericCheck(txtMLSPrice[Index], false); }

void Form1Form::txtMLSPrice_LostFocus(int Index) {
    // A price box left empty (as every new project has them) or holding what
    // the check refused keeps its text.
    TextBox* box = txtMLSPrice[Index];
    box->setText(vb::format(box->text(), QStringLiteral("currency")));
}


// Sets the IsNumber flag like every number check. For 100000 the derived box shows 120000 as
// unformatted text; formatting waits until the tax value box is left.
void Form1Form::txtTaxValue_Change() {
    const QString text = txtTaxValue->text();
    const bool numeric = vb::isNumeric(text);
    vars().IsNumber = vb::flag(numeric);
    if (!numeric) {
        // The refused text stays in the box; only the derived figure goes.
        refuseNumber();
        txtTaxValue20->setText(QString());
        return;
    }
    const double value = vb::cdbl(text);
    // For example, 150000 * 0.2 + 150000 = 180000.
    const double plus20 = value * 0.2 + value;
    // Beyond the largest number there is no figure to show.
    txtTaxValue20->setText(std::isfinite(plus20) ? vb::cstr(plus20) : QString());
}

// Leaves an empty or refused tax value untouched. Otherwise it formats both boxes together, so the
// derived figure never keeps its raw text next to a formatted tax value.
void Form1Form::txtTaxValue_LostFocus() {
    if (txtTaxValue->text().isEmpty() || !vb::isNumeric(txtTaxValue->text()))
        return;
    currencyOnLeave(txtTaxValue);
    currencyOnLeave(txtTaxValue20);
}


} // namespace rarizarez
