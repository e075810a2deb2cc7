// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/SettingsForm.h"

#include "game/GForm.h"
#include "platform/ResourcePaths.h"
#include "platform/UserSettings.h"

#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QStyle>
#include <QVBoxLayout>

namespace {
QPointer<SettingsForm> g_settings;

// The shortest the volume slider gets, in average characters of the font.
constexpr int SliderChars = 14;
// The least a wrapped note is given across, in average characters, however
// narrow the controls above it are.
constexpr int NoteChars = 30;

constexpr GameAction Actions[GameActionCount] = {GameAction::WalkUp, GameAction::WalkRight, GameAction::WalkDown,
                                                 GameAction::WalkLeft, GameAction::Pause};

QString keysHint()
{
    return SettingsForm::tr("Click a key, then press the new one. Esc keeps the old one.");
}

QString capturePrompt(GameAction action)
{
    //: %1 is an action such as "Walk up".
    return SettingsForm::tr("Press the new key for “%1”. Esc keeps the old one.").arg(KeyBindings::actionName(action));
}

// On the button that waits for its new key.
QString pressAKey()
{
    return SettingsForm::tr("Press a key…");
}

QString noKey()
{
    return SettingsForm::tr("(none)", "no key in this place");
}

// How tall `label` must be to hold the tallest of `texts` wrapped at its width.
int tallestWrapped(const QLabel *label, const QStringList &texts)
{
    const QFontMetrics metrics = label->fontMetrics();
    int height = 0;
    for (const QString &text : texts)
        height =
            qMax(height, metrics.boundingRect(QRect(0, 0, label->width(), 10000), Qt::TextWordWrap, text).height());
    return height;
}

QLabel *wrappedNote(QWidget *parent, const char *name)
{
    auto *label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}
} // namespace

const std::array<SettingsForm::Language, 3> SettingsForm::Languages = {{
    // Each language by its own name, in every language, so that a player who
    // cannot read the one the program speaks still finds theirs.
    {"en", "English"},
    {"de", "Deutsch"},
    {"fr", "Français"},
}};

QString SettingsForm::soundNoteText(SoundOutput output, int volume)
{
    switch (output) {
    case SoundOutput::NotTried:
    case SoundOutput::Ready: break;
    case SoundOutput::NoLibrary: return tr("No sound can be heard: the SDL sound library is not installed.");
    case SoundOutput::NoDevice: return tr("No sound can be heard: no sound device could be opened.");
    case SoundOutput::DeviceLost: return tr("No sound can be heard: the sound device was lost.");
    }
    if (volume <= 0)
        return tr("No sound can be heard at volume 0.");
    return {};
}

SettingsForm *SettingsForm::showFor(GForm *game)
{
    SettingsForm *dialog = singleDialog(
        g_settings, [game] { return new SettingsForm(game); }, false); // placed below
    dialog->attach(game);
    // Whether sounds can be heard is known from the start, not only after
    // the next sound (the device is opened, or looked for again, here).
    if (!soundMuted())
        probeSoundOutput();
    dialog->showChoices();
    dialog->layout()->activate(); // its size, to centre it by
    dialog->centreOver(game);
    dialog->showOnTop();
    return dialog;
}

SettingsForm *SettingsForm::current()
{
    return g_settings.data();
}

// The size given here is the layout's to change: see layOut().
SettingsForm::SettingsForm(GForm *game) : FixedDialog(tr("Settings", "the dialog's caption"), QSize(400, 300))
{
    setObjectName(QStringLiteral("SettingsForm"));

    // Sound: the switch M works too, and the volume.
    auto *sound = new QGroupBox(tr("Sound", "a group of settings"), this);
    m_soundOn = new QCheckBox(tr("&Sounds on (M)"), sound);
    m_soundOn->setObjectName(QStringLiteral("soundOn"));
    m_volumeLabel = new QLabel(tr("&Volume:"), sound);
    m_volume = new QSlider(Qt::Horizontal, sound);
    m_volume->setObjectName(QStringLiteral("volume"));
    m_volume->setRange(0, 100);
    m_volume->setPageStep(10);
    m_volume->setSingleStep(5);
    m_volumeLabel->setBuddy(m_volume);
    m_volumeValue = new QLabel(sound);
    m_volumeValue->setObjectName(QStringLiteral("volumeValue"));
    m_volumeValue->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_soundNote = wrappedNote(sound, "soundNote");
    auto *soundGrid = new QGridLayout(sound);
    soundGrid->addWidget(m_soundOn, 0, 0, 1, 3);
    soundGrid->addWidget(m_volumeLabel, 1, 0);
    soundGrid->addWidget(m_volume, 1, 1);
    soundGrid->addWidget(m_volumeValue, 1, 2);
    soundGrid->addWidget(m_soundNote, 2, 0, 1, 3);
    soundGrid->setColumnStretch(1, 1);

    auto *window = new QGroupBox(tr("Game", "a group of settings"), this);
    m_fullScreen = new QCheckBox(tr("&Full screen (F11)"), window);
    m_fullScreen->setObjectName(QStringLiteral("fullScreen"));
    m_pauseOnFocusLoss = new QCheckBox(tr("&Pause when another program takes the keyboard"), window);
    m_pauseOnFocusLoss->setObjectName(QStringLiteral("pauseOnFocusLoss"));
    m_gamepad = new QCheckBox(tr("&Gamepad: the d-pad walks, Start pauses"), window);
    m_gamepad->setObjectName(QStringLiteral("gamepad"));
    auto *windowColumn = new QVBoxLayout(window);
    windowColumn->addWidget(m_fullScreen);
    windowColumn->addWidget(m_pauseOnFocusLoss);
    windowColumn->addWidget(m_gamepad);

    auto *languageBox = new QGroupBox(tr("&Language", "a group of settings"), this);
    m_language = new QComboBox(languageBox);
    m_language->setObjectName(QStringLiteral("language"));
    m_language->addItem(tr("The system's language"), QString());
    for (const Language &language : Languages)
        m_language->addItem(QString::fromUtf8(language.name), QString::fromLatin1(language.code));
    m_languageNote = wrappedNote(languageBox, "languageNote");
    m_languageNote->setText(tr("A new language is used from the next start of the game."));
    auto *languageColumn = new QVBoxLayout(languageBox);
    languageColumn->addWidget(m_language);
    languageColumn->addWidget(m_languageNote);

    m_leftColumn = new QWidget(this);
    auto *left = new QVBoxLayout(m_leftColumn);
    left->setContentsMargins(0, 0, 0, 0);
    left->addWidget(sound);
    left->addWidget(window);
    left->addWidget(languageBox);
    left->addStretch(1);

    // Keys: a row per action, a button per key.
    auto *keys = new QGroupBox(tr("Keys", "a group of settings"), this);
    m_keysGrid = new QWidget(keys);
    auto *grid = new QGridLayout(m_keysGrid);
    grid->setContentsMargins(0, 0, 0, 0);
    for (GameAction action : Actions) {
        const int row = int(action);
        m_actionLabels[row] = new QLabel(KeyBindings::actionName(action), m_keysGrid);
        grid->addWidget(m_actionLabels[row], row, 0);
        for (int slot = 0; slot < KeyBindings::SlotsPerAction; ++slot) {
            auto *button = new QPushButton(m_keysGrid);
            button->setObjectName(QStringLiteral("key_%1_%2").arg(row).arg(slot));
            button->setAutoDefault(false);
            button->installEventFilter(this);
            connect(button, &QPushButton::clicked, this, [this, action, slot] { startCapture(action, slot); });
            m_keyButtons[row][slot] = button;
            grid->addWidget(button, row, 1 + slot);
        }
    }
    grid->setColumnStretch(1, 1);
    grid->setColumnStretch(2, 1);
    m_keysNote = wrappedNote(keys, "keysNote");
    m_keysNote->setText(keysHint());
    m_defaultKeys = new QPushButton(tr("&Default keys"), keys);
    m_defaultKeys->setObjectName(QStringLiteral("defaultKeys"));
    m_defaultKeys->setAutoDefault(false);
    auto *keysColumn = new QVBoxLayout(keys);
    keysColumn->addWidget(m_keysGrid);
    keysColumn->addWidget(m_keysNote);
    keysColumn->addStretch(1);
    auto *resetRow = new QHBoxLayout;
    resetRow->addStretch(1);
    resetRow->addWidget(m_defaultKeys);
    keysColumn->addLayout(resetRow);

    m_cmdDone = new QPushButton(tr("Done", "the button that closes the dialog"), this);
    m_cmdDone->setObjectName(QStringLiteral("cmdDone"));
    m_cmdDone->setDefault(true);

    auto *columns = new QHBoxLayout;
    columns->addWidget(m_leftColumn, 0, Qt::AlignTop);
    columns->addWidget(keys);
    auto *bottom = new QHBoxLayout;
    bottom->addStretch(1);
    bottom->addWidget(m_cmdDone);
    auto *outer = new QVBoxLayout(this);
    outer->addLayout(columns);
    outer->addLayout(bottom);
    // Fixed at the size its contents ask for, in whatever language and font.
    outer->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_soundOn, &QCheckBox::toggled, this, [this](bool on) {
        if (m_game)
            m_game->setMuted(!on);
        m_volume->setEnabled(on);
        // Switched on, as by M: a device may have been plugged in since.
        if (on)
            probeSoundOutput();
        updateSoundNote();
    });
    connect(m_volume, &QSlider::valueChanged, this, [this](int percent) {
        setSoundVolume(percent);
        //: %1 is the volume, 0 to 100.
        m_volumeValue->setText(tr("%1 %", "a volume in per cent").arg(percent));
        // A drag is kept and heard once the slider is let go.
        if (!m_volume->isSliderDown())
            volumeChosen();
    });
    connect(m_volume, &QSlider::sliderReleased, this, &SettingsForm::volumeChosen);
    connect(m_fullScreen, &QCheckBox::toggled, this, [this](bool on) {
        if (m_game && m_game->isFullScreen() != on)
            m_game->setFullScreen(on);
    });
    connect(m_pauseOnFocusLoss, &QCheckBox::toggled, this, [this](bool on) {
        if (m_game)
            m_game->setPauseOnFocusLoss(on);
    });
    connect(m_gamepad, &QCheckBox::toggled, this, [this](bool on) {
        if (m_game)
            m_game->setGamepadEnabled(on);
    });
    connect(m_language, qOverload<int>(&QComboBox::activated), this,
            [this](int index) { Settings::setValue(Settings::Language, m_language->itemData(index).toString()); });
    connect(m_defaultKeys, &QPushButton::clicked, this, &SettingsForm::resetKeys);
    // A device lost or found again while the dialog is open.
    connect(&soundStatus(), &SoundStatus::outputChanged, this, &SettingsForm::updateSoundNote);
    connect(m_cmdDone, &QPushButton::clicked, this, &QWidget::close);

    attach(game);
    showChoices();
    layOut();
}

void SettingsForm::attach(GForm *game)
{
    if (m_game == game)
        return;
    if (m_game)
        disconnect(m_game, nullptr, this, nullptr);
    m_game = game;
    // A child window of the game: it stays above it, and goes with it.
    setParent(game, windowFlags());
    setWindowModality(Qt::NonModal);
    if (game)
        connect(game, &GForm::choicesChanged, this, &SettingsForm::showChoices);
}

void SettingsForm::showChoices()
{
    const QSignalBlocker soundBlock(m_soundOn), volumeBlock(m_volume), fullBlock(m_fullScreen),
        pauseBlock(m_pauseOnFocusLoss), padBlock(m_gamepad), languageBlock(m_language);
    m_soundOn->setChecked(!soundMuted());
    m_volume->setValue(soundVolume());
    m_volume->setEnabled(!soundMuted());
    m_volumeValue->setText(tr("%1 %", "a volume in per cent").arg(soundVolume()));
    if (m_game) {
        m_fullScreen->setChecked(m_game->isFullScreen());
        m_pauseOnFocusLoss->setChecked(m_game->pausesOnFocusLoss());
        m_gamepad->setChecked(m_game->gamepadEnabled());
    }
    const int language = m_language->findData(Settings::value(Settings::Language));
    m_language->setCurrentIndex(qMax(0, language));
    showKeys();
    updateSoundNote();
}

void SettingsForm::showKeys()
{
    if (!m_game)
        return;
    const KeyBindings &keys = m_game->keyBindings();
    for (GameAction action : Actions)
        for (int slot = 0; slot < KeyBindings::SlotsPerAction; ++slot) {
            const int key = keys.key(action, slot);
            QPushButton *button = keyButton(action, slot);
            if (capturing() && action == m_captureAction && slot == m_captureSlot)
                button->setText(pressAKey());
            else
                button->setText(key ? KeyBindings::keyName(key) : noKey());
            //: %1 is an action such as "Walk up"; %2 its key, or "(none)".
            button->setAccessibleName(tr("%1: %2").arg(KeyBindings::actionName(action), button->text()));
        }
}

void SettingsForm::updateSoundNote()
{
    const QString note = soundNoteText(soundOutput(), m_volume->value());
    m_soundNote->setText(note);
    growToHold(m_soundNote);
    m_soundNote->setVisible(!note.isEmpty());
}

void SettingsForm::setKeysNote(const QString &text)
{
    m_keysNote->setText(text);
    growToHold(m_keysNote);
}

void SettingsForm::growToHold(QLabel *note)
{
    // The window's fixed size follows its layout's size hint, which has
    // no word of how tall a wrapped label gets at its width.
    note->setMinimumHeight(qMax(note->minimumHeight(), note->heightForWidth(note->width())));
}

void SettingsForm::volumeChosen()
{
    Settings::setValue(Settings::Volume, m_volume->value());
    // A sound at the new volume, which also tells whether one can be heard.
    PlaySoundFile(ResourcePaths::sound(QStringLiteral("pop")), SoundAsync);
    updateSoundNote();
}

void SettingsForm::startCapture(GameAction action, int slot)
{
    m_captureAction = action;
    m_captureSlot = slot;
    setKeysNote(capturePrompt(action));
    keyButton(action, slot)->setFocus(Qt::OtherFocusReason);
    showKeys();
}

void SettingsForm::endCapture()
{
    if (!capturing())
        return;
    m_captureSlot = -1;
    showKeys();
}

void SettingsForm::keyPressed(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (KeyBindings::isModifierKey(qtKey))
        return; // the key it comes with follows
    if (qtKey == Qt::Key_Escape && !(modifiers & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        endCapture();
        setKeysNote(keysHint());
        return;
    }
    if (!m_game)
        return;
    KeyBindings keys = m_game->keyBindings();
    QString why;
    if (!keys.bind(m_captureAction, m_captureSlot, qtKey, modifiers, &why)) {
        setKeysNote(why); // and the button waits for another key
        return;
    }
    m_game->setKeyBindings(keys);
    endCapture();
    setKeysNote(keysHint());
}

void SettingsForm::resetKeys()
{
    endCapture();
    if (m_game)
        m_game->setKeyBindings(KeyBindings::defaults());
    showKeys();
    setKeysNote(keysHint());
}

bool SettingsForm::eventFilter(QObject *watched, QEvent *event)
{
    if (!capturing() || watched != keyButton(m_captureAction, m_captureSlot))
        return FixedDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::ShortcutOverride:
        // Every key is the new key: no menu letter, no Enter for Done.
        event->accept();
        return true;
    case QEvent::KeyPress: {
        const auto *key = static_cast<QKeyEvent *>(event);
        if (!key->isAutoRepeat())
            keyPressed(key->key(), key->modifiers());
        return true;
    }
    case QEvent::KeyRelease: return true;
    case QEvent::FocusOut:
        // Clicked away: the old key stays.
        endCapture();
        setKeysNote(keysHint());
        break;
    default: break;
    }
    return FixedDialog::eventFilter(watched, event);
}

void SettingsForm::changeEvent(QEvent *event)
{
    FixedDialog::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        layOut();
}

void SettingsForm::layOut()
{
    const QFontMetrics metrics = fontMetrics();
    m_volume->setMinimumWidth(metrics.averageCharWidth() * SliderChars);
    m_volumeValue->setMinimumWidth(metrics.horizontalAdvance(tr("%1 %", "a volume in per cent").arg(100)));

    // Every key button as wide as the widest text it may show.
    QPushButton *probe = keyButton(GameAction::WalkUp, 0);
    const QString shown = probe->text();
    QStringList texts{pressAKey(), noKey()};
    for (int key : {Qt::Key_Up, Qt::Key_Right, Qt::Key_Down, Qt::Key_Left, Qt::Key_PageUp, Qt::Key_PageDown,
                    Qt::Key_Home, Qt::Key_End, Qt::Key_Insert, Qt::Key_Delete, Qt::Key_Backspace})
        texts << KeyBindings::keyName(key);
    int buttonWidth = 0;
    for (const QString &text : texts) {
        probe->setText(text);
        buttonWidth = qMax(buttonWidth, probe->sizeHint().width());
    }
    probe->setText(shown);
    for (auto &row : m_keyButtons)
        for (QPushButton *button : row)
            button->setMinimumWidth(buttonWidth);

    // The left column's notes as wide as its widest control; the keys' note
    // as wide as the rows of keys.
    const int least = metrics.averageCharWidth() * NoteChars;
    int leftWidth = least;
    for (QWidget *control :
         std::initializer_list<QWidget *>{m_soundOn, m_fullScreen, m_pauseOnFocusLoss, m_gamepad, m_language})
        leftWidth = qMax(leftWidth, control->sizeHint().width());
    const int spacing = qMax(6, style()->pixelMetric(QStyle::PM_LayoutHorizontalSpacing));
    const int volumeRow =
        m_volumeLabel->sizeHint().width() + m_volume->minimumWidth() + m_volumeValue->minimumWidth() + 2 * spacing;
    leftWidth = qMax(leftWidth, volumeRow);
    m_soundNote->setFixedWidth(leftWidth);
    m_languageNote->setFixedWidth(leftWidth);
    m_keysNote->setFixedWidth(qMax(least, m_keysGrid->sizeHint().width()));

    // Room for the longest note each may show, so the dialog keeps its size
    // as they change.
    QStringList soundNotes;
    for (SoundOutput output : {SoundOutput::NoLibrary, SoundOutput::NoDevice, SoundOutput::DeviceLost})
        soundNotes << soundNoteText(output, 100);
    soundNotes << soundNoteText(SoundOutput::Ready, 0);
    m_soundNote->setMinimumHeight(tallestWrapped(m_soundNote, soundNotes));
    m_languageNote->setMinimumHeight(tallestWrapped(m_languageNote, {m_languageNote->text()}));

    QStringList keyNotes{keysHint()};
    const KeyBindings defaults = KeyBindings::defaults();
    for (GameAction action : Actions)
        keyNotes << capturePrompt(action)
                 << defaults.refusal(action == GameAction::WalkUp ? GameAction::Pause : GameAction::WalkUp, 0,
                                     defaults.key(action, 0));
    for (int key : {int(Qt::Key_M), int(Qt::Key_F11), int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_R),
                    int(Qt::Key_V), int(Qt::Key_Escape), int(Qt::Key_Period), int(Qt::Key_1), int(Qt::Key_Space),
                    int(Qt::Key_unknown), int(Qt::Key_Shift)})
        keyNotes << defaults.refusal(GameAction::WalkUp, 0, key);
    keyNotes << defaults.refusal(GameAction::WalkUp, 0, Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier);
    m_keysNote->setMinimumHeight(tallestWrapped(m_keysNote, keyNotes));
}
