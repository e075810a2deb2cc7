// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// What the rules of play do to the game window: the timer's switch, the paused
// banner, the caption and the visible frame. The window implements it; tests
// use a recorder.
class PlayHost {
public:
    virtual ~PlayHost() = default;
    // MoveT: fires every 250 ms while enabled; its enabled flag is the running
    // flag of the game.
    virtual bool timerEnabled() const = 0;
    virtual void setTimerEnabled(bool on) = 0;
    virtual void setPausedVisible(bool visible) = 0;
    virtual void setCaption(const QString &caption) = 0;
    // Hands a finished frame to the view; a null image blanks it.
    virtual void showFrame(const QImage &frame) = 0;
    // Like showFrame, but the frame reaches the screen before this returns:
    // for a frame that a synchronous sound would otherwise hold back.
    virtual void showFrameNow(const QImage &frame) { showFrame(frame); }
    // A level's first frame, which must reach the screen before the start
    // sound holds the game (the window may first put away what covers it).
    virtual void showFirstFrame(const QImage &frame) { showFrameNow(frame); }
    // A few lines the blank view shows above its start hint (the result of
    // the level just completed); empty: none.
    virtual void setCompletionNote(const QString &note) { Q_UNUSED(note); }
};
