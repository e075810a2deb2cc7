// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QCoreApplication>
#include <QList>
#include <QString>
#include <array>
#include <optional>

// What the player's keys do in the game. Each action is one virtual-key code
// of the rules (Key in game/Play.h); the rules, and every recorded run, know
// only those codes, so a binding changes which key gives a code and nothing
// else: a run recorded with one binding plays back the same with any other.
enum class GameAction { WalkUp, WalkRight, WalkDown, WalkLeft, Pause };
constexpr int GameActionCount = 5;

// Which Qt keys stand for which action: up to two keys each, out of the box
// the arrows and W, A, S, D for walking and P for pausing. Modifiers never
// count (Shift+W is W), as the rules ignore them. A value: the game window
// holds one, the settings dialog edits a copy and hands it back.
class KeyBindings {
    Q_DECLARE_TR_FUNCTIONS(KeyBindings)

public:
    static constexpr int SlotsPerAction = 2;

    static KeyBindings defaults();
    // The player's, from the settings (platform/UserSettings.h, "keys/...").
    // A stored key that cannot be bound (no key name, kept by the window, or
    // another action's already) is dropped; an action left without a key
    // gets back those of its default keys that are still free.
    static KeyBindings stored();
    // Writes every action's keys to the settings; false when that failed.
    bool store() const;

    // The Qt key in `slot` (0 or 1) of `action`; 0 when the slot is empty.
    int key(GameAction action, int slot) const;
    // The action's keys, first slot first, empty slots left out.
    QList<int> keys(GameAction action) const;
    std::optional<GameAction> actionOf(int qtKey) const;

    // The virtual-key code the rules take for a Qt key: a bound key gives
    // its action's code (37 to 40, 80); any other letter or digit its own
    // code (65 to 90, 48 to 57: a footstep and nothing else), except that an
    // unbound P gives 0 rather than pausing by its letter code; anything
    // else 0.
    int virtualKey(int qtKey) const;
    static int virtualKeyOf(GameAction action);

    // Why `qtKey`, pressed with `modifiers`, cannot become the key in `slot`
    // of `action`, in one sentence for the player; empty when it can. The
    // key the slot holds already can always be pressed again.
    QString refusal(GameAction action, int slot, int qtKey, Qt::KeyboardModifiers modifiers = {}) const;
    // Puts the key in the slot unless it is refused; `why` gets the refusal.
    bool bind(GameAction action, int slot, int qtKey, Qt::KeyboardModifiers modifiers = {}, QString *why = nullptr);

    // Keys that only ever go with another key (Shift, Ctrl, Caps Lock ...):
    // a key capture waits for the key they come with.
    static bool isModifierKey(int qtKey);
    // The action's name as the settings dialog shows it ("Walk up").
    static QString actionName(GameAction action);
    // A key's name as the player reads it, in the program's language.
    static QString keyName(int qtKey);

    bool operator==(const KeyBindings &other) const { return m_keys == other.m_keys; }
    bool operator!=(const KeyBindings &other) const { return !(*this == other); }

private:
    std::array<std::array<int, SlotsPerAction>, GameActionCount> m_keys{};
};
