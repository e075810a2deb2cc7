// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/SaveLevelForm.h"

#include "designer/LevelChecks.h"
#include "platform/FileStore.h"
#include "platform/LevelFolders.h"
#include "platform/MessageBox.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QCoreApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QResizeEvent>
#include <QTimer>

namespace {
QPointer<SaveLevelForm> g_levelFile;

const QString Extension = QStringLiteral(".mzl");
// 255 bytes of a file name, less ".mzl" and the temporary file's 7.
constexpr int MaxNameBytes = 244;
} // namespace

SaveLevelForm *SaveLevelForm::showMode(MurkMod &murk, Mode mode, const std::function<void(QWidget *)> &placeFresh)
{
    const bool fresh = !g_levelFile || !g_levelFile->isVisible();
    SaveLevelForm *dialog = singleDialog(g_levelFile, [&murk] { return new SaveLevelForm(murk); });
    dialog->m_murk = &murk;
    dialog->setMode(mode);
    if (fresh && placeFresh)
        placeFresh(dialog);
    dialog->showOnTop();
    // A maze over 180 cells cannot be stored: say so before a name is typed.
    if (mode == Save && !LevelFile::storable(murk.MazeSize))
        MsgBox(LevelFile::withReason(tr("This level cannot be saved."), LevelFileError::TooLarge),
               tr("Level too large to save"), MsgIcon::Exclamation);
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

SaveLevelForm::SaveLevelForm(MurkMod &murk)
    : FixedDialog(tr("Save Level", "the dialog's title"), QSize(202, 272)), m_murk(&murk)
{
    setObjectName(QStringLiteral("SaveLevelForm"));
    // The designer's small captions, so texts fit the laid-out boxes.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    m_file1 = new QListWidget(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_label1 = new QLabel(tr("Filename :"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_fileNameT = new QLineEdit(this);
    m_fileNameT->setObjectName(QStringLiteral("FileNameT"));
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdSave = new QPushButton(tr("Save", "the button"), this);
    m_cmdSave->setObjectName(QStringLiteral("cmdSave"));
    m_cmdSave->setDefault(true);
    layOut();

    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdSave, &QPushButton::clicked, this, &SaveLevelForm::cmdSave_Click);
    // A click, also on the file already selected (it puts the name back after
    // typing), and a selection made with the keys both count as a click.
    connect(m_file1, &QListWidget::itemClicked, this, &SaveLevelForm::File1_Click);
    connect(m_file1, &QListWidget::itemSelectionChanged, this, [this] {
        if (!selectedFile().isEmpty())
            File1_Click();
    });
    connect(m_fileNameT, &QLineEdit::textChanged, this, [this](const QString &text) {
        //: Above the name box, with the name as typed so far.
        m_label1->setText(tr("File name : %1").arg(text));
    });

    refreshList();
}

// At 202 pixels wide, in English, the list, the name and its box are 185
// wide and the two buttons 89; a dialog widened for a translated title gives
// the list, the name and the box the room, and keeps the Save button at the
// right.
void SaveLevelForm::layOut()
{
    const int inner = width() - 17;
    m_file1->setGeometry(8, 8, inner, 175);
    m_label1->setGeometry(8, 192, inner, 17);
    m_fileNameT->setGeometry(8, 208, inner, 19);
    m_cmdCancel->setGeometry(8, 232, 89, 33);
    m_cmdSave->setGeometry(width() - 98, 232, 89, 33);
}

void SaveLevelForm::resizeEvent(QResizeEvent *event)
{
    FixedDialog::resizeEvent(event);
    layOut();
}

void SaveLevelForm::setMode(Mode mode)
{
    const QString captions[] = {tr("Save Level", "the dialog's title"), tr("Load Level", "the dialog's title"),
                                tr("Delete Level", "the dialog's title")};
    const QString actions[] = {tr("Save", "the button"), tr("Load", "the button"), tr("Delete", "the button")};
    if (mode != Save)
        m_afterSave = nullptr;
    m_mode = mode;
    setWindowTitle(captions[mode]);
    m_fileNameT->setVisible(mode == Save);
    m_cmdSave->setText(actions[mode]);
    // The list starts without the focus, so no row looks picked before one is.
    // A name already in the box is selected whole: typing replaces it.
    if (mode == Save) {
        m_fileNameT->setFocus();
        m_fileNameT->selectAll();
    } else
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
    LevelFolders::tellRestored();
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

void SaveLevelForm::suggestName(const QString &name)
{
    if (m_fileNameT->text().isEmpty() && !name.isEmpty()) {
        m_fileNameT->setText(name);
        m_fileNameT->selectAll();
    }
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
    if (action == tr("Load", "the button"))
        loadLevel();
    else if (action == tr("Save", "the button"))
        saveLevel();
    else if (action == tr("Delete", "the button"))
        deleteLevel();
}

QString SaveLevelForm::unsafeNameReason(const QString &name)
{
    const QString reason = tr("A level name cannot contain / \\ : or control characters, nor be . or ..");
    if (name == QLatin1String(".") || name == QLatin1String(".."))
        return reason;
    for (QChar c : name)
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':')
            || c.category() == QChar::Other_Control)
            return reason;
    for (QChar c : name)
        if (QStringLiteral("<>\"|?*").contains(c))
            return tr("A level name cannot contain < > \" | ? or *");
    // The list never shows hidden files.
    if (name.startsWith(QLatin1Char('.')))
        return tr("A level name cannot start with a dot: the level would be hidden from the list");
    if (name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        return tr("A level name cannot end with a dot or a space");
    // Windows opens a device for these, whatever the extension (CON.mzl,
    // aux.old.mzl), and ignores spaces before the first dot.
    static const QRegularExpression device(QStringLiteral("^(CON|PRN|AUX|NUL|COM[1-9]|LPT[1-9]) *(\\..*)?$"),
                                           QRegularExpression::CaseInsensitiveOption);
    if (device.match(name).hasMatch())
        return tr("A level name cannot be a device name: CON, PRN, AUX, NUL, COM1 to COM9 or LPT1 to LPT9");
    // A file name holds at most 255 bytes on the usual disks; the save's
    // temporary file adds 7 to the name and ".mzl".
    if (name.toUtf8().size() > MaxNameBytes)
        //: %1 is the most bytes a name may take, which is as many letters of A to Z.
        return tr("A level name can be at most %1 letters long (fewer with accents or other scripts); this one "
                  "is too long for a file name")
            .arg(MaxNameBytes);
    return {};
}

QString SaveLevelForm::levelName(const QString &typed)
{
    if (typed.size() > Extension.size() && typed.endsWith(Extension, Qt::CaseInsensitive))
        return typed.chopped(Extension.size());
    return typed;
}

void SaveLevelForm::saveLevel()
{
    if (m_fileNameT->text().isEmpty()) {
        MsgBox(tr("Please type in a file name first"), tr("Cannot save without a file name"), MsgIcon::Exclamation);
        return;
    }
    const QString name = levelName(m_fileNameT->text());
    // A name that would write outside the level folder is refused before
    // anything is written; the dialog stays open to put it right.
    const QString unsafe = unsafeNameReason(name);
    if (!unsafe.isEmpty()) {
        MsgBox(unsafe, tr("Cannot save with that name"), MsgIcon::Exclamation);
        return;
    }
    const QString path = m_folder + QDir::separator() + name + Extension;
    // Warnings about the maze itself: the author may save anyway. (A level
    // too large to store fails below and says so; warnings would not help.)
    const Level level = m_murk->level();
    if (LevelFile::storable(level.size) && !confirmMazeWarnings(level))
        return;
    if (LevelFile::changedOnDisk(path)) {
        if (!overwriteChangedLevel(name))
            return;
    } else if (replacesListedLevel(path)
               && MsgBox(
                      //: %1 is the level's name.
                      tr("A level named %1 already exists. Replace it?").arg(name),
                      tr("Replace Level?", "a question's title"), MsgIcon::Question, MsgButtons::OkCancel)
                      != MsgResult::Ok) {
        return;
    }
    // The user's levels folder is made at the first save; if it cannot be,
    // the save below fails and says so.
    LevelFolders::makeSaveFolder();
    LevelFileError why{};
    if (!m_murk->SaveLevelFile(path, &why)) {
        // The dialog stays, with the name, so the author can put the cause
        // right and try again, or pick another name.
        //: %1 is the level's name; the reason follows on a line of its own.
        MsgBox(LevelFile::withReason(tr("There was an error when attempting to save %1").arg(name), why),
               tr("Error - level not saved!!!"), MsgIcon::Exclamation);
        return;
    }
    //: %1 is the name the level was saved under.
    QString saved = tr("Saved %1 OK").arg(name);
    // A copy that may not write its own levels folder saves into the user's:
    // say where the file went, so it can be found.
    if (!LevelFolders::shippedWritable())
        //: A second line below "Saved ... OK": %1 is the folder the level was saved in.
        saved += QLatin1Char('\n') + tr("It is in %1, your own levels folder.").arg(QDir::toNativeSeparators(m_folder));
    //: The title of the note after a save: %1 is the level's name.
    MsgBox(saved, tr("%1 OK", "the title after a save").arg(name));
    emit savedAs(path);
    if (auto after = std::exchange(m_afterSave, nullptr))
        QTimer::singleShot(0, qApp, std::move(after));
    close();
}

// Only a level the list shows is worth the question: a readable file (the
// list takes in every one). A folder or a file that cannot be read standing
// at the name is no level to lose; the save fails there and says why.
bool SaveLevelForm::replacesListedLevel(const QString &path)
{
    return fileStore().stamp(path).has_value();
}

// Another program (another copy of this one, say) wrote the file since this
// one loaded or saved it: saving would silently drop that program's work.
bool SaveLevelForm::overwriteChangedLevel(const QString &name)
{
    //: %1 is the level's name.
    return MsgBox(tr("%1 was changed by another program since it was opened. Overwrite it?").arg(name),
                  tr("Level changed on disk"), MsgIcon::Question, MsgButtons::OverwriteCancel)
           == MsgResult::Overwrite;
}

void SaveLevelForm::loadLevel()
{
    const QString file = selectedFile();
    if (file.isEmpty()) {
        MsgBox(tr("Please select a file first"), tr("Cannot load without a file name"), MsgIcon::Exclamation);
        return;
    }
    emit loadChosen(LevelFolders::pathOf(file), m_fileNameT->text());
}

void SaveLevelForm::deleteLevel()
{
    const QString file = selectedFile();
    if (file.isEmpty()) {
        MsgBox(tr("Please select a file first"), tr("Cannot delete without a file name"), MsgIcon::Exclamation);
        return;
    }
    QString name = file;
    name.chop(4);
    if (!LevelFolders::isOwn(file)) {
        //: %1 is the level's name.
        MsgBox(tr("%1 comes with the game and cannot be deleted. Only the levels you saved yourself can be deleted.")
                   .arg(name),
               tr("Level not deleted"), MsgIcon::Exclamation);
        return;
    }
    //: %1 is the level's name.
    if (MsgBox(tr("Are you sure you want to delete %1?").arg(name), tr("Delete Level?", "a question's title"),
               MsgIcon::Question, MsgButtons::OkCancel)
        != MsgResult::Ok)
        return;
    DeleteFileAt(LevelFolders::pathOf(file)); // a failure is silent
    // The list shows what is left at once, so a deleted name cannot be picked.
    refreshList();
}
