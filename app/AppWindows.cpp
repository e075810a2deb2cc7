// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppWindows.h"

#include "app/PlayTestSession.h"
#include "designer/DForm.h"
#include "game/GForm.h"
#include "state/MurkMod.h"

namespace {
// Marks a window whose signals are connected: DForm::open() hands out the
// same designer again.
constexpr char WiredProperty[] = "murkAppWired";

bool firstWiring(QObject *window)
{
    if (window->property(WiredProperty).toBool())
        return false;
    window->setProperty(WiredProperty, true);
    return true;
}
} // namespace

namespace AppWindows {

MurkMod &state()
{
    static MurkMod murk;
    return murk;
}

GForm *openGame()
{
    GForm *game = GForm::open(state());
    wire(game);
    return game;
}

DForm *openDesigner()
{
    DForm *designer = DForm::open(state());
    wire(designer);
    return designer;
}

void wire(GForm *game)
{
    if (!game || !firstWiring(game))
        return;
    // The designer is up before the game window goes.
    QObject::connect(game, &GForm::designerRequested, game, [] { openDesigner(); });
}

void wire(DForm *designer)
{
    if (!designer || !firstWiring(designer))
        return;
    QObject::connect(designer, &DForm::playTestRequested, designer, [designer] { startPlayTest(designer); });
    QObject::connect(designer, &DForm::packPlayTestRequested, designer,
                     [designer](const QStringList &paths, int first) { startPackPlayTest(designer, paths, first); });
    // A game window already showing stays; no second one opens.
    QObject::connect(designer, &DForm::closing, designer, [] {
        if (!GForm::current() || !GForm::current()->isVisible())
            openGame();
    });
}

} // namespace AppWindows
