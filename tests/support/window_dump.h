#pragma once
// Everything the user can see of the program's controls, as text: for every
// window in the program's list (each loaded by name, as code would load it)
// every named control's text or caption, value, enabled, visible and locked
// state, keyed "window.control". Tests compare two runs of the program by
// comparing their dumps.

#include <QMap>
#include <QString>
#include <QStringList>

namespace rarizarez::test {

using Dump = QMap<QString, QString>;

// Loads every window and dumps its controls, and the shared values.
Dump dumpProgram();
// The lines where two dumps differ ("key: a | b"), at most `most` of them.
QStringList differences(const Dump& a, const Dump& b, int most = 40);

} // namespace rarizarez::test
