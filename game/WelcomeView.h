// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/LevelCards.h"

#include <QWidget>
#include <vector>

class QScrollBar;

// The welcome screen: the levels as cards, each with its maze seen from
// above, its name, its size and the player's best time (ticked once the
// level is done), over the game window's view while no level is in play.
// The cards stand pack by pack (LevelCard::pack), each pack's rows under a
// heading line with its title and how many of its levels are done. One card
// is the current one (framed); the arrow keys, Home, End and Page Up and
// Down move it across the packs, Enter or a click on a card picks it. Rows
// that do not fit scroll (wheel, scroll bar, or the keys moving the current
// card out of view); the top row in view always shows its pack's heading.
//
// It paints only when something changed: no timer of its own.
class WelcomeView : public QWidget {
    Q_OBJECT
public:
    explicit WelcomeView(QWidget *parent = nullptr);

    // Shows these cards. The current card stays on the same file when it is
    // still listed, else it is the one named `prefer`, else the first.
    void setCards(QList<LevelCard> cards, const QString &prefer = {});
    const QList<LevelCard> &cards() const { return m_cards; }
    // The current card's index, -1 when there are no cards.
    int currentIndex() const { return m_current; }
    void setCurrentIndex(int index);

    // A key of the game window, as Qt names it: the arrows, Home, End,
    // Page Up and Page Down move the current card; Enter starts it. (The
    // window hands the player's walking keys on as the arrows.) True when the key was one of these, whether or not it
    // did anything (a card that cannot be read does not start).
    bool keyPressed(int qtKey);

    // What a card says, from the top: the level's name, its size, its best
    // time (or that it is not completed yet, or too small to play), and its
    // par once known ("par 0:42.0", "par 0:42.0 · beaten" when the best is
    // below it; empty before, and for a level without one); for a file that
    // cannot be read, that it cannot and why.
    QStringList cardText(int index) const;
    // What stands beside a card's best time: a tick once the level is done
    // (it has a best time), else nothing.
    QString cardMark(int index) const;
    // Each pack's heading line, in the order the packs stand: its title and
    // how many of its cards' levels are done.
    QStringList headings() const;
    // Where a card stands in the widget now; empty when it is scrolled out
    // of view.
    QRect cardRect(int index) const;
    int columns() const { return m_columns; }
    // Rows of cards that fit at once, and the first one in view. A pack's
    // cards start a row of their own.
    int rowsInView() const { return m_rowsInView; }
    int firstRow() const { return m_firstRow; }
    QScrollBar *scrollBar() const { return m_scroll; }

signals:
    // A readable card was picked: its level file.
    void levelChosen(const QString &path);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    bool event(QEvent *event) override;

private:
    // Card size, columns and rows from the widget's size and the count of
    // cards; the scroll bar shows when the rows do not all fit.
    void layOutCards();
    // The rows of cards for the current columns: each pack's cards in rows
    // of at most m_columns.
    void splitIntoRows();
    int rowOf(int index) const;
    // Where a row in view starts below m_grid's top (its heading band
    // included); -1 for a row out of view.
    int rowTop(int row) const;
    bool headedInView(int row) const;
    // The card of `row` in the column of the current card (the row's last
    // when it is shorter).
    int cardInRow(int row) const;
    QString headingOf(int pack) const;
    void scrollToRow(int row);
    void ensureCurrentInView();
    int cardAt(const QPoint &pos) const;
    void pick(int index);
    void paintCard(QPainter &painter, int index, const QRect &rect);
    QFont titleFont() const;
    QFont detailFont() const;
    QFont headingFont() const;
    static QString sizeText(int size);
    static QString parText(int parMs, bool beaten);
    static QString notCompletedText();
    static QString tooSmallText();
    static QString cannotBeReadText();

    struct Row {
        int first = 0; // the index of its first card
        int count = 0;
        bool startsPack = false;
    };

    QList<LevelCard> m_cards;
    std::vector<Row> m_rows;
    std::vector<int> m_rowOfCard;
    int m_current = -1;
    int m_hovered = -1;
    int m_pressed = -1;
    int m_wheelRemainder = 0; // eighths of a degree not yet scrolled
    QScrollBar *m_scroll = nullptr;

    // Layout, in logical pixels.
    int m_unit = 12; // the base text size
    int m_columns = 1;
    int m_rowsInView = 1;
    int m_firstRow = 0;
    QRect m_grid; // where the rows of cards stand
    QSize m_card; // one card
    int m_gap = 6;
    int m_band = 12;  // a pack heading's line above its first row
    int m_thumb = 64; // the side of a card's map square
};
