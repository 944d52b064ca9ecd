#include "prices/pricing.h"

#include "app/form1.h"
#include "app/variables.h"

namespace rarizarez {

namespace {

const QString kApp = QStringLiteral("Rarizarez");
const QString kPrices = QStringLiteral("Prices");

enum Group { Global, Kitchen, Bath, Bedrooms, LivingRoom, DiningRoom, Den, Basement, Exterior, Misc, GroupCount };

struct GroupInfo {
    frmPricingForm::PriceGroup arrays;
    const char* boxName;
    const char* labelName;
};

const GroupInfo kGroups[GroupCount] = {
    {{&frmPricingForm::txtGlobal, &frmPricingForm::LabelGlobal}, "txtGlobal", "LabelGlobal"},
    {{&frmPricingForm::txtKitchen, &frmPricingForm::LabelKit}, "txtKitchen", "LabelKit"},
    {{&frmPricingForm::txtBath, &frmPricingForm::LabelBath}, "txtBath", "LabelBath"},
    {{&frmPricingForm::txtBedrooms, &frmPricingForm::LabelBR}, "txtBedrooms", "LabelBR"},
    {{&frmPricingForm::txtLivingRoom, &frmPricingForm::LabelLR}, "txtLivingRoom", "LabelLR"},
    {{&frmPricingForm::txtDiningRoom, &frmPricingForm::LabelDR}, "txtDiningRoom", "LabelDR"},
    {{&frmPricingForm::txtDen, &frmPricingForm::LabelDen}, "txtDen", "LabelDen"},
    {{&frmPricingForm::txtBasement, &frmPricingForm::LabelBase}, "txtBasement", "LabelBase"},
    {{&frmPricingForm::txtExterior, &frmPricingForm::Label1}, "txtExterior", "Label1"},
    {{&frmPricingForm::txtMisc, &frmPricingForm::LabelMisc}, "txtMisc", "LabelMisc"},
};

// Every row of the price list: its array, index, the caption that is its
// settings key, and a tooltip where the generic one does not say enough.
struct Row {
    Group group;
    int index;
    const char* caption;
    const char* tip = nullptr;
};

const Row kRows[] = {
    // Global
    {Global, 0, "Laminate Floor"},
    {Global, 1, "Hardwood Floor"},
    {Global, 2, "Tile Floor"},
    {Global, 3, "Linolium Floor"},
    {Global, 4, "Carpet"},
    {Global, 5, "Paint", "Enter the average cost of A GALLON OF PAINT"},
    {Global, 6, "Baseboard"},
    {Global, 7, "Chair Molding"},
    {Global, 8, "Crown Molding"},
    {Global, 9, "Utilities"},
    {Global, 10, "Remove Wallpaper"},
    {Global, 11, "Paint Doors"},
    {Global, 12, "Outlets"},
    {Global, 13, "Outlet Covers"},
    {Global, 14, "Switches"},
    {Global, 15, "Switch Plates"},
    {Global, 16, "Caulk"},
    {Global, 17, "Contingency %"},
    // Kitchen
    {Kitchen, 0, "Granite Counter"},
    {Kitchen, 1, "Corian Counter"},
    {Kitchen, 2, "Sillstone Counter"},
    {Kitchen, 3, "Laminate Counter"},
    {Kitchen, 4, "Replace Cabinets"},
    {Kitchen, 5, "Repaint Drawers"},
    {Kitchen, 6, "Reface Drawers"},
    {Kitchen, 7, "Lights - Kitchen"},
    {Kitchen, 8, "Repaint Doors"},
    {Kitchen, 9, "Reface Doors"},
    {Kitchen, 10, "Sink"},
    {Kitchen, 11, "Faucet"},
    {Kitchen, 12, "Microwave"},
    {Kitchen, 13, "Oven"},
    {Kitchen, 14, "Dish Washer"},
    {Kitchen, 15, "Refrigerator"},
    {Kitchen, 16, "Tile Counter"},
    {Kitchen, 17, "Hood"},
    {Kitchen, 18, "Add Cabinets"},
    // Bath
    {Bath, 0, "Toilet"},
    {Bath, 1, "Vanity Top"},
    {Bath, 2, "Vanity"},
    {Bath, 3, "Tub"},
    {Bath, 4, "Shower"},
    {Bath, 5, "Sink Fixtures"},
    {Bath, 6, "Tub Fixtures"},
    {Bath, 7, "Shower Head"},
    {Bath, 8, "Mirror"},
    {Bath, 9, "Medicine Cabinet"},
    {Bath, 10, "Lights - Bath"},
    {Bath, 11, "Towel Rack"},
    {Bath, 12, "Doors"},
    {Bath, 13, "Sink"},
    // Bedrooms
    {Bedrooms, 0, "Ceiling Fan"},
    {Bedrooms, 1, "Doors - BR"},
    {Bedrooms, 2, "Lights - BR"},
    // LivingRoom
    {LivingRoom, 0, "Lights - LR"},
    {LivingRoom, 1, "Doors - LR"},
    // DiningRoom
    {DiningRoom, 0, "Lights - DR"},
    {DiningRoom, 1, "Doors - DR"},
    // Den
    {Den, 0, "Fireplace Insert"},
    {Den, 1, "Fireplace Mantle"},
    {Den, 2, "Fireplace Surround"},
    {Den, 3, "Lights - Den"},
    {Den, 4, "Doors - Den"},
    // Basement
    {Basement, 0, "Bedroom"},
    {Basement, 1, "Full Bath"},
    {Basement, 2, "Half Bath"},
    {Basement, 3, "Water Heat Room"},
    {Basement, 4, "Living Area"},
    {Basement, 5, "Theater Room"},
    {Basement, 6, "Exercise Room"},
    {Basement, 7, "Wet Bar"},
    {Basement, 8, "Incentive"},
    // Exterior
    {Exterior, 0, "Plants"},
    {Exterior, 1, "Shrubs"},
    {Exterior, 2, "Trees"},
    {Exterior, 3, "Sod"},
    {Exterior, 4, "Shed"},
    {Exterior, 5, "Deck"},
    {Exterior, 6, "Fence"},
    {Exterior, 7, "Fence Gate"},
    {Exterior, 8, "Siding", "Enter the cost per plank of siding"},
    {Exterior, 9, "Roof"},
    {Exterior, 10, "Clean Up"},
    {Exterior, 11, "Excavating"},
    {Exterior, 12, "Pavement"},
    {Exterior, 13, "Garbage Bin"},
    {Exterior, 14, "Gutters"},
    {Exterior, 15, "1 Garage Door"},
    {Exterior, 16, "2 Garage Doors"},
    {Exterior, 17, "Garage Opener"},
    {Exterior, 18, "Garage Eye"},
    {Exterior, 19, "Sprinkler System"},
    {Exterior, 20, "Stucco"},
    {Exterior, 21, "Planters Mix"},
    {Exterior, 22, "Mulch"},
    {Exterior, 23, "Build Garage"},
    {Exterior, 24, "Tree Removal"},
    {Exterior, 25, "Retaining Wall"},
    {Exterior, 26, "Stone Work"},
    {Exterior, 27, "Landscape Ties"},
    {Exterior, 28, "Gutter Guards"},
    // Misc
    {Misc, 0, "Front Door"},
    {Misc, 1, "Glass Door"},
    {Misc, 2, "Screen Door"},
    {Misc, 3, "Sliding Door"},
    {Misc, 4, "French Door"},
    {Misc, 5, "Rear Door"},
    {Misc, 6, "Dog Door"},
    {Misc, 7, "Railing"},
    {Misc, 8, "Drywall", "Enter the cost of a sheet of drywall (sheetrock)"},
    {Misc, 9, "Hand Rails"},
    {Misc, 10, "Interior Wall"},
    {Misc, 11, "Room Addition"},
    {Misc, 12, "Remove Ceiling"},
    {Misc, 13, "Refinish Hardwood"},
    {Misc, 14, "Wash Machine"},
    {Misc, 15, "Dryer"},
    {Misc, 16, "Water Heater"},
    {Misc, 17, "Furnace"},
    {Misc, 18, "A/C"},
    {Misc, 19, "Clean Carpets"},
    {Misc, 20, "Door Knobs"},
    {Misc, 21, "Door Bell"},
    {Misc, 22, "Disposal"},
    {Misc, 23, "Gas Fireplace"},
    {Misc, 24, "Thermostat"},
    {Misc, 25, "Gas Pressure Test"},
    {Misc, 26, "Dewinterize"},
    {Misc, 27, "Home Inspection"},
    {Misc, 28, "Replumb"},
    {Misc, 29, "Electrician"},
    {Misc, 30, "Repair Joist"},
    {Misc, 31, "Driveway Repair"},
    {Misc, 32, "Gas Lines"},
    {Misc, 33, "Pest Control"},
    {Misc, 34, "Permits"},
    {Misc, 35, "Mold Remediation"},
    {Misc, 36, "Radon Remediation"},
    {Misc, 37, "Smoke Detectors"},
    {Misc, 38, "CO2 Detectors"},
    {Misc, 39, "Front Porch"},
    {Misc, 40, "Title Search"},
    {Misc, 41, "Staging"},
    {Misc, 42, "Raise House"},
};

// The frames and the arrays each holds, placed in columns of rows.
struct FrameInfo {
    const char* name;
    int index; // -1: the single frame Frame2
    const char* caption;
    int x, y, rowsPerColumn;
    Group groups[2];
    int groupCount;
};

const FrameInfo kFrames[] = {
    {"Frame1", 4, "Global", 8, 8, 18, {Global}, 1},
    {"Frame1", 5, "Bedrooms", 8, 390, 3, {Bedrooms}, 1},
    {"Frame1", 8, "Den / Rec", 8, 487, 5, {Den}, 1},
    {"Frame1", 3, "Kitchen", 191, 8, 19, {Kitchen}, 1},
    {"Frame1", 6, "Dining/Living Room", 191, 409, 4, {LivingRoom, DiningRoom}, 2},
    {"Frame1", 2, "Bath", 374, 8, 14, {Bath}, 1},
    {"Frame2", -1, "Basement", 374, 314, 9, {Basement}, 1},
    {"Frame1", 0, "Exterior", 557, 8, 15, {Exterior}, 1},
    {"Frame1", 1, "Miscellaneous", 557, 333, 15, {Misc}, 1},
};

constexpr int kRowHeight = 19;
constexpr int kColumnWidth = 175;

// The order in which the store fills the arrays.
const Group kLoadOrder[] = {Exterior, Misc, DiningRoom, Bedrooms, LivingRoom, Kitchen, Den, Global, Bath, Basement};

} // namespace

frmPricingForm::frmPricingForm() : Form(QStringLiteral("frmPricing"), Kind::TopLevel) {
    setCaption(QStringLiteral("Rarizarez - Price List"));
    resize(1106, 660);

    for (const FrameInfo& f : kFrames) {
        auto* frame = new Frame(this, QString::fromUtf8(f.name), QString::fromUtf8(f.caption), f.index);
        if (f.index < 0)
            Frame2 = frame;
        else
            Frame1.set(f.index, frame);
        int slot = 0;
        for (int g = 0; g < f.groupCount; ++g) {
            const GroupInfo& info = kGroups[f.groups[g]];
            for (const Row& r : kRows) {
                if (r.group != f.groups[g])
                    continue;
                const int x = 8 + (slot / f.rowsPerColumn) * kColumnWidth;
                const int y = 22 + (slot % f.rowsPerColumn) * kRowHeight;
                const QString caption = QString::fromUtf8(r.caption);
                auto* label = new Label(frame, QString::fromUtf8(info.labelName), r.index, caption);
                label->setGeometry(x, y, 110, kRowHeight - 1);
                const QString design = (r.group == Global && r.index == 17) ? QStringLiteral("10")
                                                                             : QStringLiteral("$0000.00");
                auto* box = new TextBox(frame, QString::fromUtf8(info.boxName), r.index, design);
                box->setGeometry(x + 112, y, 55, kRowHeight - 1);
                box->setToolTip(r.tip ? QString::fromUtf8(r.tip) : QStringLiteral("Enter the cost of ") + caption);
                (this->*info.arrays.labels).set(r.index, label);
                (this->*info.arrays.boxes).set(r.index, box);
                ++slot;
            }
        }
        const int columns = (slot + f.rowsPerColumn - 1) / f.rowsPerColumn;
        frame->setGeometry(f.x, f.y, columns * kColumnWidth + 8, 30 + qMin(slot, f.rowsPerColumn) * kRowHeight);
    }

    Label2 = new Label(this, QStringLiteral("Label2"), -1,
                       QStringLiteral("Type in the incremental change of the Up/Down arrows. (eg: .05 = 5 cents)"));
    Label2->setGeometry(191, 530, 300, 36);
    Label2->setWordWrap(true);
    txtUDIncrement = new TextBox(this, QStringLiteral("txtUDIncrement"), -1, QStringLiteral(".05"));
    txtUDIncrement->setGeometry(495, 538, 55, 20);

    for (const GroupInfo& info : kGroups) {
        const PriceGroup group = info.arrays;
        (this->*group.boxes).each([this, group](int i, TextBox* box) {
            box->onChange = [this, group, i] { txtPrice_Change(group, i); };
            box->onGotFocus = [this, group, i] { txtPrice_GotFocus(group, i); };
            box->onLostFocus = [this, group, i] { txtPrice_LostFocus(group, i); };
        });
    }
    txtUDIncrement->onChange = [this] { txtUDIncrement_Change(); };
    txtUDIncrement->onGotFocus = [this] { txtUDIncrement_GotFocus(); };
}

void frmPricingForm::Form_Load() { LoadPrices(); }

void frmPricingForm::Form_Unload(int& cancel) {
    // At the program's end the main window and the rooms are gone already;
    // handing over then would only create them again.
    if (Forms::isLoaded<Form1Form>() && !programEnded())
        Form1().SetVariables();
}

void frmPricingForm::Form_LostFocus() {
    if (Forms::isLoaded<Form1Form>())
        Form1().SetVariables();
}

void frmPricingForm::ReCalc() { Form1().SetVariables(); }

void frmPricingForm::LoadPrices() {
    SettingsBatch batch;
    for (Group g : kLoadOrder) {
        const PriceGroup& group = kGroups[g].arrays;
        const ControlArray<TextBox>& boxes = this->*group.boxes;
        const ControlArray<Label>& labels = this->*group.labels;
        for (int i : boxes.indices())
            boxes[i]->setText(GetSetting(kApp, kPrices, labels[i]->caption(), QStringLiteral("1")));
    }
    txtUDIncrement->setText(GetSetting(kApp, kPrices, QStringLiteral("UDIncrement"), QStringLiteral("1")));
}

namespace {
// A price may be typed starting with its decimal point.
bool acceptable(const QString& text) { return vb::isNumeric(text) || text == QStringLiteral("."); }
} // namespace

void frmPricingForm::txtPrice_Change(const PriceGroup& group, int Index) {
    TextBox* box = (this->*group.boxes)[Index];
    vars().IsNumber = vb::flag(acceptable(box->text()));
    if (vars().IsNumber) {
        SaveSetting(kApp, kPrices, (this->*group.labels)[Index]->caption(), box->text());
    } else {
        MsgBox(QStringLiteral("Please enter a numeric value"), vbOKOnly);
        box->setText(OldText);
    }
}

void frmPricingForm::txtPrice_GotFocus(const PriceGroup& group, int Index) {
    TextBox* box = (this->*group.boxes)[Index];
    OldText = box->text();
    box->selectAllText();
}

void frmPricingForm::txtPrice_LostFocus(const PriceGroup& group, int Index) {
    TextBox* box = (this->*group.boxes)[Index];
    box->setText(vb::format(box->text(), QStringLiteral("###0.00")));
}

void frmPricingForm::txtUDIncrement_Change() {
    vars().IsNumber = vb::flag(acceptable(txtUDIncrement->text()));
    if (vars().IsNumber) {
        SaveSetting(kApp, kPrices, QStringLiteral("UDIncrement"), txtUDIncrement->text());
    } else {
        MsgBox(QStringLiteral("Please enter a numeric value"), vbOKOnly);
        txtUDIncrement->setText(OldText);
    }
}

void frmPricingForm::txtUDIncrement_GotFocus() { OldText = txtUDIncrement->text(); }

} // namespace rarizarez
