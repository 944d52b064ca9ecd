#pragma once
// The program's log, "Log.txt" in the program folder, opened for append.
// Logging never breaks its caller: when the program folder can't be written
// the line goes to the per-user data folder, and failing that it is dropped.

#include <QString>
#include <QStringList>

namespace rarizarez {

// Appends the lines; returns the path written, or an empty text when dropped.
QString appendLogLines(const QStringList& lines);

// The four-line block: the routine's name, the date and error, the rule and a
// line of three blanks.
QString appendLogBlock(const QString& routine, int number, const QString& description);

// The path the log is written to at this moment.
QString logFilePath();

} // namespace rarizarez
