// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Signals.h"

#include <QCoreApplication>
#include <QSocketNotifier>
#include <csignal>

#if defined(Q_OS_UNIX)
#include <cerrno>
#include <fcntl.h>
#include <unistd.h>
#endif

namespace {
volatile std::sig_atomic_t g_received = 0;
bool g_quitting = false;
std::function<void()> g_quit;

#if defined(Q_OS_UNIX)
int g_pipe[2] = {-1, -1};

extern "C" void onQuitSignal(int signal)
{
    const int savedErrno = errno;
    g_received = signal;
    const char byte = char(signal);
    // Non-blocking: with the pipe full a wake-up is already pending.
    [[maybe_unused]] const ssize_t written = ::write(g_pipe[1], &byte, 1);
    errno = savedErrno;
}

bool makePipe()
{
    if (::pipe(g_pipe) != 0)
        return false;
    for (int fd : g_pipe) {
        ::fcntl(fd, F_SETFD, FD_CLOEXEC); // a child process must not hold it
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    }
    return true;
}

void runQuit()
{
    char bytes[64];
    while (::read(g_pipe[0], bytes, sizeof bytes) > 0) {
    }
    if (g_quitting || !g_quit)
        return;
    g_quitting = true;
    g_quit();
}
#endif
} // namespace

namespace QuitSignals {
bool install(std::function<void()> quit)
{
    g_quit = std::move(quit);
#if defined(Q_OS_UNIX)
    if (g_pipe[0] >= 0)
        return true;
    if (!makePipe())
        return false;
    auto *notifier = new QSocketNotifier(g_pipe[0], QSocketNotifier::Read, QCoreApplication::instance());
    QObject::connect(notifier, &QSocketNotifier::activated, notifier, [] { runQuit(); });

    struct sigaction action = {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    // A system call the signal interrupts is restarted; the event loop wakes
    // through the pipe either way.
    action.sa_flags = SA_RESTART;
    bool ok = true;
    for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
        // A signal the starter chose to ignore (nohup, a background job) stays
        // ignored, as for any well-behaved program.
        struct sigaction before = {};
        if (::sigaction(signal, nullptr, &before) == 0 && before.sa_handler == SIG_IGN)
            continue;
        ok = ::sigaction(signal, &action, nullptr) == 0 && ok;
    }
    return ok;
#else
    return true;
#endif
}

bool received()
{
    return g_received != 0;
}

bool quitting()
{
    return g_quitting;
}
} // namespace QuitSignals
