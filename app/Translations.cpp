// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

// Tries Qt's catalogue, then the program's own, independently, so one that fails to load leaves
// the other working; `app` owns both translators.
void loadTranslations(QCoreApplication &app, const QString &ownFolder)
{
    const QLocale locale;
    auto *qt = new QTranslator(&app);
    if (qt->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                 QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qt);
    // Qt searches the translator installed last first, so ours wins where both translate a text.
    auto *own = new QTranslator(&app);
    if (own->load(locale, QStringLiteral("murkhollow"), QStringLiteral("_"), ownFolder))
        QCoreApplication::installTranslator(own);
}
