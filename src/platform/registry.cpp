/*
 * Finds a control from a window name, control name and array index, then reads or writes one of
 * its properties. Each property is handled by testing the object against a fixed order of control
 * types, and the first type that matches wins. A property the type does not carry raises
 * err::NotSupported. StepRunner runs a list of steps and keeps going after any step that raises a
 * RuntimeError.
 */
#include "platform/registry.h"

#include "platform/controls.h"
#include "platform/forms.h"

namespace rarizarez {

QString ControlRef::objectName() const { return controlName(name, index); }

// With an index of -1 only the bare name is appended, so window "Main" and name "Opt" give
// "Main.Opt".
QString ControlRef::path() const { return window + QLatin1Char('.') + objectName(); }

namespace {

// Returns null both when no window has that name and when the window has no child with that object
// name; it raises nothing, so exists can test without an error.
QObject* lookup(const ControlRef& ref) {
    Form* form = formByName(ref.window);
    return form ? form->control(ref.objectName()) : nullptr;
}

// Marked noreturn so that every value-returning dispatcher below may end in it without a return
// statement.
[[noreturn]] void unsupported() { raiseError(err::NotSupported); }

int optionValue(bool on) { return on ? -1 : 0; }

// Text boxes, labels and menu items are tested before the generic button and frame, so their own
// text or caption accessor is used whenever one of them matches.
QString textOf(QObject* o) {
    if (auto* b = qobject_cast<TextBox*>(o))
        return b->text();
    if (auto* l = qobject_cast<Label*>(o))
        return l->caption();
    if (auto* m = qobject_cast<MenuItem*>(o))
        return m->caption();
    if (auto* a = qobject_cast<QAbstractButton*>(o))
        return a->text();
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->title();
    unsupported();
}

void setTextOf(QObject* o, const QString& text) {
    if (auto* b = qobject_cast<TextBox*>(o))
        return b->setText(text);
    if (auto* l = qobject_cast<Label*>(o))
        return l->setCaption(text);
    if (auto* m = qobject_cast<MenuItem*>(o))
        return m->setCaption(text);
    if (auto* a = qobject_cast<QAbstractButton*>(o))
        return a->setText(text);
    if (auto* g = qobject_cast<QGroupBox*>(o))
        return g->setTitle(text);
    unsupported();
}

// A check box passes its own value through unchanged, while an option button or menu item turns
// its bool into the -1 or 0 flag.
int valueOf(QObject* o) {
    if (auto* c = qobject_cast<CheckBox*>(o))
        return c->value();
    if (auto* r = qobject_cast<OptionButton*>(o))
        return optionValue(r->value());
    if (auto* m = qobject_cast<MenuItem*>(o))
        return optionValue(m->checked());
    unsupported();
}

// Any nonzero value switches an option button or menu item on, so both 1 and -1 check it.
void setValueOf(QObject* o, int value) {
    if (auto* c = qobject_cast<CheckBox*>(o))
        return c->setValue(value);
    if (auto* r = qobject_cast<OptionButton*>(o))
        return r->setValue(value != 0);
    if (auto* m = qobject_cast<MenuItem*>(o))
        return m->setChecked(value != 0);
    unsupported();
}

} // namespace

// For ref ("Main", "Opt", 3) with no "Opt(3)" but an existing "Opt(0)", the prefix "Opt(" matches
// and err::ControlArrayElementMissing is raised. With index -1, or with no sibling at all,
// err::ObjectRequired is raised.
QObject* resolve(const ControlRef& ref) {
    if (QObject* o = lookup(ref))
        return o;
    // A missing member of an existing array is the array's error; anything
    // else names nothing.
    if (ref.index >= 0) {
        if (Form* form = formByName(ref.window)) {
            const QString prefix = ref.name + QLatin1Char('(');
            // Scans every descendant of the window, not only its direct children, and stops at the
            // first name that carries the prefix.
            for (QObject* o : form->findChildren<QObject*>())
                if (o->objectName().startsWith(prefix))
                    raiseError(err::ControlArrayElementMissing);
        }
    }
    raiseError(err::ObjectRequired);
}

bool exists(const ControlRef& ref) { return lookup(ref) != nullptr; }

// For Enabled and Visible, a menu item's own flag is read before the generic widget test. Visible
// uses isHidden, so a control in a window not yet shown still reads true unless it was hidden
// itself.
QVariant get(const ControlRef& ref, Prop prop) {
    QObject* o = resolve(ref);
    switch (prop) {
    case Prop::Text: return textOf(o);
    case Prop::Value: return valueOf(o);
    case Prop::Enabled:
        if (auto* m = qobject_cast<MenuItem*>(o))
            return m->enabled();
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->isEnabled();
        break;
    case Prop::Visible:
        if (auto* m = qobject_cast<MenuItem*>(o))
            return m->visible();
        if (auto* w = qobject_cast<QWidget*>(o))
            return !w->isHidden();
        break;
    case Prop::Locked:
        if (auto* b = qobject_cast<TextBox*>(o))
            return b->locked();
        break;
    }
    // Reached through a break when the object has no accessor for the property, for example Locked
    // on a label.
    unsupported();
}

void set(const ControlRef& ref, Prop prop, const QVariant& value) {
    QObject* o = resolve(ref);
    switch (prop) {
    case Prop::Text: return setTextOf(o, value.toString());
    case Prop::Value: {
        bool ok = false;
        const int v = value.toInt(&ok);
        // A QVariant holding "abc" fails the conversion and gives err::InvalidPropertyValue, while
        // "1", 1 and true all convert.
        if (!ok)
            raiseError(err::InvalidPropertyValue);
        return setValueOf(o, v);
    }
    case Prop::Enabled:
        if (auto* m = qobject_cast<MenuItem*>(o))
            return m->setEnabled(value.toBool());
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->setEnabled(value.toBool());
        break;
    case Prop::Visible:
        if (auto* m = qobject_cast<MenuItem*>(o))
            return m->setVisible(value.toBool());
        if (auto* w = qobject_cast<QWidget*>(o))
            return w->setVisible(value.toBool());
        break;
    case Prop::Locked:
        if (auto* b = qobject_cast<TextBox*>(o))
            return b->setLocked(value.toBool());
        break;
    }
    unsupported();
}

// Design setters are used only for the text of text boxes and labels and for the value of check
// boxes and option buttons. Here value.toInt() is not checked, so a non-numeric text writes 0.
void setQuietly(const ControlRef& ref, Prop prop, const QVariant& value) {
    QObject* o = resolve(ref);
    if (prop == Prop::Text) {
        if (auto* b = qobject_cast<TextBox*>(o))
            return b->setDesignText(value.toString());
        if (auto* l = qobject_cast<Label*>(o))
            return l->setDesignCaption(value.toString());
    } else if (prop == Prop::Value) {
        if (auto* c = qobject_cast<CheckBox*>(o))
            return c->setDesignValue(value.toInt());
        if (auto* r = qobject_cast<OptionButton*>(o))
            return r->setDesignValue(value.toInt() != 0);
    }
    // Everything else runs no handler anyway.
    set(ref, prop, value);
}

// These go through resolve first, so a missing control raises the same errors as get and set.
QString text(const ControlRef& ref) { return textOf(resolve(ref)); }
void setText(const ControlRef& ref, const QString& text) { setTextOf(resolve(ref), text); }
int value(const ControlRef& ref) { return valueOf(resolve(ref)); }
void setValue(const ControlRef& ref, int value) { setValueOf(resolve(ref), value); }

void runLeave(const ControlRef& ref) {
    // A control that does not carry FocusEvents raises err::NotSupported, while one that carries
    // it with no handler set does nothing.
    auto* events = dynamic_cast<FocusEvents*>(resolve(ref));
    if (!events)
        unsupported();
    if (events->onLostFocus)
        events->onLostFocus();
}

// Only RuntimeError is caught. Each failure overwrites last_ and adds one to failures_, so after
// two failures lastError holds the second.
bool StepRunner::run(const std::function<void()>& step) {
    try {
        step();
        return true;
    } catch (const RuntimeError& e) {
        last_.set(e);
        ++failures_;
        return false;
    }
}

// The return value of run is ignored, so every step runs whatever the earlier ones did.
void StepRunner::runAll(const std::vector<std::function<void()>>& steps) {
    for (const auto& step : steps)
        run(step);
}

} // namespace rarizarez
