// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/SaveLevelForm.h"

#include "designer/DForm.h"
#include "designer/LevelChecks.h"
#include "platform/FileStore.h"
#include "platform/LevelFolders.h"
#include "platform/MessageBox.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QCoreApplication>
#include <QRegularExpression>
#include <QTimer>

namespace {
QPointer<SaveLevelForm> g_levelFile;

const QString Extension = QStringLiteral(".mzl");
}

SaveLevelForm *SaveLevelForm::showMode(Mode mode)
{
    const bool fresh = !g_levelFile || !g_levelFile->isVisible();
    SaveLevelForm *dialog = singleDialog(g_levelFile, [] { return new SaveLevelForm(); });
    dialog->setMode(mode);
    // Beside the designer, not over the maze a click was aimed at.
    if (fresh)
        if (DForm *designer = DForm::current())
            designer->placeBeside(dialog);
    dialog->showOnTop();
    // A maze over 180 cells cannot be stored: say so before a name is typed.
    if (mode == Save && !LevelFile::storable(MurkMod::instance().MazeSize))
        MsgBox(LevelFile::withReason(QStringLiteral("This level cannot be saved."), LevelFileError::TooLarge),
               QStringLiteral("Level too large to save"), MsgIcon::Exclamation);
    return dialog;
}

SaveLevelForm *SaveLevelForm::current()
{
    return g_levelFile.data();
}

void SaveLevelForm::closeIfOpen()
{
    if (g_levelFile)
        g_levelFile->close();
}

SaveLevelForm::SaveLevelForm() : FixedDialog(QStringLiteral("Save Level"), QSize(202, 272))
{
    setObjectName(QStringLiteral("SaveLevelForm"));
    // The designer's small captions, so texts fit the laid-out boxes.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_file1 = new QListWidget(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(8, 8, 185, 175);
    m_label1 = new QLabel(QStringLiteral("Filename :"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(8, 192, 185, 17);
    m_fileNameT = new QLineEdit(this);
    m_fileNameT->setObjectName(QStringLiteral("FileNameT"));
    m_fileNameT->setGeometry(8, 208, 185, 19);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(8, 232, 89, 33);
    m_cmdSave = new QPushButton(QStringLiteral("Save"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdSave->setGeometry(104, 232, 89, 33);
    m_cmdSave->setDefault(true);

    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdSave, &QPushButton::clicked, this, &SaveLevelForm::cmdSave_Click);
    // A click, also on the file already selected (it puts the name back after
    // typing), and a selection made with the keys both count as a click.
    connect(m_file1, &QListWidget::itemClicked, this, &SaveLevelForm::File1_Click);
    connect(m_file1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!selectedFile().isEmpty())
            File1_Click();
    });
    connect(m_fileNameT, &QLineEdit::textChanged, this,
            [this](const QString &text) { m_label1->setText(QStringLiteral("File name : ") + text); });

    refreshList();
}

void SaveLevelForm::setMode(Mode mode)
{
    static const char *const captions[] = {"Save Level", "Load Level", "Delete Level"};
    static const char *const actions[] = {"Save", "Load", "Delete"};
    if (mode != Save)
        m_afterSave = nullptr;
    m_mode = mode;
    setWindowTitle(QLatin1String(captions[mode]));
    m_fileNameT->setVisible(mode == Save);
    m_cmdSave->setText(QLatin1String(actions[mode]));
    // The list starts without the focus, so no row looks picked before one is.
    if (mode == Save)
        m_fileNameT->setFocus();
    else
        m_cmdSave->setFocus();
}

void SaveLevelForm::refreshList()
{
    const QString selected = selectedFile();
    // Putting the selection back is no click: the typed name stays as it is.
    const QSignalBlocker block(m_file1);
    m_folder = LevelFolders::saveFolder();
    m_file1->clear();
    m_file1->addItems(LevelFolders::list());
    const auto found = m_file1->findItems(selected, Qt::MatchExactly);
    if (!selected.isEmpty() && !found.isEmpty())
        m_file1->setCurrentItem(found.first());
    else
        m_file1->setCurrentItem(nullptr); // nothing selected, and nothing looks it
}

void SaveLevelForm::clearName()
{
    const QSignalBlocker block(m_file1);
    m_file1->setCurrentItem(nullptr);
    m_fileNameT->clear();
}

QString SaveLevelForm::selectedFile() const
{
    const QListWidgetItem *item = m_file1->currentItem();
    return item && item->isSelected() ? item->text() : QString();
}

void SaveLevelForm::File1_Click()
{
    QString name = selectedFile();
    name.chop(4); // the extension and its dot
    m_fileNameT->setText(name);
}

void SaveLevelForm::cmdSave_Click()
{
    // The mode is the button's caption, compared exactly.
    const QString action = m_cmdSave->text();
    if (action == QLatin1String("Load"))
        loadLevel();
    else if (action == QLatin1String("Save"))
        saveLevel();
    else if (action == QLatin1String("Delete"))
        deleteLevel();
}

QString SaveLevelForm::unsafeNameReason(const QString &name)
{
    const QString reason = QStringLiteral("A level name cannot contain / \\ : or control characters, nor be . or ..");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return reason;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.category() == QChar::Other_Control)
            return reason;
    for (QChar c : name)
        if (QStringLiteral("<>\"|?*").contains(c))
            return QStringLiteral("A level name cannot contain < > \" | ? or *");
    // The list never shows hidden files.
    if (name.startsWith(QLatin1Char('.')))
        return QStringLiteral("A level name cannot start with a dot: the level would be hidden from the list");
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return QStringLiteral("A level name cannot end with a dot or a space");
    // Windows opens a device for these, whatever the extension (CON.mzl,
    // aux.old.mzl), and ignores spaces before the first dot.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9]) *(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        return QStringLiteral("A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9");
    return {};
}

void SaveLevelForm::saveLevel()
{
    const QString name = m_fileNameT->text();
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Please type in a file name first"), QStringLiteral("Cannot save without a file name"),
               MsgIcon::Exclamation);
        return;
    }
    // A name that would write outside the level folder is refused before
    // anything is written; the dialog stays open to put it right.
    const QString unsafe = unsafeNameReason(name);
    if (!unsafe.isEmpty()) {
        MsgBox(unsafe, QStringLiteral("Cannot save with that name"), MsgIcon::Exclamation);
        return;
    }
    // The name as typed: a typed extension stays, and ".mzl" follows it.
    const QString path = m_folder + QDir::separator() + name + Extension;
    // Warnings about the maze itself: the author may save anyway.
    MurkMod &m = MurkMod::instance();
    const QString warning = floorWarning(checkFloor(m.Maze, m.MazeSize));
    if (!warning.isEmpty()
        && MsgBox(warning + QStringLiteral("\n\nSave it anyway?"), QStringLiteral("Check the maze"), MsgIcon::Exclamation,
                  MsgButtons::SaveAnywayCancel)
               != MsgResult::Save)
        return;
    if (fileStore().exists(path)
        && MsgBox(QStringLiteral("A level named ") + name + QStringLiteral(" already exists. Replace it?"),
                  QStringLiteral("Replace Level?"), MsgIcon::Question, MsgButtons::OkCancel)
               != MsgResult::Ok)
        return;
    // The user's levels folder is made at the first save; if it cannot be,
    // the save below fails and says so.
    LevelFolders::makeSaveFolder();
    LevelFileError why{};
    const bool saved = m.SaveLevelFile(path, &why);
    if (saved)
        MsgBox(QStringLiteral("Saved ") + name + QStringLiteral(" OK"), name + QStringLiteral(" OK"));
    else
        MsgBox(LevelFile::withReason(QStringLiteral("There was an error when attempting to save ") + name, why),
               QStringLiteral("Error - level not saved!!!"), MsgIcon::Exclamation);
    if (saved) {
        if (DForm *designer = DForm::current())
            designer->levelSaved();
        if (auto after = std::exchange(m_afterSave, nullptr))
            QTimer::singleShot(0, qApp, std::move(after));
    }
    close();
}

void SaveLevelForm::loadLevel()
{
    const QString file = selectedFile();
    if (file.isEmpty()) {
        MsgBox(QStringLiteral("Please select a file first"), QStringLiteral("Cannot save without a file name"),
               MsgIcon::Exclamation);
        return;
    }
    const QString name = m_fileNameT->text();
    const QString path = LevelFolders::pathOf(file);
    const auto load = [path, name] {
        loadInto(path, name);
        if (SaveLevelForm *dialog = SaveLevelForm::current())
            dialog->close();
    };
    if (DForm *designer = DForm::current())
        designer->whenSaved(QStringLiteral("loading ") + name, load);
    else
        load();
}

void SaveLevelForm::loadInto(const QString &path, const QString &name)
{
    // A file deleted behind the list's back reads as no level: the load fails
    // and the level stays as it was.
    MurkMod &m = MurkMod::instance();
    const MazeGrid mazeBefore = m.Maze;
    const Byte sizeBefore = m.MazeSize, wallBefore = m.LevelWallType, floorBefore = m.LevelFloorType;
    LevelFileError why{};
    const bool loaded = m.LoadLevelFile(path, &why);
    if (loaded)
        MsgBox(QStringLiteral("Loaded ") + name + QStringLiteral(" OK"), name + QStringLiteral(" Loaded OK"));
    else
        MsgBox(LevelFile::withReason(QStringLiteral("There was an error when attempting to load ") + name, why),
               QStringLiteral("Error - level not loaded!!!"), MsgIcon::Exclamation);
    if (DForm *designer = DForm::current()) {
        designer->loadWallPic();
        designer->loadFloorPic();
        // A load that failed and left the level as it was leaves its history
        // and its unsaved mark too.
        const bool unchanged = m.Maze == mazeBefore && m.MazeSize == sizeBefore && m.LevelWallType == wallBefore
                               && m.LevelFloorType == floorBefore;
        if (loaded || !unchanged)
            designer->levelLoaded();
    }
}

void SaveLevelForm::deleteLevel()
{
    const QString file = selectedFile();
    if (file.isEmpty()) {
        MsgBox(QStringLiteral("Please select a file first"), QStringLiteral("Cannot delete without a file name"),
               MsgIcon::Exclamation);
        return;
    }
    QString name = file;
    name.chop(4);
    if (!LevelFolders::isOwn(file)) {
        MsgBox(name + QStringLiteral(" comes with the game and cannot be deleted. Only the levels you saved yourself "
                                     "can be deleted."),
               QStringLiteral("Level not deleted"), MsgIcon::Exclamation);
        return;
    }
    if (MsgBox(QStringLiteral("Are you sure you want to delete ") + name + QStringLiteral("?"),
               QStringLiteral("Delete Level?"), MsgIcon::Question, MsgButtons::OkCancel)
        != MsgResult::Ok)
        return;
    DeleteFileAt(LevelFolders::pathOf(file)); // a failure is silent
    // The list shows what is left at once, so a deleted name cannot be picked.
    refreshList();
}

// Every way out (Cancel, the close box, Escape, the end of a save or load)
// passes here.
void SaveLevelForm::done(int result)
{
    if (DForm *designer = DForm::current())
        designer->DrawRoughMaze();
    QDialog::done(result);
}
