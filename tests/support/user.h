#pragma once
// What a user does with the mouse and the keyboard, for tests that drive the
// real windows.

#include "platform/controls.h"

#include <QString>

class QAbstractButton;

namespace rarizarez {
class Form;
}

namespace rarizarez::test {

// Clicks the main window's room tab with that caption and makes the room
// window that opens the active window; returns it (null if none opened).
Form* openRoomFromTab(const QString& caption);
// Gives a control the focus as a click or the Tab key would, and checks it
// arrived.
void focus(QWidget* control);
// Selects a box's whole text with Ctrl+A and types over it.
void retype(TextBox* box, const QString& typed);
// Clicks a check box or option button on its box, left of its caption.
void click(QAbstractButton* button);

} // namespace rarizarez::test
