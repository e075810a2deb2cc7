// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/NumberReading.h"

#include <QtTest>
#include <cmath>

// The size box of the new-level dialog: how a text reads as a number and
// which sizes are taken.
class TestNumberReading : public QObject {
    Q_OBJECT
private slots:
    void sizes_data()
    {
        QTest::addColumn<QString>("text");
        // The number read; NaN when it is too large to hold.
        QTest::addColumn<double>("read");
        // The size taken, or 0 when the text is refused.
        QTest::addColumn<int>("size");
        // NaN is unequal even to itself, so sizes() looks for this mark with std::isnan and not by
        // comparing.
        const double tooLarge = std::nan("");

        QTest::newRow("20") << "20" << 20.0 << 20;
        // Both ends of the range, 10 and 200, are accepted.
        QTest::newRow("lowest 10") << "10" << 10.0 << 10;
        QTest::newRow("highest 200") << "200" << 200.0 << 200;
        QTest::newRow("9 too small") << "9" << 9.0 << 0;
        QTest::newRow("201 too large") << "201" << 201.0 << 0;
        QTest::newRow("0") << "0" << 0.0 << 0;
        QTest::newRow("-5") << "-5" << -5.0 << 0;
        QTest::newRow("no number") << "abc" << 0.0 << 0;
        QTest::newRow("empty") << "" << 0.0 << 0;
        QTest::newRow("fraction down") << "15.9" << 15.9 << 15;
        // The fraction is dropped before the range is checked: 200.5 becomes 200 and passes, while
        // 9.99 becomes 9 and is refused.
        QTest::newRow("200.5 is 200") << "200.5" << 200.5 << 200;
        QTest::newRow("9.99 is 9") << "9.99" << 9.99 << 0;
        QTest::newRow("stops at letters") << "12abc" << 12.0 << 12;
        QTest::newRow("exponent E") << "1e2" << 100.0 << 100;
        QTest::newRow("exponent D") << "1D2" << 100.0 << 100;
        // Reads well as 250 and is refused just for being above 200.
        QTest::newRow("exponent with sign") << "2500e-1" << 250.0 << 0;
        QTest::newRow("fraction with exponent") << ".5e2" << 50.0 << 50;
        QTest::newRow("bare exponent letter") << "20e" << 20.0 << 20;
        // Hex 14 is 16 + 4 = 20, and c8 below is 12 * 16 + 8 = 200.
        QTest::newRow("hex") << "&H14" << 20.0 << 20;
        QTest::newRow("hex lower case") << "&hc8" << 200.0 << 200;
        QTest::newRow("octal") << "&O24" << 20.0 << 20;
        // 8 is no octal digit, so reading ends after 24, which is 2 * 8 + 4 = 20.
        QTest::newRow("octal stops at 8") << "&O248" << 20.0 << 20;
        QTest::newRow("hex past 32 bits") << "&H1FFFFFFFF" << tooLarge << 0;
        QTest::newRow("blank between digits") << "1 5" << 15.0 << 15;
        QTest::newRow("tab and line feed between digits") << "2\t0\n0" << 200.0 << 200;
        QTest::newRow("blanks around") << "  20  " << 20.0 << 20;
        QTest::newRow("blank inside hex prefix") << "& H 14" << 20.0 << 20;
        QTest::newRow("plus sign") << "+30" << 30.0 << 30;
        QTest::newRow("second point stops") << "12.5.7" << 12.5 << 12;
        // A comma is not a decimal point: the text reads as 1, which is below 10.
        QTest::newRow("comma stops") << "1,5" << 1.0 << 0;
        QTest::newRow("minus a half is -1") << "-0.5" << -0.5 << 0;
        QTest::newRow("huge exponent") << "1e999" << tooLarge << 0;
        QTest::newRow("huge digits") << QString(400, QLatin1Char('9')) << tooLarge << 0;
        // Too small a number reads as 0, unlike too large a one, which gives no number.
        QTest::newRow("tiny is 0") << "1e-999" << 0.0 << 0;
        // This fits a double, so the reading succeeds, but it is far beyond an int and the size is
        // refused.
        QTest::newRow("finite but far too large") << "1e300" << 1e300 << 0;
        QTest::newRow("ampersand alone") << "&" << 0.0 << 0;
        QTest::newRow("unknown prefix") << "&Z20" << 0.0 << 0;
    }
    void sizes()
    {
        QFETCH(QString, text);
        QFETCH(double, read);
        QFETCH(int, size);

        // An empty optional means too large to hold; text without a number, such as "abc", gives 0
        // instead.
        const std::optional<double> got = readLeadingNumber(text);
        if (std::isnan(read)) {
            QVERIFY2(!got, qPrintable(QStringLiteral("read %1").arg(got.value_or(0))));
        } else {
            QVERIFY(got.has_value());
            QCOMPARE(*got, read);
        }
        const std::optional<int> taken = acceptedMazeSize(text);
        // 0 can stand for "refused" because no size below 10 is taken. In the other branch -1
        // matches no expected size, so a wrong refusal shows as a mismatch.
        if (size == 0)
            QVERIFY2(!taken, qPrintable(QStringLiteral("took %1").arg(taken.value_or(0))));
        else
            QCOMPARE(taken.value_or(-1), size);
    }
};

// No application object is created, as the two functions under test only take a string.
QTEST_APPLESS_MAIN(TestNumberReading)
#include "tst_numberreading.moc"
