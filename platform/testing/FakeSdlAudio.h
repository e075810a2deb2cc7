// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/Clock.h"
#include "platform/SdlLibrary.h"

#include <QStringList>

// An audio device behind SDL's function table, for the sound player's tests:
// it "plays" its queue at `bytesPerSecond` as a MonotonicClock moves on (or
// never, when stalled), and logs what the player asks of it. One at a time:
// SDL's functions are plain C pointers, so they find the device through
// `current`. Only 16-bit mono 22050 Hz files are played unconverted, as the
// device is opened with just that format.
class FakeSdlAudio {
public:
    explicit FakeSdlAudio(MonotonicClock &clock) : m_clock(clock), m_library(functions()) { current() = this; }
    ~FakeSdlAudio() { current() = nullptr; }
    FakeSdlAudio(const FakeSdlAudio &) = delete;
    FakeSdlAudio &operator=(const FakeSdlAudio &) = delete;

    SdlLibrary &library() { return m_library; }
    // What is left to play now, in bytes.
    qint64 queued() const
    {
        if (stalled)
            return m_bytes;
        const qint64 played = (m_clock.nowMs() - m_queuedAtMs) * bytesPerSecond / 1000;
        return std::max<qint64>(0, m_bytes - played);
    }

    bool stalled = false;
    // Unplugged: SDL calls the device stopped, and plays its queue out to
    // nobody at the usual rate.
    bool lost = false;
    // No device can be opened now.
    bool openFails = false;
    qint64 bytesPerSecond = 22050 * 2;
    // "open" (or "open failed"), "clear", "queue <bytes>", "play", "close", in order.
    QStringList log;
    // Whether SDL's audio side is up (initialised and not quit since).
    bool audioUp() const { return m_audioUp; }
    // The samples of the last queue call.
    QByteArray lastQueued;

private:
    static FakeSdlAudio *&current()
    {
        static FakeSdlAudio *device = nullptr;
        return device;
    }
    static SdlApi functions()
    {
        SdlApi api;
        api.SDL_GetError = [] { return ""; };
        api.SDL_InitSubSystem = [](Uint32 flags) {
            if (flags & SDL_INIT_AUDIO)
                current()->m_audioUp = true;
            return 0;
        };
        api.SDL_QuitSubSystem = [](Uint32 flags) {
            if (flags & SDL_INIT_AUDIO)
                current()->m_audioUp = false;
        };
        api.SDL_WasInit = [](Uint32 flags) { return flags; };
        api.SDL_OpenAudioDevice = [](const char *, int, const SDL_AudioSpec *want, SDL_AudioSpec *have, int) {
            FakeSdlAudio *self = current();
            if (self->openFails) {
                self->log << QStringLiteral("open failed");
                return SDL_AudioDeviceID(0);
            }
            *have = *want;
            self->log << QStringLiteral("open");
            self->lost = false;
            self->m_playing = false;
            self->m_bytes = 0;
            return SDL_AudioDeviceID(2);
        };
        api.SDL_CloseAudioDevice = [](SDL_AudioDeviceID) { current()->log << QStringLiteral("close"); };
        api.SDL_PauseAudioDevice = [](SDL_AudioDeviceID, int paused) {
            current()->m_playing = !paused;
            if (!paused)
                current()->log << QStringLiteral("play");
        };
        api.SDL_GetAudioDeviceStatus = [](SDL_AudioDeviceID) {
            const FakeSdlAudio *self = current();
            return self->lost ? SDL_AUDIO_STOPPED : self->m_playing ? SDL_AUDIO_PLAYING : SDL_AUDIO_PAUSED;
        };
        api.SDL_QueueAudio = [](SDL_AudioDeviceID, const void *data, Uint32 length) {
            FakeSdlAudio *self = current();
            self->lastQueued = QByteArray(static_cast<const char *>(data), qsizetype(length));
            self->m_bytes = self->queued() + length;
            self->m_queuedAtMs = self->m_clock.nowMs();
            self->log << QStringLiteral("queue %1").arg(length);
            return 0;
        };
        api.SDL_ClearQueuedAudio = [](SDL_AudioDeviceID) {
            current()->m_bytes = 0;
            current()->log << QStringLiteral("clear");
        };
        api.SDL_GetQueuedAudioSize = [](SDL_AudioDeviceID) { return Uint32(current()->queued()); };
        api.SDL_BuildAudioCVT = [](SDL_AudioCVT *cvt, SDL_AudioFormat from, Uint8 fromChannels, int fromRate,
                                   SDL_AudioFormat to, Uint8 toChannels, int toRate) {
            *cvt = SDL_AudioCVT{};
            cvt->len_mult = 1;
            cvt->needed = from != to || fromChannels != toChannels || fromRate != toRate;
            return cvt->needed ? -1 : 0; // no converter here
        };
        api.SDL_ConvertAudio = [](SDL_AudioCVT *) { return -1; };
        return api;
    }

    MonotonicClock &m_clock;
    SdlLibrary m_library;
    qint64 m_bytes = 0;
    qint64 m_queuedAtMs = 0;
    bool m_audioUp = false;
    bool m_playing = false;
};
