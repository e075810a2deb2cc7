// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/BlockingHold.h"

#include "platform/Clock.h"

#include <QCoreApplication>
#include <QEvent>

namespace {
// What a hold still lets through: posted events (repaints, layout, queued
// calls) and the window system's own (expose, resize, move); not the user's
// input, not a timer, not a socket.
constexpr QEventLoop::ProcessEventsFlags AliveOnly =
    QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers | QEventLoop::X11ExcludeTimers;
} // namespace

BlockingHold::BlockingHold()
{
    if (QCoreApplication *app = QCoreApplication::instance())
        app->installEventFilter(this);
}

BlockingHold::~BlockingHold()
{
    QCoreApplication *app = QCoreApplication::instance();
    if (!app)
        return;
    app->removeEventFilter(this);
    // Input that was posted (not read from the window system, which keeps its
    // own for later) goes back into the queue, behind nothing newer.
    for (HeldEvent &held : m_held)
        if (held.receiver)
            QCoreApplication::postEvent(held.receiver, held.event.release());
}

void BlockingHold::sleep(MonotonicClock &clock, qint64 ms)
{
    clock.sleepMs(ms);
    keepAlive();
}

void BlockingHold::keepAlive()
{
    if (QCoreApplication::instance())
        QCoreApplication::processEvents(AliveOnly);
}

bool BlockingHold::eventFilter(QObject *watched, QEvent *event)
{
    // The window system's input is held back by AliveOnly before it becomes
    // an event; what reaches here was posted by the program (a synthesised
    // key) or came past the flags on some platform. Its copy is handled later.
    if (event->isInputEvent() || event->type() == QEvent::Shortcut || event->type() == QEvent::ShortcutOverride) {
        m_held.push_back({watched, std::unique_ptr<QEvent>(event->clone())});
        return true;
    }
    if (event->type() == QEvent::Timer)
        return true; // a timer that fires anyway (not excluded by the flags) waits for its next turn
    return QObject::eventFilter(watched, event);
}
