// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

// SIGTERM, SIGINT and SIGHUP (a logout, `kill PID`, Ctrl+C in a terminal):
// the program ends promptly and cleanly. The handler itself only sets a flag
// and writes a byte into a pipe; a QSocketNotifier on the other end runs the
// caller's quit on the event loop's thread. No-op where the system has no such
// signals (Windows).
namespace QuitSignals {
// Installs the handlers; `quit` runs once, on the next turn of the event loop
// after the first of these signals (later ones are ignored). Call after the
// application object exists. Returns false when the handlers could not be set.
bool install(std::function<void()> quit);

// Set by the handler itself, at once: a loop that does not run the event loop
// (a blocking sound) checks it to return early. Async-signal-safe to read.
bool received();

// True from the moment `quit` starts: windows closing now close for good and
// play no goodbye, and no new game window opens.
bool quitting();
} // namespace QuitSignals
