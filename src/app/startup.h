#pragma once
// Everything main() does before the event loop, so tests start the real
// program in-process.

#include <QString>

namespace rarizarez {

// Starts the program: the frame and everything its start-up shows. A program
// that ended earlier in this process is cleared away first.
void startUp();

// Whether the program is running (started and not ended).
bool isRunning();

// The program's icon, shipped beside it in "icons".
QString programIconPath();

} // namespace rarizarez
