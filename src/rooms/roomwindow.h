#pragma once
// What every room window shares with the main window: its place over the
// room area, its days box, and the hand-over of its total.

#include "platform/platform.h"

#include <functional>

namespace rarizarez {

// Places a room window over the main window's room area, from the anchor
// Form1.Shape2 (pixels of the main window) to twips of the frame's client area.
void placeRoomWindow(Form& room);

// The change of a room's days box: a refused text shows the message and
// becomes "0"; a lone "." waits for its digits; a number runs
// `totalNumDays` and then the grand total.
void daysBoxChange(TextBox* box, const std::function<void()>& totalNumDays);

// A room's days or amount as a number: a text without a strict reading
// (such as a lone ".") counts as 0.
double roomAmount(const QString& text);

// Shows a room total in the room's own label in the currency format, copies
// it to the main window's label and runs the grand total.
void reportRoomTotal(double total, Label* own, Label* copyOnForm1);

} // namespace rarizarez
