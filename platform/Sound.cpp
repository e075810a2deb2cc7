// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sound.h"

#include "platform/BlockingHold.h"
#include "platform/Clock.h"
#include "platform/SdlLibrary.h"
#include "platform/Signals.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTimer>
#include <QtEndian>
#include <algorithm>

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
            if (tag != 1 || (out.bitsPerSample != 8 && out.bitsPerSample != 16) || out.channels < 1 || out.channels > 2
                || out.sampleRate < 1000 || out.sampleRate > 192000)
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

void SoundPlayer::setOutput(SoundOutput output)
{
    if (output == m_output)
        return;
    m_output = output;
    if (&soundPlayer() == this)
        emit soundStatus().outputChanged(output);
}

SoundStatus &soundStatus()
{
    static SoundStatus status;
    return status;
}

void setSoundPlayer(SoundPlayer *player)
{
    g_player = player;
}

namespace {
bool g_muted = false;
int g_volume = 100;

// Scales signed 16-bit samples in the machine's order by percent / 100.
QByteArray scaled(const QByteArray &samples, int percent)
{
    QByteArray out(samples.size(), Qt::Uninitialized);
    const auto *from = reinterpret_cast<const qint16 *>(samples.constData());
    auto *to = reinterpret_cast<qint16 *>(out.data());
    for (qsizetype i = 0, n = samples.size() / 2; i < n; ++i)
        to[i] = qint16(int(from[i]) * percent / 100);
    return out;
}
} // namespace

void setSoundVolume(int percent)
{
    g_volume = std::clamp(percent, 0, 100);
}

int soundVolume()
{
    return g_volume;
}

SoundOutput soundOutput()
{
    return soundPlayer().output();
}

SoundOutput probeSoundOutput()
{
    SoundPlayer &player = soundPlayer();
    player.probe();
    return player.output();
}

void setSoundMuted(bool muted)
{
    g_muted = muted;
}

bool soundMuted()
{
    return g_muted;
}

void PlaySoundFile(const QString &path, unsigned flags)
{
    if (!g_muted)
        soundPlayer().play(path, flags);
}

SoundFileProblem readSoundFile(const QString &path, WavData &out, QString &why)
{
    const QFileInfo info(path);
    if (path.isEmpty() || !info.exists())
        return SoundFileProblem::Missing;
    // A folder, FIFO or device under a sound's name would block or never end.
    if (!info.isFile()) {
        why = QStringLiteral("not a regular file");
        return SoundFileProblem::Refused;
    }
    if (info.size() == 0) {
        why = QStringLiteral("the file is empty");
        return SoundFileProblem::Refused;
    }
    if (info.size() > MaxSoundFileBytes) {
        why = QStringLiteral("%1 MB is more than the 4 MB a sound may take").arg(info.size() / 1e6, 0, 'f', 1);
        return SoundFileProblem::Refused;
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        why = QStringLiteral("it cannot be read (%1)").arg(file.errorString());
        return SoundFileProblem::Refused;
    }
    // Bounded even when the file grew since it was measured.
    const QByteArray bytes = file.read(MaxSoundFileBytes + 1);
    if (bytes.size() > MaxSoundFileBytes) {
        why = QStringLiteral("it is more than the 4 MB a sound may take");
        return SoundFileProblem::Refused;
    }
    if (!parseWav(bytes, out)) {
        why = QStringLiteral("not an uncompressed 8- or 16-bit wave file, or cut short");
        return SoundFileProblem::Refused;
    }
    if (out.seconds() > MaxSoundSeconds) {
        why = QStringLiteral("%1 seconds is longer than the 10 a sound may last").arg(out.seconds(), 0, 'f', 1);
        out = WavData();
        return SoundFileProblem::Refused;
    }
    return SoundFileProblem::None;
}

SdlSoundPlayer::SdlSoundPlayer(std::function<void()> beep, SdlLibrary *sdl, MonotonicClock *clock)
    : SoundPlayer(SoundOutput::NotTried), m_beep(std::move(beep)), m_sdl(sdl ? sdl : &SdlLibrary::instance()),
      m_clock(clock)
{
}

MonotonicClock &SdlSoundPlayer::clock() const
{
    return m_clock ? *m_clock : monotonicClock();
}

SdlSoundPlayer::~SdlSoundPlayer()
{
    closeDevice();
}

SdlSoundPlayer::Clip &SdlSoundPlayer::clip(const QString &path)
{
    const auto found = m_clips.find(path);
    if (found != m_clips.end())
        return *found;
    Clip clip;
    QString why;
    const SoundFileProblem problem = readSoundFile(path, clip.wav, why);
    clip.playable = problem == SoundFileProblem::None;
    if (problem == SoundFileProblem::Refused)
        qWarning().noquote() << QStringLiteral(
                                    "Murkhollow 2: the sound %1 is refused: %2; it plays as a missing sound.")
                                    .arg(QDir::toNativeSeparators(path), why);
    return *m_clips.insert(path, std::move(clip));
}

bool SdlSoundPlayer::ensureDevice()
{
    if (m_device != 0) {
        if (!deviceLost())
            return true;
        // Unplugged, or its sound server gone: SDL feeds a lost device silence
        // at its rate, so the queue still drains, but nothing is heard. The
        // desktop may have another device to offer now (the speakers after a
        // headset): one try at it.
        qInfo("The sound device stopped; looking for another.");
        closeDevice();
        m_gaveUp = false;
    }
    return !m_gaveUp && openDevice();
}

bool SdlSoundPlayer::openDevice()
{
    // Once a device has played, a failure to open one is a loss; before, there is none.
    const SoundOutput failed = m_everOpened ? SoundOutput::DeviceLost : SoundOutput::NoDevice;
    m_gaveUp = true;
    if (!soundOutputLikely()) {
        qInfo("No sound device found; the game plays without sound.");
        setOutput(failed);
        return false;
    }
    const SdlApi *sdl = m_sdl->api();
    if (!sdl) {
        setOutput(SoundOutput::NoLibrary);
        return false; // the library has said why
    }
    if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        qInfo().noquote() << "No sound: " << sdl->SDL_GetError();
        setOutput(failed);
        return false;
    }
    SDL_AudioSpec want{};
    want.freq = 22050;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 512; // about 23 ms: a step sound follows its key press closely
    int changes = SDL_AUDIO_ALLOW_FREQUENCY_CHANGE;
    if (m_everOpened) {
        // The clips are kept converted to the first device's format; SDL
        // converts for another device itself.
        want.freq = m_rate;
        want.format = m_format;
        want.channels = Uint8(m_channels);
        changes = 0;
    }
    SDL_AudioSpec have{};
    m_device = sdl->SDL_OpenAudioDevice(nullptr, 0, &want, &have, changes);
    if (m_device == 0) {
        qInfo().noquote() << "No sound device: " << sdl->SDL_GetError();
        sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        setOutput(failed);
        return false;
    }
    m_gaveUp = false;
    m_everOpened = true;
    m_rate = have.freq;
    m_channels = have.channels;
    m_format = have.format;
    m_silentFromMs = clock().nowMs();
    setOutput(SoundOutput::Ready);
    return true;
}

void SdlSoundPlayer::closeDevice()
{
    if (m_device == 0)
        return;
    const SdlApi *sdl = m_sdl->api();
    sdl->SDL_CloseAudioDevice(m_device);
    // The audio side goes too: some drivers keep threads of their own while
    // it is up (ALSA's looks for new cards ten times a second).
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    m_device = 0;
    if (m_closeTimer)
        m_closeTimer->stop();
}

bool SdlSoundPlayer::deviceLost() const
{
    // An open device is paused or playing; SDL calls it stopped once it has
    // given up on it.
    return m_sdl->api()->SDL_GetAudioDeviceStatus(m_device) == SDL_AUDIO_STOPPED;
}

qint64 SdlSoundPlayer::queuedMs() const
{
    const qint64 bytesPerSecond = qint64(m_rate) * m_channels * (SDL_AUDIO_BITSIZE(m_format) / 8);
    if (m_device == 0 || bytesPerSecond <= 0)
        return 0;
    return qint64(m_sdl->api()->SDL_GetQueuedAudioSize(m_device)) * 1000 / bytesPerSecond;
}

void SdlSoundPlayer::closeIfSilent()
{
    if (m_device == 0)
        return;
    const qint64 now = clock().nowMs();
    // A device that plays slower than its rate, or started late, may still
    // have some to play.
    if (const qint64 left = queuedMs(); left > 0)
        m_silentFromMs = std::max(m_silentFromMs, now + left);
    if (now >= closesAtMs())
        closeDevice();
    else
        scheduleClose();
}

void SdlSoundPlayer::scheduleClose()
{
    if (m_device == 0 || !QCoreApplication::instance())
        return;
    if (!m_closeTimer) {
        m_closeTimer = std::make_unique<QTimer>();
        m_closeTimer->setSingleShot(true);
        QObject::connect(m_closeTimer.get(), &QTimer::timeout, [this] { closeIfSilent(); });
    }
    const qint64 dueInMs = std::clamp<qint64>(closesAtMs() - clock().nowMs(), 0, CloseAfterSilenceMs * 2);
    m_closeTimer->start(int(dueInMs));
}

void SdlSoundPlayer::probe()
{
    if (m_device == 0)
        m_gaveUp = false; // a device may have come since the last try
    if (ensureDevice())
        scheduleClose();
}

bool SdlSoundPlayer::convert(Clip &clip)
{
    if (clip.converted)
        return !clip.output.isEmpty();
    clip.converted = true;
    const SdlApi *sdl = m_sdl->api();
    const WavData &wav = clip.wav;
    SDL_AudioCVT cvt;
    const SDL_AudioFormat from = wav.bitsPerSample == 8 ? AUDIO_U8 : AUDIO_S16LSB;
    if (sdl->SDL_BuildAudioCVT(&cvt, from, Uint8(wav.channels), wav.sampleRate, m_format, Uint8(m_channels), m_rate)
        < 0)
        return false;
    QByteArray buffer(wav.samples.size() * qsizetype(std::max(cvt.len_mult, 1)), Qt::Uninitialized);
    std::copy(wav.samples.begin(), wav.samples.end(), buffer.begin());
    cvt.buf = reinterpret_cast<Uint8 *>(buffer.data());
    cvt.len = int(wav.samples.size());
    if (cvt.needed && sdl->SDL_ConvertAudio(&cvt) != 0)
        return false;
    buffer.truncate(cvt.needed ? cvt.len_cvt : cvt.len);
    clip.output = buffer;
    clip.wav.samples.clear(); // only the converted copy is played from now on
    return !clip.output.isEmpty();
}

void SdlSoundPlayer::play(const QString &path, unsigned flags)
{
    const bool sync = !(flags & SoundAsync);
    const bool beepOnFailure = !(flags & SoundSyncNoDefault);
    // After SIGTERM and the like nothing more is held for.
    if (sync && QuitSignals::received())
        return;
    Clip &sound = clip(path);
    if (!ensureDevice()) {
        if (!sound.playable && beepOnFailure && m_beep)
            m_beep();
        return;
    }
    const SdlApi *sdl = m_sdl->api();
    // Starting a sound stops the one still playing, whether or not the new one
    // can be played.
    sdl->SDL_ClearQueuedAudio(m_device);
    const qint64 now = clock().nowMs();
    m_silentFromMs = now;
    if (!sound.playable || !convert(sound)) {
        if (beepOnFailure && m_beep)
            m_beep();
        scheduleClose();
        return;
    }
    const int volume = soundVolume();
    if (volume < 100 && m_format == AUDIO_S16SYS) {
        const QByteArray quieter = scaled(sound.output, volume);
        sdl->SDL_QueueAudio(m_device, quieter.constData(), Uint32(quieter.size()));
    } else {
        sdl->SDL_QueueAudio(m_device, sound.output.constData(), Uint32(sound.output.size()));
    }
    sdl->SDL_PauseAudioDevice(m_device, 0);
    const int frameBytes = std::max(1, m_channels * (SDL_AUDIO_BITSIZE(m_format) / 8));
    const qint64 lengthMs = qint64(sound.output.size() / frameBytes) * 1000 / std::max(1, m_rate);
    m_silentFromMs = now + lengthMs;
    if (sync)
        holdUntilPlayed(lengthMs);
    scheduleClose();
}

void SdlSoundPlayer::holdUntilPlayed(qint64 lengthMs)
{
    // Hold the caller until the queue has drained, but never longer than the
    // sound's own length plus a little slack for the device's buffer (a stalled
    // device must not freeze the game), nor longer than MaxHoldMs. The windows
    // keep painting meanwhile while nothing acts (BlockingHold): they are
    // looked after every HoldStepMs, and the thread sleeps in between. A quit
    // signal ends the wait and the sound within that step.
    const SdlApi *sdl = m_sdl->api();
    MonotonicClock &time = clock();
    BlockingHold hold;
    const qint64 deadline = time.nowMs() + std::min<qint64>(lengthMs + 150, MaxHoldMs);
    while (sdl->SDL_GetQueuedAudioSize(m_device) > 0 && time.nowMs() < deadline) {
        if (QuitSignals::received()) {
            sdl->SDL_ClearQueuedAudio(m_device);
            return;
        }
        hold.sleep(time, std::clamp<qint64>(queuedMs(), 1, std::min<qint64>(HoldStepMs, deadline - time.nowMs())));
    }
    // The last samples are still in the device's buffer when the queue is empty.
    const qint64 tail = std::min<qint64>(50, deadline - time.nowMs());
    if (tail > 0 && !QuitSignals::received())
        hold.sleep(time, tail);
}
