#include "platform/fonts.h"

#include <QApplication>
#include <QStringList>

namespace rarizarez {

namespace {

struct Mapping {
    const char* designed;
    const char* installed; // first choice, then what else may stand in
    const char* fallback;
};

// Liberation Sans has Arial's metrics exactly; MS Sans Serif and Tahoma are
// a little narrower than Arial at the same size, and Liberation Sans keeps
// every designed caption inside its box. The title's display face is a
// condensed one: the narrow Liberation keeps "DINING  ROOM" inside the title
// box at 18 points bold.
constexpr Mapping kMappings[] = {
    {"Arial", "Liberation Sans", "DejaVu Sans Condensed"},
    {"MS Sans Serif", "Liberation Sans", "DejaVu Sans Condensed"},
    {"Tahoma", "Liberation Sans", "DejaVu Sans Condensed"},
    {"Mufferaw", "Liberation Sans Narrow", "DejaVu Sans Condensed"},
};

} // namespace

QFont defaultDesignFont() {
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPointSizeF(8.25);
    return f;
}

void mapDesignFonts() {
    static bool mapped = false;
    if (!mapped) {
        mapped = true;
        for (const Mapping& m : kMappings)
            QFont::insertSubstitutions(QString::fromLatin1(m.designed),
                                       {QString::fromLatin1(m.installed), QString::fromLatin1(m.fallback)});
    }
    if (qApp && QApplication::font() != defaultDesignFont())
        QApplication::setFont(defaultDesignFont());
}

} // namespace rarizarez
