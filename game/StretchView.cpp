// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/StretchView.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <cmath>

StretchView::StretchView(QWidget *parent, bool border) : QFrame(parent)
{
    if (border)
        setFrameStyle(QFrame::Box | QFrame::Plain);
    setLineWidth(border ? 1 : 0);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus);
}

void StretchView::setImage(const QImage &image)
{
    const bool wasNull = m_image.isNull();
    m_image = image;
    if (image.isNull()) {
        update();
        return;
    }
    if (wasNull || image.size() != m_stretch.sourceSize()) {
        refit();
        update();
        return;
    }
    const QRegion changed = m_stretch.update(image);
    if (changed.isEmpty())
        return;
    // Output pixels are device pixels; the widget thinks in logical ones.
    const qreal dpr = devicePixelRatioF();
    const QPoint origin = contentsRect().topLeft();
    QRegion logical;
    for (const QRect &r : changed)
        logical += QRect(QPoint(int(std::floor(r.left() / dpr)), int(std::floor(r.top() / dpr))),
                         QPoint(int(std::ceil((r.right() + 1) / dpr)), int(std::ceil((r.bottom() + 1) / dpr))))
                       .translated(origin);
    update(logical);
}

void StretchView::setEmptyHint(const QString &hint)
{
    m_hint = hint;
    if (m_image.isNull())
        update();
}

void StretchView::setEmptyNote(const QString &note)
{
    m_note = note;
    if (m_image.isNull())
        update();
}

void StretchView::setEmptyTitle(const QString &title)
{
    m_title = title;
    if (m_image.isNull())
        update();
}

void StretchView::refit()
{
    if (m_image.isNull())
        return;
    const qreal dpr = devicePixelRatioF();
    const QSize target(qMax(1, qRound(contentsRect().width() * dpr)), qMax(1, qRound(contentsRect().height() * dpr)));
    m_stretch.setGeometry(m_image.size(), target);
    m_stretch.update(m_image);
}

void StretchView::resizeEvent(QResizeEvent *event)
{
    QFrame::resizeEvent(event);
    refit();
}

void StretchView::changeEvent(QEvent *event)
{
    QFrame::changeEvent(event);
    // Moving to a screen of another pixel ratio changes the output size.
    if (event->type() == QEvent::ScreenChangeInternal)
        refit();
}

void StretchView::paintEmpty(QPainter &painter, const QRect &area)
{
    const int hintPx = qMax(12, area.height() / 32);
    QFont font = painter.font();
    if (!m_hint.isEmpty()) {
        font.setPixelSize(hintPx);
        painter.setFont(font);
        painter.setPen(QColor(140, 132, 160));
        painter.drawText(area, Qt::AlignCenter | Qt::TextWordWrap, m_hint);
    }
    if (m_note.isEmpty())
        return;
    // The note stands above the hint's line, growing upwards: its first line
    // (the headline) at twice the hint's size, the rest at one and a half;
    // the title above the headline, at one and a half, in a colour of its own.
    const QStringList lines = m_note.split(QLatin1Char('\n'));
    // A hint of several lines, centred, reaches higher by half a line for
    // each line past its first.
    int bottom = area.center().y() - hintPx;
    if (!m_hint.isEmpty())
        bottom -= int(m_hint.count(QLatin1Char('\n'))) * QFontMetrics(font).lineSpacing() / 2;
    for (int i = int(lines.size()) - 1; i >= -1; --i) {
        if (i < 0 && m_title.isEmpty())
            break;
        font.setPixelSize(i == 0 ? hintPx * 2 : hintPx * 3 / 2);
        font.setBold(i == 0);
        painter.setFont(font);
        painter.setPen(i == 0 ? QColor(236, 228, 200) : i < 0 ? QColor(214, 182, 120) : QColor(200, 192, 214));
        const QString &text = i < 0 ? m_title : lines[i];
        const QRect line(area.left(), area.top(), area.width(), bottom - area.top());
        const QRect used = painter.boundingRect(line, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, text);
        painter.drawText(line, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, text);
        bottom = used.top() - hintPx / 3;
    }
}

void StretchView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    if (m_image.isNull() || m_stretch.targetSize().isEmpty()) {
        painter.fillRect(area & event->rect(), Qt::black);
        paintEmpty(painter, area);
    } else {
        // Only the exposed part is copied: between ticks that is the few
        // blocks that changed.
        for (const QRect &exposed : event->region() & area)
            paintStretch(painter, exposed.translated(-area.topLeft()));
    }
    // A tick repaints only the blocks that changed, well inside the border.
    if (!area.contains(event->rect()))
        paintBorder(painter);
}

void StretchView::paintStretch(QPainter &painter, const QRect &logical)
{
    // The part of the output under `logical` (contents coordinates), in
    // device pixels, as the output lies on the device.
    const qreal dpr = devicePixelRatioF();
    const QRect part =
        QRect(QPoint(int(std::floor(logical.left() * dpr)), int(std::floor(logical.top() * dpr))),
              QPoint(int(std::ceil((logical.right() + 1) * dpr)) - 1, int(std::ceil((logical.bottom() + 1) * dpr)) - 1))
        & QRect(QPoint(0, 0), m_stretch.targetSize());
    if (part.isEmpty())
        return;

    // The window's backing store is an image on every raster platform; the
    // rows go straight into it when the painter maps this widget onto it by
    // a whole-pixel shift at our pixel ratio, and the system clip (the part
    // of the window being painted) holds them all. That saves a 27 MB copy
    // a frame at 4K. grab() and other devices take the painter's way.
    QPaintEngine *engine = painter.paintEngine();
    QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    const QTransform to = painter.deviceTransform();
    if (device && device->devType() == QInternal::Image && to.type() <= QTransform::TxScale
        && qFuzzyCompare(to.m11(), dpr) && qFuzzyCompare(to.m22(), dpr)) {
        auto *image = static_cast<QImage *>(device);
        const QPointF corner = to.map(QPointF(contentsRect().topLeft())); // of the output, on the device
        const bool kinds = image->format() == m_stretch.outputFormat()
                           || (image->format() == QImage::Format_ARGB32_Premultiplied
                               && m_stretch.outputFormat() == QImage::Format_RGB32);
        const QRect placed = part.translated(corner.toPoint());
        const QRegion clip = engine->systemClip();
        if (kinds && QPointF(corner.toPoint()) == corner && image->rect().contains(placed)
            && (clip.isEmpty() || clip.contains(placed))) {
            m_stretch.copyTo(*image, placed.topLeft(), part);
            return;
        }
    }
    QImage piece(part.size(), m_stretch.outputFormat());
    m_stretch.copyTo(piece, QPoint(0, 0), part);
    piece.setDevicePixelRatio(dpr);
    painter.drawImage(QPointF(part.topLeft()) / dpr + QPointF(contentsRect().topLeft()), piece);
}

void StretchView::paintBorder(QPainter &painter)
{
    // A plain box in the text colour, as the style draws one, but as four
    // filled strips in this painter: the style's way opens a second painter
    // and rasterises the outline, a cost the window's first paint can do
    // without.
    const int width = lineWidth();
    if (width <= 0 || frameShape() != QFrame::Box)
        return;
    const QColor ink = palette().color(QPalette::WindowText);
    const QRect r = frameRect();
    painter.fillRect(QRect(r.left(), r.top(), r.width(), width), ink);
    painter.fillRect(QRect(r.left(), r.bottom() - width + 1, r.width(), width), ink);
    painter.fillRect(QRect(r.left(), r.top() + width, width, r.height() - 2 * width), ink);
    painter.fillRect(QRect(r.right() - width + 1, r.top() + width, width, r.height() - 2 * width), ink);
}
