#pragma once
// What every room window shares with the main window: its load (placed over
// the room area, taking the unit prices handed over while it was not loaded)
// and the lines of a room whose items are not built yet.

#include "platform/platform.h"
#include "rooms/lines.h"

#include <vector>

namespace rarizarez {

// The end of a room window's load: IsNumber set, the window placed over the
// main window's room area from the anchor Form1.Shape2 (pixels of the main
// window) in twips of the frame's client area, and the hand-over taken.
void roomLoaded(Form& room);

namespace rooms {

// The grand total, the end of every room's recalculation.
void grandTotal();
// The price list's arrow step.
QString arrowStep();

// A room window whose items are not built yet: its unit-price labels (or
// boxes) recalculate it, its total shows the room as nothing, its days box
// feeds the days of work.
void placeholderLines(RoomLines& lines, const std::vector<Ctl>& prices, const char* priceInitial,
                      const std::vector<Ctl>& totals, Ctl days);

} // namespace rooms

} // namespace rarizarez
