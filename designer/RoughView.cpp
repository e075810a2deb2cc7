// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/RoughView.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStyle>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
// Device pixel of a logical edge; whole ratios map exactly, others round.
int toDevice(int logical, qreal dpr)
{
    // Has to round the same way as the helper of this name in RoughRender.cpp. renderIfStale
    // compares these sizes with an image made there, and a difference of one pixel would make it
    // redraw on every paint. For example, 801 at a ratio of 1.25 is 1001.25 and gives 1001.
    return int(std::lround(logical * dpr));
}

// Pixels per cell the zoom steps through: whole pixels, so every cell is the
// same square.
constexpr int ZoomLevels[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24, 32, 48, 64};
// Equals the last entry of ZoomLevels. setZoom clamps to it, so a larger level added to the table
// alone could not be reached.
constexpr int MaxZoom = 64;
} // namespace

RoughView::RoughView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button held update the co-ordinates too.
    setMouseTracking(true);
    // Tab reaches the view, and the arrows then move the cell cursor.
    setFocusPolicy(Qt::StrongFocus);
    m_hbar = new QScrollBar(Qt::Horizontal, this);
    m_vbar = new QScrollBar(Qt::Vertical, this);
    m_hbar->setObjectName(QStringLiteral("hbar"));
    m_vbar->setObjectName(QStringLiteral("vbar"));
    m_hbar->hide();
    m_vbar->hide();
    // The scroll values are where relayout takes the cell origins from, so a moved bar needs a new
    // layout, not just a repaint.
    connect(m_hbar, &QScrollBar::valueChanged, this, [this] { relayout(); });
    connect(m_vbar, &QScrollBar::valueChanged, this, [this] { relayout(); });
}

// Only the side length moves the cell edges, so new pixels in a maze of the same size need a
// redraw but no layout. The stale mark has to be set before renderIfStale, which otherwise keeps
// the old picture when size and pixel ratio match.
void RoughView::showMaze(const QImage &pb, int units)
{
    m_pb = pb;
    if (units != m_units) {
        m_units = units;
        relayout();
    }
    m_stale = true;
    renderIfStale();
    update();
}

// Pictures do not move cell edges, so no relayout is needed. The redraw also raises m_renders,
// which makes a shown paste preview render again with the new pictures.
void RoughView::setCellPictures(const QImage &wall, const QImage &floor)
{
    m_pictures.setPictures(wall, floor);
    m_stale = true;
    update();
}

// Works out the viewport, the scroll bars and both CellEdges from widget size, zoom and scroll
// values. Zoom 0 fits the maze as a centred square: a view of 800 x 600 gets a side of 600 and an
// x origin of 100. Otherwise each axis is either scrolled or, when the maze fits, centred.
void RoughView::relayout()
{
    // Calls that come back in while the bars are being changed are dropped; the outer call
    // finishes the job.
    if (m_relayingOut)
        return;
    m_relayingOut = true;
    const int w = width(), h = height();
    if (m_units <= 0 || m_zoom == 0) {
        m_hbar->hide();
        m_vbar->hide();
        m_viewport = size();
        const int side = std::min(w, h);
        m_ex = {m_units, side, (w - side) / 2, 0};
        m_ey = {m_units, side, (h - side) / 2, 0};
    } else {
        const int content = m_units * m_zoom + 1; // and the closing grid line
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        bool needH = content > w, needV = content > h;
        // A bar takes room from the other axis and can make the second bar necessary. With 100
        // cells at zoom 8 the content is 801 pixels; in a view of 810 x 600 with bars of 16, the
        // height needs a vertical bar, which leaves 794 of width, so a horizontal bar follows and
        // the height drops to 584.
        int vw = w - (needV ? bar : 0), vh = h - (needH ? bar : 0);
        if (!needH && content > vw) {
            needH = true;
            vh = h - bar;
        }
        if (!needV && content > vh) {
            needV = true;
            vw = w - bar;
        }
        vw = std::max(vw, 0);
        vh = std::max(vh, 0);
        m_viewport = QSize(vw, vh);
        const auto setUp = [&](QScrollBar *sb, bool need, int view, QRect where) {
            // setRange may pull the value into the new range, and its signal would ask for another
            // layout. The clamped value is read directly below instead, so both setUp calls must
            // come before the origins.
            const QSignalBlocker block(sb);
            sb->setVisible(need);
            if (!need)
                return;
            // At the top of the range the origin is view - content, which puts the closing grid
            // line on the last pixel of the viewport.
            sb->setRange(0, content - view);
            sb->setPageStep(view);
            sb->setSingleStep(std::max(m_zoom, 8));
            sb->setGeometry(where);
        };
        setUp(m_hbar, needH, vw, QRect(0, h - bar, vw, bar));
        setUp(m_vbar, needV, vh, QRect(w - bar, 0, bar, vh));
        // A hidden bar may still hold an old value, so it is ignored and the maze is centred.
        const int ox = needH ? -m_hbar->value() : (vw - content) / 2;
        const int oy = needV ? -m_vbar->value() : (vh - content) / 2;
        m_ex = {m_units, m_units * m_zoom, ox, m_zoom};
        m_ey = {m_units, m_units * m_zoom, oy, m_zoom};
    }
    m_stale = true;
    m_relayingOut = false;
    update();
    // Called last, when the edges and the viewport are final and the guard is released, so the
    // callback can read the new layout.
    if (onViewChanged)
        onViewChanged();
}

void RoughView::keepBarsOnTop()
{
    m_hbar->raise();
    m_vbar->raise();
}

void RoughView::setZoom(int pixelsPerCell, QPointF anchor)
{
    const int zoom = std::clamp(pixelsPerCell, 0, MaxZoom);
    if (zoom == m_zoom)
        return;
    // Has to be read before relayout replaces the edges. From zoom 8 to 16 with origin 0 and the
    // anchor at x = 100, ux is 12.5; the scroll value becomes 12.5 * 16 - 100 = 100, and the same
    // point lies at 200 - 100 = 100 again.
    const double ux = m_ex.toUnits(anchor.x()), uy = m_ey.toUnits(anchor.y());
    m_zoom = zoom;
    relayout();
    if (zoom > 0) {
        // The point that lay under the anchor goes back under it, as far as
        // the scroll range allows.
        m_hbar->setValue(int(std::lround(ux * zoom - anchor.x())));
        m_vbar->setValue(int(std::lround(uy * zoom - anchor.y())));
        relayout();
    }
}

void RoughView::setZoom(int pixelsPerCell)
{
    // The centre of the viewport, not of the widget, so the strips taken by scroll bars do not
    // shift it.
    setZoom(pixelsPerCell, QPointF(m_viewport.width() / 2.0, m_viewport.height() / 2.0));
}

// Takes a fraction because a fitted maze has cells of an average width: from 5.7 pixels, in gives
// 6 and out gives 5. The small tolerance keeps a size that equals a level from returning that
// level as its own neighbour. Stepping out stops at the first level and never returns 0, the
// fitted layout.
int RoughView::nextZoomLevel(double cellPixels, int direction)
{
    if (direction > 0) {
        for (int level : ZoomLevels)
            if (level > cellPixels + 1e-6)
                return level;
        return MaxZoom;
    }
    int below = ZoomLevels[0];
    for (int level : ZoomLevels)
        if (level < cellPixels - 1e-6)
            below = level;
    return below;
}

void RoughView::zoomIn(QPointF anchor)
{
    setZoom(nextZoomLevel(m_ex.cellPixels(), +1), anchor);
}

void RoughView::zoomOut(QPointF anchor)
{
    setZoom(nextZoomLevel(m_ex.cellPixels(), -1), anchor);
}

void RoughView::setPreview(const QRect &cells, bool filled)
{
    // An equal rectangle still counts as a change while a paste is shown, because the clip has to
    // go away.
    if (cells == m_preview && filled == m_previewFilled && m_pasteClip.isNull())
        return;
    update(previewBounds(m_preview) | previewBounds(cells));
    m_preview = cells;
    m_previewFilled = filled;
    m_pasteClip = QImage();
}

void RoughView::setPastePreview(QPoint at, const QImage &clip)
{
    if (clip.isNull()) {
        setPreview(QRect());
        return;
    }
    const QRect cells(at, clip.size());
    // The rectangles are compared first, so the clip's pixels are compared only when the paste has
    // not moved.
    if (cells == m_preview && !m_pasteClip.isNull() && clip == m_pasteClip)
        return;
    update(previewBounds(m_preview) | previewBounds(cells));
    m_preview = cells;
    m_previewFilled = true;
    m_pasteClip = clip;
    // A moved or changed clip does not make the view itself stale, so the paste picture has to be
    // invalidated on its own.
    m_pasteRenderedFor = NeverRendered;
}

void RoughView::setSelection(const QRect &cells)
{
    if (cells == m_selection)
        return;
    update(previewBounds(m_selection) | previewBounds(cells));
    m_selection = cells;
}

QRect RoughView::previewBounds(const QRect &cells) const
{
    if (cells.isNull() || m_units <= 0)
        return {};
    // QRect's right and bottom are the last cells inside, hence the + 1 to reach the far edges.
    // The margin of 2 covers the outline pen, which is 2 wide and reaches past the rectangle.
    const QRect r(QPoint(m_ex.edge(cells.left()), m_ey.edge(cells.top())),
                  QPoint(m_ex.edge(cells.right() + 1), m_ey.edge(cells.bottom() + 1)));
    return r.adjusted(-2, -2, 2, 2) & rect();
}

void RoughView::renderIfStale() const
{
    const qreal dpr = devicePixelRatioF();
    // The pixel ratio is checked as well as the size, since it can change without a relayout, as
    // when the window moves to another screen.
    if (!m_stale && m_rendered.size() == QSize(toDevice(m_viewport.width(), dpr), toDevice(m_viewport.height(), dpr))
        && m_rendered.devicePixelRatio() == dpr)
        return;
    renderRoughViewInto(m_rendered, m_pb, m_ex, m_ey, m_viewport, dpr, gridShown(), &m_pictures);
    m_stale = false;
    // Serves as the version number of m_rendered; renderPasteIfStale compares it to see whether
    // its own picture is out of date.
    ++m_renders;
}

// PB with the clip laid on it, rendered as the view is, but only over the
// cells the paste covers: a few milliseconds per cell the mouse crosses at
// most, not per mouse move.
void RoughView::renderPasteIfStale() const
{
    // Must run first: it may raise m_renders, and the comparison below needs the current number.
    renderIfStale();
    if (m_pasteRenderedFor == m_renders)
        return;
    QImage pasted = m_pb.convertToFormat(QImage::Format_RGB32);
    QPainter onPb(&pasted);
    onPb.setCompositionMode(QPainter::CompositionMode_Source);
    onPb.drawImage(m_preview.topLeft(), m_pasteClip.convertToFormat(QImage::Format_RGB32));
    onPb.end();
    const qreal dpr = m_rendered.devicePixelRatio();
    const QRectF part = cellPixels(m_preview);
    // Rounded outwards so that a fractional ratio loses no edge pixel: 33 * 1.25 = 41.25 starts at
    // 41. Pixels of m_pasteRendered outside this part may be left from an earlier paste, so
    // paintEvent clips to the pasted cells when drawing it.
    const QRect device(QPoint(int(std::floor(part.left() * dpr)), int(std::floor(part.top() * dpr))),
                       QPoint(int(std::ceil(part.right() * dpr)), int(std::ceil(part.bottom() * dpr))));
    renderRoughViewInto(m_pasteRendered, pasted, m_ex, m_ey, m_viewport, dpr, gridShown(), &m_pictures,
                        device.adjusted(-1, -1, 1, 1));
    m_pasteRenderedFor = m_renders;
}

QRectF RoughView::cellPixels(const QRect &cells) const
{
    return QRectF(QPointF(m_ex.edge(cells.left()), m_ey.edge(cells.top())),
                  QPointF(m_ex.edge(cells.right() + 1), m_ey.edge(cells.bottom() + 1)));
}

void RoughView::resizeEvent(QResizeEvent *)
{
    relayout();
}

void RoughView::paintEvent(QPaintEvent *)
{
    renderIfStale();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_rendered);
    if ((m_preview.isNull() && m_selection.isNull()) || m_units <= 0)
        return;
    // The cells a release would toggle: the outline ring of the rectangle,
    // as far as it lies on the maze.
    const QRect maze(QPoint(m_ex.edge(0), m_ey.edge(0)), QPoint(m_ex.edge(m_units) - 1, m_ey.edge(m_units) - 1));
    // Keeps outlines off the black margin around a centred maze and inside the viewport when the
    // maze is scrolled.
    painter.setClipRect(maze & QRect(QPoint(0, 0), m_viewport));
    const auto pixels = [this](int l, int t, int r, int b) { return cellPixels(QRect(QPoint(l, t), QPoint(r, b))); };
    if (!m_selection.isNull()) {
        const QRect &s = m_selection;
        QPen dashes(QColor(0xFF, 0xE0, 0x40), 2, Qt::DashLine);
        painter.setPen(dashes);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(pixels(s.left(), s.top(), s.right(), s.bottom()));
    }
    if (m_preview.isNull())
        return;
    const QRect &c = m_preview;
    if (!m_pasteClip.isNull()) {
        renderPasteIfStale();
        // The narrower clip is for the picture only; restoring it lets the outline below draw its
        // outer half too.
        painter.save();
        painter.setClipRect(pixels(c.left(), c.top(), c.right(), c.bottom()), Qt::IntersectClip);
        painter.drawImage(QPoint(0, 0), m_pasteRendered);
        painter.restore();
        QPen pen(QColor(0xFF, 0, 0), 2);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(pixels(c.left(), c.top(), c.right(), c.bottom()));
        return;
    }
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(pixels(c.left(), c.top(), c.right(), c.bottom()));
    // With the odd-even rule the inner rectangle becomes a hole, leaving a ring one cell wide: 5 x
    // 4 cells lose the 3 x 2 in the middle. Below 3 cells either way every cell is on the border,
    // so there is nothing to cut out.
    if (!m_previewFilled && c.width() >= 3 && c.height() >= 3)
        ring.addRect(pixels(c.left() + 1, c.top() + 1, c.right() - 1, c.bottom() - 1));
    painter.fillPath(ring, QColor(0xFF, 0x40, 0x40, 110));
    QPen pen(QColor(0xFF, 0, 0), 2);
    pen.setJoinStyle(Qt::MiterJoin);
    painter.strokePath(ring, pen);
}

// Qt grabs the mouse for the widget a button was pressed on until the last
// button is released, so moves and the release outside the view still arrive
// here, with positions outside 0 to width / height.
void RoughView::mousePressEvent(QMouseEvent *event)
{
    if (onPress)
        onPress(event->position(), event->button());
}

void RoughView::mouseMoveEvent(QMouseEvent *event)
{
    if (onMove)
        onMove(event->position());
}

void RoughView::mouseReleaseEvent(QMouseEvent *event)
{
    if (onRelease)
        onRelease(event->position(), event->button());
}

// Ctrl + wheel zooms about the pointer; the wheel alone scrolls a maze larger
// than the view (sideways with Shift).
void RoughView::wheelEvent(QWheelEvent *event)
{
    // A purely horizontal turn has y at 0, so x is used, and below it moves the horizontal bar
    // even without Shift.
    const int delta = event->angleDelta().y() != 0 ? event->angleDelta().y() : event->angleDelta().x();
    if (event->modifiers() & Qt::ControlModifier) {
        if (delta > 0)
            zoomIn(event->position());
        else if (delta < 0)
            zoomOut(event->position());
        event->accept();
        return;
    }
    const bool sideways = (event->modifiers() & Qt::ShiftModifier) || event->angleDelta().y() == 0;
    QScrollBar *bar = sideways ? m_hbar : m_vbar;
    if (bar->isVisible())
        bar->setValue(bar->value() - delta * bar->singleStep() * 3 / 120);
    event->accept();
}

void RoughView::keyPressEvent(QKeyEvent *event)
{
    // Keys that onKey does not take go to the base class, which leaves them to the parent widget.
    if (onKey && onKey(event))
        event->accept();
    else
        QWidget::keyPressEvent(event);
}

void RoughView::leaveEvent(QEvent *event)
{
    if (onLeave)
        onLeave();
    QWidget::leaveEvent(event);
}

CursorBox::CursorBox(QWidget *parent) : QWidget(parent)
{
    // Mouse events go through the box to the widget beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CursorBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xFF, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &picture, const QString &placeholder)
{
    m_picture = picture;
    m_placeholder = placeholder;
    // Dropped because paintEvent checks only size and ratio, and a new picture in a box of the
    // same size would otherwise show the old one.
    m_scaled = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (!m_picture.isNull() && !inner.isEmpty()) {
        const qreal dpr = devicePixelRatioF();
        const QSize device(toDevice(inner.width(), dpr), toDevice(inner.height(), dpr));
        // Scaled to device pixels once and kept until the size or ratio changes. A box 100 wide at
        // ratio 1.5 has 98 inside its frame and so a picture 147 wide; the ratio set on the image
        // makes it draw at 98 again.
        if (m_scaled.size() != device || m_scaled.devicePixelRatio() != dpr) {
            m_scaled = m_picture.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            m_scaled.setDevicePixelRatio(dpr);
        }
        painter.drawImage(inner.topLeft(), m_scaled);
    } else if (!m_placeholder.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(inner.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, m_placeholder);
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    // A pen of width 1 draws one pixel beyond the given width and height, so the - 1 keeps the
    // right and bottom sides inside the widget.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
