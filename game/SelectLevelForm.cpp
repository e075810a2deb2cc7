// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SelectLevelForm.h"

#include "game/BestTimes.h"
#include "game/GForm.h"
#include "game/Replays.h"
#include "platform/LevelFolders.h"
#include "platform/MessageBox.h"
#include "state/LevelFile.h"
#include "state/MurkMod.h"

#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>

namespace {
QPointer<SelectLevelForm> g_chooser;

constexpr int BestTimeRole = SelectLevelForm::BestTimeRole;

// Lays every row out no wider than the list, so a long name is elided by the
// view (in its middle) instead of running on under the list's edge; a level's
// best time stands at the row's right end, the name elided before it.
class FitWidthDelegate : public QStyledItemDelegate {
public:
    explicit FitWidthDelegate(QListWidget *list) : QStyledItemDelegate(list), m_list(list) {}
    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(qMin(size.width(), m_list->viewport()->width()));
        return size;
    }
    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QString best = index.data(BestTimeRole).toString();
        if (best.isEmpty()) {
            QStyledItemDelegate::paint(painter, option, index);
            return;
        }
        const int gap = option.fontMetrics.horizontalAdvance(QLatin1Char(' '));
        const int timeWidth = option.fontMetrics.horizontalAdvance(best) + gap;
        QStyleOptionViewItem nameOption = option;
        initStyleOption(&nameOption, index);
        // The selection's background spans the whole row; the name's text
        // keeps clear of the time.
        QStyledItemDelegate::paint(painter, option, QModelIndex());
        nameOption.rect.setRight(option.rect.right() - timeWidth);
        nameOption.backgroundBrush = Qt::NoBrush;
        nameOption.state &= ~QStyle::State_HasFocus;
        QStyledItemDelegate::paint(painter, nameOption, index);
        painter->save();
        painter->setPen(option.palette.color(option.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                                                   : QPalette::PlaceholderText));
        painter->drawText(option.rect.adjusted(0, 0, -gap / 2, 0), Qt::AlignRight | Qt::AlignVCenter, best);
        painter->restore();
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
    SelectLevelForm *chooser = singleDialog(
        g_chooser, [] { return new SelectLevelForm(); }, false); // placed below
    chooser->attach(game);
    chooser->refresh();
    if (game) {
        const QRect over = game->geometry();
        chooser->move(over.center() - QPoint(chooser->width() / 2, chooser->height() / 2));
    } else {
        chooser->centreOnScreen();
    }
    chooser->showOnTop();
    return chooser;
}

SelectLevelForm *SelectLevelForm::current()
{
    return g_chooser.data();
}

SelectLevelForm::SelectLevelForm() : FixedDialog(tr("Select a Level"), QSize(252, 267))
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
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(152, 16, 89, 33);
    m_cmdLoad = new QPushButton(tr("Load"), this);
    m_cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    m_cmdLoad->setGeometry(152, 192, 89, 33);
    m_cmdLoad->setDefault(true);
    m_cmdWatch = new QPushButton(tr("Watch"), this);
    m_cmdWatch->setObjectName(QStringLiteral("cmdWatch"));
    m_cmdWatch->setGeometry(152, 104, 89, 33);
    m_cmdWatch->setToolTip(tr("Watch your best run of this level"));
    m_cmdWatch->setEnabled(false);
    m_label1 = new QLabel(tr("Every bone, every maze. Mind the ghosts' eyes!"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(8, 232, 249, 33);
    m_label1->setWordWrap(true);

    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdLoad, &QPushButton::clicked, this, &SelectLevelForm::cmdLoad_Click);
    connect(m_file1, &QListWidget::itemDoubleClicked, this, &SelectLevelForm::cmdLoad_Click);
    connect(m_cmdWatch, &QPushButton::clicked, this, &SelectLevelForm::cmdWatch_Click);
    connect(m_file1, &QListWidget::itemSelectionChanged, this, &SelectLevelForm::updateWatch);
    // Listed by showFor(), once it is attached.
}

void SelectLevelForm::attach(GForm *game)
{
    if (m_game == game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    // A child window of the game: it stays above it, and goes with it.
    setParent(game, windowFlags());
    setWindowModality(game ? Qt::WindowModal : Qt::NonModal);
    m_cmdLoad->setEnabled(game != nullptr);
    if (game)
        connect(game, &QObject::destroyed, this, [this] {
            m_cmdLoad->setEnabled(false);
            m_cmdWatch->setEnabled(false);
        });
    updateWatch();
}

void SelectLevelForm::updateWatch()
{
    const QString name = selectedName(m_file1);
    m_cmdWatch->setEnabled(m_game && !name.isEmpty() && Replays::exists(name, Replays::Which::Best));
}

void SelectLevelForm::cmdWatch_Click()
{
    const QString name = selectedName(m_file1);
    if (!m_game || name.isEmpty())
        return;
    QPointer<GForm> game = m_game;
    close();
    if (game->watchBestRun(name))
        game->setFocus(Qt::OtherFocusReason);
}

void SelectLevelForm::refresh()
{
    const QString selected = selectedName(m_file1);
    m_file1->clear();
    const QStringList names = LevelFolders::list();
    const QStringList paths = LevelFolders::pathsOf(names);
    LevelFolders::tellRestored();
    // One reading of the settings for the whole list.
    const QHash<QString, qint64> best = BestTimes::bestOfFiles(paths);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *item = new QListWidgetItem(names[i], m_file1);
        const auto found = best.constFind(paths[i]);
        item->setToolTip(found != best.cend() ? tr("%1\nBest time %2").arg(names[i], formatPlayTime(*found))
                                              : names[i]);
        if (found != best.cend())
            item->setData(BestTimeRole, formatPlayTime(*found));
    }
    const auto found = m_file1->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty())
        m_file1->setCurrentItem(found.first());
    updateWatch();
}

void SelectLevelForm::cmdLoad_Click()
{
    if (!m_game)
        return; // the game window went away (the designer replaced it)
    const QString name = selectedName(m_file1);
    if (name.isEmpty()) {
        MsgBox(tr("Please select a level first!"), tr("No level selected!!!"), MsgIcon::Exclamation);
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
    MurkMod &m = game->murk();
    // A level with no room to play leaves the current one as it was.
    LevelSnapshot before(m);
    const LevelKey key = levelKeyOfFile(path);
    LevelFileError why{};
    if (!m.LoadLevelFile(path, &why)) {
        // A failed load leaves what it read so far in the game's state, as
        // LoadLevelFile promises; the snapshot does not undo that.
        before.keep();
        MsgBox(LevelFile::withReason(tr("Error occured when attempting to load the level!"), why),
               tr("Muff Up!!! Level not loaded!"), MsgIcon::Exclamation);
        return false;
    }
    if (!game->startLevel(key)) {
        before.restore();
        MsgBox(tr("This level has too little room for its bones, ghosts and player, so it cannot be "
                  "played. Open it in the Level Designer and clear some walls."),
               tr("Level too small to play"), MsgIcon::Exclamation);
        return false;
    }
    before.keep();
    game->setLevelFile(path);
    return true;
}
