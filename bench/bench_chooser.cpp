// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The level chooser's first opening in a run, from a click on Start Game to a
// filled list with every best time on its row: 109 levels without best times
// (the shipped set), 109 levels with 10,000 stored times of levels long gone,
// and 10,000 levels with a best time each. The last must stay under 1 s. Each
// round starts from the same files: the stored times as they were before the
// run, and no chooser yet, so the once-a-run clearing of stale times is in it.
#include "game/BestTimes.h"
#include "game/SelectLevelForm.h"
#include "platform/AppPaths.h"
#include "platform/UserSettings.h"
#include "state/LevelFile.h"

#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QSettings>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

namespace {
// A 20-cell level, told apart from the others by its number in two cells.
QByteArray levelBytes(int number)
{
    QByteArray bytes(LevelFile::fileLength(20), '\0');
    bytes[0] = 20;
    bytes[3 + 22] = char(1 + number % 200);
    bytes[3 + 44] = char(1 + number / 200 % 200);
    return bytes;
}

struct ChooserFixture {
    QTemporaryDir dir;
    QString settings;
    QString pristine;

    ChooserFixture(int levels, int times)
    {
        setAppDir(dir.path());
        QDir root(dir.path());
        root.mkpath(QStringLiteral("Resources/Levels"));
        QSettings stored(dir.filePath(QStringLiteral("pristine.ini")), QSettings::IniFormat);
        stored.beginGroup(QLatin1String(Settings::BestTimesGroup));
        for (int i = 0; i < std::max(levels, times); ++i) {
            const QString name = QStringLiteral("%1 Level.mzl").arg(i, 5, 10, QLatin1Char('0'));
            const QByteArray bytes = levelBytes(i);
            if (i < levels) {
                QFile file(root.filePath(QStringLiteral("Resources/Levels/") + name));
                file.open(QIODevice::WriteOnly);
                file.write(bytes);
            }
            if (i < times) {
                // Past the levels there are: times of levels deleted since.
                const LevelKey key = levelKeyOf(i < levels ? name : QStringLiteral("gone ") + name, bytes);
                stored.setValue(key.fileName + QLatin1Char(' ') + key.hash, 60000 + i);
            }
        }
        stored.sync();
        pristine = stored.fileName();
        settings = dir.filePath(QStringLiteral("settings.ini"));
        setUserSettingsFile(settings);
    }
    ~ChooserFixture()
    {
        delete SelectLevelForm::current();
        setUserSettingsFile(QString());
        setAppDir(QString());
    }
    // As at the start of a run: the stored times as before, no chooser yet.
    void newRun()
    {
        delete SelectLevelForm::current();
        QFile::remove(settings);
        QFile::copy(pristine, settings);
        BestTimes::allowPruningAgain();
    }
};

void BM_ChooserFirstOpen(benchmark::State &state)
{
    const int levels = int(state.range(0));
    const int times = int(state.range(1));
    ChooserFixture fixture(levels, times);
    int rows = 0;
    for (auto _ : state) {
        state.PauseTiming();
        fixture.newRun();
        state.ResumeTiming();
        SelectLevelForm *chooser = SelectLevelForm::showFor(nullptr);
        rows = int(chooser->levelNames().size());
    }
    if (rows != levels)
        state.SkipWithError("the chooser did not list every level");
    state.counters["levels"] = levels;
    state.counters["stored_times"] = times;
}
BENCHMARK(BM_ChooserFirstOpen)
    ->Args({109, 0})
    ->Args({109, 10000})
    ->Args({10000, 10000})
    ->Unit(benchmark::kMillisecond)
    ->MinTime(2.0);
} // namespace
