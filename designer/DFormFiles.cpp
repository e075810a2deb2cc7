// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designer window and its files: the dialogs' requests, the current
// file and Save, recent files, and the recovery copy of unsaved work.
#include "designer/DForm.h"

#include "designer/LevelChecks.h"
#include "designer/NewLevelForm.h"
#include "designer/Recovery.h"
#include "designer/SaveLevelForm.h"
#include "platform/MessageBox.h"
#include "platform/UserSettings.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <memory>

namespace {
const QString RecentKey = QStringLiteral("designer/recentFiles");
constexpr int RecentCount = 5;

QStringList recentFiles()
{
    QStringList files = readUserSetting(RecentKey).toStringList();
    files.removeAll(QString());
    return files.mid(0, RecentCount);
}
} // namespace

SaveLevelForm *DForm::showLevelFileDialog(SaveLevelForm::Mode mode)
{
    SaveLevelForm *dialog = SaveLevelForm::showMode(m_murk, mode, [this](QWidget *fresh) { placeBeside(fresh); });
    // Each connection once, however often the dialog is shown.
    connect(dialog, &SaveLevelForm::loadChosen, this, &DForm::levelFileChosen, Qt::UniqueConnection);
    connect(dialog, &SaveLevelForm::savedAs, this, &DForm::levelSavedAs, Qt::UniqueConnection);
    // Every way out of the dialog shows the level as it is now.
    connect(dialog, &QDialog::finished, this, &DForm::showLevel, Qt::UniqueConnection);
    if (mode == SaveLevelForm::Save)
        dialog->suggestName(currentName());
    return dialog;
}

void DForm::showNewLevelDialog()
{
    NewLevelForm *dialog = NewLevelForm::showSingle([this](QWidget *fresh) { placeBeside(fresh); });
    connect(dialog, &NewLevelForm::sizeChosen, this, &DForm::newLevelChosen, Qt::UniqueConnection);
}

void DForm::newLevelChosen(Byte size)
{
    whenSaved(tr("making a new level"), [self = QPointer<DForm>(this), size] {
        if (!self)
            return;
        self->CreateBorderedMaze(size, 0);
        NewLevelForm::closeIfOpen();
        // Accepted, as ever, but the author hears now what a save would say.
        if (!LevelFile::storable(size))
            MsgBox(tr("Levels larger than %1 cells can be edited and play-tested here, but not saved: the level file "
                      "cannot hold them.")
                       .arg(LevelFile::LargestSize),
                   tr("Level too large to save"), MsgIcon::Exclamation);
    });
}

void DForm::levelFileChosen(const QString &path, const QString &name)
{
    whenSaved(tr("loading ") + name, [self = QPointer<DForm>(this), path, name] {
        if (!self)
            return;
        self->loadFile(path, name);
        // Loaded or not, the dialog has done its work.
        SaveLevelForm::closeIfOpen();
    });
}

void DForm::levelSavedAs(const QString &path)
{
    m_history.markClean();
    m_currentPath = QFileInfo(path).absoluteFilePath();
    rememberRecent(m_currentPath);
    showLevel();
}

bool DForm::openLevelFile(const QString &path)
{
    // The load may come later, after a save the user asked for.
    auto loaded = std::make_shared<bool>(false);
    const QString name = QFileInfo(path).completeBaseName();
    whenSaved(tr("opening ") + name, [self = QPointer<DForm>(this), path, name, loaded] {
        if (self)
            *loaded = self->loadFile(path, name, true);
    });
    return *loaded;
}

// A failed load leaves the level, its file and its history as they were.
bool DForm::loadFile(const QString &path, const QString &name, bool quiet)
{
    LevelFileError why{};
    if (!m_murk.LoadLevelFile(path, &why)) {
        MsgBox(LevelFile::withReason(tr("There was an error when attempting to load ") + name, why),
               tr("Error - level not loaded!!!"), MsgIcon::Exclamation);
        showLevel();
        return false;
    }
    if (!quiet)
        MsgBox(tr("Loaded ") + name + tr(" OK"), name + tr(" Loaded OK"));
    levelReplaced(QFileInfo(path).absoluteFilePath());
    rememberRecent(m_currentPath);
    return true;
}

void DForm::saveLevel()
{
    if (m_currentPath.isEmpty())
        showLevelFileDialog(SaveLevelForm::Save);
    else
        saveToCurrentFile();
}

// Quiet when it works (the caption loses its mark); a failure says why and
// keeps the unsaved mark.
bool DForm::saveToCurrentFile()
{
    MurkMod &m = m_murk;
    if (LevelFile::storable(m.MazeSize) && !confirmMazeWarnings(m.level()))
        return false;
    if (LevelFile::changedOnDisk(m_currentPath) && !SaveLevelForm::overwriteChangedLevel(currentName()))
        return false;
    LevelFileError why{};
    if (!m.SaveLevelFile(m_currentPath, &why)) {
        MsgBox(LevelFile::withReason(tr("There was an error when attempting to save ") + currentName(), why),
               tr("Error - level not saved!!!"), MsgIcon::Exclamation);
        return false;
    }
    levelSavedAs(m_currentPath);
    return true;
}

QString DForm::currentName() const
{
    return m_currentPath.isEmpty() ? QString() : QFileInfo(m_currentPath).completeBaseName();
}

void DForm::rememberRecent(const QString &path)
{
    if (path.isEmpty())
        return;
    QStringList files = recentFiles();
    files.removeAll(path);
    files.prepend(path);
    writeUserSetting(RecentKey, files.mid(0, RecentCount));
    fillRecentMenu();
}

void DForm::fillRecentMenu()
{
    m_recentMenu->clear();
    const QStringList files = recentFiles();
    for (int i = 0; i < files.size(); ++i) {
        const QString path = files[i];
        QAction *entry = m_recentMenu->addAction(tr("&%1 %2").arg(i + 1).arg(QFileInfo(path).completeBaseName()), this,
                                                 [this, path] { openLevelFile(path); });
        entry->setToolTip(QDir::toNativeSeparators(path));
        entry->setStatusTip(QDir::toNativeSeparators(path));
    }
    m_recentMenu->setEnabled(!files.isEmpty());
}

void DForm::scheduleRecovery()
{
    m_recoveryTimer.start();
}

// While a play-test runs the designer's level holds the game's objects; the copy
// was written as the test began.
void DForm::writeRecovery()
{
    if (m_playTesting || !hasUnsavedChanges())
        return;
    m_recoveryTimer.stop();
    // A failure is not worth a message box in the middle of editing: the
    // next edit tries again.
    if (Recovery::write({m_murk.level(), m_currentPath}))
        m_recoveryWritten = true;
}

void DForm::dropRecovery()
{
    if (!m_recoveryWritten)
        return;
    Recovery::remove();
    m_recoveryWritten = false;
}

void DForm::offerRecovery()
{
    const auto work = Recovery::read();
    if (!work)
        return;
    const QString name = work->path.isEmpty() ? tr("a new level") : QFileInfo(work->path).completeBaseName();
    const MsgResult answer =
        MsgBox(tr("The designer ended without saving the work on %1. Restore it? (Cancel discards it.)").arg(name),
               tr("Restore unsaved work?"), MsgIcon::Question, MsgButtons::OkCancel);
    if (answer != MsgResult::Ok) {
        Recovery::remove();
        return;
    }
    m_murk.setLevel(work->level);
    levelReplaced(work->path);
    // Restored work is still unsaved, and its copy stays until it is saved.
    m_recoveryWritten = true;
    m_history.markUnsaved();
    historyChanged();
}
