// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <functional>

// The two ways the game plays a wave file.
enum SoundFlags : unsigned {
    // Starts the sound and returns at once; a file that cannot be played gives
    // the desktop's default sound instead.
    SoundAsync = 1,
    // Plays to the end before returning, holding the caller's thread; a file
    // that cannot be played gives nothing.
    SoundSyncNoDefault = 2,
};

// Plays one sound at a time: starting a sound stops the one still playing.
class SoundPlayer {
public:
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &path, unsigned flags) = 0;
};

// The current player; the program's own is the SDL one below.
SoundPlayer &soundPlayer();
void setSoundPlayer(SoundPlayer *player); // nullptr: back to the SDL player
void PlaySoundFile(const QString &path, unsigned flags);
// Muted, PlaySoundFile plays nothing and holds nothing, as for a missing file.
void setSoundMuted(bool muted);
bool soundMuted();
// How loud every sound plays, in per cent of its file's own level: 0 (heard
// as nothing, but played and held for as usual) to 100, the default. Values
// outside are taken as the nearest end.
void setSoundVolume(int percent);
int soundVolume();

// Whether the current player (soundPlayer()) can make sounds heard; any
// player but SDL's counts as Ready.
enum class SoundOutput {
    NotTried,  // no sound was asked for yet
    Ready,     // a device is open
    NoLibrary, // the SDL library cannot be loaded
    NoDevice,  // no sound device could be opened
};
SoundOutput soundOutput();

// Decoded PCM of a wave file: 8-bit unsigned or 16-bit signed little-endian.
struct WavData {
    int sampleRate = 0;
    int channels = 0;
    int bitsPerSample = 0;
    QByteArray samples;
    double seconds() const;
};
// Reads an uncompressed 8- or 16-bit PCM RIFF/WAVE file; anything else, a
// truncated file included, gives false.
bool parseWav(const QByteArray &bytes, WavData &out);

// Why a sound file cannot be played.
enum class SoundFileProblem {
    None,
    Missing, // no file at the path: skipped silently (a trimmed install may leave sounds out)
    Refused, // there, but not a short PCM wave file: said once on stderr
};
// Reads a sound file for playing from memory: at most MaxSoundFileBytes, a
// PCM wave of MaxSoundSeconds at most. Never blocks on a FIFO or device and
// never reads a big file. `why` gets the reason of a refusal in plain words.
constexpr qint64 MaxSoundFileBytes = 4 * 1024 * 1024;
constexpr double MaxSoundSeconds = 10.0;
SoundFileProblem readSoundFile(const QString &path, WavData &out, QString &why);

class MonotonicClock;
class SdlLibrary;

// Plays through SDL2's audio thread. Each file is read and decoded once, at
// its first play, and played from memory after that; a refused file is named
// once on stderr and from then on plays as a missing one. With no audio device
// (a server, CI) or no SDL library it plays nothing, never waits and says so
// once on stderr.
class SdlSoundPlayer : public SoundPlayer {
public:
    // The longest a blocking sound holds the caller, in milliseconds: a user's
    // long file must not freeze the game; the rest of it plays on behind.
    static constexpr int MaxHoldMs = 3000;

    // beep: the desktop's default sound, used when an asynchronous file fails.
    // sdl: the library to play through; nullptr means the program's own.
    // clock: what a blocking sound's hold is measured and waited on; nullptr
    // means the program's clock at the time of each play.
    explicit SdlSoundPlayer(std::function<void()> beep = {}, SdlLibrary *sdl = nullptr,
                            MonotonicClock *clock = nullptr);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer &) = delete;
    SdlSoundPlayer &operator=(const SdlSoundPlayer &) = delete;
    void play(const QString &path, unsigned flags) override;
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }
    SoundOutput output() const { return m_output; }

private:
    struct Clip {
        bool playable = false;
        WavData wav;
        QByteArray output; // the samples in the device's format, once converted
        bool converted = false;
    };
    Clip &clip(const QString &path);
    bool ensureDevice();
    bool convert(Clip &clip);
    void holdUntilPlayed(qint64 lengthMs);
    MonotonicClock &clock() const;
    std::function<void()> m_beep;
    SdlLibrary *m_sdl;
    MonotonicClock *m_clock;
    QHash<QString, Clip> m_clips;
    unsigned m_device = 0;
    bool m_tried = false;
    int m_rate = 0;
    int m_channels = 0;
    unsigned short m_format = 0;
    SoundOutput m_output = SoundOutput::NotTried;
};
