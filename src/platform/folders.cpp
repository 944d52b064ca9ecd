/*
 * Resolves the program folder in a fixed order: an override set by setProgramFolder, then the
 * RARIZAREZ_HOME environment variable, then the executable's folder, each cleaned of trailing
 * separators.
 */
#include "platform/folders.h"

#include <QCoreApplication>
#include <QDir>
#include <QStandardPaths>

namespace rarizarez {

namespace {
QString g_override;
}

QString programFolder() {
    if (!g_override.isEmpty())
        return g_override;
    const QByteArray env = qgetenv("RARIZAREZ_HOME");
    if (!env.isEmpty())
        return QDir::cleanPath(QString::fromLocal8Bit(env));
    return QDir::cleanPath(QCoreApplication::applicationDirPath());
}

void setProgramFolder(const QString& path) { g_override = path.isEmpty() ? QString() : QDir::cleanPath(path); }

QString programPath(const QString& relative) { return programFolder() + QLatin1Char('/') + relative; }

QString userDataFolder() {
    QString dir = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // When Qt finds no writable data location, the home folder's .local/share stands in.
    if (dir.isEmpty())
        dir = QDir::homePath() + QStringLiteral("/.local/share");
    dir += QStringLiteral("/Rarizarez");
    QDir().mkpath(dir);
    return dir;
}

} // namespace rarizarez
