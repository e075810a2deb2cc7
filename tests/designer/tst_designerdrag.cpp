// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "DesignerFixture.h"
#include "app/AppWindows.h"

#include "game/GForm.h"

#include <QLabel>
#include <QScrollBar>

// A drag edits only what its outline showed, only from a cell of the maze,
// and nothing at all once it was interrupted.
class TestDesignerDrag : public QObject {
    Q_OBJECT
    DesignerFixture f;
    DForm *d = nullptr;
    MurkMod &m = AppWindows::state();

    QPoint middle(int x, int y) const { return DesignerFixture::cellMiddle(d, x, y); }
    void growTo(QSize client)
    {
        d->resize(client + (d->size() - d->centralWidget()->size()));
        QTRY_COMPARE(d->centralWidget()->size(), client);
    }
    QString label() const { return DFormAccess::CoOrdL(d)->text(); }

private slots:
    void init()
    {
        f.setUp();
        d = AppWindows::openDesigner();
        QVERIFY(QTest::qWaitForWindowActive(d));
    }
    void cleanup() { f.tearDown(); }

    // The maze is narrower than the view: the black margins around it are no
    // cells, so a click there edits nothing and the label names no cell.
    void clicksBesideTheMazeDoNothing_data()
    {
        QTest::addColumn<QPoint>("offset"); // from the maze's top-left corner, in pixels
        QTest::newRow("left of row 5") << QPoint(-20, 5 * 30 + 10);
        QTest::newRow("just left of row 0") << QPoint(-1, 10);
        QTest::newRow("above column 4") << QPoint(4 * 30 + 10, -1);
        QTest::newRow("right of row 5") << QPoint(20 * 30 + 30, 5 * 30 + 10);
    }
    void clicksBesideTheMazeDoNothing()
    {
        QFETCH(QPoint, offset);
        growTo(QSize(1000, 700)); // 20 cells of 30 pixels in an 860 x 676 view: margins all round
        DFormAccess::VPB(d)->setZoom(30);
        const CellEdges ex = DFormAccess::VPB(d)->edgesX(), ey = DFormAccess::VPB(d)->edgesY();
        QVERIFY(ex.origin > 20);
        QVERIFY(ey.origin > 0);
        const QPoint at(ex.origin + offset.x(), ey.origin + offset.y());
        const MazeGrid before = m.Maze;
        QTest::mouseMove(DFormAccess::VPB(d), at);
        QCOMPARE(label(), QStringLiteral("Co-Ords : -"));
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, at);
        QVERIFY(m.Maze == before);
        QCOMPARE(int(DFormAccess::history(d).steps()), 0);
        QCOMPARE(d->windowTitle(), DForm::Caption);
    }

    // Whatever interrupts a drag cancels it: the release that follows edits
    // nothing, leaves no undo step, and redo has nothing to do.
    void interruptedDragEditsNothing_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Escape") << "escape";
        QTest::newRow("window resized") << "resize";
        QTest::newRow("play-test (F5)") << "play";
        QTest::newRow("window hidden") << "hide";
    }
    void interruptedDragEditsNothing()
    {
        QFETCH(QString, how);
        const MazeGrid before = m.Maze;
        QTest::mousePress(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(3, 3));
        QTest::mouseMove(DFormAccess::VPB(d), middle(9, 7));
        QCOMPARE(DFormAccess::VPB(d)->preview(), QRect(QPoint(3, 3), QPoint(9, 7)));
        if (how == QLatin1String("escape")) {
            QTest::keyClick(d, Qt::Key_Escape);
        } else if (how == QLatin1String("resize")) {
            growTo(QSize(700, 500));
        } else if (how == QLatin1String("play")) {
            QTest::keyClick(d, Qt::Key_F5);
            QVERIFY(d->playTesting());
        } else {
            d->hide();
        }
        QVERIFY(DFormAccess::VPB(d)->preview().isNull());
        const MazeGrid during = m.Maze; // the game's own maze, in a play-test
        QTest::mouseRelease(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(9, 7));
        QVERIFY(m.Maze == during);
        if (how == QLatin1String("play")) {
            GForm::current()->close();
            QTRY_VERIFY(!d->playTesting());
        }
        QVERIFY(m.Maze == before);
        QCOMPARE(int(DFormAccess::history(d).steps()), 0);
        d->findChild<QAction *>(QStringLiteral("Redo"))->trigger();
        QVERIFY(m.Maze == before);
        // The next drag works as ever.
        d->show();
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(5, 5));
        QCOMPARE(m.Maze.at(5, 5), Cell::Wall);
    }

    // Only the left button edits (the right and middle ones have no tool yet),
    // and a second button pressed during a drag does not end it.
    void onlyTheLeftButtonEdits()
    {
        const MazeGrid before = m.Maze;
        for (Qt::MouseButton b : {Qt::RightButton, Qt::MiddleButton})
            QTest::mouseClick(DFormAccess::VPB(d), b, {}, middle(5, 5));
        QVERIFY(m.Maze == before);
        QCOMPARE(int(DFormAccess::history(d).steps()), 0);

        QTest::mousePress(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(2, 4));
        QTest::mouseMove(DFormAccess::VPB(d), middle(6, 4));
        QTest::mouseRelease(DFormAccess::VPB(d), Qt::RightButton, {}, middle(6, 4));
        QVERIFY(m.Maze == before);
        QTest::mouseRelease(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(6, 4));
        for (int x = 2; x <= 6; ++x)
            QCOMPARE(m.Maze.at(x, 4), Cell::Wall);
        QCOMPARE(int(DFormAccess::history(d).steps()), 1);
    }

    // Floor the largest floor area does not reach is tinted in the view while
    // editing (PB keeps black and white); the View menu turns it off.
    void unreachableFloorIsTinted()
    {
        for (const QPoint &c : {QPoint(4, 5), QPoint(6, 5), QPoint(5, 4), QPoint(5, 6)})
            QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(c.x(), c.y()));
        const QRgb shut = DFormAccess::VPB(d)->rendered().pixel(middle(5, 5));
        QVERIFY(shut != qRgb(0, 0, 0) && shut != qRgb(255, 255, 255));
        QCOMPARE(DFormAccess::VPB(d)->rendered().pixel(middle(10, 10)), qRgb(0, 0, 0));
        QCOMPARE(DFormAccess::PB(d).pixel(5, 5), QColor(Qt::black));
        QAction *show = d->findChild<QAction *>(QStringLiteral("ShowUnreachable"));
        QVERIFY(show && show->isChecked());
        show->trigger();
        QCOMPARE(DFormAccess::VPB(d)->rendered().pixel(middle(5, 5)), qRgb(0, 0, 0));
        show->trigger();
        // Opened up again, it is plain floor.
        QTest::mouseClick(DFormAccess::VPB(d), Qt::LeftButton, {}, middle(4, 5));
        QCOMPARE(DFormAccess::VPB(d)->rendered().pixel(middle(5, 5)), qRgb(0, 0, 0));
    }

    // The wheel moves the cells under a still pointer: the label follows.
    void coOrdsFollowTheWheel()
    {
        DFormAccess::CreateBorderedMaze(d, 120, 0);
        growTo(QSize(600, 500));
        DFormAccess::VPB(d)->setZoom(16);
        QScrollBar *bar = DFormAccess::VPB(d)->verticalBar();
        QVERIFY(bar->isVisible());
        bar->setValue(0);
        const QPoint at = middle(10, 10);
        DFormAccess::VPB_MouseMove(d, at);
        QCOMPARE(label(), QStringLiteral("Co-Ords : 10,10"));
        QWheelEvent wheel(at, DFormAccess::VPB(d)->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(DFormAccess::VPB(d), &wheel);
        QVERIFY(bar->value() > 0);
        const int row = int(std::floor(DFormAccess::VPB(d)->edgesY().toUnits(at.y())));
        QVERIFY(row > 10);
        QCOMPARE(label(), QStringLiteral("Co-Ords : 10,%1").arg(row));
    }
};

QTEST_MAIN(TestDesignerDrag)
#include "tst_designerdrag.moc"
