// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// How late a sound starts when the player has closed its device after a
// quiet spell, against one played on the open device, through the real
// library and whatever driver SDL picks (SDL_AUDIODRIVER chooses one; the
// dummy driver where there is no device). A step sound is played and timed
// from the call until SDL's audio thread has taken all of it from the queue;
// less the sound's own length, that is how late it started (to within one
// device buffer, 23 ms, as the last one may be taken whole or in part).
// Prints the median, the 90th percentile and the worst of each, and the time
// the play call itself takes (opening the device included).
//
//   ./build/bench_soundstart [rounds]
//   SDL_AUDIODRIVER=pulseaudio ./build/bench_soundstart 100

#include "platform/Clock.h"
#include "platform/ResourcePaths.h"
#include "platform/Sound.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>
#include <algorithm>
#include <cstdio>
#include <vector>

namespace {
// The program's clock, with quiet spells skipped at will: the player's
// close falls due without the bench waiting out its two seconds.
class SkippingClock : public MonotonicClock {
public:
    SkippingClock() { m_timer.start(); }
    qint64 nowMs() override { return m_timer.elapsed() + m_skipped; }
    void skip(qint64 ms) { m_skipped += ms; }

private:
    QElapsedTimer m_timer;
    qint64 m_skipped = 0;
};

struct Start {
    double callMs = 0; // in the play call (opening the device included)
    double lateMs = 0; // until the audio thread took the last samples, less the sound's length
};

double quantile(std::vector<double> values, double fraction)
{
    std::sort(values.begin(), values.end());
    const double at = fraction * double(values.size() - 1);
    const size_t below = size_t(at);
    const size_t above = std::min(below + 1, values.size() - 1);
    return values[below] + (values[above] - values[below]) * (at - double(below));
}

void report(const char *what, const std::vector<Start> &starts)
{
    std::vector<double> call, late;
    for (const Start &s : starts) {
        call.push_back(s.callMs);
        late.push_back(s.lateMs);
    }
    std::printf("%-22s late by %6.1f ms median, %6.1f ms 90%%, %6.1f ms worst;"
                " the call %5.1f ms median, %5.1f ms worst\n",
                what, quantile(late, 0.5), quantile(late, 0.9), *std::max_element(late.begin(), late.end()),
                quantile(call, 0.5), *std::max_element(call.begin(), call.end()));
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const int rounds = argc > 1 ? std::max(1, atoi(argv[1])) : 50;
    const QString step = ResourcePaths::sound(QStringLiteral("step0"));
    WavData wav;
    QString why;
    if (readSoundFile(step, wav, why) != SoundFileProblem::None) {
        std::fprintf(stderr, "bench_soundstart: %s cannot be played\n", qPrintable(step));
        return 2;
    }
    const double lengthMs = wav.seconds() * 1000;

    SkippingClock clock;
    SdlSoundPlayer player({}, nullptr, &clock);
    const auto playAndWait = [&] {
        QElapsedTimer timer;
        timer.start();
        player.play(step, SoundAsync);
        Start s;
        s.callMs = double(timer.nsecsElapsed()) / 1e6;
        // Given up after three seconds.
        while (player.queuedMs() > 0 && timer.elapsed() < 3000)
            QThread::usleep(200);
        s.lateMs = double(timer.nsecsElapsed()) / 1e6 - lengthMs;
        return s;
    };

    const Start firstEver = playAndWait();
    if (player.output() != SoundOutput::Ready) {
        std::fprintf(stderr, "bench_soundstart: no sound device could be opened (try SDL_AUDIODRIVER=dummy)\n");
        return 2;
    }
    std::printf("%d rounds of %s (%.0f ms); the first play of the program, library and all: late by %.1f ms\n", rounds,
                qPrintable(step.section(QLatin1Char('/'), -1)), lengthMs, firstEver.lateMs);

    std::vector<Start> open, reopened;
    for (int i = 0; i < rounds; ++i) {
        QThread::msleep(100); // the last one has played out
        open.push_back(playAndWait());
        clock.skip(SdlSoundPlayer::CloseAfterSilenceMs + 500);
        player.closeIfSilent();
        if (player.deviceOpen()) {
            std::fprintf(stderr, "bench_soundstart: the device did not close after its silence\n");
            return 1;
        }
        reopened.push_back(playAndWait());
    }
    report("on the open device:", open);
    report("after it was closed:", reopened);
    return 0;
}
