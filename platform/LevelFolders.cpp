// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LevelFolders.h"

#include "platform/FileStore.h"
#include "platform/ResourcePaths.h"

#include <QDir>
#include <QFileInfo>

namespace LevelFolders {
namespace {
const QString Pattern = QStringLiteral("*.mzl");

// The user's folder when it takes part, else empty.
QString userFolder()
{
    return shippedWritable() ? QString() : ResourcePaths::userLevels();
}

QString join(const QString &folder, const QString &name)
{
    return folder + QDir::separator() + name;
}
} // namespace

bool shippedWritable()
{
    // An installed tree belongs to the package manager: root could write
    // there, and a save would land among the files a package owns.
    if (ResourcePaths::installed())
        return false;
    // isWritable() asks the system (access(2)), so a read-only mount counts as
    // such for root as well, and so do ACLs.
    const QFileInfo shipped(ResourcePaths::levels());
    return shipped.isDir() && shipped.isWritable();
}

QString saveFolder()
{
    const QString user = userFolder();
    return user.isEmpty() ? ResourcePaths::levels() : user;
}

bool makeSaveFolder()
{
    const QString folder = saveFolder();
    return QFileInfo(folder).isDir() || QDir().mkpath(folder);
}

QStringList list()
{
    QStringList names = fileStore().list(ResourcePaths::levels(), Pattern);
    const QString user = userFolder();
    if (user.isEmpty())
        return names;
    const QStringList own = fileStore().list(user, Pattern);
    for (const QString &name : own)
        if (!names.contains(name))
            names << name;
    names.sort(Qt::CaseInsensitive);
    return names;
}

QString pathOf(const QString &fileName)
{
    const QString user = userFolder();
    if (!user.isEmpty() && fileStore().exists(join(user, fileName)))
        return join(user, fileName);
    return join(ResourcePaths::levels(), fileName);
}

bool isOwn(const QString &fileName)
{
    const QString user = userFolder();
    return user.isEmpty() || fileStore().exists(join(user, fileName));
}

} // namespace LevelFolders
