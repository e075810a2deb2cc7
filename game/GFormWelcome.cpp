// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The game window's welcome screen: the levels as cards over the blank view.

#include "game/GForm.h"
#include "game/LevelCards.h"
#include "game/SelectLevelForm.h"
#include "game/StretchView.h"
#include "game/WelcomeView.h"
#include "platform/LevelFolders.h"

#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

void GForm::afterStartUp()
{
    if (m_startedUp)
        return;
    m_startedUp = true;
    // A level already started (from the command line) keeps the screen.
    if (!welcomeWanted())
        return;
    showWelcome();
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
    // Levels the listing put back from a save cut short are named, as the
    // chooser names them.
    LevelFolders::tellRestored();
}

bool GForm::leaveResult()
{
    if (!m_completed || m_replay || m_session.play().levelInPlay() || m_levelFile.isEmpty())
        return false;
    m_completed = false;
    m_display->setEmptyHint(tr("File ▸ Start Game to choose a maze"));
    updateStatus();
    updateWelcome();
    return true;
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
    return m_welcome->keyPressed(event->key());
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
}

void GForm::hideOverlaysForFirstFrame()
{
    if (m_welcome)
        m_welcome->hide();
}
