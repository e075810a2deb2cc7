// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GForm.h"

#include "dialogs/AboutForm.h"
#include "dialogs/HelpForm.h"
#include "game/GameLayout.h"
#include "game/SelectLevelForm.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/Signals.h"
#include "platform/Sound.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QRegion>
#include <QScreen>
#include <QTimer>
#include <functional>
#include <utility>

namespace {
QPointer<GForm> g_current;

// How long a play-test's game window shows the level's result before it
// hands back to the designer, in milliseconds.
constexpr int PlayTestResultMs = 2000;

// How long after the first paint the start-up work that the first frame does
// not show begins, in milliseconds: time for the window system (and a
// compositor, a frame or two) to put that frame on screen without the
// picture decoding competing with it for the processor. Well under the time
// a player takes to reach for File > Start Game, which does it at once.
constexpr int AfterFirstPaintMs = 100;

// Runs `then` a moment after the widget's first paint, once that frame is on
// its way to the screen.
class AfterFirstPaint : public QObject {
public:
    AfterFirstPaint(QWidget *widget, std::function<void()> then) : QObject(widget), m_then(std::move(then))
    {
        widget->installEventFilter(this);
    }
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Paint && m_then) {
            watched->removeEventFilter(this);
            QTimer::singleShot(AfterFirstPaintMs, parent(), std::exchange(m_then, {}));
            deleteLater();
        }
        return false;
    }

private:
    std::function<void()> m_then;
};
} // namespace

GForm *GForm::open()
{
    // The designer brings the game back when it closes, but not when the
    // program is ending on a signal.
    if (QuitSignals::quitting())
        return nullptr;
    auto *form = new GForm();
    form->load();
    return form;
}

GForm *GForm::current()
{
    return g_current.data();
}

GForm *GForm::playSharedLevel(std::function<void()> ended)
{
    MurkMod &m = MurkMod::instance();
    const Byte wall = m.LevelWallType, floor = m.LevelFloorType;
    auto *form = new GForm();
    form->m_ended = std::move(ended);
    form->load(); // start-up puts the picture numbers back to 0
    m.LevelWallType = wall;
    m.LevelFloorType = floor;
    if (!form->startLevel()) {
        form->close();
        return nullptr;
    }
    return form;
}

GForm::GForm()
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Murkhollow 2"));
    g_current = this;

    auto *client = new QWidget(this);
    m_client = client;
    client->setObjectName(QStringLiteral("client"));
    // Dark around the view, so the eye stays on the maze.
    QPalette dark = client->palette();
    dark.setColor(QPalette::Window, QColor(24, 22, 30));
    client->setPalette(dark);
    setCentralWidget(client);
    // The client paints nothing itself: the view and the surround above it
    // cover it, each pixel once. Painted as the client's background, the dark
    // margins would come first, and their tall thin strips would touch every
    // page of a new window's pixel buffer before the view fills it; filled
    // in row order by the view first, the buffer is written while it is still
    // in the processor's cache, a few milliseconds sooner on screen.
    client->setAttribute(Qt::WA_OpaquePaintEvent);
    m_display = new StretchView(client);
    m_display->setObjectName(QStringLiteral("Display"));
    m_surround = new QWidget(client);
    m_surround->setObjectName(QStringLiteral("surround"));
    m_surround->setAutoFillBackground(true);
    m_surround->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_pausedL = new StretchView(client, false);
    m_pausedL->setObjectName(QStringLiteral("PausedL"));
    m_pausedL->hide();
    client->installEventFilter(this);

    m_moveT.setInterval(250);
    connect(&m_moveT, &QTimer::timeout, this, [this] { m_play.tick(); });
    buildMenus();
    setFocusPolicy(Qt::StrongFocus);
    connect(&Gamepads::instance(), &Gamepads::pressed, this, &GForm::gamepadPressed);
}

GForm::~GForm()
{
    m_moveT.stop();
}

void GForm::buildMenus()
{
    m_fileMenu = menuBar()->addMenu(QStringLiteral("&File"));
    m_fileMenu->setObjectName(QStringLiteral("File"));
    QAction *start = m_fileMenu->addAction(QStringLiteral("&Start Game"), this, &GForm::StartGame_Click);
    start->setObjectName(QStringLiteral("StartGame"));
    m_fileMenu->addSeparator()->setObjectName(QStringLiteral("Line1"));
    QAction *designer = m_fileMenu->addAction(QStringLiteral("&Level Designer"), this, &GForm::LevelDesigner_Click);
    designer->setObjectName(QStringLiteral("LevelDesigner"));
    m_fileMenu->addSeparator()->setObjectName(QStringLiteral("Line2"));
    QAction *exit = m_fileMenu->addAction(QStringLiteral("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("Xit"));

    m_helpMenu = menuBar()->addMenu(QStringLiteral("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("Help"));
    m_helpMenu->addAction(QStringLiteral("&Instructions"), this, &GForm::Instructions_Click)
        ->setObjectName(QStringLiteral("Instructions"));
    m_helpMenu->addAction(QStringLiteral("&About"), this, &GForm::About_Click)->setObjectName(QStringLiteral("About"));

    // Opening either menu pauses; closing it does not resume (P does).
    connect(m_fileMenu, &QMenu::aboutToShow, this, [this] { m_play.pause(); });
    connect(m_helpMenu, &QMenu::aboutToShow, this, [this] { m_play.pause(); });
}

void GForm::load()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    setGeometry(area);
    layOut();
    show();
    m_play.startUpWithoutPictures();
    m_pausedL->raise();
    // The first frame shows none of the pictures: they are decoded once it is
    // on screen (or after a second, should no paint come).
    new AfterFirstPaint(m_display, [this] { finishStartUp(); });
    QTimer::singleShot(1000, this, &GForm::finishStartUp);
}

void GForm::finishStartUp()
{
    if (m_play.picturesLoaded())
        return;
    // The icon too: the window is on screen sooner without it, and a desktop
    // that shows it takes it from the menu entry until then.
    if (auto icon = LoadPicture(ResourcePaths::icon("Game")))
        setWindowIcon(QPixmap::fromImage(*icon));
    // The hint's large text costs the first frame a font size of its own; it
    // follows a moment later with the pictures.
    m_display->setEmptyHint(QStringLiteral("File ▸ Start Game to choose a maze"));
    const QStringList missing = m_play.loadPictures();
    if (m_pausedL->isVisible())
        m_pausedL->setImage(m_play.sprites().Paused);
    if (!missing.isEmpty()) {
        const QString root = QDir::toNativeSeparators(ResourcePaths::resourceRoot());
        // A whole missing tree would make a box taller than the screen.
        constexpr int listed = 10;
        QStringList names;
        for (const QString &path : missing.mid(0, listed))
            names << QDir::toNativeSeparators(path).mid(root.size() + 1);
        if (missing.size() > listed)
            names << QStringLiteral("... and %1 more").arg(missing.size() - listed);
        MsgBox(QStringLiteral("Some of the game's pictures are missing or cannot be read in the resource folder\n%1\n\n%2\n\n"
                              "The game goes on without them; reinstalling the game brings them back.")
                   .arg(root, names.join(QLatin1Char('\n'))),
               QStringLiteral("Murkhollow 2 - missing pictures"), MsgIcon::Exclamation);
    }
}

void GForm::layOut()
{
    // The window's own size stands for the screen's: full screen, this is the
    // screen's layout to the pixel. The view never reaches below the client
    // area, which the menu bar makes a little shorter than the window.
    const GameLayout layout = GameLayout::forScreen(size());
    QRect display = layout.display.toRect();
    display.setHeight(qMin(display.height(), m_client->height()));
    m_display->setGeometry(display);
    m_surround->setGeometry(m_client->rect());
    m_surround->setMask(QRegion(m_client->rect()).subtracted(display));
    m_pausedL->setGeometry(layout.paused.toRect());
}

bool GForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layOut();
    return QMainWindow::eventFilter(watched, event);
}

int GForm::virtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left:
    case Qt::Key_A: return Key::Left;
    case Qt::Key_Up:
    case Qt::Key_W: return Key::Up;
    case Qt::Key_Right:
    case Qt::Key_D: return Key::Right;
    case Qt::Key_Down:
    case Qt::Key_S: return Key::Down;
    default: break;
    }
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey; // Qt's letter keys share the virtual-key codes 65 to 90
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    return 0;
}

void GForm::keyPressEvent(QKeyEvent *event)
{
    // X11 sends a held key as release and press pairs with one timestamp; Qt
    // flags them as repeats only when it sees the press queued behind the
    // release, and on a busy server some come through unflagged.
    const bool repeat = event->isAutoRepeat()
                        || (event->key() == m_releasedKey && event->timestamp() == m_releasedAt && m_releasedAt != 0);
    const bool playing = m_play.levelInPlay();
    m_play.keyDown(virtualKey(event->key()), repeat);
    // A play-test is over with its level, once its result has been seen.
    if (m_ended && playing && !m_play.levelInPlay())
        QTimer::singleShot(PlayTestResultMs, this, &QWidget::close);
}

void GForm::keyReleaseEvent(QKeyEvent *event)
{
    m_releasedKey = event->key();
    m_releasedAt = event->timestamp();
    QMainWindow::keyReleaseEvent(event);
}

void GForm::closeEvent(QCloseEvent *event)
{
    m_moveT.stop();
    // Held to its end, so the goodbye is heard before the window goes; a
    // program told to end by a signal ends without it.
    if (!QuitSignals::quitting())
        PlaySoundFile(ResourcePaths::sound(QStringLiteral("exit")), SoundSyncNoDefault);
    if (auto ended = std::exchange(m_ended, nullptr))
        ended();
    event->accept();
}

bool GForm::startLevel(const LevelKey &key)
{
    finishStartUp();
    if (!m_play.startLevel(key))
        return false;
    // Gamepads are looked for from the first level on: until then there is
    // nothing for one to do, and SDL stays out of the start-up.
    Gamepads::instance().open();
    return true;
}

// A gamepad press goes through the key handler as the key it stands for, so
// it has every effect that key has; only while the keyboard would reach this
// window.
void GForm::gamepadPressed(Gamepads::Button button, bool autoRepeat)
{
    if (!isActiveWindow() || QApplication::activeModalWidget())
        return;
    int key = Qt::Key_P;
    switch (button) {
    case Gamepads::Button::Up: key = Qt::Key_Up; break;
    case Gamepads::Button::Right: key = Qt::Key_Right; break;
    case Gamepads::Button::Down: key = Qt::Key_Down; break;
    case Gamepads::Button::Left: key = Qt::Key_Left; break;
    case Gamepads::Button::Start: key = Qt::Key_P; break;
    }
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(), autoRepeat);
    QCoreApplication::sendEvent(this, &press);
}

void GForm::setTimerEnabled(bool on)
{
    if (!on)
        m_moveT.stop();
    else if (!m_moveT.isActive())
        m_moveT.start();
}

void GForm::setPausedVisible(bool visible)
{
    // The banner is stretched to its place at the first pause, not at start-up.
    if (visible && m_pausedL->image().isNull())
        m_pausedL->setImage(m_play.sprites().Paused);
    m_pausedL->setVisible(visible);
    if (visible)
        m_pausedL->raise();
}

void GForm::showFrame(const QImage &frame)
{
    m_display->setImage(frame);
}

void GForm::showFrameNow(const QImage &frame)
{
    m_display->setImage(frame);
    // Painted and flushed to the window system before returning, where an
    // update() would wait for the event loop (and a synchronous sound).
    m_display->repaint();
}

void GForm::setCompletionNote(const QString &note)
{
    m_display->setEmptyNote(note);
    // At a level start the old result goes at once, not after the start sound.
    m_display->repaint();
}

void GForm::StartGame_Click()
{
    finishStartUp(); // a missing picture is named before the first level
    SelectLevelForm::showFor(this);
}

void GForm::LevelDesigner_Click()
{
    emit designerRequested();
    close();
}

void GForm::Instructions_Click()
{
    HelpForm::showSingle();
}

void GForm::About_Click()
{
    AboutForm::showSingle();
}
