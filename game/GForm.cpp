// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/GForm.h"

#include "dialogs/AboutForm.h"
#include "dialogs/HelpForm.h"
#include "game/GameLayout.h"
#include "game/OverviewMap.h"
#include "game/PackSummary.h"
#include "game/RecordsForm.h"
#include "game/Replays.h"
#include "game/RunPlayback.h"
#include "game/SelectLevelForm.h"
#include "game/SettingsForm.h"
#include "game/StretchView.h"
#include "platform/AppPaths.h"
#include "platform/LevelFolders.h"
#include "platform/MessageBox.h"
#include "platform/Pictures.h"
#include "platform/Signals.h"
#include "platform/Sound.h"
#include "platform/UserSettings.h"
#include "state/LevelFile.h"
#include "state/LevelPacks.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QRegion>
#include <QScreen>
#include <QThread>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <utility>

namespace {
QPointer<GForm> g_current;

// How long a play-test's game window shows the level's result before it
// hands back to the designer, in milliseconds.
constexpr int PlayTestResultMs = 2000;

// How long a short note (sound on or off) stays over the view, in ms.
constexpr int ShortNoteMs = 1500;
// How long a level's name stays over the view once its start sound has
// ended, in ms (it shows from the level's first frame, while the sound plays).
constexpr int LevelNameMs = 2500;
// How long the replay's keys stay over the view when it starts, in ms.
constexpr int ReplayNoteMs = 4000;
// How long the note that no sound can be heard stays, in ms: a sentence.
constexpr int SoundNoteMs = 4000;

// How long after the application lost the keyboard the game pauses, in ms:
// focus that only moves between two of our own windows passes through "none"
// for a moment on some platforms.
constexpr int FocusLossGraceMs = 80;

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

GForm *GForm::open(MurkMod &murk)
{
    // The designer brings the game back when it closes, but not when the
    // program is ending on a signal.
    if (QuitSignals::quitting())
        return nullptr;
    auto *form = new GForm(murk);
    form->load();
    return form;
}

GForm *GForm::current()
{
    return g_current.data();
}

GForm *GForm::playSharedLevel(MurkMod &murk, std::function<void()> ended)
{
    // Start-up puts the picture numbers back to 0; the play-test keeps the
    // level as the designer left it.
    LevelSnapshot level(murk);
    auto *form = new GForm(murk);
    form->m_ended = std::move(ended);
    form->load();
    level.restore();
    level.keep();
    if (!form->startLevel()) {
        form->close();
        return nullptr;
    }
    return form;
}

GForm *GForm::playLevelFiles(MurkMod &murk, const QStringList &paths, int first, std::function<void()> ended)
{
    auto *form = new GForm(murk);
    form->m_ended = std::move(ended);
    form->m_playList = paths;
    form->load();
    if (first < 0 || first >= paths.size() || !form->startListedLevel(first)) {
        form->close();
        return nullptr;
    }
    return form;
}

GForm::GForm(MurkMod &murk)
    : m_session(murk, *this), m_keys(KeyBindings::stored()),
      m_pauseOnFocusLoss(Settings::value(Settings::PauseOnFocusLoss)), m_gamepadOn(Settings::value(Settings::Gamepad))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(tr("Murkhollow 2"));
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
    m_status = new QLabel(client);
    m_status->setObjectName(QStringLiteral("status"));
    m_status->setAlignment(Qt::AlignCenter);
    m_status->setAttribute(Qt::WA_TransparentForMouseEvents);
    QPalette light = m_status->palette();
    light.setColor(QPalette::WindowText, QColor(200, 196, 210));
    m_status->setPalette(light);
    m_status->hide();
    m_shortNote = new QLabel(client);
    m_shortNote->setObjectName(QStringLiteral("shortNote"));
    m_shortNote->setAlignment(Qt::AlignCenter);
    m_shortNote->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_shortNote->setAutoFillBackground(true);
    m_shortNote->setPalette(light);
    QPalette noteColours = m_shortNote->palette();
    noteColours.setColor(QPalette::Window, QColor(24, 22, 30));
    m_shortNote->setPalette(noteColours);
    m_shortNote->hide();
    m_map = new OverviewMap(murk, client);
    m_map->setObjectName(QStringLiteral("overviewMap"));
    m_map->hide();
    m_shortNoteTimer.setSingleShot(true);
    m_shortNoteTimer.setInterval(ShortNoteMs);
    connect(&m_shortNoteTimer, &QTimer::timeout, this, [this] {
        m_shortNote->hide();
        if (!m_soundNote.isEmpty())
            showShortNote(std::exchange(m_soundNote, QString()), SoundNoteMs);
    });
    client->installEventFilter(this);

    m_moveT.setInterval(250);
    connect(&m_moveT, &QTimer::timeout, this, [this] {
        m_session.tick();
        updateStatus();
    });
    buildMenus();
    setFocusPolicy(Qt::StrongFocus);
    connect(&Gamepads::instance(), &Gamepads::pressed, this, &GForm::gamepadPressed);
    connect(&soundStatus(), &SoundStatus::outputChanged, this, &GForm::tellSoundOutput);
    m_focusLossT.setSingleShot(true);
    m_focusLossT.setInterval(FocusLossGraceMs);
    connect(&m_focusLossT, &QTimer::timeout, this, &GForm::pauseIfInactive);
    connect(qApp, &QGuiApplication::applicationStateChanged, this, [this](Qt::ApplicationState state) {
        m_appState = state;
        if (state != Qt::ApplicationActive && m_pauseOnFocusLoss)
            m_focusLossT.start();
    });
}

GForm::~GForm()
{
    m_moveT.stop();
}

void GForm::buildMenus()
{
    m_fileMenu = menuBar()->addMenu(tr("&File"));
    m_fileMenu->setObjectName(QStringLiteral("File"));
    QAction *start = m_fileMenu->addAction(tr("&Start Game"), this, &GForm::StartGame_Click);
    start->setObjectName(QStringLiteral("StartGame"));
    QAction *records = m_fileMenu->addAction(tr("&Records…"), this, &GForm::Records_Click);
    records->setObjectName(QStringLiteral("Records"));
    m_fileMenu->addSeparator()->setObjectName(QStringLiteral("Line1"));
    QAction *designer = m_fileMenu->addAction(tr("&Level Designer"), this, &GForm::LevelDesigner_Click);
    designer->setObjectName(QStringLiteral("LevelDesigner"));
    m_fileMenu->addSeparator()->setObjectName(QStringLiteral("Line2"));
    m_settingsAction = m_fileMenu->addAction(tr("Se&ttings…"), this, &GForm::Settings_Click);
    m_settingsAction->setObjectName(QStringLiteral("Settings"));
    // Ctrl+comma, as most desktops have it; spelt out, since the standard key
    // for preferences is none at all on some platforms.
    m_settingsAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Comma));
    m_settingsAction->setShortcutContext(Qt::WindowShortcut);
    m_fileMenu->addSeparator()->setObjectName(QStringLiteral("Line3"));
    QAction *exit = m_fileMenu->addAction(tr("E&xit"), this, &QWidget::close);
    exit->setObjectName(QStringLiteral("Xit"));
    exit->setShortcut(QKeySequence::Quit);
    exit->setShortcutContext(Qt::WindowShortcut);

    m_helpMenu = menuBar()->addMenu(tr("&Help"));
    m_helpMenu->setObjectName(QStringLiteral("Help"));
    m_helpMenu->addAction(tr("&Instructions"), this, &GForm::Instructions_Click)
        ->setObjectName(QStringLiteral("Instructions"));
    QAction *howToPlay = m_helpMenu->addAction(tr("&How to Play"), this, &GForm::showHowToPlay);
    howToPlay->setObjectName(QStringLiteral("HowToPlay"));
    howToPlay->setShortcut(QKeySequence::HelpContents);
    m_helpMenu->addAction(tr("&About"), this, &GForm::About_Click)->setObjectName(QStringLiteral("About"));

    // Opening either menu pauses; closing it does not resume (P does).
    connect(m_fileMenu, &QMenu::aboutToShow, this, &GForm::pauseForAWhile);
    connect(m_helpMenu, &QMenu::aboutToShow, this, &GForm::pauseForAWhile);
}

void GForm::load()
{
    QScreen *screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->geometry() : QRect(0, 0, 1024, 768);
    setGeometry(area);
    layOut();
    setSoundMuted(Settings::value(Settings::Muted));
    setSoundVolume(Settings::value(Settings::Volume));
    // Full screen unless the player chose a window (F11) before.
    if (Settings::value(Settings::FullScreen))
        showFullScreen();
    else
        showMaximized();
    m_session.startUpWithoutPictures();
    m_pausedL->raise();
    // The first frame shows none of the pictures: they are decoded once it is
    // on screen (or after a second, should no paint come).
    new AfterFirstPaint(m_display, [this] {
        if (!view().picturesLoaded())
            m_picturesAfter = PicturesAfter::FirstPaint;
        finishStartUp();
        afterStartUp();
    });
    QTimer::singleShot(1000, this, [this] {
        if (!view().picturesLoaded())
            m_picturesAfter = PicturesAfter::Fallback;
        finishStartUp();
        afterStartUp();
    });
}

void GForm::finishStartUp()
{
    if (view().picturesLoaded())
        return;
    // The icon too: the window is on screen sooner without it, and a desktop
    // that shows it takes it from the menu entry until then.
    if (auto icon = LoadPicture(ResourcePaths::icon("Game")))
        setWindowIcon(QPixmap::fromImage(*icon));
    // The hint's large text costs the first frame a font size of its own; it
    // follows a moment later with the pictures.
    m_display->setEmptyHint(tr("File ▸ Start Game to choose a maze"));
    const QStringList missing = view().loadPictures();
    if (m_pausedL->isVisible())
        m_pausedL->setImage(view().sprites().Paused);
    if (!missing.isEmpty()) {
        const QString root = QDir::toNativeSeparators(ResourcePaths::resourceRoot());
        // A whole missing tree would make a box taller than the screen.
        constexpr int listed = 10;
        QStringList names;
        for (const QString &path : missing.mid(0, listed))
            names << QDir::toNativeSeparators(path).mid(root.size() + 1);
        if (missing.size() > listed)
            //: Below the first ten missing pictures: %n is how many more are missing.
            names << tr("... and %n more", "missing pictures", int(missing.size() - listed));
        //: %1 is the resource folder, %2 the missing pictures, one a line.
        MsgBox(tr("Some of the game's pictures are missing or cannot be read in the resource folder\n%1\n\n%2\n\n"
                  "The game goes on without them; reinstalling the game brings them back.")
                   .arg(root, names.join(QLatin1Char('\n'))),
               tr("Murkhollow 2 - missing pictures"), MsgIcon::Exclamation);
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
    m_map->setGeometry(display);
    const int below = display.bottom() + 1;
    m_status->setGeometry(display.left(), below, display.width(), qMax(0, m_client->height() - below));
    m_status->raise();
    const QSize note = m_shortNote->sizeHint() + QSize(24, 12);
    m_shortNote->setGeometry(QRect(QPoint(display.center().x() - note.width() / 2, display.top() + 16), note));
    m_shortNote->raise();
    layOutWelcome(display);
}

void GForm::setFullScreen(bool on)
{
    if (on)
        showFullScreen();
    else
        showMaximized();
    Settings::setValue(Settings::FullScreen, on);
    updateStatus();
}

void GForm::setMuted(bool muted)
{
    setSoundMuted(muted);
    Settings::setValue(Settings::Muted, muted);
    emit choicesChanged();
}

void GForm::setKeyBindings(const KeyBindings &keys)
{
    m_keys = keys;
    m_keys.store();
}

void GForm::setPauseOnFocusLoss(bool on)
{
    m_pauseOnFocusLoss = on;
    if (!on)
        m_focusLossT.stop();
    Settings::setValue(Settings::PauseOnFocusLoss, on);
}

void GForm::setGamepadEnabled(bool on)
{
    m_gamepadOn = on;
    Settings::setValue(Settings::Gamepad, on);
    // As at a level start: until a level is in play there is nothing for a
    // gamepad to do.
    if (on && play().levelInPlay())
        Gamepads::instance().open();
}

void GForm::updateStatus()
{
    const bool shown = isFullScreen() && (play().levelInPlay() || m_completed);
    if (shown) {
        //: The line below the view in full screen: %1 is the window's caption, %2 the level's time so far.
        m_status->setText(tr("%1   ·   %2").arg(windowTitle(), formatPlayTime(m_session.playedMs())));
        m_status->raise();
    }
    m_status->setVisible(shown);
}

void GForm::showShortNote(const QString &text, int ms, NoteSize size)
{
    QFont font = this->font();
    if (size == NoteSize::Headline) {
        // As large as the result's headline on the blank view.
        font.setPixelSize(qMax(16, m_display->height() / 16));
        font.setBold(true);
    }
    m_shortNote->setFont(font);
    m_shortNote->setText(text);
    layOut();
    m_shortNote->show();
    m_shortNote->raise();
    m_shortNoteTimer.start(ms > 0 ? ms : ShortNoteMs);
}

void GForm::toggleMute()
{
    const bool muted = !soundMuted();
    setMuted(muted);
    m_soundNote.clear(); // M's own note says it
    if (muted) {
        showShortNote(tr("Sound off (M)"));
        return;
    }
    // Switched on, the player looks for a device again: one may have been
    // plugged in since.
    switch (probeSoundOutput()) {
    case SoundOutput::NoLibrary:
        //: Shown for a moment when M switches sound on; SDL2 is the sound library, M the key.
        showShortNote(tr("No sound: SDL2 is missing (M)"));
        break;
    case SoundOutput::NoDevice:
    case SoundOutput::DeviceLost:
        //: Shown for a moment when M switches sound on but no sound card or server can be used; M is the key.
        showShortNote(tr("No sound device (M)"));
        break;
    default: showShortNote(tr("Sound on (M)")); break;
    }
}

void GForm::tellSoundOutput(SoundOutput output)
{
    QString note;
    switch (output) {
    case SoundOutput::NoLibrary: note = tr("No sound: the SDL2 library is missing, so the game plays silently"); break;
    case SoundOutput::NoDevice: note = tr("No sound device found: the game plays silently"); break;
    case SoundOutput::DeviceLost: note = tr("The sound device was lost: the game plays on silently"); break;
    default: return;
    }
    // The first sound is most often a level's start, whose name stands in
    // the note's place for a while: the news follows it.
    if (m_shortNote->isVisible() || !m_startingName.isEmpty())
        m_soundNote = note;
    else
        showShortNote(note, SoundNoteMs);
}

void GForm::pauseIfInactive()
{
    if (m_appState != Qt::ApplicationActive && m_pauseOnFocusLoss)
        pauseForAWhile();
}

void GForm::pauseForAWhile()
{
    if (m_replay)
        m_replay->setPaused(true);
    else
        m_session.pause();
}

void GForm::changeEvent(QEvent *event)
{
    QMainWindow::changeEvent(event);
    if (event->type() == QEvent::WindowStateChange) {
        updateStatus();
        emit choicesChanged();
    }
}

bool GForm::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_client && event->type() == QEvent::Resize)
        layOut();
    return QMainWindow::eventFilter(watched, event);
}

bool GForm::windowKey(const QKeyEvent *event)
{
    const int key = event->key();
    const bool plain = !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (key == Qt::Key_F11) {
        if (!event->isAutoRepeat())
            setFullScreen(!isFullScreen());
        return true;
    }
    if (key == Qt::Key_M && plain) {
        if (!event->isAutoRepeat())
            toggleMute();
        return true;
    }
    if (m_completed && !play().levelInPlay() && !m_levelFile.isEmpty() && plain) {
        const bool next = key == Qt::Key_N || key == Qt::Key_Return || key == Qt::Key_Enter;
        if (next || key == Qt::Key_R) {
            if (!event->isAutoRepeat())
                startAfterCompletion(next);
            return true;
        }
        if (key == Qt::Key_V && !m_replay && m_playList.isEmpty()) { // a play-test keeps no runs to watch
            if (!event->isAutoRepeat())
                watchBestRun(QFileInfo(m_levelFile).fileName());
            return true;
        }
    }
    return false;
}

bool GForm::replayKey(const QKeyEvent *event)
{
    if (!m_replay)
        return false;
    const bool step = event->key() == Qt::Key_T || event->key() == Qt::Key_Period;
    if (event->isAutoRepeat() && !step)
        return true;
    switch (event->key()) {
    case Qt::Key_P:
    case Qt::Key_Space: toggleReplayPause(); return true;
    case Qt::Key_T:
    case Qt::Key_Period: m_replay->stepTick(); break;
    case Qt::Key_1: m_replay->setSpeed(1); break;
    case Qt::Key_2: m_replay->setSpeed(2); break;
    case Qt::Key_4: m_replay->setSpeed(4); break;
    case Qt::Key_Escape: m_replay->stop(); return true;
    default: return true; // the run's own keys are the only ones that play
    }
    if (m_replay)
        showReplayNote();
    return true;
}

void GForm::toggleReplayPause()
{
    m_replay->setPaused(!m_replay->paused());
    if (m_replay)
        showReplayNote();
}

void GForm::showReplayNote()
{
    //: %1 is the replay's speed: 1, 2 or 4 times.
    const QString state = !m_replay->paused() ? tr("Replay %1x").arg(m_replay->speed())
                                              : tr("Replay paused", "a replay is a recorded run played again");
    //: %1 is "Replay paused" or the replay's speed ("Replay 2x").
    showShortNote(tr("%1   ·   P: pause   ·   T: one tick   ·   1, 2, 4: speed   ·   Esc: stop").arg(state),
                  ReplayNoteMs);
}

bool GForm::watchBestRun(const QString &levelName)
{
    QString why;
    if (const auto run = Replays::load(levelName, Replays::Which::Best, &why))
        return watchRun(*run);
    //: %1 is the reason, a sentence of its own.
    MsgBox(tr("This run cannot be watched.\n%1").arg(why), tr("Run not watched"), MsgIcon::Exclamation);
    return false;
}

bool GForm::watchRun(const Run &run)
{
    QString why;
    const QString path = Replays::levelFileFor(run, &why);
    LevelFileError loadError{};
    if (!path.isEmpty()) {
        MurkMod &m = murk();
        LevelSnapshot before(m);
        if (!m.LoadLevelFile(path, &loadError)) {
            before.keep(); // as a failed level start leaves it
            why = LevelFile::reasonText(loadError);
        } else {
            finishStartUp();
            waitUntilExposed();
            dropReplay();
            m_map->hide();
            m_replay = new ReplayDriver(m_session, run, this);
            connect(m_replay, &ReplayDriver::ended, this,
                    [this](RunPlayback::Outcome outcome) { replayEnded(int(outcome)); });
            m_completed = false;
            m_display->setEmptyHint(QString());
            if (m_replay->start()) {
                before.keep();
                m_levelFile = path;
                updateWelcome();
                updateStatus();
                if (m_replay)
                    showReplayNote();
                activateWindow();
                setFocus(Qt::OtherFocusReason);
                return true;
            }
            dropReplay();
            why = tr("The level has too little room for its bones, ghosts and player.");
        }
    }
    //: %1 is the reason, a sentence of its own.
    MsgBox(tr("This run cannot be watched.\n%1").arg(why), tr("Run not watched"), MsgIcon::Exclamation);
    return false;
}

void GForm::replayEnded(int outcome)
{
    const auto how = RunPlayback::Outcome(outcome);
    dropReplay();
    m_map->hide();
    m_shortNote->hide();
    if (how == RunPlayback::Outcome::Diverged) {
        m_session.stopReplay();
        MsgBox(tr("The run did not play back as it was recorded, so it was stopped. The game's rules may have "
                  "changed since it was recorded."),
               tr("Replay stopped", "a replay is a recorded run played again"), MsgIcon::Exclamation);
    }
    // Back where a completed level leaves the player: N, R, and V again.
    m_completed = !m_levelFile.isEmpty();
    if (m_completed)
        showAfterCompletionHint();
    else
        m_display->setEmptyHint(tr("File ▸ Start Game to choose a maze"));
    updateWelcome();
    updateStatus();
}

void GForm::dropReplay()
{
    if (!m_replay)
        return;
    m_replay->halt();
    m_replay->disconnect(this);
    m_replay->deleteLater();
    m_replay = nullptr;
}

void GForm::showAfterCompletionHint()
{
    if (!m_playList.isEmpty()) {
        m_display->setEmptyHint(m_playListAt + 1 < m_playList.size()
                                    ? tr("N or Enter: the pack's next level   ·   R: this level again\n"
                                         "Esc: back to the designer")
                                    : tr("The pack's last level   ·   R: this level again\n"
                                         "N, Enter or Esc: back to the designer"));
        return;
    }
    const QString name = QFileInfo(m_levelFile).fileName();
    if (Replays::exists(name, Replays::Which::Best))
        m_display->setEmptyHint(
            tr("N or Enter: the next level   ·   R: this level again   ·   V: watch your best run"));
    else
        m_display->setEmptyHint(tr("N or Enter: the next level   ·   R: this level again"));
    m_display->setEmptyHint(m_display->emptyHint() + QLatin1Char('\n') + tr("Esc or a click: all the mazes"));
}

void GForm::startAfterCompletion(bool next)
{
    if (!m_playList.isEmpty()) {
        const int at = next ? m_playListAt + 1 : m_playListAt;
        if (at >= m_playList.size())
            close(); // past the pack's last level: back to the designer
        else
            startListedLevel(at);
        return;
    }
    QString path = m_levelFile;
    if (next) {
        // On through the packs (read afresh: a few small files), across to
        // the next pack at a pack's end. A level no listing holds (renamed or
        // deleted since it started) goes on in the level list's order.
        const QString name = QFileInfo(m_levelFile).fileName();
        QString following = LevelPacks::read().following(name);
        if (following.isEmpty()) {
            const QStringList names = LevelFolders::list();
            if (names.isEmpty())
                return;
            const qsizetype at = names.indexOf(name);
            following = names.at(at < 0 ? 0 : (at + 1) % names.size());
        }
        path = LevelFolders::pathOf(following);
    }
    SelectLevelForm::startLevelFile(this, path);
}

bool GForm::startListedLevel(int at)
{
    const QString path = m_playList.at(at);
    const QString name = LevelFile::levelName(QFileInfo(path).fileName());
    // Read as a look at the file, not a load: the designer may have this
    // level open, and its check for another program's changes at its next
    // save must still compare with what it loaded.
    LevelFileError why{};
    auto level = LevelFile::read(path, &why);
    if (!level) {
        //: %1 is the level's name.
        MsgBox(LevelFile::withReason(tr("%1 cannot be played.").arg(name), why), tr("Level not loaded"),
               MsgIcon::Exclamation);
        return false;
    }
    MurkMod &m = murk();
    LevelSnapshot before(m);
    m.setLevel(std::move(*level));
    // No key: a play-test keeps no best time, record or run.
    if (!startLevel({}, name)) {
        before.restore();
        //: %1 is the level's name.
        MsgBox(tr("%1 has too little room for its bones, ghosts and player, so it cannot be played.").arg(name),
               tr("Level too small to play"), MsgIcon::Exclamation);
        return false;
    }
    before.keep();
    m_levelFile = path;
    m_playListAt = at;
    activateWindow();
    setFocus(Qt::OtherFocusReason);
    return true;
}

bool GForm::event(QEvent *event)
{
    // Tab is the map's key, not a move of the keyboard focus between widgets.
    if (event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        if (key->key() == Qt::Key_Tab || key->key() == Qt::Key_Backtab) {
            keyPressEvent(key);
            return true;
        }
    }
    return QMainWindow::event(event);
}

void GForm::setOverviewShown(bool shown)
{
    if (shown == m_map->isVisible())
        return;
    if (shown) {
        if (!play().levelInPlay())
            return;
        pauseForAWhile(); // the game stands still while the player looks; P goes on, as after a menu
        m_map->refresh();
        m_map->show();
        m_map->raise();
        showShortNote(tr("The whole maze   ·   Tab or Esc: back   ·   P: play on"), ReplayNoteMs);
    } else {
        m_map->hide();
    }
}

bool GForm::mapKey(const QKeyEvent *event)
{
    const int key = event->key();
    if (key == Qt::Key_Tab || key == Qt::Key_Backtab) {
        if (!event->isAutoRepeat())
            setOverviewShown(!m_map->isVisible());
        return true;
    }
    if (!m_map->isVisible())
        return false;
    if (virtualKey(key) == Key::P) {
        setOverviewShown(false); // back to the maze, and P plays on there
        return false;
    }
    if (key == Qt::Key_Escape && !event->isAutoRepeat())
        setOverviewShown(false);
    return true; // nothing plays under the map
}

void GForm::closeOnEscape(const QString &note)
{
    m_escapeCloses = true;
    showShortNote(note, ReplayNoteMs);
}

void GForm::keyPressEvent(QKeyEvent *event)
{
    if (howToPlayKey(event) || windowKey(event) || mapKey(event) || replayKey(event) || welcomeKey(event))
        return;
    if (m_escapeCloses && event->key() == Qt::Key_Escape) {
        if (!event->isAutoRepeat())
            close();
        return;
    }
    // X11 sends a held key as release and press pairs with one timestamp; Qt
    // flags them as repeats only when it sees the press queued behind the
    // release, and on a busy server some come through unflagged.
    const bool repeat = event->isAutoRepeat()
                        || (event->key() == m_releasedKey && event->timestamp() == m_releasedAt && m_releasedAt != 0);
    gameKey(virtualKey(event->key()), repeat);
}

void GForm::gameKey(int keyCode, bool autoRepeat)
{
    const bool playing = play().levelInPlay();
    m_session.keyPressed(keyCode, autoRepeat);
    if (playing && !play().levelInPlay()) {
        m_completed = true;
        // A play-test is over with its level, once its result has been seen.
        if (m_ended && m_playList.isEmpty())
            QTimer::singleShot(PlayTestResultMs, this, &QWidget::close);
        else if (!m_levelFile.isEmpty())
            showAfterCompletionHint();
        updateStatus();
        if (!m_ended && !m_levelFile.isEmpty())
            showPackSummaryIfDone();
    }
}

void GForm::showPackSummaryIfDone()
{
    const LevelPacks packs = LevelPacks::read();
    const int at = packs.packOf(QFileInfo(m_levelFile).fileName());
    if (at < 0)
        return;
    const ListedPack &pack = packs.packs()[size_t(at)];
    QStringList names, paths;
    for (const LevelPackEntry &level : pack.levels)
        names << level.fileName;
    paths = LevelFolders::pathsOf(names);
    const QHash<QString, qint64> bestByPath = BestTimes::bestOfFiles(paths);
    QHash<QString, qint64> bestByName;
    for (qsizetype i = 0; i < names.size(); ++i)
        if (const auto found = bestByPath.constFind(paths[i]); found != bestByPath.cend())
            bestByName.insert(names[i], *found);
    if (!PackSummary::finishes(pack, bestByName, m_session.outcome().previous.has_value()))
        return;
    // The pars of levels played in earlier runs are worked out now, once per
    // pack finished: the game timer is off, and the player waits at most a
    // few tenths of a second per large level.
    QHash<QString, ParTimes::Par> parByName;
    for (qsizetype i = 0; i < names.size(); ++i) {
        const LevelKey key = levelKeyOfFile(paths[i]);
        if (!ParTimes::instance().of(key).known)
            if (const auto level = LevelFile::read(paths[i]))
                ParTimes::instance().request(key, *level, true);
        parByName.insert(names[i], ParTimes::instance().waitFor(key));
    }
    MsgBox(PackSummary::text(pack, bestByName, parByName),
           tr("Pack complete", "a pack is a set of levels played in order"), MsgIcon::None);
}

void GForm::keyReleaseEvent(QKeyEvent *event)
{
    m_releasedKey = event->key();
    m_releasedAt = event->timestamp();
    QMainWindow::keyReleaseEvent(event);
}

void GForm::closeEvent(QCloseEvent *event)
{
    m_session.countPlayedTime(); // a level left in play counts up to now
    m_moveT.stop();
    // The chooser and the settings are children of this window and are
    // deleted with it (also when the designer takes over); they leave the
    // screen now.
    if (SelectLevelForm *chooser = SelectLevelForm::current(); chooser && chooser->parentWidget() == this)
        chooser->hide();
    if (SettingsForm *settings = SettingsForm::current(); settings && settings->parentWidget() == this)
        settings->hide();
    if (RecordsForm *records = RecordsForm::current(); records && records->parentWidget() == this)
        records->hide();
    // The windows leave the screen first; the goodbye is then held to its
    // end, so it is heard before the program goes on. A program told to end
    // by a signal ends without it.
    if (!QuitSignals::quitting()) {
        hide();
        QGuiApplication::sync();
        PlaySoundFile(ResourcePaths::sound(QStringLiteral("exit")), SoundSyncNoDefault);
    }
    if (auto ended = std::exchange(m_ended, nullptr))
        ended();
    event->accept();
}

bool GForm::startLevel(const LevelKey &key, const QString &shownName)
{
    finishStartUp();
    waitUntilExposed();
    // Shown with the level's first frame (showFirstFrame), and for a while
    // once the player can move.
    m_startingName = key.isValid() ? LevelFile::levelName(key.fileName) : shownName;
    const bool started = m_session.startLevel(key);
    const QString name = std::exchange(m_startingName, QString());
    if (!started)
        return false;
    if (!name.isEmpty())
        showShortNote(name, LevelNameMs, NoteSize::Headline);
    dropReplay(); // a replay's level was left for this one
    m_map->hide();
    m_completed = false;
    m_display->setEmptyHint(tr("File ▸ Start Game to choose a maze"));
    updateStatus();
    // Gamepads are looked for from the first level on: until then there is
    // nothing for one to do, and SDL stays out of the start-up.
    if (m_gamepadOn)
        Gamepads::instance().open();
    return true;
}

void GForm::waitUntilExposed()
{
    QWindow *window = windowHandle();
    QElapsedTimer waited;
    waited.start();
    while (window && isVisible() && !window->isExposed() && waited.elapsed() < 2000) {
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents, 10);
        QThread::msleep(2);
    }
}

// A gamepad press has every effect of a key of its action (or of Enter), but
// only while the keyboard would reach this window and the player has not
// switched gamepads off.
void GForm::gamepadPressed(Gamepads::Button button, bool autoRepeat)
{
    if (!m_gamepadOn || !isActiveWindow() || QApplication::activeModalWidget())
        return;
    GameAction action = GameAction::Pause;
    switch (button) {
    case Gamepads::Button::Up: action = GameAction::WalkUp; break;
    case Gamepads::Button::Right: action = GameAction::WalkRight; break;
    case Gamepads::Button::Down: action = GameAction::WalkDown; break;
    case Gamepads::Button::Left: action = GameAction::WalkLeft; break;
    case Gamepads::Button::Start: action = GameAction::Pause; break;
    case Gamepads::Button::South: {
        // The window's own Enter: the next level after a completed one.
        QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, QString(), autoRepeat);
        QCoreApplication::sendEvent(this, &press);
        return;
    }
    }
    // The buttons are the actions, whichever keys the player gave them. Under
    // the map only Start counts, as the pause key does there: back to the
    // maze, where it plays on. A replay takes only Start, as its pause.
    if (m_map->isVisible()) {
        if (action != GameAction::Pause)
            return;
        setOverviewShown(false);
    }
    if (m_replay) {
        if (action == GameAction::Pause && !autoRepeat)
            toggleReplayPause();
        return;
    }
    gameKey(KeyBindings::virtualKeyOf(action), autoRepeat);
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
        m_pausedL->setImage(view().sprites().Paused);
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

void GForm::showFirstFrame(const QImage &frame)
{
    // Nothing stands over the level while its start sound plays. The frame's
    // repaint flushes the window system's queue, the chooser's hiding with it;
    // no events are handled here (the chooser's Load is still on the stack).
    if (SelectLevelForm *chooser = SelectLevelForm::current(); chooser && chooser->isVisible())
        chooser->hide();
    hideOverlaysForFirstFrame();
    if (!m_startingName.isEmpty())
        showShortNote(m_startingName, LevelNameMs, NoteSize::Headline);
    showFrameNow(frame);
    // Painted with the frame: the start sound holds the event loop.
    if (m_shortNote->isVisible())
        m_shortNote->repaint();
}

void GForm::setCompletionNote(const QString &note)
{
    // The result names its level when the level is a file (a play-test's
    // maze has no name).
    m_display->setEmptyTitle(
        note.isEmpty() || m_levelFile.isEmpty() ? QString() : LevelFile::levelName(QFileInfo(m_levelFile).fileName()));
    m_display->setEmptyNote(note);
    // At a level start the old result goes at once, not after the start sound.
    m_display->repaint();
}

void GForm::StartGame_Click()
{
    finishStartUp(); // a missing picture is named before the first level
    SelectLevelForm::showFor(this);
}

void GForm::Records_Click()
{
    // Paused as by a menu: the menu that offers it has already done so,
    // unless it came some other way (a test, an assistive tool).
    pauseForAWhile();
    RecordsForm::showFor(this);
}

void GForm::LevelDesigner_Click()
{
    emit designerRequested();
    close();
}

void GForm::Settings_Click()
{
    // As a menu does: the game waits while the player chooses.
    pauseForAWhile();
    SettingsForm::showFor(this);
}

void GForm::Instructions_Click()
{
    HelpForm::showSingle();
}

void GForm::About_Click()
{
    AboutForm::showSingle();
}
