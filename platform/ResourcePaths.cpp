// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ResourcePaths.h"

#include "platform/AppPaths.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

// Where the data folder lies seen from the executable's folder once installed
// (bin/ to share/murkhollow); the build passes the one it installs with.
#ifndef MURK_DATA_FROM_BIN
#define MURK_DATA_FROM_BIN "../share/murkhollow"
#endif

namespace ResourcePaths {
namespace {
QString under(const QString &relative)
{
    return resourceRoot() + QDir::separator() + QDir::toNativeSeparators(relative);
}
} // namespace

namespace {
// The installed tree when there is no Resources folder beside the program and
// there is one where an install puts it; else empty.
QString installedRoot()
{
    const QString program = appDir();
    if (QFileInfo(program + QStringLiteral("/Resources")).isDir())
        return QString();
    const QString installed =
        QDir::cleanPath(program + QLatin1Char('/') + QStringLiteral(MURK_DATA_FROM_BIN) + QStringLiteral("/Resources"));
    return QFileInfo(installed).isDir() ? installed : QString();
}
} // namespace

QString resourceRoot()
{
    const QString installed = installedRoot();
    return QDir::toNativeSeparators(installed.isEmpty() ? appDir() + QStringLiteral("/Resources") : installed);
}

bool installed()
{
    return !installedRoot().isEmpty();
}

QString wall(int type)
{
    return under(QStringLiteral("Pictures/Walls/%1.ico").arg(type));
}
QString floor(int type)
{
    return under(QStringLiteral("Pictures/Floors/%1.ico").arg(type));
}
QString ghost(const char *state, int facing)
{
    return under(QStringLiteral("Pictures/Characters/Ghosts/%1/%2.ico").arg(QLatin1String(state)).arg(facing));
}
QString bone(int k)
{
    return under(QStringLiteral("Pictures/PickUps/Bone%1.ico").arg(k));
}
QString player(int facing, int step)
{
    return under(QStringLiteral("Pictures/Characters/RizoZir/%1/%2.ico").arg(facing).arg(step));
}
QString paused()
{
    // The banner in the language the program speaks, found the way its
    // translations are (the locale's languages in order, "de-AT" then "de"),
    // else the English one.
    for (const QString &language : QLocale().uiLanguages()) {
        QString tag = language;
        for (;;) {
            const QString path = under(QStringLiteral("Pictures/Interface/Paused.%1.bmp").arg(tag));
            if (QFileInfo(path).isFile())
                return path;
            const qsizetype cut = tag.lastIndexOf(QLatin1Char('-'));
            if (cut <= 0)
                break;
            tag.truncate(cut);
        }
    }
    return under(QStringLiteral("Pictures/Interface/Paused.bmp"));
}
QString icon(const char *name)
{
    return under(QStringLiteral("Pictures/Interface/%1.ico").arg(QLatin1String(name)));
}
QString sound(const QString &name)
{
    return under(QStringLiteral("Sounds/%1.wav").arg(name));
}
QString levels()
{
    return under(QStringLiteral("Levels"));
}

QString userData()
{
    return QDir::toNativeSeparators(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
}
QString userLevels()
{
    const QString data = userData();
    return data.isEmpty() ? QString() : data + QDir::separator() + QStringLiteral("Levels");
}
} // namespace ResourcePaths
