// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Pictures.h"

#include <QColor>
#include <QHash>
#include <QSet>
#include <QStringList>

// Hands out a distinct 32 x 32 picture per path (its colour tells which file it
// came from), records the order of loads, and can pretend files are missing.
class RecordingPictures : public PictureLoader {
public:
    std::optional<QImage> load(const QString &path) override
    {
        loaded << path;
        if (missing.contains(path))
            return std::nullopt;
        if (!pictures.contains(path)) {
            QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
            image.fill(colourFor(pictures.size()));
            pictures.insert(path, image);
        }
        return pictures.value(path);
    }
    // Unique for the first 200 paths, which is more than the game loads.
    static QColor colourFor(int n) { return QColor::fromRgb(20 + n % 200, 220 - n % 200, 128 + n / 200); }
    // The path a picture was loaded from, found by its content; empty if none.
    QString pathOf(const QImage &image) const
    {
        for (auto it = pictures.cbegin(); it != pictures.cend(); ++it)
            if (!image.isNull() && it.value() == image)
                return it.key();
        return {};
    }

    QStringList loaded;
    QSet<QString> missing;
    QHash<QString, QImage> pictures;
};
