// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Random.h"

#include <QTime>
#include <algorithm>
#include <cmath>

namespace {
ClockSeededRandom &defaultSource()
{
    static ClockSeededRandom source;
    return source;
}
RandomSource *g_source = nullptr;
} // namespace

ClockSeededRandom::ClockSeededRandom()
{
    reseedFromClock();
}

void ClockSeededRandom::reseedFromClock()
{
    m_engine.seed(static_cast<std::uint32_t>(QTime::currentTime().msecsSinceStartOfDay()));
}

float ClockSeededRandom::next()
{
    // 24 random bits give every float of [0, 1) with a spacing of 2^-24, and
    // never 1 itself.
    return static_cast<float>(m_engine() >> 8) * (1.0f / 16777216.0f);
}

float ScriptedRandom::next()
{
    ++m_drawn;
    if (m_values.empty()) {
        ++m_overdrawn;
        return 0.0f;
    }
    const float v = m_values.front();
    m_values.pop_front();
    return v;
}

RandomSource &randomSource()
{
    return g_source ? *g_source : defaultSource();
}

void setRandomSource(RandomSource *source)
{
    g_source = source;
}

void Randomize()
{
    defaultSource().reseedFromClock();
}

void Randomize(std::uint32_t seed)
{
    defaultSource().reseed(seed);
}

std::optional<std::uint32_t> drawRunSeed()
{
    if (g_source)
        return std::nullopt;
    return defaultSource().nextBits();
}

float Rnd()
{
    return randomSource().next();
}

int RndBelow(int range)
{
    return RndBelow(randomSource(), range);
}

int RndBelow(RandomSource &source, int range)
{
    if (range <= 0)
        return 0;
    const float scaled = source.next() * static_cast<float>(range);
    // A product that rounds up to range itself would name a cell past the edge.
    return std::min(static_cast<int>(std::floor(scaled)), range - 1);
}
