// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/FileStore.h"
#include "state/Level.h"

#include <QByteArray>
#include <QString>
#include <optional>

// The designer's copy of unsaved work, kept so that a program that is killed
// (a logout, a crash, `kill`) loses nothing. It lies in the user's data
// folder, never in a levels folder and never over the user's own file, and
// its extension is not ".mzl", so no level list shows it.
//
// It holds the whole grid, row and column MazeSize too, and any size up to
// 255: a restore gives back exactly the level that was being edited, also one
// too large for a level file.
namespace Recovery {

struct Work {
    Level level;
    QString path; // the file the level came from, or empty for a new level
};

// The folder the copy is kept in: the user's data folder's "Recovery", unless
// set (tests). Empty when the system names no data folder.
QString folder();
void setFolder(const QString &folder); // empty: back to the usual place
QString filePath();

QByteArray encode(const Work &work);
// nullopt for anything that is not a whole copy (cut short, another file).
std::optional<Work> decode(const QByteArray &bytes);

// Writes the copy as one step (a half-written copy never replaces a whole
// one); false with the reason when it could not be written.
bool write(const Work &work, FileError *error = nullptr);
std::optional<Work> read();
void remove();

} // namespace Recovery
