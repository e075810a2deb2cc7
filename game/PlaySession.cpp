// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PlaySession.h"

#include "platform/Clock.h"

#include <QCoreApplication>

PlaySession::PlaySession(MurkMod &murk, PlayHost &host) : m_host(host), m_view(murk, host), m_play(murk, *this) {}

void PlaySession::startUpWithoutPictures()
{
    m_play.startUp();
    m_view.startUp();
}

bool PlaySession::startLevel(const LevelKey &key)
{
    if (!m_view.picturesLoaded())
        m_view.loadPictures(); // the window normally has them by now and has named any missing
    m_levelKey = key;
    if (m_play.startLevel())
        return true;
    m_levelKey = {};
    return false;
}

void PlaySession::levelStarting()
{
    m_host.setCompletionNote(QString());
}

template <class Draw> void PlaySession::drawBetween(Draw draw)
{
    MurkMod &m = m_play.murk();
    const Integer i = m.LoopI, j = m.LoopJ;
    draw();
    m.LoopI = i;
    m.LoopJ = j;
}

void PlaySession::keyPressed(int keyCode, bool autoRepeat)
{
    m_play.keyDown(keyCode, autoRepeat);
    // Paused, the view stays as it was: the new walking frame shows when the
    // game goes on.
    if (m_play.levelInPlay() && running())
        drawBetween([this] { m_view.DrawView(); });
}

void PlaySession::firstFrameDue()
{
    drawBetween([this] { m_view.showFirst(); });
}

void PlaySession::levelStarted()
{
    // The level's time starts when the player can move.
    m_playedMs = 0;
    m_runningSince = m_host.timerEnabled() ? NowMs() : -1;
}

void PlaySession::setRunning(bool on)
{
    m_host.setTimerEnabled(on);
    if (on && m_runningSince < 0) {
        m_runningSince = NowMs();
    } else if (!on && m_runningSince >= 0) {
        m_playedMs += NowMs() - m_runningSince;
        m_runningSince = -1;
    }
}

qint64 PlaySession::playedMs() const
{
    return m_playedMs + (m_runningSince >= 0 ? NowMs() - m_runningSince : 0);
}

void PlaySession::levelDone(int boneX, int boneY)
{
    m_tookMs = m_playedMs;
    m_outcome = BestTimes::record(m_levelKey, m_tookMs);
    m_host.setCaption(bonesLeftCaption(0));
    // The last bone is seen taken before the completion sound holds the game.
    if (boneX >= 0)
        drawBetween([&] { m_view.showTaken(boneX, boneY); });
}

void PlaySession::levelCleared()
{
    m_host.setCompletionNote(completionNote(m_tookMs, m_levelKey, m_outcome));
    m_view.blank();
    m_levelKey = {};
}

QString PlaySession::bonesLeftCaption(int bones)
{
    return QCoreApplication::translate("GForm", "Murkhollow 2 - %1 bones left to collect").arg(bones);
}

QString PlaySession::completionNote(qint64 tookMs, const LevelKey &key, const BestTimes::Outcome &outcome)
{
    QString note = QCoreApplication::translate("GForm", "Level complete\nYour time %1").arg(formatPlayTime(tookMs));
    if (!key.isValid())
        return note;
    note += QCoreApplication::translate("GForm", " · best %1").arg(formatPlayTime(outcome.best));
    if (outcome.newBest && outcome.previous)
        note += QCoreApplication::translate("GForm", " · a new best!");
    return note;
}
