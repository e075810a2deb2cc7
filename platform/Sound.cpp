#include "platform/Sound.h"

#include "platform/FileStore.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QtEndian>
#include <SDL.h>
#include <algorithm>
#include <vector>

namespace {
SoundPlayer *g_player = nullptr;

SdlSoundPlayer &sdlPlayer()
{
    static SdlSoundPlayer player;
    return player;
}

// Whether a sound server or card is there to open. Asking ALSA when there is
// none makes alsa-lib print a screenful of errors; a server or CI machine has
// neither, and the game then plays silently after one line on stderr.
bool soundOutputLikely()
{
#if defined(Q_OS_LINUX)
    if (qEnvironmentVariableIsSet("SDL_AUDIODRIVER") || qEnvironmentVariableIsSet("PULSE_SERVER"))
        return true;
    const QString runtime = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (!runtime.isEmpty()
        && (QFileInfo::exists(runtime + QStringLiteral("/pulse/native"))
            || QFileInfo::exists(runtime + QStringLiteral("/pipewire-0"))))
        return true;
    return QFileInfo::exists(QStringLiteral("/dev/snd/controlC0"));
#else
    return true;
#endif
}

quint32 le32(const char *p)
{
    return qFromLittleEndian<quint32>(p);
}
quint16 le16(const char *p)
{
    return qFromLittleEndian<quint16>(p);
}
} // namespace

double WavData::seconds() const
{
    const int frameBytes = channels * bitsPerSample / 8;
    if (sampleRate <= 0 || frameBytes <= 0)
        return 0.0;
    return double(samples.size() / frameBytes) / sampleRate;
}

bool parseWav(const QByteArray &bytes, WavData &out)
{
    const char *data = bytes.constData();
    const qsizetype size = bytes.size();
    if (size < 12 || memcmp(data, "RIFF", 4) != 0 || memcmp(data + 8, "WAVE", 4) != 0)
        return false;
    bool haveFormat = false;
    qsizetype pos = 12;
    while (pos + 8 <= size) {
        const char *chunk = data + pos;
        const quint32 length = le32(chunk + 4);
        const qsizetype body = pos + 8;
        if (length > quint32(size - body))
            return false; // a chunk that runs past the end: truncated file
        if (memcmp(chunk, "fmt ", 4) == 0) {
            if (length < 16)
                return false;
            const quint16 tag = le16(data + body);
            out.channels = le16(data + body + 2);
            out.sampleRate = int(le32(data + body + 4));
            out.bitsPerSample = le16(data + body + 14);
            if (tag != 1 || (out.bitsPerSample != 8 && out.bitsPerSample != 16) || out.channels < 1
                || out.channels > 2 || out.sampleRate < 1000 || out.sampleRate > 192000)
                return false;
            haveFormat = true;
        } else if (memcmp(chunk, "data", 4) == 0) {
            if (!haveFormat)
                return false;
            const int frameBytes = out.channels * out.bitsPerSample / 8;
            out.samples = bytes.mid(body, qsizetype(length) - qsizetype(length) % frameBytes);
            return true;
        }
        pos = body + length + (length & 1); // chunks are padded to even sizes
    }
    return false;
}

SoundPlayer &soundPlayer()
{
    return g_player ? *g_player : sdlPlayer();
}

void setSoundPlayer(SoundPlayer *player)
{
    g_player = player;
}

void PlaySoundFile(const QString &path, unsigned flags)
{
    soundPlayer().play(path, flags);
}

SdlSoundPlayer::SdlSoundPlayer(std::function<void()> beep) : m_beep(std::move(beep)) {}

SdlSoundPlayer::~SdlSoundPlayer()
{
    if (m_device != 0) {
        SDL_CloseAudioDevice(m_device);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
}

bool SdlSoundPlayer::ensureDevice()
{
    if (m_tried)
        return m_device != 0;
    m_tried = true;
    if (!soundOutputLikely()) {
        qInfo("No sound device found; the game plays without sound.");
        return false;
    }
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qInfo().noquote() << "No sound: " << SDL_GetError();
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512; // about 23 ms: a step sound follows its key press closely
    SDL_AudioSpec have{};
    m_device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (m_device == 0) {
        qInfo().noquote() << "No sound device: " << SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    m_rate = have.freq;
    m_channels = have.channels;
    m_format = have.format;
    return true;
}

void SdlSoundPlayer::play(const QString &path, unsigned flags)
{
    const bool sync = !(flags & SoundAsync);
    WavData wav;
    const auto bytes = fileStore().readAll(path);
    const bool playable = bytes && parseWav(*bytes, wav);
    if (!ensureDevice()) {
        if (!playable && !(flags & SoundSyncNoDefault) && m_beep)
            m_beep();
        return;
    }
    // Starting a sound stops the one still playing, whether or not the new one
    // can be played.
    SDL_ClearQueuedAudio(m_device);
    if (!playable) {
        if (!(flags & SoundSyncNoDefault) && m_beep)
            m_beep();
        return;
    }

    SDL_AudioCVT cvt;
    const SDL_AudioFormat from = wav.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (SDL_BuildAudioCVT(&cvt, from, Uint8(wav.channels), wav.sampleRate, m_format, Uint8(m_channels), m_rate) < 0)
        return;
    std::vector<Uint8> buffer(size_t(wav.samples.size()) * size_t(std::max(cvt.len_mult, 1)));
    std::copy(wav.samples.begin(), wav.samples.end(), buffer.begin());
    cvt.buf = buffer.data();
    cvt.len = int(wav.samples.size());
    if (cvt.needed && SDL_ConvertAudio(&cvt) != 0)
        return;
    const int length = cvt.needed ? cvt.len_cvt : cvt.len;
    SDL_QueueAudio(m_device, buffer.data(), Uint32(length));
    SDL_PauseAudioDevice(m_device, 0);
    if (!sync)
        return;

    // Hold the caller until the queue has drained, but never longer than the
    // file's own length plus a little slack for the device's buffer: a stalled
    // device must not freeze the game.
    const qint64 limitMs = qint64(wav.seconds() * 1000.0) + 150;
    QElapsedTimer clock;
    clock.start();
    while (SDL_GetQueuedAudioSize(m_device) > 0 && clock.elapsed() < limitMs)
        SDL_Delay(5);
    const qint64 tail = std::min<qint64>(50, limitMs - clock.elapsed());
    if (tail > 0)
        SDL_Delay(Uint32(tail));
}
