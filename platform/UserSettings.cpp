// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/UserSettings.h"

#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>
#include <memory>

namespace {
QString g_iniPath;
bool g_moveTried = false;

// Marks the new file once the old best times have been looked at, so they
// are moved once, even when there were none or the old file is gone later.
const QString MovedMark = QStringLiteral("settings/movedOldBestTimes");

std::unique_ptr<QSettings> oldSettings()
{
#if defined(Q_OS_WIN)
    return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("Murkhollow"),
                                       QStringLiteral("Murkhollow 2"));
#else
    const QString path = Settings::oldFilePath();
    if (!QFileInfo::exists(path))
        return nullptr;
    return std::make_unique<QSettings>(path, QSettings::IniFormat);
#endif
}

// Copies the old file's best times that the new file does not hold yet. A
// failed write leaves the mark unset, so the next run tries again.
void moveOldBestTimes(QSettings &to)
{
    if (to.value(MovedMark).toBool())
        return;
    if (const auto from = oldSettings()) {
        from->beginGroup(QLatin1String(Settings::BestTimesGroup));
        to.beginGroup(QLatin1String(Settings::BestTimesGroup));
        for (const QString &key : from->childKeys())
            if (!to.contains(key))
                to.setValue(key, from->value(key));
        to.endGroup();
    }
    to.setValue(MovedMark, true);
    to.sync();
}

std::unique_ptr<QSettings> openSettings()
{
    if (!g_iniPath.isEmpty())
        return std::make_unique<QSettings>(g_iniPath, QSettings::IniFormat);
    auto settings = std::make_unique<QSettings>(Settings::filePath(), QSettings::IniFormat);
    if (!g_moveTried) {
        g_moveTried = true;
        moveOldBestTimes(*settings);
    }
    return settings;
}

// Whether a sync wrote the file. A line it could not parse (a file edited by
// hand) sets FormatError, yet the file is written all the same, without
// that line; only AccessError means the values did not reach the disk.
bool written(const QSettings &settings)
{
    return settings.status() != QSettings::AccessError;
}

QString configFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
}
} // namespace

QString Settings::filePath()
{
    return configFolder() + QStringLiteral("/murkhollow/murkhollow.conf");
}

QString Settings::oldFilePath()
{
#if defined(Q_OS_WIN)
    return {};
#else
    return configFolder() + QStringLiteral("/Murkhollow/Murkhollow 2.conf");
#endif
}

QHash<QString, QVariant> Settings::group(const QString &name)
{
    const auto settings = openSettings();
    settings->beginGroup(name);
    QHash<QString, QVariant> out;
    const QStringList keys = settings->childKeys();
    out.reserve(keys.size());
    for (const QString &key : keys)
        out.insert(key, settings->value(key));
    return out;
}

bool Settings::removeFromGroup(const QString &name, const QStringList &keys)
{
    if (keys.isEmpty())
        return true;
    const auto settings = openSettings();
    settings->beginGroup(name);
    for (const QString &key : keys)
        settings->remove(key);
    settings->endGroup();
    settings->sync();
    return written(*settings);
}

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
    return written(*settings);
}

void setUserSettingsFile(const QString &iniPath)
{
    g_iniPath = iniPath;
    // Back at the usual place, the old file is looked at again (a test that
    // moved the configuration folder).
    if (iniPath.isEmpty())
        g_moveTried = false;
}
