// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/LevelCards.h"

#include "game/BestTimes.h"
#include "platform/LevelFolders.h"
#include "platform/Pictures.h"
#include "platform/ResourcePaths.h"
#include "state/Kinds.h"
#include "state/LevelPacks.h"
#include "state/MurkMod.h"

#include <QCoreApplication>
#include <QHash>
#include <cstdlib>

namespace LevelCards {
namespace {
// For a picture that is missing: the designer's grey stone on near black.
constexpr QRgb FallbackWall = qRgb(150, 146, 160);
constexpr QRgb FallbackFloor = qRgb(28, 26, 34);

// Brightness, 0 to 255, as the eye weighs the three colours.
int lumaOf(QRgb c)
{
    return (qRed(c) * 299 + qGreen(c) * 587 + qBlue(c) * 114) / 1000;
}

// Each picture number's colour, loaded once per listing: many levels share
// their pictures.
class Colours {
public:
    QRgb wall(int type) { return of(m_walls, type, ResourcePaths::wall(type), FallbackWall); }
    QRgb floor(int type) { return of(m_floors, type, ResourcePaths::floor(type), FallbackFloor); }

private:
    static QRgb of(QHash<int, QRgb> &known, int type, const QString &path, QRgb fallback)
    {
        const auto found = known.constFind(type);
        if (found != known.cend())
            return *found;
        const auto picture = LoadPicture(path);
        const QRgb colour = meanColour(picture ? *picture : QImage(), fallback);
        known.insert(type, colour);
        return colour;
    }
    QHash<int, QRgb> m_walls;
    QHash<int, QRgb> m_floors;
};

QString titleOf(const QString &fileName)
{
    const QLatin1String extension(".mzl");
    return fileName.endsWith(extension, Qt::CaseInsensitive) ? fileName.chopped(extension.size()) : fileName;
}

LevelCard readCard(const QString &fileName, const QString &path, Colours &colours, bool wantPar)
{
    LevelCard card;
    card.fileName = fileName;
    card.path = path;
    card.title = titleOf(fileName);
    LevelFileError why = LevelFileError::None;
    auto level = LevelFile::read(path, &why);
    if (!level) {
        // A failure always names its reason; "None" would pass for readable.
        card.error = why == LevelFileError::None ? LevelFileError::DiskError : why;
        return card;
    }
    card.size = level->size;
    const QRgb floor = colours.floor(level->floorType);
    card.map = mapOf(*level, setOff(colours.wall(level->wallType), floor), floor);
    // The same test a level start makes, on a state of its own.
    MurkMod scratch;
    scratch.setLevel(*level);
    card.roomToPlay = scratch.hasRoomForObjects();
    if (card.roomToPlay) {
        card.key = levelKeyOfFile(path);
        card.par = ParTimes::instance().of(card.key);
        if (!card.par.known && wantPar)
            ParTimes::instance().request(card.key, *level);
    }
    return card;
}
} // namespace

QList<LevelCard> read()
{
    const LevelPacks packs = LevelPacks::read();
    const QStringList names = packs.levelNames();
    const QStringList paths = LevelFolders::pathsOf(names);
    const QHash<QString, qint64> best = BestTimes::bestOfFiles(paths);
    Colours colours;
    QHash<QString, LevelCard> byName;
    for (qsizetype i = 0; i < names.size(); ++i) {
        LevelCard card = readCard(names[i], paths[i], colours, true);
        const auto found = best.constFind(paths[i]);
        if (found != best.cend())
            card.bestMs = *found;
        byName.insert(names[i], std::move(card));
    }
    QList<LevelCard> cards;
    cards.reserve(names.size());
    int shown = 0;
    for (const ListedPack &pack : packs.packs()) {
        if (pack.levels.empty())
            continue;
        for (const LevelPackEntry &entry : pack.levels) {
            LevelCard card = byName.value(entry.fileName);
            card.pack = shown;
            card.packTitle = pack.title;
            cards << std::move(card);
        }
        ++shown;
    }
    return cards;
}

LevelCard readOne(const QString &fileName, const QString &path)
{
    Colours colours;
    return readCard(fileName, path, colours, false);
}

QString packHeading(const QString &title, int done, int levels)
{
    //: A pack's heading: %1 is its title, %n how many of its %2 levels have a best time.
    return QCoreApplication::translate("WelcomeView", "%1 · %n of %2 done", nullptr, done)
        .arg(title, QString::number(levels));
}

QImage mapOf(const Level &level, QRgb wall, QRgb floor)
{
    const int side = level.maze.side();
    if (side <= 0)
        return {};
    QImage map(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *row = reinterpret_cast<QRgb *>(map.scanLine(y));
        for (int x = 0; x < side; ++x)
            row[x] = level.maze.at(x, y) == Cell::Wall ? wall : floor;
    }
    return map;
}

QRgb meanColour(const QImage &picture, QRgb fallback)
{
    if (picture.isNull())
        return fallback;
    const QImage argb = picture.convertToFormat(QImage::Format_ARGB32);
    quint64 r = 0, g = 0, b = 0, weight = 0;
    for (int y = 0; y < argb.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(argb.constScanLine(y));
        for (int x = 0; x < argb.width(); ++x) {
            const quint64 a = quint64(qAlpha(row[x]));
            r += a * quint64(qRed(row[x]));
            g += a * quint64(qGreen(row[x]));
            b += a * quint64(qBlue(row[x]));
            weight += a;
        }
    }
    if (weight == 0)
        return fallback;
    return qRgb(int(r / weight), int(g / weight), int(b / weight));
}

QRgb setOff(QRgb wall, QRgb floor)
{
    // A difference in brightness of a quarter of the range reads as two
    // kinds of cell even one pixel wide.
    constexpr int enough = 64;
    const int floorLuma = lumaOf(floor);
    if (std::abs(lumaOf(wall) - floorLuma) >= enough)
        return wall;
    const bool lighter = floorLuma < 128;
    const QRgb towards = lighter ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    // Mixed towards white or black in steps of an eighth; the last step is
    // the pure colour, which always differs from the floor by at least half
    // the range.
    for (int eighths = 1; eighths <= 8; ++eighths) {
        const auto mix = [&](int a, int b) { return a + (b - a) * eighths / 8; };
        const QRgb mixed =
            qRgb(mix(qRed(wall), qRed(towards)), mix(qGreen(wall), qGreen(towards)), mix(qBlue(wall), qBlue(towards)));
        if (std::abs(lumaOf(mixed) - floorLuma) >= enough)
            return mixed;
    }
    return towards;
}

} // namespace LevelCards
