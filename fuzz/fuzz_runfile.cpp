// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the run file code: the decoder must never crash or
// read past the end, and a refusal always has a reason in words. Whatever it
// accepts must hold what a run promises (a plain level name, times in order
// and within the run's time, a completed run ending on a key at that time),
// encode to bytes that decode to the same run, and play in a session on a
// small level, whatever its seed and moments, to an end: the level done or
// the moments used up.
#include "game/PlaySession.h"
#include "game/RunPlayback.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "state/MurkMod.h"
#include "state/Run.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "fuzz_runfile: %s\n", what);
    std::abort();
}

class Silence : public SoundPlayer {
public:
    void play(const QString &, unsigned) override {}
};

// Every sprite the same small picture, held once: the playback draws its
// frames, and what they show is not under test here.
class PlainPictures : public PictureLoader {
public:
    std::optional<QImage> load(const QString &) override
    {
        static const QImage sprite = [] {
            QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
            image.fill(Qt::gray);
            return image;
        }();
        return sprite;
    }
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

// A size-12 level walled round: room for its 4 bones, 3 ghosts and the player.
Level smallLevel()
{
    MurkMod m;
    m.CreateLevel(12, 1);
    for (int i = 0; i <= 12; ++i)
        for (int j : {0, 11}) {
            m.Maze.set(i, j, Cell::Wall);
            m.Maze.set(j, i, Cell::Wall);
        }
    return m.level();
}

void checkPromises(const Run &run)
{
    if (!RunFile::plainLevelName(run.levelName))
        fault("a name that is not a plain level file name was accepted");
    if (run.levelHash.size() != 32 || run.boneFrame > 3 || run.stepFrame > 3)
        fault("a header out of its ranges was accepted");
    quint32 before = 0;
    for (const RunMoment &m : run.moments) {
        if (m.atMs < before || m.atMs > run.playMs)
            fault("moments out of order or past the run's time were accepted");
        before = m.atMs;
    }
    if (run.completed
        && (run.moments.empty() || run.moments.back().atMs != run.playMs
            || (run.moments.back().kind != RunMoment::Key && run.moments.back().kind != RunMoment::KeyRepeat)))
        fault("a completed run that does not end on a key at its time was accepted");
}

// Moments played per input at most: the rules are fast, but a long run of
// ticks would make every input slow without reaching more code.
constexpr size_t PlayedMoments = 4096;
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    static Silence silence;
    static PlainPictures pictures;
    static const bool installed = [] {
        setSoundPlayer(&silence);
        setPictureLoader(&pictures);
        return true;
    }();
    (void)installed;

    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    RunFileError why = RunFileError::None;
    std::optional<Run> run = RunFile::decode(bytes, &why);
    if (!run) {
        if (why == RunFileError::None || RunFile::reasonText(why).isEmpty())
            fault("a refusal without a reason");
        return 0;
    }
    checkPromises(*run);
    const std::optional<Run> again = RunFile::decode(RunFile::encode(*run));
    if (!again || again->levelName != run->levelName || again->levelHash != run->levelHash || again->seed != run->seed
        || again->boneFrame != run->boneFrame || again->stepFrame != run->stepFrame
        || again->completed != run->completed || again->playMs != run->playMs || again->moments != run->moments)
        fault("a run did not read back as it was written");

    if (run->moments.size() > PlayedMoments)
        run->moments.resize(PlayedMoments);
    MurkMod murk;
    NoWindow window;
    PlaySession session(murk, window);
    session.startUp();
    murk.setLevel(smallLevel());
    RunPlayback playback(session, *run);
    if (!playback.start())
        fault("the small level did not start");
    for (size_t played = 0; !playback.atEnd(); ++played) {
        if (played > run->moments.size())
            fault("the playback went on past its moments");
        playback.playNext();
    }
    if (window.timerEnabled())
        fault("a replay switched the window's timer on");
    return 0;
}
