#pragma once
// The File menu's project commands as the user runs them, with the file
// dialog answered, and the files and log they leave.

#include <QByteArray>
#include <QString>
#include <QStringList>

namespace rarizarez::test {

// File > Save As, the dialog answering `path`.
void saveAs(const QString& path);
// File > Save; a dialog, if one shows, answers `path`.
void save(const QString& path = QString());
// File > Open, the dialog answering `path`.
void open(const QString& path);

QByteArray fileBytes(const QString& path);
void writeFile(const QString& path, const QByteArray& bytes);

// The lines of the program's log.
QStringList logLines();

} // namespace rarizarez::test
