// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/Run.h"

#include <QCoreApplication>
#include <QStringDecoder>
#include <QtEndian>
#include <algorithm>

// Turns a recorded run into a compact byte string and back, and counts the tick moments in a run.
// Encoding writes a fixed header, the level name, then one short record per moment holding the
// time since the moment before. Decoding walks the same fields in the same order through a
// bounds-checked reader and hands back a run only if each check passes; otherwise it reports an
// error kind that can be turned into translated text. The two directions share the key test and
// the level name rule is applied on reading, so a change to the layout has to be made on both
// sides.
int Run::ticks() const
{
    return int(
        std::count_if(moments.begin(), moments.end(), [](const RunMoment &m) { return m.kind == RunMoment::Tick; }));
}

namespace {
constexpr char Magic[4] = {'M', 'Z', 'R', 'N'};
constexpr int HashBytes = 32;
// Header bytes before the name: 4 magic, 1 version, 1 flags, 2 frames, 4 seed, 4 play time, 32
// hash and 1 name length make 49.
constexpr int NameAt = 49;

void putU32(QByteArray &out, quint32 v)
{
    char b[4];
    qToLittleEndian(v, b);
    out.append(b, 4);
}

// Seven bits go into each byte, lowest first, and the top bit says that more follow: 300 becomes
// 0xAC 0x02. Testing after the first byte means 0 still takes one byte.
void putLeb(QByteArray &out, quint32 v)
{
    do {
        char byte = char(v & 0x7f);
        v >>= 7;
        if (v)
            byte = char(byte | 0x80);
        out.append(byte);
    } while (v);
}

// Decides whether a key byte follows the kind, so encode and decode must both ask here or the
// records after it shift.
bool hasKey(quint8 kind)
{
    return kind == RunMoment::Key || kind == RunMoment::KeyRepeat;
}

// Reads the bytes of a run file in order; any read past the end fails it.
class Reader {
public:
    explicit Reader(const QByteArray &bytes) : m_bytes(bytes) {}
    qsizetype left() const { return m_bytes.size() - m_at; }
    bool u8(quint8 &v)
    {
        if (left() < 1)
            return false;
        v = quint8(m_bytes[m_at++]);
        return true;
    }
    bool u32(quint32 &v)
    {
        if (left() < 4)
            return false;
        v = qFromLittleEndian<quint32>(m_bytes.constData() + m_at);
        m_at += 4;
        return true;
    }
    bool bytes(qsizetype n, QByteArray &v)
    {
        if (left() < n)
            return false;
        v = m_bytes.mid(m_at, n);
        m_at += n;
        return true;
    }
    // At most five bytes, and a value that fits 32 bits.
    bool leb(quint32 &v)
    {
        // Five groups of seven bits can reach 35 bits, so the sum is kept in 64 and checked before
        // it is narrowed.
        quint64 value = 0;
        for (int shift = 0; shift < 35; shift += 7) {
            quint8 byte = 0;
            if (!u8(byte))
                return false;
            value |= quint64(byte & 0x7f) << shift;
            if (!(byte & 0x80)) {
                if (value > 0xffffffffu)
                    return false;
                v = quint32(value);
                return true;
            }
        }
        return false;
    }

private:
    // A reference, not a copy: the byte array must outlive the reader.
    const QByteArray &m_bytes;
    qsizetype m_at = 0;
};

// Lets each refusal be a single return; why may be null when the caller does not want the reason.
// Decode leaves it untouched on success.
std::optional<Run> fail(RunFileError *why, RunFileError error)
{
    if (why)
        *why = error;
    return std::nullopt;
}
} // namespace

bool RunFile::plainLevelName(const QString &name)
{
    // The length test refuses a bare ".mzl", while "a.mzl" passes.
    if (name.size() <= 4 || !name.endsWith(QLatin1String(".mzl"), Qt::CaseInsensitive))
        return false;
    // No folder part on any system, and nothing a terminal or a file system
    // would read as other than the name.
    return std::none_of(name.begin(), name.end(), [](QChar c) {
        return c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20
               || c.unicode() == 0x7f;
    });
}

QByteArray RunFile::encode(const Run &run)
{
    QByteArray out;
    const QByteArray name = run.levelName.toUtf8();
    out.reserve(NameAt + name.size() + 4 + qsizetype(run.moments.size()) * 3);
    out.append(Magic, 4);
    out.append(char(Version));
    out.append(char(run.completed ? 1 : 0));
    out.append(char(run.boneFrame & 3));
    out.append(char(run.stepFrame & 3));
    putU32(out, run.seed);
    putU32(out, run.playMs);
    // Pads or cuts the hash to exactly 32 bytes, since decode reads it without a length.
    out.append(run.levelHash.leftJustified(HashBytes, '\0', true));
    out.append(char(std::min<qsizetype>(name.size(), 255)));
    out.append(name.left(255));
    putU32(out, quint32(run.moments.size()));
    quint32 before = 0;
    for (const RunMoment &m : run.moments) {
        out.append(char(m.kind));
        if (hasKey(m.kind))
            out.append(char(m.key));
        // A moment earlier than the latest one so far is stored with delta 0: times 100, 90, 130
        // are written as 100, 0, 30 and read back as 100, 100, 130.
        putLeb(out, m.atMs >= before ? m.atMs - before : 0);
        before = std::max(before, m.atMs);
    }
    return out;
}

std::optional<Run> RunFile::decode(const QByteArray &bytes, RunFileError *why)
{
    if (bytes.size() > LargestFile)
        return fail(why, RunFileError::TooLarge);
    // The size test comes first because the magic and the version at index 4 are read directly,
    // without the reader.
    if (bytes.size() < 5 || !std::equal(Magic, Magic + 4, bytes.constData()))
        return fail(why, RunFileError::NotARun);
    if (quint8(bytes[4]) > Version)
        return fail(why, RunFileError::NewerVersion);
    if (quint8(bytes[4]) != Version)
        return fail(why, RunFileError::NotARun); // 0 was never written

    Reader in(bytes);
    QByteArray skipped;
    in.bytes(5, skipped);
    Run run;
    quint8 flags = 0, nameLength = 0;
    QByteArray name;
    quint32 count = 0;
    if (!in.u8(flags) || !in.u8(run.boneFrame) || !in.u8(run.stepFrame) || !in.u32(run.seed) || !in.u32(run.playMs)
        || !in.bytes(HashBytes, run.levelHash) || !in.u8(nameLength) || !in.bytes(nameLength, name) || !in.u32(count))
        return fail(why, RunFileError::Damaged);
    if ((flags & ~1u) || run.boneFrame > 3 || run.stepFrame > 3)
        return fail(why, RunFileError::Damaged);
    run.completed = flags & 1;
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    run.levelName = utf8(name);
    if (utf8.hasError() || !plainLevelName(run.levelName))
        return fail(why, RunFileError::Damaged);
    // Every moment takes two bytes at least: a count that the rest of the
    // file cannot hold is refused before anything is set aside for it.
    if (count > quint64(in.left()) / 2)
        return fail(why, RunFileError::Damaged);
    run.moments.reserve(count);
    quint64 at = 0;
    for (quint32 i = 0; i < count; ++i) {
        RunMoment m;
        quint8 kind = 0;
        quint32 delta = 0;
        // The range is checked before the cast, so no kind past Pause gets into a run.
        if (!in.u8(kind) || kind > RunMoment::Pause)
            return fail(why, RunFileError::Damaged);
        m.kind = RunMoment::Kind(kind);
        if (hasKey(kind) && !in.u8(m.key))
            return fail(why, RunFileError::Damaged);
        if (!in.leb(delta))
            return fail(why, RunFileError::Damaged);
        // Summed in 64 bits, so a large delta cannot wrap round to a small time. With a play time
        // of 1000, deltas 600 and 500 give 1100 and the file is refused.
        at += delta;
        if (at > run.playMs)
            return fail(why, RunFileError::Damaged);
        m.atMs = quint32(at);
        run.moments.push_back(m);
    }
    // Bytes left over after the last counted moment also make the file damaged.
    if (in.left() != 0)
        return fail(why, RunFileError::Damaged);
    if (run.completed) {
        // Only a key takes the last bone, and the result is its moment's time.
        if (run.moments.empty() || !hasKey(run.moments.back().kind) || run.moments.back().atMs != run.playMs)
            return fail(why, RunFileError::Damaged);
    }
    return run;
}

QString RunFile::reasonText(RunFileError why)
{
    switch (why) {
    case RunFileError::None: return {};
    case RunFileError::NotARun: return QCoreApplication::translate("RunFile", "It is not a recorded run.");
    case RunFileError::NewerVersion:
        return QCoreApplication::translate("RunFile", "It was recorded by a newer version of the game.");
    case RunFileError::Damaged: return QCoreApplication::translate("RunFile", "The file is damaged.");
    case RunFileError::TooLarge:
        return QCoreApplication::translate("RunFile", "The file is far larger than any recorded run.");
    }
    // Reached only by a value outside the listed errors, which gets an empty text as None does.
    return {};
}
