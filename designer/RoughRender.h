// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QSize>
#include <map>
#include <tuple>

// Where the cell borders of the view lie along one axis. Cell i starts at
// pixel edge(i) and takes the pixels p with floor(toUnits(p)) == i, which is
// also how a mouse position becomes a cell, so a click always lands on the
// cell drawn under it.
//  - Stretched (zoom 0): `units` cells share `pixels` pixels from `origin`,
//    edges on whole pixels, cells one pixel apart in width at most.
//  - Zoomed: every cell is exactly `zoom` pixels, the first at `origin`.
struct CellEdges {
    int units = 0;
    int pixels = 0;
    int origin = 0;
    int zoom = 0;
    // First pixel of cell i (i from 0 to units).
    int edge(int i) const
    {
        if (units <= 0)
            return origin;
        if (zoom > 0)
            return origin + i * zoom;
        return origin + int((static_cast<long long>(i) * pixels + units - 1) / units);
    }
    // A position in cell units.
    double toUnits(double p) const
    {
        if (zoom > 0)
            return (p - origin) / zoom;
        return pixels > 0 ? (p - origin) * units / pixels : 0.0;
    }
    // Pixels a cell takes, on average.
    double cellPixels() const { return zoom > 0 ? zoom : units > 0 ? double(pixels) / units : 0.0; }
};

// Grid lines are drawn only where cells are at least this many pixels wide;
// below it they would cover the cells. Cells drawn with their pictures need
// more room before the lines stop hiding the pictures.
constexpr double GridMinCellPixels = 4.0;
constexpr double GridMinPicturedCellPixels = 12.0;

// The level's wall and floor pictures as the cells of the flat view show
// them, made once for each cell size in use. A cell that PB holds in the
// wall's colour shows the wall picture over the floor picture (the game
// draws its walls over the floor as well), one in the floor's colour the
// floor picture, and one of any other colour (a mark such as unreachable
// floor) the floor picture under that colour at half strength. A picture
// that is missing leaves its cells in their flat colours.
class CellPictures {
public:
    void setPictures(const QImage &wall, const QImage &floor);
    bool isNull() const { return m_wall.isNull() && m_floor.isNull(); }
    // The cell of PB colour `colour` at w x h device pixels (RGB32).
    const QImage &tile(QRgb colour, int w, int h);

private:
    QImage m_wall, m_floor;
    std::map<std::tuple<QRgb, int, int>, QImage> m_tiles;
};

// Paints the designer's flat picture of the maze into an image of `logical`
// x dpr device pixels: pixel (x, y) of `pb` fills cell (x, y) without
// smoothing (or with its picture, given `pictures`), everything else stays
// black, and with `grid` green lines run along every cell border, the outer
// edges included (a stretched maze draws its right and bottom ones on its
// last pixel).
QImage renderRoughView(const QImage &pb, const CellEdges &ex, const CellEdges &ey, QSize logical, qreal dpr, bool grid,
                       CellPictures *pictures = nullptr);
// The same into `out`, reusing its pixels when its size fits. A non-empty
// `devicePart` paints only that part of `out` (in device pixels) and leaves
// the rest as it was.
void renderRoughViewInto(QImage &out, const QImage &pb, const CellEdges &ex, const CellEdges &ey, QSize logical,
                         qreal dpr, bool grid, CellPictures *pictures = nullptr, const QRect &devicePart = QRect());
// The maze stretched over the whole of `logical`, grid lines where cells are
// wide enough.
QImage renderRoughView(const QImage &pb, int units, QSize logical, qreal dpr, CellPictures *pictures = nullptr);
