// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DForm;
class GForm;
class MurkMod;

// The switch between the program's two windows. The game window and the
// level designer replace each other: File > Level Designer in the game, and
// closing the designer brings a freshly started game back. game/ and designer/
// never open each other; they ask by signal, and the windows opened here are
// wired to answer (and so are the game windows of a play-test).
namespace AppWindows {
// The level and its play that the windows opened here act on. One for the
// program: the game and the designer replace each other, and a play-test
// plays the designer's level. Everything below app/ is handed it.
MurkMod &state();
// The game window, started up; nullptr while the program is ending on a
// signal.
GForm *openGame();
// The one designer window, made (with a fresh 20-cell level) if none is open.
DForm *openDesigner();
// Wires a window made elsewhere (the play-test's game window) to answer its
// requests; a window is wired once however often it is passed.
void wire(GForm *game);
void wire(DForm *designer);
} // namespace AppWindows
