// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Synthesised sound effects: 16-bit mono PCM at 22050 Hz.
//
// Every sound starts and ends on silence (short raised-cosine fades, so no
// click at either end) and peaks at about 70% of full scale, leaving head room
// for the mixer. The noise source is the integer hash, so the files are the
// same on every run.
#include "Art.h"

#include <QStringList>
#include <cmath>
#include <vector>

namespace {

constexpr int Rate = 22050;
constexpr double Pi = 3.14159265358979323846;

using Buffer = std::vector<double>;

Buffer silence(double seconds)
{
    return Buffer(size_t(std::lround(seconds * Rate)), 0.0);
}

// Adds a tone of frequency f0 gliding to f1 (Hz) with an attack/decay
// envelope, starting at `at` seconds. shape 0 is a sine, 1 a soft square
// (sine plus odd harmonics), 2 a triangle.
void tone(Buffer &b, double at, double length, double f0, double f1, double amp, int shape, double attack = 0.005)
{
    const size_t start = size_t(std::lround(at * Rate));
    const size_t n = size_t(std::lround(length * Rate));
    double phase = 0;
    for (size_t i = 0; i < n && start + i < b.size(); ++i) {
        const double t = double(i) / n;
        const double f = f0 + (f1 - f0) * t;
        phase += 2 * Pi * f / Rate;
        double v = 0;
        if (shape == 0)
            v = std::sin(phase);
        else if (shape == 1)
            v = std::sin(phase) + std::sin(3 * phase) / 3 + std::sin(5 * phase) / 5;
        else
            v = 2 / Pi * std::asin(std::sin(phase));
        const double sec = double(i) / Rate;
        const double env = std::min(1.0, sec / attack) * std::pow(1 - t, 1.6);
        b[start + i] += v * amp * env;
    }
}

// Filtered noise burst (a footfall or a puff).
void thump(Buffer &b, double at, double length, double amp, double smooth, int seed, double pitch)
{
    const size_t start = size_t(std::lround(at * Rate));
    const size_t n = size_t(std::lround(length * Rate));
    double low = 0, phase = 0;
    for (size_t i = 0; i < n && start + i < b.size(); ++i) {
        const double t = double(i) / n;
        const double white = art::unit(int(i), seed, 31) * 2 - 1;
        low += (white - low) * smooth;
        phase += 2 * Pi * pitch * (1 - 0.5 * t) / Rate;
        const double env = std::min(1.0, i / (0.004 * Rate)) * std::pow(1 - t, 3);
        b[start + i] += (low * 2.2 + 0.6 * std::sin(phase)) * amp * env;
    }
}

// Scales to the given peak and puts raised-cosine fades on both ends.
QByteArray finish(Buffer b, double peak = 0.7, double fadeIn = 0.004, double fadeOut = 0.02)
{
    double most = 1e-9;
    for (double v : b)
        most = std::max(most, std::abs(v));
    const size_t in = size_t(fadeIn * Rate), out = size_t(fadeOut * Rate);
    for (size_t i = 0; i < b.size(); ++i) {
        double g = peak / most;
        if (i < in)
            g *= 0.5 - 0.5 * std::cos(Pi * double(i) / in);
        const size_t fromEnd = b.size() - 1 - i;
        if (fromEnd < out)
            g *= 0.5 - 0.5 * std::cos(Pi * double(fromEnd) / out);
        b[i] *= g;
    }
    QByteArray data;
    data.reserve(int(b.size() * 2));
    for (double v : b) {
        const int s = int(std::lround(std::clamp(v, -1.0, 1.0) * 32767));
        data.append(char(s & 0xff));
        data.append(char((s >> 8) & 0xff));
    }
    auto le32 = [](QByteArray &a, quint32 v) {
        for (int k = 0; k < 4; ++k)
            a.append(char((v >> (8 * k)) & 0xff));
    };
    auto le16 = [](QByteArray &a, quint16 v) {
        a.append(char(v & 0xff));
        a.append(char(v >> 8));
    };
    QByteArray wav("RIFF");
    le32(wav, quint32(36 + data.size()));
    wav.append("WAVEfmt ");
    le32(wav, 16);
    le16(wav, 1); // PCM
    le16(wav, 1); // mono
    le32(wav, Rate);
    le32(wav, Rate * 2);
    le16(wav, 2);
    le16(wav, 16);
    wav.append("data");
    le32(wav, quint32(data.size()));
    wav.append(data);
    return wav;
}

double note(int semitonesFromA4)
{
    return 440.0 * std::pow(2.0, semitonesFromA4 / 12.0);
}

} // namespace

namespace sounds {

QStringList names()
{
    return {QStringLiteral("pop"),      QStringLiteral("step0"), QStringLiteral("step1"),
            QStringLiteral("step2"),    QStringLiteral("step3"), QStringLiteral("levelstart"),
            QStringLiteral("complete"), QStringLiteral("dead"),  QStringLiteral("exit")};
}

QByteArray wav(const QString &name)
{
    if (name == QLatin1String("pop")) { // picking up a bone: a quick bubbly blip
        Buffer b = silence(0.09);
        tone(b, 0, 0.09, 520, 1400, 1.0, 0, 0.002);
        tone(b, 0, 0.05, 1040, 2200, 0.3, 0, 0.002);
        return finish(b, 0.6, 0.002, 0.015);
    }
    if (name.startsWith(QLatin1String("step")) && name.size() == 5) {
        // Four soft footfalls, each a little different in length, pitch and
        // grain so a walk does not sound like a machine.
        const int k = name.at(4).digitValue();
        if (k < 0 || k > 3)
            return {};
        const double len[4] = {0.075, 0.09, 0.08, 0.1};
        const double pitch[4] = {150, 125, 170, 135};
        const double smooth[4] = {0.18, 0.12, 0.22, 0.15};
        Buffer b = silence(len[k]);
        thump(b, 0, len[k], 1.0, smooth[k], 40 + k, pitch[k]);
        return finish(b, 0.45, 0.002, 0.02);
    }
    if (name == QLatin1String("levelstart")) { // a rising arpeggio: off we go
        Buffer b = silence(1.0);
        const int seq[5] = {-9, -5, -2, 3, 7}; // C E G C E
        for (int i = 0; i < 5; ++i)
            tone(b, i * 0.11, i == 4 ? 0.5 : 0.22, note(seq[i]), note(seq[i]), 0.6, 1);
        tone(b, 0.44, 0.5, note(-9 - 12), note(-9 - 12), 0.35, 2);
        return finish(b);
    }
    if (name == QLatin1String("complete")) { // a little fanfare
        Buffer b = silence(1.4);
        const int seq[6] = {-2, -2, -2, 3, 0, 3};
        const double at[6] = {0, 0.12, 0.24, 0.38, 0.62, 0.78};
        const double len[6] = {0.1, 0.1, 0.12, 0.22, 0.14, 0.6};
        for (int i = 0; i < 6; ++i) {
            tone(b, at[i], len[i], note(seq[i]), note(seq[i]), 0.55, 1);
            tone(b, at[i], len[i], note(seq[i] + 4), note(seq[i] + 4), 0.25, 0);
        }
        tone(b, 0.78, 0.6, note(-9 - 12), note(-9 - 12), 0.4, 2);
        return finish(b);
    }
    if (name == QLatin1String("dead")) { // caught: a sad wobbling slide down
        Buffer b = silence(1.3);
        for (int i = 0; i < 4; ++i)
            tone(b, i * 0.26, i == 3 ? 0.5 : 0.3, note(-2 - 2 * i), note(-3 - 2 * i) * (i == 3 ? 0.7 : 1), 0.6, 2);
        thump(b, 0, 0.25, 0.4, 0.05, 99, 80);
        return finish(b);
    }
    if (name == QLatin1String("exit")) { // leaving: two falling chimes
        Buffer b = silence(0.8);
        tone(b, 0, 0.35, note(7), note(7), 0.6, 0);
        tone(b, 0.18, 0.6, note(0), note(0), 0.6, 0);
        tone(b, 0.18, 0.6, note(12), note(12), 0.15, 0);
        return finish(b);
    }
    return {};
}

} // namespace sounds
