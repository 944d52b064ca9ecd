#include "rooms/lines.h"

#include "platform/numbers.h"
#include "platform/ui.h"

#include <stdexcept>

namespace rarizarez::rooms {

namespace {
const QString kLineFormat = QStringLiteral("###0.00");
const QString kZero = QStringLiteral("0");

// Texts that no test guards count as nothing rather than stopping a sum.
double reading(const QString& text) { return vb::cdblOr(text, 0.0); }

// Puts "0" in place of a text the box cannot keep. The caret goes after it,
// so that what the user goes on typing follows the 0 instead of preceding it
// ("$" then "1,250" reads 1250, not 12500).
void zero(TextBox* box) {
    box->setText(kZero);
    box->setCursorPosition(int(box->text().size()));
}
} // namespace

PriceText asIs(std::function<QString()> text) {
    return [text = std::move(text)](int) { return text(); };
}

PriceText lineFormatted(std::function<QString()> text) {
    return [text = std::move(text)](int) { return vb::format(text(), kLineFormat); };
}

PriceText fixedAmount(const char* amount) {
    return [t = QString::fromLatin1(amount)](int) { return t; };
}

PriceText byIndex(std::function<QString(int)> text) { return text; }

SharedPrice shared(double Variables::*value) {
    return [value](int) -> double& { return vars().*value; };
}

RoomLines::RoomLines(QWidget* window, Room room) : window_(window), room_(std::move(room)) {}

void RoomLines::boxes(std::vector<BoxRow> rows) { boxes_.insert(boxes_.end(), rows.begin(), rows.end()); }
void RoomLines::ticks(std::vector<TickRow> rows) { ticks_.insert(ticks_.end(), rows.begin(), rows.end()); }
void RoomLines::quantities(std::vector<QuantityRow> rows) {
    quantities_.insert(quantities_.end(), rows.begin(), rows.end());
}
void RoomLines::counts(std::vector<CountRow> rows) { counts_.insert(counts_.end(), rows.begin(), rows.end()); }
void RoomLines::finishing(std::vector<FinishRow> rows) {
    finishing_.insert(finishing_.end(), rows.begin(), rows.end());
}
void RoomLines::days(Ctl box) { days_ = std::move(box); }
void RoomLines::sum(SumTable table) { sum_ = std::move(table); }

// ---------------------------------------------------------------- finding controls
QString RoomLines::objectName(const Ctl& c, int page) const {
    switch (c.map) {
    case Ctl::Single: return c.name;
    case Ctl::Fixed: return controlName(c.name, c.slot);
    default: return controlName(c.name, room_.maps.at(std::size_t(c.map)).at(std::size_t(page)) + c.slot);
    }
}

QWidget* RoomLines::find(const Ctl& c, int page) const {
    if (c.empty())
        return nullptr;
    return byName_.value(objectName(c, page));
}

QWidget* RoomLines::require(const Ctl& c, int page) const {
    QWidget* w = find(c, page);
    if (!w)
        throw std::logic_error("room line names a missing control: " + objectName(c, page).toStdString());
    return w;
}

TextRef RoomLines::ref(const Ctl& c, int page) const {
    QWidget* w = find(c, page);
    return {qobject_cast<TextBox*>(w), qobject_cast<Label*>(w)};
}

void RoomLines::install(Handler& slot, Handler handler, const QString& what) {
    // Two tables claiming the same event is a fault in the tables.
    if (slot)
        throw std::logic_error("room line handler installed twice: " + what.toStdString());
    slot = std::move(handler);
}

// ---------------------------------------------------------------- building
void RoomLines::build() {
    byName_.clear();
    for (QWidget* w : window_->findChildren<QWidget*>())
        if (!w->objectName().isEmpty())
            byName_.insert(w->objectName(), w);

    // A single control in a window of several pages belongs to page 0.
    auto pagesOf = [this](const Ctl& c) { return c.map == Ctl::Single || c.map == Ctl::Fixed ? 1 : room_.pages; };
    auto textRef = [this](const Ctl& c, int page) {
        QWidget* w = require(c, page);
        TextRef r{qobject_cast<TextBox*>(w), qobject_cast<Label*>(w)};
        if (!r)
            throw std::logic_error("room line needs a text box or label: " + objectName(c, page).toStdString());
        return r;
    };
    auto textBox = [this](const Ctl& c, int page) {
        auto* b = qobject_cast<TextBox*>(require(c, page));
        if (!b)
            throw std::logic_error("room line needs a text box: " + objectName(c, page).toStdString());
        return b;
    };

    // Initial texts first, so that no handler sees a design text.
    for (const BoxRow& row : boxes_)
        for (int p = 0; p < pagesOf(row.box); ++p) {
            TextRef r = textRef(row.box, p);
            if (r.box)
                r.box->setDesignText(QString::fromLatin1(row.initial));
            else
                r.label->setDesignCaption(QString::fromLatin1(row.initial));
        }

    // The lines of each page, found once.
    pages_.assign(std::size_t(room_.pages), Page{});
    for (int p = 0; p < room_.pages; ++p) {
        Page& page = pages_[std::size_t(p)];
        page.arrows.reserve(quantities_.size());
        for (const QuantityRow& row : quantities_) {
            if (p >= pagesOf(row.quantity))
                continue;
            textBox(row.quantity, p);
            QuantityLine line{textRef(row.quantity, p), textRef(row.unitPrice, p), textRef(row.total, p), row.price,
                              row.priced, p};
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

    for (const BoxRow& row : boxes_) {
        for (int p = 0; p < pagesOf(row.box); ++p) {
            const QString name = objectName(row.box, p);
            TextBox* box = qobject_cast<TextBox*>(require(row.box, p));
            if (row.edit == Edit::None && !row.reformats)
                continue;
            if (!box)
                throw std::logic_error("room line needs a text box: " + name.toStdString());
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
            case Edit::CalcOnly:
                install(box->onChange, [this, p] { room_.calc(p); }, name);
                break;
            case Edit::None: break;
            }
            if (row.reformats)
                install(box->onLostFocus, [this, box] { reformat(box); }, name + QStringLiteral(" leaving"));
        }
    }

    for (const TickRow& row : ticks_)
        for (int p = 0; p < pagesOf(row.check); ++p) {
            auto* check = qobject_cast<CheckBox*>(require(row.check, p));
            if (!check)
                throw std::logic_error("tick line needs a check box: " + objectName(row.check, p).toStdString());
            const TextRef box = textRef(row.box, p);
            install(check->onClick,
                    [this, check, box, price = row.price, cleared = QString::fromLatin1(row.cleared), p] {
                        tick(check, box, price, cleared, p);
                    },
                    objectName(row.check, p));
        }

    for (int p = 0; p < room_.pages; ++p) {
        Page& page = pages_[std::size_t(p)];
        std::size_t i = 0;
        for (const QuantityRow& row : quantities_) {
            if (p >= pagesOf(row.quantity))
                continue;
            const QuantityLine* line = &page.arrows[i++];
            Handler& onChange = line->unitPrice.box ? line->unitPrice.box->onChange : line->unitPrice.label->onChange;
            install(onChange, [this, p] { room_.calc(p); }, objectName(row.unitPrice, p));
            if (row.arrows.empty())
                continue;
            auto* ud = qobject_cast<UpDown*>(require(row.arrows, p));
            if (!ud)
                throw std::logic_error("arrows needed: " + objectName(row.arrows, p).toStdString());
            install(ud->onUpClick, [this, line] { arrow(*line, +1); }, objectName(row.arrows, p));
            install(ud->onDownClick, [this, line] { arrow(*line, -1); }, objectName(row.arrows, p));
        }
        for (const FinishLine& line : page.finishing) {
            const FinishLine* f = &line;
            install(line.count.box->onChange, [this, f] { finishCount(*f); }, line.count.box->objectName());
        }
        if (!days_.empty() && p < pagesOf(days_)) {
            TextBox* box = textBox(days_, p);
            page.days.box = box;
            install(box->onChange, [this, box] { daysChanged(box); }, objectName(days_, p));
            install(box->onGotFocus, [box] { box->selectAllText(); }, objectName(days_, p) + QStringLiteral(" focus"));
        }
    }
}

// ---------------------------------------------------------------- line kinds
void RoomLines::refuse(TextBox* box) {
    MsgBox(QStringLiteral("Please enter a numeric value"), vbOKOnly);
    zero(box);
}

bool RoomLines::admit(TextBox* box, const QString& text, bool number) {
    // The window's rule for the empty text decides whether it passes as "0".
    const bool emptyAsZero = !number && text.isEmpty() && room_.emptyText == EmptyText::ZeroSilent;
    vars().IsNumber = vb::flag(number || emptyAsZero);
    if (!number && !emptyAsZero) {
        refuse(box);
        return false;
    }
    if (emptyAsZero)
        zero(box);
    return true;
}

void RoomLines::validate(TextBox* box, Edit form, int page, const QuantityLine* paint) {
    const QString text = box->text();
    if (form == Edit::Cost && text == QLatin1String("$")) {
        zero(box);
        room_.calc(page);
        return;
    }
    if (!admit(box, text, vb::isNumeric(text)))
        return;
    if (paint)
        pricePaint(*paint);
    room_.calc(page);
}

void RoomLines::reformat(TextBox* box) { box->setText(vb::format(box->text(), kLineFormat)); }

void RoomLines::tick(CheckBox* check, const TextRef& box, const PriceText& price, const QString& cleared, int page) {
    box.set(check->value() == CheckBox::Checked ? price(check->index()) : cleared);
    room_.calc(page);
}

void RoomLines::pricePaint(const QuantityLine& line) {
    // Priced from the label's two-decimal caption, not the shared value.
    const double cost = reading(line.quantity.get()) * reading(line.unitPrice.get());
    line.total.set(vb::format(cost, kLineFormat));
}

void RoomLines::arrow(const QuantityLine& line, int sign) {
    if (vb::val(line.quantity.get()) < 1)
        return;
    const double step = room_.step ? reading(room_.step()) : 0.0;
    double& price = line.price(line.page);
    price = sign > 0 ? price + step : price - step;
    line.unitPrice.set(vb::format(price, kLineFormat));
    if (line.priced == Priced::ByQuantity)
        pricePaint(line);
    room_.calc(line.page);
}

void RoomLines::finishCount(const FinishLine& line) {
    const QString text = line.count.get();
    if (text.isEmpty()) {
        zero(line.count.box);
        return;
    }
    line.total.set(vb::cstr(reading(text) * reading(line.price())));
    line.total.set(vb::format(line.total.get(), kLineFormat));
    room_.calc(line.page);
}

void RoomLines::daysChanged(TextBox* box) {
    const QString text = box->text();
    const bool lonePoint = text == QLatin1String(".");
    if (!admit(box, text, vb::isNumeric(text) || lonePoint))
        return;
    if (lonePoint)
        return;
    if (room_.totalNumDays)
        room_.totalNumDays();
    if (room_.grandTotal)
        room_.grandTotal();
}

double RoomLines::daysTotal() const {
    double days = 0;
    for (const Page& page : pages_)
        if (page.days)
            days += reading(page.days.get());
    return days;
}

// ---------------------------------------------------------------- room total
void RoomLines::calculate(int page) {
    Page& lines = pages_.at(std::size_t(page));
    ++lines.calculations;
    for (const Measured& m : lines.measured) {
        const double product = reading(m.unitPrice.get()) * reading(m.quantity.get());
        // Through the plain text: the product to 15 significant digits.
        m.total.set(vb::format(vb::val(vb::cstr(product)), kLineFormat));
    }
    for (const Counted& c : lines.counted)
        c.total.set(vb::format(reading(c.price.get()) * vb::val(c.count.get()), kLineFormat));
    if (sum_.beforeSum)
        sum_.beforeSum(page);
    double total = 0;
    for (const TextRef& term : lines.terms)
        total += reading(term.get());
    Label* own = sum_.total ? sum_.total(page) : nullptr;
    if (own) {
        own->setCaption(vb::formatCurrency(total));
        if (sum_.copy)
            if (Label* copy = sum_.copy(page))
                copy->setCaption(own->caption());
    }
    if (room_.grandTotal)
        room_.grandTotal();
}

} // namespace rarizarez::rooms
