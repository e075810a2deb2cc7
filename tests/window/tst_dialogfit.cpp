// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every dialog in every language the build translates to (each
// murkhollow_<lang>.qm it made): its title fits a title bar of the dialog's
// width beside the window manager's icon and buttons, every label shows its
// whole text (wrapped ones as many lines as they take) with nothing laid over
// it, every button its caption, and the chooser every row's name. In English the fixed dialogs keep the
// sizes they have always had. Widths come from the fonts, not from a window
// manager.

#include "app/AppWindows.h"
#include "designer/NewLevelForm.h"
#include "designer/PackForm.h"
#include "designer/SaveLevelForm.h"
#include "dialogs/AboutForm.h"
#include "dialogs/HelpForm.h"
#include "game/GForm.h"
#include "game/RecordsForm.h"
#include "game/SelectLevelForm.h"
#include "game/SettingsForm.h"
#include "platform/AppPaths.h"
#include "platform/MessageBox.h"
#include "platform/WindowPlacement.h"
#include "platform/testing/RecordingPictures.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QTranslator>
#include <QtTest>
#include <functional>
#include <memory>

namespace {
struct Dialog {
    const char *name;
    std::function<QWidget *(GForm *, MurkMod &)> open;
};

const Dialog Dialogs[] = {
    {"About", [](GForm *, MurkMod &) -> QWidget * { return AboutForm::showSingle(); }},
    {"Help", [](GForm *, MurkMod &) -> QWidget * { return HelpForm::showSingle(); }},
    {"New Level", [](GForm *, MurkMod &) -> QWidget * { return NewLevelForm::showSingle(); }},
    {"Save Level",
     [](GForm *, MurkMod &murk) -> QWidget * { return SaveLevelForm::showMode(murk, SaveLevelForm::Save); }},
    {"Load Level",
     [](GForm *, MurkMod &murk) -> QWidget * { return SaveLevelForm::showMode(murk, SaveLevelForm::Load); }},
    {"Delete Level",
     [](GForm *, MurkMod &murk) -> QWidget * { return SaveLevelForm::showMode(murk, SaveLevelForm::Delete); }},
    {"Level Pack", [](GForm *, MurkMod &) -> QWidget * { return PackForm::showFor(QString()); }},
    {"Select a Level", [](GForm *game, MurkMod &) -> QWidget * { return SelectLevelForm::showFor(game); }},
    {"Settings", [](GForm *game, MurkMod &) -> QWidget * { return SettingsForm::showFor(game); }},
    {"Records", [](GForm *game, MurkMod &) -> QWidget * { return RecordsForm::showFor(game); }},
};

// The languages the build translates to, by their .qm files.
QStringList shippedLanguages()
{
    QStringList languages;
    const QDir folder(qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/app"));
    for (const QString &file : folder.entryList({QStringLiteral("murkhollow_*.qm")}, QDir::Files, QDir::Name))
        languages << file.mid(int(qstrlen("murkhollow_"))).chopped(3);
    return languages;
}

QString plain(QString text)
{
    return text.remove(QRegularExpression(QStringLiteral("&(?!&)")));
}

// What of `dialog` cannot be read whole, one line each.
QStringList cutTexts(QWidget *dialog)
{
    QStringList cut;
    const int title = titleBarWidth(dialog->windowTitle());
    if (title > dialog->width())
        cut << QStringLiteral("title \"%1\": %2 px needed, %3 wide")
                   .arg(dialog->windowTitle())
                   .arg(title)
                   .arg(dialog->width());
    for (QLabel *label : dialog->findChildren<QLabel *>()) {
        if (!label->isVisibleTo(dialog) || label->text().isEmpty() || !label->pixmap().isNull())
            continue;
        const QSize need =
            label->wordWrap() ? QSize(label->width(), label->heightForWidth(label->width())) : label->sizeHint();
        if (need.width() > label->width() || need.height() > label->height())
            cut << QStringLiteral("label \"%1\": %2x%3 needed, %4x%5 given")
                       .arg(label->text())
                       .arg(need.width())
                       .arg(need.height())
                       .arg(label->width())
                       .arg(label->height());
        // A sibling made after the label lies over it.
        const QRect text(label->pos(), need.boundedTo(label->size()));
        const QObjectList siblings = label->parentWidget()->children();
        for (qsizetype i = siblings.indexOf(label) + 1; i < siblings.size(); ++i) {
            const auto *above = qobject_cast<QWidget *>(siblings[i]);
            if (above && !above->isWindow() && above->isVisibleTo(dialog) && above->geometry().intersects(text))
                cut << QStringLiteral("label \"%1\": covered by %2").arg(label->text(), above->objectName());
        }
    }
    for (QAbstractButton *button : dialog->findChildren<QAbstractButton *>()) {
        if (!button->isVisibleTo(dialog) || button->text().isEmpty())
            continue;
        QStyleOptionButton option;
        option.initFrom(button);
        const QSize text = button->fontMetrics().size(Qt::TextShowMnemonic, button->text());
        const int need = button->style()->sizeFromContents(QStyle::CT_PushButton, &option, text, button).width();
        if (need > button->width())
            cut << QStringLiteral("button \"%1\": %2 px needed, %3 wide")
                       .arg(plain(button->text()))
                       .arg(need)
                       .arg(button->width());
    }
    // The chooser draws its rows itself: a pack's heading, with its
    // progress, shows whole (a level's name may lose its end, never a
    // shipped one's).
    if (auto *chooser = qobject_cast<SelectLevelForm *>(dialog)) {
        const auto *list = chooser->findChild<QListWidget *>(QStringLiteral("File1"));
        for (int i = 0; list && i < list->count(); ++i) {
            const QListWidgetItem *item = list->item(i);
            const QString heading = item->data(SelectLevelForm::HeadingRole).toString();
            const QString whole = heading.isEmpty() ? LevelFile::levelName(item->text()) : heading;
            const SelectLevelForm::RowLayout row = chooser->rowLayout(item);
            if (row.nameShown != whole)
                cut << QStringLiteral("chooser row \"%1\": shows \"%2\"").arg(whole, row.nameShown);
        }
    }
    return cut;
}
} // namespace

class TestDialogFit : public QObject {
    Q_OBJECT
    QTemporaryDir m_data;
    RecordingPictures m_pictures;
    QPointer<GForm> m_game;
    MurkMod m_murk;

    QWidget *open(const QString &name)
    {
        for (const Dialog &dialog : Dialogs)
            if (name == QLatin1String(dialog.name)) {
                QWidget *widget = dialog.open(m_game, m_murk);
                // Laid out as it is on the screen.
                QApplication::processEvents();
                return widget;
            }
        return nullptr;
    }

private slots:
    void initTestCase()
    {
        // The shipped levels and packs the build laid out, and no levels of
        // the user's: the chooser and the records list what a player sees.
        setAppDir(qEnvironmentVariable("MURK_BUILD_DIR"));
        QVERIFY(m_data.isValid());
        qputenv("XDG_DATA_HOME", m_data.path().toLocal8Bit());
        setPictureLoader(&m_pictures);
        setMessageHandler([](const MessageRequest &) { return MsgResult::Ok; });
        m_murk.MazeSize = 20;
        m_game = AppWindows::openGame();
        QVERIFY(m_game);
        QVERIFY2(shippedLanguages().size() >= 2, qPrintable(shippedLanguages().join(' ')));
    }

    void cleanupTestCase() { delete m_game.data(); }

    void textsFitInEveryLanguage_data()
    {
        QTest::addColumn<QString>("language");
        QTest::addColumn<QString>("dialog");
        for (const QString &language : shippedLanguages())
            for (const Dialog &dialog : Dialogs)
                QTest::addRow("%s, %s", qPrintable(language), dialog.name) << language << dialog.name;
    }
    void textsFitInEveryLanguage()
    {
        QFETCH(QString, language);
        QFETCH(QString, dialog);
        QTranslator translation;
        QVERIFY(translation.load(QStringLiteral("murkhollow_") + language,
                                 qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/app")));
        QCoreApplication::installTranslator(&translation);
        std::unique_ptr<QWidget> widget(open(dialog));
        QVERIFY(widget);
        const QStringList cut = cutTexts(widget.get());
        widget.reset();
        QCoreApplication::removeTranslator(&translation);
        QVERIFY2(cut.isEmpty(), qPrintable(cut.join(QLatin1Char('\n'))));
    }

    // The sizes the English dialogs have always had, in pixels.
    void englishKeepsItsSizes_data()
    {
        QTest::addColumn<QString>("dialog");
        QTest::addColumn<QSize>("size");
        QTest::newRow("About") << "About" << QSize(250, 175);
        QTest::newRow("New Level") << "New Level" << QSize(250, 74);
        QTest::newRow("Save Level") << "Save Level" << QSize(202, 272);
        QTest::newRow("Load Level") << "Load Level" << QSize(202, 272);
        QTest::newRow("Delete Level") << "Delete Level" << QSize(202, 272);
    }
    void englishKeepsItsSizes()
    {
        QFETCH(QString, dialog);
        QFETCH(QSize, size);
        std::unique_ptr<QWidget> widget(open(dialog));
        QVERIFY(widget);
        QCOMPARE(widget->size(), size);
    }

    // Help keeps its width in English, its height what its lines need.
    void englishHelpKeepsItsWidth()
    {
        std::unique_ptr<QWidget> widget(open(QStringLiteral("Help")));
        QVERIFY(widget);
        QCOMPARE(widget->width(), 263);
    }
};

QTEST_MAIN(TestDialogFit)
#include "tst_dialogfit.moc"
