// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Gamepads through the real game window, with SDL's virtual joystick standing
// in for a controller, so no hardware is needed: the d-pad and the left stick
// walk the player like the arrow keys, Start pauses like P, and controllers
// can be plugged in and pulled out while the game runs. The repeats are
// timed on a scripted clock, and the test asks for SDL's news itself, so what
// is checked is exact and nothing waits for the wall clock.

#include "app/AppWindows.h"
#include "game/GForm.h"
#include "game/OverviewMap.h"
#include "game/SettingsForm.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/Gamepad.h"
#include "platform/SdlLibrary.h"
#include "platform/UserSettings.h"
#include "platform/testing/RecordingPictures.h"
#include "platform/testing/RecordingSound.h"
#include "platform/testing/ScriptedClock.h"
#include "state/MurkMod.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QStyleHints>
#include <QtTest>
#include <SDL.h>

class TestGamepad : public QObject {
    Q_OBJECT
    RecordingSound sound;
    RecordingPictures pictures;
    ScriptedClock clock;
    QTemporaryDir dir;
    QTemporaryDir devices; // stands for /dev/input
    QPointer<GForm> game;
    SDL_Joystick *pad = nullptr;

    MurkMod &murk() { return AppWindows::state(); }

    // A virtual controller with every standard button and axis, as SDL maps
    // them for a game controller, and its device node in the watched folder
    // (as the kernel makes one): the game looks and finds the controller.
    void plugIn()
    {
        const int index = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                    SDL_CONTROLLER_BUTTON_MAX, 0);
        QVERIFY2(index >= 0, SDL_GetError());
        pad = SDL_JoystickOpen(index);
        QVERIFY2(pad, SDL_GetError());
        QFile node(deviceNode());
        QVERIFY(node.open(QIODevice::WriteOnly));
        QTRY_COMPARE_WITH_TIMEOUT(Gamepads::instance().count(), 1, 3000);
    }
    void pullOut()
    {
        const int index = deviceIndexOf(pad);
        SDL_JoystickClose(pad);
        pad = nullptr;
        if (index >= 0)
            SDL_JoystickDetachVirtual(index);
        QFile::remove(deviceNode());
    }
    QString deviceNode() const { return devices.filePath(QStringLiteral("event0")); }
    static int deviceIndexOf(SDL_Joystick *joystick)
    {
        const SDL_JoystickID id = SDL_JoystickInstanceID(joystick);
        for (int i = 0; i < SDL_NumJoysticks(); ++i)
            if (SDL_JoystickGetDeviceInstanceID(i) == id)
                return i;
        return -1;
    }
    void button(SDL_GameControllerButton b, bool down) { SDL_JoystickSetVirtualButton(pad, b, down ? 1 : 0); }
    void axis(SDL_GameControllerAxis a, Sint16 value) { SDL_JoystickSetVirtualAxis(pad, a, value); }

    // The player at (1, 1) facing right at the start of a corridor along row
    // 1 (columns 1 to 10), nothing else in the maze, no ticks.
    void layOutCorridor()
    {
        MurkMod &m = murk();
        for (int x = 0; x < m.Maze.side(); ++x)
            for (int y = 0; y < m.Maze.side(); ++y)
                m.Maze.set(x, y, y == 1 && x >= 1 && x <= 10 ? Cell::Floor : Cell::Wall);
        m.Player.X = 1;
        m.Player.Y = 1;
        m.Player.Facing = Dir::Right;
        m.Maze.set(1, 1, Cell::Player);
        m.Ghosts.clear();
        m.GhostMax = 0;
        game->MoveT().setInterval(24 * 3600 * 1000); // the timer stays on, but never ticks here
        game->MoveT().start();
        game->PausedL()->hide();
    }
    int playerX() { return murk().Player.X; }
    // SDL's news now, as the poll timer would read it.
    static void poll() { Gamepads::instance().poll(); }
    // Lets time pass on the clock, then looks.
    void after(qint64 ms)
    {
        clock.advance(ms);
        poll();
    }
    // The desktop's keyboard repeat interval, in milliseconds.
    static int repeatMs()
    {
        const int rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
        return std::max(10, 1000 / std::max(rate, 1));
    }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        setAppDir(dir.path());
        setUserSettingsFile(dir.filePath(QStringLiteral("settings.ini")));
        setMonotonicClock(&clock);
        setSoundPlayer(&sound);
        setPictureLoader(&pictures);

        // Before the first level nothing of SDL's controller side is open.
        game = GForm::open(AppWindows::state());
        QVERIFY(!Gamepads::instance().isOpen());
        murk().CreateLevel(12, 0);
        QVERIFY(game->startLevel());
        QVERIFY(Gamepads::instance().isOpen());
        Gamepads::instance().watchDeviceFolders({devices.path()});
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game));
        QVERIFY(SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0);
        plugIn();
    }
    void cleanupTestCase()
    {
        if (pad)
            pullOut();
        SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
        delete game;
        setSoundPlayer(nullptr);
        setPictureLoader(nullptr);
        setMonotonicClock(nullptr);
        setUserSettingsFile(QString());
        setAppDir(QString());
    }
    void init() { layOutCorridor(); }

    // A tap is one key press; a held direction repeats after a delay, like a
    // held arrow key, and stops when let go.
    void dpadWalksAndRepeatsWhileHeld()
    {
        sound.calls.clear();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        poll();
        QCOMPARE(playerX(), 2);
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        poll();
        after(Gamepads::RepeatDelayMs + 300);
        QCOMPARE(playerX(), 2);
        QCOMPARE(murk().maze(2, 1), Byte(Cell::Player));
        QCOMPARE(sound.names(), QStringList{QStringLiteral("step0.wav")}); // one press, one footstep

        // Held: no repeat before the delay, then one per repeat interval; the
        // repeats walk on to the corridor's end, then keep stepping on the
        // spot, one footstep each.
        sound.calls.clear();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        poll();
        QCOMPARE(playerX(), 3);
        after(Gamepads::RepeatDelayMs - 1);
        QCOMPARE(playerX(), 3);
        after(1);
        QCOMPARE(playerX(), 4);
        for (int i = 0; i < 20; ++i) {
            after(repeatMs() - 1);
            after(1);
        }
        QCOMPARE(playerX(), 10);
        QCOMPARE(int(sound.calls.size()), 1 + 1 + 20);
        // After a stall (a blocking sound held the game) the missed repeats
        // are not made up: one press, then the beat goes on.
        after(10 * repeatMs());
        QCOMPARE(int(sound.calls.size()), 1 + 1 + 20 + 1);
        after(repeatMs() / 2 - 1);
        QCOMPARE(int(sound.calls.size()), 1 + 1 + 20 + 1); // not a second one at once
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        poll();
        const int presses = int(sound.calls.size());
        after(Gamepads::RepeatDelayMs + 200);
        QCOMPARE(int(sound.calls.size()), presses); // let go, it stops

        // A new direction first turns the player, as the arrow keys do.
        button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
        poll();
        QCOMPARE(int(murk().Player.Facing), int(Dir::Left));
        button(SDL_CONTROLLER_BUTTON_DPAD_LEFT, false);
        poll();
        QCOMPARE(playerX(), 10);
    }

    void leftStickActsAsTheArrows()
    {
        axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
        poll();
        QCOMPARE(playerX(), 2);
        axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        after(Gamepads::RepeatDelayMs + 200);
        QCOMPARE(playerX(), 2);
        // A light touch is not a push.
        axis(SDL_CONTROLLER_AXIS_LEFTX, 8000);
        after(Gamepads::RepeatDelayMs + 200);
        QCOMPARE(playerX(), 2);
        axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
        axis(SDL_CONTROLLER_AXIS_LEFTY, 30000); // down: the player turns
        poll();
        QCOMPARE(int(murk().Player.Facing), int(Dir::Down));
        axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
        poll();
    }

    // Start pauses and resumes like P; held, it pauses once.
    void startPausesOnceHowLongEverHeld()
    {
        button(SDL_CONTROLLER_BUTTON_START, true);
        poll();
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(game->PausedL()->isVisible());
        after(Gamepads::RepeatDelayMs + 500);
        QVERIFY(!game->MoveT().isActive());
        QVERIFY(game->PausedL()->isVisible());
        // Paused, the d-pad does not move the player.
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        after(100);
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        poll();
        QCOMPARE(playerX(), 1);
        button(SDL_CONTROLLER_BUTTON_START, false);
        after(100);
        QVERIFY(!game->MoveT().isActive());

        button(SDL_CONTROLLER_BUTTON_START, true);
        poll();
        QVERIFY(game->MoveT().isActive());
        QVERIFY(!game->PausedL()->isVisible());
        button(SDL_CONTROLLER_BUTTON_START, false);
        poll();
    }

    // Pulled out mid-push, the push ends; a controller plugged in later works.
    void hotPlugging()
    {
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        poll();
        QCOMPARE(playerX(), 2);
        pullOut();
        QTRY_COMPARE_WITH_TIMEOUT(Gamepads::instance().count(), 0, 3000);
        const int stopped = playerX();
        after(Gamepads::RepeatDelayMs + 200);
        QCOMPARE(playerX(), stopped);

        plugIn();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        poll();
        QCOMPARE(playerX(), stopped + 1);
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        poll();
    }

    // With no controller, SDL is asked nothing while the device folders are
    // quiet: a while after the last change the poll timer stops. The node of
    // a controller plugged in then starts it again, and the controller is
    // found.
    void noControllerNoPolling()
    {
        Gamepads &pads = Gamepads::instance();
        QCOMPARE(pads.pollingEveryMs(), Gamepads::ActivePollMs);
        pullOut();
        QTRY_COMPARE_WITH_TIMEOUT(pads.count(), 0, 3000);
        QCOMPARE(pads.pollingEveryMs(), Gamepads::SettlePollMs);
        after(Gamepads::DeviceSettleMs - 1);
        QCOMPARE(pads.pollingEveryMs(), Gamepads::SettlePollMs);
        after(1);
        QCOMPARE(pads.pollingEveryMs(), 0);
        plugIn();
        QCOMPARE(pads.pollingEveryMs(), Gamepads::ActivePollMs);
    }

    // Presses reach the game only while the keyboard would: not from behind a
    // message box.
    void ignoredBehindAModalDialog()
    {
        QDialog modal;
        modal.setModal(true);
        modal.show();
        QTRY_VERIFY(QApplication::activeModalWidget() == &modal);
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        after(Gamepads::RepeatDelayMs + 200); // the push and a repeat, both behind the dialog
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        poll();
        QCOMPARE(playerX(), 1);
        modal.close();
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game));
    }

    // Switched off in the settings, a gamepad's pushes do nothing, Start
    // included; switched on again, it walks.
    void switchedOffItDoesNothing()
    {
        QVERIFY(game->MoveT().isActive());
        game->settingsAction()->trigger();
        SettingsForm *settings = SettingsForm::current();
        QVERIFY(settings);
        QVERIFY(settings->gamepad()->isChecked());
        settings->gamepad()->click();
        QCOMPARE(Settings::value(Settings::Gamepad), false);
        settings->close();
        game->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(game));
        QTest::keyClick(game, Qt::Key_P); // the settings paused the game
        QVERIFY(game->MoveT().isActive());

        sound.calls.clear();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        after(Gamepads::RepeatDelayMs + 200);
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        button(SDL_CONTROLLER_BUTTON_START, true);
        poll();
        button(SDL_CONTROLLER_BUTTON_START, false);
        poll();
        QCOMPARE(playerX(), 1);
        QVERIFY(game->MoveT().isActive());
        QVERIFY(sound.calls.empty()); // not even a footstep

        game->setGamepadEnabled(true);
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        poll();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        poll();
        QCOMPARE(playerX(), 2);
    }

    // The d-pad and Start are the walking and the pause, whatever keys the
    // player gave them: the arrow and P keys given away change nothing here.
    void theButtonsAreTheActionsNotTheKeys()
    {
        KeyBindings keys = KeyBindings::defaults();
        QVERIFY(keys.bind(GameAction::WalkRight, 0, Qt::Key_L));
        QVERIFY(keys.bind(GameAction::Pause, 0, Qt::Key_Home));
        game->setKeyBindings(keys);
        const auto restore = qScopeGuard([this] { game->setKeyBindings(KeyBindings::defaults()); });
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        poll();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        poll();
        QCOMPARE(playerX(), 2);
        button(SDL_CONTROLLER_BUTTON_START, true);
        poll();
        button(SDL_CONTROLLER_BUTTON_START, false);
        poll();
        QVERIFY(!game->MoveT().isActive());
        button(SDL_CONTROLLER_BUTTON_START, true);
        poll();
        button(SDL_CONTROLLER_BUTTON_START, false);
        poll();
        QVERIFY(game->MoveT().isActive());
    }

    // Under the map (Tab) the d-pad does nothing; Start goes back to the
    // maze and plays on, as the pause key does there.
    void underTheMapOnlyStartCounts()
    {
        QVERIFY(game->MoveT().isActive());
        QTest::keyClick(game, Qt::Key_Tab);
        QVERIFY(game->overviewMap()->isVisible());
        QVERIFY(!game->MoveT().isActive());
        sound.calls.clear();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
        poll();
        button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
        poll();
        QCOMPARE(playerX(), 1);
        QVERIFY(sound.calls.empty()); // not even a footstep
        QVERIFY(game->overviewMap()->isVisible());
        button(SDL_CONTROLLER_BUTTON_START, true);
        poll();
        button(SDL_CONTROLLER_BUTTON_START, false);
        poll();
        QVERIFY(!game->overviewMap()->isVisible());
        QVERIFY(game->MoveT().isActive());
    }

    // Without SDL the game goes on; gamepads simply stay off.
    void noLibraryNoGamepads()
    {
        SdlLibrary missing(QStringLiteral("SDL2-not-installed-here"), 0);
        Gamepads pads(&missing);
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SDL2 library cannot be loaded"));
        QVERIFY(!pads.open());
        QVERIFY(!pads.isOpen());
        QVERIFY(!pads.open()); // said once
        QCOMPARE(pads.count(), 0);
    }
};

QTEST_MAIN(TestGamepad)
#include "tst_gamepad.moc"
