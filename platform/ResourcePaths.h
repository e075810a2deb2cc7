// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

// Where every picture, sound and level of the game lies, and where the user's
// own levels go. The one place that knows the install layout:
//
//   <program folder>/Resources                 a build folder, an unzipped copy
//   <program folder>/../share/murkhollow/Resources   an installed copy (bin/murkhollow)
//
// The folder beside the program wins when both exist. All paths come back with
// the running system's separators.
namespace ResourcePaths {
QString wall(int type);                       // Resources/Pictures/Walls/<type>.ico
QString floor(int type);                      // Resources/Pictures/Floors/<type>.ico
QString ghost(const char *state, int facing); // state: "Normal", "Alert", "Angry", "Confused"
QString bone(int k);                          // k = 1 to 4
QString player(int facing, int step);
QString paused();               // Paused.<language>.bmp for the locale's language when there is one, else Paused.bmp
QString icon(const char *name); // Resources/Pictures/Interface/<name>.ico
QString sound(const QString &name); // name without ".wav"
QString levels();                   // the levels that come with the game: Resources/Levels
// The Resources folder found for this program. When neither place holds one,
// the folder beside the program, so messages name where it is looked for.
QString resourceRoot();
// Whether that folder is the installed one (share/murkhollow/Resources): the
// program never writes there, whoever runs it, root included.
bool installed();

// The user's own data folder (on Linux ~/.local/share/<application name>),
// and the levels folder in it, used for saving when the shipped levels folder
// cannot be written (an installed copy). Both are empty when the system
// names no home for the user's data.
QString userData();
QString userLevels();
} // namespace ResourcePaths
