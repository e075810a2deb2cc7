// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

// The game's one source of chance: uniform values 0 <= r < 1 in single
// precision. The program seeds it once from the clock at start-up; tests
// install a seeded or a scripted source instead.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    virtual float next() = 0;
};

class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    explicit ClockSeededRandom(std::uint32_t seed) : m_engine(seed) {}
    void reseed(std::uint32_t seed) { m_engine.seed(seed); }
    // Seeds from the time of day in milliseconds, as the start-up does.
    void reseedFromClock();
    float next() override;
    // The engine's next 32 bits whole.
    std::uint32_t nextBits() { return std::uint32_t(m_engine()); }

private:
    std::mt19937 m_engine;
};

// Replays a fixed list of values; once the list runs dry it answers 0, which
// the tests treat as a fault by checking exhausted() where it matters.
class ScriptedRandom : public RandomSource {
public:
    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<float> values) : m_values(values) {}
    void push(float v) { m_values.push_back(v); }
    float next() override;
    bool exhausted() const { return m_values.empty(); }
    int drawn() const { return m_drawn; }
    int overdrawn() const { return m_overdrawn; }

private:
    std::deque<float> m_values;
    int m_drawn = 0;
    int m_overdrawn = 0;
};

// The current source (the clock-seeded one unless a test installed another).
RandomSource &randomSource();
// Installs a source; nullptr puts the default back. The caller keeps ownership.
void setRandomSource(RandomSource *source);
// Seeds the default source from the clock.
void Randomize();
// Seeds the default source with a given number: a known start for tests.
void Randomize(std::uint32_t seed);
// A seed for one run of a level, so that the run can be played again: the
// next 32 bits of the default source. None while a test has installed a
// source of its own; the run then draws from that source as every draw did.
std::optional<std::uint32_t> drawRunSeed();
// Next uniform value in [0, 1).
float Rnd();
// Whole part of Rnd() * range, 0 to range - 1, computed in single precision.
int RndBelow(int range);
// The same draw from a given source.
int RndBelow(RandomSource &source, int range);
