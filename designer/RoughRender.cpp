// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/RoughRender.h"

#include "state/Kinds.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {
constexpr QRgb Black = 0xFF000000u;
constexpr QRgb Green = 0xFF00FF00u;

// Tiles kept for the cell sizes in use; a few zoom levels' worth. Past it the
// cache starts again.
constexpr size_t MaxTiles = 64;

// Device pixel of a logical edge; whole ratios map exactly, others round.
int toDevice(int logical, qreal dpr)
{
    return int(std::lround(logical * dpr));
}

// Cell of every device pixel along one axis; -1 off the maze or beyond pb.
std::vector<int> cellsAlong(const CellEdges &e, int devicePixels, int pbSide, qreal dpr)
{
    std::vector<int> cell(size_t(devicePixels), -1);
    for (int i = 0; i < e.units && i < pbSide; ++i) {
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
    const int p = toDevice(e.edge(i), dpr);
    return e.zoom > 0 ? p : std::min(p, toDevice(e.origin + e.pixels, dpr) - thick);
}

// Along one axis, for each device pixel on a cell: how far into its cell it
// lies and which of the (one or two) cell sizes its cell has.
struct TileAxis {
    std::vector<int> offset;
    std::vector<int> sizeClass;
    std::vector<int> sizes;
};

TileAxis tileAxis(const CellEdges &e, const std::vector<int> &cell, qreal dpr)
{
    TileAxis axis;
    axis.offset.assign(cell.size(), 0);
    axis.sizeClass.assign(cell.size(), 0);
    for (size_t p = 0; p < cell.size(); ++p) {
        const int c = cell[p];
        if (c < 0)
            continue;
        const int start = toDevice(e.edge(c), dpr);
        const int size = toDevice(e.edge(c + 1), dpr) - start;
        auto found = std::find(axis.sizes.begin(), axis.sizes.end(), size);
        if (found == axis.sizes.end())
            found = axis.sizes.insert(axis.sizes.end(), size);
        axis.offset[p] = int(p) - start;
        axis.sizeClass[p] = int(found - axis.sizes.begin());
    }
    return axis;
}

// The cells of rows [y0, y1) and columns [x0, x1) with their pictures: per
// device row, the tile lines of every colour and cell width in use, then
// one look-up per pixel.
void renderPictured(QImage &out, const QImage &src, const std::vector<int> &column, const std::vector<int> &row,
                    const TileAxis &across, const TileAxis &down, CellPictures &pictures, QRect part)
{
    const int units = src.width();
    std::vector<QRgb> palette;
    std::vector<unsigned char> colourOf(size_t(units), 0);
    std::vector<const QRgb *> lines;
    const size_t widths = std::max<size_t>(across.sizes.size(), 1);
    int cellRow = -2;
    for (int y = part.top(); y <= part.bottom(); ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
        const int r = row[size_t(y)];
        if (r < 0) {
            std::fill(line + part.left(), line + part.right() + 1, Black);
            continue;
        }
        if (r != cellRow) {
            cellRow = r;
            const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(r));
            for (int c = 0; c < units; ++c) {
                auto found = std::find(palette.begin(), palette.end(), in[c]);
                if (found == palette.end())
                    found = palette.insert(palette.end(), in[c]);
                colourOf[size_t(c)] = static_cast<unsigned char>(found - palette.begin());
            }
        }
        const int h = down.sizes[size_t(down.sizeClass[size_t(y)])];
        const int v = down.offset[size_t(y)];
        lines.assign(palette.size() * widths, nullptr);
        for (size_t p = 0; p < palette.size(); ++p)
            for (size_t k = 0; k < across.sizes.size(); ++k)
                lines[p * widths + k] =
                    reinterpret_cast<const QRgb *>(pictures.tile(palette[p], across.sizes[k], h).constScanLine(v));
        for (int x = part.left(); x <= part.right(); ++x) {
            const int c = column[size_t(x)];
            line[x] = c < 0 ? Black
                            : lines[size_t(colourOf[size_t(c)]) * widths + size_t(across.sizeClass[size_t(x)])]
                                   [across.offset[size_t(x)]];
        }
    }
}

// A picture at w x h: averaged down, or blown up pixel by pixel (the pictures
// are pixel art, kept sharp).
QImage scaledTo(const QImage &picture, int w, int h)
{
    const bool down = w < picture.width() || h < picture.height();
    return picture.scaled(w, h, Qt::IgnoreAspectRatio, down ? Qt::SmoothTransformation : Qt::FastTransformation);
}

// The part of a picture that is not see-through all over: a wall picture is a
// block standing in the lower part of its square (the game draws the row
// behind over the rest), so it is cut to the block before it fills a cell.
QRect opaquePart(const QImage &picture)
{
    int left = picture.width(), top = picture.height(), right = -1, bottom = -1;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) > 0) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    return right < 0 ? picture.rect() : QRect(QPoint(left, top), QPoint(right, bottom));
}
} // namespace

void CellPictures::setPictures(const QImage &wall, const QImage &floor)
{
    m_wall =
        wall.isNull() ? QImage() : wall.copy(opaquePart(wall)).convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_floor = floor.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    m_tiles.clear();
}

const QImage &CellPictures::tile(QRgb colour, int w, int h)
{
    const auto key = std::make_tuple(colour, w, h);
    if (const auto found = m_tiles.find(key); found != m_tiles.end())
        return found->second;
    if (m_tiles.size() >= MaxTiles)
        m_tiles.clear();
    QImage cell(std::max(w, 1), std::max(h, 1), QImage::Format_RGB32);
    // PB's pixels come here as RGB32, opaque like the two colours.
    const bool wall = colour == DesignWallColour;
    const bool floor = colour == DesignFloorColour;
    const QImage &own = wall ? m_wall : m_floor;
    if (own.isNull()) {
        cell.fill(colour);
    } else {
        // Made square at the floor picture's size (the wall's, without a
        // floor), then scaled as a whole: a small cell averages the wall and
        // the floor around it.
        const QImage &base = m_floor.isNull() ? m_wall : m_floor;
        const int side = std::max(base.width(), base.height());
        QImage full(side, side, QImage::Format_RGB32);
        full.fill(Black);
        QPainter painter(&full);
        if (!m_floor.isNull())
            painter.drawImage(full.rect(), m_floor);
        if (wall)
            painter.drawImage(full.rect(), m_wall);
        else if (!floor)
            painter.fillRect(full.rect(), QColor(qRed(colour), qGreen(colour), qBlue(colour), 128));
        painter.end();
        cell = scaledTo(full, cell.width(), cell.height()).convertToFormat(QImage::Format_RGB32);
    }
    return m_tiles.emplace(key, std::move(cell)).first->second;
}

void renderRoughViewInto(QImage &out, const QImage &pb, const CellEdges &ex, const CellEdges &ey, QSize logical,
                         qreal dpr, bool grid, CellPictures *pictures, const QRect &devicePart)
{
    const int w = std::max(toDevice(logical.width(), dpr), 0);
    const int h = std::max(toDevice(logical.height(), dpr), 0);
    // The picture of the last redraw is painted over in place: a new 7 MB
    // image per redraw of a full HD view costs more than the drawing.
    if (out.size() != QSize(w, h) || out.format() != QImage::Format_RGB32)
        out = QImage(w, h, QImage::Format_RGB32);
    out.setDevicePixelRatio(dpr);
    const QRect part = devicePart.isEmpty() ? QRect(0, 0, w, h) : devicePart & QRect(0, 0, w, h);
    if (part.isEmpty())
        return;
    if (ex.units <= 0 || ey.units <= 0) {
        for (int y = part.top(); y <= part.bottom(); ++y) {
            QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            std::fill(line + part.left(), line + part.right() + 1, Black);
        }
        return;
    }

    const QImage src = pb.convertToFormat(QImage::Format_RGB32);
    const std::vector<int> column = cellsAlong(ex, w, src.width(), dpr);
    const std::vector<int> row = cellsAlong(ey, h, src.height(), dpr);
    if (pictures && !pictures->isNull()) {
        renderPictured(out, src, column, row, tileAxis(ex, column, dpr), tileAxis(ey, row, dpr), *pictures, part);
    } else {
        const size_t partBytes = size_t(part.width()) * sizeof(QRgb);
        for (int y = part.top(); y <= part.bottom(); ++y) {
            const int r = row[size_t(y)];
            QRgb *line = reinterpret_cast<QRgb *>(out.scanLine(y));
            if (r < 0) {
                std::fill(line + part.left(), line + part.right() + 1, Black);
                continue;
            }
            if (y > part.top() && row[size_t(y - 1)] == r) {
                // Every pixel row of one cell row is the same: copy the one above.
                std::memcpy(line + part.left(), reinterpret_cast<const QRgb *>(out.constScanLine(y - 1)) + part.left(),
                            partBytes);
                continue;
            }
            const QRgb *in = reinterpret_cast<const QRgb *>(src.constScanLine(r));
            for (int x = part.left(); x <= part.right(); ++x) {
                const int c = column[size_t(x)];
                line[x] = c >= 0 ? in[c] : Black;
            }
        }
    }
    if (!grid)
        return;

    // Lines one device pixel thin at 1x, whole pixels thick on denser screens,
    // over the maze only (a centred maze has black around it).
    const int thick = std::max(1, int(std::floor(dpr)));
    const int x0 = std::clamp(toDevice(ex.edge(0), dpr), part.left(), part.right() + 1);
    const int x1 = std::clamp(lineAt(ex, ex.units, dpr, thick) + thick, part.left(), part.right() + 1);
    const int y0 = std::clamp(toDevice(ey.edge(0), dpr), part.top(), part.bottom() + 1);
    const int y1 = std::clamp(lineAt(ey, ey.units, dpr, thick) + thick, part.top(), part.bottom() + 1);
    std::vector<std::pair<int, int>> lineXs; // first and last + 1 pixel of each, inside the part
    for (int i = 0; i <= ex.units; ++i) {
        const int x = lineAt(ex, i, dpr, thick);
        if (x < 0 || x + thick > w)
            continue;
        const int from = std::max(x, part.left()), to = std::min(x + thick, part.right() + 1);
        if (from < to)
            lineXs.emplace_back(from, to);
    }
    uchar *bits = out.bits();
    const qsizetype stride = out.bytesPerLine();
    for (int y = y0; y < y1; ++y) {
        QRgb *line = reinterpret_cast<QRgb *>(bits + y * stride);
        for (const auto &[from, to] : lineXs)
            std::fill(line + from, line + to, Green);
    }
    if (x0 >= x1)
        return;
    for (int i = 0; i <= ey.units; ++i) {
        const int y = lineAt(ey, i, dpr, thick);
        if (y < 0 || y + thick > h)
            continue;
        for (int t = std::max(y, part.top()); t < std::min(y + thick, part.bottom() + 1); ++t) {
            QRgb *line = reinterpret_cast<QRgb *>(bits + t * stride);
            std::fill(line + x0, line + x1, Green);
        }
    }
}

QImage renderRoughView(const QImage &pb, const CellEdges &ex, const CellEdges &ey, QSize logical, qreal dpr, bool grid,
                       CellPictures *pictures)
{
    QImage out;
    renderRoughViewInto(out, pb, ex, ey, logical, dpr, grid, pictures);
    return out;
}

QImage renderRoughView(const QImage &pb, int units, QSize logical, qreal dpr, CellPictures *pictures)
{
    const CellEdges ex{units, logical.width()}, ey{units, logical.height()};
    const bool pictured = pictures && !pictures->isNull();
    return renderRoughView(pb, ex, ey, logical, dpr,
                           ex.cellPixels() >= (pictured ? GridMinPicturedCellPixels : GridMinCellPixels), pictures);
}
