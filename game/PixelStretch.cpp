// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PixelStretch.h"

#include <algorithm>
#include <cstring>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace {
// Blends two premultiplied ARGB pixels: a takes w/256, b the rest. Per
// channel that is (a*w + b*(256-w)) >> 8, at most 255*256, so the channels
// never carry into each other.
inline quint32 blend(quint32 a, quint32 b, int w)
{
    const quint32 iw = quint32(256 - w);
    const quint32 rb = (((a & 0x00ff00ffu) * quint32(w) + (b & 0x00ff00ffu) * iw) >> 8) & 0x00ff00ffu;
    const quint32 ag = ((((a >> 8) & 0x00ff00ffu) * quint32(w) + ((b >> 8) & 0x00ff00ffu) * iw)) & 0xff00ff00u;
    return rb | ag;
}

// dst[i] = blend(a[i], b[i], w) for a row; the same result as blend() to the
// bit, four pixels at a time where SSE2 is there (every x86-64).
void blendRow(quint32 *dst, const quint32 *a, const quint32 *b, int n, int w)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i wa = _mm_set1_epi16(short(w));
    const __m128i wb = _mm_set1_epi16(short(256 - w));
    const __m128i zero = _mm_setzero_si128();
    for (; i + 4 <= n; i += 4) {
        const __m128i pa = _mm_loadu_si128(reinterpret_cast<const __m128i *>(a + i));
        const __m128i pb = _mm_loadu_si128(reinterpret_cast<const __m128i *>(b + i));
        // 16 bits a channel: 255 * 256 still fits.
        const __m128i lo = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpacklo_epi8(pa, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpacklo_epi8(pb, zero), wb)),
                                          8);
        const __m128i hi = _mm_srli_epi16(_mm_add_epi16(_mm_mullo_epi16(_mm_unpackhi_epi8(pa, zero), wa),
                                                        _mm_mullo_epi16(_mm_unpackhi_epi8(pb, zero), wb)),
                                          8);
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), _mm_packus_epi16(lo, hi));
    }
#endif
    for (; i < n; ++i)
        dst[i] = blend(a[i], b[i], w);
}

// n copies of one pixel.
inline void fillRow(quint32 *dst, int n, quint32 value)
{
    int i = 0;
#if defined(__SSE2__)
    const __m128i v = _mm_set1_epi32(int(value));
    for (; i + 4 <= n; i += 4)
        _mm_storeu_si128(reinterpret_cast<__m128i *>(dst + i), v);
#endif
    for (; i < n; ++i)
        dst[i] = value;
}

constexpr int BlockW = 20; // the diff works on blocks of the source frame
constexpr int BlockH = 10;
} // namespace

std::vector<PixelStretch::Tap> PixelStretch::makeTaps(int source, int target)
{
    std::vector<Tap> taps(size_t(std::max(target, 0)));
    for (int o = 0; o < target; ++o) {
        // Output pixel o covers source interval [o*S/T, (o+1)*S/T); in units of
        // 1/T source pixel that is [o*S, (o+1)*S).
        const qint64 begin = qint64(o) * source;
        const qint64 end = begin + source;
        const int first = int(begin / target);
        const int last = int((end - 1) / target);
        if (first == last || source > target) {
            // Inside one source pixel; or shrinking, where the nearest pixel
            // will do for a window smaller than the frame.
            taps[size_t(o)] = {std::min(first, source - 1), 256};
        } else {
            const qint64 share = qint64(first + 1) * target - begin; // of `source` units
            taps[size_t(o)] = {first, int(share * 256 / source)};
        }
    }
    return taps;
}

void PixelStretch::setGeometry(QSize source, QSize target)
{
    m_source = source;
    m_target = target;
    m_columns = makeTaps(source.width(), target.width());
    m_rows = makeTaps(source.height(), target.height());
    // For each output column: where the run of whole copies of its source
    // pixel it starts or lies in ends.
    m_columnRunEnd.assign(m_columns.size(), 0);
    for (int x = int(m_columns.size()) - 1; x >= 0; --x) {
        const Tap t = m_columns[size_t(x)];
        const bool continues = x + 1 < int(m_columns.size()) && m_columns[size_t(x) + 1].weight == 256
                               && m_columns[size_t(x) + 1].index == t.index;
        m_columnRunEnd[size_t(x)] = continues ? m_columnRunEnd[size_t(x) + 1] : x + 1;
    }
    // Output rows that blend two source rows get a row of their own; the
    // rest are a source row scaled across, shared by the run of rows it
    // covers.
    m_seamOf.assign(m_rows.size(), -1);
    int seams = 0;
    for (size_t y = 0; y < m_rows.size(); ++y)
        if (m_rows[y].weight != 256)
            m_seamOf[y] = seams++;
    m_previous = QImage();
    m_across = QImage(target.width(), source.height(), QImage::Format_ARGB32_Premultiplied);
    m_across.fill(Qt::black);
    m_seams = QImage(target.width(), std::max(seams, 1), QImage::Format_ARGB32_Premultiplied);
    m_seams.fill(Qt::black);
}

const quint32 *PixelStretch::outputRow(int y) const
{
    const int seam = m_seamOf[size_t(y)];
    return reinterpret_cast<const quint32 *>(seam < 0 ? m_across.constScanLine(m_rows[size_t(y)].index)
                                                      : m_seams.constScanLine(seam));
}

void PixelStretch::copyTo(QImage &target, QPoint to, const QRect &outputRect) const
{
    const QRect r = outputRect & QRect(QPoint(0, 0), m_target);
    if (r.isEmpty() || m_across.isNull() || target.depth() != 32)
        return;
    Q_ASSERT(QRect(to, r.size()).intersected(target.rect()) == QRect(to, r.size()));
    const size_t bytes = size_t(r.width()) * sizeof(quint32);
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memcpy(target.scanLine(to.y() + y - r.top()) + size_t(to.x()) * sizeof(quint32), outputRow(y) + r.left(),
                    bytes);
}

QImage PixelStretch::output() const
{
    if (m_across.isNull())
        return {};
    QImage image(m_target, m_across.format());
    copyTo(image, QPoint(0, 0), image.rect());
    return image;
}

QRect PixelStretch::targetSpan(const QRect &r) const
{
    const auto span = [](int from, int to, int s, int t) {
        const int begin = int(qint64(from) * t / s);
        const int end = std::min(t, int((qint64(to) * t + s - 1) / s));
        return std::make_pair(begin, end);
    };
    const auto [x0, x1] = span(r.left(), r.right() + 1, m_source.width(), m_target.width());
    const auto [y0, y1] = span(r.top(), r.bottom() + 1, m_source.height(), m_target.height());
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect PixelStretch::rescale(const QImage &frame, const QRect &sourceRect)
{
    const QRect src = sourceRect & QRect(QPoint(0, 0), m_source);
    if (src.isEmpty() || m_across.isNull())
        return {};
    if (frame.format() != m_across.format() && frame.depth() == 32) { // RGB32 <-> premultiplied ARGB32
        m_across.reinterpretAsFormat(frame.format());
        m_seams.reinterpretAsFormat(frame.format());
    }
    // The output pixels touched by the rectangle, and every source pixel they
    // draw on: one more row and column may feed the seams at the edges.
    const QRect out = targetSpan(src);
    const int rowFrom = m_rows[size_t(out.top())].index;
    const int rowTo = std::min(m_source.height() - 1, m_rows[size_t(out.bottom())].index + 1);

    for (int y = rowFrom; y <= rowTo; ++y) {
        const auto *in = reinterpret_cast<const quint32 *>(frame.constScanLine(y));
        auto *across = reinterpret_cast<quint32 *>(m_across.scanLine(y));
        // Runs of whole pixels are filled, seams blended: a run is about
        // target/source pixels long (11 or 12 at 4K).
        for (int x = out.left(); x <= out.right();) {
            const Tap t = m_columns[size_t(x)];
            if (t.weight == 256) {
                const int end = std::min(m_columnRunEnd[size_t(x)], out.right() + 1);
                fillRow(across + x, end - x, in[t.index]);
                x = end;
            } else {
                across[x] = blend(in[t.index], in[t.index + 1], t.weight);
                ++x;
            }
        }
    }
    // Only the rows that blend two source rows are written here; the others
    // read the row scaled across.
    for (int y = out.top(); y <= out.bottom(); ++y) {
        const int seam = m_seamOf[size_t(y)];
        if (seam < 0)
            continue;
        const Tap t = m_rows[size_t(y)];
        const auto *a = reinterpret_cast<const quint32 *>(m_across.constScanLine(t.index)) + out.left();
        const auto *b = reinterpret_cast<const quint32 *>(m_across.constScanLine(t.index + 1)) + out.left();
        blendRow(reinterpret_cast<quint32 *>(m_seams.scanLine(seam)) + out.left(), a, b, out.width(), t.weight);
    }
    return out;
}

QRegion PixelStretch::update(const QImage &input)
{
    if (m_across.isNull() || input.isNull())
        return {};
    QImage frame = input.size() == m_source ? input : input.scaled(m_source);
    // An opaque frame gives an opaque output (blends of opaque pixels stay
    // opaque), which the screen takes as a plain copy.
    if (frame.format() != QImage::Format_RGB32 && frame.format() != QImage::Format_ARGB32_Premultiplied)
        frame = frame.convertToFormat(QImage::Format_ARGB32_Premultiplied);

    QRegion changed;
    if (m_previous.isNull() || m_previous.size() != frame.size() || m_previous.format() != frame.format()) {
        changed = rescale(frame, frame.rect());
    } else {
        // Only blocks that differ are rescaled: between two ticks most of the
        // frame (walls, floor) stays the same.
        for (int by = 0; by < m_source.height(); by += BlockH) {
            const int h = std::min(BlockH, m_source.height() - by);
            int runStart = -1;
            for (int bx = 0; bx <= m_source.width(); bx += BlockW) {
                bool differs = false;
                if (bx < m_source.width()) {
                    const int w = std::min(BlockW, m_source.width() - bx);
                    for (int y = by; y < by + h && !differs; ++y)
                        differs = std::memcmp(frame.constScanLine(y) + bx * 4, m_previous.constScanLine(y) + bx * 4,
                                              size_t(w) * 4)
                                  != 0;
                }
                if (differs && runStart < 0)
                    runStart = bx;
                if (!differs && runStart >= 0) {
                    changed += rescale(frame, QRect(runStart, by, bx - runStart, h));
                    runStart = -1;
                }
            }
        }
    }
    m_previous = frame;
    return changed;
}
