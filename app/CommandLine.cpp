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

CommandLine parseCommandLine(const QStringList &arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Murkhollow 2: a maze game with its own level designer. Collect every bone and keep out of "
                       "the ghosts' sight."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption edit(QStringLiteral("edit"), QStringLiteral("Open the level in the level designer."));
    parser.addOption(edit);
    parser.addPositionalArgument(QStringLiteral("level"), QStringLiteral("A level file (.mzl) to play at once."),
                                 QStringLiteral("[level]"));

    CommandLine out;
    const QString programName = QFileInfo(arguments.value(0, QStringLiteral("murkhollow"))).fileName();
    auto fail = [&](const QString &why) {
        out.action = CommandLine::Action::Exit;
        out.output = why + QStringLiteral("\nTry '%1 --help' for more.\n").arg(programName);
        out.outputIsError = true;
        out.exitCode = 2;
        return out;
    };
    if (!parser.parse(arguments))
        return fail(parser.errorText());
    if (parser.isSet(help)) {
        out.action = CommandLine::Action::Exit;
        // Qt names the program by its path as started, or not at all before
        // the application object exists: the usage line names it plainly.
        const QString text = parser.helpText();
        out.output = QStringLiteral("Usage: %1 [options] [level]").arg(programName)
                     + text.mid(text.indexOf(QLatin1Char('\n')));
        return out;
    }
    if (parser.isSet(version)) {
        out.action = CommandLine::Action::Exit;
        out.output = QCoreApplication::applicationName() + QLatin1Char(' ') + QCoreApplication::applicationVersion()
                     + QLatin1Char('\n');
        return out;
    }
    const QStringList levels = parser.positionalArguments();
    if (levels.size() > 1)
        return fail(QStringLiteral("Only one level file can be opened at a time."));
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
            return fail(QStringLiteral("'%1' is not a file on this computer.").arg(levels.first()));
        out.level = QFileInfo(path).absoluteFilePath();
    }
    return out;
}

namespace {
// The designer's own load: the level, its pictures and the redrawn view, or
// the designer's load failure message.
void editLevel(DForm *designer, const QString &path)
{
    LevelFileError why{};
    if (!MurkMod::instance().LoadLevelFile(path, &why))
        MsgBox(LevelFile::withReason(
                   QStringLiteral("There was an error when attempting to load ") + QFileInfo(path).completeBaseName(), why),
               QStringLiteral("Error - level not loaded!!!"), MsgIcon::Exclamation);
    designer->loadWallPic();
    designer->loadFloorPic();
    designer->DrawRoughMaze();
}
} // namespace

void openFirstWindow(const CommandLine &command)
{
    if (command.action == CommandLine::Action::Edit) {
        DForm *designer = AppWindows::openDesigner();
        if (!command.level.isEmpty())
            editLevel(designer, command.level);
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
