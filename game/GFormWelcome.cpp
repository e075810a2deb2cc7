// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's welcome screen (the levels as cards over the blank view)
// and its How to play page.

#include "game/GForm.h"
#include "game/HowToPlay.h"
#include "game/LevelCards.h"
#include "game/SelectLevelForm.h"
#include "game/StretchView.h"
#include "game/WelcomeView.h"
#include "platform/LevelFolders.h"
#include "platform/UserSettings.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

void GForm::afterStartUp()
{
    if (m_startedUp)
        return;
    m_startedUp = true;
    // A level already started (from the command line) keeps the screen; How
    // to play then waits for a start that opens on the cards.
    if (!welcomeWanted())
        return;
    showWelcome();
    if (!Settings::value(Settings::HowToPlayShown)) {
        showHowToPlay();
        Settings::setValue(Settings::HowToPlayShown, true);
    }
}

bool GForm::welcomeWanted() const
{
    // A play-test's window is about its one level only.
    return m_startedUp && !m_ended && !m_replay && !m_completed && !m_session.play().levelInPlay();
}

void GForm::updateWelcome()
{
    if (!welcomeWanted()) {
        if (m_welcome)
            m_welcome->hide();
        return;
    }
    if (!m_welcome || !m_welcome->isVisible())
        showWelcome();
}

void GForm::showWelcome()
{
    if (!m_welcome) {
        m_welcome = new WelcomeView(m_client);
        m_welcome->setObjectName(QStringLiteral("welcome"));
        connect(m_welcome, &WelcomeView::levelChosen, this, [this](const QString &path) {
            // As the chooser's Load: the level file for N and R, its messages
            // when it cannot start. One that failed shows as it is now.
            if (!SelectLevelForm::startLevelFile(this, path))
                showWelcome();
        });
        layOut();
    }
    // Read afresh each time the cards come back: a new best time, a level
    // saved or deleted meanwhile. The level just played stays the current card.
    m_welcome->setCards(LevelCards::read(), QFileInfo(m_levelFile).fileName());
    m_welcome->show();
    m_welcome->raise();
    // What stands over the view stays over the cards.
    m_pausedL->raise();
    m_shortNote->raise();
    if (m_howToPlay)
        m_howToPlay->raise();
    // Levels the listing put back from a save cut short are named, as the
    // chooser names them.
    LevelFolders::tellRestored();
}

bool GForm::leaveResult()
{
    // A play-test has no cards to go back to: its Escape leads to the designer.
    if (!m_completed || m_replay || m_session.play().levelInPlay() || m_levelFile.isEmpty() || m_escapeCloses)
        return false;
    m_completed = false;
    m_display->setEmptyHint(tr("File ▸ Start Game to choose a maze"));
    updateStatus();
    updateWelcome();
    return true;
}

void GForm::showHowToPlay()
{
    // Over a level in play (F1 opens no menu that would have paused it), as
    // a menu does: nothing moves while the page covers the maze, and P goes
    // on afterwards.
    pauseForAWhile();
    finishStartUp(); // the ghosts' pictures
    if (!m_howToPlay) {
        m_howToPlay = new HowToPlay(m_client);
        // The keys go back to the game, wherever the click was.
        connect(m_howToPlay, &HowToPlay::dismissed, this, [this] { setFocus(Qt::OtherFocusReason); });
    }
    m_howToPlay->showOver(m_display->geometry(), view().sprites(), m_keys);
}

bool GForm::howToPlayKey(const QKeyEvent *event)
{
    if (!m_howToPlay || !m_howToPlay->isVisible())
        return false;
    switch (event->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Escape:
        if (!event->isAutoRepeat())
            m_howToPlay->dismiss();
        return true;
    case Qt::Key_F11:
    case Qt::Key_M: return false; // the window's own keys work over the page
    default: return true;         // nothing moves behind the page
    }
}

bool GForm::welcomeKey(const QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape && !event->isAutoRepeat() && leaveResult())
        return true;
    if (!m_welcome || !m_welcome->isVisible())
        return false;
    if (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    // Held, the arrows run along the cards; Enter starts once.
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && event->isAutoRepeat())
        return true;
    // The player's walking keys move along the cards as the arrows do.
    int key = event->key();
    switch (m_keys.actionOf(key).value_or(GameAction::Pause)) {
    case GameAction::WalkUp: key = Qt::Key_Up; break;
    case GameAction::WalkRight: key = Qt::Key_Right; break;
    case GameAction::WalkDown: key = Qt::Key_Down; break;
    case GameAction::WalkLeft: key = Qt::Key_Left; break;
    case GameAction::Pause: break;
    }
    return m_welcome->keyPressed(key);
}

void GForm::mouseReleaseEvent(QMouseEvent *event)
{
    // A click on a level's result, like Escape, goes to the cards. (Clicks on
    // the cards themselves stay with them.)
    if (event->button() == Qt::LeftButton && m_display->geometry().contains(m_client->mapFrom(this, event->pos()))
        && leaveResult())
        return;
    QMainWindow::mouseReleaseEvent(event);
}

void GForm::layOutWelcome(const QRect &display)
{
    // Inside the view's border, which stays in sight around the cards.
    const int border = m_display->frameWidth();
    if (m_welcome)
        m_welcome->setGeometry(display.adjusted(border, border, -border, -border));
    if (m_howToPlay && m_howToPlay->isVisible())
        m_howToPlay->fitTo(display);
}

void GForm::hideOverlaysForFirstFrame()
{
    if (m_welcome)
        m_welcome->hide();
    if (m_howToPlay && m_howToPlay->isVisible()) {
        m_howToPlay->dismiss();
        // Painted away now: the start sound that follows holds the event loop.
        m_client->repaint();
    }
}
