// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Ghosts, Rizo Zir, the bone, window icons and the paused banner.
//
// Everything that stands on a cell is centred on the cell's ground
// parallelogram (rows 24..31 of the sprite, centre x = 16) and grows upwards
// from there; the faces sit high, so a creature half hidden behind a wall in
// the next row still shows its eyes.
#include "Art.h"

#include <cmath>

using namespace art;

namespace {

const QRgb kInk = qRgb(34, 22, 44); // outlines and pupils
const QRgb kShadow = qRgba(20, 10, 40, 100);
const QRgb kWhite = qRgb(250, 250, 255);

void groundShadow(Canvas &c, double rx, double ry = 1.8)
{
    Canvas s;
    s.blendEllipse(16, 29, rx, ry, kShadow);
    // Only under the sprite, never over it.
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x)
            if (!c.opaque(x, y) && qAlpha(s.get(x, y)) > 0)
                c.set(x, y, s.get(x, y));
}

// A small symbol from rows of '#', drawn with an outline of its own.
void symbol(Canvas &c, int x, int y, const char *const *rows, int n, QRgb fill)
{
    Canvas s;
    for (int j = 0; j < n; ++j)
        for (int i = 0; rows[j][i]; ++i)
            if (rows[j][i] == '#')
                s.set(x + i, y + j, fill);
    s.outline(kInk);
    c.draw(s.image(), 0, 0);
}

// ---------------------------------------------------------------- ghosts ---
struct GhostLook {
    Ramp body;
};

QImage ghostImage(int state, int facing)
{
    static const int rgb[4][3] = {{206, 228, 252}, {250, 208, 64}, {232, 72, 62}, {176, 112, 236}};
    const Ramp body = ramp(rgb[state][0], rgb[state][1], rgb[state][2]);
    const bool side = facing == 1 || facing == 3;
    Canvas c;

    // Body: round head on a sheet with a scalloped hem that floats above the
    // ground; a side view trails a wisp behind.
    c.ellipse(16, 12.5, 7, 7.5, body.at(4));
    c.rect(9, 12, 14, 12, body.at(4));
    const int phase = side ? 2 : 0;
    for (int x = 9; x < 23; ++x) {
        const int len = ((x - 9 + phase) % 5) < 3 ? 2 : 0;
        c.rect(x, 24, 1, len, body.at(3));
    }
    if (side) {
        c.rect(7, 19, 2, 4, body.at(3));
        c.set(6, 21, body.at(3));
        c.set(6, 22, body.at(3));
    }
    // Light from the upper left.
    for (int y = 0; y < Tile; ++y)
        for (int x = 0; x < Tile; ++x) {
            if (!c.opaque(x, y))
                continue;
            if (x >= 20 || y >= 22)
                c.set(x, y, body.at(3));
            if ((x <= 10 && y < 20) || (y <= 6))
                c.set(x, y, body.at(5));
        }
    c.set(11, 7, kWhite);
    c.set(12, 7, kWhite);
    c.set(10, 8, kWhite);
    c.outline(body.at(0));

    // Eyes: box position by facing; the far eye of a side view is narrower.
    struct Eye {
        int x, y, w, h;
    };
    Eye eyes[2];
    if (facing == 0) {
        eyes[0] = {10, 7, 4, 4};
        eyes[1] = {18, 7, 4, 4};
    } else if (facing == 2) {
        eyes[0] = {10, 10, 4, 5};
        eyes[1] = {18, 10, 4, 5};
    } else {
        eyes[0] = {14, 10, 3, 5};
        eyes[1] = {19, 10, 4, 5};
    }
    for (Eye &e : eyes) {
        if (state == 1) { // alert: wide open
            e.y -= 1;
            e.h += 1;
        }
        c.rect(e.x, e.y, e.w, e.h, kWhite);
        if (state == 3) { // confused: spirals, no pupils
            static const char *spiral[5] = {"####", "#  #", "# ##", "#   ", "####"};
            for (int j = 0; j < e.h && j < 5; ++j)
                for (int i = 0; i < e.w; ++i)
                    if (spiral[j][i + (e.w == 3 ? 1 : 0)] == '#')
                        c.set(e.x + i, e.y + j, body.at(0));
            continue;
        }
        const int pw = state == 1 ? 1 : 2, ph = state == 1 ? 1 : 2;
        int px = e.x + (e.w - pw) / 2, py = e.y + (e.h - ph) / 2;
        if (facing == 0)
            py = e.y;
        else if (facing == 2)
            py = e.y + e.h - ph - (state == 1 ? 1 : 0);
        else
            px = e.x + e.w - pw;
        c.rect(px, py, pw, ph, state == 2 ? qRgb(90, 0, 20) : kInk);
        if (state == 2) { // angry: a brow slanting down to the middle
            const bool leftEye = e.x < 16 && !side;
            for (int i = -1; i <= e.w; ++i) {
                const int drop = leftEye || side ? (i + 1) / 2 : (e.w - i) / 2;
                for (int j = e.y - 1; j <= e.y - 1 + drop; ++j)
                    c.set(e.x + i, j, j == e.y - 1 + drop ? kInk : body.at(4));
            }
        }
    }

    // Mouth (not seen from behind).
    if (facing != 0) {
        const int mx = side ? 4 : 0;
        if (state == 0) {
            c.set(14 + mx, 17, kInk);
            c.set(15 + mx, 18, kInk);
            c.set(16 + mx, 18, kInk);
            c.set(17 + mx, 17, kInk);
            if (!side) {
                c.set(9, 16, body.at(2));
                c.set(22, 16, body.at(2));
            }
        } else if (state == 1) {
            c.rect(15 + mx, 17, 2, 3, kInk);
        } else if (state == 2) {
            const int xs[6] = {0, 1, 2, 3, 4, 5}, ys[6] = {19, 18, 19, 18, 19, 18};
            for (int k = 0; k < (side ? 4 : 6); ++k)
                c.set(13 + mx + xs[k], ys[k], kInk);
            c.rect(14 + mx, 19, side ? 2 : 4, 1, kWhite);
        } else {
            const int ys[6] = {18, 17, 18, 19, 18, 17};
            for (int k = 0; k < (side ? 4 : 6); ++k)
                c.set(13 + mx + k, ys[k], kInk);
        }
    }

    if (facing == 3)
        c.mirror();

    // State marks over the head, always on the right so they read the same
    // way round in every facing.
    if (state == 1) {
        static const char *bang[7] = {"##", "##", "##", "##", "  ", "##", "##"};
        symbol(c, 25, 1, bang, 7, qRgb(255, 90, 40));
    } else if (state == 3) {
        static const char *ask[7] = {" ## ", "#  #", "   #", "  # ", " #  ", "    ", " #  "};
        symbol(c, 24, 0, ask, 7, qRgb(250, 250, 120));
    } else if (state == 2) {
        // The cartoon anger vein: a red badge split into four by a dark
        // cross (the outline fills the one-pixel gaps), a blocky shape unlike
        // the bar of the alert mark and the hook of the question mark.
        static const char *vein[7] = {" ## ## ", " ## ## ", "### ###", "       ", "### ###", " ## ## ", " ## ## "};
        symbol(c, 24, 1, vein, 7, qRgb(236, 36, 52));
    }
    groundShadow(c, 6.5);
    return c.image();
}

// -------------------------------------------------------------- Rizo Zir ---
// A small fox-eared goblin dog with a teal scarf.
QImage playerImage(int facing, int step)
{
    const Ramp fur = ramp(222, 128, 60);
    const Ramp cream = ramp(250, 228, 188);
    const Ramp scarf = ramp(40, 176, 168);
    const Ramp paw = ramp(110, 60, 50);
    const int bob = (step == 1 || step == 3) ? -1 : 0;
    // Walk: steps 0 and 2 put one foot forward (contact); on 1 and 3 the body
    // rises and the other foot passes, lifted.
    const int swing = step == 0 ? 1 : step == 2 ? -1 : 0;
    const int liftL = step == 3 ? 1 : 0, liftR = step == 1 ? 1 : 0;
    const bool side = facing == 1 || facing == 3;
    Canvas c;

    if (!side) {
        // Legs first (the body overlaps their tops). A forward foot lands one
        // row lower, the back foot lifts.
        const int legL = 27 + swing - liftL, legR = 27 - swing - liftR;
        c.rect(12, 22, 3, legL - 22, fur.at(2));
        c.rect(17, 22, 3, legR - 22, fur.at(2));
        c.rect(12, legL, 3, 1, paw.at(2));
        c.rect(17, legR, 3, 1, paw.at(2));
        // Tail behind (front view) or in full view (back view).
        const int wag = step == 1 ? 1 : step == 3 ? -1 : 0;
        if (facing == 2) {
            c.ellipse(23 + wag, 18, 2, 3, fur.at(3));
            c.set(23 + wag, 15, cream.at(4));
        }
        // Body and head.
        c.ellipse(16, 19.5 + bob, 5.5, 5, fur.at(3));
        c.ellipse(16, 11 + bob, 6.5, 5.5, fur.at(4));
        // Ears.
        for (int j = 0; j < 6; ++j) {
            c.rect(10 + j / 3, 2 + bob + j, 1 + j / 2, 1, fur.at(4));
            c.rect(22 - j / 3 - (1 + j / 2) + 1, 2 + bob + j, 1 + j / 2, 1, fur.at(4));
        }
        c.outline(kInk);
        // Arms swing against the legs.
        c.rect(10, 18 + bob - swing, 2, 3, fur.at(2));
        c.rect(20, 18 + bob + swing, 2, 3, fur.at(2));
        if (facing == 2) {
            c.set(11, 5 + bob, cream.at(3));
            c.set(20, 5 + bob, cream.at(3));
            c.ellipse(16, 20.5 + bob, 3, 3, cream.at(4));
            c.ellipse(16, 13.5 + bob, 2.6, 2, cream.at(4));
            c.rect(15, 12 + bob, 2, 1, kInk); // nose
            c.rect(12, 9 + bob, 2, 2, kInk);
            c.rect(18, 9 + bob, 2, 2, kInk);
            c.set(12, 9 + bob, kWhite);
            c.set(18, 9 + bob, kWhite);
            c.rect(11, 15 + bob, 10, 2, scarf.at(3));
            c.rect(11, 15 + bob, 10, 1, scarf.at(4));
            c.rect(18, 17 + bob, 2, 2 + (step % 2), scarf.at(2));
        } else {
            // Back view: fur, scarf knot and a wagging tail.
            c.rect(11, 15 + bob, 10, 2, scarf.at(3));
            c.rect(15, 15 + bob, 2, 3, scarf.at(2));
            c.rect(13, 8 + bob, 6, 1, fur.at(3));
            Canvas t;
            const int tx = 15 + (step == 0 ? -2 : step == 2 ? 2 : 0);
            t.ellipse(tx + 1, 21 + bob, 2, 3, fur.at(4));
            t.set(tx + 1, 19 + bob, cream.at(4));
            t.set(tx, 19 + bob, cream.at(4));
            t.outline(kInk);
            c.draw(t.image(), 0, 0);
        }
    } else {
        // Side view facing right; left is its mirror image.
        const int d[4] = {2, 0, -2, 0};
        const int fw = d[step];
        // Far legs (darker) then near legs, opposite phase.
        c.rect(19 - fw, 22, 2, 5 - liftL, fur.at(1));
        c.rect(11 + fw, 22, 2, 5 - liftR, fur.at(1));
        c.rect(19 + fw, 22, 2, 6 - liftR, fur.at(2));
        c.rect(11 - fw, 22, 2, 6 - liftL, fur.at(2));
        c.rect(19 + fw, 27 - liftR, 3, 1, paw.at(2));
        c.rect(11 - fw, 27 - liftL, 3, 1, paw.at(2));
        // Tail up behind, wagging.
        const int wagBy[4] = {0, 1, 0, -1};
        const int wag = wagBy[step];
        c.ellipse(8 - wag, 15 + bob, 2, 3.5, fur.at(4));
        c.set(7 - wag, 12 + bob, cream.at(4));
        c.set(8 - wag, 12 + bob, cream.at(4));
        c.ellipse(15, 20 + bob, 7, 4, fur.at(3));
        c.ellipse(20, 11 + bob, 5.5, 5, fur.at(4));
        c.ellipse(25, 13 + bob, 3, 2, cream.at(4));
        for (int j = 0; j < 6; ++j)
            c.rect(17 + j / 3, 2 + bob + j, 1 + j / 2, 1, fur.at(4));
        c.outline(kInk);
        c.set(18, 5 + bob, cream.at(3));
        c.rect(27, 12 + bob, 1, 1, kInk); // nose
        c.rect(22, 9 + bob, 2, 2, kInk);
        c.set(23, 9 + bob, kWhite);
        c.ellipse(15, 21.5 + bob, 4, 1.8, cream.at(4));
        c.rect(16, 15 + bob, 5, 2, scarf.at(3));
        c.rect(16, 15 + bob, 5, 1, scarf.at(4));
        // The scarf's end flutters behind.
        c.rect(13, 15 + bob + (step % 2), 3, 1, scarf.at(3));
        c.set(12, 16 + bob - (step % 2), scarf.at(2));
        if (facing == 3)
            c.mirror();
    }
    groundShadow(c, 6.0);
    return c.image();
}

// ------------------------------------------------------------------ bone ---
QImage boneImage(int frame)
{
    const Ramp b = ramp(236, 226, 200);
    // The bone hovers well above its cell, so a wall in the next row (which
    // hides that cell's ground) does not hide it.
    const int lift[4] = {0, -1, -2, -1};
    const int y = 16 + lift[frame];
    Canvas c;
    c.rect(11, y - 1, 10, 3, b.at(4));
    for (int end : {10, 22})
        for (int dy : {-2, 1})
            c.ellipse(end, y + dy + 0.5, 2, 1.7, b.at(4));
    for (int x = 8; x < 25; ++x) // underside in shade
        if (c.opaque(x, y + 2) || c.opaque(x, y + 3))
            c.set(x, c.opaque(x, y + 3) ? y + 3 : y + 2, b.at(2));
    c.outline(qRgb(96, 64, 52));
    // A glint runs along the shaft once a cycle.
    const int gx = 11 + 3 * frame;
    c.set(gx, y - 1, qRgb(255, 255, 255));
    c.set(gx + 1, y - 1, qRgb(255, 255, 255));
    if (frame == 2) { // and a sparkle at the top of the hop
        const QRgb s = qRgb(255, 250, 190);
        c.set(24, y - 6, s);
        c.set(23, y - 5, s);
        c.set(25, y - 5, s);
        c.set(24, y - 4, s);
        c.set(24, y - 5, kWhite);
    }
    groundShadow(c, 6.5 + lift[frame] * 0.6, 1.6);
    return c.image();
}

} // namespace

namespace pics {

const char *ghostStateName(int state)
{
    static const char *names[4] = {"Normal", "Alert", "Angry", "Confused"};
    return state >= 0 && state < 4 ? names[state] : "";
}

QImage ghost(int state, int facing)
{
    if (state < 0 || state > 3 || facing < 0 || facing > 3)
        return {};
    return ghostImage(state, facing);
}

QImage player(int facing, int step)
{
    if (facing < 0 || facing > 3 || step < 0 || step > 3)
        return {};
    return playerImage(facing, step);
}

QImage bone(int frame)
{
    if (frame < 0 || frame > 3)
        return {};
    return boneImage(frame);
}

QImage icon(const QString &name)
{
    Canvas c;
    if (name == QLatin1String("Game")) {
        c.draw(ghost(0, 2), 0, -3);
        Canvas b;
        b.draw(bone(1), 0, 0);
        c.draw(b.image().copy(4, 16, 28, 16), 4, 17);
    } else if (name == QLatin1String("About")) {
        c.draw(player(2, 1), 0, 0);
        c.ellipse(25, 7, 6.5, 6.5, kInk);
        c.ellipse(25, 7, 5.5, 5.5, qRgb(60, 120, 210));
        c.rect(24, 6, 2, 5, kWhite);
        c.rect(24, 3, 2, 2, kWhite);
    } else if (name == QLatin1String("Help")) {
        c.ellipse(16, 16, 15, 15, kInk);
        c.ellipse(16, 16, 14, 14, qRgb(60, 120, 210));
        c.ellipse(14, 12, 7, 6, qRgb(90, 150, 230));
        text(c, 9, 6, QStringLiteral("?"), kWhite, 3);
    } else if (name == QLatin1String("Designer")) {
        // A little maze on graph paper with a pencil over it.
        c.rect(1, 3, 26, 26, kInk);
        c.rect(2, 4, 24, 24, qRgb(236, 232, 216));
        static const char *maze[6] = {"######", "#  # #", "# ## #", "#    #", "## # #", "######"};
        for (int j = 0; j < 6; ++j)
            for (int i = 0; i < 6; ++i)
                c.rect(2 + i * 4, 4 + j * 4, 4, 4, maze[j][i] == '#' ? qRgb(96, 100, 120) : qRgb(236, 232, 216));
        for (int k = 0; k < 14; ++k) {
            c.rect(14 + k, 27 - k - 3, 3, 3, qRgb(250, 196, 60));
            c.set(14 + k, 27 - k - 1, qRgb(200, 130, 40));
        }
        c.rect(28, 1, 3, 3, qRgb(230, 110, 130));
        c.rect(12, 25, 2, 2, kInk);
    } else {
        return {};
    }
    return c.image();
}

QImage pausedBanner(const QString &word)
{
    // 16:9 so the letters keep their shape when the game stretches the banner
    // over 40% x 40% of a wide screen.
    Canvas c(192, 108);
    const Ramp bg = ramp(52, 40, 86);
    for (int y = 0; y < c.height(); ++y)
        for (int x = 0; x < c.width(); ++x)
            c.set(x, y, bg.at(((x + y) / 6) % 2 ? 2 : 3));
    for (int k = 0; k < 4; ++k) { // a frame
        const QRgb col = k == 1 ? qRgb(250, 208, 64) : kInk;
        c.rect(k, k, 192 - 2 * k, 1, col);
        c.rect(k, 107 - k, 192 - 2 * k, 1, col);
        c.rect(k, k, 1, 108 - 2 * k, col);
        c.rect(191 - k, k, 1, 108 - 2 * k, col);
    }
    const int scale = 5;
    const int x = (192 - textWidth(word, scale)) / 2, y = 24;
    text(c, x + 3, y + 3, word, kInk, scale);
    text(c, x, y, word, qRgb(250, 232, 150), scale);
    c.draw(ghost(0, 2), 20, 66);
    c.draw(player(2, 1), 80, 66);
    c.draw(bone(2), 140, 66);
    QImage out = c.image().convertToFormat(QImage::Format_RGB32);
    return out;
}

} // namespace pics
