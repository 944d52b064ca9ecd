#pragma once
// Project files on disk: reading a record without ever creating or changing
// a file, writing one so that a failure never leaves a broken file, and the
// folder the file dialogs start in.

#include "platform/errors.h"

#include <QByteArray>
#include <QString>

namespace rarizarez::project {

// A file that could not be read or written: the classic number and
// description, and the system's own reason for the user.
class FileError : public RuntimeError {
  public:
    FileError(int number, QString reason) : RuntimeError(number), reason_(std::move(reason)) {}
    const QString& reason() const { return reason_; }

  private:
    QString reason_;
};

// The length of the file; raises FileError for a name that names no regular file.
qint64 projectFileLength(const QString& path);

// At most the record's size from the start of the file, opened for reading
// only; raises FileError when the file cannot be read.
QByteArray readProjectFile(const QString& path);

// Writes the record at the start of the file, keeping whatever a longer file
// holds after it and the file's permissions. The new content goes to a
// temporary file beside it, which replaces the file only once complete; on
// any failure the file is left as it was and FileError is raised.
void writeProjectFile(const QString& path, const QByteArray& record);

// The folder the project dialogs start in: the program's "Data Files" when it
// exists and can be written, else "Data Files" in the user's documents,
// created when needed.
QString projectFolder();

} // namespace rarizarez::project
