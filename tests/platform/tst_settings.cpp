// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The settings module: each declared key's default and round trip, the file's
// place under the user's configuration folder, and the one-time move of the
// best times from the file the game used before.

#include "platform/UserSettings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QtTest>

class TestSettings : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    QByteArray m_savedConfigHome;

    QString config() const { return dir.filePath(QStringLiteral("config")); }

private slots:
    void initTestCase()
    {
        QVERIFY(dir.isValid());
        m_savedConfigHome = qgetenv("XDG_CONFIG_HOME");
        // The real folder lookup, pointed at the test's own folder.
        QStandardPaths::setTestModeEnabled(false);
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(config()));
    }
    void init()
    {
        QDir(config()).removeRecursively();
        setUserSettingsFile(QString()); // the usual place: here, under config()
    }
    void cleanupTestCase()
    {
        if (m_savedConfigHome.isNull())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", m_savedConfigHome);
    }

    void theFileLivesInTheConfigurationFolder()
    {
        QCOMPARE(Settings::filePath(), config() + QStringLiteral("/murkhollow/murkhollow.conf"));
        QCOMPARE(Settings::oldFilePath(), config() + QStringLiteral("/Murkhollow/Murkhollow 2.conf"));
        QVERIFY(Settings::setValue(Settings::Muted, true));
        QSettings written(Settings::filePath(), QSettings::IniFormat);
        QCOMPARE(written.value(QStringLiteral("sound/muted")).toBool(), true);
    }

    // Every declared key reads as its default while unset or unreadable, and
    // gives back what was stored, from a fresh reading of the file.
    void declaredKeys()
    {
        QCOMPARE(Settings::value(Settings::Muted), false);
        QCOMPARE(Settings::value(Settings::FullScreen), true); // the game starts full screen
        QCOMPARE(Settings::value(Settings::RecentFiles), QStringList());
        QCOMPARE(Settings::value(Settings::DesignerTool), QString());
        QCOMPARE(Settings::value(Settings::Volume), 100);
        QCOMPARE(Settings::value(Settings::PauseOnFocusLoss), true);
        QCOMPARE(Settings::value(Settings::Gamepad), true);
        QCOMPARE(Settings::value(Settings::Language), QString());
        QCOMPARE(Settings::value(Settings::KeysWalkUp), QStringList({"Up", "W"}));
        QCOMPARE(Settings::value(Settings::KeysPause), QStringList{"P"});
        QCOMPARE(Settings::value(Settings::LevelsCompleted), 0);
        QCOMPARE(Settings::value(Settings::Catches), 0);
        QCOMPARE(Settings::value(Settings::PlayedMs), 0);
        QCOMPARE(Settings::value(Settings::HowToPlayShown), false);

        const QStringList recent{QStringLiteral("/levels/a b.mzl"), QStringLiteral("/levels/c,d.mzl")};
        QVERIFY(Settings::setValue(Settings::Muted, true));
        QVERIFY(Settings::setValue(Settings::FullScreen, true));
        QVERIFY(Settings::setValue(Settings::RecentFiles, recent));
        QVERIFY(Settings::setValue(Settings::DesignerTool, QStringLiteral("room")));
        QVERIFY(Settings::setValue(Settings::PlayedMs, qint64(5) << 40)); // past 32 bits
        QVERIFY(Settings::setValue(Settings::HowToPlayShown, true));
        QCOMPARE(Settings::value(Settings::Muted), true);
        QCOMPARE(Settings::value(Settings::FullScreen), true);
        QCOMPARE(Settings::value(Settings::RecentFiles), recent);
        QCOMPARE(Settings::value(Settings::DesignerTool), QStringLiteral("room"));
        QCOMPARE(Settings::value(Settings::PlayedMs), qint64(5) << 40);
        QCOMPARE(Settings::value(Settings::HowToPlayShown), true);
        // The old string-keyed calls see the same values.
        QCOMPARE(readUserSetting(QStringLiteral("designer/tool")).toString(), QStringLiteral("room"));
        QVERIFY(writeUserSetting(QStringLiteral("view/fullScreen"), false));
        QCOMPARE(Settings::value(Settings::FullScreen), false);
    }

    // What a hand-edited file holds, read from the file as the next start
    // reads it: a value of the key's type is that value; one that does not
    // convert is as good as none, so the key's default.
    void valuesReadFromTheFile_data()
    {
        QTest::addColumn<QByteArray>("volumeText");
        QTest::addColumn<QByteArray>("pauseText");
        QTest::addColumn<int>("volume");
        QTest::addColumn<QStringList>("pauseKeys");
        QTest::newRow("a number and one key") << QByteArray("35") << QByteArray("Home") << 35 << QStringList{"Home"};
        QTest::newRow("two keys, one a comma")
            << QByteArray("0") << QByteArray("P, \",\"") << 0 << QStringList({"P", ","});
        QTest::newRow("not a number, no key")
            << QByteArray("loud") << QByteArray("@Invalid()") << 100 << QStringList{"P"};
    }
    void valuesReadFromTheFile()
    {
        QFETCH(QByteArray, volumeText);
        QFETCH(QByteArray, pauseText);
        QFETCH(int, volume);
        QFETCH(QStringList, pauseKeys);
        QVERIFY(QDir().mkpath(QFileInfo(Settings::filePath()).path()));
        QFile file(Settings::filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("[sound]\nvolume=" + volumeText + "\n[keys]\npause=" + pauseText + "\n");
        file.close();
        QCOMPARE(Settings::value(Settings::Volume), volume);
        QCOMPARE(Settings::value(Settings::KeysPause), pauseKeys);
    }

    // The best times of the old file come over once: entries the new file
    // already holds win, the old file stays as it was, and what is added to
    // it later is not moved again.
    void oldBestTimesMoveOnce()
    {
        QVERIFY(QDir().mkpath(config() + QStringLiteral("/Murkhollow")));
        {
            QSettings old(Settings::oldFilePath(), QSettings::IniFormat);
            old.setValue(QStringLiteral("BestTimes/a.mzl 0011223344556677"), 41000);
            old.setValue(QStringLiteral("BestTimes/b c.mzl 8899aabbccddeeff"), 52000);
            old.setValue(QStringLiteral("other/key"), 1);
        }
        {
            QVERIFY(QDir().mkpath(config() + QStringLiteral("/murkhollow")));
            QSettings fresh(Settings::filePath(), QSettings::IniFormat);
            fresh.setValue(QStringLiteral("BestTimes/a.mzl 0011223344556677"), 39000);
        }
        const QHash<QString, QVariant> times = Settings::group(QStringLiteral("BestTimes"));
        QCOMPARE(times.size(), 2);
        QCOMPARE(times.value(QStringLiteral("a.mzl 0011223344556677")).toLongLong(), 39000);
        QCOMPARE(times.value(QStringLiteral("b c.mzl 8899aabbccddeeff")).toLongLong(), 52000);
        QVERIFY(!readUserSetting(QStringLiteral("other/key")).isValid()); // only best times move
        {
            QSettings old(Settings::oldFilePath(), QSettings::IniFormat);
            QCOMPARE(old.value(QStringLiteral("BestTimes/b c.mzl 8899aabbccddeeff")).toLongLong(), 52000);
            old.setValue(QStringLiteral("BestTimes/late.mzl 0000000000000000"), 1000);
        }

        setUserSettingsFile(QString()); // as a new run of the program
        QCOMPARE(Settings::group(QStringLiteral("BestTimes")).size(), 2);
    }

    // No old file: nothing to move, and the move is not tried again when one
    // turns up later.
    void nothingToMove()
    {
        QVERIFY(Settings::group(QStringLiteral("BestTimes")).isEmpty());
        QVERIFY(QDir().mkpath(config() + QStringLiteral("/Murkhollow")));
        QSettings(Settings::oldFilePath(), QSettings::IniFormat)
            .setValue(QStringLiteral("BestTimes/a.mzl 0011223344556677"), 41000);
        setUserSettingsFile(QString());
        QVERIFY(Settings::group(QStringLiteral("BestTimes")).isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestSettings)
#include "tst_settings.moc"
