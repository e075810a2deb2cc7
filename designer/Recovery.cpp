// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/Recovery.h"

#include "platform/ResourcePaths.h"

#include <QDir>

namespace {
QString g_folder;

// "MURKREC" and a format number; then the path's length (2 bytes, high
// first) and its UTF-8, the size, the wall and floor types, and every cell
// column by column, (size + 1) x (size + 1) bytes.
const QByteArray Magic("MURKREC1");
constexpr int MaxPathBytes = 0xFFFF;
} // namespace

namespace Recovery {

QString folder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    const QString data = ResourcePaths::userData();
    return data.isEmpty() ? QString() : data + QDir::separator() + QStringLiteral("Recovery");
}

void setFolder(const QString &folder)
{
    g_folder = folder;
}

QString filePath()
{
    const QString where = folder();
    return where.isEmpty() ? QString() : where + QDir::separator() + QStringLiteral("unsaved-level.recovery");
}

QByteArray encode(const Work &work)
{
    const QByteArray path = work.path.toUtf8().left(MaxPathBytes);
    const Level &l = work.level;
    const int side = l.maze.side();
    QByteArray out = Magic;
    out.reserve(Magic.size() + 2 + path.size() + 3 + side * side);
    out.append(char((path.size() >> 8) & 0xFF)).append(char(path.size() & 0xFF)).append(path);
    out.append(char(l.size)).append(char(l.wallType)).append(char(l.floorType));
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            out.append(char(l.maze.at(x, y)));
    return out;
}

std::optional<Work> decode(const QByteArray &bytes)
{
    if (!bytes.startsWith(Magic) || bytes.size() < Magic.size() + 2)
        return std::nullopt;
    qsizetype at = Magic.size();
    const int pathBytes = (Byte(bytes[at]) << 8) | Byte(bytes[at + 1]);
    at += 2;
    if (bytes.size() < at + pathBytes + 3)
        return std::nullopt;
    Work work;
    work.path = QString::fromUtf8(bytes.mid(at, pathBytes));
    at += pathBytes;
    Level &l = work.level;
    l.size = Byte(bytes[at]);
    l.wallType = Byte(bytes[at + 1]);
    l.floorType = Byte(bytes[at + 2]);
    at += 3;
    const int side = l.size + 1;
    if (bytes.size() != at + qsizetype(side) * side)
        return std::nullopt;
    l.maze.make(l.size);
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            l.maze.set(x, y, Byte(bytes[at++]));
    return work;
}

bool write(const Work &work, FileError *error)
{
    const QString path = filePath();
    if (path.isEmpty() || !QDir().mkpath(folder())) {
        if (error)
            *error = FileError::NoSuchFolder;
        return false;
    }
    return fileStore().replaceAll(path, encode(work), error);
}

std::optional<Work> read()
{
    const QString path = filePath();
    if (path.isEmpty())
        return std::nullopt;
    const auto bytes = fileStore().readAll(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

void remove()
{
    const QString path = filePath();
    if (!path.isEmpty() && fileStore().exists(path))
        fileStore().remove(path);
}

} // namespace Recovery
