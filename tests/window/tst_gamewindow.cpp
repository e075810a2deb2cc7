// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/AppWindows.h"
#include "dialogs/AboutForm.h"
#include "dialogs/HelpForm.h"
#include "game/BestTimes.h"
#include "game/GForm.h"
#include "game/GameLayout.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/SdlLibrary.h"
#include "platform/UserSettings.h"
#include "platform/testing/FakeSdlAudio.h"
#include "platform/testing/RecordingMessages.h"
#include "platform/testing/RecordingPictures.h"
#include "platform/testing/RecordingSound.h"
#include "platform/testing/ScriptedClock.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QApplication>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScopeGuard>
#include <QtTest>
#include <random>

// Records sounds, and lets a test look at the window as each one starts.
class WatchedSound : public RecordingSound {
public:
    void play(const QString &path, unsigned flags) override
    {
        RecordingSound::play(path, flags);
        if (onPlay)
            onPlay();
    }
    std::function<void()> onPlay;
};

// The game window's start-up, menus and the two information dialogs.
class TestGameWindow : public QObject {
    Q_OBJECT
    WatchedSound sound;
    RecordingPictures pictures;
    QTemporaryDir dir;

    GForm *openGame()
    {
        GForm *game = GForm::open(AppWindows::state());
        game->setAttribute(Qt::WA_DeleteOnClose, true);
        return game;
    }
    static void closeAll()
    {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (w->isWindow())
                w->close();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    QString res(const QString &piece) const { return appPath(piece); }

private slots:
    void initTestCase()
    {
        QApplication::setQuitOnLastWindowClosed(false);
        setAppDir(dir.path());
        setSoundPlayer(&sound);
        setPictureLoader(&pictures);
    }
    void init()
    {
        // The window reads and writes the player's choices (full screen,
        // sound): a file of each test's own, never the user's settings.
        setUserSettingsFile(
            dir.path()
            + QStringLiteral("/settings-%1-%2.ini")
                  .arg(QLatin1String(QTest::currentTestFunction()), QLatin1String(QTest::currentDataTag())));
        setSoundMuted(false);
        AppWindows::state().reset();
        sound.calls.clear();
        pictures.loaded.clear();
        pictures.missing.clear();
    }
    void cleanup() { closeAll(); }
    void cleanupTestCase()
    {
        setUserSettingsFile(QString());
        setSoundMuted(false);
        setSoundPlayer(nullptr);
        setPictureLoader(nullptr);
        setAppDir(QString());
    }

    void layoutFractions()
    {
        const GameLayout l = GameLayout::forScreen(QSizeF(1024, 768));
        QCOMPARE(l.display, QRectF(51.2, 0, 921.6, 691.2));
        QCOMPARE(l.paused, QRectF(307.2, 230.4, 409.6, 307.2));
    }

    void startUpLaysOutAndLoadsEverySprite()
    {
        RecordingMessages messages;
        MurkMod &m = AppWindows::state();
        m.LevelFloorType = 5;
        m.GhostMax = 7;
        GForm *game = openGame();

        // Shown at once with nothing decoded; its icon and the pictures
        // follow its first paint.
        QVERIFY(game->isVisible());
        QVERIFY(pictures.loaded.isEmpty());
        QVERIFY(game->windowIcon().isNull());
        QVERIFY(!game->view().picturesLoaded());
        QTRY_VERIFY(game->view().picturesLoaded());
        QVERIFY(!game->windowIcon().isNull());
        QVERIFY2(game->picturesAfter() == GForm::PicturesAfter::FirstPaint,
                 "not by the first paint, by the fallback timer");
        QVERIFY(game->PausedL()->image().isNull()); // stretched at the first pause
        QCOMPARE(game->windowTitle(), QStringLiteral("Murkhollow 2"));
        const QRect screen = QGuiApplication::primaryScreen()->geometry();
        QCOMPARE(game->geometry().size(), screen.size());
        const GameLayout l = GameLayout::forScreen(screen.size());
        QCOMPARE(game->Display()->geometry(), l.display.toRect());
        QCOMPARE(game->PausedL()->geometry(), l.paused.toRect());
        QVERIFY(!game->PausedL()->isVisible());
        QVERIFY(!game->MoveT().isActive());
        QCOMPARE(game->MoveT().interval(), 250);
        QVERIFY(game->Display()->image().isNull());
        QCOMPARE(game->view().surface().width(), 300);
        QCOMPARE(game->view().surface().height(), 130);

        QCOMPARE(m.GhostMax, Byte(1));
        QCOMPARE(m.Ghosts.size(), size_t(2));
        QCOMPARE(m.LevelFloorType, Byte(0));
        QCOMPARE(m.TilePos[8][7].X, Integer(126));
        QCOMPARE(m.LoopI, Integer(4));
        QCOMPARE(m.LoopJ, Integer(4));

        // Every slot holds the picture of its own file.
        const Sprites &s = game->view().sprites();
        QCOMPARE(pictures.pathOf(s.ManPics[2][3]), res("\\Resources\\Pictures\\Characters\\RizoZir\\2\\3.ico"));
        QCOMPARE(pictures.pathOf(s.BonePics[0]), res("\\Resources\\Pictures\\PickUps\\Bone1.ico"));
        QCOMPARE(pictures.pathOf(s.NMEangryPic[3]), res("\\Resources\\Pictures\\Characters\\Ghosts\\Angry\\3.ico"));
        QCOMPARE(pictures.pathOf(s.NMEalertpic[1]), res("\\Resources\\Pictures\\Characters\\Ghosts\\Alert\\1.ico"));
        QCOMPARE(pictures.pathOf(s.WallPic), res("\\Resources\\Pictures\\Walls\\0.ico"));
        QCOMPARE(pictures.pathOf(s.FloorPic), res("\\Resources\\Pictures\\Floors\\0.ico"));
        QCOMPARE(pictures.pathOf(s.Paused), res("\\Resources\\Pictures\\Interface\\Paused.bmp"));
        QVERIFY(s.ManPic.isNull());
        QVERIFY(s.BonePic.isNull());
        // The window icon; wall, floor, then per facing the four ghosts, the
        // bone and four player frames; then the banner.
        QCOMPARE(pictures.loaded.size(), 1 + 2 + 4 * (4 + 1 + 4) + 1);
        QCOMPARE(pictures.loaded.at(0), res("\\Resources\\Pictures\\Interface\\Game.ico"));
        QCOMPARE(pictures.loaded.at(3), res("\\Resources\\Pictures\\Characters\\Ghosts\\Angry\\0.ico"));
        QCOMPARE(pictures.loaded.at(4), res("\\Resources\\Pictures\\Characters\\Ghosts\\Normal\\0.ico"));
        QVERIFY(messages.shown.empty());
    }

    void missingPicturesGiveOneMessageAndEmptySlots()
    {
        RecordingMessages messages;
        pictures.missing << res("\\Resources\\Pictures\\PickUps\\Bone3.ico")
                         << res("\\Resources\\Pictures\\Interface\\Paused.bmp");
        GForm *game = openGame();
        QVERIFY(messages.shown.empty());
        QTRY_COMPARE(messages.shown.size(), size_t(1));
        const MessageRequest &msg = messages.shown.front();
        QCOMPARE(msg.icon, MsgIcon::Exclamation);
        QVERIFY(msg.text.contains(QDir::toNativeSeparators(res("\\Resources"))));
        QVERIFY(msg.text.contains(QDir::toNativeSeparators(QStringLiteral("Pictures/PickUps/Bone3.ico"))));
        QVERIFY(msg.text.contains(QStringLiteral("Paused.bmp")));
        QVERIFY(!msg.text.contains(QStringLiteral("Bone1.ico")));
        QVERIFY(game->view().sprites().BonePics[2].isNull());
        QVERIFY(!game->view().sprites().BonePics[1].isNull());
        QVERIFY(game->isVisible());
    }

    // A player quicker than the first paint: the pictures, and the message
    // naming a missing one, still come before the level starts.
    void aLevelStartedBeforeThePaintHasItsPictures()
    {
        pictures.missing << res("\\Resources\\Pictures\\PickUps\\Bone3.ico");
        size_t soundsAtMessage = 99;
        const MessageHandler previous = setMessageHandler([&](const MessageRequest &) {
            soundsAtMessage = sound.calls.size();
            return MsgResult::Ok;
        });
        GForm *game = openGame();
        AppWindows::state().CreateLevel(12, 0);
        QVERIFY(game->startLevel());
        setMessageHandler(previous);
        QVERIFY(game->view().picturesLoaded());
        QCOMPARE(soundsAtMessage, size_t(0));
        QCOMPARE(sound.names(), QStringList{"levelstart.wav"});
        QVERIFY(!game->view().sprites().NMEPic[0].isNull());

        // The banner is stretched when first shown, with its own picture.
        QVERIFY(game->PausedL()->image().isNull());
        emit game->fileMenu()->aboutToShow();
        QVERIFY(game->PausedL()->isVisible());
        QCOMPARE(pictures.pathOf(game->PausedL()->image()), res("\\Resources\\Pictures\\Interface\\Paused.bmp"));
    }

    void menusHaveTheirCaptionsAndOpeningOnePauses()
    {
        GForm *game = openGame();
        const auto captions = [](QMenu *menu) {
            QStringList out;
            for (QAction *a : menu->actions())
                out << (a->isSeparator() ? QStringLiteral("-") : a->text());
            return out;
        };
        QCOMPARE(game->menuBar()->actions().size(), 2);
        QCOMPARE(game->fileMenu()->title(), QStringLiteral("&File"));
        QCOMPARE(game->helpMenu()->title(), QStringLiteral("&Help"));
        QCOMPARE(captions(game->fileMenu()),
                 QStringList({"&Start Game", "&Records…", "-", "&Level Designer", "-", "Se&ttings…", "-", "E&xit"}));
        QCOMPARE(captions(game->helpMenu()), QStringList({"&Instructions", "&How to Play", "&About"}));

        // With no level in play a menu leaves the view as it was: no banner
        // over the start hint. (A level in play pauses: tst_wholegame.)
        for (QMenu *menu : {game->fileMenu(), game->helpMenu()}) {
            emit menu->aboutToShow();
            QVERIFY(!game->MoveT().isActive());
            QVERIFY(!game->PausedL()->isVisible());
            emit menu->aboutToHide();
        }
        QCOMPARE(game->fileMenu()->actions().last()->shortcut(), QKeySequence(QKeySequence::Quit));
    }

    void closingPlaysTheExitSoundToItsEnd()
    {
        GForm *game = openGame();
        QPointer<GForm> guard(game);
        sound.calls.clear();
        // The window is off the screen before the goodbye holds the program.
        bool shownWhenHeard = true;
        sound.onPlay = [&] { shownWhenHeard = game->isVisible(); };
        game->close();
        sound.onPlay = nullptr;
        QVERIFY(!shownWhenHeard);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCOMPARE(sound.names(), QStringList{"exit.wav"});
        QCOMPARE(sound.calls.front().flags, unsigned(SoundSyncNoDefault));
        QCOMPARE(QDir::fromNativeSeparators(sound.calls.front().path), dir.path() + "/Resources/Sounds/exit.wav");
        QVERIFY(guard.isNull());
        QVERIFY(GForm::current() == nullptr);
    }

    // Each help label holds every line its text wraps to, at its fixed
    // width (249 pixels), in the default font and in one half as big again; nothing
    // overlaps and the dialog holds it all.
    void helpTextFits_data()
    {
        QTest::addColumn<qreal>("scale");
        QTest::newRow("default font") << 1.0;
        QTest::newRow("font x1.5") << 1.5;
    }
    void helpTextFits()
    {
        QFETCH(qreal, scale);
        const QFont original = QApplication::font();
        const auto restore = qScopeGuard([&] { QApplication::setFont(original); });
        QFont font = original;
        if (font.pointSizeF() > 0)
            font.setPointSizeF(font.pointSizeF() * scale);
        else
            font.setPixelSize(qRound(font.pixelSize() * scale));
        QApplication::setFont(font);

        for (bool fontAfterOpening : {false, true}) {
            HelpForm help;
            if (fontAfterOpening) {
                QFont bigger = font;
                bigger.setPointSizeF(font.pointSizeF() * 1.5);
                help.setFont(bigger);
            }
            help.show();
            QRect above(0, 0, help.width(), 0);
            for (QLabel *label : help.Label1) {
                QCOMPARE(label->width(), 249);
                QCOMPARE(label->x(), 8);
                QVERIFY2(label->heightForWidth(label->width()) <= label->height(),
                         qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                        .arg(label->text())
                                        .arg(label->heightForWidth(label->width()))
                                        .arg(label->height())));
                QVERIFY(label->y() >= above.bottom());
                above = label->geometry();
            }
            const QRect done = help.Command1->geometry();
            QVERIFY(done.top() > above.bottom());
            QVERIFY(QRect(QPoint(), help.size()).contains(done));
            QVERIFY(done.height() >= help.Command1->sizeHint().height());
            QCOMPARE(help.width(), 263);
        }
    }

    // The view and the banner follow the window's size in the full-screen
    // proportions, so the player's slot stays in the middle of the view and
    // the whole view stays inside the window.
    void resizingKeepsTheWholeView_data()
    {
        QTest::addColumn<QSize>("size");
        QTest::newRow("1280 x 800") << QSize(1280, 800);
        QTest::newRow("800 x 600") << QSize(800, 600);
        QTest::newRow("tall and narrow") << QSize(500, 900);
        QTest::newRow("small") << QSize(320, 200);
    }
    void resizingKeepsTheWholeView()
    {
        QFETCH(QSize, size);
        GForm *game = openGame();
        Sprites &s = game->view().sprites();
        // A view with only the player's sprite in it, bright on black.
        MurkMod &m = AppWindows::state();
        m.CreateLevel(10, 0);
        m.Player = PlayerRec{5, 5, 0};
        m.Maze.set(5, 5, Cell::Player);
        QImage red(32, 32, QImage::Format_ARGB32_Premultiplied);
        red.fill(Qt::red);
        s.ManPic = red;
        s.FloorPic = QImage();
        game->view().DrawView();

        game->showNormal();
        game->resize(size);
        QCoreApplication::processEvents();
        QCOMPARE(game->size(), size);
        const QWidget *client = game->centralWidget();
        const QRect view = game->Display()->geometry();
        const GameLayout l = GameLayout::forScreen(size);
        QCOMPARE(view.left(), l.display.toRect().left());
        QCOMPARE(view.width(), l.display.toRect().width());
        QCOMPARE(view.top(), 0);
        QVERIFY(view.height() <= l.display.toRect().height());
        QVERIFY(QRect(QPoint(), client->size()).contains(view));
        QCOMPARE(game->PausedL()->geometry(), l.paused.toRect());

        // The player's slot (8, 7) covers x 126..157, y 40..71 of the
        // 300 x 130 frame: its centre in the shown picture is red, at the same
        // fraction of the view as on the full screen.
        const QImage shown = game->Display()->scaled();
        const QRect inside = game->Display()->contentsRect();
        QCOMPARE(shown.size(), inside.size() * game->Display()->devicePixelRatioF());
        const QPointF centre((126 + 16) / 300.0 * shown.width(), (40 + 16) / 130.0 * shown.height());
        QCOMPARE(shown.pixelColor(centre.toPoint()), QColor(Qt::red));
        QCOMPARE(shown.pixelColor(QPoint(2, 2)), QColor(Qt::black));
        // And that point lies in the middle third of the window across.
        const qreal across = (view.left() + inside.left() + centre.x()) / size.width();
        QVERIFY2(across > 0.4 && across < 0.6, qPrintable(QString::number(across)));
    }

    // The view's border is one pixel of the text colour all round, drawn over
    // a picture as over the blank view; the borderless banner has none.
    void viewBorderIsOnePlainPixel()
    {
        QImage picture(30, 13, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        for (const bool withPicture : {false, true}) {
            StretchView view;
            view.resize(200, 100);
            if (withPicture)
                view.setImage(picture);
            const QImage shown = view.grab().toImage();
            const QColor ink = view.palette().color(QPalette::WindowText);
            const QColor inside = withPicture ? QColor(Qt::red) : QColor(Qt::black);
            for (const QPoint &p : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 99), QPoint(199, 99), QPoint(100, 0),
                                    QPoint(100, 99), QPoint(0, 50), QPoint(199, 50)})
                QCOMPARE(shown.pixelColor(p), ink);
            for (const QPoint &p : {QPoint(1, 1), QPoint(198, 1), QPoint(1, 98), QPoint(198, 98), QPoint(100, 50)})
                QCOMPARE(shown.pixelColor(p), inside);
        }
        StretchView banner(nullptr, false);
        banner.resize(200, 100);
        QCOMPARE(banner.grab().toImage().pixelColor(0, 0), QColor(Qt::black));
    }

    // What the window shows of the view is its stretch, pixel for pixel:
    // painted into the window (its rows written straight into the backing
    // store) at an offset inside another widget, after a whole frame and
    // after a frame where a few pixels changed; and through grab(), which
    // paints by the painter's way.
    void viewReachesTheWindowAsItsStretch()
    {
        QImage picture(300, 130, QImage::Format_RGB32);
        std::mt19937 engine(3);
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x)
                picture.setPixel(x, y, qRgb(int(engine() % 256), int(engine() % 256), int(engine() % 256)));
        QWidget window;
        window.resize(700, 340);
        window.setStyleSheet(QStringLiteral("background: #204060"));
        StretchView view(&window);
        view.setGeometry(13, 7, 643, 301);
        view.setImage(picture);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        // In device pixels (QT_SCALE_FACTOR=1.5 or 2 tries other ratios).
        const auto onScreen = [&] {
            QCoreApplication::sendPostedEvents(nullptr, QEvent::UpdateRequest);
            QImage image = window.screen()->grabWindow(window.winId()).toImage().convertToFormat(QImage::Format_RGB32);
            image.setDevicePixelRatio(1);
            return image;
        };
        const qreal dpr = view.devicePixelRatioF();
        const QRect inside(QPointF(view.contentsRect().translated(view.pos()).topLeft() * dpr).toPoint(),
                           view.scaled().size());
        QCOMPARE(onScreen().copy(inside), view.scaled());

        for (int k = 0; k < 30; ++k)
            picture.setPixel(int(engine() % 300), int(engine() % 130), qRgb(255, 255, int(engine() % 256)));
        view.setImage(picture);
        const QImage after = onScreen();
        QCOMPARE(after.copy(inside), view.scaled());
        QCOMPARE(after.pixelColor(inside.topLeft() - QPoint(3, 3)), QColor(0x20, 0x40, 0x60)); // nothing outside
        // grab() starts at the view's corner, where the contents lie at
        // whole device pixels only if the ratio makes the border whole.
        const QPointF corner = QPointF(view.contentsRect().topLeft()) * dpr;
        if (corner == QPointF(corner.toPoint())) {
            QImage grabbed = view.grab().toImage().convertToFormat(QImage::Format_RGB32);
            grabbed.setDevicePixelRatio(1);
            QCOMPARE(grabbed.copy(QRect(corner.toPoint(), view.scaled().size())), view.scaled());
        }
    }

    // A completed level's result stands on the blank view above the start
    // hint, and goes with the next picture.
    void completionNoteStandsAboveTheHint()
    {
        StretchView view;
        view.resize(600, 400);
        // The rows inside the frame that hold anything but black.
        const auto inkedRows = [&view] {
            const QImage image = view.grab().toImage();
            QList<int> rows;
            for (int y = 1; y < image.height() - 1; ++y)
                for (int x = 1; x < image.width() - 1; ++x)
                    if (image.pixelColor(x, y) != QColor(Qt::black)) {
                        rows << y;
                        break;
                    }
            return rows;
        };
        view.setEmptyHint(QStringLiteral("File ▸ Start Game to choose a maze"));
        const QList<int> hint = inkedRows();
        QVERIFY(!hint.isEmpty());
        QVERIFY(hint.first() < 200 && hint.last() > 200); // in the middle

        view.setEmptyNote(QStringLiteral("Level complete\nYour time 1:05.3 · best 0:58.1"));
        QList<int> note = inkedRows();
        for (int row : hint)
            QVERIFY(note.removeOne(row));
        QVERIFY(note.size() > 20); // two lines of text
        QVERIFY(note.last() < hint.first());

        QImage frame(300, 130, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        view.setImage(frame);
        QVERIFY(inkedRows().isEmpty());
    }

    // The completed level's name stands on a line of its own above the
    // result, only while there is a result, and goes with the next picture.
    void levelNameStandsAboveTheResult()
    {
        StretchView view;
        view.resize(600, 400);
        const auto inkedRows = [&view] {
            const QImage image = view.grab().toImage();
            QList<int> rows;
            for (int y = 1; y < image.height() - 1; ++y)
                for (int x = 1; x < image.width() - 1; ++x)
                    if (image.pixelColor(x, y) != QColor(Qt::black)) {
                        rows << y;
                        break;
                    }
            return rows;
        };
        view.setEmptyHint(QStringLiteral("N or Enter: the next level"));
        view.setEmptyTitle(QStringLiteral("01 Old Cellar"));
        const QList<int> hintOnly = inkedRows(); // no result, no name
        view.setEmptyTitle(QString());
        QCOMPARE(inkedRows(), hintOnly);

        view.setEmptyNote(QStringLiteral("Level complete\nYour time 1:05.3 · best 0:58.1"));
        const QList<int> result = inkedRows();
        view.setEmptyTitle(QStringLiteral("01 Old Cellar"));
        QCOMPARE(view.emptyNote(), QStringLiteral("Level complete\nYour time 1:05.3 · best 0:58.1"));
        QList<int> named = inkedRows();
        for (int row : result)
            QVERIFY(named.removeOne(row)); // the result stands where it stood
        QVERIFY(named.size() > 8);         // a line of text
        QVERIFY(named.last() < result.first());

        QImage frame(300, 130, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::black);
        view.setImage(frame);
        QVERIFY(inkedRows().isEmpty());
    }

    void wasdAreTheArrowKeys_data()
    {
        QTest::addColumn<int>("qtKey");
        QTest::addColumn<int>("virtualKey");
        QTest::newRow("W") << int(Qt::Key_W) << int(Key::Up);
        QTest::newRow("A") << int(Qt::Key_A) << int(Key::Left);
        QTest::newRow("S") << int(Qt::Key_S) << int(Key::Down);
        QTest::newRow("D") << int(Qt::Key_D) << int(Key::Right);
        QTest::newRow("Up") << int(Qt::Key_Up) << int(Key::Up);
        QTest::newRow("P stays P") << int(Qt::Key_P) << int(Key::P);
        QTest::newRow("Q is another letter") << int(Qt::Key_Q) << 81;
        QTest::newRow("Shift is another key") << int(Qt::Key_Shift) << 0;
    }
    void wasdAreTheArrowKeys()
    {
        QFETCH(int, qtKey);
        QFETCH(int, virtualKey);
        // The window's own mapping, with no keys chosen in the settings.
        QCOMPARE(openGame()->virtualKey(qtKey), virtualKey);
    }

    // Full screen unless the player chose a window; F11 switches between the
    // two and the choice is kept for the next start.
    void fullScreenAndF11_data()
    {
        QTest::addColumn<QVariant>("stored");
        QTest::addColumn<bool>("full");
        QTest::newRow("first start") << QVariant() << true;
        QTest::newRow("full screen chosen") << QVariant(true) << true;
        QTest::newRow("a window chosen") << QVariant(false) << false;
    }
    void fullScreenAndF11()
    {
        QFETCH(QVariant, stored);
        QFETCH(bool, full);
        if (stored.isValid())
            QVERIFY(writeUserSetting(QStringLiteral("view/fullScreen"), stored));
        GForm *game = openGame();
        QCOMPARE(game->isFullScreen(), full);
        QCOMPARE(game->isMaximized(), !full);
        QTest::keyClick(game, Qt::Key_F11);
        QCOMPARE(game->isFullScreen(), !full);
        QCOMPARE(game->isMaximized(), full);
        QCOMPARE(readUserSetting(QStringLiteral("view/fullScreen")), QVariant(!full));
        QVERIFY(sound.calls.empty()); // a window key, not a footstep
    }

    // M mutes and unmutes every sound, says so briefly, and is remembered.
    void mKeyMutesEverySound()
    {
        GForm *game = openGame();
        QVERIFY(!soundMuted());
        QTest::keyClick(game, Qt::Key_M);
        QVERIFY(soundMuted());
        QVERIFY(game->shortNote()->isVisible());
        QCOMPARE(game->shortNote()->text(), QStringLiteral("Sound off (M)"));
        QCOMPARE(readUserSetting(QStringLiteral("sound/muted")), QVariant(true));
        PlaySoundFile(QStringLiteral("pop.wav"), SoundAsync);
        QVERIFY(sound.calls.empty());
        game->close(); // no goodbye while muted
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(sound.calls.empty());

        setSoundMuted(false);
        game = openGame(); // the choice comes back with the next window
        QVERIFY(soundMuted());
        QTest::keyClick(game, Qt::Key_M);
        QVERIFY(!soundMuted());
        QCOMPARE(game->shortNote()->text(), QStringLiteral("Sound on (M)"));
        QCOMPARE(readUserSetting(QStringLiteral("sound/muted")), QVariant(false));
        PlaySoundFile(QStringLiteral("pop.wav"), SoundAsync);
        QCOMPARE(sound.names(), QStringList{QStringLiteral("pop.wav")});
    }

    // When nothing can be heard, the window says so once, as the first sound
    // finds out (after the name of the level whose start sound that was), and
    // M says so in place of "Sound on (M)". Switched on again, M looks for a
    // device anew, and one plugged in meanwhile plays.
    void silenceIsToldOnce_data()
    {
        QTest::addColumn<QString>("cause");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("mNote");
        QTest::newRow("no library") << "no library"
                                    << "No sound: the SDL2 library is missing, so the game plays silently"
                                    << "No sound: SDL2 is missing (M)";
        QTest::newRow("no device") << "no device"
                                   << "No sound device found: the game plays silently"
                                   << "No sound device (M)";
        QTest::newRow("device lost") << "device lost"
                                     << "The sound device was lost: the game plays on silently"
                                     << "No sound device (M)";
    }
    void silenceIsToldOnce()
    {
        QFETCH(QString, cause);
        QFETCH(QString, note);
        QFETCH(QString, mNote);
        ScriptedClock clock;
        FakeSdlAudio device(clock);
        SdlLibrary missing(QStringLiteral("SDL2-not-installed-here"), 0);
        SdlSoundPlayer player({}, cause == QLatin1String("no library") ? &missing : &device.library(), &clock);
        setSoundPlayer(&player);
        const auto restore = qScopeGuard([this] { setSoundPlayer(&sound); });
        device.openFails = cause == QLatin1String("no device");
        GForm *game = openGame();
        QVERIFY(!game->shortNote()->isVisible()); // nothing was played yet
        MurkMod &m = AppWindows::state();
        if (cause == QLatin1String("device lost")) {
            m.CreateLevel(12, 0);
            QVERIFY(game->startLevel());
            QVERIFY(player.deviceOpen());
            QVERIFY(!game->shortNote()->isVisible());
            device.lost = true;
            device.openFails = true;
        }
        m.CreateLevel(12, 0);
        const QByteArray bytes = *LevelFile::encode(m.level());
        QVERIFY(game->startLevel(levelKeyOf(QStringLiteral("07 Quiet Cave.mzl"), bytes))); // its start sound finds out
        QVERIFY(game->shortNote()->isVisible());
        QCOMPARE(game->shortNote()->text(), QStringLiteral("07 Quiet Cave"));
        game->shortNoteTimer().start(0); // the name's time is up
        QTRY_COMPARE(game->shortNote()->text(), note);
        QVERIFY(game->shortNote()->isVisible());
        game->shortNoteTimer().start(0);
        QTRY_VERIFY(!game->shortNote()->isVisible());
        QTest::keyClick(game, Qt::Key_Left); // a footstep: nothing new
        QTest::keyClick(game, Qt::Key_Left);
        QVERIFY(!game->shortNote()->isVisible());

        QTest::keyClick(game, Qt::Key_M);
        QCOMPARE(game->shortNote()->text(), QStringLiteral("Sound off (M)"));
        QTest::keyClick(game, Qt::Key_M);
        QCOMPARE(game->shortNote()->text(), mNote);
        QVERIFY(soundSilent(soundOutput()));
        if (cause != QLatin1String("no library")) {
            device.openFails = false;
            QTest::keyClick(game, Qt::Key_M);
            QTest::keyClick(game, Qt::Key_M);
            QCOMPARE(game->shortNote()->text(), QStringLiteral("Sound on (M)"));
            QVERIFY(player.deviceOpen());
            QCOMPARE(soundOutput(), SoundOutput::Ready);
        }
        game->close(); // its goodbye is played by this player
    }

    void helpAndAboutAreSingleModelessAndOutliveTheGame()
    {
        GForm *game = openGame();
        game->helpMenu()->actions().at(0)->trigger();
        HelpForm *help = HelpForm::current();
        QVERIFY(help && help->isVisible());
        QVERIFY(!help->isModal());
        game->helpMenu()->actions().at(0)->trigger();
        QCOMPARE(HelpForm::current(), help);
        int helps = 0;
        for (QWidget *w : QApplication::topLevelWidgets())
            helps += qobject_cast<HelpForm *>(w) != nullptr;
        QCOMPARE(helps, 1);
        QCOMPARE(help->windowTitle(), QStringLiteral("How to play The Murkhollow"));
        QCOMPARE(help->width(), 263);
        QVERIFY(help->height() >= 129);
        QCOMPARE(help->Label1[0]->text(), QStringLiteral("The aim: The aim of the game is to collect all the bones "
                                                         "in the level without any ghost touching you."));
        QCOMPARE(
            help->Label1[1]->text(),
            QStringLiteral("Controls : Use the arrow keys to move around. Press P to pause and unpause the action"));

        game->helpMenu()->findChild<QAction *>(QStringLiteral("About"))->trigger();
        QPointer<AboutForm> about = AboutForm::current();
        QVERIFY(about && about->isVisible());
        QCOMPARE(about->windowTitle(), QStringLiteral("About Murkhollow 2"));
        QCOMPARE(about->size(), QSize(250, 175));
        QCOMPARE(about->Command1->text(), QStringLiteral("Done"));

        // Done closes only its own dialog.
        QPointer<HelpForm> helpGuard(help);
        help->Command1->click();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(helpGuard.isNull());
        QVERIFY(about && about->isVisible());

        // Exit with About open: the game goes, About stays.
        game->fileMenu()->actions().last()->trigger();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QVERIFY(GForm::current() == nullptr);
        QVERIFY(about && about->isVisible());
    }
};

QTEST_MAIN(TestGameWindow)
#include "tst_gamewindow.moc"
