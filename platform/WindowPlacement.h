// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWidget;

// Moves a top-level window so that its frame is centred on the frame of
// `owner`, kept inside the free area of the screen `owner` is on (a window
// larger than that area shows its top-left corner). A window not yet on
// screen has no frame of its own yet: it is taken to get one like the
// owner's.
void centreWindowOn(QWidget *window, const QWidget *owner);
