// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/AppPaths.h"

#include <QCoreApplication>
#include <QDir>

namespace {
QString &overrideDir()
{
    static QString dir;
    return dir;
}
} // namespace

QString appDir()
{
    QString dir = overrideDir().isEmpty() ? QCoreApplication::applicationDirPath() : overrideDir();
    // Pieces bring their own leading separator, so trailing ones go: "/opt/game//" becomes
    // "/opt/game", while a lone "/" stays.
    while (dir.size() > 1 && (dir.endsWith(QLatin1Char('/')) || dir.endsWith(QLatin1Char('\\'))))
        dir.chop(1);
    return dir;
}

void setAppDir(const QString &dir)
{
    overrideDir() = dir;
}

QString appPath(const QString &piece)
{
    QString native = piece;
    native.replace(QLatin1Char('\\'), QDir::separator());
    // Joined without adding a separator, so the piece must begin with its own backslash.
    return QDir::toNativeSeparators(appDir()) + native;
}
