// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/WelcomeView.h"

#include "game/BestTimes.h"

#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <climits>
#include <utility>

namespace {
// The game window's dark surround, a shade darker so the cards stand out.
const QColor Background(14, 12, 20);
const QColor Headline(236, 228, 200);
const QColor Dim(140, 132, 160);
const QColor CardFill(32, 29, 42);
const QColor CurrentFill(52, 47, 68);
const QColor CardEdge(58, 54, 72);
const QColor HoverEdge(120, 112, 140);
const QColor CurrentEdge(236, 200, 120);
const QColor Detail(170, 162, 190);
const QColor BestColour(150, 210, 150);
const QColor Trouble(236, 120, 110);
const QColor MapBack(10, 9, 14);
const QColor UnreadableBack(44, 24, 30);

// A card's map is never smaller than this share of the view's height (and
// 48 pixels) while the cards scroll: big enough to see the maze's shape.
constexpr int SmallestMapPerMille = 180;
// A map is scaled by a whole number when that fills this much of its square
// across; below it, uneven cells are the lesser harm than a small map.
constexpr int WholePixelsFillPercent = 85;

QFont sized(QFont font, int pixels, bool bold = false)
{
    font.setPixelSize(qMax(8, pixels));
    font.setBold(bold);
    return font;
}
} // namespace

WelcomeView::WelcomeView(QWidget *parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::NoFocus); // the game window takes the keys and hands them here
    setMouseTracking(true);
    m_scroll = new QScrollBar(Qt::Vertical, this);
    m_scroll->setObjectName(QStringLiteral("welcomeScroll"));
    m_scroll->setFocusPolicy(Qt::NoFocus);
    // Dark like the cards. Colours, not a style sheet: one costs the
    // program a style of its own, some hundred kilobytes.
    QPalette dark = m_scroll->palette();
    for (const auto &[role, colour] : {std::pair{QPalette::Window, QColor(28, 26, 38)},
                                       {QPalette::Base, QColor(28, 26, 38)},
                                       {QPalette::Button, QColor(90, 84, 112)},
                                       {QPalette::Light, QColor(120, 112, 140)},
                                       {QPalette::Midlight, QColor(100, 94, 122)},
                                       {QPalette::Mid, QColor(60, 56, 76)},
                                       {QPalette::Dark, QColor(40, 37, 52)},
                                       {QPalette::Shadow, QColor(10, 9, 14)},
                                       {QPalette::ButtonText, QColor(200, 192, 214)}})
        dark.setColor(role, colour);
    m_scroll->setPalette(dark);
    m_scroll->hide();
    connect(m_scroll, &QScrollBar::valueChanged, this, [this](int row) {
        m_firstRow = row;
        m_hovered = -1;
        update();
    });
    // A par worked out since the cards were read: shown on its cards.
    connect(&ParTimes::instance(), &ParTimes::ready, this, [this](const QString &entry) {
        bool shown = false;
        for (LevelCard &card : m_cards)
            if (card.key.isValid() && !card.par.known && levelEntryOf(card.key) == entry) {
                card.par = ParTimes::instance().of(card.key);
                shown = true;
            }
        if (shown)
            update();
    });
}

void WelcomeView::setCards(QList<LevelCard> cards, const QString &prefer)
{
    const QString kept = m_current >= 0 && m_current < m_cards.size() ? m_cards[m_current].fileName : QString();
    m_cards = std::move(cards);
    m_hovered = m_pressed = -1;
    const auto indexOf = [this](const QString &name) {
        for (int i = 0; i < m_cards.size(); ++i)
            if (!name.isEmpty() && m_cards[i].fileName == name)
                return i;
        return -1;
    };
    m_current = indexOf(prefer);
    if (m_current < 0)
        m_current = indexOf(kept);
    if (m_current < 0 && !m_cards.isEmpty())
        m_current = 0;
    layOutCards();
    ensureCurrentInView();
    update();
}

void WelcomeView::setCurrentIndex(int index)
{
    if (m_cards.isEmpty())
        return;
    index = qBound(0, index, int(m_cards.size()) - 1);
    if (index == m_current)
        return;
    const QRect before = cardRect(m_current);
    m_current = index;
    const int firstBefore = m_firstRow;
    ensureCurrentInView();
    if (m_firstRow == firstBefore)
        update(before | cardRect(m_current));
}

int WelcomeView::rowOf(int index) const
{
    return index >= 0 && size_t(index) < m_rowOfCard.size() ? m_rowOfCard[size_t(index)] : -1;
}

int WelcomeView::cardInRow(int row) const
{
    const Row &to = m_rows[size_t(row)];
    const int column = m_current - m_rows[size_t(rowOf(m_current))].first;
    return to.first + qMin(column, to.count - 1);
}

bool WelcomeView::keyPressed(int qtKey)
{
    const int count = int(m_cards.size());
    const int row = rowOf(m_current);
    const int lastRow = int(m_rows.size()) - 1;
    switch (qtKey) {
    case Qt::Key_Left: setCurrentIndex(m_current - 1); break;
    case Qt::Key_Right: setCurrentIndex(m_current + 1); break;
    // Up and down go to the row above or below, past a pack's heading, in
    // the same column; into a shorter row, its last card.
    case Qt::Key_Up:
        if (row > 0)
            setCurrentIndex(cardInRow(row - 1));
        break;
    case Qt::Key_Down:
        if (row >= 0 && row < lastRow)
            setCurrentIndex(cardInRow(row + 1));
        break;
    case Qt::Key_Home: setCurrentIndex(0); break;
    case Qt::Key_End: setCurrentIndex(count - 1); break;
    case Qt::Key_PageUp:
        if (row >= 0)
            setCurrentIndex(row - m_rowsInView >= 0 ? cardInRow(row - m_rowsInView) : 0);
        break;
    case Qt::Key_PageDown:
        if (row >= 0)
            setCurrentIndex(row + m_rowsInView <= lastRow ? cardInRow(row + m_rowsInView) : count - 1);
        break;
    case Qt::Key_Return:
    case Qt::Key_Enter: pick(m_current); break;
    default: return false;
    }
    return true;
}

void WelcomeView::pick(int index)
{
    if (index < 0 || index >= m_cards.size() || !m_cards[index].readable())
        return;
    // A copy: whoever answers may show new cards before the signal returns.
    const QString path = m_cards[index].path;
    emit levelChosen(path);
}

QRect WelcomeView::cardRect(int index) const
{
    const int row = rowOf(index);
    const int top = rowTop(row);
    if (top < 0)
        return {};
    const int column = index - m_rows[size_t(row)].first;
    return QRect(m_grid.left() + column * (m_card.width() + m_gap),
                 m_grid.top() + top + (headedInView(row) ? m_band : 0), m_card.width(), m_card.height());
}

bool WelcomeView::headedInView(int row) const
{
    return row == m_firstRow || (row >= 0 && size_t(row) < m_rows.size() && m_rows[size_t(row)].startsPack);
}

int WelcomeView::rowTop(int row) const
{
    if (row < m_firstRow || row >= m_firstRow + m_rowsInView || row < 0 || size_t(row) >= m_rows.size())
        return -1;
    int top = 0;
    for (int r = m_firstRow; r < row; ++r)
        top += (headedInView(r) ? m_band : 0) + m_card.height() + m_gap;
    return top;
}

void WelcomeView::splitIntoRows()
{
    m_rows.clear();
    m_rowOfCard.assign(size_t(m_cards.size()), 0);
    for (int i = 0; i < m_cards.size(); ++i) {
        const bool newPack = i == 0 || m_cards[i].pack != m_cards[i - 1].pack;
        if (newPack || m_rows.back().count >= m_columns)
            m_rows.push_back({i, 0, newPack});
        ++m_rows.back().count;
        m_rowOfCard[size_t(i)] = int(m_rows.size()) - 1;
    }
}

int WelcomeView::cardAt(const QPoint &pos) const
{
    const int lastRow = qMin(int(m_rows.size()), m_firstRow + m_rowsInView);
    for (int row = m_firstRow; row < lastRow; ++row)
        for (int i = m_rows[size_t(row)].first; i < m_rows[size_t(row)].first + m_rows[size_t(row)].count; ++i)
            if (cardRect(i).contains(pos))
                return i;
    return -1;
}

void WelcomeView::layOutCards()
{
    const QRect r = rect();
    const int u = m_unit = qMax(12, r.height() / 32);
    m_gap = qMax(6, u / 2);
    const int pad = qMax(4, u / 2);
    const int headingHeight = 3 * u;
    const int footerHeight = 2 * u;
    const QRect area = r.adjusted(u, u + headingHeight, -u, -u - footerHeight);
    const QFontMetrics title(titleFont());
    const QFontMetrics detail(detailFont());
    m_band = QFontMetrics(headingFont()).height() + m_gap / 2;
    // Two lines for the name, one each for the size, the best time and the
    // par.
    const int textHeight = 2 * title.height() + 3 * detail.height();
    const int aroundMap = pad + pad / 2 + textHeight + pad; // a card's height without its map
    // A card is at least as wide as the longest of its lines that are never
    // elided; its map may be narrower.
    int longestDetail = 0;
    for (const QString &text :
         {notCompletedText(), tooSmallText(), cannotBeReadText(), sizeText(LevelFile::LargestSize),
          //: %1 is a tick, %2 the best time ("Best 1:05.3").
          tr("%1 %2", "a tick, then the best time")
              .arg(tr("✓", "beside the best time of a level that is done"), tr("Best %1").arg(formatPlayTime(599'999))),
          parText(599'999, true)})
        longestDetail = qMax(longestDetail, detail.horizontalAdvance(text));
    const int textWidth = longestDetail + 2;
    const int smallestMap = qMax(48, r.height() * SmallestMapPerMille / 1000);
    const int count = int(m_cards.size());
    // Each pack's cards start a row of their own.
    std::vector<int> packSizes;
    for (int i = 0; i < count; ++i) {
        if (i == 0 || m_cards[i].pack != m_cards[i - 1].pack)
            packSizes.push_back(0);
        ++packSizes.back();
    }
    const auto rowsFor = [&](int columns) {
        int rows = 0;
        for (int size : packSizes)
            rows += (size + columns - 1) / columns;
        return rows;
    };
    const int barWidth = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);

    // The grid of columns and rows that shows every card with the largest
    // maps; when no grid shows them all, the one that shows the most with
    // maps no smaller than smallestMap, and the rows scroll. Every row may
    // stand under a pack's heading.
    struct Grid {
        int columns = 1, rows = 1, map = 16;
    };
    const auto best = [&](int width) {
        Grid chosen;
        bool found = false, allFit = false;
        for (int rows = 1; rows <= 12; ++rows) {
            const int byHeight = (area.height() + m_gap) / rows - m_gap - aroundMap - m_band;
            for (int columns = 1; columns <= 16; ++columns) {
                const int byWidth = (width + m_gap) / columns - m_gap - 2 * pad;
                const int map = qMin(byWidth, byHeight);
                if ((map < smallestMap || byWidth < textWidth) && (found || rows > 1 || columns > 1))
                    continue;
                const bool fits = rowsFor(columns) <= rows;
                const int shown = qMin(count, columns * rows);
                bool better = !found;
                if (found && fits != allFit)
                    better = fits;
                else if (found && fits)
                    better = map > chosen.map;
                else if (found)
                    better = shown > chosen.columns * chosen.rows
                             || (shown == chosen.columns * chosen.rows && map > chosen.map);
                if (better) {
                    chosen = {columns, rows, qMax(16, map)};
                    found = true;
                    allFit = fits;
                }
            }
        }
        return chosen;
    };
    Grid grid = best(area.width());
    const bool scrolls = rowsFor(grid.columns) > grid.rows;
    if (scrolls)
        grid = best(area.width() - barWidth - m_gap);
    m_columns = grid.columns;
    m_rowsInView = grid.rows;
    m_thumb = grid.map;
    m_card = QSize(qMax(m_thumb, textWidth) + 2 * pad, m_thumb + aroundMap);
    splitIntoRows();
    const int rows = int(m_rows.size());

    int widest = 1;
    for (const Row &row : m_rows)
        widest = qMax(widest, row.count);
    const int usedColumns = qMax(1, qMin(m_columns, widest));
    // All the rows and their headings, or as many rows as fit each under a
    // heading, while they scroll.
    int height = 0;
    if (scrolls) {
        height = m_rowsInView * (m_band + m_card.height() + m_gap) - m_gap;
    } else {
        for (const Row &row : m_rows)
            height += (row.startsPack ? m_band : 0) + m_card.height() + m_gap;
        height = qMax(height - m_gap, m_card.height());
    }
    const QSize size(usedColumns * (m_card.width() + m_gap) - m_gap, height);
    // The heading, the cards and the line of keys stand together in the
    // middle of the view.
    const int block = headingHeight + size.height() + footerHeight;
    const int top = qMax(r.top() + u, r.top() + (r.height() - block) / 2) + headingHeight;
    const int left = area.left() + (area.width() - (scrolls ? barWidth + m_gap : 0) - size.width()) / 2;
    m_grid = QRect(QPoint(left, top), size);

    m_scroll->setVisible(scrolls);
    if (scrolls) {
        m_scroll->setGeometry(m_grid.right() + 1 + m_gap, m_grid.top(), barWidth, m_grid.height());
        m_scroll->setRange(0, rows - m_rowsInView);
        m_scroll->setPageStep(m_rowsInView);
        m_scroll->setSingleStep(1);
    } else {
        m_scroll->setRange(0, 0);
    }
    m_firstRow = m_scroll->value();
}

QFont WelcomeView::titleFont() const
{
    return sized(font(), m_unit * 8 / 10, true);
}

QFont WelcomeView::detailFont() const
{
    return sized(font(), m_unit * 8 / 10);
}

QFont WelcomeView::headingFont() const
{
    return sized(font(), m_unit, true);
}

void WelcomeView::scrollToRow(int row)
{
    m_scroll->setValue(qBound(m_scroll->minimum(), row, m_scroll->maximum()));
}

void WelcomeView::ensureCurrentInView()
{
    if (m_current < 0)
        return;
    const int row = rowOf(m_current);
    if (row < m_firstRow)
        scrollToRow(row);
    else if (row >= m_firstRow + m_rowsInView)
        scrollToRow(row - m_rowsInView + 1);
}

void WelcomeView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layOutCards();
    ensureCurrentInView();
}

void WelcomeView::mouseMoveEvent(QMouseEvent *event)
{
    const int hovered = cardAt(event->position().toPoint());
    if (hovered == m_hovered)
        return;
    const QRect before = cardRect(m_hovered);
    m_hovered = hovered;
    const bool startable = hovered >= 0 && m_cards[hovered].readable();
    setCursor(startable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    update(before | cardRect(m_hovered));
}

void WelcomeView::leaveEvent(QEvent *event)
{
    QWidget::leaveEvent(event);
    if (m_hovered >= 0) {
        const QRect before = cardRect(m_hovered);
        m_hovered = -1;
        update(before);
    }
}

void WelcomeView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    m_pressed = cardAt(event->position().toPoint());
    if (m_pressed >= 0)
        setCurrentIndex(m_pressed);
}

void WelcomeView::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton)
        return;
    const int pressed = std::exchange(m_pressed, -1);
    // Released on the card it was pressed on: a drag away is no pick.
    if (pressed >= 0 && cardAt(event->position().toPoint()) == pressed)
        pick(pressed);
}

void WelcomeView::wheelEvent(QWheelEvent *event)
{
    // One row per notch (120 eighths of a degree); a touchpad's small steps
    // add up to one.
    m_wheelRemainder += event->angleDelta().y();
    const int rows = m_wheelRemainder / 120;
    m_wheelRemainder -= rows * 120;
    if (rows != 0)
        scrollToRow(m_firstRow - rows);
    event->accept();
}

bool WelcomeView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        const auto *help = static_cast<QHelpEvent *>(event);
        const int index = cardAt(help->pos());
        if (index < 0) {
            QToolTip::hideText();
        } else {
            const LevelCard &card = m_cards[index];
            //: A card's tooltip: %1 is the level's file name, %2 why it cannot be read.
            QToolTip::showText(help->globalPos(),
                               card.readable()
                                   ? card.fileName
                                   : tr("%1\nCannot be read: %2").arg(card.fileName, LevelFile::reasonText(card.error)),
                               this, cardRect(index));
        }
        return true;
    }
    return QWidget::event(event);
}

void WelcomeView::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    const QRect r = rect();
    const int u = m_unit;
    painter.fillRect(r, Background);

    painter.setFont(sized(font(), 2 * u, true));
    painter.setPen(Headline);
    const QRect heading(r.left(), m_grid.top() - 3 * u, r.width(), 3 * u - u / 2);
    painter.drawText(heading, Qt::AlignHCenter | Qt::AlignBottom, tr("Choose a maze"));

    painter.setFont(sized(font(), u));
    painter.setPen(Dim);
    if (m_cards.isEmpty()) {
        painter.drawText(m_grid.adjusted(-r.width(), 0, r.width(), 0), Qt::AlignCenter | Qt::TextWordWrap,
                         tr("There are no mazes yet: File ▸ Level Designer makes one."));
        return;
    }
    const QRect footer(r.left(), m_grid.bottom() + 1 + u / 2, r.width(), 2 * u);
    painter.drawText(footer, Qt::AlignHCenter | Qt::AlignTop,
                     tr("Arrow keys and Enter, or a click: play a maze   ·   F1: how to play"));

    const QFont packFont = headingFont();
    const QFontMetrics headingMetrics(packFont);
    painter.setFont(packFont);
    painter.setPen(Headline);
    const int lastRow = qMin(int(m_rows.size()), m_firstRow + m_rowsInView);
    for (int row = m_firstRow; row < lastRow; ++row) {
        const Row &cards = m_rows[size_t(row)];
        if (!headedInView(row))
            continue;
        const QRect line(m_grid.left(), m_grid.top() + rowTop(row), m_grid.width(), m_band - m_gap / 2);
        painter.drawText(line, Qt::AlignLeft | Qt::AlignVCenter,
                         headingMetrics.elidedText(headingOf(m_cards[cards.first].pack), Qt::ElideRight, line.width()));
    }
    for (int row = m_firstRow; row < lastRow; ++row)
        for (int i = m_rows[size_t(row)].first; i < m_rows[size_t(row)].first + m_rows[size_t(row)].count; ++i)
            paintCard(painter, i, cardRect(i));
}

void WelcomeView::paintCard(QPainter &painter, int index, const QRect &rect)
{
    const LevelCard &card = m_cards[index];
    const QStringList text = cardText(index);
    const int u = m_unit;
    const int pad = qMax(4, u / 2);
    const bool current = index == m_current;

    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const int edge = current ? qMax(2, u / 8) : 1;
    QPainterPath outline;
    outline.addRoundedRect(QRectF(rect).adjusted(edge / 2.0, edge / 2.0, -edge / 2.0, -edge / 2.0), u / 3.0, u / 3.0);
    painter.fillPath(outline, current ? CurrentFill : CardFill);
    painter.setPen(QPen(current ? CurrentEdge : index == m_hovered ? HoverEdge : CardEdge, edge));
    painter.drawPath(outline);
    painter.restore();

    const QRect square(rect.left() + (rect.width() - m_thumb) / 2, rect.top() + pad, m_thumb, m_thumb);
    if (card.readable() && !card.map.isNull()) {
        painter.fillRect(square, MapBack);
        // Whole device pixels per cell, so every wall is as thick as the
        // next, where that fills most of the square; else the square is
        // filled (a maze larger than it shrunk smoothly). Scaled as it is
        // painted: kept scaled, nine maps of a large screen cost megabytes.
        const qreal dpr = devicePixelRatioF();
        const int devicePixels = qRound(m_thumb * dpr);
        const int side = card.map.width();
        const int k = devicePixels / side;
        const bool whole = k >= 1 && side * k * 100 >= devicePixels * WholePixelsFillPercent;
        const QSizeF shown = whole ? QSizeF(side * k, side * k) / dpr : QSizeF(m_thumb, m_thumb);
        painter.save();
        painter.setRenderHint(QPainter::SmoothPixmapTransform, side > devicePixels);
        painter.drawImage(QRectF(QPointF(square.left() + (square.width() - shown.width()) / 2,
                                         square.top() + (square.height() - shown.height()) / 2),
                                 shown),
                          card.map);
        painter.restore();
    } else {
        // The reason stands in the map's place, where it has room to wrap,
        // at the foot of the square; a question mark fills what is left
        // above it. A reason too long for the square gets smaller type.
        painter.fillRect(square, UnreadableBack);
        const QRect room = square.adjusted(pad / 2, pad / 2, -pad / 2, -pad / 2);
        QFont small = detailFont();
        QRect used;
        for (;;) {
            used = QFontMetrics(small).boundingRect(room, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap,
                                                    text.at(2));
            if (used.height() <= room.height() * 3 / 4 || small.pixelSize() <= 8)
                break;
            small.setPixelSize(small.pixelSize() - 1);
        }
        painter.setFont(small);
        painter.setPen(Detail);
        painter.drawText(room, Qt::AlignHCenter | Qt::AlignBottom | Qt::TextWordWrap, text.at(2));
        const QRect above(square.left(), square.top(), square.width(), used.top() - square.top());
        painter.setFont(sized(font(), qMin(above.height() * 3 / 4, square.width() / 2), true));
        painter.setPen(Trouble.darker(160));
        painter.drawText(above, Qt::AlignCenter, QStringLiteral("?"));
    }

    const int textLeft = rect.left() + pad;
    const int textWidth = rect.width() - 2 * pad;
    int y = square.bottom() + 1 + pad / 2;
    const auto line = [&](const QFont &font, const QColor &colour, const QString &text) {
        painter.setFont(font);
        painter.setPen(colour);
        const QFontMetrics metrics(font);
        painter.drawText(QRect(textLeft, y, textWidth, metrics.height()), Qt::AlignHCenter | Qt::AlignVCenter,
                         metrics.elidedText(text, Qt::ElideRight, textWidth));
        y += metrics.height();
    };
    // The name on two lines where it needs them, broken between the words
    // where the longer line is shortest; a line that still does not fit is
    // elided at its end.
    const QFont title = titleFont();
    const QFontMetrics titleMetrics(title);
    const QColor titleColour = card.readable() ? Headline : Trouble;
    QString first = card.title;
    QString second;
    if (titleMetrics.horizontalAdvance(first) > textWidth) {
        const QStringList words = card.title.split(QLatin1Char(' '));
        int longest = INT_MAX;
        for (int at = 1; at < words.size(); ++at) {
            const QString a = QStringList(words.mid(0, at)).join(QLatin1Char(' '));
            const QString b = QStringList(words.mid(at)).join(QLatin1Char(' '));
            const int wider = qMax(titleMetrics.horizontalAdvance(a), titleMetrics.horizontalAdvance(b));
            if (wider < longest) {
                longest = wider;
                first = a;
                second = b;
            }
        }
    }
    if (second.isEmpty())
        y += titleMetrics.height() / 2; // one line, in the middle of the two
    line(title, titleColour, first);
    if (!second.isEmpty())
        line(title, titleColour, second);
    else
        y += titleMetrics.height() - titleMetrics.height() / 2;
    const QFont detail = detailFont();
    if (!card.readable()) {
        line(detail, Trouble, text.at(1));
        return;
    }
    line(detail, Detail, text.at(1));
    const QString mark = cardMark(index);
    line(detail,
         !card.roomToPlay ? Trouble
         : card.bestMs    ? BestColour
                          : Dim,
         mark.isEmpty() ? text.at(2) : tr("%1 %2", "a tick, then the best time").arg(mark, text.at(2)));
    line(detail, card.bestMs && card.par.ms && *card.bestMs < *card.par.ms ? BestColour : Dim, text.at(3));
}

QString WelcomeView::cardMark(int index) const
{
    if (index < 0 || index >= m_cards.size() || !m_cards[index].bestMs)
        return {};
    return tr("✓", "beside the best time of a level that is done");
}

QString WelcomeView::headingOf(int pack) const
{
    int levels = 0, done = 0;
    QString title;
    for (const LevelCard &card : m_cards)
        if (card.pack == pack) {
            title = card.packTitle;
            ++levels;
            done += card.bestMs ? 1 : 0;
        }
    return LevelCards::packHeading(title, done, levels);
}

QStringList WelcomeView::headings() const
{
    QStringList out;
    for (const Row &row : m_rows)
        if (row.startsPack)
            out << headingOf(m_cards[row.first].pack);
    return out;
}

QStringList WelcomeView::cardText(int index) const
{
    if (index < 0 || index >= m_cards.size())
        return {};
    const LevelCard &card = m_cards[index];
    if (!card.readable())
        return {card.title, cannotBeReadText(), LevelFile::reasonText(card.error), QString()};
    //: %1 is the player's best time on this level, such as 1:05.3.
    const QString state = !card.roomToPlay ? tooSmallText()
                          : card.bestMs    ? tr("Best %1").arg(formatPlayTime(*card.bestMs))
                                           : notCompletedText();
    const QString par =
        card.par.known && card.par.ms ? parText(*card.par.ms, card.bestMs && *card.bestMs < *card.par.ms) : QString();
    return {card.title, sizeText(card.size), state, par};
}

QString WelcomeView::parText(int parMs, bool beaten)
{
    //: On a level's card: its par time (the target time), %1 such as 0:42.0; "beaten" once the best time is below it.
    return beaten ? tr("par %1 · beaten").arg(formatPlayTime(parMs))
                  //: On a level's card: its par time (the target time), %1 such as 0:42.0.
                  : tr("par %1").arg(formatPlayTime(parMs));
}

QString WelcomeView::sizeText(int size)
{
    //: A level's size in cells: it is %1 by %1.
    return tr("%1 by %1 cells").arg(size);
}

QString WelcomeView::notCompletedText()
{
    return tr("Not completed yet");
}

QString WelcomeView::tooSmallText()
{
    return tr("Too small to play");
}

QString WelcomeView::cannotBeReadText()
{
    return tr("Cannot be read");
}
