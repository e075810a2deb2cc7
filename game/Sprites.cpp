// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Sprites.h"

#include "platform/Pictures.h"

const QImage &Sprites::ghostPicture(int code) const
{
    static const QImage none;
    if (code >= 3 && code <= 6)
        return NMEPic[code - 3];
    if (code >= 7 && code <= 10)
        return NMEangryPic[code - 7];
    if (code >= 11 && code <= 14)
        return NMEconfusedPic[code - 11];
    if (code >= 15 && code <= 18)
        return NMEalertpic[code - 15];
    return none;
}

void loadInto(QImage &slot, const QString &path, QStringList &missing)
{
    if (auto picture = LoadPicture(path)) {
        slot = *picture;
    } else {
        slot = emptyPicture();
        missing << path;
    }
}
