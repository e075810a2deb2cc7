// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/LevelFactsPanel.h"

#include "designer/ParWorker.h"
#include "state/LevelFacts.h"
#include "state/PlayTime.h"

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
    m_sight = addFact(QStringLiteral("Sight"));
    m_sight->setToolTip(tr("How many cells a ghost sees ahead, up to six, until a wall: the mean over every floor "
                           "cell and each way a ghost there could face. Open halls and long straight corridors "
                           "let the ghosts see far."));
    m_deadEnd = addFact(QStringLiteral("DeadEnd"));
    m_deadEnd->setToolTip(tr("A dead end runs from a cell with one way out, along the corridor behind it, to the "
                             "first cell with three or more ways. A ghost there leaves the player no way past."));
    m_par = addFact(QStringLiteral("Par"));
    m_par->setToolTip(tr("The time the shortest walk that collects every bone takes at eight steps a second, over "
                         "fifteen fixed placements of the bones and the player; the game shows it as the "
                         "level's par."));
    m_rows->addStretch(1);
    m_stretched = true;
    m_parWorker = new ParWorker(this);
    connect(m_parWorker, &ParWorker::parKnown, this, &LevelFactsPanel::showPar);
}

void LevelFactsPanel::showLevel(const Level &level)
{
    showFacts(levelFacts(level));
    if (isVisible()) {
        m_parWanted.reset();
        m_parWorker->request(level);
    } else {
        m_parWanted = level;
    }
    // The par shown is the level's before this change until the new one
    // is known; greyed meanwhile.
    if (m_par->text().isEmpty())
        m_par->setText(tr("Par time: working it out…"));
    m_par->setEnabled(false);
}

void LevelFactsPanel::showEvent(QShowEvent *event)
{
    QGroupBox::showEvent(event);
    if (m_parWanted) {
        m_parWorker->request(*m_parWanted);
        m_parWanted.reset();
    }
}

void LevelFactsPanel::showPar(std::optional<int> ms)
{
    //: %1 is the level's par time, such as 0:42.0.
    m_par->setText(ms ? tr("Par time: %1").arg(formatPlayTime(*ms))
                      : tr("No par time: the level has no room to play, or a bone it cannot reach"));
    m_par->setEnabled(true);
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
    if (facts.floorCells > 0)
        //: %1 is a number of cells with one decimal, such as 2.5.
        m_sight->setText(tr("A ghost sees %1 cells ahead on average")
                             .arg(QLocale().toString(facts.meanSightTenths() / 10.0, 'f', 1)));
    else
        m_sight->setText(QString());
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
