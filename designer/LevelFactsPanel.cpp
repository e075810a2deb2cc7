// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/LevelFactsPanel.h"

#include "state/LevelFacts.h"

#include <QLabel>
#include <QLocale>
#include <QVBoxLayout>

LevelFactsPanel::LevelFactsPanel(QWidget *parent)
    : QGroupBox(tr("Level Facts", "the group of facts about the level"), parent)
{
    setObjectName(QStringLiteral("LevelFacts"));
    m_rows = new QVBoxLayout(this);
    m_rows->setContentsMargins(8, 6, 8, 8);
    m_rows->setSpacing(6);
    m_bones = addFact(QStringLiteral("Bones"));
    m_ghosts = addFact(QStringLiteral("Ghosts"));
    m_seenFloor = addFact(QStringLiteral("SeenFloor"));
    m_seenFloor->setToolTip(tr("A floor cell counts as seen when a ghost on another floor cell in its row or column, "
                               "at most six cells away with no wall between, could look its way. Only a floor cell "
                               "walled in on all four sides is hidden from every ghost."));
    m_deadEnd = addFact(QStringLiteral("DeadEnd"));
    m_deadEnd->setToolTip(tr("A dead end runs from a cell with one way out, along the corridor behind it, to the "
                             "first cell with three or more ways. A ghost there leaves the player no way past."));
    m_rows->addStretch(1);
    m_stretched = true;
}

QLabel *LevelFactsPanel::addFact(const QString &objectName)
{
    auto *label = new QLabel(this);
    label->setObjectName(objectName);
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Above the stretch that takes the room left below the facts.
    m_rows->insertWidget(m_stretched ? m_rows->count() - 1 : m_rows->count(), label);
    return label;
}

void LevelFactsPanel::showFacts(const LevelFacts &facts)
{
    //: How many bones a level start places in this level.
    m_bones->setText(tr("Bones: %n", nullptr, facts.bones));
    //: How many ghosts a level start places in this level.
    m_ghosts->setText(tr("Ghosts: %n", nullptr, facts.ghosts));
    if (facts.floorCells == 0)
        m_seenFloor->setText(tr("No floor for a ghost to see"));
    else
        //: %1 is a whole number of per cent; the space before % does not break.
        m_seenFloor->setText(tr("Ghosts can see %1\u00a0% of the floor").arg(QLocale().toString(facts.seenPercent())));
    // English has a word of its own for one cell; the other counts take
    // each language's plural forms.
    if (facts.longestDeadEnd == 0)
        m_deadEnd->setText(tr("No dead end"));
    else if (facts.longestDeadEnd == 1)
        //: %1,%2 are the column and row of the dead end's closed end.
        m_deadEnd->setText(tr("Longest dead end: one cell, at %1,%2").arg(facts.deadEndX).arg(facts.deadEndY));
    else
        //: %n is the dead end's length in cells; %1,%2 the column and row of its closed end.
        m_deadEnd->setText(tr("Longest dead end: %n cells, ending at %1,%2", nullptr, facts.longestDeadEnd)
                               .arg(facts.deadEndX)
                               .arg(facts.deadEndY));
}

int LevelFactsPanel::heightAt(int width) const
{
    // Room for one more fact of two lines, and the line between.
    const int more = 2 * fontMetrics().lineSpacing() + m_rows->spacing();
    return (hasHeightForWidth() ? heightForWidth(width) : sizeHint().height()) + more;
}
