// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QtGlobal>

// "1:05.3": minutes, seconds and tenths (rounded down) of a time in
// milliseconds; a negative time reads as 0:00.0. How every time of play and
// every par reads, in the game and in the designer.
QString formatPlayTime(qint64 ms);
