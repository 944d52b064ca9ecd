// The per-user settings store.
#include "platform/settings.h"
#include "support/test_env.h"

#include <QFile>

using namespace rarizarez;

class SettingsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Each slot starts from a wiped test environment, so no slot sees values saved by another.
    void init() { test::env().wipe(); }

    void namesIgnoreCaseAndKeepSpelling() {
        SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("prices"), QStringLiteral("Contingency %"),
                    QStringLiteral("10"));
        // Application, section and key names are all matched without regard to case.
        QCOMPARE(GetSetting(QStringLiteral("RARIZAREZ"), QStringLiteral("Prices"), QStringLiteral("contingency %"),
                            QStringLiteral("x")),
                 QStringLiteral("10"));
        // Saving under differently cased names overwrites the same entry, so 12 replaces 10.
        SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("PRICES"), QStringLiteral("CONTINGENCY %"),
                    QStringLiteral("12"));
        QCOMPARE(GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Prices"), QStringLiteral("Contingency %"),
                            QString()),
                 QStringLiteral("12"));
        SettingsStore::reload();
        // The file on disk is then read directly rather than through GetSetting.
        QFile f(SettingsStore::filePath());
        QVERIFY(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        // Only the spelling from the first save is written, quoted as a string, and no uppercase
        // form appears.
        QVERIFY(bytes.contains("\"Contingency %\""));
        QVERIFY(!bytes.contains("CONTINGENCY"));
    }

    void awkwardKeysAreOneKey() {
        // A slash is part of the key, not a separator between levels.
        SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Prices"), QStringLiteral("A/C"), QStringLiteral("2500"));
        SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Prices"), QStringLiteral("Floor (Tile).x"),
                    QStringLiteral("3"));
        QCOMPARE(GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Prices"), QStringLiteral("a/c"), QString()),
                 QStringLiteral("2500"));
        // "A" alone is a different key, so the supplied default "none" comes back.
        QCOMPARE(GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Prices"), QStringLiteral("A"), QStringLiteral("none")),
                 QStringLiteral("none"));
        // Parentheses and a dot in a key are also kept as plain characters.
        QCOMPARE(GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Prices"), QStringLiteral("floor (tile).x"), QString()),
                 QStringLiteral("3"));
    }

    void valuesSurviveANewStore() {
        {
            // Both saves happen inside the batch, and once its scope closes a reload from disk
            // still returns them.
            SettingsBatch batch;
            SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("RunOnce"), QStringLiteral("2"));
            SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("PrintPic"), QStringLiteral("True"));
        }
        SettingsStore::reload();
        QCOMPARE(GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("settings"), QStringLiteral("runonce"), QStringLiteral("0")),
                 QStringLiteral("2"));
        // A key that was never saved returns the default passed in.
        QCOMPARE(GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("Missing"), QStringLiteral("1")),
                 QStringLiteral("1"));
    }

    void damagedFileReadsAsDefaults_data() {
        QTest::addColumn<QByteArray>("content");
        // The explicit length 13 keeps the leading zero byte, which would otherwise end the
        // literal.
        QTest::newRow("garbage") << QByteArray("\x00\xff{{{not json", 13);
        QTest::newRow("wrong shape") << QByteArray("{\"a\": 1}");
        // Valid JSON whose fields hold the wrong types: a number for a name and non-string entries
        // under keys.
        QTest::newRow("wrong types") << QByteArray("[{\"name\": 5, \"sections\": [{\"keys\": [[1, 2], \"x\"]}]}]");
        QTest::newRow("empty") << QByteArray();
    }
    void damagedFileReadsAsDefaults() {
        QFETCH(QByteArray, content);
        // mkpath creates the settings folder, doing nothing if it already exists, so the damaged
        // file can be written.
        QDir().mkpath(QFileInfo(SettingsStore::filePath()).absolutePath());
        QFile f(SettingsStore::filePath());
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(content);
        f.close();
        SettingsStore::reload();
        // A damaged file reads as if empty, so the default comes back.
        QCOMPARE(GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("RunOnce"), QStringLiteral("0")),
                 QStringLiteral("0"));
        // Saving over the damaged file must leave content that a reload reads back.
        SaveSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("RunOnce"), QStringLiteral("2"));
        SettingsStore::reload();
        QCOMPARE(GetSetting(QStringLiteral("Rarizarez"), QStringLiteral("Settings"), QStringLiteral("RunOnce"), QStringLiteral("0")),
                 QStringLiteral("2"));
    }

    void storeFollowsConfigHome() {
        // The store file lies under the test environment's config home.
        QVERIFY(SettingsStore::filePath().startsWith(test::env().configHome()));
    }
};

RZ_TEST_MAIN(SettingsTest)
#include "tst_settings.moc"
