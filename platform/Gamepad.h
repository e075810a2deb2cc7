// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QTimer>
#include <optional>

class MonotonicClock;
class QFileSystemWatcher;
class SdlLibrary;

// Game controllers through SDL2's game controller API, as four arrows and a
// Start button: the d-pad and the left stick give the directions, and a held
// direction repeats like a held key (first after RepeatDelayMs, then at the
// desktop's keyboard repeat rate); Start gives one press per push, however
// long it is held. Controllers may come and go at any time.
//
// Nothing is loaded or opened until open(): SDL's controller subsystem takes a
// library load and a device scan, which the first frame must not wait for.
class Gamepads : public QObject {
    Q_OBJECT
public:
    enum class Button { Up, Right, Down, Left, Start, South };
    Q_ENUM(Button)

    // A held direction's first repeat comes after this many milliseconds, as
    // a desktop's keyboard does by default.
    static constexpr int RepeatDelayMs = 500;
    // How often SDL is asked for news while a controller is there: a press
    // is felt within one frame.
    static constexpr int ActivePollMs = 10;
    // Without one, SDL is asked only to notice one being plugged in. Where
    // the system's device folders can be watched (Linux), that is when they
    // change, and then every SettlePollMs for DeviceSettleMs while the new
    // device is set up (udev gives it its rights a moment after its node
    // appears); so no controller costs nothing. Elsewhere every IdlePollMs.
    static constexpr int IdlePollMs = 500;
    static constexpr int SettlePollMs = 100;
    static constexpr int DeviceSettleMs = 3000;

    // The program's one set of gamepads (the game window listens to it).
    static Gamepads &instance();
    // sdl: the library to use; nullptr means the program's own. clock: what
    // the repeats are timed on; nullptr means the program's clock.
    explicit Gamepads(SdlLibrary *sdl = nullptr, MonotonicClock *clock = nullptr, QObject *parent = nullptr);
    ~Gamepads() override;

    // Opens SDL's controller subsystem and starts watching; later calls do
    // nothing. False when SDL is missing or its subsystem cannot start.
    bool open();
    bool isOpen() const { return m_open; }
    // Controllers connected now.
    int count() const { return int(m_pads.size()); }
    // Reads SDL's news and gives the presses and repeats due by the clock's
    // time. A timer calls it as said above; tests call it to look at once.
    void poll();
    // The timer's interval now in ms; 0 while it is off (no controller, and
    // the device folders quiet).
    int pollingEveryMs() const { return m_poll.isActive() ? m_poll.interval() : 0; }

    // The folders whose changes tell of a controller plugged in or pulled
    // out: /dev/input (evdev) and /dev (hidraw, and /dev/input itself coming)
    // on Linux, none elsewhere. A missing one is watched from when its parent
    // shows it. Tests watch a folder of their own.
    static QStringList systemDeviceFolders();
    void watchDeviceFolders(const QStringList &folders);

signals:
    // One press: a new push of a direction or Start, or a repeat of a held
    // direction (autoRepeat true).
    void pressed(Gamepads::Button button, bool autoRepeat);
    // A controller was plugged in or removed.
    void countChanged(int count);

private:
    struct Pad {
        void *controller = nullptr; // SDL_GameController
        QList<Button> dpadHeld;     // the d-pad directions held, the latest last
        int stickX = 0;             // left stick, -32768 to 32767
        int stickY = 0;
        std::optional<Button> stick; // the direction the stick is pushed to
    };
    void addPad(int deviceIndex);
    void removePad(int instanceId);
    void devicesChanged();
    // Starts, changes or stops the poll timer for what is there now.
    void updatePolling();
    std::optional<Button> heldDirection() const;
    int repeatIntervalMs() const;

    SdlLibrary *m_sdl;
    bool m_open = false;
    bool m_failed = false;
    bool m_polling = false;
    QTimer m_poll;
    QFileSystemWatcher *m_devices = nullptr; // nullptr: nothing to watch, the timer looks
    QStringList m_deviceFolders;
    qint64 m_settleUntilMs = 0;   // polling every SettlePollMs until then, on the clock
    QHash<int, Pad> m_pads;       // by SDL's joystick instance id
    int m_lastActive = -1;        // the pad whose direction counts when several do
    std::optional<Button> m_held; // the direction held now, if any
    MonotonicClock *m_clock;      // nullptr: the program's clock
    qint64 m_nextRepeatMs = 0;    // on that clock
};
