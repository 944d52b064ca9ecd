#pragma once
// The program's version, shown in the frame's caption and the About window.

#include <QString>

namespace rarizarez {

inline constexpr int kVersionMajor = 1;
inline constexpr int kVersionMinor = 0;
inline constexpr int kVersionRevision = 2;

// "1.0.2"
inline QString versionText() {
    return QStringLiteral("%1.%2.%3").arg(kVersionMajor).arg(kVersionMinor).arg(kVersionRevision);
}

// The product's web site: the Help menu opens its pages, the report prints it.
inline QString productSite() { return QStringLiteral("https://www.rarizarez.example.com"); }

} // namespace rarizarez
