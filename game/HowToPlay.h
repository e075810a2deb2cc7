// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QWidget>

class QLabel;
struct Sprites;

// "How to play", over the whole game window: the goal, turning then walking,
// what a ghost sees, its four moods with the game's own pictures, what a
// catch does, and the keys. The game window shows it by itself on the first
// start and from Help > How to Play; Enter, Escape or a click closes it.
class HowToPlay : public QWidget {
    Q_OBJECT
public:
    explicit HowToPlay(QWidget *parent);

    // Covers the parent, with the panel in the middle of `view` (in the
    // parent's coordinates), the ghosts drawn from `sprites` as they face
    // the player (down).
    void showOver(const QRect &view, const Sprites &sprites);
    // After the parent's size changed: the panel fitted to the view again,
    // its text as large as fits (never below a readable size).
    void fitTo(const QRect &view);
    // Hides it and says so (dismissed).
    void dismiss();

    QWidget *panel() const { return m_panel; }
    // Every text it shows, from the top down (tests).
    QStringList texts() const;
    // The ghost picture shown beside each mood, normal, alert, angry and
    // confused, as the game loaded it.
    const QList<QImage> &moodPictures() const { return m_moodPictures; }

signals:
    void dismissed();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QLabel *addLabel(const QString &text, int role);
    void applySizes(int unit);

    QWidget *m_panel = nullptr;
    QList<QLabel *> m_labels; // in reading order
    QList<int> m_roles;       // each label's kind of text, for its font
    QList<QLabel *> m_moodIcons;
    QList<QImage> m_moodPictures;
};
