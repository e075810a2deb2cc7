// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "designer/RoughRender.h"

#include <QImage>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

class QScrollBar;

// The view VPB. With zoom 0 it fits the whole maze into the largest square
// it holds, centred; at zoom n every cell is n x n pixels, the maze centred
// when it fits and scrolled with the scroll bars (or the wheel) when not. The
// picture is made once per DrawRoughMaze and again only when the zoom, the
// scroll position, the size or the screen's pixel ratio changes; a paint only
// copies it and draws the drag preview on top.
class RoughView : public QWidget {
    Q_OBJECT
public:
    explicit RoughView(QWidget *parent = nullptr);

    void showMaze(const QImage &pb, int units);
    // Draws the cells with the level's wall and floor pictures (CellPictures)
    // instead of their flat colours; two null pictures go back to the colours.
    void setCellPictures(const QImage &wall, const QImage &floor);
    bool picturesShown() const { return !m_pictures.isNull(); }
    int units() const { return m_units; }
    CellEdges edgesX() const { return m_ex; }
    CellEdges edgesY() const { return m_ey; }
    // What the view shows (without the drag preview), at device pixels; made
    // afresh first if the maze, zoom, scroll or size changed since.
    const QImage &rendered() const
    {
        renderIfStale();
        return m_rendered;
    }
    // The part of the view the maze is drawn in (the scroll bars excluded).
    QSize viewportSize() const { return m_viewport; }
    bool gridShown() const
    {
        return m_ex.cellPixels() >= (picturesShown() ? GridMinPicturedCellPixels : GridMinCellPixels);
    }

    // Pixels per cell; 0 fits the maze to the view.
    int zoom() const { return m_zoom; }
    // Sets the zoom keeping the maze point under `anchor` (view pixels) where
    // it is.
    void setZoom(int pixelsPerCell, QPointF anchor);
    void setZoom(int pixelsPerCell);
    // One step up or down the zoom levels from what is shown now.
    void zoomIn(QPointF anchor);
    void zoomOut(QPointF anchor);
    static int nextZoomLevel(double cellPixels, int direction);
    QScrollBar *horizontalBar() const { return m_hbar; }
    QScrollBar *verticalBar() const { return m_vbar; }
    // Children shown over the maze (the cursor) go under the scroll bars.
    void keepBarsOnTop();

    // The cells from the press cell to the cell under the mouse, both corners
    // included, whose outline a release would toggle; outlined over the view
    // as far as it lies on the maze. A null rectangle hides it.
    // Filled: every cell of it is marked (a filled rectangle).
    void setPreview(const QRect &cells, bool filled = false);
    QRect preview() const { return m_preview; }
    // A paste waiting for its place: the clip's cells drawn where they would
    // go, as they would look there, inside a red outline (as far as they lie
    // on the maze). Pixel (x, y) of `clip` is the colour of the clip's cell
    // (x, y), as on PB. preview() is the rectangle it covers; a null clip or
    // setPreview() takes it away.
    void setPastePreview(QPoint at, const QImage &clip);
    // The selected cells, outlined with a dashed line; a null rectangle hides it.
    void setSelection(const QRect &cells);
    QRect selection() const { return m_selection; }

    std::function<void(QPointF, Qt::MouseButton)> onPress, onRelease;
    std::function<void(QPointF)> onMove;
    // A key pressed while the view has the focus; true when it was used.
    std::function<bool(QKeyEvent *)> onKey;
    // The pointer left the view with no button held.
    std::function<void()> onLeave;
    // The cells moved on screen (zoom, scroll, size): overlays follow.
    std::function<void()> onViewChanged;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void relayout();
    void renderIfStale() const;
    void renderPasteIfStale() const;
    QRect previewBounds(const QRect &cells) const;
    // The view pixels of a rectangle of cells.
    QRectF cellPixels(const QRect &cells) const;

    QImage m_pb;
    int m_units = 0;
    int m_zoom = 0;
    CellEdges m_ex, m_ey;
    QSize m_viewport;
    QScrollBar *m_hbar = nullptr;
    QScrollBar *m_vbar = nullptr;
    bool m_relayingOut = false;
    QRect m_preview;
    bool m_previewFilled = false;
    QRect m_selection;
    mutable CellPictures m_pictures;
    mutable QImage m_rendered;
    mutable bool m_stale = true;
    // Each render of the view counts up, so the paste's picture knows when
    // it is behind the view (zoom, scroll, a new maze).
    mutable quint64 m_renders = 0;
    QImage m_pasteClip;
    // The view as it would be with the paste laid down, painted only where
    // the paste lies; made for the view's render m_pasteRenderedFor.
    static constexpr quint64 NeverRendered = ~quint64(0);
    mutable QImage m_pasteRendered;
    mutable quint64 m_pasteRenderedFor = NeverRendered;
};

// The cursor Box: a one-cell red outline over the view, transparent inside
// and to the mouse.
class CursorBox : public QWidget {
    Q_OBJECT
public:
    explicit CursorBox(QWidget *parent);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A picture control that stretches its picture to its own size without
// smoothing, inside a single plain border. The empty picture shows the
// placeholder text, if one is set.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QImage &picture, const QString &placeholder = QString());
    const QImage &picture() const { return m_picture; }
    const QString &placeholder() const { return m_placeholder; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QString m_placeholder;
    QImage m_scaled; // the picture at the inner size in device pixels
};
