// The built program on a real X server: it starts, shows its frame and
// keeps running until it is told to stop.
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest/QtTest>

class XvfbTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void mainWindowAppears() {
        if (QStandardPaths::findExecutable(QStringLiteral("xvfb-run")).isEmpty())
            QSKIP("xvfb-run is not installed");
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xwininfo")).isEmpty(),
                 "xwininfo is missing (package x11-utils)");
        QTemporaryDir home;
        QVERIFY(home.isValid());

        // Inside the server: start the program, wait up to 10 s for its
        // frame's title among the windows, check it is still running 2 s
        // later, then stop it.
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
        p.setProcessEnvironment(env);
        p.start(QStringLiteral("xvfb-run"), {QStringLiteral("-a"), QStringLiteral("sh"), QStringLiteral("-c"), script,
                                             QStringLiteral("sh"), QStringLiteral(RZ_PROGRAM)});
        QVERIFY(p.waitForStarted());
        QVERIFY2(p.waitForFinished(60000), "the program under xvfb-run did not finish");
        const QString out = QString::fromLocal8Bit(p.readAllStandardOutput());
        const QString err = QString::fromLocal8Bit(p.readAllStandardError());
        QVERIFY2(out.contains(QLatin1String("window: yes")), qPrintable(out + err));
        QVERIFY2(out.contains(QLatin1String("alive: yes")), qPrintable(out + err));
        // The first start wrote its settings into the fresh store.
        QVERIFY(QFile::exists(home.filePath(QStringLiteral("config/Rarizarez/settings.json"))));
    }
};

QTEST_GUILESS_MAIN(XvfbTest)
#include "tst_xvfb.moc"
