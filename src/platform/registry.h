#pragma once
// Controls of any window by window, name and index.
//
// A reference names a control the way the program's tables do: the window's
// name, the control's name and, for a member of a control array, its index.
// Resolving it goes through the window's accessor, so touching a control of
// a window that is not loaded loads it first, exactly as code that names the
// window does. Reads and writes through a reference follow the controls'
// own rules: writing a different text runs the change handler, setting a
// check box or option button runs its click handler.

#include "platform/errors.h"

#include <QString>
#include <QVariant>

#include <functional>
#include <vector>

class QObject;

namespace rarizarez {

class Form;

struct ControlRef {
    QString window;
    QString name;
    int index = -1; // -1: not an array member

    // "name" or "name(index)", the control's object name.
    QString objectName() const;
    // "window.name(index)", for messages and tests.
    QString path() const;
    bool operator==(const ControlRef& o) const = default;
};

inline ControlRef ref(const char* window, const char* name, int index = -1) {
    return {QString::fromLatin1(window), QString::fromLatin1(name), index};
}

// The properties a reference reads and writes.
enum class Prop {
    Text,    // a text box's text, a label's caption, a button's, frame's or menu item's caption
    Value,   // a check box: 0, 1, 2; an option button: -1 or 0; a menu item's check mark: -1 or 0
    Enabled, // true or false
    Visible, // the control's own visibility, whether or not its window is shown
    Locked,  // a text box that takes no typing
};

// The control, its window loaded first. Raises error 340 for an array member
// that does not exist and 424 for a window or control that does not exist.
QObject* resolve(const ControlRef& ref);
// Whether the control exists; loads its window like resolve.
bool exists(const ControlRef& ref);

QVariant get(const ControlRef& ref, Prop prop);
// Raises error 380 for a value the control can't take and 438 for a
// property it does not have.
void set(const ControlRef& ref, Prop prop, const QVariant& value);
// Writes a text, caption or value as a design value: no handler runs.
void setQuietly(const ControlRef& ref, Prop prop, const QVariant& value);

QString text(const ControlRef& ref);
void setText(const ControlRef& ref, const QString& text);
int value(const ControlRef& ref);
void setValue(const ControlRef& ref, int value);

// Runs the control's leave handler as code does: nested, with no move of the
// focus; nothing when it has none.
void runLeave(const ControlRef& ref);

// Runs steps in order. A step that raises a runtime error is abandoned and
// the next one runs; the last error is kept. Other failures are faults of
// the program and are not caught.
class StepRunner {
public:
    // Runs one step; returns whether it completed.
    bool run(const std::function<void()>& step);
    void runAll(const std::vector<std::function<void()>>& steps);
    // The last error of a failed step (number 0 while none failed).
    const ErrState& lastError() const { return last_; }
    int failures() const { return failures_; }

private:
    ErrState last_;
    int failures_ = 0;
};

} // namespace rarizarez
