// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The player's records: each level's five best times with their dates, in
// order, read back by another process; a level file that changed starts
// afresh; a best time kept before there were records carries over, undated;
// totals; a settings file damaged by hand, or one that cannot be written.

#include "LongerWords.h"
#include "TestSupport.h"

#include "game/BestTimes.h"
#include "game/Records.h"
#include "game/RecordsForm.h"
#include "platform/AppPaths.h"
#include "platform/Clock.h"
#include "platform/UserSettings.h"
#include "platform/testing/RecordingPictures.h"
#include "state/LevelFile.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QHeaderView>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSettings>
#include <QTreeWidget>
#include <QtTest>
#include <cstdio>
#include <cstring>
#include <limits>

namespace {
QDateTime day(int n)
{
    return QDateTime(QDate(2026, 5, n), QTime(20, 15, 30), Qt::UTC);
}

// "<ms> <date or ->" per kept time, fastest first.
QStringList described(const Records::Times &times)
{
    QStringList out;
    for (const Records::Time &time : times)
        out << QString::number(time.ms) + QLatin1Char(' ')
                   + (time.when.isValid() ? time.when.toString(Qt::ISODate) : QStringLiteral("-"));
    return out;
}

// Run as "--child <settings file> <level file>": prints what a new run of
// the program reads of that level's records and of the totals.
int runChild(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    setUserSettingsFile(QString::fromLocal8Bit(argv[2]));
    QStringList lines = described(Records::of(levelKeyOfFile(QString::fromLocal8Bit(argv[3]))));
    const Records::Totals totals = Records::totals();
    lines << QStringLiteral("totals %1 %2 %3").arg(totals.levelsCompleted).arg(totals.catches).arg(totals.playedMs);
    std::fputs(lines.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    return 0;
}
} // namespace

class TestRecords : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    RecordingPictures pictures;

    QString ini() const { return dir.path() + QStringLiteral("/settings.ini"); }
    QString levels() const { return dir.path() + QStringLiteral("/Resources/Levels"); }
    QString level(const QString &name) const { return levels() + QLatin1Char('/') + name; }
    QStringList recordEntries() const
    {
        QSettings settings(ini(), QSettings::IniFormat);
        settings.beginGroup(QLatin1String(Settings::RecordsGroup));
        return settings.childKeys();
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        QVERIFY(dir.isValid());
        setAppDir(dir.path());
        setPictureLoader(&pictures);
        QStandardPaths::setTestModeEnabled(true);
    }
    void init()
    {
        QDir(levels()).removeRecursively();
        QVERIFY(QDir().mkpath(levels()));
        QVERIFY(writeBorderedLevel(level(QStringLiteral("cellar.mzl")), 12));
        QFile::remove(ini());
        setUserSettingsFile(ini());
        BestTimes::allowPruningAgain();
    }
    void cleanup()
    {
        delete RecordsForm::current();
        setCurrentDateTime(QDateTime());
    }
    void cleanupTestCase()
    {
        setUserSettingsFile(QString());
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    // The five fastest completions stay, in order, each with the day it was
    // set; a time as fast as one kept goes after it; every completion counts.
    void fiveBestInOrderWithTheirDates()
    {
        const LevelKey key = levelKeyOfFile(level(QStringLiteral("cellar.mzl")));
        const QList<qint64> times{90000, 40000, 70000, 40000, 120000, 30000, 80000};
        for (int i = 0; i < times.size(); ++i)
            QVERIFY(Records::addCompletion(key, times[i], day(i + 1), std::nullopt));
        QCOMPARE(described(Records::of(key)),
                 QStringList({"30000 2026-05-06T20:15:30Z", "40000 2026-05-02T20:15:30Z", "40000 2026-05-04T20:15:30Z",
                              "70000 2026-05-03T20:15:30Z", "80000 2026-05-07T20:15:30Z"}));
        QCOMPARE(Records::totals().levelsCompleted, 7);
        // A slower time than all five counts, and changes nothing kept.
        QVERIFY(Records::addCompletion(key, 99000, day(8), std::nullopt));
        QCOMPARE(Records::of(key).size(), 5);
        QCOMPARE(Records::of(key).constLast().ms, 80000);
        QCOMPARE(Records::totals().levelsCompleted, 8);
        // A maze that is no file keeps nothing and counts nothing.
        QVERIFY(Records::addCompletion(LevelKey(), 1000, day(9), std::nullopt));
        QVERIFY(Records::of(LevelKey()).isEmpty());
        QCOMPARE(Records::totals().levelsCompleted, 8);
    }

    // What one run kept, the next run of the program reads from the disk.
    void keptAcrossARestart()
    {
        const QString path = level(QStringLiteral("cellar.mzl"));
        const LevelKey key = levelKeyOfFile(path);
        QVERIFY(Records::addCompletion(key, 65300, day(1), std::nullopt));
        QVERIFY(Records::addCompletion(key, 50040, day(2), std::nullopt));
        QVERIFY(Records::addCatch());
        QVERIFY(Records::addCatch());
        QVERIFY(Records::addCatch());
        QVERIFY(Records::addPlayedMs(200500));
        QVERIFY(Records::addPlayedMs(0));

        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), ini(), path});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n')),
                 QStringList({"50040 2026-05-02T20:15:30Z", "65300 2026-05-01T20:15:30Z", "totals 2 3 200500"}));
    }

    // The same file name with other bytes is another level: its records start
    // afresh, and the first listing of a run drops the old ones.
    void aChangedLevelStartsAfresh()
    {
        const QString path = level(QStringLiteral("cellar.mzl"));
        QVERIFY(Records::addCompletion(levelKeyOfFile(path), 65300, day(1), std::nullopt));
        QVERIFY(Records::addCompletion(levelKeyOf(QStringLiteral("gone.mzl"), "gone"), 1000, day(1), std::nullopt));
        QCOMPARE(recordEntries().size(), 2);
        QVERIFY(writeBorderedLevel(path, 12, 3)); // other wall pictures
        const LevelKey edited = levelKeyOfFile(path);
        QVERIFY(Records::of(edited).isEmpty());
        QVERIFY(Records::ofFiles({path}).isEmpty());
        QVERIFY(recordEntries().isEmpty());
        QVERIFY(Records::addCompletion(edited, 70000, day(2), std::nullopt));
        QCOMPARE(described(Records::ofFiles({path}).value(path)), QStringList({"70000 2026-05-02T20:15:30Z"}));
        QCOMPARE(Records::totals().levelsCompleted, 3); // the totals are the player's, whatever the level
    }

    // A best time kept before there were records is the level's one time,
    // without a date, until faster or more times join it.
    void aBestTimeFromBeforeCarriesOver()
    {
        const QString path = level(QStringLiteral("cellar.mzl"));
        const LevelKey key = levelKeyOfFile(path);
        QVERIFY(BestTimes::record(key, 65300).saved);
        QCOMPARE(described(Records::of(key)), QStringList({"65300 -"}));
        QCOMPARE(described(Records::ofFiles({path}).value(path)), QStringList({"65300 -"}));
        QVERIFY(recordEntries().isEmpty()); // nothing is written for reading

        BestTimes::Outcome outcome = BestTimes::record(key, 70000);
        QVERIFY(Records::addCompletion(key, 70000, day(3), outcome.previous));
        outcome = BestTimes::record(key, 50000);
        QVERIFY(Records::addCompletion(key, 50000, day(4), outcome.previous));
        QCOMPARE(described(Records::of(key)),
                 QStringList({"50000 2026-05-04T20:15:30Z", "65300 -", "70000 2026-05-03T20:15:30Z"}));

        RecordsForm *form = RecordsForm::showFor(nullptr);
        const QTreeWidgetItem *row = form->levels()->topLevelItem(0);
        QCOMPARE(row->text(RecordsForm::LevelColumn), QStringLiteral("cellar"));
        QCOMPARE(row->text(RecordsForm::TimeColumn), QStringLiteral("0:50.0"));
        QCOMPARE(row->text(RecordsForm::DateColumn), RecordsForm::dateText(day(4)));
        QCOMPARE(row->childCount(), 2);
        QCOMPARE(row->child(0)->text(RecordsForm::TimeColumn), QStringLiteral("1:05.3"));
        QCOMPARE(row->child(0)->text(RecordsForm::DateColumn), QStringLiteral("date not kept"));
        QCOMPARE(row->child(1)->text(RecordsForm::LevelColumn), QStringLiteral("3"));
        QVERIFY(!form->watchButton(QStringLiteral("cellar.mzl"))); // no run kept, and no game to watch it in
    }

    // A settings file edited by hand: what is no time is passed over, what is
    // left reads in order, totals that are no count read as none, and the
    // records window shows it all; the next completion writes it whole again.
    void aFileDamagedByHand_data()
    {
        QTest::addColumn<QByteArray>("value"); // the level's entry as it stands in the file
        QTest::addColumn<QByteArray>("totals");
        QTest::addColumn<QStringList>("read");
        QTest::addColumn<qint64>("catches");
        QTest::newRow("words among the times")
            << QByteArray("fast, 0, -5, 12abc, 40000 2026-01-01T00:00:00Z") << QByteArray("catches=many")
            << QStringList{"40000 2026-01-01T00:00:00Z"} << qint64(0);
        QTest::newRow("a date that cannot be read")
            << QByteArray("40000 yesterday, 30000 2026-13-45T99:99:99Z") << QByteArray("catches=-4")
            << QStringList{"30000 -", "40000 -"} << qint64(0);
        QTest::newRow("out of order, and too many")
            << QByteArray("9000, 8000, 7000, 6000, 5000, 4000, 3000 2026-02-02T02:02:02Z, 99999999999999999999")
            << QByteArray("catches=12")
            << QStringList{"3000 2026-02-02T02:02:02Z", "4000 -", "5000 -", "6000 -", "7000 -"} << qint64(12);
        QTest::newRow("a stored value of another kind")
            << QByteArray("@Variant(\\0\\0\\0\\x7f\\0\\0\\0\\x6QPoint\\0\\0\\0\\x1)")
            << QByteArray("catches=@Invalid()") << QStringList{} << qint64(0);
        QTest::newRow("a cut-off variant")
            << QByteArray("@Variant(\\0\\0\\0") << QByteArray("catches=@ByteArray(") << QStringList{} << qint64(0);
        QTest::newRow("the largest count") << QByteArray("1 2 3, ,,") << QByteArray("catches=9223372036854775807")
                                           << QStringList{} << qint64(9223372036854775807LL);
    }
    void aFileDamagedByHand()
    {
        QFETCH(QByteArray, value);
        QFETCH(QByteArray, totals);
        QFETCH(QStringList, read);
        QFETCH(qint64, catches);
        const QString path = level(QStringLiteral("cellar.mzl"));
        const LevelKey key = levelKeyOfFile(path);
        // The entry's name as the file spells it, from a value written first.
        QVERIFY(Records::addCompletion(key, 1234, day(1), std::nullopt));
        QFile file(ini());
        QVERIFY(file.open(QIODevice::ReadOnly));
        QByteArray text = file.readAll();
        file.close();
        const qsizetype at = text.indexOf("=1234 ");
        QVERIFY(at > 0);
        text = text.left(at + 1) + value + text.mid(text.indexOf('\n', at));
        QVERIFY(text.contains("levelsCompleted=1"));
        text.replace("levelsCompleted=1", "levelsCompleted=x\n" + totals);
        text += "\n\x01\x02=\xff\xfe\n[half a group\nno equals sign\n";
        QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
        file.close();

        QCOMPARE(described(Records::of(key)), read);
        QCOMPARE(described(Records::ofFiles({path}).value(path)), read);
        const Records::Totals now = Records::totals();
        QCOMPARE(now.catches, catches);
        QCOMPARE(now.levelsCompleted, 0);
        RecordsForm *form = RecordsForm::showFor(nullptr);
        QCOMPARE(form->levels()->topLevelItemCount(), 1);
        QCOMPARE(form->levels()->topLevelItem(0)->childCount(), qMax(0, int(read.size()) - 1));
        QCOMPARE(form->catches()->text(), QLocale().toString(catches));

        // Written whole again by the next completion and catch.
        QVERIFY(Records::addCompletion(key, 2000, day(2), std::nullopt));
        QVERIFY(Records::addCatch());
        const Records::Times after = Records::of(key);
        QCOMPARE(after.size(), qMin(Records::Kept, int(read.size()) + 1));
        QCOMPARE(described(after.mid(0, 1)), QStringList({"2000 2026-05-02T20:15:30Z"})); // faster than all read
        QCOMPARE(described(after.mid(1)), read.mid(0, Records::Kept - 1));
        QCOMPARE(Records::totals().catches, catches == std::numeric_limits<qint64>::max() ? catches : catches + 1);
        QCOMPARE(Records::totals().levelsCompleted, 1);
    }

    // A settings file that cannot be written (its folder is a plain file,
    // which stops root as well): each record says it was not kept, nothing
    // is thrown, and nothing half-written is left.
    void unwritableSettings()
    {
        QFile blocker(dir.path() + QStringLiteral("/not-a-folder"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        setUserSettingsFile(blocker.fileName() + QStringLiteral("/settings.ini"));
        const LevelKey key = levelKeyOfFile(level(QStringLiteral("cellar.mzl")));
        QVERIFY(!Records::addCompletion(key, 12000, day(1), std::nullopt));
        QVERIFY(!Records::addCatch());
        QVERIFY(!Records::addPlayedMs(500));
        QVERIFY(Records::of(key).isEmpty());
        QCOMPARE(Records::totals().catches, 0);
        QVERIFY(!QFile::exists(blocker.fileName() + QStringLiteral("/settings.ini")));
    }

    // Every text of the records window has the room it needs, whatever the
    // length of its words and of the levels' names.
    void everyTextHasItsRoom_data()
    {
        QTest::addColumn<bool>("longerWords");
        QTest::newRow("English") << false;
        QTest::newRow("longer words") << true;
    }
    void everyTextHasItsRoom()
    {
        QFETCH(bool, longerWords);
        LongerWords translator;
        if (longerWords)
            QCoreApplication::installTranslator(&translator);
        const auto removeTranslator = qScopeGuard([&] { QCoreApplication::removeTranslator(&translator); });
        const QString longName = QStringLiteral("06 Brickmaker's Warren of Endless Crooked Corridors.mzl");
        QVERIFY(writeBorderedLevel(level(longName), 14));
        QVERIFY(BestTimes::record(levelKeyOfFile(level(longName)), 3725400).saved); // undated, over an hour
        for (int i = 0; i < 6; ++i)
            QVERIFY(Records::addCompletion(levelKeyOfFile(level(QStringLiteral("cellar.mzl"))), 60000 + i, day(i + 1),
                                           std::nullopt));
        QVERIFY(Records::addPlayedMs(400LL * 3600 * 1000));

        RecordsForm *form = RecordsForm::showFor(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(form));
        QTreeWidget *levels = form->levels();
        QCOMPARE(levels->topLevelItemCount(), 2);
        QCOMPARE(levels->topLevelItem(0)->text(RecordsForm::LevelColumn), LevelFile::levelName(longName));
        QCOMPARE(levels->topLevelItem(1)->childCount(), Records::Kept - 1);
        const int margins = 2 * (form->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, levels) + 1);
        const QFontMetrics metrics = levels->fontMetrics();
        for (QTreeWidgetItemIterator it(levels); *it; ++it)
            for (int c = RecordsForm::LevelColumn; c <= RecordsForm::DateColumn; ++c) {
                // Children stand indented in the first column.
                const int indent = c == RecordsForm::LevelColumn && (*it)->parent() ? levels->indentation() : 0;
                QVERIFY2(levels->header()->sectionSize(c)
                             >= metrics.horizontalAdvance((*it)->text(c)) + margins + indent,
                         qPrintable((*it)->text(c)));
            }
        for (int c = RecordsForm::LevelColumn; c <= RecordsForm::DateColumn; ++c)
            QVERIFY2(levels->header()->sectionSize(c) >= levels->header()->sectionSizeHint(c),
                     qPrintable(levels->headerItem()->text(c)));
        QVERIFY(levels->verticalScrollBar()->isHidden() || levels->verticalScrollBar()->maximum() == 0);
        for (const QLabel *label : form->findChildren<QLabel *>())
            QVERIFY2(label->width() >= label->sizeHint().width(), qPrintable(label->text()));
        for (const QPushButton *button : form->findChildren<QPushButton *>())
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        QCOMPARE(form->timePlayed()->text(), QStringLiteral("400:00:00"));
        if (const QScreen *screen = form->screen())
            QVERIFY(screen->availableGeometry().size().boundedTo(form->size()) == form->size());
    }

    void totalTimeFormat_data()
    {
        QTest::addColumn<qint64>("ms");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << qint64(0) << QStringLiteral("0:00:00");
        QTest::newRow("seconds round down") << qint64(59999) << QStringLiteral("0:00:59");
        QTest::newRow("an hour, a minute, a second") << qint64(3661000) << QStringLiteral("1:01:01");
        QTest::newRow("days of play") << qint64(100LL * 3600 * 1000 + 5000) << QStringLiteral("100:00:05");
        QTest::newRow("negative") << qint64(-5) << QStringLiteral("0:00:00");
    }
    void totalTimeFormat()
    {
        QFETCH(qint64, ms);
        QFETCH(QString, text);
        QCOMPARE(formatTotalTime(ms), text);
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestRecords test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_records.moc"
