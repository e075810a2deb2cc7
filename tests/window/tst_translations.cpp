// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the user's language: a child process started under a given
// LANG, and with a language chosen in its settings or none, loads the
// translations as the program does, opens the game window and reports its
// menus, a message box the player can meet, and a standard button; the parent
// checks them against the German and the English texts, which must stay
// exactly as they are (players and the man page know them). The built
// program's --help follows the same choice.

#include "app/AppWindows.h"
#include "app/Translations.h"
#include "game/GForm.h"
#include "game/PlaySession.h"
#include "game/SelectLevelForm.h"
#include "platform/MessageBox.h"
#include "platform/testing/RecordingPictures.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <cstdio>
#include <cstring>

namespace {
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    loadTranslations(app, QString::fromLocal8Bit(argv[2]));
    RecordingPictures pictures;
    setPictureLoader(&pictures);
    QStringList lines;
    setMessageHandler([&](const MessageRequest &request) {
        lines << QStringLiteral("message: ") + request.text << QStringLiteral("title: ") + request.title;
        return MsgResult::Ok;
    });
    GForm *game = AppWindows::openGame();
    for (QMenu *menu : {game->fileMenu(), game->helpMenu()}) {
        lines << QStringLiteral("menu: ") + menu->title();
        for (QAction *action : menu->actions())
            if (!action->isSeparator())
                lines << QStringLiteral("item: ") + action->text();
    }
    // Load with no level chosen: the chooser's own warning.
    SelectLevelForm::showFor(game)->cmdLoad_Click();
    // Counts take the language's plural forms; the English keeps its one form.
    for (int n : {1, 2})
        lines << QStringLiteral("caption: ") + PlaySession::bonesLeftCaption(n);
    const char *tooLarge = "Levels larger than %n cells can be edited and play-tested here, but not saved: the level "
                           "file cannot hold them.";
    for (int n : {1, 180})
        lines << QStringLiteral("cells: ") + QCoreApplication::translate("DForm", tooLarge, nullptr, n);
    // A standard button, from Qt's own translations.
    lines << QStringLiteral("button: ") + QCoreApplication::translate("QPlatformTheme", "Discard");
    std::fputs(lines.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}
} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The environment of a start under `lang` whose settings file (in a
    // configuration folder of its own) holds `chosen` as the language, or
    // no language at all when it is empty.
    QProcessEnvironment startedUnder(const QString &lang, const QString &chosen)
    {
        const QString config = dir.filePath(QStringLiteral("config-%1-%2").arg(lang, chosen));
        QDir(config).removeRecursively();
        if (!chosen.isEmpty()) {
            QDir().mkpath(config + QStringLiteral("/murkhollow"));
            QFile file(config + QStringLiteral("/murkhollow/murkhollow.conf"));
            if (file.open(QIODevice::WriteOnly))
                file.write("[view]\nlanguage=" + chosen.toLatin1() + "\n");
        }
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char *name : {"LC_ALL", "LC_MESSAGES", "LANGUAGE"})
            env.remove(QLatin1String(name));
        env.insert(QStringLiteral("LANG"), lang);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        return env;
    }

private slots:
    void menusAndMessagesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("expected");
        const QStringList german{"menu: &Datei",
                                 "item: Spiel &starten",
                                 "item: &Level-Editor",
                                 "menu: &Hilfe",
                                 "message: Bitte zuerst ein Level auswählen!",
                                 "button: Verwerfen"};
        const QStringList english{"menu: &File",
                                  "item: &Start Game",
                                  "item: &Level Designer",
                                  "item: E&xit",
                                  "menu: &Help",
                                  "message: Please select a level first!",
                                  "title: No level selected!!!",
                                  "button: Discard"};
        // The choice in the settings wins over the system's language.
        QTest::newRow("German chosen on an English system") << "C"
                                                            << "de" << german;
        QTest::newRow("English chosen on a German system") << "de_DE.UTF-8"
                                                           << "en" << english;
        QTest::newRow("German") << "de_DE.UTF-8" << QString()
                                << QStringList{"menu: &Datei",
                                               "item: Spiel &starten",
                                               "item: &Level-Editor",
                                               "menu: &Hilfe",
                                               "message: Bitte zuerst ein Level auswählen!",
                                               "caption: Murkhollow 2 - noch 1 Knochen einzusammeln",
                                               "caption: Murkhollow 2 - noch 2 Knochen einzusammeln",
                                               "cells: Level, die größer als 180 Felder sind, können hier bearbeitet "
                                               "und probegespielt, aber nicht gespeichert werden: Die Level-Datei "
                                               "kann sie nicht aufnehmen.",
                                               "button: Verwerfen"};
        QTest::newRow("French chosen on a German system") << "de_DE.UTF-8"
                                                          << "fr" << QStringList{"menu: &Fichier"};
        QTest::newRow("French") << "fr_FR.UTF-8" << QString()
                                << QStringList{"menu: &Fichier", "caption: Murkhollow 2 - encore 1 os à ramasser",
                                               "cells: Les niveaux de plus de 1 case peuvent être modifiés et testés "
                                               "ici, mais pas enregistrés\u00a0: le fichier de niveau ne peut pas les "
                                               "contenir.",
                                               "cells: Les niveaux de plus de 180 cases peuvent être modifiés et "
                                               "testés ici, mais pas enregistrés\u00a0: le fichier de niveau ne peut "
                                               "pas les contenir."};
        // The English, word for word: no text may drift.
        QTest::newRow("C") << "C" << QString()
                           << QStringList{"menu: &File",
                                          "item: &Start Game",
                                          "item: &Level Designer",
                                          "item: E&xit",
                                          "menu: &Help",
                                          "message: Please select a level first!",
                                          "title: No level selected!!!",
                                          "caption: Murkhollow 2 - 1 bones left to collect",
                                          "caption: Murkhollow 2 - 2 bones left to collect",
                                          "cells: Levels larger than 180 cells can be edited and play-tested here, "
                                          "but not saved: the level file cannot hold them.",
                                          "button: Discard"};
    }
    void menusAndMessagesFollowTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        QFETCH(QStringList, expected);
        QProcess child;
        child.setProcessEnvironment(startedUnder(lang, chosen));
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString qmFolder = qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/app");
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), qmFolder});
        QVERIFY(child.waitForFinished(60000));
        QCOMPARE(child.exitCode(), 0);
        const QStringList lines = QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\nnot among:\n") + lines.join('\n')));
    }

    // The program's --help, printed before any window (and with no display
    // at all), is in the language the next start loads.
    void helpFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QString>("usage");
        QTest::newRow("English system") << "C" << QString() << "Usage: murkhollow [options] [level]";
        QTest::newRow("German chosen") << "C"
                                       << "de"
                                       << "Aufruf: murkhollow [Optionen] [Level]";
        QTest::newRow("German system") << "de_DE.UTF-8" << QString() << "Aufruf: murkhollow [Optionen] [Level]";
        QTest::newRow("English chosen") << "de_DE.UTF-8"
                                        << "en"
                                        << "Usage: murkhollow [options] [level]";
    }
    void helpFollowsTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        QFETCH(QString, usage);
        QProcess program;
        QProcessEnvironment env = startedUnder(lang, chosen);
        env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/murkhollow"),
                      {QStringLiteral("--help")});
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitCode(), 0);
        const QString out = QString::fromUtf8(program.readAllStandardOutput());
        QVERIFY2(out.startsWith(usage), qPrintable(out));
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestTranslations test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_translations.moc"
