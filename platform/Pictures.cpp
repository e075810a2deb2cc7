// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Pictures.h"

#include <QFileInfo>
#include <QImageReader>

namespace {
PictureLoader *g_loader = nullptr;
}

std::optional<QImage> FilePictureLoader::load(const QString &path)
{
    if (!QFileInfo(path).isFile())
        return std::nullopt;
    QImageReader reader(path);
    // Icon files may hold several sizes; take the first, as drawn for the game.
    QImage image = reader.read();
    if (image.isNull())
        return std::nullopt;
    // Premultiplied ARGB is what QPainter blends fastest onto the frame.
    return image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

PictureLoader &pictureLoader()
{
    static FilePictureLoader files;
    return g_loader ? *g_loader : files;
}

void setPictureLoader(PictureLoader *loader)
{
    g_loader = loader;
}

std::optional<QImage> LoadPicture(const QString &path)
{
    return pictureLoader().load(path);
}
