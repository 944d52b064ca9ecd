/*
 * Reads and writes project files and picks the folder the project dialogs start in, turning every
 * failure into a FileError that carries a number and the system's reason. Reading checks the name
 * first through projectFileLength, so only an existing regular file is opened, and then takes at
 * most kRecordSize bytes. Writing checks the folder, the kind of file and write access before
 * anything is opened. It then builds the new content in a QSaveFile, the record first and then
 * whatever a longer file held past the record, and only commit replaces the file.
 */
#include "project/projectfile.h"

#include "platform/folders.h"
#include "project/record.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace rarizarez::project {

namespace {

constexpr int kPathNotFound = 76;
constexpr int kPermissionDenied = 70;
constexpr int kDeviceError = 57;
// 64 KiB pieces: a long tail is copied without being held in memory all at once.
constexpr qint64 kChunk = 1 << 16;

const QString kNoFile = QStringLiteral("The file does not exist.");
const QString kNotAFile = QStringLiteral("It is not a file.");

[[noreturn]] void fail(int number, const QString& reason) {
    throw FileError(number, reason);
}

// Shared by the read and both opens of the write, so a refused open reports the same number
// whichever side failed.
int openFailure(const QFileDevice& f) {
    return f.error() == QFileDevice::PermissionsError ? kPermissionDenied : err::PathFileAccess;
}

// Copies what a longer file holds after the record, a piece at a time.
void copyTail(QFile& old, QSaveFile& out) {
    // The tail begins right after the record; copyTail runs only when the file is longer than
    // kRecordSize.
    if (!old.seek(kRecordSize))
        fail(kDeviceError, old.errorString());
    for (;;) {
        const QByteArray chunk = old.read(kChunk);
        if (old.error() != QFileDevice::NoError)
            fail(kDeviceError, old.errorString());
        // An empty piece with no error marks the end of the file.
        if (chunk.isEmpty())
            return;
        if (out.write(chunk) != chunk.size())
            fail(kDeviceError, out.errorString());
    }
}

} // namespace

qint64 projectFileLength(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists())
        fail(err::FileNotFound, kNoFile);
    // Only a regular file is read: a folder, a device or a pipe could hang
    // the program or never end.
    if (!info.isFile())
        fail(err::PathFileAccess, kNotAFile);
    return info.size();
}

QByteArray readProjectFile(const QString& path) {
    // Called only for its checks: a missing name or a folder throws here before QFile is opened,
    // and the length is dropped.
    projectFileLength(path);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        fail(openFailure(f), f.errorString());
    // A file shorter than the record yields fewer bytes, which is no failure here.
    QByteArray record = f.read(kRecordSize);
    if (f.error() != QFileDevice::NoError)
        fail(kDeviceError, f.errorString());
    return record;
}

void writeProjectFile(const QString& path, const QByteArray& record) {
    const QFileInfo target(path);
    if (!target.absoluteDir().exists())
        fail(kPathNotFound, QStringLiteral("The folder does not exist."));
    if (target.exists() && !target.isFile())
        fail(err::PathFileAccess, kNotAFile);
    if (target.exists() && !target.isWritable())
        fail(kPermissionDenied, QStringLiteral("The file is read-only."));

    QFile old(path);
    // Only a file longer than the record has a tail to keep: a 7000-byte file keeps its last 380
    // bytes after the new 6620.
    const bool longer = target.exists() && target.size() > kRecordSize;
    if (longer && !old.open(QIODevice::ReadOnly))
        fail(openFailure(old), old.errorString());
    QSaveFile out(path);
    if (!out.open(QIODevice::WriteOnly))
        fail(openFailure(out), out.errorString());
    // Without this the temporary file's own permissions would pass to the replaced file.
    if (target.exists())
        out.setPermissions(target.permissions());
    if (out.write(record) != record.size())
        fail(kDeviceError, out.errorString());
    if (longer)
        copyTail(old, out);
    // Nothing replaces the file before this point; any earlier throw leaves the QSaveFile
    // uncommitted, so the old file stays.
    if (!out.commit())
        fail(err::PathFileAccess, out.errorString());
}

QString projectFolder() {
    const QFileInfo own(programPath(QStringLiteral("Data Files")));
    if (own.isDir() && own.isWritable())
        return own.absoluteFilePath();
    // With no documents location the home folder takes its place.
    QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (documents.isEmpty())
        documents = QDir::homePath();
    const QString folder = documents + QStringLiteral("/Data Files");
    QDir().mkpath(folder);
    return folder;
}

} // namespace rarizarez::project
