// SPDX-FileCopyrightText: 2026 the Murkhollow 2 developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

class QCoreApplication;

// The program's own texts and Qt's (the standard buttons, the file dialogs)
// in the language the player chose in the settings, else the user's (LANG,
// LC_MESSAGES, LC_ALL), where there is a translation; English otherwise.
// Called once, before anything is printed or shown. Ours are built into the program under
// :/i18n; Qt's come from qt6-translations-l10n. `ownFolder` lets a test take
// the build's .qm files instead.
void loadTranslations(QCoreApplication &app, const QString &ownFolder = QStringLiteral(":/i18n"));
