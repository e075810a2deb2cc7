#pragma once

#include "game/PlayHost.h"
#include "game/Sprites.h"
#include "platform/Surface.h"
#include "state/MurkMod.h"

#include <QStringList>

// Virtual-key codes the key handler understands; any other code is "another
// key" (it still plays a step sound and advances the walking frame).
namespace Key {
enum : int { Left = 37, Up = 38, Right = 39, Down = 40, P = 80 };
}

// The rules of play, free of widgets: start-up of the game's pictures, level
// start, the tick, the view, ghost sight and movement, the key handler and
// level completion. Everything works on the shared MurkMod state; side effects
// that leave the rules go through the PlayHost and the platform's sound call.
class Play {
public:
    explicit Play(PlayHost &host);

    // Start-up: fills TilePos, resets the ghosts and picture numbers and loads
    // every sprite. Returns the paths that could not be loaded.
    QStringList startUp()
    {
        startUpWithoutPictures();
        return loadPictures();
    }
    // Start-up in two halves, so the window can show itself before the
    // pictures are decoded: everything but the pictures ...
    void startUpWithoutPictures();
    // ... and the pictures (every sprite and the banner). Returns the paths
    // that could not be loaded.
    QStringList loadPictures();
    bool picturesLoaded() const { return m_picturesLoaded; }

    // Level start after a successful LoadLevelFile: places the objects, paints
    // the floor, hides the banner, starts the timer and plays the start sound.
    // False (and nothing started or changed) when the maze has too little room.
    bool startLevel();
    // Whether the current maze has floor cells (below row and column MazeSize)
    // for every bone, ghost and the player.
    static bool hasRoomForObjects();

    void PlaceAllObjects();
    void PaintFloor();
    void DrawView();
    void tick(); // the MoveT timer event
    bool CanSee();
    void MoveGhost(Byte dir, bool Retry);
    void keyDown(int keyCode);
    void LevelComplete();
    // Opening a menu: timer off, banner shown.
    void pause();

    bool levelInPlay() const { return m_levelInPlay; }
    Sprites &sprites() { return m_sprites; }
    const Surface &surface() const { return m_pb; }

    static QString bonesLeftCaption(int bones);

private:
    static constexpr int PBWidth = 300;
    static constexpr int PBHeight = 130;
    // Draws a free cell (both coordinates below MazeSize) at random.
    void drawFreeCell(Byte &x, Byte &y);

    PlayHost &m_host;
    Sprites m_sprites;
    Surface m_pb{PBWidth, PBHeight};
    // Between a level start and its completion. Keys do nothing outside it.
    bool m_levelInPlay = false;
    bool m_picturesLoaded = false;
};
