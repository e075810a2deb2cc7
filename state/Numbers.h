// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <limits>
#include <stdexcept>

// The game's two number widths.
using Byte = std::uint8_t;    // 0 to 255
using Integer = std::int16_t; // -32768 to 32767

// Storing a result outside a variable's range is an error, never a
// wrap-around. The places that rely on it catch this.
struct OverflowError : std::overflow_error {
    OverflowError() : std::overflow_error("overflow") {}
};

// Reading or writing the grid outside 0 to MazeSize, or before any grid exists.
struct SubscriptError : std::out_of_range {
    SubscriptError() : std::out_of_range("subscript out of range") {}
};

// v stored into a variable of type T, or OverflowError.
template <class T> T checkedStore(long long v)
{
    if (v < static_cast<long long>(std::numeric_limits<T>::min())
        || v > static_cast<long long>(std::numeric_limits<T>::max()))
        throw OverflowError();
    return static_cast<T>(v);
}
