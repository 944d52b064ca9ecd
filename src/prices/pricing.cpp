/*
 * Builds the price list window from kFrames and priceRows, placing a label and a text box for each
 * row in columns inside its frame. Each box is bound to the matching cell of the shared PriceList,
 * so the window shows and edits the same texts the rooms read. The focus handlers record OldText
 * on that list and format the price on exit; the change rule itself lives in PriceList. Unloading
 * the window passes the prices to Form1 and discards the list.
 */
#include "prices/pricing.h"

#include "app/form1.h"
#include "app/variables.h"
#include "prices/pricelist.h"

namespace rarizarez {

namespace {

using A = PriceArray;

// The frames and the arrays each holds, placed in columns of rows.
struct FrameInfo {
    // Either "Frame1", which goes into the Frame1 array at index, or "Frame2".
    const char* name;
    int index; // -1: the single frame Frame2
    const char* caption;
    int x, y, rowsPerColumn;
    // Up to two arrays share a frame; only the first arrayCount entries are read.
    PriceArray arrays[2];
    int arrayCount;
};

// Only the Dining/Living frame holds two arrays. Its rows share one slot count, so LivingRoom
// takes slots 0 and 1 and DiningRoom slots 2 and 3, all in one column of 4.
const FrameInfo kFrames[] = {
    {"Frame1", 4, "Global", 8, 8, 18, {A::Global}, 1},
    {"Frame1", 5, "Bedrooms", 8, 390, 3, {A::Bedrooms}, 1},
    {"Frame1", 8, "Den / Rec", 8, 487, 5, {A::Den}, 1},
    {"Frame1", 3, "Kitchen", 191, 8, 19, {A::Kitchen}, 1},
    {"Frame1", 6, "Dining/Living Room", 191, 409, 4, {A::LivingRoom, A::DiningRoom}, 2},
    {"Frame1", 2, "Bath", 374, 8, 14, {A::Bath}, 1},
    {"Frame2", -1, "Basement", 374, 314, 9, {A::Basement}, 1},
    {"Frame1", 0, "Exterior", 557, 8, 15, {A::Exterior}, 1},
    {"Frame1", 1, "Miscellaneous", 557, 333, 15, {A::Misc}, 1},
};

// Each row is 19 pixels tall; labels and boxes are one pixel shorter, which leaves a gap between
// rows.
constexpr int kRowHeight = 19;
constexpr int kColumnWidth = 175;

} // namespace

// Member pointers indexed by int(PriceArray); the order must follow the enum.
ControlArray<TextBox>& frmPricingForm::boxes(PriceArray array) {
    static ControlArray<TextBox> frmPricingForm::*const members[kPriceArrays] = {
        &frmPricingForm::txtGlobal,     &frmPricingForm::txtKitchen, &frmPricingForm::txtBath,
        &frmPricingForm::txtBedrooms,   &frmPricingForm::txtLivingRoom, &frmPricingForm::txtDiningRoom,
        &frmPricingForm::txtDen,        &frmPricingForm::txtBasement, &frmPricingForm::txtExterior,
        &frmPricingForm::txtMisc};
    return this->*members[int(array)];
}

// Same enum order as boxes; Exterior uses Label1.
ControlArray<Label>& frmPricingForm::labels(PriceArray array) {
    static ControlArray<Label> frmPricingForm::*const members[kPriceArrays] = {
        &frmPricingForm::LabelGlobal, &frmPricingForm::LabelKit, &frmPricingForm::LabelBath,
        &frmPricingForm::LabelBR,     &frmPricingForm::LabelLR,  &frmPricingForm::LabelDR,
        &frmPricingForm::LabelDen,    &frmPricingForm::LabelBase, &frmPricingForm::Label1,
        &frmPricingForm::LabelMisc};
    return this->*members[int(array)];
}

frmPricingForm::frmPricingForm() : Form(QStringLiteral("frmPricing"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez - Price List"));
    resize(1106, 660);

    // The window shows the prices the program already holds (loading them
    // from the store if nothing has read a price yet).
    PriceList& prices = priceList();
    // One frame per kFrames entry, built in the table's order.
    for (const FrameInfo& f : kFrames) {
        auto* frame = new Frame(this, QString::fromUtf8(f.name), QString::fromUtf8(f.caption), f.index);
        if (f.index < 0)
            Frame2 = frame;
        else
            Frame1.set(f.index, frame);
        // Slot counts rows across every array in the frame and decides both the column and the
        // line.
        int slot = 0;
        for (int g = 0; g < f.arrayCount; ++g) {
            const PriceArray array = f.arrays[g];
            for (const PriceRow& r : priceRows()) {
                if (r.array != array)
                    continue;
                // Example for Exterior, with 15 rows per column: slot 15 gives x = 8 + 175 = 183
                // and y = 22, the top of the second column.
                const int x = 8 + (slot / f.rowsPerColumn) * kColumnWidth;
                const int y = 22 + (slot % f.rowsPerColumn) * kRowHeight;
                const QString caption = QString::fromUtf8(r.caption);
                auto* label = new Label(frame, QString::fromUtf8(priceLabelName(array)), r.index, caption);
                label->setGeometry(x, y, 110, kRowHeight - 1);
                auto* box = new TextBox(frame, QString::fromUtf8(priceBoxName(array)), r.index);
                box->setGeometry(x + 112, y, 55, kRowHeight - 1);
                // Rows with no tip of their own get "Enter the cost of " followed by the caption.
                box->setToolTip(r.tip ? QString::fromUtf8(r.tip) : QStringLiteral("Enter the cost of ") + caption);
                // The box shows the cell's text, so an open window displays whatever the list
                // already holds.
                prices.cell(array, r.index).bind(box);
                box->onGotFocus = [this, array, i = r.index] { txtPrice_GotFocus(array, i); };
                box->onLostFocus = [this, array, i = r.index] { txtPrice_LostFocus(array, i); };
                // Labels and boxes are registered by row index, so boxes(array)[Index] in the
                // focus handlers finds the same box.
                labels(array).set(r.index, label);
                boxes(array).set(r.index, box);
                ++slot;
            }
        }
        // Rounds up: Exterior's 29 rows at 15 per column give 2 columns, a frame 358 wide and 30 +
        // 15 × 19 = 315 tall.
        const int columns = (slot + f.rowsPerColumn - 1) / f.rowsPerColumn;
        frame->setGeometry(f.x, f.y, columns * kColumnWidth + 8, 30 + qMin(slot, f.rowsPerColumn) * kRowHeight);
    }

    Label2 = new Label(this, QStringLiteral("Label2"), -1,
                       QStringLiteral("Type in the incremental change of the Up/Down arrows. (eg: .05 = 5 cents)"));
    // Narrow enough that the example goes whole to the second line.
    Label2->setGeometry(191, 530, 272, 36);
    Label2->setWordWrap(true);
    // The increment box gets a GotFocus handler only; its text is not reformatted on exit the way
    // price boxes are.
    txtUDIncrement = new TextBox(this, QStringLiteral("txtUDIncrement"));
    txtUDIncrement->setGeometry(495, 538, 55, 20);
    // Bound to the list's increment cell, so its changes follow txtUDIncrement_Change.
    prices.increment().bind(txtUDIncrement);
    txtUDIncrement->onGotFocus = [this] { txtUDIncrement_GotFocus(); };
}

// Runs after the window's boxes have shown and edited the shared list.
void frmPricingForm::Form_Unload(int& cancel) {
    // At the program's end the main window and the rooms are gone already;
    // handing over then would only create them again.
    if (Forms::isLoaded<Form1Form>() && !programEnded())
        Form1().SetVariables();
    // The window's prices go with it; the next use loads them anew.
    unloadPriceList();
}

// Only the window losing the focus passes prices to Form1; leaving a single box does not.
void frmPricingForm::Form_LostFocus() {
    if (Forms::isLoaded<Form1Form>())
        Form1().SetVariables();
}

void frmPricingForm::ReCalc() { Form1().SetVariables(); }

void frmPricingForm::LoadPrices() { priceList().LoadPrices(); }

// OldText is kept on the shared list, because the list's change rule is what puts it back.
void frmPricingForm::txtPrice_GotFocus(PriceArray array, int Index) {
    TextBox* box = boxes(array)[Index];
    priceList().OldText = box->text();
    box->selectAllText();
}

// Example: "12.5" becomes "12.50". Writing the formatted text runs the change rule again, which
// stores it.
void frmPricingForm::txtPrice_LostFocus(PriceArray array, int Index) {
    TextBox* box = boxes(array)[Index];
    box->setText(vb::format(box->text(), QStringLiteral("###0.00")));
}

// Without selecting all, unlike the price boxes.
void frmPricingForm::txtUDIncrement_GotFocus() { priceList().OldText = txtUDIncrement->text(); }

} // namespace rarizarez
