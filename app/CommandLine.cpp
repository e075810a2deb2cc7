// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"

#include "app/AppWindows.h"
#include "designer/DForm.h"
#include "game/GForm.h"
#include "game/SelectLevelForm.h"
#include "platform/MessageBox.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFileInfo>
#include <QTimer>
#include <QUrl>

namespace {
// Below the options in --help: what the exit status means.
QString exitStatusText()
{
    return CommandLine::tr("\nExit status:\n"
                           "  0  the program ended normally (or printed its help or version)\n"
                           "  1  it could not start: no graphical desktop was found\n"
                           "  2  the command line was wrong\n");
}

// Below that in --help-all: the options every Qt program takes, read before
// the program's own.
QString qtOptionsText()
{
    return CommandLine::tr("\nQt's own options (the same for every Qt program):\n"
                           "  -platform <name>            the window system plugin, such as xcb, wayland or offscreen\n"
                           "  -style <name>               the widget style, such as Fusion\n"
                           "  -reverse                    lays the windows out right to left\n"
                           "  -qwindowgeometry <geometry> the first window's size and place, as 800x600+0+0\n"
                           "  -qwindowtitle <title>       the first window's caption\n");
}

// Qt's own texts that --help and a mistake print. Ours are looked up before
// Qt's (the translator installed last is asked first), so they stand in for
// the ones Qt's French leaves in English and give both languages their own
// quotation marks and spaces before colons.
[[maybe_unused]] constexpr const char *QtParserTexts[] = {
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help on commandline options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays help including Qt specific options."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Displays version information."),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Options:"),
    QT_TRANSLATE_NOOP("QCommandLineParser", "Arguments:"),
    //: %1 is the option as typed, without its dashes.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown option '%1'."),
    //: %1 is the options as typed, without their dashes, separated by commas.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unknown options: %1."),
    //: %1 is an option as typed.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Missing value after '%1'."),
    //: %1 is an option as typed.
    QT_TRANSLATE_NOOP("QCommandLineParser", "Unexpected value after '%1'."),
};
} // namespace

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        CommandLine::tr("Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of "
                        "the ghosts' sight."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption edit(QStringLiteral("edit"), CommandLine::tr("Open the level in the level designer."));
    parser.addOption(edit);
    parser.addPositionalArgument(CommandLine::tr("level", "the name --help gives the level file argument"),
                                 CommandLine::tr("A level file (.mzl) to play at once."), QStringLiteral("[level]"));

    CommandLine out;
    const QString programName = QFileInfo(arguments.value(0, QStringLiteral("murkhollow"))).fileName();
    auto fail = [&](const QString &why) {
        out.action = CommandLine::Action::Exit;
        //: Below a mistake on the command line: %1 is the program's name as started, such as murkhollow.
        out.output = why + CommandLine::tr("\nTry '%1 --help' for more.\n").arg(programName);
        out.outputIsError = true;
        out.exitCode = 2;
        return out;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    // addHelpOption() lists --help-all too, but only process() acts on it,
    // and that ends the program from inside the parser.
    const bool helpAll = parser.isSet(QStringLiteral("help-all"));
    if (parser.isSet(help) || helpAll) {
        out.action = CommandLine::Action::Exit;
        // Qt names the program by its path as started, or not at all before
        // the application object exists: the usage line names it plainly.
        const QString text = parser.helpText();
        //: The first line of --help: %1 is the program's name as started; [options] and [level] stand for what
        //: may follow it.
        out.output = CommandLine::tr("Usage: %1 [options] [level]").arg(programName)
                     + text.mid(text.indexOf(QLatin1Char('\n'))) + exitStatusText()
                     + (helpAll ? qtOptionsText() : QString());
        return out;
    }
    if (parser.isSet(version)) {
        out.action = CommandLine::Action::Exit;
        out.output = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                     + QLatin1Char('\n')
                     + CommandLine::tr(
                         "License GPL-3.0-or-later: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                         "This is free software: you are free to change and redistribute it.\n"
                         "There is NO WARRANTY, to the extent permitted by law.\n");
        return out;
    }
    const QStringList levels = parser.positionalArguments();
    if (levels.size() > 1)
        return fail(CommandLine::tr("Only one level file can be opened at a time."));
    if (parser.isSet(edit))
        out.action = CommandLine::Action::Edit;
    if (!levels.isEmpty()) {
        QString path = levels.first();
        // Some launchers hand over a URL even for a local file.
        if (path.startsWith(QLatin1String("file:"))) {
            const QUrl url(path);
            const bool local = url.host().isEmpty() || url.host() == QLatin1String("localhost");
            path = local ? url.toLocalFile() : QString();
        }
        if (path.isEmpty())
            //: %1 is the level as given on the command line: a file: URL naming another computer.
            return fail(CommandLine::tr("'%1' is not a file on this computer.").arg(levels.first()));
        out.level = QFileInfo(path).absoluteFilePath();
    }
    return out;
}

namespace {
} // namespace

void openFirstWindow(const CommandLine &command)
{
    if (command.action == CommandLine::Action::Edit) {
        DForm *designer = AppWindows::openDesigner();
        if (!command.level.isEmpty())
            designer->openLevelFile(command.level);
        return;
    }
    GForm *game = AppWindows::openGame();
    if (command.level.isEmpty())
        return;
    // Started from the event loop, as a click on the chooser's Load would be:
    // the window is up first, and a message about the level has a live
    // program behind it. Nothing happens if the window is closed before.
    const QString level = command.level;
    QTimer::singleShot(0, game, [game, level] { SelectLevelForm::startLevelFile(game, level); });
}
