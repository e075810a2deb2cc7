// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Sound.h"

#include "platform/SdlLibrary.h"
#include "platform/testing/WaveFiles.h"

#include <QElapsedTimer>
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

    // The two ways of playing, against SDL's dummy driver (no sound card).
    void synchronousHoldsAsynchronousReturns()
    {
        qputenv("SDL_AUDIODRIVER", "dummy");
        int beeps = 0;
        SdlSoundPlayer player([&] { ++beeps; });
        // A whole second, so "returns at once" and "holds for the sound" stay
        // far apart even on a loaded machine or under a sanitizer.
        const QString half = write("second.wav", makeWav(16, 1.0));

        QElapsedTimer clock;
        clock.start();
        player.play(half, SoundAsync);
        const qint64 async = clock.restart();
        player.play(half, SoundSyncNoDefault);
        const qint64 sync = clock.elapsed();
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
            QSKIP("SDL has no audio driver here, not even the dummy one");
        QVERIFY2(async < 500, qPrintable(QString::number(async)));
        // Held for the sound's length, but bounded by it (plus slack).
        QVERIFY2(sync >= 900 && sync < 2500, qPrintable(QString::number(sync)));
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
        int beeps = 0;
        SdlSoundPlayer player([&] { ++beeps; });
        QElapsedTimer clock;
        clock.start();
        player.play(dir.filePath(file), flags);
        QVERIFY(clock.elapsed() < 1000); // nothing to wait for
        QTEST(beeps, "beeps");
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
        QElapsedTimer clock;
        clock.start();
        {
            SdlSoundPlayer player([&] { ++beeps; });
            for (int i = 0; i < 3; ++i) {
                player.play(path, SoundAsync);
                player.play(path, SoundSyncNoDefault);
            }
        }
        const qint64 took = clock.elapsed();
        qInstallMessageHandler(previous);
        QCOMPARE(g_warnings.size(), 1);
        QVERIFY2(g_warnings.at(0).contains(QDir::toNativeSeparators(path)) && g_warnings.at(0).contains("refused"),
                 qPrintable(g_warnings.at(0)));
        QVERIFY(!g_warnings.at(0).contains(QLatin1Char('\n')));
        QCOMPARE(beeps, 3);
        // Six plays of a file that would hold for seconds if it were played.
        QVERIFY2(took < 3000, qPrintable(QString::number(took)));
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
        SdlSoundPlayer player;
        QElapsedTimer clock;
        clock.start();
        player.play(path, SoundSyncNoDefault);
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
            QSKIP("SDL has no audio driver here, not even the dummy one");
        QVERIFY(clock.restart() >= 900);

        g_warnings.clear();
        const QtMessageHandler previous = qInstallMessageHandler(collectWarnings);
        write(path, "overwritten with text");
        player.play(path, SoundSyncNoDefault);
        const qint64 overwritten = clock.restart();
        QFile::remove(path);
        player.play(path, SoundSyncNoDefault);
        const qint64 removed = clock.restart();
        // A player that has not met the file yet reads what is there now.
        write(path, "overwritten with text");
        SdlSoundPlayer fresh;
        fresh.play(path, SoundSyncNoDefault);
        const qint64 freshMs = clock.elapsed();
        qInstallMessageHandler(previous);
        QVERIFY2(overwritten >= 900 && removed >= 900,
                 qPrintable(QStringLiteral("%1 %2").arg(overwritten).arg(removed)));
        QVERIFY2(freshMs < 600, qPrintable(QString::number(freshMs)));
        QCOMPARE(g_warnings.size(), 1);
    }

    // A long (but accepted) blocking sound holds the caller for MaxHoldMs at
    // most; the next sound still starts at once.
    void longBlockingSoundHoldsAFewSecondsAtMost()
    {
        const QString path = write("long.wav", makeWav(16, 9.0));
        SdlSoundPlayer player;
        QElapsedTimer clock;
        clock.start();
        player.play(path, SoundSyncNoDefault);
        const qint64 held = clock.restart();
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
            QSKIP("SDL has no audio driver here, not even the dummy one");
        // The sound lasts 9 s: anything well short of that is the cap at work.
        QVERIFY2(held >= SdlSoundPlayer::MaxHoldMs - 100 && held < SdlSoundPlayer::MaxHoldMs + 2000,
                 qPrintable(QString::number(held)));
        player.play(write("short.wav", makeWav(16, 0.2)), SoundAsync);
        QVERIFY(clock.elapsed() < 2000); // the long sound's other 6 s are not waited for
    }

    // Without the SDL library: no sound, no wait, one line, no crash.
    void noLibraryNoSound()
    {
        SdlLibrary missing(QStringLiteral("SDL2-not-installed-here"), 0);
        int beeps = 0;
        SdlSoundPlayer player([&] { ++beeps; }, &missing);
        const QString path = write("half.wav", makeWav(16, 0.5));
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("SDL2 library cannot be loaded.*without sound"));
        QElapsedTimer clock;
        clock.start();
        player.play(path, SoundSyncNoDefault);
        player.play(path, SoundSyncNoDefault);
        player.play(dir.filePath("nope.wav"), SoundAsync);
        QVERIFY(clock.elapsed() < 500); // two half-second sounds were not waited for
        QCOMPARE(beeps, 1);
        QVERIFY(!missing.loaded());
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
