// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LevelFolders.h"

#include "platform/FileStore.h"
#include "platform/MessageBox.h"
#include "platform/ResourcePaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include <utility>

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

QStringList folders()
{
    const QString user = userFolder();
    return user.isEmpty() ? QStringList{ResourcePaths::levels()} : QStringList{ResourcePaths::levels(), user};
}

namespace {
QStringList &restoredFiles()
{
    static QStringList files;
    return files;
}

// Each listing first settles what saves killed half-way left in the folder
// (a file caught half-written in place is put back), so the list shows whole
// files only. Hidden files of saves still running, here or in another copy
// of the program, are left alone.
QStringList listFolder(const QString &folder)
{
    for (const QString &path : settleInterruptedSaves(folder))
        if (!restoredFiles().contains(path))
            restoredFiles() << path;
    return fileStore().list(folder, Pattern);
}
} // namespace

QStringList list()
{
    QStringList names = listFolder(ResourcePaths::levels());
    const QString user = userFolder();
    if (user.isEmpty())
        return names;
    const QStringList own = listFolder(user);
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

QStringList pathsOf(const QStringList &fileNames)
{
    const QString user = userFolder();
    const QString shipped = ResourcePaths::levels();
    QStringList paths;
    paths.reserve(fileNames.size());
    for (const QString &name : fileNames)
        paths << (!user.isEmpty() && fileStore().exists(join(user, name)) ? join(user, name) : join(shipped, name));
    return paths;
}

QStringList takeRestored()
{
    return std::exchange(restoredFiles(), {});
}

void tellRestored()
{
    for (const QString &path : takeRestored())
        //: %1 is the level's name.
        MsgBox(QCoreApplication::translate("LevelFolders",
                                           "The last save of %1 was cut short and left the file half written. "
                                           "The level is back as it was before that save.")
                   .arg(QFileInfo(path).completeBaseName()),
               QCoreApplication::translate("LevelFolders", "Level put back"), MsgIcon::Exclamation);
}

bool isOwn(const QString &fileName)
{
    const QString user = userFolder();
    return user.isEmpty() || fileStore().exists(join(user, fileName));
}

} // namespace LevelFolders
