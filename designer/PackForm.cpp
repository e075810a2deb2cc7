// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/PackForm.h"

#include "platform/FileStore.h"
#include "platform/LevelFolders.h"
#include "platform/MessageBox.h"
#include "platform/Signals.h"
#include "state/LevelFile.h"
#include "state/LevelPacks.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<PackForm> g_packForm;

constexpr int FileNameRole = Qt::UserRole;
constexpr int AboutRole = Qt::UserRole + 1;
constexpr int MissingRole = Qt::UserRole + 2;

QString join(const QString &folder, const QString &name)
{
    return folder + QDir::separator() + name;
}

// Where a pack file of that name is read from: the user's folder's copy
// when there is one (it takes the shipped one's place), else the shipped
// folder's; empty when neither folder has it.
QString packPathOf(const QString &fileName)
{
    const QStringList folders = LevelFolders::folders();
    for (auto folder = folders.crbegin(); folder != folders.crend(); ++folder)
        if (fileStore().exists(join(*folder, fileName)))
            return join(*folder, fileName);
    return {};
}

// The pack file that holds a level file, when it lies in a levels folder
// under a name that stands for it ("My levels" is no file); empty: none.
QString packFileOfLevel(const QString &levelPath)
{
    if (levelPath.isEmpty())
        return {};
    const QString name = QFileInfo(levelPath).fileName();
    if (QFileInfo(LevelFolders::pathOf(name)).absoluteFilePath() != QFileInfo(levelPath).absoluteFilePath())
        return {};
    const LevelPacks packs = LevelPacks::read();
    const int at = packs.packOf(name);
    if (at < 0 || packs.packs()[size_t(at)].ownLevels)
        return {};
    return packs.packs()[size_t(at)].fileName;
}

QString packExtension()
{
    return QLatin1String(LevelPackFile::Extension);
}
} // namespace

PackLevelList::PackLevelList(QWidget *parent) : QListWidget(parent)
{
    setSelectionMode(QAbstractItemView::SingleSelection);
    setDragEnabled(false);
    setAcceptDrops(false);
}

void PackLevelList::moveRow(int from, int to)
{
    if (from < 0 || from >= count() || to < 0 || to >= count() || from == to)
        return;
    QListWidgetItem *item = takeItem(from);
    insertItem(to, item);
    setCurrentRow(to);
    emit rowMoved(from, to);
}

int PackLevelList::gapAt(QPoint pos) const
{
    if (count() == 0)
        return 0;
    if (const QListWidgetItem *item = itemAt(pos)) {
        const QRect rect = visualItemRect(item);
        return row(item) + (pos.y() >= rect.center().y() ? 1 : 0);
    }
    return pos.y() < visualItemRect(this->item(0)).top() ? 0 : count();
}

void PackLevelList::mousePressEvent(QMouseEvent *event)
{
    QListWidget::mousePressEvent(event);
    const QListWidgetItem *item = itemAt(event->position().toPoint());
    m_pressRow = event->button() == Qt::LeftButton && item ? row(item) : -1;
    m_pressPos = event->position().toPoint();
    m_dropGap = -1;
}

void PackLevelList::mouseMoveEvent(QMouseEvent *event)
{
    if (m_pressRow < 0) {
        QListWidget::mouseMoveEvent(event);
        return;
    }
    // Short of the drag distance a press is still a click; past it the
    // selection stays on the level being moved.
    const QPoint pos = event->position().toPoint();
    if (m_dropGap < 0 && (pos - m_pressPos).manhattanLength() < QApplication::startDragDistance())
        return;
    m_dropGap = gapAt(pos);
    viewport()->update();
}

void PackLevelList::mouseReleaseEvent(QMouseEvent *event)
{
    const int from = m_pressRow, gap = m_dropGap;
    m_pressRow = m_dropGap = -1;
    if (from >= 0 && gap >= 0) {
        viewport()->update();
        // The gap below the moved row itself is where it already is.
        moveRow(from, gap > from ? gap - 1 : gap);
        return;
    }
    QListWidget::mouseReleaseEvent(event);
}

void PackLevelList::paintEvent(QPaintEvent *event)
{
    QListWidget::paintEvent(event);
    if (m_dropGap < 0 || count() == 0)
        return;
    const bool below = m_dropGap >= count();
    const QRect rect = visualItemRect(item(below ? count() - 1 : m_dropGap));
    const int y = below ? rect.bottom() + 1 : rect.top();
    QPainter painter(viewport());
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
    painter.drawLine(rect.left(), y, rect.right(), y);
}

PackForm *PackForm::showFor(const QString &levelPath, const std::function<void(QWidget *)> &placeFresh)
{
    if (!g_packForm) {
        g_packForm = new PackForm;
        QString fileName = packFileOfLevel(levelPath);
        LevelPack pack;
        if (!fileName.isEmpty()) {
            const QString path = packPathOf(fileName);
            FileError error = FileError::None;
            // One byte past the limit tells the parser the file was cut.
            if (const auto bytes = fileStore().readHead(path, LevelPackFile::LargestFile + 1, &error)) {
                pack = LevelPackFile::parse(*bytes);
                // A save over this file asks first if another program writes
                // it in the meantime, as a level's save does.
                LevelFile::rememberFile(path);
            } else {
                // Gone or unreadable since the packs were listed: a new pack,
                // rather than an empty one that a save would write over it.
                //: %1 is a pack's file name; the reason follows on a line of its own.
                MsgBox(
                    LevelFile::withReason(tr("The pack file %1 cannot be read, so a new pack is opened.").arg(fileName),
                                          LevelFile::fromFileError(error)),
                    tr("Pack not read"), MsgIcon::Exclamation);
                fileName.clear();
            }
        }
        g_packForm->showPack(fileName, pack);
        // The level the author is at is the one selected: Play starts there.
        const QString current = QFileInfo(levelPath).fileName();
        for (int i = 0; !current.isEmpty() && i < g_packForm->m_levels->count(); ++i)
            if (g_packForm->m_levels->item(i)->data(FileNameRole).toString() == current)
                g_packForm->m_levels->setCurrentRow(i);
        if (placeFresh)
            placeFresh(g_packForm);
    }
    g_packForm->showOnTop();
    return g_packForm;
}

PackForm *PackForm::current()
{
    return g_packForm.data();
}

bool PackForm::closeIfOpen()
{
    return !g_packForm || g_packForm->close();
}

PackForm::PackForm() : FixedDialog(tr("Level Pack"), QSize(460, 445))
{
    setObjectName(QStringLiteral("PackForm"));
    // The designer's small captions, as its other dialogs have them.
    QFont small = font();
    small.setPixelSize(11);
    setFont(small);

    const auto label = [this](const QString &text, const QRect &at, QWidget *buddy) {
        auto *l = new QLabel(text, this);
        l->setGeometry(at);
        l->setBuddy(buddy);
        return l;
    };
    const auto button = [this](const QString &text, const char *name, const QRect &at) {
        auto *b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        b->setGeometry(at);
        b->setAutoDefault(false);
        return b;
    };

    m_title = new QLineEdit(this);
    m_title->setObjectName(QStringLiteral("PackTitle"));
    m_title->setGeometry(112, 8, 340, 19);
    m_title->setMaxLength(LevelPackFile::LongestText);
    label(tr("&Title:"), QRect(8, 9, 100, 17), m_title);
    m_description = new QLineEdit(this);
    m_description->setObjectName(QStringLiteral("PackDescription"));
    m_description->setGeometry(112, 32, 340, 19);
    m_description->setMaxLength(LevelPackFile::LongestText);
    label(tr("&Description:"), QRect(8, 33, 100, 17), m_description);

    m_levels = new PackLevelList(this);
    m_levels->setObjectName(QStringLiteral("PackLevels"));
    m_levels->setGeometry(8, 78, 280, 152);
    label(tr("&Levels, in playing order (drag to reorder):"), QRect(8, 58, 444, 17), m_levels);

    const int x = 296, w = 156;
    QPushButton *up = button(tr("Move &Up"), "MoveUp", QRect(x, 78, w, 22));
    QPushButton *down = button(tr("Move Do&wn"), "MoveDown", QRect(x, 102, w, 22));
    QPushButton *add = button(tr("Add &Current Level"), "AddCurrent", QRect(x, 132, w, 22));
    QPushButton *remove = button(tr("Re&move", "remove the level from the pack"), "Remove", QRect(x, 156, w, 22));
    QPushButton *open = button(tr("&Open", "open the level in the designer"), "OpenLevel", QRect(x, 184, w, 22));
    QPushButton *play =
        button(tr("&Play (F5)", "play the pack from the selected level"), "PlayPack", QRect(x, 208, w, 22));
    up->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_Up).toString(QKeySequence::NativeText));
    down->setToolTip(QKeySequence(Qt::CTRL | Qt::Key_Down).toString(QKeySequence::NativeText));

    m_levelName = new QLineEdit(this);
    m_levelName->setObjectName(QStringLiteral("LevelName"));
    m_levelName->setGeometry(112, 238, 340, 19);
    // The game names a level after its file; renaming a file would lose its
    // best times, records and kept runs and leave other packs naming the old
    // name, so the name is shown, not edited (the hint says how).
    m_levelName->setReadOnly(true);
    label(tr("Level name:"), QRect(8, 239, 100, 17), m_levelName);
    m_renameHint = new QLabel(this);
    m_renameHint->setObjectName(QStringLiteral("RenameHint"));
    m_renameHint->setGeometry(112, 259, 340, 56);
    m_renameHint->setWordWrap(true);
    m_renameHint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_about = new QLineEdit(this);
    m_about->setObjectName(QStringLiteral("LevelAbout"));
    m_about->setGeometry(112, 318, 340, 19);
    m_about->setMaxLength(LevelPackFile::LongestText);
    label(tr("&About the level:"), QRect(8, 319, 100, 17), m_about);

    m_fileLabel = new QLabel(this);
    m_fileLabel->setObjectName(QStringLiteral("PackFile"));
    m_fileLabel->setGeometry(8, 342, 444, 56);
    m_fileLabel->setWordWrap(true);
    m_fileLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    QPushButton *close = button(tr("Close", "close the pack editor"), "ClosePack", QRect(266, 404, 89, 33));
    QPushButton *saveButton = button(tr("&Save", "save the pack"), "SavePack", QRect(363, 404, 89, 33));
    saveButton->setDefault(true);

    // Keys for the list's moves, and F5 and Ctrl+S as in the designer.
    const auto shortcut = [this](const QKeySequence &keys, const std::function<void()> &then) {
        auto *action = new QAction(this);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, then);
        addAction(action);
    };
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Up), [this] { moveUp(); });
    shortcut(QKeySequence(Qt::CTRL | Qt::Key_Down), [this] { moveDown(); });
    shortcut(QKeySequence(Qt::Key_F5), [this] { playFromSelected(); });
    shortcut(QKeySequence::Save, [this] { save(); });

    connect(up, &QPushButton::clicked, this, &PackForm::moveUp);
    connect(down, &QPushButton::clicked, this, &PackForm::moveDown);
    connect(add, &QPushButton::clicked, this, &PackForm::addCurrentLevel);
    connect(remove, &QPushButton::clicked, this, &PackForm::removeLevel);
    connect(open, &QPushButton::clicked, this, &PackForm::openLevel);
    connect(play, &QPushButton::clicked, this, &PackForm::playFromSelected);
    connect(close, &QPushButton::clicked, this, &QWidget::close);
    connect(saveButton, &QPushButton::clicked, this, [this] { save(); });
    connect(m_levels, &QListWidget::itemDoubleClicked, this, &PackForm::openLevel);
    connect(m_levels, &QListWidget::currentRowChanged, this, &PackForm::selectionChanged);
    connect(m_levels, &PackLevelList::rowMoved, this, &PackForm::changed);
    connect(m_title, &QLineEdit::textEdited, this, &PackForm::changed);
    connect(m_description, &QLineEdit::textEdited, this, &PackForm::changed);
    connect(m_about, &QLineEdit::textEdited, this, [this](const QString &text) {
        if (QListWidgetItem *item = m_levels->currentItem())
            item->setData(AboutRole, text);
        changed();
    });
}

QPushButton *PackForm::button(const char *name) const
{
    return findChild<QPushButton *>(QLatin1String(name));
}

void PackForm::showPack(const QString &fileName, const LevelPack &pack)
{
    m_fileName = fileName;
    m_saved = pack;
    m_title->setText(pack.title);
    // A pack without a title is shown under its file's name.
    m_title->setPlaceholderText(fileName.isEmpty() ? QString() : QFileInfo(fileName).completeBaseName());
    m_description->setText(pack.description);
    m_description->setCursorPosition(0); // a long line shows its beginning
    m_levels->clear();
    const QStringList listed = LevelFolders::list();
    for (const LevelPackEntry &entry : pack.levels)
        addEntry(entry, m_levels->count(), !listed.contains(entry.fileName));
    if (m_levels->count() > 0)
        m_levels->setCurrentRow(0);
    selectionChanged();
    changed();
}

void PackForm::addEntry(const LevelPackEntry &entry, int row, bool missing)
{
    const QString name = LevelFile::levelName(entry.fileName);
    //: A level the pack names that neither levels folder holds; %1 is its name.
    auto *item = new QListWidgetItem(missing ? tr("%1 (missing)").arg(name) : name);
    item->setData(FileNameRole, entry.fileName);
    item->setData(AboutRole, entry.description);
    item->setData(MissingRole, missing);
    item->setToolTip(entry.fileName);
    m_levels->insertItem(row, item);
}

LevelPack PackForm::pack() const
{
    LevelPack pack;
    pack.title = m_title->text().trimmed();
    pack.description = m_description->text().trimmed();
    for (int i = 0; i < m_levels->count(); ++i) {
        const QListWidgetItem *item = m_levels->item(i);
        pack.levels.push_back({item->data(FileNameRole).toString(), item->data(AboutRole).toString().trimmed()});
    }
    return pack;
}

QString PackForm::selectedFile() const
{
    const QListWidgetItem *item = m_levels->currentItem();
    return item ? item->data(FileNameRole).toString() : QString();
}

void PackForm::selectionChanged()
{
    const QListWidgetItem *item = m_levels->currentItem();
    m_levelName->setText(item ? LevelFile::levelName(item->data(FileNameRole).toString()) : QString());
    m_about->setText(item ? item->data(AboutRole).toString() : QString());
    m_about->setCursorPosition(0);
    m_about->setEnabled(item != nullptr);
    for (const char *name : {"MoveUp", "MoveDown", "Remove", "OpenLevel", "PlayPack"})
        button(name)->setEnabled(item != nullptr);
    if (!item)
        m_renameHint->clear();
    else if (item->data(MissingRole).toBool())
        m_renameHint->setText(tr("Neither levels folder holds this level: the pack keeps its place, and the game "
                                 "leaves it out until it is there."));
    else if (!LevelFolders::isOwn(item->data(FileNameRole).toString()))
        m_renameHint->setText(tr("This level comes with the game: its name cannot be changed."));
    else
        m_renameHint->setText(tr("A level's name is its file's. To rename it, open it, save it under the new name "
                                 "(File > Save Level As...), add that here and remove this one."));
}

// After every edit: the caption's mark and where the pack will be saved.
void PackForm::changed()
{
    const LevelPack now = pack();
    const QString fullFile = m_fileName.isEmpty() ? fileNameFor(now.title) + packExtension() : m_fileName;
    const QString fullFolder = QDir::toNativeSeparators(LevelFolders::saveFolder());
    // A long title or folder is cut in its middle, so the sentence keeps to
    // the label's lines; the whole path is the label's tool tip.
    const QFontMetrics metrics = m_fileLabel->fontMetrics();
    const int longest = m_fileLabel->width() * 2 / 3;
    const QString file = metrics.elidedText(fullFile, Qt::ElideMiddle, longest);
    const QString folder = metrics.elidedText(fullFolder, Qt::ElideMiddle, longest);
    m_fileLabel->setToolTip(fullFolder + QDir::separator() + fullFile);
    if (m_fileName.isEmpty())
        //: %1 is the pack's file name ("Cellar Crawl.mzp"), %2 a folder.
        m_fileLabel->setText(tr("A new pack, to be saved as %1 in %2").arg(file, folder));
    else if (packPathOf(m_fileName) != join(LevelFolders::saveFolder(), m_fileName))
        //: %1 is the pack's file name, %2 a folder.
        m_fileLabel->setText(
            tr("This pack comes with the game. Saved, your copy %1 in %2 takes its place.").arg(file, folder));
    else
        //: Where Save writes the pack: %1 is its file name, %2 a folder.
        m_fileLabel->setText(tr("Its file: %1 in %2").arg(file, folder));
    QString shown = now.title.isEmpty() ? m_title->placeholderText() : now.title;
    // The caption is no place for a long title: a translated dialog grows
    // to show its whole caption.
    constexpr int CaptionTitle = 24;
    if (shown.size() > CaptionTitle)
        shown = shown.left(CaptionTitle - 1) + QChar(0x2026);
    QString caption = tr("Level Pack");
    if (!shown.isEmpty())
        //: The pack editor's caption; %1 is the pack's title.
        caption = tr("Level Pack - %1").arg(shown);
    setWindowTitle(now == m_saved ? caption : caption + QStringLiteral(" *"));
}

QString PackForm::fileNameFor(const QString &title)
{
    QString name = title;
    for (QChar &c : name)
        if (QStringLiteral("/\\:<>\"|?*").contains(c) || c.category() == QChar::Other_Control)
            c = QLatin1Char(' ');
    name = name.simplified();
    while (name.startsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char('.')) || name.endsWith(QLatin1Char(' ')))
        name = name.startsWith(QLatin1Char('.')) ? name.mid(1).trimmed() : name.chopped(1).trimmed();
    // 255 bytes of a file name, less the extension and the save's hidden
    // temporary name around it.
    while (name.toUtf8().size() > 240)
        name.chop(1);
    return name.isEmpty() ? QStringLiteral("Pack") : name;
}

void PackForm::moveUp()
{
    const int row = m_levels->currentRow();
    if (row > 0)
        m_levels->moveRow(row, row - 1);
}

void PackForm::moveDown()
{
    const int row = m_levels->currentRow();
    if (row >= 0 && row + 1 < m_levels->count())
        m_levels->moveRow(row, row + 1);
}

void PackForm::addCurrentLevel()
{
    const QString path = m_currentLevel ? m_currentLevel() : QString();
    if (path.isEmpty()) {
        MsgBox(tr("The level in the designer has no file yet. Save it first (File > Save Level), then add it."),
               tr("Level not added"), MsgIcon::Exclamation);
        return;
    }
    const QString name = QFileInfo(path).fileName();
    // A pack names its levels by file name, found in the levels folders.
    if (QFileInfo(LevelFolders::pathOf(name)).absoluteFilePath() != QFileInfo(path).absoluteFilePath()) {
        //: %1 is the level's name, %2 the folder levels are saved in.
        MsgBox(tr("%1 is not in a levels folder, so a pack cannot name it. Save it with File > Save Level As... "
                  "(into %2), then add it.")
                   .arg(LevelFile::levelName(name), QDir::toNativeSeparators(LevelFolders::saveFolder())),
               tr("Level not added"), MsgIcon::Exclamation);
        return;
    }
    for (int i = 0; i < m_levels->count(); ++i)
        if (m_levels->item(i)->data(FileNameRole).toString() == name) {
            m_levels->setCurrentRow(i);
            //: %1 is the level's name.
            MsgBox(tr("%1 is in this pack already.").arg(LevelFile::levelName(name)), tr("Level not added"),
                   MsgIcon::None);
            return;
        }
    // After the selected level, or at the end.
    const int row = m_levels->currentRow() < 0 ? m_levels->count() : m_levels->currentRow() + 1;
    addEntry({name, QString()}, row, false);
    m_levels->setCurrentRow(row);
    changed();
}

void PackForm::removeLevel()
{
    const int row = m_levels->currentRow();
    if (row < 0)
        return;
    delete m_levels->takeItem(row);
    if (m_levels->count() > 0)
        m_levels->setCurrentRow(qMin(row, m_levels->count() - 1));
    selectionChanged();
    changed();
}

void PackForm::openLevel()
{
    const QListWidgetItem *item = m_levels->currentItem();
    if (!item)
        return;
    if (item->data(MissingRole).toBool()) {
        //: %1 is the level's name.
        MsgBox(tr("%1 is in neither levels folder, so it cannot be opened.").arg(LevelFile::levelName(selectedFile())),
               tr("Level not opened"), MsgIcon::Exclamation);
        return;
    }
    emit openLevelRequested(LevelFolders::pathOf(selectedFile()));
}

void PackForm::playFromSelected()
{
    const int selected = m_levels->currentRow() < 0 ? 0 : m_levels->currentRow();
    QStringList names;
    int first = -1;
    for (int i = 0; i < m_levels->count(); ++i) {
        const QListWidgetItem *item = m_levels->item(i);
        if (item->data(MissingRole).toBool())
            continue;
        if (i >= selected && first < 0)
            first = int(names.size());
        names << item->data(FileNameRole).toString();
    }
    if (first < 0) {
        MsgBox(tr("There is no level to play from here on: add a level to the pack first."), tr("Nothing to play"),
               MsgIcon::Exclamation);
        return;
    }
    emit playRequested(LevelFolders::pathsOf(names), first);
}

bool PackForm::save()
{
    const LevelPack now = pack();
    QString file = m_fileName;
    const QString title = now.title.isEmpty() ? m_title->placeholderText() : now.title;
    if (file.isEmpty()) {
        if (now.title.isEmpty()) {
            MsgBox(tr("Please give the pack a title first: its file is named after it."),
                   tr("Cannot save without a title"), MsgIcon::Exclamation);
            m_title->setFocus();
            return false;
        }
        file = fileNameFor(now.title) + packExtension();
        // A new pack under the name of one there already would replace it
        // (or, a shipped one, take its place).
        if (!packPathOf(file).isEmpty()
            //: %1 is a pack's file name ("Cellar Crawl.mzp").
            && MsgBox(tr("A pack file named %1 already exists. Replace it?").arg(file), tr("Replace Pack?"),
                      MsgIcon::Question, MsgButtons::OkCancel)
                   != MsgResult::Ok)
            return false;
    }
    const QString path = join(LevelFolders::saveFolder(), file);
    // The designer's rule for every save: the file is replaced as one step
    // (a failure leaves the old one whole), and a file that another program
    // wrote since it was read here is not overwritten unasked.
    if (LevelFile::changedOnDisk(path)
        //: %1 is the pack's file name.
        && MsgBox(tr("%1 was changed by another program since it was opened. Overwrite it?").arg(file),
                  tr("Pack changed on disk"), MsgIcon::Question, MsgButtons::OverwriteCancel)
               != MsgResult::Overwrite)
        return false;
    LevelFolders::makeSaveFolder(); // if it cannot be made, the save below says why
    FileError error = FileError::None;
    if (!fileStore().replaceAll(path, LevelPackFile::write(now), &error)) {
        //: %1 is the pack's title; the reason follows on a line of its own.
        MsgBox(LevelFile::withReason(tr("The pack %1 could not be saved.").arg(title), LevelFile::fromFileError(error)),
               tr("Pack not saved"), MsgIcon::Exclamation);
        return false;
    }
    LevelFile::rememberFile(path);
    m_fileName = file;
    m_saved = now;
    m_title->setPlaceholderText(QFileInfo(file).completeBaseName());
    changed();
    return true;
}

void PackForm::closeEvent(QCloseEvent *event)
{
    // Told to end (SIGTERM, a logout): no question can be answered now.
    if (!m_closeAgreed && !QuitSignals::quitting() && hasUnsavedChanges()) {
        const QString title = pack().title.isEmpty() ? m_title->placeholderText() : pack().title;
        //: %1 is the pack's title (empty for a new pack without one).
        const MsgResult answer =
            MsgBox(tr("The pack %1 has changes that are not saved. Save them before closing the pack editor?")
                       .arg(title.isEmpty() ? tr("(new)", "a pack not yet saved") : title),
                   tr("Unsaved changes"), MsgIcon::Question, MsgButtons::SaveDiscardCancel);
        const bool go = answer == MsgResult::Discard || (answer == MsgResult::Save && save());
        if (!go) {
            event->ignore();
            return;
        }
    }
    m_closeAgreed = true;
    // Deleted later: File > Pack... from now on opens a fresh editor.
    if (g_packForm == this)
        g_packForm.clear();
    event->accept();
}
