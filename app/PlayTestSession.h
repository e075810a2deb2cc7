// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class DForm;
class GForm;

// The designer's play-test: the designer and its dialogs hide behind a game
// window that plays the designer's level as it is (no file is read or written);
// when that game window goes (the level's result shown, Escape, or closed), the
// edited level is put back as it was and the designer comes back with its
// history. Returns the game window, or nullptr when the level could not
// start (the designer then stays as it was).
GForm *startPlayTest(DForm *designer);
