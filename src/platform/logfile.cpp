/*
 * Appends lines to the program's log. The path in the program folder is tried first and the
 * per-user data folder second. appendLogBlock builds the four-line error record from the current
 * date and hands it to appendLogLines, which returns whichever path took the text.
 */
#include "platform/logfile.h"

#include "platform/folders.h"
#include "platform/ui.h"

#include <QFile>
#include <QTextStream>

namespace rarizarez {

namespace {
bool appendTo(const QString& path, const QStringList& lines) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text))
        return false;
    QTextStream out(&f);
    for (const QString& line : lines)
        out << line << '\n';
    out.flush();
    // A write that fails after a successful open also counts as failure, so the next location is
    // tried.
    return f.error() == QFile::NoError;
}
} // namespace

QString logFilePath() { return programPath(QStringLiteral("Log.txt")); }

QString appendLogLines(const QStringList& lines) {
    const QString primary = logFilePath();
    if (appendTo(primary, lines))
        return primary;
    const QString fallback = userDataFolder() + QStringLiteral("/Log.txt");
    if (appendTo(fallback, lines))
        return fallback;
    return {};
}

QString appendLogBlock(const QString& routine, int number, const QString& description) {
    const QString date = shortDateText(ui().now().date());
    return appendLogLines({routine + QStringLiteral("    "),
                           QStringLiteral("Date: ") + date + QStringLiteral("  ---Error: ") +
                               QString::number(number) + QStringLiteral("  ") + description + QStringLiteral("  "),
                           QStringLiteral("#===========================================#    "),
                           QStringLiteral("       ")});
}

} // namespace rarizarez
