// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The level files the player sees: those that come with the game and, when
// the game's own levels folder cannot be written (an installed copy), the
// user's own ones from ResourcePaths::userLevels(). Both dialogs that list
// levels (the chooser and the designer's file dialog) go through here, so a
// name means the same file everywhere.
//
// When the shipped folder can be written (a build folder, an unzipped copy)
// it is the only folder: saving, listing and deleting work there as always.
namespace LevelFolders {

// Whether the folder of shipped levels exists, is not the installed tree, and
// this user may write in it.
bool shippedWritable();

// The folder a new level is saved into: the shipped one when it can be
// written, else the user's (which may not exist yet, see makeSaveFolder).
QString saveFolder();

// Creates the save folder if it is missing; false when it cannot be made.
bool makeSaveFolder();

// The folders whose files the player sees, the shipped one first; the
// user's takes part only when the shipped one cannot be written. Level packs
// (state/LevelPacks.h) lie in the same folders as the levels.
QStringList folders();

// File names ("*.mzl") of both folders, each name once, sorted as a file list
// is (case-insensitively). A user's file hides a shipped one of the same name.
QStringList list();

// The full path a listed name stands for: the user's file when there is one,
// else the shipped one.
QString pathOf(const QString &fileName);
// pathOf() for a whole listing, looking at the folders once.
QStringList pathsOf(const QStringList &fileNames);

// The level files that listings since the last call put back from a save
// that was cut short (full paths), and forgets them.
QStringList takeRestored();
// Tells the user, one message each, which levels takeRestored() gives and why.
void tellRestored();

// Whether a listed name is the user's own file (one that may be deleted):
// every file when the shipped folder is the save folder, else only those in
// the user's folder.
bool isOwn(const QString &fileName);

} // namespace LevelFolders
