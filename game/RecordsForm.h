// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"

#include <QPointer>

class GForm;
class QLabel;
class QPushButton;
class QTreeWidget;

// File > Records: for each listed level its five best times with the day each
// was set, a Watch button for its best run when one is kept, and the totals
// of all play (game/Records.h). A child of the game window, as the level
// chooser is: modal to it, centred on it, and gone with it.
class RecordsForm : public FixedDialog {
    Q_OBJECT
public:
    // Shows the one records window (made on first use) for a game window,
    // read afresh.
    static RecordsForm *showFor(GForm *game);
    static RecordsForm *current();

    // One top-level row per listed level (its name, best time and date), with
    // a row below it for each further time it keeps.
    QTreeWidget *levels() const { return m_levels; }
    // The Watch button on a level's row (by file name); nullptr when no run
    // of that level is kept.
    QPushButton *watchButton(const QString &fileName) const;
    QLabel *levelsCompleted() const { return m_completed; }
    QLabel *catches() const { return m_catches; }
    QLabel *timePlayed() const { return m_played; }

    // The columns of levels().
    enum Column { LevelColumn, TimeColumn, DateColumn, WatchColumn };
    // The item data role of a top-level row's level file name.
    static constexpr int FileNameRole = Qt::UserRole + 1;

    // How a record's date reads: the local date and time, or a note for a
    // time kept before records had dates.
    static QString dateText(const QDateTime &when);

private:
    RecordsForm();
    void attach(GForm *game);
    void refresh();
    void fitToContents();
    void watch(const QString &fileName);

    QPointer<GForm> m_game;
    QTreeWidget *m_levels = nullptr;
    QLabel *m_completed = nullptr;
    QLabel *m_catches = nullptr;
    QLabel *m_played = nullptr;
};
