// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"

#include "platform/UserSettings.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

void loadTranslations(QCoreApplication &app, const QString &ownFolder)
{
    // A language the player chose (File > Settings) is the program's from
    // here on, in place of the system's: its texts, Qt's, the numbers and
    // dates QLocale() writes, and the paused banner, which is picked by it.
    const QString chosen = Settings::value(Settings::Language);
    if (!chosen.isEmpty())
        QLocale::setDefault(QLocale(chosen));
    const QLocale locale;
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    auto *own = new QTranslator(&app);
    if (own->load(locale, QStringLiteral("murkhollow"), QStringLiteral("_"), ownFolder))
        QCoreApplication::installTranslator(own);
}
