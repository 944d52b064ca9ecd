#pragma once
// The faces the windows were drawn in ("MS Sans Serif", "Arial", "Tahoma"
// and the room title's "Mufferaw") are rarely installed here, and the face a
// system falls back to is much wider: captions would be cut. Each is mapped
// once, at start-up, to an installed face of the same or narrower metrics,
// keeping the designed point sizes, and the windows' default face becomes
// the one they were designed in.

#include <QFont>

namespace rarizarez {

// Installs the mappings and makes "MS Sans Serif" 8.25 pt the application's
// font. Cheap, and harmless when called again.
void mapDesignFonts();

// The windows' default font: "MS Sans Serif", 8.25 pt.
QFont defaultDesignFont();

} // namespace rarizarez
