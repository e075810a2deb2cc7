#include "platform/FileStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace {
FileStore *g_store = nullptr;
}

std::optional<QByteArray> DiskFileStore::readAll(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return std::nullopt;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return std::nullopt;
    return bytes;
}

bool DiskFileStore::replaceAll(const QString &path, const QByteArray &bytes)
{
    if (path.isEmpty() || QFileInfo(path).isDir())
        return false;
    // QSaveFile writes a temporary file beside the target and renames it over
    // the target only when everything was written.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

bool DiskFileStore::remove(const QString &path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return false;
    return QFile::remove(path);
}

bool DiskFileStore::exists(const QString &path)
{
    return !path.isEmpty() && QFileInfo::exists(path);
}

QStringList DiskFileStore::list(const QString &folder, const QString &pattern)
{
    QDir dir(folder);
    if (!dir.exists())
        return {};
    return dir.entryList({pattern}, QDir::Files | QDir::Readable, QDir::Name | QDir::IgnoreCase);
}

FileStore &fileStore()
{
    static DiskFileStore disk;
    return g_store ? *g_store : disk;
}

void setFileStore(FileStore *store)
{
    g_store = store;
}

bool DeleteFileAt(const QString &path)
{
    return fileStore().remove(path);
}
