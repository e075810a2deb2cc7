// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <optional>

// Reads the number at the start of a text the way the size box of the new-level
// dialog does:
// - blanks, tabs and line feeds are ignored wherever they stand ("1 5" is 15);
// - then an optional sign, decimal digits with an optional "." (never the
//   locale's separator) and an optional exponent (E or D, optional sign,
//   digits); or &H / &O followed by a hexadecimal / octal whole number;
// - reading stops at the first character that cannot continue the number, and
//   a text that does not begin with one reads as 0.
// nullopt when the number is too large to hold in a double (1e999), or a hex /
// octal number does not fit in 32 bits.
std::optional<double> readLeadingNumber(const QString &text);

// The maze size the text asks for: the number's whole part towards minus
// infinity (15.9 is 15, -0.5 is -1), if it lies between 10 and 200; nullopt for
// anything else, a number too large to hold included.
std::optional<int> acceptedMazeSize(const QString &text);
