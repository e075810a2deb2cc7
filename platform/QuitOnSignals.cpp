// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/QuitOnSignals.h"

#include "platform/Signals.h"

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>

void quitOnSignals()
{
    QuitSignals::install([] {
        // Every event loop is told to end first, a message box's own included:
        // a window that asks a question as it closes (unsaved work) then gets
        // Cancel at once instead of waiting for an answer that cannot come.
        QCoreApplication::exit(0);
        // An open menu or message box first (a question box closed this way
        // answers Cancel), then the windows behind it.
        QList<QPointer<QWidget>> windows;
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isVisible())
                windows << w;
        std::stable_partition(windows.begin(), windows.end(),
                              [](const QPointer<QWidget> &w) { return w->windowType() == Qt::Popup || w->isModal(); });
        for (const QPointer<QWidget> &w : windows)
            if (w && w->isVisible()) // a dialog may have gone with its parent
                w->close();
        // When the signal came before the main loop started, this ends it.
        QTimer::singleShot(0, qApp, [] { QCoreApplication::exit(0); });
    });
}
