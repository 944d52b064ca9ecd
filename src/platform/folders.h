#pragma once
// Where the program's own folders are: "Log.txt", "Data Files", "photo" and
// "Help" live beside the executable, in the build tree and the install tree
// alike. What must be written where that folder is read-only goes to the
// per-user data folder instead.

#include <QString>

namespace rarizarez {

// The program's folder, without a trailing separator.
QString programFolder();
// Points the program folder elsewhere (tests); an empty path restores the default.
void setProgramFolder(const QString& path);

// A path below the program folder: programPath("photo/Rarizarez.jpg").
QString programPath(const QString& relative);

// The per-user data folder, created on demand.
QString userDataFolder();

} // namespace rarizarez
