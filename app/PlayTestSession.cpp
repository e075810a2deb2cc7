// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlayTestSession.h"

#include "app/AppWindows.h"
#include "designer/DForm.h"
#include "game/GForm.h"
#include "state/MurkMod.h"

#include <QCoreApplication>
#include <QPointer>
#include <functional>
#include <memory>

namespace {
// Both play-tests: the designer hides behind a game window that `start`
// opens on the designer's MurkMod, and gets its level back as it was when
// that window goes.
GForm *playTestWith(DForm *designer, const QString &note,
                    const std::function<GForm *(MurkMod &, std::function<void()>)> &start)
{
    if (!designer || designer->playTesting())
        return nullptr;
    designer->beginPlayTest();
    // The game scatters bones, ghosts and the player into the designer's maze
    // (or loads other levels into it) and a completed level clears it. Held by
    // the game's way back: put back when the game ends, and also if the game
    // window is destroyed without ending.
    MurkMod &murk = designer->murk();
    auto before = std::make_shared<LevelSnapshot>(murk);
    QPointer<DForm> back = designer;
    GForm *game = start(murk, [before, back] {
        before->restore();
        before->keep();
        if (back)
            back->endPlayTest();
    });
    if (!game)
        return nullptr; // the way back has run: the designer never left
    // Nothing on the game's own screen leads back: Escape does, and says so.
    game->closeOnEscape(note);
    // The game window is up before the designer hides.
    designer->hideForPlayTest();
    AppWindows::wire(game);
    return game;
}
} // namespace

GForm *startPlayTest(DForm *designer)
{
    //: Shown over the game's view as a play-test from the level designer starts.
    return playTestWith(
        designer, QCoreApplication::translate("PlayTestSession", "Play-test   ·   Esc: back to the designer"),
        [](MurkMod &murk, std::function<void()> ended) { return GForm::playSharedLevel(murk, std::move(ended)); });
}

GForm *startPackPlayTest(DForm *designer, const QStringList &paths, int first)
{
    //: Shown over the game's view as the pack editor's play-test starts: N goes on to the pack's next level.
    return playTestWith(
        designer,
        QCoreApplication::translate("PlayTestSession",
                                    "Pack play-test   ·   N: the next level   ·   Esc: back to the designer"),
        [paths, first](MurkMod &murk, std::function<void()> ended) {
            return GForm::playLevelFiles(murk, paths, first, std::move(ended));
        });
}
