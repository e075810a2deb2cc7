// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/WindowPlacement.h"

#include <QApplication>
#include <QFontMetrics>
#include <QScreen>
#include <QWidget>
#include <algorithm>

// Places one window over another by its outer frame, clamping right and bottom before left and top
// so an oversized window keeps its top-left corner visible, and separately estimates title widths.
void centreWindowOn(QWidget *window, const QWidget *owner)
{
    if (!window || !owner)
        return;
    const QRect frame = owner->frameGeometry();
    // Borrows the owner's decoration: an 800x600 owner in an 810x640 frame adds 10x40.
    const QSize size = window->isVisible() ? window->frameGeometry().size()
                                           : window->size() + (frame.size() - owner->geometry().size());
    // With no screen at all, the owner's frame serves as the limits.
    const QScreen *screen = owner->screen() ? owner->screen() : QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : frame;
    QRect at(QPoint(), size);
    at.moveCenter(frame.center());
    at.moveLeft(std::max(area.left(), std::min(at.left(), area.right() + 1 - size.width())));
    at.moveTop(std::max(area.top(), std::min(at.top(), area.bottom() + 1 - size.height())));
    window->move(at.topLeft());
}

// Bold is set on a copy, leaving the application's font unchanged.
int titleBarWidth(const QString &title)
{
    constexpr int TitleBarChrome = 110;
    QFont font = QApplication::font();
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + TitleBarChrome;
}
