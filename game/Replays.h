// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Run.h"

#include <QString>
#include <optional>

// The recorded runs the player can watch: for each level its best run and
// its last completed one, as run files (state/Run.h) in the Replays folder of
// the user's data folder ("<level name>.best.mzr", "<level name>.last.mzr").
// A replay is a bonus: when one cannot be written, play goes on as before.
namespace Replays {
enum class Which { Best, Last };

// ~/.local/share/murkhollow/Replays on Linux; empty when the system names no
// data folder for the user.
QString folder();
QString pathOf(const QString &levelName, Which which);

// Keeps a completed run: as its level's last run, and as its best when no
// best run of the level as it is now (the same bytes) is kept, or this one
// is faster. False when a file could not be written.
bool keep(const Run &run);

// Whether a run of the level is kept (a file is there; it is read only when
// watched).
bool exists(const QString &levelName, Which which);

// A kept run, read and checked; nullopt with the reason in words.
std::optional<Run> load(const QString &levelName, Which which, QString *why = nullptr);
std::optional<Run> loadFile(const QString &path, QString *why = nullptr);

// The level file a run was recorded on, when it is listed and still holds
// the same bytes; else empty, with the reason in words.
QString levelFileFor(const Run &run, QString *why = nullptr);
} // namespace Replays
