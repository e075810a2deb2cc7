// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "designer/NumberReading.h"

#include <charconv>
#include <cmath>
#include <string>

namespace {

bool isIgnoredBlank(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r');
}

int digitValue(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= '0' && u <= '9')
        return u - '0';
    if (u >= 'a' && u <= 'f')
        return u - 'a' + 10;
    if (u >= 'A' && u <= 'F')
        return u - 'A' + 10;
    return -1;
}

// &H / &O: digits of the base up to the first that is not one; "&H" alone is 0.
std::optional<double> readRadix(const QString &s, int pos, int base)
{
    unsigned long long value = 0;
    for (; pos < s.size(); ++pos) {
        const int d = digitValue(s[pos]);
        if (d < 0 || d >= base)
            break;
        value = value * base + d;
        if (value > 0xFFFFFFFFull)
            return std::nullopt;
    }
    return double(value);
}

// For a decimal number in from_chars form that does not fit a double: true
// when it is too large rather than too small. The decimal exponent of its first
// significant digit decides; an exponent too long to read counts by its sign.
bool magnitudeIsLarge(const std::string &number)
{
    long long firstDigitPower = 0;
    bool seenSignificant = false, inFraction = false;
    size_t i = number[0] == '-' ? 1 : 0;
    long long integerDigits = 0, leadingFractionZeros = 0;
    for (; i < number.size() && number[i] != 'e'; ++i) {
        if (number[i] == '.') {
            inFraction = true;
            continue;
        }
        if (!inFraction) {
            if (seenSignificant || number[i] != '0') {
                seenSignificant = true;
                ++integerDigits;
            }
        } else if (!seenSignificant) {
            if (number[i] != '0')
                seenSignificant = true;
            else
                ++leadingFractionZeros;
        }
    }
    firstDigitPower = integerDigits > 0 ? integerDigits - 1 : -(leadingFractionZeros + 1);
    if (i < number.size()) {
        const std::string exponent = number.substr(i + 1);
        long long e = 0;
        const auto [end, ec] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), e);
        (void)end;
        if (ec != std::errc())
            return exponent[0] != '-';
        return firstDigitPower + e > 0;
    }
    return firstDigitPower > 0;
}

} // namespace

std::optional<double> readLeadingNumber(const QString &text)
{
    QString s;
    s.reserve(text.size());
    for (QChar c : text)
        if (!isIgnoredBlank(c))
            s += c;

    if (s.size() >= 2 && s[0] == QLatin1Char('&')) {
        const QChar kind = s[1].toUpper();
        if (kind == QLatin1Char('H'))
            return readRadix(s, 2, 16);
        if (kind == QLatin1Char('O'))
            return readRadix(s, 2, 8);
        return 0.0;
    }

    // Collect the longest prefix that forms a decimal number, in the form
    // from_chars takes: [-]digits[.digits][e[sign]digits].
    std::string number;
    int pos = 0;
    const auto at = [&](int i) -> char16_t { return i < s.size() ? s[i].unicode() : u'\0'; };
    const auto isDigit = [](char16_t c) { return c >= '0' && c <= '9'; };
    if (at(pos) == '+' || at(pos) == '-') {
        if (at(pos) == '-')
            number += '-';
        ++pos;
    }
    bool anyDigit = false;
    while (isDigit(at(pos))) {
        number += char(at(pos++));
        anyDigit = true;
    }
    if (at(pos) == '.') {
        ++pos;
        std::string fraction;
        while (isDigit(at(pos)))
            fraction += char(at(pos++));
        if (!fraction.empty()) {
            number += '.' + fraction;
            anyDigit = true;
        }
    }
    if (!anyDigit)
        return 0.0;
    if (at(pos) == 'e' || at(pos) == 'E' || at(pos) == 'd' || at(pos) == 'D') {
        int p = pos + 1;
        std::string exponent = "e";
        if (at(p) == '+' || at(p) == '-') {
            if (at(p) == '-')
                exponent += '-';
            ++p;
        }
        if (isDigit(at(p))) {
            while (isDigit(at(p)))
                exponent += char(at(p++));
            number += exponent;
        } // else "1e" and "1e+" read as 1
    }

    double value = 0;
    const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    (void)end;
    if (ec == std::errc::result_out_of_range) {
        // Too small to hold is as good as 0; too large is refused. Which one it
        // is follows from the position of the first significant digit.
        return magnitudeIsLarge(number) ? std::nullopt : std::optional<double>(0.0);
    }
    if (ec != std::errc())
        return 0.0;
    return value;
}

std::optional<int> acceptedMazeSize(const QString &text)
{
    const auto value = readLeadingNumber(text);
    if (!value)
        return std::nullopt;
    const double whole = std::floor(*value);
    if (!(whole >= 10 && whole <= 200))
        return std::nullopt;
    return int(whole);
}
