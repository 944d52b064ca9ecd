#pragma once
// What a user does with the mouse and the keyboard, for tests that drive the
// real windows.

#include "platform/controls.h"

#include <QString>
#include <QStringList>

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
// What the user types into a box: the focus moves into it (leaving the box
// before, and an open room by a click on the main window's title), the
// text is typed over.
void type(TextBox* box, const QString& text);
// Leaves the box that has the focus for one of the property details, which
// marks the project changed. An open room holds the activation, so the user
// leaves it first by a click on its title.
void leave();
// Clicks a price arrow's up button that many times.
void up(UpDown* arrows, int times = 1);
// What the user does in a room window, step by step: "chkX" or "optX(2)"
// clicks, "txtX=12" types, "UDX+2" or "UDX-1" clicks an arrow that many
// times, "page 3" turns the window's tabbed pages to page 3.
void act(Form* w, const QStringList& steps);

} // namespace rarizarez::test
