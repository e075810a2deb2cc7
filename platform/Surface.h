// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <memory>

// An off-screen drawing surface with a retained bitmap: a background colour, an
// optional background picture, and whatever was drawn since the last clear.
// Coordinates are pixels from the top-left corner; drawing past the edges is
// clipped. With an opaque background colour the bitmap is opaque (RGB32), and
// setPixel() ignores a colour's alpha; otherwise it is premultiplied ARGB32.
class Surface {
public:
    explicit Surface(int width = 0, int height = 0, QColor background = Qt::black);

    // Resizes the bitmap; drops the background picture and clears.
    void resize(int width, int height);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }

    void setBackgroundColor(QColor color);
    // Back to the background picture, or the plain background colour.
    void clear();
    // The current image becomes the background picture of later clears.
    void keepAsBackground();
    bool hasBackgroundPicture() const { return !m_background.isNull(); }

    // Unscaled, top-left corner at (x, y); transparent parts let what lies
    // beneath show. A null picture draws nothing.
    void drawPicture(const QImage &picture, int x, int y);
    void setPixel(int x, int y, QColor color);
    // Colour of a pixel; invalid QColor outside the bitmap.
    QColor pixel(int x, int y) const;
    void drawLine(int x1, int y1, int x2, int y2, QColor color);
    // Outline of the rectangle with corners (x1, y1) and (x2, y2), both corner
    // pixels included, in whichever order they are given.
    void drawRect(int x1, int y1, int x2, int y2, QColor color);

    const QImage &image() const { return m_image; }

    // Keeps one painter open over many drawPicture calls (a frame draws up to
    // 210 sprites; opening a painter for each would cost more than the drawing).
    class Batch {
    public:
        explicit Batch(Surface &surface);
        ~Batch();
        Batch(const Batch &) = delete;
        Batch &operator=(const Batch &) = delete;

    private:
        Surface &m_surface;
    };

private:
    friend class Batch;
    std::unique_ptr<QPainter> m_batch;
    QImage m_image;
    QImage m_background;
    QColor m_backColor;
};
