// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <memory>

// A lock on a small file that says "its holder is alive": the system lets it
// go when the holder ends in any way (a crash, kill -9 as well as a normal
// end), so whoever can take it knows the holder is gone. Other programs are
// not kept from the file; only those that ask for the lock meet it.
//
// On Unix an flock() on the open file, kept open for the holder's life (a
// child process does not inherit it). Elsewhere QLockFile, which also takes
// over a lock whose process no longer runs.
class ProcessLock {
public:
    // Makes the file at `path`, already locked: no one ever finds it there
    // unlocked. nullptr when a file is there already, or it cannot be made.
    static std::unique_ptr<ProcessLock> create(const QString &path);
    // Takes the lock of the file at `path` without waiting; nullptr when
    // another holder has it or no file is there.
    static std::unique_ptr<ProcessLock> take(const QString &path);

    ProcessLock(const ProcessLock &) = delete;
    ProcessLock &operator=(const ProcessLock &) = delete;
    // Lets go. The file stays (QLockFile removes it).
    ~ProcessLock();

    // Removes the file while still holding it, then lets go: one that waited
    // for this lock finds no file.
    void removeFile();

    struct Handle; // what the system holds, opaque

private:
    explicit ProcessLock(std::unique_ptr<Handle> handle);
    std::unique_ptr<Handle> m_handle;
};
