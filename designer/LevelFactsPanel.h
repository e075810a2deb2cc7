// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QGroupBox>

class QLabel;
class QVBoxLayout;
struct LevelFacts;

// Beside the grid, what an author wants to know of the level as it stands
// (state/LevelFacts): the bones and ghosts its size gets, how much of its
// floor the ghosts can see, its longest dead end. The designer shows it
// afresh after every change. Each fact is one line of text, two at most;
// the panel keeps room for one more below them (the level's par time).
class LevelFactsPanel : public QGroupBox {
    Q_OBJECT
public:
    explicit LevelFactsPanel(QWidget *parent);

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

private:
    QVBoxLayout *m_rows = nullptr;
    bool m_stretched = false;
    QLabel *m_bones = nullptr;
    QLabel *m_ghosts = nullptr;
    QLabel *m_seenFloor = nullptr;
    QLabel *m_deadEnd = nullptr;
};
