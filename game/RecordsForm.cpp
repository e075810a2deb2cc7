// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/RecordsForm.h"

#include "game/GForm.h"
#include "game/Records.h"
#include "game/Replays.h"
#include "platform/LevelFolders.h"
#include "state/LevelFile.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
// Shows one shared dialog that lists the levels with their kept times, offers a button to watch a
// best run, and gives the totals below. showFor() attaches the dialog to a game window, has
// refresh() rebuild the contents, then places and shows it. refresh() reads the level list, the
// records and the presence of replays afresh, and ends in fitToContents(), which works out the
// size from what the columns hold. A click on a button leads to watch(), which closes the dialog
// and passes the file name to the game.
QPointer<RecordsForm> g_records;

// The list shows this many rows before it scrolls, and is never narrower
// than this, in pixels at 96 dpi.
constexpr int RowsShown = 16;
constexpr int LeastListWidth = 420;

// Dimmed, for what stands in for a time or a date.
void dim(QTreeWidgetItem *item, int column)
{
    item->setForeground(column, QGuiApplication::palette().brush(QPalette::Disabled, QPalette::Text));
}
} // namespace

RecordsForm *RecordsForm::showFor(GForm *game)
{
    RecordsForm *form = singleDialog(
        g_records, [] { return new RecordsForm(); }, false); // placed below
    // Comes before refresh(), which adds Watch buttons only when a game is attached. refresh()
    // also sets the dialog's size, so the placing below has to follow it.
    form->attach(game);
    form->refresh();
    if (game) {
        const QRect over = game->geometry();
        // With the game's centre at (800, 500) and a dialog of 460 x 400, the top left corner goes
        // to (570, 300).
        form->move(over.center() - QPoint(form->width() / 2, form->height() / 2));
    } else {
        form->centreOnScreen();
    }
    form->showOnTop();
    return form;
}

RecordsForm *RecordsForm::current()
{
    // The QPointer turns null when the dialog is deleted, for instance along with its parent, so
    // the caller gets nullptr and no dangling pointer.
    return g_records.data();
}

RecordsForm::RecordsForm()
    : FixedDialog(tr("Records", "the dialog's title: best times and totals"), QSize(LeastListWidth, 300))
{
    auto *layout = new QVBoxLayout(this);
    m_levels = new QTreeWidget(this);
    m_levels->setObjectName(QStringLiteral("levels"));
    m_levels->setColumnCount(4);
    m_levels->setHeaderLabels({tr("Level", "the column of level names in the records"),
                               tr("Time", "the column of completion times in the records"),
                               //: The day and time each record was set.
                               tr("Date", "the column of the days records were set"), QString()});
    m_levels->setRootIsDecorated(false);
    m_levels->setItemsExpandable(false);
    m_levels->setSelectionMode(QAbstractItemView::NoSelection);
    m_levels->setFocusPolicy(Qt::NoFocus);
    m_levels->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_levels->header()->setSectionsMovable(false);
    // A tree's header stretches its last column by default, which would override the fixed width
    // of the Watch column.
    m_levels->header()->setStretchLastSection(false);
    m_levels->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The names take what room is left: the times and dates keep theirs, the
    // Watch buttons theirs (set in refresh()).
    m_levels->header()->setSectionResizeMode(LevelColumn, QHeaderView::Stretch);
    m_levels->header()->setSectionResizeMode(WatchColumn, QHeaderView::Fixed);
    layout->addWidget(m_levels);

    auto *totals = new QFormLayout;
    m_completed = new QLabel(this);
    m_completed->setObjectName(QStringLiteral("levelsCompleted"));
    m_catches = new QLabel(this);
    m_catches->setObjectName(QStringLiteral("catches"));
    m_played = new QLabel(this);
    m_played->setObjectName(QStringLiteral("timePlayed"));
    totals->addRow(tr("Levels completed:"), m_completed);
    //: How often a ghost caught the player, over all play.
    totals->addRow(tr("Catches:", "a total of the records"), m_catches);
    //: Hours, minutes and seconds of play over all levels, pauses not counted.
    totals->addRow(tr("Time played:"), m_played);
    layout->addLayout(totals);

    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    connect(buttons, &QDialogButtonBox::rejected, this, &QWidget::close);
    layout->addWidget(buttons);
}

void RecordsForm::attach(GForm *game)
{
    if (m_game == game)
        return;
    m_game = game;
    // The flags are passed on because setParent() without them would turn the dialog into a plain
    // child widget inside the game window. The call also hides the dialog, which lets the new
    // modality take effect when showFor() shows it again.
    setParent(game, windowFlags());
    setWindowModality(game ? Qt::WindowModal : Qt::NonModal);
}

QString RecordsForm::dateText(const QDateTime &when)
{
    if (!when.isValid())
        //: Beside a best time set before the game kept the dates of records.
        return tr("date not kept");
    return QLocale().toString(when.toLocalTime(), QLocale::ShortFormat);
}

void RecordsForm::refresh()
{
    m_levels->clear();
    const QStringList names = LevelFolders::list();
    // The loop pairs names[i] with paths[i], so both lists must have the same order and length.
    const QStringList paths = LevelFolders::pathsOf(names);
    const QHash<QString, Records::Times> kept = Records::ofFiles(paths);
    for (qsizetype i = 0; i < names.size(); ++i) {
        auto *level = new QTreeWidgetItem(m_levels);
        level->setText(LevelColumn, LevelFile::levelName(names[i]));
        level->setToolTip(LevelColumn, names[i]);
        // watchButton() finds a row by this file name, as the visible text is only the level's
        // display name.
        level->setData(LevelColumn, FileNameRole, names[i]);
        const Records::Times times = kept.value(paths[i]);
        // Levels without times are absent from the hash, and value() then gives an empty list. The
        // continue below also skips the Watch button, even if a run file exists.
        if (times.isEmpty()) {
            level->setText(TimeColumn, tr("not completed yet"));
            dim(level, TimeColumn);
            continue;
        }
        for (qsizetype rank = 0; rank < times.size(); ++rank) {
            // The best time shares the level's own row and the others become its children: three
            // times give the level row and two rows below it, labelled 2 and 3.
            QTreeWidgetItem *row = rank == 0 ? level : new QTreeWidgetItem(level);
            if (rank > 0)
                row->setText(LevelColumn, QLocale().toString(int(rank + 1)));
            row->setText(TimeColumn, formatPlayTime(times[rank].ms));
            row->setTextAlignment(TimeColumn, Qt::AlignRight | Qt::AlignVCenter);
            row->setText(DateColumn, dateText(times[rank].when));
            if (!times[rank].when.isValid())
                dim(row, DateColumn);
        }
        if (m_game && Replays::exists(names[i], Replays::Which::Best)) {
            auto *button = new QPushButton(tr("Watch", "the button that plays the best run again"), m_levels);
            button->setToolTip(tr("Watch your best run of this level"));
            // Captured by value, since the list of names is gone by the time the button is
            // clicked.
            const QString name = names[i];
            connect(button, &QPushButton::clicked, this, [this, name] { watch(name); });
            m_levels->setItemWidget(level, WatchColumn, button);
        }
    }
    // Every level's row as high as one with a Watch button, so the levels
    // stand evenly apart, their further times closer below them.
    QPushButton probe(tr("Watch", "the button that plays the best run again"));
    for (int i = 0; i < m_levels->topLevelItemCount(); ++i)
        m_levels->topLevelItem(i)->setSizeHint(WatchColumn, probe.sizeHint());
    // A fixed column does not follow its contents, so it gets its width here, the same whether or
    // not any level has a button.
    m_levels->header()->resizeSection(WatchColumn, probe.sizeHint().width());
    // Done once the rows exist, since items start collapsed and the user cannot open them in this
    // list.
    m_levels->expandAll();

    const Records::Totals totals = Records::totals();
    m_completed->setText(QLocale().toString(totals.levelsCompleted));
    m_catches->setText(QLocale().toString(totals.catches));
    m_played->setText(formatTotalTime(totals.playedMs));
    fitToContents();
}

void RecordsForm::fitToContents()
{
    // As wide as the columns need (every time and date whole), as high as
    // RowsShown rows; more rows scroll. Never past the screen.
    const QHeaderView *header = m_levels->header();
    const QAbstractItemView *view = m_levels; // where sizeHintForColumn() is public
    // Relies on refresh() having sized the Watch column already. The loop covers the other columns
    // and needs them to stay consecutive in the enum, from LevelColumn to DateColumn.
    int columns = header->sectionSize(WatchColumn);
    for (int c = LevelColumn; c <= DateColumn; ++c)
        columns += qMax(header->sectionSizeHint(c), view->sizeHintForColumn(c));
    const int frame = 2 * m_levels->frameWidth();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_levels);
    int rows = 0;
    // The iterator visits child rows too: two levels, one of them with three times, count as four
    // rows.
    for (QTreeWidgetItemIterator it(m_levels); *it; ++it)
        ++rows;
    // The first row, a level's, stands for the height of all of them; the font height is the least
    // it can be, and serves alone when the list is empty.
    const int rowHeight = m_levels->topLevelItemCount() > 0
                              ? qMax(m_levels->sizeHintForRow(0), m_levels->fontMetrics().height())
                              : m_levels->fontMetrics().height();
    // Two rows still get the height of four, ten get ten, and forty get sixteen and scroll. This
    // minimum is only a means to make the layout's size hint below come out right.
    m_levels->setMinimumSize(qMax(LeastListWidth, columns + frame + bar),
                             header->sizeHint().height() + frame + rowHeight * qBound(4, rows, RowsShown));
    QSize size = layout()->sizeHint();
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size() * 9 / 10);
    // Lifted again so that the list can shrink where the screen limit made the dialog smaller than
    // the hint.
    m_levels->setMinimumSize(0, 0);
    setClientSize(size);
}

QPushButton *RecordsForm::watchButton(const QString &fileName) const
{
    for (int i = 0; i < m_levels->topLevelItemCount(); ++i) {
        QTreeWidgetItem *level = m_levels->topLevelItem(i);
        if (level->data(LevelColumn, FileNameRole).toString() == fileName)
            return qobject_cast<QPushButton *>(m_levels->itemWidget(level, WatchColumn));
    }
    return nullptr;
}

void RecordsForm::watch(const QString &fileName)
{
    if (!m_game)
        return;
    QPointer<GForm> game = m_game;
    // Closed first, because the dialog is modal to the game window and would keep input from it.
    close();
    if (game->watchBestRun(fileName))
        game->setFocus(Qt::OtherFocusReason);
}
