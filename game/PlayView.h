// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PlayHost.h"
#include "game/Sprites.h"
#include "platform/Surface.h"

#include <QPoint>
#include <QStringList>

class MurkMod;

// The maze view: owns every sprite and the 300 x 130 off-screen surface PB,
// paints the level's floor pattern and draws frames from its session's maze,
// which it only reads. Finished frames go to the window through PlayHost.
class PlayView {
public:
    PlayView(MurkMod &murk, PlayHost &host);

    // Start-up's share: no player or bone picture until the rules give one,
    // and the pictures not yet loaded.
    void startUp();
    // Loads every sprite and the banner. Returns the paths that could not be
    // loaded.
    QStringList loadPictures();
    bool picturesLoaded() const { return m_picturesLoaded; }

    // The level's wall and floor pictures and its floor pattern as PB's
    // background.
    void PaintFloor();
    // The tick's frame: clears PB, draws the 14 x 15 slots around the player
    // and hands the frame to the window. Counts with LoopI and LoopJ (left at
    // 15 and 16).
    void DrawView();
    // The same frame, painted on screen before this returns (a synchronous
    // sound follows).
    void showNow();
    // A level's first frame, on screen before this returns (the start sound
    // follows).
    void showFirst();
    // The frame of the last bone taken: that cell shows floor and the player
    // stands on his cell (which the rules have already cleared), on screen
    // before this returns.
    void showTaken(int boneX, int boneY);
    // Blanks the window's view.
    void blank();

    // Where a wall in front hides the player, the hidden part of the
    // player's silhouette is drawn over the wall as an outline (on unless
    // switched off).
    void setOutlineHiddenPlayer(bool on) { m_outlineHidden = on; }
    bool outlineHiddenPlayer() const { return m_outlineHidden; }
    // The outline's pixels for the player's slot as the frame last drawn had
    // them: a 32 x 32 picture, transparent where there is no outline, null
    // when nothing of the player was hidden.
    const QImage &hiddenOutline() const { return m_outline; }

    void setPlayerPicture(int facing, int stepFrame);
    void setBoneFrame(int boneFrame);

    Sprites &sprites() { return m_sprites; }
    const Surface &surface() const { return m_pb; }

private:
    static constexpr int PBWidth = 300;
    static constexpr int PBHeight = 130;
    // Draws the frame into PB; `taken`: a cell drawn as floor, with the
    // player drawn on his own cell.
    void drawFrame(const QPoint *taken = nullptr);
    // m_outline for the player in slot (8, 7), from the walls drawn after it.
    void outlineHiddenPlayer(const QPoint &player);

    MurkMod &m_murk;
    PlayHost &m_host;
    Sprites m_sprites;
    Surface m_pb{PBWidth, PBHeight};
    bool m_picturesLoaded = false;
    bool m_outlineHidden = true;
    QImage m_outline;
};
