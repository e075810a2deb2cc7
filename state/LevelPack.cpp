// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "state/LevelPack.h"

#include "state/Run.h"

#include <QList>
#include <QSet>

namespace LevelPackFile {
namespace {

// One line of text: control characters (a stray tab, a NUL, a line or
// paragraph separator) become spaces, runs of spaces one, and the whole is cut
// to LongestText characters without splitting a surrogate pair.
QString cleanText(const QString &text)
{
    QString out = text;
    for (QChar &c : out)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.unicode() == 0x2028 || c.unicode() == 0x2029)
            c = QLatin1Char(' ');
    out = out.simplified();
    if (out.size() > LongestText) {
        qsizetype cut = LongestText;
        if (out.at(cut - 1).isHighSurrogate())
            --cut;
        out.truncate(cut);
        out = out.trimmed();
    }
    return out;
}

} // namespace

LevelPack parse(const QByteArray &bytes, std::vector<int> *skippedLines)
{
    // A file cut at the limit ends with a line that may be a name cut short:
    // only whole lines count.
    QByteArray text = bytes.left(LargestFile + 1);
    if (bytes.size() > LargestFile)
        text.truncate(text.lastIndexOf('\n') + 1);
    if (text.startsWith("\xEF\xBB\xBF"))
        text.remove(0, 3);

    LevelPack pack;
    bool haveTitle = false, haveDescription = false;
    QSet<QString> named;
    // The entry the next `about:` describes: the level of the last `level:`
    // line, while it has no description yet; -1 after a skipped `level:`.
    qsizetype describable = -1;
    auto skip = [skippedLines](int line) {
        if (skippedLines)
            skippedLines->push_back(line);
    };

    const QList<QByteArray> lines = text.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNo = int(i + 1);
        const QString line = QString::fromUtf8(lines[i]).trimmed(); // drops a CR too
        if (line.isEmpty() || line.startsWith(QLatin1Char(';')))
            continue;
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon < 0) {
            skip(lineNo);
            continue;
        }
        const QString key = line.left(colon).trimmed();
        const QString value = line.mid(colon + 1).trimmed();
        if (key == QLatin1String("title")) {
            const QString title = cleanText(value);
            if (haveTitle || title.isEmpty()) {
                skip(lineNo);
                continue;
            }
            pack.title = title;
            haveTitle = true;
        } else if (key == QLatin1String("description")) {
            const QString description = cleanText(value);
            if (haveDescription || description.isEmpty()) {
                skip(lineNo);
                continue;
            }
            pack.description = description;
            haveDescription = true;
        } else if (key == QLatin1String("level")) {
            if (!RunFile::plainLevelName(value) || named.contains(value)) {
                describable = -1;
                skip(lineNo);
                continue;
            }
            named.insert(value);
            pack.levels.push_back({value, QString()});
            describable = qsizetype(pack.levels.size()) - 1;
        } else if (key == QLatin1String("about")) {
            const QString description = cleanText(value);
            if (describable < 0 || description.isEmpty()) {
                skip(lineNo);
                continue;
            }
            pack.levels[size_t(describable)].description = description;
            describable = -1;
        } else {
            skip(lineNo);
        }
    }
    return pack;
}

QByteArray write(const LevelPack &pack)
{
    QString out = QStringLiteral("; A Murkhollow 2 level pack: its levels in the order they are played.\n");
    const QString title = cleanText(pack.title);
    if (!title.isEmpty())
        out += QStringLiteral("title: %1\n").arg(title);
    const QString description = cleanText(pack.description);
    if (!description.isEmpty())
        out += QStringLiteral("description: %1\n").arg(description);
    QSet<QString> named;
    for (const LevelPackEntry &level : pack.levels) {
        if (!RunFile::plainLevelName(level.fileName) || level.fileName.trimmed() != level.fileName
            || named.contains(level.fileName))
            continue;
        named.insert(level.fileName);
        out += QStringLiteral("level: %1\n").arg(level.fileName);
        const QString about = cleanText(level.description);
        if (!about.isEmpty())
            out += QStringLiteral("about: %1\n").arg(about);
    }
    return out.toUtf8();
}

} // namespace LevelPackFile
