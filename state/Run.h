// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>

// One run of a level as data: the level it was played on, the seed of its
// chance, and every tick, key and pause in the order they came, each with its
// time of play. Played again on the same level, it gives the same moves,
// catches, result and time; so a replay, a test and a bug report are one thing.
//
// Times are milliseconds of play since the level started (after its start
// sound), pauses not counted: the clock the level's result is measured on.
struct RunMoment {
    enum Kind : quint8 {
        Tick = 0,      // the game timer fired
        Key = 1,       // a key press, as the virtual-key code the rules take
        KeyRepeat = 2, // the keyboard's repeat of a held key
        Pause = 3,     // a pause not asked for by a key (a menu, focus lost)
    };
    Kind kind = Tick;
    quint8 key = 0; // Key and KeyRepeat only
    quint32 atMs = 0;

    bool operator==(const RunMoment &o) const { return kind == o.kind && key == o.key && atMs == o.atMs; }
};

struct Run {
    QString levelName;    // the level's file name ("01 Old Cellar.mzl")
    QByteArray levelHash; // SHA-256 of the level's bytes, 32 bytes
    quint32 seed = 0;
    // Frames the level started on: the rules carry them over from the level
    // before, and the pictures show them.
    quint8 boneFrame = 0;
    quint8 stepFrame = 0;
    bool completed = false;
    // The run's time: the level's result when completed.
    quint32 playMs = 0;
    std::vector<RunMoment> moments;

    int ticks() const;
};

// Why a run file could not be read.
enum class RunFileError {
    None,
    NotARun,      // no run file at all (another kind of file, or empty)
    NewerVersion, // written by a newer version of the game
    Damaged,      // the right kind of file, but cut short or with bytes that cannot be
    TooLarge,     // larger than any run the game writes
};

// The run file layout, version 1; every number little-endian.
//
//   offset  bytes
//   0       4      "MZRN"
//   4       1      format version: 1
//   5       1      flags: bit 0 set when the run completed its level; others 0
//   6       1      BoneFrame at the start, 0 to 3
//   7       1      StepFrame at the start, 0 to 3
//   8       4      seed of the run's chance (unsigned)
//   12      4      the run's time in ms (unsigned)
//   16      32     SHA-256 of the level's bytes
//   48      1      n, the length of the level's file name in bytes, 1 to 255
//   49      n      the level's file name, UTF-8: a plain name ending in ".mzl"
//   49 + n  4      m, the number of moments
//   then m moments, each:
//           1      what: 0 a tick, 1 a key press, 2 a held key's repeat, 3 a pause
//           1      the virtual-key code (key press and repeat only)
//           1-5    ms of play since the moment before (the level start for the
//                  first), LEB128: 7 bits a byte, low bits first, the top bit
//                  set on every byte but the last
//
// The file ends after the last moment. Times add up to at most the run's time,
// and a completed run's last moment is the key that took the last bone, at
// exactly the run's time.
namespace RunFile {
constexpr quint8 Version = 1;
// No run the game records comes near this: a run of an hour is about 40 KB.
constexpr qsizetype LargestFile = 16 * 1024 * 1024;

QByteArray encode(const Run &run);
std::optional<Run> decode(const QByteArray &bytes, RunFileError *why = nullptr);

// Whether a name may stand in a run for a level file: a plain file name
// ending in ".mzl", so a run never leads outside the level folders.
bool plainLevelName(const QString &name);

// The cause in plain words, one sentence; empty for None.
QString reasonText(RunFileError why);
} // namespace RunFile
