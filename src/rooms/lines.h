#pragma once
// The room lines every room window is made of, written once and declared per
// window by tables.
//
// A window creates its controls (names, places, tooltips) and then declares
// its lines in tables that name those controls: boxes with their initial
// texts and the edit rule of their change, tick lines with their price
// source and cleared text, quantity lines with unit price, arrows and shared
// price, count lines, finishing-touch lines, the days box, the terms of the
// room total with any sums within it, and the boxes a clear tick empties.
// build() finds the controls by name, writes the initial texts and installs
// one handler per line kind.
//
// A window may hold several rooms of the same lines ("pages": the four
// bathrooms, the six bedrooms). A control of a page is named by a control
// array and an index map: the map gives each page's first index, and the
// line adds its slot (bathroom b's second window is txtBathWindowCost(2b+1)).
// Every handler knows its page and runs that page's calculation only.
//
// Controls are found through the window's name index (Form::control); the
// room's total label and its copy on the main window come from the room
// catalogue unless the sum table names them.

#include "app/variables.h"
#include "platform/controls.h"
#include "platform/forms.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

namespace rarizarez::rooms {

// Where a line's control sits on a page.
struct Ctl {
    static constexpr int Single = -1; // a control that is not an array member
    static constexpr int Fixed = -2;  // an array member at index `slot` on every page
    QString name;
    int map = Single; // otherwise: the window's index map
    int slot = 0;
    bool empty() const { return name.isEmpty(); }
};
inline Ctl one(const char* name) { return {QString::fromLatin1(name), Ctl::Single, 0}; }
inline Ctl at(const char* name, int index) { return {QString::fromLatin1(name), Ctl::Fixed, index}; }
inline Ctl paged(const char* name, int map, int slot = 0) { return {QString::fromLatin1(name), map, slot}; }
inline Ctl none() { return {}; }

// A text box or a label, read and written by the text it shows.
struct TextRef {
    TextBox* box = nullptr;
    Label* label = nullptr;
    QString get() const { return box ? box->text() : label ? label->caption() : QString(); }
    void set(const QString& text) const {
        if (box)
            box->setText(text);
        else if (label)
            label->setCaption(text);
    }
    explicit operator bool() const { return box || label; }
};

// What a box's change does.
enum class Edit {
    Cost,     // validating box, cost form: a lone "$" becomes "0" without the message
    Quantity, // validating box, quantity form
    CalcOnly, // no test: runs the room calculation
    None,     // no handler at all
};

// What an empty text does in a validating box and in the days box.
enum class EmptyText {
    Refuse,     // the message and "0", like any other text that is not a number
    ZeroSilent, // passes: becomes "0" without the message
};

// One box (or label) of the window: its initial text and its change rule.
struct BoxRow {
    Ctl box;
    const char* initial;
    Edit edit;
    bool reformats; // writes its text back in the line format on leaving
};

// The text a tick line copies when ticked, given the check box's index.
using PriceText = std::function<QString(int index)>;
PriceText asIs(std::function<QString()> text);                   // copied unchanged
PriceText lineFormatted(std::function<QString()> text);          // copied in "###0.00"
PriceText fixedAmount(const char* amount);                       // a fixed text
PriceText byIndex(std::function<QString(int index)> text);       // another window's row of the same index

struct TickRow {
    Ctl check;
    Ctl box;
    PriceText price;
    const char* cleared; // written when unticked
};

// A shared unit price of a page (a value of Variables).
using SharedPrice = std::function<double&(int page)>;
SharedPrice shared(double Variables::*value);
template <std::size_t N> SharedPrice shared(std::array<double, N> Variables::*values) {
    return [values](int page) -> double& { return (vars().*values)[std::size_t(page)]; };
}

enum class Priced {
    ByCalc,             // the room calculation writes the total: quantity x unit price
    ByQuantity,         // paint: the quantity box and the arrows write the total
    ByQuantityAndPrice, // paint priced from a box: a change of the unit price re-prices it too
};

struct QuantityRow {
    Ctl quantity;
    Ctl unitPrice; // label or text box; its change runs the room calculation
    Ctl arrows;    // none() for a line without arrows
    Ctl total;
    SharedPrice price; // stepped by the arrows
    Priced priced;
};

struct CountRow {
    Ctl count; // read by the leading number
    Ctl price;
    Ctl total;
};

struct FinishRow {
    Ctl count; // not validated
    Ctl total;
    std::function<QString()> price;
};

// A choice of options that prices a line (a floor): choosing option k
// writes the option's price into the line's unit price and, where the line
// keeps a shared unit price, sets it to what the unit price now reads; then
// the page is calculated if its quantity box is not empty.
struct ChoiceRow {
    std::vector<std::vector<QString>> options; // [page][k]: the option buttons' object names
    std::vector<PriceText> prices;             // [k]: the price written for option k
    Ctl unitPrice;                             // label or text box
    SharedPrice price;                         // none: the unit price is all there is
    Ctl quantity;
    std::function<void(int page)> afterPricing = {}; // the room's own step after the price, if any
};

// The room total: derived lines, an optional hook, the terms in order, the
// total label and its copy on the main window.
struct SumTable {
    std::vector<Ctl> terms;
    // The room's total label and its copy; empty: the room catalogue's.
    std::function<Label*(int page)> total = {};
    std::function<Label*(int page)> copy = {};
    std::function<void(int page)> beforeSum = {}; // derived lines of a room's own
};

// A box that keeps an amount only while its line is ticked (and, where the
// line has a count, while its count is not 0): otherwise the box takes the
// cleared text, either at its own change (in place of its rule, and nothing
// else runs) or at every calculation of its page (after the line totals,
// before the sum).
enum class GateAt {
    Change,
    Calculation,
};
struct GateRow {
    Ctl check;
    Ctl box;
    const char* cleared;
    GateAt at;
    Ctl count = {};
};

// Terms added up on their own, from 0 and in their order, and taken into the
// room total as one term after the first `after` terms of the sum table.
struct SubSumRow {
    std::size_t after;
    std::vector<Ctl> terms;
};

// ---------------------------------------------------------------- materials and surcharges
// A material line: an amount priced straight from a price row, the quantity
// times the row's price per `per` units of quantity (a unit of mulch covers
// 300 square feet). A click on its check box prices it while ticked and
// writes the cleared text otherwise, then the room is calculated. Its
// quantity box is declared among the boxes without an edit rule: the line
// handles the box's change.
enum class MaterialQuantity {
    Free,      // no test: every change prices the amount, ticked or not; emptied, it becomes "0"
    Validated, // validated as a quantity; a text it lets pass runs the line's click, then the room
    // Validated as a quantity; a text it lets pass prices the amount, ticked
    // or not (a gate on the amount decides what it keeps), then the room.
    ValidatedPriced,
};
struct MaterialRow {
    Ctl check;
    Ctl quantity;
    std::function<QString()> price;
    double per;
    Ctl amount;
    const char* cleared;
    MaterialQuantity rule;
};

// Options that price a cost box, with a surcharge (garage doors). Choosing
// option k sets the shared base price to the sum of the option's price rows,
// clears the surcharge tick and writes the base into the amount; ticking the
// surcharge adds `rate` of whatever the amount holds, clearing it puts the
// base back; the clearing button clears the options and writes the cleared
// text, keeping the base and the tick. The controls are the first page's.
struct SurchargeRow {
    std::vector<QString> options;                             // [k]: the option buttons' object names
    std::vector<std::vector<std::function<QString()>>> parts; // [k]: the price rows option k adds up
    SharedPrice base;
    Ctl surcharge; // a check box
    double rate;
    Ctl amount;    // a cost box
    Ctl clear;     // a command button
    const char* cleared;
};

struct MaterialLine {
    CheckBox* check;
    TextRef quantity, amount;
    std::function<QString()> price;
    double per;
    QString cleared;
    MaterialQuantity rule;
    int page;
};

// A quantity line and a finishing-touch line as found on one page.
struct QuantityLine {
    TextRef quantity, unitPrice, total;
    SharedPrice price;
    Priced priced;
    int page;
};
struct FinishLine {
    TextRef count, total;
    std::function<QString()> price;
    int page;
};

// Rules and procedures of the window the lines belong to.
struct Room {
    int pages = 1;
    std::vector<std::vector<int>> maps; // maps[m][page]: the page's first index in map m
    EmptyText emptyText = EmptyText::Refuse;
    std::function<void(int page)> calc;  // the window's room calculation (CalcKit, CalcBath1..)
    std::function<void()> totalNumDays;  // the window's TotalNumDays
    std::function<void()> grandTotal;    // the main window's CalcTotal
    std::function<QString()> step;       // the arrows' increment text
};

class RoomLines {
public:
    RoomLines(Form* window, Room room);
    ~RoomLines();
    RoomLines(const RoomLines&) = delete;
    RoomLines& operator=(const RoomLines&) = delete;

    void boxes(std::vector<BoxRow> rows);
    void ticks(std::vector<TickRow> rows);
    void quantities(std::vector<QuantityRow> rows);
    void counts(std::vector<CountRow> rows);
    void finishing(std::vector<FinishRow> rows);
    void choices(std::vector<ChoiceRow> rows);
    void days(Ctl box);
    void sum(SumTable table);
    void gates(std::vector<GateRow> rows);
    void subSums(std::vector<SubSumRow> rows);
    void materials(std::vector<MaterialRow> rows);
    void surcharges(std::vector<SurchargeRow> rows);
    // The order in which the calculation prices the measured and count
    // lines, by their total boxes, for a room whose lines interleave;
    // without it, the measured lines come first, then the counts.
    void pricingOrder(std::vector<Ctl> totals);

    // Finds every control, writes the initial texts and installs the handlers.
    void build();

    // The body of the room calculation of a page.
    void calculate(int page);
    // The days of every page added (a text without a reading counts 0).
    double daysTotal() const;
    // How often the page has been calculated since the window was built.
    long calculations(int page) const { return pages_.at(std::size_t(page)).calculations; }
    // The initial text of every box, for resetting the window.
    const std::vector<BoxRow>& boxTable() const { return boxes_; }
    // Once a project has been read into the window: every shared unit price
    // takes the price its line shows, and every line priced by its quantity
    // (paint) is priced again from the quantity and the price shown.
    void takeShownPrices();
    // The lines of a window, or null for a window without them.
    static RoomLines* of(const Form* window);

    TextRef ref(const Ctl& c, int page) const;
    template <class T> T* control(const Ctl& c, int page) const { return qobject_cast<T*>(find(c, page)); }

    // The line kinds, for a window's own handlers.
    // `paint`: the paint line whose quantity the box is, priced before the calculation.
    void validate(TextBox* box, Edit form, int page, const QuantityLine* paint);
    void reformat(TextBox* box);
    void tick(CheckBox* check, const TextRef& box, const PriceText& price, const QString& cleared, int page);
    void pricePaint(const QuantityLine& line);
    void arrow(const QuantityLine& line, int sign);
    void finishCount(const FinishLine& line);
    void daysChanged(TextBox* box);
    // Prices choice `row` of `page` with its option k (no option: the shared
    // price only takes the unit price's reading again).
    void priceChoice(std::size_t row, int page, int k);
    // A click on option k: its price, then the page if it has a quantity.
    void choose(std::size_t row, int page, int k);
    void materialClick(const MaterialLine& line);
    void materialQuantity(const MaterialLine& line);
    // Option k of surcharge row `row` chosen; its tick clicked; its button clicked.
    void chooseSurcharged(std::size_t row, int k);
    void surchargeClicked(std::size_t row);
    void clearSurcharged(std::size_t row);
    void refuse(TextBox* box);
    // Stores the numeric test in IsNumber; a refused text gets the message and
    // "0". Returns whether the handler goes on.
    bool admit(TextBox* box, const QString& text, bool number);

private:
    QWidget* find(const Ctl& c, int page) const;
    QWidget* require(const Ctl& c, int page) const;
    QString objectName(const Ctl& c, int page) const;
    TextRef textRef(const Ctl& c, int page) const;
    TextBox* textBox(const Ctl& c, int page) const;
    int pagesOf(const Ctl& c) const;
    void install(Handler& slot, Handler handler, const QString& what);

    // Building, one line kind at a time.
    void writeInitialTexts();
    void findPageLines();
    void buildBoxes();
    void buildTicks();
    void buildQuantities();
    void buildFinishing();
    void buildChoices();
    void buildDays();
    void findGatesAndSubSums();
    void buildGates();
    void buildMaterials();
    void buildSurcharges();
    void buildPricingOrder();
    Label* totalLabel(int page) const;
    Label* copyLabel(int page) const;

    struct Measured {
        TextRef quantity, unitPrice, total;
    };
    struct Counted {
        TextRef count, price, total;
    };
    struct Gated {
        CheckBox* check;
        TextRef box;
        QString cleared;
        TextBox* count;
        bool closed() const;
    };
    struct SubSum {
        std::size_t at; // the page's terms added before it
        std::vector<TextRef> terms;
    };
    struct Page {
        std::vector<Measured> measured;
        std::vector<Counted> counted;
        std::vector<TextRef> terms;
        TextRef days;
        std::vector<QuantityLine> paint;
        std::vector<QuantityLine> arrows;
        std::vector<FinishLine> finishing;
        std::vector<Gated> gated; // at the calculation
        std::vector<SubSum> subSums;
        std::vector<MaterialLine> materials;
        std::vector<std::pair<bool, std::size_t>> order; // (measured, index) in pricing order
        QPointer<Label> total, copy; // found at the first calculation
        long calculations = 0;
    };
    void gate(const Gated& gated, const Handler& rule);
    void closeGates(const Page& page);
    double sumOf(const Page& page) const;

    Form* window_;
    Room room_;
    std::vector<BoxRow> boxes_;
    std::vector<TickRow> ticks_;
    std::vector<QuantityRow> quantities_;
    std::vector<CountRow> counts_;
    std::vector<FinishRow> finishing_;
    std::vector<ChoiceRow> choices_;
    Ctl days_;
    SumTable sum_;
    std::vector<GateRow> gates_;
    std::vector<SubSumRow> subSums_;
    std::vector<MaterialRow> materials_;
    std::vector<SurchargeRow> surcharges_;
    std::vector<Ctl> pricingOrder_;
    std::vector<Page> pages_;
};

} // namespace rarizarez::rooms
