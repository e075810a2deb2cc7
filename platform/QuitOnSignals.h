// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Makes SIGTERM, SIGINT and SIGHUP close every window of the program as Exit
// does, but without the goodbye sound, and end it with status 0; a blocking
// sound then playing stops at once. Call once, after the QApplication exists.
void quitOnSignals();
