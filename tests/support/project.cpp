/*
 * Drives the File menu's project commands with the file dialog's answer set first, and reads files
 * and the program's log as bytes and lines.
 */
#include "support/project.h"

#include "app/form1.h"
#include "platform/platform.h"
#include "support/test_env.h"

#include <QFile>

namespace rarizarez::test {

void saveAs(const QString& path) {
    env().ui.answerFile(path);
    Form1().mSaveAs->trigger();
}

void save(const QString& path) {
    if (!path.isEmpty())
        env().ui.answerFile(path);
    Form1().mSave->trigger();
}

void open(const QString& path) {
    env().ui.answerFile(path);
    Form1().mOpen->trigger();
}

QByteArray fileBytes(const QString& path) {
    QFile f(path);
    // A file that cannot be opened reads as empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size())
        qFatal("cannot write %s", qPrintable(path));
}

QStringList logLines() {
    const QString text = QString::fromUtf8(fileBytes(logFilePath()));
    QStringList lines = text.split(QLatin1Char('\n'));
    // The final newline leaves an empty last piece, which is dropped: "a\nb\n" gives two lines,
    // and a missing log gives none.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

} // namespace rarizarez::test
