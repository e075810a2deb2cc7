#pragma once

#include <QImage>
#include <QSize>
#include <QWidget>
#include <functional>

// Where the cell borders of a square view lie. A view `pixels` wide shows
// `units` cells across; cell x takes the pixels p with floor(p * units / pixels)
// == x, which is also how a mouse position becomes a cell, so a click always
// lands on the cell drawn under it.
struct CellEdges {
    int units = 0;
    int pixels = 0;
    // First pixel of cell i (i from 0 to units; edge(units) == pixels).
    int edge(int i) const { return units > 0 ? int((static_cast<long long>(i) * pixels + units - 1) / units) : 0; }
    // The position in cell units: p * units / pixels.
    double toUnits(double p) const { return pixels > 0 ? p * units / pixels : 0.0; }
};

// Paints the designer's flat picture of the maze into an image of
// `logical` x dpr device pixels: pixel (x, y) of `pb` fills cell (x, y)
// without smoothing, cells outside `pb` stay black, and green lines run along
// every cell border, the outer edges included (the right and bottom ones on
// the last pixel, since the border past the last cell lies outside the view).
QImage renderRoughView(const QImage &pb, int units, QSize logical, qreal dpr);

// The view VPB: shows the rendered picture and reports the mouse. The
// picture is made once per DrawRoughMaze (and again only when the size or
// the screen's pixel ratio changes), never per paint event.
class RoughView : public QWidget {
    Q_OBJECT
public:
    explicit RoughView(QWidget *parent = nullptr);

    void showMaze(const QImage &pb, int units);
    int units() const { return m_units; }
    CellEdges edgesX() const { return {m_units, width()}; }
    CellEdges edgesY() const { return {m_units, height()}; }
    // What the view shows, at device pixels.
    const QImage &rendered() const { return m_rendered; }

    std::function<void(QPointF)> onPress, onMove, onRelease;

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void renderIfStale();
    QImage m_pb;
    int m_units = 0;
    QImage m_rendered;
    bool m_stale = true;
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
// smoothing, inside a single plain border. The empty picture shows nothing.
class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget *parent = nullptr);
    void setPicture(const QImage &picture);
    const QImage &picture() const { return m_picture; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_picture;
    QImage m_scaled; // the picture at the inner size in device pixels
};
