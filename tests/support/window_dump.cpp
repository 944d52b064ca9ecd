/*
 * Turns the program's visible state into a flat map of text. dumpProgram() walks the window names
 * and loads each form by name. Each named child that belongs to that form, and not to a window
 * nested under it, gets a one-line state from state(), and the first state stored under a key is
 * kept. dumpValues() then adds the shared Variables, each formatted by vb::cstr. differences()
 * compares two such maps over the union of their keys.
 */
#include "support/window_dump.h"

#include "app/variables.h"
#include "platform/platform.h"

#include <QGroupBox>
#include <QTabBar>

namespace rarizarez::test {

namespace {

// Gives the empty text for an enabled, visible control, so most lines end with the value. A
// control that is both disabled and hidden gets " disabled hidden".
QString flags(bool enabled, bool visible) {
    return QStringLiteral("%1%2").arg(enabled ? QString() : QStringLiteral(" disabled"),
                                      visible ? QString() : QStringLiteral(" hidden"));
}

// One control's state, or the empty text for an object that is not a control.
QString state(QObject* o) {
    // Menu items are tested before the widget cast, and their enabled and visible flags come from
    // the item itself.
    if (auto* m = qobject_cast<MenuItem*>(o))
        return QStringLiteral("menu '%1' %2%3").arg(m->caption()).arg(m->checked()).arg(flags(m->enabled(), m->visible()));
    auto* w = qobject_cast<QWidget*>(o);
    if (!w)
        return {};
    // !isHidden() is used rather than isVisible(): a control counts as shown unless it is hidden
    // itself, even while its window is off screen. So a dump of unshown windows still tells shown
    // controls from hidden ones.
    const QString f = flags(w->isEnabled(), !w->isHidden());
    if (auto* b = qobject_cast<TextBox*>(w))
        return QStringLiteral("text '%1'%2%3").arg(b->text(), b->locked() ? QStringLiteral(" locked") : QString(), f);
    if (auto* l = qobject_cast<Label*>(w))
        return QStringLiteral("caption '%1'%2").arg(l->caption(), f);
    if (auto* c = qobject_cast<CheckBox*>(w))
        return QStringLiteral("check '%1' %2%3").arg(c->text()).arg(c->value()).arg(f);
    if (auto* r = qobject_cast<OptionButton*>(w))
        return QStringLiteral("option '%1' %2%3").arg(r->text()).arg(r->value()).arg(f);
    if (auto* c = qobject_cast<CommandButton*>(w))
        return QStringLiteral("button '%1'%2").arg(c->text(), f);
    if (auto* g = qobject_cast<QGroupBox*>(w))
        return QStringLiteral("frame '%1'%2").arg(g->title(), f);
    if (auto* t = qobject_cast<TabStrip*>(w))
        return QStringLiteral("tabs %1%2").arg(t->currentIndex()).arg(f);
    if (auto* p = qobject_cast<TabbedPages*>(w))
        return QStringLiteral("pages %1%2").arg(p->currentIndex()).arg(f);
    // Only the picture's size is recorded, not its pixels, so two pictures of the same size
    // compare equal.
    if (auto* p = qobject_cast<PictureBox*>(w))
        return QStringLiteral("picture %1x%2%3").arg(p->picture().width()).arg(p->picture().height()).arg(f);
    return {};
}

void dumpValues(Dump& out) {
    const Variables& v = vars();
    // Keys are "Variables." plus the field's name. putAll numbers the elements from 0, so the
    // first bedroom floor price is "Variables.BRFloorPrice(0)".
    auto put = [&out](const char* name, double value) { out.insert(QStringLiteral("Variables.") + QLatin1String(name), vb::cstr(value)); };
    auto putAll = [&out](const char* name, const auto& values) {
        for (std::size_t i = 0; i < values.size(); ++i)
            out.insert(QStringLiteral("Variables.%1(%2)").arg(QLatin1String(name)).arg(i), vb::cstr(values[i]));
    };
// #x turns the member name into the key text, so each key always matches the field it reads.
#define RZ_PUT(x) put(#x, v.x)
    RZ_PUT(UseContingency); RZ_PUT(UsePrepay); RZ_PUT(ContingencyRate);
    RZ_PUT(KitchenDays); RZ_PUT(BathDays); RZ_PUT(BedroomDays); RZ_PUT(LivingRoomDays); RZ_PUT(DiningDays);
    RZ_PUT(DenDays); RZ_PUT(ExteriorDays); RZ_PUT(MiscDays); RZ_PUT(BasementDays); RZ_PUT(RecRoomDays);
    RZ_PUT(KitFloorPrice); RZ_PUT(KitCabDoorPrice); RZ_PUT(KitCabDrawerPrice); RZ_PUT(KitPaintPrice);
    RZ_PUT(KitBaseboardPrice); RZ_PUT(KitCrownPrice); RZ_PUT(KitChairPrice);
    RZ_PUT(LRFloorPrice); RZ_PUT(LRPaintPrice); RZ_PUT(LRBaseboardPrice); RZ_PUT(LRCrownPrice); RZ_PUT(LRChairPrice);
    RZ_PUT(DRFloorPrice); RZ_PUT(DRPaintPrice); RZ_PUT(DRBaseboardPrice); RZ_PUT(DRCrownPrice); RZ_PUT(DRChairPrice);
    RZ_PUT(DenFloorPrice); RZ_PUT(DenPaintPrice); RZ_PUT(DenBaseboardPrice); RZ_PUT(DenCrownPrice); RZ_PUT(DenChairPrice);
    RZ_PUT(RecFloorPrice); RZ_PUT(RecPaintPrice); RZ_PUT(RecBaseboardPrice); RZ_PUT(RecCrownPrice); RZ_PUT(RecChairPrice);
    RZ_PUT(BasePaintPrice); RZ_PUT(BaseBaseboardPrice); RZ_PUT(BaseCrownPrice); RZ_PUT(BaseChairPrice);
    RZ_PUT(ExtSodPrice); RZ_PUT(ExtPaintPrice); RZ_PUT(SidingPrice); RZ_PUT(GarageDoorPrice); RZ_PUT(PrintPicture); RZ_PUT(PrintCopies);
#undef RZ_PUT
    putAll("BathPaintPrice", v.BathPaintPrice);
    putAll("BathBaseboardPrice", v.BathBaseboardPrice);
    putAll("BathCrownPrice", v.BathCrownPrice);
    putAll("BathChairPrice", v.BathChairPrice);
    putAll("BRFloorPrice", v.BRFloorPrice);
    putAll("BRPaintPrice", v.BRPaintPrice);
    putAll("BRBaseboardPrice", v.BRBaseboardPrice);
    putAll("BRCrownPrice", v.BRCrownPrice);
    putAll("BRChairPrice", v.BRChairPrice);
    // The three text values go in as they are, without number formatting.
    out.insert(QStringLiteral("Variables.PicturePath"), v.PicturePath);
    out.insert(QStringLiteral("Variables.PictureFileName"), v.PictureFileName);
    out.insert(QStringLiteral("Variables.ProjectFileName"), v.ProjectFileName);
}

// The window a control belongs to: the nearest window above it (the frame
// holds the other windows' controls too, below their windows).
Form* ownerOf(QObject* o) {
    // The walk starts at the parent and stops at the nearest Form. A control inside a window
    // nested under the frame therefore has that window as its owner, and the frame's pass skips
    // it.
    for (QObject* p = o->parent(); p; p = p->parent())
        if (auto* f = qobject_cast<Form*>(p))
            return f;
    return nullptr;
}

} // namespace

Dump dumpProgram() {
    Dump out;
    for (const QString& name : windowNames()) {
        Form* form = formByName(name);
        if (!form)
            continue;
        out.insert(name + QStringLiteral(".caption"), form->caption());
        for (QObject* o : form->findChildren<QObject*>()) {
            const QString key = o->objectName();
            // Names that are empty, hold a dot or start with "qt_" are skipped, as are controls
            // owned by another window.
            if (key.isEmpty() || key.contains(QLatin1Char('.')) || key.startsWith(QLatin1String("qt_")) ||
                ownerOf(o) != form)
                continue;
            const QString s = state(o);
            // When two children share a name, the first one with a state, in findChildren's order,
            // keeps the key.
            if (!s.isEmpty() && !out.contains(name + QLatin1Char('.') + key))
                out.insert(name + QLatin1Char('.') + key, s);
        }
    }
    dumpValues(out);
    return out;
}

QStringList differences(const Dump& a, const Dump& b, int most) {
    QStringList out;
    // Keys come in two runs: a's keys in sorted order, then b's keys that a lacks. For example, a
    // {x} and b {x, y} are walked as x, y.
    QStringList keys = a.keys();
    for (const QString& k : b.keys())
        if (!a.contains(k))
            keys << k;
    for (const QString& k : keys) {
        if (a.value(k, QStringLiteral("<none>")) != b.value(k, QStringLiteral("<none>")))
            out << QStringLiteral("%1: %2 | %3").arg(k, a.value(k, QStringLiteral("<none>")), b.value(k, QStringLiteral("<none>")));
        // The count is checked after each key, so with a limit of 40 the 40th difference ends the
        // loop.
        if (out.size() >= most)
            break;
    }
    return out;
}

} // namespace rarizarez::test
