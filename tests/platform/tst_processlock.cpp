// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The lock that says its holder is alive: refused to everyone else while the
// holder runs, free once the holder is gone, however it went. The holder is a
// real process (this test's own child) ended by a real signal.

#include "platform/ProcessLock.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>
#include <cstdio>
#include <cstring>

namespace {
// The child: holds the lock at argv[2] until its standard input closes or a
// signal ends it. argv: --hold <path>
int runHolder(char **argv)
{
    const auto lock = ProcessLock::create(QString::fromLocal8Bit(argv[2]));
    std::printf(lock ? "held\n" : "refused\n");
    std::fflush(stdout);
    while (std::getchar() != EOF) {
    }
    return 0;
}
} // namespace

class TestProcessLock : public QObject {
    Q_OBJECT
    QTemporaryDir m_dir;
    QString path(const char *name) const { return m_dir.filePath(QLatin1String(name)); }

private slots:
    void init() { QVERIFY(m_dir.isValid()); }

    // Within one process as between two: a second open of the file is a
    // second claimant, and is refused while the first holds it.
    void aHeldLockIsRefused()
    {
        const QString at = path("held.lock");
        auto held = ProcessLock::create(at);
        QVERIFY(held);
        QVERIFY(QFileInfo::exists(at));
        QVERIFY(!ProcessLock::take(at));
        QVERIFY(!ProcessLock::create(at)); // a file is there: never two owners of one name
        held.reset();
        QVERIFY(QFileInfo::exists(at)); // letting go keeps the file
        QVERIFY(ProcessLock::take(at));
    }

    void nothingToTakeMakesNoFile()
    {
        const QString at = path("missing.lock");
        QVERIFY(!ProcessLock::take(at));
        QVERIFY(!QFileInfo::exists(at));
    }

    // Removing the file while holding it: the name is free for a new lock,
    // and a take finds nothing.
    void removeFileLetsGoOfTheName()
    {
        const QString at = path("removed.lock");
        auto held = ProcessLock::create(at);
        QVERIFY(held);
        held->removeFile();
        QVERIFY(!QFileInfo::exists(at));
        QVERIFY(!ProcessLock::take(at));
        QVERIFY(ProcessLock::create(at));
    }

    // A holder in another process keeps the lock while it runs, and loses it
    // when it ends, by a signal it cannot catch as much as by one it could.
    void theLockDiesWithItsHolder_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGKILL") << int(SIGKILL);
        QTest::newRow("SIGTERM") << int(SIGTERM);
        QTest::newRow("SIGHUP") << int(SIGHUP);
    }
    void theLockDiesWithItsHolder()
    {
        QFETCH(int, signal);
        const QString at = path(QTest::currentDataTag());
        QProcess holder;
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.setChildProcessModifier([] {
            for (int s : {SIGTERM, SIGHUP})
                std::signal(s, SIG_DFL);
        });
        holder.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--hold"), at});
        QVERIFY(holder.waitForStarted());
        // The 10 s only keep a hung child from hanging the test.
        while (!holder.canReadLine() && holder.state() == QProcess::Running)
            holder.waitForReadyRead(10000);
        QCOMPARE(holder.readLine().trimmed(), QByteArray("held"));
        QVERIFY(!ProcessLock::take(at));
        QVERIFY(!ProcessLock::create(at));

        QCOMPARE(::kill(pid_t(holder.processId()), signal), 0);
        QVERIFY(holder.waitForFinished(10000));
        QCOMPARE(holder.exitStatus(), QProcess::CrashExit);
        QVERIFY(QFileInfo::exists(at)); // the file stays behind
        QVERIFY(ProcessLock::take(at));
    }
};

int main(int argc, char **argv)
{
    if (argc == 3 && std::strcmp(argv[1], "--hold") == 0)
        return runHolder(argv);
    QCoreApplication app(argc, argv);
    TestProcessLock test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_processlock.moc"
