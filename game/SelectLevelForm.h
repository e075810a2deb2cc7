// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"

#include <QPointer>
#include <QRect>
#include <QString>

class GForm;
class LevelRowDelegate;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The level chooser: lists the level files, each with the player's best time,
// and starts the chosen one in the game window. A child of that window: modal
// to it, centred on it, never behind it, and gone with it. Opened without a
// game window (the designer's tests) it stands alone and Load does nothing.
class SelectLevelForm : public FixedDialog {
    Q_OBJECT
public:
    // Shows the one chooser (made on first use) for a game window.
    static SelectLevelForm *showFor(GForm *game);
    static SelectLevelForm *current();
    // The item data role of a listed level's best time as shown ("1:05.3");
    // none for a level not yet completed.
    static constexpr int BestTimeRole = Qt::UserRole + 1;

    QListWidget *File1() const { return m_file1; }
    QPushButton *cmdLoad() const { return m_cmdLoad; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    // Plays the selected level's best run again; enabled when one is kept.
    QPushButton *cmdWatch() const { return m_cmdWatch; }

    void cmdLoad_Click();
    void cmdWatch_Click();
    // Level start from a level file, the chooser's and the command line's:
    // loads it, starts it in the game window, or says why not (the chooser's
    // messages) and leaves the current level as it was. True when it runs.
    static bool startLevelFile(GForm *game, const QString &path);
    // Reads the level folder afresh.
    void refresh();

    // Where a listed level's row draws its name and its best time, in the
    // list's viewport, and the texts as drawn there (the name maybe elided,
    // the time empty for a level without one).
    struct RowLayout {
        QRect name;
        QString nameShown;
        QRect time;
        QString timeShown;
    };
    RowLayout rowLayout(const QListWidgetItem *item) const;

private:
    SelectLevelForm();
    void attach(GForm *game);
    void updateWatch();
    // Sizes the list, the buttons and the line below to what they hold: the
    // chooser's own 252 x 267 layout while everything fits in it, wider or
    // taller where a name, a time or a caption needs more.
    void fitToContents();

    QPointer<GForm> m_game;
    QListWidget *m_file1 = nullptr;
    LevelRowDelegate *m_rows = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdLoad = nullptr;
    QPushButton *m_cmdWatch = nullptr;
    QLabel *m_label1 = nullptr;
};
