// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/PlayTime.h"

// Splits a count of whole tenths into the parts shown; minutes run on past 59.
QString formatPlayTime(qint64 ms)
{
    ms = qMax<qint64>(0, ms);
    const qint64 tenths = ms / 100;
    // 65399 ms is 653 tenths, giving 1:05.3.
    return QStringLiteral("%1:%2.%3")
        .arg(tenths / 600)
        .arg((tenths / 10) % 60, 2, 10, QLatin1Char('0'))
        .arg(tenths % 10);
}
