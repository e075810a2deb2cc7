// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>
#include <optional>

// Loads icon (.ico) and bitmap (.bmp) pictures. A picture is a QImage; the
// empty picture is a null QImage, which draws nothing.
class PictureLoader {
public:
    virtual ~PictureLoader() = default;
    // nullopt when the file is missing or cannot be read as a picture.
    virtual std::optional<QImage> load(const QString &path) = 0;
};

class FilePictureLoader : public PictureLoader {
public:
    std::optional<QImage> load(const QString &path) override;
};

PictureLoader &pictureLoader();
void setPictureLoader(PictureLoader *loader); // nullptr: back to the files

inline QImage emptyPicture()
{
    return QImage();
}
// The picture at path, or nullopt; through the current loader.
std::optional<QImage> LoadPicture(const QString &path);
