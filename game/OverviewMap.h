// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

class MurkMod;

// The whole maze at a glance, fitted to the widget: walls, floor, the bones
// left, each ghost in its mood's colour and the player, flat (one square per
// cell, the colours of state/Kinds.h). It only reads the state it is given,
// and draws it anew each time it is shown; the game stands still meanwhile.
class OverviewMap : public QWidget {
public:
    OverviewMap(const MurkMod &murk, QWidget *parent);

    // The maze as a picture of one pixel per cell (columns across, rows down),
    // which the widget scales up; null with no level.
    static QImage cellsOf(const MurkMod &murk);
    // Where the map lies in the widget: the largest square of whole pixels
    // per cell that fits, centred.
    QRect mapRect() const;

    // Reads the maze again (when shown).
    void refresh();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    const MurkMod &m_murk;
    QImage m_cells;
};
