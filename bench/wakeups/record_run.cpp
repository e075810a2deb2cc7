// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The levels wakeups.sh plays in the real game.
//
//   bench_wakeups_run "<build>/Resources/Levels/01 Old Cellar.mzl"
// plays that level to its end in-process, as a player heading for the
// nearest bone would, and keeps the run as the level's best in the user's
// Replays folder, for the game to watch to its result screen. Prints the
// run's time of play in milliseconds. Headless (offscreen); the run is
// recorded on a scripted clock, so it takes a moment, whatever its length.
//
//   bench_wakeups_run --walled-in <file.mzl>
// writes a level whose every floor cell has a wall on all four sides: no
// ghost can see or move, so a level played there with no key pressed is the
// game timer's ticks and nothing else, catches never.

#include "NearestBone.h"
#include "game/BestTimes.h"
#include "game/PlaySession.h"
#include "game/Replays.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "platform/testing/ScriptedClock.h"
#include "state/MurkMod.h"

#include <QApplication>
#include <QFileInfo>
#include <cstdio>
#include <vector>

using playtest::keyOfDir;
using playtest::towardsNearestBone;

namespace {
class Silence : public SoundPlayer {
public:
    void play(const QString &, unsigned) override {}
};

class NoWindow : public PlayHost {
public:
    bool timerEnabled() const override { return m_timer; }
    void setTimerEnabled(bool on) override { m_timer = on; }
    void setPausedVisible(bool) override {}
    void setCaption(const QString &) override {}
    void showFrame(const QImage &) override {}

private:
    bool m_timer = false;
};

} // namespace

bool writeWalledIn(const QString &path)
{
    MurkMod m;
    constexpr int side = 21; // 100 cells of floor for 7 bones, 4 ghosts and the player
    m.CreateLevel(side, 3);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            m.Maze.set(x, y, x % 2 == 1 && y % 2 == 1 ? Cell::Floor : Cell::Wall);
    return m.SaveLevelFile(path);
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // The game's name, so the run goes where the game looks for it.
    QCoreApplication::setApplicationName(QStringLiteral("murkhollow"));
    if (argc == 3 && qstrcmp(argv[1], "--walled-in") == 0)
        return writeWalledIn(QString::fromLocal8Bit(argv[2])) ? 0 : 1;
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <level file> | --walled-in <level file to write>\n", argv[0]);
        return 2;
    }
    const QString path = QString::fromLocal8Bit(argv[1]);
    Silence silence;
    setSoundPlayer(&silence);
    ScriptedClock clock;
    UseClock useClock(clock);
    MurkMod murk;
    NoWindow host;
    PlaySession session(murk, host);
    session.startUp();
    Randomize(20260101);
    if (!murk.LoadLevelFile(path) || !session.startLevel(levelKeyOfFile(path))) {
        std::fprintf(stderr, "bench_wakeups_run: %s cannot be played\n", argv[1]);
        return 1;
    }
    // A key every 120 ms of play, a tick every 250 ms, as the window's timer.
    qint64 nextTick = clock.nowMs() + 250;
    for (int moment = 0; moment < 200000 && session.play().levelInPlay(); ++moment) {
        const qint64 nextKey = clock.nowMs() + 120;
        if (nextTick <= nextKey) {
            clock.advance(nextTick - clock.nowMs());
            session.tick();
            nextTick += 250;
            continue;
        }
        clock.advance(nextKey - clock.nowMs());
        const int dir = towardsNearestBone(murk);
        if (dir >= 0)
            session.keyPressed(keyOfDir(dir));
    }
    const Run *run = session.completedRun();
    setSoundPlayer(nullptr);
    if (!run) {
        std::fprintf(stderr, "bench_wakeups_run: the level was not completed\n");
        return 1;
    }
    if (!Replays::exists(QFileInfo(path).fileName(), Replays::Which::Best)) {
        std::fprintf(stderr, "bench_wakeups_run: the run could not be kept in %s\n", qPrintable(Replays::folder()));
        return 1;
    }
    std::printf("%lld\n", static_cast<long long>(run->playMs));
    return 0;
}
