// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

// The two ways the game plays a wave file.
enum SoundFlags : unsigned {
    // Starts the sound and returns at once; a file that cannot be played gives
    // the desktop's default sound instead.
    SoundAsync = 1,
    // Plays to the end before returning, holding the caller's thread; a file
    // that cannot be played gives nothing.
    SoundSyncNoDefault = 2,
};

// Whether a sound player can make sounds heard.
enum class SoundOutput {
    NotTried,   // no sound was asked for yet
    Ready,      // sounds are heard: a device opened (it is closed while all is silent and opened again to play)
    NoLibrary,  // the SDL library cannot be loaded
    NoDevice,   // no sound device could be opened
    DeviceLost, // the device stopped while playing, or could not be opened again: silent until a probe finds one
};

// Plays one sound at a time: starting a sound stops the one still playing.
class SoundPlayer {
public:
    // A player that needs no device (a test's recorder) takes every sound, as
    // a working device would: Ready from the start.
    explicit SoundPlayer(SoundOutput initial = SoundOutput::Ready) : m_output(initial) {}
    virtual ~SoundPlayer() = default;
    virtual void play(const QString &path, unsigned flags) = 0;
    // Finds out now whether sounds can be heard, trying a device again after
    // one was missing or lost; output() then says. Players that need no
    // device do nothing.
    virtual void probe() {}
    SoundOutput output() const { return m_output; }

protected:
    // Keeps the player's output; a change of the current player's is told
    // through soundStatus().
    void setOutput(SoundOutput output);

private:
    SoundOutput m_output;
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

// The current player's output.
SoundOutput soundOutput();
// Tries the current player's output now (SoundPlayer::probe) and returns it.
SoundOutput probeSoundOutput();
// Whether the output is one in which nothing can be heard, whatever is played.
constexpr bool soundSilent(SoundOutput output)
{
    return output == SoundOutput::NoLibrary || output == SoundOutput::NoDevice || output == SoundOutput::DeviceLost;
}

// Tells of a change of soundOutput(), on the thread that played the sound or
// probed (the windows' thread): the windows and the settings say what it
// means for the player.
class SoundStatus : public QObject {
    Q_OBJECT
signals:
    void outputChanged(SoundOutput output);
};
SoundStatus &soundStatus();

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
class QTimer;

// Plays through SDL2's audio thread. Each file is read and decoded once, at
// its first play, and played from memory after that; a refused file is named
// once on stderr and from then on plays as a missing one. With no audio device
// (a server, CI) or no SDL library it plays nothing, never waits and says so
// once on stderr.
//
// SDL's audio thread wakes for every buffer it hands the device, silence or
// not, so the device (and SDL's audio side with its driver's threads) is
// closed after CloseAfterSilenceMs without a sound and opened again for the
// next one. A device that stops while open (unplugged, its server gone) is
// given up; the next sound tries once to open the default device again.
class SdlSoundPlayer : public SoundPlayer {
public:
    // The longest a blocking sound holds the caller, in milliseconds: a user's
    // long file must not freeze the game; the rest of it plays on behind.
    static constexpr int MaxHoldMs = 3000;
    // How long the device stays open after the last sound has ended, in ms:
    // steps a moment apart keep it open, so only the first sound after a
    // quiet spell waits for the device to open.
    static constexpr int CloseAfterSilenceMs = 2000;
    // How often a blocking sound's hold looks after the windows and for a
    // quit signal, in ms; the thread sleeps in between. A window uncovered
    // meanwhile is painted again within it.
    static constexpr int HoldStepMs = 50;

    // beep: the desktop's default sound, used when an asynchronous file fails.
    // sdl: the library to play through; nullptr means the program's own.
    // clock: what a blocking sound's hold and the silence are measured and
    // waited on; nullptr means the program's clock at the time of each play.
    explicit SdlSoundPlayer(std::function<void()> beep = {}, SdlLibrary *sdl = nullptr,
                            MonotonicClock *clock = nullptr);
    ~SdlSoundPlayer() override;
    SdlSoundPlayer(const SdlSoundPlayer &) = delete;
    SdlSoundPlayer &operator=(const SdlSoundPlayer &) = delete;
    void play(const QString &path, unsigned flags) override;
    void probe() override;
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

    bool deviceOpen() const { return m_device != 0; }
    // The clock's time at which the open device closes if no sound comes
    // first; -1 while none is open.
    qint64 closesAtMs() const { return m_device != 0 ? m_silentFromMs + CloseAfterSilenceMs : -1; }
    // Closes the device when it has been silent for CloseAfterSilenceMs by
    // the clock, else looks again when that is due. A timer of the player
    // calls it (with an application object); tests call it themselves.
    void closeIfSilent();
    // What the open device still has queued to play, in ms; 0 when closed.
    qint64 queuedMs() const;

private:
    struct Clip {
        bool playable = false;
        WavData wav;
        QByteArray output; // the samples in the device's format, once converted
        bool converted = false;
    };
    Clip &clip(const QString &path);
    // An open device to play on, or false (output() says why).
    bool ensureDevice();
    bool openDevice();
    void closeDevice();
    bool deviceLost() const;
    void scheduleClose();
    bool convert(Clip &clip);
    void holdUntilPlayed(qint64 lengthMs);
    MonotonicClock &clock() const;
    std::function<void()> m_beep;
    SdlLibrary *m_sdl;
    MonotonicClock *m_clock;
    QHash<QString, Clip> m_clips;
    unsigned m_device = 0;
    bool m_gaveUp = false;     // no device to be had: no more tries until a probe
    bool m_everOpened = false; // a device was open once: a failure now is a loss
    int m_rate = 0;
    int m_channels = 0;
    unsigned short m_format = 0;
    qint64 m_silentFromMs = 0; // when what was queued last has played out, on the clock
    std::unique_ptr<QTimer> m_closeTimer;
};
