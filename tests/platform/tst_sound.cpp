// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sound.h"

#include "platform/SdlLibrary.h"
#include "platform/testing/FakeSdlAudio.h"
#include "platform/testing/RecordingSound.h"
#include "platform/testing/ScriptedClock.h"
#include "platform/testing/WaveFiles.h"

#include <QKeyEvent>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <SDL.h>
#if defined(Q_OS_LINUX)
#include <sys/stat.h>
#endif

namespace {
// Collects the warnings the player writes to stderr.
QStringList g_warnings;
void collectWarnings(QtMsgType type, const QMessageLogContext &, const QString &text)
{
    if (type == QtWarningMsg)
        g_warnings << text;
}

// A window that counts what reaches it.
class Watched : public QWidget {
public:
    int paints = 0;
    int resizes = 0;
    QList<int> keys;

protected:
    void paintEvent(QPaintEvent *) override { ++paints; }
    void resizeEvent(QResizeEvent *) override { ++resizes; }
    void keyPressEvent(QKeyEvent *event) override { keys << event->key(); }
};

// The most memory the process has held so far (Linux); 0 where unknown.
qint64 peakMemoryKiB()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmHWM:"))
            return line.mid(6).trimmed().split(' ').value(0).toLongLong();
    return 0;
}
} // namespace

class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // name: a file name in the test's folder, or a full path.
    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(QDir(dir.path()).filePath(name));
        f.open(QIODevice::WriteOnly);
        f.write(bytes);
        return f.fileName();
    }

private slots:
    // A device is opened only where one is likely; the dummy driver counts.
    void initTestCase() { qputenv("SDL_AUDIODRIVER", "dummy"); }

    void parsesOnlyPcmOf8Or16Bits_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ok");
        QTest::addColumn<int>("bits");
        QTest::newRow("16-bit") << makeWav(16, 0.1) << true << 16;
        QTest::newRow("8-bit") << makeWav(8, 0.1) << true << 8;
        QTest::newRow("24-bit") << makeWav(24, 0.1) << false << 0;
        QTest::newRow("ADPCM tag") << makeWav(16, 0.1, 22050, 2) << false << 0;
        QTest::newRow("data cut short") << makeWav(16, 0.1).left(500) << false << 0;
        QTest::newRow("not RIFF") << QByteArray("hello world, not a wave") << false << 0;
        QTest::newRow("empty") << QByteArray() << false << 0;
    }
    void parsesOnlyPcmOf8Or16Bits()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ok);
        WavData wav;
        QCOMPARE(parseWav(bytes, wav), ok);
        if (ok) {
            QTEST(wav.bitsPerSample, "bits");
            QCOMPARE(wav.channels, 1);
            QVERIFY(qAbs(wav.seconds() - 0.1) < 0.001);
        }
    }

    // The two ways of playing, on a device that plays by the scripted clock:
    // a blocking play waits until the clock has passed the sound's length (and
    // not much more), an asynchronous one does not wait at all. Each start
    // stops what is still playing.
    void synchronousHoldsAsynchronousReturns()
    {
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        int beeps = 0;
        SdlSoundPlayer player([&] { ++beeps; }, &device.library(), &clock);
        const QString second = write("second.wav", makeWav(16, 1.0));

        player.play(second, SoundAsync);
        QCOMPARE(clock.slept(), 0);
        QVERIFY(device.queued() > 0);
        player.play(second, SoundSyncNoDefault);
        QVERIFY2(clock.slept() >= 1000 && clock.slept() <= 1000 + 150, qPrintable(QString::number(clock.slept())));
        QCOMPARE(device.queued(), 0);
        QCOMPARE(device.log, QStringList({"open", "clear", "queue 44100", "play", "clear", "queue 44100", "play"}));
        QCOMPARE(beeps, 0);
    }

    // A device that stops taking samples holds the caller no longer than the
    // sound's length and a little slack; a long sound no longer than
    // MaxHoldMs, and the next sound cuts it off without waiting for its rest.
    void theHoldIsBounded_data()
    {
        QTest::addColumn<double>("seconds");
        QTest::addColumn<bool>("stalled");
        QTest::addColumn<qint64>("atLeastMs");
        QTest::addColumn<qint64>("atMostMs");
        QTest::newRow("stalled device") << 0.5 << true << qint64(500) << qint64(500 + 150);
        QTest::newRow("9 s sound") << 9.0 << false << qint64(SdlSoundPlayer::MaxHoldMs)
                                   << qint64(SdlSoundPlayer::MaxHoldMs + 5);
        QTest::newRow("9 s sound, stalled")
            << 9.0 << true << qint64(SdlSoundPlayer::MaxHoldMs) << qint64(SdlSoundPlayer::MaxHoldMs + 5);
    }
    void theHoldIsBounded()
    {
        QFETCH(double, seconds);
        QFETCH(bool, stalled);
        QFETCH(qint64, atLeastMs);
        QFETCH(qint64, atMostMs);
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        device.stalled = stalled;
        SdlSoundPlayer player({}, &device.library(), &clock);
        player.play(write("long.wav", makeWav(16, seconds)), SoundSyncNoDefault);
        const qint64 held = clock.slept();
        QVERIFY2(held >= atLeastMs && held <= atMostMs, qPrintable(QString::number(held)));
        QVERIFY(device.queued() > 0); // the rest plays on behind

        player.play(write("short.wav", makeWav(16, 0.2)), SoundAsync);
        QCOMPARE(clock.slept(), held);
        QCOMPARE(device.log.mid(device.log.size() - 3), QStringList({"clear", "queue 8820", "play"}));
        QCOMPARE(device.queued(), 8820);
    }

    // While a blocking sound holds the thread, the windows are repainted and
    // resized, but nothing acts: keys wait until the sound has ended and then
    // come in the order they were pressed, and no timer fires.
    void aBlockingSoundKeepsTheWindowsAlive()
    {
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        SdlSoundPlayer player({}, &device.library(), &clock);
        Watched window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        int ticks = 0;
        QTimer tick; // due at every turn of the event loop
        tick.setInterval(0);
        connect(&tick, &QTimer::timeout, this, [&] { ++ticks; });
        tick.start();

        struct Seen {
            int paints = -1, resizes = -1, keys = -1, ticks = -1;
        } atStart, during;
        const auto look = [&] { return Seen{window.paints, window.resizes, int(window.keys.size()), ticks}; };
        const qint64 start = clock.nowMs();
        bool posted = false, looked = false;
        int sleeps = 0;
        clock.onSleep = [&](qint64 now) {
            ++sleeps;
            if (!posted && now >= start + 50) {
                posted = true;
                window.update();
                window.resize(260, 120);
                QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier));
                QCoreApplication::postEvent(&window, new QKeyEvent(QEvent::KeyPress, Qt::Key_P, Qt::NoModifier));
            } else if (posted && !looked && now >= start + 500) {
                looked = true;
                during = look();
            }
        };
        atStart = look();
        player.play(write("second.wav", makeWav(16, 1.0)), SoundSyncNoDefault);
        clock.onSleep = nullptr;
        QVERIFY2(clock.slept() >= 1000 && looked, qPrintable(QString::number(clock.slept())));
        // The thread sleeps in between: one wake-up per HoldStepMs, not one every few milliseconds.
        QVERIFY2(sleeps <= 1000 / SdlSoundPlayer::HoldStepMs + 4, qPrintable(QString::number(sleeps)));

        QVERIFY2(during.paints > atStart.paints, "not repainted during the sound");
        QVERIFY2(during.resizes > atStart.resizes, "not resized during the sound");
        QCOMPARE(window.size(), QSize(260, 120));
        QCOMPARE(during.keys, 0);
        QCOMPARE(during.ticks, atStart.ticks);
        QCOMPARE(ticks, atStart.ticks);
        QTRY_COMPARE(window.keys, (QList<int>{Qt::Key_Right, Qt::Key_P}));
        QTRY_VERIFY(ticks > atStart.ticks);
    }

    // SDL's audio thread wakes for every buffer, silent or not: the device is
    // closed, and SDL's audio side quit, once CloseAfterSilenceMs have passed
    // since the last sound ended (a sound that could not be played ends at
    // once), and opened again for the next sound, which plays in full.
    void closesAfterSilenceAndOpensForTheNextSound_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<qint64>("soundMs");
        QTest::newRow("in the background") << "half.wav" << unsigned(SoundAsync) << qint64(500);
        QTest::newRow("held to its end") << "half.wav" << unsigned(SoundSyncNoDefault) << qint64(500);
        QTest::newRow("missing file") << "nope.wav" << unsigned(SoundAsync) << qint64(0);
    }
    void closesAfterSilenceAndOpensForTheNextSound()
    {
        QFETCH(QString, file);
        QFETCH(unsigned, flags);
        QFETCH(qint64, soundMs);
        write("half.wav", makeWav(16, 0.5));
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        SdlSoundPlayer player({}, &device.library(), &clock);
        const qint64 start = clock.nowMs();
        player.play(dir.filePath(file), flags);
        QVERIFY(player.deviceOpen());
        QCOMPARE(player.closesAtMs(), start + soundMs + SdlSoundPlayer::CloseAfterSilenceMs);

        clock.advance(player.closesAtMs() - 1 - clock.nowMs());
        player.closeIfSilent();
        QVERIFY(player.deviceOpen());
        QVERIFY(!device.log.contains("close"));
        clock.advance(1);
        player.closeIfSilent();
        QVERIFY(!player.deviceOpen());
        QVERIFY(!device.audioUp());
        QCOMPARE(device.log.last(), QStringLiteral("close"));
        QCOMPARE(player.closesAtMs(), -1);
        QCOMPARE(player.output(), SoundOutput::Ready); // closed to save power, not gone

        device.log.clear();
        const qint64 again = clock.nowMs();
        player.play(dir.filePath("half.wav"), SoundSyncNoDefault);
        QCOMPARE(device.log, QStringList({"open", "clear", "queue 22050", "play"}));
        QVERIFY(device.audioUp());
        QVERIFY2(clock.nowMs() - again >= 500, "the sound after a reopening was not held to its end");
        QCOMPARE(device.queued(), 0);
    }

    // A sound within the quiet spell puts the close off to its own end; a
    // device that plays slower than its rate stays open while it has samples
    // left, and closes once it has been silent for the whole spell.
    void theCloseWaitsForTheLastSoundToEnd()
    {
        const QString path = write("half.wav", makeWav(16, 0.5));
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        SdlSoundPlayer player({}, &device.library(), &clock);
        player.play(path, SoundAsync);
        const qint64 firstClose = player.closesAtMs();
        clock.advance(1500);
        player.play(path, SoundAsync);
        QCOMPARE(player.closesAtMs(), firstClose + 1500);
        clock.advance(firstClose - clock.nowMs());
        player.closeIfSilent();
        QVERIFY(player.deviceOpen());

        device.stalled = true;
        player.play(path, SoundAsync);
        clock.advance(player.closesAtMs() - clock.nowMs());
        player.closeIfSilent();
        QVERIFY2(player.deviceOpen(), "closed with half a second of the sound still queued");
        QCOMPARE(player.closesAtMs(), clock.nowMs() + 500 + SdlSoundPlayer::CloseAfterSilenceMs);
        device.stalled = false; // it has played out now
        clock.advance(SdlSoundPlayer::CloseAfterSilenceMs - 1);
        player.closeIfSilent();
        QVERIFY(player.deviceOpen());
        clock.advance(501);
        player.closeIfSilent();
        QVERIFY(!player.deviceOpen());
    }

    // A device that stops while open (unplugged, its server gone) is closed
    // at the next sound, and the default device tried once in its place: the
    // sound plays there when there is one; else the player is silent from
    // then on and says so, once, until a probe finds a device again. A
    // blocking sound on a device lost meanwhile still ends, as SDL plays a
    // lost device's queue out to nobody.
    void aLostDeviceIsReplacedOrTold_data()
    {
        QTest::addColumn<bool>("anotherDevice");
        QTest::newRow("another device") << true;
        QTest::newRow("none left") << false;
    }
    void aLostDeviceIsReplacedOrTold()
    {
        QFETCH(bool, anotherDevice);
        const QString path = write("half.wav", makeWav(16, 0.5));
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        SdlSoundPlayer player({}, &device.library(), &clock);
        setSoundPlayer(&player);
        QSignalSpy told(&soundStatus(), &SoundStatus::outputChanged);
        player.play(path, SoundAsync);
        clock.onSleep = [&](qint64) { device.lost = true; };
        player.play(path, SoundSyncNoDefault);
        clock.onSleep = nullptr;
        QVERIFY2(clock.slept() >= 500 && clock.slept() <= 500 + 150, qPrintable(QString::number(clock.slept())));
        QCOMPARE(soundOutput(), SoundOutput::Ready);

        device.openFails = !anotherDevice;
        device.log.clear();
        player.play(path, SoundAsync);
        player.play(path, SoundAsync);
        if (anotherDevice) {
            QCOMPARE(device.log,
                     QStringList({"close", "open", "clear", "queue 22050", "play", "clear", "queue 22050", "play"}));
            QCOMPARE(soundOutput(), SoundOutput::Ready);
            QCOMPARE(told.size(), 1);
        } else {
            // One try, then nothing more is asked of SDL.
            QCOMPARE(device.log, QStringList({"close", "open failed"}));
            QVERIFY(!device.audioUp());
            QCOMPARE(soundOutput(), SoundOutput::DeviceLost);
            QCOMPARE(told.size(), 2);
            QCOMPARE(told.last().at(0).value<SoundOutput>(), SoundOutput::DeviceLost);
            QCOMPARE(probeSoundOutput(), SoundOutput::DeviceLost);
            QCOMPARE(told.size(), 2); // no news
            device.openFails = false;
            QCOMPARE(probeSoundOutput(), SoundOutput::Ready);
            QCOMPARE(told.size(), 3);
            QVERIFY(player.deviceOpen());
        }
        QCOMPARE(told.first().at(0).value<SoundOutput>(), SoundOutput::Ready);
        setSoundPlayer(nullptr);
    }

    // No device at the first sound: said once, as NoDevice, and not asked
    // for again at every sound.
    void noDeviceAtTheStartIsToldOnce()
    {
        const QString path = write("half.wav", makeWav(16, 0.5));
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        device.openFails = true;
        SdlSoundPlayer player({}, &device.library(), &clock);
        setSoundPlayer(&player);
        QSignalSpy told(&soundStatus(), &SoundStatus::outputChanged);
        player.play(path, SoundSyncNoDefault);
        player.play(path, SoundAsync);
        setSoundPlayer(nullptr);
        QCOMPARE(clock.slept(), 0);
        QCOMPARE(device.log, QStringList({"open failed"}));
        QCOMPARE(player.output(), SoundOutput::NoDevice);
        QCOMPARE(told.size(), 1);
        QCOMPARE(told.at(0).at(0).value<SoundOutput>(), SoundOutput::NoDevice);
    }

    // A device really lost, through the real library: SDL's disk driver
    // writing its samples to /dev/full, which takes none, so SDL gives the
    // device up on its first buffer. With no driver left to open another,
    // the player finds it lost and says so.
    void aRealDeviceLostIsFound()
    {
#if defined(Q_OS_LINUX)
        if (!QFileInfo(QStringLiteral("/dev/full")).isWritable())
            QSKIP("no /dev/full here");
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", "/dev/full");
        const auto restore = qScopeGuard([] {
            qputenv("SDL_AUDIODRIVER", "dummy");
            qunsetenv("SDL_DISKAUDIOFILE");
        });
        SdlSoundPlayer player;
        player.play(write("half.wav", makeWav(16, 0.5)), SoundAsync);
        if (player.output() != SoundOutput::Ready)
            QSKIP("SDL has no disk audio driver here");
        qputenv("SDL_AUDIODRIVER", "no-such-driver");
        QTRY_COMPARE_WITH_TIMEOUT((player.probe(), player.output()), SoundOutput::DeviceLost, 5000);
        QVERIFY(!player.deviceOpen());
        QVERIFY(!SDL_WasInit(SDL_INIT_AUDIO));
#else
        QSKIP("needs /dev/full");
#endif
    }

    // Through the real library and SDL's dummy driver (no sound card): the
    // device opens, a blocking play comes back, no default sound is heard.
    void playsThroughTheRealLibrary()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        int beeps = 0;
        SdlSoundPlayer player([&] { ++beeps; });
        const QString path = write("tenth.wav", makeWav(16, 0.1));
        player.play(path, SoundAsync);
        player.play(path, SoundSyncNoDefault);
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
            QSKIP("SDL has no audio driver here, not even the dummy one");
        QVERIFY(SdlLibrary::instance().loaded());
        QCOMPARE(beeps, 0);
    }

    void unplayableFilesBeepOnlyWhenAsynchronous_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<unsigned>("flags");
        QTest::addColumn<int>("beeps");
        QTest::newRow("missing, async") << "nope.wav" << unsigned(SoundAsync) << 1;
        QTest::newRow("missing, sync") << "nope.wav" << unsigned(SoundSyncNoDefault) << 0;
        QTest::newRow("24-bit, async") << "deep.wav" << unsigned(SoundAsync) << 1;
        QTest::newRow("24-bit, sync") << "deep.wav" << unsigned(SoundSyncNoDefault) << 0;
    }
    void unplayableFilesBeepOnlyWhenAsynchronous()
    {
        QFETCH(QString, file);
        QFETCH(unsigned, flags);
        write("deep.wav", makeWav(24, 0.2));
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        int beeps = 0;
        SdlSoundPlayer player([&] { ++beeps; }, &device.library(), &clock);
        player.play(dir.filePath(file), flags);
        QCOMPARE(clock.slept(), 0); // nothing to wait for
        QTEST(beeps, "beeps");
        QCOMPARE(device.queued(), 0);
    }

    // Files the player must refuse, each a real file on disk: named once on
    // stderr however often played, then treated as missing (the default
    // sound for an asynchronous play, nothing and no wait for a blocking
    // one), and never read whole.
    void refusedFilesAreNamedOnceAndPlayAsMissing_data()
    {
        QTest::addColumn<QString>("kind");
        for (const char *kind :
             {"12 seconds", "100 MB", "bad header", "text", "zero bytes", "24-bit", "folder", "FIFO"})
            QTest::newRow(kind) << QString::fromLatin1(kind);
    }
    void refusedFilesAreNamedOnceAndPlayAsMissing()
    {
        QFETCH(QString, kind);
        const QString path = dir.filePath(kind + QStringLiteral(".wav"));
        if (kind == QLatin1String("12 seconds")) {
            write(path, makeWav(16, 12.0));
        } else if (kind == QLatin1String("100 MB")) {
            // A header that promises 100 MB of samples, and a (sparse) file
            // that holds them.
            QByteArray head = makeWav(16, 0.01);
            qToLittleEndian(quint32(100'000'000), head.data() + 40);
            QFile f(write(path, head));
            QVERIFY(f.resize(100'000'044));
        } else if (kind == QLatin1String("bad header")) {
            QByteArray bytes = makeWav(16, 0.5);
            bytes.replace(12, 4, "junk");
            write(path, bytes);
        } else if (kind == QLatin1String("text")) {
            write(path, "This is not a sound but a note about one.\n");
        } else if (kind == QLatin1String("zero bytes")) {
            write(path, QByteArray());
        } else if (kind == QLatin1String("24-bit")) {
            write(path, makeWav(24, 0.5));
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else {
#if defined(Q_OS_LINUX)
            QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0); // opening it would block
#else
            QSKIP("no FIFOs here");
#endif
        }

        WavData wav;
        QString why;
        QCOMPARE(readSoundFile(path, wav, why), SoundFileProblem::Refused);
        QVERIFY(!why.isEmpty());
        QVERIFY(wav.samples.isEmpty());

        const qint64 peakBefore = peakMemoryKiB();
        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        int beeps = 0;
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        {
            SdlSoundPlayer player([&] { ++beeps; }, &device.library(), &clock);
            for (int i = 0; i < 3; ++i) {
                player.play(path, SoundAsync);
                player.play(path, SoundSyncNoDefault);
            }
        }
        qInstallMessageHandler(previous);
        QCOMPARE(g_warnings.size(), 1);
        QVERIFY2(g_warnings.at(0).contains(QDir::toNativeSeparators(path)) && g_warnings.at(0).contains("refused"),
                 qPrintable(g_warnings.at(0)));
        QVERIFY(!g_warnings.at(0).contains(QLatin1Char('\n')));
        QCOMPARE(beeps, 3);
        // Six plays of a file that would hold for seconds if it were played.
        QCOMPARE(clock.slept(), 0);
        QVERIFY(!device.log.join(' ').contains("queue"));
        if (peakBefore > 0)
            QVERIFY2(peakMemoryKiB() - peakBefore < 20 * 1024, "a refused file was read into memory");
    }

    void missingFilesAreSilentAndNotRefused()
    {
        WavData wav;
        QString why;
        QCOMPARE(readSoundFile(dir.filePath("absent.wav"), wav, why), SoundFileProblem::Missing);
        QCOMPARE(readSoundFile(write("fine.wav", makeWav(8, 0.2)), wav, why), SoundFileProblem::None);
        QVERIFY(qAbs(wav.seconds() - 0.2) < 0.001);
        // Ten seconds is the most a sound may last.
        QCOMPARE(readSoundFile(write("ten.wav", makeWav(8, 10.0)), wav, why), SoundFileProblem::None);
    }

    // A file is read and decoded at its first play; changing or removing it
    // afterwards changes nothing for that player.
    void eachFileIsReadOnceAndPlayedFromMemory()
    {
        const QString path = write("once.wav", makeWav(16, 1.0));
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        SdlSoundPlayer player({}, &device.library(), &clock);
        const auto heldFor = [&](SdlSoundPlayer &p) {
            const qint64 before = clock.slept();
            p.play(path, SoundSyncNoDefault);
            return clock.slept() - before;
        };
        QVERIFY(heldFor(player) >= 1000);

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        write(path, "overwritten with text");
        const qint64 overwritten = heldFor(player);
        QFile::remove(path);
        const qint64 removed = heldFor(player);
        // A player that has not met the file yet reads what is there now.
        write(path, "overwritten with text");
        SdlSoundPlayer fresh({}, &device.library(), &clock);
        const qint64 freshMs = heldFor(fresh);
        qInstallMessageHandler(previous);
        QVERIFY2(overwritten >= 1000 && removed >= 1000,
                 qPrintable(QStringLiteral("%1 %2").arg(overwritten).arg(removed)));
        QCOMPARE(freshMs, 0);
        QCOMPARE(g_warnings.size(), 1);
    }

    // The volume scales every sample as it is queued; at 0 the sound is
    // still played and held for its length, only heard as nothing. The file
    // itself is read once and kept at its own level.
    void volumeScalesWhatIsQueued_data()
    {
        QTest::addColumn<int>("volume");
        QTest::addColumn<int>("expectedPercent");
        QTest::newRow("full") << 100 << 100;
        QTest::newRow("half") << 50 << 50;
        QTest::newRow("silent") << 0 << 0;
        QTest::newRow("above the top") << 250 << 100;
        QTest::newRow("below the bottom") << -5 << 0;
    }
    void volumeScalesWhatIsQueued()
    {
        QFETCH(int, volume);
        QFETCH(int, expectedPercent);
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        SdlSoundPlayer player({}, &device.library(), &clock);
        QCOMPARE(player.output(), SoundOutput::NotTried);
        const QString path = write("level.wav", makeWav(16, 0.25));
        WavData wav;
        QString why;
        QCOMPARE(readSoundFile(path, wav, why), SoundFileProblem::None);
        setSoundVolume(volume);
        QCOMPARE(soundVolume(), expectedPercent);
        player.play(path, SoundSyncNoDefault);
        player.play(path, SoundSyncNoDefault); // the second comes from memory
        setSoundVolume(100);
        QCOMPARE(player.output(), SoundOutput::Ready);
        QCOMPARE(device.lastQueued.size(), wav.samples.size());
        QVERIFY(clock.slept() >= 2 * 250);
        const auto *heard = reinterpret_cast<const qint16 *>(device.lastQueued.constData());
        const auto *file = reinterpret_cast<const qint16 *>(wav.samples.constData());
        int loud = 0;
        for (qsizetype i = 0; i < wav.samples.size() / 2; ++i) {
            QCOMPARE(int(heard[i]), int(file[i]) * expectedPercent / 100);
            loud += qAbs(file[i]) > 100;
        }
        QVERIFY(loud > 0); // the file has samples a wrong scale would show in
    }

    // Without the SDL library: no sound, no wait, one line, no crash.
    void noLibraryNoSound()
    {
        SdlLibrary missing(QStringLiteral("SDL2-not-installed-here"), 0);
        int beeps = 0;
        SdlSoundPlayer player([&] { ++beeps; }, &missing);
        const QString path = write("half.wav", makeWav(16, 0.5));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SDL2 library cannot be loaded.*without sound"));
        ScriptedClock clock;
        UseClock programClock(clock);
        player.play(path, SoundSyncNoDefault);
        player.play(path, SoundSyncNoDefault);
        player.play(dir.filePath("nope.wav"), SoundAsync);
        QCOMPARE(clock.slept(), 0); // two half-second sounds were not waited for
        QCOMPARE(beeps, 1);
        QVERIFY(!missing.loaded());
        QCOMPARE(player.output(), SoundOutput::NoLibrary);
    }

    // soundOutput() tells of the player the sounds go to: the one the
    // program installs, not another that never plays; a test's recorder
    // takes every sound.
    void soundOutputIsTheInstalledPlayers()
    {
        SdlLibrary missing(QStringLiteral("SDL2-not-installed-here"), 0);
        SdlSoundPlayer player({}, &missing);
        setSoundPlayer(&player);
        const auto restore = qScopeGuard([] { setSoundPlayer(nullptr); });
        QCOMPARE(soundOutput(), SoundOutput::NotTried);
        // (The library's absence is said once a process, by noLibraryNoSound.)
        PlaySoundFile(write("quiet.wav", makeWav(16, 0.1)), SoundAsync);
        QCOMPARE(soundOutput(), SoundOutput::NoLibrary);
        RecordingSound recorder;
        setSoundPlayer(&recorder);
        QCOMPARE(soundOutput(), SoundOutput::Ready);
    }
};

QTEST_MAIN(TestSound)
#include "tst_sound.moc"
