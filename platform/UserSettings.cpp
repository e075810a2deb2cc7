// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/UserSettings.h"

#include <QSettings>
#include <memory>

namespace {
QString g_iniPath;

std::unique_ptr<QSettings> openSettings()
{
    if (!g_iniPath.isEmpty())
        return std::make_unique<QSettings>(g_iniPath, QSettings::IniFormat);
    // Named here rather than through the application's names, so the place does
    // not depend on what main() set up.
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Murkhollow"),
                                       QStringLiteral("Murkhollow 2"));
}
} // namespace

QVariant readUserSetting(const QString &key)
{
    const auto settings = openSettings();
    return settings->value(key);
}

bool writeUserSetting(const QString &key, const QVariant &value)
{
    const auto settings = openSettings();
    settings->setValue(key, value);
    settings->sync();
    return settings->status() == QSettings::NoError;
}

void setUserSettingsFile(const QString &iniPath)
{
    g_iniPath = iniPath;
}
