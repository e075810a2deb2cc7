// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level chooser's layout: each level's name whole and without ".mzl",
// its best time in a column of its own that the name never runs into, in
// English and in languages whose words are longer; the chooser's own 252 x
// 267 while everything fits, and a wider chooser (to a limit) where it does not.

#include "LongerWords.h"
#include "TestSupport.h"

#include "game/BestTimes.h"
#include "game/SelectLevelForm.h"
#include "platform/AppPaths.h"
#include "platform/UserSettings.h"
#include "platform/testing/RecordingMessages.h"
#include "platform/testing/RecordingPictures.h"
#include "state/LevelFile.h"

#include <QDir>
#include <QHash>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTranslator>
#include <QtTest>
#include <memory>

namespace {
// The columns of a row (its vertical middle third) that hold anything but
// the row's background colour.
QList<int> inkedColumns(const QImage &image, const QRect &row)
{
    const QColor background = image.pixelColor(row.right() - 1, row.top());
    QList<int> columns;
    for (int x = row.left(); x <= row.right(); ++x)
        for (int y = row.top() + row.height() / 3; y <= row.bottom() - row.height() / 3; ++y)
            if (image.pixelColor(x, y) != background) {
                columns << x;
                break;
            }
    return columns;
}

const QStringList ShippedNames{"01 Old Cellar.mzl",         "02 Bramble Yard.mzl",    "03 Sandstone Steps.mzl",
                               "04 Frostbite Cloister.mzl", "05 Mossy Catacombs.mzl", "06 Brickmaker's Warren.mzl",
                               "07 Amethyst Deeps.mzl",     "08 Ember Labyrinth.mzl", "09 The Murk Below.mzl"};
} // namespace

class TestChooser : public QObject {
    Q_OBJECT
    QTemporaryDir dir;
    RecordingPictures pictures;
    std::unique_ptr<QTranslator> translator;

    QString levels() const { return dir.path() + QStringLiteral("/Resources/Levels"); }
    // Lays the levels folder out afresh with these files, the first `timed`
    // of them with a best time (a minute and more, several seconds apart).
    void useLevels(const QStringList &names, int timed)
    {
        QDir folder(levels());
        QVERIFY(folder.removeRecursively());
        QVERIFY(QDir().mkpath(levels()));
        for (int i = 0; i < names.size(); ++i) {
            const QString path = folder.filePath(names[i]);
            QVERIFY(writeBorderedLevel(path, Byte(10 + i % 40)));
            if (i < timed)
                QVERIFY(BestTimes::record(levelKeyOfFile(path), 61234 * (i + 1) + 5000).saved);
        }
    }
    // The shipped translations the chooser is laid out in, beside English.
    const QHash<QString, QString> shippedCodes{{QStringLiteral("German"), QStringLiteral("de")},
                                               {QStringLiteral("Spanish"), QStringLiteral("es")},
                                               {QStringLiteral("Italian"), QStringLiteral("it")},
                                               {QStringLiteral("Dutch"), QStringLiteral("nl")},
                                               {QStringLiteral("Brazilian Portuguese"), QStringLiteral("pt_BR")}};
    void useLanguage(const QString &language)
    {
        if (language == QLatin1String("longer words")) {
            translator = std::make_unique<LongerWords>();
        } else if (const QString code = shippedCodes.value(language); !code.isEmpty()) {
            translator = std::make_unique<QTranslator>();
            QVERIFY(translator->load(qEnvironmentVariable("MURK_BUILD_DIR")
                                     + QStringLiteral("/app/murkhollow_%1.qm").arg(code)));
        } else {
            return;
        }
        QCoreApplication::installTranslator(translator.get());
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
        QFile::remove(dir.path() + QStringLiteral("/settings.ini"));
        setUserSettingsFile(dir.path() + QStringLiteral("/settings.ini"));
        BestTimes::allowPruningAgain();
    }
    void cleanup()
    {
        delete SelectLevelForm::current();
        if (translator)
            QCoreApplication::removeTranslator(translator.get());
        translator.reset();
    }
    void cleanupTestCase()
    {
        setUserSettingsFile(QString());
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    // Short names with their times fit the chooser's 252 x 267 layout, and it
    // keeps that layout to the pixel.
    void keepsItsSizeWhileEverythingFits()
    {
        useLevels({QStringLiteral("moat.mzl"), QStringLiteral("tiny.mzl")}, 2);
        SelectLevelForm *chooser = SelectLevelForm::showFor(nullptr);
        QCOMPARE(chooser->size(), QSize(252, 267));
        QCOMPARE(chooser->File1()->geometry(), QRect(8, 8, 137, 214));
        QCOMPARE(chooser->cmdCancel()->geometry(), QRect(152, 16, 89, 33));
        QCOMPARE(chooser->cmdLoad()->geometry(), QRect(152, 192, 89, 33));
        QCOMPARE(chooser->findChild<QLabel *>(QStringLiteral("Label1"))->geometry(), QRect(8, 232, 249, 33));
        const SelectLevelForm::RowLayout row = chooser->rowLayout(chooser->File1()->item(0));
        QCOMPARE(row.nameShown, QStringLiteral("moat"));
        QCOMPARE(row.timeShown, QStringLiteral("1:06.2"));
    }

    // Every row shows its level's whole name and its best time apart, and
    // every caption of the chooser has the room it needs.
    void namesAndTimesStandApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("timed");
        QTest::newRow("English") << QStringLiteral("English") << ShippedNames << 8;
        for (const char *language : {"German", "Spanish", "Italian", "Dutch", "Brazilian Portuguese"})
            QTest::newRow(language) << QString::fromLatin1(language) << ShippedNames << 9;
        QTest::newRow("longer words") << QStringLiteral("longer words") << ShippedNames << 5;
        QStringList many = ShippedNames;
        for (int i = 10; i < 40; ++i)
            many << QStringLiteral("%1 Deeper Still.mzl").arg(i);
        QTest::newRow("a list that scrolls") << QStringLiteral("English") << many << 40;
    }
    void namesAndTimesStandApart()
    {
        QFETCH(QString, language);
        QFETCH(QStringList, names);
        QFETCH(int, timed);
        useLanguage(language);
        useLevels(names, timed);
        SelectLevelForm *chooser = SelectLevelForm::showFor(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        QListWidget *list = chooser->File1();
        QCOMPARE(list->count(), int(names.size()));
        QCOMPARE(list->verticalScrollBar()->isVisible(), names.size() > 9);
        const QFontMetrics metrics = list->fontMetrics();
        int timesSeen = 0;
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            list->scrollToItem(item);
            const QImage image = list->viewport()->grab().toImage();
            const QRect rect = list->visualItemRect(item);
            const SelectLevelForm::RowLayout row = chooser->rowLayout(item);
            const QString context = item->text() + QStringLiteral(" in ") + language;
            QVERIFY2(row.nameShown == LevelFile::levelName(item->text()), qPrintable(context + ": " + row.nameShown));
            QVERIFY2(row.name.left() >= 0 && row.name.right() < list->viewport()->width(), qPrintable(context));
            const QString time = item->data(SelectLevelForm::BestTimeRole).toString();
            QCOMPARE(row.timeShown, time);
            QCOMPARE(time.isEmpty(), i >= timed);
            // The name's ink stays in the name's column, the time's in its own.
            const QList<int> ink = inkedColumns(image, rect);
            QVERIFY2(!ink.isEmpty(), qPrintable(context));
            for (int x : ink)
                QVERIFY2((x >= row.name.left() - 1 && x <= row.name.right() + 1)
                             || (!time.isEmpty() && x >= row.time.left() - 1 && x <= row.time.right() + 1),
                         qPrintable(context + QStringLiteral(": ink at %1").arg(x)));
            if (time.isEmpty())
                continue;
            ++timesSeen;
            QVERIFY2(row.name.right() < row.time.left(), qPrintable(context));
            QVERIFY2(row.time.width() >= metrics.horizontalAdvance(time), qPrintable(context));
            QVERIFY2(row.time.right() < list->viewport()->width(), qPrintable(context));
            QVERIFY2(std::any_of(ink.cbegin(), ink.cend(), [&](int x) { return x >= row.time.left(); }),
                     qPrintable(context));
            QVERIFY2(std::any_of(ink.cbegin(), ink.cend(), [&](int x) { return x <= row.name.right(); }),
                     qPrintable(context));
        }
        QCOMPARE(timesSeen, qMin(timed, int(names.size())));

        // The captions fit, and nothing stands on anything else.
        QList<QWidget *> parts{list, chooser->cmdCancel(), chooser->cmdWatch(), chooser->cmdLoad()};
        for (QPushButton *button : {chooser->cmdCancel(), chooser->cmdWatch(), chooser->cmdLoad()})
            QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
        auto *label = chooser->findChild<QLabel *>(QStringLiteral("Label1"));
        QVERIFY(label->height() >= label->heightForWidth(label->width()));
        parts << label;
        for (qsizetype a = 0; a < parts.size(); ++a) {
            // The line below may reach a few pixels past the right edge, as
            // its place at 8, 232 (249 wide) always did; its text wraps inside
            // the chooser.
            const QRect place = parts[a]->geometry();
            QVERIFY2(place.top() >= 0 && place.left() >= 0 && place.bottom() < chooser->height(),
                     qPrintable(parts[a]->objectName()));
            if (parts[a] != label)
                QVERIFY2(place.right() < chooser->width(), qPrintable(parts[a]->objectName()));
            for (qsizetype b = a + 1; b < parts.size(); ++b)
                QVERIFY2(!parts[a]->geometry().intersects(parts[b]->geometry()),
                         qPrintable(parts[a]->objectName() + QStringLiteral(" on ") + parts[b]->objectName()));
        }
        QVERIFY(chooser->width() >= 252 && chooser->height() >= 267);
    }

    // A name too long for the widest chooser keeps its beginning and loses
    // its end; the list grows to that limit and no further.
    void aVeryLongNameIsElidedAtItsEnd()
    {
        const QString longName =
            QStringLiteral("06 Brickmaker's Warren of Endless Crooked Corridors and Forgotten Stairs.mzl");
        useLevels({longName, QStringLiteral("07 Amethyst Deeps.mzl")}, 2);
        SelectLevelForm *chooser = SelectLevelForm::showFor(nullptr);
        QVERIFY(QTest::qWaitForWindowExposed(chooser));
        QListWidget *list = chooser->File1();
        const int widthAlone = list->width();
        QVERIFY(widthAlone > 137);
        const SelectLevelForm::RowLayout row = chooser->rowLayout(list->item(0));
        QVERIFY2(row.nameShown.startsWith(QStringLiteral("06 Brickmaker's Warren")), qPrintable(row.nameShown));
        QVERIFY2(row.nameShown.endsWith(QChar(0x2026)), qPrintable(row.nameShown));
        QVERIFY(row.name.right() < row.time.left());
        QCOMPARE(row.timeShown, QStringLiteral("1:06.2"));
        QCOMPARE(list->item(0)->toolTip(), longName + QStringLiteral("\nBest time 1:06.2"));

        // A longer name still leaves the chooser as it was.
        delete chooser;
        useLevels({longName + longName, QStringLiteral("07 Amethyst Deeps.mzl")}, 2);
        chooser = SelectLevelForm::showFor(nullptr);
        QCOMPARE(chooser->File1()->width(), widthAlone);
    }
};

QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
