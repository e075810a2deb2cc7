// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SelectLevelForm.h"

#include "game/BestTimes.h"
#include "game/GForm.h"
#include "platform/LevelFolders.h"
#include "platform/MessageBox.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {
QPointer<SelectLevelForm> g_chooser;

// Lays every row out no wider than the list, so a long name is elided by the
// view (in its middle) instead of running on under the list's edge.
class FitWidthDelegate : public QStyledItemDelegate {
public:
    explicit FitWidthDelegate(QListWidget *list) : QStyledItemDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(qMin(size.width(), m_list->viewport()->width()));
        return size;
    }

private:
    QListWidget *m_list;
};

// The file list. A plain list view makes its first row current when it gets
// the keyboard focus, so Load would start a level nobody picked; this one
// stays without a current row until the player picks one (a click, or an
// arrow key, which then starts from the top).
class LevelList : public QListWidget {
public:
    explicit LevelList(QWidget *parent) : QListWidget(parent) { setItemDelegate(new FitWidthDelegate(this)); }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const bool hadCurrent = currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (!hadCurrent && selectedItems().isEmpty())
            selectionModel()->clearCurrentIndex();
    }
};

QString selectedName(const QListWidget *list)
{
    const auto selected = list->selectedItems();
    return selected.isEmpty() ? QString() : selected.first()->text();
}
} // namespace

SelectLevelForm *SelectLevelForm::showFor(GForm *game)
{
    SelectLevelForm *chooser = singleDialog(g_chooser, [] { return new SelectLevelForm(); }, false); // it has a place of its own
    chooser->attach(game);
    chooser->refresh();
    chooser->showOnTop();
    return chooser;
}

SelectLevelForm *SelectLevelForm::current()
{
    return g_chooser.data();
}

SelectLevelForm::SelectLevelForm() : FixedDialog(QStringLiteral("Select a Level"), QSize(252, 267))
{
    move(153, 98);

    m_file1 = new LevelList(this);
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(8, 8, 137, 214);
    // A long name keeps its number and its ".mzl" in view; the whole name
    // shows on hover.
    m_file1->setTextElideMode(Qt::ElideMiddle);
    m_file1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_file1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cmdCancel = new QPushButton(QStringLiteral("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(152, 16, 89, 33);
    m_cmdLoad = new QPushButton(QStringLiteral("Load"), this);
    m_cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    m_cmdLoad->setGeometry(152, 192, 89, 33);
    m_cmdLoad->setDefault(true);
    m_label1 = new QLabel(QStringLiteral("Every bone, every maze. Mind the ghosts' eyes!"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(8, 232, 249, 33);
    m_label1->setWordWrap(true);

    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdLoad, &QPushButton::clicked, this, &SelectLevelForm::cmdLoad_Click);
    connect(m_file1, &QListWidget::itemDoubleClicked, this, &SelectLevelForm::cmdLoad_Click);

    refresh();
}

void SelectLevelForm::attach(GForm *game)
{
    if (m_game == game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    m_cmdLoad->setEnabled(game != nullptr);
    if (game)
        connect(game, &QObject::destroyed, this, [this] { m_cmdLoad->setEnabled(false); });
}

void SelectLevelForm::refresh()
{
    const QString selected = selectedName(m_file1);
    m_file1->clear();
    for (const QString &name : LevelFolders::list()) {
        auto *item = new QListWidgetItem(name, m_file1);
        const auto best = BestTimes::best(levelKeyOfFile(LevelFolders::pathOf(name)));
        item->setToolTip(best ? QStringLiteral("%1\nBest time %2").arg(name, formatPlayTime(*best)) : name);
    }
    const auto found = m_file1->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty())
        m_file1->setCurrentItem(found.first());
}

void SelectLevelForm::cmdLoad_Click()
{
    if (!m_game)
        return; // the game window went away (the designer replaced it)
    const QString name = selectedName(m_file1);
    if (name.isEmpty()) {
        MsgBox(QStringLiteral("Please select a level first!"), QStringLiteral("No level selected!!!"),
               MsgIcon::Exclamation);
        return;
    }
    if (!startLevelFile(m_game, LevelFolders::pathOf(name)))
        return;
    close();
    // The keys go to the game at once, without a click on its window.
    m_game->activateWindow();
    m_game->setFocus(Qt::OtherFocusReason);
}

bool SelectLevelForm::startLevelFile(GForm *game, const QString &path)
{
    MurkMod &m = MurkMod::instance();
    // A level with no room to play leaves the current one as it was.
    LevelSnapshot before(m);
    const LevelKey key = levelKeyOfFile(path);
    LevelFileError why{};
    if (!m.LoadLevelFile(path, &why)) {
        // What a failed load leaves in the shared state is the load's own
        // documented business, not the snapshot's.
        before.keep();
        MsgBox(LevelFile::withReason(QStringLiteral("Error occured when attempting to load the level!"), why),
               QStringLiteral("Muff Up!!! Level not loaded!"), MsgIcon::Exclamation);
        return false;
    }
    if (!game->startLevel(key)) {
        before.restore();
        MsgBox(QStringLiteral("This level has too little room for its bones, ghosts and player, so it cannot be "
                              "played. Open it in the Level Designer and clear some walls."),
               QStringLiteral("Level too small to play"), MsgIcon::Exclamation);
        return false;
    }
    before.keep();
    return true;
}
