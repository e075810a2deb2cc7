// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "state/Level.h"

#include <QGroupBox>
#include <optional>

class ParWorker;
class QLabel;
class QVBoxLayout;
struct LevelFacts;

// Beside the grid, what an author wants to know of the level as it stands
// (state/LevelFacts): the bones and ghosts its size gets, how much of its
// floor the ghosts can see and how far, its longest dead end. The designer shows it
// afresh after every change. Each fact is one line of text, two at most;
// the panel keeps room for one more below them. The par time (the game's,
// state/ParTime.h) comes last: worked out on a thread of its own while the
// panel is shown, since at size 200 it takes half a second; until the new
// par is known the old one stays, greyed.
class LevelFactsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit LevelFactsPanel(QWidget *parent);

    // The facts of this level, and its par once known.
    void showLevel(const Level &level);
    void showFacts(const LevelFacts &facts);
    // A fact of its own, below the others, empty until its text is set.
    QLabel *addFact(const QString &objectName);
    // The height the panel takes at `width`, its room for one more fact
    // included.
    int heightAt(int width) const;

    QLabel *bones() const { return m_bones; }
    QLabel *ghosts() const { return m_ghosts; }
    QLabel *seenFloor() const { return m_seenFloor; }
    QLabel *deadEnd() const { return m_deadEnd; }
    QLabel *sight() const { return m_sight; }
    QLabel *par() const { return m_par; }
    ParWorker *parWorker() const { return m_parWorker; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    QVBoxLayout *m_rows = nullptr;
    bool m_stretched = false;
    QLabel *m_bones = nullptr;
    QLabel *m_ghosts = nullptr;
    QLabel *m_seenFloor = nullptr;
    QLabel *m_deadEnd = nullptr;
    QLabel *m_sight = nullptr;
    QLabel *m_par = nullptr;
    ParWorker *m_parWorker = nullptr;
    // The level whose par is wanted and not yet asked for (the panel was
    // hidden when it came).
    std::optional<Level> m_parWanted;
    void showPar(std::optional<int> ms);
};
