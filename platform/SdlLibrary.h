// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLibrary>
#include <QString>
#include <SDL.h>

// SDL2, loaded when the first sound plays or the first level starts instead of
// at process start: the library and the thirty-odd libraries it pulls in cost
// start-up time and memory, and most of a session's first second needs none of
// them. Only the functions below are used; each is resolved by name.
//
// Right after loading, SDL is told to leave SIGINT and SIGTERM alone (by
// default its first init turns them into events nobody here reads, and the
// program could then not be stopped); the program's own handlers are in
// platform/Signals.
struct SdlApi {
#define MURK_SDL_FUNCTIONS(X)                                                                                          \
    X(SDL_SetHint)                                                                                                     \
    X(SDL_GetError)                                                                                                    \
    X(SDL_InitSubSystem)                                                                                               \
    X(SDL_QuitSubSystem)                                                                                               \
    X(SDL_WasInit)                                                                                                     \
    X(SDL_OpenAudioDevice)                                                                                             \
    X(SDL_CloseAudioDevice)                                                                                            \
    X(SDL_PauseAudioDevice)                                                                                            \
    X(SDL_GetAudioDeviceStatus)                                                                                        \
    X(SDL_QueueAudio)                                                                                                  \
    X(SDL_ClearQueuedAudio)                                                                                            \
    X(SDL_GetQueuedAudioSize)                                                                                          \
    X(SDL_BuildAudioCVT)                                                                                               \
    X(SDL_ConvertAudio)                                                                                                \
    X(SDL_PollEvent)                                                                                                   \
    X(SDL_NumJoysticks)                                                                                                \
    X(SDL_IsGameController)                                                                                            \
    X(SDL_GameControllerOpen)                                                                                          \
    X(SDL_GameControllerClose)                                                                                         \
    X(SDL_GameControllerGetJoystick)                                                                                   \
    X(SDL_JoystickInstanceID)
#define MURK_SDL_MEMBER(name) decltype(&::name) name = nullptr;
    MURK_SDL_FUNCTIONS(MURK_SDL_MEMBER)
#undef MURK_SDL_MEMBER
};

class SdlLibrary {
public:
    // The program's SDL: libSDL2-2.0.so.0 on Linux, SDL2.dll on Windows.
    static SdlLibrary &instance();

    // A library by its base name and major version, as QLibrary takes them
    // (tests pass a name that does not exist).
    SdlLibrary(const QString &name, int version);
    // A stand-in that is "loaded" from the start with these functions: tests
    // put their own device, queue or controller behind the player and the
    // gamepads. Functions left null must not be called.
    explicit SdlLibrary(const SdlApi &functions);
    SdlLibrary(const SdlLibrary &) = delete;
    SdlLibrary &operator=(const SdlLibrary &) = delete;

    // The resolved functions, loading the library on the first call; nullptr
    // when it cannot be loaded or lacks a function, which is said once on
    // stderr: the game then runs without sound and gamepads.
    const SdlApi *api();
    // Whether the library is loaded now, without trying to load it.
    bool loaded() const { return m_state == State::Loaded; }

private:
    enum class State { NotTried, Loaded, Failed };
    QLibrary m_library;
    SdlApi m_api;
    State m_state = State::NotTried;
};
