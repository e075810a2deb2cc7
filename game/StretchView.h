// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "game/PixelStretch.h"

#include <QFrame>
#include <QImage>

// A picture control that shows its picture stretched to its own size,
// independently in width and height, crisply (see PixelStretch), at the
// screen's device pixel ratio. Without a picture it shows black.
class StretchView : public QFrame {
    Q_OBJECT
public:
    explicit StretchView(QWidget *parent = nullptr, bool border = true);
    void setImage(const QImage &image);
    const QImage &image() const { return m_image; }
    // A line shown, dimly, while there is no picture.
    void setEmptyHint(const QString &hint);
    // Lines shown above the hint while there is no picture, brighter and
    // larger, the first line largest (a level's result); empty: none.
    void setEmptyNote(const QString &note);
    const QString &emptyNote() const { return m_note; }
    // A line above the note, shown only with it (the completed level's
    // name); empty: none.
    void setEmptyTitle(const QString &title);
    const QString &emptyTitle() const { return m_title; }
    const QString &emptyHint() const { return m_hint; }
    // What the widget shows, at device pixels (tests, screenshots).
    QImage scaled() const { return m_stretch.output(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refit();
    QImage m_image;
    void paintEmpty(QPainter &painter, const QRect &area);
    void paintBorder(QPainter &painter);
    void paintStretch(QPainter &painter, const QRect &logical);
    QString m_hint;
    QString m_note;
    QString m_title;
    PixelStretch m_stretch;
};
