// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class MonotonicClock;
class QEvent;

// Keeps the program's windows alive while a blocking sound holds its one
// thread: they are painted, exposed and resized as usual, but nothing acts.
// Key presses, clicks, wheel turns and menu shortcuts are held back and
// handled after the hold, in the order they came (as they were when the hold
// did nothing but sleep); no timer fires meanwhile, and a tick that fell due
// comes once afterwards, not made up. Sockets are not read either: a quit
// signal is for the hold itself to see (QuitSignals::received()), so it ends
// at once and the quit runs right after it.
//
// Scoped: the hold starts with the object and ends with it. Without an
// application object it only sleeps.
class BlockingHold : public QObject {
public:
    BlockingHold();
    ~BlockingHold() override;
    BlockingHold(const BlockingHold &) = delete;
    BlockingHold &operator=(const BlockingHold &) = delete;

    // Lets `ms` pass on the clock, then paints what has to be painted.
    void sleep(MonotonicClock &clock, qint64 ms);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct HeldEvent {
        QPointer<QObject> receiver;
        std::unique_ptr<QEvent> event;
    };
    void keepAlive();
    std::vector<HeldEvent> m_held; // input posted during the hold, in order
};
