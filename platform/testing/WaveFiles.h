// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QtEndian>
#include <cmath>

// A mono wave file holding `seconds` of a quiet tone, for the sound tests.
// bits: 8 or 16 make a playable file, anything else one the game refuses;
// formatTag 1 is PCM (2 would be ADPCM).
inline QByteArray makeWav(int bits, double seconds, int rate = 22050, quint16 formatTag = 1)
{
    const int frames = int(seconds * rate);
    const int frameBytes = bits / 8;
    QByteArray data(qsizetype(frames) * frameBytes, '\0');
    for (int i = 0; i < frames; ++i) {
        const double v = 0.2 * std::sin(i * 0.05);
        char *at = data.data() + qsizetype(i) * frameBytes;
        if (bits == 8)
            *at = char(quint8(128 + v * 127));
        else if (bits == 16)
            qToLittleEndian<qint16>(qint16(v * 32767), at);
    }
    QByteArray out("RIFF----WAVEfmt ");
    char buf[4];
    const auto u32 = [&](quint32 v) {
        qToLittleEndian(v, buf);
        out.append(buf, 4);
    };
    const auto u16 = [&](quint16 v) {
        qToLittleEndian(v, buf);
        out.append(buf, 2);
    };
    u32(16);
    u16(formatTag);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * frameBytes));
    u16(quint16(frameBytes));
    u16(quint16(bits));
    out.append("data");
    u32(quint32(data.size()));
    out.append(data);
    qToLittleEndian(quint32(out.size() - 8), out.data() + 4);
    return out;
}
