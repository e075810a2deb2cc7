// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// murk_resgen: lays out the game's Resources tree, and draws a contact sheet
// and a fake game frame for looking at the art.
//
//   murk_resgen --out <Resources folder> --levels <level source folder>
//   murk_resgen --contact-sheet <file.png>
//   murk_resgen --preview <file.png> [--wall N] [--floor N]
//   murk_resgen --carve <size> <seed> <name> <wall> <floor>   (level text to stdout)
//   murk_resgen --draw <style> <size> <seed> <name> <wall> <floor>   (the same, MazeStyles.h)
//   murk_resgen --icons <dir>   (desktop icons: app-<size>.png, level-<size>.png)
#include "Art.h"
#include "LevelText.h"
#include "platform/FileStore.h"
#include "state/LevelPack.h"

#include <QBuffer>
#include <QDir>
#include <QGuiApplication>
#include <QHash>
#include <QImageWriter>
#include <QTextStream>
#include <cstdio>
#include <utility>

using namespace art;

namespace {

// One stream serves the whole program; it is made on first use and lives until exit. Every message
// ends in Qt::endl, which flushes, so the text is out even when the run stops right after.
QTextStream &err()
{
    static QTextStream s(stderr);
    return s;
}

// Returns an empty array when the writer fails. Callers don't test for that: put() refuses empty
// bytes, so a failed encode ends as a failed write and a false result.
QByteArray encode(const QImage &image, const char *format)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (!writer.write(image)) {
        err() << "cannot encode " << format << ": " << writer.errorString() << Qt::endl;
        return {};
    }
    return bytes;
}

bool put(const QString &root, const QString &relative, const QByteArray &bytes)
{
    const QString path = root + QLatin1Char('/') + relative;
    // The order matters: empty bytes stop the chain before a folder is made or an existing file is
    // replaced. Missing parent folders are created, so callers can name nested paths freely.
    if (bytes.isEmpty() || !QDir().mkpath(QFileInfo(path).absolutePath()) || !fileStore().replaceAll(path, bytes)) {
        err() << "cannot write " << path << Qt::endl;
        return false;
    }
    return true;
}

// The pack files of the level sources' folder, each written beside the
// levels under its own name with the descriptions of its levels filled in
// from their sources. Every level must be in exactly one pack, and a pack
// source must read without a skipped line: a typo would otherwise drop a
// level from the game's packs without a word.
bool writePacks(const QString &root, const QString &levelSources, const QHash<QString, QString> &descriptions)
{
    const QString pattern = QLatin1Char('*') + QLatin1String(LevelPackFile::Extension);
    // Sorted by name, so that when a level stands in two packs the complaint falls on the same one
    // in each run.
    const QStringList sources = QDir(levelSources).entryList({pattern}, QDir::Files, QDir::Name);
    if (sources.isEmpty()) {
        err() << "no level packs (" << pattern << ") in " << levelSources << Qt::endl;
        return false;
    }
    bool ok = true;
    // Maps a level's file name to the pack source that listed it. It outlives the loop over the
    // packs, so a repeat is found across packs as well as inside one.
    QHash<QString, QString> packOf;
    for (const QString &file : sources) {
        // Reports and marks the run as failed but does not leave the loop, so one run lists all
        // the problems. Only an unreadable pack is skipped, by its own continue.
        auto fail = [&](const QString &why) {
            err() << file << ": " << why << Qt::endl;
            ok = false;
        };
        const auto bytes = fileStore().readAll(levelSources + QLatin1Char('/') + file);
        if (!bytes) {
            fail(QStringLiteral("cannot read"));
            continue;
        }
        std::vector<int> skipped;
        LevelPack pack = LevelPackFile::parse(*bytes, &skipped);
        for (int line : skipped)
            fail(QStringLiteral("line %1 is not understood").arg(line));
        if (pack.title.isEmpty() || pack.description.isEmpty())
            fail(QStringLiteral("a pack needs a title and a description"));
        if (pack.levels.empty())
            fail(QStringLiteral("no levels"));
        // Taken by reference, because the descriptions filled in here have to reach the pack that
        // is written after the loop.
        for (LevelPackEntry &entry : pack.levels) {
            if (!entry.description.isEmpty())
                fail(QStringLiteral("%1: descriptions come from the level sources").arg(entry.fileName));
            // An unknown level gets this complaint alone; the test for a second listing is only
            // reached for levels that a source has made.
            if (!descriptions.contains(entry.fileName))
                fail(QStringLiteral("no level source makes %1").arg(entry.fileName));
            else if (packOf.contains(entry.fileName))
                fail(QStringLiteral("%1 is in %2 already").arg(entry.fileName, packOf.value(entry.fileName)));
            // The insert replaces an earlier entry, so a level listed in three packs is reported
            // in the third as being in the second.
            packOf.insert(entry.fileName, file);
            entry.description = descriptions.value(entry.fileName);
        }
        // put() stands before "&& ok" on purpose: the other way round, the first failure would
        // short-circuit every later write. The same pattern is used throughout the program.
        ok = put(root, QStringLiteral("Levels/") + file, LevelPackFile::write(pack)) && ok;
    }
    QStringList unpacked;
    for (auto it = descriptions.cbegin(); it != descriptions.cend(); ++it)
        if (!packOf.contains(it.key()))
            unpacked << it.key();
    // QHash iterates in no fixed order; sorting keeps the messages the same from run to run.
    unpacked.sort();
    for (const QString &level : unpacked) {
        err() << level << " is in no pack" << Qt::endl;
        ok = false;
    }
    return ok;
}

// Writes pictures and sounds first, then levels, and the packs last, because they need the
// descriptions gathered from the levels. A failure is remembered in ok and the work goes on,
// except that a folder without level sources ends the run at once.
bool writeTree(const QString &root, const QString &levelSources)
{
    bool ok = true;
    // Captures ok by reference, so the loops below can ignore results and still have each failure
    // counted.
    auto ico = [&](const QString &rel, const QImage &img) { ok = put(root, rel, encode(img, "ico")) && ok; };
    for (int t = 0; t < pics::WallTypes; ++t)
        ico(QStringLiteral("Pictures/Walls/%1.ico").arg(t), pics::wall(t));
    for (int t = 0; t < pics::FloorTypes; ++t)
        ico(QStringLiteral("Pictures/Floors/%1.ico").arg(t), pics::floor(t));
    for (int s = 0; s < 4; ++s)
        for (int f = 0; f < 4; ++f)
            ico(QStringLiteral("Pictures/Characters/Ghosts/%1/%2.ico")
                    .arg(QLatin1String(pics::ghostStateName(s)))
                    .arg(f),
                pics::ghost(s, f));
    // File names count from 1 while pics::bone() counts from 0: bone(0) becomes Bone1.ico and
    // bone(3) becomes Bone4.ico.
    for (int k = 0; k < 4; ++k)
        ico(QStringLiteral("Pictures/PickUps/Bone%1.ico").arg(k + 1), pics::bone(k));
    for (int f = 0; f < 4; ++f)
        for (int s = 0; s < 4; ++s)
            ico(QStringLiteral("Pictures/Characters/RizoZir/%1/%2.ico").arg(f).arg(s), pics::player(f, s));
    for (const char *name : {"Game", "About", "Help", "Designer"})
        ico(QStringLiteral("Pictures/Interface/%1.ico").arg(QLatin1String(name)), pics::icon(QLatin1String(name)));
    // The word of the banner in each language of the translations; the
    // English one keeps the plain name, which every other falls back to.
    ok = put(root, QStringLiteral("Pictures/Interface/Paused.bmp"),
             encode(pics::pausedBanner(QStringLiteral("PAUSED")), "bmp"))
         && ok;
    // At most six letters fit the banner. Brazilian Portuguese is "pt-BR", as
    // QLocale::uiLanguages() names it, so that Portugal's, which has no
    // translation, keeps the English banner with the English texts.
    const std::pair<const char *, const char *> banners[] = {{"de", "PAUSE"}, {"fr", "PAUSE"}, {"es", "PAUSA"},
                                                             {"it", "PAUSA"}, {"nl", "PAUZE"}, {"pt-BR", "PAUSA"}};
    for (const auto &[language, word] : banners)
        ok = put(root, QStringLiteral("Pictures/Interface/Paused.%1.bmp").arg(QLatin1String(language)),
                 encode(pics::pausedBanner(QLatin1String(word)), "bmp"))
             && ok;
    for (const QString &name : sounds::names())
        ok = put(root, QStringLiteral("Sounds/%1.wav").arg(name), sounds::wav(name)) && ok;

    // Level files are written by writeLevelFile() and not through put(), which would have made the
    // folder.
    QDir().mkpath(root + QStringLiteral("/Levels"));
    const QStringList sources = QDir(levelSources).entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    if (sources.isEmpty()) {
        err() << "no level sources in " << levelSources << Qt::endl;
        return false;
    }
    QHash<QString, QString> descriptions; // of each level written, by its file name
    for (const QString &file : sources) {
        const auto text = fileStore().readAll(levelSources + QLatin1Char('/') + file);
        // Stays empty when the text parses but the file name gave no order; the message below
        // relies on that to tell the two cases apart.
        QString why;
        const auto level =
            text ? parseLevelText(QString::fromUtf8(*text), levelOrderFromFileName(file), &why) : std::nullopt;
        // Three failures meet here: an unreadable file, a text that does not parse, and a negative
        // order. The optional is tested first, so the order is only read from a level that exists.
        if (!level || level->order < 0) {
            err() << file << ": "
                  << (text ? (why.isEmpty() ? QStringLiteral("name must start with digits") : why)
                           : QStringLiteral("cannot read"))
                  << Qt::endl;
            ok = false;
            continue;
        }
        const QString path = root + QStringLiteral("/Levels/") + levelFileName(*level);
        // The test is on the name of the file to be written, not of the source, since two sources
        // can lead to the same one. The second is not written, so it cannot overwrite the first.
        if (descriptions.contains(levelFileName(*level))) {
            err() << file << ": a second level named " << levelFileName(*level) << Qt::endl;
            ok = false;
        } else if (!writeLevelFile(*level, path)) {
            err() << "cannot write " << path << Qt::endl;
            ok = false;
        }
        // Recorded even if the write failed, so that writePacks() doesn't add a misleading
        // complaint that no source makes this level.
        descriptions.insert(levelFileName(*level), level->description);
    }
    // writePacks() is called first so that pack errors are reported even after a bad level. A
    // level whose source was refused has no description, so a pack that lists it complains too.
    return writePacks(root, levelSources, descriptions) && ok;
}

QImage scaled(const QImage &img, int k)
{
    // Fast transformation takes the nearest pixel, so with a whole factor each pixel becomes a
    // sharp k by k block; smooth scaling would blur the pixel art.
    return img.scaled(img.width() * k, img.height() * k, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

// Every sprite at 4x on a chequer (to show what is transparent), each with
// its path under it.
QImage contactSheet()
{
    struct Item {
        QString label;
        QImage image;
    };
    // Each section starts on a new row of the sheet. The list s is filled, appended as a copy, and
    // cleared for the next section.
    QList<QList<Item>> sections;
    QList<Item> s;
    for (int t = 0; t < pics::WallTypes; ++t)
        s << Item{QStringLiteral("Walls/%1").arg(t), pics::wall(t)};
    sections << s;
    s.clear();
    for (int t = 0; t < pics::FloorTypes; ++t)
        s << Item{QStringLiteral("Floors/%1").arg(t), pics::floor(t)};
    sections << s;
    s.clear();
    for (int st = 0; st < 4; ++st)
        for (int f = 0; f < 4; ++f)
            s << Item{QStringLiteral("%1/%2").arg(QLatin1String(pics::ghostStateName(st))).arg(f), pics::ghost(st, f)};
    sections << s;
    s.clear();
    for (int f = 0; f < 4; ++f)
        for (int st = 0; st < 4; ++st)
            s << Item{QStringLiteral("RizoZir/%1/%2").arg(f).arg(st), pics::player(f, st)};
    sections << s;
    s.clear();
    for (int k = 0; k < 4; ++k)
        s << Item{QStringLiteral("Bone%1").arg(k + 1), pics::bone(k)};
    // The icons join the bones in one section: four and four fill exactly one row of eight.
    for (const char *name : {"Game", "About", "Help", "Designer"})
        s << Item{QString::fromLatin1(name), pics::icon(QLatin1String(name))};
    sections << s;

    // A cell holds a 128-pixel square, which is a 32-pixel sprite at 4x. That leaves 12 pixels
    // between columns and 20 below for the label.
    const int perRow = 8, cellW = 140, cellH = 148;
    int rows = 0;
    // Division rounded up: 16 ghosts give (16 + 7) / 8 = 2 rows, and a section of 4 would give 11
    // / 8 = 1.
    for (const auto &sec : sections)
        rows += int((sec.size() + perRow - 1) / perRow);
    const QImage banner = scaled(pics::pausedBanner(QStringLiteral("PAUSED")), 2);
    // The height is an 8-pixel margin, the rows, the banner and another 8 pixels below it. The
    // banner is drawn at 8 + rows * cellH, so both must change together.
    Canvas sheet(perRow * cellW + 8, rows * cellH + 8 + banner.height() + 8);
    sheet.image().fill(qRgb(40, 36, 52));
    int row = 0;
    for (const auto &sec : sections) {
        for (int i = 0; i < sec.size(); ++i) {
            // Item 10 of a section lands in column 2, one row down: x = 8 + 2 * 140 = 288, and y
            // is one cellH below the section's first row.
            const int x = 8 + (i % perRow) * cellW, y = 8 + (row + i / perRow) * cellH;
            // The chequer goes down before the sprite so that it shows through the transparent
            // pixels. Its squares are 8 pixels wide, two sprite pixels at this scale.
            for (int cy = 0; cy < 128; ++cy)
                for (int cx = 0; cx < 128; ++cx)
                    sheet.set(x + cx, y + cy, ((cx / 8 + cy / 8) % 2) ? qRgb(150, 150, 160) : qRgb(120, 120, 130));
            sheet.draw(scaled(sec[i].image, 4), x, y);
            text(sheet, x, y + 132, sec[i].label, qRgb(240, 236, 220), 1);
        }
        // Must round up just as the count above did, or sections would overlap or run into the
        // banner.
        row += int((sec.size() + perRow - 1) / perRow);
    }
    sheet.draw(banner, 8, 8 + rows * cellH);
    return sheet.image();
}

// A fake game frame: the floor lattice, then the sprites column by column,
// top row first, exactly as the game lays them.
QImage previewFrame(int wallType, int floorType)
{
    // Fifteen rows of fourteen cells, which the loops below rely on. A character without a case in
    // the switch, such as the dot, leaves bare floor.
    static const char *map[15] = {
        "##############", //
        "#..N..#..b...#", //
        "#.##..#.####.#", //
        "#.#A..#....#.#", //
        "#.#.###.##.#.#", //
        "#...b...#X...#", //
        "###.#.#.#.##.#", //
        "#...#P#...#..#", //
        "#.###.#####.##", //
        "#..C#......b.#", //
        "##..#.##.###.#", //
        "#..b....#N...#", //
        "#.####.##.##.#", //
        "#....A.....X.#", //
        "##############", //
    };
    Canvas frame(300, 130);
    const QImage floorTile = pics::floor(floorType);
    // Each row down shifts 8 pixels left, so the lattice leans. The counts reach past the frame,
    // with many tiles partly or wholly outside it, so that the right-hand side is still covered in
    // the bottom rows.
    for (int i = 0; i < 23; ++i)
        for (int j = 0; j < 24; ++j)
            frame.draw(floorTile, 24 * i - 8 * j - 10, 8 * j);
    const QImage wall = pics::wall(wallType);
    int n = 0;
    // Later sprites cover earlier ones, so this nesting decides what overlaps what: a column lies
    // over the one to its left, and a lower cell over the one above it. Both indices start at 1,
    // hence the subtraction when reading the map.
    for (int i = 1; i <= 14; ++i)
        for (int j = 1; j <= 15; ++j) {
            const char ch = map[j - 1][i - 1];
            QImage sprite;
            // Varies the facings without random numbers, so the same arguments give the same
            // picture. n counts every cell, bare ones too: the N in column 5, row 2 has n = 4 * 15
            // + 1 = 61, and (427 + 5) % 4 = 0.
            const int facing = (n++ * 7 + i) % 4;
            switch (ch) {
            case '#': sprite = wall; break;
            case 'N': sprite = pics::ghost(0, facing); break;
            case 'A': sprite = pics::ghost(1, facing); break;
            case 'X': sprite = pics::ghost(2, facing); break;
            case 'C': sprite = pics::ghost(3, facing); break;
            case 'P': sprite = pics::player(2, 1); break;
            case 'b': sprite = pics::bone(0); break;
            default: break;
            }
            // A bare cell leaves the image null. Sprites sit 16 pixels higher than the floor tile
            // of the same cell: P at column 6, row 8 goes to x = 144 - 64 - 10 = 70, y = 48, its
            // tile to y = 64.
            if (!sprite.isNull())
                frame.draw(sprite, 24 * i - 8 * j - 10, 8 * j - 16);
        }
    // Scaled only after everything is composed, so positions above are in the game's own pixels;
    // the result is 1800 by 780.
    return scaled(frame.image(), 6);
}

bool writeDesktopIcons(const QString &dir)
{
    bool ok = true;
    for (int size : pics::desktopIconSizes()) {
        ok = put(dir, QStringLiteral("app-%1.png").arg(size), encode(pics::desktopIcon(size), "png")) && ok;
        ok = put(dir, QStringLiteral("level-%1.png").arg(size), encode(pics::levelFileIcon(size), "png")) && ok;
    }
    return ok;
}

// Returns the exit code so that main() can return it directly: 2 for a wrong command line, where 1
// means the work itself failed.
int usage()
{
    err() << "usage: murk_resgen --out <dir> --levels <dir> | --contact-sheet <png> | --preview <png> [--wall N] "
             "[--floor N] | --carve <size> <seed> <name> <wall> <floor> | --draw <style> <size> <seed> <name> <wall> "
             "<floor> | --icons <dir>"
          << Qt::endl;
    return 2;
}

} // namespace

int main(int argc, char **argv)
{
    // No window is ever shown, and the pictures must not depend on the desktop.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    // The environment variable has to be set before this, because the constructor chooses the
    // platform plugin.
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    // Gives the argument after the key, or an empty string when the key is absent or comes last;
    // the mode tests below treat both as not given. The modes are tried in a fixed order, so --out
    // wins over the others.
    auto value = [&](const char *key) {
        const int i = int(args.indexOf(QLatin1String(key)));
        return i >= 0 && i + 1 < args.size() ? args[i + 1] : QString();
    };
    if (!value("--out").isEmpty()) {
        if (value("--levels").isEmpty())
            return usage();
        return writeTree(value("--out"), value("--levels")) ? 0 : 1;
    }
    if (!value("--icons").isEmpty())
        return writeDesktopIcons(value("--icons")) ? 0 : 1;
    if (!value("--contact-sheet").isEmpty())
        return contactSheet().save(value("--contact-sheet"), "png") ? 0 : 1;
    if (!value("--preview").isEmpty()) {
        // A type left out means 0. The range is checked before anything is drawn, so
        // previewFrame() only gets types that exist.
        const int w = value("--wall").isEmpty() ? 0 : value("--wall").toInt();
        const int f = value("--floor").isEmpty() ? 0 : value("--floor").toInt();
        if (w < 0 || w >= pics::WallTypes || f < 0 || f >= pics::FloorTypes)
            return usage();
        return previewFrame(w, f).save(value("--preview"), "png") ? 0 : 1;
    }
    const int c = int(args.indexOf(QLatin1String("--carve")));
    // All five values must follow the key. With fewer, control falls through to the later tests
    // and normally ends in usage().
    if (c >= 0 && c + 5 < args.size()) {
        const int size = args[c + 1].toInt();
        // toInt() gives 0 for text that is not a number, so such a size is refused here as too
        // small.
        if (size < 11 || size > 179 || size % 2 == 0) {
            err() << "carved sizes are odd, 11 to 179" << Qt::endl;
            return 2;
        }
        // The stream is a temporary: it is destroyed at the end of the statement, which flushes
        // the level text to stdout before the return.
        QTextStream(stdout) << carveLevelText(size, args[c + 2].toUInt(), args[c + 3], args[c + 4].toInt(),
                                              args[c + 5].toInt());
        return 0;
    }
    const int d = int(args.indexOf(QLatin1String("--draw")));
    if (d >= 0 && d + 6 < args.size()) {
        const auto style = mazeStyleNamed(args[d + 1]);
        const int size = args[d + 2].toInt();
        // The style is tested before it is dereferenced below. Even sizes are accepted here,
        // unlike for --carve.
        if (!style || size < 10 || size > 180) {
            err() << "styles are halls, warren, galleries, chambers and rings; sizes 10 to 180" << Qt::endl;
            return 2;
        }
        QTextStream(stdout) << drawnLevelText(*style, size, args[d + 3].toUInt(), args[d + 4], args[d + 5].toInt(),
                                              args[d + 6].toInt());
        return 0;
    }
    return usage();
}
