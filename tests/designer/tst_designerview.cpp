// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignerFixture.h"
#include "app/AppWindows.h"

#include "designer/LevelFactsPanel.h"
#include "designer/NewLevelForm.h"
#include "designer/PackForm.h"
#include "designer/ParWorker.h"
#include "designer/SaveLevelForm.h"
#include "game/Sprites.h"
#include "platform/QtMessageBox.h"
#include "state/ParTime.h"
#include "state/PlayTime.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTimer>
#include <QWindow>

// The designer's view when the window grows and zooms: where cells lie, what
// the mouse finds, the grid, the drag preview; and where the dialogs open.
class TestDesignerView : public QObject {
    Q_OBJECT
    DesignerFixture f;
    DForm *d = nullptr;
    MurkMod &m = AppWindows::state();

    // The view pixel at the middle of a cell, at any zoom and scroll.
    QPointF middle(int x, int y) const
    {
        const CellEdges ex = DFormAccess::VPB(d)->edgesX(), ey = DFormAccess::VPB(d)->edgesY();
        return QPointF((ex.edge(x) + ex.edge(x + 1)) / 2.0, (ey.edge(y) + ey.edge(y + 1)) / 2.0);
    }
    void growTo(QSize client)
    {
        d->resize(client + (d->size() - d->centralWidget()->size()));
        QTRY_COMPARE(d->centralWidget()->size(), client);
    }

private slots:
    void init()
    {
        f.setUp();
        d = DForm::open(AppWindows::state());
        QVERIFY(QTest::qWaitForWindowActive(d));
    }
    void cleanup() { f.tearDown(); }

    // The view takes the room right of the controls and above the label; the
    // maze is fitted into the largest square, centred, its cells whole pixels.
    void viewGrowsWithTheWindow()
    {
        QVERIFY(d->windowFlags() & Qt::WindowMaximizeButtonHint);
        DFormAccess::CreateBorderedMaze(d, 180, 0);
        growTo(QSize(940, 700));
        QCOMPARE(DFormAccess::VPB(d)->geometry(), QRect(136, 0, 800, 676));
        QCOMPARE(DFormAccess::CoOrdL(d)->geometry(), QRect(136, 675, 800, 21));
        const CellEdges ex = DFormAccess::VPB(d)->edgesX(), ey = DFormAccess::VPB(d)->edgesY();
        QCOMPARE(ex.origin, (800 - 676) / 2);
        QCOMPARE(ey.origin, 0);
        QCOMPARE(ex.edge(180) - ex.edge(0), 676);
        for (int i = 0; i < 180; ++i) {
            const int w = ex.edge(i + 1) - ex.edge(i);
            QVERIFY(w == 3 || w == 4);
        }
        // 3.76 pixels a cell: no grid lines, walls show as white cells.
        QVERIFY(!DFormAccess::VPB(d)->gridShown());
        const QImage &v = DFormAccess::VPB(d)->rendered();
        QCOMPARE(v.pixel(ex.edge(0), ey.edge(50)), qRgb(255, 255, 255)); // the border ring
        QCOMPARE(v.pixel(ex.edge(50) + 1, ey.edge(50) + 1), qRgb(0, 0, 0));
        QCOMPARE(v.pixel(ex.origin - 1, 100), qRgb(0, 0, 0)); // left of the maze
        // Never smaller than laid out.
        d->resize(200, 150);
        QTRY_COMPARE(d->centralWidget()->size(), QSize(397, 281));
        QCOMPARE(DFormAccess::VPB(d)->geometry(), QRect(136, 0, 257, 257));
    }

    void gridOnlyFromFourPixels_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("grid");
        QTest::newRow("3 px") << 3 << false;
        QTest::newRow("4 px") << 4 << true;
        QTest::newRow("8 px") << 8 << true;
    }
    // With the level's pictures the lines wait for cells of 12 pixels: on
    // smaller ones they would hide the pictures.
    void picturedGridOnlyFromTwelvePixels_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<bool>("grid");
        QTest::newRow("10 px") << 10 << false;
        QTest::newRow("12 px") << 12 << true;
    }
    void picturedGridOnlyFromTwelvePixels()
    {
        QFETCH(int, zoom);
        QFETCH(bool, grid);
        DFormAccess::CreateBorderedMaze(d, 40, 0);
        growTo(QSize(700, 500));
        RoughView *view = DFormAccess::VPB(d);
        view->setZoom(zoom);
        QVERIFY(view->gridShown());
        DesignerFixture::menuAction("ShowPictures")->trigger();
        QCOMPARE(view->gridShown(), grid);
        const QPoint cellStart(view->edgesX().edge(20), view->edgesY().edge(20));
        const QRgb floor = f.pictureFor(ResourcePaths::floor(0)).pixel(0, 0);
        QCOMPARE(view->rendered().pixel(cellStart), grid ? qRgb(0, 255, 0) : floor);
        QCOMPARE(view->rendered().pixel(cellStart + QPoint(1, 1)), floor);
    }

    void gridOnlyFromFourPixels()
    {
        QFETCH(int, zoom);
        QFETCH(bool, grid);
        DFormAccess::CreateBorderedMaze(d, 40, 0);
        growTo(QSize(700, 500));
        DFormAccess::VPB(d)->setZoom(zoom);
        QCOMPARE(DFormAccess::VPB(d)->gridShown(), grid);
        const QImage &v = DFormAccess::VPB(d)->rendered();
        const CellEdges ex = DFormAccess::VPB(d)->edgesX(), ey = DFormAccess::VPB(d)->edgesY();
        const QPoint cellStart(ex.edge(20), ey.edge(20));
        QCOMPARE(v.pixel(cellStart), grid ? qRgb(0, 255, 0) : qRgb(0, 0, 0));
        QCOMPARE(v.pixel(cellStart + QPoint(1, 1)), qRgb(0, 0, 0));
        QCOMPARE(v.pixel(QPoint(ex.edge(0), ey.edge(20)) + QPoint(1, 1)),
                 grid ? qRgb(255, 255, 255) : qRgb(255, 255, 255));
        // The closing lines lie one pixel past the last cell.
        if (grid)
            QCOMPARE(v.pixel(ex.edge(40), ey.edge(20) + 1), qRgb(0, 255, 0));
    }

    // At whole-pixel zooms, scrolled or not, the first and the last pixel of
    // a cell both find that cell, and a click there toggles it and no other.
    void cellUnderTheMouse_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::addColumn<int>("scroll"); // horizontal and vertical, in pixels
        QTest::newRow("zoom 1") << 1 << 0;
        QTest::newRow("zoom 3") << 3 << 0;
        QTest::newRow("zoom 3 scrolled") << 3 << 101;
        QTest::newRow("zoom 8") << 8 << 0;
        QTest::newRow("zoom 8 scrolled") << 8 << 613;
    }
    void cellUnderTheMouse()
    {
        QFETCH(int, zoom);
        QFETCH(int, scroll);
        DFormAccess::CreateBorderedMaze(d, 180, 0);
        growTo(QSize(800, 600));
        // A corner cell clicked open is cut off: plain colours here, no tint.
        d->findChild<QAction *>(QStringLiteral("ShowUnreachable"))->setChecked(false);
        DFormAccess::VPB(d)->setZoom(zoom);
        QCOMPARE(DFormAccess::VPB(d)->zoom(), zoom);
        DFormAccess::VPB(d)->horizontalBar()->setValue(scroll);
        DFormAccess::VPB(d)->verticalBar()->setValue(scroll);
        const CellEdges ex = DFormAccess::VPB(d)->edgesX(), ey = DFormAccess::VPB(d)->edgesY();
        QCOMPARE(ex.edge(1) - ex.edge(0), zoom);
        const QSize port = DFormAccess::VPB(d)->viewportSize();
        int checked = 0;
        for (int c = 0; c < 180; c += 7) {
            const int left = ex.edge(c), right = ex.edge(c + 1) - 1;
            const int top = ey.edge(c), bottom = ey.edge(c + 1) - 1;
            if (left < 1 || top < 1 || right >= port.width() || bottom >= port.height())
                continue; // scrolled out of sight
            ++checked;
            const QString caption = QStringLiteral("Co-Ords : %1,%1").arg(c);
            QTest::mouseMove(DFormAccess::VPB(d), QPoint(left, top));
            QCOMPARE(DFormAccess::CoOrdL(d)->text(), caption);
            QTest::mouseMove(DFormAccess::VPB(d), QPoint(right, bottom));
            QCOMPARE(DFormAccess::CoOrdL(d)->text(), caption);
            QTest::mouseMove(DFormAccess::VPB(d), QPoint(left - 1, top));
            // Left of column 0 lies no cell: the label names none.
            QCOMPARE(DFormAccess::CoOrdL(d)->text(),
                     c == 0 ? QStringLiteral("Co-Ords : -") : QStringLiteral("Co-Ords : %1,%2").arg(c - 1).arg(c));

            const MazeGrid before = m.Maze;
            QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, QPoint(right, top));
            for (int x = 0; x < 180; ++x)
                for (int y = 0; y < 180; ++y)
                    QVERIFY(m.Maze.at(x, y) == before.at(x, y) || (x == c && y == c));
            QVERIFY(m.Maze.at(c, c) != before.at(c, c));
            // What is drawn there is that cell.
            const QRgb shown = DFormAccess::VPB(d)->rendered().pixel(right, bottom);
            QCOMPARE(shown, m.Maze.at(c, c) == Cell::Wall ? qRgb(255, 255, 255) : qRgb(0, 0, 0));
        }
        QVERIFY(checked >= 3);
    }

    // Ctrl + wheel zooms about the pointer: the cell under it stays under it.
    void wheelZoomKeepsTheCell()
    {
        DFormAccess::CreateBorderedMaze(d, 180, 0);
        growTo(QSize(800, 600));
        const QPointF at = middle(120, 40);
        const QPoint global = DFormAccess::VPB(d)->mapToGlobal(at.toPoint());
        for (int step = 0; step < 4; ++step) {
            QWheelEvent wheel(at, global, QPoint(), QPoint(0, 120), Qt::NoButton, Qt::ControlModifier,
                              Qt::NoScrollPhase, false);
            QApplication::sendEvent(DFormAccess::VPB(d), &wheel);
        }
        QVERIFY(DFormAccess::VPB(d)->zoom() >= 8);
        QCOMPARE(int(std::floor(DFormAccess::VPB(d)->edgesX().toUnits(at.x()))), 120);
        QCOMPARE(int(std::floor(DFormAccess::VPB(d)->edgesY().toUnits(at.y()))), 40);
        // The keys step the zoom too.
        const int zoomed = DFormAccess::VPB(d)->zoom();
        QTest::keyClick(d, Qt::Key_Minus, Qt::ControlModifier);
        QVERIFY(DFormAccess::VPB(d)->zoom() < zoomed);
        QTest::keyClick(d, Qt::Key_Equal, Qt::ControlModifier);
        QCOMPARE(DFormAccess::VPB(d)->zoom(), zoomed);
        // The menu's zoom steps back and the whole maze shows again.
        d->findChild<QAction *>(QStringLiteral("ZoomOut"))->trigger();
        QVERIFY(DFormAccess::VPB(d)->zoom() >= 4);
        d->findChild<QAction *>(QStringLiteral("ZoomFit"))->trigger();
        QCOMPARE(DFormAccess::VPB(d)->zoom(), 0);
        QVERIFY(!DFormAccess::VPB(d)->horizontalBar()->isVisible());
    }

    // While a button is held the cells a release would toggle are outlined;
    // the release toggles exactly those and the outline goes.
    void dragPreview_data()
    {
        QTest::addColumn<QPoint>("from");
        QTest::addColumn<QPoint>("to");
        QTest::newRow("room") << QPoint(3, 3) << QPoint(9, 7);
        QTest::newRow("room, dragged up and left") << QPoint(9, 7) << QPoint(3, 3);
        QTest::newRow("segment, dragged back") << QPoint(10, 4) << QPoint(2, 4);
        QTest::newRow("segment") << QPoint(12, 2) << QPoint(12, 10);
        QTest::newRow("beyond the right edge") << QPoint(15, 5) << QPoint(24, 9);
    }
    void dragPreview()
    {
        QFETCH(QPoint, from);
        QFETCH(QPoint, to);
        QTest::mousePress(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(from.x(), from.y()).toPoint());
        QCOMPARE(DFormAccess::VPB(d)->preview(), QRect(from, from));
        QTest::mouseMove(DFormAccess::VPB(d), middle(to.x(), to.y()).toPoint());
        const QRect rect(QPoint(std::min(from.x(), to.x()), std::min(from.y(), to.y())),
                         QPoint(std::max(from.x(), to.x()), std::max(from.y(), to.y())));
        QCOMPARE(DFormAccess::VPB(d)->preview(), rect);

        // Painted: tinted over the ring, plain inside it and off the maze.
        const QImage painted = DFormAccess::VPB(d)->grab().toImage();
        const auto tinted = [&](int x, int y) {
            const QPoint p = middle(x, y).toPoint();
            return painted.pixel(p) != DFormAccess::VPB(d)->rendered().pixel(p);
        };
        const bool ring = rect.width() >= 3 && rect.height() >= 3;
        const MazeGrid before = m.Maze;
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                const bool inRect = rect.contains(x, y);
                const bool onRing =
                    inRect && (!ring || x == rect.left() || x == rect.right() || y == rect.top() || y == rect.bottom());
                QVERIFY2(tinted(x, y) == onRing, qPrintable(QStringLiteral("cell %1,%2").arg(x).arg(y)));
            }
        QTest::mouseRelease(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(to.x(), to.y()).toPoint());
        QVERIFY(DFormAccess::VPB(d)->preview().isNull());
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y) {
                const bool onRing =
                    rect.contains(x, y)
                    && (!ring || x == rect.left() || x == rect.right() || y == rect.top() || y == rect.bottom());
                QVERIFY((m.Maze.at(x, y) != before.at(x, y)) == onRing);
            }
    }

    // View > Show Level Pictures draws every cell with the level's own
    // pictures, flat, stretched or zoomed: the wall's block (a wall picture
    // stands in the lower part of its square) filling the cell, over the
    // floor where it is see-through, as the game draws it. Off, the default,
    // the cells are white and black.
    void pictureView_data()
    {
        QTest::addColumn<int>("zoom");
        QTest::newRow("whole maze") << 0;
        QTest::newRow("32 px, the pictures' own size") << 32;
        QTest::newRow("64 px") << 64;
    }
    void pictureView()
    {
        QFETCH(int, zoom);
        // Walls: a red block in rows 12 to 31, see-through in the top half of
        // its left half. Floors: blue above, green below.
        struct Halves : PictureLoader {
            std::optional<QImage> load(const QString &path) override
            {
                QImage p(32, 32, QImage::Format_ARGB32);
                const bool wall = path.contains(QStringLiteral("Walls"));
                for (int y = 0; y < 32; ++y)
                    for (int x = 0; x < 32; ++x)
                        p.setPixel(x, y,
                                   wall ? (y < 12 || (x < 16 && y < 22) ? 0u : qRgb(0xC0, 0x30, 0x20))
                                        : (y < 16 ? qRgb(0x20, 0x40, 0xC0) : qRgb(0x20, 0xA0, 0x40)));
                return p;
            }
        } halves;
        setPictureLoader(&halves);
        DFormAccess::loadWallPic(d);
        DFormAccess::loadFloorPic(d);
        RoughView *view = DFormAccess::VPB(d);
        view->setZoom(zoom);
        view->horizontalBar()->setValue(0); // the top-left cells in sight
        view->verticalBar()->setValue(0);
        const auto at = [&](int cx, int cy, double fx, double fy) {
            const CellEdges ex = view->edgesX(), ey = view->edgesY();
            const int x = ex.edge(cx) + int((ex.edge(cx + 1) - ex.edge(cx)) * fx);
            const int y = ey.edge(cy) + int((ey.edge(cy + 1) - ey.edge(cy)) * fy);
            return QColor(view->rendered().pixel(x, y));
        };
        const auto near = [](QColor a, QRgb b) {
            return std::abs(a.red() - qRed(b)) <= 2 && std::abs(a.green() - qGreen(b)) <= 2
                   && std::abs(a.blue() - qBlue(b)) <= 2;
        };
        const int row = 1;
        QCOMPARE(at(0, row, 0.75, 0.25).rgb(), qRgb(255, 255, 255)); // off: the flat grid
        QAction *pictures = DesignerFixture::menuAction("ShowPictures");
        QVERIFY(!pictures->isChecked());
        pictures->trigger();
        QVERIFY(view->picturesShown());
        // The wall ring's column 0, and floor beside it.
        QVERIFY(near(at(0, row, 0.25, 0.25), qRgb(0x20, 0x40, 0xC0))); // the floor through the wall
        QVERIFY(near(at(0, row, 0.75, 0.25), qRgb(0xC0, 0x30, 0x20))); // the block, filling the cell
        QVERIFY(near(at(0, row, 0.25, 0.75), qRgb(0xC0, 0x30, 0x20)));
        QVERIFY(near(at(0, row, 0.75, 0.75), qRgb(0xC0, 0x30, 0x20)));
        QVERIFY(near(at(2, row, 0.75, 0.25), qRgb(0x20, 0x40, 0xC0))); // floor
        QVERIFY(near(at(2, row, 0.25, 0.75), qRgb(0x20, 0xA0, 0x40)));
        pictures->trigger();
        QVERIFY(!view->picturesShown());
        QCOMPARE(at(2, row, 0.75, 0.25).rgb(), qRgb(0, 0, 0));
        setPictureLoader(f.pictures.get());
    }

    // A type button changes the pictured view at once, and so does its undo;
    // the co-ordinates name the kind of the cell under the pointer (a level
    // file's bones, ghosts and codes no kind has included), with the pictures
    // only.
    void picturedViewFollowsTheLevel_data()
    {
        QTest::addColumn<int>("code");
        QTest::addColumn<QString>("kind");
        QTest::newRow("wall") << int(Cell::Wall) << "wall";
        QTest::newRow("floor") << int(Cell::Floor) << "floor";
        QTest::newRow("bone") << int(Cell::Bone) << "bone";
        QTest::newRow("alert ghost") << int(Cell::AlertGhost + 2) << "alert ghost";
        QTest::newRow("a code no kind has") << 200 << "unknown";
    }
    void picturedViewFollowsTheLevel()
    {
        QFETCH(int, code);
        QFETCH(QString, kind);
        m.Maze.set(6, 4, Byte(code));
        DFormAccess::showLevel(d);
        RoughView *view = DFormAccess::VPB(d);
        QTest::mouseMove(view, middle(6, 5).toPoint());
        QTest::mouseMove(view, middle(6, 4).toPoint());
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 6,4"));
        DesignerFixture::menuAction("ShowPictures")->trigger();
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 6,4 (%1)").arg(kind));
        QTest::mouseMove(view, middle(0, 4).toPoint());
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 0,4 (wall)"));

        const auto wallCell = [&] { return view->rendered().pixel(middle(0, 9).toPoint()); };
        QCOMPARE(wallCell(), f.pictureFor(ResourcePaths::wall(0)).pixel(0, 0));
        QTest::mouseClick(DFormAccess::cmdChangeWall(d), Qt::LeftButton);
        QCOMPARE(wallCell(), f.pictureFor(ResourcePaths::wall(1)).pixel(0, 0));
        DesignerFixture::menuAction("Undo")->trigger();
        QCOMPARE(wallCell(), f.pictureFor(ResourcePaths::wall(0)).pixel(0, 0));
        const QRgb floorCell = view->rendered().pixel(middle(8, 8).toPoint());
        QCOMPARE(floorCell, f.pictureFor(ResourcePaths::floor(0)).pixel(0, 0));
    }

    // The level's facts stand below the picture frames once the window is
    // tall enough for them, and follow every change: an edit, its undo, a
    // new level.
    void factsFollowEveryEdit()
    {
        LevelFactsPanel *facts = DFormAccess::facts(d);
        QVERIFY(!facts->isVisible()); // the laid-out size has no room for them
        growTo(QSize(800, 600));
        QVERIFY(facts->isVisible());
        QCOMPARE(facts->geometry().topLeft(), QPoint(8, DForm::FactsTop));
        QVERIFY(facts->geometry().bottom() < 600);
        QVERIFY(!facts->geometry().intersects(DFormAccess::VPB(d)->geometry()));
        const auto shown = [&] {
            return QStringList{facts->bones()->text(), facts->ghosts()->text(), facts->seenFloor()->text(),
                               facts->deadEnd()->text()};
        };
        const QString all = QStringLiteral("Ghosts can see 100\u00a0% of the floor");
        QCOMPARE(shown(), (QStringList{"Bones: 6", "Ghosts: 4", all, "No dead end"}));
        // 18 by 18 floor: each line of 18 sees 0 1 2 3 4 5 then twelve 6s
        // each way, 6264 cells over 324 x 4 looks.
        QCOMPARE(facts->sight()->text(), QStringLiteral("A ghost sees 4.8 cells ahead on average"));

        // Walls at 2,1 and 1,2 wall in the corner cell 1,1: 321 of 322 floor
        // cells are seen, rounded down.
        const auto toggle = [&](int x, int y) {
            QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(x, y).toPoint());
        };
        toggle(2, 1);
        toggle(1, 2);
        QCOMPARE(facts->seenFloor()->text(), QStringLiteral("Ghosts can see 99\u00a0% of the floor"));
        QCOMPARE(facts->deadEnd()->text(), QStringLiteral("No dead end"));
        DesignerFixture::menuAction("Undo")->trigger();
        DesignerFixture::menuAction("Undo")->trigger();
        QCOMPARE(facts->seenFloor()->text(), all);
        // A wall along row 2 from column 1 to 17 makes row 1 a corridor: from
        // 1,1 along it and down to 18,2, above 18,3, which has three ways.
        QTest::mousePress(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(1, 2).toPoint());
        QTest::mouseMove(DFormAccess::VPB(d), middle(17, 2).toPoint());
        QTest::mouseRelease(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(17, 2).toPoint());
        QCOMPARE(facts->deadEnd()->text(), QStringLiteral("Longest dead end: 19 cells, ending at 1,1"));
        DesignerFixture::menuAction("Undo")->trigger();
        QCOMPARE(facts->deadEnd()->text(), QStringLiteral("No dead end"));
        toggle(2, 1); // 1,1 then opens only onto 1,2, which has three ways
        QCOMPARE(facts->deadEnd()->text(), QStringLiteral("Longest dead end: one cell, at 1,1"));

        NewLevelForm *dialog = DesignerFixture::showNewLevel();
        dialog->Text1()->setText(QStringLiteral("200"));
        f.messages->answers.push_back(MsgResult::Discard);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(int(m.MazeSize), 200);
        QCOMPARE(shown(), (QStringList{"Bones: 66", "Ghosts: 34", all, "No dead end"}));
    }

    // The par time is the game's, worked out off the window's thread while
    // the panel is shown: greyed (the old one) until the new one is known,
    // only the newest level's reported, and nothing worked out while the
    // panel is hidden.
    void parFollowsTheNewestLevel()
    {
        LevelFactsPanel *facts = DFormAccess::facts(d);
        ParWorker *worker = facts->parWorker();
        const auto toggle = [&](int x, int y) {
            QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(x, y).toPoint());
        };
        QVERIFY(!facts->isVisible());
        toggle(5, 5);
        QVERIFY(!worker->busy());
        const auto parText = [&] {
            const std::optional<int> ms = ParTime::parMs(m.level());
            return ms ? QStringLiteral("Par time: ") + formatPlayTime(*ms) : QString();
        };
        growTo(QSize(800, 600));
        QVERIFY(facts->isVisible());
        worker->waitForDone();
        QVERIFY(!worker->busy());
        const QString first = parText();
        QVERIFY(!first.isEmpty());
        QCOMPARE(facts->par()->text(), first);
        QVERIFY(facts->par()->isEnabled());

        // The corner cell 1,1 walled in: a bone could land where the player
        // cannot walk, so there is no par.
        toggle(2, 1);
        QCOMPARE(facts->par()->text(), first);
        QVERIFY(!facts->par()->isEnabled());
        toggle(1, 2);
        worker->waitForDone();
        QVERIFY(parText().isEmpty());
        QVERIFY(facts->par()->text().startsWith(QStringLiteral("No par time")));
        QVERIFY(facts->par()->isEnabled());

        // A size 200 level, then an edit before its par is known: one par
        // comes, the edited level's.
        QSignalSpy reported(worker, &ParWorker::parKnown);
        NewLevelForm *dialog = DesignerFixture::showNewLevel();
        dialog->Text1()->setText(QStringLiteral("200"));
        f.messages->answers.push_back(MsgResult::Discard);
        QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
        QCOMPARE(int(m.MazeSize), 200);
        QVERIFY(worker->busy());
        toggle(3, 3);
        worker->waitForDone();
        QCOMPARE(reported.count(), 1);
        QCOMPARE(facts->par()->text(), parText());
    }

    // The dialogs open centred on the designer, inside the screen it is on
    // (near a corner they stop at the screen's edge), and belong to it.
    void dialogsOpenCentredOnTheDesigner_data()
    {
        QTest::addColumn<bool>("nearCorner");
        QTest::newRow("mid-screen") << false;
        QTest::newRow("reaching past the bottom-right corner") << true;
    }
    void dialogsOpenCentredOnTheDesigner()
    {
        QFETCH(bool, nearCorner);
        const QRect area = d->screen()->availableGeometry();
        // Near the corner only the designer's top-left quarter is on screen.
        const QPoint at = nearCorner ? area.bottomRight() - QPoint(d->width() / 2, d->height() / 3) : QPoint(150, 100);
        d->move(at);
        QTRY_COMPARE(d->pos(), at);
        const auto check = [&](QWidget *dialog) {
            QVERIFY(QTest::qWaitForWindowExposed(dialog));
            QRect expected(QPoint(), dialog->frameGeometry().size());
            expected.moveCenter(d->frameGeometry().center());
            expected.moveLeft(std::min(expected.left(), area.right() + 1 - expected.width()));
            expected.moveTop(std::min(expected.top(), area.bottom() + 1 - expected.height()));
            QCOMPARE(dialog->frameGeometry(), expected);
            QVERIFY(area.contains(dialog->frameGeometry()));
            QCOMPARE(dialog->windowHandle()->transientParent(), d->windowHandle());
        };
        QPointer<NewLevelForm> newLevel = DesignerFixture::showNewLevel();
        check(newLevel);
        newLevel->close();
        for (const auto mode : {SaveLevelForm::Save, SaveLevelForm::Load}) {
            QPointer<SaveLevelForm> files = DesignerFixture::showFiles(mode);
            check(files);
            files->close();
            QTRY_VERIFY(!files);
        }
        DesignerFixture::menuAction("EditPack")->trigger();
        QPointer<PackForm> pack = PackForm::current();
        check(pack);
        pack->close();
        QCOMPARE(!area.contains(d->frameGeometry()), nearCorner);
    }

    // The real message box of a designer dialog opens centred on the designer
    // (which the dialog belongs to), not on the dialog that asked, though it
    // is the dialog's (which then has the keyboard back); with no window
    // active it still finds the designer. A short text under a long title still leaves
    // the title room beside a title bar's icon and buttons.
    void messageBoxesOpenOverTheDesigner_data()
    {
        QTest::addColumn<bool>("fromDialog");
        QTest::newRow("asked by a moved dialog") << true;
        QTest::newRow("no window active") << false;
    }
    void messageBoxesOpenOverTheDesigner()
    {
        QFETCH(bool, fromDialog);
        d->move(60, 40);
        QTRY_COMPARE(d->pos(), QPoint(60, 40));
        QPointer<SaveLevelForm> files = DesignerFixture::showFiles(SaveLevelForm::Load);
        QVERIFY(QTest::qWaitForWindowExposed(files));
        if (fromDialog) {
            files->move(files->pos() + QPoint(90, 70));
            files->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(files));
        } else {
            files->close();
            QTRY_VERIFY(!files);
            QApplication::setActiveWindow(nullptr);
            QTRY_VERIFY(!QApplication::activeWindow());
        }
        const QString title = QStringLiteral("Cannot load without a file name");
        QRect boxFrame;
        QWidget *boxParent = nullptr;
        QTimer::singleShot(0, qApp, [&] {
            QWidget *box = QApplication::activeModalWidget();
            QVERIFY(box);
            boxFrame = box->frameGeometry();
            boxParent = box->parentWidget();
            static_cast<QDialog *>(box)->accept();
        });
        showQtMessageBox({QStringLiteral("A note"), title});
        QCOMPARE(boxParent, fromDialog ? static_cast<QWidget *>(files.data()) : static_cast<QWidget *>(d));
        QFont bold = d->font();
        bold.setBold(true);
        QVERIFY(boxFrame.width() >= QFontMetrics(bold).horizontalAdvance(title) + 100);
        QVERIFY2(
            std::abs(boxFrame.center().x() - d->frameGeometry().center().x()) <= 1
                && std::abs(boxFrame.center().y() - d->frameGeometry().center().y()) <= 1,
            qPrintable(QStringLiteral("box centred at %1,%2").arg(boxFrame.center().x()).arg(boxFrame.center().y())));
    }

    // The small things: the co-ordinates start over with a new level, a type
    // without a picture says so, a level list starts with nothing picked.
    void coOrdsStartOver_data()
    {
        QTest::addColumn<bool>("load");
        QTest::newRow("new level") << false;
        QTest::newRow("load") << true;
    }
    void coOrdsStartOver()
    {
        QFETCH(bool, load);
        QVERIFY(m.SaveLevelFile(f.levelsDir() + QStringLiteral("/thirty.mzl")));
        // A row of its own: a move to where the pointer already is sends nothing.
        const int row = load ? 11 : 9;
        QTest::mouseMove(DFormAccess::VPB(d), middle(7, row).toPoint());
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 7,%1").arg(row));
        if (load) {
            SaveLevelForm *files = DesignerFixture::showFiles(SaveLevelForm::Load);
            files->refreshList();
            files->File1()->setCurrentRow(0);
            QTest::mouseClick(files->cmdSave(), Qt::LeftButton);
            QCOMPARE(f.messages->shown.back().text, QStringLiteral("Loaded thirty OK"));
        } else {
            NewLevelForm *dialog = DesignerFixture::showNewLevel();
            dialog->Text1()->setText(QStringLiteral("30"));
            QTest::mouseClick(dialog->cmdOK(), Qt::LeftButton);
            QCOMPARE(int(m.MazeSize), 30);
        }
        QCOMPARE(DFormAccess::CoOrdL(d)->text(), QStringLiteral("Co-Ords : 0,0"));
    }

    void typeWithoutPictureSaysSo()
    {
        m.LevelWallType = 40;
        f.pictures->missing.insert(ResourcePaths::wall(40));
        DFormAccess::loadWallPic(d);
        QVERIFY(DFormAccess::WallPic(d)->picture().isNull());
        QCOMPARE(DFormAccess::WallPic(d)->placeholder(), QStringLiteral("type 40 has no picture"));
        const QImage shown = DFormAccess::WallPic(d)->grab().toImage();
        QSet<QRgb> colours;
        for (int y = 2; y < shown.height() - 2; ++y)
            for (int x = 2; x < shown.width() - 2; ++x)
                colours.insert(shown.pixel(x, y));
        QVERIFY(colours.size() > 1); // the text is drawn
    }

    void levelListStartsWithNothingPicked_data()
    {
        QTest::addColumn<int>("mode");
        QTest::newRow("load") << int(SaveLevelForm::Load);
        QTest::newRow("delete") << int(SaveLevelForm::Delete);
    }
    void levelListStartsWithNothingPicked()
    {
        QFETCH(int, mode);
        for (const char *name : {"a.mzl", "b.mzl"}) {
            QVERIFY(m.SaveLevelFile(f.levelsDir() + QLatin1Char('/') + QLatin1String(name)));
        }
        SaveLevelForm *dialog = DesignerFixture::showFiles(SaveLevelForm::Mode(mode));
        dialog->refreshList();
        QVERIFY(QTest::qWaitForWindowActive(dialog));
        QCOMPARE(dialog->File1()->count(), 2);
        QVERIFY(!dialog->File1()->currentItem());
        QVERIFY(dialog->File1()->selectedItems().isEmpty());
        QVERIFY(!dialog->File1()->hasFocus());
        QTest::mouseClick(dialog->cmdSave(), Qt::LeftButton);
        QCOMPARE(int(f.messages->shown.size()), 1);
        QCOMPARE(f.messages->shown[0].text, QStringLiteral("Please select a file first"));
        QVERIFY(QFile::exists(f.levelsDir() + QStringLiteral("/a.mzl")));
    }
};

QTEST_MAIN(TestDesignerView)
#include "tst_designerview.moc"
