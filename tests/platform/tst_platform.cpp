// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/PixelStretch.h"
#include "platform/AppPaths.h"
#include "platform/Random.h"
#include "platform/RecordFile.h"
#include "platform/Surface.h"
#include "platform/testing/MemoryFileStore.h"

#include <QDir>
#include <QtTest>
#include <limits>
#include <random>

// Checks drawing, record files, random numbers, path joining and picture scaling by comparing
// exact results: pixels, bytes and region contents. Pictures are built in memory and files live in
// a MemoryFileStore, so no test reads a picture or record from disk. The file store, the random
// source and the program's folder are installed through free functions, and the tests that set
// them put the default back at their end, since the next test runs in the same process. The
// scaling tests go from loose properties (even blocks, few blends) to a pixel-by-pixel comparison
// with a slow reference, then to partial updates against a full rescale.
class TestPlatform : public QObject {
    Q_OBJECT

    static QImage sprite(QColor colour, bool hole)
    {
        // The hole is the middle 16x16 block, columns and rows 8 to 23. A test pixel at sprite
        // position (12, 12) or (15, 15) therefore falls in it, and one at (2, 2) does not.
        QImage img(32, 32, QImage::Format_ARGB32_Premultiplied);
        img.fill(colour);
        if (hole)
            for (int x = 8; x < 24; ++x)
                for (int y = 8; y < 24; ++y)
                    img.setPixelColor(x, y, Qt::transparent);
        return img;
    }

private slots:
    void surfaceClearsBackToItsBackground()
    {
        Surface pb(300, 130);
        QCOMPARE(pb.pixel(0, 0), QColor(Qt::black));
        // The sprite covers 10 to 41 both ways, so (20, 20) was green before the clear and its
        // black proves the wipe.
        pb.drawPicture(sprite(Qt::green, false), 10, 10);
        pb.clear();
        QCOMPARE(pb.pixel(20, 20), QColor(Qt::black));

        pb.drawPicture(sprite(Qt::blue, false), 0, 0);
        // From here on clear() goes back to this picture instead of plain black, so the red sprite
        // drawn next vanishes and the blue one beneath stays.
        pb.keepAsBackground();
        pb.drawPicture(sprite(Qt::red, false), 0, 0);
        pb.clear();
        QCOMPARE(pb.pixel(5, 5), QColor(Qt::blue));
        pb.resize(40, 40); // a new size forgets the old background
        QCOMPARE(pb.pixel(5, 5), QColor(Qt::black));

        // A see-through background keeps its alpha, on a fresh surface and
        // on one switched over, and a sprite's hole shows it.
        pb.drawPicture(sprite(Qt::blue, false), 0, 0);
        pb.keepAsBackground();
        pb.setBackgroundColor(Qt::transparent);
        QCOMPARE(pb.pixel(5, 5), QColor(Qt::blue)); // what was drawn stays
        // The resize drops the kept blue picture and fills with the background colour now set, the
        // transparent one. Without it the hole would show blue.
        pb.resize(40, 40);
        pb.drawPicture(sprite(Qt::red, true), 0, 0);
        QCOMPARE(pb.pixel(12, 12).alpha(), 0);
        QCOMPARE(pb.pixel(2, 2), QColor(Qt::red));
        Surface clear(10, 10, Qt::transparent);
        QCOMPARE(clear.pixel(3, 3).alpha(), 0);
    }

    void surfaceDrawsUnscaledWithTransparencyAndClips()
    {
        Surface pb(300, 130);
        pb.drawPicture(sprite(Qt::red, false), 100, 50);
        pb.drawPicture(sprite(Qt::yellow, true), 100, 50);
        QCOMPARE(pb.pixel(100, 50), QColor(Qt::yellow));
        QCOMPARE(pb.pixel(115, 65), QColor(Qt::red)); // seen through the hole
        QCOMPARE(pb.pixel(131, 50), QColor(Qt::yellow));
        QCOMPARE(pb.pixel(132, 50), QColor(Qt::black)); // 32 px wide, not scaled
        // Hangs over the left and bottom edges: columns -20 to 11 and rows 110 to 141 are asked
        // for, of which 0 to 11 and 110 to 129 exist. Pixel (0, 129) is the corner of what is
        // left.
        pb.drawPicture(sprite(Qt::white, false), -20, 110);
        QCOMPARE(pb.pixel(0, 129), QColor(Qt::white));
        // Column 300 is one past the last; reading there gives an invalid colour rather than a
        // wrapped or clamped pixel.
        QVERIFY(!pb.pixel(300, 0).isValid());
        {
            // The inner braces end the batch before the pixel is read, so the check sees the
            // surface after the batch is closed.
            Surface::Batch batch(pb);
            pb.drawPicture(sprite(Qt::cyan, false), 200, 0);
        }
        QCOMPARE(pb.pixel(231, 31), QColor(Qt::cyan));
    }

    void surfaceRectangleCoversBothCornersInEitherOrder_data()
    {
        QTest::addColumn<QPoint>("a");
        QTest::addColumn<QPoint>("b");
        // Both corners count, so columns 3 to 10 make 8 pixels. The 3x3 row also gives 8, not 9,
        // because the middle stays unpainted. Clipping leaves columns 17 to 19 in one row and 0 to
        // 2 in the other, 3 each.
        QTest::addColumn<int>("count"); // red pixels
        QTest::newRow("one cell") << QPoint(3, 3) << QPoint(3, 3) << 1;
        QTest::newRow("row, left to right") << QPoint(3, 3) << QPoint(10, 3) << 8;
        QTest::newRow("row, right to left") << QPoint(10, 3) << QPoint(3, 3) << 8;
        QTest::newRow("column") << QPoint(5, 9) << QPoint(5, 2) << 8;
        QTest::newRow("3x3 outline") << QPoint(2, 2) << QPoint(4, 4) << 8;
        QTest::newRow("clipped at the right edge") << QPoint(17, 1) << QPoint(300, 1) << 3;
        QTest::newRow("from outside at the left") << QPoint(-5, 0) << QPoint(2, 0) << 3;
    }
    void surfaceRectangleCoversBothCornersInEitherOrder()
    {
        QFETCH(QPoint, a);
        QFETCH(QPoint, b);
        Surface pb(20, 20);
        pb.drawRect(a.x(), a.y(), b.x(), b.y(), Qt::red);
        int red = 0;
        // Scans the whole surface and adds 1 for each red pixel, so a stray pixel anywhere spoils
        // the count as surely as a missing one.
        for (int x = 0; x < 20; ++x)
            for (int y = 0; y < 20; ++y)
                red += pb.pixel(x, y) == QColor(Qt::red);
        QTEST(red, "count");
        // The row that starts at x = -5 has no pixel at its first corner to look at.
        if (a.x() >= 0 && a.x() < 20)
            QCOMPARE(pb.pixel(a.x(), a.y()), QColor(Qt::red));
    }

    void recordFileNeverShortensAndWritesOnlyOnClose()
    {
        MemoryFileStore store;
        setFileStore(&store);
        store.files["/a.bin"] = QByteArray("abcdefgh");
        // Records are single bytes numbered from 1: record 3 of "abcdefgh" is 'c', and 0 is as
        // much out of range as 5 is with four records asked for.
        auto file = RecordFile::openForUpdate("/a.bin", 4);
        QVERIFY(file);
        QCOMPARE(file->size(), qsizetype(4)); // only the records it may write are read
        QCOMPARE(file->read(3), std::optional<std::uint8_t>('c'));
        QVERIFY(!file->read(5));
        QVERIFY(!file->read(0));
        QVERIFY(file->write(2, 'X'));
        QVERIFY(!file->write(5, 'Y'));                           // past the records asked for
        QCOMPARE(store.files["/a.bin"], QByteArray("abcdefgh")); // nothing yet
        // Closing joins the changed records to the bytes behind them. Writing back just the four
        // records held here would cut "efgh" off the file.
        QVERIFY(file->close());
        QCOMPARE(store.files["/a.bin"], QByteArray("aXcdefgh"));

        // A missing file is no error when opening for update; it starts out empty and is created
        // by the close.
        auto fresh = RecordFile::openForUpdate("/new.bin", 3);
        QVERIFY(fresh);
        fresh->write(3, 'z'); // records 1 and 2 come into being as zero bytes
        QVERIFY(fresh->close());
        QCOMPARE(store.files["/new.bin"], QByteArray("\0\0z", 3));

        FileError error = FileError::None;
        QVERIFY(!RecordFile::openExisting("/missing.bin", 3, &error));
        QCOMPARE(error, FileError::NoSuchFile);
        const auto head = RecordFile::openExisting("/a.bin", 3);
        QVERIFY(head);
        QCOMPARE(head->bytes(), QByteArray("aXc"));

        // With the store refusing, write() still succeeds because it changes just the records in
        // memory; the failure comes out at close(). The error variable still holds NoSuchFile from
        // above, so the comparison also shows that close() sets it.
        store.failWrites = true;
        store.failWith = FileError::NoWritePermission;
        auto refused = RecordFile::openForUpdate("/a.bin", 1);
        QVERIFY(refused && refused->write(1, 'Q'));
        QVERIFY(!refused->close(&error));
        QCOMPARE(error, FileError::NoWritePermission);
        QCOMPARE(store.files["/a.bin"], QByteArray("aXcdefgh"));
        setFileStore(nullptr);
    }

    void randomStaysBelowItsRange()
    {
        // The ends and the middle of the range: 0 gives 0, 0.5 gives 90 of 180, and the largest
        // float below 1 must give 179 and 254, never the range itself. Each call takes one value,
        // so four calls use up the script.
        ScriptedRandom script{0.0f, 0.5f, std::nextafter(1.0f, 0.0f), std::nextafter(1.0f, 0.0f)};
        setRandomSource(&script);
        QCOMPARE(RndBelow(180), 0);
        QCOMPARE(RndBelow(180), 90);
        QCOMPARE(RndBelow(180), 179);
        QCOMPARE(RndBelow(255), 254);
        QVERIFY(script.exhausted());
        setRandomSource(nullptr);

        ClockSeededRandom seeded(42);
        for (int i = 0; i < 10000; ++i) {
            const float r = seeded.next();
            QVERIFY(r >= 0.0f && r < 1.0f);
        }
    }

    void appPathsUseTheSystemSeparator()
    {
        // The folder ends in a separator and the path begins with one, yet the joined path must
        // hold a single one between them.
        setAppDir(QStringLiteral("/opt/murk/"));
        const QString p = appPath(QStringLiteral("\\Resources\\Pictures\\Walls\\3.ico"));
        QCOMPARE(QDir::fromNativeSeparators(p), QStringLiteral("/opt/murk/Resources/Pictures/Walls/3.ico"));
        QVERIFY(!p.contains(QDir::separator() == QLatin1Char('/') ? QLatin1Char('\\') : QLatin1Char('/')));
        setAppDir(QString());
    }

    // Each source pixel must become a solid block of whole output pixels, the
    // blocks may differ in size by at most one pixel, and only the one-pixel
    // seams between blocks may be blends.
    void stretchIsCrispAndEven_data()
    {
        // The widths give 3, 5.76 and about 3.07 output pixels per source pixel, so one whole
        // factor and two that need seams.
        QTest::addColumn<QSize>("target");
        QTest::newRow("whole factor") << QSize(900, 390);
        QTest::newRow("1920x1080 screen") << QSize(1728, 972);
        QTest::newRow("1024x768 screen") << QSize(922, 691);
    }
    void stretchIsCrispAndEven()
    {
        QFETCH(QSize, target);
        QImage stripes(300, 130, QImage::Format_ARGB32_Premultiplied);
        // Stripes one pixel wide make every border between source columns a full black to white
        // step, so each block and each seam shows up in a single output row.
        for (int x = 0; x < 300; ++x)
            for (int y = 0; y < 130; ++y)
                stripes.setPixelColor(x, y, x % 2 ? Qt::white : Qt::black);
        PixelStretch stretch;
        stretch.setGeometry(stripes.size(), target);
        stretch.update(stripes);
        const QImage &out = stretch.output();
        QCOMPARE(out.size(), target);
        int run = 0, shortest = INT_MAX, longest = 0, blends = 0;
        QRgb previous = out.pixel(0, target.height() / 2);
        for (int x = 0; x < target.width(); ++x) {
            const QRgb p = out.pixel(x, target.height() / 2);
            // With a black and white source, any other value must be a mixture of two neighbours.
            const bool pure = p == qRgb(0, 0, 0) || p == qRgb(255, 255, 255);
            if (!pure) {
                ++blends;
                QVERIFY2(x > 0 && x + 1 < target.width(), "a blend at the outer edge");
            }
            if (p == previous && pure) {
                ++run;
            } else {
                // A run that began at the left edge has x equal to run here and is left out; the
                // last run never reaches this branch, as the loop ends first. At 5.76 pixels per
                // column the runs measured are 4 or 5 long.
                if (run > 0 && x > run + 2) { // skip the first, edge-cut run
                    shortest = std::min(shortest, run);
                    longest = std::max(longest, run);
                }
                // A pure pixel opens a new run of one. A blend opens none, and the zero keeps the
                // next pure pixel from recording an empty run.
                run = pure ? 1 : 0;
            }
            previous = p;
        }
        QVERIFY2(longest - shortest <= 1, qPrintable(QStringLiteral("%1..%2").arg(shortest).arg(longest)));
        if (target.width() % 300 == 0)
            QCOMPARE(blends, 0);
        else
            QVERIFY(blends < 300); // at most one seam pixel per source column
    }

    // Every output pixel against the plain definition: across, then down, each
    // output pixel takes the one or two source pixels it covers by their share
    // of it in 1/256 (the nearest one when shrinking). Odd widths reach the
    // vector code's tails, whole factors its pure runs, and a second frame
    // with scattered changes the partial rescale.
    void stretchMatchesThePlainDefinitionAtEveryPixel_data()
    {
        QTest::addColumn<QSize>("target");
        QTest::addColumn<bool>("opaque"); // an RGB32 frame, as the game's surface gives
        QTest::newRow("1080p view") << QSize(1728, 972) << false;
        QTest::newRow("4K view") << QSize(3456, 1944) << false;
        QTest::newRow("4K view, opaque") << QSize(3456, 1944) << true;
        QTest::newRow("whole factor") << QSize(900, 390) << false;
        QTest::newRow("one more pixel") << QSize(301, 131) << false;
        QTest::newRow("odd") << QSize(1003, 257) << false;
        QTest::newRow("odd, opaque") << QSize(1003, 257) << true;
        QTest::newRow("shrunk") << QSize(151, 67) << false;
    }
    void stretchMatchesThePlainDefinitionAtEveryPixel()
    {
        QFETCH(QSize, target);
        QFETCH(bool, opaque);
        const QSize source(300, 130);
        const QImage::Format format = opaque ? QImage::Format_RGB32 : QImage::Format_ARGB32_Premultiplied;
        // Works in units of 1/t source pixel, where output pixel o covers begin to begin + s. For
        // 300 to 1728 and o = 5, begin is 1500, so it straddles source pixels 0 and 1, and the
        // first gets (1728 - 1500) * 256 / 300 = 194 of 256. A weight of 256 means one source
        // pixel alone, and callers must then not read its neighbour, which may lie past the edge.
        const auto share = [](int o, int s, int t) { // {first source pixel, its weight}
            const qint64 begin = qint64(o) * s;
            const int first = int(begin / t), last = int((begin + s - 1) / t);
            if (first == last || s > t)
                return std::make_pair(std::min(first, s - 1), 256);
            return std::make_pair(first, int((qint64(first + 1) * t - begin) * 256 / s));
        };
        // Mixes the four channels separately, alpha included, and rounds down: 255 and 0 at weight
        // 194 give 193. This suits premultiplied pixels, whose colours may be averaged directly.
        const auto mix = [](QRgb a, QRgb b, int w) {
            const auto c = [&](int shift) {
                return ((((a >> shift) & 255) * w + ((b >> shift) & 255) * (256 - w)) >> 8) << shift;
            };
            return QRgb(c(0) | c(8) | c(16) | c(24));
        };
        // The order of the two passes matters: each rounds down, so going down first could differ
        // by a step in some pixels and fail the exact comparison.
        const auto expected = [&](const QImage &frame) {
            QImage across(target.width(), source.height(), format);
            for (int y = 0; y < source.height(); ++y)
                for (int x = 0; x < target.width(); ++x) {
                    const auto [i, w] = share(x, source.width(), target.width());
                    const QRgb *row = reinterpret_cast<const QRgb *>(frame.constScanLine(y));
                    across.setPixel(x, y, w == 256 ? row[i] : mix(row[i], row[i + 1], w));
                }
            QImage out(target, format);
            for (int y = 0; y < target.height(); ++y) {
                const auto [i, w] = share(y, source.height(), target.height());
                for (int x = 0; x < target.width(); ++x)
                    out.setPixel(x, y,
                                 w == 256 ? across.pixel(x, i) : mix(across.pixel(x, i), across.pixel(x, i + 1), w));
            }
            return out;
        };
        QImage frame(source, format);
        // A fixed seed gives the same frame and the same changes on each run, so a failure can be
        // repeated.
        std::mt19937 engine(7);
        const auto below = [&](int n) { return int(engine() % unsigned(n)); };
        for (int y = 0; y < source.height(); ++y)
            for (int x = 0; x < source.width(); ++x) {
                // About a quarter of the pixels get a random alpha unless the frame is opaque.
                // They are premultiplied before storing, as the ARGB format expects.
                const int alpha = below(4) == 0 && !opaque ? below(256) : 255;
                frame.setPixel(x, y, qPremultiply(qRgba(below(256), below(256), below(256), alpha)));
            }
        PixelStretch stretch;
        stretch.setGeometry(source, target);
        stretch.update(frame);
        QCOMPARE(stretch.output().format(), format); // RGB32 reaches the screen as a plain copy
        QCOMPARE(stretch.output(), expected(frame));

        // These go to the same stretcher, which already holds the first frame's output, so stale
        // pixels around a change would show in the second comparison.
        for (int k = 0; k < 40; ++k)
            frame.setPixel(below(source.width()), below(source.height()), qRgb(255, below(256), 0));
        QVERIFY(!stretch.update(frame).isEmpty());
        QCOMPARE(stretch.output(), expected(frame));
    }

    void stretchUpdatesOnlyWhatChangedAndMatchesAFullRescale()
    {
        QImage frame(300, 130, QImage::Format_ARGB32_Premultiplied);
        frame.fill(Qt::darkGreen);
        PixelStretch partial;
        partial.setGeometry(frame.size(), QSize(1728, 972));
        partial.update(frame);
        QImage next = frame;
        next.setPixelColor(150, 60, Qt::red);
        next.setPixelColor(10, 120, Qt::yellow);
        const QRegion changed = partial.update(next);
        QVERIFY(!changed.isEmpty());
        QVERIFY(changed.boundingRect().width() < 1728);
        // Source pixel (150, 60) begins at about (864, 448.6) in the output; two pixels further
        // in, at (866, 450), lies inside its block and clear of the seam.
        QVERIFY(changed.contains(QPoint(150 * 1728 / 300 + 2, 60 * 972 / 130 + 2)));
        QVERIFY(partial.update(next).isEmpty()); // same frame again: nothing to do

        // A new stretcher has no earlier frame to compare with, so it scales everything and serves
        // as the measure for the partial result.
        PixelStretch full;
        full.setGeometry(frame.size(), QSize(1728, 972));
        full.update(next);
        QCOMPARE(partial.output(), full.output());
    }
};

// No window system is needed: QImage and QColor work under the plain QCoreApplication this main
// function creates.
QTEST_GUILESS_MAIN(TestPlatform)
#include "tst_platform.moc"
