// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Sound.h"

#include <QStringList>
#include <vector>

// Records every sound request instead of playing it.
class RecordingSound : public SoundPlayer {
public:
    struct Call {
        QString path;
        unsigned flags;
    };
    void play(const QString &path, unsigned flags) override { calls.push_back({path, flags}); }
    // File names only ("pop.wav"), in the order played.
    QStringList names() const
    {
        QStringList out;
        for (const auto &c : calls)
            out << c.path.section(QLatin1Char('/'), -1).section(QLatin1Char('\\'), -1);
        return out;
    }
    std::vector<Call> calls;
};
