// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "Art.h"

#include "state/MazeCarver.h"

#include <QPainter>
#include <cmath>

namespace art {

// Supplies repeatable pseudo-random values, colour ramps and a clipped pixel canvas for the
// pictures. Randomness flows one way: hash feeds unit, unit gives the lattice corners of noise,
// and no state is kept here between calls, so a value depends on its arguments alone. On the
// canvas, shapes, text and copied images reach the pixels through set, or through blend, which
// reads with get and writes with set; the bounds checks in those two are what lets shapes hang
// over the edge. outline works from the finished picture, so call it after the shapes it should
// surround.
std::uint32_t hash(int a, int b, int c, int d)
{
    return mixHash(a, b, c, d);
}

double unit(int a, int b, int c, int d)
{
    // Dropping 8 bits leaves a 24-bit number, which a double holds exactly. The largest result is
    // (2^24 - 1) / 2^24, still below 1, so int(unit(...) * 4) can only be 0 to 3.
    return (hash(a, b, c, d) >> 8) / double(1u << 24);
}

static int wrap(int v, int m)
{
    // The remainder takes the sign of v in C++, so -1 % 24 is -1 and needs the added period to
    // become 23.
    v %= m;
    return v < 0 ? v + m : v;
}

double noise(int x, int y, int cell, int periodX, int periodY, int seed)
{
    // Lattice points per period. With cell 4 and periods 24 by 8 this is 6 by 2; a cell larger
    // than a period would give 0 here and a division by zero in wrap.
    const int gx = periodX / cell, gy = periodY / cell;
    const int x0 = wrap(x, periodX), y0 = wrap(y, periodY);
    const int ix = x0 / cell, iy = y0 / cell;
    const double fx = double(x0 % cell) / cell, fy = double(y0 % cell) / cell;
    // Wrapping the lattice index makes the texture repeat: at x = 23 with cell 4 and period 24, ix
    // is 5 and its right neighbour 6 becomes 0, the same corner that x = 0 starts from.
    auto v = [&](int i, int j) { return unit(wrap(i, gx), wrap(j, gy), seed, 77); };
    // Smoothstep weights have zero slope at 0 and 1, so no crease shows along the lattice lines.
    const double sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const double top = v(ix, iy) * (1 - sx) + v(ix + 1, iy) * sx;
    const double bottom = v(ix, iy + 1) * (1 - sx) + v(ix + 1, iy + 1) * sx;
    return top * (1 - sy) + bottom * sy;
}

QRgb mix(QRgb a, QRgb b, double t)
{
    // Rounds to nearest instead of truncating. Red 168 mixed towards 28 at 0.72 is 67.2 and gives
    // 67. t is not clamped, so callers keep it within 0 to 1.
    auto m = [t](int p, int q) { return int(std::lround(p + (q - p) * t)); };
    return qRgba(m(qRed(a), qRed(b)), m(qGreen(a), qGreen(b)), m(qBlue(a), qBlue(b)), m(qAlpha(a), qAlpha(b)));
}

Ramp ramp(int r, int g, int b)
{
    const QRgb base = qRgb(r, g, b);
    const QRgb shadow = qRgb(28, 18, 48);
    const QRgb light = qRgb(255, 246, 214);
    Ramp out;
    out.c[0] = mix(base, shadow, 0.72);
    out.c[1] = mix(base, shadow, 0.48);
    out.c[2] = mix(base, shadow, 0.24);
    out.c[3] = base;
    out.c[4] = mix(base, light, 0.28);
    out.c[5] = mix(base, light, 0.55);
    return out;
}

Canvas::Canvas(int w, int h) : m_image(w, h, QImage::Format_ARGB32)
{
    // A QImage of a given size starts with undefined contents; zero makes every pixel fully
    // transparent.
    m_image.fill(0);
}

void Canvas::set(int x, int y, QRgb c)
{
    // The only bounds check for writing. The cast below it relies on the ARGB32 format chosen in
    // the constructor, one QRgb per pixel.
    if (x >= 0 && y >= 0 && x < width() && y < height())
        reinterpret_cast<QRgb *>(m_image.scanLine(y))[x] = c;
}

QRgb Canvas::get(int x, int y) const
{
    if (x >= 0 && y >= 0 && x < width() && y < height())
        return reinterpret_cast<const QRgb *>(m_image.constScanLine(y))[x];
    // Outside the picture reads as transparent, so opaque() is false there and blend needs no
    // check of its own.
    return 0;
}

void Canvas::blend(int x, int y, QRgb c)
{
    const QRgb under = get(x, y);
    const double a = qAlpha(c) / 255.0;
    const double ua = qAlpha(under) / 255.0;
    // Source-over with colours not premultiplied by alpha: the channels are weighted by their
    // alphas and then divided by the combined alpha. Over an empty pixel ua is 0, so the result is
    // c itself; over an opaque one oa is 1.
    const double oa = a + ua * (1 - a);
    // Both pixels are fully transparent; going on would divide by zero.
    if (oa <= 0)
        return;
    auto ch = [&](int s, int d) { return int(std::lround((s * a + d * ua * (1 - a)) / oa)); };
    set(x, y,
        qRgba(ch(qRed(c), qRed(under)), ch(qGreen(c), qGreen(under)), ch(qBlue(c), qBlue(under)),
              int(std::lround(oa * 255))));
}

void Canvas::rect(int x, int y, int w, int h, QRgb c)
{
    for (int j = y; j < y + h; ++j)
        for (int i = x; i < x + w; ++i)
            set(i, j, c);
}

void Canvas::ellipse(double cx, double cy, double rx, double ry, QRgb c)
{
    for (int y = int(std::floor(cy - ry)) - 1; y <= int(std::ceil(cy + ry)) + 1; ++y)
        for (int x = int(std::floor(cx - rx)) - 1; x <= int(std::ceil(cx + rx)) + 1; ++x) {
            // Adding 0.5 tests the pixel's centre. With centre (2, 2) and radii 1, pixels 1 and 2
            // lie half a radius off on each axis, 0.25 + 0.25 is within 1, and a 2 by 2 block is
            // filled.
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                set(x, y, c);
        }
}

void Canvas::blendEllipse(double cx, double cy, double rx, double ry, QRgb c)
{
    // Visits each pixel of the box once, so a translucent colour is laid down a single time per
    // pixel and the ellipse comes out even.
    for (int y = int(std::floor(cy - ry)) - 1; y <= int(std::ceil(cy + ry)) + 1; ++y)
        for (int x = int(std::floor(cx - rx)) - 1; x <= int(std::ceil(cx + rx)) + 1; ++x) {
            const double dx = (x + 0.5 - cx) / rx, dy = (y + 0.5 - cy) / ry;
            if (dx * dx + dy * dy <= 1.0)
                blend(x, y, c);
        }
}

void Canvas::line(int x0, int y0, int x1, int y1, QRgb c)
{
    // Bresenham's algorithm with dy kept negative, so one error term serves all directions. Both
    // end points are drawn, and equal end points give one pixel.
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    for (;;) {
        set(x0, y0, c);
        if (x0 == x1 && y0 == y1)
            break;
        // Both tests below use this value from before err changes, so one pass can step in x and y
        // together. From (0, 0) to (3, 1) the pixels are (0, 0), (1, 0), (2, 1), (3, 1).
        const int e2 = 2 * err;
        if (e2 >= dy) {
            err += dy;
            x0 += sx;
        }
        if (e2 <= dx) {
            err += dx;
            y0 += sy;
        }
    }
}

void Canvas::outline(QRgb c)
{
    // Neighbours are looked up in a copy. In the live image, freshly drawn opaque outline pixels
    // would count as solid and the outline would spread right and down during the scan.
    const QImage before = m_image.copy();
    auto solid = [&](int x, int y) {
        // Solid means alpha 255, stricter than opaque(), which accepts any alpha above 0. A
        // translucent shadow pixel beside a solid one is therefore replaced by the outline.
        return x >= 0 && y >= 0 && x < width() && y < height()
               && qAlpha(reinterpret_cast<const QRgb *>(before.constScanLine(y))[x]) == 255;
    };
    for (int y = 0; y < height(); ++y)
        for (int x = 0; x < width(); ++x)
            if (!solid(x, y) && (solid(x - 1, y) || solid(x + 1, y) || solid(x, y - 1) || solid(x, y + 1)))
                set(x, y, c);
}

void Canvas::mirror()
{
    m_image = m_image.mirrored(true, false);
}

void Canvas::draw(const QImage &img, int x, int y)
{
    for (int j = 0; j < img.height(); ++j)
        for (int i = 0; i < img.width(); ++i) {
            const QRgb p = img.pixel(i, j);
            // Opaque pixels overwrite directly, fully transparent ones are skipped, and only those
            // in between need the blend.
            if (qAlpha(p) == 255)
                set(x + i, y + j, p);
            else if (qAlpha(p) > 0)
                blend(x + i, y + j, p);
        }
}

namespace {
// Each row string must hold at least 5 characters, because text() reads columns 0 to 4 without
// checking the length.
struct Glyph {
    char ch;
    const char *rows[7];
};
// '#' marks a lit pixel.
const Glyph kFont[] = {
    {'A', {" ### ", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'B', {"#### ", "#   #", "#   #", "#### ", "#   #", "#   #", "#### "}},
    {'C', {" ### ", "#   #", "#    ", "#    ", "#    ", "#   #", " ### "}},
    {'D', {"#### ", "#   #", "#   #", "#   #", "#   #", "#   #", "#### "}},
    {'E', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#####"}},
    {'F', {"#####", "#    ", "#    ", "#### ", "#    ", "#    ", "#    "}},
    {'G', {" ### ", "#   #", "#    ", "# ###", "#   #", "#   #", " ####"}},
    {'H', {"#   #", "#   #", "#   #", "#####", "#   #", "#   #", "#   #"}},
    {'I', {" ### ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'J', {"  ###", "   # ", "   # ", "   # ", "   # ", "#  # ", " ##  "}},
    {'K', {"#   #", "#  # ", "# #  ", "##   ", "# #  ", "#  # ", "#   #"}},
    {'L', {"#    ", "#    ", "#    ", "#    ", "#    ", "#    ", "#####"}},
    {'M', {"#   #", "## ##", "# # #", "# # #", "#   #", "#   #", "#   #"}},
    {'N', {"#   #", "##  #", "# # #", "#  ##", "#   #", "#   #", "#   #"}},
    {'O', {" ### ", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'P', {"#### ", "#   #", "#   #", "#### ", "#    ", "#    ", "#    "}},
    {'Q', {" ### ", "#   #", "#   #", "#   #", "# # #", "#  # ", " ## #"}},
    {'R', {"#### ", "#   #", "#   #", "#### ", "# #  ", "#  # ", "#   #"}},
    {'S', {" ####", "#    ", "#    ", " ### ", "    #", "    #", "#### "}},
    {'T', {"#####", "  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'U', {"#   #", "#   #", "#   #", "#   #", "#   #", "#   #", " ### "}},
    {'V', {"#   #", "#   #", "#   #", "#   #", "#   #", " # # ", "  #  "}},
    {'W', {"#   #", "#   #", "#   #", "# # #", "# # #", "# # #", " # # "}},
    {'X', {"#   #", "#   #", " # # ", "  #  ", " # # ", "#   #", "#   #"}},
    {'Y', {"#   #", "#   #", " # # ", "  #  ", "  #  ", "  #  ", "  #  "}},
    {'Z', {"#####", "    #", "   # ", "  #  ", " #   ", "#    ", "#####"}},
    {'0', {" ### ", "#   #", "#  ##", "# # #", "##  #", "#   #", " ### "}},
    {'1', {"  #  ", " ##  ", "  #  ", "  #  ", "  #  ", "  #  ", " ### "}},
    {'2', {" ### ", "#   #", "    #", "   # ", "  #  ", " #   ", "#####"}},
    {'3', {"#####", "   # ", "  #  ", "   # ", "    #", "#   #", " ### "}},
    {'4', {"   # ", "  ## ", " # # ", "#  # ", "#####", "   # ", "   # "}},
    {'5', {"#####", "#    ", "#### ", "    #", "    #", "#   #", " ### "}},
    {'6', {"  ## ", " #   ", "#    ", "#### ", "#   #", "#   #", " ### "}},
    {'7', {"#####", "    #", "   # ", "  #  ", " #   ", " #   ", " #   "}},
    {'8', {" ### ", "#   #", "#   #", " ### ", "#   #", "#   #", " ### "}},
    {'9', {" ### ", "#   #", "#   #", " ####", "    #", "   # ", " ##  "}},
    {'.', {"     ", "     ", "     ", "     ", "     ", " ##  ", " ##  "}},
    {'/', {"    #", "    #", "   # ", "  #  ", " #   ", "#    ", "#    "}},
    {'-', {"     ", "     ", "     ", "#####", "     ", "     ", "     "}},
    {'_', {"     ", "     ", "     ", "     ", "     ", "     ", "#####"}},
    {'!', {"  #  ", "  #  ", "  #  ", "  #  ", "  #  ", "     ", "  #  "}},
    {'?', {" ### ", "#   #", "    #", "   # ", "  #  ", "     ", "  #  "}},
    {':', {"     ", " ##  ", " ##  ", "     ", " ##  ", " ##  ", "     "}},
    {' ', {"     ", "     ", "     ", "     ", "     ", "     ", "     "}},
};

const Glyph *glyph(QChar qc)
{
    // toLatin1 gives 0 for characters outside Latin-1, which matches no entry, so they end in the
    // null return.
    const char ch = qc.toUpper().toLatin1();
    for (const Glyph &g : kFont)
        if (g.ch == ch)
            return &g;
    return nullptr;
}
} // namespace

void text(Canvas &c, int x, int y, const QString &s, QRgb colour, int scale)
{
    for (int k = 0; k < s.size(); ++k) {
        const Glyph *g = glyph(s[k]);
        // An unknown character is drawn as a question mark. That entry must stay in kFont, since
        // the second lookup is not checked for null.
        if (!g)
            g = glyph(QLatin1Char('?'));
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                if (g->rows[row][col] == '#')
                    c.rect(x + (k * 6 + col) * scale, y + row * scale, scale, scale, colour);
    }
}

int textWidth(const QString &s, int scale)
{
    // The last glyph has no gap after it: 3 characters at scale 2 take (18 - 1) * 2 = 34 pixels.
    return s.isEmpty() ? 0 : (s.size() * 6 - 1) * scale;
}

} // namespace art
