// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFile>
#include <QProcess>
#include <QString>
#include <unistd.h>

// Makes a folder really read-only for this process, the way an installed
// copy's data folder is for a user. Root ignores file modes, so as root the
// folder is bind-mounted read-only onto itself (the system then refuses
// writes with EROFS to everyone); any other user gets mode 0555. The
// destructor undoes it. ok() is false (with the reason in why()) when neither
// works, for example in a container that forbids mounting.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString &path) : m_path(path)
    {
        if (::geteuid() != 0) {
            m_ok = QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup | QFile::ExeGroup
                                                   | QFile::ReadOther | QFile::ExeOther);
            m_why = m_ok ? QString() : QStringLiteral("cannot change the folder's mode");
            return;
        }
        m_mounted = run({QStringLiteral("--bind"), QStringLiteral("-o"), QStringLiteral("ro"), path, path});
        m_ok = m_mounted;
    }
    ~ReadOnlyFolder()
    {
        if (m_mounted)
            QProcess::execute(QStringLiteral("umount"), {m_path});
        else if (m_ok)
            QFile::setPermissions(m_path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    ReadOnlyFolder(const ReadOnlyFolder &) = delete;
    ReadOnlyFolder &operator=(const ReadOnlyFolder &) = delete;

    bool ok() const { return m_ok; }
    QString why() const { return m_why; }

private:
    bool run(const QStringList &arguments)
    {
        QProcess mount;
        mount.start(QStringLiteral("mount"), arguments);
        if (!mount.waitForFinished(10000) || mount.exitStatus() != QProcess::NormalExit || mount.exitCode() != 0) {
            const QString error = mount.error() == QProcess::FailedToStart
                                      ? mount.errorString()
                                      : QString::fromLocal8Bit(mount.readAllStandardError()).trimmed();
            m_why = QStringLiteral("running as root, and a read-only bind mount failed: ") + error;
            return false;
        }
        return true;
    }

    QString m_path;
    QString m_why;
    bool m_ok = false;
    bool m_mounted = false;
};
