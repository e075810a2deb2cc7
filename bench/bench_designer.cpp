// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designer's costs on the largest maze it makes (200 cells), with the
// window maximised on a 1920 x 1080 screen: a full redraw of the view (white
// and black, and with the level's pictures), one drag edit, one drag preview
// update, one undo step and one use of each drawing tool, each of which must
// stay inside half a 60 Hz frame (8 ms CPU) so editing feels immediate; a
// release with its repaint (and the level's facts worked out afresh) within
// one frame (16 ms wall time, median of the repetitions), either view; the
// facts alone; and the memory 1,000 undo steps take (under 50 MB).
#include "designer/DFormAccess.h"
#include "designer/Recovery.h"
#include "designer/RoughView.h"
#include "platform/AppPaths.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/UserSettings.h"
#include "state/LevelFacts.h"
#include "state/MurkMod.h"

#include <QAction>
#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// The level and its play that the benchmarks work on.
MurkMod &benchState()
{
    static MurkMod state;
    return state;
}
// No picture files needed: every load answers "missing".
class NoPictures : public PictureLoader {
public:
    std::optional<QImage> load(const QString &) override { return std::nullopt; }
};
// Pictures shaped like the game's, 32 x 32: a wall is a block in rows 12 to
// 31 with a see-through corner, a floor has no two neighbours alike.
class GamePictures : public PictureLoader {
public:
    std::optional<QImage> load(const QString &path) override
    {
        QImage p(32, 32, QImage::Format_ARGB32);
        const bool wall = path.contains(QStringLiteral("Walls"));
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x)
                p.setPixel(x, y,
                           wall ? (y < 12 || x + y < 20 ? 0u : qRgb(0x80 + x, 0x90, y))
                                : qRgb(x * 7, y * 7, (x * y) & 0xFF));
        return p;
    }
};

DForm &designer200()
{
    static NoPictures pictures;
    static QTemporaryDir dir;
    static DForm *d = [] {
        setPictureLoader(&pictures);
        setAppDir(dir.path());
        setUserSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        Recovery::setFolder(dir.filePath(QStringLiteral("Recovery")));
        setMessageHandler([](const MessageRequest &) { return MsgResult::Ok; });
        DForm *form = DForm::open(benchState());
        // A maximised window on a full HD screen: the client below the menu.
        form->resize(1920, 1080 - 60);
        QApplication::processEvents();
        DFormAccess::CreateBorderedMaze(form, 200, 0);
        return form;
    }();
    return *d;
}

QPointF centre(const DForm &d, int x, int y)
{
    const CellEdges ex = DFormAccess::VPB(&d)->edgesX(), ey = DFormAccess::VPB(&d)->edgesY();
    return QPointF((ex.edge(x) + ex.edge(x + 1)) / 2.0, (ey.edge(y) + ey.edge(y + 1)) / 2.0);
}

void reportViewSize(benchmark::State &state, const DForm &d)
{
    state.counters["view_w"] = DFormAccess::VPB(&d)->width();
    state.counters["view_h"] = DFormAccess::VPB(&d)->height();
}
} // namespace

static void BM_DrawRoughMaze200(benchmark::State &state)
{
    DForm &d = designer200();
    for (auto _ : state) {
        DFormAccess::DrawRoughMaze(&d);
        benchmark::DoNotOptimize(DFormAccess::VPB(&d)->rendered().constBits());
    }
    reportViewSize(state, d);
}
BENCHMARK(BM_DrawRoughMaze200)->Unit(benchmark::kMillisecond);

// The view with the level's pictures (View > Show Level Pictures) on or off
// for the benchmarks it is handed to; off again afterwards.
class PicturedView {
public:
    PicturedView(DForm &d, bool on) : m_d(d), m_on(on)
    {
        if (!m_on)
            return;
        setPictureLoader(&m_pictures);
        DFormAccess::loadWallPic(&d);
        DFormAccess::loadFloorPic(&d);
        d.findChild<QAction *>(QStringLiteral("ShowPictures"))->setChecked(true);
    }
    ~PicturedView()
    {
        if (!m_on)
            return;
        m_d.findChild<QAction *>(QStringLiteral("ShowPictures"))->setChecked(false);
        static NoPictures none;
        setPictureLoader(&none);
    }

private:
    DForm &m_d;
    bool m_on;
    GamePictures m_pictures;
};

// A full redraw with the cells' pictures: on a 1,780 x 948 view a 200-cell
// maze has cells of 4 and 5 pixels.
static void BM_DrawRoughMaze200Pictured(benchmark::State &state)
{
    DForm &d = designer200();
    const PicturedView pictured(d, true);
    for (auto _ : state) {
        DFormAccess::DrawRoughMaze(&d);
        benchmark::DoNotOptimize(DFormAccess::VPB(&d)->rendered().constBits());
    }
    reportViewSize(state, d);
}
BENCHMARK(BM_DrawRoughMaze200Pictured)->Unit(benchmark::kMillisecond);

// A diagonal drag across most of the maze: the largest outline, toggled each
// time (so the maze alternates between two states). Includes the redraw and
// recording the undo step.
static void BM_DragEdit200(benchmark::State &state)
{
    DForm &d = designer200();
    const QPointF from = centre(d, 5, 5), to = centre(d, 190, 180);
    for (auto _ : state) {
        DFormAccess::VPB_MouseDown(&d, from);
        DFormAccess::VPB_MouseUp(&d, to);
        benchmark::DoNotOptimize(benchState().Maze.at(5, 5));
    }
}
BENCHMARK(BM_DragEdit200)->Unit(benchmark::kMillisecond);

// A move with the button held: the new outline is worked out and the whole
// view painted again with it (a real paint repaints only the changed part).
static void BM_DragPreview200(benchmark::State &state)
{
    DForm &d = designer200();
    QImage target(DFormAccess::VPB(&d)->size(), QImage::Format_RGB32);
    DFormAccess::VPB_MouseDown(&d, centre(d, 5, 5));
    int i = 0;
    for (auto _ : state) {
        DFormAccess::VPB_MouseMove(&d, centre(d, 150 + (i & 31), 120 + (i & 15)));
        ++i;
        QPainter painter(&target);
        DFormAccess::VPB(&d)->render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
    DFormAccess::VPB_MouseUp(&d, centre(d, 5, 5)); // ends the drag (a one-cell toggle)
    reportViewSize(state, d);
}
BENCHMARK(BM_DragPreview200)->Unit(benchmark::kMillisecond);

// One undo and one redo of the largest drag, each with its redraw.
static void BM_UndoStep200(benchmark::State &state)
{
    DForm &d = designer200();
    DFormAccess::VPB_MouseDown(&d, centre(d, 3, 3));
    DFormAccess::VPB_MouseUp(&d, centre(d, 196, 196));
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            DFormAccess::undo(&d);
        else
            DFormAccess::redo(&d);
        undo = !undo;
        benchmark::DoNotOptimize(benchState().Maze.at(3, 3));
    }
}
BENCHMARK(BM_UndoStep200)->Unit(benchmark::kMillisecond);

// A release as the author sees it: the edit, the redraw and the repaint of
// the whole view, in wall time.
static void BM_ReleaseRepaintWall200(benchmark::State &state)
{
    DForm &d = designer200();
    const PicturedView pictured(d, state.range(0) != 0);
    DFormAccess::setTool(&d, EditTools::Tool::Toggle);
    QImage target(DFormAccess::VPB(&d)->size(), QImage::Format_RGB32);
    const QPointF from = centre(d, 5, 5), to = centre(d, 190, 180);
    for (auto _ : state) {
        DFormAccess::VPB_MouseDown(&d, from);
        DFormAccess::VPB_MouseUp(&d, to);
        QPainter painter(&target);
        DFormAccess::VPB(&d)->render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
    reportViewSize(state, d);
}
BENCHMARK(BM_ReleaseRepaintWall200)
    ->ArgName("pictured")
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Repetitions(7)
    ->ReportAggregatesOnly(true);

// Each drawing tool over most of the maze, with the redraw and the undo
// step. The left and right buttons take turns, so every use changes cells.
static void BM_Tool200(benchmark::State &state)
{
    const auto tool = EditTools::Tool(state.range(0));
    DForm &d = designer200();
    DFormAccess::CreateBorderedMaze(&d, 200, 0);
    DFormAccess::setTool(&d, tool);
    const QPointF from = centre(d, 5, 5), to = centre(d, 190, 180);
    bool right = false;
    for (auto _ : state) {
        const Qt::MouseButton b = right ? Qt::RightButton : Qt::LeftButton;
        DFormAccess::VPB_MouseDown(&d, from, b);
        DFormAccess::VPB_MouseUp(&d, to, b);
        right = !right;
        benchmark::DoNotOptimize(benchState().Maze.at(5, 5));
    }
    DFormAccess::setTool(&d, EditTools::Tool::Toggle);
}
BENCHMARK(BM_Tool200)
    ->Unit(benchmark::kMillisecond)
    ->ArgName("tool")
    ->Arg(int(EditTools::Tool::Wall))
    ->Arg(int(EditTools::Tool::Floor))
    ->Arg(int(EditTools::Tool::FilledRect))
    ->Arg(int(EditTools::Tool::Fill));

// The selection's edits on a 186 x 176 selection: a flip, a paste of it
// elsewhere, and a cut; each with its redraw and undo step.
static void BM_SelectionEdits200(benchmark::State &state)
{
    DForm &d = designer200();
    DFormAccess::CreateBorderedMaze(&d, 200, 0);
    DFormAccess::generateMaze(&d, 7);
    DFormAccess::setTool(&d, EditTools::Tool::Select);
    DFormAccess::VPB_MouseDown(&d, centre(d, 5, 5));
    DFormAccess::VPB_MouseUp(&d, centre(d, 190, 180));
    DFormAccess::copySelection(&d);
    int i = 0;
    for (auto _ : state) {
        switch (i++ % 3) {
        case 0: DFormAccess::flipHorizontally(&d); break;
        case 1: DFormAccess::pasteAt(&d, QPoint(10, 15)); break;
        default: DFormAccess::cutSelection(&d);
        }
        benchmark::DoNotOptimize(benchState().Maze.at(5, 5));
    }
    DFormAccess::setTool(&d, EditTools::Tool::Toggle);
}
BENCHMARK(BM_SelectionEdits200)->Unit(benchmark::kMillisecond);

// The level's facts (the panel beside the grid shows them after every
// edit) on a carved 200-cell maze, which has dead ends everywhere; a whole
// level value is taken from the state each time, as the designer does.
static void BM_LevelFacts200(benchmark::State &state)
{
    DForm &d = designer200();
    DFormAccess::CreateBorderedMaze(&d, 200, 0);
    DFormAccess::generateMaze(&d, 11);
    LevelFacts facts;
    for (auto _ : state) {
        facts = levelFacts(benchState().level());
        benchmark::DoNotOptimize(facts.longestDeadEnd);
    }
    state.counters["dead_end"] = facts.longestDeadEnd;
    state.counters["seen_pct"] = facts.seenPercent();
}
BENCHMARK(BM_LevelFacts200)->Unit(benchmark::kMillisecond);

// 1,000 drags of every shape over the 200-cell maze, recorded as steps:
// the history's bytes, against the 50 MB limit.
static void BM_UndoMemory1000(benchmark::State &state)
{
    DForm &d = designer200();
    for (auto _ : state) {
        state.PauseTiming();
        DFormAccess::CreateBorderedMaze(&d, 200, 0);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            const int x1 = (i * 37) % 180, y1 = (i * 53) % 180;
            const int x2 = std::min(199, x1 + 10 + (i * 29) % 190), y2 = std::min(199, y1 + 10 + (i * 17) % 190);
            DFormAccess::VPB_MouseDown(&d, centre(d, x1, y1));
            DFormAccess::VPB_MouseUp(&d, centre(d, x2, y2));
        }
    }
    state.counters["steps"] = double(DFormAccess::history(&d).steps());
    state.counters["history_MB"] = double(DFormAccess::history(&d).bytesUsed()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UndoMemory1000)->Unit(benchmark::kMillisecond)->Iterations(1);
