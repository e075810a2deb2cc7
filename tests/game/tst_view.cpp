// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The maze view and the floor pattern, checked on the pixels of the surface.
//
// Most cases use sprites that are transparent but for one pixel at (16, 16):
// no two slots can then cover each other, so a frame tells exactly which
// slots drew what.

#include "PlayFixture.h"

#include <QtTest>

using namespace playtest;

namespace {
const QColor WallColour(200, 0, 0);
const QColor ManColour(0, 200, 0);

// The surface pixel that slot (i, j)'s dot lands on.
QPoint dotOf(int i, int j)
{
    const TilePoint &p = murk().TilePos[i][j];
    return QPoint(p.X + 16, p.Y + 16);
}
} // namespace

class TestView : public QObject {
    Q_OBJECT
    MurkMod &m = murk();
    RecordingPictures pictures;
    RecordingHost *host = nullptr;
    PlaySession *session = nullptr;

    Sprites &sprites() { return session->view().sprites(); }
    QColor at(QPoint p) const { return session->view().surface().pixel(p.x(), p.y()); }

private slots:
    void init()
    {
        m.reset();
        pictures = RecordingPictures();
        setPictureLoader(&pictures);
        host = new RecordingHost;
        session = new PlaySession(murk(), *host);
        session->startUp();
    }
    void cleanup()
    {
        delete session;
        delete host;
        setPictureLoader(nullptr);
    }

    // Which view slots show a maze cell, for players near the edges.
    void viewSlots_data()
    {
        QTest::addColumn<int>("size");
        QTest::addColumn<QPoint>("player");
        QTest::addColumn<int>("firstColumn");
        QTest::addColumn<int>("lastColumn");
        QTest::addColumn<int>("firstRow");
        QTest::addColumn<int>("lastRow");
        QTest::newRow("player in maze column 2") << 20 << QPoint(2, 10) << 6 << 14 << 1 << 15;
        QTest::newRow("near the bottom of a size-10 maze") << 10 << QPoint(5, 9) << 3 << 13 << 1 << 8;
        QTest::newRow("maze smaller than the view") << 10 << QPoint(5, 5) << 3 << 13 << 2 << 12;
        QTest::newRow("top-left corner") << 20 << QPoint(0, 0) << 8 << 14 << 7 << 15;
        QTest::newRow("bottom-right corner") << 20 << QPoint(20, 20) << 1 << 8 << 1 << 7;
        QTest::newRow("middle of a large maze") << 50 << QPoint(25, 25) << 1 << 14 << 1 << 15;
        QTest::newRow("cleared level: one cell") << 0 << QPoint(0, 0) << 8 << 8 << 7 << 7;
    }
    void viewSlots()
    {
        QFETCH(int, size);
        QFETCH(QPoint, player);
        QFETCH(int, firstColumn);
        QFETCH(int, lastColumn);
        QFETCH(int, firstRow);
        QFETCH(int, lastRow);

        openMaze(size);
        for (int x = 0; x <= size; ++x)
            for (int y = 0; y <= size; ++y)
                m.Maze.set(x, y, Cell::Wall);
        putPlayer(player.x(), player.y(), Dir::Up);
        sprites().WallPic = dotSprite(WallColour);
        sprites().ManPic = dotSprite(ManColour);

        session->view().DrawView();
        QCOMPARE(int(m.LoopI), 15);
        QCOMPARE(int(m.LoopJ), 16);
        QCOMPARE(host->frames, 1);
        QCOMPARE(host->lastFrame, session->view().surface().image());

        int checked = 0;
        for (int i = 1; i <= 14; ++i)
            for (int j = 1; j <= 15; ++j) {
                const QPoint dot = dotOf(i, j);
                if (!session->view().surface().image().rect().contains(dot))
                    continue; // clipped: nothing to see either way
                const bool shows = i >= firstColumn && i <= lastColumn && j >= firstRow && j <= lastRow;
                const QColor expected = !shows ? QColor(Qt::black) : (i == 8 && j == 7) ? ManColour : WallColour;
                QVERIFY2(at(dot) == expected, qPrintable(QStringLiteral("slot %1,%2").arg(i).arg(j)));
                ++checked;
            }
        QVERIFY(checked > 150);
    }

    // Each cell code draws its own picture (or none) in its slot.
    void pictureOfEachCode_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("picture"); // empty: nothing drawn
        QTest::newRow("floor") << 0 << QString();
        QTest::newRow("wall") << 1 << QStringLiteral("wall");
        QTest::newRow("player") << 2 << QStringLiteral("man");
        const char *groups[] = {"normal", "angry", "confused", "alert"};
        for (int g = 0; g < 4; ++g)
            for (int f = 0; f < 4; ++f)
                QTest::addRow("%s ghost facing %d", groups[g], f)
                    << 3 + 4 * g + f << QStringLiteral("%1 %2").arg(QLatin1String(groups[g])).arg(f);
        QTest::newRow("bone") << 19 << QStringLiteral("bone");
        QTest::newRow("code 20") << 20 << QString();
        QTest::newRow("code 255") << 255 << QString();
    }
    void pictureOfEachCode()
    {
        QFETCH(int, code);
        QFETCH(QString, picture);

        QHash<QString, QColor> colours;
        int n = 0;
        const auto give = [&](QImage &slot, const QString &name) {
            const int k = n++;
            const QColor c(QColor::fromHsv((k * 17) % 360, 255, 120 + (k * 7) % 130).rgb());
            colours.insert(name, c);
            slot = dotSprite(c);
        };
        give(sprites().WallPic, QStringLiteral("wall"));
        give(sprites().ManPic, QStringLiteral("man"));
        give(sprites().BonePic, QStringLiteral("bone"));
        for (int f = 0; f < 4; ++f) {
            give(sprites().NMEPic[f], QStringLiteral("normal %1").arg(f));
            give(sprites().NMEangryPic[f], QStringLiteral("angry %1").arg(f));
            give(sprites().NMEconfusedPic[f], QStringLiteral("confused %1").arg(f));
            give(sprites().NMEalertpic[f], QStringLiteral("alert %1").arg(f));
        }
        QSet<QRgb> distinct;
        for (const QColor &c : colours)
            distinct.insert(c.rgb());
        QCOMPARE(distinct.size(), colours.size());

        openMaze(10);
        putPlayer(5, 5, Dir::Up);
        m.Maze.set(6, 5, Byte(code)); // slot (9, 7)
        session->view().DrawView();
        const QColor expected = picture.isEmpty() ? QColor(Qt::black) : colours.value(picture);
        QCOMPARE(at(dotOf(9, 7)), expected);
        QCOMPARE(at(dotOf(8, 7)), colours.value(QStringLiteral("man")));
    }

    // With whole sprites: the player's sprite has its corner at (126, 40), and
    // a ghost one row nearer covers the lower part of it.
    void playerSpriteAndTheGhostInFront()
    {
        openMaze(10);
        putPlayer(5, 5, Dir::Down);
        putGhost(0, 5, 6, Dir::Left, GhostState::Alert); // slot (8, 8), corner (118, 48)
        sprites().ManPic = sprites().ManPics[Dir::Down][1];
        session->view().DrawView();

        const QColor man = pictures.pictures.value(ResourcePaths::player(Dir::Down, 1)).pixelColor(0, 0);
        const QColor ghost = pictures.pictures.value(ResourcePaths::ghost("Alert", Dir::Left)).pixelColor(0, 0);
        QVERIFY(man != ghost);
        QCOMPARE(at({126, 40}), man); // the player's corner
        QCOMPARE(at({157, 47}), man); // its top band, right end
        QCOMPARE(at({125, 40}), QColor(Qt::black));
        QCOMPARE(at({126, 39}), QColor(Qt::black));
        QCOMPARE(at({146, 60}), ghost); // lower part: the ghost drawn over it
        QCOMPARE(at({126, 71}), ghost);
        QCOMPARE(at({155, 65}), man); // right of the ghost's sprite
        QCOMPARE(at({117, 60}), QColor(Qt::black));
    }

    // A wall in front that hides part of the player gets the hidden part of
    // the player's outline drawn over it; nothing else in front does, nor a
    // wall behind, and switched off the frame is the plain one.
    void hiddenPartOfThePlayerIsOutlined_data()
    {
        QTest::addColumn<QString>("inFront"); // "wall", "ghost", "wall behind"
        QTest::addColumn<bool>("on");
        QTest::addColumn<bool>("outlined");
        QTest::newRow("wall in front") << "wall" << true << true;
        QTest::newRow("switched off") << "wall" << false << false;
        QTest::newRow("ghost in front") << "ghost" << true << false;
        QTest::newRow("wall behind") << "wall behind" << true << false;
    }
    void hiddenPartOfThePlayerIsOutlined()
    {
        QFETCH(QString, inFront);
        QFETCH(bool, on);
        QFETCH(bool, outlined);
        openMaze(10);
        putPlayer(5, 5, Dir::Down);
        if (inFront == QLatin1String("wall"))
            m.Maze.set(5, 6, Cell::Wall); // slot (8, 8), corner (118, 48): covers x 126..149, y 48..71
        else if (inFront == QLatin1String("ghost"))
            putGhost(0, 5, 6, Dir::Left, GhostState::Alert);
        else
            m.Maze.set(5, 4, Cell::Wall); // slot (8, 6), drawn before the player
        sprites().ManPic = sprites().ManPics[Dir::Down][1];
        session->view().setOutlineHiddenPlayer(on);
        session->view().DrawView();

        const QColor man = pictures.pictures.value(ResourcePaths::player(Dir::Down, 1)).pixelColor(0, 0);
        const QColor wall = sprites().WallPic.pixelColor(0, 0);
        const QImage &outline = session->view().hiddenOutline();
        QCOMPARE(!outline.isNull(), outlined);
        QCOMPARE(at({155, 65}), man); // the part no wall covers
        if (inFront != QLatin1String("wall"))
            return;
        QCOMPARE(at({140, 60}), wall); // inside the silhouette the wall stays a wall
        if (!outlined) {
            QCOMPARE(at({126, 60}), wall);
            return;
        }
        // The whole sprite is solid, so its edge is its border: the left edge
        // from y 48 down and the bottom edge to x 149 are hidden, and only they.
        for (int y = 0; y < 32; ++y)
            for (int x = 0; x < 32; ++x) {
                const bool edge = (x == 0 || y == 31 || x == 31 || y == 0);
                const bool hidden = x + 126 <= 149 && y + 40 >= 48;
                QCOMPARE(qAlpha(outline.pixel(x, y)) > 0, edge && hidden);
            }
        QVERIFY(at({126, 60}) != wall);
        QVERIFY(at({126, 60}).lightness() > wall.lightness());
        QCOMPARE(at({150, 71}), man); // the bottom edge past the wall is the player's own
    }

    // --- The floor pattern ------------------------------------------------

    void floorCoversTheSurface()
    {
        m.LevelFloorType = 3;
        openMaze(10);
        session->view().PaintFloor();
        QCOMPARE(int(m.LoopI), 21);
        QCOMPARE(int(m.LoopJ), 21);
        QVERIFY(pictures.loaded.contains(ResourcePaths::floor(3)));
        const QColor floor = pictures.pictures.value(ResourcePaths::floor(3)).pixelColor(0, 0);
        const QImage &image = session->view().surface().image();
        QCOMPARE(image.size(), QSize(300, 130));
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                QVERIFY2(image.pixelColor(x, y) == floor, qPrintable(QStringLiteral("pixel %1,%2").arg(x).arg(y)));
    }

    // Floor tile (i, j) has its corner at (24i - 8j - 10, 8j): 16 pixels
    // below the view slot of the same indices.
    void floorLattice()
    {
        m.LevelFloorType = 4;
        pictures.pictures.insert(ResourcePaths::floor(4), dotSprite(Qt::white, 0, 0));
        openMaze(10);
        session->view().PaintFloor();
        for (QPoint corner : {QPoint(14, 0), QPoint(6, 8), QPoint(278, 0), QPoint(174, 128), QPoint(6, 104)})
            QVERIFY2(at(corner) == QColor(Qt::white),
                     qPrintable(QStringLiteral("%1,%2").arg(corner.x()).arg(corner.y())));
        // (14, 8) is where view slot (2, 3) lies; no floor tile starts there.
        for (QPoint off : {QPoint(15, 0), QPoint(14, 1), QPoint(6, 0), QPoint(14, 8)})
            QVERIFY2(at(off) == QColor(Qt::black), qPrintable(QStringLiteral("%1,%2").arg(off.x()).arg(off.y())));
    }

    // Every frame starts from the floor pattern: what the last frame drew is
    // gone, and before any floor was painted the ground is black.
    void everyFrameStartsFromTheFloor()
    {
        openMaze(10);
        putPlayer(5, 5, Dir::Up);
        m.Maze.set(6, 5, Cell::Wall);
        sprites().WallPic = solidSprite(WallColour);
        session->view().DrawView();
        QCOMPARE(at({160, 45}), WallColour);
        QCOMPARE(at({5, 5}), QColor(Qt::black));

        m.LevelFloorType = 2;
        session->view().PaintFloor();
        sprites().WallPic = solidSprite(WallColour);
        const QColor floor = pictures.pictures.value(ResourcePaths::floor(2)).pixelColor(0, 0);
        session->view().DrawView();
        QCOMPARE(at({160, 45}), WallColour);
        m.Maze.set(6, 5, Cell::Floor);
        session->view().DrawView();
        QCOMPARE(at({160, 45}), floor);
        QCOMPARE(at({5, 5}), floor);
    }

    // A second level's floor is painted over the first one's pattern, which
    // shows where the new floor pictures leave gaps.
    void secondFloorOverTheFirst()
    {
        openMaze(10);
        m.LevelFloorType = 1;
        session->view().PaintFloor();
        const QColor first = pictures.pictures.value(ResourcePaths::floor(1)).pixelColor(0, 0);
        m.LevelFloorType = 2;
        QImage patch(32, 32, QImage::Format_ARGB32_Premultiplied);
        patch.fill(Qt::transparent);
        for (int x = 0; x < 4; ++x)
            for (int y = 0; y < 4; ++y)
                patch.setPixelColor(x, y, Qt::white);
        pictures.pictures.insert(ResourcePaths::floor(2), patch);
        session->view().PaintFloor();
        QCOMPARE(at({14, 0}), QColor(Qt::white));
        QCOMPARE(at({100, 5}), first); // rows 4 to 7 lie between the patches
        session->view().DrawView();
        QCOMPARE(at({100, 5}), first);
    }
};

QTEST_MAIN(TestView)
#include "tst_view.moc"
