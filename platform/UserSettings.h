// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QHash>
#include <QString>
#include <QStringList>
#include <QVariant>

// The player's own settings, every one of them declared here with its type
// and its default, in one INI file: murkhollow/murkhollow.conf under the
// user's configuration folder ($XDG_CONFIG_HOME, else ~/.config, on Linux;
// the AppData folder on Windows). Keys may hold '/' to form groups.
//
// Best times were kept in "Murkhollow/Murkhollow 2.conf" (the registry on
// Windows) before; the first use of the settings moves them over, once, and
// leaves the old file as it was.
namespace Settings {

template <typename T> struct Key {
    const char *name;
    T fallback; // what a missing or unreadable value reads as
};

// Sounds off (the game plays nothing); M switches it too.
inline const Key<bool> Muted{"sound/muted", false};
// How loud every sound plays, in per cent of its file's own level, 0 to 100.
inline const Key<int> Volume{"sound/volume", 100};
// The game window covers the whole screen; false: a normal, maximised window
// (F11 switches between the two).
inline const Key<bool> FullScreen{"view/fullScreen", true};
// The game pauses when another program takes the keyboard, as a menu does.
inline const Key<bool> PauseOnFocusLoss{"play/pauseOnFocusLoss", true};
// Gamepads walk and pause like the keys (SDL's controllers are not even
// looked for while this is off).
inline const Key<bool> Gamepad{"play/gamepad", true};
// The program's language: empty for the system's (LANG), else the code of a
// language it has translations for: "en", "de", "fr", "es", "it", "nl",
// "pt_BR". Read once, at start-up, before anything is printed or shown.
inline const Key<QString> Language{"view/language", {}};
// The keys of the game's actions: one or two key names each, as QKeySequence
// writes a single key without modifiers (PortableText: "Up", "W", ","). Read
// and checked by game/KeyBindings, which drops what it cannot bind.
inline const Key<QStringList> KeysWalkUp{"keys/walkUp", {QStringLiteral("Up"), QStringLiteral("W")}};
inline const Key<QStringList> KeysWalkRight{"keys/walkRight", {QStringLiteral("Right"), QStringLiteral("D")}};
inline const Key<QStringList> KeysWalkDown{"keys/walkDown", {QStringLiteral("Down"), QStringLiteral("S")}};
inline const Key<QStringList> KeysWalkLeft{"keys/walkLeft", {QStringLiteral("Left"), QStringLiteral("A")}};
inline const Key<QStringList> KeysPause{"keys/pause", {QStringLiteral("P")}};
// The game's "How to play" has been shown: it opens by itself on the first
// start only, and from the Help menu after that.
inline const Key<bool> HowToPlayShown{"help/howToPlayShown", false};
// The designer's recently opened level files, full paths, the latest first.
inline const Key<QStringList> RecentFiles{"designer/recentFiles", {}};
// The designer's editing tool, by name; empty means the designer's first tool.
inline const Key<QString> DesignerTool{"designer/tool", {}};
// Best completion times, one key per level in this group: "<file name>
// <content hash>" (slashes in the name written as '_'), the value in
// milliseconds of play. Read and written through game/BestTimes.
inline constexpr char BestTimesGroup[] = "BestTimes";
// The player's records, one key per level in this group, named as in
// BestTimesGroup: the level's five best completion times, fastest first, as a
// list of "<milliseconds> <date and time in UTC, ISO 8601>", or the
// milliseconds alone for a time whose date is not known (a best time kept
// before there were records). Read and written through game/Records.
inline constexpr char RecordsGroup[] = "Records";
// Totals over every level file played (not runs watched again, nor the
// designer's play-tests): completions, catches, and milliseconds of play
// (pauses not counted).
inline const Key<qint64> LevelsCompleted{"totals/levelsCompleted", 0};
inline const Key<qint64> Catches{"totals/catches", 0};
inline const Key<qint64> PlayedMs{"totals/playedMs", 0};

// The value under `key`; its fallback when unset or not of its type.
template <typename T> T value(const Key<T> &key);
// Stores a value and writes it through to the file at once; false when that
// failed (the value may then be lost when the program ends).
template <typename T> bool setValue(const Key<T> &key, const T &value);

// Every key of a group with its value, from one reading of the file.
QHash<QString, QVariant> group(const QString &name);
// Removes keys of a group in one write; false when that failed.
bool removeFromGroup(const QString &name, const QStringList &keys);

// Where the settings are now, and where they were before.
QString filePath();
QString oldFilePath(); // empty where the old ones were not a file (Windows)

} // namespace Settings

// A key by its name: an invalid QVariant when it is not set or the settings
// cannot be read. Prefer the declared keys above.
QVariant readUserSetting(const QString &key);
// Stores a value by its key's name; see Settings::setValue.
bool writeUserSetting(const QString &key, const QVariant &value);

// Keeps the settings in this INI file instead of the usual place, so tests
// never touch the real user's settings (nothing is moved from the old file
// then). Empty: back to the usual place.
void setUserSettingsFile(const QString &iniPath);

template <typename T> T Settings::value(const Key<T> &key)
{
    // A value that does not convert (a hand-edited "loud" for a number) is
    // as good as none.
    QVariant stored = readUserSetting(QString::fromLatin1(key.name));
    if (!stored.isValid() || !stored.convert(QMetaType::fromType<T>()))
        return key.fallback;
    return stored.value<T>();
}

template <typename T> bool Settings::setValue(const Key<T> &key, const T &value)
{
    return writeUserSetting(QString::fromLatin1(key.name), QVariant::fromValue(value));
}
