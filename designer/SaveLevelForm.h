// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"

#include <functional>

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

// The designer's one dialog for level files: save, load or delete, as its
// action button's caption says. Modeless; one at a time; closes with the
// designer, and every close redraws the designer's view.
class SaveLevelForm : public FixedDialog {
    Q_OBJECT
public:
    enum Mode { Save, Load, Delete };

    // Shows the dialog in a mode. An open dialog is switched over and keeps
    // its selection and typed name.
    static SaveLevelForm *showMode(Mode mode);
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
    // Loads a level file into the designer's level and says how it went.
    static void loadInto(const QString &path, const QString &name);
    // Reads the level folder afresh, keeping the selection if it is still there.
    void refreshList();

    // Why a typed name cannot be saved under, or empty when it can: a name
    // must not lead out of the level folder or name a device or stream.
    static QString unsafeNameReason(const QString &name);

protected:
    void done(int result) override;

private:
    SaveLevelForm();
    void saveLevel();
    void loadLevel();
    void deleteLevel();
    void File1_Click();
    QString selectedFile() const;

    QString m_folder;
    Mode m_mode = Save;
    std::function<void()> m_afterSave;
    QListWidget *m_file1 = nullptr;
    QLabel *m_label1 = nullptr;
    QLineEdit *m_fileNameT = nullptr;
    QPushButton *m_cmdCancel = nullptr;
    QPushButton *m_cmdSave = nullptr;
};
