// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/Recovery.h"

#include "platform/ProcessLock.h"
#include "platform/ResourcePaths.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <algorithm>

namespace {
// Keeps snapshots of unsaved levels as files in one folder and finds those left by designers that
// have ended. An owner first takes a lock file named after its token, then write() puts encoded
// copies at the paths copyPath() gives. Later Orphans::claim() goes through the copies, reads the
// owner from each file name and keeps those whose lock it can get. File names are the link between
// a copy and its lock, so copyName(), lockName() and ownerOf() have to change together.
QString g_folder;

// "MURKREC" and a format number; then the path's length (2 bytes, high
// first) and its UTF-8, the size, the wall and floor types, and every cell
// column by column, (size + 1) x (size + 1) bytes.
const QByteArray Magic("MURKREC1");
// The largest length the two length bytes can hold, 65535.
constexpr int MaxPathBytes = 0xFFFF;

const QString CopySuffix = QStringLiteral(".recovery");
const QString LockSuffix = QStringLiteral(".lock");
// A new token whose lock file is there already is drawn again, this often.
constexpr int TokenTries = 8;

QString inFolder(const QString &folder, const QString &name)
{
    return folder + QDir::separator() + name;
}

// Whether any copy in the folder belongs to the owner.
bool hasCopies(const QString &folder, const QString &owner)
{
    // Only names are compared, so a copy that cannot be decoded counts too and keeps its owner's
    // lock file in place.
    const QStringList names = fileStore().list(folder, QStringLiteral("*") + CopySuffix);
    return std::any_of(names.begin(), names.end(),
                       [&](const QString &name) { return Recovery::ownerOf(name) == owner; });
}

// Takes the lock of an owner found to have copies: its lock file if there is
// one (nullptr while its owner or another designer holds it), else a new one.
std::unique_ptr<ProcessLock> claimOwner(const QString &lockPath)
{
    if (fileStore().exists(lockPath))
        return ProcessLock::take(lockPath);
    return ProcessLock::create(lockPath);
}
} // namespace

namespace Recovery {

QString folder()
{
    if (!g_folder.isEmpty())
        return g_folder;
    // An empty answer means there is nowhere to keep copies; start(), copyPath() and claim() each
    // test for it before building a path.
    const QString data = ResourcePaths::userData();
    return data.isEmpty() ? QString() : data + QDir::separator() + QStringLiteral("Recovery");
}

void setFolder(const QString &folder)
{
    g_folder = folder;
}

QByteArray encode(const Work &work)
{
    const QByteArray path = work.path.toUtf8().left(MaxPathBytes);
    const Level &l = work.level;
    const int side = l.maze.side();
    QByteArray out = Magic;
    out.reserve(Magic.size() + 2 + path.size() + 3 + side * side);
    // High byte first: a path of 300 bytes (0x012C) is written as 0x01, 0x2C.
    out.append(char((path.size() >> 8) & 0xFF)).append(char(path.size() & 0xFF)).append(path);
    // One byte each, hence the limit of 255. decode() works out the side as size + 1, so a maze
    // with another side would give a copy it refuses.
    out.append(char(l.size)).append(char(l.wallType)).append(char(l.floorType));
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            out.append(char(l.maze.at(x, y)));
    return out;
}

std::optional<Work> decode(const QByteArray &bytes)
{
    // The two length bytes must be there before they are read below.
    if (!bytes.startsWith(Magic) || bytes.size() < Magic.size() + 2)
        return std::nullopt;
    qsizetype at = Magic.size();
    const int pathBytes = (Byte(bytes[at]) << 8) | Byte(bytes[at + 1]);
    at += 2;
    // The same for the path and the three bytes after it; a file cut short ends here.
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
    // The rest must fit exactly, so a longer file is refused as well as a shorter one: size 64
    // needs 65 x 65 = 4225 cell bytes.
    if (bytes.size() != at + qsizetype(side) * side)
        return std::nullopt;
    l.maze.make(l.size);
    // The same order as in encode(), x outside and y inside; swapping one side only would turn the
    // maze over its diagonal.
    for (int x = 0; x < side; ++x)
        for (int y = 0; y < side; ++y)
            l.maze.set(x, y, Byte(bytes[at++]));
    return work;
}

QString levelStem(const QString &levelPath)
{
    if (levelPath.isEmpty())
        return QStringLiteral("new");
    // Only the last extension goes: "maze.v2.mzl" gives "maze.v2", and the loop then makes it
    // "maze_v2".
    QString stem = QFileInfo(levelPath).completeBaseName().left(StemLength);
    for (QChar &c : stem)
        if (!c.isLetterOrNumber() && c != QLatin1Char('-') && c != QLatin1Char('_'))
            c = QLatin1Char('_');
    // A file named just ".mzl" has an empty base name.
    return stem.isEmpty() ? QStringLiteral("_") : stem;
}

QString copyName(const QString &owner, const QString &levelPath)
{
    return owner + QLatin1Char('-') + levelStem(levelPath) + CopySuffix;
}

QString lockName(const QString &owner)
{
    return owner + LockSuffix;
}

QString ownerOf(const QString &copyName)
{
    QString name = copyName;
    // "00ff-my-maze.recovery" gives "00ff"; later dashes belong to the stem. Without a dash the
    // whole name is the owner, which is why the suffix is cut first.
    if (name.endsWith(CopySuffix))
        name.chop(CopySuffix.size());
    return name.section(QLatin1Char('-'), 0, 0);
}

bool write(const QString &path, const Work &work, FileError *error)
{
    // mkpath() also succeeds when the folder is there already, so the first write makes it and
    // later ones pass through.
    if (path.isEmpty() || !QDir().mkpath(QFileInfo(path).path())) {
        if (error)
            *error = FileError::NoSuchFolder;
        return false;
    }
    return fileStore().replaceAll(path, encode(work), error);
}

std::optional<Work> read(const QString &path)
{
    // A file that cannot be read and one that decode() refuses both come back as nullopt.
    const auto bytes = fileStore().readAll(path);
    return bytes ? decode(*bytes) : std::nullopt;
}

void remove(const QString &path)
{
    if (!path.isEmpty() && fileStore().exists(path))
        fileStore().remove(path);
}

std::unique_ptr<Owner> Owner::start()
{
    for (int i = 0; i < TokenTries; ++i) {
        // 64 random bits as 16 digits, padded with zeros: 255 becomes "00000000000000ff". A token
        // must not contain '-', or ownerOf() would cut it short.
        const QString token =
            QStringLiteral("%1").arg(QRandomGenerator::system()->generate64(), 16, 16, QLatin1Char('0'));
        if (auto owner = start(token))
            return owner;
    }
    return nullptr;
}

std::unique_ptr<Owner> Owner::start(const QString &token)
{
    const QString where = folder();
    if (where.isEmpty() || !QDir().mkpath(where))
        return nullptr;
    // The lock comes before any copy can be written; a copy without a held lock would look like an
    // orphan to another designer.
    auto lock = ProcessLock::create(inFolder(where, lockName(token)));
    return lock ? std::unique_ptr<Owner>(new Owner(token, std::move(lock))) : nullptr;
}

Owner::Owner(QString token, std::unique_ptr<ProcessLock> lock) : m_token(std::move(token)), m_lock(std::move(lock)) {}

Owner::~Owner()
{
    // start() is the one place that constructs an Owner, and only with a lock, so m_lock is not
    // null here.
    m_lock->removeFile();
}

QString Owner::copyPath(const QString &levelPath) const
{
    const QString where = folder();
    return where.isEmpty() ? QString() : inFolder(where, copyName(m_token, levelPath));
}

// Defined here and not in the header, where ProcessLock is only declared and a unique_ptr to it
// could not be destroyed.
Orphans::Orphans() = default;
Orphans::Orphans(Orphans &&) noexcept = default;
Orphans &Orphans::operator=(Orphans &&) noexcept = default;

Orphans Orphans::claim()
{
    Orphans found;
    found.m_folder = folder();
    if (found.m_folder.isEmpty())
        return found;
    FileStore &files = fileStore();
    for (const QString &name : files.list(found.m_folder, QStringLiteral("*") + CopySuffix)) {
        const QString owner = ownerOf(name);
        // An owner may have several copies; the first takes the lock and the others find it in the
        // map.
        auto claimed = found.m_claims.find(owner);
        if (claimed == found.m_claims.end()) {
            auto lock = claimOwner(inFolder(found.m_folder, lockName(owner)));
            if (!lock) // alive, or another designer is offering its copies now
                continue;
            claimed = found.m_claims.emplace(owner, std::move(lock)).first;
        }
        const QString path = inFolder(found.m_folder, name);
        const auto work = read(path);
        const auto stamp = files.stamp(path);
        // An unreadable copy is not listed, but its owner stays claimed. The time goes from
        // nanoseconds to milliseconds: 1500000000 becomes 1500.
        if (work && stamp)
            found.m_copies.push_back({path, *work, stamp->modifiedNs / 1000000});
    }
    // Designers that ended with nothing unsaved leave only their lock.
    for (const QString &name : files.list(found.m_folder, QStringLiteral("*") + LockSuffix)) {
        const QString owner = name.left(name.size() - LockSuffix.size());
        // Owners claimed above are done with in the destructor, and a lock whose owner still has
        // copies must stay.
        if (found.m_claims.count(owner) || hasCopies(found.m_folder, owner))
            continue;
        if (auto lock = ProcessLock::take(inFolder(found.m_folder, name)))
            lock->removeFile();
    }
    std::stable_sort(found.m_copies.begin(), found.m_copies.end(),
                     [](const Orphan &a, const Orphan &b) { return a.writtenMs > b.writtenMs; });
    return found;
}

Orphans::~Orphans()
{
    // The folder is listed again, so copies removed while this object lived no longer count. Where
    // some are left the lock file stays, and the lock itself goes with m_claims.
    for (auto &[owner, lock] : m_claims)
        if (!hasCopies(m_folder, owner))
            lock->removeFile();
}

} // namespace Recovery
