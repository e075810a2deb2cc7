// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Checks the Resources tree the build lays out: every file the program asks
// for is there and is what the program can use (icons with real alpha,
// seamless floors, clean 16-bit sounds, playable levels), and the generator
// gives the same bytes on every run.
#include "Art.h"
#include "LevelText.h"
#include "MazeStyles.h"
#include "app/AppWindows.h"
#include "platform/AppPaths.h"
#include "platform/FileStore.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"
#include "state/LevelPacks.h"
#include "state/MurkMod.h"
#include "state/ParTime.h"

#include <QDirIterator>
#include <QImageReader>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>
#include <deque>

namespace {
// treePath() puts this root before each path it is given, so the tests name files the way the tree
// lays them out, such as "Sounds/pop.wav". MURK_RES_TREE has to be a string literal, because
// QStringLiteral builds its string at compile time.
const QString kTree = QStringLiteral(MURK_RES_TREE);

QString treePath(const QString &relative)
{
    return kTree + QLatin1Char('/') + relative;
}

// Folder names under Ghosts. Four names with four pictures each give the 16 ghost entries that
// picturesOfAKindAreDistinct_data() cuts out by position, so a fifth name would shift the slices
// after it.
const char *const kStates[4] = {"Normal", "Alert", "Angry", "Confused"};

// The sprites that stand on a cell, by path.
QStringList standingSprites()
{
    // The order of this list is part of its contract: ghosts first, then RizoZir, then bones.
    // Callers that take slices with mid() rely on it, so a new kind belongs at the end.
    QStringList out;
    for (const char *s : kStates)
        for (int f = 0; f < 4; ++f)
            out << QStringLiteral("Pictures/Characters/Ghosts/%1/%2.ico").arg(QLatin1String(s)).arg(f);
    for (int f = 0; f < 4; ++f)
        for (int k = 0; k < 4; ++k)
            out << QStringLiteral("Pictures/Characters/RizoZir/%1/%2.ico").arg(f).arg(k);
    // Bones count from 1 to 4, unlike the other pictures, whose numbers start at 0. That is why
    // numbered() is not used for them.
    for (int k = 1; k <= 4; ++k)
        out << QStringLiteral("Pictures/PickUps/Bone%1.ico").arg(k);
    return out;
}
// Fills the pattern's %1 with 0 up to count - 1, so a count of 29 ends at 28.ico and a count of 0
// gives an empty list.
QStringList numbered(const QString &pattern, int count)
{
    QStringList out;
    for (int k = 0; k < count; ++k)
        out << pattern.arg(k);
    return out;
}
// Bare names; the caller adds the folder and ".wav". soundsAreCleanShortPcm_data() keeps its own
// list because it needs a length range per sound, so a new sound has to go into both.
QStringList soundNames()
{
    return {"pop", "step0", "step1", "step2", "step3", "levelstart", "complete", "dead", "exit"};
}

// The levels the generator makes, by the names it gives them. Levels a player
// saved from the designer into the same folder are theirs, not the tree's.
QStringList levelFiles()
{
    const QDir dir(QStringLiteral(MURK_LEVEL_SOURCES));
    QStringList out;
    for (const QString &f : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name)) {
        // A text that cannot be read or parsed is passed over silently here, since this function
        // only collects names. levelFilesMatchTheirText() gives such a text a row of its own and
        // fails on it with the reason.
        const auto text = fileStore().readAll(dir.filePath(f));
        if (!text)
            continue;
        // The name comes from the parsed level and its order, not from the text file's own name,
        // so it is the name under which the built level is looked up in the Levels folder.
        if (const auto level = parseLevelText(QString::fromUtf8(*text), levelOrderFromFileName(f), nullptr))
            out << levelFileName(*level);
    }
    // The folder was read in order of the source names, but the list now holds built names, so it
    // is sorted again. levelListGrowsInSize() depends on this order.
    out.sort(Qt::CaseInsensitive);
    return out;
}

// The level sources by the file names of the levels they make.
QHash<QString, LevelSource> levelSources()
{
    const QDir dir(QStringLiteral(MURK_LEVEL_SOURCES));
    QHash<QString, LevelSource> out;
    for (const QString &f : dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name))
        if (const auto text = fileStore().readAll(dir.filePath(f)))
            if (const auto level = parseLevelText(QString::fromUtf8(*text), levelOrderFromFileName(f), nullptr))
                out.insert(levelFileName(*level), *level);
    return out;
}

// The packs as the game lists them from the tree: the program's folder set
// to the build folder, whose Levels folder is the only one (it can be
// written), so the generated files are all there is.
LevelPacks shippedPacks()
{
    setAppDir(QFileInfo(kTree).path());
    LevelPacks packs = LevelPacks::read();
    setAppDir(QString());
    return packs;
}

// Reads an icon as ARGB32, so that callers can compare pixels and alpha without caring how the
// file stores them. If the read fails, the image is null and its size is not 32 by 32, which the
// size checks of the icon and floor tests catch.
QImage readIco(const QString &path, bool *alpha = nullptr)
{
    QImageReader reader(path);
    const QImage image = reader.read();
    // The alpha question must be put to the image as it was read: after the conversion to ARGB32
    // any picture has an alpha channel, and the answer would say nothing about the file.
    if (alpha)
        *alpha = image.hasAlphaChannel();
    return image.convertToFormat(QImage::Format_ARGB32);
}
} // namespace

class TestResources : public QObject {
    Q_OBJECT

private slots:
    void everyPathIsLaidOut_data();
    void everyPathIsLaidOut();
    void iconsHaveRealAlpha_data();
    void iconsHaveRealAlpha();
    void floorsTileWithoutSeams_data();
    void floorsTileWithoutSeams();
    void pausedBannerLoads();
    void picturesOfAKindAreDistinct_data();
    void picturesOfAKindAreDistinct();
    void soundsAreCleanShortPcm_data();
    void soundsAreCleanShortPcm();
    void stepSoundsDiffer();
    void levelListGrowsInSize();
    void packsHoldEveryLevelOnce();
    void nextLevelWalksEveryPackInOrder();
    void everyLevelHasAPar_data();
    void everyLevelHasAPar();
    void levelsArePlayable_data();
    void levelsArePlayable();
    void levelFilesMatchTheirText_data();
    void levelFilesMatchTheirText();
    void levelTextRejectsMistakes_data();
    void levelTextRejectsMistakes();
    void generatorIsDeterministic();
    void generatorChecksThePacks_data();
    void generatorChecksThePacks();
    void drawnMazesArePlayable_data();
    void drawnMazesArePlayable();
    void desktopIconsAreCrisp_data();
    void desktopIconsAreCrisp();
};

void TestResources::everyPathIsLaidOut_data()
{
    QTest::addColumn<QString>("path");
    QStringList all;
    // 29 walls are 0 to 28 and 31 floors are 0 to 30. levelsArePlayable() holds the levels to the
    // same limits, so a level cannot ask for a picture that this test does not look for.
    all << numbered(QStringLiteral("Pictures/Walls/%1.ico"), 29)
        << numbered(QStringLiteral("Pictures/Floors/%1.ico"), 31) << standingSprites();
    for (const char *n : {"Game", "About", "Help", "Designer"})
        all << QStringLiteral("Pictures/Interface/%1.ico").arg(QLatin1String(n));
    all << QStringLiteral("Pictures/Interface/Paused.bmp") << QStringLiteral("Pictures/Interface/Paused.de.bmp")
        << QStringLiteral("Pictures/Interface/Paused.fr.bmp");
    for (const QString &s : soundNames())
        all << QStringLiteral("Sounds/%1.wav").arg(s);
    // The path doubles as the row's name, so a failure says at once which file is missing.
    for (const QString &p : all)
        QTest::newRow(qPrintable(p)) << p;
}

void TestResources::everyPathIsLaidOut()
{
    QFETCH(QString, path);
    const QFileInfo info(treePath(path));
    QVERIFY2(info.isFile(), qPrintable(info.filePath()));
    // A file that was created but never filled would still pass isFile().
    QVERIFY(info.size() > 0);
}

void TestResources::iconsHaveRealAlpha_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<bool>("standsOnCell"); // must show the floor around it
    // Floors are left out on purpose: they must be opaque, which is the opposite of what this test
    // asks, and floorsTileWithoutSeams() checks them.
    for (const QString &p : numbered(QStringLiteral("Pictures/Walls/%1.ico"), 29))
        QTest::newRow(qPrintable(p)) << p << false;
    for (const QString &p : standingSprites())
        QTest::newRow(qPrintable(p)) << p << true;
    for (const char *n : {"Game", "About", "Help", "Designer"}) {
        const QString p = QStringLiteral("Pictures/Interface/%1.ico").arg(QLatin1String(n));
        QTest::newRow(qPrintable(p)) << p << false;
    }
}

void TestResources::iconsHaveRealAlpha()
{
    QFETCH(QString, path);
    QFETCH(bool, standsOnCell);
    bool alpha = false;
    const QImage img = readIco(treePath(path), &alpha);
    QCOMPARE(img.size(), QSize(32, 32));
    QVERIFY(alpha);
    // QImageReader having read the file does not show that the program can, so the program's own
    // loader has to accept it too.
    QVERIFY(LoadPicture(treePath(path)).has_value());
    int clear = 0, solid = 0;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int a = qAlpha(img.pixel(x, y));
            // Each comparison adds 0 or 1. Pixels that are partly see-through count on neither
            // side, so clear and solid need not add up to the 1024 pixels of the icon.
            clear += a == 0;
            solid += a == 255;
        }
    // Both must survive the round trip: see-through around the shape, and a
    // shape that is really there.
    QVERIFY2(clear >= 64, qPrintable(QString::number(clear)));
    QVERIFY2(solid >= 64, qPrintable(QString::number(solid)));
    // Something that stands on a cell has the floor drawn around it, so a filled corner would
    // cover the floor. Walls and interface icons may reach into their corners.
    if (standsOnCell) {
        for (const QPoint corner : {QPoint(0, 0), QPoint(31, 0), QPoint(0, 31), QPoint(31, 31)})
            QCOMPARE(qAlpha(img.pixel(corner)), 0);
    }
}

void TestResources::floorsTileWithoutSeams_data()
{
    QTest::addColumn<int>("type");
    for (int t = 0; t < 31; ++t)
        QTest::newRow(qPrintable(QStringLiteral("floor %1").arg(t))) << t;
}

// Tiles are laid (24, 0) and (-8, 8) apart, each covering part of the ones
// before; the picture has to agree with itself under both shifts, and be
// opaque everywhere, for the laid floor to show no seam.
void TestResources::floorsTileWithoutSeams()
{
    QFETCH(int, type);
    const QImage img = readIco(treePath(QStringLiteral("Pictures/Floors/%1.ico").arg(type)));
    QCOMPARE(img.size(), QSize(32, 32));
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            // Checked for each pixel before the shifts: two see-through pixels could agree with
            // each other and still leave a hole in the laid floor.
            QCOMPARE(qAlpha(img.pixel(x, y)), 255);
            // Only columns 0 to 7 have a partner 24 to the right within the 32 pixels, so they are
            // compared with columns 24 to 31.
            if (x + 24 < 32)
                QVERIFY2(img.pixel(x, y) == img.pixel(x + 24, y), qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
            // The other shift, limited to where the two tiles overlap: x from 8 to 31 and y from 0
            // to 23. Pixel (8, 0) must equal (0, 8), and (31, 23) must equal (23, 31).
            if (x >= 8 && y + 8 < 32)
                QVERIFY2(img.pixel(x, y) == img.pixel(x - 8, y + 8),
                         qPrintable(QStringLiteral("at %1,%2").arg(x).arg(y)));
        }
}

void TestResources::pausedBannerLoads()
{
    // Loaded ahead of the loop as the reference for the others. If it is missing the test ends
    // here, before english is dereferenced below.
    const auto english = LoadPicture(treePath(QStringLiteral("Pictures/Interface/Paused.bmp")));
    QVERIFY(english.has_value());
    for (const char *name : {"Paused.bmp", "Paused.de.bmp", "Paused.fr.bmp"}) {
        const QString path = treePath(QStringLiteral("Pictures/Interface/") + QLatin1String(name));
        const auto img = LoadPicture(path);
        QVERIFY2(img.has_value(), name);
        QVERIFY(img->width() >= 96 && img->height() >= 48);
        QCOMPARE(img->size(), english->size()); // the game lays the banner out by its shape
        // LoadPicture() succeeding does not say what format the file has, so the reader is asked
        // for it.
        QVERIFY(QImageReader(path).format() == "bmp");
        // The loop covers the English banner too, for its size and format, but it must not be held
        // to differ from itself.
        if (QLatin1String(name) != QLatin1String("Paused.bmp"))
            QVERIFY2(*img != *english, name); // its own word
    }
}

void TestResources::picturesOfAKindAreDistinct_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("walls") << numbered(QStringLiteral("Pictures/Walls/%1.ico"), 29);
    QTest::newRow("floors") << numbered(QStringLiteral("Pictures/Floors/%1.ico"), 31);
    // The slices follow the order of standingSprites(): entries 0 to 15 are the ghosts (4 states
    // by 4 pictures), 16 to 31 are RizoZir (4 by 4) and 32 to 35 are the bones.
    QTest::newRow("ghosts") << standingSprites().mid(0, 16);
    QTest::newRow("rizo zir") << standingSprites().mid(16, 16);
    QTest::newRow("bones") << standingSprites().mid(32, 4);
}

void TestResources::picturesOfAKindAreDistinct()
{
    QFETCH(QStringList, paths);
    QList<QImage> images;
    for (const QString &p : paths)
        images << readIco(treePath(p));
    // Starting j at i + 1 compares each pair once and no picture with itself; the 29 walls make
    // 406 pairs. readIco() has brought the images to one format, so unequal means that the pixels
    // differ.
    for (int i = 0; i < images.size(); ++i)
        for (int j = i + 1; j < images.size(); ++j)
            QVERIFY2(images[i] != images[j], qPrintable(paths[i] + QStringLiteral(" = ") + paths[j]));
}

void TestResources::soundsAreCleanShortPcm_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<double>("shortest");
    QTest::addColumn<double>("longest");
    QTest::newRow("pop") << "pop" << 0.02 << 0.3;
    // Steps are held to a much narrower range than the other sounds, 0.06 to 0.12 seconds, and get
    // one row per file.
    for (int k = 0; k < 4; ++k)
        QTest::newRow(qPrintable(QStringLiteral("step%1").arg(k))) << QStringLiteral("step%1").arg(k) << 0.06 << 0.12;
    // These hold the whole program while they play: well under the player's
    // limit on a hold (SdlSoundPlayer::MaxHoldMs), so each is heard to its end.
    for (const char *n : {"levelstart", "complete", "dead", "exit"})
        QTest::newRow(n) << QString::fromLatin1(n) << 0.2 << 1.5;
}

void TestResources::soundsAreCleanShortPcm()
{
    QFETCH(QString, name);
    QFETCH(double, shortest);
    QFETCH(double, longest);
    const QString path = treePath(QStringLiteral("Sounds/%1.wav").arg(name));
    const auto bytes = fileStore().readAll(path);
    QVERIFY(bytes.has_value());
    WavData wav;
    // The bytes go through the parser alone first, so a malformed file fails here, apart from
    // whatever further conditions readSoundFile() sets below.
    QVERIFY(parseWav(*bytes, wav));
    QString refusal;
    QCOMPARE(readSoundFile(path, wav, refusal), SoundFileProblem::None); // the player takes it as it is
    QCOMPARE(wav.bitsPerSample, 16);
    QCOMPARE(wav.channels, 1);
    QVERIFY2(wav.seconds() >= shortest && wav.seconds() <= longest, qPrintable(QString::number(wav.seconds())));
    // Reading the bytes as qint16 is right only because the checks above have settled on 16 bits
    // and one channel: each value is then one moment of the sound. WAV samples are little-endian,
    // so they are converted before use, which also keeps the test right on a big-endian machine.
    const auto *s = reinterpret_cast<const qint16 *>(wav.samples.constData());
    // Two bytes per sample. The check on n comes before s[0] and s[n - 1] are read, so an empty
    // sound fails instead of being read out of bounds.
    const qsizetype n = wav.samples.size() / 2;
    QVERIFY(n > 2);
    int peak = 0;
    // The sample is widened to int before its sign is dropped: -32768 becomes 32768, which a
    // qint16 could not hold, and so counts as the loudest possible.
    for (qsizetype i = 0; i < n; ++i)
        peak = std::max(peak, std::abs(int(qFromLittleEndian(s[i]))));
    // Full scale is 32767, so the limit keeps the loudest sample a little below it; a sound
    // pressed flat against full scale would be over.
    QVERIFY2(peak < 31000, qPrintable(QStringLiteral("peak %1: clipping").arg(peak)));
    QVERIFY2(peak > 3000, qPrintable(QStringLiteral("peak %1: hardly audible").arg(peak)));
    // A sound that starts or stops away from zero clicks.
    QVERIFY(std::abs(int(qFromLittleEndian(s[0]))) < 200);
    // The end gets the same limit as the start: under 200 out of 32767, less than one percent of
    // full scale.
    QVERIFY(std::abs(int(qFromLittleEndian(s[n - 1]))) < 200);
}

void TestResources::stepSoundsDiffer()
{
    QList<QByteArray> steps;
    // Two steps that cannot be read both come back empty, count as equal and fail the test.
    for (int k = 0; k < 4; ++k)
        steps << fileStore().readAll(treePath(QStringLiteral("Sounds/step%1.wav").arg(k))).value_or(QByteArray());
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 4; ++j)
            QVERIFY(steps[i] != steps[j]);
}

// The levels are played pack by pack, in each pack's order: from the first
// pack's first level to the last pack's last, no level is smaller than the
// one before. The first pack teaches: small mazes, so few ghosts.
void TestResources::levelListGrowsInSize()
{
    const LevelPacks packs = shippedPacks();
    QVERIFY2(packs.packs().size() >= 4, qPrintable(QString::number(packs.packs().size())));
    int previous = 0, levels = 0;
    for (const ListedPack &pack : packs.packs())
        for (const LevelPackEntry &entry : pack.levels) {
            QVERIFY(AppWindows::state().LoadLevelFile(treePath(QStringLiteral("Levels/") + entry.fileName)));
            const int size = AppWindows::state().MazeSize;
            QVERIFY2(size >= previous, qPrintable(entry.fileName));
            if (&pack == &packs.packs().front())
                QVERIFY2(size <= 14 && size / 6 + 1 <= 3, qPrintable(entry.fileName));
            previous = size;
            ++levels;
        }
    QVERIFY2(levels >= 40, qPrintable(QString::number(levels)));
    QVERIFY(packs.packs().back().levels.size() >= 4); // the last pack is a real one, not a leftover
}

// Every level the generator makes is in exactly one pack, none is missing,
// and each has the description of its source beside it.
void TestResources::packsHoldEveryLevelOnce()
{
    const LevelPacks packs = shippedPacks();
    const QHash<QString, LevelSource> sources = levelSources();
    const QStringList packFiles =
        QDir(QStringLiteral(MURK_LEVEL_SOURCES)).entryList({QStringLiteral("*.mzp")}, QDir::Files, QDir::Name);
    QCOMPARE(int(packs.packs().size()), int(packFiles.size()));
    QSet<QString> seen;
    for (const ListedPack &pack : packs.packs()) {
        QVERIFY2(!pack.ownLevels, "a shipped level that no pack names");
        QVERIFY(packFiles.contains(pack.fileName));
        QVERIFY(!pack.title.isEmpty() && !pack.description.isEmpty());
        QVERIFY2(pack.missing.isEmpty(), qPrintable(pack.missing.join(QLatin1Char(','))));
        for (const LevelPackEntry &entry : pack.levels) {
            QVERIFY2(!seen.contains(entry.fileName), qPrintable(entry.fileName));
            seen.insert(entry.fileName);
            QVERIFY2(sources.contains(entry.fileName), qPrintable(entry.fileName));
            QCOMPARE(entry.description, sources.value(entry.fileName).description);
            QVERIFY(!entry.description.isEmpty());
        }
    }
    QCOMPARE(seen.size(), sources.size());
}

// From the first level of the first pack, the level after each completed one
// (N) is the next of its pack, then the first of the next pack: a new player
// reaches every shipped level in the packs' order with N alone, and after
// the last comes the first again.
void TestResources::nextLevelWalksEveryPackInOrder()
{
    const LevelPacks packs = shippedPacks();
    QStringList inOrder;
    for (const ListedPack &pack : packs.packs())
        for (const LevelPackEntry &entry : pack.levels)
            inOrder << entry.fileName;
    QVERIFY(inOrder.size() >= 40);
    QStringList walked{inOrder.first()};
    while (walked.size() <= inOrder.size())
        walked << packs.following(walked.last());
    QCOMPARE(walked.mid(0, inOrder.size()), inOrder);
    QCOMPARE(walked.last(), inOrder.first());
}

void TestResources::everyLevelHasAPar_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &f : levelFiles())
        QTest::newRow(qPrintable(f)) << f;
}

// At least a press per bone, and within the presses of walking to each bone
// in turn by the longest way round the floor (no walk needs more).
void TestResources::everyLevelHasAPar()
{
    QFETCH(QString, file);
    MurkMod &m = AppWindows::state();
    m.reset();
    QVERIFY(m.LoadLevelFile(treePath(QStringLiteral("Levels/") + file)));
    const std::optional<int> par = ParTime::parMs(m.level());
    QVERIFY(par.has_value());
    int floorCells = 0;
    for (int x = 0; x < m.MazeSize; ++x)
        for (int y = 0; y < m.MazeSize; ++y)
            floorCells += m.maze(x, y) == Cell::Floor;
    const int bones = m.MazeSize / 3;
    QVERIFY2(*par >= bones * ParTime::MsPerPress, qPrintable(QString::number(*par)));
    QVERIFY2(*par <= bones * 2 * floorCells * ParTime::MsPerPress, qPrintable(QString::number(*par)));
    QCOMPARE(*par % ParTime::MsPerPress, 0);
}

void TestResources::levelsArePlayable_data()
{
    QTest::addColumn<QString>("file");
    for (const QString &f : levelFiles())
        QTest::newRow(qPrintable(f)) << f;
}

void TestResources::levelsArePlayable()
{
    QFETCH(QString, file);
    MurkMod &m = AppWindows::state();
    // The rows share one state, so it is reset first and what is checked below comes from this
    // row's file.
    m.reset();
    QVERIFY(m.LoadLevelFile(treePath(QStringLiteral("Levels/") + file)));
    const int s = m.MazeSize;
    // 180 is the largest size a level file can hold; see size181IsRefusedAndWritesNothing() in
    // tst_levelfile.cpp.
    QVERIFY(s >= 10 && s <= 180);
    QVERIFY(m.LevelWallType < 29);
    QVERIFY(m.LevelFloorType < 31);
    // The played area is 0..s-1 in both directions; its edge is wall.
    for (int k = 0; k < s; ++k) {
        QVERIFY2(m.maze(k, 0) == Cell::Wall && m.maze(k, s - 1) == Cell::Wall, qPrintable(QString::number(k)));
        QVERIFY2(m.maze(0, k) == Cell::Wall && m.maze(s - 1, k) == Cell::Wall, qPrintable(QString::number(k)));
    }
    // Flood the floor from one cell: every floor cell must be reached, and
    // there must be room for the ghosts, the bones and the player.
    int floorCells = 0, startX = -1, startY = -1;
    for (int x = 0; x < s; ++x)
        for (int y = 0; y < s; ++y) {
            const Byte code = m.maze(x, y);
            // A level file holds the bare maze. The pieces that move or get picked up must not be
            // saved in it, so any other code is a mistake.
            QVERIFY(code == Cell::Wall || code == Cell::Floor);
            if (code == Cell::Floor) {
                ++floorCells;
                startX = x;
                startY = y;
            }
        }
    // The room needed grows with the size, in whole-number division: size 10 needs 3 + 1 + 2 = 6
    // floor cells, size 20 needs 6 + 3 + 2 = 11. This check must stay ahead of the flood, because
    // it rules out a start of -1, which would index outside seen.
    QVERIFY2(floorCells >= s / 3 + s / 6 + 2, qPrintable(QString::number(floorCells)));
    // One flag per cell, at x * s + y: with s = 10, cell (3, 4) is entry 34. The flood below has
    // to use the same formula throughout.
    std::vector<char> seen(size_t(s) * size_t(s), 0);
    std::deque<std::pair<int, int>> queue{{startX, startY}};
    seen[size_t(startX * s + startY)] = 1;
    int reached = 0;
    while (!queue.empty()) {
        const auto [x, y] = queue.front();
        queue.pop_front();
        ++reached;
        for (int d = 0; d < 4; ++d) {
            const int nx = x + Dir::dx(d), ny = y + Dir::dy(d);
            // The bounds are tested first, because seen and the maze may only be asked about cells
            // inside the played area.
            if (nx < 0 || ny < 0 || nx >= s || ny >= s || seen[size_t(nx * s + ny)] || m.maze(nx, ny) != Cell::Floor)
                continue;
            // A cell is marked when it is queued, not when it is taken out. Otherwise two
            // neighbours could both queue it and reached would come out too high.
            seen[size_t(nx * s + ny)] = 1;
            queue.push_back({nx, ny});
        }
    }
    // A floor in two separate parts leaves reached short by the size of the part that the start is
    // not in.
    QCOMPARE(reached, floorCells);
}

void TestResources::levelFilesMatchTheirText_data()
{
    QTest::addColumn<QString>("source");
    // Lists the texts directly and not through levelFiles(), which drops those that do not parse.
    // Here each text gets a row, so a broken one is reported.
    const QDir dir(QStringLiteral(MURK_LEVEL_SOURCES));
    const QStringList files = dir.entryList({QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    // A wrong or empty source folder has to fail here, as it would otherwise leave no rows to run.
    QVERIFY(!files.isEmpty());
    for (const QString &f : files)
        QTest::newRow(qPrintable(f)) << dir.filePath(f);
}

// The saved file holds the drawn map the right way round (x across, y down),
// with the picture numbers, under the name the list shows.
void TestResources::levelFilesMatchTheirText()
{
    QFETCH(QString, source);
    const auto text = fileStore().readAll(source);
    QVERIFY(text.has_value());
    QString why;
    const auto level =
        parseLevelText(QString::fromUtf8(*text), levelOrderFromFileName(QFileInfo(source).fileName()), &why);
    QVERIFY2(level.has_value(), qPrintable(why));
    QVERIFY(level->order >= 1);
    MurkMod &m = AppWindows::state();
    m.reset();
    QVERIFY(m.LoadLevelFile(treePath(QStringLiteral("Levels/") + levelFileName(*level))));
    // The state keeps these values as Byte and the parsed level as int; QCOMPARE needs both sides
    // to have the same type.
    QCOMPARE(int(m.MazeSize), level->size);
    QCOMPARE(int(m.LevelWallType), level->wall);
    QCOMPARE(int(m.LevelFloorType), level->floor);
    for (int y = 0; y < level->size; ++y)
        for (int x = 0; x < level->size; ++x)
            QVERIFY2(m.maze(x, y) == (level->wallAt(x, y) ? Cell::Wall : Cell::Floor),
                     qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
    // The file also holds column and row number size, one past the played area: cells 0 to 20 for
    // size 20. They lie outside the drawn map, so they are checked here, and both must be wall. k
    // runs up to size so that the shared corner is included.
    for (int k = 0; k <= level->size; ++k) {
        QCOMPARE(m.maze(level->size, k), Byte(Cell::Wall));
        QCOMPARE(m.maze(k, level->size), Byte(Cell::Wall));
    }
}

void TestResources::levelTextRejectsMistakes_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("size"); // 0: must be rejected
    const QString wall10 = QStringLiteral("##########\n");
    const QString open10 = QStringLiteral("#........#\n");
    const QString body = wall10 + open10.repeated(8) + wall10;
    const QString head = QStringLiteral("name: Test\ndescription: A test: nothing to see.\nwall: 3\nfloor: 4\n");
    QTest::newRow("valid") << head + "map:\n" + body << 10;
    QTest::newRow("valid, comments and CRLF")
        << QString(QStringLiteral("; a note\r\n") + head + "map:\n" + body).replace("\n", "\r\n") << 10;
    QTest::newRow("no name") << QStringLiteral("description: d\nwall: 3\nfloor: 4\nmap:\n") + body << 0;
    QTest::newRow("no description") << QStringLiteral("name: T\nwall: 3\nfloor: 4\nmap:\n") + body << 0;
    QTest::newRow("empty description") << QStringLiteral("name: T\ndescription:\nwall: 3\nfloor: 4\nmap:\n") + body
                                       << 0;
    QTest::newRow("description past one line's room")
        << QStringLiteral("name: T\ndescription: %1\nwall: 3\nfloor: 4\nmap:\n").arg(QString(121, QLatin1Char('d')))
               + body
        << 0;
    QTest::newRow("no map") << head << 0;
    QTest::newRow("wall out of range") << QStringLiteral("name: T\ndescription: d\nwall: 29\nfloor: 4\nmap:\n") + body
                                       << 0;
    QTest::newRow("floor out of range") << QStringLiteral("name: T\ndescription: d\nwall: 3\nfloor: 31\nmap:\n") + body
                                        << 0;
    QTest::newRow("wall not a number") << QStringLiteral("name: T\ndescription: d\nwall: x\nfloor: 4\nmap:\n") + body
                                       << 0;
    QTest::newRow("unknown key") << head + "size: 10\nmap:\n" + body << 0;
    QTest::newRow("stray character") << head + "map:\n" + wall10 + QStringLiteral("#...G....#\n") + open10.repeated(7)
                                            + wall10
                                     << 0;
    QTest::newRow("ragged row") << head + "map:\n" + wall10 + QStringLiteral("#.......#\n") + open10.repeated(7)
                                       + wall10
                                << 0;
    QTest::newRow("too few rows") << head + "map:\n" + wall10 + open10.repeated(7) + wall10 << 0;
    const QString wall181 = QString(181, QLatin1Char('#')) + QLatin1Char('\n');
    QTest::newRow("too big to save") << head + "map:\n" + wall181.repeated(181) << 0;
}

void TestResources::levelTextRejectsMistakes()
{
    QFETCH(QString, text);
    QFETCH(int, size);
    QString why;
    const auto level = parseLevelText(text, 1, &why);
    QCOMPARE(level.has_value(), size > 0);
    if (level) {
        QCOMPARE(level->size, size);
        QCOMPARE(level->wall, 3);
        QCOMPARE(level->floor, 4);
        QCOMPARE(level->description, QStringLiteral("A test: nothing to see."));
        QVERIFY(level->wallAt(0, 5) && !level->wallAt(1, 5));
    } else {
        QVERIFY(why.startsWith(QLatin1String("line ")));
    }
}

// Two runs into empty folders must give the same files, byte for byte.
void TestResources::generatorIsDeterministic()
{
    QTemporaryDir a, b;
    QVERIFY(a.isValid() && b.isValid());
    for (const QTemporaryDir *dir : {&a, &b}) {
        QProcess run;
        run.start(QStringLiteral(MURK_RESGEN), {QStringLiteral("--out"), dir->path(), QStringLiteral("--levels"),
                                                QStringLiteral(MURK_LEVEL_SOURCES)});
        QVERIFY(run.waitForFinished(-1));
        QCOMPARE(run.exitStatus(), QProcess::NormalExit);
        QVERIFY2(run.exitCode() == 0, run.readAllStandardError().constData());
    }
    int files = 0;
    QDirIterator it(a.path(), QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        const QString rel = QDir(a.path()).relativeFilePath(path);
        QVERIFY2(fileStore().readAll(path) == fileStore().readAll(b.filePath(rel)), qPrintable(rel));
        ++files;
    }
    // The pictures, the sounds, 40 levels and 4 packs at least.
    QVERIFY2(files >= 29 + 31 + 16 + 16 + 4 + 5 + 9 + 40 + 4, qPrintable(QString::number(files)));
}

void TestResources::generatorChecksThePacks_data()
{
    QTest::addColumn<QStringList>("packs"); // file name, then its text, for each pack
    QTest::addColumn<QString>("error");     // what the generator says; empty when all is well
    const QString head = QStringLiteral("title: P\ndescription: A pack.\n");
    const QString a = QStringLiteral("level: 01 A.mzl\n"), b = QStringLiteral("level: 02 B.mzl\n");
    QTest::newRow("all well") << QStringList{"p.mzp", head + b + a} << "";
    QTest::newRow("a level in no pack") << QStringList{"p.mzp", head + a} << "02 B.mzl is in no pack";
    QTest::newRow("a level no source makes")
        << QStringList{"p.mzp", head + a + b + "level: 03 C.mzl\n"} << "no level source makes 03 C.mzl";
    QTest::newRow("a level in two packs")
        << QStringList{"p1.mzp", head + a + b, "p2.mzp", head + b} << "02 B.mzl is in p1.mzp already";
    QTest::newRow("a line not understood")
        << QStringList{"p.mzp", head + a + "levle: 02 B.mzl\n" + b} << "line 4 is not understood";
    QTest::newRow("no description") << QStringList{"p.mzp", "title: P\n" + a + b}
                                    << "a pack needs a title and a description";
    QTest::newRow("a level described in the pack")
        << QStringList{"p.mzp", head + a + "about: mine\n" + b} << "descriptions come from the level sources";
    QTest::newRow("no pack") << QStringList{} << "no level packs";
}

// The generator refuses packs that would leave a level out of the game's
// packs, or name one twice, and fills in the descriptions it is given.
void TestResources::generatorChecksThePacks()
{
    QFETCH(QStringList, packs);
    QFETCH(QString, error);
    QTemporaryDir sources, out;
    QVERIFY(sources.isValid() && out.isValid());
    const QString map = QStringLiteral("map:\n") + QStringLiteral("##########\n")
                        + QStringLiteral("#........#\n").repeated(8) + QStringLiteral("##########\n");
    QVERIFY(fileStore().replaceAll(sources.filePath(QStringLiteral("01-a.txt")),
                                   "name: A\ndescription: First.\nwall: 0\nfloor: 0\n" + map.toUtf8()));
    QVERIFY(fileStore().replaceAll(sources.filePath(QStringLiteral("02-b.txt")),
                                   "name: B\ndescription: Second.\nwall: 0\nfloor: 0\n" + map.toUtf8()));
    for (qsizetype k = 0; k + 1 < packs.size(); k += 2)
        QVERIFY(fileStore().replaceAll(sources.filePath(packs[k]), packs[k + 1].toUtf8()));
    QProcess run;
    run.start(QStringLiteral(MURK_RESGEN),
              {QStringLiteral("--out"), out.path(), QStringLiteral("--levels"), sources.path()});
    QVERIFY(run.waitForFinished(-1));
    const QString said = QString::fromUtf8(run.readAllStandardError());
    QCOMPARE(run.exitCode(), error.isEmpty() ? 0 : 1);
    QVERIFY2(said.contains(error), qPrintable(said));
    if (!error.isEmpty())
        return;
    const auto written = fileStore().readAll(out.filePath(QStringLiteral("Levels/p.mzp")));
    QVERIFY(written.has_value());
    const LevelPack pack = LevelPackFile::parse(*written);
    QCOMPARE(pack.title, QStringLiteral("P"));
    QCOMPARE(int(pack.levels.size()), 2);
    QCOMPARE(pack.levels[0], (LevelPackEntry{QStringLiteral("02 B.mzl"), QStringLiteral("Second.")}));
    QCOMPARE(pack.levels[1], (LevelPackEntry{QStringLiteral("01 A.mzl"), QStringLiteral("First.")}));
}

void TestResources::drawnMazesArePlayable_data()
{
    QTest::addColumn<QString>("style");
    QTest::addColumn<int>("size");
    QTest::addColumn<unsigned>("seed");
    for (const char *style : {"halls", "warren", "galleries", "chambers", "rings"})
        for (int size : {10, 13, 24, 61, 180})
            for (unsigned seed : {1u, 2u})
                if (size < 180 || seed == 1) // the largest costs a third of a second each
                    QTest::addRow("%s %d seed %u", style, size, seed) << QString::fromLatin1(style) << size << seed;
}

// Every style at every size keeps the rules of a level (a wall edge, the
// floor in one piece with room for every object, a par), and each draws its
// own kind of maze: the same seed gives the same maze, another seed another.
void TestResources::drawnMazesArePlayable()
{
    QFETCH(QString, style);
    QFETCH(int, size);
    QFETCH(unsigned, seed);
    const auto kind = mazeStyleNamed(style);
    QVERIFY(kind.has_value());
    const CarvedMaze maze = drawMaze(*kind, size, seed);
    QCOMPARE(maze.side, size);
    QVERIFY(maze.walls == drawMaze(*kind, size, seed).walls);
    QVERIFY(maze.walls != drawMaze(*kind, size, seed + 1).walls);
    Level level;
    level.size = Byte(size);
    level.maze.make(size);
    int floorCells = 0;
    for (int x = 0; x <= size; ++x)
        for (int y = 0; y <= size; ++y) {
            const bool edge = x == 0 || y == 0 || x >= size - 1 || y >= size - 1;
            const bool wall = x == size || y == size || maze.wallAt(x, y);
            QVERIFY2(!edge || wall, qPrintable(QStringLiteral("%1,%2").arg(x).arg(y)));
            level.maze.set(x, y, wall ? Cell::Wall : Cell::Floor);
            floorCells += !wall;
        }
    // A par needs the floor in one piece and room for the objects; and a
    // maze worth the name is neither a solid block nor an empty hall.
    QVERIFY(ParTime::parMs(level).has_value());
    QVERIFY2(floorCells >= size * size / 5 && floorCells < (size - 2) * (size - 2),
             qPrintable(QString::number(floorCells)));
}

void TestResources::desktopIconsAreCrisp_data()
{
    QTest::addColumn<bool>("level"); // the level file icon, else the game's
    QTest::addColumn<int>("size");
    for (int size : pics::desktopIconSizes()) {
        QTest::addRow("game %d", size) << false << size;
        QTest::addRow("level file %d", size) << true << size;
    }
}

// Every size is square, has a shape and a see-through surround, and uses only
// the colours of the 16-pixel drawing (or the 32-pixel one it is a multiple
// of): a smoothing scale would bring in blended colours along every edge.
void TestResources::desktopIconsAreCrisp()
{
    QFETCH(bool, level);
    QFETCH(int, size);
    // The tested icon and the drawing it is measured against come from the same function, so that
    // a level file icon is never compared with the game's.
    auto draw = [level](int n) { return level ? pics::levelFileIcon(n) : pics::desktopIcon(n); };
    // Both images are brought to ARGB32, so that the colour values taken from them can be compared
    // directly.
    const QImage icon = draw(size).convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(icon.size(), QSize(size, size));
    auto colours = [](const QImage &img) {
        QSet<QRgb> out;
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x)
                out.insert(img.pixel(x, y));
        return out;
    };
    // The game icon at 32, 64 or 96 is measured against the 32-pixel drawing, but at 48 against
    // the 16-pixel one, as 48 is no multiple of 32. The level file icon is measured against 16 at
    // any size.
    const QImage design = draw(!level && size % 32 == 0 ? 32 : 16).convertToFormat(QImage::Format_ARGB32);
    const QSet<QRgb> used = colours(icon);
    // The sets must be equal, which works both ways: a blended colour would be one too many, and a
    // colour lost in scaling one too few.
    QCOMPARE(used, colours(design));
    // 0 is a pixel with no alpha and no colour. A clear pixel that still carried colour would not
    // count here.
    QVERIFY(used.contains(0u));
    QCOMPARE(qAlpha(icon.pixel(0, size - 1)), 0); // a corner shows the desktop
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

QTEST_MAIN(TestResources)
#include "tst_resources.moc"
