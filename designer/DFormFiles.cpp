// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The designer window and its files: the dialogs' requests, the current
// file and Save, recent files, and the recovery copy of unsaved work.
#include "designer/DForm.h"

#include "designer/LevelChecks.h"
#include "designer/NewLevelForm.h"
#include "designer/PackForm.h"
#include "designer/Recovery.h"
#include "designer/SaveLevelForm.h"
#include "platform/MessageBox.h"
#include "platform/Signals.h"
#include "platform/UserSettings.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QAction>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QLocale>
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
    SaveLevelForm *dialog = SaveLevelForm::showMode(m_murk, mode, [this](QWidget *fresh) { centreOnDesigner(fresh); });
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
    NewLevelForm *dialog = NewLevelForm::showSingle([this](QWidget *fresh) { centreOnDesigner(fresh); });
    connect(dialog, &NewLevelForm::sizeChosen, this, &DForm::newLevelChosen, Qt::UniqueConnection);
}

void DForm::showPackEditor()
{
    PackForm *editor = PackForm::showFor(m_currentPath, [this](QWidget *fresh) { centreOnDesigner(fresh); });
    editor->setCurrentLevelSource([self = QPointer<DForm>(this)] { return self ? self->m_currentPath : QString(); });
    connect(editor, &PackForm::openLevelRequested, this, &DForm::openLevelFile, Qt::UniqueConnection);
    connect(editor, &PackForm::playRequested, this, &DForm::playPack, Qt::UniqueConnection);
}

void DForm::newLevelChosen(Byte size)
{
    const QString question = tr("This maze has changes that are not saved. Save them before making a new level?");
    whenSaved(question, [self = QPointer<DForm>(this), size] {
        if (!self)
            return;
        self->CreateBorderedMaze(size, 0);
        NewLevelForm::closeIfOpen();
        // Accepted, as ever, but the author hears now what a save would say.
        if (!LevelFile::storable(size))
            MsgBox(
                //: %n is the largest size a level file holds, in cells across.
                tr("Levels larger than %n cells can be edited and play-tested here, but not saved: the level file "
                   "cannot hold them.",
                   nullptr, LevelFile::LargestSize),
                tr("Level too large to save"), MsgIcon::Exclamation);
    });
}

void DForm::levelFileChosen(const QString &path, const QString &name)
{
    //: %1 is the name of the level to be loaded.
    const QString question = tr("This maze has changes that are not saved. Save them before loading %1?").arg(name);
    whenSaved(question, [self = QPointer<DForm>(this), path, name] {
        if (!self)
            return;
        const bool loaded = self->loadFile(path, name);
        // Loaded or not, the dialog has done its work. It goes before the
        // note, which then stands over the loaded maze and its caption.
        SaveLevelForm::closeIfOpen();
        if (loaded)
            MsgBox(
                //: %1 is the loaded level's name.
                tr("Loaded %1 OK").arg(name),
                //: The title of the note after a load: %1 is the level's name.
                tr("%1 Loaded OK", "the title after a load").arg(name));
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
    //: %1 is the name of the level to be opened.
    const QString question = tr("This maze has changes that are not saved. Save them before opening %1?").arg(name);
    whenSaved(question, [self = QPointer<DForm>(this), path, name, loaded] {
        if (self)
            *loaded = self->loadFile(path, name);
    });
    return *loaded;
}

// A failed load leaves the level, its file and its history as they were.
bool DForm::loadFile(const QString &path, const QString &name)
{
    LevelFileError why{};
    if (!m_murk.LoadLevelFile(path, &why)) {
        //: %1 is the level's name; the reason follows on a line of its own.
        MsgBox(LevelFile::withReason(tr("There was an error when attempting to load %1").arg(name), why),
               tr("Error - level not loaded!!!"), MsgIcon::Exclamation);
        showLevel();
        return false;
    }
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
        //: %1 is the level's name; the reason follows on a line of its own.
        MsgBox(LevelFile::withReason(tr("There was an error when attempting to save %1").arg(currentName()), why),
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
        //: A recent level in the menu: %1 is its number (the shortcut letter), %2 its name.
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
    // The lock comes first: no copy is ever on disk without its live owner.
    if (!m_recoveryOwner)
        m_recoveryOwner = Recovery::Owner::start();
    if (!m_recoveryOwner)
        return;
    // A failure is not worth a message box in the middle of editing: the
    // next edit tries again.
    const QString path = m_recoveryOwner->copyPath(m_currentPath);
    if (!Recovery::write(path, {m_murk.level(), m_currentPath}))
        return;
    // A restored copy still lies under the name of the designer that left
    // it: once this one's own is written, it goes.
    if (m_recoveryPath != path)
        Recovery::remove(m_recoveryPath);
    m_recoveryPath = path;
}

void DForm::dropRecovery()
{
    if (m_recoveryPath.isEmpty())
        return;
    Recovery::remove(m_recoveryPath);
    m_recoveryPath.clear();
}

// Whole sentences for the translators: the level's name, its size, the file
// it came from (or that it is new) and when the copy was made, local time.
QString DForm::recoveryOfferText(const Recovery::Orphan &copy, bool restoring)
{
    const int size = copy.work.level.size;
    const QString written = QLocale().toString(QDateTime::fromMSecsSinceEpoch(copy.writtenMs), QLocale::ShortFormat);
    if (copy.work.path.isEmpty()) {
        if (restoring)
            //: %Ln is the level's size in cells (it is %Ln by %Ln), %1 a date and time.
            return tr("The designer ended without saving the work on a new level of %Ln by %Ln cells. The copy was "
                      "made on %1. Restore it? (Cancel discards it.)",
                      nullptr, size)
                .arg(written);
        //: Asked after another level was restored. %Ln is the level's size in cells, %1 a date and time.
        return tr("The designer also ended without saving the work on a new level of %Ln by %Ln cells. The copy was "
                  "made on %1. Only one level is open at a time: keep this work, to be offered again when the "
                  "designer next starts? (Cancel discards it.)",
                  nullptr, size)
            .arg(written);
    }
    const QString name = QFileInfo(copy.work.path).completeBaseName();
    const QString file = QDir::toNativeSeparators(copy.work.path);
    if (restoring)
        //: %1 is the level's name, %Ln its size in cells, %2 its file, %3 a date and time.
        return tr("The designer ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy "
                  "was made on %3. Restore it? (Cancel discards it.)",
                  nullptr, size)
            .arg(name, file, written);
    //: Asked after another level was restored. %1 is the level's name, %Ln its size in cells, %2 its file, %3 a
    //: date and time.
    return tr("The designer also ended without saving the work on %1, a level of %Ln by %Ln cells from %2. The copy "
              "was made on %3. Only one level is open at a time: keep this work, to be offered again when the "
              "designer next starts? (Cancel discards it.)",
              nullptr, size)
        .arg(name, file, written);
}

// Every copy that ended designers left is offered, newest first. The first
// one taken is restored and becomes this designer's own copy; a designer
// holds one level, so each one after it can only be kept for the next start
// or discarded. One refused is discarded.
void DForm::offerRecovery()
{
    const Recovery::Orphans orphans = Recovery::Orphans::claim();
    bool restored = false;
    for (const Recovery::Orphan &copy : orphans.copies()) {
        const MsgResult answer = restored ? MsgBox(recoveryOfferText(copy, false), tr("Keep unsaved work?"),
                                                   MsgIcon::Question, MsgButtons::OkCancel)
                                          : MsgBox(recoveryOfferText(copy, true), tr("Restore unsaved work?"),
                                                   MsgIcon::Question, MsgButtons::OkCancel);
        // Told to end while asking: the box answered for nobody, and every
        // copy not yet decided stays for the next start.
        if (QuitSignals::quitting())
            return;
        if (answer != MsgResult::Ok) {
            Recovery::remove(copy.path);
            continue;
        }
        if (restored)
            continue;
        restored = true;
        m_murk.setLevel(copy.work.level);
        levelReplaced(copy.work.path);
        // Restored work is still unsaved, and its copy stays until it is
        // saved: under this designer's name from now on.
        m_recoveryPath = copy.path;
        m_history.markUnsaved();
        historyChanged();
        writeRecovery();
    }
}
