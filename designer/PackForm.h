// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"
#include "state/LevelPack.h"

#include <QListWidget>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

// The pack editor's list of levels. A drag with the left button moves the
// level pressed on to where it is let go (a line shows where, between two
// rows); the list does this itself rather than through the window system's
// drag and drop, so that nothing can be dropped in from outside.
class PackLevelList : public QListWidget {
    Q_OBJECT
public:
    explicit PackLevelList(QWidget *parent);
    // Moves the item at `from` to be at `to` afterwards (both rows), selected.
    void moveRow(int from, int to);

signals:
    void rowMoved(int from, int to);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    // The gap between rows nearest to a viewport position: 0 above the first
    // row, count() below the last.
    int gapAt(QPoint pos) const;

    int m_pressRow = -1;
    QPoint m_pressPos;
    int m_dropGap = -1; // while a drag is under way
};

// File > Pack... in the designer: a level pack's title, description and
// levels in playing order, each with its line about it. It opens on the pack
// that holds the designer's current file, or on a new pack, and saves the
// pack file the game reads (state/LevelPack.h) into the folder the designer
// saves levels in, as one step; a shipped pack saved there is the user's own
// from then on and takes the shipped one's place. One at a time; modeless.
//
// What needs the designer it asks for (openLevelRequested, playRequested);
// "Add Current Level" asks the function it was given for the designer's file.
class PackForm : public FixedDialog {
    Q_OBJECT
public:
    // The open editor, raised as it is (with its unsaved edits), or a new one
    // on the pack that holds `levelPath` (a level file; empty: none), handed
    // to `placeFresh` before it shows.
    static PackForm *showFor(const QString &levelPath, const std::function<void(QWidget *)> &placeFresh = {});
    static PackForm *current();
    // Closes the open editor, asking about unsaved changes first; false when
    // the answer kept it open.
    static bool closeIfOpen();

    // The designer's current level file, for "Add Current Level".
    void setCurrentLevelSource(std::function<QString()> source) { m_currentLevel = std::move(source); }

    // The pack as the editor shows it now.
    LevelPack pack() const;
    // The pack file's name (".mzp" included); empty for a new pack until its
    // first save, which names it after the title.
    QString fileName() const { return m_fileName; }
    bool hasUnsavedChanges() const { return pack() != m_saved; }

    // Writes the pack; a failure says why and leaves the file as it was.
    bool save();
    void moveUp();
    void moveDown();
    void addCurrentLevel();
    void removeLevel();
    // The selected level into the designer (openLevelRequested).
    void openLevel();
    // The pack as edited, from the selected level (playRequested).
    void playFromSelected();

    // The name a new pack's file gets from its title: the title with the
    // characters a file name cannot hold made spaces, trimmed of spaces and
    // dots; "Pack" when nothing is left.
    static QString fileNameFor(const QString &title);

    QLineEdit *titleEdit() const { return m_title; }
    QLineEdit *descriptionEdit() const { return m_description; }
    PackLevelList *levelList() const { return m_levels; }
    QLineEdit *levelNameEdit() const { return m_levelName; }
    QLabel *renameHint() const { return m_renameHint; }
    QLineEdit *aboutEdit() const { return m_about; }
    QLabel *fileLabel() const { return m_fileLabel; }
    QPushButton *button(const char *name) const;

    // Escape: a close like any other, unsaved changes asked about (a plain
    // QDialog only hides).
    void reject() override { close(); }

signals:
    // A level file the user wants in the designer.
    void openLevelRequested(const QString &path);
    // The pack's level files in the editor's order (those that are there),
    // to be played from paths[first].
    void playRequested(const QStringList &paths, int first);

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    PackForm();
    void showPack(const QString &fileName, const LevelPack &pack);
    // `missing`: neither levels folder holds the file.
    void addEntry(const LevelPackEntry &entry, int row, bool missing);
    void selectionChanged();
    void changed();
    QString selectedFile() const;

    std::function<QString()> m_currentLevel;
    QString m_fileName;
    LevelPack m_saved; // as last read or saved: what "unsaved" is measured against
    bool m_closeAgreed = false;
    QLineEdit *m_title = nullptr;
    QLineEdit *m_description = nullptr;
    PackLevelList *m_levels = nullptr;
    QLineEdit *m_levelName = nullptr;
    QLabel *m_renameHint = nullptr;
    QLineEdit *m_about = nullptr;
    QLabel *m_fileLabel = nullptr;
};
