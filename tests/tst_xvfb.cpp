// The built program on a real X server: it starts, shows its frame and
// keeps running until it is told to stop; and so does the program installed
// into a folder of its own, started by its launcher from the PATH.
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

namespace {

struct Run {
    QString out;
    QString err;
};

// Inside a fresh X server: starts `command`, waits up to 10 s for the
// frame's title among the windows, checks it is still running 2 s later,
// then stops it.
Run startUnderXvfb(const QString& command, const QTemporaryDir& home, const QString& path = QString()) {
    const QString script = QStringLiteral(R"(
"$1" & pid=$!
found=no
for i in $(seq 1 100); do
  if xwininfo -root -tree | grep -q '"Rarizarez:  1.0.2"'; then found=yes; break; fi
  kill -0 $pid 2>/dev/null || break
  sleep 0.1
done
echo "window: $found"
sleep 2
if kill -0 $pid 2>/dev/null; then echo "alive: yes"; kill $pid; wait $pid; else echo "alive: no"; fi
)");
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    if (!path.isEmpty())
        env.insert(QStringLiteral("PATH"), path + QLatin1Char(':') + env.value(QStringLiteral("PATH")));
    p.setProcessEnvironment(env);
    p.start(QStringLiteral("xvfb-run"),
            {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), script, QStringLiteral("sh"), command});
    if (!p.waitForStarted() || !p.waitForFinished(60000))
        return {QString(), QStringLiteral("the program under xvfb-run did not finish")};
    return {QString::fromLocal8Bit(p.readAllStandardOutput()), QString::fromLocal8Bit(p.readAllStandardError())};
}

bool started(const Run& r) {
    return r.out.contains(QLatin1String("window: yes")) && r.out.contains(QLatin1String("alive: yes"));
}

} // namespace

class XvfbTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase() {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty(),
                 "xwininfo is missing (package x11-utils)");
    }

    void mainWindowAppears() {
        QTemporaryDir home;
        QVERIFY(home.isValid());
        const Run r = startUnderXvfb(QStringLiteral(RZ_PROGRAM), home);
        QVERIFY2(started(r), qPrintable(r.out + r.err));
        // The first start wrote its settings into the fresh store.
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("config/Rarizarez/settings.json"))));
    }

    void installedLauncherStartsTheProgram() {
        QTemporaryDir prefix;
        QVERIFY(prefix.isValid());
        QProcess install;
        install.start(QStringLiteral(RZ_CMAKE), {QStringLiteral("--install"), QStringLiteral(RZ_BUILD_DIR),
                                                 QStringLiteral("--prefix"), prefix.path()});
        QVERIFY(install.waitForFinished(60000));
        QVERIFY2(install.exitCode() == 0, install.readAllStandardError().constData());

        // The program with its folders, a launcher on the PATH, the desktop
        // entry and the icon in the standard places.
        const QFileInfo launcher(prefix.filePath(QStringLiteral("bin/rarizarez")));
        QVERIFY(launcher.isFile() && launcher.isExecutable());
        for (const char* file : {"lib/rarizarez/rarizarez", "lib/rarizarez/photo/Rarizarez.jpg",
                                 "lib/rarizarez/Help/overview.rtf", "lib/rarizarez/icons/rarizarez.png",
                                 "share/icons/hicolor/256x256/apps/rarizarez.png"})
            QVERIFY2(QFile::exists(prefix.filePath(QString::fromLatin1(file))), file);
        QFile entry(prefix.filePath(QStringLiteral("share/applications/rarizarez.desktop")));
        QVERIFY(entry.open(QIODevice::ReadOnly | QIODevice::Text));
        const QStringList lines = QString::fromUtf8(entry.readAll()).split(QLatin1Char('\n'));
        QCOMPARE(lines.first(), QStringLiteral("[Desktop Entry]"));
        for (const char* line : {"Type=Application", "Name=Rarizarez", "Exec=rarizarez", "Icon=rarizarez"})
            QVERIFY2(lines.contains(QString::fromLatin1(line)), line);

        // Started by name from a folder on the PATH that only links to the
        // launcher, as a desktop's menu would start it.
        QTemporaryDir home;
        QVERIFY(home.isValid());
        QVERIFY(QDir().mkpath(home.filePath(QStringLiteral("onpath"))));
        QVERIFY(QFile::link(launcher.filePath(), home.filePath(QStringLiteral("onpath/rarizarez"))));
        const Run r = startUnderXvfb(QStringLiteral("rarizarez"), home, home.filePath(QStringLiteral("onpath")));
        QVERIFY2(started(r), qPrintable(r.out + r.err));
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("config/Rarizarez/settings.json"))));
    }
};

QTEST_GUILESS_MAIN(XvfbTest)
#include "tst_xvfb.moc"
