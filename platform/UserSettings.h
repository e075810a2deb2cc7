// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QVariant>

// The player's own settings (best times), kept where the platform keeps an
// application's settings: the registry on Windows, ~/.config/Murkhollow on
// Linux, the preferences folder on macOS. Keys may hold '/' to form groups.

// An invalid QVariant when the key is not set or the settings cannot be read.
QVariant readUserSetting(const QString &key);
// Stores a value and writes it through to its place at once; false when that
// failed (the value may then be lost when the program ends).
bool writeUserSetting(const QString &key, const QVariant &value);

// Keeps the settings in this INI file instead of the usual place, so tests
// never touch the real user's settings. Empty: back to the usual place.
void setUserSettingsFile(const QString &iniPath);
