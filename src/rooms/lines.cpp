/*
 * Implements the room lines: the table setters collect declarations, and build() turns them into
 * per-page line records and handlers on the window's controls. Controls are looked up by object
 * name through the window, and require, textRef and textBox throw logic_error when a name is
 * missing or has the wrong type. As a result, a wrong table fails while build runs, not at the
 * first click. install refuses a second handler on one event. Handlers keep the addresses of
 * entries in pages_, so every page vector is filled before any handler that points into it is
 * installed.
 */
#include "rooms/lines.h"

#include "platform/numbers.h"
#include "platform/registry.h"
#include "rooms/catalogue.h"

#include <stdexcept>

namespace rarizarez::rooms {

PriceText asIs(std::function<QString()> text) {
    // The page index is ignored; the wrapped function is moved into the lambda and read at every
    // tick, so it follows its source.
    return [text = std::move(text)](int) { return text(); };
}

PriceText lineFormatted(std::function<QString()> text) {
    return [text = std::move(text)](int) { return vb::format(text(), QStringLiteral("###0.00")); };
}

PriceText fixedAmount(const char* amount) {
    // The amount is converted to a QString once, when the table is built.
    return [t = QString::fromLatin1(amount)](int) { return t; };
}

PriceText byIndex(std::function<QString(int)> text) { return text; }

SharedPrice shared(double Variables::*value) {
    // vars() is resolved at each call and the page is ignored, so every page reads and writes the
    // same shared value.
    return [value](int) -> double& { return vars().*value; };
}

RoomLines::RoomLines(Form* window, Room room) : window_(window), room_(std::move(room)) {}

// The row setters append, so a window may declare one kind of line over several calls.
void RoomLines::boxes(std::vector<BoxRow> rows) { boxes_.insert(boxes_.end(), rows.begin(), rows.end()); }
void RoomLines::ticks(std::vector<TickRow> rows) { ticks_.insert(ticks_.end(), rows.begin(), rows.end()); }
void RoomLines::quantities(std::vector<QuantityRow> rows) {
    quantities_.insert(quantities_.end(), rows.begin(), rows.end());
}
void RoomLines::counts(std::vector<CountRow> rows) { counts_.insert(counts_.end(), rows.begin(), rows.end()); }
void RoomLines::finishing(std::vector<FinishRow> rows) {
    finishing_.insert(finishing_.end(), rows.begin(), rows.end());
}
void RoomLines::choices(std::vector<ChoiceRow> rows) { choices_.insert(choices_.end(), rows.begin(), rows.end()); }
// The days box, the sum table and the pricing order replace any earlier declaration instead of
// adding to it.
void RoomLines::days(Ctl box) { days_ = std::move(box); }
void RoomLines::sum(SumTable table) { sum_ = std::move(table); }
void RoomLines::gates(std::vector<GateRow> rows) { gates_.insert(gates_.end(), rows.begin(), rows.end()); }
void RoomLines::subSums(std::vector<SubSumRow> rows) {
    subSums_.insert(subSums_.end(), rows.begin(), rows.end());
}
void RoomLines::materials(std::vector<MaterialRow> rows) {
    materials_.insert(materials_.end(), rows.begin(), rows.end());
}
void RoomLines::surcharges(std::vector<SurchargeRow> rows) {
    surcharges_.insert(surcharges_.end(), rows.begin(), rows.end());
}
void RoomLines::pricingOrder(std::vector<Ctl> totals) { pricingOrder_ = std::move(totals); }

// ---------------------------------------------------------------- finding controls
QString RoomLines::objectName(const Ctl& c, int page) const {
    // Example for a paged control: if map m gives page 2 a first index of 4 and the slot is 1, the
    // name is name(5). at() throws on a map or page outside the room's maps.
    switch (c.map) {
    case Ctl::Single: return c.name;
    case Ctl::Fixed: return controlName(c.name, c.slot);
    default: return controlName(c.name, room_.maps.at(std::size_t(c.map)).at(std::size_t(page)) + c.slot);
    }
}

QWidget* RoomLines::find(const Ctl& c, int page) const {
    // An empty Ctl finds nothing without throwing, which lets ref() serve optional controls.
    if (c.empty())
        return nullptr;
    return qobject_cast<QWidget*>(window_->control(objectName(c, page)));
}

QWidget* RoomLines::require(const Ctl& c, int page) const {
    QWidget* w = find(c, page);
    if (!w)
        throw std::logic_error("room line names a missing control: " + objectName(c, page).toStdString());
    return w;
}

TextRef RoomLines::ref(const Ctl& c, int page) const {
    QWidget* w = find(c, page);
    // Both fields are null when the control is missing or is neither a text box nor a label.
    return {qobject_cast<TextBox*>(w), qobject_cast<Label*>(w)};
}

TextRef RoomLines::textRef(const Ctl& c, int page) const {
    QWidget* w = require(c, page);
    TextRef r{qobject_cast<TextBox*>(w), qobject_cast<Label*>(w)};
    if (!r)
        throw std::logic_error("room line needs a text box or label: " + objectName(c, page).toStdString());
    return r;
}

TextBox* RoomLines::textBox(const Ctl& c, int page) const {
    auto* b = qobject_cast<TextBox*>(require(c, page));
    if (!b)
        throw std::logic_error("room line needs a text box: " + objectName(c, page).toStdString());
    return b;
}

// A single control in a window of several pages belongs to page 0.
int RoomLines::pagesOf(const Ctl& c) const { return c.map == Ctl::Single || c.map == Ctl::Fixed ? 1 : room_.pages; }

void RoomLines::install(Handler& slot, Handler handler, const QString& what) {
    // Two tables claiming the same event is a fault in the tables.
    if (slot)
        throw std::logic_error("room line handler installed twice: " + what.toStdString());
    slot = std::move(handler);
}

Label* RoomLines::totalLabel(int page) const {
    // The sum table's own hooks come first; otherwise the catalogue is searched by the window's
    // object name, and a window without an entry gets null.
    if (sum_.total)
        return sum_.total(page);
    const RoomTotal* t = totalOf(window_->objectName(), page);
    return t ? qobject_cast<Label*>(window_->control(t->own.objectName())) : nullptr;
}

Label* RoomLines::copyLabel(int page) const {
    if (sum_.copy)
        return sum_.copy(page);
    const RoomTotal* t = totalOf(window_->objectName(), page);
    return t ? qobject_cast<Label*>(resolve(t->copy)) : nullptr;
}

// ---------------------------------------------------------------- building
void RoomLines::build() {
    // The order matters. findPageLines must fill the page vectors before the builders take
    // pointers into them. Box handlers must exist before buildQuantities tests for them.
    // buildGates runs last because it wraps each box's installed rule; run earlier, the later
    // install on that box would throw.
    writeInitialTexts();
    findPageLines();
    buildBoxes();
    buildTicks();
    buildQuantities();
    buildFinishing();
    buildChoices();
    buildDays();
    buildMaterials();
    buildSurcharges();
    buildPricingOrder();
    findGatesAndSubSums();
    buildGates();
}

void RoomLines::writeInitialTexts() {
    // Initial texts first, so that no handler sees a design text.
    for (const BoxRow& row : boxes_)
        for (int p = 0; p < pagesOf(row.box); ++p) {
            // textRef throws when the control is neither a text box nor a label.
            TextRef r = textRef(row.box, p);
            if (r.box)
                r.box->setDesignText(QString::fromLatin1(row.initial));
            else
                r.label->setDesignCaption(QString::fromLatin1(row.initial));
        }
}

void RoomLines::findPageLines() {
    // The lines of each page, found once.
    pages_.assign(std::size_t(room_.pages), Page{});
    for (int p = 0; p < room_.pages; ++p) {
        Page& page = pages_[std::size_t(p)];
        // Every quantity line present on a page is pushed here, so arrows never grows past this
        // reserve.
        page.arrows.reserve(quantities_.size());
        for (const QuantityRow& row : quantities_) {
            if (p >= pagesOf(row.quantity))
                continue;
            // This call only checks that the quantity is a text box; its result is discarded.
            textBox(row.quantity, p);
            QuantityLine line{textRef(row.quantity, p), textRef(row.unitPrice, p), textRef(row.total, p), row.price,
                              row.priced, p};
            // ByCalc lines are priced by the calculation; both paint kinds go to paint. Every line
            // also goes to arrows, in table order.
            if (row.priced == Priced::ByCalc)
                page.measured.push_back({line.quantity, line.unitPrice, line.total});
            else
                page.paint.push_back(line);
            page.arrows.push_back(line);
        }
        for (const CountRow& row : counts_)
            if (p < pagesOf(row.count))
                page.counted.push_back({textRef(row.count, p), textRef(row.price, p), textRef(row.total, p)});
        page.finishing.reserve(finishing_.size());
        for (const FinishRow& row : finishing_)
            if (p < pagesOf(row.count)) {
                textBox(row.count, p);
                page.finishing.push_back({textRef(row.count, p), textRef(row.total, p), row.price, p});
            }
        for (const Ctl& term : sum_.terms)
            if (p < pagesOf(term))
                page.terms.push_back(textRef(term, p));
    }
}

void RoomLines::buildBoxes() {
    for (const BoxRow& row : boxes_) {
        for (int p = 0; p < pagesOf(row.box); ++p) {
            const QString name = objectName(row.box, p);
            QWidget* w = require(row.box, p);
            // A row with no edit rule and no reformatting is declared only for its initial text
            // and gets no handler.
            if (row.edit == Edit::None && !row.reformats)
                continue;
            // A label's change can only recalculate.
            if (auto* label = qobject_cast<Label*>(w); label && row.edit == Edit::CalcOnly && !row.reformats) {
                install(label->onChange, [this, p] { room_.calc(p); }, name);
                continue;
            }
            auto* box = qobject_cast<TextBox*>(w);
            if (!box)
                throw std::logic_error("room line needs a text box: " + name.toStdString());
            // The paint line whose quantity is this box, if any, is passed to validate so that it
            // can price the paint before the page is calculated.
            const QuantityLine* paint = nullptr;
            for (const QuantityLine& q : pages_[std::size_t(p)].paint)
                if (q.quantity.box == box)
                    paint = &q;
            switch (row.edit) {
            case Edit::Cost:
            case Edit::Quantity:
                install(box->onChange, [this, box, form = row.edit, p, paint] { validate(box, form, p, paint); },
                        name);
                break;
            case Edit::CalcOnly: install(box->onChange, [this, p] { room_.calc(p); }, name); break;
            case Edit::None: break;
            }
            if (row.reformats)
                install(box->onLostFocus, [this, box] { reformat(box); }, name + QStringLiteral(" leaving"));
        }
    }
}

void RoomLines::buildTicks() {
    for (const TickRow& row : ticks_)
        for (int p = 0; p < pagesOf(row.check); ++p) {
            auto* check = qobject_cast<CheckBox*>(require(row.check, p));
            if (!check)
                throw std::logic_error("tick line needs a check box: " + objectName(row.check, p).toStdString());
            // The target may be a text box or a label.
            const TextRef box = textRef(row.box, p);
            install(check->onClick,
                    [this, check, box, price = row.price, cleared = QString::fromLatin1(row.cleared), p] {
                        tick(check, box, price, cleared, p);
                    },
                    objectName(row.check, p));
        }
}

void RoomLines::buildQuantities() {
    for (int p = 0; p < room_.pages; ++p) {
        Page& page = pages_[std::size_t(p)];
        std::size_t i = 0;
        for (const QuantityRow& row : quantities_) {
            if (p >= pagesOf(row.quantity))
                continue;
            // i advances only for rows present on page p, with the same skip as findPageLines, so
            // arrows[i] is this row's line.
            const QuantityLine* line = &page.arrows[i++];
            Handler& onChange = line->unitPrice.box ? line->unitPrice.box->onChange : line->unitPrice.label->onChange;
            // A unit price the boxes table validates recalculates through its own rule.
            if (!onChange) {
                Handler calc = [this, p] { room_.calc(p); };
                if (row.priced == Priced::ByQuantityAndPrice)
                    calc = [this, line] {
                        pricePaint(*line);
                        room_.calc(line->page);
                    };
                install(onChange, std::move(calc), objectName(row.unitPrice, p));
            }
            if (row.arrows.empty())
                continue;
            auto* ud = qobject_cast<UpDown*>(require(row.arrows, p));
            if (!ud)
                throw std::logic_error("arrows needed: " + objectName(row.arrows, p).toStdString());
            install(ud->onUpClick, [this, line] { arrow(*line, +1); }, objectName(row.arrows, p));
            // Both arrow events share the same line pointer and differ only in their sign.
            install(ud->onDownClick, [this, line] { arrow(*line, -1); }, objectName(row.arrows, p));
        }
    }
}

void RoomLines::buildFinishing() {
    for (Page& page : pages_)
        for (const FinishLine& line : page.finishing) {
            const FinishLine* f = &line;
            install(line.count.box->onChange, [this, f] { finishCount(*f); }, line.count.box->objectName());
        }
}

void RoomLines::buildChoices() {
    for (std::size_t r = 0; r < choices_.size(); ++r) {
        const ChoiceRow& row = choices_[r];
        // The outer option list is indexed by page, so a row covers only as many pages as it has
        // option lists.
        for (int p = 0; p < int(row.options.size()); ++p) {
            // These calls only check the unit price and quantity controls exist with the right
            // types.
            textRef(row.unitPrice, p);
            textBox(row.quantity, p);
            for (int k = 0; k < int(row.options[std::size_t(p)].size()); ++k) {
                const QString name = row.options[std::size_t(p)][std::size_t(k)];
                auto* option = qobject_cast<OptionButton*>(window_->control(name));
                if (!option)
                    throw std::logic_error("choice line needs an option button: " + name.toStdString());
                // The handler keeps indexes instead of pointers, so it reads choices_ when
                // clicked.
                install(option->onClick, [this, r, p, k] { choose(r, p, k); }, name);
            }
        }
    }
}

void RoomLines::buildDays() {
    // A window without a days box gets no days handlers.
    if (days_.empty())
        return;
    for (int p = 0; p < pagesOf(days_); ++p) {
        Page& page = pages_[std::size_t(p)];
        TextBox* box = textBox(days_, p);
        page.days.box = box;
        install(box->onChange, [this, box] { daysChanged(box); }, objectName(days_, p));
        // On focus, the box's whole text is selected.
        install(box->onGotFocus, [box] { box->selectAllText(); }, objectName(days_, p) + QStringLiteral(" focus"));
    }
}

// ---------------------------------------------------------------- gated boxes, sums within the sum
void RoomLines::findGatesAndSubSums() {
    for (int p = 0; p < room_.pages; ++p) {
        Page& page = pages_[std::size_t(p)];
        for (const GateRow& row : gates_)
            if (row.at == GateAt::Calculation && p < pagesOf(row.check)) {
                auto* check = qobject_cast<CheckBox*>(require(row.check, p));
                if (!check)
                    throw std::logic_error("gate needs a check box: " + objectName(row.check, p).toStdString());
                page.gated.push_back({check, textRef(row.box, p), QString::fromLatin1(row.cleared),
                                      row.count.empty() ? nullptr : textBox(row.count, p)});
            }
        for (const SubSumRow& row : subSums_) {
            // Where it falls among the terms this page has.
            SubSum sub{0, {}};
            // Example: with after 3, where term 1 is a single control present only on page 0, page
            // 0 counts 3 terms before the sub-sum and page 1 counts 2.
            for (std::size_t t = 0; t < row.after && t < sum_.terms.size(); ++t)
                if (p < pagesOf(sum_.terms[t]))
                    ++sub.at;
            for (const Ctl& term : row.terms)
                if (p < pagesOf(term))
                    sub.terms.push_back(textRef(term, p));
            // Every page gets one entry per sub-sum row, even when none of its terms exist on that
            // page.
            page.subSums.push_back(std::move(sub));
        }
    }
}

void RoomLines::buildGates() {
    for (const GateRow& row : gates_) {
        if (row.at != GateAt::Change)
            continue;
        for (int p = 0; p < pagesOf(row.check); ++p) {
            auto* check = qobject_cast<CheckBox*>(require(row.check, p));
            TextBox* box = textBox(row.box, p);
            if (!check)
                throw std::logic_error("gate needs a check box: " + objectName(row.check, p).toStdString());
            const Gated gated{check, {box, nullptr}, QString::fromLatin1(row.cleared),
                              row.count.empty() ? nullptr : textBox(row.count, p)};
            // The gate stands in front of the box's own rule.
            box->onChange = [this, gated, rule = std::move(box->onChange)] { gate(gated, rule); };
        }
    }
}

// ---------------------------------------------------------------- materials and surcharges
void RoomLines::buildMaterials() {
    for (const MaterialRow& row : materials_)
        for (int p = 0; p < pagesOf(row.check); ++p) {
            auto* check = qobject_cast<CheckBox*>(require(row.check, p));
            if (!check)
                throw std::logic_error("material line needs a check box: " + objectName(row.check, p).toStdString());
            textBox(row.quantity, p);
            // Lines are pushed for every page first; no handler is installed in this loop.
            pages_[std::size_t(p)].materials.push_back({check, textRef(row.quantity, p), textRef(row.amount, p),
                                                        row.price, row.per, QString::fromLatin1(row.cleared),
                                                        row.rule, p});
        }
    // Installed once every page has its lines: the handlers keep their addresses.
    for (Page& page : pages_)
        for (const MaterialLine& line : page.materials) {
            const MaterialLine* m = &line;
            install(line.check->onClick, [this, m] { materialClick(*m); }, line.check->objectName());
            install(line.quantity.box->onChange, [this, m] { materialQuantity(*m); },
                    line.quantity.box->objectName());
        }
}

void RoomLines::buildSurcharges() {
    for (std::size_t r = 0; r < surcharges_.size(); ++r) {
        const SurchargeRow& row = surcharges_[r];
        // Each option needs its own list of price rows.
        if (row.parts.size() != row.options.size())
            throw std::logic_error("surcharge options without their prices");
        for (std::size_t k = 0; k < row.options.size(); ++k) {
            auto* option = qobject_cast<OptionButton*>(window_->control(row.options[k]));
            if (!option)
                throw std::logic_error("surcharge line needs an option button: " + row.options[k].toStdString());
            install(option->onClick, [this, r, k] { chooseSurcharged(r, int(k)); }, row.options[k]);
        }
        // The tick, the button and the amount are all looked up on page 0.
        auto* tick = qobject_cast<CheckBox*>(require(row.surcharge, 0));
        auto* button = qobject_cast<CommandButton*>(require(row.clear, 0));
        if (!tick || !button)
            throw std::logic_error("surcharge line needs a check box and a button");
        textBox(row.amount, 0);
        install(tick->onClick, [this, r] { surchargeClicked(r); }, tick->objectName());
        install(button->onClick, [this, r] { clearSurcharged(r); }, button->objectName());
    }
}

void RoomLines::buildPricingOrder() {
    // With no pricing order, no page gets an order vector.
    if (pricingOrder_.empty())
        return;
    for (int p = 0; p < room_.pages; ++p) {
        Page& page = pages_[std::size_t(p)];
        for (const Ctl& c : pricingOrder_) {
            QWidget* total = require(c, p);
            // A total matches by address, whether it is a text box or a label.
            auto same = [total](const TextRef& r) { return r.box == total || r.label == total; };
            bool found = false;
            for (std::size_t i = 0; i < page.measured.size() && !found; ++i)
                if (same(page.measured[i].total)) {
                    page.order.emplace_back(true, i);
                    found = true;
                }
            for (std::size_t i = 0; i < page.counted.size() && !found; ++i)
                if (same(page.counted[i].total)) {
                    page.order.emplace_back(false, i);
                    found = true;
                }
            if (!found)
                throw std::logic_error("pricing order names no line total: " + objectName(c, p).toStdString());
        }
        // Example: with 3 measured and 2 counted lines, a pricing order of 4 totals throws.
        if (page.order.size() != page.measured.size() + page.counted.size())
            throw std::logic_error("pricing order leaves lines out");
    }
}

} // namespace rarizarez::rooms
