// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// SIGTERM, SIGINT and SIGHUP sent to real processes: the built program, and
// this test's own child, which runs the game window with the real SDL sound
// player (dummy driver) in the situations a signal must cut through: a level
// running, a blocking sound playing, the designer open. No bound is put on
// how long an end takes: where it matters, the blocking sound is one that
// would hold the child for ever, so ending at all is the proof.

#include "app/AppWindows.h"
#include "game/GForm.h"
#include "platform/AppPaths.h"
#include "platform/MessageBox.h"
#include "platform/QtMessageBox.h"
#include "platform/QuitOnSignals.h"
#include "platform/Sound.h"
#include "platform/testing/FakeSdlAudio.h"
#include "platform/testing/RecordingPictures.h"
#include "platform/testing/WaveFiles.h"
#include "state/MurkMod.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMenu>
#include <QProcess>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sys/syscall.h>

namespace {
// A clock that never moves on (its sleeps are real, so a wait on it does not
// spin): a blocking sound on a device that never drains then holds for ever,
// unless something else ends the hold. Says "holding" on stdout at the first
// sleep, so the parent knows the hold has begun.
class StoppedClock : public MonotonicClock {
public:
    qint64 nowMs() override { return 0; }
    void sleepMs(qint64 ms) override
    {
        if (!m_said) {
            m_said = true;
            std::printf("holding\n");
            std::fflush(stdout);
        }
        MonotonicClock::sleepMs(ms);
    }

private:
    bool m_said = false;
};

// The child's sound player: the real one, with a line on stdout as each sound
// starts, so the parent knows when to strike and what was heard. `stalled`:
// its device takes the samples and never plays them, on a stopped clock.
class AnnouncedSound : public SoundPlayer {
public:
    explicit AnnouncedSound(bool stalled)
    {
        if (stalled) {
            m_device = std::make_unique<FakeSdlAudio>(m_clock);
            m_device->stalled = true;
            m_real = std::make_unique<SdlSoundPlayer>(std::function<void()>(), &m_device->library(), &m_clock);
        } else {
            m_real = std::make_unique<SdlSoundPlayer>();
        }
    }
    void play(const QString &path, unsigned flags) override
    {
        std::printf("playing %s\n", qPrintable(path.section(QLatin1Char('/'), -1)));
        std::fflush(stdout);
        m_real->play(path, flags);
    }

private:
    StoppedClock m_clock;
    std::unique_ptr<FakeSdlAudio> m_device;
    std::unique_ptr<SdlSoundPlayer> m_real;
};

// A window that asks before it closes (as an editor with unsaved work does)
// and stays open unless the answer is OK.
class AsksBeforeClosing : public QWidget {
protected:
    void closeEvent(QCloseEvent *event) override
    {
        if (showQtMessageBox({QStringLiteral("Close without saving?"), QStringLiteral("Unsaved work"),
                              MsgIcon::Question, MsgButtons::OkCancel})
            != MsgResult::Ok)
            event->ignore();
    }
};

// argv: --child <scenario> <program folder>
int runChild(int argc, char **argv)
{
    QApplication app(argc, argv);
    quitOnSignals();
    const QString scenario = QString::fromLocal8Bit(argv[2]);
    setAppDir(QString::fromLocal8Bit(argv[3]));
    RecordingPictures pictures; // the pictures are not what is tested here
    setPictureLoader(&pictures);
    setMessageHandler([](const MessageRequest &) { return MsgResult::Ok; });
    AnnouncedSound sound(scenario == QLatin1String("held level"));
    setSoundPlayer(&sound);

    GForm *game = AppWindows::openGame();
    AsksBeforeClosing asking;
    QTimer::singleShot(0, game, [&] {
        if (scenario == QLatin1String("message box")) {
            std::printf("ready\n");
            std::fflush(stdout);
            showQtMessageBox(
                {QStringLiteral("Waiting"), QStringLiteral("A real message box"), MsgIcon::None, MsgButtons::Ok});
            return;
        }
        if (scenario == QLatin1String("asks before closing")) {
            asking.show();
        } else if (scenario == QLatin1String("designer")) {
            // Level Designer: the game window goes.
            game->fileMenu()->findChild<QAction *>(QStringLiteral("LevelDesigner"))->trigger();
        } else { // a level, its start sound held or not
            AppWindows::state().CreateLevel(12, 0);
            game->startLevel(); // its start sound holds the window
        }
        std::printf("ready\n");
        std::fflush(stdout);
    });
    const int status = app.exec();
    int visible = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        visible += w->isVisible();
    std::printf("windows left open: %d\n", visible);
    setSoundPlayer(nullptr);
    return status;
}

QString buildDir()
{
    return qEnvironmentVariable("MURK_BUILD_DIR");
}

// Whether a library is mapped into the process now (Linux).
bool hasLoaded(qint64 pid, const char *library)
{
    QFile maps(QStringLiteral("/proc/%1/maps").arg(pid));
    return maps.open(QIODevice::ReadOnly) && maps.readAll().contains(library);
}

// The system call the process's main thread is in now, by number (Linux; -1
// where that cannot be read).
int mainThreadSyscall(qint64 pid)
{
    QFile file(QStringLiteral("/proc/%1/syscall").arg(pid));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    bool ok = false;
    const int number = file.readAll().split(' ').value(0).trimmed().toInt(&ok);
    return ok ? number : -1;
}

// Waits until the process has used no processor time between two looks 50 ms
// apart: it has settled (painted, decoded, waiting for events). False when it
// was still busy after timeoutMs. (Not a QTRY condition: that asks again
// straight after its loop, and two looks a few microseconds apart would call
// a busy process idle.)
bool settles(qint64 pid, int timeoutMs)
{
    qint64 last = -1;
    for (int waited = 0; waited <= timeoutMs; waited += 50) {
        QFile stat(QStringLiteral("/proc/%1/stat").arg(pid));
        if (!stat.open(QIODevice::ReadOnly))
            return true; // nothing to go by
        const QList<QByteArray> fields = stat.readAll().split(')').value(1).split(' ');
        const qint64 ticks = fields.value(12).toLongLong() + fields.value(13).toLongLong(); // utime + stime
        if (ticks == last)
            return true;
        last = ticks;
        QTest::qWait(50);
    }
    return false;
}

// Whether the process has its own handler for the signal now (Linux).
bool catches(qint64 pid, int signal)
{
    QFile status(QStringLiteral("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly))
        return false;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("SigCgt:"))
            return (line.mid(7).trimmed().toULongLong(nullptr, 16) >> (signal - 1)) & 1;
    return false;
}

// Starts a program with no display and the silent sound driver. Signals the
// starter of the test may have set to be ignored are put back, so the child
// starts as from a desktop.
void startHeadless(QProcess &process, const QString &program, const QStringList &arguments)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    process.setProcessEnvironment(env);
    process.setChildProcessModifier([] {
        for (int s : {SIGTERM, SIGINT, SIGHUP})
            std::signal(s, SIG_DFL);
    });
    process.start(program, arguments);
    QVERIFY(process.waitForStarted());
}
} // namespace

class TestSignals : public QObject {
    Q_OBJECT

    // Sends the signal and waits: the process must end, by its own hand with
    // status 0, not killed. (The 10 s only keep a hung child from hanging the
    // test.)
    static void expectCleanEnd(QProcess &process, int signal)
    {
        // A process already gone has no id: kill(0) would strike this test's
        // own process group (ctest and the shell that started it).
        QVERIFY2(process.processId() > 0, "the process ended before the signal");
        QCOMPARE(::kill(pid_t(process.processId()), signal), 0);
        const bool ended = process.waitForFinished(10000);
        if (!ended)
            process.kill();
        QVERIFY2(ended, "still running 10 s after the signal");
        QCOMPARE(process.exitStatus(), QProcess::NormalExit);
        QCOMPARE(process.exitCode(), 0);
    }

    static void addSignalRows()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGINT") << int(SIGINT);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }

private slots:
    // The built program, idle at its first window, with SDL not even loaded.
    void theProgramEnds_data() { addSignalRows(); }
    void theProgramEnds()
    {
        QFETCH(int, signal);
        const QString program = buildDir() + QStringLiteral("/murkhollow");
        if (!QFileInfo(program).isExecutable())
            QSKIP("the program is not built");
        QProcess process;
        startHeadless(process, program, {});
        QTRY_VERIFY_WITH_TIMEOUT(catches(process.processId(), signal), 10000);
        QVERIFY2(settles(process.processId(), 10000), "still busy 10 s after start"); // painted, decoded: idle

        QVERIFY2(!hasLoaded(process.processId(), "libSDL2"), "SDL is loaded before any sound or level");
        expectCleanEnd(process, signal);
    }

    // The built program playing a level from its command line, struck during
    // the level's start sound, which holds the window (8 s long here, so held
    // for SdlSoundPlayer::MaxHoldMs without the signal): while the hold
    // sleeps between its looks at the device.
    void theProgramEndsDuringItsStartSound_data() { addSignalRows(); }
    void theProgramEndsDuringItsStartSound()
    {
        QFETCH(int, signal);
        const QString built = buildDir() + QStringLiteral("/murkhollow");
        if (!QFileInfo(built).isExecutable())
            QSKIP("the program is not built");
        QProcess help;
        help.start(built, {QStringLiteral("--help")});
        if (!help.waitForFinished(5000))
            help.kill(); // a program without a command line simply starts
        if (!help.readAllStandardOutput().contains(".mzl"))
            QSKIP("this program cannot start a level from its command line");

        // A copy of the program beside a resource tree of its own: the built
        // pictures and levels, and a long start sound.
        QTemporaryDir copy;
        const QString program = copy.filePath(QStringLiteral("murkhollow"));
        QVERIFY(QFile::copy(built, program));
        QVERIFY(QDir(copy.path()).mkpath(QStringLiteral("Resources/Sounds")));
        for (const char *tree : {"Pictures", "Levels"})
            QVERIFY(QFile::link(buildDir() + QStringLiteral("/Resources/") + QLatin1String(tree),
                                copy.filePath(QStringLiteral("Resources/") + QLatin1String(tree))));
        QFile sound(copy.filePath(QStringLiteral("Resources/Sounds/levelstart.wav")));
        QVERIFY(sound.open(QIODevice::WriteOnly));
        sound.write(makeWav(16, 8.0));
        sound.close();
        const QStringList levels = QDir(buildDir() + QStringLiteral("/Resources/Levels"))
                                       .entryList({QStringLiteral("*.mzl")}, QDir::Files, QDir::Name);
        QVERIFY(!levels.isEmpty());

        QProcess process;
        startHeadless(process, program, {copy.filePath(QStringLiteral("Resources/Levels/") + levels.first())});
        // SDL comes with the first sound, the level's start sound.
        QTRY_VERIFY_WITH_TIMEOUT(hasLoaded(process.processId(), "libSDL2"), 10000);
        // Held: the main thread sleeps between its looks at the windows. Once
        // seen that is enough (QTRY asks again after its loop, and may find
        // the thread at one of those looks).
        bool held = false;
        const auto sleeping = [&] {
            const int call = mainThreadSyscall(process.processId());
            held = held || call == -1 || call == SYS_nanosleep || call == SYS_clock_nanosleep;
            return held;
        };
        QTRY_VERIFY_WITH_TIMEOUT(sleeping(), 10000);
        expectCleanEnd(process, signal);
    }

    // This test's child in each situation, with each signal. "blocking
    // sound": the level's start sound holds the child on a device that never
    // plays it out and a clock that never moves on, so only the signal can
    // end the hold.
    void theGameEndsInEverySituation_data()
    {
        QTest::addColumn<QString>("scenario");
        QTest::addColumn<int>("signal");
        const struct {
            const char *name;
            const char *scenario;
        } situations[] = {
            {"blocking sound", "held level"},
            {"level running", "level"},
            {"designer open", "designer"},
            {"message box open", "message box"},
            {"a window asks before closing", "asks before closing"},
        };
        for (const auto &s : situations)
            for (int signal : {SIGTERM, SIGINT, SIGHUP})
                QTest::addRow("%s, %s", s.name, strsignal(signal)) << QString::fromLatin1(s.scenario) << signal;
    }
    void theGameEndsInEverySituation()
    {
        QFETCH(QString, scenario);
        QFETCH(int, signal);
        QTemporaryDir folder;
        QVERIFY(QDir(folder.path()).mkpath(QStringLiteral("Resources/Sounds")));
        const auto writeSound = [&](const char *name, double seconds) {
            QFile f(folder.filePath(QStringLiteral("Resources/Sounds/%1.wav").arg(QLatin1String(name))));
            QVERIFY(f.open(QIODevice::WriteOnly));
            f.write(makeWav(16, seconds));
        };
        writeSound("levelstart", 0.2);
        writeSound("exit", 0.2);

        QProcess process;
        process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        startHeadless(process, QCoreApplication::applicationFilePath(), {"--child", scenario, folder.path()});
        QByteArray heard;
        const auto waitFor = [&](const QByteArray &line) {
            for (int i = 0; i < 100 && !heard.contains(line); ++i) {
                process.waitForReadyRead(100);
                heard += process.readAllStandardOutput();
            }
            return heard.contains(line);
        };
        const QByteArray playing = scenario == QLatin1String("designer")       ? "playing exit.wav"
                                   : scenario.endsWith(QLatin1String("level")) ? "playing levelstart.wav"
                                                                               : "";
        QVERIFY2(waitFor(playing), heard.constData());
        if (scenario == QLatin1String("held level")) {
            QVERIFY2(waitFor("holding"), heard.constData());
        } else {
            QVERIFY2(waitFor("ready"), heard.constData());
            QVERIFY2(settles(process.processId(), 10000), "still busy 10 s after start");
        }
        heard += process.readAllStandardOutput();
        const qsizetype before = heard.size();

        expectCleanEnd(process, signal);
        heard += process.readAllStandardOutput();
        const QByteArray after = heard.mid(before);
        QVERIFY2(!after.contains("playing exit.wav"), after.constData()); // no goodbye
        // Nor a new game window; a window that refused to close (its question
        // answered Cancel at once) is the only one that may stay.
        const QByteArray left =
            scenario == QLatin1String("asks before closing") ? "windows left open: 1" : "windows left open: 0";
        QVERIFY2(after.contains(left), after.constData());
    }
};

int main(int argc, char **argv)
{
    if (argc == 4 && std::strcmp(argv[1], "--child") == 0)
        return runChild(argc, argv);
    QApplication app(argc, argv);
    TestSignals test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_signals.moc"
