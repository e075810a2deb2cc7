// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Shared pieces of the game tests: a recording game window, a sound player
// that writes into the same log, and small helpers that lay out a maze from
// text so a test reads like the situation it sets up.

#include "game/PlaySession.h"
#include "platform/Clock.h"
#include "platform/Random.h"
#include "platform/testing/RecordingPictures.h"
#include "platform/testing/RecordingSound.h"
#include "state/MurkMod.h"

#include <QStringList>
#include <functional>
#include <vector>

namespace playtest {

// The state the game tests play on: their own, handed to every session and
// window they make.
inline MurkMod &murk()
{
    static MurkMod state;
    return state;
}

// Stands in for the game window. Every side effect lands in `log` as one line,
// in the order the rules caused it, so a test can check order as well as
// content ("timer off", "sound complete.wav 2", "frame blank", ...).
class RecordingHost : public PlayHost {
public:
    bool timerEnabled() const override { return timer; }
    void setTimerEnabled(bool on) override
    {
        timer = on;
        log << (on ? QStringLiteral("timer on") : QStringLiteral("timer off"));
    }
    void setPausedVisible(bool visible) override
    {
        banner = visible;
        log << (visible ? QStringLiteral("banner shown") : QStringLiteral("banner hidden"));
    }
    void setCaption(const QString &text) override
    {
        caption = text;
        log << QStringLiteral("caption ") + text;
    }
    void showFrame(const QImage &frame) override
    {
        lastFrame = frame;
        ++frames;
        log << (frame.isNull() ? QStringLiteral("frame blank") : QStringLiteral("frame"));
    }
    void showFrameNow(const QImage &frame) override
    {
        lastFrame = frame;
        ++frames;
        log << QStringLiteral("frame now");
    }
    void setCompletionNote(const QString &text) override
    {
        note = text;
        log << (text.isEmpty() ? QStringLiteral("note cleared") : QStringLiteral("note ") + text);
    }

    bool timer = false;
    bool banner = false;
    QString caption;
    QString note;
    QImage lastFrame;
    int frames = 0;
    QStringList log;
};

// Records sounds like RecordingSound and also writes "sound <file> <flags>"
// into a shared log; `onPlay` lets a test look at the game state at the moment
// a sound starts.
class LoggedSound : public RecordingSound {
public:
    explicit LoggedSound(QStringList &log) : m_log(log) { setSoundPlayer(this); }
    ~LoggedSound() override { setSoundPlayer(nullptr); }
    void play(const QString &path, unsigned flags) override
    {
        RecordingSound::play(path, flags);
        m_log << QStringLiteral("sound %1 %2").arg(names().constLast()).arg(flags);
        if (onPlay)
            onPlay(names().constLast());
    }
    std::function<void(const QString &)> onPlay;

private:
    QStringList &m_log;
};

// A clock that moves only when a test winds it.
class ManualClock : public MonotonicClock {
public:
    ManualClock() { setMonotonicClock(this); }
    ~ManualClock() override { setMonotonicClock(nullptr); }
    qint64 nowMs() override { return now; }
    qint64 now = 1000;
};

// Installs a random source for the lifetime of the object.
class UseRandom {
public:
    explicit UseRandom(RandomSource &source) { setRandomSource(&source); }
    ~UseRandom() { setRandomSource(nullptr); }
};

// Installs a picture loader for the lifetime of the object.
class UsePictures {
public:
    explicit UsePictures(PictureLoader &loader) { setPictureLoader(&loader); }
    ~UsePictures() { setPictureLoader(nullptr); }
};

// The uniform value whose draw over `range` outcomes gives exactly `k`
// (the middle of k's slice, so single-precision rounding cannot move it).
inline float pick(int k, int range)
{
    return (float(k) + 0.5f) / float(range);
}

// Lays a maze out from text, one string per row (Y), one character per column
// (X): '#' wall, '.' floor, 'B' bone, 'P' the player, 'g' a normal ghost facing
// up that is not the one under test. The rows must form a square.
inline void layMaze(const QStringList &rows)
{
    MurkMod &m = murk();
    const int size = int(rows.size()) - 1;
    m.CreateLevel(Byte(size), 0);
    for (int y = 0; y <= size; ++y) {
        Q_ASSERT(rows[y].size() == size + 1);
        for (int x = 0; x <= size; ++x) {
            Byte code = Cell::Floor;
            switch (rows[y][x].toLatin1()) {
            case '#': code = Cell::Wall; break;
            case 'B': code = Cell::Bone; break;
            case 'P':
                code = Cell::Player;
                m.Player.X = Byte(x);
                m.Player.Y = Byte(y);
                break;
            case 'g': code = Cell::NormalGhost; break;
            default: break;
            }
            m.Maze.set(x, y, code);
        }
    }
}

// An all-floor maze of the given size.
inline void openMaze(int size)
{
    murk().CreateLevel(Byte(size), 0);
}

// Puts ghost k on the grid with its record; GhostMax grows to include it.
inline void putGhost(int k, int x, int y, int facing, int state = GhostState::Normal)
{
    MurkMod &m = murk();
    if (m.Ghosts.size() <= size_t(k))
        m.Ghosts.resize(size_t(k) + 1);
    m.GhostMax = Byte(m.Ghosts.size() - 1);
    m.Ghosts[size_t(k)] = GhostRec{Byte(x), Byte(y), Byte(facing), Byte(state)};
    m.Maze.set(x, y, Byte(ghostBaseCode(Byte(state)) + facing));
}

inline void putPlayer(int x, int y, int facing)
{
    MurkMod &m = murk();
    m.Player = PlayerRec{Byte(x), Byte(y), Byte(facing)};
    m.Maze.set(x, y, Cell::Player);
}

// Counts the cells holding a code, or a range of codes.
inline int countCells(int from, int to)
{
    MurkMod &m = murk();
    int n = 0;
    for (int x = 0; x <= m.MazeSize; ++x)
        for (int y = 0; y <= m.MazeSize; ++y)
            if (m.maze(x, y) >= from && m.maze(x, y) <= to)
                ++n;
    return n;
}

// A 32 x 32 picture, transparent but for one opaque pixel at (px, py).
inline QImage dotSprite(QColor colour, int px = 16, int py = 16)
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setPixelColor(px, py, colour);
    return image;
}

inline QImage solidSprite(QColor colour, int w = 32, int h = 32)
{
    QImage image(w, h, QImage::Format_ARGB32_Premultiplied);
    image.fill(colour);
    return image;
}

} // namespace playtest
