#include "game/GForm.h"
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
} // namespace

int main(int argc, char *argv[])
{
    if (!haveWindowSystem()) {
        std::fprintf(stderr, "Murkhollow 2 needs a graphical desktop, and none was found (DISPLAY is not set).\n"
                             "Start it from a desktop session, or on a machine without one run it under a\n"
                             "virtual display:  xvfb-run -s '-screen 0 1280x800x24' ./build/murkhollow\n");
        return EXIT_FAILURE;
    }
    QApplication app(argc, argv);
    quitOnSignals();
    QApplication::setApplicationName(QStringLiteral("Murkhollow 2"));
    setMessageHandler(showQtMessageBox);
    SdlSoundPlayer sound([] { QApplication::beep(); });
    setSoundPlayer(&sound);

    GForm::open();
    const int code = app.exec();
    setSoundPlayer(nullptr);
    return code;
}
