// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/OverviewMap.h"

#include "state/MurkMod.h"

#include <QPainter>

OverviewMap::OverviewMap(const MurkMod &murk, QWidget *parent) : QWidget(parent), m_murk(murk)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QImage OverviewMap::cellsOf(const MurkMod &murk)
{
    const int side = murk.Maze.side();
    if (side <= 0 || murk.MazeSize == 0)
        return {};
    QImage cells(side, side, QImage::Format_RGB32);
    for (int y = 0; y < side; ++y) {
        auto *row = reinterpret_cast<QRgb *>(cells.scanLine(y));
        for (int x = 0; x < side; ++x)
            row[x] = kindOf(murk.Maze.at(x, y)).mapColour;
    }
    return cells;
}

QRect OverviewMap::mapRect() const
{
    if (m_cells.isNull())
        return {};
    // Whole pixels per cell keep every wall as thick as the next; a maze
    // larger than the widget gets one pixel per cell, cut at the edges.
    const int per = qMax(1, qMin(width() / m_cells.width(), height() / m_cells.height()));
    const QSize size = m_cells.size() * per;
    return QRect(QPoint((width() - size.width()) / 2, (height() - size.height()) / 2), size);
}

void OverviewMap::refresh()
{
    m_cells = cellsOf(m_murk);
    update();
}

void OverviewMap::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), QColor(MapFloorColour).darker(160));
    if (m_cells.isNull())
        return;
    const QRect area = mapRect();
    painter.drawImage(area, m_cells);
    // The player is one cell among thousands on a big maze: a ring around
    // that cell finds him at once.
    const qreal per = qreal(area.width()) / m_cells.width();
    const QPointF centre = area.topLeft() + QPointF((m_murk.Player.X + 0.5) * per, (m_murk.Player.Y + 0.5) * per);
    const qreal radius = qMax<qreal>(6, per * 1.5);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(QColor(kindOf(Cell::Player).mapColour), qMax<qreal>(2, per / 3)));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, radius, radius);
}
