// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/KeyBindings.h"

#include "game/Play.h"
#include "platform/UserSettings.h"

#include <QKeySequence>

namespace {
// Maps Qt keys to the game's actions and back, and keeps that mapping in the user settings as
// lists of key names. Lookups, refusals and the stored form all work on one table of two slots per
// action, where 0 marks an empty slot. A key enters the table from the defaults, from the settings
// or through bind, and the last two first ask refusal, which keeps a key from filling two slots.
// During play, virtualKey turns a pressed key into the code the rules understand.
const Settings::Key<QStringList> &settingOf(GameAction action)
{
    switch (action) {
    case GameAction::WalkUp: return Settings::KeysWalkUp;
    case GameAction::WalkRight: return Settings::KeysWalkRight;
    case GameAction::WalkDown: return Settings::KeysWalkDown;
    case GameAction::WalkLeft: return Settings::KeysWalkLeft;
    case GameAction::Pause: break;
    }
    return Settings::KeysPause;
}

// The order matters in stored(): when two actions' settings name the same key, the action listed
// earlier keeps it. Each value also indexes m_keys, so a new action needs an entry here and a
// higher GameActionCount.
constexpr GameAction AllActions[GameActionCount] = {GameAction::WalkUp, GameAction::WalkRight, GameAction::WalkDown,
                                                    GameAction::WalkLeft, GameAction::Pause};

// One key without modifiers from its PortableText name; 0 for anything else.
int keyFromName(const QString &name)
{
    const QKeySequence sequence = QKeySequence::fromString(name, QKeySequence::PortableText);
    // An empty name gives a count of 0 and "A, B" a count of 2; testing the count first means
    // sequence[0] is read only when there is exactly one key.
    if (sequence.count() != 1 || sequence[0].keyboardModifiers() != Qt::NoModifier)
        return 0;
    const int key = int(sequence[0].key());
    return key == Qt::Key_unknown ? 0 : key;
}

// The portable form does not depend on the program's language, so keyFromName can read the name
// back after the language changes.
QString portableName(int qtKey)
{
    return QKeySequence(qtKey).toString(QKeySequence::PortableText);
}

// Modifiers that make a key a command of the window rather than a key of
// the game. Shift, the keypad and AltGr's group switch change nothing.
constexpr Qt::KeyboardModifiers CommandModifiers = Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier;
} // namespace

KeyBindings KeyBindings::defaults()
{
    KeyBindings out;
    out.m_keys[int(GameAction::WalkUp)] = {Qt::Key_Up, Qt::Key_W};
    out.m_keys[int(GameAction::WalkRight)] = {Qt::Key_Right, Qt::Key_D};
    out.m_keys[int(GameAction::WalkDown)] = {Qt::Key_Down, Qt::Key_S};
    out.m_keys[int(GameAction::WalkLeft)] = {Qt::Key_Left, Qt::Key_A};
    out.m_keys[int(GameAction::Pause)] = {Qt::Key_P, 0};
    return out;
}

KeyBindings KeyBindings::stored()
{
    KeyBindings out;
    for (GameAction action : AllActions) {
        int slot = 0;
        for (const QString &name : Settings::value(settingOf(action))) {
            // Names beyond the second accepted key are ignored.
            if (slot == SlotsPerAction)
                break;
            const int key = keyFromName(name);
            // The check runs against the keys accepted so far, so "W" listed twice for one action
            // is taken once. The slot advances only on success, which leaves no gap before a later
            // good key.
            if (key != 0 && out.refusal(action, slot, key).isEmpty())
                out.m_keys[int(action)][slot++] = key;
        }
    }
    // Defaults are filled in only after every action's stored keys are read, or they could take a
    // key that a later action has stored. If Walk up has no usable key and Walk left has stored W,
    // Walk up gets just the Up arrow.
    const KeyBindings fallback = defaults();
    for (GameAction action : AllActions) {
        if (!out.keys(action).isEmpty())
            continue;
        int slot = 0;
        for (int key : fallback.keys(action))
            if (!out.actionOf(key))
                out.m_keys[int(action)][slot++] = key;
    }
    return out;
}

bool KeyBindings::store() const
{
    bool stored = true;
    for (GameAction action : AllActions) {
        QStringList names;
        // Empty slots are not written, so a key alone in the second slot comes back in the first.
        for (int key : keys(action))
            names << portableName(key);
        // setValue stands before && so that the remaining actions are still written after one has
        // failed.
        stored = Settings::setValue(settingOf(action), names) && stored;
    }
    return stored;
}

int KeyBindings::key(GameAction action, int slot) const
{
    return slot >= 0 && slot < SlotsPerAction ? m_keys[int(action)][slot] : 0;
}

QList<int> KeyBindings::keys(GameAction action) const
{
    QList<int> out;
    for (int key : m_keys[int(action)])
        if (key != 0)
            out << key;
    return out;
}

std::optional<GameAction> KeyBindings::actionOf(int qtKey) const
{
    // Without this test, 0 would match the first empty slot, such as the second one of Pause in
    // the defaults.
    if (qtKey == 0)
        return std::nullopt;
    for (GameAction action : AllActions)
        for (int key : m_keys[int(action)])
            if (key == qtKey)
                return action;
    return std::nullopt;
}

int KeyBindings::virtualKey(int qtKey) const
{
    // Bindings come before the letter codes: with the defaults, W gives Key::Up and not its own
    // code 87.
    if (const auto action = actionOf(qtKey))
        return virtualKeyOf(*action);
    // Qt's letter and digit keys share the virtual-key codes.
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return qtKey == Key::P ? 0 : qtKey;
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return qtKey;
    return 0;
}

int KeyBindings::virtualKeyOf(GameAction action)
{
    switch (action) {
    case GameAction::WalkUp: return Key::Up;
    case GameAction::WalkRight: return Key::Right;
    case GameAction::WalkDown: return Key::Down;
    case GameAction::WalkLeft: return Key::Left;
    case GameAction::Pause: break;
    }
    return Key::P;
}

// The tests run from the general to the particular: held modifiers, unusable keys, keys the window
// keeps, then keys already bound. stored() passes no modifiers, so a saved key meets the other
// tests only.
QString KeyBindings::refusal(GameAction action, int slot, int qtKey, Qt::KeyboardModifiers modifiers) const
{
    const QString name = keyName(qtKey);
    if (modifiers & CommandModifiers)
        //: %1 is a key with Ctrl, Alt or Meta held, such as Ctrl+K.
        return tr("%1 is taken by the window: keys held with Ctrl or Alt belong to its menus and commands, such as "
                  "Ctrl+Q to quit.")
            .arg(QKeySequence(QKeyCombination(modifiers & CommandModifiers, Qt::Key(qtKey)))
                     .toString(QKeySequence::NativeText));
    if (qtKey == 0 || qtKey == Qt::Key_unknown)
        return tr("This key cannot be told apart from others, so it cannot be used.");
    if (isModifierKey(qtKey))
        //: %1 is the key's name.
        return tr("%1 cannot be used alone.").arg(name);
    // The keys GForm::windowKey, GForm::mapKey and GForm::replayKey take
    // before the game.
    switch (qtKey) {
    case Qt::Key_M: return tr("M is taken by the window: it switches the sound off and on.");
    case Qt::Key_F11: return tr("F11 is taken by the window: it switches between full screen and a window.");
    case Qt::Key_N:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        //: %1 is the key's name.
        return tr("%1 is taken by the window: after a completed level it starts the next one.").arg(name);
    case Qt::Key_R: return tr("R is taken by the window: after a completed level it starts the same one again.");
    case Qt::Key_V: return tr("V is taken by the window: after a completed level it plays your best run again.");
    case Qt::Key_Escape:
        //: %1 is the key's name.
        return tr("%1 is taken by the window: it stops a replay.").arg(name);
    case Qt::Key_T:
    case Qt::Key_Period:
        //: %1 is the key's name.
        return tr("%1 is taken by the window: it plays a replay one tick at a time.").arg(name);
    case Qt::Key_1:
    case Qt::Key_2:
    case Qt::Key_4:
        //: %1 is the key's name.
        return tr("%1 is taken by the window: it sets the speed of a replay.").arg(name);
    case Qt::Key_Space:
        //: %1 is the key's name.
        return tr("%1 is taken by the window: it pauses and resumes a replay.").arg(name);
    case Qt::Key_Tab:
    case Qt::Key_Backtab: // Shift+Tab, as the player presses it
        //: %1 is the key's name.
        return tr("%1 is taken by the window: it shows the whole maze.")
            .arg(qtKey == Qt::Key_Tab ? name : keyName(QKeyCombination(Qt::ShiftModifier, Qt::Key_Tab).toCombined()));
    default: break;
    }
    const auto holder = actionOf(qtKey);
    // With the defaults, W may be set again in Walk up's second slot, but is refused for its first
    // slot as well as for any other action. This keeps actionOf unambiguous.
    if (holder && (*holder != action || key(action, slot) != qtKey))
        //: %1 is a key's name, %2 an action such as "Walk up".
        return tr("%1 is already a key for “%2”.").arg(name, actionName(*holder));
    return {};
}

bool KeyBindings::bind(GameAction action, int slot, int qtKey, Qt::KeyboardModifiers modifiers, QString *why)
{
    Q_ASSERT(slot >= 0 && slot < SlotsPerAction);
    // The assertion is compiled out of release builds, so the range is tested again; `why` is left
    // untouched here.
    if (slot < 0 || slot >= SlotsPerAction)
        return false;
    const QString refused = refusal(action, slot, qtKey, modifiers);
    // Written on success too, so an earlier refusal is cleared.
    if (why)
        *why = refused;
    if (!refused.isEmpty())
        return false;
    // The slot's previous key is replaced and no longer belongs to any action.
    m_keys[int(action)][slot] = qtKey;
    return true;
}

bool KeyBindings::isModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Meta:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
    case Qt::Key_CapsLock:
    case Qt::Key_NumLock:
    case Qt::Key_ScrollLock:
    case Qt::Key_Mode_switch: return true;
    default: return false;
    }
}

QString KeyBindings::actionName(GameAction action)
{
    // The second argument of tr is part of the translation lookup, so changing it loses the
    // existing translations.
    switch (action) {
    case GameAction::WalkUp: return tr("Walk up", "the game's action");
    case GameAction::WalkRight: return tr("Walk right", "the game's action");
    case GameAction::WalkDown: return tr("Walk down", "the game's action");
    case GameAction::WalkLeft: return tr("Walk left", "the game's action");
    case GameAction::Pause: break;
    }
    return tr("Pause", "the game's action: pause and resume");
}

// For display only: the native form can vary with platform and language, so settings use
// portableName.
QString KeyBindings::keyName(int qtKey)
{
    return QKeySequence(qtKey).toString(QKeySequence::NativeText);
}
