// The designer's two costs on the largest maze it makes (200 cells): a full
// redraw of the view, and one drag edit (which works out its cells on PB and
// redraws). Either must stay well inside a frame so dragging feels immediate.
#include "designer/DForm.h"
#include "designer/RoughView.h"
#include "platform/AppPaths.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "state/MurkMod.h"

#include <QApplication>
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
} // namespace

static void BM_DrawRoughMaze200(benchmark::State &state)
{
    DForm &d = designer200();
    for (auto _ : state) {
        d.DrawRoughMaze();
        benchmark::DoNotOptimize(d.VPB()->rendered().constBits());
    }
}
BENCHMARK(BM_DrawRoughMaze200)->Unit(benchmark::kMillisecond);

// A diagonal drag across most of the maze: the largest outline, toggled each
// time (so the maze alternates between two states).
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
