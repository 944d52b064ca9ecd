#pragma once
// Every window of the program, listed once by the name it carries, so that
// any window is reached by name (formByName) exactly as through its accessor.

namespace rarizarez {

void registerWindows();

} // namespace rarizarez
