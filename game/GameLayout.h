// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QRectF>
#include <QSizeF>

// Where the game window puts its view and its paused banner, as fractions of
// the screen (in the screen's units, relative to the window's client area).
struct GameLayout {
    QRectF display; // 5% from the left, at the top, 90% x 90% of the screen
    QRectF paused;  // 30% in from the left and the top, 40% x 40%

    static GameLayout forScreen(QSizeF screen)
    {
        const qreal w = screen.width(), h = screen.height();
        return {QRectF(0.05 * w, 0, 0.9 * w, 0.9 * h), QRectF(0.3 * w, 0.3 * h, 0.4 * w, 0.4 * h)};
    }
};
