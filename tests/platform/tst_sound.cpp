#include "platform/Sound.h"

#include <QElapsedTimer>
#include <QtEndian>
#include <QtTest>
#include <SDL.h>

namespace {
// A mono wave file of `seconds` of a quiet tone.
QByteArray makeWav(int bits, double seconds, int rate = 22050, quint16 formatTag = 1)
{
    const int frames = int(seconds * rate);
    QByteArray data;
    for (int i = 0; i < frames; ++i) {
        const double v = 0.2 * std::sin(i * 0.05);
        if (bits == 8) {
            data.append(char(quint8(128 + v * 127)));
        } else {
            char b[2];
            qToLittleEndian<qint16>(qint16(v * 32767), b);
            data.append(b, 2);
        }
    }
    QByteArray out("RIFF----WAVEfmt ");
    char buf[4];
    const auto u32 = [&](quint32 v) { qToLittleEndian(v, buf); out.append(buf, 4); };
    const auto u16 = [&](quint16 v) { qToLittleEndian(v, buf); out.append(buf, 2); };
    u32(16);
    u16(formatTag);
    u16(1);
    u32(quint32(rate));
    u32(quint32(rate * bits / 8));
    u16(quint16(bits / 8));
    u16(quint16(bits));
    out.append("data");
    u32(quint32(data.size()));
    out.append(data);
    qToLittleEndian(quint32(out.size() - 8), out.data() + 4);
    return out;
}
} // namespace

class TestSound : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    QString write(const QString &name, const QByteArray &bytes)
    {
        QFile f(dir.filePath(name));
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
        const QString half = write("half.wav", makeWav(16, 0.5));

        QElapsedTimer clock;
        clock.start();
        player.play(half, SoundAsync);
        const qint64 async = clock.restart();
        player.play(half, SoundSyncNoDefault);
        const qint64 sync = clock.elapsed();
        if (SDL_WasInit(SDL_INIT_AUDIO) == 0)
            QSKIP("SDL has no audio driver here, not even the dummy one");
        QVERIFY2(async < 250, qPrintable(QString::number(async)));
        // Held for the sound's length, but bounded by it (plus a little slack).
        QVERIFY2(sync >= 400 && sync < 1500, qPrintable(QString::number(sync)));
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
        QVERIFY(clock.elapsed() < 250); // nothing to wait for
        QTEST(beeps, "beeps");
    }
};

QTEST_GUILESS_MAIN(TestSound)
#include "tst_sound.moc"
