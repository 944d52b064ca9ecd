/*
 * Implements the hand-over of unit prices. A table built once lists every write into a room
 * control, in order; each entry holds a closure that formats a shared value at the moment it is
 * called. handOver stores the prices and then walks the table. Windows that are loaded, or every
 * window when eagerRooms holds, get the text directly; the rest go through writeUnloaded, which
 * keeps the text in a program-wide store and replays the change's effect on the main window.
 * takeHandOver hands a freshly loaded window its kept texts and pending recalculations, and
 * resetHandOver clears the store.
 */
#include "app/handover.h"

#include "app/form1.h"
#include "app/variables.h"
#include "platform/platform.h"
#include "prices/pricelist.h"
#include "rooms/catalogue.h"

#include <map>
#include <set>

namespace rarizarez {

namespace {

using A = PriceArray;
using Change = HandOverWrite::OnChange;

// A price row without a strict reading (a lone ".", an empty box, a bad
// stored value) hands over 0 rather than failing the hand-over.
double price(A array, int index) { return vb::cdblOr(priceList().text(array, index), 0.0); }

QString plain(double value) { return vb::cstr(value); }
QString paintText(double value) { return vb::format(value, QStringLiteral("#0.00")); }

// The closure reads vars() when it is called, not when the table is built. The one static table
// therefore reflects whatever the latest handOver stored.
std::function<QString()> plainOf(double Variables::*value) {
    return [value] { return plain(vars().*value); };
}
std::function<QString()> paintOf(double Variables::*value) {
    return [value] { return paintText(vars().*value); };
}
// Captures the array member and the index. Callers keep the index within N (0 to 3 for bathrooms,
// 0 to 5 for bedrooms).
template <std::size_t N> std::function<QString()> plainOf(std::array<double, N> Variables::*values, int i) {
    return [values, i] { return plain((vars().*values)[std::size_t(i)]); };
}
template <std::size_t N> std::function<QString()> paintOf(std::array<double, N> Variables::*values, int i) {
    return [values, i] { return paintText((vars().*values)[std::size_t(i)]); };
}

// design is the text the control starts with; writeUnloaded compares the first kept write against
// it. Most entries use page 0 and plain recalculation.
HandOverWrite write(const char* window, const char* name, int index, std::function<QString()> text,
                    const char* design, int page = 0, Change change = Change::Recalculate) {
    return {ref(window, name, index), std::move(text), change, page, design};
}

using V = Variables;

// The entries follow SetVariables' write order. Bathroom and bedroom paint appear twice, and
// because each write compares against the text kept by the one before it, both writes can trigger
// a recalculation for an unloaded window.
std::vector<HandOverWrite> makeTable() {
    std::vector<HandOverWrite> t;
    // Paint: the bathrooms and bedrooms first in plain text...
    for (int i = 0; i <= 3; ++i)
        t.push_back(write("frmBath", "lblBathPaintCost", i, plainOf(&V::BathPaintPrice, i), "0.00", i));
    for (int i = 0; i <= 5; ++i)
        t.push_back(write("frmBedroom", "lblBRPaintCost", i, plainOf(&V::BRPaintPrice, i), "0.00", i));
    // ...then every paint price in "#0.00".
    t.push_back(write("frmKitchen", "lblKitPaintCost", -1, paintOf(&V::KitPaintPrice), "0"));
    t.push_back(write("frmBasement", "txtPaint", -1, paintOf(&V::BasePaintPrice), "0"));
    for (int i = 0; i <= 3; ++i)
        t.push_back(write("frmBath", "lblBathPaintCost", i, paintOf(&V::BathPaintPrice, i), "0.00", i));
    for (int i = 0; i <= 5; ++i)
        t.push_back(write("frmBedroom", "lblBRPaintCost", i, paintOf(&V::BRPaintPrice, i), "0.00", i));
    t.push_back(write("frmDen", "lblDenPaintCost", -1, paintOf(&V::DenPaintPrice), "0"));
    t.push_back(write("frmRecRoom", "lblRecPaintCost", -1, paintOf(&V::RecPaintPrice), "0"));
    t.push_back(write("frmDining", "lblDRPaintCost", -1, paintOf(&V::DRPaintPrice), "0"));
    t.push_back(write("frmLivingRoom", "lblLRPaintCost", -1, paintOf(&V::LRPaintPrice), "0"));
    // The exterior paint control starts as "24.00". A paint price of 24 gives paintText "24.00",
    // which equals the design text, so an unloaded exterior window is left untouched.
    t.push_back(write("frmExterior", "lblExtPaintCost", -1, paintOf(&V::ExtPaintPrice), "24.00"));
    // Baseboard, crown and chair moulding, room by room.
    t.push_back(write("frmKitchen", "lblKitBaseboardCost", -1, plainOf(&V::KitBaseboardPrice), "0.00"));
    t.push_back(write("frmKitchen", "lblKitCrownCost", -1, plainOf(&V::KitCrownPrice), "0.00"));
    t.push_back(write("frmKitchen", "lblKitChairCost", -1, plainOf(&V::KitChairPrice), "0.00"));
    t.push_back(write("frmLivingRoom", "lblLRBaseboardCost", -1, plainOf(&V::LRBaseboardPrice), "0.00"));
    t.push_back(write("frmLivingRoom", "lblLRCrownCost", -1, plainOf(&V::LRCrownPrice), "0.00"));
    t.push_back(write("frmLivingRoom", "lblLRChairCost", -1, plainOf(&V::LRChairPrice), "0.00"));
    t.push_back(write("frmDining", "lblDRBaseboardCost", -1, plainOf(&V::DRBaseboardPrice), "0.00"));
    t.push_back(write("frmDining", "lblDRCrownCost", -1, plainOf(&V::DRCrownPrice), "0.00"));
    t.push_back(write("frmDining", "lblDRChairCost", -1, plainOf(&V::DRChairPrice), "0.00"));
    // The den and the recreation room, one item after the other.
    t.push_back(write("frmDen", "lblDenBaseboardCost", -1, plainOf(&V::DenBaseboardPrice), "0.00"));
    t.push_back(write("frmRecRoom", "lblRecBaseboardCost", -1, plainOf(&V::RecBaseboardPrice), "0.00"));
    t.push_back(write("frmDen", "lblDenCrownCost", -1, plainOf(&V::DenCrownPrice), "0.00"));
    t.push_back(write("frmRecRoom", "lblRecCrownCost", -1, plainOf(&V::RecCrownPrice), "0.00"));
    t.push_back(write("frmDen", "lblDenChairCost", -1, plainOf(&V::DenChairPrice), "0.00"));
    t.push_back(write("frmRecRoom", "lblRecChairCost", -1, plainOf(&V::RecChairPrice), "0.00"));
    // The basement keeps its prices in boxes.
    t.push_back(write("frmBasement", "txtBaseboard", -1, plainOf(&V::BaseBaseboardPrice), "0.00"));
    t.push_back(write("frmBasement", "txtCrown", -1, plainOf(&V::BaseCrownPrice), "0.00"));
    t.push_back(write("frmBasement", "txtChair", -1, plainOf(&V::BaseChairPrice), "0.00"));
    for (int i = 0; i <= 3; ++i) {
        t.push_back(write("frmBath", "lblBathBaseboardCost", i, plainOf(&V::BathBaseboardPrice, i), "0.00", i));
        t.push_back(write("frmBath", "lblBathCrownCost", i, plainOf(&V::BathCrownPrice, i), "0.00", i));
        t.push_back(write("frmBath", "lblBathChairCost", i, plainOf(&V::BathChairPrice, i), "0.00", i));
    }
    for (int i = 0; i <= 5; ++i) {
        t.push_back(write("frmBedroom", "lblBRBaseboardCost", i, plainOf(&V::BRBaseboardPrice, i), "0.00", i));
        t.push_back(write("frmBedroom", "lblBRCrownCost", i, plainOf(&V::BRCrownPrice, i), "0.00", i));
        t.push_back(write("frmBedroom", "lblBRChairCost", i, plainOf(&V::BRChairPrice, i), "0.00", i));
    }
    t.push_back(write("frmExterior", "lblSidingCost", -1, plainOf(&V::SidingPrice), "0.00"));
    t.push_back(write("frmExterior", "lblExtSodCost", -1, plainOf(&V::ExtSodPrice), "0.00"));
    // The miscellaneous window takes the texts as they stand and checks them itself.
    t.push_back(
        write("frmMisc", "txtDrywallCost", -1, priceText(A::Misc, 8), "$0.00", 0, Change::CheckThenRecalculate));
    t.push_back(
        write("frmMisc", "txtInteriorWallCost", -1, priceText(A::Misc, 10), "$0.00", 0, Change::CheckThenRecalculate));
    return t;
}

// What the hand-overs wrote into room windows that were not loaded.
struct Kept {
    // Keyed by control path. Only the latest text per control survives.
    std::map<QString, QString> texts;              // by control path: the last text written
    // A set, so a page recalculated several times while its window was unloaded is recorded once.
    std::map<QString, std::set<int>> recalculated; // by window: its pages recalculated meanwhile
};

// A function-local static: one store for the whole program, created on first use and emptied only
// by resetHandOver.
Kept& kept() {
    static Kept k;
    return k;
}

// Recording the page lets takeHandOver run the room's real calculation later. When totalOf finds
// no total for this window and page, only the grand total runs.
void recalculateUnloaded(const QString& window, int page) {
    kept().recalculated[window].insert(page);
    // An untouched room adds up to nothing: its total, in the currency
    // format, reaches the copy and the grand total runs, as the room's own
    // calculation would have done.
    if (const rooms::RoomTotal* total = rooms::totalOf(window, page))
        setText(total->copy, vb::formatCurrency(0.0));
    Form1().CalcTotal();
}

// An unchanged text does nothing, just as a control whose text does not change raises no change.
// Example: "abc" for drywall differs from "$0.00", so it is kept; it is not numeric, so the
// message appears and "0" is written. "0" differs from "abc" and is numeric, so the page is
// recalculated and the recursion stops after one level.
void writeUnloaded(std::size_t i, const QString& text) {
    const HandOverWrite& w = handOverWrites()[i];
    const QString path = w.target.path();
    auto it = kept().texts.find(path);
    const QString before = it != kept().texts.end() ? it->second : QString::fromLatin1(w.design);
    if (text == before)
        return;
    kept().texts[path] = text;
    switch (w.onChange) {
    case Change::Recalculate: recalculateUnloaded(w.target.window, w.page); break;
    case Change::CheckThenRecalculate:
        if (vb::isNumeric(text)) {
            recalculateUnloaded(w.target.window, w.page);
        } else {
            refuseNumber();
            writeUnloaded(i, QStringLiteral("0"));
        }
        break;
    }
}

} // namespace

// Built on first call and shared afterwards. handOver and takeHandOver rely on both seeing the
// same order.
const std::vector<HandOverWrite>& handOverWrites() {
    static const std::vector<HandOverWrite> table = makeTable();
    return table;
}

// Global rows 5, 6, 7 and 8 give paint, baseboard, chair and crown. Each is read once, with 0 when
// there is no strict reading.
void handOver() {
    Variables& v = vars();
    const double P = price(A::Global, 5);
    const double B = price(A::Global, 6);
    const double H = price(A::Global, 7);
    const double C = price(A::Global, 8);

    // The shared values first: no room's change reads them.
    v.KitPaintPrice = v.LRPaintPrice = v.DRPaintPrice = v.DenPaintPrice = v.RecPaintPrice = v.ExtPaintPrice =
        v.BasePaintPrice = P;
    for (int i = 0; i <= 3; ++i)
        v.BathPaintPrice[std::size_t(i)] = P;
    for (int i = 0; i <= 5; ++i)
        v.BRPaintPrice[std::size_t(i)] = P;
    v.KitBaseboardPrice = v.LRBaseboardPrice = v.DRBaseboardPrice = v.DenBaseboardPrice = v.RecBaseboardPrice =
        v.BaseBaseboardPrice = B;
    v.KitCrownPrice = v.LRCrownPrice = v.DRCrownPrice = v.DenCrownPrice = v.RecCrownPrice = v.BaseCrownPrice = C;
    v.KitChairPrice = v.LRChairPrice = v.DRChairPrice = v.DenChairPrice = v.RecChairPrice = v.BaseChairPrice = H;
    for (int i = 0; i <= 3; ++i) {
        v.BathBaseboardPrice[std::size_t(i)] = B;
        v.BathCrownPrice[std::size_t(i)] = C;
        v.BathChairPrice[std::size_t(i)] = H;
    }
    for (int i = 0; i <= 5; ++i) {
        v.BRBaseboardPrice[std::size_t(i)] = B;
        v.BRCrownPrice[std::size_t(i)] = C;
        v.BRChairPrice[std::size_t(i)] = H;
    }
    v.SidingPrice = price(A::Exterior, 8);
    v.ExtSodPrice = price(A::Exterior, 3);

    // Writes run only after every value is stored, because each entry's closure reads the shared
    // values when it is called.
    const std::vector<HandOverWrite>& table = handOverWrites();
    for (std::size_t i = 0; i < table.size(); ++i) {
        const HandOverWrite& w = table[i];
        // A window counts as absent when formIfLoaded finds nothing for its name, unless
        // eagerRooms treats every room as loaded.
        const bool loaded = rooms::eagerRooms() || formIfLoaded(w.target.window);
        if (loaded)
            setText(w.target, w.text());
        else
            writeUnloaded(i, w.text());
    }
}

// The page set is copied and its entry erased before any text is applied, so the window starts
// over with an empty record.
void takeHandOver(Form& room) {
    const QString window = room.objectName();
    const std::vector<HandOverWrite>& table = handOverWrites();
    Kept& k = kept();
    const std::set<int> pages = k.recalculated[window];
    k.recalculated.erase(window);
    // The main window shows these already: nothing here may change it.
    rooms::QuietGrandTotal quiet;
    for (const HandOverWrite& w : table) {
        if (w.target.window != window)
            continue;
        auto it = k.texts.find(w.target.path());
        if (it == k.texts.end())
            continue;
        // Each kept text is removed as it is applied, so calling this again for the same window
        // finds nothing left to apply.
        const QString text = it->second;
        k.texts.erase(it);
        setText(w.target, text);
    }
    // A window with no catalogue row gets its texts but no recalculation. The pages run once each,
    // in ascending order.
    if (const rooms::RoomRow* row = rooms::roomByWindow(window))
        for (int page : pages)
            row->calculate(page);
}

// Assigning a fresh Kept empties both the kept texts and the recorded pages.
void resetHandOver() { kept() = Kept{}; }

// The main window's hand-over is entirely handOver's work.
void Form1Form::SetVariables() { handOver(); }

} // namespace rarizarez
