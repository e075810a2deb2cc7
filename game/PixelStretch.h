// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QRect>
#include <QRegion>
#include <QSize>
#include <vector>

// Scales a small pixel-art frame up to an exact size, independently in width
// and height, without blur and without uneven pixel columns.
//
// Each output pixel takes the source pixels it covers in proportion to their
// share of its area. That is what scaling up by a whole factor without
// smoothing, then down smoothly to the exact size, converges to: every source
// pixel becomes a solid block, and only the one-pixel seam between two blocks
// is a blend where the scale is not whole. The work is done in two passes
// (rows across, then columns down), and only for the parts of the frame that
// changed since the last one.
class PixelStretch {
public:
    // The size of the frames to come and of the output. Drops the cache.
    void setGeometry(QSize source, QSize target);
    QSize sourceSize() const { return m_source; }
    QSize targetSize() const { return m_target; }

    // Takes a new frame (of sourceSize(); RGB32 stays RGB32, anything else is
    // taken as premultiplied ARGB) and rescales the parts that differ from the
    // previous one; the output has the frame's format. Returns the changed part of the
    // output, in output pixels.
    QRegion update(const QImage &frame);
    // Rescales a source rectangle unconditionally; returns the output rectangle.
    QRect rescale(const QImage &frame, const QRect &sourceRect);

    // The output is kept as the frame's rows scaled across, plus the few rows
    // that blend two of them: at 4K that is 4 MB instead of 27, and a frame
    // reaches the screen in one copy (copyTo) rather than two.
    //
    // Copies a rectangle of the output into `target` (32 bits a pixel, the
    // frame's kind) with its top-left corner at `to`, which must fit.
    void copyTo(QImage &target, QPoint to, const QRect &outputRect) const;
    // The whole output as one picture (tests, screenshots); null before the
    // first setGeometry(), black before the first frame.
    QImage output() const;
    QImage::Format outputFormat() const { return m_across.format(); }

private:
    // For one output pixel along an axis: the first source pixel it covers and
    // that pixel's share in 1/256 (256: the output pixel lies inside it).
    struct Tap {
        int index;
        int weight;
    };
    static std::vector<Tap> makeTaps(int source, int target);
    QRect targetSpan(const QRect &sourceRect) const;
    const quint32 *outputRow(int y) const;

    QSize m_source;
    QSize m_target;
    std::vector<Tap> m_columns;
    std::vector<Tap> m_rows;
    std::vector<int> m_columnRunEnd; // one past the run of equal whole taps
    QImage m_previous;
    QImage m_across;           // source rows scaled across: source height x target width
    QImage m_seams;            // the output rows that blend two rows of m_across
    std::vector<int> m_seamOf; // for each output row: its row in m_seams, or -1
};
