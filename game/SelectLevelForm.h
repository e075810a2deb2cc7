// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"

#include "game/BestTimes.h"

#include <QHash>
#include <QPointer>
#include <QRect>
#include <QString>

class GForm;
class LevelRowDelegate;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;

// The level chooser: lists the level files pack by pack (state/LevelPacks.h,
// "My levels" last), each pack under a heading row with its progress, each
// level with a tick once done, the player's best time and its par, and
// starts the chosen one in the game window. A level that several packs name
// is listed once, in the first. A child of that window: modal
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
    // Its par as shown ("0:42.0"), once known; none for a level without one.
    static constexpr int ParRole = Qt::UserRole + 2;
    // A pack's heading row holds its heading text here ("First Steps · 3 of
    // 10 done"), and no level: it cannot be selected, and its text() is empty.
    static constexpr int HeadingRole = Qt::UserRole + 3;
    static bool isHeading(const QListWidgetItem *item);
    // The listed level file names, in the list's order (headings left out).
    QStringList levelNames() const;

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

    // Where a listed level's row draws its tick, its name, its best time and
    // its par, in the list's viewport, and the texts as drawn there (the name
    // maybe elided; the tick, the time and the par empty where the level has
    // none). A heading row draws its heading in `name` and the columns'
    // captions in `time` and `par`.
    struct RowLayout {
        QRect name;
        QString nameShown;
        QRect time;
        QString timeShown;
        QRect tick;
        QString tickShown;
        QRect par;
        QString parShown;
    };
    RowLayout rowLayout(const QListWidgetItem *item) const;

private:
    SelectLevelForm();
    void attach(GForm *game);
    void updateWatch();
    // A par the worker has found since the listing: shown in its row.
    void parReady(const QString &entry);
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
    QHash<QString, LevelKey> m_keyByEntry; // the listed levels whose par is not known yet
};
