// What each line kind does when its controls change.
#include "rooms/lines.h"

#include "platform/errors.h"
#include "platform/numbers.h"
#include "platform/ui.h"

#include <cmath>

namespace rarizarez::rooms {

namespace {
const QString kLineFormat = QStringLiteral("###0.00");
const QString kZero = QStringLiteral("0");

// Texts that no test guards count as nothing rather than stopping a sum.
double reading(const QString& text) { return vb::cdblOr(text, 0.0); }

// Puts "0" in place of an emptied text (or a cost's lone "$"), selected, so
// that what the user goes on typing replaces it ("$" then "1,250" reads 1250).
void zero(TextBox* box) { box->setTextSelected(kZero); }
} // namespace

void RoomLines::refuse(TextBox* box) {
    refuseNumber();
    box->replaceRefused(kZero);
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
    // A step without a reading (the price list lets a lone "." through)
    // leaves the price, its label and the lines as they are.
    const QString stepText = room_.step ? room_.step() : QString();
    if (!vb::isNumeric(stepText))
        return;
    const double step = vb::cdbl(stepText);
    double& price = line.price(line.page);
    price = sign > 0 ? price + step : price - step;
    line.unitPrice.set(vb::format(price, kLineFormat));
    if (line.priced == Priced::ByQuantity)
        pricePaint(line);
    room_.calc(line.page);
}

void RoomLines::takeShownPrices() {
    for (const Page& page : pages_)
        for (const QuantityLine& line : page.arrows) {
            if (line.price)
                line.price(line.page) = reading(line.unitPrice.get());
            // A line that shows its price already keeps its text (the
            // "$0.00" of a room without paint).
            if (line.priced == Priced::ByQuantity &&
                vb::format(reading(line.total.get()), kLineFormat) !=
                    vb::format(reading(line.quantity.get()) * reading(line.unitPrice.get()), kLineFormat))
                pricePaint(line);
        }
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

void RoomLines::priceChoice(std::size_t row, int page, int k) {
    const ChoiceRow& choice = choices_.at(row);
    const TextRef unitPrice = ref(choice.unitPrice, page);
    if (k >= 0 && k < int(choice.prices.size()) && choice.prices[std::size_t(k)])
        unitPrice.set(choice.prices[std::size_t(k)](k));
    // A unit price without a reading (a price row holding a lone ".") prices at 0.
    if (choice.price)
        choice.price(page) = reading(unitPrice.get());
    if (choice.afterPricing)
        choice.afterPricing(page);
}

void RoomLines::choose(std::size_t row, int page, int k) {
    priceChoice(row, page, k);
    if (!ref(choices_.at(row).quantity, page).get().isEmpty())
        room_.calc(page);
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
    auto priceMeasured = [](const Measured& m) {
        const double product = reading(m.unitPrice.get()) * reading(m.quantity.get());
        // Through the plain text: the product to 15 significant digits.
        m.total.set(vb::format(vb::val(vb::cstr(product)), kLineFormat));
    };
    auto priceCounted = [](const Counted& c) {
        c.total.set(vb::format(reading(c.price.get()) * vb::val(c.count.get()), kLineFormat));
    };
    if (lines.order.empty()) {
        for (const Measured& m : lines.measured)
            priceMeasured(m);
        for (const Counted& c : lines.counted)
            priceCounted(c);
    }
    for (const auto& [measured, i] : lines.order) {
        if (measured)
            priceMeasured(lines.measured[i]);
        else
            priceCounted(lines.counted[i]);
    }
    closeGates(lines);
    if (sum_.beforeSum)
        sum_.beforeSum(page);
    const double total = sumOf(lines);
    if (!lines.total)
        lines.total = totalLabel(page);
    if (Label* own = lines.total) {
        own->setCaption(vb::formatCurrency(total));
        if (!lines.copy)
            lines.copy = copyLabel(page);
        if (Label* copy = lines.copy)
            copy->setCaption(own->caption());
    }
    if (room_.grandTotal)
        room_.grandTotal();
}

// ---------------------------------------------------------------- gated boxes, sums within the sum
bool RoomLines::Gated::closed() const {
    return check->value() == CheckBox::Unchecked || (count && reading(count->text()) == 0);
}

void RoomLines::gate(const Gated& gated, const Handler& rule) {
    if (gated.closed()) {
        // Its own change finds the cleared text there and stops.
        gated.box.set(gated.cleared);
        return;
    }
    if (rule)
        rule();
}

void RoomLines::closeGates(const Page& page) {
    // Each write runs the box's change, which may calculate the page again,
    // nested; that run writes the same text and goes no further.
    for (const Gated& g : page.gated)
        if (g.closed())
            g.box.set(g.cleared);
}

double RoomLines::sumOf(const Page& page) const {
    double total = 0;
    for (std::size_t i = 0; i <= page.terms.size(); ++i) {
        for (const SubSum& sub : page.subSums)
            if (sub.at == i) {
                double part = 0;
                for (const TextRef& term : sub.terms)
                    part += reading(term.get());
                total += part;
            }
        if (i < page.terms.size())
            total += reading(page.terms[i].get());
    }
    return total;
}

// ---------------------------------------------------------------- materials and surcharges
namespace {
// A material's amount: the quantity per unit of the material, times the
// row's price; a text without a reading counts 0.
QString materialAmount(const MaterialLine& line) {
    const double units = reading(line.quantity.get()) / line.per;
    return vb::format(units * reading(line.price()), kLineFormat);
}
} // namespace

void RoomLines::materialClick(const MaterialLine& line) {
    line.amount.set(line.check->value() == CheckBox::Checked ? materialAmount(line) : line.cleared);
    room_.calc(line.page);
}

void RoomLines::materialQuantity(const MaterialLine& line) {
    TextBox* box = line.quantity.box;
    const QString text = box->text();
    switch (line.rule) {
    case MaterialQuantity::Free:
        if (text.isEmpty()) {
            zero(box);
            return;
        }
        line.amount.set(materialAmount(line));
        break;
    case MaterialQuantity::Validated:
        if (!admit(box, text, vb::isNumeric(text)))
            return;
        materialClick(line);
        break;
    case MaterialQuantity::ValidatedPriced:
        if (!admit(box, text, vb::isNumeric(text)))
            return;
        line.amount.set(materialAmount(line));
        break;
    }
    room_.calc(line.page);
}

void RoomLines::chooseSurcharged(std::size_t row, int k) {
    const SurchargeRow& s = surcharges_.at(row);
    // A price row without a reading adds nothing.
    double base = 0;
    for (const auto& part : s.parts.at(std::size_t(k)))
        base += reading(part());
    // Rows too large to add up keep the last base.
    if (!std::isfinite(base))
        raiseError(err::Overflow);
    s.base(0) = base;
    // Clearing the tick runs its click, which puts the new base into the amount.
    auto* tick = control<CheckBox>(s.surcharge, 0);
    if (tick->value() == CheckBox::Checked)
        tick->setValue(CheckBox::Unchecked);
    ref(s.amount, 0).set(vb::format(base, kLineFormat));
    room_.calc(0);
}

void RoomLines::surchargeClicked(std::size_t row) {
    const SurchargeRow& s = surcharges_.at(row);
    const TextRef amount = ref(s.amount, 0);
    if (control<CheckBox>(s.surcharge, 0)->value() == CheckBox::Checked) {
        // On whatever the amount holds, a typed one included.
        const double t = reading(amount.get());
        amount.set(vb::format(t + t * s.rate, kLineFormat));
    } else {
        amount.set(vb::format(s.base(0), kLineFormat));
    }
    room_.calc(0);
}

void RoomLines::clearSurcharged(std::size_t row) {
    const SurchargeRow& s = surcharges_.at(row);
    for (const QString& name : s.options)
        if (auto* option = qobject_cast<OptionButton*>(window_->control(name)))
            option->setValue(false);
    ref(s.amount, 0).set(QString::fromLatin1(s.cleared));
    room_.calc(0);
}

} // namespace rarizarez::rooms
