/*
 * Holds every unit price of the price list as a text cell keyed by array and row index, so that
 * prices can be read and changed without the price list window existing. The constructor builds
 * one cell per entry of kRows, and LoadPrices fills them from the "Prices" settings section under
 * each row's caption. Each cell's change runs txtPrice_Change, which writes an accepted text back
 * to the store or puts back OldText. One PriceList lives in current(): priceList() creates and
 * loads it on first use, and unloadPriceList drops it so the next use loads again.
 */
#include "prices/pricelist.h"

#include "app/variables.h"
#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/settings.h"
#include "platform/ui.h"

namespace rarizarez {

namespace {

using A = PriceArray;
// Settings section for every price row and for the arrow increment.
const QString kPrices = QStringLiteral("Prices");

// Every row: its array, index, the caption that is its settings key, and a
// tooltip where the generic one does not say enough.
const std::vector<PriceRow> kRows = {
    // Global
    {A::Global, 0, "Laminate Floor", nullptr},
    {A::Global, 1, "Hardwood Floor", nullptr},
    {A::Global, 2, "Tile Floor", nullptr},
    {A::Global, 3, "Linolium Floor", nullptr},
    {A::Global, 4, "Carpet", nullptr},
    {A::Global, 5, "Paint", "Enter the average cost of A GALLON OF PAINT"},
    {A::Global, 6, "Baseboard", nullptr},
    {A::Global, 7, "Chair Molding", nullptr},
    {A::Global, 8, "Crown Molding", nullptr},
    {A::Global, 9, "Utilities", nullptr},
    {A::Global, 10, "Remove Wallpaper", nullptr},
    {A::Global, 11, "Paint Doors", nullptr},
    {A::Global, 12, "Outlets", nullptr},
    {A::Global, 13, "Outlet Covers", nullptr},
    {A::Global, 14, "Switches", nullptr},
    {A::Global, 15, "Switch Plates", nullptr},
    {A::Global, 16, "Caulk", nullptr},
    {A::Global, 17, "Contingency %", nullptr},
    // Kitchen
    {A::Kitchen, 0, "Granite Counter", nullptr},
    {A::Kitchen, 1, "Corian Counter", nullptr},
    {A::Kitchen, 2, "Sillstone Counter", nullptr},
    {A::Kitchen, 3, "Laminate Counter", nullptr},
    {A::Kitchen, 4, "Replace Cabinets", nullptr},
    {A::Kitchen, 5, "Repaint Drawers", nullptr},
    {A::Kitchen, 6, "Reface Drawers", nullptr},
    {A::Kitchen, 7, "Lights - Kitchen", nullptr},
    {A::Kitchen, 8, "Repaint Doors", nullptr},
    {A::Kitchen, 9, "Reface Doors", nullptr},
    {A::Kitchen, 10, "Sink", nullptr},
    {A::Kitchen, 11, "Faucet", nullptr},
    {A::Kitchen, 12, "Microwave", nullptr},
    {A::Kitchen, 13, "Oven", nullptr},
    {A::Kitchen, 14, "Dish Washer", nullptr},
    {A::Kitchen, 15, "Refrigerator", nullptr},
    {A::Kitchen, 16, "Tile Counter", nullptr},
    {A::Kitchen, 17, "Hood", nullptr},
    {A::Kitchen, 18, "Add Cabinets", nullptr},
    // Bath
    {A::Bath, 0, "Toilet", nullptr},
    {A::Bath, 1, "Vanity Top", nullptr},
    {A::Bath, 2, "Vanity", nullptr},
    {A::Bath, 3, "Tub", nullptr},
    {A::Bath, 4, "Shower", nullptr},
    {A::Bath, 5, "Sink Fixtures", nullptr},
    {A::Bath, 6, "Tub Fixtures", nullptr},
    {A::Bath, 7, "Shower Head", nullptr},
    {A::Bath, 8, "Mirror", nullptr},
    {A::Bath, 9, "Medicine Cabinet", nullptr},
    {A::Bath, 10, "Lights - Bath", nullptr},
    {A::Bath, 11, "Towel Rack", nullptr},
    {A::Bath, 12, "Doors", nullptr},
    {A::Bath, 13, "Sink", nullptr},
    // Bedrooms
    {A::Bedrooms, 0, "Ceiling Fan", nullptr},
    {A::Bedrooms, 1, "Doors - BR", nullptr},
    {A::Bedrooms, 2, "Lights - BR", nullptr},
    // LivingRoom
    {A::LivingRoom, 0, "Lights - LR", nullptr},
    {A::LivingRoom, 1, "Doors - LR", nullptr},
    // DiningRoom
    {A::DiningRoom, 0, "Lights - DR", nullptr},
    {A::DiningRoom, 1, "Doors - DR", nullptr},
    // Den
    {A::Den, 0, "Fireplace Insert", nullptr},
    {A::Den, 1, "Fireplace Mantle", nullptr},
    {A::Den, 2, "Fireplace Surround", nullptr},
    {A::Den, 3, "Lights - Den", nullptr},
    {A::Den, 4, "Doors - Den", nullptr},
    // Basement
    {A::Basement, 0, "Bedroom", nullptr},
    {A::Basement, 1, "Full Bath", nullptr},
    {A::Basement, 2, "Half Bath", nullptr},
    {A::Basement, 3, "Water Heat Room", nullptr},
    {A::Basement, 4, "Living Area", nullptr},
    {A::Basement, 5, "Theater Room", nullptr},
    {A::Basement, 6, "Exercise Room", nullptr},
    {A::Basement, 7, "Wet Bar", nullptr},
    {A::Basement, 8, "Incentive", nullptr},
    // Exterior
    {A::Exterior, 0, "Plants", nullptr},
    {A::Exterior, 1, "Shrubs", nullptr},
    {A::Exterior, 2, "Trees", nullptr},
    {A::Exterior, 3, "Sod", nullptr},
    {A::Exterior, 4, "Shed", nullptr},
    {A::Exterior, 5, "Deck", nullptr},
    {A::Exterior, 6, "Fence", nullptr},
    {A::Exterior, 7, "Fence Gate", nullptr},
    {A::Exterior, 8, "Siding", "Enter the cost per plank of siding"},
    {A::Exterior, 9, "Roof", nullptr},
    {A::Exterior, 10, "Clean Up", nullptr},
    {A::Exterior, 11, "Excavating", nullptr},
    {A::Exterior, 12, "Pavement", nullptr},
    {A::Exterior, 13, "Garbage Bin", nullptr},
    {A::Exterior, 14, "Gutters", nullptr},
    {A::Exterior, 15, "1 Garage Door", nullptr},
    {A::Exterior, 16, "2 Garage Doors", nullptr},
    {A::Exterior, 17, "Garage Opener", nullptr},
    {A::Exterior, 18, "Garage Eye", nullptr},
    {A::Exterior, 19, "Sprinkler System", nullptr},
    {A::Exterior, 20, "Stucco", nullptr},
    {A::Exterior, 21, "Planters Mix", nullptr},
    {A::Exterior, 22, "Mulch", nullptr},
    {A::Exterior, 23, "Build Garage", nullptr},
    {A::Exterior, 24, "Tree Removal", nullptr},
    {A::Exterior, 25, "Retaining Wall", nullptr},
    {A::Exterior, 26, "Stone Work", nullptr},
    {A::Exterior, 27, "Landscape Ties", nullptr},
    {A::Exterior, 28, "Gutter Guards", nullptr},
    // Misc
    {A::Misc, 0, "Front Door", nullptr},
    {A::Misc, 1, "Glass Door", nullptr},
    {A::Misc, 2, "Screen Door", nullptr},
    {A::Misc, 3, "Sliding Door", nullptr},
    {A::Misc, 4, "French Door", nullptr},
    {A::Misc, 5, "Rear Door", nullptr},
    {A::Misc, 6, "Dog Door", nullptr},
    {A::Misc, 7, "Railing", nullptr},
    {A::Misc, 8, "Drywall", "Enter the cost of a sheet of drywall (sheetrock)"},
    {A::Misc, 9, "Hand Rails", nullptr},
    {A::Misc, 10, "Interior Wall", nullptr},
    {A::Misc, 11, "Room Addition", nullptr},
    {A::Misc, 12, "Remove Ceiling", nullptr},
    {A::Misc, 13, "Refinish Hardwood", nullptr},
    {A::Misc, 14, "Wash Machine", nullptr},
    {A::Misc, 15, "Dryer", nullptr},
    {A::Misc, 16, "Water Heater", nullptr},
    {A::Misc, 17, "Furnace", nullptr},
    {A::Misc, 18, "A/C", nullptr},
    {A::Misc, 19, "Clean Carpets", nullptr},
    {A::Misc, 20, "Door Knobs", nullptr},
    {A::Misc, 21, "Door Bell", nullptr},
    {A::Misc, 22, "Disposal", nullptr},
    {A::Misc, 23, "Gas Fireplace", nullptr},
    {A::Misc, 24, "Thermostat", nullptr},
    {A::Misc, 25, "Gas Pressure Test", nullptr},
    {A::Misc, 26, "Dewinterize", nullptr},
    {A::Misc, 27, "Home Inspection", nullptr},
    {A::Misc, 28, "Replumb", nullptr},
    {A::Misc, 29, "Electrician", nullptr},
    {A::Misc, 30, "Repair Joist", nullptr},
    {A::Misc, 31, "Driveway Repair", nullptr},
    {A::Misc, 32, "Gas Lines", nullptr},
    {A::Misc, 33, "Pest Control", nullptr},
    {A::Misc, 34, "Permits", nullptr},
    {A::Misc, 35, "Mold Remediation", nullptr},
    {A::Misc, 36, "Radon Remediation", nullptr},
    {A::Misc, 37, "Smoke Detectors", nullptr},
    {A::Misc, 38, "CO2 Detectors", nullptr},
    {A::Misc, 39, "Front Porch", nullptr},
    {A::Misc, 40, "Title Search", nullptr},
    {A::Misc, 41, "Staging", nullptr},
    {A::Misc, 42, "Raise House", nullptr},
};

// The order in which the store fills the arrays.
const A kLoadOrder[] = {A::Exterior, A::Misc, A::DiningRoom, A::Bedrooms, A::LivingRoom,
                        A::Kitchen,  A::Den,  A::Global,     A::Bath,     A::Basement};

// Indexed by int(PriceArray), so the order must follow the enum: Global first, Misc last.
const char* const kBoxNames[kPriceArrays] = {"txtGlobal",     "txtKitchen", "txtBath",     "txtBedrooms", "txtLivingRoom",
                                             "txtDiningRoom", "txtDen",     "txtBasement", "txtExterior", "txtMisc"};
// Same enum order as kBoxNames; the Exterior labels are named "Label1".
const char* const kLabelNames[kPriceArrays] = {"LabelGlobal", "LabelKit", "LabelBath", "LabelBR",   "LabelLR",
                                               "LabelDR",     "LabelDen", "LabelBase", "Label1",    "LabelMisc"};

// A price may be typed starting with its decimal point.
bool acceptable(const QString& text) { return vb::isNumeric(text) || text == QStringLiteral("."); }

// A function-local static holds the single list; null means no list is loaded, which is how
// priceListLoaded tells the two states apart.
std::unique_ptr<PriceList>& current() {
    static std::unique_ptr<PriceList> list;
    return list;
}

} // namespace

// Names are looked up by casting the enum to int; there is no range check beyond the enum's ten
// values.
const std::vector<PriceRow>& priceRows() { return kRows; }
const char* priceBoxName(PriceArray array) { return kBoxNames[int(array)]; }
const char* priceLabelName(PriceArray array) { return kLabelNames[int(array)]; }

// The arrow increment starts at ".05" until LoadPrices replaces it.
PriceList::PriceList() : increment_(QStringLiteral(".05")) {
    for (const PriceRow& r : kRows) {
        // The contingency percent is the one row not designed as money.
        const bool percent = r.array == A::Global && r.index == 17;
        auto cell = std::make_unique<TextCell>(percent ? QStringLiteral("10") : QStringLiteral("$0000.00"));
        // The handler captures this, so the list must stay at the address where it was built;
        // copying is deleted.
        cell->onChange = [this, a = r.array, i = r.index] { txtPrice_Change(a, i); };
        // map::emplace keeps the first cell for a repeated index, so kRows must not list the same
        // array and index twice.
        rows_[int(r.array)].emplace(r.index, std::move(cell));
    }
    increment_.onChange = [this] { txtUDIncrement_Change(); };
}

// Unlike cell, this only asks whether the row exists, so it raises nothing for a missing row.
bool PriceList::has(PriceArray array, int index) const { return rows_[int(array)].count(index) != 0; }

// Every read, write and key lookup passes through here, so a row the array lacks always raises
// ControlArrayElementMissing.
TextCell& PriceList::cell(PriceArray array, int index) {
    auto it = rows_[int(array)].find(index);
    if (it == rows_[int(array)].end())
        raiseError(err::ControlArrayElementMissing);
    return *it->second;
}

QString PriceList::text(PriceArray array, int index) const {
    // cell is non-const only because it returns a writable reference; reading the text changes
    // nothing.
    return const_cast<PriceList*>(this)->cell(array, index).text();
}

// Goes through cell, so writing a missing row raises the same error as reading it.
void PriceList::setText(PriceArray array, int index, const QString& text) { cell(array, index).setText(text); }

QString PriceList::key(PriceArray array, int index) const {
    // Called only for its error; the returned cell is ignored.
    const_cast<PriceList*>(this)->cell(array, index); // the array's error for a row it lacks
    // Linear scan of kRows. rows_ is filled only from kRows, so any row that passed the check
    // above has an entry here, and the empty return is not reached.
    for (const PriceRow& r : kRows)
        if (r.array == array && r.index == index)
            return QString::fromUtf8(r.caption);
    return {};
}

// The batch object lives for the whole fill, including the increment.
void PriceList::LoadPrices() {
    SettingsBatch batch;
    // Arrays are filled in kLoadOrder; within an array, std::map visits rows in rising index
    // order. A key missing from the store gives "1". A text that differs from the cell's current
    // one runs txtPrice_Change, which writes an accepted value straight back to the store.
    for (A a : kLoadOrder)
        for (const auto& [index, cell] : rows_[int(a)])
            cell->setText(GetSetting(appName(), kPrices, key(a, index), QStringLiteral("1")));
    // The increment is filled last and uses the fixed key "UDIncrement" rather than a caption.
    increment_.setText(GetSetting(appName(), kPrices, QStringLiteral("UDIncrement"), QStringLiteral("1")));
}

// Example: typing "12.5" stores "12.5" under the row's caption. Typing "12a" raises the refusal
// message and puts back OldText, and writing OldText runs this rule once more on that text.
void PriceList::txtPrice_Change(PriceArray array, int index) {
    TextCell& row = cell(array, index);
    const QString text = row.text();
    // IsNumber is left set for other code to read after the change.
    vars().IsNumber = vb::flag(acceptable(text));
    if (vars().IsNumber) {
        SaveSetting(appName(), kPrices, key(array, index), text);
    } else {
        refuseNumber();
        row.setText(OldText);
    }
}

// The increment follows the same rule as a price row, with OldText as the shared fallback, under
// the key "UDIncrement".
void PriceList::txtUDIncrement_Change() {
    const QString text = increment_.text();
    vars().IsNumber = vb::flag(acceptable(text));
    if (vars().IsNumber) {
        SaveSetting(appName(), kPrices, QStringLiteral("UDIncrement"), text);
    } else {
        refuseNumber();
        increment_.setText(OldText);
    }
}

// The list is stored before LoadPrices runs, so a priceList() call made while loading returns this
// list instead of building a second one.
PriceList& priceList() {
    std::unique_ptr<PriceList>& list = current();
    if (!list) {
        // Counted as loaded while it loads, as a window is during its load.
        list = std::make_unique<PriceList>();
        list->LoadPrices();
    }
    return *list;
}

// True from the moment priceList() stores the list, including while LoadPrices is still running.
bool priceListLoaded() { return current() != nullptr; }

// Destroys every cell. Code holding a TextCell reference from cell() or increment() must not use
// it after this.
void unloadPriceList() { current().reset(); }

// The function captures only the array and index, never the list, so it remains usable after
// unloadPriceList and reloads the list on its next call.
std::function<QString()> priceText(PriceArray array, int index) {
    return [array, index] { return priceList().text(array, index); };
}

} // namespace rarizarez
