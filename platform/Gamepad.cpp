// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Gamepad.h"

#include "platform/Clock.h"
#include "platform/SdlLibrary.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QFileSystemWatcher>
#include <QGuiApplication>
#include <QPointer>
#include <QStyleHints>
#include <algorithm>
#include <cstdlib>
#include <utility>

namespace {
// The stick counts as pushed past half way and as let go below a bit more
// than a third, so a stick held near the edge does not flicker on and off.
constexpr int StickPress = 16384;
constexpr int StickRelease = 12000;

std::optional<Gamepads::Button> dpadButton(int sdlButton)
{
    switch (sdlButton) {
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return Gamepads::Button::Up;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return Gamepads::Button::Right;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return Gamepads::Button::Down;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return Gamepads::Button::Left;
    default: return std::nullopt;
    }
}

// The stick's direction from its two axes (y grows downwards), keeping the
// current one while it is still clearly pushed that way.
std::optional<Gamepads::Button> stickDirection(int x, int y, std::optional<Gamepads::Button> current)
{
    using B = Gamepads::Button;
    const int ax = std::abs(x);
    const int ay = std::abs(y);
    if (current) {
        const int along = *current == B::Up ? -y : *current == B::Down ? y : *current == B::Left ? -x : x;
        if (along > StickRelease && 2 * along >= std::max(ax, ay))
            return current;
    }
    if (std::max(ax, ay) < StickPress)
        return std::nullopt;
    if (ax >= ay)
        return x > 0 ? B::Right : B::Left;
    return y > 0 ? B::Down : B::Up;
}
} // namespace

Gamepads &Gamepads::instance()
{
    // Owned by the application object, so it goes before SDL and Qt do.
    static QPointer<Gamepads> pads;
    if (!pads)
        pads = new Gamepads(nullptr, nullptr, QCoreApplication::instance());
    return *pads;
}

Gamepads::Gamepads(SdlLibrary *sdl, MonotonicClock *clock, QObject *parent)
    : QObject(parent), m_sdl(sdl ? sdl : &SdlLibrary::instance()), m_clock(clock)
{
    m_deviceFolders = systemDeviceFolders();
    connect(&m_poll, &QTimer::timeout, this, &Gamepads::poll);
}

QStringList Gamepads::systemDeviceFolders()
{
#if defined(Q_OS_LINUX)
    return {QStringLiteral("/dev/input"), QStringLiteral("/dev")};
#else
    return {};
#endif
}

void Gamepads::watchDeviceFolders(const QStringList &folders)
{
    m_deviceFolders = folders;
    delete std::exchange(m_devices, nullptr);
    if (m_open)
        devicesChanged();
}

void Gamepads::devicesChanged()
{
    if (!m_devices && !m_deviceFolders.isEmpty()) {
        m_devices = new QFileSystemWatcher(this);
        connect(m_devices, &QFileSystemWatcher::directoryChanged, this, &Gamepads::devicesChanged);
    }
    if (m_devices) {
        // A folder that was missing may be there now.
        const QStringList watched = m_devices->directories();
        for (const QString &folder : std::as_const(m_deviceFolders))
            if (!watched.contains(folder) && QFileInfo(folder).isDir())
                m_devices->addPath(folder);
        if (m_devices->directories().isEmpty())
            delete std::exchange(m_devices, nullptr);
    }
    m_settleUntilMs = (m_clock ? *m_clock : monotonicClock()).nowMs() + DeviceSettleMs;
    poll();
}

void Gamepads::updatePolling()
{
    int every = 0;
    if (!m_pads.isEmpty())
        every = ActivePollMs;
    else if (!m_devices)
        every = IdlePollMs;
    else if ((m_clock ? *m_clock : monotonicClock()).nowMs() < m_settleUntilMs)
        every = SettlePollMs;
    if (every == 0)
        m_poll.stop();
    else if (!m_poll.isActive() || m_poll.interval() != every)
        m_poll.start(every);
}

Gamepads::~Gamepads()
{
    if (!m_open)
        return;
    const SdlApi *sdl = m_sdl->api();
    for (const Pad &pad : std::as_const(m_pads))
        sdl->SDL_GameControllerClose(static_cast<SDL_GameController *>(pad.controller));
    sdl->SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

bool Gamepads::open()
{
    if (m_open || m_failed)
        return m_open;
    const SdlApi *sdl = m_sdl->api();
    m_failed = true;
    if (!sdl)
        return false; // the library has said why
    if (sdl->SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
        qWarning().noquote() << "Murkhollow 2: gamepads cannot be used:" << sdl->SDL_GetError();
        return false;
    }
    m_failed = false;
    m_open = true;
    // The controllers already plugged in arrive as "added" events, at the
    // first poll.
    devicesChanged();
    return true;
}

int Gamepads::repeatIntervalMs() const
{
    qreal rate = 30; // Qt's own default, in repeats per second
    if (qobject_cast<QGuiApplication *>(QCoreApplication::instance())) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        rate = QGuiApplication::styleHints()->keyboardAutoRepeatRateF();
#else
        rate = QGuiApplication::styleHints()->keyboardAutoRepeatRate();
#endif
    }
    return std::max(10, int(1000 / std::max<qreal>(rate, 1)));
}

std::optional<Gamepads::Button> Gamepads::heldDirection() const
{
    const auto found = m_pads.constFind(m_lastActive);
    if (found == m_pads.cend())
        return std::nullopt;
    if (!found->dpadHeld.isEmpty())
        return found->dpadHeld.constLast();
    return found->stick;
}

void Gamepads::addPad(int deviceIndex)
{
    const SdlApi *sdl = m_sdl->api();
    if (!sdl->SDL_IsGameController(deviceIndex))
        return;
    SDL_GameController *controller = sdl->SDL_GameControllerOpen(deviceIndex);
    if (!controller)
        return;
    const int id = sdl->SDL_JoystickInstanceID(sdl->SDL_GameControllerGetJoystick(controller));
    if (m_pads.contains(id)) {
        sdl->SDL_GameControllerClose(controller); // opened twice: drop the second reference
        return;
    }
    Pad pad;
    pad.controller = controller;
    m_pads.insert(id, pad);
    emit countChanged(count());
}

void Gamepads::removePad(int instanceId)
{
    const auto found = m_pads.find(instanceId);
    if (found == m_pads.end())
        return;
    m_sdl->api()->SDL_GameControllerClose(static_cast<SDL_GameController *>(found->controller));
    m_pads.erase(found);
    emit countChanged(count());
}

void Gamepads::poll()
{
    // A press handler that runs an event loop of its own (a message box)
    // must not read the queue from inside this one.
    if (!m_open || m_polling)
        return;
    const SdlApi *sdl = m_sdl->api();
    m_polling = true;
    MonotonicClock &clock = m_clock ? *m_clock : monotonicClock();
    // After each event the held direction is looked at again, so a push and
    // release that both came while the game was busy (a blocking sound) still
    // give their press, in order.
    const auto directionMayHaveChanged = [this, &clock] {
        const std::optional<Button> now = heldDirection();
        if (now == m_held)
            return;
        m_held = now;
        if (now) {
            m_nextRepeatMs = clock.nowMs() + RepeatDelayMs;
            emit pressed(*now, false);
        }
    };
    SDL_Event event;
    while (sdl->SDL_PollEvent(&event)) {
        switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: addPad(event.cdevice.which); break;
        case SDL_CONTROLLERDEVICEREMOVED:
            removePad(event.cdevice.which);
            directionMayHaveChanged();
            break;
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto pad = m_pads.find(event.cbutton.which);
            if (pad == m_pads.end())
                break;
            const bool down = event.type == SDL_CONTROLLERBUTTONDOWN;
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_START) {
                if (down)
                    emit pressed(Button::Start, false); // never repeated: a held Start is one pause
                break;
            }
            if (event.cbutton.button == SDL_CONTROLLER_BUTTON_A) {
                if (down)
                    emit pressed(Button::South, false); // the bottom face button: A, or Cross
                break;
            }
            const std::optional<Button> direction = dpadButton(event.cbutton.button);
            if (!direction)
                break;
            pad->dpadHeld.removeAll(*direction);
            if (down)
                pad->dpadHeld.append(*direction);
            m_lastActive = event.cbutton.which;
            directionMayHaveChanged();
            break;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const auto pad = m_pads.find(event.caxis.which);
            if (pad == m_pads.end())
                break;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX)
                pad->stickX = event.caxis.value;
            else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                pad->stickY = event.caxis.value;
            else
                break;
            const std::optional<Button> stick = stickDirection(pad->stickX, pad->stickY, pad->stick);
            if (stick == pad->stick)
                break; // a stick at rest or held steady does not take over from another pad
            pad->stick = stick;
            m_lastActive = event.caxis.which;
            directionMayHaveChanged();
            break;
        }
        default: break;
        }
    }

    // A held direction repeats; after a stall (a blocking sound) it picks up
    // again without making up the repeats it missed.
    const qint64 now = clock.nowMs();
    if (m_held && now >= m_nextRepeatMs) {
        const qint64 interval = repeatIntervalMs();
        m_nextRepeatMs = std::max(m_nextRepeatMs + interval, now + interval / 2);
        emit pressed(*m_held, true);
    }
    m_polling = false;
    updatePolling();
}
