// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "game/Records.h"

#include "platform/UserSettings.h"

#include <algorithm>
#include <limits>

namespace {
// Keeps the fastest completion times of each level and three running totals in the user settings.
// A stored time is a text item, milliseconds alone or milliseconds and a date, which parse() turns
// into a sorted, capped list and stored() turns back. Reads pass through parse() and then
// withBestBefore(), which falls back on the level's separate best time when no record was found.
// addCompletion() reads the list, inserts, trims and writes it back whole, then raises a total.
QString settingsKey(const LevelKey &key)
{
    return QLatin1String(Settings::RecordsGroup) + QLatin1Char('/') + levelEntryOf(key);
}

// Nothing for text that is no whole number, that overflows qint64, or that is zero or negative.
// The empty string of a null QVariant ends here too.
std::optional<qint64> positiveMs(const QString &text)
{
    bool ok = false;
    const qint64 ms = text.toLongLong(&ok);
    if (!ok || ms <= 0)
        return std::nullopt;
    return ms;
}

// A level's times as stored (see Settings::RecordsGroup). A file edited by
// hand may hold anything: an item that is no time is passed over, a date that
// cannot be read leaves its time undated, and the rest is put back in order.
Records::Times parse(const QVariant &stored)
{
    Records::Times times;
    for (const QString &item : stored.toStringList()) {
        const QStringList parts = item.split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (parts.isEmpty() || parts.size() > 2)
            continue;
        const auto ms = positiveMs(parts[0]);
        if (!ms)
            continue;
        Records::Time time{*ms, {}};
        if (parts.size() == 2)
            time.when = QDateTime::fromString(parts[1], Qt::ISODate).toUTC();
        times << time;
    }
    // Sorted before the cut, so the slowest times are the ones dropped. Equal times keep their
    // stored order, which is the order addCompletion() gave them.
    std::stable_sort(times.begin(), times.end(),
                     [](const Records::Time &a, const Records::Time &b) { return a.ms < b.ms; });
    if (times.size() > Records::Kept)
        times.resize(Records::Kept);
    return times;
}

QStringList stored(const Records::Times &times)
{
    QStringList items;
    // The ISO form has no space in it, so parse() gets exactly two parts back, or one for an
    // undated time.
    for (const Records::Time &time : times)
        items << (time.when.isValid()
                      ? QString::number(time.ms) + QLatin1Char(' ') + time.when.toUTC().toString(Qt::ISODate)
                      : QString::number(time.ms));
    return items;
}

// What the level shows: its records, or else the one best time it had before
// there were records.
Records::Times withBestBefore(Records::Times times, const QVariant &best)
{
    if (times.isEmpty())
        if (const auto ms = positiveMs(best.toString()))
            times << Records::Time{*ms, {}};
    return times;
}

qint64 total(const Settings::Key<qint64> &key)
{
    return qMax<qint64>(0, Settings::value(key)); // a total edited by hand may be anything
}

bool addTo(const Settings::Key<qint64> &key, qint64 amount)
{
    const qint64 now = total(key);
    // The amount is compared with the room left because adding first could overflow; a full total
    // stays at the largest value.
    const qint64 room = std::numeric_limits<qint64>::max() - now;
    return Settings::setValue(key, amount > room ? std::numeric_limits<qint64>::max() : now + amount);
}
} // namespace

Records::Times Records::of(const LevelKey &key)
{
    if (!key.isValid())
        return {};
    const auto best = BestTimes::best(key);
    return withBestBefore(parse(readUserSetting(settingsKey(key))), best ? QVariant(*best) : QVariant());
}

QHash<QString, Records::Times> Records::ofFiles(const QStringList &paths)
{
    const auto found =
        levelEntriesOfFiles({QLatin1String(Settings::RecordsGroup), QLatin1String(Settings::BestTimesGroup)}, paths);
    QHash<QString, Times> out;
    for (const QString &path : paths) {
        const Times times = withBestBefore(parse(found[0].value(path)), found[1].value(path));
        if (!times.isEmpty())
            out.insert(path, times);
    }
    return out;
}

bool Records::addCompletion(const LevelKey &key, qint64 ms, const QDateTime &when, std::optional<qint64> bestBefore)
{
    if (!key.isValid())
        return true;
    Times times = parse(readUserSetting(settingsKey(key)));
    // Put in before the new time: once the list is stored non-empty, withBestBefore() no longer
    // supplies the old best.
    if (times.isEmpty() && bestBefore)
        times << Time{*bestBefore, {}};
    // With 60000, 61000, 61000, 65000 and 70000 kept, a new 61000 goes in at index 3 and 70000 is
    // cut off. A time slower than five others lands at the end and is cut off itself.
    const auto at = std::upper_bound(times.begin(), times.end(), ms,
                                     [](qint64 value, const Time &time) { return value < time.ms; });
    times.insert(at, Time{ms, when.toUTC()});
    if (times.size() > Kept)
        times.resize(Kept);
    const bool kept = writeUserSetting(settingsKey(key), stored(times));
    // addTo() stands before the && so that the completion is counted even when the times could not
    // be written.
    return addTo(Settings::LevelsCompleted, 1) && kept;
}

Records::Totals Records::totals()
{
    return {total(Settings::LevelsCompleted), total(Settings::Catches), total(Settings::PlayedMs)};
}

bool Records::addCatch()
{
    return addTo(Settings::Catches, 1);
}

bool Records::addPlayedMs(qint64 ms)
{
    return ms <= 0 || addTo(Settings::PlayedMs, ms);
}

QString formatTotalTime(qint64 ms)
{
    // 7507999 ms gives 7507 s, shown as "2:05:07". Hours are neither padded nor wrapped into days.
    const qint64 seconds = qMax<qint64>(0, ms) / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg((seconds / 60) % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}
