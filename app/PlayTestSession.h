// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QStringList>

class DForm;
class GForm;

// The designer's play-test: the designer and its dialogs hide behind a game
// window that plays the designer's level as it is (no file is read or written);
// when that game window goes (the level's result shown, Escape, or closed), the
// edited level is put back as it was and the designer comes back with its
// history. Returns the game window, or nullptr when the level could not
// start (the designer then stays as it was).
GForm *startPlayTest(DForm *designer);
// The pack editor's play-test: the same way there and back, with a game
// window that plays the level files in `paths` (the pack's, in the editor's
// order) from paths[first]; N after a completed level goes on to the next.
GForm *startPackPlayTest(DForm *designer, const QStringList &paths, int first);
