#include "designer/RoughView.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {
constexpr QRgb Black = 0xFF000000u;
constexpr QRgb Green = 0xFF00FF00u;

// Device pixel of a logical edge; whole ratios map exactly, others round.
int toDevice(int logical, qreal dpr)
{
    return int(std::lround(logical * dpr));
}
} // namespace

QImage renderRoughView(const QImage &pb, int units, QSize logical, qreal dpr)
{
    const int w = std::max(toDevice(logical.width(), dpr), 0);
    const int h = std::max(toDevice(logical.height(), dpr), 0);
    QImage out(w, h, QImage::Format_RGB32);
    out.setDevicePixelRatio(dpr);
    out.fill(Black);
    if (units <= 0 || w == 0 || h == 0)
        return out;

    const QImage src = pb.convertToFormat(QImage::Format_RGB32);
    const CellEdges ex{units, logical.width()}, ey{units, logical.height()};
    // Cell of every device column and row; -1 beyond the cells of pb.
    const auto cellsOf = [&](const CellEdges &e, int devicePixels, int pbSide) {
        std::vector<int> cell(size_t(devicePixels), -1);
        for (int i = 0; i < units; ++i) {
            const int from = std::clamp(toDevice(e.edge(i), dpr), 0, devicePixels);
            const int to = std::clamp(toDevice(e.edge(i + 1), dpr), 0, devicePixels);
            for (int p = from; p < to; ++p)
                cell[size_t(p)] = i < pbSide ? i : -1;
        }
        return cell;
    };
    const std::vector<int> column = cellsOf(ex, w, src.width());
    const std::vector<int> row = cellsOf(ey, h, src.height());
    for (int y = 0; y < h; ++y) {
        if (row[size_t(y)] < 0)
            continue;
        const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(row[size_t(y)]));
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        for (int x = 0; x < w; ++x)
            if (column[size_t(x)] >= 0)
                line[x] = in[column[size_t(x)]];
    }

    // Lines one device pixel thin at 1x, whole pixels thick on denser screens.
    const int thick = std::max(1, int(std::floor(dpr)));
    for (int i = 0; i <= units; ++i) {
        const int x0 = std::clamp(toDevice(ex.edge(i), dpr), 0, w - thick);
        for (int y = 0; y < h; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            std::fill(line + x0, line + x0 + thick, Green);
        }
        const int y0 = std::clamp(toDevice(ey.edge(i), dpr), 0, h - thick);
        for (int y = y0; y < y0 + thick; ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            std::fill(line, line + w, Green);
        }
    }
    return out;
}

RoughView::RoughView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Moves without a button held update the co-ordinates too.
    setMouseTracking(true);
}

void RoughView::showMaze(const QImage &pb, int units)
{
    m_pb = pb;
    m_units = units;
    m_stale = true;
    renderIfStale();
    update();
}

void RoughView::renderIfStale()
{
    const qreal dpr = devicePixelRatioF();
    if (!m_stale && m_rendered.size() == QSize(toDevice(width(), dpr), toDevice(height(), dpr))
        && m_rendered.devicePixelRatio() == dpr)
        return;
    m_rendered = renderRoughView(m_pb, m_units, size(), dpr);
    m_stale = false;
}

void RoughView::paintEvent(QPaintEvent *)
{
    renderIfStale();
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), m_rendered);
}

// Qt grabs the mouse for the widget a button was pressed on until the last
// button is released, so moves and the release outside the view still arrive
// here, with positions outside 0 to width / height.
void RoughView::mousePressEvent(QMouseEvent *event)
{
    if (onPress)
        onPress(event->position());
}

void RoughView::mouseMoveEvent(QMouseEvent *event)
{
    if (onMove)
        onMove(event->position());
}

void RoughView::mouseReleaseEvent(QMouseEvent *event)
{
    if (onRelease)
        onRelease(event->position());
}

CursorBox::CursorBox(QWidget *parent) : QWidget(parent)
{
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

void PictureBox::setPicture(const QImage &picture)
{
    m_picture = picture;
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
        if (m_scaled.size() != device || m_scaled.devicePixelRatio() != dpr) {
            m_scaled = m_picture.scaled(device, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            m_scaled.setDevicePixelRatio(dpr);
        }
        painter.drawImage(inner.topLeft(), m_scaled);
    }
    painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
    painter.drawRect(0, 0, width() - 1, height() - 1);
}
