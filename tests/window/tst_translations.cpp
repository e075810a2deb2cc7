// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the user's language: a child process started under a given
// LANG, and with a language chosen in its settings or none, loads the
// translations as the program does, opens the game window and reports its
// menus, a message box the player can meet, and a standard button; the parent
// checks them against the German and the English texts, which must stay
// exactly as they are (players and the man page know them). The built
// program's --help, --version, command line mistakes and its word about a
// missing desktop follow the same choice.

#include "app/AppWindows.h"
#include "app/Translations.h"
#include "game/GForm.h"
#include "game/PlaySession.h"
#include "game/SelectLevelForm.h"
#include "murk_version.h"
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

    // What the program prints before any window (--help, --version, a
    // mistake on the command line, no desktop found) is in the language the
    // next start loads: the choice in the settings, else LC_ALL, LANGUAGE or
    // LANG. `display` starts it where a window system is found, so a mistake
    // goes through the application object Qt's options need.
    void commandLineFollowsTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("more"); // further variables, NAME=value
        QTest::addColumn<bool>("display");
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("exitCode");
        QTest::addColumn<QString>("printed"); // the start of stdout, or of stderr for a failure
        const QStringList none;
        const QStringList help{"--help"};
        const QString englishUsage = "Usage: murkhollow [options] [level]";
        const QString germanUsage = "Aufruf: murkhollow [Optionen] [Level]";
        QTest::newRow("help, English system") << "C" << QString() << none << false << help << 0 << englishUsage;
        QTest::newRow("help, German chosen") << "C"
                                             << "de" << none << false << help << 0 << germanUsage;
        QTest::newRow("help, German system") << "de_DE.UTF-8" << QString() << none << false << help << 0 << germanUsage;
        QTest::newRow("help, English chosen") << "de_DE.UTF-8"
                                              << "en" << none << false << help << 0 << englishUsage;
        QTest::newRow("help, LC_ALL over LANG")
            << "en_US.UTF-8" << QString() << QStringList{"LC_ALL=de_DE.UTF-8"} << false << help << 0 << germanUsage;
        QTest::newRow("help, LANGUAGE") << "en_US.UTF-8" << QString() << QStringList{"LANGUAGE=fr:de"} << false << help
                                        << 0 << "Usage\u00a0: murkhollow [options] [niveau]";
        // Qt's own lines of the help, in French too.
        QTest::newRow("help, French") << "fr_FR.UTF-8" << QString() << none << false << help << 0
                                      << "Usage\u00a0: murkhollow [options] [niveau]\n"
                                         "Murkhollow 2\u00a0: un jeu de labyrinthe avec son propre éditeur de "
                                         "niveaux. Ramassez chaque os et restez hors de la vue des fantômes.\n\n"
                                         "Options\u00a0:\n"
                                         "  -h, --help     Afficher l’aide sur les options de la ligne de commande.\n";
        QTest::newRow("version, German") << "de_DE.UTF-8" << QString() << none << false << QStringList{"--version"} << 0
                                         << "murkhollow " MURK_VERSION
                                            "\nLizenz GPL-3.0-or-later: GNU GPL Version 3 oder neuer "
                                            "<https://gnu.org/licenses/gpl.html>.\nDies ist freie Software: Du "
                                            "darfst sie ändern und weitergeben.\n";
        const QString germanUnknown = "Unbekannte Option „bogus“.\nMehr dazu mit „murkhollow --help“.\n";
        QTest::newRow("unknown option, German")
            << "de_DE.UTF-8" << QString() << none << false << QStringList{"--bogus"} << 2 << germanUnknown;
        QTest::newRow("unknown option, German, with a display")
            << "de_DE.UTF-8" << QString() << none << true << QStringList{"--bogus"} << 2 << germanUnknown;
        QTest::newRow("unknown option, French chosen")
            << "C"
            << "fr" << none << false << QStringList{"--bogus"} << 2
            << "Option inconnue «\u00a0bogus\u00a0».\nEssayez «\u00a0murkhollow --help\u00a0» pour en savoir plus.\n";
        QTest::newRow("unknown option, English") << "C" << QString() << none << true << QStringList{"--bogus"} << 2
                                                 << "Unknown option 'bogus'.\nTry 'murkhollow --help' for more.\n";
        QTest::newRow("two levels, German")
            << "de_DE.UTF-8" << QString() << none << true << QStringList{"a", "b"} << 2
            << "Es kann nur eine Level-Datei auf einmal geöffnet werden.\nMehr dazu mit „murkhollow --help“.\n";
        QTest::newRow("no desktop, German") << "de_DE.UTF-8" << QString() << none << false << none << 1
                                            << "Murkhollow 2 braucht eine grafische Arbeitsumgebung, und es wurde "
                                               "keine gefunden (DISPLAY ist nicht gesetzt).\n";
        QTest::newRow("no desktop, French chosen") << "C"
                                                   << "fr" << none << false << none << 1
                                                   << "Murkhollow 2 a besoin d’un bureau graphique, et aucun n’a été "
                                                      "trouvé (DISPLAY n’est pas défini).\n";
        QTest::newRow("no desktop, English") << "C" << QString() << none << false << none << 1
                                             << "Murkhollow 2 needs a graphical desktop, and none was found (DISPLAY "
                                                "is not set).\n";
    }
    void commandLineFollowsTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        QFETCH(QStringList, more);
        QFETCH(bool, display);
        QFETCH(QStringList, arguments);
        QFETCH(int, exitCode);
        QFETCH(QString, printed);
        QProcess program;
        QProcessEnvironment env = startedUnder(lang, chosen);
        if (!display)
            env.remove(QStringLiteral("QT_QPA_PLATFORM"));
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        for (const QString &variable : more)
            env.insert(variable.section(QLatin1Char('='), 0, 0), variable.section(QLatin1Char('='), 1));
        program.setProcessEnvironment(env);
        program.start(qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/murkhollow"), arguments);
        QVERIFY(program.waitForFinished(60000));
        QCOMPARE(program.exitStatus(), QProcess::NormalExit);
        QCOMPARE(program.exitCode(), exitCode);
        const QString out =
            QString::fromUtf8(exitCode == 0 ? program.readAllStandardOutput() : program.readAllStandardError());
        // Qt may warn on stderr first (XDG_RUNTIME_DIR not set) where it
        // made its application object.
        QVERIFY2(exitCode == 0 ? out.startsWith(printed) : out.contains(printed),
                 qPrintable(QStringLiteral("expected:\n%1\ngot:\n%2").arg(printed, out)));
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
