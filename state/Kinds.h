// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Every kind of cell and every mood of a ghost, one row each: what the rules,
// the drawing, the designer and the level checks know of them. A new kind or
// mood is a row here, its number in the enums and its pictures in Resources/;
// tests/state/tst_kinds.cpp holds the rows to the rules below.

#include "state/Numbers.h"

#include <QRgb>
#include <QtGlobal>
#include <array>

// Cell codes of the grid.
namespace Cell {
enum : Byte {
    Floor = 0,
    Wall = 1,
    Player = 2,
    // A ghost's cell holds the first code of its mood's group plus its facing.
    NormalGhost = 3,    // 3 to 6
    AngryGhost = 7,     // 7 to 10
    ConfusedGhost = 11, // 11 to 14
    AlertGhost = 15,    // 15 to 18
    Bone = 19,
};
} // namespace Cell

// The number a GhostRec's State holds: the order of the mood rows below.
namespace GhostState {
enum : Byte { Normal = 0, Alert = 1, Confused = 2, Angry = 3 };
} // namespace GhostState

struct GhostMood {
    Byte state;           // GhostState, also the row's index
    Byte firstCode;       // its cells: firstCode + facing (0 to 3)
    const char *pictures; // its picture folder, Pictures/Characters/Ghosts/<pictures>/<facing>.ico
    // A ghost that does not see the player draws below this; 0 steps it
    // across towards the player, 1 up or down, the rest leave it standing.
    Byte rollRange;
    QRgb mapColour; // on the game's overview map, near the colour of its pictures
};

inline constexpr std::array<GhostMood, 4> GhostMoods{{
    {GhostState::Normal, Cell::NormalGhost, "Normal", 5, qRgb(0xA8, 0xC4, 0xFF)},
    {GhostState::Alert, Cell::AlertGhost, "Alert", 2, qRgb(0xFF, 0xD2, 0x40)},
    {GhostState::Confused, Cell::ConfusedGhost, "Confused", 7, qRgb(0xB0, 0x70, 0xE8)},
    {GhostState::Angry, Cell::AngryGhost, "Angry", 3, qRgb(0xF0, 0x40, 0x38)},
}};
inline constexpr int GhostMoodCount = int(GhostMoods.size());

// The mood a ghost state stands for; nullptr for a number no row has.
constexpr const GhostMood *moodOfState(Byte state)
{
    return state < GhostMoods.size() ? &GhostMoods[state] : nullptr;
}

// The mood of the ghost a cell holds; nullptr for a cell with no ghost.
constexpr const GhostMood *moodOfCode(Byte code)
{
    for (const GhostMood &mood : GhostMoods)
        if (code >= mood.firstCode && code < mood.firstCode + 4)
            return &mood;
    return nullptr;
}

// How far a ghost sees along its facing, in cells.
inline constexpr int GhostSightCells = 6;

struct CellKind {
    Byte firstCode;
    Byte codes;        // how many codes from firstCode: 4 for a ghost, one per facing
    const char *name;  // as the designer names it (translated in the context "CellKind")
    bool blocksSight;  // a ghost's look stops here
    bool partOfLevel;  // kept by a level start; every other code becomes floor first
    QRgb designColour; // in the designer's flat grid
    QRgb mapColour;    // on the game's overview map; a ghost takes its mood's
};

inline constexpr QRgb DesignWallColour = qRgb(0xFF, 0xFF, 0xFF);
inline constexpr QRgb DesignFloorColour = qRgb(0, 0, 0);

// Codes past the last row hold nothing a level can make; they are seen
// through and drawn as floor, and a level start turns them into floor.
inline constexpr QRgb MapFloorColour = qRgb(0x26, 0x22, 0x2E);
inline constexpr QRgb MapWallColour = qRgb(0x8C, 0x86, 0x9A);
inline constexpr CellKind UnknownKind{
    0, 0, QT_TRANSLATE_NOOP("CellKind", "unknown"), false, false, DesignFloorColour, MapFloorColour};

inline constexpr std::array<CellKind, 8> CellKinds{{
    {Cell::Floor, 1, QT_TRANSLATE_NOOP("CellKind", "floor"), false, true, DesignFloorColour, MapFloorColour},
    {Cell::Wall, 1, QT_TRANSLATE_NOOP("CellKind", "wall"), true, true, DesignWallColour, MapWallColour},
    {Cell::Player, 1, QT_TRANSLATE_NOOP("CellKind", "player"), false, false, DesignFloorColour, qRgb(0xFF, 0x8C, 0x1E)},
    {Cell::NormalGhost, 4, QT_TRANSLATE_NOOP("CellKind", "normal ghost"), false, false, DesignFloorColour,
     GhostMoods[GhostState::Normal].mapColour},
    {Cell::AngryGhost, 4, QT_TRANSLATE_NOOP("CellKind", "angry ghost"), false, false, DesignFloorColour,
     GhostMoods[GhostState::Angry].mapColour},
    {Cell::ConfusedGhost, 4, QT_TRANSLATE_NOOP("CellKind", "confused ghost"), false, false, DesignFloorColour,
     GhostMoods[GhostState::Confused].mapColour},
    {Cell::AlertGhost, 4, QT_TRANSLATE_NOOP("CellKind", "alert ghost"), false, false, DesignFloorColour,
     GhostMoods[GhostState::Alert].mapColour},
    {Cell::Bone, 1, QT_TRANSLATE_NOOP("CellKind", "bone"), false, false, DesignFloorColour, qRgb(0xF4, 0xEC, 0xD2)},
}};

constexpr const CellKind &kindOf(Byte code)
{
    for (const CellKind &kind : CellKinds)
        if (code >= kind.firstCode && code < kind.firstCode + kind.codes)
            return kind;
    return UnknownKind;
}

namespace Cell {
inline bool isGhost(Byte code)
{
    return moodOfCode(code) != nullptr;
}
} // namespace Cell

// First cell code of a ghost state's group (a state no row has: the normal
// ghost's).
constexpr Byte ghostBaseCode(Byte state)
{
    const GhostMood *mood = moodOfState(state);
    return mood ? mood->firstCode : Byte(Cell::NormalGhost);
}
