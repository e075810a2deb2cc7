// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game in the user's language: a child process started under a given
// LANG (and LANGUAGE), and with a language chosen in its settings or none,
// loads the translations as the program does, opens the game window and the
// designer and reports their menus, a message box the player can meet, counts
// with plural forms, a standard button and the settings dialog's
// accelerators; the parent checks them against each shipped language's texts
// and the English ones, which must stay exactly as they are (players and the
// man page know them). The built program's --help, --version, command line
// mistakes and its word about a missing desktop follow the same choice.
// Every .ts file in translations/ is read as well: each is complete, keeps
// its sources' placeholders and accelerators, and is built in, offered in the
// settings and run through the checks above.

#include "app/AppWindows.h"
#include "app/Translations.h"
#include "designer/DForm.h"
#include "designer/PackForm.h"
#include "game/GForm.h"
#include "game/PlaySession.h"
#include "game/SelectLevelForm.h"
#include "game/SettingsForm.h"
#include "murk_version.h"
#include "platform/MessageBox.h"
#include "platform/testing/RecordingPictures.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>
#include <algorithm>
#include <cstdio>
#include <cstring>

namespace {
// "keys: <where>" and then the texts of one menu (or menu bar, or dialog)
// whose accelerators must differ, separated by tabs.
void listMenu(const QString &where, const QList<QAction *> &actions, QStringList &lines)
{
    QStringList texts{QStringLiteral("keys: ") + where};
    for (QAction *action : actions) {
        if (action->isSeparator())
            continue;
        texts << action->text();
        if (action->menu())
            listMenu(where + QStringLiteral(" > ") + action->text(), action->menu()->actions(), lines);
    }
    lines << texts.join(QLatin1Char('\t'));
}

// The same for a dialog's accelerators: its check boxes, buttons, groups
// and the labels that lead to a field.
void listDialog(const QString &where, const QWidget *dialog, QStringList &lines)
{
    QStringList texts{QStringLiteral("keys: ") + where};
    for (const QAbstractButton *button : dialog->findChildren<QAbstractButton *>())
        texts << button->text();
    for (const QGroupBox *group : dialog->findChildren<QGroupBox *>())
        texts << group->title();
    for (const QLabel *label : dialog->findChildren<QLabel *>())
        if (label->buddy())
            texts << label->text();
    lines << texts.join(QLatin1Char('\t'));
}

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
    listMenu(QStringLiteral("game"), game->menuBar()->actions(), lines);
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
    SettingsForm *settings = SettingsForm::showFor(game);
    listDialog(QStringLiteral("settings"), settings, lines);
    settings->close();
    DForm *designer = AppWindows::openDesigner();
    listMenu(QStringLiteral("designer"), designer->menuBar()->actions(), lines);
    listDialog(QStringLiteral("pack editor"), PackForm::showFor(QString()), lines);
    std::fputs(lines.join(QLatin1Char('\n')).toUtf8().constData(), stdout);
    std::fputs("\n", stdout);
    return 0;
}

// A language the program ships: its code (the settings' and the .ts file's),
// a LANG that picks it, the lines its child must print and the start of its
// --help.
struct Shipped {
    QString name;
    QString code;
    QString system;
    QStringList expected;
    QString usage;
    QString unknownOption; // what --bogus prints
};

const QList<Shipped> &shipped()
{
    static const QList<Shipped> languages{
        {"German",
         "de",
         "de_DE.UTF-8",
         {"menu: &Datei", "item: Spiel &starten", "item: &Level-Editor", "menu: &Hilfe",
          "message: Bitte zuerst ein Level auswählen!", "caption: Murkhollow 2 - noch 1 Knochen einzusammeln",
          "caption: Murkhollow 2 - noch 2 Knochen einzusammeln",
          "cells: Level, die größer als 180 Felder sind, können hier bearbeitet und probegespielt, aber nicht "
          "gespeichert werden: Die Level-Datei kann sie nicht aufnehmen.",
          "button: Verwerfen"},
         "Aufruf: murkhollow [Optionen] [Level]",
         "Unbekannte Option „bogus“.\nMehr dazu mit „murkhollow --help“.\n"},
        {"French",
         "fr",
         "fr_FR.UTF-8",
         {"menu: &Fichier", "caption: Murkhollow 2 - encore 1 os à ramasser",
          "cells: Les niveaux de plus de 1 case peuvent être modifiés et testés ici, mais pas enregistrés\u00a0: le "
          "fichier de niveau ne peut pas les contenir.",
          "cells: Les niveaux de plus de 180 cases peuvent être modifiés et testés ici, mais pas "
          "enregistrés\u00a0: le fichier de niveau ne peut pas les contenir."},
         "Usage\u00a0: murkhollow [options] [niveau]",
         "Option inconnue «\u00a0bogus\u00a0».\nEssayez «\u00a0murkhollow --help\u00a0» pour en savoir plus.\n"},
        {"Spanish",
         "es",
         "es_ES.UTF-8",
         {"menu: &Archivo", "item: &Empezar partida", "item: E&ditor de niveles", "item: &Salir", "menu: A&yuda",
          "message: ¡Elige antes un nivel!", "title: ¡¡¡Ningún nivel elegido!!!",
          "caption: Murkhollow 2 - queda 1 hueso por recoger", "caption: Murkhollow 2 - quedan 2 huesos por recoger",
          "cells: Los niveles de más de 1 casilla se pueden editar y probar aquí, pero no guardar: el archivo de "
          "nivel no puede contenerlos.",
          "cells: Los niveles de más de 180 casillas se pueden editar y probar aquí, pero no guardar: el archivo "
          "de nivel no puede contenerlos.",
          "button: Descartar"},
         "Uso: murkhollow [opciones] [nivel]",
         "Opción desconocida «bogus».\nPrueba «murkhollow --help» para saber más.\n"},
        {"Italian",
         "it",
         "it_IT.UTF-8",
         {"menu: &File", "item: &Inizia partita", "item: Editor di &livelli", "item: &Esci", "menu: &Aiuto",
          "message: Scegli prima un livello!", "caption: Murkhollow 2 - resta 1 osso da raccogliere",
          "caption: Murkhollow 2 - restano 2 ossi da raccogliere",
          "cells: I livelli più grandi di 180 caselle si possono modificare e provare qui, ma non salvare: il "
          "file di livello non può contenerli.",
          "button: Scarta"},
         "Uso: murkhollow [opzioni] [livello]",
         "Opzione sconosciuta «bogus».\nProva «murkhollow --help» per saperne di più.\n"},
        {"Dutch",
         "nl",
         "nl_NL.UTF-8",
         {"menu: &Bestand", "item: &Spel starten", "item: &Leveleditor", "item: &Afsluiten", "menu: &Help",
          "message: Kies eerst een level!", "caption: Murkhollow 2 - nog 1 bot te verzamelen",
          "caption: Murkhollow 2 - nog 2 botten te verzamelen",
          "cells: Levels groter dan 180 vakken kun je hier bewerken en testspelen, maar niet opslaan: het "
          "levelbestand kan ze niet bevatten.",
          "button: Verwerpen"},
         "Gebruik: murkhollow [opties] [level]",
         "Onbekende optie “bogus”.\nProbeer “murkhollow --help” voor meer.\n"},
        {"Brazilian Portuguese",
         "pt_BR",
         "pt_BR.UTF-8",
         {"menu: &Arquivo", "item: &Iniciar jogo", "item: &Editor de fases", "item: &Sair", "menu: A&juda",
          "message: Escolha uma fase primeiro!", "caption: Murkhollow 2 - falta 1 osso para pegar",
          "caption: Murkhollow 2 - faltam 2 ossos para pegar",
          "cells: Fases maiores que 180 casas podem ser editadas e testadas aqui, mas não salvas: o arquivo de "
          "fase não comporta fases assim.",
          "button: Descartar"},
         "Uso: murkhollow [opções] [fase]",
         "Opção desconhecida “bogus”.\nTente “murkhollow --help” para saber mais.\n"},
    };
    return languages;
}

// The English, word for word: no text may drift.
const QStringList english{"menu: &File",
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

const Shipped &language(const QString &code)
{
    const auto &all = shipped();
    return *std::find_if(all.cbegin(), all.cend(), [&](const Shipped &l) { return l.code == code; });
}

// One message of a .ts file.
struct Message {
    QString context;
    QString source;
    QString type;             // of its translation: "unfinished", "vanished", ... or empty
    QStringList translations; // one, or the plural forms
};

struct TsFile {
    QString language; // the TS element's attribute, which lupdate takes the plural rules from
    QList<Message> messages;
    QString error;
};

TsFile readTs(const QString &path)
{
    TsFile ts;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ts.error = file.errorString();
        return ts;
    }
    QXmlStreamReader xml(&file);
    QString context;
    Message message;
    bool inTranslation = false;
    QString text; // of a translation without plural forms
    while (!xml.atEnd()) {
        xml.readNext();
        const auto name = xml.name();
        if (xml.isStartElement()) {
            if (name == QLatin1String("TS")) {
                ts.language = xml.attributes().value(QLatin1String("language")).toString();
            } else if (name == QLatin1String("name")) {
                context = xml.readElementText();
            } else if (name == QLatin1String("message")) {
                message = Message{context, {}, {}, {}};
            } else if (name == QLatin1String("source")) {
                message.source = xml.readElementText();
            } else if (name == QLatin1String("translation")) {
                message.type = xml.attributes().value(QLatin1String("type")).toString();
                inTranslation = true;
                text.clear();
            } else if (name == QLatin1String("numerusform")) {
                message.translations << xml.readElementText();
            }
        } else if (xml.isCharacters() && inTranslation) {
            text += xml.text();
        } else if (xml.isEndElement() && name == QLatin1String("translation")) {
            inTranslation = false;
            if (message.translations.isEmpty())
                message.translations << text;
            ts.messages << message;
        }
    }
    if (xml.hasError())
        ts.error = xml.errorString();
    return ts;
}

// %1 to %99, %L1, %n and %Ln, sorted: a translation may reorder them but
// must keep every one.
QStringList placeholders(const QString &text)
{
    static const QRegularExpression marker(QStringLiteral("%L?(?:[1-9][0-9]?|n)"));
    QStringList found;
    for (auto it = marker.globalMatch(text); it.hasNext();)
        found << it.next().captured();
    found.sort();
    return found;
}

// How many accelerators a text marks: an & before anything but a space or
// another & ("&&" is a plain ampersand).
int accelerators(const QString &text)
{
    int count = 0;
    for (qsizetype i = 0; i + 1 < text.size(); ++i) {
        if (text[i] != QLatin1Char('&'))
            continue;
        if (text[i + 1] == QLatin1Char('&'))
            ++i;
        else if (!text[i + 1].isSpace())
            ++count;
    }
    return count;
}

QString tsFolder()
{
    return qEnvironmentVariable("MURK_TS_DIR");
}

// The codes of the .ts files in translations/: murkhollow_<code>.ts.
QStringList tsCodes()
{
    QStringList codes;
    for (const QString &name : QDir(tsFolder()).entryList({QStringLiteral("murkhollow_*.ts")}, QDir::Files, QDir::Name))
        codes << name.mid(11, name.size() - 11 - 3);
    return codes;
}
} // namespace

class TestTranslations : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // The environment of a start under `lang` (and LANGUAGE `languages`, when
    // given) whose settings file (in a configuration folder of its own)
    // holds `chosen` as the language, or no language at all when it is empty.
    QProcessEnvironment startedUnder(const QString &lang, const QString &chosen, const QString &languages = {})
    {
        const QString config = dir.filePath(QStringLiteral("config-%1-%2-%3").arg(lang, chosen, languages));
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
        if (!languages.isEmpty())
            env.insert(QStringLiteral("LANGUAGE"), languages);
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        return env;
    }

    // What the child prints under that environment.
    QStringList childLines(const QProcessEnvironment &env)
    {
        QProcess child;
        child.setProcessEnvironment(env);
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        const QString qmFolder = qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/app");
        child.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--child"), qmFolder});
        if (!child.waitForFinished(60000) || child.exitCode() != 0)
            return {QStringLiteral("the child failed: ") + child.errorString()};
        return QString::fromUtf8(child.readAllStandardOutput()).split(QLatin1Char('\n'));
    }

private slots:
    void menusAndMessagesFollowTheLanguage_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("languages");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<QStringList>("expected");
        const auto &all = shipped();
        for (qsizetype i = 0; i < all.size(); ++i) {
            const Shipped &l = all[i];
            QTest::newRow(qPrintable(l.name)) << l.system << QString() << QString() << l.expected;
            // The choice in the settings wins over the system's language,
            // English or another.
            QTest::newRow(qPrintable(l.name + QStringLiteral(" chosen on an English system")))
                << "C" << QString() << l.code << l.expected;
            const Shipped &other = all[(i + 1) % all.size()];
            QTest::newRow(qPrintable(l.name + QStringLiteral(" chosen on a ") + other.name + QStringLiteral(" system")))
                << other.system << QString() << l.code << l.expected;
        }
        QTest::newRow("English chosen on a German system") << "de_DE.UTF-8" << QString() << "en" << english;
        QTest::newRow("C") << "C" << QString() << QString() << english;
        // LANGUAGE, the user's languages in order, goes before LANG.
        QTest::newRow("LANGUAGE before LANG") << "de_DE.UTF-8"
                                              << "es:de" << QString() << language("es").expected;
        QTest::newRow("LANGUAGE past one without a translation")
            << "pt_PT.UTF-8"
            << "pt_PT:pt_BR" << QString() << language("pt_BR").expected;
        // A plain "pt" is Brazil's, as Qt has it; Portugal's has no
        // translation of its own and stays English.
        QTest::newRow("plain Portuguese") << "pt" << QString() << QString() << language("pt_BR").expected;
        QTest::newRow("Portugal's Portuguese") << "pt_PT.UTF-8" << QString() << QString() << english;
        QTest::newRow("Mexican Spanish") << "es_MX.UTF-8" << QString() << QString() << language("es").expected;
    }
    void menusAndMessagesFollowTheLanguage()
    {
        QFETCH(QString, lang);
        QFETCH(QString, languages);
        QFETCH(QString, chosen);
        QFETCH(QStringList, expected);
        const QStringList lines = childLines(startedUnder(lang, chosen, languages));
        for (const QString &line : expected)
            QVERIFY2(lines.contains(line), qPrintable(line + QStringLiteral("\nnot among:\n") + lines.join('\n')));
    }

    // In each menu bar, each menu, the settings and the pack editor, no two entries
    // share an accelerator (Alt and the letter would pick only one), in every
    // language.
    void acceleratorsAreDistinct_data()
    {
        QTest::addColumn<QString>("lang");
        QTest::addColumn<QString>("chosen");
        QTest::newRow("English") << "C" << QString();
        for (const Shipped &l : shipped())
            QTest::newRow(qPrintable(l.name)) << "C" << l.code;
    }
    void acceleratorsAreDistinct()
    {
        QFETCH(QString, lang);
        QFETCH(QString, chosen);
        const QStringList lines = childLines(startedUnder(lang, chosen));
        QStringList clashes;
        int lists = 0;
        for (const QString &line : lines) {
            if (!line.startsWith(QLatin1String("keys: ")))
                continue;
            ++lists;
            const QStringList texts = line.mid(6).split(QLatin1Char('\t'));
            QHash<QKeySequence, QString> taken;
            for (const QString &text : texts.mid(1)) {
                const QKeySequence key = QKeySequence::mnemonic(text);
                if (key.isEmpty())
                    continue;
                if (taken.contains(key))
                    clashes << texts[0] + QStringLiteral(": ") + taken[key] + QStringLiteral(" / ") + text;
                taken.insert(key, text);
            }
        }
        // The game's and the designer's menu bars, their menus, the settings
        // and the pack editor.
        QVERIFY2(lists >= 10, qPrintable(lines.join('\n')));
        QVERIFY2(clashes.isEmpty(), qPrintable(clashes.join('\n')));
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
        // German under its LANG and chosen: in the table of every language below.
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
        // An unknown option under each language's LANG: in the table below.
        const QString germanUnknown = language("de").unknownOption;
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
        // Every shipped language: --help under its LANG and chosen on an English
        // system, and an unknown option under its LANG.
        for (const Shipped &l : shipped()) {
            QTest::newRow(qPrintable(QStringLiteral("help, ") + l.name))
                << l.system << QString() << none << false << help << 0 << l.usage;
            QTest::newRow(qPrintable(QStringLiteral("help, ") + l.name + QStringLiteral(" chosen")))
                << "C" << l.code << none << false << help << 0 << l.usage;
            QTest::newRow(qPrintable(QStringLiteral("unknown option, ") + l.name))
                << l.system << QString() << none << false << QStringList{"--bogus"} << 2 << l.unknownOption;
        }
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
    // Every .ts file in translations/ is a language the checks above run
    // over, built into the program and offered in the settings; none is
    // left out of any of them.
    void everyLanguageIsShipped()
    {
        const QStringList codes = tsCodes();
        QStringList tested;
        for (const Shipped &l : shipped())
            tested << l.code;
        tested.sort();
        QCOMPARE(codes, tested);
        QStringList offered;
        for (const SettingsForm::Language &l : SettingsForm::Languages)
            if (QLatin1String(l.code) != QLatin1String("en"))
                offered << QString::fromLatin1(l.code);
        offered.sort();
        QCOMPARE(offered, codes);
        for (const QString &code : codes) {
            const QString qm =
                qEnvironmentVariable("MURK_BUILD_DIR") + QStringLiteral("/app/murkhollow_%1.qm").arg(code);
            QVERIFY2(QFileInfo(qm).size() > 0, qPrintable(qm + QStringLiteral(" is not built")));
        }
    }

    // Each .ts file is complete: every text translated, none empty, the
    // placeholders of its source kept and an accelerator where the source has
    // one (and only there), under the language lupdate takes its plural
    // rules from.
    void everyTranslationIsComplete_data()
    {
        QTest::addColumn<QString>("code");
        const QStringList codes = tsCodes();
        QVERIFY2(!codes.isEmpty(), qPrintable(QStringLiteral("no .ts files in ") + tsFolder()));
        for (const QString &code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }
    void everyTranslationIsComplete()
    {
        QFETCH(QString, code);
        const TsFile ts = readTs(tsFolder() + QStringLiteral("/murkhollow_%1.ts").arg(code));
        QVERIFY2(ts.error.isEmpty(), qPrintable(ts.error));
        QVERIFY2(ts.language == code || ts.language.startsWith(code + QLatin1Char('_')), qPrintable(ts.language));
        QVERIFY(ts.messages.size() > 100);
        QStringList faults;
        for (const Message &m : ts.messages) {
            const QString where = m.context + QStringLiteral(": ") + m.source + QStringLiteral("\n    ");
            if (!m.type.isEmpty())
                faults << where + m.type;
            for (const QString &t : m.translations) {
                if (t.trimmed().isEmpty())
                    faults << where + QStringLiteral("empty");
                else if (placeholders(t) != placeholders(m.source))
                    faults << where + QStringLiteral("placeholders: ") + t;
                else if (accelerators(t) != qMin(accelerators(m.source), 1))
                    faults << where + QStringLiteral("accelerator: ") + t;
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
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
