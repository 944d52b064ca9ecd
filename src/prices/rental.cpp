/*
 * Builds the tool rental window, with 31 label and text box pairs in two columns, measured in
 * twips. Form_Load fills each box from the "RentalPrices" settings section, using the label's
 * caption as the key. Each box's change either stores the text or refuses it and puts back
 * OldText. OldText is recorded when a box gets the focus, and leaving a box formats its text as
 * money.
 */
#include "prices/rental.h"

#include "app/variables.h"

namespace rarizarez {

namespace {

// Rental prices are kept apart from the price list's "Prices" section.
const QString kSection = QStringLiteral("RentalPrices");

// The captions are the settings keys. The single letters stand where the
// miscellaneous window has a tool without a price of its own yet.
const char* const kRentalCaptions[FormRentalForm::RowCount] = {
    "a",
    "Press. Wash 3500",
    "b",
    "c",
    "Floor Stapler Air",
    "Framing Nailer",
    "Roofing Nailer",
    "d",
    "Floor Nailer",
    "e",
    "Vibrate Compactor",
    "Tamper (Manual)",
    "Wallpaper Steamer",
    "Texture Sprayer",
    "f",
    "Tiller Rear Tine",
    "Tile Saw",
    "Chainsaw 20 in. Gas",
    "Concrete Saw 14 in.",
    "Concrete Saw 12 in.",
    "Cement Mixer",
    "Jamb Saw",
    "Sliding Compound Miter",
    "Demo Hammer Sm",
    "Demo Hammer Lg",
    "1/2 in. Hammer Drill",
    "Floor Sander Drum",
    "Mini Trencher",
    "Trencher Heavy D",
    "Panel Lift Drywall",
    "Ext Ladder 40",
};

// Two columns of rows, in twips.
constexpr int kRowsPerColumn = 16;
// With 16 rows per column, rows 0 to 15 fill the first column and rows 16 to 30 the second.
constexpr int kColumnWidth = 3900;
constexpr int kLabelWidth = 2400;
constexpr int kBoxWidth = 1200;
constexpr int kRowHeight = 360;
constexpr int kMargin = 240;

} // namespace

FormRentalForm::FormRentalForm() : Form(QStringLiteral("FormRental"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez - Rental Prices"));
    // Gives 2×240 + 2×3900 = 8280 by 2×240 + 16×360 = 6240 twips.
    setClientSizeTw(2 * kMargin + 2 * kColumnWidth, 2 * kMargin + kRowsPerColumn * kRowHeight);
    for (int i = 0; i < RowCount; ++i) {
        // Example: i = 20 gives left = 240 + 3900 = 4140 and top = 240 + 4×360 = 1680.
        const int left = kMargin + (i / kRowsPerColumn) * kColumnWidth;
        const int top = kMargin + (i % kRowsPerColumn) * kRowHeight;
        auto* label =
            new Label(this, QStringLiteral("lblRental"), i, QString::fromLatin1(kRentalCaptions[i]));
        // Labels are inset 30 twips and are 60 twips shorter than a row, so they sit centred
        // beside their box.
        placeTw(label, left, top + 30, kLabelWidth, kRowHeight - 60);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        lblRental.set(i, label);
        auto* box = new TextBox(this, QStringLiteral("txtRental"), i, QStringLiteral("$0.00"));
        // The box starts 120 twips to the right of its label.
        placeTw(box, left + kLabelWidth + 120, top, kBoxWidth, kRowHeight - 45);
        box->setToolTip(QStringLiteral("Enter the daily rental price of this tool"));
        txtRental.set(i, box);
    }
    // Handlers are attached only after every box exists, so the starting "$0.00" texts never run
    // txtRental_Change.
    txtRental.each([this](int i, TextBox* box) {
        box->onChange = [this, i] { txtRental_Change(i); };
        box->onGotFocus = [this, i] { txtRental_GotFocus(i); };
        box->onLostFocus = [this, i] { txtRental_LostFocus(i); };
    });
}

// A missing key gives "1". Each text that differs from the box's current one runs
// txtRental_Change, which writes it back to the store.
void FormRentalForm::Form_Load() {
    for (int i = 0; i < RowCount; ++i)
        txtRental[i]->setText(GetSetting(appName(), kSection, lblRental[i]->caption(), QStringLiteral("1")));
}

void FormRentalForm::txtRental_Change(int Index) {
    TextBox* box = txtRental[Index];
    const QString text = box->text();
    // A lone "." lets a price be typed starting with its decimal point.
    const bool number = vb::isNumeric(text) || text == QLatin1String(".");
    vars().IsNumber = vb::flag(number);
    if (number) {
        // The key is the label's caption, so renaming a caption starts a new entry in the store.
        SaveSetting(appName(), kSection, lblRental[Index]->caption(), text);
        return;
    }
    refuseNumber();
    // Setting OldText runs this rule again on that text.
    box->setText(OldText);
}

void FormRentalForm::txtRental_GotFocus(int Index) {
    // The text is recorded on entry, so a refused edit returns the box to what it showed before
    // typing began.
    OldText = txtRental[Index]->text();
    txtRental[Index]->selectAllText();
}

void FormRentalForm::txtRental_LostFocus(int Index) {
    TextBox* box = txtRental[Index];
    // Example: "7" becomes "7.00", and that new text passes through txtRental_Change and is
    // stored.
    box->setText(vb::format(box->text(), QStringLiteral("###0.00")));
}

} // namespace rarizarez
