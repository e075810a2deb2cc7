// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "dialogs/FixedDialog.h"
#include "game/KeyBindings.h"
#include "platform/Sound.h"

#include <array>

class GForm;
class QCheckBox;
class QComboBox;
class QLabel;
class QPushButton;
class QSlider;

// File > Settings: the sound and its volume, full screen, pausing when
// another program takes the keyboard, gamepads, the language and the keys of
// the game's actions. Every choice is applied to the game window as it is
// made and kept for the next start (the language only at the next start).
//
// A key is changed by clicking it and pressing the new one; Esc keeps the old
// one. A key the window keeps for itself, or one another action has, is
// refused with the reason, and the dialog waits for another.
class SettingsForm : public FixedDialog {
    Q_OBJECT
public:
    // The one settings dialog, a child window of `game` (not null: above
    // it, and gone with it), centred over it and shown modeless.
    static SettingsForm *showFor(GForm *game);
    static SettingsForm *current();

    // The languages offered besides the system's: code and the language's
    // own name.
    struct Language {
        const char *code;
        const char *name;
    };
    static const std::array<Language, 7> Languages;

    // What the dialog says beside the sound controls when nothing can be
    // heard; empty when sounds can be (or it is not known yet).
    static QString soundNoteText(SoundOutput output, int volume);

    QCheckBox *soundOn() const { return m_soundOn; }
    QSlider *volume() const { return m_volume; }
    QLabel *volumeValue() const { return m_volumeValue; }
    QLabel *soundNote() const { return m_soundNote; }
    QCheckBox *fullScreen() const { return m_fullScreen; }
    QCheckBox *pauseOnFocusLoss() const { return m_pauseOnFocusLoss; }
    QCheckBox *gamepad() const { return m_gamepad; }
    QComboBox *language() const { return m_language; }
    QPushButton *keyButton(GameAction action, int slot) const { return m_keyButtons[int(action)][slot]; }
    QLabel *keysNote() const { return m_keysNote; }
    QPushButton *defaultKeys() const { return m_defaultKeys; }
    QPushButton *cmdDone() const { return m_cmdDone; }
    // Whether a key button waits for its new key.
    bool capturing() const { return m_captureSlot >= 0; }

protected:
    void changeEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit SettingsForm(GForm *game);
    void attach(GForm *game);
    // The game's choices into the controls (also after M or F11 in the game).
    void showChoices();
    void showKeys();
    void updateSoundNote();
    void setKeysNote(const QString &text);
    // A note made tall enough for its text, should layOut() not have
    // foreseen it (it never shrinks, so the dialog does not jump).
    static void growToHold(QLabel *note);
    void volumeChosen();
    void startCapture(GameAction action, int slot);
    void endCapture();
    void keyPressed(int qtKey, Qt::KeyboardModifiers modifiers);
    void resetKeys();
    // The notes wrap in the width of their column, which the longest text
    // of the language decides, and keep room for their longest text.
    void layOut();

    QPointer<GForm> m_game;
    QCheckBox *m_soundOn = nullptr;
    QSlider *m_volume = nullptr;
    QLabel *m_volumeLabel = nullptr;
    QLabel *m_volumeValue = nullptr;
    QLabel *m_soundNote = nullptr;
    QCheckBox *m_fullScreen = nullptr;
    QCheckBox *m_pauseOnFocusLoss = nullptr;
    QCheckBox *m_gamepad = nullptr;
    QComboBox *m_language = nullptr;
    QLabel *m_languageNote = nullptr;
    QLabel *m_actionLabels[GameActionCount] = {};
    QPushButton *m_keyButtons[GameActionCount][KeyBindings::SlotsPerAction] = {};
    QLabel *m_keysNote = nullptr;
    QPushButton *m_defaultKeys = nullptr;
    QPushButton *m_cmdDone = nullptr;
    QWidget *m_leftColumn = nullptr;
    QWidget *m_keysGrid = nullptr;
    GameAction m_captureAction = GameAction::WalkUp;
    int m_captureSlot = -1; // -1: no capture
};
