#include "platform/RecordFile.h"

std::optional<RecordFile> RecordFile::openExisting(const QString &path)
{
    auto bytes = fileStore().readAll(path);
    if (!bytes)
        return std::nullopt;
    return RecordFile(path, *bytes);
}

std::optional<RecordFile> RecordFile::openForUpdate(const QString &path)
{
    if (path.isEmpty())
        return std::nullopt;
    auto bytes = fileStore().readAll(path);
    if (!bytes && fileStore().exists(path))
        return std::nullopt;
    return RecordFile(path, bytes.value_or(QByteArray()));
}

std::optional<std::uint8_t> RecordFile::read(int record) const
{
    if (record < 1 || record > m_bytes.size())
        return std::nullopt;
    return static_cast<std::uint8_t>(m_bytes.at(record - 1));
}

bool RecordFile::write(int record, std::uint8_t value)
{
    if (record < 1)
        return false;
    if (record > m_bytes.size())
        m_bytes.resize(record, '\0');
    m_bytes[record - 1] = static_cast<char>(value);
    return true;
}

bool RecordFile::close()
{
    return fileStore().replaceAll(m_path, m_bytes);
}
