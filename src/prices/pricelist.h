#pragma once
// The price list's prices: every row's text under the label that is its key
// in the settings store, loaded from the store the first time anything reads
// a price. The price list window shows these texts in its boxes when it is
// opened; until then they live here, with the same change rule as the boxes,
// so that reading a price never has to build the window.

#include "platform/controls.h"

#include <QString>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace rarizarez {

// The ten price arrays, each a column of rows under one heading.
enum class PriceArray { Global, Kitchen, Bath, Bedrooms, LivingRoom, DiningRoom, Den, Basement, Exterior, Misc };
inline constexpr int kPriceArrays = 10;

struct PriceRow {
    PriceArray array;
    int index;
    const char* caption; // the settings key
    const char* tip;     // null: "Enter the cost of " and the caption
};

// Every row of the price list, array by array.
const std::vector<PriceRow>& priceRows();
// The names of an array's price boxes and labels ("txtGlobal", "LabelGlobal").
const char* priceBoxName(PriceArray array);
const char* priceLabelName(PriceArray array);

class PriceList {
public:
    PriceList();
    PriceList(const PriceList&) = delete;
    PriceList& operator=(const PriceList&) = delete;

    // A row's price as the price list shows it; error 340 for a row the
    // array does not have.
    QString text(PriceArray array, int index) const;
    // Writes a row as code writing its box does: a different text runs the
    // row's change rule.
    void setText(PriceArray array, int index, const QString& text);
    bool has(PriceArray array, int index) const;
    // The caption that is the row's settings key.
    QString key(PriceArray array, int index) const;
    TextCell& cell(PriceArray array, int index);
    // The step of the rooms' unit-price arrows.
    TextCell& increment() { return increment_; }

    // Fills every row from the settings store.
    void LoadPrices();
    // A row's change: a number (or a lone ".") is kept in the store; any
    // other text gets the message and the text the row had when it got the
    // focus.
    void txtPrice_Change(PriceArray array, int index);
    void txtUDIncrement_Change();

    // The text of the row that last got the focus.
    QString OldText;

private:
    std::map<int, std::unique_ptr<TextCell>> rows_[kPriceArrays];
    TextCell increment_;
};

// The price list of the running program, loaded from the store at its first
// use, as the price list window's load does.
PriceList& priceList();
bool priceListLoaded();
// Forgets the prices: the price list window was unloaded, or the program
// starts again; the next use loads them from the store once more.
void unloadPriceList();

// A row's price, read when a line needs it.
std::function<QString()> priceText(PriceArray array, int index);

} // namespace rarizarez
