// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Feeds arbitrary bytes to the level pack reader: it must never crash, and
// what it reads must be what a pack promises (plain level names, each once;
// one-line texts within their length), write back to text that reads as the
// same pack without a skipped line, and list with the levels of a folder so
// that every level is in exactly the packs that name it or in "My levels".
#include "state/LevelPack.h"
#include "state/LevelPacks.h"
#include "state/Run.h"

#include <QSet>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {
[[noreturn]] void fault(const char *what)
{
    std::fprintf(stderr, "fuzz_levelpack: %s\n", what);
    std::abort();
}

void checkText(const QString &text)
{
    if (text.size() > LevelPackFile::LongestText)
        fault("a text longer than the limit");
    if (text != text.trimmed())
        fault("a text with spaces around it");
    for (QChar c : text)
        if (c.unicode() < 0x20 || c.unicode() == 0x7f)
            fault("a control character in a text");
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const LevelPack pack = LevelPackFile::parse(bytes);
    checkText(pack.title);
    checkText(pack.description);
    QSet<QString> names;
    for (const LevelPackEntry &e : pack.levels) {
        if (!RunFile::plainLevelName(e.fileName))
            fault("a level name that is not a plain level file name");
        if (names.contains(e.fileName))
            fault("a level named twice");
        names.insert(e.fileName);
        checkText(e.description);
    }

    std::vector<int> skipped;
    if (LevelPackFile::parse(LevelPackFile::write(pack), &skipped) != pack || !skipped.empty())
        fault("a written pack does not read back as itself");

    // Half of the pack's levels are there, and one level it does not name.
    QString own = QStringLiteral("own.mzl");
    while (names.contains(own))
        own.prepend(QLatin1Char('_'));
    QStringList present{own};
    for (size_t i = 0; i < pack.levels.size(); i += 2)
        present << pack.levels[i].fileName;
    const LevelPacks packs = LevelPacks::fromContents({{QStringLiteral("p.mzp"), bytes}}, present);
    if (packs.packs().size() != 2 || !packs.packs().back().ownLevels)
        fault("not the pack and My levels");
    const ListedPack &listed = packs.packs().front();
    if (listed.levels.size() + size_t(listed.missing.size()) != pack.levels.size())
        fault("a level neither listed nor missing");
    for (const QString &level : present) {
        const int at = packs.packOf(level);
        if (at != (level == own ? 1 : 0))
            fault("a level in the wrong pack");
    }
    return 0;
}
