#include "game/GForm.h"

#include "designer/DesignerEntry.h"
#include "dialogs/AboutForm.h"
#include "dialogs/HelpForm.h"
#include "game/GameLayout.h"
#include "game/SelectLevelForm.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/Sound.h"

#include <QCloseEvent>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMenuBar>
#include <QScreen>
#include <utility>

namespace {
QPointer<GForm> g_current;
}

GForm *GForm::open()
{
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
    client->setObjectName(QStringLiteral("client"));
    client->setAutoFillBackground(true);
    // Dark around the view, so the eye stays on the maze.
    QPalette dark = client->palette();
    dark.setColor(QPalette::Window, QColor(24, 22, 30));
    client->setPalette(dark);
    setCentralWidget(client);
    m_display = new StretchView(client);
    m_display->setObjectName(QStringLiteral("Display"));
    m_display->setEmptyHint(QStringLiteral("File ▸ Start Game to choose a maze"));
    m_pausedL = new StretchView(client, false);
    m_pausedL->setObjectName(QStringLiteral("PausedL"));
    m_pausedL->hide();

    m_moveT.setInterval(250);
    connect(&m_moveT, &QTimer::timeout, this, [this] { m_play.tick(); });
    buildMenus();
    setFocusPolicy(Qt::StrongFocus);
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
    const GameLayout layout = GameLayout::forScreen(area.size());
    m_display->setGeometry(layout.display.toRect());
    m_pausedL->setGeometry(layout.paused.toRect());
    if (auto icon = LoadPicture(ResourcePaths::icon("Game")))
        setWindowIcon(QPixmap::fromImage(*icon));
    show();

    const QStringList missing = m_play.startUp();
    m_pausedL->setImage(m_play.sprites().Paused);
    m_pausedL->raise();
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

int GForm::virtualKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Left: return Key::Left;
    case Qt::Key_Up: return Key::Up;
    case Qt::Key_Right: return Key::Right;
    case Qt::Key_Down: return Key::Down;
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
    const bool playing = m_play.levelInPlay();
    m_play.keyDown(virtualKey(event->key()));
    // A play-test is over with its level.
    if (m_ended && playing && !m_play.levelInPlay())
        QTimer::singleShot(0, this, &QWidget::close);
}

void GForm::closeEvent(QCloseEvent *event)
{
    m_moveT.stop();
    // Held to its end, so the goodbye is heard before the window goes.
    PlaySoundFile(ResourcePaths::sound(QStringLiteral("exit")), SoundSyncNoDefault);
    if (auto ended = std::exchange(m_ended, nullptr))
        ended();
    event->accept();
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
    m_pausedL->setVisible(visible);
    if (visible)
        m_pausedL->raise();
}

void GForm::showFrame(const QImage &frame)
{
    m_display->setImage(frame);
}

void GForm::StartGame_Click()
{
    SelectLevelForm::showFor(this);
}

void GForm::LevelDesigner_Click()
{
    openDesigner();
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
