// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/PlayTestSession.h"

#include "app/AppWindows.h"
#include "designer/DForm.h"
#include "game/GForm.h"
#include "state/MurkMod.h"

#include <QCoreApplication>
#include <QPointer>
#include <memory>

GForm *startPlayTest(DForm *designer)
{
    if (!designer || designer->playTesting())
        return nullptr;
    designer->beginPlayTest();
    // The game scatters bones, ghosts and the player into the designer's maze
    // and a completed level clears it. Held by the game's way back: put back
    // when the game ends, and also if the game window is destroyed without
    // ending.
    MurkMod &murk = designer->murk();
    auto before = std::make_shared<LevelSnapshot>(murk);
    QPointer<DForm> back = designer;
    GForm *game = GForm::playSharedLevel(murk, [before, back] {
        before->restore();
        before->keep();
        if (back)
            back->endPlayTest();
    });
    if (!game)
        return nullptr; // the way back has run: the designer never left
    // Nothing on the game's own screen leads back: Escape does, and says so.
    //: Shown over the game's view as a play-test from the level designer starts.
    game->closeOnEscape(QCoreApplication::translate("PlayTestSession", "Play-test   ·   Esc: back to the designer"));
    // The game window is up before the designer hides.
    designer->hideForPlayTest();
    AppWindows::wire(game);
    return game;
}
