// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/KeyBindings.h"
#include "game/PlaySession.h"
#include "platform/Gamepad.h"

#include <QMainWindow>
#include <QPointer>
#include <QTimer>
#include <functional>

class HowToPlay;
class OverviewMap;
class QAction;
class ReplayDriver;
struct Run;
class QLabel;
class QMenu;
class StretchView;
enum class SoundOutput;
class WelcomeView;

// The game window: the program's first window. It covers the screen, shows the
// stretched maze view, carries the game timer and the menus and takes the
// player's keys. The rules themselves live in Play.
class GForm : public QMainWindow, private PlayHost {
    Q_OBJECT
public:
    // Makes a game window that plays on murk and runs its start-up (the
    // window shows itself). The window deletes itself when it closes; murk
    // must outlive it.
    static GForm *open(MurkMod &murk);
    // The game window that exists now, or nullptr.
    static GForm *current();
    // A game window that plays the level already in murk (the designer's,
    // for its play-test): no file is read and the level keeps its picture
    // numbers. `ended` runs once, when the level is complete or the window
    // closes, just before the window goes. nullptr (and `ended` has run) when
    // the level has no room to play.
    static GForm *playSharedLevel(MurkMod &murk, std::function<void()> ended);
    // A game window that plays level files one after another from
    // paths[first]: the designer's play-test of a pack, in its order. N or
    // Enter after a completed level starts the next file (after the last one
    // the window closes), R the same one again. Like playSharedLevel it
    // counts nothing (no best times, records or kept runs) and `ended` runs
    // once, just before the window goes. nullptr (and `ended` has run) when
    // the first level cannot start.
    static GForm *playLevelFiles(MurkMod &murk, const QStringList &paths, int first, std::function<void()> ended);
    // From now on Escape closes the window, once neither the map nor a replay
    // takes it, and `note` says so over the view: a play-test's way back.
    void closeOnEscape(const QString &note);

    ~GForm() override;

    // Methods the level chooser and the rules reach.
    void LevelComplete() { m_session.play().LevelComplete(); }
    bool CanSee() { return m_session.play().CanSee(); }
    void PlaceAllObjects() { m_session.play().PlaceAllObjects(); }
    void PaintFloor() { m_session.view().PaintFloor(); }
    void MoveGhost(Byte dir, bool retry) { m_session.play().MoveGhost(dir, retry); }
    // Level start for the chooser, after a successful load; `key` names the
    // level's file for its best time. The name over the view as it starts is
    // the key's file's, else `shownName` (a play-test keeps no key).
    bool startLevel(const LevelKey &key = {}, const QString &shownName = {});

    // Plays a recorded run again in this window (loading the level it names),
    // or says why it cannot (the level gone or changed). A level in play is
    // left. True when the replay runs.
    bool watchRun(const Run &run);
    // The best run kept of a level (a listed file name), or why not.
    bool watchBestRun(const QString &levelName);
    // The replay being watched, or nullptr.
    ReplayDriver *replay() const { return m_replay; }

    Play &play() { return m_session.play(); }
    MurkMod &murk() { return m_session.play().murk(); }
    PlayView &view() { return m_session.view(); }
    PlaySession &session() { return m_session; }
    QTimer &MoveT() { return m_moveT; }
    StretchView *Display() const { return m_display; }
    StretchView *PausedL() const { return m_pausedL; }
    QMenu *fileMenu() const { return m_fileMenu; }
    QMenu *helpMenu() const { return m_helpMenu; }
    // File > Settings... (Ctrl+,).
    QAction *settingsAction() const { return m_settingsAction; }

    // The level file being played (or just completed), which N and R start
    // after a completion; empty for a maze that is no file (a play-test).
    void setLevelFile(const QString &path) { m_levelFile = path; }
    const QString &levelFile() const { return m_levelFile; }
    // Full screen, or a normal, maximised window that can be moved (F11);
    // remembered for the next start.
    void setFullScreen(bool on);
    // Every sound off, or on again (M); remembered for the next start.
    void setMuted(bool muted);

    // The player's choices the settings dialog switches; each is kept for
    // the next start as it is set. The keys of the game's actions:
    const KeyBindings &keyBindings() const { return m_keys; }
    void setKeyBindings(const KeyBindings &keys);
    // Whether another program taking the keyboard pauses the game, as a
    // menu does (it does unless the player chose otherwise). The pause comes
    // a moment (80 ms) after the keyboard went, by this timer, when it has
    // not come back by then.
    bool pausesOnFocusLoss() const { return m_pauseOnFocusLoss; }
    void setPauseOnFocusLoss(bool on);
    const QTimer &focusLossTimer() const { return m_focusLossT; }
    // Whether gamepads walk and pause; off, SDL's controllers are not opened.
    bool gamepadEnabled() const { return m_gamepadOn; }
    void setGamepadEnabled(bool on);
    // The bones left and the level's time in the margin below the view, shown
    // in full screen only, where the caption cannot be seen.
    QLabel *statusLine() const { return m_status; }
    // A short note over the view (the sound switched on or off).
    QLabel *shortNote() const { return m_shortNote; }
    // Takes the short note away when it runs out (tests run it out early).
    QTimer &shortNoteTimer() { return m_shortNoteTimer; }
    // The whole maze fitted to the view (Tab while a level is in play or a
    // replay runs, which pauses it; Tab or Escape goes back).
    OverviewMap *overviewMap() const { return m_map; }
    void setOverviewShown(bool shown);

    // The Qt key of an event as the virtual-key code the rules expect, by
    // the player's key bindings (out of the box W, A, S and D are the arrow
    // keys for a left hand).
    int virtualKey(int qtKey) const { return m_keys.virtualKey(qtKey); }

    // The second half of start-up: decodes the pictures and names any that
    // are missing. Runs once, just after the window's first paint, or earlier
    // when the player is quicker (the chooser, a level start).
    void finishStartUp();
    // What brought the pictures in: the first paint, as it should, or the
    // timer that stands in when no paint comes (None: something else, such
    // as an early level start, or not yet).
    enum class PicturesAfter { None, FirstPaint, Fallback };
    PicturesAfter picturesAfter() const { return m_picturesAfter; }

    // The welcome screen over the view: the levels as cards, while no level
    // is in play and no result is shown (after start-up, after Escape or a
    // click on a level's result). nullptr until it was first wanted.
    WelcomeView *welcome() const { return m_welcome; }
    // "How to play" over the window (Help > How to Play, and by itself on
    // the first start); nullptr until first shown.
    HowToPlay *howToPlay() const { return m_howToPlay; }
    void showHowToPlay();

signals:
    // File > Level Designer: the designer is wanted. The window closes right
    // after, so whoever answers opens the designer before it goes.
    void designerRequested();
    // The sound was switched or the window went into or out of full screen,
    // by a key, the settings or the window manager.
    void choicesChanged();

protected:
    bool event(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void keyReleaseEvent(QKeyEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    explicit GForm(MurkMod &murk);
    void load();
    void buildMenus();
    void gamepadPressed(Gamepads::Button button, bool autoRepeat);
    // Keys of the window rather than of the game (F11, M, and N, Enter and R
    // after a completed level); true when the key was one of them.
    bool windowKey(const QKeyEvent *event);
    // After a completed level: the next one in the level list's order, or
    // the same one again.
    void startAfterCompletion(bool next);
    // Loads and starts m_playList[at], counting nothing; a file that cannot
    // be played says why and leaves the window as it was.
    bool startListedLevel(int at);
    // When the level just completed was the last of its pack without a best
    // time: the pack's levels with their bests and pars, in a message.
    void showPackSummaryIfDone();
    void toggleMute();
    // Says once, as it happens, that nothing can be heard, and why.
    void tellSoundOutput(SoundOutput output);
    // A key of the game (a virtual-key code) from the keyboard or a gamepad:
    // to the rules, and what a completed level leaves after it.
    void gameKey(int keyCode, bool autoRepeat);
    // The keys of a replay: P or Space pause it, T (or ".") plays one tick, 1, 2
    // and 4 set its speed, Escape stops it. True when the key was one.
    bool replayKey(const QKeyEvent *event);
    void toggleReplayPause();
    // Tab, and while the map is shown every key but the window's own.
    bool mapKey(const QKeyEvent *event);
    void replayEnded(int outcome);
    void dropReplay();
    void showReplayNote();
    // A menu opened or the keyboard gone: the game pauses, or the replay.
    void pauseForAWhile();
    // The hint on the blank view after a completed level (and a replay).
    void showAfterCompletionHint();
    void updateStatus();
    // `ms`: how long it stays (0: a short while). A headline (a level's name)
    // is set larger, in the proportion of the view.
    enum class NoteSize { Normal, Headline };
    void showShortNote(const QString &text, int ms = 0, NoteSize size = NoteSize::Normal);
    // Until the window is on screen (a level started from the command line
    // comes before that), at most a couple of seconds.
    void waitUntilExposed();
    // Focus gone to another program: paused, as by a menu.
    void pauseIfInactive();
    // Places the view and the banner in the window's proportions; on every
    // resize of the client area.
    void layOut();

    // The welcome screen and How to play (GFormWelcome.cpp).
    // Once, after the first paint: the cards, and How to play on a first start.
    void afterStartUp();
    bool welcomeWanted() const;
    // Shows the cards (read afresh) when they are wanted, hides them when not.
    void updateWelcome();
    void showWelcome();
    // From a level's result to the cards; false when no result is shown.
    bool leaveResult();
    // Keys for How to play and for the cards while they are shown; true when
    // the key was theirs.
    bool howToPlayKey(const QKeyEvent *event);
    bool welcomeKey(const QKeyEvent *event);
    // Both over the view, where layOut() puts it.
    void layOutWelcome(const QRect &display);
    void hideOverlaysForFirstFrame();

    // PlayHost
    bool timerEnabled() const override { return m_moveT.isActive(); }
    void setTimerEnabled(bool on) override;
    void setPausedVisible(bool visible) override;
    void setCaption(const QString &caption) override
    {
        setWindowTitle(caption);
        updateStatus();
    }
    void showFrame(const QImage &frame) override;
    void showFrameNow(const QImage &frame) override;
    void showFirstFrame(const QImage &frame) override;
    void setCompletionNote(const QString &note) override;

    void StartGame_Click();
    // File > Records: pauses the game and shows the player's records.
    void Records_Click();
    void LevelDesigner_Click();
    void Settings_Click();
    void Instructions_Click();
    void About_Click();

    PlaySession m_session;
    QTimer m_moveT;
    // The last key release, to know a held key's repeats (see keyPressEvent).
    int m_releasedKey = 0;
    quint64 m_releasedAt = 0;
    QWidget *m_client = nullptr;
    StretchView *m_display = nullptr;
    QWidget *m_surround = nullptr; // the dark margins around the view
    StretchView *m_pausedL = nullptr;
    QLabel *m_status = nullptr;
    QLabel *m_shortNote = nullptr;
    QTimer m_shortNoteTimer;
    QString m_soundNote; // that nothing can be heard, shown once the note before it has gone
    QString m_levelFile;
    QString m_startingName;                                  // the name of the level whose start is under way
    bool m_completed = false;                                // a level was completed and none started since
    Qt::ApplicationState m_appState = Qt::ApplicationActive; // the latest the platform told
    QMenu *m_fileMenu = nullptr;
    QMenu *m_helpMenu = nullptr;
    QAction *m_settingsAction = nullptr;
    KeyBindings m_keys;
    bool m_pauseOnFocusLoss = true;
    bool m_gamepadOn = true;
    QTimer m_focusLossT;
    std::function<void()> m_ended; // a play-test's way back
    QStringList m_playList;        // a pack's play-test: its level files in order
    int m_playListAt = -1;         // the one started last
    bool m_escapeCloses = false;
    PicturesAfter m_picturesAfter = PicturesAfter::None;
    ReplayDriver *m_replay = nullptr; // a child of the window
    OverviewMap *m_map = nullptr;
    WelcomeView *m_welcome = nullptr;
    HowToPlay *m_howToPlay = nullptr;
    bool m_startedUp = false; // afterStartUp() has run
};
