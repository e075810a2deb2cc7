// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Sprites.h"

#include "platform/Pictures.h"

const QImage &Sprites::ghostPicture(int code) const
{
    static const QImage none;
    // Checked before narrowing to Byte, where 256 would wrap to 0.
    const GhostMood *mood = code >= 0 && code <= 255 ? moodOfCode(Byte(code)) : nullptr;
    // A code of firstCode + 2 gives facing 2.
    return mood ? GhostPics[mood->state][code - mood->firstCode] : none;
}

void loadInto(QImage &slot, const QString &path, QStringList &missing)
{
    if (auto picture = LoadPicture(path)) {
        slot = *picture;
    } else {
        // Replaces any earlier picture, so a failed reload cannot leave it showing.
        slot = emptyPicture();
        missing << path;
    }
}
