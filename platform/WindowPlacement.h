// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QString;
class QWidget;

// Moves a top-level window so that its frame is centred on the frame of
// `owner`, kept inside the free area of the screen `owner` is on (a window
// larger than that area shows its top-left corner). A window not yet on
// screen has no frame of its own yet: it is taken to get one like the
// owner's.
void centreWindowOn(QWidget *window, const QWidget *owner);

// How wide a window must be for a window manager's title bar to show `title`
// whole, in pixels: the title in the application's font, bold (as most
// desktops draw titles), beside an icon and three buttons. Qt allows 50 for
// those, and openbox cut "Cannot load without a file name" to
// "Cannot lo... file name"; 110 holds them.
int titleBarWidth(const QString &title);
