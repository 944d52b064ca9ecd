#pragma once
// The hand-over of the adjustable unit prices: every write SetVariables makes
// into a room window, in order, and what a room window that loads later
// takes of them.
//
// The hand-over stores every price in the shared values and writes the rooms
// whose windows are loaded. A room window nobody has opened yet is not built
// for it: the hand-over keeps the texts its controls would show and plays
// what their change would have done to the main window (the room's total,
// still that of an untouched room, reaches its copy and the grand total; a
// refused text gets its message). When the window loads, it takes the kept
// texts and recalculates the rooms that were recalculated meanwhile, quietly,
// so that it shows exactly what it would have shown had it been loaded all
// along.

#include "platform/registry.h"

#include <QString>

#include <functional>
#include <vector>

namespace rarizarez {

class Form;

struct HandOverWrite {
    enum class OnChange {
        Recalculate,        // the room's calculation of `page`
        CheckThenRecalculate, // the numeric test; a refused text gets the message and "0"
    };
    ControlRef target;
    std::function<QString()> text; // the text written, from the shared values
    OnChange onChange;
    int page;           // the room of the window the change recalculates
    const char* design; // the control's text in a room window that loaded before any hand-over
};

// Every write of SetVariables, in order.
const std::vector<HandOverWrite>& handOverWrites();

// Stores the unit prices and writes them into the rooms (SetVariables).
void handOver();
// Gives a room window that just loaded what the hand-overs wrote meanwhile.
void takeHandOver(Form& room);
// Forgets the kept texts (the program starts again).
void resetHandOver();

} // namespace rarizarez
