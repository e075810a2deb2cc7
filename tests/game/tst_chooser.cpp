// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level chooser's layout: each level's name whole and without ".mzl",
// its best time in a column of its own that the name never runs into, in
// English and in languages whose words are longer; the chooser's own 252 x
// 267 while everything fits, and a wider chooser (to a limit) where it does not.

#include "LongerWords.h"
#include "TestSupport.h"

#include "game/BestTimes.h"
#include "game/LevelCards.h"
#include "game/ParTimes.h"
#include "game/SelectLevelForm.h"
#include "platform/AppPaths.h"
#include "platform/UserSettings.h"
#include "platform/testing/RecordingMessages.h"
#include "platform/testing/RecordingPictures.h"
#include "state/LevelFile.h"
#include "state/ParTime.h"

#include <QDir>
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
    void useLanguage(const QString &language)
    {
        if (language == QLatin1String("longer words")) {
            translator = std::make_unique<LongerWords>();
        } else if (language == QLatin1String("German")) {
            translator = std::make_unique<QTranslator>();
            QVERIFY(translator->load(qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/app/murkhollow_de.qm")));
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

    // The chooser keeps its 267 pixels of height and the places of its
    // parts (the list at 8, 8, 214 high, the buttons 7 pixels right of it at
    // their heights, the line below at 8, 232), growing only as wide as its
    // rows need: here the pack's heading with the captions beside it.
    void keepsItsPlacesGrowingOnlyInWidth()
    {
        useLevels({QStringLiteral("elk.mzl"), QStringLiteral("ox.mzl")}, 2);
        SelectLevelForm *chooser = SelectLevelForm::showFor(nullptr);
        QListWidget *list = chooser->File1();
        QCOMPARE(chooser->height(), 267);
        QCOMPARE(list->geometry().topLeft(), QPoint(8, 8));
        QCOMPARE(list->height(), 214);
        for (auto [button, top] :
             {std::pair{chooser->cmdCancel(), 16}, {chooser->cmdWatch(), 104}, {chooser->cmdLoad(), 192}})
            QCOMPARE(button->geometry(), QRect(list->geometry().right() + 8, top, 89, 33));
        QCOMPARE(chooser->width(), chooser->cmdLoad()->geometry().right() + 12);
        QCOMPARE(chooser->findChild<QLabel *>(QStringLiteral("Label1"))->geometry().topLeft(), QPoint(8, 232));
        // No wider than the heading needs: it is shown whole, with a
        // character's room at most to spare before the captions.
        QVERIFY(SelectLevelForm::isHeading(list->item(0)));
        const SelectLevelForm::RowLayout heading = chooser->rowLayout(list->item(0));
        QFont bold = list->font();
        bold.setBold(true);
        const int headingInk = QFontMetrics(bold).horizontalAdvance(heading.nameShown);
        QVERIFY(!heading.nameShown.endsWith(QChar(0x2026)));
        QVERIFY2(heading.name.width() >= headingInk && heading.name.width() <= headingInk + 2,
                 qPrintable(heading.nameShown));
        const SelectLevelForm::RowLayout row = chooser->rowLayout(list->item(1));
        QCOMPARE(row.nameShown, QStringLiteral("elk"));
        QCOMPARE(row.timeShown, QStringLiteral("1:06.2"));
        QCOMPARE(row.tickShown, QStringLiteral("✓"));
    }

    // Every row shows its level's whole name and its best time apart, and
    // every caption of the chooser has the room it needs.
    void namesAndTimesStandApart_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QStringList>("names");
        QTest::addColumn<int>("timed");
        QTest::newRow("English") << QStringLiteral("English") << ShippedNames << 8;
        QTest::newRow("German") << QStringLiteral("German") << ShippedNames << 9;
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
        // The pars the worker finds come to their rows.
        for (const QString &name : names)
            ParTimes::instance().waitFor(levelKeyOfFile(levels() + QLatin1Char('/') + name));
        QCoreApplication::sendPostedEvents(&ParTimes::instance());
        QCOMPARE(chooser->levelNames(), names);
        // One pack, "My levels": its heading stands first.
        QCOMPARE(list->count(), int(names.size()) + 1);
        QVERIFY(SelectLevelForm::isHeading(list->item(0)));
        QCOMPARE(list->verticalScrollBar()->isVisible(), names.size() > 9); // ten rows fit
        const QFontMetrics metrics = list->fontMetrics();
        const auto inColumn = [](int x, const QRect &column) {
            return !column.isEmpty() && x >= column.left() - 1 && x <= column.right() + 1;
        };
        int timesSeen = 0;
        for (int i = 0; i < list->count(); ++i) {
            QListWidgetItem *item = list->item(i);
            list->scrollToItem(item);
            const QImage image = list->viewport()->grab().toImage();
            const QRect rect = list->visualItemRect(item);
            const SelectLevelForm::RowLayout row = chooser->rowLayout(item);
            const QString context = item->text() + QStringLiteral(" in ") + language;
            QVERIFY2(row.name.left() >= 0 && row.name.right() < list->viewport()->width(), qPrintable(context));
            QVERIFY2(!row.par.isEmpty() && row.par.right() < list->viewport()->width(), qPrintable(context));
            QVERIFY2(row.par.width() >= metrics.horizontalAdvance(row.parShown), qPrintable(context));
            // Each text's ink stays in its own column.
            const QList<int> ink = inkedColumns(image, rect);
            QVERIFY2(!ink.isEmpty(), qPrintable(context));
            for (int x : ink)
                QVERIFY2(inColumn(x, row.tick) || inColumn(x, row.name) || inColumn(x, row.time)
                             || inColumn(x, row.par),
                         qPrintable(context + QStringLiteral(": ink at %1").arg(x)));
            QVERIFY2(std::any_of(ink.cbegin(), ink.cend(), [&](int x) { return x >= row.par.left(); }),
                     qPrintable(context));
            if (SelectLevelForm::isHeading(item)) {
                // Whole, or past the widest a name may make the list, its
                // beginning.
                const QString heading = LevelCards::packHeading(QCoreApplication::translate("LevelPacks", "My levels"),
                                                                qMin(timed, int(names.size())), int(names.size()));
                QVERIFY2(row.nameShown == heading
                             || (row.nameShown.endsWith(QChar(0x2026)) && heading.startsWith(row.nameShown.chopped(1))
                                 && heading.size() > 36),
                         qPrintable(context + ": " + row.nameShown));
                QVERIFY(!row.timeShown.isEmpty() && !row.parShown.isEmpty()); // the columns' captions
                continue;
            }
            QVERIFY2(row.nameShown == LevelFile::levelName(item->text()), qPrintable(context + ": " + row.nameShown));
            const QString time = item->data(SelectLevelForm::BestTimeRole).toString();
            QCOMPARE(row.timeShown, time);
            QCOMPARE(time.isEmpty(), i - 1 >= timed);
            QCOMPARE(row.tickShown.isEmpty(), time.isEmpty());
            const std::optional<Level> level = LevelFile::read(levels() + QLatin1Char('/') + item->text());
            QVERIFY(level);
            QCOMPARE(row.parShown, formatPlayTime(*ParTime::parMs(*level)));
            QVERIFY2(row.name.right() < (time.isEmpty() ? row.par : row.time).left(), qPrintable(context));
            if (time.isEmpty())
                continue;
            ++timesSeen;
            QVERIFY2(row.name.right() < row.time.left(), qPrintable(context));
            QVERIFY2(row.time.width() >= metrics.horizontalAdvance(time), qPrintable(context));
            QVERIFY2(row.time.right() < row.par.left(), qPrintable(context));
            QVERIFY2(std::any_of(ink.cbegin(), ink.cend(), [&](int x) { return inColumn(x, row.time); }),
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
        const SelectLevelForm::RowLayout row = chooser->rowLayout(list->item(1));
        QVERIFY2(row.nameShown.startsWith(QStringLiteral("06 Brickmaker's Warren")), qPrintable(row.nameShown));
        QVERIFY2(row.nameShown.endsWith(QChar(0x2026)), qPrintable(row.nameShown));
        QVERIFY(row.name.right() < row.time.left());
        QCOMPARE(row.timeShown, QStringLiteral("1:06.2"));
        QCOMPARE(list->item(1)->toolTip(), longName + QStringLiteral("\nBest time 1:06.2"));

        // A longer name still leaves the chooser as it was.
        delete chooser;
        useLevels({longName + longName, QStringLiteral("07 Amethyst Deeps.mzl")}, 2);
        chooser = SelectLevelForm::showFor(nullptr);
        QCOMPARE(chooser->File1()->width(), widthAlone);
    }
};

QTEST_MAIN(TestChooser)
#include "tst_chooser.moc"
