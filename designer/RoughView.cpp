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
// Shows a maze picture of one pixel per cell as a grid that can be zoomed and scrolled.
// RoughView::relayout() turns the zoom, the widget's size and the scroll bar values into the cell
// edges m_ex and m_ey, which rendering, anchored zoom and the outlines all read. Changes mark the
// picture stale; renderIfStale() redraws m_rendered in place, and paintEvent() copies it and draws
// selection and preview on top. Input goes out through callbacks the user of the view may set. Two
// small widgets at the end draw a cursor outline and a stretched picture.
constexpr QRgb Black = 0xFF000000u;
constexpr QRgb Green = 0xFF00FF00u;

// Device pixel of a logical edge; whole ratios map exactly, others round.
int toDevice(int logical, qreal dpr)
{
    // Halves round away from zero: edge 3 at a ratio of 1.5 is 4.5 and becomes 5. Neighbouring
    // cells round the same shared edge, so no gap opens between them.
    return int(std::lround(logical * dpr));
}

// Pixels per cell the zoom steps through: whole pixels, so every cell is the
// same square.
constexpr int ZoomLevels[] = {1, 2, 3, 4, 5, 6, 8, 10, 12, 16, 20, 24, 32, 48, 64};
// Must equal the last entry of ZoomLevels, since nextZoomLevel() returns it when no larger level
// is found.
constexpr int MaxZoom = 64;

// Cell of every device pixel along one axis; -1 off the maze or beyond pb.
std::vector<int> cellsAlong(const CellEdges &e, int devicePixels, int pbSide, qreal dpr)
{
    std::vector<int> cell(size_t(devicePixels), -1);
    // Stopping at pbSide keeps every index within the source picture, which the renderer then
    // reads without another check.
    for (int i = 0; i < e.units && i < pbSide; ++i) {
        // With 10 cells on 25 pixels the edges are 0, 3, 5 and so on: cell 0 takes pixels 0 to 2,
        // cell 1 takes 3 and 4. Clamping cuts off cells scrolled out of view, whose edges may be
        // negative.
        const int from = std::clamp(toDevice(e.edge(i), dpr), 0, devicePixels);
        const int to = std::clamp(toDevice(e.edge(i + 1), dpr), 0, devicePixels);
        for (int p = from; p < to; ++p)
            cell[size_t(p)] = i;
    }
    return cell;
}

// Device pixel of grid line i. A stretched maze has no pixel past its last
// cell, so its closing line lies on that cell's last pixel; a zoomed maze has
// one pixel more for it.
int lineAt(const CellEdges &e, int i, qreal dpr, int thick)
{
    // Stretched over 100 pixels at ratio 1, the closing edge is 100 and its line moves to 99.
    const int p = toDevice(e.edge(i), dpr);
    return e.zoom > 0 ? p : std::min(p, toDevice(e.origin + e.pixels, dpr) - thick);
}
} // namespace

void renderRoughViewInto(QImage &out, const QImage &pb, const CellEdges &ex, const CellEdges &ey, QSize logical,
                         qreal dpr, bool grid)
{
    const int w = std::max(toDevice(logical.width(), dpr), 0);
    const int h = std::max(toDevice(logical.height(), dpr), 0);
    // The picture of the last redraw is painted over in place: a new 7 MB
    // image per redraw of a full HD view costs more than the drawing.
    if (out.size() != QSize(w, h) || out.format() != QImage::Format_RGB32)
        out = QImage(w, h, QImage::Format_RGB32);
    // Set on every redraw: a reused image may have the right pixel size but the ratio of another
    // screen.
    out.setDevicePixelRatio(dpr);
    // Nothing to map; the lookups and row pointers below need at least one pixel each way.
    if (ex.units <= 0 || ey.units <= 0 || w == 0 || h == 0) {
        out.fill(Black);
        return;
    }

    // RGB32 makes each source pixel one QRgb, as the row pointers below expect. A null picture has
    // no columns or rows, so the whole area comes out black.
    const QImage src = pb.convertToFormat(QImage::Format_RGB32);
    const std::vector<int> column = cellsAlong(ex, w, src.width(), dpr);
    const std::vector<int> row = cellsAlong(ey, h, src.height(), dpr);
    const size_t lineBytes = size_t(w) * sizeof(QRgb);
    for (int y = 0; y < h; ++y) {
        const int r = row[size_t(y)];
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        if (r < 0) {
            std::fill(line, line + w, Black);
            continue;
        }
        // This works only while the rows hold plain cells: the grid has to be drawn after this
        // loop, or a line would be copied down through its cell.
        if (y > 0 && row[size_t(y - 1)] == r) {
            // Every pixel row of one cell row is the same: copy the one above.
            std::memcpy(line, out.constScanLine(y - 1), lineBytes);
            continue;
        }
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(r));
        for (int x = 0; x < w; ++x) {
            const int c = column[size_t(x)];
            line[x] = c >= 0 ? in[c] : Black;
        }
    }
    if (!grid)
        return;

    // Lines one device pixel thin at 1x, whole pixels thick on denser screens,
    // over the maze only (a centred maze has black around it).
    const int thick = std::max(1, int(std::floor(dpr)));
    const int x0 = std::clamp(toDevice(ex.edge(0), dpr), 0, w);
    // Ten cells of 8 pixels from origin 0 have their closing line at 80, so x1 is 81, one past it.
    // When stretched, x1 is the end of the maze itself.
    const int x1 = std::clamp(lineAt(ex, ex.units, dpr, thick) + thick, 0, w);
    const int y0 = std::clamp(toDevice(ey.edge(0), dpr), 0, h);
    const int y1 = std::clamp(lineAt(ey, ey.units, dpr, thick) + thick, 0, h);
    // The columns are the same for every row, so they are worked out once. A line that does not
    // fit whole is left out, which keeps the fills inside the row.
    std::vector<int> lineXs;
    for (int i = 0; i <= ex.units; ++i) {
        const int x = lineAt(ex, i, dpr, thick);
        if (x >= 0 && x + thick <= w)
            lineXs.push_back(x);
    }
    uchar *bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride);
        for (int x : lineXs)
            std::fill(line + x, line + x + thick, Green);
    }
    for (int i = 0; i <= ey.units; ++i) {
        const int y = lineAt(ey, i, dpr, thick);
        if (y < 0 || y + thick > h)
            continue;
        for (int t = y; t < y + thick; ++t) {
            QRgb *line = reinterpret_cast<QRgb *>(bits + t * stride);
            std::fill(line + x0, line + x1, Green);
        }
    }
}

QImage renderRoughView(const QImage &pb, const CellEdges &ex, const CellEdges &ey, QSize logical, qreal dpr, bool grid)
{
    QImage out;
    renderRoughViewInto(out, pb, ex, ey, logical, dpr, grid);
    return out;
}

QImage renderRoughView(const QImage &pb, int units, QSize logical, qreal dpr)
{
    // Origin and zoom stay 0, which selects the stretched layout on both axes.
    const CellEdges ex{units, logical.width()}, ey{units, logical.height()};
    return renderRoughView(pb, ex, ey, logical, dpr, ex.cellPixels() >= GridMinCellPixels);
}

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
    // The bars hold the scroll position; relayout() reads their values to move the origins.
    connect(m_hbar, &QScrollBar::valueChanged, this, [this] { relayout(); });
    connect(m_vbar, &QScrollBar::valueChanged, this, [this] { relayout(); });
}

void RoughView::showMaze(const QImage &pb, int units)
{
    m_pb = pb;
    if (units != m_units) {
        m_units = units;
        relayout();
    }
    // A maze with the same number of cells may still differ in its cells, so the picture is stale
    // even without a new layout.
    m_stale = true;
    renderIfStale();
    update();
}

void RoughView::relayout()
{
    // A call that comes in during a layout is dropped, as the edges may be only half renewed.
    if (m_relayingOut)
        return;
    m_relayingOut = true;
    const int w = width(), h = height();
    if (m_units <= 0 || m_zoom == 0) {
        m_hbar->hide();
        m_vbar->hide();
        m_viewport = size();
        // A view of 500 x 300 gives a side of 300, with the maze at x = 100 and y = 0.
        const int side = std::min(w, h);
        m_ex = {m_units, side, (w - side) / 2, 0};
        m_ey = {m_units, side, (h - side) / 2, 0};
    } else {
        const int content = m_units * m_zoom + 1; // and the closing grid line
        const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
        // Each bar takes room from the other direction, so one can make the other necessary. With
        // a view of 330 x 300, content 321 and bars of 16, the height needs a bar, the width left
        // is 314, and so the width needs one too.
        bool needH = content > w, needV = content > h;
        int vw = w - (needV ? bar : 0), vh = h - (needH ? bar : 0);
        if (!needH && content > vw) {
            needH = true;
            vh = h - bar;
        }
        if (!needV && content > vh) {
            needV = true;
            vw = w - bar;
        }
        // A view narrower than a bar would otherwise get a negative size.
        vw = std::max(vw, 0);
        vh = std::max(vh, 0);
        m_viewport = QSize(vw, vh);
        const auto setUp = [&](QScrollBar *sb, bool need, int view, QRect where) {
            // setRange() can change the value, and its signal would ask for another layout in the
            // middle of this one.
            const QSignalBlocker block(sb);
            sb->setVisible(need);
            if (!need)
                return;
            sb->setRange(0, content - view);
            sb->setPageStep(view);
            // At least 8 pixels, since a step of one cell would hardly move a maze at the smallest
            // zooms.
            sb->setSingleStep(std::max(m_zoom, 8));
            sb->setGeometry(where);
        };
        setUp(m_hbar, needH, vw, QRect(0, h - bar, vw, bar));
        setUp(m_vbar, needV, vh, QRect(w - bar, 0, bar, vh));
        // Read only after setUp() has cut the value to the new range. A value of 37 puts the first
        // cell at -37; without a bar the maze is centred.
        const int ox = needH ? -m_hbar->value() : (vw - content) / 2;
        const int oy = needV ? -m_vbar->value() : (vh - content) / 2;
        m_ex = {m_units, m_units * m_zoom, ox, m_zoom};
        m_ey = {m_units, m_units * m_zoom, oy, m_zoom};
    }
    m_stale = true;
    m_relayingOut = false;
    update();
    // Called last, with the edges complete and the guard off, so that the callback can read the
    // new edges.
    if (onViewChanged)
        onViewChanged();
}

void RoughView::keepBarsOnTop()
{
    // Qt stacks a new child above the older ones, so this has to be called after an overlay is
    // added.
    m_hbar->raise();
    m_vbar->raise();
}

void RoughView::setZoom(int pixelsPerCell, QPointF anchor)
{
    const int zoom = std::clamp(pixelsPerCell, 0, MaxZoom);
    if (zoom == m_zoom)
        return;
    // Must be taken before relayout() replaces the edges. With zoom 10, origin -50 and the anchor
    // at 100 this is 15 cells; at zoom 20 the bar then goes to 15 x 20 - 100 = 200, which brings
    // cell 15 back to pixel 100.
    const double ux = m_ex.toUnits(anchor.x()), uy = m_ey.toUnits(anchor.y());
    m_zoom = zoom;
    // Gives the bars the ranges of the new zoom first; setValue() below would cut the position to
    // the old ones.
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
    setZoom(pixelsPerCell, QPointF(m_viewport.width() / 2.0, m_viewport.height() / 2.0));
}

int RoughView::nextZoomLevel(double cellPixels, int direction)
{
    // From 7.2 pixels a step up gives 8 and a step down 6; from exactly 8 they give 10 and 6. The
    // small margin keeps a value that is a level but for rounding from counting as a step of its
    // own.
    if (direction > 0) {
        for (int level : ZoomLevels)
            if (level > cellPixels + 1e-6)
                return level;
        return MaxZoom;
    }
    int below = ZoomLevels[0];
    // The table rises, so the last level that matches is the nearest one below. At level 1 a step
    // down stays at 1.
    for (int level : ZoomLevels)
        if (level < cellPixels - 1e-6)
            below = level;
    return below;
}

void RoughView::zoomIn(QPointF anchor)
{
    // The size shown counts, not m_zoom, so a maze fitted at 7.8 pixels per cell goes on to 8.
    setZoom(nextZoomLevel(m_ex.cellPixels(), +1), anchor);
}

void RoughView::zoomOut(QPointF anchor)
{
    setZoom(nextZoomLevel(m_ex.cellPixels(), -1), anchor);
}

void RoughView::setPreview(const QRect &cells, bool filled)
{
    if (cells == m_preview && filled == m_previewFilled)
        return;
    // Both the old and the new area need painting, so this comes before m_preview is replaced.
    // m_rendered stays valid, as outlines are not part of it.
    update(previewBounds(m_preview) | previewBounds(cells));
    m_preview = cells;
    m_previewFilled = filled;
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
    // right() and bottom() are the last cells inside, hence the + 1 to reach their far edges.
    const QRect r(QPoint(m_ex.edge(cells.left()), m_ey.edge(cells.top())),
                  QPoint(m_ex.edge(cells.right() + 1), m_ey.edge(cells.bottom() + 1)));
    // The pen is 2 pixels wide and reaches past the edges, so the area grows by 2 before it is cut
    // to the widget.
    return r.adjusted(-2, -2, 2, 2) & rect();
}

void RoughView::renderIfStale() const
{
    const qreal dpr = devicePixelRatioF();
    // Size and ratio are compared as well as the flag, because a move to another screen can change
    // the ratio without a new layout.
    if (!m_stale && m_rendered.size() == QSize(toDevice(m_viewport.width(), dpr), toDevice(m_viewport.height(), dpr))
        && m_rendered.devicePixelRatio() == dpr)
        return;
    renderRoughViewInto(m_rendered, m_pb, m_ex, m_ey, m_viewport, dpr, gridShown());
    m_stale = false;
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
    // Keeps the outlines off the black border and cuts away the parts of a rectangle that lie
    // beyond the maze.
    painter.setClipRect(maze & QRect(QPoint(0, 0), m_viewport));
    // Takes the first and last cells, both included, and returns the pixel area they cover
    // together.
    const auto pixels = [this](int l, int t, int r, int b) {
        return QRectF(QPointF(m_ex.edge(l), m_ey.edge(t)), QPointF(m_ex.edge(r + 1), m_ey.edge(b + 1)));
    };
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
    QPainterPath ring;
    ring.setFillRule(Qt::OddEvenFill);
    ring.addRect(pixels(c.left(), c.top(), c.right(), c.bottom()));
    // With the odd-even rule a second rectangle inside the first is a hole: 5 x 4 cells leave 3 x
    // 2 in the middle unfilled. Below 3 cells either way there is no inside, and every cell
    // belongs to the outline.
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
    // The position is passed on as it is, so the receiver has to expect points off the maze.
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
    // A wheel tilted sideways reports only x, which then serves as the delta.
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
    // A usual wheel notch is 120, so it scrolls three single steps: 48 pixels at zoom 16. A
    // positive delta lowers the value, towards the top or the left.
    if (bar->isVisible())
        bar->setValue(bar->value() - delta * bar->singleStep() * 3 / 120);
    event->accept();
}

void RoughView::keyPressEvent(QKeyEvent *event)
{
    // The base class ignores a key that was not used, so it goes on to the parent widget.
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
    // Presses and moves over the box reach the view beneath it.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setAttribute(Qt::WA_TranslucentBackground);
}

void CursorBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.setPen(QPen(QColor(0xFF, 0, 0), 1));
    painter.setBrush(Qt::NoBrush);
    // A one-pixel pen draws a rectangle one pixel wider and higher than its given size; without
    // the - 1 the right and bottom lines would fall outside.
    painter.drawRect(0, 0, width() - 1, height() - 1);
}

PictureBox::PictureBox(QWidget *parent) : QWidget(parent) {}

void PictureBox::setPicture(const QImage &picture, const QString &placeholder)
{
    m_picture = picture;
    m_placeholder = placeholder;
    // paintEvent() compares only size and ratio, so without this a new picture would go on showing
    // the old scaled one.
    m_scaled = QImage();
    update();
}

void PictureBox::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    // Leaves one pixel on each side for the border.
    const QRect inner = rect().adjusted(1, 1, -1, -1);
    if (!m_picture.isNull() && !inner.isEmpty()) {
        const qreal dpr = devicePixelRatioF();
        const QSize device(toDevice(inner.width(), dpr), toDevice(inner.height(), dpr));
        // Scaled once for each size and ratio; other paints reuse the result.
        if (m_scaled.size() != device || m_scaled.devicePixelRatio() != dpr) {
            m_scaled = m_picture.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            // Without the ratio a picture scaled to device pixels would be drawn too large on a
            // dense screen.
            m_scaled.setDevicePixelRatio(dpr);
        }
        painter.drawImage(inner.topLeft(), m_scaled);
    } else if (!m_placeholder.isEmpty()) {
        painter.setPen(palette().color(QPalette::PlaceholderText));
        painter.drawText(inner.adjusted(4, 4, -4, -4), Qt::AlignCenter | Qt::TextWordWrap, m_placeholder);
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
