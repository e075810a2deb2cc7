#pragma once

#include "platform/FileStore.h"

#include <QMap>
#include <QRegularExpression>

// Files held in memory, with a switch that makes every write or removal fail
// the way a full disk or a read-only folder would.
class MemoryFileStore : public FileStore {
public:
    std::optional<QByteArray> readAll(const QString &path) override
    {
        ++reads;
        if (!files.contains(path))
            return std::nullopt;
        return files.value(path);
    }
    bool replaceAll(const QString &path, const QByteArray &bytes) override
    {
        ++writes;
        if (failWrites)
            return false;
        files[path] = bytes;
        return true;
    }
    bool remove(const QString &path) override
    {
        ++removals;
        if (failWrites)
            return false;
        return files.remove(path) > 0;
    }
    bool exists(const QString &path) override { return files.contains(path); }
    QStringList list(const QString &folder, const QString &pattern) override
    {
        const QRegularExpression re(QRegularExpression::wildcardToRegularExpression(pattern),
                                    QRegularExpression::CaseInsensitiveOption);
        QStringList out;
        for (auto it = files.cbegin(); it != files.cend(); ++it) {
            const QString dir = it.key().section(QLatin1Char('/'), 0, -2);
            const QString name = it.key().section(QLatin1Char('/'), -1);
            if (dir == folder && re.match(name).hasMatch())
                out << name;
        }
        return out;
    }

    QMap<QString, QByteArray> files;
    bool failWrites = false;
    int reads = 0;
    int writes = 0;
    int removals = 0;
};
