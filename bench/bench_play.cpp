// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Cost of one frame of the game (the drawing pass plus the stretch to the
// view on a full-HD and on a 4K screen, and that frame painted into a window
// of the screen's size) and of one tick on the largest level with its 31
// ghosts.
//
//   build-play/bench_play --benchmark_repetitions=5 --benchmark_report_aggregates_only=true

#include "game/PixelStretch.h"
#include "game/PlaySession.h"
#include "game/StretchView.h"
#include "platform/Pictures.h"
#include "platform/Random.h"
#include "platform/Sound.h"
#include "state/MurkMod.h"

#include <QCoreApplication>
#include <QPainter>
#include <benchmark/benchmark.h>

namespace {
// The level and its play that the benchmarks work on.
MurkMod &benchState()
{
    static MurkMod state;
    return state;
}

// Sprites shaped like the game's icons: a filled disc on a transparent
// square, so drawing has to blend rather than copy.
class DiscPictures : public PictureLoader {
public:
    std::optional<QImage> load(const QString &path) override
    {
        QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor::fromHsv(int(qHash(path) % 360), 200, 220));
        p.setPen(Qt::NoPen);
        p.drawEllipse(2, 2, 28, 28);
        return image;
    }
};

class SilentSound : public SoundPlayer {
public:
    void play(const QString &, unsigned) override {}
};

class FrameSink : public PlayHost {
public:
    bool timerEnabled() const override { return true; }
    void setTimerEnabled(bool) override {}
    void setPausedVisible(bool) override {}
    void setCaption(const QString &) override {}
    void showFrame(const QImage &f) override { frame = f; }
    QImage frame;
};

struct Setup {
    DiscPictures pictures;
    SilentSound sound;
    FrameSink host;
    PlaySession session{benchState(), host};
    PlayView &view = session.view();
    Setup()
    {
        setPictureLoader(&pictures);
        setSoundPlayer(&sound);
        benchState().reset();
        session.startUp();
    }
    ~Setup()
    {
        setPictureLoader(nullptr);
        setSoundPlayer(nullptr);
    }
};

// A size-50 level whose every cell around the player holds something to
// draw (walls, ghosts of every state, bones), so all 210 slots draw.
void fillEverySlot(PlayView &view)
{
    MurkMod &m = benchState();
    m.CreateLevel(50, 0);
    m.LevelFloorType = 1;
    for (int x = 0; x <= 50; ++x)
        for (int y = 0; y <= 50; ++y) {
            const int k = (x * 7 + y * 3) % 18;
            m.Maze.set(x, y, Byte(k == 0 ? Cell::Bone : k == 1 ? Cell::Wall : 1 + k));
        }
    m.Player = PlayerRec{25, 25, 2};
    m.Maze.set(25, 25, Cell::Player);
    view.PaintFloor();
    view.sprites().ManPic = view.sprites().ManPics[2][1];
    view.sprites().BonePic = view.sprites().BonePics[0];
}

const QSize Frame(300, 130);
const QSize Screen(1728, 972);    // the view on a 1920 x 1080 screen: 90% each way
const QSize Screen4K(3456, 1944); // on a 3840 x 2160 screen

void BM_DrawView_AllSlots(benchmark::State &state)
{
    Setup s;
    fillEverySlot(s.view);
    for (auto _ : state) {
        s.view.DrawView();
        benchmark::DoNotOptimize(s.host.frame.constBits());
    }
}
BENCHMARK(BM_DrawView_AllSlots)->Unit(benchmark::kMicrosecond);

// The whole frame when everything is rescaled: the drawing pass and a full
// stretch to the view of a full HD screen and of a 4K one (90% each way),
// every pixel of it written into a picture of the view's size.
void BM_FullFrame_FullRescale(benchmark::State &state)
{
    Setup s;
    fillEverySlot(s.view);
    PixelStretch stretch;
    const QSize view(int(state.range(0)), int(state.range(1)));
    stretch.setGeometry(Frame, view);
    QImage shown(view, s.host.frame.format());
    for (auto _ : state) {
        s.view.DrawView();
        const QRect out = stretch.rescale(s.host.frame, s.host.frame.rect());
        stretch.copyTo(shown, QPoint(0, 0), out);
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(BM_FullFrame_FullRescale)
    ->Args({Screen.width(), Screen.height()})
    ->Args({Screen4K.width(), Screen4K.height()})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// The same full frame as the window shows it: the stretch, then the paint
// of the changed part into the window's backing store, at the screen's size
// (the view leaves a margin; the window covers the screen). A player's step
// scrolls the view, so every pixel changes: two frames that differ
// everywhere take turns.
void BM_FullFrame_ToWindow(benchmark::State &state)
{
    Setup s;
    fillEverySlot(s.view);
    s.view.DrawView();
    const QImage a = s.host.frame;
    QImage b = a;
    b.invertPixels();
    const QSize view(int(state.range(0)), int(state.range(1)));
    QWidget window;
    window.setAttribute(Qt::WA_OpaquePaintEvent);
    window.resize(view * 10 / 9);
    StretchView stretch(&window, false);
    stretch.setGeometry(QRect(QPoint(view.width() / 18, view.height() / 18), view));
    stretch.setImage(a);
    window.show();
    QCoreApplication::processEvents();
    bool flip = false;
    for (auto _ : state) {
        flip = !flip;
        stretch.setImage(flip ? b : a);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
    }
    if (stretch.scaled().size() != view)
        state.SkipWithError("the view was not laid out at the asked size");
}
BENCHMARK(BM_FullFrame_ToWindow)
    ->Args({Screen.width(), Screen.height()})
    ->Args({Screen4K.width(), Screen4K.height()})
    ->MeasureProcessCPUTime()
    ->Unit(benchmark::kMicrosecond);

// The typical tick: a couple of ghosts step, so only a few blocks of the
// frame differ from the one before.
void BM_FullFrame_TypicalUpdate(benchmark::State &state)
{
    Setup s;
    fillEverySlot(s.view);
    MurkMod &m = benchState();
    PixelStretch stretch;
    stretch.setGeometry(Frame, Screen);
    s.view.DrawView();
    stretch.update(s.host.frame);
    bool flip = false;
    for (auto _ : state) {
        // Two ghosts in view turn round: their sprites change, nothing else.
        flip = !flip;
        m.Maze.set(27, 24, Byte(flip ? Cell::AngryGhost + 1 : Cell::AngryGhost + 3));
        m.Maze.set(22, 28, Byte(flip ? Cell::AlertGhost + 0 : Cell::AlertGhost + 2));
        s.view.DrawView();
        const QRegion changed = stretch.update(s.host.frame);
        benchmark::DoNotOptimize(changed.rectCount());
    }
}
BENCHMARK(BM_FullFrame_TypicalUpdate)->Unit(benchmark::kMicrosecond);

void BM_Stretch_FullRescale(benchmark::State &state)
{
    Setup s;
    fillEverySlot(s.view);
    s.view.DrawView();
    const QImage frame = s.host.frame;
    PixelStretch stretch;
    stretch.setGeometry(Frame, Screen);
    QImage shown(Screen, frame.format());
    for (auto _ : state) {
        stretch.copyTo(shown, QPoint(0, 0), stretch.rescale(frame, frame.rect()));
        benchmark::DoNotOptimize(shown.constBits());
    }
}
BENCHMARK(BM_Stretch_FullRescale)->Unit(benchmark::kMicrosecond);

// One tick of the largest level: 31 ghosts, 60 bones, then the frame.
void BM_Tick_Size180(benchmark::State &state)
{
    Setup s;
    ClockSeededRandom chance(42);
    setRandomSource(&chance);
    MurkMod &m = benchState();
    m.CreateLevel(180, 0);
    for (int i = 0; i <= 180; ++i) { // a walled border, and a wall every few cells inside
        m.Maze.set(i, 0, Cell::Wall);
        m.Maze.set(0, i, Cell::Wall);
        m.Maze.set(i, 180, Cell::Wall);
        m.Maze.set(180, i, Cell::Wall);
    }
    for (int x = 3; x < 180; x += 4)
        for (int y = 3; y < 180; y += 4)
            m.Maze.set(x, y, Cell::Wall);
    if (!s.session.startLevel()) {
        state.SkipWithError("level did not start");
        return;
    }
    for (auto _ : state)
        s.session.play().tick();
    setRandomSource(nullptr);
}
BENCHMARK(BM_Tick_Size180)->Unit(benchmark::kMicrosecond);

} // namespace
