// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The level file fuzzer's input seen as fields rather than bytes, and the
// mutations that keep those fields consistent. An input is
//
//   body                  a level file: size byte S, wall and floor picture
//                         numbers, the cells at S*X + Y + 3 (as the file has
//                         them), then any bytes past the level
//   plan                  the last DiskFaultRun::PlanBytes bytes
//
// An input of fewer than PlanBytes bytes is all body. A body shorter than its
// level needs is a file too short for its size, unless the plan's bytes make
// up the difference: the target reads the whole input as the level file.

#include <cstddef>
#include <cstdint>
#include <vector>

namespace LevelInput {

// libFuzzer's own byte-level mutation (LLVMFuzzerMutate), or a stand-in.
using PlainMutate = size_t (*)(std::uint8_t *data, size_t size, size_t maxSize);

struct Parts {
    std::vector<std::uint8_t> body;
    std::vector<std::uint8_t> plan; // empty, or DiskFaultRun::PlanBytes bytes
};

Parts split(const std::uint8_t *data, size_t size);
std::vector<std::uint8_t> join(const Parts &parts);

// The body's level size, or -1 for an empty body.
int levelSize(const Parts &parts);
// The length of a whole level file of size s (with no bytes past it).
size_t levelLength(int s);

// Gives the level size s: cell (X, Y) for X and Y below both sizes keeps its
// value, new cells get fill, the header's picture numbers and the bytes past
// the level stay. Sizes past the largest storable one get a header and a few
// cells only. False (and nothing changed) when the input would grow past
// maxSize.
bool resize(Parts &parts, int s, std::uint8_t fill, size_t maxSize);

// One structured or plain mutation in place; returns the new size (at least
// 1, at most maxSize). seed picks the mutation and its values.
size_t mutate(std::uint8_t *data, size_t size, size_t maxSize, unsigned seed, PlainMutate plain);

// A child of two inputs: one's level with the other's plan, or the cells of
// two levels of one size mixed row by row. Returns its size (at least 1, at
// most maxSize).
size_t crossOver(const std::uint8_t *a, size_t sizeA, const std::uint8_t *b, size_t sizeB, std::uint8_t *out,
                 size_t maxSize, unsigned seed);

} // namespace LevelInput
