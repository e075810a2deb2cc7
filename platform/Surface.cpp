// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Surface.h"

#include <QPainter>
#include <algorithm>

Surface::Surface(int width, int height, QColor background) : m_backColor(background)
{
    resize(width, height);
}

namespace {
// Over an opaque background every pixel stays opaque, and a bitmap that says
// so is copied to the screen as it is instead of blended over what was there.
QImage::Format formatFor(QColor background)
{
    return background.alpha() == 255 ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
}
} // namespace

void Surface::resize(int width, int height)
{
    m_image = QImage(std::max(width, 0), std::max(height, 0), formatFor(m_backColor));
    m_background = QImage();
    clear();
}

void Surface::setBackgroundColor(QColor color)
{
    Q_ASSERT(!m_batch);
    m_backColor = color;
    const QImage::Format format = formatFor(color);
    if (!m_image.isNull() && m_image.format() != format) {
        m_image = m_image.convertToFormat(format);
        if (!m_background.isNull())
            m_background = m_background.convertToFormat(format);
    }
}

void Surface::clear()
{
    Q_ASSERT(!m_batch); // the painter would keep drawing into the replaced bitmap
    if (m_image.isNull())
        return;
    if (!m_background.isNull() && m_background.size() == m_image.size())
        m_image = m_background; // implicit sharing: a copy happens only when drawn on
    else
        m_image.fill(m_backColor);
}

void Surface::keepAsBackground()
{
    m_background = m_image;
}

void Surface::drawPicture(const QImage &picture, int x, int y)
{
    if (picture.isNull() || m_image.isNull())
        return;
    if (m_batch) {
        m_batch->drawImage(x, y, picture);
        return;
    }
    QPainter painter(&m_image);
    painter.drawImage(x, y, picture);
}

void Surface::setPixel(int x, int y, QColor color)
{
    Q_ASSERT(!m_batch);
    if (m_image.valid(x, y))
        m_image.setPixelColor(x, y, color);
}

QColor Surface::pixel(int x, int y) const
{
    return m_image.valid(x, y) ? m_image.pixelColor(x, y) : QColor();
}

void Surface::drawLine(int x1, int y1, int x2, int y2, QColor color)
{
    if (m_image.isNull())
        return;
    if (x1 == x2 && y1 == y2) {
        setPixel(x1, y1, color);
        return;
    }
    QPainter painter(&m_image);
    painter.setPen(QPen(color, 0));
    painter.drawLine(x1, y1, x2, y2);
}

void Surface::drawRect(int x1, int y1, int x2, int y2, QColor color)
{
    // Pixel by pixel rather than through QPainter: the outline must cover
    // exactly the cells from corner to corner, also when it is one pixel thin.
    const int left = std::max(std::min(x1, x2), 0), right = std::min(std::max(x1, x2), width() - 1);
    const int top = std::max(std::min(y1, y2), 0), bottom = std::min(std::max(y1, y2), height() - 1);
    if (left > right || top > bottom)
        return;
    const auto onEdge = [&](int x, int y) {
        return x == std::min(x1, x2) || x == std::max(x1, x2) || y == std::min(y1, y2) || y == std::max(y1, y2);
    };
    for (int x = left; x <= right; ++x)
        for (int y = top; y <= bottom; ++y)
            if (onEdge(x, y))
                m_image.setPixelColor(x, y, color);
}

Surface::Batch::Batch(Surface &surface) : m_surface(surface)
{
    if (!surface.m_image.isNull() && !surface.m_batch)
        surface.m_batch = std::make_unique<QPainter>(&surface.m_image);
}

Surface::Batch::~Batch()
{
    m_surface.m_batch.reset();
}
