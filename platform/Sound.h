#pragma once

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

// Plays through SDL2's audio thread. With no audio device (a server, CI) it
// plays nothing, never waits and says so once on stderr.
class SdlSoundPlayer : public SoundPlayer {
public:
    // beep: the desktop's default sound, used when an asynchronous file fails.
    explicit SdlSoundPlayer(std::function<void()> beep = {});
    ~SdlSoundPlayer() override;
    void play(const QString &path, unsigned flags) override;
    void setBeep(std::function<void()> beep) { m_beep = std::move(beep); }

private:
    bool ensureDevice();
    std::function<void()> m_beep;
    unsigned m_device = 0;
    bool m_tried = false;
    int m_rate = 0;
    int m_channels = 0;
    unsigned short m_format = 0;
};
