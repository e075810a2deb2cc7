// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designer's costs on the largest maze it makes (200 cells), with the
// window maximised on a 1920 x 1080 screen: a full redraw of the view, one
// drag edit, one drag preview update and one undo step, each of which must
// stay inside half a 60 Hz frame (8 ms) so editing feels immediate; and the
// memory 1,000 undo steps take (under 50 MB).
#include "designer/DForm.h"
#include "designer/RoughView.h"
#include "platform/AppPaths.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "state/MurkMod.h"

#include <QApplication>
#include <QPainter>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// No picture files needed: every load answers "missing".
class NoPictures : public PictureLoader {
public:
    std::optional<QImage> load(const QString &) override { return std::nullopt; }
};

DForm &designer200()
{
    static NoPictures pictures;
    static QTemporaryDir dir;
    static DForm *d = [] {
        setPictureLoader(&pictures);
        setAppDir(dir.path());
        setMessageHandler([](const MessageRequest &) { return MsgResult::Ok; });
        DForm *form = DForm::open();
        // A maximised window on a full HD screen: the client below the menu.
        form->resize(1920, 1080 - 60);
        QApplication::processEvents();
        form->CreateBorderedMaze(200, 0);
        return form;
    }();
    return *d;
}

QPointF centre(const DForm &d, int x, int y)
{
    const CellEdges ex = d.VPB()->edgesX(), ey = d.VPB()->edgesY();
    return QPointF((ex.edge(x) + ex.edge(x + 1)) / 2.0, (ey.edge(y) + ey.edge(y + 1)) / 2.0);
}

void reportViewSize(benchmark::State &state, const DForm &d)
{
    state.counters["view_w"] = d.VPB()->width();
    state.counters["view_h"] = d.VPB()->height();
}
} // namespace

static void BM_DrawRoughMaze200(benchmark::State &state)
{
    DForm &d = designer200();
    for (auto _ : state) {
        d.DrawRoughMaze();
        benchmark::DoNotOptimize(d.VPB()->rendered().constBits());
    }
    reportViewSize(state, d);
}
BENCHMARK(BM_DrawRoughMaze200)->Unit(benchmark::kMillisecond);

// A diagonal drag across most of the maze: the largest outline, toggled each
// time (so the maze alternates between two states). Includes the redraw and
// recording the undo step.
static void BM_DragEdit200(benchmark::State &state)
{
    DForm &d = designer200();
    const QPointF from = centre(d, 5, 5), to = centre(d, 190, 180);
    for (auto _ : state) {
        d.VPB_MouseDown(from);
        d.VPB_MouseUp(to);
        benchmark::DoNotOptimize(MurkMod::instance().Maze.at(5, 5));
    }
}
BENCHMARK(BM_DragEdit200)->Unit(benchmark::kMillisecond);

// A move with the button held: the new outline is worked out and the whole
// view painted again with it (a real paint repaints only the changed part).
static void BM_DragPreview200(benchmark::State &state)
{
    DForm &d = designer200();
    QImage target(d.VPB()->size(), QImage::Format_RGB32);
    d.VPB_MouseDown(centre(d, 5, 5));
    int i = 0;
    for (auto _ : state) {
        d.VPB_MouseMove(centre(d, 150 + (i & 31), 120 + (i & 15)));
        ++i;
        QPainter painter(&target);
        d.VPB()->render(&painter);
        benchmark::DoNotOptimize(target.constBits());
    }
    d.VPB_MouseUp(centre(d, 5, 5)); // ends the drag (a one-cell toggle)
    reportViewSize(state, d);
}
BENCHMARK(BM_DragPreview200)->Unit(benchmark::kMillisecond);

// One undo and one redo of the largest drag, each with its redraw.
static void BM_UndoStep200(benchmark::State &state)
{
    DForm &d = designer200();
    d.VPB_MouseDown(centre(d, 3, 3));
    d.VPB_MouseUp(centre(d, 196, 196));
    bool undo = true;
    for (auto _ : state) {
        if (undo)
            d.undo();
        else
            d.redo();
        undo = !undo;
        benchmark::DoNotOptimize(MurkMod::instance().Maze.at(3, 3));
    }
}
BENCHMARK(BM_UndoStep200)->Unit(benchmark::kMillisecond);

// 1,000 drags of every shape over the 200-cell maze, recorded as steps:
// the history's bytes, against the 50 MB limit.
static void BM_UndoMemory1000(benchmark::State &state)
{
    DForm &d = designer200();
    for (auto _ : state) {
        state.PauseTiming();
        d.CreateBorderedMaze(200, 0);
        state.ResumeTiming();
        for (int i = 0; i < 1000; ++i) {
            const int x1 = (i * 37) % 180, y1 = (i * 53) % 180;
            const int x2 = std::min(199, x1 + 10 + (i * 29) % 190), y2 = std::min(199, y1 + 10 + (i * 17) % 190);
            d.VPB_MouseDown(centre(d, x1, y1));
            d.VPB_MouseUp(centre(d, x2, y2));
        }
    }
    state.counters["steps"] = double(d.history().steps());
    state.counters["history_MB"] = double(d.history().bytesUsed()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_UndoMemory1000)->Unit(benchmark::kMillisecond)->Iterations(1);

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
