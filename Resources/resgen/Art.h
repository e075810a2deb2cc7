// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <cstdint>

// Shared toolkit of the resource generator: colours, integer noise, a pixel
// canvas and the pixel font. Everything here is pure integer or libm maths on
// fixed inputs, so a run on the same machine gives the same bytes every time.
namespace art {

// Sprite cell size and the view's lattice, in pixels.
constexpr int Tile = 32;
constexpr int StepX = 24;  // one maze column to the right
constexpr int ShearX = -8; // one maze row down moves this far sideways...
constexpr int StepY = 8;   // ...and this far down
// Height of a wall block above the ground, and the ground parallelogram of a
// cell inside its 32x32 sprite: rows GroundTop..GroundTop+7, row r of it
// covering x = 8 - r .. 31 - r.
constexpr int WallHeight = 12;
constexpr int GroundTop = 24;

// 32-bit hash of a few integers; the basis of all "randomness".
std::uint32_t hash(int a, int b = 0, int c = 0, int d = 0);
// Hash mapped to [0, 1).
double unit(int a, int b = 0, int c = 0, int d = 0);
// Value noise in [0, 1) that repeats every periodX by periodY pixels; cell is
// the lattice spacing and must divide both periods.
double noise(int x, int y, int cell, int periodX, int periodY, int seed);

// Six shades of one colour, 0 darkest to 5 lightest, base at 3. Shadows lean
// towards a cold violet and lights towards a warm cream, the same for every
// material, which keeps the whole set in one palette.
struct Ramp {
    QRgb c[6];
    QRgb at(int level) const { return c[level < 0 ? 0 : level > 5 ? 5 : level]; }
};
Ramp ramp(int r, int g, int b);
QRgb mix(QRgb a, QRgb b, double t); // t = 0 gives a; alpha is mixed as well

// A 32-bit ARGB picture with helpers for pixel drawing; clipped everywhere.
class Canvas {
public:
    Canvas(int w = Tile, int h = Tile);
    int width() const { return m_image.width(); }
    int height() const { return m_image.height(); }
    void set(int x, int y, QRgb c);
    QRgb get(int x, int y) const;
    bool opaque(int x, int y) const { return qAlpha(get(x, y)) > 0; }
    // Blends c over what is there (for shadows and glows).
    void blend(int x, int y, QRgb c);
    void rect(int x, int y, int w, int h, QRgb c);
    // Pixels whose centres lie inside the ellipse with centre (cx, cy) and
    // radii rx, ry (half-pixel positions allowed).
    void ellipse(double cx, double cy, double rx, double ry, QRgb c);
    void blendEllipse(double cx, double cy, double rx, double ry, QRgb c);
    void line(int x0, int y0, int x1, int y1, QRgb c);
    // Puts colour c on every transparent pixel that touches an opaque one
    // (4-neighbours): the dark outline of the sprite style.
    void outline(QRgb c);
    void mirror();                              // left to right
    void draw(const QImage &img, int x, int y); // source-over
    QImage &image() { return m_image; }
    const QImage &image() const { return m_image; }

private:
    QImage m_image;
};

// 5x7 pixel font: A-Z (lower case drawn as upper case), 0-9 and . / - ! ? : _
// and space. Advance is 6 pixels per glyph at scale 1.
void text(Canvas &c, int x, int y, const QString &s, QRgb colour, int scale = 1);
int textWidth(const QString &s, int scale = 1);

} // namespace art

// The pictures. Types and frames out of range give a null image.
namespace pics {
constexpr int WallTypes = 29;
constexpr int FloorTypes = 31;
QImage wall(int type);
QImage floor(int type);
// state: 0 Normal, 1 Alert, 2 Angry, 3 Confused; facing 0 up, 1 right, 2 down, 3 left.
QImage ghost(int state, int facing);
const char *ghostStateName(int state);
QImage player(int facing, int step);
QImage bone(int frame);           // frame 0..3
QImage icon(const QString &name); // Game, About, Help, Designer
// The banner shown over a paused game, with its word in the game's pixel
// letters (A to Z); one is made for each language the game speaks.
QImage pausedBanner(const QString &word);
// Icons for the desktop: the game's and its level files', square, at the
// icon theme sizes listed (null for other sizes).
const QList<int> &desktopIconSizes();
QImage desktopIcon(int size);
QImage levelFileIcon(int size);
} // namespace pics

// The sounds as complete wave files.
namespace sounds {
QStringList names();
QByteArray wav(const QString &name); // empty for an unknown name
} // namespace sounds
