// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/CommandLine.h"
#include "app/Translations.h"
#include "murk_version.h"
#include "platform/MessageBox.h"
#include "platform/QtMessageBox.h"
#include "platform/QuitOnSignals.h"
#include "platform/Sound.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

namespace {
// Qt aborts with a terse "could not connect to display" when there is no
// window system; say plainly what is wrong and how to play anyway.
bool haveWindowSystem()
{
#if defined(Q_OS_LINUX) || defined(Q_OS_FREEBSD)
    return qEnvironmentVariableIsSet("QT_QPA_PLATFORM") || qEnvironmentVariableIsSet("DISPLAY")
           || qEnvironmentVariableIsSet("WAYLAND_DISPLAY");
#else
    return true;
#endif
}

int printAndExit(const CommandLine &command)
{
    std::fputs(command.output.toLocal8Bit().constData(), command.outputIsError ? stderr : stdout);
    return command.exitCode;
}

QStringList argumentsOf(int argc, char *argv[])
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments << QString::fromLocal8Bit(argv[i]);
    return arguments;
}
} // namespace

int main(int argc, char *argv[])
{
    // The application name also names the user's data folder
    // (~/.local/share/murkhollow); the desktop file name ties the windows to
    // the menu entry and its icon.
    QCoreApplication::setApplicationName(QStringLiteral("murkhollow"));
    QCoreApplication::setApplicationVersion(QStringLiteral(MURK_VERSION));
    QGuiApplication::setDesktopFileName(QStringLiteral(MURK_APP_ID));
    CommandLine command = parseCommandLine(argumentsOf(argc, argv));
    // --help and --version need no display; a mistake is said before asking
    // for one, unless it may be one of Qt's options, known only below.
    const bool exitNow = command.action == CommandLine::Action::Exit && (!command.outputIsError || !haveWindowSystem());
    if (exitNow || !haveWindowSystem()) {
        // Said in the player's language too: translations need an
        // application object, but not a display.
        QCoreApplication words(argc, argv);
        loadTranslations(words);
        if (exitNow)
            return printAndExit(parseCommandLine(argumentsOf(argc, argv)));
        //: %1 is the program's path as started, such as ./murkhollow.
        const QString text =
            QCoreApplication::translate(
                "main", "Murkhollow 2 needs a graphical desktop, and none was found (DISPLAY is not set).\n"
                        "Start it from a desktop session, or on a machine without one run it under a\n"
                        "virtual display:  xvfb-run -s '-screen 0 1280x800x24' %1\n")
                .arg(QString::fromLocal8Bit(argv[0]));
        std::fputs(text.toLocal8Bit().constData(), stderr);
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    loadTranslations(app);
    quitOnSignals();
    command = parseCommandLine(QCoreApplication::arguments()); // without Qt's own options
    if (command.action == CommandLine::Action::Exit)
        return printAndExit(command);
    setMessageHandler(showQtMessageBox);
    SdlSoundPlayer sound([] { QApplication::beep(); });
    setSoundPlayer(&sound);

    openFirstWindow(command);
    const int code = app.exec();
    setSoundPlayer(nullptr);
    return code;
}
