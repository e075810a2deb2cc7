// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"

#include <functional>

class MurkMod;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The designer's one dialog for level files: save, load or delete, as its
// action button's caption says. Modeless; one at a time; closes with the
// designer. It saves and deletes by itself; a load it only asks for
// (loadChosen), since the designer first asks about unsaved work.
class SaveLevelForm : public FixedDialog {
    Q_OBJECT
public:
    enum Mode { Save, Load, Delete };

    // Shows the dialog in a mode, for the level in murk (the designer's).
    // An open dialog is switched over and keeps its selection and typed
    // name; a dialog that was not showing is first handed to `placeFresh`.
    static SaveLevelForm *showMode(MurkMod &murk, Mode mode, const std::function<void(QWidget *)> &placeFresh = {});
    static SaveLevelForm *current();
    static void closeIfOpen();

    QListWidget *File1() const { return m_file1; }
    QLabel *Label1() const { return m_label1; }
    QLineEdit *FileNameT() const { return m_fileNameT; }
    QPushButton *cmdSave() const { return m_cmdSave; }
    QPushButton *cmdCancel() const { return m_cmdCancel; }
    // The folder a level is saved into (LevelFolders::saveFolder()).
    QString folder() const { return m_folder; }

    void setMode(Mode mode);
    Mode mode() const { return m_mode; }
    void cmdSave_Click();
    // Runs once after the next successful save, when the dialog has closed
    // (the action an unsaved-changes question put off). Dropped by a failed
    // or cancelled save and by a switch to another mode.
    void setAfterSave(std::function<void()> action) { m_afterSave = std::move(action); }
    void clearName();
    // Puts a name into the box when it is empty (the current file's name),
    // selected whole, so that typing a new name replaces it.
    void suggestName(const QString &name);
    // Reads the level folder afresh, keeping the selection if it is still there.
    void refreshList();

    // Why a typed name cannot be saved under, or empty when it can: a name
    // must not lead out of the level folder or name a device or stream.
    static QString unsafeNameReason(const QString &name);
    // The name a typed text saves under: the text, less one ".mzl" it ends
    // with (any case), so "maze.mzl" is not saved as "maze.mzl.mzl".
    static QString levelName(const QString &typed);
    // Asks before a save over a level that another program changed since it
    // was loaded or last saved here; true: overwrite it.
    static bool overwriteChangedLevel(const QString &name);

signals:
    // Load was pressed on a listed file: `path` is the file, `name` the name
    // the messages use.
    void loadChosen(const QString &path, const QString &name);
    // The designer's level was written to `path`.
    void savedAs(const QString &path);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit SaveLevelForm(MurkMod &murk);
    void layOut();
    void saveLevel();
    void loadLevel();
    void deleteLevel();
    void File1_Click();
    static bool replacesListedLevel(const QString &path);
    QString selectedFile() const;

    MurkMod *m_murk;
    QString m_folder;
    Mode m_mode = Save;
    std::function<void()> m_afterSave;
    QListWidget *m_file1 = nullptr;
    QLabel *m_label1 = nullptr;
    QLineEdit *m_fileNameT = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdSave = nullptr;
};
