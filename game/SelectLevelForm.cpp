// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SelectLevelForm.h"

#include "game/BestTimes.h"
#include "game/GForm.h"
#include "game/LevelCards.h"
#include "game/ParTimes.h"
#include "game/Replays.h"
#include "platform/LevelFolders.h"
#include "platform/MessageBox.h"
#include "state/LevelFile.h"
#include "state/LevelPacks.h"
#include "state/MurkMod.h"

#include <QApplication>
#include <QFocusEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyledItemDelegate>
#include <algorithm>

namespace {
QPointer<SelectLevelForm> g_chooser;

constexpr int BestTimeRole = SelectLevelForm::BestTimeRole;
constexpr int ParRole = SelectLevelForm::ParRole;
constexpr int HeadingRole = SelectLevelForm::HeadingRole;

// The chooser's layout in pixels at 96 dpi, which players know from every
// earlier version: kept to the pixel while its texts fit in it, and the
// starting point it grows from where they do not.
constexpr QSize DialogSize(252, 267);
constexpr QRect ListPlace(8, 8, 137, 214);
constexpr int ButtonLeftGap = 7; // from the list's right edge
constexpr QSize ButtonSize(89, 33);
constexpr int CancelTop = 16, WatchTop = 104, LoadTop = 192;
constexpr int RightMargin = DialogSize.width() - (ListPlace.right() + 1 + ButtonLeftGap + ButtonSize.width());
constexpr QRect LabelPlace(8, 232, 249, 33);
constexpr int LabelBelowLoad = LabelPlace.top() - (LoadTop + ButtonSize.height());
constexpr int BottomMargin = DialogSize.height() - (LabelPlace.bottom() + 1);
// A name longer than this many average characters is elided rather than
// widening the chooser further (a file name may run to 244 bytes).
constexpr int MaxNameChars = 36;

// The space the style leaves between an item's edge and its text, in pixels.
int textMargin(const QWidget *list)
{
    return list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1;
}

// The space between the name column and the time column: two average
// characters, so the two never read as one.
int columnGap(const QFontMetrics &metrics)
{
    return 2 * metrics.averageCharWidth();
}
} // namespace

// A row of the level list: a tick once the level is done, the level's name
// (without ".mzl"), elided at its end only when the name column cannot hold
// it, then its best time and its par right-aligned in columns of their own,
// each as wide as the widest it holds (a level without a time lends its
// name the time column). A pack's heading row has its heading, in bold, where
// the names stand, and the columns' captions above the times. Every row is
// laid out no wider than the list, so nothing runs on under the list's edge.
class LevelRowDelegate : public QStyledItemDelegate {
public:
    explicit LevelRowDelegate(QListWidget *list) : QStyledItemDelegate(list), m_list(list) {}

    // The widths of the columns in pixels; 0 for a column nobody needs.
    void setColumns(int tick, int time, int par)
    {
        m_tickWidth = tick;
        m_timeWidth = time;
        m_parWidth = par;
    }
    int parWidth() const { return m_parWidth; }

    static QString bestCaption() { return SelectLevelForm::tr("best", "above the best times in the level list"); }
    static QString parCaption() { return SelectLevelForm::tr("par", "above the par times in the level list"); }
    static QString tick() { return SelectLevelForm::tr("✓", "beside a level that is done, in the level list"); }

    SelectLevelForm::RowLayout layOut(const QStyleOptionViewItem &option, const QModelIndex &index) const
    {
        const QFontMetrics &metrics = option.fontMetrics;
        const int margin = textMargin(m_list);
        const QRect inside = option.rect.adjusted(margin, 0, -margin, 0);
        const bool heading = !index.data(HeadingRole).toString().isEmpty();
        SelectLevelForm::RowLayout row;
        row.name = inside;
        if (m_tickWidth > 0 && !heading) {
            row.tick = QRect(inside.left(), inside.top(), m_tickWidth, inside.height());
            row.name.setLeft(row.tick.right() + 1);
            if (!index.data(BestTimeRole).toString().isEmpty())
                row.tickShown = tick();
        }
        int right = inside.right();
        if (m_parWidth > 0) {
            row.par = QRect(right + 1 - m_parWidth, inside.top(), m_parWidth, inside.height());
            row.parShown = heading ? parCaption() : index.data(ParRole).toString();
            right = row.par.left() - 1 - metrics.averageCharWidth();
        }
        row.timeShown = heading ? bestCaption() : index.data(BestTimeRole).toString();
        // A row without a time lends its name the time column too.
        if (m_timeWidth > 0 && !row.timeShown.isEmpty()) {
            row.time = QRect(right + 1 - m_timeWidth, inside.top(), m_timeWidth, inside.height());
            right = row.time.left() - 1 - columnGap(metrics);
        } else if (m_parWidth > 0) {
            right = row.par.left() - 1 - columnGap(metrics);
        }
        row.name.setRight(right);
        if (heading) {
            QFont bold = option.font;
            bold.setBold(true);
            row.nameShown = QFontMetrics(bold).elidedText(index.data(HeadingRole).toString(), Qt::ElideRight,
                                                          qMax(0, row.name.width()));
        } else {
            row.nameShown = metrics.elidedText(LevelFile::levelName(index.data(Qt::DisplayRole).toString()),
                                               option.textElideMode, qMax(0, row.name.width()));
        }
        return row;
    }

    QSize sizeHint(const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        QSize size = QStyledItemDelegate::sizeHint(option, index);
        size.setWidth(m_list->viewport()->width());
        return size;
    }

    void paint(QPainter *painter, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        // The style draws the row's background, selection and focus; the
        // texts are drawn here, each in its own column.
        QStyleOptionViewItem background = option;
        initStyleOption(&background, index);
        background.text.clear();
        const QWidget *widget = option.widget;
        QStyle *style = widget ? widget->style() : QApplication::style();
        style->drawControl(QStyle::CE_ItemViewItem, &background, painter, widget);

        const SelectLevelForm::RowLayout row = layOut(option, index);
        const bool heading = !index.data(HeadingRole).toString().isEmpty();
        const bool selected = option.state & QStyle::State_Selected;
        // A heading cannot be picked, but reads as plainly as the levels.
        const QPalette::ColorGroup group =
            heading || (option.state & QStyle::State_Enabled) ? QPalette::Normal : QPalette::Disabled;
        const QColor text = option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text);
        const QColor dim =
            option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::PlaceholderText);
        const auto draw = [&](const QRect &rect, Qt::Alignment align, const QColor &colour, const QString &shown) {
            if (shown.isEmpty())
                return;
            painter->setPen(colour);
            painter->drawText(rect, align | Qt::AlignVCenter | Qt::TextSingleLine, shown);
        };
        painter->save();
        QFont font = option.font;
        font.setBold(heading);
        painter->setFont(font);
        draw(row.name, Qt::AlignLeft, text, row.nameShown);
        painter->setFont(option.font);
        draw(row.tick, Qt::AlignLeft, text, row.tickShown);
        draw(row.time, Qt::AlignRight, heading ? dim : text, row.timeShown);
        draw(row.par, Qt::AlignRight, dim, row.parShown);
        painter->restore();
    }

private:
    QListWidget *m_list;
    int m_tickWidth = 0;
    int m_timeWidth = 0;
    int m_parWidth = 0;
};

namespace {
// The file list. A plain list view makes its first row current when it gets
// the keyboard focus, so Load would start a level nobody picked; this one
// stays without a current row until the player picks one (a click, or an
// arrow key, which then starts from the top).
class LevelList : public QListWidget {
public:
    explicit LevelList(QWidget *parent) : QListWidget(parent), m_rows(new LevelRowDelegate(this))
    {
        setItemDelegate(m_rows);
    }
    LevelRowDelegate *rows() const { return m_rows; }
    // The option a row is painted with, as the view makes it.
    QStyleOptionViewItem optionFor(const QListWidgetItem *item) const
    {
        QStyleOptionViewItem option;
        initViewItemOption(&option);
        option.rect = visualItemRect(item);
        return option;
    }

protected:
    void focusInEvent(QFocusEvent *event) override
    {
        const bool hadCurrent = currentIndex().isValid();
        QListWidget::focusInEvent(event);
        if (!hadCurrent && selectedItems().isEmpty())
            selectionModel()->clearCurrentIndex();
    }

private:
    LevelRowDelegate *m_rows;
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

SelectLevelForm::SelectLevelForm() : FixedDialog(tr("Select a Level"), DialogSize)
{
    move(153, 98);

    auto *list = new LevelList(this);
    m_file1 = list;
    m_rows = list->rows();
    m_file1->setObjectName(QStringLiteral("File1"));
    m_file1->setGeometry(ListPlace);
    // A name too long for the widest chooser loses its end, never its
    // beginning (the number that orders the levels); the whole file name
    // shows on hover.
    m_file1->setTextElideMode(Qt::ElideRight);
    m_file1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_file1->setSelectionMode(QAbstractItemView::SingleSelection);
    m_cmdCancel = new QPushButton(tr("Cancel"), this);
    m_cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    m_cmdCancel->setGeometry(152, CancelTop, 89, 33);
    m_cmdLoad = new QPushButton(tr("Load", "the button that starts the level"), this);
    m_cmdLoad->setObjectName(QStringLiteral("cmdLoad"));
    m_cmdLoad->setGeometry(152, LoadTop, 89, 33);
    m_cmdLoad->setDefault(true);
    m_cmdWatch = new QPushButton(tr("Watch", "the button that plays the best run again"), this);
    m_cmdWatch->setObjectName(QStringLiteral("cmdWatch"));
    m_cmdWatch->setGeometry(152, WatchTop, 89, 33);
    m_cmdWatch->setToolTip(tr("Watch your best run of this level"));
    m_cmdWatch->setEnabled(false);
    m_label1 = new QLabel(tr("Every bone, every maze. Mind the ghosts' eyes!"), this);
    m_label1->setObjectName(QStringLiteral("Label1"));
    m_label1->setGeometry(LabelPlace);
    m_label1->setWordWrap(true);

    connect(m_cmdCancel, &QPushButton::clicked, this, &QWidget::close);
    connect(m_cmdLoad, &QPushButton::clicked, this, &SelectLevelForm::cmdLoad_Click);
    connect(m_file1, &QListWidget::itemDoubleClicked, this, &SelectLevelForm::cmdLoad_Click);
    connect(m_cmdWatch, &QPushButton::clicked, this, &SelectLevelForm::cmdWatch_Click);
    connect(m_file1, &QListWidget::itemSelectionChanged, this, &SelectLevelForm::updateWatch);
    connect(&ParTimes::instance(), &ParTimes::ready, this, &SelectLevelForm::parReady);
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
    m_keyByEntry.clear();
    const LevelPacks packs = LevelPacks::read();
    LevelFolders::tellRestored();
    // Each level once, in the first pack that names it.
    const QStringList names = packs.levelNames();
    const QStringList paths = LevelFolders::pathsOf(names);
    QHash<QString, QString> pathOf;
    for (qsizetype i = 0; i < names.size(); ++i)
        pathOf.insert(names[i], paths[i]);
    // One reading of the settings for the whole list.
    const QHash<QString, qint64> best = BestTimes::bestOfFiles(paths);
    QSet<QString> listed;
    for (const ListedPack &pack : packs.packs()) {
        QStringList own;
        int done = 0;
        for (const LevelPackEntry &entry : pack.levels) {
            done += best.contains(pathOf.value(entry.fileName)) ? 1 : 0;
            if (!listed.contains(entry.fileName)) {
                listed.insert(entry.fileName);
                own << entry.fileName;
            }
        }
        if (own.isEmpty())
            continue;
        auto *heading = new QListWidgetItem(m_file1);
        heading->setData(HeadingRole, LevelCards::packHeading(pack.title, done, int(pack.levels.size())));
        heading->setToolTip(pack.description);
        // Neither selectable nor current: the arrow keys pass over it.
        heading->setFlags(Qt::NoItemFlags);
        for (const QString &name : own) {
            const QString path = pathOf.value(name);
            auto *item = new QListWidgetItem(name, m_file1);
            const auto found = best.constFind(path);
            //: A level's tooltip: %1 is its file name, %2 the player's best time on it.
            item->setToolTip(found != best.cend() ? tr("%1\nBest time %2").arg(name, formatPlayTime(*found)) : name);
            if (found != best.cend())
                item->setData(BestTimeRole, formatPlayTime(*found));
            // The par as far as it is known; the worker finds the rest (the
            // welcome screen has usually asked already).
            const LevelKey key = levelKeyOfFile(path);
            const ParTimes::Par par = ParTimes::instance().of(key);
            if (par.known) {
                item->setData(ParRole, formatPar(par));
            } else if (key.isValid()) {
                if (const std::optional<Level> level = LevelFile::read(path)) {
                    m_keyByEntry.insert(levelEntryOf(key), key);
                    ParTimes::instance().request(key, *level);
                }
            }
        }
    }
    fitToContents();
    const auto found = m_file1->findItems(selected, Qt::MatchExactly);
    if (!found.isEmpty() && !selected.isEmpty())
        m_file1->setCurrentItem(found.first());
    updateWatch();
}

void SelectLevelForm::parReady(const QString &entry)
{
    const auto key = m_keyByEntry.constFind(entry);
    if (key == m_keyByEntry.cend())
        return;
    const QString shown = formatPar(ParTimes::instance().of(*key));
    const auto items = m_file1->findItems(key->fileName, Qt::MatchExactly);
    m_keyByEntry.erase(key);
    for (QListWidgetItem *item : items)
        item->setData(ParRole, shown);
    // The par column keeps room for any par under ten minutes; a longer
    // one widens it.
    if (m_file1->fontMetrics().horizontalAdvance(shown) > m_rows->parWidth())
        fitToContents();
}

QStringList SelectLevelForm::levelNames() const
{
    QStringList names;
    for (int i = 0; i < m_file1->count(); ++i)
        if (!isHeading(m_file1->item(i)))
            names << m_file1->item(i)->text();
    return names;
}

bool SelectLevelForm::isHeading(const QListWidgetItem *item)
{
    return item && !item->data(HeadingRole).toString().isEmpty();
}

void SelectLevelForm::fitToContents()
{
    const QFontMetrics metrics = m_file1->fontMetrics();
    int nameWidth = 0;
    int timeWidth = 0;
    int parWidth = 0;
    bool anyLevel = false;
    int headingWidth = 0;
    QFont bold = m_file1->font();
    bold.setBold(true);
    const QFontMetrics boldMetrics(bold);
    for (int i = 0; i < m_file1->count(); ++i) {
        const QListWidgetItem *item = m_file1->item(i);
        if (isHeading(item)) {
            headingWidth = qMax(headingWidth, boldMetrics.horizontalAdvance(item->data(HeadingRole).toString()));
            continue;
        }
        anyLevel = true;
        nameWidth = qMax(nameWidth, metrics.horizontalAdvance(LevelFile::levelName(item->text())));
        const QString time = item->data(BestTimeRole).toString();
        if (!time.isEmpty())
            timeWidth = qMax(timeWidth, metrics.horizontalAdvance(time));
        parWidth = qMax(parWidth, metrics.horizontalAdvance(item->data(ParRole).toString()));
    }
    nameWidth = qMin(nameWidth, MaxNameChars * metrics.averageCharWidth());
    // A heading is bold, and its progress ("0 von 10 geschafft") is as long
    // as its language makes it: it may take MaxNameChars of the bold font.
    headingWidth = qMin(headingWidth, MaxNameChars * boldMetrics.averageCharWidth());
    // Room for the captions above the times, and for a par still to come.
    if (timeWidth > 0)
        timeWidth = qMax(timeWidth, metrics.horizontalAdvance(LevelRowDelegate::bestCaption()));
    if (anyLevel)
        parWidth = std::max({parWidth, metrics.horizontalAdvance(formatPlayTime(599'999)),
                             metrics.horizontalAdvance(LevelRowDelegate::parCaption())});
    // The tick column stands in every list of levels, done or not, so the
    // levels stand indented below their packs' headings.
    const int tickWidth =
        anyLevel ? metrics.horizontalAdvance(LevelRowDelegate::tick()) + metrics.averageCharWidth() / 2 : 0;
    m_rows->setColumns(tickWidth, timeWidth, parWidth);

    // The list: as wide as its widest row needs, with room for the scroll
    // bar when the rows are more than it shows, and never narrower than
    // ListPlace. The name column gets a pixel more than the widest
    // name's advance, which is rounded to whole pixels: a name a fraction
    // wider than its rounded advance would be elided.
    const int frame = 2 * m_file1->frameWidth();
    const int rowHeight = m_file1->count() > 0 ? m_file1->sizeHintForRow(0) : 0;
    const bool scrolls = m_file1->count() * rowHeight > ListPlace.height() - frame;
    const int bar = scrolls ? style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_file1) : 0;
    // A heading's row holds the columns' captions beside it.
    const int times =
        (timeWidth > 0 ? columnGap(metrics) + timeWidth : 0)
        + (parWidth > 0 ? (timeWidth > 0 ? metrics.averageCharWidth() : columnGap(metrics)) + parWidth : 0);
    const int row = 2 * textMargin(m_file1) + qMax(tickWidth + nameWidth, headingWidth) + 1 + times;
    const QRect list(ListPlace.topLeft(), QSize(qMax(ListPlace.width(), row + frame + bar), ListPlace.height()));

    // The buttons: as wide as their longest caption needs (German and
    // French ones are longer), at their usual heights beside the list.
    QSize button = ButtonSize;
    for (const QPushButton *b : {m_cmdCancel, m_cmdLoad, m_cmdWatch})
        button = button.expandedTo(b->sizeHint());
    const int buttonsLeft = list.right() + 1 + ButtonLeftGap;
    const int width = qMax(DialogSize.width(), buttonsLeft + button.width() + RightMargin);

    // The line below: word-wrapped across the chooser, as many lines as its
    // text takes, below both the list and the Load button.
    const int labelWidth = qMax(LabelPlace.width(), width - 2 * LabelPlace.left());
    const int labelHeight = qMax(LabelPlace.height(), m_label1->heightForWidth(labelWidth));
    const int labelTop = qMax(LabelPlace.top(), LoadTop + button.height() + LabelBelowLoad);
    const int height = qMax(DialogSize.height(), labelTop + labelHeight + BottomMargin);

    m_file1->setGeometry(list);
    m_cmdCancel->setGeometry(QRect(QPoint(buttonsLeft, CancelTop), button));
    m_cmdWatch->setGeometry(QRect(QPoint(buttonsLeft, WatchTop), button));
    m_cmdLoad->setGeometry(QRect(QPoint(buttonsLeft, LoadTop), button));
    m_label1->setGeometry(LabelPlace.left(), labelTop, labelWidth, labelHeight);
    setClientSize(QSize(width, height));
    // The rows take the list's new width.
    m_file1->doItemsLayout();
}

SelectLevelForm::RowLayout SelectLevelForm::rowLayout(const QListWidgetItem *item) const
{
    const auto *list = static_cast<const LevelList *>(m_file1);
    return m_rows->layOut(list->optionFor(item), m_file1->indexFromItem(item));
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
